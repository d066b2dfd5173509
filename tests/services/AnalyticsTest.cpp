/*
 * Sends events, user properties, ad revenue and agent messages through the analytics layer and
 * checks what comes out at each sink: the service, the own agent, the social network, extra
 * drivers and the crash reporter. A test that needs a fake installs it before Start, which brings
 * the sinks up, and reads the result from the fake's call list or by sink name. Start(0s) stops
 * short of the first flush, so what is logged next has to wait for frames. Restart begins a new
 * run, after which fakes are installed again, while stored preferences carry over.
 */
#include "services/analytics/Analytics.h"

#include "services/ServicesTest.h"
#include "services/analytics/AnalyticRecordManager.h"
#include "services/util/NuboLog.h"

#include <latch>
#include <thread>

namespace mahjong {
namespace {

// Can refuse to start, counts the events it is handed and keeps the receiver, through which a test
// plays the native side. The fixed snapshot is recognisable later: its queued value of 40 turns up
// at the end of an audit event.
struct FakeAgent : IAnalyticsAgent {
    void Init(const Options& given) override
    {
        // Throws before the options are stored, so a refused start leaves them at their defaults.
        if (failsToStart)
            throw std::runtime_error("no library");
        options = given;
    }
    void SetScreen(std::string_view) override {}
    void SetAdId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetFirebaseId(std::string_view) override {}
    void SetAdjustId(std::string_view) override {}
    void SetAppsflyerId(std::string_view) override {}
    void SetDeviceId(std::string_view) override {}
    void SetUid(std::string_view) override {}
    bool IsDebug() override { return false; }
    bool EnableErrorLog() override { return true; }
    void SetEnableErrorLog(bool) override {}
    void LogEvent(std::string_view, std::string, int) override { ++eventCount; }
    void ReportEventSuccessRate() override {}
    void InitCallback(NativeReceiver given) override { receiver = given; }
    int GetEventCountTotal() override { return 100; }
    int GetEventCountUploaded() override { return 60; }
    std::string GetAuditSnapshot() override { return R"({"queued": 40})"; }

    bool failsToStart = false;
    int eventCount = 0;
    Options options;
    NativeReceiver receiver;
};

class AnalyticsTest : public ServicesTest {
protected:
    // The own agent's events are held while there is no uid, so one is stored before any test body
    // calls Start. The test about a missing uid deletes it again.
    AnalyticsTest() { Prefs().SetString("KVT_UID", "player"); }
};

TEST_F(AnalyticsTest, AnEventGoesToTheSinksThatItsSettingNames)
{
    const FakeDriver& driver = AddDriver<FakeDriver>();
    Start();
    // The sinks format the same data differently. The service gets true as the text "true" and
    // loses the null, the agent keeps both as they are, and 0.5 stays a number in each.
    NuboSDK::LogEvent("everywhere", {{"flag", true}, {"gone", {}}, {"rate", 0.5}});
    // A default EventSetting leaves only the own agent out of the three named sinks. The added
    // driver still receives the event, as its call list shows.
    NuboSDK::LogEvent("own", {}, EventSetting());

    EXPECT_THAT(Events("service", "everywhere"), ElementsAre(R"({"flag":"true","rate":0.5})"));
    EXPECT_THAT(Events("agent", "everywhere"), ElementsAre(R"({"flag":true,"gone":null,"rate":0.5})"));
    EXPECT_EQ(Events("social", "everywhere").size(), 1);
    EXPECT_EQ(Events("agent", "own").size(), 1);
    EXPECT_THAT(Events("service", "own"), IsEmpty());
    EXPECT_THAT(Events("social", "own"), IsEmpty());
    EXPECT_THAT(driver.calls.With("event "), ElementsAre("everywhere", "own"));
}

TEST_F(AnalyticsTest, WhatWaitedIsSentPropertiesFirstAndPastAFailure)
{
    const FakeAnalytics& service = Use<FakeAnalytics>(&Providers::analytics);
    NuboSDK::LogEvent("too_early");
    // With no time to run, startup is unfinished when the next calls are made. They must queue,
    // which the empty call list before RunFrames confirms.
    Start(0s);
    NuboSDK::LogEvent("first");
    // Sending this one fails. The flush must report a single exception to the crash reporter and
    // carry on with "second".
    NuboSDK::LogEvent("poison");
    NuboSDK::SetUserCoin(1);
    NuboSDK::LogEvent("second");
    // A property that is still waiting is overwritten, not queued twice: of 1 and 2 only coin=2 is
    // sent. It also goes out before "first", although it was set after it.
    NuboSDK::SetUserCoin(2);
    EXPECT_THAT(service.calls.With(), IsEmpty());
    RunFrames();

    const Texts calls = service.calls.With();
    EXPECT_THAT(std::span(calls).last(3), ElementsAre("property coin=2", "event first", "event second"));
    EXPECT_THAT(service.calls.With("property coin="), ElementsAre("2"));
    EXPECT_THAT(service.calls.With("property ad_id="), ElementsAre("not_set"));
    EXPECT_EQ(Reported("crashes", "exception").size(), 1);
}

TEST_F(AnalyticsTest, EventsFromManyThreadsCrossTheFlushOnceEachAndInOrder)
{
    constexpr int ThreadCount = 4;
    constexpr int EventCount = 400;
    const FakeAnalytics& service = Use<FakeAnalytics>(&Providers::analytics);
    const FakeDriver& driver = AddDriver<FakeDriver>();
    m_Config.DebugMode = true;
    Start(0s);

    // Opens when each of the four threads has logged events 0 to 50, so at least 204 events are
    // waiting when the main thread starts running frames, and the flush can overlap with those
    // still being logged.
    std::latch underWay(ThreadCount);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < EventCount; ++i) {
                Analytics::TrackEvent(TrackingEvent::Create(fmt::format("t{} {}", thread, i)));
                Analytics::SetUserProperty("thread", std::to_string(thread));
                // True for i = 10, 110, 210 and 310. Errors and revenue then go through the same
                // machinery while plain events are being queued. These sums are above 5.0, the
                // amount that the revenue test still sees accepted.
                if (i % 100 == 10) {
                    Nubo::Log::E("from a thread");
                    Analytics::Tch001ADRev(i, "mediation");
                }
                if (i == 50)
                    underWay.count_down();
            }
        });
    }
    underWay.wait();
    RunFor(2.5s);
    // Destroying a jthread joins it. The call lists may be read only after this, once each thread
    // has logged its 400 events.
    threads.clear();

    Texts numbers;
    for (int i = 0; i < EventCount; ++i)
        numbers.push_back(std::to_string(i));
    for (int thread = 0; thread < ThreadCount; ++thread) {
        // The prefix is stripped, which leaves "0" to "399" for each thread. One comparison thus
        // catches a lost, doubled or reordered event; the order between threads is left open.
        EXPECT_EQ(service.calls.With(fmt::format("event t{} ", thread)), numbers);
        EXPECT_EQ(driver.calls.With(fmt::format("event t{} ", thread)), numbers);
    }
}

TEST_F(AnalyticsTest, TheOwnAgentGetsNothingWithoutAUidOrAStart)
{
    Prefs().Delete("KVT_UID");
    Start();
    NuboSDK::LogEvent("held");
    EXPECT_THAT(Events("agent", "held"), IsEmpty());
    Prefs().SetString("KVT_UID", "player");
    // The event was held, not dropped: once the uid is stored, this flush delivers it exactly
    // once.
    Analytics::ShouldFlushNuboEvents();
    EXPECT_EQ(Events("agent", "held").size(), 1);

    Restart();
    FakeAgent& agent = Use<FakeAgent>(&Providers::analyticsAgent);
    agent.failsToStart = true;
    Start();
    NuboSDK::LogEvent("held");
    EXPECT_EQ(agent.eventCount, 0);
    // An agent that throws in Init costs only its own events; the SDK as a whole still becomes
    // ready.
    EXPECT_TRUE(NuboSDK::IsServiceReady());
}

TEST_F(AnalyticsTest, StandardEventsHaveTheirFixedParameters)
{
    Start();
    // An extra parameter with a standard name replaces the value in its place, so level is "extra
    // wins" instead of 3 and still comes first. The empty id adds no item_id.
    NuboSDK::LogLevelReplay(3, "main", "L3", "", {{"level", "extra wins"}});
    NuboSDK::LogLevelFailExit(3, "main", "L3", "id", 20, std::nullopt, 900);
    NuboSDK::LogLevelFirstEnd("main", "L3", 3, ELevelResult::Success);
    NuboSDK::LogLevelEndSuccess(400, {{"mode", "main"}});
    // Level 400 has an event of its own, while 401 must send nothing.
    NuboSDK::LogLevelEndSuccess(401);
    // Zero coins produce no event. The one event comes from the listed prop, with value 1 and
    // balance 0, not the 9 passed for the coins.
    NuboSDK::LogEarnVirtualCurrencyByAds("coin", 0, 9, "L3", "", {"hint"});
    NuboSDK::LogSpendPropWithProp("hint", "tile", 1, 2, "L3", "game");
    NuboSDK::LogTutorialNextClick(2, {{"page", 1}});

    // Compared as exact JSON text, so the order of the parameters counts as well as their values.
    const std::pair<const char*, const char*> expected[] = {
        {"level_start",
         R"({"level":"extra wins","level_name":"L3","item_category":"main","start_type":"replay","replay":"true"})"},
        {"level_end", R"({"level":3,"level_name":"L3","item_category":"main","success":"false","result":"exit",)"
                      R"("duration":20,"item_id":"id","score":900})"},
        {"level_first_end", R"({"item_category":"main","level_name":"L3","level":3,"success":1,"result":"success"})"},
        {"level_end_success_400", R"({"mode":"main","level":400})"},
        {"earn_virtual_currency", R"({"virtual_currency_name":"hint","value":1,"balance":0,"level_name":"L3",)"
                                  R"("item_name":"ads","item_category":"reward"})"},
        {"spend_virtual_currency", R"({"virtual_currency_name":"hint","value":1,"balance":2,"level_name":"L3",)"
                                   R"("item_name":"tile","item_category":"prop","scene":"game"})"},
        {"tutorial_2_next_clk", R"({"page":1})"},
    };
    for (const auto& [name, data] : expected)
        EXPECT_THAT(Events("service", name), ElementsAre(data)) << name;
    EXPECT_THAT(Events("service", "level_end_success_401"), IsEmpty());
    EXPECT_EQ(Events("social", "fb_mobile_spent_credits").size(), 1);
    EXPECT_EQ(NuboSDK::GetEventPriority("level_end"), EventPriority::Emergence);
}

TEST_F(AnalyticsTest, OneRevenueEventReachesTheSocialNetworkAndAnAbsurdSumIsAudited)
{
    Start();
    Analytics::Tch001ADRev(5.0, "mediation");
    Analytics::Tch001ADRev(5.01, "mediation");
    Analytics::Tch02ADRev(0.2, "mediation");
    // Decides which revenue event is passed on as a social purchase. Before it, Tch001 is passed
    // on and the Tch02 sum of 0.2 is not; after it, 0.01 stays back and 0.25 goes through. The
    // service gets both 5.0 and 0.01 regardless of the mode.
    Analytics::SetTchFbMode(TchFbModeEnum::Mode02);
    Analytics::Tch001ADRev(0.01, "mediation");
    Analytics::Tch02ADRev(0.25, "mediation");

    std::vector<double> purchases;
    for (Json& line : Reported("social", "purchase"))
        purchases.push_back(line["value"]);
    EXPECT_THAT(purchases, ElementsAre(5.0, 0.25));
    EXPECT_EQ(Events("service", "tch_ad_rev_roas_001").size(), 2);
    // The limit is exclusive: 5.0 is an ordinary sum, while 5.01 becomes an audit event and
    // reaches neither the purchases nor the revenue events.
    EXPECT_THAT(Events("service", "dev_audit"), ElementsAre(testing::HasSubstr(R"("value":5.01,"country":"US")")));
}

TEST_F(AnalyticsTest, TheRecordDropsItsOldest)
{
    AnalyticRecordManager& record = AnalyticRecordManager::Instance();
    Texts dropped;
    record.OnPopEvent.Add([&](const RecordEvent& event) { dropped.push_back(event.eventName); });
    record.PushEvent("before", {}, 0, AnalyticSender::Nubo);
    // Sets room for two events. Pushing "c" then evicts "a" and raises OnPopEvent with it.
    // "before" was pushed ahead of this call and isn't kept, nor is it announced as dropped.
    record.InitRecorder(2);
    for (const char* name : {"a", "b", "c"})
        record.PushEvent(name, {}, 0, AnalyticSender::Nubo);
    EXPECT_THAT(dropped, ElementsAre("a"));
    EXPECT_EQ(record.PopEvent(AnalyticSender::Nubo).eventName, "b");
    // "c" is still held, but for another sender. A pop that finds no match returns an event with
    // an empty name.
    EXPECT_EQ(record.PopEvent(AnalyticSender::Firebase).eventName, "");
}

TEST_F(AnalyticsTest, TheAgentsErrorsBecomeAFewAuditEvents)
{
    RestartWithRemoteFile(ParseJson(R"({"nubo_analytics_exp": {"enable": true,
        "experiments": [{"groupId": "C", "baseUrl": "https://example.com", "enableErrorLog": true}]}})"));
    Start();
    // The fetched experiment doesn't change the run that fetched it. Group C is stored in the
    // preferences and applies after the next Restart.
    EXPECT_EQ(NuboSDK::GetNuboExperimentGroupId(), "B");
    Restart();
    const FakeAgent& agent = Use<FakeAgent>(&Providers::analyticsAgent);
    Start();
    EXPECT_EQ(agent.options.baseUrl, "https://example.com");
    EXPECT_EQ(Prefs().GetString("LocalExperimentGroupId"), "C");

    // Eight equal errors and an unreadable one go in, yet the list ends at six audit events, the
    // first of which carries the agent's snapshot. Repeats are therefore capped.
    for (int i = 0; i < 8; ++i)
        agent.receiver(
            ToJsonText({{"action", "logger_error"}, {"data", {{"code", 14}, {"msg", std::string(200, 'x')}}}}));
    // The unescaped quotes make this invalid JSON, which accounts for the single exception at the
    // crash reporter.
    agent.receiver(R"({"action":"logger_error","data":{"code":14,"msg":"a "quote""}})");

    const Texts audits = Events("service", "dev_audit");
    ASSERT_EQ(audits.size(), 6);
    EXPECT_THAT(audits[0], testing::EndsWith(R"("item_category":"analytics_audit","err":"Empty","queued":40})"));
    EXPECT_EQ(audits[1], R"({"item_name":"UPLOAD_FAIL","country":"US","network":"ReachableViaLocalAreaNetwork",)"
                         R"("exp":"C","err":")" +
                             std::string(96, 'x') + "\"}");
    EXPECT_EQ(Reported("crashes", "exception").size(), 1);
}

TEST_F(AnalyticsTest, AnErrorReportThatCantBeReadStillTellsItsMessage)
{
    RestartWithRemoteFile(ParseJson(R"({"nubo_analytics_exp": {"enable": true,
        "experiments": [{"groupId": "C", "enableErrorLog": true}]}})"));
    Start();
    Restart();
    const FakeAgent& agent = Use<FakeAgent>(&Providers::analyticsAgent);
    Start();

    // None of these parse, so the message is cut out of the raw text: everything after "msg", the
    // colon, any blanks and an opening quote, if there is one. The closing braces stay, as in 12
    // 34}}.
    for (const std::string_view raw : {R"({"action":"logger_error","data":{"code":14,"msg":"a "quote""}})",
                                       R"({"action":"logger_error","data":{"code":14, "msg" : "b "c""}})",
                                       R"({"action":"logger_error","data":{"code":14,"msg":12 34}})"})
        agent.receiver(std::string(raw));

    Texts messages;
    for (Json& line : Reported("crashes", "exception"))
        messages.push_back(line["message"]);
    EXPECT_THAT(messages, ElementsAre(R"(JsonEX:a "quote""}})", R"(JsonEX:b "c""}})", "JsonEX:12 34}}"));
}

TEST_F(AnalyticsTest, LoggedErrorsReachTheCrashReporter)
{
    Start();
    Log::Warning("mild");
    Log::Error("bad");
    Log::Exception(std::runtime_error("worse"));
    // Three calls give two log reports, and only the logged exception is also reported as an
    // exception.
    EXPECT_EQ(Reported("crashes", "log").size(), 2);
    ASSERT_EQ(Reported("crashes", "exception").size(), 1);
    EXPECT_THAT(Reported("crashes", "exception")[0]["message"].get<std::string>(), testing::EndsWith(" [ex] worse\n"));
    m_Log.Clear();
}

} // namespace
} // namespace mahjong
