/*
 * Runs the ad service against ScriptedAds, which answers only what a test tells it to, and reads
 * the outcome from handler calls, sent events, logs and stored preferences. The usual path is
 * Launch, Connect, Fill, a show call and then scripted callbacks, with frames run in between so
 * that results reach the main thread. Retry delays, bids, banner reloads and revenue are checked
 * by letting set spans of time pass. The last test leaves the scripted ads out and uses the sample
 * ads.
 */
#include "ServicesTest.h"
#include "engine/input/Input.h"
#include "services/ads/AdService.h"
#include "services/ads/mediation/MaxAdHelper.h"
#include "services/ads/mediation/MaxCustomLoaders.h"
#include "services/ads/mediation/MaxReviewCreativeIdCache.h"
#include "services/ads/mediation/MaxSegmentsManager.h"
#include "support/ScriptedAds.h"

namespace mahjong {
namespace {

using enum AdFormat;
using testing::HasSubstr;
using testing::SizeIs;

// m_Ads stays null until Launch has run, so a test that skips Launch must not call Connect or
// ShowRewarded. The pointer doesn't own the scripted ads. m_Calls gathers the words of handlers in
// the order in which they ran.
class Ads : public ServicesTest {
protected:
    /// Up to the mediation service's start report.
    void Launch()
    {
        // The scripted ads and the consent setting have to be in place before Start, which begins
        // the ad service.
        m_Ads = &ScriptedAds::Install();
        m_Config.UseCustomConsent = false;
        Start();
    }

    void Connect()
    {
        m_Ads->ReportStart(true);
        RunFrames(5);
    }

    void LaunchAndConnect()
    {
        Launch();
        Connect();
    }

    void ShowRewarded()
    {
        // The fill must have arrived before the show call, because showing an ad that isn't ready
        // runs neither handler.
        m_Ads->Fill(Rewarded);
        RunFrames(2);
        NuboSDK::ShowRewardAd("ad_revive", Noting("reward "), Noting("close "));
    }

    Action Noting(std::string word)
    {
        // The word is copied into the handler, which may run long after this call. On a wrong
        // thread it leaves another text, so the comparison in the test fails.
        return [this, word] { m_Calls += IsMainThread() ? word : "off the main thread "; };
    }

    std::string TakeCalls()
    {
        // The frames let pending callbacks arrive first. Emptying the text afterwards means that
        // each check sees only the calls since the one before.
        RunFrames(3);
        return std::exchange(m_Calls, {});
    }

    Texts Sent(std::string_view name) { return Events("service", name); }

    ScriptedAds* m_Ads = nullptr;
    std::string m_Calls;
};

TEST_F(Ads, AFailedStartBacksOffAndReadinessArrivesOnceOnTheMainThread)
{
    NuboSDK::Callbacks::Ads::OnAdsInitComplete().Add(Noting("ready"));
    m_Config.BannerBgColor = "#not a colour";
    Launch();
    // The banner is asked for before the service is up; the request must be kept, as the banner
    // has to be visible once the start succeeds.
    NuboSDK::ShowBanner("forgotten");
    int answered = 0;
    const auto failEachStart = [&] {
        // The exchange stores the current number of starts and compares it with the previous one,
        // so each attempt is failed exactly once however often this is polled.
        if (std::exchange(answered, m_Ads->starts) != m_Ads->starts)
            m_Ads->ReportStart(false);
        return m_Ads->starts;
    };
    // Attempts come after 2, 6 and 14 seconds. The next wait would be 16 seconds and ends beyond
    // the 20 that are watched.
    EXPECT_THAT(Intervals(20s, failEachStart), ElementsAre(2, 4, 8));
    EXPECT_FALSE(NuboSDK::IsAdsReady());

    Connect();
    // A repeated success report must neither announce readiness again nor load a second rewarded
    // ad.
    Connect();
    RunFor(20s);
    EXPECT_EQ(TakeCalls(), "ready");
    EXPECT_EQ(m_Ads->Loads(Rewarded), 1);
    EXPECT_TRUE(m_Ads->isBannerVisible);
    EXPECT_TRUE(m_Log.Contains("Not a colour"));
}

TEST_F(Ads, WithoutAConsentAnswerTheTimerStartsThemAndOnlyOutsideTheEeaIsConsentDeclared)
{
    for (const auto& [region, isDeclared] : {std::pair{"GR", false}, {"GB", false}, {"CH", true}, {"US", true}}) {
        m_Device->facts.region = region;
        Restart();
        Providers::Instance().askForConsent = [](auto) {};
        Launch();
        EXPECT_EQ(m_Ads->starts, 1) << region;
        EXPECT_EQ(m_Ads->hasUserConsent, isDeclared) << region;
    }
}

TEST_F(Ads, WithoutAdSettingsTheStartIsLoggedAndEveryCallIsHarmless)
{
    // Launch isn't called, so there are no ad settings. The calls below must return without
    // running a handler, not even the one for closing.
    NuboSDK::StartAdsWithCustomConsent(true, "form", false);
    EXPECT_TRUE(m_Log.Contains("--- StartAdService Failed: "));
    NuboSDK::ShowRewardAd("x", Noting("reward"), Noting("close"));
    AdService::Instance().ShowInterstitial("x", Noting("close"));
    AdService::Instance().LoadRewarded();
    NuboSDK::ShowMaxMediationDebugger();
    EXPECT_EQ(NuboSDK::GetBannerLayout(), Rect());
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Ads, EachHandlerRunsAtMostOnceWhateverTheOrderOfCallbacks)
{
    LaunchAndConnect();
    NuboSDK::ShowRewardAd("not ready", Noting("reward "), Noting("close "));
    EXPECT_EQ(TakeCalls(), "");

    // r is the reward, h hidden and f a failure to display.
    const std::pair<std::string, std::string> cases[] = {{"rh", "reward close "},
                                                         {"hr", "close reward "},
                                                         {"rrhh", "reward close "},
                                                         {"h", "close "},
                                                         {"frh", "close "}};
    // Repeated callbacks are dropped and the order of the first ones is kept. A reward that
    // arrives after hiding still counts, but one after a failed display doesn't, so "frh" gives
    // only the close.
    for (const auto& [script, calls] : cases) {
        ShowRewarded();
        for (const char step : script) {
            if (step == 'r')
                m_Ads->Reward();
            else if (step == 'h')
                m_Ads->Send(Rewarded, &AdCallbacks::hidden);
            else
                m_Ads->Fail(Rewarded, &AdCallbacks::displayFailed);
        }
        EXPECT_EQ(TakeCalls(), calls) << script;
    }
    // Three of the scripts pay a reward, yet this event is sent just for the first.
    EXPECT_THAT(Sent("first_rads_rewarded"), ElementsAre(R"({"item_name":"unit","item_category":"ad_revive"})"));

    m_Ads->Fill(Interstitial);
    NuboSDK::ShowInterstitialAd("ad_next_level", Noting("close "));
    // A failed load while the ad is on show doesn't close it; only the failed display further down
    // does.
    m_Ads->Fail(Interstitial);
    EXPECT_EQ(TakeCalls(), "");
    m_Ads->Fail(Interstitial, &AdCallbacks::displayFailed);
    EXPECT_EQ(TakeCalls(), "close ");
    EXPECT_THAT(Sent("iads_failed").back(), HasSubstr(R"("item_category":"imp","error_code":"-7")"));
}

TEST_F(Ads, NoFillBacksOffWaitsForTheNetworkAndStartsAfreshAfterASuccess)
{
    LaunchAndConnect();
    int answered = 0;
    const auto failEachLoad = [&] {
        const int loads = m_Ads->Loads(Interstitial);
        if (std::exchange(answered, loads) != loads)
            m_Ads->Fail(Interstitial);
        return loads;
    };
    // The delay doubles up to 64 seconds and then stays there. The seven waits add up to 190
    // seconds, so the eighth isn't over within 200.
    EXPECT_THAT(Intervals(200s, failEachLoad), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    ASSERT_TRUE(RunUntil([&] { return m_Ads->Loads(Interstitial) > answered; }, 65s));

    m_Ads->Fill(Interstitial);
    // While the network is away for 35 seconds no load is tried. Once it is back, the next one
    // comes after 6.5 to 7.5 seconds and not after another 64, because the fill has reset the
    // delay.
    m_Device->reachability = NetworkReachability::NotReachable;
    m_Ads->Fail(Interstitial);
    RunFor(35s);
    m_Device->reachability = NetworkReachability::ViaLocalAreaNetwork;
    RunFor(6.5s);
    EXPECT_EQ(m_Ads->Loads(Interstitial), answered + 1);
    RunFor(1s);
    EXPECT_EQ(m_Ads->Loads(Interstitial), answered + 2);
    // Each of the three formats asks for a bid once; the many retries of the interstitial add
    // none.
    EXPECT_THAT(m_Ads->Bids(), SizeIs(3));
}

TEST_F(Ads, ASilentBidTimesOutAndItsLoadGoesOnExactlyOnce)
{
    Launch();
    // Connecting sends out the bids, so answers must be switched off before it.
    m_Ads->answersBids = false;
    Connect();
    NuboSDK::LoadRewardAd();
    NuboSDK::LoadInterstitialAd();
    const auto bids = m_Ads->Bids();
    ASSERT_THAT(bids, SizeIs(3));
    // The interstitial's bid fails at once, which lets its load go on without a bid, while the
    // rewarded ad still waits for an answer.
    m_Ads->Post([bid = bids[1]] { bid.onError({3, "no bid"}); });
    RunFor(4s);
    EXPECT_EQ(m_Ads->Loads(Interstitial), 1);
    EXPECT_EQ(m_Ads->Loads(Rewarded), 0);

    RunFor(2s);
    // By now the bids have timed out or failed, and answers that arrive this late must not start a
    // second load.
    for (const auto& bid : bids)
        m_Ads->Post([bid] { bid.onBid({}); });
    RunFrames(3);
    EXPECT_THAT((std::array{m_Ads->bannersCreated, m_Ads->Loads(Interstitial), m_Ads->Loads(Rewarded)}),
                ElementsAre(1, 1, 1));
    // Only the bid that reported an error passes one on; a bid that timed out leaves no parameter.
    EXPECT_THAT(m_Ads->Parameters(), ElementsAre("sample-interstitial amazon_ad_error"));
}

TEST_F(Ads, TheBannerCountsItsLoadsAndEarnsOnlyWhileItShows)
{
    LaunchAndConnect();
    // Revenue that arrives before the banner shows must not count: the total at the end is 0.002,
    // without this 0.001.
    m_Ads->Send(Banner, &AdCallbacks::revenuePaid, 0.001);
    RunFrames(2);
    NuboSDK::ShowBanner("ad_banner");
    m_Ads->Fill(Banner);
    m_Ads->Fail(Banner);
    m_Ads->Fill(Banner);
    m_Ads->NameCreative(Banner, 0.002, "r1");
    m_Ads->Send(Banner, &AdCallbacks::revenuePaid, 0.002);
    RunFor(40s);
    Host().SetPaused(true);
    EXPECT_FALSE(m_Ads->refreshesBanner);
    Host().SetPaused(false);
    EXPECT_TRUE(m_Ads->refreshesBanner);
    NuboSDK::HideBanner();

    // Two fills and one failure are reported together on hiding, in place of an event for each,
    // which the loop below confirms.
    EXPECT_THAT(Sent("bads_hide"), ElementsAre(R"({"loaded_times":2,"failed_times":1})"));
    EXPECT_THAT(Sent("bads_imp"), SizeIs(1));
    for (const char* blocked : {"bads_loaded", "bads_failed", "bads_paid"})
        EXPECT_THAT(Sent(blocked), IsEmpty());
    EXPECT_THAT(Sent("ad_impression"),
                ElementsAre(HasSubstr(R"("ad_creative_id":"not_set","review_creative_id":"r1")")));
    EXPECT_EQ(NuboSDK::TchADRev001Value(), 0.002);
}

TEST_F(Ads, FailuresReloadTheBannerOnceWithItsPlacement)
{
    LaunchAndConnect();
    NuboSDK::ShowBanner("ad_banner");
    m_Ads->Fail(Banner);
    RunFor(10s);
    m_Ads->Fail(Banner);
    // That makes 29 seconds since the first failure and 19 since the second, and the first banner
    // is still in place. Over the following minute the two failures together lead to a single
    // reload.
    RunFor(19s);
    EXPECT_EQ(m_Ads->bannersCreated, 1);
    RunFor(60s);
    EXPECT_EQ(m_Ads->bannersCreated, 2);
    EXPECT_TRUE(m_Ads->isBannerVisible);
    EXPECT_EQ(m_Ads->bannerPlacement, "ad_banner");
}

TEST_F(Ads, NeitherAWaitingShowNorAReloadBringsTheBannerBack)
{
    // The three lambdas each bring the banner to a point where something is still pending: a bid,
    // the wait for a reload, or a reload that has destroyed the old banner but not yet created the
    // next.
    const auto whileBidIsOut = [&] {
        m_Ads->answersBids = false;
        Connect();
        NuboSDK::ShowBanner("ad_banner");
    };
    const auto whileReloadWaits = [&] {
        Connect();
        NuboSDK::ShowBanner("ad_banner");
        m_Ads->Fail(Banner);
        RunFor(5s);
    };
    const auto inTheMiddleOfAReload = [&] {
        whileReloadWaits();
        ASSERT_TRUE(RunUntil([&] { return !m_Ads->hasBanner; }));
    };
    for (const bool isNoAds : {false, true}) {
        for (const Action& reach :
             std::initializer_list<Action>{whileBidIsOut, whileReloadWaits, inTheMiddleOfAReload}) {
            Restart();
            Launch();
            reach();
            isNoAds ? NuboSDK::SetBuyNoAds(true) : NuboSDK::HideBanner();
            RunFor(40s);
            EXPECT_FALSE(m_Ads->isBannerVisible || NuboSDK::IsBannerVisible());
            // A hidden banner may go on existing, but after the purchase it must be gone.
            EXPECT_FALSE(isNoAds && m_Ads->hasBanner);
            // The purchase is kept in the preferences and would otherwise carry over into the next
            // round.
            Prefs().Wipe();
        }
    }
}

TEST_F(Ads, RevenueFromTwoThreadsIsReportedWholeAndOnce)
{
    LaunchAndConnect();
    constexpr double Revenue = 1.0 / 1024; // Adds up without rounding: eleven make a cent.
    for (int i = 0; i < 170; ++i) {
        m_Ads->Send(Rewarded, &AdCallbacks::revenuePaid, Revenue);
        AdService::Instance().SetTch001Revenue(Revenue);
    }
    RunFrames(2);
    // The 340 payments of 1/1024 reach a cent with each eleventh, since 10/1024 is still below
    // 0.01. That gives 30 events and leaves ten payments over, which is the value read after the
    // restart.
    EXPECT_THAT(Sent("tch_ad_rev_roas_001"), SizeIs(30));
    EXPECT_THAT(Sent("tch_ad_rev_roas_02"), IsEmpty());

    Restart();
    EXPECT_EQ(NuboSDK::TchADRev001Value(), 10 * Revenue);
    // Only half of the payments count towards this value, 170 / 1024 or about 0.17, which isn't
    // enough for its event.
    EXPECT_EQ(NuboSDK::TchADRev02Value(), 170 * Revenue);
    EXPECT_EQ(AdService::Instance().Model().PreviousFBAdRevenueDate(), DateTime(2026, 3, 1, 12, 0));
}

TEST_F(Ads, AThrottledWriteIsMadeLaterAndUnreadableTextGivesTheDefaults)
{
    Prefs().SetString("AdsModel", "much");
    AdsModel& model = AdService::Instance().Model();
    EXPECT_FALSE(model.BuyNoAds());
    EXPECT_TRUE(m_Log.Contains(R"("AdsModel" is unreadable)"));
    m_Log.Clear();
    // This change is written straight away. The next one follows too closely and is held back
    // until about two seconds have passed.
    model.SetTchAD02RevValue(0.125);
    model.SetBuyNoAds(true);
    RunFor(1.9s);
    EXPECT_THAT(Prefs().GetString("AdsModel"), HasSubstr(R"("tchAd02Value":0.125,"buyNoAds":false)"));
    RunFor(0.2s);
    EXPECT_THAT(Prefs().GetString("AdsModel"), HasSubstr(R"("buyNoAds":true)"));
    model.SetHasFirstRadsReward(true);
    // Pausing writes a change that is still held back, so that nothing is lost if the game doesn't
    // come back.
    Host().SetPaused(true);
    EXPECT_THAT(Prefs().GetString("AdsModel"), HasSubstr(R"("hasFirstRadsReward":true)"));
}

TEST_F(Ads, SegmentsDescribeThePlayer)
{
    ScriptedAds& ads = ScriptedAds::Install();
    const auto ago = [](double days) { return Time::UtcNow() - Seconds(days * 86400); };
    // The five numbers are the values of segments 6, 7, 9, 10 and 11. The second comes from the
    // digits without the dot added to 10000, so "14.1" gives 10141 and an empty text 10000. In the
    // last, 2.9 days still give 1 and 3 days give 0.
    const std::pair<MaxSegmentsProfile, std::array<int, 5>> cases[] = {
        {{"26001234", "34", ago(0.9), "WIFI", ago(2.9)}, {123, 10034, 0, 1, 1}},
        {{"2600123", "14.1", ago(7), "wifi-vpn", ago(3)}, {0, 10141, 14, 9, 0}},
        {{"26x012345", "", ago(200), "none"}, {0, 10000, 180, 0, 0}}};
    for (const auto& [profile, v] : cases) {
        MaxSegmentsManager::Apply(profile, ads);
        EXPECT_EQ(ads.segments,
                  (std::vector<AudienceSegment>{{6, {v[0]}}, {7, {v[1]}}, {9, {v[2]}}, {10, {v[3]}}, {11, {v[4]}}}));
    }
}

TEST_F(Ads, ColoursAreReadBackwardsAndBadTextsAreOnlyLogged)
{
    // The lowest byte is taken as red, then green, blue and alpha. Six digits leave the top byte
    // empty, so "#FF0000" becomes blue with alpha 0, while "FF0000FF" has both red and alpha.
    EXPECT_EQ(MaxAdHelper::HexToColor("#FF0000"), (Color{0, 0, 1, 0}));
    EXPECT_EQ(MaxAdHelper::HexToColor("FF0000FF"), (Color{1, 0, 0, 1}));
    for (const char* text : {"#FFFFF", "FFFFFG", "1FFFFFFFF"})
        EXPECT_EQ(MaxAdHelper::HexToColor(text), Color::Clear()) << text;
    MaxCustomLoaderPubmatic("https://store.example/app?id=1");
    MaxCustomLoaderPubmatic("store/app");
    EXPECT_THAT(m_Log.Lines(LogType::Error), SizeIs(3));
}

TEST(CreativeIdCache, ForgetsTheOldestAdEvenIfItWasUpdated)
{
    // With room for two, updating "a" changes its id but not its age, so "c" pushes out "a" and
    // not "b". An ad that isn't held gives an empty text.
    MaxReviewCreativeIdCache cache(2);
    for (const auto& [creative, id] : {std::pair{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}})
        cache.AddOrUpdate({.creativeId = creative}, id);
    EXPECT_EQ(cache.GetReviewedCreativeId({.creativeId = "a"}), "");
    EXPECT_EQ(cache.GetReviewedCreativeId({.creativeId = "b"}), "2");
}

TEST_F(Ads, ASampleRewardedAdWorksOfflineHoldsTheGameAndPaysAfterFiveSeconds)
{
    m_Device->reachability = NetworkReachability::NotReachable;
    m_Config.UseCustomConsent = false;
    Start();
    NuboSDK::ShowBanner("ad_banner");
    // The first ad is closed just short of five seconds and pays nothing, while the second is
    // closed just after and pays before it closes.
    for (const auto& [watched, calls] : {std::pair{4.8s, "close "}, {5.1s, "reward close "}}) {
        ASSERT_TRUE(RunUntil(NuboSDK::IsRewardAdReady));
        NuboSDK::ShowRewardAd("ad_revive", Noting("reward "), Noting("close "));
        Host().SetPaused(true);
        // Time spent paused doesn't count as watched: otherwise these ten seconds would earn the
        // first ad its reward.
        RunFor(10s);
        Host().SetPaused(false);
        // The tap must not close the ad, as the sound still has to be suspended after the watching
        // time.
        Tap({540, 960});
        RunFor(watched);
        EXPECT_TRUE(Host().IsSoundSuspended());

        Host().Post(KeyInput{Key::Escape});
        RunFrames();
        // Escape closes the ad and is used up by it, so the game beneath doesn't react to the same
        // key press.
        EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
        EXPECT_FALSE(Host().IsSoundSuspended());
        EXPECT_EQ(TakeCalls(), calls);
    }
    EXPECT_EQ(NuboSDK::GetBannerLayout(), (Rect{{0, 0}, {1080, 150}}));
    EXPECT_THAT(Sent("ad_impression"), SizeIs(3));
}

} // namespace
} // namespace mahjong
