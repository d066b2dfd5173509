/*
 * Turns game events into NuboSDK calls, and sends them only while Firebase is ready. An event that
 * comes earlier is dropped, except for the steps of SendStep, which wait in a queue. Some events
 * also update PlayerDataModule: won levels raise the counters there, and contest events leave a
 * stamp that keeps them from being sent twice.
 */
#include "game/reporting/AnalyticsManager.h"

#include "foundation/storage/SettingModule.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/RewardInfo.h"
#include "game/rank/RankManager.h"
#include "services/NuboSDKStart.h"
#include "services/analytics/NuboSDKAnalytics.h"
#include "services/remote/NuboSettings.h"

namespace mahjong {

namespace {

bool IsSendEvent()
{
    return NuboSDK::IsFirebaseReady();
}

std::string LevelName(int level)
{
    return Format("level_{0}", level);
}

} // namespace

void AnalyticsManager::Send(const std::string& name)
{
    if (IsSendEvent())
        NuboSDK::LogEvent(name);
}

// Queues the step first and then sends the whole queue, so the order holds: if A and B come too
// early and C when Firebase is ready, C's call sends A, B and C. Nothing else empties the queue,
// so waiting steps need a later step to go out.
void AnalyticsManager::SendStep(std::string name)
{
    m_PreLoadingEventLists.push_back(std::move(name));
    if (!IsSendEvent())
        return;
    // The exchange empties the member before the first send, and the loop runs over the old
    // content.
    for (const std::string& step : std::exchange(m_PreLoadingEventLists, {}))
        Send(step);
}

// The odd parameter names of the two level events are those that the dashboards read.

void AnalyticsManager::LevelStartLogEvent(int level, std::string_view levelCategory, std::string_view startType)
{
    if (!IsSendEvent())
        return;
    // Another start type makes no standard call, but still goes out with the event below.
    if (startType == "play")
        NuboSDK::LogLevelStart(level, startType, levelCategory, "");
    else if (startType == "replay")
        NuboSDK::LogLevelReplay(level, levelCategory, "");
    else if (startType == "continue")
        NuboSDK::LogLevelContinue(level, levelCategory, "");

    const PlayerDataModule& player = PlayerDataModule::Instance();
    NuboSDK::LogEvent("zelv_level_start", {{"levelid", level},
                                           {"level_name", levelCategory},
                                           {"quantity", player.BackgroundTheme()},
                                           {"score", player.CurrentStyle()},
                                           {"item_category", startType}});
}

void AnalyticsManager::LevelEndLogEvent(int level, std::string_view levelCategory, bool isSuccess, int duration,
                                        int score, int remainBlock, int dragCount, bool isQuit)
{
    if (!IsSendEvent())
        return;
    // Success is tested first, so isQuit matters only for a level that was not won.
    if (isSuccess) {
        NuboSDK::LogLevelEnd(level, ELevelResult::Success, levelCategory, "", "", duration);
        // Reached only when events can be sent, so an earlier win does not raise the counters.
        CountWin(level, levelCategory);
    } else if (isQuit) {
        NuboSDK::LogLevelEnd(level, "quit", levelCategory, "", "", duration);
    } else {
        NuboSDK::LogLevelFail(level, levelCategory, "", "", duration);
    }

    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Knows just two results: a quit level counts as "fail" here, though the standard call above
    // says "quit".
    NuboSDK::LogEvent("zelv_level_end", {{"levelid", level},
                                         {"level_name", levelCategory},
                                         {"item_category", isSuccess ? "success" : "fail"},
                                         {"index", duration},
                                         {"quantity", player.BackgroundTheme()},
                                         {"success", player.CurrentStyle()},
                                         {"score", score},
                                         {"number_of_nights", remainBlock},
                                         {"number_of_passengers", int(SettingModule::Instance().HightLightState())},
                                         {"number_of_rooms", dragCount}});
}

// Keeps the player's totals and passes them on as user properties. Wins of every category raise
// the play count, but only main levels set the level.
void AnalyticsManager::CountWin(int level, std::string_view levelCategory)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    if (levelCategory == LowerCaseName(GameMode::Main)) {
        player.SetBLevel(level);
        NuboSDK::SetUserBLevel(level);
    }
    const int wins = player.BPlay() + 1;
    player.SetBPlay(wins);
    NuboSDK::SetUserBPlay(wins);
    // With a limit of 3, the first three wins send level_end_success_1 to level_end_success_3, and
    // the fourth sends nothing here.
    if (wins <= NuboSettings::Instance().AnalyticsSetting.levelEndSuccessNum)
        Send(Format("level_end_success_{0}", wins));
}

void AnalyticsManager::UseItemLogEvent(std::string_view name, int num, int total, int level)
{
    if (IsSendEvent())
        NuboSDK::LogSpendVirtualCurrency(name, num, total, LevelName(level), "", "", "");
}

// Differs from LevelSuccessGetItemLogEvent only in the source that the SDK call names: an ad here,
// a completed level there.
void AnalyticsManager::AdGetItemLogEvent(std::string_view name, int num, int total, int level)
{
    if (IsSendEvent())
        NuboSDK::LogEarnVirtualCurrencyByAds(name, num, total, LevelName(level), "store");
}

void AnalyticsManager::LevelSuccessGetItemLogEvent(std::string_view name, int num, int total, int level)
{
    if (IsSendEvent())
        NuboSDK::LogEarnVirtualCurrencyByLevelComplete(name, num, total, LevelName(level), "store");
}

void AnalyticsManager::ItemAdClickLogEvent(PropType prop)
{
    Send(Format("{0}_ad_click", LowerCaseName(prop)));
}

// The name starts with open_free_ or close_free_, followed by the prop in lower case.
void AnalyticsManager::FreeItemActiveLogEvent(bool active, PropType prop)
{
    Send(Format("{0}_free_{1}", active ? "open" : "close", LowerCaseName(prop)));
}

void AnalyticsManager::RewardCollectLogEvent(int index)
{
    // Any index other than 0 and 1 counts as a claim.
    Send(index == 0 ? "gift_open" : index == 1 ? "gift_click_ad" : "gift_click_claim");
}

void AnalyticsManager::ChangeBackgroundLogEvent()
{
    // The "level" parameter carries the theme, not a level of the game.
    if (IsSendEvent())
        NuboSDK::LogEvent("background_change", {{"level", PlayerDataModule::Instance().BackgroundTheme()}});
}

void AnalyticsManager::ChangeTileLogEvent()
{
    if (IsSendEvent())
        NuboSDK::LogEvent("tile_change", {{"level", PlayerDataModule::Instance().CurrentStyle()}});
}

// Stamps are stored to the whole second, so that is how they are compared.

void AnalyticsManager::RankResultScore()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // The end time serves as the contest's identity: a stamp equal to it means that the event was
    // already sent for this contest.
    const DateTime contest = RankManager::Instance().GetRankEndTime();
    if (!IsSendEvent() || player.RankScore().UnixSeconds() == contest.UnixSeconds())
        return;
    Send("zelv_rank_score");
    // Stamped only after sending, so a call made before Firebase is ready leaves the event open
    // for a later one.
    player.SetRankScore(contest);
}

// Works like RankResultScore, but with a stamp for each gift: reaching place 3 and later place 1
// in one contest sends both events, and reaching place 3 again sends nothing. The number is the
// place counted from 1, as RankResultDialog::Climb passes it.
void AnalyticsManager::RankGift(int gift)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const DateTime contest = RankManager::Instance().GetRankEndTime();
    if (!IsSendEvent() || player.RankGift(gift).UnixSeconds() == contest.UnixSeconds())
        return;
    Send(Format("zelv_rank_gift{0}", gift));
    player.SetRankGift(gift, contest);
}

} // namespace mahjong
