/*
 * Boots the whole game against a prepared store, device or local server and checks what startup
 * leaves behind: open panels, stored keys, opened pages and sent events. Whatever startup reads
 * has to be in place before Boot, so the tests write the store, settings or save file first. Event
 * names are read back as one string in sending order, which lets a single comparison catch
 * missing, repeated and misplaced events.
 */
#include "engine/Time.h"
#include "foundation/widgets/HyperlinkText.h"
#include "game/reporting/AdsCdManager.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/reporting/RemoteConfigManager.h"
#include "services/NuboSDK.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/SentEvents.h"
#include "support/TestPlayer.h"

namespace mahjong {
namespace {

using testing::ElementsAre;
using Startup = GameTest;

TEST_F(Startup, TheStepsGoOutInOrderAndConsentIsTheOnlyWayOn)
{
    Boot();
    // Back is pressed both during loading and on the dialog; the panel check below proves that
    // neither press got past the consent.
    Game().Back();
    ASSERT_TRUE(WaitForPanel("PrivacyDialog"));
    Game().Wait(1s);
    Game().Back();

    Node& sentence = *Game().Find("PrivacyDialog/m_LabelContent");
    // Link boxes are in the sentence's own space, so a child node placed at a box's centre gives
    // the point to tap.
    Node& finger = sentence.AddChild();
    for (const HrefInfo_& link : sentence.Get<HyperlinkText>()->Links())
        Game().Tap(Game().PointOf(finger.SetLocalPosition(link.boxes.front().Center())));
    EXPECT_THAT(m_Device->openedUrls, ElementsAre(testing::HasSubstr("terms"), testing::HasSubstr("privacy")));
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/LoadPanel", "Prefabs/PrivacyDialog"));

    Game().Tap("PrivacyDialog/m_BtnConfirm");
    EXPECT_THAT(Game().Panels(), ElementsAre("Prefabs/GamePanel"));
    EXPECT_TRUE(AdsCdManager::Instance()->m_IsFirstLaunch);

    // These four come whenever their service answers.
    std::vector<std::string> steps = Split(SentEventNames("zelv_loading_"), ' ');
    // The erased count must be 1, so a missing or doubled step fails here. Step 102 is dropped
    // without that check, as it may not have come.
    for (const char* step : {"11", "101", "103"})
        EXPECT_EQ(std::erase(steps, step), 1u) << step;
    std::erase(steps, "102");
    EXPECT_EQ(Join(steps, " "), "0 1 2 3 4 5 6 7 8 100 9 901 902 903 904 10");
    EXPECT_EQ(SentEventNames("zelv_privacy_"), "0 1");
}

TEST_F(Startup, EachConsentLinkAnswersOverAFingertipsHeight)
{
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        m_Device->facts.language = language;
        Boot();
        ASSERT_TRUE(WaitForPanel("PrivacyDialog"));
        Game().Wait(1s);
        Node& sentence = *Game().Find("PrivacyDialog/m_LabelContent");
        Node& finger = sentence.AddChild();
        for (const HrefInfo_& link : sentence.Get<HyperlinkText>()->Links()) {
            constexpr int Step = 5;
            m_Device->openedUrls.clear();
            for (int rise = -100; rise <= 100; rise += Step)
                Game().Tap(Game().PointOf(finger.SetLocalPosition(link.boxes.front().Center() + Vec2(0, rise))));
            const auto isItsPage = [&](const std::string& url) { return url.ends_with(link.name + ".html"); };
            // The sweep taps 41 heights, 5 apart, and at least 24 of them must open this link's
            // page (24 * 5 = 120). Taps that open the other link's page don't count.
            EXPECT_GE(std::ranges::count_if(m_Device->openedUrls, isItsPage) * Step, 120) << link.name;
            ASSERT_TRUE(Game().IsOpen("PrivacyDialog"));
        }
        Quit();
    }
}

TEST_F(Startup, OldCountersAreFoldedIntoTheirNewKeys)
{
    // The larger value has to win whichever key holds it: 7 under the new key for plays, 9 under
    // the old one for levels.
    for (const auto& [key, value] : {std::pair("BPlay", 5), {"UserDataBPlay", 7}, {"BLevel", 9}, {"UserDataBLevel", 7}})
        Store().SetInt(key, value);
    Boot();
    EXPECT_EQ(Store().GetInt("UserDataBPlay"), 7);
    EXPECT_EQ(Store().GetInt("UserDataBLevel"), 9);
    EXPECT_FALSE(Store().Has("BPlay") || Store().Has("BLevel"));
}

TEST_F(Startup, AFailedFetchIsRetriedEverMoreSlowlyUntilItsValuesRule)
{
    LoopbackServer server;
    OverrideSettings(fmt::format(R"({{"remote_config": "{}"}})", server.Url("/config")));
    std::vector<long> waits;
    Boot();
    // The first answer only sets the starting time, so six waits take seven failed fetches.
    NuboSDK::Callbacks::Remote::OnRemoteFetchComplete().Add([&waits, last = std::optional<Seconds>()](bool) mutable {
        if (last)
            waits.push_back(std::lround((Time::Elapsed() - *last).count()));
        last = Time::Elapsed();
    });
    ASSERT_TRUE(Game().WaitUntil([&] { return waits.size() == 6; }, 30min));
    server.On("/config",
              HttpResponse{.status = 200, .body = R"({"remote_first_ads_enable": 2, "remote_auto_pause": 1})"});
    // The next retry is due 64 seconds after the last and succeeds, which adds the seventh wait.
    // 200 seconds leave room for another two, so an eighth wait would show that retrying went on
    // after success.
    Game().Wait(200s);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    NuboSDK::FetchAllRemote();
    Game().Wait(1s);
    EXPECT_EQ(SentEventNames("zelv_remote_first_ads_enable_"), "2");
    EXPECT_EQ(RemoteConfigManager::Instance().GetAutoPause(), 1);
    EXPECT_EQ(RemoteConfigManager::Instance().GetInterstitialLevel(), 6);
    EXPECT_TRUE(AdsCdManager::Instance()->IsPlayAd());
    AdsCdManager::Instance()->m_IsFirstLaunch = true;
    // The fetched values are unchanged here: the first launch flag alone turns ads off.
    EXPECT_FALSE(AdsCdManager::Instance()->IsPlayAd());
}

TEST_F(Startup, ADamagedSaveIsAnnouncedByAToastThatGoesByItself)
{
    ASSERT_FALSE(ReplaceFile(m_Options.engine.folders.StoreFile(), std::string(4096, 'x')));
    Boot();
    // The toast must still be up at 1.5 seconds and gone by 1.9.
    Game().Wait(1.5s);
    ASSERT_TRUE(Game().Find("MessagePanel"));
    EXPECT_THAT(Game().Find("MessagePanel")->GetInChildren<Text>()->GetText(), testing::HasSubstr("damaged"));
    Game().Wait(0.4s);
    EXPECT_FALSE(Game().Find("MessagePanel"));
}

TEST_F(Startup, ContestEventsGoOutOnceAContestEvenAcrossARestart)
{
    TestPlayer::Prepare(Store(), 30);
    Boot();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        AnalyticsManager::Instance().RankResultScore();
        // The repeated 1 and the 5 must add no event, and the second run, after a restart, must
        // add none at all.
        for (const int place : {1, 1, 7, 5})
            AnalyticsManager::Instance().RankGift(place);
        Game().Wait(1s);
        Restart();
    }
    EXPECT_EQ(SentEventNames("zelv_rank_"), "start score gift1 gift7");
}

} // namespace
} // namespace mahjong
