/// A mediation service and a header bidder that do nothing by themselves: a test says what happens, and when.
#pragma once

#include "engine/Worker.h"
#include "providers/Providers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace mahjong {

// Stands in for both ad providers with one object, which stores the callbacks that the ad service
// hands over and notes what it asks for. The methods of the script post those stored callbacks to
// `m_Thread`, so `Start` or `SetCallbacks` must have run before the matching report is sent. Apart
// from bids, which are answered at once while `answersBids` is true, a request brings no answer
// until the test sends one.
class ScriptedAds final : public IMediationService, public IHeaderBidder {
public:
    // Keeps both callbacks, so that a test which has turned `answersBids` off can answer the bid
    // later, or refuse it.
    struct OpenBid {
        BidRequest request;
        Callback<const std::any&> onBid;
        Callback<const BidError&> onError;
    };

    /// Takes the place of both providers. Call it before the ad service starts.
    static ScriptedAds& Install()
    {
        // Both provider slots share ownership. The reference returned holds as long as one of them
        // keeps the object.
        const auto ads = std::make_shared<ScriptedAds>();
        Providers::Instance().mediation = ads;
        Providers::Instance().headerBidder = ads;
        return *ads;
    }

    // The script. Each of these calls back on the service's thread.

    void ReportStart(bool isSuccess)
    {
        // The job gets a copy, so a start can be reported more than once.
        m_Thread.Post([report = m_OnStart, isSuccess] { report(isSuccess); });
    }

    void Send(AdFormat format, Callback<const AdInfo&> AdCallbacks::*which, double revenue = 0)
    {
        // The callback is looked up now, not when the job runs. Readiness stays as it was: sending
        // `loaded` this way doesn't make `IsReady` true, which is what `Fill` is for.
        m_Thread.Post([callback = UnitOf(format).callbacks.*which, revenue] { callback(Ad(revenue)); });
    }

    void Fail(AdFormat format, Callback<const AdError&> AdCallbacks::*which = &AdCallbacks::loadFailed)
    {
        // Neither readiness nor the count of loads changes.
        m_Thread.Post([callback = UnitOf(format).callbacks.*which] { callback({"unit", -7}); });
    }

    void Fill(AdFormat format)
    {
        // Set before the callback is posted, so that a service which asks `IsReady` on hearing of
        // the load gets true. It stays so until `Show`.
        UnitOf(format).isReady = true;
        Send(format, &AdCallbacks::loaded);
    }

    void Reward()
    {
        // This callback takes a second argument, so it can't go through `Send`. No `Show` is
        // needed first.
        m_Thread.Post([callback = UnitOf(AdFormat::Rewarded).callbacks.rewardReceived] { callback(Ad(0), {}); });
    }

    void NameCreative(AdFormat format, double revenue, std::string id)
    {
        // The id is copied into the job, which may run after this call has returned.
        m_Thread.Post(
            [=, callback = UnitOf(format).callbacks.reviewCreativeIdGenerated] { callback(Ad(revenue), id); });
    }

    void Post(std::function<void()> job) { m_Thread.Post(std::move(job)); }

    // What it was asked.

    int Loads(AdFormat format) { return UnitOf(format).loads; }

    std::vector<std::string> Parameters()
    {
        // Hands out a copy made under the lock, so the test can read it while the service goes on
        // adding.
        const std::lock_guard lock(m_Mutex);
        return m_Parameters;
    }

    std::vector<OpenBid> Bids()
    {
        const std::lock_guard lock(m_Mutex);
        return m_Bids;
    }

    // When false, bids stay open in `Bids()` until the test calls one of their callbacks. Bids
    // answered automatically are listed there too.
    std::atomic<bool> answersBids = true;
    int starts = 0;
    int bannersCreated = 0;
    bool hasBanner = false;
    bool isBannerVisible = false;
    bool refreshesBanner = false;
    bool hasUserConsent = false;
    std::string bannerPlacement;
    std::vector<AudienceSegment> segments;

private:
    using Id = const std::string&;

    struct Unit {
        AdCallbacks callbacks;
        bool isReady = false;
        // Atomic, because a test may read it while the service is loading on another thread.
        std::atomic<int> loads = 0;
    };

    static AdInfo Ad(double revenue) { return {.adUnitId = "unit", .networkName = "FaceBook Ads", .revenue = revenue}; }
    // The format's value is the index, so `m_Units` must grow with any format valued 3 or more.
    Unit& UnitOf(AdFormat format) { return m_Units[std::size_t(format)]; }

    void Start(Callback<bool> onReport) override
    {
        // Just notes the call; the outcome comes from `ReportStart`.
        ++starts;
        m_OnStart = std::move(onReport);
    }
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override { UnitOf(format).callbacks = callbacks; }
    bool IsTablet() const override { return false; }
    void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
    void SetSegments(const std::vector<AudienceSegment>& given) override { segments = given; }
    std::string CountryCode() const override { return "US"; }
    void SetLocalExtraParameter(Id unitId, std::string_view key, std::any) override
    {
        const std::lock_guard lock(m_Mutex);
        // The value is dropped: unit "a" with key "b" is noted as "a b".
        m_Parameters.push_back(unitId + ' ' + std::string(key));
    }
    void Load(AdFormat format, Id) override { ++UnitOf(format).loads; }
    bool IsReady(AdFormat format, Id) const override { return m_Units[std::size_t(format)].isReady; }
    // Uses up the ad. The callbacks for showing and closing it are left to the test.
    void Show(AdFormat format, Id) override { UnitOf(format).isReady = false; }
    void CreateBanner(Id) override
    {
        hasBanner = true;
        // Not lowered by `DestroyBanner`, so it tells a banner made anew from one that was kept.
        ++bannersCreated;
    }
    void DestroyBanner(Id) override { hasBanner = false; }
    void SetBannerVisible(Id, bool isVisible) override { isBannerVisible = isVisible; }
    void SetBannerAutoRefresh(Id, bool refreshes) override { refreshesBanner = refreshes; }
    void SetBannerPlacement(Id, std::string_view placement) override { bannerPlacement = placement; }
    void SetBannerBackgroundColor(Id, Color) override {}
    Rect GetBannerLayout(Id) const override { return {}; }
    void ShowMediationDebugger() override {}
    void ShowCreativeDebugger() override {}

    void RequestBid(const BidRequest& request, Callback<const std::any&> onBid,
                    Callback<const BidError&> onError) override
    {
        const std::lock_guard lock(m_Mutex);
        m_Bids.push_back({request, onBid, onError});
        // Posted rather than called, so the callback doesn't run inside this lock and can ask for
        // another bid.
        if (answersBids)
            m_Thread.Post([onBid] { onBid({}); });
    }

    Callback<bool> m_OnStart;
    std::array<Unit, 3> m_Units;
    std::mutex m_Mutex; ///< Guards the next two.
    std::vector<std::string> m_Parameters;
    std::vector<OpenBid> m_Bids;
    // Declared last and so destroyed first, while the members above still exist.
    Worker m_Thread;
};

} // namespace mahjong
