/*
 * Starts the ad service once consent is answered or a timer runs out, then passes show, load and
 * query calls on to it. StartConsentFlow sets the timer and asks for consent; both paths meet in
 * AdServiceHandler, which lets only the first one start the service. The adapter later calls
 * OnAdsInitComplete, which opens the gate that CheckAdsReady tests and replays a banner call made
 * too early. The flags in AdsState carry this progress between calls and have no lock, so the code
 * relies on running on the main thread.
 */
#include "services/ads/NuboSDKAds.h"

#include "core/Strings.h"
#include "services/NuboSDK.h"
#include "services/NuboSDKModel.h"
#include "services/ads/AdMediationProfile.h"
#include "services/ads/AdService.h"
#include "services/ads/mediation/MaxAdManager.h"
#include "services/consent/NuboConsent.h"
#include "services/identity/DeviceUtil.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/NuboServicesConfig.h"
#include "services/util/Logging.h"

#include <algorithm>
#include <utility>

namespace mahjong::NuboSDK {
namespace {

/// How long the ad start waits for the consent flow: under ads compliance, and otherwise.
constexpr Seconds CONSENT_FLOW_TIMEOUT = 10s;
constexpr Seconds ShortConsentWait = 1s;

constexpr int DefaultDebugGeography = -1;
constexpr bool AdInvokeEventOnMainThread = false;

/// Greece is "EL" to the Union and "GR" to devices.
constexpr std::string_view EeaCountryCodes[] = {"BE", "BG", "CZ", "DK", "CY", "LV", "LT", "LU", "ES", "FR", "HR",
                                                "IT", "PL", "PT", "RO", "SI", "HU", "MT", "NL", "AT", "IS", "LI",
                                                "NO", "SK", "FI", "SE", "DE", "EE", "IE", "EL", "GB", "GR"};

/// A banner refreshes all day; these would drown the other events.
const std::set<std::string> BlockedAdEvents{"bads_loaded", "bads_failed", "bads_paid"};

enum class BannerAction { None, Show, Hide };

// Asking for consent, starting the service and being ready are separate steps: the timer can start
// the service before an answer comes, and ads count as ready only when the adapter reports back.
struct AdsState : Singleton<AdsState> {
    bool hasConsentCalled = false;
    bool adServiceHasStarted = false; ///< Through the consent flow or its timer.
    bool initAdsCompleted = false;
    BannerAction preBannerAction = BannerAction::None; ///< The last one asked for before ads were ready.
};

AdsState& State()
{
    return AdsState::Instance();
}

AdService& Service()
{
    return AdService::Instance();
}

template <class Work>
void TryOrLogE(Work work)
{
    TryOrLog(LogType::Error, fmt::format("{} ", LOG_TAG), work);
}

bool CheckAdsReady()
{
    if (!IsAdsReady())
        LogW("[SDK] Ads is not ready. Call <NuboSDk.StartAdService> first.");
    return IsAdsReady();
}

bool CheckDebuggerReady()
{
    // Asks the service itself and not the flag set by OnAdsInitComplete, so the debuggers and the
    // ad calls open on different conditions.
    if (!Service().IsReady())
        LogI("ADService is not initialized, call <NuboSDK.StartAds> first.");
    return Service().IsReady();
}

// The type of the target callback picks the overload: this one drops the event, the next passes on
// its ad unit id. The function pointer `to` is called at each raise, not when subscribing.
template <class Event>
void Forward(Multicast<const Event&>& from, Multicast<>& (*to)())
{
    from.Add([to](const Event&) { to().Raise(); });
}

template <class Event>
void Forward(Multicast<const Event&>& from, Multicast<const std::string&>& (*to)())
{
    from.Add([to](const Event& event) { to().Raise(event.adUnitId); });
}

void SubscribeForwarders(AdService& service)
{
    using namespace Callbacks::Ads;
    Forward(service.OnBadsLoad, OnBannerADStartLoad);
    Forward(service.OnBadsLoaded, OnBannerADLoaded);
    Forward(service.OnIadsLoad, OnInterstitialADStartLoad);
    Forward(service.OnIadsLoaded, OnInterstitialADLoaded);
    Forward(service.OnIadsFailed, OnInterstitialADFailed);
    Forward(service.OnIadsClose, OnInterstitialADClosed);
    Forward(service.OnRadsLoad, OnRewardedADStartLoad);
    Forward(service.OnRadsLoaded, OnRewardedADLoaded);
    Forward(service.OnRadsFailed, OnRewardADFailed);
    Forward(service.OnRadsClose, OnRewardADClosed);
}

void OnAdsInitComplete()
{
    Log::Info("[SDK] get AdManager callback: OnAdsInitComplete");
    // Set before the replay below, because ShowBanner and HideBanner test this flag and would
    // otherwise only store the request again.
    State().initAdsCompleted = true;
    if (!InitConfig().IsBuyNoAds) {
        // Taking the request also clears it. Only the kind of call was stored, so a delayed show
        // goes out with an empty placement; after Show and then Hide, just Hide is replayed.
        const BannerAction pending = std::exchange(State().preBannerAction, BannerAction::None);
        if (pending == BannerAction::Show)
            ShowBanner("");
        else if (pending == BannerAction::Hide)
            HideBanner();
    }
    Callbacks::Ads::OnAdsInitComplete().Raise();
}

std::shared_ptr<IAdManager> CreateAdapter(const AdMediationProfile& profile)
{
    // This mediation type gets no adapter, so StartService receives a null pointer.
    if (profile.mediationType == AdMediationType::IronSource)
        return nullptr;
    // Set before the manager is built, so the consent value is already in place when it is
    // created.
    if (InitConfig().AutoSetHasUserConsent && !IsEea())
        SetHasUserConsent(true);
    return std::make_shared<MaxAdManager>(Service(), profile, &OnAdsInitComplete, AdInvokeEventOnMainThread);
}

void StartAdService()
{
    if (InitConfig().IsBuyNoAds)
        SetBuyNoAds(true);
    LogI("StartAdService");
    // Subscribed before the service starts, so that events raised during the start are forwarded
    // too. A second run would add the handlers again and make the game's callbacks fire twice.
    SubscribeForwarders(Service());
    Log::Info("--- StartAdService ---");
    TryOrLog(LogType::Error, "--- StartAdService Failed: ", [] {
        Service().StartService(CreateAdapter(GetAdsMediationProfile()), BlockedAdEvents);
    });
    Callbacks::App::OnAppPaused().Add(Bind(&Service(), &AdService::SetAppPause));
}

/// The timer and the consent result race to get here.
void AdServiceHandler()
{
    // The exchange returns the old value: the first caller gets false and starts the service, a
    // later one gets true and does nothing.
    if (!std::exchange(State().adServiceHasStarted, true))
        StartAdService();
}

void OnNuboGdprResult(int code)
{
    // Comes before the listeners hear the result, and for any code. If the timer was first, this
    // call does nothing.
    AdServiceHandler();
    Callbacks::ConsentFlow::OnConsentResult().Raise(code);
    CheckNotiPermission();
}

} // namespace

void StartConsentFlow()
{
    LogI("#4.6.1 ---  StartConsentFlow ---");
    const NuboServicesConfig* services = AppServicesConfig();
    const bool mustComply = !State().adServiceHasStarted && services && services->GetIsAdsCompliance();
    // A repeated call sets a timer too, as this comes before the test of hasConsentCalled;
    // AdServiceHandler ignores the extra ones after the first start. With no answer from the user,
    // the service starts after 10 s under compliance and after 1 s otherwise, which includes
    // having no config.
    Delay(mustComply ? CONSENT_FLOW_TIMEOUT : ShortConsentWait, &AdServiceHandler);
    if (std::exchange(State().hasConsentCalled, true))
        return;

    LogInfo("{}  --- Call:StartConsentFlow ---", LOG_TAG);
    NuboConsent::StartConsent(&OnNuboGdprResult, &OnRefreshConsentResult, "", DefaultDebugGeography,
                              services ? services->GetDMAMapRule() : "", services && services->GetDMACountryCheck());
}

void StartAds(bool /*buyNoAds*/)
{
    if (InitConfig().UseCustomConsent)
        LogE("[Nubo] --- Call <color=orange>StartAdsWithCustomConsent</color> when you use custom consent, and pass "
             "the result (boolean) to the method.");
    else
        StartConsentFlow();
}

void StartAdsWithCustomConsent(bool userAllow, std::string_view /*consentName*/, const AdsInitSpec&)
{
    // Goes straight to StartAdService, past the adServiceHasStarted flag, so the caller has to
    // keep to a single call.
    if (userAllow)
        StartAdService();
    else
        LogI("[Nubo] --- User refuse to provide ads Id, Ads Service will be cancelled");
}

void StartAdsWithCustomConsent(bool userAllow, std::string_view consentName, bool /*buyNoAds*/)
{
    StartAdsWithCustomConsent(userAllow, consentName, AdsInitSpec::BuildWithNoAds(true, false));
}

AdsInitSpec GetDefaultAdsSpec()
{
    return AdsInitSpec::BuildDefault(InitConfig().AutoLoadWhenAdsReady, DebugModeEnabled());
}

void SetHasUserConsent(bool hasUserConsent)
{
    TryOrLogE([&] { MaxAdManager::SetHasUserConsent(hasUserConsent); });
}

double TchADRev001Value()
{
    return Service().Model().TchAD001RevValue();
}

double TchADRev02Value()
{
    return Service().Model().TchAD02RevValue();
}

bool IsAdsReady()
{
    return State().initAdsCompleted;
}

bool IsBuyNoAds()
{
    return Service().IsBuyNoAds();
}

void SetBuyNoAds(bool value)
{
    // The SDK model takes either value, while the ad service is only told of true. IsBuyNoAds
    // reads the service's flag, so after true and then false it still gives true.
    NuboSDKModel::Instance().SetIsNoAds(value);
    if (value)
        Service().EnableNoAds();
}

void ShowBanner(std::string_view placement)
{
    if (CheckAdsReady())
        Service().ShowBanner(placement);
    else
        State().preBannerAction = BannerAction::Show;
}

void HideBanner()
{
    if (CheckAdsReady())
        Service().HideBanner();
    else
        State().preBannerAction = BannerAction::Hide;
}

bool IsBannerVisible()
{
    return Service().IsBannerVisible();
}

Rect GetBannerLayout()
{
    // Before ads are ready the caller gets a default Rect, and a warning is logged.
    return CheckAdsReady() ? Service().GetBannerLayout() : Rect();
}

void LoadInterstitialAd()
{
    if (CheckAdsReady())
        Service().LoadInterstitial();
}

bool IsInterstitialAdReady()
{
    return Service().IsInterstitialReady();
}

void ShowInterstitialAd(std::string_view placement, Action onDismissed)
{
    if (!CheckAdsReady())
        return;
    if (IsInterstitialAdReady())
        return Service().ShowInterstitial(placement, std::move(onDismissed));
    LogE("Interstitial is not ready. Call <NuboSDk.ShowInterstitialAd> again.");
    // Starts a load so that a later call can succeed; the ad is not shown by itself when the load
    // ends.
    LoadInterstitialAd();
}

void LoadRewardAd()
{
    if (CheckAdsReady())
        Service().LoadRewarded();
}

bool IsRewardAdReady()
{
    return Service().IsRewardedReady();
}

void ShowRewardAd(std::string_view placement, Action onRewarded, Action onClose)
{
    if (!CheckAdsReady())
        return;
    if (IsRewardAdReady())
        return Service().ShowRewarded(placement, std::move(onRewarded), std::move(onClose));
    LogE("RewardAd is not ready. Call <NuboSDk.LoadRewardAd> again.");
    LoadRewardAd();
}

void ShowMaxMediationDebugger()
{
    if (CheckDebuggerReady())
        Service().ShowMaxMediationDebugger();
}

void ShowMaxCreativeDebugger()
{
    if (CheckDebuggerReady())
        Service().ShowMaxCreativeDebugger();
}

std::string GetCountryCode()
{
    DeviceUtil::GetDeviceInfo();
    return KVTConfig::KVT_COUNTRY_CODE();
}

bool IsEea()
{
    bool isEea = false;
    // The table is in capitals and the comparison is exact, so the code is upper-cased first: "de"
    // matches "DE".
    TryOrLogE([&] { isEea = std::ranges::count(EeaCountryCodes, ToUpper(GetCountryCode())) > 0; });
    return isEea;
}

} // namespace mahjong::NuboSDK
