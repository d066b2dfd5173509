/*
 * Takes a consent request from the question to its two callbacks. StartConsent stores the
 * callbacks and the rules in the shared Flow and registers OnSDKCallback; when the answer comes,
 * that handler takes itself off, has RefreshConsentData deliver the consent record, and then
 * passes on the status. RefreshConsentData can also be called on its own, and uses what the last
 * StartConsent stored.
 */
#include "services/consent/NuboConsent.h"

#include "core/Json.h"
#include "providers/Providers.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/consent/GoogleDMAHelper.h"
#include "services/identity/KVTConfig.h"
#include "services/util/NuboSDKCallback.h"

namespace mahjong::NuboConsent {
namespace {

// There is one set of callbacks, so a new StartConsent replaces those of a request that is still
// waiting.
struct Flow : Singleton<Flow> {
    Callback<int> onGdprResult;
    Callback<const ConsentData&> onConsentResult;
    std::string dmaMapRule;
    bool enableCountryCheck = false;
    bool hasAgentStarted = false;

    void OnInit() override
    {
        Analytics::Guarded([this] {
            Providers::Instance().consent->Init(NuboSDKCallback::Instance().Receiver());
            // Reached only when Init returns normally, so a throw leaves the flag false and
            // CallAgent skips the agent.
            hasAgentStarted = true;
        });
    }
};

/// Does nothing when the agent could not be started.
template <class Call>
void CallAgent(Call call)
{
    if (Flow::Instance().hasAgentStarted)
        Analytics::Guarded([&] { call(*Providers::Instance().consent); });
}

/// Other libraries answer through the same object. A message too broken to parse is ours if it says "gdpr".
bool IsConsentMessage(const std::string& text, const std::optional<Json>& message)
{
    return message ? MemberOr<std::string>(*message, "action", {}) == "gdpr" : text.find(R"("gdpr")") != text.npos;
}

void OnSDKCallback(const std::string& text)
{
    const auto message = TryParseJson(text);
    if (!IsConsentMessage(text, message))
        return;
    // One request takes one answer; StartConsent registers the handler again for the next.
    NuboSDKCallback::Instance().RemoveCallback(&OnSDKCallback);

    LogInfo("{} #2. RefreshConsentData after Gdpr result: {}", Tag, text);
    // Comes before the status callback, so that whoever acts on the status can already have the
    // new consent record.
    RunGuarded(RefreshConsentData);
    LogInfo("{} get callback msg:\n{}", Tag, text);

    Flow& flow = Flow::Instance();
    if (const Json data = NuboSDKCallback::DataOf(message.value_or(Json())); data.is_object()) {
        const int status = MemberOr(data, "status", StatusCode::UNKNOWN);
        LogInfo("{} ---  status: {}    msg: {}", Tag, status, MemberOr<std::string>(data, "msg", {}));
        flow.onGdprResult(status);
        return;
    }
    LogError("{} Parse callback Error", Tag);
    std::exchange(flow.onGdprResult, {})(StatusCode::UNKNOWN);
    Analytics::SetIDFA(KVTConfig::IDFA());
}

} // namespace

void StartConsent(Callback<int> onGdprResult, Callback<const ConsentData&> onConsentResult,
                  std::string_view testDeviceId, int debugGeography, std::string_view dmaMapRule,
                  bool enableCountryCheck)
{
    LogInfo("{} --- NuboConsent::StartConsent [{}] - deviceId:[{}]  debugGeography:[{}]  dmaMapRule:[{}]  "
            "enableCountryCheck:[{}]",
            Tag, Version, testDeviceId, debugGeography, dmaMapRule, FlagText(enableCountryCheck));
    Flow& flow = Flow::Instance();
    flow.onGdprResult = std::move(onGdprResult);
    flow.onConsentResult = std::move(onConsentResult);
    flow.dmaMapRule = dmaMapRule;
    flow.enableCountryCheck = enableCountryCheck;

    // Removing first keeps a single registration when a request is started again before the last
    // one was answered.
    NuboSDKCallback::Instance().RemoveCallback(&OnSDKCallback);
    NuboSDKCallback::Instance().AddCallback(&OnSDKCallback);
    const int geography = debugGeography == -1 ? DebugGeography::DEBUG_GEOGRAPHY_EEA : debugGeography;
    CallAgent([&](IConsentAgent& agent) { agent.RequestGDPR(testDeviceId, geography); });
}

void RefreshConsentData()
{
    // Stays empty when the agent never started. UpdateDmaStatus takes empty text as outside the
    // EEA, so the callback still gets a record.
    std::string purposes;
    CallAgent([&](IConsentAgent& agent) { purposes = agent.GetPurposesValue(); });
    const Flow& flow = Flow::Instance();
    flow.onConsentResult(GoogleDMAHelper::UpdateDmaStatus(purposes, flow.dmaMapRule, flow.enableCountryCheck));
}

} // namespace mahjong::NuboConsent
