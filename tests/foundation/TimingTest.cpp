/*
 * Checks waits, repeating timers, the server clock and the resending of web requests. The
 * callbacks are mostly bound counters, and time advances only as the tests run frames, so the
 * expected counts can be exact. The network tests talk to a loopback server whose answers are set
 * before the code under test asks for them.
 */
#include "engine/Time.h"
#include "foundation/timing/TimeCenter.h"
#include "foundation/timing/TimeManager.h"
#include "foundation/timing/TimestampUtility.h"
#include "foundation/timing/WebRequest.h"
#include "foundation/util/ExtensionMethod.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace mahjong {
namespace {

using Timing = EngineTest;

// Bound as object and method, which lets a timer be found again later by an equal binding, as
// Clear needs.
struct Counter {
    void Tick() { ++count; }
    int count = 0;
};

TEST_F(Timing, AWaitOutlivesItsCallerWhileADelayDiesWithItsHost)
{
    Counter waits, delays, frames;
    Component& host = CanvasNode().AddChild().Add<Component>();
    TimeManager& time = TimeManager::Instance();
    time.WaitForAction(0.5s, Bind(&waits, &Counter::Tick));
    RoutineHandle stopped = time.WaitForAction(0.5s, Bind(&waits, &Counter::Tick));
    time.StopCoroutine(stopped);
    ExtensionMethod::DelayToInvoke(host, Bind(&delays, &Counter::Tick), 0.5s);
    // Switching the host off before the 0.5 s are over drops its delay for good. Waits started on
    // the time manager have no such host.
    host.SetActive(false);

    // A wait of zero frames still runs on the next frame and not within the call.
    time.WaitForFrameAction(0, Bind(&frames, &Counter::Tick));
    time.WaitForFrameAction(2, Bind(&frames, &Counter::Tick));
    RunFrames(1);
    EXPECT_EQ(frames.count, 1);
    RunFor(0.4s);
    EXPECT_EQ(frames.count, 2);
    EXPECT_EQ(waits.count, 0);
    RunFor(1s);
    EXPECT_EQ(waits.count, 1);
    EXPECT_EQ(delays.count, 0);
}

TEST_F(Timing, TimersKeepTheirPeriodsBesideOneThatThrows)
{
    Counter thrice, endless;
    TimeManager& time = TimeManager::Instance();
    time.StartTimer(1s, [] { throw std::runtime_error("broken timer"); });
    time.StartTimer(1s, Bind(&thrice, &Counter::Tick), 3);
    // This callback already has a timer, so the second start is ignored. Otherwise the count would
    // pass 3 within the first half second.
    time.StartTimer(0.1s, Bind(&thrice, &Counter::Tick));
    // A period of zero is refused and leaves no timer behind, so the next line can start the same
    // callback with a period of 1 s.
    time.StartTimer(0s, Bind(&endless, &Counter::Tick));
    time.StartTimer(1s, Bind(&endless, &Counter::Tick));
    RunFor(5.5s);
    EXPECT_EQ(thrice.count, 3);
    EXPECT_EQ(endless.count, 5);
    EXPECT_EQ(m_Log.Count("broken timer"), 5);

    // A freshly made binding equals the one that the timer was started with. After this the
    // callback is free to be started again.
    time.Clear(Bind(&endless, &Counter::Tick));
    time.StartTimer(1s, Bind(&endless, &Counter::Tick));
    // Falls due together with the first tick of the timer restarted above, and that tick must not
    // come: the count stays 5. The throwing timer still ran once before, at 6 s.
    time.StartTimer(1s, [&time] { time.ClearAll(); });
    RunFor(5s);
    EXPECT_EQ(endless.count, 5);
    EXPECT_EQ(m_Log.Count("broken timer"), 6);
    m_Log.Clear();
}

TEST_F(Timing, TheClockFollowsTheFirstSourceThatGivesADate)
{
    const HttpHeaders dated{{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}};
    LoopbackServer server;
    server.On("/error", HttpResponse{.status = 500, .headers = dated});
    server.On("/garbled", HttpResponse{.status = 200, .headers = {{"Date", "soon"}}});
    server.Hang("/slow");
    server.On("/good", HttpResponse{.status = 200, .headers = dated});
    // Here {0} is the live server and {1} a dead address. The clock has to get past an error
    // status, an empty entry, a refused connection, an unreadable date and an answer that never
    // comes before it reaches "/good".
    const std::string sources = fmt::format(R"("time_sources": ["{0}/error", "", "{1}", "{0}/garbled", "{0}/slow",
        "{0}/good", "{0}/never"])",
                                            server.Url(), LoopbackServer::DeadUrl());

    RestartWithSettings("{" + sources + "}");
    EXPECT_EQ(TimeCenter::Instance().UTCNow(), Time::UtcNow());
    ASSERT_TRUE(RunUntil([] { return TimeCenter::Instance().IsServerDateTimeReady(); }, 5s));
    // The jump of the device's clock must not show in the server time, which moves on by the time
    // that has run: 37 s + 2.5 s gives 39 in whole seconds.
    Host().SkipWallClock(24h);
    RunFor(2.5s);
    EXPECT_EQ(TimestampUtility::GetCurrentUTCTimestamp(),
              TimestampUtility::TimeConvertToTUCStamp(1994, 11, 6, 8, 49, 39));
    EXPECT_TRUE(server.Requests("/never").empty());

    // The version ends in an odd digit, which marks a test build. The braces are doubled because
    // the whole text is a format string.
    RestartWithSettings(fmt::format(R"({{"version": "2.3.1", "time_sources": ["{}"]}})", server.Url("/good")));
    ASSERT_TRUE(RunUntil([] { return TimeCenter::Instance().IsServerDateTimeReady(); }));
    EXPECT_EQ(TimeCenter::Instance().UTCNow(), Time::UtcNow()) << "a test build keeps the device's clock";
}

TEST_F(Timing, AFailingRequestIsSentAgainAndReportedOnce)
{
    LoopbackServer server;
    server.On("/form", HttpResponse{.status = 503, .body = "busy"});
    std::vector<std::string> errors;
    WebRequest request(server.Url("/form"), {{"a b", "1&2"}, {"c", "3"}}, nullptr,
                       [&](const std::string& text) { errors.push_back(text); });
    // The number counts all attempts, the first included: the server sees three requests, and only
    // the last failure reaches the error callback.
    request.SetErrorReSendNum(3);
    request.Start();
    RunFor(1s);
    EXPECT_THAT(errors, testing::ElementsAre("busy"));
    ASSERT_EQ(server.Requests().size(), 3u);
    // Names and values are percent-encoded, so the "&" inside a value can't be taken for the one
    // that separates fields.
    EXPECT_EQ(server.Requests().back().body, "a%20b=1%262&c=3");
}

} // namespace
} // namespace mahjong
