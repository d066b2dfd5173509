/// The game's read-only data: levels by number and mode, the art for the player's choices, opponents' names, sounds.
#pragma once

#include "foundation/util/Singleton.h"
#include "game/data/SpriteAssets.h"
#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

struct AudioClip;

/// The shipped tables of art and names. The game takes them as whole and filled, so it doesn't start without them.
struct GameTables {
    SpriteAssets sprites;
    RankBotNameGroup botNames;

    /// Reads them, each with `Resources::ReadWhole`, which throws `Resources::DamagedResource`.
    static GameTables Load();

    /// Read once a run, the first time they are asked for.
    static const GameTables& Current();
};

/// An index outside its table, which a damaged save can hold, gives entry 0 unless something else is stated.
class DataManager : public Component, public SceneInstance<DataManager> {
public:
    /// Takes `GameTables::Current`.
    void LoadData();

    /// None, with an error in the log, when there is no such level or it can't be played. Numbers past the last stored
    /// level wrap back into the stored ones. The record's `id` is its local number.
    std::optional<GameLevel> GetLevel(int levelId, GameMode mode) const;
    int GetLocalLevelID(int levelId, GameMode mode) const;
    int GetMaxLevel(GameMode mode) const;
    std::string GetLevelPath(int levelId, GameMode mode) const;
    std::string GetLevelText(int levelId, bool /*space*/ = false) const { return std::to_string(levelId); }

    const SpriteAssets& Sprites() const { return m_SpriteAssets; }

    /// The chosen background; null when the stored choice is not in the table.
    const BgTheme* GameBgTheme() const;

    // Of the chosen tile style.
    const CardTheme& GetCardTheme() const;
    const Sprite* BackIcon() const { return GetCardTheme().m_Back; }
    const Sprite* CardIcon(int value) const { return GetCardTheme().Face(value); }

    const DailyMonthSprite& GetDailyMonthData(int index) const;
    const Sprite* GetHeadByID(int id) const;
    const Sprite* GetRankIconByID(int id) const;
    const Sprite* GetRankGameIconByID(int id) const;

    int GetBotNameListsCount() const { return int(m_RankBotNameGroup.m_BotNameLists.size()); }
    const std::string& GetBotNameByID(int id) const;

    /// Null when there is no such sound.
    static const AudioClip* GetAudioClip(std::string_view name);

protected:
    void OnStart() override;

private:
    Routine PreloadMusic();

    SpriteAssets m_SpriteAssets;
    RankBotNameGroup m_RankBotNameGroup;
};

} // namespace mahjong
