/// The seven-day sign-in: one more gift opens on each UTC day of play, and waits until it is claimed.
#pragma once

#include "core/Callback.h"
#include "core/JsonFwd.h"
#include "foundation/util/Singleton.h"
#include "game/level/RewardInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mahjong {

struct SignInData {
    bool m_IsUnlock = false;           ///< The days are being counted.
    int m_CurDay = 0;                  ///< The highest day that can be claimed, from 1.
    std::int64_t m_LastTime = 0;       ///< The UTC midnight that began that day, in Unix seconds.
    std::vector<int> m_RewardDayLists; ///< Days in the order they were claimed, each once.
    bool m_IsAllComplete = false;      ///< Never cleared.
};

MAHJONG_DECLARE_JSON(SignInData);

class SignInModel : public Singleton<SignInModel> {
public:
    static constexpr int DayCount = 7;
    static constexpr int FirstLevel = 5; ///< The main level at which the sign-in starts.
    static constexpr int ThemeBgDay = 3;
    static constexpr int ThemeBgID = 3;
    static constexpr int ThemeTileDay = 7;
    static constexpr int ThemeTileID = 3;

    void InitData();

    /// Starts the count, or moves it on by one day when the date has changed, however many days have passed.
    void RefreshData();

    /// Moves to the next day, which for a new record is the first.
    void AllocatingData();

    bool IsAllComplete() const { return m_SignData.m_IsAllComplete; }
    bool IsShowRed() const; ///< A gift is waiting.
    bool IsClaimed(int day) const;
    bool CanClaim(int day) const;

    /// Whether the dialog should open by itself: a gift is waiting and it has not been shown today.
    bool CanShowDialog();
    void SetDialogShowed();

    /// Claims a day, unchecked. Props fly to `collectTarget`, and `action` runs when the player collects them.
    void GetDayData(int day, Ref<Node> collectTarget, Action action);

    void SaveData() const;

    SignInData m_SignData;
    int m_CurRewardSignDay = 0; ///< The day whose gift is being collected.

    /// The props of each day that gives no theme.
    const std::map<int, std::vector<RewardInfo>> m_RewardInfoDics{{1, {{PropType::Hint, 1}}},
                                                                  {2, {{PropType::Shuffle, 1}}},
                                                                  {4, {{PropType::Shuffle, 2}}},
                                                                  {5, {{PropType::Hint, 2}}},
                                                                  {6, {{PropType::Shuffle, 2}, {PropType::Hint, 2}}}};

private:
    bool IsRunning() const;
};

} // namespace mahjong
