/*
 * Forwards the game's questions about the player and the app to whichever object holds the answer,
 * and keeps no state of its own. Most identifiers come from `KVTConfig`, the debug flag and the
 * two `B` values from `NuboSDKModel`, links from `NuboSettings`, and the host and bundle id from
 * the services configuration in the facade. The text getters hand out copies, so a value fetched
 * early does not follow a later change.
 */
#include "services/NuboSDKApp.h"

#include "platform/SecretStore.h"
#include "providers/Providers.h"
#include "services/NuboFacade.h"
#include "services/NuboSDKModel.h"
#include "services/NuboSDKStart.h"
#include "services/device/NuboRating.h"
#include "services/device/NuboWebview.h"
#include "services/identity/KVTConfig.h"
#include "services/util/Logging.h"

namespace mahjong::NuboSDK {
namespace {

// Loads the version on the first call and keeps it in the facade, so later calls reuse it. The
// reference points into that optional and lasts until it is reset or assigned.
const NuboAppVersion& AppVersion()
{
    std::optional<NuboAppVersion>& version = NuboFacade::Instance().appVersion;
    if (!version)
        version = NuboAppVersion::Load();
    return *version;
}

void OpenUnlessEmpty(std::string_view url, std::string_view complaint)
{
    // `url` may view a temporary string, as with `PrivacyUrl()` below, which lives until this call
    // returns.
    if (url.empty())
        LogE(complaint);
    else
        OpenURL(url);
}

} // namespace

std::string UID()
{
    const std::string& stored = NuboSDKModel::Instance().UserId();
    // A user id set through the model wins; until there is one, the id from `KVTConfig` is used.
    return stored.empty() ? KVTConfig::KVT_UID() : stored;
}

std::string UUID()
{
    return KVTConfig::KVT_UUID();
}

std::string DeviceId()
{
    return KVTConfig::KVT_DEVICE_ID();
}

std::string PushToken()
{
    return KVTConfig::FIREBASE_PUSH_TOKEN();
}

std::string AuthToken()
{
    return KVTConfig::FIREBASE_AUTH_TOKEN();
}

bool IsNewUser()
{
    return KVTConfig::KVT_NEW_USER();
}

std::string FirebaseId()
{
    return KVTConfig::FIREBASE_ID();
}

std::string IDFA()
{
    return KVTConfig::IDFA();
}

std::string IDFV()
{
    return KVTConfig::IDFV();
}

std::string AdjustId()
{
    return KVTConfig::ADJUST_DEVICE_ID();
}

std::string GSADID()
{
    return KVTConfig::GOOGLE_ADID();
}

bool DebugModeEnabled()
{
    // Reads the stored flag, not the `DebugMode` of the start options.
    return NuboSDKModel::Instance().IsDebugMode();
}

void SetDebugModeEnabled(bool isEnabled)
{
    NuboSDKModel::Instance().SetIsDebugMode(isEnabled);
}

int BLevel()
{
    return NuboSDKModel::Instance().BLevel();
}

void SetBLevel(int level)
{
    NuboSDKModel::Instance().SetBLevel(level);
}

int BPlay()
{
    return NuboSDKModel::Instance().BPlay();
}

void SetBPlay(int count)
{
    NuboSDKModel::Instance().SetBPlay(count);
}

void ClearData()
{
    NuboSDKModel::Instance().ClearData();
    Prefs().DeleteAll();
    // Syncs the deletions at once. The secrets lie in a store of their own, so they need the
    // separate call below.
    Prefs().Save();
    Secrets().DeleteAll();
}

std::string SupportEmail()
{
    return NuboSettings::Instance().SupportEmail;
}

std::string StoreUrl()
{
    return NuboSettings::Instance().AndroidStoreUrl;
}

std::string PrivacyUrl()
{
    return NuboSettings::Instance().PriacyUrl;
}

std::string TermsUrl()
{
    return NuboSettings::Instance().TermsUrl;
}

std::string AppBuildVersion()
{
    return AppVersion().buildVersion;
}

std::string AppBuildNumber()
{
    return AppVersion().buildNumber;
}

std::string AppVersionString()
{
    return AppVersion().ToString();
}

std::string CdnHost()
{
    return AppServicesConfig() ? AppServicesConfig()->GetCdnHost() : "";
}

std::string AppBundleId()
{
    return AppServicesConfig() ? AppServicesConfig()->AppBundleId() : "";
}

int GetAndroidSystemVersion()
{
    try {
        const int level = Providers::Instance().deviceInfo->ApiLevel();
        LogW(fmt::format("[SDK] --- Android SDK Version:{}", level));
        return level;
    } catch (const std::exception& error) {
        LogE(error.what());
        // Android's API levels start at 1, so 0 can't pass for a real one: a check such as `level
        // >= 33` simply fails.
        return 0;
    }
}

void OpenURL(std::string_view url)
{
    NuboWebview::OpenPage(url);
}

void OpenPrivacyPage()
{
    OpenUnlessEmpty(PrivacyUrl(), "PrivacyUrl is null");
}

void OpenTermsPage()
{
    OpenUnlessEmpty(TermsUrl(), "TermsUrl is null");
}

void ShowRating()
{
    NuboRating::Instance().ShowRating();
}

void SetEmailFeedback(std::string_view address, std::string_view subject, std::string_view body)
{
    NuboRating::SetEmailFeedback(address, subject, body);
}

} // namespace mahjong::NuboSDK
