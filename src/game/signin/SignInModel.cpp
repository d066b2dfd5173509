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

namespace mahjong {

MAHJONG_JSON_RECORD(SignInData, m_IsUnlock, m_CurDay, m_LastTime, m_RewardDayLists, m_IsAllComplete)

namespace {

DateTime Today()
{
    return TimeCenter::Instance().UTCNow().Date();
}

bool IsDay(int day)
{
    return day >= 1 && day <= SignInModel::DayCount;
}

bool IsValid(const SignInData& data)
{
    const auto isClaimedOnce = [&](int day) {
        return IsDay(day) && std::ranges::count(data.m_RewardDayLists, day) == 1;
    };
    return IsDay(data.m_CurDay) && std::ranges::all_of(data.m_RewardDayLists, isClaimedOnce);
}

/// How many of the stored days claimed don't read: all of them when the list doesn't, or is missing.
std::ptrdiff_t UnreadDays(const std::string& text)
{
    const Json record = TryParseJson(text).value_or(Json());
    if (!record.is_object())
        return 0;
    const auto days = record.find("m_RewardDayLists");
    if (days == record.end() || !days->is_array())
        return SignInModel::DayCount;
    return std::ranges::count_if(*days, [](const Json& day) { return !JsonUtil::TryRead<int>(day); });
}

/// The current day and the days claimed follow from each other. A current day that doesn't read, or can't be one, is
/// the last day claimed, which never pays a day early; a day claimed that doesn't read may be any day up to the current
/// one that isn't claimed otherwise, so they all count as claimed, and none is paid twice. So do all days up to the
/// current one when the list doesn't read. The time that the current day was reached that doesn't read is today's,
/// which brings no day forward.
bool MendAndCheck(SignInData& data, std::ptrdiff_t unreadDays)
{
    if (!IsDay(data.m_CurDay) && !data.m_RewardDayLists.empty()) {
        data.m_CurDay = std::max(1, std::ranges::max(data.m_RewardDayLists));
        Log::Warning(Format("The sign-in's current day is taken from the days claimed: {0}", data.m_CurDay));
    }
    if (!IsValid(data))
        return false;
    for (int day = 1; unreadDays > 0 && day <= data.m_CurDay; ++day) {
        if (std::ranges::count(data.m_RewardDayLists, day) == 0) {
            Log::Warning(Format("A day claimed doesn't read, so day {0} counts as claimed", day));
            data.m_RewardDayLists.push_back(day);
        }
    }
    if (std::ssize(data.m_RewardDayLists) >= SignInModel::DayCount)
        data.m_IsAllComplete = true;
    return true;
}

} // namespace

void SignInModel::InitData()
{
    const SignInData readFrom{.m_CurDay = 0, .m_LastTime = Today().UnixSeconds()};
    const std::ptrdiff_t unreadDays = UnreadDays(PlayerPrefsUtil::GetString(GameDefine::SignInData));
    const auto stored = PlayerPrefsUtil::GetValid<SignInData>(
        GameDefine::SignInData, [&](SignInData& data) { return MendAndCheck(data, unreadDays); }, readFrom);
    m_SignData = stored.value_or(SignInData());
    if (stored)
        RefreshData();
    else
        AllocatingData();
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
