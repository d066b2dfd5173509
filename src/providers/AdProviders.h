/// The outside services behind advertising: mediation, which fills and shows ads, and the bidders that compete in it.
/// Unlike the other providers, these answer on a thread of their own.
#pragma once

#include "core/Callback.h"
#include "core/Math.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// The order in which the networks were asked.
struct AdWaterfall {
    std::string name;
    std::string testName;
};

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    std::string adFormat;
    std::string placement;
    double revenue = 0; ///< US dollars.
    std::optional<AdWaterfall> waterfall;
};

struct AdError {
    std::string adUnitId;
    int code = 0;
    std::string loadFailureInfo;
    std::optional<AdWaterfall> waterfall;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What happens to the ads of one format.
struct AdCallbacks {
    Callback<const AdInfo&> loaded;
    Callback<const AdError&> loadFailed;
    Callback<const AdInfo&> displayed;      ///< Full-screen ads only, like the next three.
    Callback<const AdError&> displayFailed; ///< No `hidden` follows.
    Callback<const AdInfo&, const AdReward&> rewardReceived;
    Callback<const AdInfo&> hidden;
    Callback<const AdInfo&> clicked;
    Callback<const AdInfo&> revenuePaid;
    Callback<const AdInfo&> collapsed; ///< Banners only, like the next.
    Callback<const AdInfo&> expanded;
    Callback<const AdInfo&, const std::string&> reviewCreativeIdGenerated;
};

/// One numbered fact about the player.
struct AudienceSegment {
    int key = 0;
    std::vector<int> values;

    bool operator==(const AudienceSegment&) const = default;
};

class IMediationService {
public:
    virtual ~IMediationService() = default;

    /// Reports once whether it succeeded. May be called again after a failure.
    virtual void Start(Callback<bool> onReport) = 0;
    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    virtual bool IsTablet() const = 0;

    // Options, which a service is free to ignore.
    virtual void SetHasUserConsent(bool) {}
    virtual void SetSegments(const std::vector<AudienceSegment>&) {}
    virtual void SetInvokeEventsOnMainThread(bool) {}
    virtual void SetMuted(bool) {}
    virtual void SetVerboseLogging(bool) {}
    virtual void SetExtraParameter(std::string_view /*key*/, std::string_view /*value*/) {}

    // These three may be called from any thread, and from inside a callback.
    virtual std::string CountryCode() const = 0;
    virtual void SetLocalExtraParameter(const std::string& unitId, std::string_view key, std::any value) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0; ///< A banner need not exist yet.

    // Full-screen ads. One that shows keeps all input and sound from the game.
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Hidden, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool isVisible) = 0;
    virtual void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) = 0;
    virtual void SetBannerPlacement(const std::string& unitId, std::string_view placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
    virtual void SetBannerWidth(const std::string& /*unitId*/, float /*width*/) {}
    virtual void SetBannerExtraParameter(const std::string& /*unitId*/, std::string_view /*key*/,
                                         std::string_view /*value*/)
    {
    }
    virtual Rect GetBannerLayout(const std::string& unitId) const = 0; ///< In world space.

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

struct AdSize {
    int width = 0;
    int height = 0;
};

struct BidRequest {
    AdFormat format = AdFormat::Banner;
    std::string slotId;
    std::optional<AdSize> size;
    std::string network; ///< The mediation that will use the bid.
};

struct BidError {
    int code = 0;
    std::string message;
    std::any details;
};

/// Bids for a slot ahead of the mediation's auction. What it answers is passed on unread.
class IHeaderBidder {
public:
    virtual ~IHeaderBidder() = default;

    virtual void Start(std::string_view /*appId*/) {}
    virtual void SetTestingMode(bool) {}
    virtual void SetLogging(bool) {}

    /// From any thread. Calls one of the two, or neither.
    virtual void RequestBid(const BidRequest& request, Callback<const std::any&> onBid,
                            Callback<const BidError&> onError) = 0;
};

/// Bids inside the mediation's auction, once it knows where the app is sold.
class IListingBidder {
public:
    virtual ~IListingBidder() = default;

    virtual void SetStoreUrl(std::string_view absoluteUrl) = 0;
};

/// The switches of the one ad network that is not set up through the mediation service.
class IAdNetworkOptions {
public:
    virtual ~IAdNetworkOptions() = default;

    virtual std::string NetworkName() const = 0;
    virtual void SetDebugLog(bool isOn) = 0;
    virtual void SetAudienceFlag(int flag) = 0;
};

} // namespace mahjong
