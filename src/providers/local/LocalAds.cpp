/*
 * Plays a whole ad service with built-in samples. Load starts a timer, Fill puts an AdInfo into
 * the format's unit, and Show or PresentBanner takes it out again through Use, which counts it as
 * shown. Full-screen ads and debugger pages share one cover, so only one can be up at a time.
 * Events go out through Deliver, on the worker until SetInvokeEventsOnMainThread asks for the main
 * thread.
 */
#include "engine/MainThread.h"
#include "engine/Worker.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "providers/local/LocalProviders.h"
#include "providers/local/SampleAds.h"

#include <fmt/format.h>

#include <array>

namespace mahjong {
namespace {

constexpr Seconds StartTime = 0.2s;
constexpr Seconds LoadTime = 0.3s;
constexpr Seconds BannerRefreshTime = 30s;

constexpr std::string_view SampleNetwork = "Sample";
constexpr int CannotDisplay = -1;

// The name is reported in AdInfo, the title key heads the format's section on the debugger pages,
// and the revenue goes out with each fill.
struct FormatFacts {
    std::string_view name;
    std::string_view titleKey;
    double revenue; ///< What showing one pretends to earn, in dollars.
};

/// In the order of `AdFormat`.
constexpr std::array<FormatFacts, 3> Formats{{{"BANNER", "k_ad_debugger_banner", 0.0005},
                                              {"INTER", "k_ad_debugger_interstitial", 0.012},
                                              {"REWARDED", "k_ad_debugger_rewarded", 0.025}}};

/// Fills every request with a sample ad. Its state belongs to the main thread; only callbacks leave it.
class LocalMediation final : public IMediationService, public Tracked {
public:
    explicit LocalMediation(std::shared_ptr<Worker> thread) : m_Thread(std::move(thread)) {}

    void Start(Callback<bool> onReport) override
    {
        SpawnAfter(StartTime, Bind(this, [this, onReport] { Deliver(onReport, true); }));
    }

    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override { UnitOf(format).tell = std::move(callbacks); }
    bool IsTablet() const override { return false; }
    void SetHasUserConsent(bool hasConsent) override { m_HasConsent = hasConsent; }
    void SetInvokeEventsOnMainThread(bool isOn) override { m_DeliversOnMainThread = isOn; }
    std::string CountryCode() const override { return ThisDevice().Facts().region; }
    void SetLocalExtraParameter(const std::string&, std::string_view, std::any) override {}

    void Load(AdFormat format, const std::string& unitId) override
    {
        // Units belong to the main thread, so the request goes there before it touches one.
        InvokeOnMainThread(Bind(this, [this, format, unitId] {
            Unit& unit = UnitOf(format);
            unit.id = unitId;
            // A second Load during a running one starts no second timer, but its id has already
            // replaced the first, and Fill reports the newer one. The captured reference stays
            // good because units live in a member array that never moves.
            if (!std::exchange(unit.isLoading, true))
                SpawnAfter(LoadTime, Bind(this, [this, &unit] { Fill(unit); }));
        }));
    }

    bool IsReady(AdFormat format, const std::string&) const override
    {
        // Each format has one unit, so the unit id makes no difference. False again as soon as the
        // ad is shown.
        return m_Units[std::size_t(format)].loaded.has_value();
    }

    void Show(AdFormat format, const std::string& unitId) override
    {
        Unit& unit = UnitOf(format);
        // A refusal leaves the loaded ad in place, so the same ad can be shown once the cover has
        // gone.
        if (!unit.loaded || m_Cover) {
            const char* reason = unit.loaded ? "the screen is taken" : "nothing is loaded";
            return Deliver(unit.tell.displayFailed, AdError{unitId, CannotDisplay, reason});
        }
        // Must come before the cover is made: Use raises showCount, and unit.Sample() below then
        // names the ad just taken. The copy also lets the later callbacks tell of this ad after
        // the unit has been filled anew.
        const AdInfo ad = Use(unit);
        const Action onReward = Bind(this, [this, &unit, ad] {
            Deliver(unit.tell.rewardReceived, ad, AdReward{"reward", 1});
        });
        const Action onClosed = Bind(this, [this, &unit, ad] { Deliver(unit.tell.hidden, ad); });
        m_Cover = format == AdFormat::Rewarded ? SampleCover::ShowRewarded(unit.Sample(), onReward, onClosed)
                                               : SampleCover::ShowInterstitial(unit.Sample(), onClosed);
        // Displayed is sent before revenue, and both are only sent once the cover has been
        // requested.
        Deliver(unit.tell.displayed, ad);
        Deliver(unit.tell.revenuePaid, ad);
    }

    void CreateBanner(const std::string&) override
    {
        if (!m_Banner)
            m_Banner = SampleBanner::Create();
    }

    void DestroyBanner(const std::string& unitId) override
    {
        // Clears the wish for a banner first, so a load that finishes later does not try to
        // present one.
        SetBannerVisible(unitId, false);
        if (const Ref<SampleBanner> banner = std::exchange(m_Banner, {}))
            banner->Owner().Destroy();
    }

    void SetBannerVisible(const std::string&, bool isVisible) override
    {
        m_IsBannerWanted = isVisible;
        // Hidden first in either case; PresentBanner brings it back only if it is wanted and no
        // load is running. During a load it stays hidden until Fill presents it.
        if (m_Banner)
            m_Banner->SetActive(false);
        PresentBanner();
    }

    void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) override
    {
        // The old timer ends before a new one starts, so repeated calls do not pile up refreshes.
        // Without a banner no timer starts, so call this after CreateBanner.
        m_Refresh.Stop();
        if (refreshes && m_Banner) {
            m_Refresh = m_Banner->InvokeRepeating(Bind(this, [this, unitId] { Load(AdFormat::Banner, unitId); }),
                                                  BannerRefreshTime, BannerRefreshTime);
        }
    }

    void SetBannerPlacement(const std::string&, std::string_view placement) override
    {
        // Fill copies the placement into the AdInfo, so a change shows from the next load on, not
        // in an ad already loaded.
        UnitOf(AdFormat::Banner).placement = placement;
    }

    void SetBannerBackgroundColor(const std::string&, Color color) override
    {
        if (m_Banner)
            m_Banner->SetBackground(color);
    }

    Rect GetBannerLayout(const std::string&) const override { return m_Banner ? m_Banner->Layout() : Rect(); }

    void ShowMediationDebugger() override
    {
        std::vector<SampleCover::Section> sections{
            {Localize("k_ad_debugger_service"),
             {Localize("k_ad_debugger_network", SampleNetwork),
              Localize(m_HasConsent ? "k_ad_debugger_consent" : "k_ad_debugger_no_consent")}}};
        for (const Unit& unit : m_Units) {
            sections.push_back(
                {Localize(unit.Facts().titleKey),
                 {Localize("k_ad_debugger_unit", unit.id.empty() ? "-" : unit.id), Localize(StateKeyOf(unit)),
                  Localize("k_ad_debugger_counts", unit.loadCount, unit.showCount)}});
        }
        ShowPage("k_ad_debugger_title", sections);
    }

    void ShowCreativeDebugger() override
    {
        std::vector<SampleCover::Section> sections;
        for (const Unit& unit : m_Units) {
            // Sample() means the ad shown last, which has no meaning before the first showing;
            // hence the dash.
            const std::string creative = unit.showCount > 0 ? CreativeId(unit.Sample()) : "-";
            sections.push_back({Localize(unit.Facts().titleKey), {Localize("k_ad_debugger_creative", creative)}});
        }
        ShowPage("k_ad_debugger_creatives", sections);
    }

private:
    // The state of one format. An ad passes from isLoading to loaded and then into showCount; a
    // new load may run while an earlier ad still waits in loaded.
    struct Unit {
        AdFormat format;
        AdCallbacks tell;
        std::string id;
        std::string placement;
        bool isLoading = false;
        std::optional<AdInfo> loaded; ///< Not shown yet.
        int loadCount = 0;
        int showCount = 0;

        const FormatFacts& Facts() const { return Formats[std::size_t(format)]; }

        /// The one shown last, or one that many further on. Each format starts with another.
        int Sample(int ahead = 0) const { return (showCount + ahead + int(format) + 2) % SampleAdCount; }
    };

    // Samples count from 0 and their names from 1: sample 0 is "sample-1".
    static std::string CreativeId(int sample) { return fmt::format("sample-{}", sample + 1); }

    Unit& UnitOf(AdFormat format) { return m_Units[std::size_t(format)]; }

    template <class... Args, class... Values>
    void Deliver(const Callback<Args...>& callback, Values... values)
    {
        // The worker's lambda holds copies of the callback and the values, so it needs neither the
        // unit nor the caller's arguments when it runs.
        if (m_DeliversOnMainThread)
            AnswerLater(callback, values...);
        else
            m_Thread->Post([callback, values...] { callback(values...); });
    }

    void Fill(Unit& unit)
    {
        // Cleared before PresentBanner below, which does nothing while a load is running.
        unit.isLoading = false;
        ++unit.loadCount;
        // Sample(1) looks one ahead because Use has not yet counted this ad. For the first
        // interstitial it is 0 + 1 + 1 + 2 = 4 before the remainder; after Use, Sample() is 1 + 0
        // + 1 + 2 = 4, so the reported creative is the one shown. An ad still waiting is replaced.
        unit.loaded = AdInfo{.adUnitId = unit.id,
                             .networkName = std::string(SampleNetwork),
                             .networkPlacement = "local",
                             .creativeId = CreativeId(unit.Sample(1)),
                             .adFormat = std::string(unit.Facts().name),
                             .placement = unit.placement,
                             .revenue = unit.Facts().revenue,
                             .waterfall = AdWaterfall{"Default", "Control"}};
        Deliver(unit.tell.loaded, *unit.loaded);
        if (unit.format == AdFormat::Banner)
            PresentBanner();
    }

    AdInfo Use(Unit& unit)
    {
        // The unit must hold an ad: reading an empty optional is undefined. Show and PresentBanner
        // both check first.
        ++unit.showCount;
        return *std::exchange(unit.loaded, std::nullopt);
    }

    /// A banner that is wanted appears once the load under way has something to put on it.
    void PresentBanner()
    {
        Unit& unit = UnitOf(AdFormat::Banner);
        if (!m_Banner || !m_IsBannerWanted || unit.isLoading)
            return;
        // Each fill pays once. Hiding and showing the banner without a new load finds nothing
        // loaded, so the last sample returns and no revenue is reported.
        if (unit.loaded)
            Deliver(unit.tell.revenuePaid, Use(unit));
        m_Banner->SetSample(unit.Sample());
        // With showCount at 0 no banner ad has ever arrived, so the banner stays hidden although
        // it is wanted.
        m_Banner->SetActive(unit.showCount > 0);
    }

    std::string_view StateKeyOf(const Unit& unit) const
    {
        // Asked before isLoading, so a banner that refreshes while on screen is listed as showing.
        if (unit.format == AdFormat::Banner && m_Banner && m_Banner->IsActive())
            return "k_ad_debugger_showing";
        if (unit.isLoading)
            return "k_ad_debugger_loading";
        return unit.loaded ? "k_ad_debugger_ready" : "k_ad_debugger_idle";
    }

    void ShowPage(std::string_view titleKey, const std::vector<SampleCover::Section>& sections)
    {
        // A page gives way to whatever cover is up; the request is dropped, not queued.
        if (!m_Cover)
            m_Cover = SampleCover::ShowPage(Localize(titleKey), sections);
    }

    const std::shared_ptr<Worker> m_Thread;
    // UnitOf uses the format as an index, so this order must match AdFormat, as that of Formats
    // must.
    std::array<Unit, Formats.size()> m_Units{{{AdFormat::Banner}, {AdFormat::Interstitial}, {AdFormat::Rewarded}}};
    Ref<SampleCover> m_Cover;
    Ref<SampleBanner> m_Banner;
    RoutineHandle m_Refresh;
    // Remembered because the banner or its first ad may come after the wish to show it.
    bool m_IsBannerWanted = false;
    bool m_HasConsent = false;
    bool m_DeliversOnMainThread = false;
};

// Answers every request with a bid and never calls the error callback. It always answers on the
// worker, whatever the mediation was told about the main thread.
class LocalHeaderBidder final : public IHeaderBidder {
public:
    explicit LocalHeaderBidder(std::shared_ptr<Worker> thread) : m_Thread(std::move(thread)) {}

    void RequestBid(const BidRequest& request, Callback<const std::any&> onBid, Callback<const BidError&>) override
    {
        // The bid is built before posting, so the request need not outlive the call.
        m_Thread->Post([onBid, bid = std::any("sample bid for " + request.slotId)] { onBid(bid); });
    }

private:
    const std::shared_ptr<Worker> m_Thread;
};

/// Sample ads come from no network, so there is nothing to set up.
class LocalAdNetwork final : public IListingBidder, public IAdNetworkOptions {
public:
    void SetStoreUrl(std::string_view) override {}
    std::string NetworkName() const override { return std::string(SampleNetwork); }
    void SetDebugLog(bool) override {}
    void SetAudienceFlag(int) override {}
};

} // namespace

std::shared_ptr<IMediationService> MakeLocalMediation(std::shared_ptr<Worker> callbackThread)
{
    return std::make_shared<LocalMediation>(std::move(callbackThread));
}

std::shared_ptr<IHeaderBidder> MakeLocalHeaderBidder(std::shared_ptr<Worker> callbackThread)
{
    return std::make_shared<LocalHeaderBidder>(std::move(callbackThread));
}

std::shared_ptr<IListingBidder> MakeLocalListingBidder()
{
    // This and the ad network options are separate objects of one class, which holds no state to
    // share.
    return std::make_shared<LocalAdNetwork>();
}

std::shared_ptr<IAdNetworkOptions> MakeLocalAdNetworkOptions()
{
    return std::make_shared<LocalAdNetwork>();
}

} // namespace mahjong
