/*
 * Feeds a floating debug monitor from the ad service's events. The first Install creates the
 * presenter and attaches it to a view, which subscribes it to the events. An event then becomes an
 * AdStatusInfo, joins the history of its ad type, and causes the whole text to be rebuilt from the
 * newest record of each type and handed to the view. The view's enable handler switches the
 * subscriptions, so the histories can have gaps.
 */
#include "services/debugger/AdStatus.h"

#include "engine/Time.h"
#include "services/ads/AdService.h"
#include "services/debugger/AdStatusMonitorView.h"
#include "services/debugger/DebuggerViewRoot.h"
#include "services/util/Logging.h"

#include <iterator>

namespace mahjong {
namespace {

using namespace AdStatusConsts;

// These tables are indexed by enum value, so their order has to follow AdType and AdStatusType.
constexpr std::string_view TypeNames[] = {"Banner", "Interstitial", "Rewarded"};
constexpr std::string_view TypePrefixes[] = {"BADS: ", "IADS: ", "RADS: "};
constexpr std::string_view StatusNames[] = {"NotReady", "Loading", "Loaded", "Failed", "Closed", "Paid", "Clicked"};

std::string ColoredText(std::string_view content, std::string_view color)
{
    return fmt::format("<color=#{}>{}</color>", color, content);
}

std::string Describe(const AdStatusInfo& info)
{
    switch (info.status) {
    case AdStatusType::NotReady:
        return fmt::format("{}\n\t{}", ColoredText("not ready", ColorGray), ColoredText("---", ColorGray));
    case AdStatusType::Loading:
        return fmt::format("{}\n\tadId: {}", ColoredText("loading...", ColorYellow), info.adUnitId);
    case AdStatusType::Loaded:
        return fmt::format("{}\n\tnetwork: {}\n\twaterfall: {}", ColoredText("loaded", ColorGreen), info.network,
                           info.waterfall);
    case AdStatusType::Failed:
        return fmt::format("{}\n\terrorCode: {}", ColoredText("failed", ColorRed), info.errorCode);
    case AdStatusType::Paid:
        // For a banner this status reads "display" and names the network too; the other types read
        // "paid" with the revenue alone.
        if (info.adType != AdType::Banner)
            return fmt::format("{}\n\trevenue: {}", ColoredText("paid", ColorGreen), info.revenue);
        return fmt::format("{}\n\tnetwork: {}\n\trevenue: {}", ColoredText("display", ColorGreen), info.network,
                           info.revenue);
    // Neither has a text of its own, so both fall to the general one: a closed ad reads "waiting"
    // with the status "Closed".
    case AdStatusType::Closed:
    case AdStatusType::Clicked:
        break;
    }
    return fmt::format("{}\n\tstatus: {}", ColoredText("waiting", ColorGray),
                       ColoredText(StatusNames[int(info.status)], ColorYellow));
}

AdStatusMonitorView* FindMonitorView()
{
    const DebuggerViewRoot* root = DebuggerViewRoot::Instance();
    const Node* node = root ? root->Owner().Find(AdStatusMonitorView::NodeName) : nullptr;
    return node ? node->Get<AdStatusMonitorView>() : nullptr;
}

} // namespace

std::string AdStatusInfo::ToLogString() const
{
    return fmt::format("[{}] {}:{}\tid:{}\tnetwork{}\trevenue:{}\twaterfall:{}\terrorCode:{}", GetDate(),
                       TypeNames[int(adType)], StatusNames[int(status)], adUnitId, network, revenue, waterfall,
                       errorCode);
}

void AdStatusModel::Add(AdStatusInfo info)
{
    History& history = histories.at(std::size_t(info.adType));
    // Only load results are counted, so the total stays the sum of successes and failures.
    if (info.status == AdStatusType::Loaded || info.status == AdStatusType::Failed) {
        ++history.totalCount;
        ++(info.status == AdStatusType::Loaded ? history.successCount : history.failCount);
    }
    // The oldest record makes room, but the counts go on: after 25 load results the total is 25
    // while the list holds 20.
    if (history.infos.size() == MaxInfoCount)
        history.infos.pop_front();
    history.infos.push_back(std::move(info));
}

void AdStatusPresenter::Attach(AdStatusMonitorView* view, Action onClick)
{
    m_MonitorView = view ? view : FindMonitorView();
    if (!m_MonitorView) {
        Log::Warning("[DEBUG] --- Can't find the ad-status monitor");
        return;
    }
    m_MonitorView->OnUpdateInfo("ads is on loading...");
    m_MonitorView->SetActive(false);
    // Hooked up only after the view is hidden, so that hiding can't switch the subscriptions
    // through it. The explicit call below starts them, and records gather before the monitor is
    // first shown.
    m_MonitorView->OnEnableHandler = Bind(this, &AdStatusPresenter::SetListening);
    m_MonitorView->OnClickHandler = std::move(onClick);
    SetListening(true);
}

void AdStatusPresenter::SetMonitorVisible(bool isVisible)
{
    if (m_MonitorView)
        m_MonitorView->SetActive(isVisible);
}

template <AdType Type, AdStatusType Status, class Event>
void AdStatusPresenter::OnAdEvent(const Event& event)
{
    AdStatusInfo info{.adUnitId = event.adUnitId, .adType = Type, .status = Status, .date = Time::LocalNow()};
    // A branch for another status isn't compiled for this event type, so an event needs only
    // adUnitId and the fields of its own branch.
    if constexpr (Status == AdStatusType::Loaded) {
        info.network = event.adSource;
        info.waterfall = event.waterfallName;
    } else if constexpr (Status == AdStatusType::Failed) {
        info.waterfall = event.waterfallName;
        info.errorCode = event.errorCode;
    } else if constexpr (Status == AdStatusType::Paid) {
        info.revenue = event.value;
        info.network = event.adSource.empty() ? "unknown" : event.adSource;
        info.networkPlacement = event.adPlacement;
    } else if constexpr (Status == AdStatusType::Clicked) {
        info.placement = event.placement;
    }
    AddInfo(std::move(info));
}

template <AdType Type, AdStatusType Status, class Event>
void AdStatusPresenter::Listen(Multicast<const Event&>& event, bool isListening)
{
    const Callback<const Event&> handler = Bind(this, &AdStatusPresenter::OnAdEvent<Type, Status, Event>);
    // Removing first keeps one registration when listening is switched on twice, as when the view
    // is shown after Attach. The handler is built anew on each call, so this relies on equal
    // bindings comparing equal.
    event.Remove(handler);
    if (isListening)
        event.Add(handler);
}

// Pairs each event with its ad type and status. A new event needs a line here and, if it carries
// details, a branch in OnAdEvent.
void AdStatusPresenter::SetListening(bool isListening)
{
    using enum AdType;
    using enum AdStatusType;
    AdService& ads = AdService::Instance();
    Listen<Banner, Loading>(ads.OnBadsLoad, isListening);
    Listen<Banner, Loaded>(ads.OnBadsLoaded, isListening);
    Listen<Banner, Failed>(ads.OnBadsFailed, isListening);
    Listen<Banner, Paid>(ads.OnBadsPaid, isListening);
    Listen<Banner, Clicked>(ads.OnBadsClick, isListening);
    Listen<Interstitial, Loading>(ads.OnIadsLoad, isListening);
    Listen<Interstitial, Loaded>(ads.OnIadsLoaded, isListening);
    Listen<Interstitial, Failed>(ads.OnIadsFailed, isListening);
    Listen<Interstitial, Paid>(ads.OnIadsPaid, isListening);
    Listen<Interstitial, Clicked>(ads.OnIadsClick, isListening);
    Listen<Interstitial, Closed>(ads.OnIadsClose, isListening);
    Listen<Rewarded, Loading>(ads.OnRadsLoad, isListening);
    Listen<Rewarded, Loaded>(ads.OnRadsLoaded, isListening);
    Listen<Rewarded, Failed>(ads.OnRadsFailed, isListening);
    Listen<Rewarded, Paid>(ads.OnRadsPaid, isListening);
    Listen<Rewarded, Clicked>(ads.OnRadsClick, isListening);
    Listen<Rewarded, Closed>(ads.OnRadsClose, isListening);
}

void AdStatusPresenter::AddInfo(AdStatusInfo info)
{
    // The model must take the record first, because the text is built from the newest entries.
    m_Model.Add(std::move(info));
    CreateMonitorInfo();
    if (m_MonitorView)
        m_MonitorView->OnUpdateInfo(m_Model.monitorInfo);
}

void AdStatusPresenter::CreateMonitorInfo()
{
    std::string& text = m_Model.monitorInfo;
    AdService& ads = AdService::Instance();
    // Until the service is ready this line replaces the whole text, though the record has already
    // been stored.
    if (!ads.IsReady()) {
        text = ColoredText("AdService not initialized...", ColorRed);
        return;
    }
    text.clear();
    const auto out = std::back_inserter(text);
    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) {
        const auto& infos = m_Model.Of(type).infos;
        // If an interstitial has begun to load and nothing else has happened, the entries read
        // "BADS: not ready", "IADS: loading..." with the ad id below it, and "RADS: not ready".
        fmt::format_to(out, "{}{}\n", TypePrefixes[int(type)],
                       infos.empty() ? ColoredText("not ready", ColorRed) : Describe(infos.back()));
    }
    // Keeps eight significant digits, so a tiny value such as 0.0000125 shows as 1.25E-05 instead
    // of rounding to zero.
    fmt::format_to(out, "\n Tch-001: <color=cyan>{:.8G}</color>", ads.Model().TchAD001RevValue());
    fmt::format_to(out, "\n Tch-020: <color=cyan>{:.8G}</color>", ads.Model().TchAD02RevValue());
}

void AdStatus::Install(AdStatusMonitorView* view, Action onClick)
{
    // Instance creates the presenter, so the check has to come before it; a view or click handler
    // passed in later is ignored.
    if (!AdStatusPresenter::CheckInstance())
        AdStatusPresenter::Instance().Attach(view, std::move(onClick));
}

void AdStatus::ShowMonitor()
{
    Install();
    AdStatusPresenter::Instance().SetMonitorVisible(true);
}

void AdStatus::HideMonitor()
{
    Install();
    AdStatusPresenter::Instance().SetMonitorVisible(false);
}

} // namespace mahjong
