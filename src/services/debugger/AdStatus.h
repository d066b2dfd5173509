/// The ad-status monitor: turns the ad service's events into records, and the latest of each kind into the text of the
/// floating monitor.
#pragma once

#include "core/DateTime.h"
#include "foundation/util/Singleton.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace mahjong {

class AdStatusMonitorView;

enum class AdType { Banner, Interstitial, Rewarded };
enum class AdStatusType { NotReady, Loading, Loaded, Failed, Closed, Paid, Clicked };

namespace AdStatusConsts {
inline constexpr std::size_t MaxInfoCount = 20;
inline constexpr std::string_view ColorGreen = "88FF00";
inline constexpr std::string_view ColorRed = "FF0000";
inline constexpr std::string_view ColorGray = "747474";
inline constexpr std::string_view ColorYellow = "FFE700";
inline constexpr float MonitorStartAlpha = 0.72f;
inline constexpr Seconds MonitorStayTime = 5s; ///< At full opacity after a touch.
} // namespace AdStatusConsts

struct AdStatusInfo {
    std::string adUnitId;
    std::string placement;
    AdType adType = AdType::Banner;
    AdStatusType status = AdStatusType::NotReady;
    int errorCode = 0;
    DateTime date; ///< Local.
    std::string network;
    std::string networkPlacement;
    double revenue = 0;
    std::string waterfall;

    std::string GetDate() const { return date.ToString("yy-MM-dd HH:mm:ss"); }
    std::string ToLogString() const;
};

struct AdStatusModel {
    /// What is known of one `AdType`. The counts are of load results.
    struct History {
        std::deque<AdStatusInfo> infos; ///< The latest last.
        int totalCount = 0;
        int successCount = 0;
        int failCount = 0;
    };

    std::string monitorInfo;
    std::array<History, 3> histories;

    const History& Of(AdType type) const { return histories.at(std::size_t(type)); }
    void Add(AdStatusInfo info);
};

class AdStatusPresenter : public Singleton<AdStatusPresenter> {
public:
    /// Without a view it looks for the debugger's. It listens from here on, and later only while the view shows.
    void Attach(AdStatusMonitorView* view, Action onClick);
    void SetMonitorVisible(bool isVisible);

    const AdStatusModel& Model() const { return m_Model; }
    void AddInfo(AdStatusInfo info);

private:
    void SetListening(bool isListening);
    template <AdType Type, AdStatusType Status, class Event>
    void Listen(Multicast<const Event&>& event, bool isListening);
    template <AdType Type, AdStatusType Status, class Event>
    void OnAdEvent(const Event& event);
    void CreateMonitorInfo();

    Ref<AdStatusMonitorView> m_MonitorView;
    AdStatusModel m_Model;
};

namespace AdStatus {

/// Only the first call does anything. The monitor starts hidden.
void Install(AdStatusMonitorView* view = nullptr, Action onClick = {});
void ShowMonitor();
void HideMonitor();

} // namespace AdStatus
} // namespace mahjong
