/*
 * Hands events and properties to the built-in sinks and enters them in AnalyticRecordManager under
 * the sender's name. The agent takes an event's data as it is, the analytics service gets a
 * converted copy, and the social network gets a different call for each kind of event. Identities
 * passed through ReportToAgent are logged but not recorded.
 */
#include "services/analytics/EventDrivers.h"

#include "providers/Masking.h"
#include "providers/Providers.h"
#include "services/analytics/AnalyticRecordManager.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/FBService.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/analytics/StandardEvents.h"

namespace mahjong {
namespace {

void Record(const ITrackingEvent& event, AnalyticSender sender)
{
    AnalyticRecordManager::Instance().PushEvent(event.EventName(), event.Data(), int(event.Priority()), sender);
}

// The key only labels the log line; the member pointer decides where the id goes. The log gets
// what LoggableProperty makes of the id, the agent the id itself.
void ReportToAgent(std::string_view key, std::string_view id, void (NuboAnalytics::*set)(std::string_view))
{
    LogInfo("[Nubo] --- Report {}: {}", key, LoggableProperty(key, id));
    (NuboAnalytics::Instance().*set)(id);
}

/// The service takes texts and numbers only.
ValueMap ToServiceParameters(const ValueMap& data)
{
    // Changes are made to a copy while the loop walks the original, so erasing a key can't upset
    // the iteration. For example, a level of 3, a replay of true and an absent item become a level
    // of 3 and a replay of "true".
    ValueMap parameters = data;
    for (const auto& [key, value] : data) {
        if (value.IsAbsent())
            parameters.Erase(key);
        else if (const bool* flag = value.As<bool>())
            parameters.Set(key, *flag ? "true" : "false");
    }
    return parameters;
}

} // namespace

void NuboEventDriver::FlushTrackingEvent(const ITrackingEvent& event)
{
    NuboAnalytics::Instance().LogEvent(event.EventName(), event.Data(), event.Priority());
    LogInfo("[Nubo] --- LogEvent: {}", event.EventName());
    Record(event, AnalyticSender::Nubo);
}

void NuboEventDriver::SetUserProperty(std::string_view key, std::string_view value)
{
    NuboAnalytics::Instance().SetUserProperty(key, value);
    LogInfo("[Nubo] --- SetProperty: {}:{}", key, LoggableProperty(key, value));
    AnalyticRecordManager::Instance().PushProperty(key, value, AnalyticSender::Nubo);
}

// Sets the uid twice: as the agent's identity and as the property "user_id". Only the property is
// logged and recorded here.
void NuboEventDriver::ReportUid(std::string_view uid)
{
    NuboAnalytics::Instance().SetUid(uid);
    SetUserProperty("user_id", uid);
}

void NuboEventDriver::ReportDeviceId(std::string_view id)
{
    ReportToAgent("device_id", id, &NuboAnalytics::SetDeviceId);
}

void NuboEventDriver::ReportAdjustId(std::string_view id)
{
    ReportToAgent("adjust_id", id, &NuboAnalytics::SetAdjustId);
}

void NuboEventDriver::ReportAppsflyerId(std::string_view id)
{
    ReportToAgent("appsflyer_id", id, &NuboAnalytics::SetAppsflyerId);
}

void NuboEventDriver::ReportGoogleAdId(std::string_view id)
{
    ReportToAgent("ad_id", id, &NuboAnalytics::SetAdId);
}

void NuboEventDriver::ReportAndroidId(std::string_view id)
{
    ReportToAgent("android_id", id, &NuboAnalytics::SetAndroidId);
}

void NuboEventDriver::ReportIDFV(std::string_view id)
{
    ReportToAgent("idfv", id, &NuboAnalytics::SetIDFV);
}

// Uses the same agent setter as ReportGoogleAdId; only the key in the log tells the two apart.
void NuboEventDriver::ReportIDFA(std::string_view id)
{
    ReportToAgent("idfa", id, &NuboAnalytics::SetAdId);
}

void FirebaseEventDriver::FlushTrackingEvent(const ITrackingEvent& event)
{
    LogInfo("[Firebase] --- driver logEvent: {}", event.EventName());
    Providers::Instance().analytics->LogEvent(event.EventName(), ToServiceParameters(event.Data()));
    // Records the event's own data, not the converted parameters, so a flag is still a bool in the
    // record though the service was sent a text.
    Record(event, AnalyticSender::Firebase);
}

void FirebaseEventDriver::SetUserProperty(std::string_view key, std::string_view value)
{
    LogInfo("[Firebase] --- driver setUserProperty: {}={}", key, LoggableProperty(key, value));
    Providers::Instance().analytics->SetUserProperty(key, value);
    AnalyticRecordManager::Instance().PushProperty(key, value, AnalyticSender::Firebase);
}

// As with the agent, the uid is set as an identity and repeated as the property "user_id".
void FirebaseEventDriver::ReportUid(std::string_view uid)
{
    Providers::Instance().analytics->SetUserId(uid);
    SetUserProperty("user_id", uid);
}

void FBEventDriver::FlushTrackingEvent(const ITrackingEvent& event)
{
    const std::string& name = event.EventName();
    FBService& service = FBService::Instance();
    LogInfo("[FB] --- Track FB Event: {}", name);

    // Tested first, so an event that is both a spend and a purchase counts as a spend. The service
    // gets only the value and the content's id and type, not the event's own name or data.
    if (const auto* spend = dynamic_cast<const IFBSpentCreditsEvent*>(&event)) {
        service.LogSpendCredits(spend->Value(), spend->ContentID(), spend->ContentType());
        LogInfo("[FB] --- SpendCredits Event: {} Value: {} ContentID: {} ContentType: {}", name, spend->Value(),
                spend->ContentID(), spend->ContentType());
        // The record is made by hand, under a fixed name and with the content's id and type added
        // to a copy of the data. The early return keeps the event from being recorded a second
        // time below.
        ValueMap data = event.Data();
        data.Set("ContentID", spend->ContentID()).Set("ContentType", spend->ContentType());
        AnalyticRecordManager::Instance().PushEvent("FBSpentCredits", data, int(event.Priority()),
                                                    AnalyticSender::Facebook);
        return;
    }
    // A purchase reaches the service without its event name, which appears only in the log and the
    // record.
    if (const auto* purchase = dynamic_cast<const IFBPurchaseEvent*>(&event)) {
        service.LogPurchase(purchase->Value(), purchase->Currency(), event.Data());
        LogInfo("[FB] --- Purchase Event: {} Value: {} Currency: {}", name, purchase->Value(), purchase->Currency());
    } else {
        service.LogEvent(name, std::nullopt, event.Data());
        LogInfo("[FB] --- Normal Event: {}", name);
    }
    // Shows that the event was handed to FBService, which drops it if the service hasn't started.
    Record(event, AnalyticSender::Facebook);
}

} // namespace mahjong
