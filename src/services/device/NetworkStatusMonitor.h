/// Watches the device's connectivity, and notices the first time in each UTC day that it stays offline.
#pragma once

#include "core/Callback.h"
#include "core/DateTime.h"
#include "providers/DeviceProviders.h"
#include "services/util/Timers.h"

#include <string>
#include <string_view>

namespace mahjong {

/// The monitor's day marker. Every change is saved at once.
class NetworkMonitorData {
public:
    static constexpr std::string_view NETWORK_STATUS_NOT_SET = "not_set";
    static inline const DateTime NETWORK_TRIGGER_AT_NOT_SET = DateTime::FromUnixSeconds(0);

    /// Loads it.
    NetworkMonitorData();

    /// The last status other than "none"; "none" itself once that has been looked at.
    const std::string& OfflineFromNetworkStatus() const { return m_OfflineFromNetworkStatus; }
    void SetOfflineFromNetworkStatus(std::string_view status);

    /// When going offline was last reported, in UTC.
    DateTime TriggerAt() const { return m_TriggerAt; }
    void SetTriggerAt(DateTime time);

private:
    void Save() const;

    std::string m_OfflineFromNetworkStatus{NETWORK_STATUS_NOT_SET};
    DateTime m_TriggerAt = NETWORK_TRIGGER_AT_NOT_SET;
};

class NetworkStatusMonitor : public Tracked {
public:
    static constexpr std::string_view NETWORK_STATUS_NONE = "none";
    static constexpr std::string_view NETWORK_STATUS_MOBILE = "mobile";
    static constexpr std::string_view NETWORK_STATUS_WIFI = "wifi";
    static constexpr std::string_view NETWORK_STATUS_VPN = "vpn";
    static constexpr std::string_view NETWORK_STATUS_WIFI_VPN = "wifi-vpn";
    static constexpr std::string_view NETWORK_STATUS_MOBILE_VPN = "mobile-vpn";
    static constexpr int NETWORK_OFFLINE_CHECK_INTERVAL = 4000; ///< Milliseconds offline before it counts.

    using StatusCallback = Callback<const std::string&>;

    /// `onFirstOfflineToday` gets the status that the device was in before.
    NetworkStatusMonitor(StatusCallback onNetworkStatusChanged, StatusCallback onFirstOfflineToday);

    /// Asks the system now.
    std::string GetNetworkStatus();
    const std::string& CurrentNetworkStatus() const { return m_CurrentNetworkStatus; }

private:
    void StartWatching(bool hasWatcherStarted);
    void OnNetConnectivityChanging(const IConnectivityWatcher::Transports& transports);
    void SetStatus(std::string_view status);
    void CheckOffline();
    void ArmDailyReset();
    void ResetForNewDay();

    StatusCallback m_OnNetworkStatusChanged;
    StatusCallback m_OnFirstOfflineToday;
    std::string m_CurrentNetworkStatus{NETWORK_STATUS_NONE};
    NetworkMonitorData m_SaveData;
    NuboTimer m_UserOfflineCheckTimer;
};

} // namespace mahjong
