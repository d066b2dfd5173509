/*
 * Lets app events through to the social provider only once its start has completed; earlier ones
 * are dropped with an error, not kept.
 */
#include "services/analytics/FBService.h"

#include "core/Log.h"
#include "providers/Providers.h"

namespace mahjong {

void FBService::StartService(Action onInitComplete)
{
    Providers::Instance().social->Start(Bind(this, [this, onInitComplete] {
        // Set before onInitComplete runs, because events sent from that callback would otherwise
        // fail CheckStarted.
        m_IsStarted = true;
        RunGuarded([] { Providers::Instance().social->ActivateApp(true, false); });
        onInitComplete();
    }));
}

void FBService::LogEvent(std::string_view eventName, std::optional<double> valueToSum, const ValueMap& data)
{
    if (CheckStarted())
        Providers::Instance().social->LogEvent(eventName, valueToSum, data);
}

void FBService::LogSpendCredits(double valueToSum, std::string_view contentId, std::string_view contentType)
{
    // Relies on LogEvent for the check that the service has started.
    LogEvent("fb_mobile_spent_credits", valueToSum, {{"fb_content_id", contentId}, {"fb_content_type", contentType}});
}

void FBService::LogPurchase(double valueToSum, std::string_view currency, const ValueMap& data)
{
    if (CheckStarted())
        Providers::Instance().social->LogPurchase(valueToSum, currency, data);
}

bool FBService::CheckStarted() const
{
    // Read once, so the log and the result agree even if the start completes in between.
    const bool isStarted = m_IsStarted;
    if (!isStarted)
        Log::Error("[FB] FB is not initialized, please call <FBService.StartService> first.");
    return isStarted;
}

} // namespace mahjong
