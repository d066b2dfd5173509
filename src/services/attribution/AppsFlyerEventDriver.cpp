/*
 * Passes events, consent and push tokens from the analytics side to an `AppsFlyerService`, which
 * `Prepare` creates. Until then a push token is kept, while events and consent are dropped. Once
 * the service has started, `OnServiceStarted` triggers the flush.
 */
#include "services/attribution/AppsFlyerEventDriver.h"

#include "core/Log.h"
#include "services/analytics/AdImpressionEvent.h"
#include "services/attribution/AppsFlyerService.h"

namespace mahjong {

AppsFlyerEventDriver::AppsFlyerEventDriver(AppsFlyerConfig config) : m_Config(std::move(config)) {}

AppsFlyerEventDriver::~AppsFlyerEventDriver() = default;

void AppsFlyerEventDriver::TransmitFCMTokenReceived(const std::string& token)
{
    if (m_Service)
        m_Service->OnFCMTokenReceived(token);
    else
        m_EarlyPushToken = token;
}

void AppsFlyerEventDriver::Prepare(INuboSDKApiProxy& proxy)
{
    // A repeated call keeps the first service, and with it the first proxy.
    if (!m_Service)
        m_Service = std::make_unique<AppsFlyerService>(m_Config, proxy);
    m_Service->Prepare();
    Log::Info("[AFEvt] --- Prepare");
    // The exchange empties the member, so the early token is handed over once.
    if (const auto token = std::exchange(m_EarlyPushToken, {}))
        m_Service->OnFCMTokenReceived(*token);
}

Routine AppsFlyerEventDriver::InitializeAsync()
{
    if (m_Service)
        m_Service->InitializeAsync(Bind(this, &AppsFlyerEventDriver::OnServiceStarted));
    co_return;
}

void AppsFlyerEventDriver::OnServiceStarted()
{
    TriggerFlush();
    Log::Info("[AFEvt] --- Appsflyer InitializeAsync :: TriggerFlush");
}

void AppsFlyerEventDriver::SendEvent(const ITrackingEvent& event)
{
    if (!m_Service)
        return;
    // Ad impressions take their own path, which doesn't look at the list of explicit events.
    if (const auto* impression = dynamic_cast<const AdImpressionEvent*>(&event))
        m_Service->ReportAdRevenue(*impression);
    else
        m_Service->ReportEvent(event.EventName(), event.Data());
}

void AppsFlyerEventDriver::SetConsentData(const ConsentData& data)
{
    Log::Info("[AFEvt] --- SetConsentData");
    if (m_Service)
        m_Service->SetConsent(data);
}

} // namespace mahjong
