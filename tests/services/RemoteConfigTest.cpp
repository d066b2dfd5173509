/*
 * Follows remote configuration values from a file or a loopback server through fetching, retrying
 * and caching to the typed getters. Most tests restart with a remote_config setting, start the
 * services and let simulated time pass before reading a value and sometimes its source. The later
 * tests cover how fetched values feed analytics properties, and how texts, lists and versions are
 * parsed when they do not fit.
 */
#include "services/ServicesTest.h"
#include "services/remote/NuboSettings.h"
#include "services/util/JsonParser.h"
#include "support/LoopbackServer.h"

namespace mahjong {
namespace {

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, AValueComesFromTheDefaultThenTheFetchThenTheCache)
{
    RestartWithRemoteFile({{"gap", 8}});
    const auto expect = [](int value, ValueSource source) {
        EXPECT_EQ(NuboSDK::GetRemoteInt("gap"), value);
        EXPECT_EQ(NuboSDK::GetConfigValue("gap").Source, source);
    };
    // Start hands the configuration over and resets it, so these defaults serve the first start
    // only. That is why the last start below can end with no value at all.
    m_Config.DefaultRemoteData = {{"gap", 6}};
    Start(0s);
    expect(6, ValueSource::Default);
    RunFor(1s);
    expect(8, ValueSource::Remote);
    Restart();
    Start(0s);
    expect(8, ValueSource::Local);

    // The entry is a bare number, a form the cache does not accept, so 3 must not appear.
    Prefs().SetString("remote_config_local_cache", R"({"entries": {"gap": 3}})");
    Restart();
    Start(0s);
    expect(0, ValueSource::None);
}

TEST_F(RemoteConfigTest, AChangedFileIsAppliedAndAHalfSavedOneIsNot)
{
    RestartWithRemoteFile({{"gap", 8}, {"dropped", 1}});
    Start();
    // Text that breaks off is no JSON, so the values already applied stay in force.
    WriteRemoteFile(R"({"gap": )");
    RunFor(3s);
    EXPECT_EQ(NuboSDK::GetRemoteLong("gap"), 8);

    WriteRemoteFile(R"({"gap": "9", "new": true})");
    RunFor(2s);
    EXPECT_EQ(NuboSDK::GetRemoteLong("gap"), 9);
    EXPECT_TRUE(NuboSDK::GetRemoteBool("new"));
    // A new file replaces the whole set: a key it no longer holds falls back to the caller's
    // default.
    EXPECT_EQ(NuboSDK::GetRemoteLong("dropped", -1), -1);
}

TEST_F(RemoteConfigTest, AFailingServerIsTriedElevenTimesBeforeTheGameIsTold)
{
    LoopbackServer server;
    // Status 200 alone is no success; a body that is not JSON counts as a failed attempt.
    server.On("/config", HttpResponse{.status = 200, .body = "<html>"});
    RestartWithSettings(ToJsonText({{"remote_config", server.Url("/config")}}));
    std::vector<bool> results;
    NuboSDK::Callbacks::Remote::OnRemoteFetchComplete().Add([&](bool isSuccess) { results.push_back(isSuccess); });
    int attempts = 0;
    {
        const LogSink counter([&](LogType, std::string_view line) { attempts += line.ends_with("start fetch"); });
        Start(0s);
        // Ten gaps mean eleven attempts. The wait doubles up to 64 and the last attempt comes at
        // about 319 seconds. Failure is told one more wait later, near 383, hence nothing at 380
        // and one result by 385.
        EXPECT_THAT(Intervals(380s, [&] { return attempts; }), ElementsAre(1, 2, 4, 8, 16, 32, 64, 64, 64, 64));
    }
    EXPECT_THAT(results, IsEmpty());
    RunFor(5s);
    EXPECT_THAT(results, ElementsAre(false));

    server.On("/config", HttpResponse{.status = 200, .body = R"({"gap": 5})"});
    NuboSDK::FetchAllRemote();
    NuboSDK::FetchAllRemote();
    RunFor(1s);
    // The refusal is reported before the running fetch succeeds, so its false comes ahead of the
    // true.
    EXPECT_THAT(results, ElementsAre(false, false, true)) << "the second is refused while the first runs";
    EXPECT_EQ(NuboSDK::GetRemoteInt("gap"), 5);
}

TEST_F(RemoteConfigTest, AnAddressThatOthersCouldAnswerForIsNotAsked)
{
    // The user name makes it an address that is not plainly this machine's, while a request would still stay here.
    LoopbackServer server;
    server.On("/config", HttpResponse{.status = 200, .body = R"({"gap": 5})"});
    RestartWithSettings(ToJsonText({{"remote_config", ReplaceAll(server.Url("/config"), "://", "://name@")}}));
    Start(15s);
    // The server would have answered 5, so 0 shows that no value was fetched.
    EXPECT_EQ(NuboSDK::GetRemoteInt("gap"), 0);
    EXPECT_EQ(m_Log.Count("remote_config is not used"), 1);
}

TEST_F(RemoteConfigTest, ARedirectIsFollowedOnlyToAnAddressThatTheSettingCouldName)
{
    LoopbackServer server;
    // Another loopback address, so the redirect leaves the first server without leaving this
    // machine.
    LoopbackServer elsewhere("127.0.0.2");
    elsewhere.On("/config", HttpResponse{.status = 200, .body = R"({"gap": 5})"});
    server.On("/away", HttpResponse{.status = 302, .headers = {{"Location", elsewhere.Url("/config")}}});
    server.On("/moved", HttpResponse{.status = 308, .headers = {{"Location", "/config"}}});
    server.On("/config", HttpResponse{.status = 200, .body = R"({"gap": 7})"});

    RestartWithSettings(ToJsonText({{"remote_config", server.Url("/away")}}));
    Start(15s);
    EXPECT_EQ(NuboSDK::GetRemoteInt("gap"), 0);
    // Shows that the first address was asked, so the 0 above comes from the redirect not being
    // followed.
    EXPECT_FALSE(server.Requests("/away").empty());
    EXPECT_TRUE(elsewhere.Requests().empty());

    // This Location is a bare path, which resolves to the same server and is followed.
    RestartWithSettings(ToJsonText({{"remote_config", server.Url("/moved")}}));
    Start();
    EXPECT_EQ(NuboSDK::GetRemoteInt("gap"), 7);
}

TEST_F(RemoteConfigTest, TestGroupsWaitForAnAgentThatStartsLate)
{
    RestartWithRemoteFile({{"offer", {{"price", 1}, {"nubo_ab_a_name_that_is_far_too_long", "B"}}}});
    FakeAnalytics& service = Use<FakeAnalytics>(&Providers::analytics);
    // The fake keeps the id callback instead of answering, so the agent is not ready and
    // properties have to wait.
    service.holdsIdBack = true;
    Start();
    EXPECT_THAT(Reported("agent", "property"), IsEmpty());
    // Start must have run long enough for the id to be requested, as that is what sets this
    // callback.
    service.heldId("late");
    // The group is found inside the nested "offer" object. Its name loses "nubo_" and is cut to 23
    // characters.
    EXPECT_THAT(Property("agent", "ab_a_name_that_is_far_t"), ElementsAre("B"));
}

TEST(ConfigValueTest, ATextOfAnotherTypeGivesTheDefault)
{
    const auto value = [](const char* text) { return NuboConfigValue{.Source = ValueSource::Remote, .Value = text}; };
    EXPECT_TRUE(value("Yes").AsBool(false));
    EXPECT_FALSE(value("OFF").AsBool(true));
    EXPECT_TRUE(value("maybe").AsBool(true));
    EXPECT_EQ(value("3.5").AsInt(7), 7);
    // This exceeds the largest 32-bit int, 2147483647, so the default is given instead of a
    // wrapped number; AsLong can hold it.
    EXPECT_EQ(value("3000000000").AsInt(7), 7);
    EXPECT_EQ(value("3000000000").AsLong(7), 3000000000);
    // An empty text that was fetched is still a value; the default is for a config value that has
    // no source.
    EXPECT_EQ(value("").AsString("default"), "");
    EXPECT_EQ(NuboConfigValue().AsString("default"), "default");
}

TEST_F(RemoteConfigTest, ShortListsAndOddValuesInTheServicesConfigurationAreHarmless)
{
    const auto config = JsonParser::ToObject<NuboServicesConfig>(R"({"parameters": {"tch_fb_mode": 7},
        "ad_settings": {"max_ids_android": ["b", "i"], "amazon_ids_android": ["app", "b", "i", "r"]}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetTchFacebookMode(), TchFbModeEnum::Mode001);
    // Two ids are too few and give no result, rather than slots that are partly filled. The Amazon
    // list has the app id first, so its slots begin at the second entry.
    EXPECT_FALSE(config->ad_settings->TryGetMaxUnitIds());
    EXPECT_EQ(config->ad_settings->TryGetAmazonUnitIds()->slots, (AdChannelUnitIds{"b", "i", "r"}));
    // A version without a build part gets 1, and an empty version before the dash is filled with
    // the build's own.
    EXPECT_EQ(NuboAppVersion::Parse("2.4").ToString(), "2.4-1");
    EXPECT_EQ(NuboAppVersion::Parse("-9").ToString(), NuboAppVersion::GetBuildVersion() + "-9");
}

} // namespace
} // namespace mahjong
