/*
 * Checks how events, ad revenue, the push token, conversion data and consent reach the attribution
 * service through its event driver. The fake can fail its first starts or id reads, which makes
 * the retries and the waiting queue visible. The driver is added in the fixture's constructor,
 * ahead of Start, and must be added again after a Restart.
 */
#include "services/ServicesTest.h"
#include "services/analytics/AdImpressionEvent.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/AppsFlyerEventDriver.h"
#include "services/identity/KVTConfig.h"

namespace mahjong {
namespace {

struct FakeAttribution : IAttributionService {
    void Initialize(std::string_view, std::string_view, Receiver given) override { receiver = given; }
    void SetAdditionalData(const TextMap&) override {}
    void SetCustomerUserId(std::string_view) override {}
    void SetDebug(bool) override {}
    void Start() override
    {
        // Counts the attempt before comparing, so failedStarts = 4 makes attempts 1 to 4 throw and
        // the fifth succeed. Only a successful one is recorded.
        if (++starts <= failedStarts)
            throw std::runtime_error("not now");
        calls.Add("started");
    }
    // Works like Start: with emptyIdReads = 3 the fourth read is the first to return an id.
    std::string AttributionId() override { return ++idReads <= emptyIdReads ? "" : "attribution-id"; }
    void SetConsent(const Consent& given) override { consent = given; }
    void SetUninstallToken(std::string_view) override { calls.Add("token"); }
    void SendEvent(std::string_view name, const TextMap&) override { calls.Add(std::string(name)); }
    void LogAdRevenue(const AdRevenue&, const TextMap&) override {}

    int failedStarts = 0;
    int emptyIdReads = 0;
    int starts = 0;
    int idReads = 0;
    Receiver receiver;
    Consent consent;
    CallList calls;
};

class AttributionTest : public ServicesTest {
protected:
    AttributionTest() { AddAttributionDriver(); }

    void AddAttributionDriver()
    {
        // Only "win" and "buy" are listed, so other events are filtered out. The revenue rule on
        // "buy" sends value as af_revenue.
        AddDriver<AppsFlyerEventDriver>(AppsFlyerConfig::Create(
            "key", "app", {{"win"}, AppsflyerEventDefinition::Define("buy", AppsflyerEventRule::Revenue())}, false));
    }
};

TEST_F(AttributionTest, OnlyListedEventsAndAdRevenueAreSent)
{
    Start(0s);
    NuboSDK::LogEvent("unlisted");
    // Arrives as text values: 1.5 becomes af_revenue "1.5", revenue stays "3" and the null is left
    // out.
    NuboSDK::LogEvent("buy", {{"value", 1.5}, {"revenue", 3}, {"gone", {}}});
    // Takes the ad revenue route, so the count of ordinary events stays at one. The placement left
    // unset here is reported as "not_set".
    Analytics::TrackEvent(std::make_shared<AdImpressionEvent>(AdImpression{.adUnitId = "unit", .value = 0.25}));
    RunFor(3s);

    EXPECT_EQ(Reported("attribution", "event").size(), 1);
    EXPECT_THAT(Events("attribution", "buy"), ElementsAre(R"({"af_revenue":"1.5","revenue":"3"})"));
    const auto revenue = Reported("attribution", "ad_revenue");
    ASSERT_EQ(revenue.size(), 1);
    EXPECT_EQ(revenue[0]["value"], 0.25);
    EXPECT_EQ(revenue[0]["data"]["placement"], "not_set");
    EXPECT_THAT(Property("service", "af_media_source"), ElementsAre("organic"));
}

TEST_F(AttributionTest, EventsAndAnEarlyPushTokenWaitForAStartThatSucceeds)
{
    FakeAttribution& service = Use<FakeAttribution>(&Providers::attribution);
    service.failedStarts = 4;
    const FakeDriver& next = AddDriver<FakeDriver>();
    m_Config.AutoNotificationPermission = false;
    Start(0s);
    // The token comes before the service has started, so it has to be kept and handed over right
    // after the start, ahead of the waiting event.
    Analytics::TransmitFCMTokenReceived("before-prepare");
    NuboSDK::LogEvent("win");

    // The gaps between the first four attempts, all of which fail. The fifth falls into the five
    // seconds run below, and only then are the token and "win" let through.
    EXPECT_THAT(Intervals(10s, [&] { return service.starts; }), ElementsAre(2, 2, 3));
    EXPECT_THAT(service.calls.With(), IsEmpty());
    // A driver that is still retrying must not hold up the one added after it.
    EXPECT_TRUE(next.IsReady());
    RunFor(5s);
    EXPECT_THAT(service.calls.With(), ElementsAre("started", "token", "win"));
}

TEST_F(AttributionTest, AMissingIdIsAskedForAgainAndHoldsNothingBack)
{
    FakeAttribution& service = Use<FakeAttribution>(&Providers::attribution);
    service.emptyIdReads = 3;
    Start(0s);
    NuboSDK::LogEvent("win");
    // Three reads fit into this time and all come back empty, so the id is still "unknown" below.
    // The event has gone out nevertheless.
    EXPECT_THAT(Intervals(10s, [&] { return service.idReads; }), ElementsAre(3, 4));
    EXPECT_THAT(service.calls.With(), testing::Contains("win"));
    EXPECT_EQ(KVTConfig::APPSFLYER_ID(), "unknown");
    RunFor(8s);
    EXPECT_EQ(KVTConfig::APPSFLYER_ID(), "attribution-id");
}

TEST_F(AttributionTest, ConversionDataIsStoredOnceAndReportedInEveryRun)
{
    const FakeAttribution& service = Use<FakeAttribution>(&Providers::attribution);
    Start();
    for (int i = 0; i < 2; ++i)
        service.receiver.onConversionData(R"({"af_status": "Non-organic", "campaign": "spring"})");
    // The second, identical delivery changes nothing and isn't logged as a change.
    EXPECT_EQ(m_Log.Count("Conversion Data changed!!!"), 1);

    Restart();
    AddAttributionDriver();
    Start();
    // Three reports from two deliveries: nothing is delivered in the second run, so the third
    // comes from the stored data.
    EXPECT_THAT(Property("service", "af_campaign"), ElementsAre("spring", "spring", "spring"));
    // The delivered data names no media source, which is reported as "unknown" and not left out.
    EXPECT_THAT(Property("service", "af_media_source"), testing::Each("unknown"));
}

TEST_F(AttributionTest, ConsentFollowsTheRegion)
{
    using Consent = IAttributionService::Consent;
    const FakeAttribution& service = Use<FakeAttribution>(&Providers::attribution);
    Start();
    // Outside the region nothing is withheld. Inside it, a missing answer already counts as a
    // refusal for the second field, and a denied personalization also clears the third.
    const std::pair<ConsentData, Consent> cases[] = {
        {{false, {}}, {false, true, true}},
        {{true, {}}, {true, false}},
        {{true, {{ConsentType::AdPersonalization, ConsentStatus::Denied}}}, {true, false, false}},
    };
    for (const auto& [data, consent] : cases) {
        NuboSDK::OnRefreshConsentResult(data);
        EXPECT_EQ(service.consent, consent);
    }
}

} // namespace
} // namespace mahjong
