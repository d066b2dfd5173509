/*
 * Turns the attribution library's four raw callbacks into events for the rest of the program.
 * Receiver binds the private handlers: the two for success parse the text and raise the outcome,
 * and the two for failure pass the error on. When handling a success throws, the matching failure
 * event is raised instead.
 */
#include "services/attribution/NuboAppsflyerManagerV1.h"

#include "core/Json.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

void LogSummary(const AppsflyerConversionData& data)
{
    const auto installTime = data.GetInstallTime();
    Log::Info("Conversion Data Summary:");
    LogInfo("  - Organic: {}", FlagText(data.IsOrganicInstall()));
    LogInfo("  - Media Source: {}", data.GetMediaSource());
    LogInfo("  - Campaign: {}", data.GetCampaign());
    // An install time that can't be read is logged as blank.
    LogInfo("  - Install Time: {}", installTime ? installTime->ToString() : "");
    data.Dump();
}

void ReportFailure(const Multicast<const std::string&>& listeners, const std::string& text)
{
    Log::Warning(text);
    listeners.Raise(text);
}

} // namespace

void NuboAppsflyerManagerV1::OnInit()
{
    Log::Info("AppsFlyerAttributionManager initialized");
}

IAttributionService::Receiver NuboAppsflyerManagerV1::Receiver()
{
    return {Bind(this, &NuboAppsflyerManagerV1::OnConversionDataSuccess),
            Bind(this, &NuboAppsflyerManagerV1::OnConversionDataFail),
            Bind(this, &NuboAppsflyerManagerV1::OnAppOpenAttribution),
            Bind(this, &NuboAppsflyerManagerV1::OnAppOpenAttributionFailure)};
}

// The arrival of a record raises only OnGetConversionData, so whoever finishes processing one has
// to call this for OnGetConversionResult to follow.
void NuboAppsflyerManagerV1::InvokeOnGetConversionData(const AppsflyerConversionData& data)
{
    OnGetConversionResult.Raise(data);
}

void NuboAppsflyerManagerV1::OnConversionDataSuccess(const std::string& raw)
{
    LogInfo("Conversion data received: {}", raw);
    try {
        const AppsflyerConversionData data(raw);
        // The record is a local, so a listener that needs it later has to copy it.
        OnGetConversionData.Raise(data);
        // Logging has its own guard, so trouble there isn't reported as a failed conversion after
        // listeners have already had the record.
        TryOrLog(LogType::Warning, "Failed to log conversion data: ", [&] { LogSummary(data); });
    } catch (const std::exception& error) {
        ReportFailure(OnGetConversionDataFailed, fmt::format("Failed to process conversion data {}", error.what()));
    }
}

void NuboAppsflyerManagerV1::OnConversionDataFail(const std::string& error)
{
    LogWarning("Conversion data failed: {}", error);
    OnGetConversionDataFailed.Raise(error);
}

void NuboAppsflyerManagerV1::OnAppOpenAttribution(const std::string& raw)
{
    LogInfo("App open attribution received: {}", raw);
    try {
        // Valid JSON that isn't an object, such as a list, raises neither event.
        if (const Json object = ParseJson(raw); object.is_object())
            OnAppOpenAttributionSubject.Raise(ValueMap::FromJson(object));
    } catch (const std::exception& error) {
        ReportFailure(OnAppOpenAttributionSubjectFailed,
                      fmt::format("Failed to process app open attribution: {}", error.what()));
    }
}

void NuboAppsflyerManagerV1::OnAppOpenAttributionFailure(const std::string& error)
{
    LogWarning("App open attribution failed: {}", error);
    OnAppOpenAttributionSubjectFailed.Raise(error);
}

} // namespace mahjong
