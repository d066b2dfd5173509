/// The bidders and the ad network that need the adapter's attention beside the mediation service.
#pragma once

#include "providers/AdProviders.h"

#include <atomic>
#include <memory>
#include <string>

namespace mahjong {

struct AdMediationProfile;

/// Gets a header bid to the mediation service ahead of a load. Each request runs its action exactly once, on whichever
/// thread it ends, whether a bid came or not. From any thread.
class ICustomAmazonLoader {
public:
    virtual ~ICustomAmazonLoader() = default;

    virtual void RequestBanner(Action createMaxBanner) = 0;

    /// Each of these two bids once a run; later requests go straight on.
    virtual void RequestInterstitial(Action loadMaxInter) = 0;
    virtual void RequestRewarded(Action loadMaxRewarded) = 0;
};

class MaxCustomAmazonLoader final : public ICustomAmazonLoader {
public:
    /// Starts the header-bidding service.
    static std::unique_ptr<ICustomAmazonLoader> GetLoader(const AdMediationProfile& profile);

    explicit MaxCustomAmazonLoader(const AdMediationProfile& profile);

    void RequestBanner(Action createMaxBanner) override;
    void RequestInterstitial(Action loadMaxInter) override;
    void RequestRewarded(Action loadMaxRewarded) override;

private:
    struct Slot {
        std::string unitId; ///< The mediation unit that gets the bid.
        BidRequest request;
        std::atomic<bool> hasFirstLoad = false;
    };

    void Bid(const Slot& slot, Action next);
    void BidOnce(Slot& slot, Action next);

    const std::shared_ptr<IMediationService> m_Mediation;
    const std::shared_ptr<IHeaderBidder> m_Bidder;
    Slot m_Banner;
    Slot m_Interstitial;
    Slot m_Rewarded;
};

/// Tells the second bidder where the app is sold. Without a usable address that bidder is left out.
void MaxCustomLoaderPubmatic(std::string_view storeUrl);

/// Sets the ad network's two switches. A failure is logged.
void MaxCustomLoaderPangle(bool debugMode);

} // namespace mahjong
