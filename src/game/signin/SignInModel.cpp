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
#include <optional>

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

void CountAsClaimed(SignInData& data, int firstDay, int lastDay)
{
    for (int day = firstDay; day <= lastDay; ++day) {
        if (!IsClaimed(data, day))
            CountAsClaimed(data, day);
    }
}

using LeftOut = std::vector<std::pair<std::size_t, UnreadParts::Why>>;

/// Days claimed as they come, one a day from day 1, stand each at its place in the stored list: it holds the days from
/// 1 to its length. The length, when each day that reads is the day of its place and every item left out takes a
/// place; or else when a repeat of a day before it takes none, as a copy put in beside it.
std::optional<int> DaysInPlace(const std::vector<int>& days, const LeftOut& leftOut)
{
    for (const bool isRepeatADay : {true, false}) {
        int day = 0;
        bool isInPlace = true;
        for (std::size_t place = 0, read = 0, left = 0; read < days.size() || left < leftOut.size(); ++place) {
            if (left < leftOut.size() && leftOut[left].first == place) {
                day += isRepeatADay || leftOut[left].second != UnreadParts::Why::Repeated;
                ++left;
            } else if (read < days.size()) {
                isInPlace = days[read++] == ++day && isInPlace;
            } else {
                return std::nullopt;
            }
        }
        if (isInPlace)
            return day;
    }
    return std::nullopt;
}

/// The days claimed, the current day and whether the week is done follow from each other.
/// - A day claimed that doesn't read, or can't be, is the day of its place when the days that read are each in
///   theirs. Otherwise it may be any day up to the current one that isn't claimed otherwise, so they all count as
///   claimed, and so do they when the list doesn't read at all. Either way no day is paid twice.
/// - The week is done when its seven days are claimed, whatever the record says, as that is when the game says so.
///   Without the list, a week done claimed all seven; and so did any week that has begun, when the current day doesn't
///   read either: nothing tells which days are paid.
/// - A current day that doesn't read is the last day claimed, which never pays a day early; so is one below it, since
///   a day claimed has been reached.
/// - The count has begun when a day has been reached or claimed, and until it has, nothing is claimed.
/// - The time that the current day was reached, when it doesn't read, is today's, which brings no day forward.
/// Only a record of which nothing is left is refused, as a new player's.
bool MendAndCheck(SignInData& data, const UnreadPartsOf<SignInData>& unread)
{
    const bool isDayRead = !unread.Holds(&SignInData::m_CurDay);
    const bool isListRead = !unread.Holds(&SignInData::m_RewardDayLists);
    const bool saysDone = data.m_IsAllComplete;
    if (!isDayRead && !isListRead && unread.Holds(&SignInData::m_IsUnlock) && unread.Holds(&SignInData::m_LastTime) &&
        unread.Holds(&SignInData::m_IsAllComplete))
        return false;
    // A count that hasn't begun is at day 1 with nothing claimed.
    if (!isListRead && !saysDone && !unread.Holds(&SignInData::m_IsUnlock) && !data.m_IsUnlock &&
        (!isDayRead || data.m_CurDay == 1)) {
        data.m_CurDay = 1;
        return true;
    }
    const LeftOut leftOut = unread.LeftOutOf(&SignInData::m_RewardDayLists);
    if (!isListRead && (saysDone || !isDayRead)) {
        CountAsClaimed(data, 1, SignInModel::DayCount);
    } else if (!isListRead || !leftOut.empty()) {
        const int lastDay = isDayRead ? data.m_CurDay : SignInModel::DayCount;
        const std::optional<int> inPlace = isListRead ? DaysInPlace(data.m_RewardDayLists, leftOut) : std::nullopt;
        // Without the current day, each day claimed stands for one day reached at least.
        const int storedCount = int(data.m_RewardDayLists.size() + leftOut.size());
        CountAsClaimed(data, 1, std::min(inPlace.value_or(isDayRead ? lastDay : storedCount), lastDay));
    }
    if (const int lastClaimed = data.m_RewardDayLists.empty() ? 1 : std::ranges::max(data.m_RewardDayLists);
        !isDayRead || data.m_CurDay < lastClaimed) {
        Log::Warning(Format("The sign-in's current day, {0}, is taken from the days claimed: {1}",
                            isDayRead ? std::to_string(data.m_CurDay) : "which doesn't read", lastClaimed));
        data.m_CurDay = lastClaimed;
    }
    const bool isDone = std::ssize(data.m_RewardDayLists) >= SignInModel::DayCount;
    if (data.m_IsAllComplete != isDone)
        Log::Warning(Format("The sign-in's week is taken as {0} from the {1} days claimed",
                            isDone ? "done" : "not done", data.m_RewardDayLists.size()));
    data.m_IsAllComplete = isDone;
    if (!data.m_IsUnlock && (data.m_CurDay > 1 || !data.m_RewardDayLists.empty())) {
        Log::Warning("The sign-in's count is taken as begun from its days");
        data.m_IsUnlock = true;
    }
    return true;
}

} // namespace

void SignInModel::InitData()
{
    const SignInData readFrom{.m_LastTime = Today().UnixSeconds()};
    const auto stored = PlayerPrefsUtil::GetValid<SignInData>(
        GameDefine::SignInData,
        [](SignInData& data, const UnreadPartsOf<SignInData>& unread) { return MendAndCheck(data, unread); }, readFrom);
    m_SignData = stored.value_or(SignInData());
    if (!stored)
        return AllocatingData();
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
