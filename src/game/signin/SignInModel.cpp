#include "game/signin/SignInModel.h"

#include "core/Format.h"
#include "core/Log.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "game/activity/ActPlayerPrefsUtil.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/SignCollectDialog.h"
#include "game/themes/ThemeModel.h"

#include <algorithm>
#include <array>

namespace mahjong {

constexpr auto SignInRanges = std::to_array<JsonRange>({
    {"m_CurDay", 1, SignInModel::DayCount},
    {"m_RewardDayLists", 1, SignInModel::DayCount, JsonRange::Distinct},
});
MAHJONG_JSON_RECORD_RANGED(SignInData, SignInRanges, m_IsUnlock, m_CurDay, m_LastTime, m_RewardDayLists,
                           m_IsAllComplete)

namespace {

DateTime Today()
{
    return TimeCenter::Instance().UTCNow().Date();
}

bool IsClaimed(const SignInData& data, int day)
{
    return std::ranges::count(data.m_RewardDayLists, day) > 0;
}

void CountAsClaimed(SignInData& data, int day)
{
    Log::Warning(Format("A day claimed doesn't read, so day {0} counts as claimed", day));
    data.m_RewardDayLists.push_back(day);
}

/// Whether each day claimed that reads is the day of its place in the stored list, as when the days are claimed as
/// they come, one a day from day 1. The places of the items left out that `isAPlace` refuses are not counted.
template <class IsAPlace>
bool AreInTheirPlaces(const std::vector<int>& days,
                      const std::vector<std::pair<std::size_t, UnreadParts::Why>>& leftOut, const IsAPlace& isAPlace)
{
    std::size_t place = 0, counted = 0, left = 0;
    for (const int day : days) {
        for (; left < leftOut.size() && leftOut[left].first == place; ++left, ++place)
            counted += isAPlace(leftOut[left].second);
        if (day != int(counted) + 1)
            return false;
        ++place, ++counted;
    }
    return true;
}

/// The current day and the days claimed follow from each other.
/// - A day claimed that doesn't read, or can't be, is the day of its place when the days that read are each in
///   theirs. Otherwise it may be any day up to the current one that isn't claimed otherwise, so they all count as
///   claimed, and so do they when the list doesn't read at all. Either way no day is paid twice.
/// - A current day that doesn't read is the last day claimed, which never pays a day early.
/// - The time that the current day was reached, when it doesn't read, is today's, which brings no day forward.
/// Only a record that says neither day is refused.
bool MendAndCheck(SignInData& data, const UnreadParts& unread)
{
    const bool isDayRead = !unread.Lacks("m_CurDay");
    auto leftOut = unread.LeftOutOf("m_RewardDayLists");
    using Why = UnreadParts::Why;
    const auto isRepeat = [](const auto& item) { return item.second == Why::Repeated; };
    // A day claimed twice may have taken the place of the day after it, or be a copy of its own.
    if (!unread.Lacks("m_RewardDayLists") &&
        !AreInTheirPlaces(data.m_RewardDayLists, leftOut, [](Why) { return true; }) &&
        AreInTheirPlaces(data.m_RewardDayLists, leftOut, [](Why why) { return why != Why::Repeated; })) {
        std::erase_if(leftOut, isRepeat);
        for (std::size_t index = 0; index < leftOut.size(); ++index)
            leftOut[index].first -=
                std::size_t(std::ranges::count_if(unread.LeftOutOf("m_RewardDayLists"), [&](const auto& item) {
                    return isRepeat(item) && item.first < leftOut[index].first;
                }));
    }
    if (!unread.Lacks("m_RewardDayLists") &&
        AreInTheirPlaces(data.m_RewardDayLists, leftOut, [](Why) { return true; })) {
        for (const auto& [place, why] : leftOut) {
            const int day = int(place) + 1;
            if (day <= (isDayRead ? data.m_CurDay : SignInModel::DayCount) && !IsClaimed(data, day))
                CountAsClaimed(data, day);
        }
    } else if (unread.Lacks("m_RewardDayLists") || !leftOut.empty()) {
        // Without the current day, each day claimed stands for one day reached at least.
        const int storedCount = int(data.m_RewardDayLists.size() + leftOut.size());
        const int lastDay = isDayRead ? data.m_CurDay : std::min(storedCount, SignInModel::DayCount);
        for (int day = 1; day <= lastDay; ++day) {
            if (!IsClaimed(data, day))
                CountAsClaimed(data, day);
        }
    }
    if (!isDayRead) {
        if (data.m_RewardDayLists.empty())
            return false;
        data.m_CurDay = std::ranges::max(data.m_RewardDayLists);
        Log::Warning(Format("The sign-in's current day is taken from the days claimed: {0}", data.m_CurDay));
    }
    if (std::ssize(data.m_RewardDayLists) >= SignInModel::DayCount)
        data.m_IsAllComplete = true;
    return true;
}

} // namespace

void SignInModel::InitData()
{
    const SignInData readFrom{.m_LastTime = Today().UnixSeconds()};
    bool isWhole = true;
    const auto mend = [&](SignInData& data, const UnreadParts& unread) {
        isWhole = unread.IsEmpty();
        return MendAndCheck(data, unread);
    };
    const auto stored = PlayerPrefsUtil::GetValid<SignInData>(GameDefine::SignInData, mend, readFrom);
    m_SignData = stored.value_or(SignInData());
    if (!stored)
        return AllocatingData();
    if (!isWhole)
        SaveData();
    RefreshData();
}

bool SignInModel::IsRunning() const
{
    return !IsAllComplete() && PlayerDataModule::Instance().CurrentLevel() >= FirstLevel;
}

void SignInModel::RefreshData()
{
    if (!IsRunning())
        return;
    if (!m_SignData.m_IsUnlock) {
        m_SignData.m_IsUnlock = true;
        m_SignData.m_LastTime = Today().UnixSeconds();
        SaveData();
    } else if (DateTime::FromUnixSeconds(m_SignData.m_LastTime).Date() != Today()) {
        AllocatingData();
    }
}

void SignInModel::AllocatingData()
{
    if (IsAllComplete())
        return;
    m_SignData.m_CurDay = std::min(m_SignData.m_CurDay + 1, DayCount);
    m_SignData.m_LastTime = Today().UnixSeconds();
    SaveData();
}

bool SignInModel::IsShowRed() const
{
    return !IsAllComplete() && std::ssize(m_SignData.m_RewardDayLists) != m_SignData.m_CurDay;
}

bool SignInModel::IsClaimed(int day) const
{
    return std::ranges::count(m_SignData.m_RewardDayLists, day) > 0;
}

bool SignInModel::CanClaim(int day) const
{
    return day <= m_SignData.m_CurDay && !IsClaimed(day);
}

bool SignInModel::CanShowDialog()
{
    if (!IsRunning())
        return false;
    RefreshData();
    return IsShowRed() &&
           ActPlayerPrefsUtil::GetDateTime(GameDefine::SignInShowDialog, DateTime::Min()).Date() != Today();
}

void SignInModel::SetDialogShowed()
{
    ActPlayerPrefsUtil::SetDateTime(GameDefine::SignInShowDialog, Today());
}

void SignInModel::GetDayData(int day, Ref<Node> collectTarget, Action action)
{
    m_CurRewardSignDay = day;
    m_SignData.m_RewardDayLists.push_back(day);
    if (std::ssize(m_SignData.m_RewardDayLists) >= DayCount)
        m_SignData.m_IsAllComplete = true;
    SaveData();
    AnalyticsManager::Instance().GetSignReward(day);

    if (day == ThemeBgDay)
        return ThemeModel::Instance().UnlockTheme(ThemeState::Background, ThemeBgID);
    if (day == ThemeTileDay)
        return ThemeModel::Instance().UnlockTheme(ThemeState::Tile, ThemeTileID);
    SignCollectDialog::Award(m_RewardInfoDics.at(day), day, std::move(collectTarget), std::move(action));
}

void SignInModel::SaveData() const
{
    PlayerPrefsUtil::Set(GameDefine::SignInData, m_SignData);
}

} // namespace mahjong
