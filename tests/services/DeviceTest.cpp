/*
 * Checks what the device-facing calls of NuboSDK pass on to the phone and what they tell their
 * callers. The notification and review fakes keep the callbacks they are given, so a test decides
 * when an answer arrives and how often. Fakes are put in place before the SDK call that needs
 * them. The offline test alone starts the service layer; the others call the SDK directly.
 */
#include "services/ServicesTest.h"

namespace mahjong {
namespace {

struct FakePhone : IDeviceInfo {
    std::string GetDeviceInfo() override { return {}; }
    int ApiLevel() override { return apiLevel; }
    std::string AdvertisingId() override { return {}; }
    std::string SystemId() override { return {}; }

    int apiLevel = 33;
};

struct FakeCentre : INotificationCentre {
    void Initialize() override {}
    Permission PermissionToPost() override { return Permission::NotRequested; }
    bool HasPermission(std::string_view) override { return false; }
    void RequestPermission(std::string_view, Callback<bool> onAnswer) override
    {
        // Throws before the question is stored, so a failed dialog leaves no callback behind.
        if (isBroken)
            throw std::runtime_error("no dialog");
        questions.push_back(onAnswer);
    }
    void RegisterChannel(const Channel& channel) override
    {
        channels.push_back(fmt::format("{} {}", channel.id, channel.importance));
    }

    bool isBroken = false;
    std::vector<Callback<bool>> questions;
    Texts channels;
};

struct FakeReview : IReviewService {
    void RequestReview(Callback<const std::string&> onDone) override { requests.push_back(onDone); }
    void LaunchReview(Callback<const std::string&>) override {}

    std::vector<Callback<const std::string&>> requests;
};

using DeviceTest = ServicesTest;

TEST_F(DeviceTest, EveryCallerOfAPermissionRequestIsAnsweredOnce)
{
    FakePhone& phone = Use<FakePhone>(&Providers::deviceInfo);
    FakeCentre& centre = Use<FakeCentre>(&Providers::notifications);
    Texts answers;
    const auto request = [&] {
        NuboSDK::RequestNotificationPermission([&](const std::string& status) { answers.push_back(status); });
    };

    request();
    request();
    // Both requests share one question. Its first answer serves them both and the repeated one
    // adds nothing; the third denial comes from the dialog that throws.
    ASSERT_EQ(centre.questions.size(), 1);
    centre.questions[0](false);
    centre.questions[0](false);
    centre.isBroken = true;
    request();
    EXPECT_THAT(answers, ElementsAre("denied", "denied", "denied"));
    EXPECT_THAT(centre.channels, IsEmpty());

    // The centre is still broken and would throw if asked, so this grant has to come without a
    // question.
    phone.apiLevel = 30;
    request();
    EXPECT_EQ(answers.back(), "granted");
    EXPECT_EQ(Prefs().GetString("SavedNotiPermStatus"), "granted");
    EXPECT_THAT(centre.channels,
                ElementsAre("nubo_push_critical 5", "nubo_push_urgent 4", "nubo_push_high 3", "nubo_push_medium 2"));
}

TEST_F(DeviceTest, StayingOfflineIsReportedOnceADay)
{
    const auto offlineFor = [&](Seconds time) {
        // The earlier state is kept so that the helper can restore a mobile network as well as
        // wifi.
        const NetworkReachability before = m_Device->reachability.exchange(NetworkReachability::NotReachable);
        RunFor(time);
        m_Device->reachability = before;
        RunFor(2s);
    };
    Start();
    offlineFor(2s);
    EXPECT_THAT(Events("service", "nubo_offline"), IsEmpty());
    offlineFor(6s);
    // The daily limit has to outlive a restart: the second outage of 6 seconds adds no event.
    Restart();
    Start();
    offlineFor(6s);

    m_Device->reachability = NetworkReachability::ViaCarrierDataNetwork;
    m_Device->interfaces = {{"tun0"}};
    Host().SkipWallClock(24h);
    // Time online lets the service see the tunnel first, so that the next event names mobile-vpn
    // as the network that was lost.
    RunFor(2s);
    offlineFor(6s);
    EXPECT_THAT(Events("service", "nubo_offline"), ElementsAre(R"({"from":"wifi"})", R"({"from":"mobile-vpn"})"));
    EXPECT_EQ(Property("service", "network").back(), "mobile-vpn");
}

TEST_F(DeviceTest, OnlyValidVibrationsReachTheMotor)
{
    // Equal list lengths are not enough: the second step has strength 0. The next call has one
    // duration for two strengths.
    EXPECT_FALSE(NuboSDK::CustomVibrate({100, 50}, {255, 0}));
    EXPECT_FALSE(NuboSDK::CustomVibrate({100}, {255, 1}));
    EXPECT_TRUE(NuboSDK::CustomVibrate({100}, {255}));
    EXPECT_TRUE(NuboSDK::Vibrate(VibrateType::Double));
    m_Device->canRumble = false;
    EXPECT_FALSE(NuboSDK::Vibrate(VibrateType::Light));

    // The two accepted calls give one rumble each, the refused ones none. Strength 255 arrives as
    // 1.
    ASSERT_EQ(m_Device->rumbles.size(), 2);
    EXPECT_THAT(m_Device->rumbles[0], ElementsAre(RumbleStep{100ms, 1}));
}

TEST_F(DeviceTest, PagesAndMailOpenAndNothingElseDoes)
{
    NuboSDK::OpenTermsPage();
    NuboSDK::OpenURL("Pages/../../secrets.html");
    NuboSDK::OpenURL("file:///etc/passwd");
    NuboSDK::SetEmailFeedback("help@example.com?attach=x", "a b+c", "&");

    // Only the terms page and the mail get through. Encoding ? and = keeps "attach=x" part of the
    // address instead of a field of the mail link.
    ASSERT_EQ(m_Device->openedUrls.size(), 2);
    EXPECT_THAT(m_Device->openedUrls[0], testing::MatchesRegex("file:///.*/Pages/terms.html"));
    EXPECT_EQ(m_Device->openedUrls[1], "mailto:help@example.com%3Fattach%3Dx?subject=a%20b%2Bc&body=%26");
}

TEST_F(DeviceTest, OneReviewFlowRunsAtATime)
{
    const FakeReview& review = Use<FakeReview>(&Providers::review);
    NuboSDK::ShowRating();
    NuboSDK::ShowRating();
    ASSERT_EQ(review.requests.size(), 1);
    // The flow stays open until its callback is called; after that the next call may ask again.
    review.requests[0]("NoStore");
    NuboSDK::ShowRating();
    EXPECT_EQ(review.requests.size(), 2);
}

} // namespace
} // namespace mahjong
