/*
 * Runs the start sequence of the services and checks what it leaves behind in log lines,
 * callbacks, stored preferences and files. Tests arrange fakes, remote values or preferences
 * before the start, then advance game time by running frames, so waits of seconds or minutes need
 * no real waiting. Several restart to see what one run hands to the next. The later tests use the
 * same fixture for the main thread queue, the log file and the timers, and the last one checks
 * delay arithmetic without any fixture.
 */
#include "platform/SecretStore.h"
#include "services/NuboSDKModel.h"
#include "services/ServicesTest.h"
#include "services/analytics/Analytics.h"
#include "services/remote/NuboSettings.h"
#include "services/util/NuboLog.h"
#include "services/util/Timers.h"

#include <thread>

namespace mahjong {
namespace {

using StartTest = ServicesTest;
namespace Callbacks = NuboSDK::Callbacks;

TEST_F(StartTest, ReachesServiceReadyOutOfTheBoxAndThenFallsSilent)
{
    // Without a network the start must still finish: the fetch is expected to report true, and no
    // error may be logged.
    m_Device->reachability = NetworkReachability::NotReachable;
    std::vector<bool> fetches;
    Callbacks::Remote::OnRemoteFetchComplete().Add([&](bool isSuccess) { fetches.push_back(isSuccess); });
    Start(10s);

    // Keeps the second word of each numbered line, so "[Nubo] #4.1 ..." gives "#4.1". The filter
    // goes by prefix: "#5.1" is dropped while "#5" stays.
    Texts steps;
    for (const std::string& line : m_Log.Lines()) {
        if (line.starts_with("[Nubo] #") && !line.starts_with("[Nubo] #6") && !line.starts_with("[Nubo] #5.1"))
            steps.push_back(Split(line, ' ')[1]);
    }
    EXPECT_THAT(steps, ElementsAre("#1.1", "#1.2", "#1.3", "#1.4", "#3", "#4", "#4.1", "#4.2", "#4.2.1", "#7", "#5"));
    EXPECT_TRUE(NuboSDK::IsServiceReady());
    EXPECT_THAT(fetches, ElementsAre(true));
    EXPECT_THAT(m_Log.Lines(LogType::Error), IsEmpty());

    // Emptied so that the two minutes show only lines logged after the start.
    m_Log.Clear();
    RunFor(2min);
    EXPECT_THAT(m_Log.Lines(), IsEmpty());
}

TEST_F(StartTest, ReportsSuccessAtOnceEvenIfNothingEverAnswers)
{
    // Ahead of `Init`, a read must give back the caller's own fallback.
    EXPECT_EQ(NuboSDK::GetRemoteLong("early", 4), 4);
    Use<FakeAnalytics>(&Providers::analytics).isSilent = true;
    std::optional<bool> result;
    NuboSDK::Init([&](bool isSuccess) { result = isSuccess; });
    // No frame has run since `Init`, so the callback must have come from within the call. The
    // optional tells "never called" from "called with false".
    EXPECT_EQ(result, true);
    RunFor(20s);
    EXPECT_TRUE(NuboSDK::IsInitialSuccess());
    EXPECT_FALSE(NuboSDK::IsFirebaseReady());
    EXPECT_EQ(NuboSDK::CdnHost(), "");
}

TEST_F(StartTest, RepeatsAFailedDependencyCheckEveryFiveSeconds)
{
    Use<FakeAnalytics>(&Providers::analytics).failedChecks = 2;
    int readyCount = 0;
    Callbacks::SDK::OnFirebaseReady().Add([&](bool) { ++readyCount; });
    Start(0s);
    // Two failed checks give three attempts and so two gaps of five seconds. A third gap within
    // the 20 seconds would mean that checks go on after one has succeeded.
    EXPECT_THAT(Intervals(20s, [&] { return m_Log.Count("#3 --- On FirebaseDeps"); }), ElementsAre(5, 5));
    EXPECT_EQ(readyCount, 1);
}

TEST_F(StartTest, FailingSubscribersAndDriversStopNothingAfterThem)
{
    Callbacks::SDK::OnFirebaseReady().Add([](bool) { throw std::runtime_error("subscriber"); });
    Callbacks::SDK::OnNuboServiceReady().Add([] { throw std::runtime_error("subscriber"); });
    // The broken driver is added before the sound one, so the calls that reach the sound one show
    // that the failure ended nothing.
    AddDriver<FakeDriver>().isBroken = true;
    const FakeDriver& sound = AddDriver<FakeDriver>();
    Start();
    NuboSDK::LogEvent("after");

    EXPECT_THAT(sound.calls.With(), testing::IsSupersetOf({"prepare", "initialize", "event after"}));
    EXPECT_THAT(Events("service", "after"), ElementsAre("null"));
    // The exceptions here were provoked. Left in the log, they would fail the check for logged
    // exceptions at teardown.
    m_Log.Clear();
}

TEST_F(StartTest, AppliesTheServicesConfigurationThatTheLastRunFetched)
{
    RestartWithRemoteFile(ParseJson(R"({"nubo_services": {
        "app_settings": {"bundle_id": "remote.id", "terms_url": "https://example.com/terms", "enable_adjust": true},
        "parameters": {"tch_020": 0.5, "tch_fb_mode": 1, "cdn_host": "cdn"},
        "adjust_settings": {"app_token": ["android"], "events": ["win,a,i", "bare", "", "win,b,j"]}}})"));
    Start();
    Restart();
    // The second run asks for a key that the remote file lacks, so the values checked below can't
    // come from its own fetch. They must have been kept from the first run.
    m_Config.CustomServiceKey = "absent";
    Start();

    EXPECT_EQ(NuboSDK::AppBundleId(), "remote.id");
    EXPECT_EQ(NuboSDK::TermsUrl(), "https://example.com/terms");
    // The remote JSON sets no privacy page, so this value has to come from elsewhere while its
    // neighbours are remote.
    EXPECT_EQ(NuboSDK::PrivacyUrl(), "Pages/privacy.html");
    EXPECT_EQ(NuboSDK::CdnHost(), "cdn");
    EXPECT_EQ(Analytics::TchFbMode(), TchFbModeEnum::Mode02);
    // Of "win,a,i" and "win,b,j" the later one wins, and the third field is not part of this map.
    // "bare" gets an empty value, and the empty entry adds nothing. The map below leaves "bare"
    // out as well.
    EXPECT_EQ(NuboSDK::GetAdjustEventMap(), (TextMap{{"bare", ""}, {"win", "b"}}));
    EXPECT_EQ(NuboSettings::Instance().AnalyticsSetting.GetEventMap(), (TextMap{{"win", "b"}}));
    EXPECT_TRUE(m_Log.Contains("No remote data found with: absent"));
}

TEST_F(StartTest, AnUnreadableRemoteConfigurationGivesWayToTheBundledOne)
{
    // The first text isn't JSON at all; the second parses, but holds a number where an object
    // belongs.
    for (const char* text : {"garbage", R"({"app_settings": 3})"}) {
        RestartWithRemoteFile({{"nubo_services", text}});
        Start();
        Restart();
        Start();
        // An assertion that ends the test, because the next line dereferences the configuration.
        ASSERT_TRUE(NuboSDK::AppServicesConfig()) << text;
        EXPECT_TRUE(NuboSDK::AppServicesConfig()->ad_settings->TryGetMaxUnitIds());
        m_Log.Clear();
    }
}

TEST_F(StartTest, TheQueueRunsEveryThreadsActionsOnceOnTheMainThread)
{
    int count = 0;
    // Queued before the start, this action is expected never to run: had it set -1, the increment
    // below would bring `count` to 0 and not to 1.
    NuboSDK::RunOnMainThread([&] { count = -1; });
    Start(0s);
    // The inner action is queued while the queue is being run, and must neither block nor get
    // lost.
    NuboSDK::RunOnMainThread([&] { NuboSDK::RunOnMainThread([&] { ++count; }); });
    RunFrames();
    EXPECT_EQ(count, 1);

    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            // `count` is a plain int, which works because the actions run on the main thread
            // alone. One that ran elsewhere would add 0 and leave the total short of 1 + 4 * 500 =
            // 2001.
            for (int j = 0; j < 500; ++j)
                NuboSDK::RunOnMainThread([&] { count += IsMainThread(); });
        });
    }
    // These frames empty the queue while the threads may still be filling it. Clearing the vector
    // then joins them, and the last frame takes what they added since.
    RunFrames(30);
    threads.clear();
    RunFrames();
    EXPECT_EQ(count, 2001);
}

TEST_F(StartTest, TheModelKeepsTheBestLevelAndSurvivesBadText)
{
    Prefs().SetString(NuboSDKModel::SaveKey, "not json");
    Start(0s);
    // The level keeps its maximum, so 9 after 12 changes nothing, whereas the play count takes the
    // latest value, 3.
    NuboSDK::SetUserBLevel(12);
    NuboSDK::SetUserBLevel(9);
    NuboSDK::SetUserBPlay(5);
    NuboSDK::SetUserBPlay(3);
    Restart();
    EXPECT_EQ(Prefs().GetString(NuboSDKModel::SaveKey),
              R"({"uid":"","b_level":12,"b_play":3,"no_ads":false,"debug_mode":false})");
    EXPECT_EQ(NuboSDK::BLevel(), 12);

    NuboSDK::ClearData();
    EXPECT_THAT(Prefs().Keys(), IsEmpty());
    // The device id lies in the secret store, which the check of the preferences doesn't cover.
    EXPECT_FALSE(Secrets().Has("SavedDeviceId"));
}

TEST_F(StartTest, PauseAndFocusAreEachPassedOn)
{
    std::vector<bool> heard;
    Callbacks::App::OnAppPaused().Add([&](bool isPaused) { heard.push_back(isPaused); });
    Start(0s);
    Host().SetPaused(true);
    Host().SetPaused(false);
    // Each `SetPaused` is heard twice with the same value, once for the pause and once for the
    // focus.
    EXPECT_THAT(heard, ElementsAre(true, true, false, false));
}

TEST_F(StartTest, TheLogFileTakesErrorsOnlyAndOldFilesGo)
{
    const auto folder = m_Options.folders.state / "Log";
    // Only the file of 28 February is expected to stay. The one of 25 February goes, and so does
    // the one that isn't a log.
    for (const char* name : {"20260225T110000.log", "20260228T120000.log", "notes.txt"})
        ASSERT_FALSE(ReplaceFile(folder / name, ""));
    Nubo::Log::I("tag", "quiet");
    Nubo::Log::E("tag", "{0} failed", 3);
    // Read before the next frame moves the clock on, as the file name holds the time to the
    // second.
    const std::string today = Time::LocalNow().ToString("yyyyMMdd'T'HHmmss") + ".log";
    RunFrames();

    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("20260228T120000.log", today));
    EXPECT_EQ(ReadFile(folder / today), "[tag]::3 failed\n");
}

TEST_F(StartTest, TimersCountRepeatAndStop)
{
    // With a length of 250 and steps of 100, a round ends at the first step that reaches the
    // length, 300. "again" follows both rounds, the last one too, and "done" comes after it.
    Texts calls;
    NuboTimer countdown(
        250, 2, [&](int elapsed) { calls.push_back(std::to_string(elapsed)); }, [&] { calls.push_back("done"); },
        [&] { calls.push_back("again"); });
    int ticks = 0;
    UniTimer periodic(1s, true, [&] { ++ticks; });
    countdown.Start();
    periodic.Start();
    // Starting a running timer again must not double its ticks: 3.1 seconds still give 3.
    periodic.Start();
    RunFor(3.1s);
    EXPECT_THAT(calls, ElementsAre("100", "200", "300", "again", "100", "200", "300", "again", "done"));

    calls.clear();
    countdown.Start();
    RunFor(0.15s);
    countdown.Stop();
    periodic.Dispose();
    // A disposed timer ignores `Start`, so `ticks` stays at 3.
    periodic.Start();
    RunFor(3s);
    EXPECT_THAT(calls, ElementsAre("100"));
    EXPECT_EQ(ticks, 3);
}

TEST(RetryDelayTest, NeverOverflows)
{
    EXPECT_EQ(MathUtils::Fibonacci(4, 1), 8);
    // In the series 1, 1, 2, 3, 5, 8, counted from index 0, this is the entry at 50. It is too
    // large for 32 bits.
    EXPECT_EQ(MathUtils::Fibonacci(50), 20365011074);
    // A sum that wrapped to a negative number would be clamped to 2, so 600 shows that the result
    // stayed large.
    EXPECT_EQ(NumberExtensions::Clamp(MathUtils::Fibonacci(INT_MAX, INT_MAX), 2, 600), 600);
    EXPECT_EQ(MathUtils::DoublingDelay(INT_MAX, 600s), 600s);
}

} // namespace
} // namespace mahjong
