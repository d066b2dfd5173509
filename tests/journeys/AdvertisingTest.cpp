/*
 * Plays through rewarded ads, interstitials and the banner, and checks what the player gains, what
 * is reported and what is saved. Some tests tap the buttons of the sample ads, while those that
 * install ScriptedAds send the ad callbacks themselves and so choose the order of fill, reward and
 * hide. The events sent to analytics serve as the record of which ads were shown and where.
 * Restart, Quit and Kill end the game at chosen moments, and the store then shows what outlasted
 * it.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "engine/Time.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/GameDefine.h"
#include "game/data/PlayerDataModule.h"
#include "game/screens/RewardCollectDialog.h"
#include "services/NuboSDKCallbacks.h"
#include "services/ads/NuboSDKAds.h"
#include "support/BoardTest.h"
#include "support/ScriptedAds.h"
#include "support/SentEvents.h"

#include <set>

namespace mahjong {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Advertising : public BoardTest {
protected:
    // With no hints or shuffles left, pressing the hint button leads to the ad offer, and a later
    // hint count above zero can only be a gain. The counts are stored before the board starts.
    void StartWithoutProps(int level = PlainLevel)
    {
        Store().SetInt(GameDefine::HintPropCount, 0);
        Store().SetInt(GameDefine::ShufflePropCount, 0);
        StartLoose({5, 5, 1, 2, 1, 2}, level);
        Settle();
    }

    /// Taps the offer and closes its ad too soon; then taps it again and watches to the end.
    void CloseEarlyThenWatch(std::string_view offer, const std::function<int()>& gained)
    {
        // A failed ASSERT returns from this helper only, so the calling test still runs its own
        // checks afterwards.
        ASSERT_TRUE(TapWhenReady(offer));
        ASSERT_TRUE(TapWhenReady("m_BtnAdClose"));
        // Leaves time for a wrongly granted reward to show, and for the next ad to load before the
        // offer is tapped again.
        Game().Wait(7s);
        EXPECT_EQ(gained(), 0);
        ASSERT_TRUE(TapWhenReady(offer));
        ASSERT_TRUE(TapWhenReady("m_BtnAdContinue"));
        Game().Wait(0.1s);
        // The callers pass either a count or a condition; a condition that holds converts to 1, so
        // both kinds fit the same check.
        EXPECT_EQ(gained(), 1);
    }

    /// Where each full-screen ad of that kind was shown.
    static std::vector<std::string> Placements(std::string_view event)
    {
        // Keeps the order in which the events were sent, so an ElementsAre on the result checks
        // the number of ads as well as their places.
        std::vector<std::string> placements;
        for (const Json& shown : SentEvents(event))
            placements.push_back(shown["data"]["item_category"]);
        return placements;
    }

    // Ends the level as won without taking a pair, then taps through to the next board. Each call
    // therefore moves the player one level on.
    void WinAtOnceAndGoOn()
    {
        Level().GameOver(true);
        ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    }

    static int Hints() { return PlayerDataModule::Instance().HintPropCount(); }
};

TEST_F(Advertising, AWatchedAdGivesAHintAndItsRevenueIsReported)
{
    StartWithoutProps();
    Press("m_BtnHint");
    CloseEarlyThenWatch("AdGetItemDialog/m_BtnGet", [] { return Hints() > 0; });
    // The first ad goes from paid to close with no reward between them; the second is rewarded
    // before it closes. Each close is followed by the load of the next ad.
    EXPECT_EQ(SentEventNames("rads_"), "load loaded imp paid close load loaded imp paid rewarded close load");
    EXPECT_THAT(Placements("rads_rewarded"), ElementsAre("ad_reward_hint"));
    // Revenue belongs to the showing, not to the reward: two ads were shown, so two reports are
    // due although only one paid a hint.
    EXPECT_THAT(SentEvents("ad_impression"), SizeIs(2));
    EXPECT_THAT(SentEvents("tch_ad_rev_roas_001"), SizeIs(2));
    Restart();
    // Read after the restart, so the total has to come from the saved record.
    EXPECT_DOUBLE_EQ(NuboSDK::TchADRev02Value(), 0.05);
}

TEST_F(Advertising, AWatchedAdRevives)
{
    StartWithoutProps();
    Level().GameOver(false);
    CloseEarlyThenWatch("FailContent/m_BtnRevive", [] { return Level().isRevive(); });
    Game().Wait(1s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel"));
}

TEST_F(Advertising, AWatchedAdDoublesAChestOnce)
{
    StartWithoutProps();
    int closes = 0;
    RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::None, [&] { ++closes; });
    // The chest's own hint is the player's as soon as it opens, so it is subtracted: 1 - 1 = 0
    // after the early close, 2 - 1 = 1 after the watched ad.
    CloseEarlyThenWatch("RewardCollectDialog/m_BtnDoubleAd", [] { return Hints() - 1; });
    // Both buttons are tapped right after the ad has paid. Neither may add a third hint or run the
    // close callback a second time.
    Game().Tap("RewardCollectDialog/m_BtnCollect");
    Game().Tap("RewardCollectDialog/m_BtnDoubleAd");
    Game().Wait(8s);
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(closes, 1);
    Restart();
    EXPECT_EQ(Hints(), 2) << "nothing is left owed";
}

TEST_F(Advertising, WhatAnAdHasPaidForIsKeptWhenTheGameEndsBeforeTheAdCloses)
{
    const std::pair<const char*, std::function<void()>> offers[] = {
        {"AdGetItemDialog/m_BtnGet", [] { UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, PropType::Hint); }},
        {"RewardCollectDialog/m_BtnDoubleAd",
         [] {
             RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::None);
         }},
    };
    // The store is prepared once and the second offer plays on what the first left, which is why
    // the hints are compared with a count taken in each round.
    TestPlayer::Prepare(Store(), PlainLevel);
    for (const auto& [offer, open] : offers) {
        SCOPED_TRACE(offer);
        Boot();
        // The scripted ads take over after the boot and before the board is reached, so from there
        // on an ad is filled, paid or closed only when the test says so.
        ScriptedAds& ads = ScriptedAds::Install();
        ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
        ads.ReportStart(true);
        ads.Fill(AdFormat::Rewarded);
        open();
        ASSERT_TRUE(TapWhenReady(offer, 4s));
        // Taken after the dialog has opened, so a chest's own hint is already in it and the
        // difference is the ad's alone.
        const int before = Hints();
        Game().Wait(1s);
        ads.Reward();
        Game().Wait(0.2s);
        EXPECT_EQ(Hints(), before) << "the ad has not closed yet";
        // The game ends between the reward and the hidden callback, which is never sent. The hint
        // has to be remembered as owed and paid at the next start.
        Quit();

        Boot();
        EXPECT_EQ(Hints(), before + 1);
        Quit();
    }
}

TEST_F(Advertising, AnAdThatPaysAfterItsChestIsCollectedStillDoublesIt)
{
    TestPlayer::Prepare(Store(), PlainLevel);
    Boot();
    ScriptedAds& ads = ScriptedAds::Install();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    ads.ReportStart(true);
    ads.Fill(AdFormat::Rewarded);
    RewardCollectDialog::Award({{PropType::Hint, 1}}, GameMode::None);
    // Already includes the chest's hint, which is granted on opening; collecting adds nothing to
    // it.
    const int collected = Hints();
    ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnDoubleAd", 4s));
    Game().Wait(11s); // An ad that says nothing for so long no longer holds input.
    Game().Tap("RewardCollectDialog/m_BtnCollect");
    // The reward and the close arrive when the dialog that asked for them has been collected, so
    // the payment can't depend on that dialog still being open.
    ads.Reward();
    ads.Send(AdFormat::Rewarded, &AdCallbacks::hidden);
    Game().Wait(2s);
    EXPECT_EQ(Hints(), collected + 1);
    Restart();
    EXPECT_EQ(Hints(), collected + 1) << "nothing is left owed";
}

TEST_F(Advertising, ALateRewardStillPaysAndAFailedDisplayLetsTheGameGoOn)
{
    TestPlayer::Prepare(Store(), PlainLevel);
    Boot();
    ScriptedAds& ads = ScriptedAds::Install();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    ads.ReportStart(true);
    UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, PropType::Hint);
    const int before = Hints();
    // Every request gets its own fill, since the ad before it has been used up by its showing or
    // its failure.
    const auto ask = [&] {
        ads.Fill(AdFormat::Rewarded);
        ASSERT_TRUE(TapWhenReady("AdGetItemDialog/m_BtnGet", 2s));
        Game().Wait(1s);
    };

    ask();
    ads.Fail(AdFormat::Rewarded, &AdCallbacks::displayFailed);
    // That the offer can be tapped again shows that the failed display neither closed the dialog
    // nor left the input blocked.
    ask();
    EXPECT_EQ(Hints(), before);
    // The usual order is reversed here: the ad closes first and the reward follows half a second
    // later, yet it must still be paid.
    ads.Send(AdFormat::Rewarded, &AdCallbacks::hidden);
    Game().Wait(0.5s);
    ads.Reward();
    Game().Wait(1s);
    EXPECT_GT(Hints(), before);
}

TEST_F(Advertising, InterstitialsWaitForLevelSevenAndThenForTheirCoolDown)
{
    StartLevel(5);
    WinAtOnceAndGoOn();
    EXPECT_THAT(Placements("iads_imp"), IsEmpty());
    // Two more wins bring just one ad, because the second falls within the cool-down of the first.
    WinAtOnceAndGoOn();
    WinAtOnceAndGoOn();
    EXPECT_THAT(Placements("iads_imp"), ElementsAre("ad_next_level"));

    Game().Wait(45s);
    Level().GameOver(false);
    ASSERT_TRUE(TapWhenReady("FailContent/m_BtnRetry"));
    Game().Wait(2s);
    // Back is pressed while the replay ad is up. The close event shows that the ad took it, and
    // the lone game panel that the board beneath did not react as well.
    Game().Back();
    Game().Wait(2s);
    EXPECT_THAT(Placements("iads_close"), ElementsAre("ad_next_level", "ad_replay_level"));
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel"));
}

TEST_F(Advertising, AnInterstitialPausesTheGameBeneathItUntilItCloses)
{
    const auto remote = m_Folder / "remote.json";
    // The remote configuration has to be in place, and the settings must point to it, before the
    // game starts and reads them.
    ASSERT_FALSE(ReplaceFile(remote, R"({"remote_auto_pause": 1})"));
    OverrideSettings(ToJsonText({{"remote_config", remote.string()}}));
    // The board is a single pair, so taking it wins the level at once and brings on the
    // interstitial.
    StartLoose({5, 5}, 10);
    // The handler shares ownership of the list because it stays registered with the SDK and may be
    // called after this test's locals are gone.
    const auto pauses = std::make_shared<std::vector<bool>>();
    NuboSDK::Callbacks::App::OnAppPaused().Add([pauses](bool paused) { pauses->push_back(paused); });
    // Without this wait the level could be won before an ad has loaded, and there would be no
    // interstitial to test.
    ASSERT_TRUE(Game().WaitUntil(NuboSDK::IsInterstitialAdReady, 5s));

    Take(Loose(0), Loose(1));
    ASSERT_TRUE(Game().WaitUntil([&] { return Game().Find("SampleInterstitial/m_BtnAdContinue"); }, 5s));
    // Time enough for the result to open if the win were not held back until the ad closes.
    Game().Wait(10s);
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel")) << "nothing opens beneath the ad";
    EXPECT_THAT(PlayedSounds(), Not(Contains("mahjong_success")));
    EXPECT_THAT(*pauses, ElementsAre(true, true)) << "the ad took the focus and paused the game";

    Game().Tap("SampleInterstitial/m_BtnAdContinue");
    const Seconds closedAt = Time::Elapsed();
    EXPECT_THAT(*pauses, ElementsAre(true, true, false, false));
    EXPECT_TRUE(WaitForPanel("SuccessContent", 2s));
    EXPECT_THAT(PlayedSounds(), Contains("mahjong_success"));

    // The return from the ad left the pause dialog for the next return from the background.
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    Game().Pause();
    Game().Resume();
    ASSERT_TRUE(Game().IsOpen("SettingDialog"));
    Game().Back();
    Settle();

    // The cool-down counted none of the time under the ad.
    Game().WaitUntil([&] { return Time::Elapsed() - closedAt >= 40s; }, 45s);
    // If the 10 seconds under the ad counted as well, about 50 would have passed by now and a
    // second ad could be due. With only the 40 since it closed, this win must bring none.
    WinAtOnceAndGoOn();
    EXPECT_THAT(Placements("iads_imp"), ElementsAre("ad_next_level"));
}

TEST_F(Advertising, WhatAnInterstitialEarnsIsSavedWhileItIsUp)
{
    StartLoose({5, 5}, 10);
    ASSERT_TRUE(Game().WaitUntil(NuboSDK::IsInterstitialAdReady, 5s));
    Game().Wait(3s); // Past the banner's own save.
    const double earlier = NuboSDK::TchADRev02Value();
    Take(Loose(0), Loose(1));
    ASSERT_TRUE(Game().WaitUntil([&] { return Game().Find("SampleInterstitial/m_BtnAdContinue"); }, 5s));
    Game().Wait(3s);
    constexpr double Earned = 0.012; // What a sample interstitial pretends to earn.
    EXPECT_DOUBLE_EQ(NuboSDK::TchADRev02Value(), earlier + Earned);
    // A kill gives the game no chance to save on its way out, so the earnings must already be in
    // the store. The record is read directly, with no new start that could rewrite it.
    Kill();
    EXPECT_DOUBLE_EQ(ParseJson(Store().GetString("AdsModel")).at("tchAd02Value").get<double>(), earlier + Earned)
        << "a kill under the ad keeps what it earned";
}

TEST_F(Advertising, NoAdsLeavesRewardedAdsOnlyAndOutlastsARestart)
{
    StartWithoutProps(7);
    // The banner must be seen first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(NuboSDK::IsBannerVisible());
    NuboSDK::SetBuyNoAds(true);
    EXPECT_EQ(Game().Find("SampleBanner"), nullptr);

    Enter();
    WinAtOnceAndGoOn();
    EXPECT_FALSE(NuboSDK::IsBannerVisible() || NuboSDK::IsInterstitialAdReady());
    EXPECT_THAT(Placements("iads_imp"), IsEmpty());
    Settle();
    Press("m_BtnHint");
    // Rewarded ads are the player's own choice and still have to pay after the purchase.
    CloseEarlyThenWatch("AdGetItemDialog/m_BtnGet", [] { return Hints() > 0; });
}

TEST_F(Advertising, NoAdsOutlastsADamagedMemberOfItsRecord)
{
    // The damaged member holds text where a number belongs, next to a purchase that is intact.
    Store().SetString("AdsModel", R"({"buyNoAds":true,"tchAd001Value":"abc"})");
    StartWithoutProps(7);
    EXPECT_FALSE(NuboSDK::IsBannerVisible());
    EXPECT_EQ(m_Log.Count("AdsRecord.tchAd001Value"), 1);
    Quit();
    // The record is written back whole on quitting: the damaged value and the absent one become
    // 0.0, and the purchase is kept.
    EXPECT_THAT(Store().GetString("AdsModel"),
                testing::HasSubstr(R"("tchAd001Value":0.0,"tchAd02Value":0.0,"buyNoAds":true)"));
}

TEST_F(Advertising, TheBannerCoversNoButton)
{
    // A set, so a button that is covered on several screens is listed once.
    std::set<std::string> covered;
    const auto look = [&] {
        Node* banner = Game().Find("SampleBanner");
        if (!banner || !banner->IsActive())
            return;
        // The default screen is the shortest that the game is laid out for, and its pixels are canvas units.
        const float top = 1920 - NuboSDK::GetBannerLayout().max.y;
        // Hidden while the buttons are gathered, since one lying under the banner would not count
        // as reachable and so would be missed.
        banner->SetActive(false);
        for (const ReachableButton& button : Game().Buttons()) {
            // Button positions grow downwards, while the banner's layout is measured from the
            // bottom. A banner reaching up to 150 has its top at 1920 - 150 = 1770; a button
            // centred at 1740 and 80 high ends at 1780, past 1771, and is covered. Anything taller
            // than 900 is a backdrop that closes a dialog and may lie under the banner.
            if (const bool isBackdrop = button.size.y > 900;
                !isBackdrop && button.center.y + button.size.y / 2 > top + 1)
                covered.insert(button.path);
        }
        banner->SetActive(true);
    };

    StartLevel(25);
    for (const char* dialog :
         {UIPath::SettingPanel, UIPath::ThemeDialog, UIPath::HowToPlayDialog, UIPath::FailDialog, UIPath::RateDialog}) {
        UIManager::Instance()->ShowUI(dialog);
        Game().Wait(2s);
        look();
        UIManager::Instance()->CloseUI(dialog);
    }
    // Through the results, a chest and the first ranking.
    while (Level().LevelID() < 28) {
        ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
        ASSERT_TRUE(NuboSDK::IsBannerVisible());
        look();
        Level().GameOver(true);
        // At most six taps per result, so a screen that leads nowhere can't hold the test forever;
        // ReachBoard then has to find the way on or fail.
        for (int step = 0; step < 6 && Level().IsGameOver(); ++step) {
            Game().Wait(5s);
            look();
            TestPlayer(Game()).TapPlainestButton();
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

} // namespace
} // namespace mahjong
