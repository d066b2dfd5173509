/*
 * Fetches header bids and hands them to the mediation service before an ad is loaded, and sets up
 * two further ad partners. Each bid lives in an OpenBid shared by three callbacks: answer, error
 * and time-out. Whichever comes first stores its result with the service and runs the caller's
 * action, so a load is delayed by a bid but never lost to it. Banner requests bid each time, the
 * two full-screen formats only on their first request.
 */
#include "services/ads/mediation/MaxCustomLoaders.h"

#include "engine/scene/Routine.h"
#include "foundation/util/Regex.h"
#include "providers/Providers.h"
#include "services/ads/AdMediationProfile.h"
#include "services/ads/mediation/MaxAdHelper.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

using MaxAdHelper::LogTag;

constexpr AdSize PhoneBanner{320, 50};
constexpr AdSize TabletBanner{728, 90};
constexpr AdSize Video{320, 480};
constexpr Seconds BidTimeout = 5s;

// An empty size is sent as such; the interstitial slot makes use of that.
BidRequest RequestFor(AdFormat format, std::string slotId, std::optional<AdSize> size)
{
    return {format, std::move(slotId), size, std::string(MaxAdHelper::MediationName)};
}

/// One bid that is out. Its answer, its error and its time-out race, and only the first counts.
struct OpenBid {
    std::weak_ptr<IMediationService> mediation; ///< The bidder keeps the bid, and may be the same object.
    std::string unitId;
    Action next;
    std::atomic<bool> isOver = false;

    /// Without a `parameter`, the mediation service is told nothing.
    void End(std::string_view outcome, std::string_view parameter = {}, const std::any& value = {})
    {
        // The callbacks may come on different threads, so test and set are one atomic step. With
        // the limit of 5 seconds, an answer after 6 finds the flag set and is dropped.
        if (isOver.exchange(true))
            return;
        LogInfo("{} --- Bid for {}: {}", LogTag, unitId, outcome);
        // The parameter has to be in place before next() starts the load that is to use it. If the
        // service is gone or refuses the value, next() still runs.
        if (const auto service = mediation.lock(); service && !parameter.empty())
            RunGuarded([&] { service->SetLocalExtraParameter(unitId, parameter, value); });
        next();
    }
};

} // namespace

std::unique_ptr<ICustomAmazonLoader> MaxCustomAmazonLoader::GetLoader(const AdMediationProfile& profile)
{
    return std::make_unique<MaxCustomAmazonLoader>(profile);
}

// The banner slot asks m_Mediation for the device type while it is being built, so m_Mediation
// must stay declared ahead of the slots. A tablet bids for 728 by 90, other devices for 320 by 50.
MaxCustomAmazonLoader::MaxCustomAmazonLoader(const AdMediationProfile& profile)
    : m_Mediation(Providers::Instance().mediation),
      m_Bidder(Providers::Instance().headerBidder), m_Banner{profile.bannerUnitId,
                                                             RequestFor(AdFormat::Banner, profile.amazonBannerId,
                                                                        m_Mediation->IsTablet() ? TabletBanner
                                                                                                : PhoneBanner)},
      m_Interstitial{profile.interstitialUnitId, RequestFor(AdFormat::Interstitial, profile.amazonInterstitialId, {})},
      m_Rewarded{profile.rewardedUnitId, RequestFor(AdFormat::Rewarded, profile.amazonRewardedId, Video)}
{
    m_Bidder->Start(profile.amazonAppId);
    LogInfo("{} --- Header bidding, debug: {}, app: {}", LogTag, FlagText(profile.debugModeEnabled),
            profile.amazonAppId);
    m_Bidder->SetTestingMode(profile.debugModeEnabled);
    m_Bidder->SetLogging(profile.debugModeEnabled);
}

void MaxCustomAmazonLoader::RequestBanner(Action createMaxBanner)
{
    Bid(m_Banner, std::move(createMaxBanner));
}

void MaxCustomAmazonLoader::RequestInterstitial(Action loadMaxInter)
{
    BidOnce(m_Interstitial, std::move(loadMaxInter));
}

void MaxCustomAmazonLoader::RequestRewarded(Action loadMaxRewarded)
{
    BidOnce(m_Rewarded, std::move(loadMaxRewarded));
}

void MaxCustomAmazonLoader::BidOnce(Slot& slot, Action next)
{
    // The flag marks that a bid was asked for, not that it came. A request made while the first
    // bid is out therefore goes straight to its action, on the caller's thread.
    if (!slot.hasFirstLoad.exchange(true))
        return Bid(slot, std::move(next));
    LogInfo("{} --- The first load of {} has been done", LogTag, slot.unitId);
    next();
}

void MaxCustomAmazonLoader::Bid(const Slot& slot, Action next)
{
    LogInfo("{} --- Asking for a bid on {}", LogTag, slot.request.slotId);
    // Shared by the callbacks, so it lives until the last of them is released, even after the bid
    // is over.
    const auto bid = std::make_shared<OpenBid>(m_Mediation, slot.unitId, std::move(next));
    const auto onBid = [bid](const std::any& response) { bid->End("answered", "amazon_ad_response", response); };
    const auto onError = [bid](const BidError& error) {
        bid->End(fmt::format("[{}] {}", error.code, error.message), "amazon_ad_error", error.details);
    };
    // Set before the request goes out, so a bidder that never answers still cannot hold up the
    // load for longer than this.
    SpawnAfter(BidTimeout, [bid] { bid->End("timed out"); });
    // A request that could not be sent ends the bid at once instead of leaving it to the time-out.
    // If a callback has already ended it, this does nothing.
    if (!RunGuarded([&] { m_Bidder->RequestBid(slot.request, onBid, onError); }))
        bid->End("not sent");
}

void MaxCustomLoaderPubmatic(std::string_view storeUrl)
{
    // The pattern wants a scheme that begins with a letter, then "://", then at least one
    // character that is neither a slash nor a space, and no spaces after it. A bare host name
    // fails, and so does an address with three slashes in a row.
    if (storeUrl.empty())
        LogWarning("{} --- The store URL is empty; the second bidder is not set up", LogTag);
    else if (!Regex(R"(^[A-Za-z][A-Za-z0-9+.-]*://[^\s/]\S*$)").IsMatch(storeUrl))
        LogError("{} --- The store URL is not an absolute address; the second bidder is not set up: {}", LogTag,
                 storeUrl);
    else
        RunGuarded([&] { Providers::Instance().listingBidder->SetStoreUrl(storeUrl); });
}

void MaxCustomLoaderPangle(bool debugMode)
{
    constexpr std::string_view Tag = "[Ads][TT]";
    constexpr int AudienceFlag = -1;
    IAdNetworkOptions& network = *Providers::Instance().adNetwork;
    // Both switches share one guarded step: if the first throws, the second is not set. Each log
    // line follows its call, so the log shows how far it got.
    TryOrLog(LogType::Error, fmt::format("{} --- {} Exception: ", Tag, network.NetworkName()), [&] {
        network.SetDebugLog(debugMode);
        LogInfo("{} ---  Set debugMode: {}", Tag, FlagText(debugMode));
        network.SetAudienceFlag(AudienceFlag);
        LogInfo("{} ---  Set audienceFlag: {}", Tag, AudienceFlag);
    });
}

} // namespace mahjong
