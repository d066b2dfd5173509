#include "game/signin/SignInModel.h"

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

} // namespace

void SignInModel::InitData()
{
    const auto stored = PlayerPrefsUtil::GetValid<SignInData>(GameDefine::SignInData, IsValid);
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
