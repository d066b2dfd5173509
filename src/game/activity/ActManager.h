/// The seasonal activity: a ladder of levels beside the main one that is open for seven days and awards medals. One
/// season runs at a time, and after the last of the table none opens again.
#pragma once

#include "game/activity/ActConfig.h"
#include "game/activity/ActMonoSingleton.h"
#include "game/activity/ActSaveData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct GameLevel;
struct Sprite;

class ActManager : public ActMonoSingleton<ActManager> {
public:
    struct Const {
        static constexpr bool Debug = false;
        static constexpr const char* TAG = "ActManager";

        // Stored keys.
        static constexpr const char* ActSaveData = "ActSaveData";
        static constexpr const char* CollectMedalsList = "CollectMedalsList";
        static constexpr const char* UseActLevelGroupIdList = "UseLevelGroupIdList";
        static constexpr const char* ActShowDialog = "ActShowDialog";

        static constexpr int UnlockLevel = 16; ///< The main level from which seasons open.
        static constexpr int DurationDays = 7;
        static constexpr int NextDurationDays = 0; ///< The rest between two seasons.
        static constexpr int GroupIdList[] = {1};
    };

    // ---- The season

    /// Opens the first season, ends one whose time is up and opens the next when that is due.
    void CheckActivitie();
    /// Opens the stored season if `isInit`, else the one after it.
    void OpenActivitie(bool isInit);
    bool InDuration() const;
    bool HasNextAct() const;
    bool IsShowItem() const { return !m_SaveData.IsOver(); }
    int GetSeason() const { return m_SaveData.Season(); }
    const std::string& GetActName() const { return Config().m_SeasonName; }
    const std::string& GetActFullName() const { return Config().m_SeasonFullName; }
    std::string GetTimeLeftString() const;
    static DateTime GetNowTime();

    /// The season is announced once on each UTC day that it runs.
    bool CanShowDialog() const;
    void SetDialogShowed();

    // ---- The record

    const ActSaveData& GetSaveData() const { return m_SaveData; }
    void SetSaveData(const ActSaveData& record) { m_SaveData = record; }
    void InitSaveData();
    void ClearData();

    // ---- The ladder

    /// Counts a win, also one that came after the season's time ran out.
    void AddProgress(int progress);
    int GetCurLevel() const { return m_SaveData.m_CurLevel; }
    int GetMaxLevelCount() const { return Config().m_LevelCount; }
    bool HasNextLevel() const { return GetCurLevel() <= GetMaxLevelCount(); }

    /// For testers: goes to a level as if all before it had been won.
    void TestGoLevel(int level);

    /// Whether the map has yet to show the last win.
    bool IsPlayPassAni() const { return m_IsPlayPassAni; }
    void SetIsPlayPassAni(bool play) { m_IsPlayPassAni = play; }

    // ---- Medals

    std::optional<ActRewardInfo> GetActRewardInfo(int level) const;
    std::vector<TrophyType> GetCollectedMedalsList() const; ///< In the order they were won.
    void AddCollectMedals(TrophyType type);

    // ---- Levels

    /// Groups are used in cycles, and a cycle doesn't begin with the group that ended the one before.
    static int RandomLevelGroupId(std::span<const int> groups = Const::GroupIdList);
    static void SaveLevelGroupId(int id, std::span<const int> groups = Const::GroupIdList);

    std::string GetLevelPath() const; ///< The folder of the season's levels.
    /// The number that a level is stored under in its group's folder.
    static constexpr int GetLevelId(int level, int groupId) { return level + groupId * 10000; }
    int GetLevelId(int level) const { return GetLevelId(level, m_SaveData.m_LevelGroupId); }

    /// What winning the level takes, in words and as a tile. Empty and null where there is nothing to show.
    static std::string GetLevelTargetStr(const GameLevel& level);
    static const Sprite* GetLevelTargetSprite(const GameLevel& level);

    /// Silent unless `Const::Debug` is set.
    static void Log(std::string_view text);

protected:
    void OnInit() override;

private:
    /// The last season stands in for one that the table lacks.
    const ActConfig& Config() const;

    ActSaveData m_SaveData;
    bool m_IsPlayPassAni = false;
};

} // namespace mahjong
