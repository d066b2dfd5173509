/*
 * Runs the game against a fake backend and checks the login, the upload of the device record and
 * the renewal of tokens. The login comes first, because its answer supplies the user id and access
 * token that later requests carry. Tests change the backend's answers while the game runs, to
 * errors, garbage or silence, and count the requests on each path. Time passes through Wait within
 * a run and through Restart between runs.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "services/NuboSDK.h"
#include "services/util/NuboLog.h"
#include "support/FakeBackend.h"
#include "support/GameTest.h"

namespace mahjong {
namespace {

class BackendTest : public GameTest {
protected:
    BackendTest()
    {
        // The game must be pointed at the fake backend before a test boots it. The two flags let
        // the start go straight to the home screen.
        OverrideSettings(m_Backend.SettingsJson());
        Store().SetInt("PrivacyConfirm", 1);
        Store().SetInt("AppFirstOpen", 1);
    }

    // The backend is a member of this class and is destroyed before the base class, so the game
    // has to stop here, while there is still something to answer its requests.
    ~BackendTest() override { Quit(); }

    // Checks the headers common to all requests and then the given ones. A header that is not
    // named here passes unnoticed.
    void ExpectHeaders(const HttpRequest& request, const HttpHeaders& expected)
    {
        EXPECT_EQ(request.method, HttpMethod::Post);
        EXPECT_EQ(request.headers.Get("Content-Type"), "application/json");
        EXPECT_EQ(request.headers.Get("X-APP-ID"), "mahjong");
        for (const auto& [name, value] : expected)
            EXPECT_EQ(request.headers.Get(name), value) << request.url << ' ' << name;
    }

    void ExpectOnlyInTheSecretStore(const std::vector<std::string>& secrets)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path())) {
            // The prefix also leaves out files that the database keeps beside itself under a
            // longer name.
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with("secrets.db"))
                continue;
            const std::string content = ReadFile(entry.path()).value();
            for (const std::string& secret : secrets)
                EXPECT_EQ(content.find(secret), content.npos) << secret << " is in " << entry.path();
        }
    }

    FakeBackend m_Backend;
};

TEST_F(BackendTest, LogsInUploadsTheDeviceAndRenewsExpiredTokensWithoutShowingASecret)
{
    const std::string deviceId = m_Device->facts.uniqueId;
    Boot();
    // The most detailed logging gives a secret the most chances to end up in a file, where the
    // search at the end would find it. It is set again after each restart.
    Nubo::Log::SetLogLevel(LogLevel::Max);
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    const std::string pushToken = NuboSDK::PushToken();

    ASSERT_EQ(m_Backend.Count(FakeBackend::Login), 1);
    const HttpRequest login = m_Backend.Requests(FakeBackend::Login)[0];
    ExpectHeaders(login, {});
    EXPECT_THAT(*login.headers.Get("X-DEVICE-INFO"),
                testing::MatchesRegex("appIdentifier=com.nubo.mahjong;appVersion=[0-9.]+;deviceType=android;"
                                      "deviceCountry=US;appCountry=US;locale=en_US;language=en;timezone=UTC;"
                                      "brand=Generic;model=Headless;androidId=[0-9a-f]+"));
    // Compared as text, so the order of the members and the absence of any others are checked too.
    EXPECT_EQ(login.body, R"({"secret":")" + deviceId +
                              R"(","eventConfig":{"firebaseAppInstanceId":"",)"
                              R"("idfa":"no_support_for_android","adid":"not_set","gpsAdid":"",)"
                              R"("idfv":"no_support_for_android","appsflyer_id":"unknown"}})");
    EXPECT_EQ(NuboSDK::UID(), "MJ-A1B2");
    EXPECT_TRUE(NuboSDK::IsNewUser());
    EXPECT_TRUE(NuboSDK::FirebaseUser());

    // Only the first upload is examined, and more than one is allowed here.
    ASSERT_GE(m_Backend.Count(FakeBackend::Devices), 1);
    const HttpRequest upload = m_Backend.Requests(FakeBackend::Devices)[0];
    ExpectHeaders(upload, {{"X-ACCESS-TOKEN", "first-access-token"}});
    const Json record{{"pushNotificationEnable", false},
                      {"deviceId", deviceId},
                      {"uid", "MJ-A1B2"},
                      {"androidId", deviceId},
                      {"appCountry", "US"},
                      {"deviceCountry", "US"},
                      {"language", "en"},
                      {"locale", "en_US"},
                      {"deviceToken", pushToken},
                      {"deviceType", "android"},
                      {"pushType", "FCM"},
                      {"appIdentifier", "com.nubo.mahjong"},
                      {"appVersion", NuboSDK::AppBuildVersion()},
                      {"brand", "Generic"},
                      {"model", "Headless"},
                      {"timezone", "UTC"},
                      {"firebaseAppInstanceId", NuboSDK::FirebaseId()},
                      {"idfa", "no_support_for_android"},
                      {"idfv", "no_support_for_android"},
                      {"adid", "not_set"},
                      {"gpsAdid", ""},
                      {"userUuid", "1b6eb100-0000-0000-0000-000041314232"},
                      {"appsflyer_id", "unknown"}};
    EXPECT_EQ(upload.body, ToJsonText(record));

    // The counts are running totals over all restarts. Half an hour away renews nothing; 31
    // minutes more renew the sign-in token; a week renews it again, making 2, and the access token
    // for the first time.
    const struct {
        Seconds away;
        int signInRenewals;
        int accessRenewals;
    } returns[] = {{30min, 0, 0}, {31min, 1, 0}, {7 * 24h, 2, 1}};
    for (const auto& [away, signInRenewals, accessRenewals] : returns) {
        Restart(away);
        Nubo::Log::SetLogLevel(LogLevel::Max);
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        EXPECT_EQ(m_Backend.Count(FakeBackend::RenewSignIn), signInRenewals);
        ASSERT_EQ(m_Backend.Count(FakeBackend::RenewAccess), accessRenewals);
    }
    // The first renewal of either kind still carries the access token from the login. The body is
    // empty, so the headers alone say who is asking.
    for (const char* path : {FakeBackend::RenewAccess, FakeBackend::RenewSignIn}) {
        ExpectHeaders(m_Backend.Requests(path)[0], {{"X-UID", "MJ-A1B2"}, {"X-ACCESS-TOKEN", "first-access-token"}});
        EXPECT_EQ(m_Backend.Requests(path)[0].body, "");
    }
    // Even after a week the tokens are renewed and no second login is made.
    EXPECT_EQ(m_Backend.Count(FakeBackend::Login), 1);
    EXPECT_EQ(NuboSDK::AuthToken(), "second-sign-in-token");

    // The game is closed first, so that what it writes on its way out is searched as well.
    Quit();
    // The last two are fragments, so they match the first tokens as well as the renewed ones.
    ExpectOnlyInTheSecretStore({deviceId, pushToken, "-access-token", "-sign-in-token"});
}

TEST_F(BackendTest, TheDeviceRecordWaitsForTheLoginAndGoesOutOncePerStart)
{
    m_Backend.Answer(FakeBackend::Login, "", 500);
    Boot();
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    // Several login attempts fail in this time, and without a user id and token no device record
    // may go out.
    Game().Wait(20s);
    EXPECT_EQ(m_Backend.Count(FakeBackend::Devices), 0);
    EXPECT_EQ(Store().GetInt("IS_UPLOAD_DEVICE_SUCCESS"), 0);

    m_Backend.Answer(FakeBackend::Login, FakeBackend::LoginAnswer);
    // The login now succeeds while the upload still fails, which shows that the success flag
    // follows the upload's answer and not the login.
    m_Backend.Answer(FakeBackend::Devices, "", 500);
    Game().Wait(5s);
    EXPECT_EQ(NuboSDK::UID(), "MJ-A1B2");
    EXPECT_EQ(Store().GetInt("IS_UPLOAD_DEVICE_SUCCESS"), 0);
    m_Backend.AnswerWell();
    Game().Wait(60s);
    // Covers the refused uploads too: none of them may have gone out without the user id or token.
    for (const HttpRequest& upload : m_Backend.Requests(FakeBackend::Devices)) {
        ExpectHeaders(upload, {{"X-ACCESS-TOKEN", "first-access-token"}});
        EXPECT_EQ(ParseJson(upload.body)["uid"], "MJ-A1B2");
    }
    EXPECT_EQ(Store().GetInt("IS_UPLOAD_DEVICE_SUCCESS"), 1);

    // The stored success flag must not suppress the upload at the next start, and the minute's
    // wait would reveal a second one in the same run.
    for (const Seconds away : {Seconds(0s), Seconds(2h)}) {
        const int before = m_Backend.Count(FakeBackend::Devices);
        Restart(away);
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        Game().Wait(60s);
        EXPECT_EQ(m_Backend.Count(FakeBackend::Devices), before + 1) << "away for " << away.count() << " s";
    }
}

TEST_F(BackendTest, ErrorsGarbageAndTimeOutsAreRetriedWhileTheGamePlaysOn)
{
    m_Backend.Answer(FakeBackend::Login, "", 500);
    Boot();
    Game().Wait(1s);
    int attempts = 1;
    // In turn: no JSON at all, JSON without the data, and data with a user id but no tokens. Each
    // counts as a failed login and is tried again within 5 seconds, bringing the attempts to 4.
    for (const char* body : {"<html>", "{}", R"({"data": {"uid": "MJ-A1B2"}})"}) {
        m_Backend.Answer(FakeBackend::Login, body);
        Game().Wait(5s);
        EXPECT_EQ(m_Backend.Count(FakeBackend::Login), ++attempts) << body;
    }

    m_Backend.Hang(FakeBackend::Login);
    // Long enough for the fifth attempt to be sent and left hanging.
    Game().Wait(5s);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
    ASSERT_TRUE(WaitForPanel("GamePanel"));
    // New requests would now be answered, but the hanging one still blocks the login until it
    // times out.
    m_Backend.AnswerWell();
    Game().Wait(80s);
    EXPECT_EQ(NuboSDK::UID(), "");

    Game().Wait(16s);
    EXPECT_EQ(NuboSDK::UID(), "MJ-A1B2");
    // The 4 earlier attempts, the one that timed out and the one that succeeded make 6; nothing
    // else was sent while the request hung.
    EXPECT_EQ(m_Backend.Count(FakeBackend::Login), attempts + 2);
}

} // namespace
} // namespace mahjong
