/*
 * Runs the analytics agent that `Providers` holds. `Init` takes the experiment configuration,
 * hooks up the error callback when that asks for it, starts the agent and only then sets
 * `m_IsReady`. The setters test that flag before they pass a value on, and actions given to
 * `WhenReady` wait in `m_OnReady` until it is set. Nearly all agent calls go through `CallAgent`,
 * so a failing agent leaves a log line and the game goes on.
 */
#include "services/analytics/NuboAnalytics.h"

#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/NuboAnalyticsConfigManager.h"
#include "services/identity/KVTConfig.h"
#include "services/util/NuboSDKCallback.h"

namespace mahjong {
namespace {

// Needs a non-null agent, which `Init` tests before its first use. The result tells whether the
// call went through; `Init` relies on it to decide whether the agent has started.
template <class Call>
bool CallAgent(Call call)
{
    return TryOrLog(LogType::Error, "[GA] ", [&] { call(*Providers::Instance().analyticsAgent); });
}

} // namespace

void NuboAnalytics::Init(std::string_view appId, std::string_view deviceInfo, std::string_view firebaseId,
                         std::string_view nuboSDKVersion, Action onInitComplete, bool isDebug)
{
    LogInfo("[GA] --- Nubo Analytics [{}] initialing...", Version);
    if (!Providers::Instance().analyticsAgent)
        throw std::logic_error("[GA] Agent is null, please check your implementation of IAnalyticsAgent.");

    // With no configuration chosen, the agent still starts, with an empty group id and the error
    // log off.
    const auto config = NuboAnalyticsConfigManager::GetInitParams().value_or(NuboAnalyticsExperimentConfig{});
    if (!firebaseId.empty())
        CallAgent([&](IAnalyticsAgent& agent) { agent.SetFirebaseId(firebaseId); });
    m_ExperimentGroupId = config.groupId;
    if (config.enableErrorLog) {
        NuboSDKCallback& callbacks = NuboSDKCallback::Instance();
        // Removing first keeps a single registration when `Init` runs again. Both lines must bind
        // the same object and method for that to work.
        callbacks.RemoveCallback(Bind(this, &NuboAnalytics::OnSDKCallback));
        callbacks.AddCallback(Bind(this, &NuboAnalytics::OnSDKCallback));
        Analytics::Guarded([&] { Providers::Instance().analyticsAgent->InitCallback(callbacks.Receiver()); });
    }
    CallAgent([&](IAnalyticsAgent& agent) { agent.SetEnableErrorLog(config.enableErrorLog); });

    // The values are matched by position, so their order must follow the members of `Options`. The
    // views are copied into strings here.
    const IAnalyticsAgent::Options options{
        std::string(appId), std::string(deviceInfo), KVTConfig::KVT_APP_PACKAGE_NAME(), isDebug,
        config.baseUrl,     config.uploadIpAddress,  std::string(nuboSDKVersion)};
    if (!CallAgent([&](IAnalyticsAgent& agent) { agent.Init(options); }))
        return;
    // Set before the callbacks run, so that they can already use the setters. `onInitComplete`
    // comes before the waiting actions.
    m_IsReady = true;
    onInitComplete();
    LogInfo("[GA] --- Nubo Analytics [{}] initialized.", Version);
    LogInfo("[GA] --- GroupId:{}", m_ExperimentGroupId);
    // The list is emptied before it is raised, so a later `Init` does not run the same actions
    // twice.
    std::exchange(m_OnReady, {}).Raise();
}

void NuboAnalytics::WhenReady(Action action)
{
    if (m_IsReady)
        action();
    else
        m_OnReady.Add(std::move(action));
}

void NuboAnalytics::LogEvent(std::string_view name, const ValueMap& data, EventPriority priority)
{
    // No data gives an empty text, not an empty JSON object.
    std::string parameters = data.empty() ? "" : data.ToJsonText();
    LogInfo("[GA] --- LogEvent NuboAnalytics:{} | raw: {} | priority: {}", name, parameters, ToString(priority));
    CallAgent([&](IAnalyticsAgent& agent) { agent.LogEvent(name, std::move(parameters), int(priority)); });
}

void NuboAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    // Tested before the empty check, so an early call is warned about even when its value is
    // empty.
    if (!m_IsReady) {
        LogWarning("[GA] --- is Not Ready SetUserProperty: [{},{}] failed", key, LoggableProperty(key, value));
        return;
    }
    // An empty value is dropped, so a property cannot be cleared this way.
    if (key.empty() || value.empty())
        return;
    LogInfo("[GA]  --- SetUserProperty: [{},{}]", key, LoggableProperty(key, value));
    CallAgent([&](IAnalyticsAgent& agent) { agent.SetUserProperty(key, value); });
}

bool NuboAnalytics::CheckReady(std::string_view operation, std::string_view value) const
{
    // Read once, so that the warning and the result agree even if another thread finishes the
    // start in between.
    const bool isReady = m_IsReady;
    if (!isReady)
        LogWarning("[GA] --- is Not Ready {}:{}", operation, value);
    return isReady;
}

// `set` picks the agent's setter, while `operation` serves only the warning. It fits setters that
// take a single text.
void NuboAnalytics::Pass(std::string_view operation, void (IAnalyticsAgent::*set)(std::string_view),
                         std::string_view value)
{
    if (CheckReady(operation, value))
        CallAgent([&](IAnalyticsAgent& agent) { (agent.*set)(value); });
}

void NuboAnalytics::SetScreen(std::string_view screenName)
{
    Pass("SetScreen", &IAnalyticsAgent::SetScreen, screenName);
}

void NuboAnalytics::SetAdId(std::string_view id)
{
    Pass("SetAdId", &IAnalyticsAgent::SetAdId, id);
}

void NuboAnalytics::SetAdjustId(std::string_view id)
{
    Pass("SetAdjustId", &IAnalyticsAgent::SetAdjustId, id);
}

void NuboAnalytics::SetAppsflyerId(std::string_view id)
{
    Pass("SetAppsflyerId", &IAnalyticsAgent::SetAppsflyerId, id);
}

void NuboAnalytics::SetUid(std::string_view uid)
{
    Pass("SetUid", &IAnalyticsAgent::SetUid, uid);
}

void NuboAnalytics::SetDeviceId(std::string_view id)
{
    // `CheckReady` prints what it is given, so it gets the masked form; the agent gets the full
    // id.
    if (CheckReady("SetDeviceId", StringExtensions::ToSecretString(id)))
        CallAgent([&](IAnalyticsAgent& agent) { agent.SetDeviceId(id); });
}

void NuboAnalytics::SetAndroidId(std::string_view id)
{
    // Goes straight to the agent as a user property, past the empty check in `SetUserProperty`.
    if (CheckReady("SetAndroidId", id))
        CallAgent([&](IAnalyticsAgent& agent) { agent.SetUserProperty("android_id", id); });
}

void NuboAnalytics::SetIDFV(std::string_view id)
{
    if (CheckReady("SetIDFV", id))
        CallAgent([&](IAnalyticsAgent& agent) { agent.SetUserProperty("idfv", id); });
}

void NuboAnalytics::SetIDFA(std::string_view id)
{
    // Nothing is sent to the agent. An id that comes too early or is empty leaves the remembered
    // one as it was.
    if (CheckReady("SetIDFA", id) && !id.empty())
        m_CachedUserProperties["idfa"] = id;
}

void NuboAnalytics::ReportEventSuccessRate()
{
    // Does nothing, without a warning, until the agent has started.
    if (m_IsReady)
        CallAgent([](IAnalyticsAgent& agent) { agent.ReportEventSuccessRate(); });
}

} // namespace mahjong
