/*
 * Runs the identity services against a fake backend and checks how ids, tokens and device records
 * are stored, renewed and uploaded. The fixture points the settings at the backend; tests then
 * change its answers, count requests per path and measure the gaps between them. Restart stands
 * for closing and reopening the game, so what is read after it comes from storage. Simulated time
 * drives the retries, which makes the expected gaps exact to the second.
 */
#include "platform/SecretStore.h"
#include "providers/Masking.h"
#include "services/ServicesTest.h"
#include "services/identity/FirebaseUtil.h"
#include "services/identity/IDHelper.h"
#include "services/identity/KVTConfig.h"
#include "services/identity/NuboDeviceInfoUploader.h"
#include "support/FakeBackend.h"

namespace mahjong {
namespace {

class IdentityTest : public ServicesTest {
protected:
    // The backend member is built before this body runs, so its settings are ready to be read.
    IdentityTest() { RestartWithSettings(m_Backend.SettingsJson()); }
    // Members are destroyed before the base destructor runs, so the base's own Quit would come
    // after the backend is gone. Stopping here keeps it alive until the services have ended.
    ~IdentityTest() override { Quit(); }

    std::vector<int> RequestIntervals(Seconds time, const char* path)
    {
        return Intervals(time, [&] { return m_Backend.Count(path); });
    }

    FakeBackend m_Backend;
};

TEST(UuidTest, ShortKeysAreSpeltOutAndLongOnesDigested)
{
    // A short key fills the last bytes with its character codes: A1B2 becomes 41314232, without
    // the "MJ-" in front. Three fixed bytes leave room for 13 characters, which ABCDEFGHIJKLM uses
    // up; a key of 14 is digested.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"MJ-A1B2", "1b6eb100-0000-0000-0000-000041314232"},
        {"ABCDEFGHIJKLM", "1b6eb141-4243-4445-4647-48494a4b4c4d"},
        {"麻将", ""},
        // The digest of this one is f96b697d7cb7938d525a2f31aaf161d0.
        {"message digest", "7d696bf9-b77c-8d53-525a-2f31aaf161d0"},
    };
    for (const auto& [key, uuid] : cases)
        EXPECT_EQ(IDHelper::GenUUID(key), uuid) << key;
}

TEST(SecretsTest, TravelOnlyEncryptedOrOnThisMachineAndAreMasked)
{
    for (const char* url : {"https://example.com/api", "http://127.0.0.1:8080/x", "HTTP://localhost", "http://[::1]:9"})
        EXPECT_TRUE(IsSafeAddress(url)) << url;
    // Looking for a local name at the start is not enough: 127.0.0.1.example.com is another host,
    // and text before an @ is a user name, so the host there is example.com.
    for (const char* url : {"", "http://example.com", "http://127.0.0.1.example.com", "http://localhost:1@example.com",
                            "http://localhost@example.com", "ftp://localhost"})
        EXPECT_FALSE(IsSafeAddress(url)) << url;
    // Three characters stay at each end. With six characters that would show the whole secret, so
    // all are masked.
    EXPECT_EQ(StringExtensions::ToSecretString("0123456789"), "012****789");
    EXPECT_EQ(StringExtensions::ToSecretString("012345"), "******");
}

TEST_F(IdentityTest, SecretsThatEarlierVersionsStoredPlainlyAreMoved)
{
    Prefs().SetString("SavedDeviceId", "old-device-id");
    Prefs().SetString("KVT_TOKEN", "old-access");
    Prefs().SetString("FIREBASE_AUTH_TOKEN", "old-sign-in");
    Prefs().SetString("KVT_PUSH_TOKEN", "old-push");
    Prefs().SetString("KVT_CREATED_TIMESTAMP", "17");
    Restart();
    Start(0s);
    Quit();
    // The timestamp "17" does not contain "old-", so its move is checked by the loop over the keys
    // below.
    EXPECT_THAT(ReadFile(m_Options.folders.StoreFile()).value(), testing::Not(testing::HasSubstr("old-")));
    Restart();

    for (const char* key :
         {"SavedDeviceId", "KVT_TOKEN", "FIREBASE_AUTH_TOKEN", "KVT_PUSH_TOKEN", "KVT_CREATED_TIMESTAMP"})
        EXPECT_FALSE(Prefs().Has(key)) << key;
    EXPECT_EQ(NuboSDK::DeviceId(), "old-device-id");
    EXPECT_EQ(KVTConfig::KVT_AUTH_TOKEN(), "old-access");
    EXPECT_EQ(NuboSDK::AuthToken(), "old-sign-in");
    EXPECT_EQ(NuboSDK::PushToken(), "old-push");
    EXPECT_EQ(KVTConfig::USER_CREATED_TIMESTAMP(), "17");
}

TEST_F(IdentityTest, APlainSecretStaysWhileTheSecretStoreCannotBeWritten)
{
    Prefs().SetString("SavedDeviceId", "old-device-id");
    Quit();
    const std::filesystem::path obstacle = m_Options.folders.SecretsFile();
    std::filesystem::remove(obstacle);
    // A directory under the file's name makes writing the secrets fail. The plain copy must then
    // survive, or the device id would be lost.
    std::filesystem::create_directory(obstacle);
    Restart();
    EXPECT_EQ(NuboSDK::DeviceId(), "old-device-id");

    Quit();
    std::filesystem::remove(obstacle);
    // With the obstacle gone, the next start completes the move, and only then is the plain entry
    // dropped.
    Restart();
    EXPECT_EQ(NuboSDK::DeviceId(), "old-device-id");
    EXPECT_FALSE(Prefs().Has("SavedDeviceId"));
}

TEST_F(IdentityTest, ARenewalWithoutATokenIsAFailedAttempt)
{
    Start();
    const std::int64_t issuedAt = KVTConfig::KVT_AUTH_TOKEN_TIME();
    Host().SkipWallClock(7 * 24h);
    Restart();
    // Both answers arrive as successful requests but lack the expected token, so they must count
    // as failures and leave the stored issue time alone.
    m_Backend.Answer(FakeBackend::RenewAccess, R"({"data": {}})");
    m_Backend.Answer(FakeBackend::RenewSignIn, R"({"data": {"token": "the wrong one"}})");
    Start(0s);

    EXPECT_THAT(RequestIntervals(22s, FakeBackend::RenewAccess), ElementsAre(10, 10));
    EXPECT_EQ(m_Backend.Count(FakeBackend::RenewSignIn), 5);
    EXPECT_EQ(KVTConfig::KVT_AUTH_TOKEN_TIME(), issuedAt);
    EXPECT_FALSE(NuboSDK::FirebaseUser());

    m_Backend.AnswerWell();
    // Attempts came about 0, 10 and 20 seconds into the 22, so the next, near 30, falls within
    // these 10 seconds.
    RunFor(10s);
    EXPECT_EQ(KVTConfig::KVT_AUTH_TOKEN(), "second-access-token");
    EXPECT_TRUE(NuboSDK::FirebaseUser());
}

TEST_F(IdentityTest, ASaveWithoutItsSecretsLogsInAgain)
{
    Start();
    Secrets().DeleteAll();
    Restart();
    Start();
    EXPECT_EQ(m_Backend.Count(FakeBackend::Login), 2);
    // The first token shows a new login; a renewal would have given "second-access-token".
    EXPECT_EQ(KVTConfig::KVT_AUTH_TOKEN(), "first-access-token");
}

TEST_F(IdentityTest, AnUploadAskedForDuringARequestFollowsItIfTheRecordChanged)
{
    Start(5s);
    const int before = m_Backend.Count(FakeBackend::Devices);
    std::vector<int> doneAt;
    const Action note = [&] { doneAt.push_back(m_Backend.Count(FakeBackend::Devices) - before); };
    NuboDeviceInfoUploader::Instance().Upload(note);
    NuboSDK::SetPushServiceEnabled(true);
    NuboDeviceInfoUploader::Instance().Upload(note);
    RunFor(5s);
    NuboSDK::SetPushServiceEnabled(false);
    NuboSDK::SetPushServiceEnabled(true);
    NuboDeviceInfoUploader::Instance().Upload(note);
    RunFor(5s);

    // The first call finds nothing changed and finishes without a request. The second joins the
    // request that enabling push began. In the third round the record changes again while request
    // 2 runs, so request 3 follows and the callback waits for it.
    EXPECT_THAT(doneAt, ElementsAre(0, 1, 3));
    EXPECT_EQ(ParseJson(m_Backend.Requests(FakeBackend::Devices).back().body)["pushNotificationEnable"], true);
}

TEST_F(IdentityTest, AFailingUploadBacksOffAndGivesUp)
{
    Start(5s);
    m_Backend.Answer(FakeBackend::Devices, "", 503);
    // Delayed so that the first request falls inside the measured time, as Intervals sees only
    // growth that happens while it runs.
    SpawnAfter(1s, [] { NuboSDK::SetPushServiceEnabled(true); });
    // Six attempts end about 32 seconds in. Another doubled wait would bring a seventh near 64, so
    // 80 seconds are enough to show that it gave up.
    EXPECT_THAT(RequestIntervals(80s, FakeBackend::Devices), ElementsAre(1, 2, 4, 8, 16));
}

TEST_F(IdentityTest, SigningInWaitsLongerAndLongerForANetwork)
{
    m_Device->reachability = NetworkReachability::NotReachable;
    int answers = 0;
    FirebaseUtil::Instance().LoginFirebaseWithToken([&](bool isSuccess, const auto&) { answers += isSuccess; },
                                                    "token");
    RunFor(31s);
    // The network returns just after the attempt at 30 seconds. That does not bring the next one
    // forward: at 59 seconds there is still no answer, at 61 there is.
    m_Device->reachability = NetworkReachability::ViaLocalAreaNetwork;
    RunFor(28s);
    EXPECT_EQ(answers, 0) << "attempts come at 0, 10, 30 and 60 seconds";
    RunFor(2s);
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace mahjong
