/*
 * Turns the device's transports into one status, passes it to a listener, and reports once in a
 * UTC day that the device stayed offline. Each status goes through `SetStatus`, which starts a
 * timer on "none", and otherwise stops it and saves the status as the one to report later. When
 * the timer runs out, `CheckOffline` compares the saved day with today. Listening and the daily
 * reset begin only if the watcher has started.
 */
#include "services/device/NetworkStatusMonitor.h"

#include "engine/Time.h"
#include "platform/KeyValueStore.h"
#include "providers/Providers.h"
#include "services/util/Logging.h"
#include "services/util/Utilities.h"

#include <algorithm>

namespace mahjong {
namespace {

constexpr std::string_view SaveKey = "nubo_network_monitor_data";
constexpr Seconds StartDelay = 0.1s;

IConnectivityWatcher& Watcher()
{
    return *Providers::Instance().connectivity;
}

// Wi-Fi is looked at before mobile, so a device with both counts as Wi-Fi, and a VPN only changes
// which variant is given. Wi-Fi, mobile and VPN together give "wifi-vpn"; without Wi-Fi or mobile
// the answer is "none".
std::string_view StatusOf(const IConnectivityWatcher::Transports& transports)
{
    using Monitor = NetworkStatusMonitor;
    const auto has = [&](std::string_view transport) { return std::ranges::count(transports, transport) > 0; };
    const bool hasVpn = has(Monitor::NETWORK_STATUS_VPN);
    if (has(Monitor::NETWORK_STATUS_WIFI))
        return hasVpn ? Monitor::NETWORK_STATUS_WIFI_VPN : Monitor::NETWORK_STATUS_WIFI;
    if (has(Monitor::NETWORK_STATUS_MOBILE))
        return hasVpn ? Monitor::NETWORK_STATUS_MOBILE_VPN : Monitor::NETWORK_STATUS_MOBILE;
    return Monitor::NETWORK_STATUS_NONE;
}

} // namespace

NetworkMonitorData::NetworkMonitorData()
{
    // Reads what `Save` wrote: the status, a bar, and the time to the minute. A missing part keeps
    // its default from the class.
    const auto parts = NuboSDKUtils::SplitFields(Prefs().GetString(SaveKey), '|');
    if (!parts[0].empty())
        m_OfflineFromNetworkStatus = parts[0];
    if (parts.size() < 2)
        return;
    // The saved text names no time zone, so the time is marked as the UTC it was written in. If it
    // can't be read, the marker stays unset, and the next offline spell is reported.
    if (const auto time = DateTime::Parse(parts[1]))
        m_TriggerAt = time->WithKind(DateTimeKind::Utc);
    else
        LogError("[NET] --- Unreadable date in {}: {}", SaveKey, parts[1]);
}

void NetworkMonitorData::SetOfflineFromNetworkStatus(std::string_view status)
{
    m_OfflineFromNetworkStatus = status;
    Save();
}

void NetworkMonitorData::SetTriggerAt(DateTime time)
{
    m_TriggerAt = time;
    Save();
}

void NetworkMonitorData::Save() const
{
    // The seconds are lost, which doesn't matter, as only the date is compared later.
    Prefs().SetString(SaveKey, m_OfflineFromNetworkStatus + '|' + m_TriggerAt.ToString("yyyy-MM-dd HH:mm"));
    Prefs().Save();
}

NetworkStatusMonitor::NetworkStatusMonitor(StatusCallback onNetworkStatusChanged, StatusCallback onFirstOfflineToday)
    : m_OnNetworkStatusChanged(std::move(onNetworkStatusChanged)),
      m_OnFirstOfflineToday(std::move(onFirstOfflineToday)),
      m_UserOfflineCheckTimer(NETWORK_OFFLINE_CHECK_INTERVAL, 1, {}, Bind(this, &NetworkStatusMonitor::CheckOffline))
{
    RunGuarded([this] {
        const bool hasStarted = Watcher().Start();
        if (!hasStarted)
            Log::Error("[NET][A] --- Failed to initialize ConnectivityWatcherAndroid");
        // Deferred, so the first status callback comes after the constructor has returned.
        SpawnAfter(StartDelay, Bind(this, [this, hasStarted] { StartWatching(hasStarted); }));
    });
}

void NetworkStatusMonitor::StartWatching(bool hasWatcherStarted)
{
    if (!hasWatcherStarted) {
        Log::Error("[NET] --- init watcher failed");
        return;
    }
    // The listener is set before the first look, so that no change slips in between the two.
    Watcher().SetNetworkStatusListener(Bind(this, &NetworkStatusMonitor::OnNetConnectivityChanging));
    m_OnNetworkStatusChanged(GetNetworkStatus());
    ArmDailyReset();
}

std::string NetworkStatusMonitor::GetNetworkStatus()
{
    // Since this goes through `SetStatus`, merely asking can start or stop the offline check. When
    // the query fails, the status from before is returned.
    RunGuarded([this] { SetStatus(StatusOf(Watcher().GetNetConnectivity())); });
    return m_CurrentNetworkStatus;
}

void NetworkStatusMonitor::OnNetConnectivityChanging(const IConnectivityWatcher::Transports& transports)
{
    SetStatus(StatusOf(transports));
    m_OnNetworkStatusChanged(m_CurrentNetworkStatus);
}

void NetworkStatusMonitor::SetStatus(std::string_view status)
{
    LogInfo("[NET] --- Network status changed:{}", status);
    if (status == NETWORK_STATUS_NONE) {
        Log::Info("[NET] --- Check if user offline");
        // The saved status is left as it is, so that `CheckOffline` can still tell what the device
        // was on before.
        m_UserOfflineCheckTimer.Start();
    } else {
        m_SaveData.SetOfflineFromNetworkStatus(status);
        // Being back before the interval is over cancels the check: an outage of 3 seconds is not
        // reported, one of 5 is.
        m_UserOfflineCheckTimer.Stop();
    }
    m_CurrentNetworkStatus = status;
    LogInfo("[NET] --- Network status updated :{}", status);
}

void NetworkStatusMonitor::CheckOffline()
{
    const std::string from = m_SaveData.OfflineFromNetworkStatus();
    LogInfo("[NET] --- Try set user offline from network status: {}", from);
    // Calendar dates are compared, not elapsed time. Outages at 23:50 and at 00:10 UTC are both
    // reported, but of two within one date only the first is.
    if (const DateTime now = Time::UtcNow(); m_SaveData.TriggerAt().Date() != now.Date()) {
        LogInfo("[NET] --- Report Offline: {}", from);
        LogInfo("[Firebase] --- driver logEvent: nubo_offline  from :{}", from);
        m_OnFirstOfflineToday(from);
        m_SaveData.SetTriggerAt(now);
    }
    // Done whether or not there was a report. From here on the origin is "none" until the device
    // has a connection again.
    m_SaveData.SetOfflineFromNetworkStatus(NETWORK_STATUS_NONE);
}

void NetworkStatusMonitor::ArmDailyReset()
{
    const DateTime now = Time::UtcNow();
    // At 21:30 UTC this waits two and a half hours. It fires once, and `ResetForNewDay` arms the
    // next one.
    SpawnAfter(now.Date().AddDays(1) - now, Bind(this, &NetworkStatusMonitor::ResetForNewDay));
}

void NetworkStatusMonitor::ResetForNewDay()
{
    // Game time stands still during a pause, so this may come well after midnight, and after today's report.
    const DateTime now = Time::UtcNow();
    LogInfo("[NET] --- Reset offline trigger data at {}", now.ToString());
    if (m_SaveData.TriggerAt().Date() != now.Date())
        m_SaveData.SetTriggerAt(NetworkMonitorData::NETWORK_TRIGGER_AT_NOT_SET);
    m_SaveData.SetOfflineFromNetworkStatus(m_CurrentNetworkStatus);
    // If the device is still offline, this starts the check again, so an outage that runs past
    // midnight is reported for the new day too, with "none" as its origin.
    GetNetworkStatus();
    ArmDailyReset();
}

} // namespace mahjong
