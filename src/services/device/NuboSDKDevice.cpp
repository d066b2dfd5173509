/*
 * Joins the facade's calls for notifications, network status and vibration to the services that do
 * the work. A permission status goes to analytics, and a granted one, whether found by the check
 * or answered by the player, also gets the push channels created. The two calls that play a
 * vibration check the device and their arguments first, and tell by their result whether it was
 * triggered; failures there are logged and give false.
 */
#include "services/device/NuboSDKDevice.h"

#include "services/NuboFacade.h"
#include "services/NuboSDKStart.h"
#include "services/analytics/Analytics.h"
#include "services/device/NotificationService.h"
#include "services/device/VibrationService.h"
#include "services/identity/FirebaseUtil.h"
#include "services/identity/NuboDeviceInfoUploader.h"
#include "services/util/Logging.h"

namespace mahjong::NuboSDK {
namespace {

// The bounds match the amplitudes that Android's `VibrationEffect` takes. Both ends are allowed,
// and zero is refused.
constexpr int MIN_VIBRATION_INTENSITY = 1;
constexpr int MAX_VIBRATION_INTENSITY = 255;
constexpr std::string_view VibrationFailed = "[Vibration] Failed to execute vibration: ";

struct Preset {
    std::string_view name;
    void (*play)();
};

/// In the order of `VibrateType`.
constexpr Preset Presets[] = {{"Light", VibrationService::Light},
                              {"Medium", VibrationService::Medium},
                              {"Heavy", VibrationService::Heavy},
                              {"Double", VibrationService::Double},
                              {"Selection", VibrationService::Selection}};

void ApplyNotificationStatus(const std::string& status)
{
    LogI("[SDK] ---- Set Notification Permission: " + status);
    Analytics::SetNotiPerm(status);
    // Reads the agent's flag instead of comparing the text. The two agree, because the agent
    // stores its flag before it hands out a status.
    if (IsNotificationPermissionGranted())
        NotificationService::CreatePushChannels();
}

// Stops at the first bad value and logs it. Intensities of 1 and 255 pass and 256 fails; two empty
// lists pass as well.
bool ValidateVibrationParams(const std::vector<int>& pattern, const std::vector<int>& intensities)
{
    if (pattern.size() != intensities.size()) {
        Log::Error("[Vibration] Pattern and intensities must have same length!");
        return false;
    }
    for (const int intensity : intensities) {
        if (intensity < MIN_VIBRATION_INTENSITY || intensity > MAX_VIBRATION_INTENSITY) {
            LogError("[Vibration] Invalid intensity: {}. Must be between {} and {}", intensity, MIN_VIBRATION_INTENSITY,
                     MAX_VIBRATION_INTENSITY);
            return false;
        }
    }
    return true;
}

} // namespace

void InitNotiPermission()
{
    NotificationService::Initialize();
    Analytics::SetNotiPerm(GetNotificationStatus());
}

void CheckNotiPermission()
{
    // This is the agent's last known answer, not a fresh look at the system.
    const bool isGranted = IsNotificationPermissionGranted();
    const bool isAutomatic = InitConfig().AutoNotificationPermission;
    LogI(fmt::format("[SDK] ---- Check Noti Permission: {}", FlagText(isGranted)));
    if (isGranted) {
        if (!isAutomatic)
            FirebaseUtil::Instance().StartFetchFcmToken();
        // The status is asked for anew here, so what is applied may differ from `isGranted` if the
        // player has changed the setting since.
        ApplyNotificationStatus(GetNotificationStatus());
    } else if (isAutomatic) {
        RequestNotificationPermission();
    } else {
        LogW("[SDK] ---- AutoNotificationPermission is OFF, Project should request permission own.");
    }
}

void RequestNotificationPermission(Callback<const std::string&> callback)
{
    // The token fetch starts before the player has answered, and doesn't depend on the answer.
    FirebaseUtil::Instance().StartFetchFcmToken();
    LogI("[SDK] ---- RequestNotificationPermission");
    // The callback is held by copy, as the answer may come long after this function has returned,
    // or before it does when permission is already there. The status is applied first, so by the
    // time the caller hears of a grant, the channels have been seen to.
    NotificationService::RequestPermission([callback](const std::string& status) {
        ApplyNotificationStatus(status);
        callback(status);
    });
}

std::string GetNotificationStatus()
{
    return NotificationService::GetStatus();
}

bool IsNotificationPermissionGranted()
{
    return NotificationService::IsPermissionGranted();
}

void SetPushServiceEnabled(bool isEnabled)
{
    NuboDeviceInfoUploader::Instance().SetPushNotificationEnabled(isEnabled);
}

std::string GetNetworkStatus()
{
    // The facade may have no monitor, and the answer is then "none", the same as for a device that
    // is offline.
    const auto& monitor = NuboFacade::Instance().networkStatusMonitor;
    return monitor ? monitor->GetNetworkStatus() : std::string(NetworkStatusMonitor::NETWORK_STATUS_NONE);
}

bool HasVibrationCapability()
{
    return VibrationService::HasVibrator();
}

bool SupportsVibrationEffect()
{
    return VibrationService::HasVibrationEffect();
}

bool SupportsAmplitudeControl()
{
    return VibrationService::HasAmplitudeControl();
}

bool SupportsCustomVibration()
{
    return VibrationService::HasCustomVibrationsSupport();
}

bool Vibrate(VibrateType type)
{
    // Set only after the effect has been triggered, so a failure on the way leaves it false.
    bool hasPlayed = false;
    TryOrLog(LogType::Error, VibrationFailed, [&] {
        if (!HasVibrationCapability()) {
            Log::Warning("[Vibration] Device does not support vibration!");
        } else if (std::size_t(type) < std::size(Presets)) {
            // The index is within the table here: as an unsigned number, a negative type becomes a
            // huge one, so the single comparison turns away both ends. With five presets, 4 plays
            // "Selection", while 5 and -1 play nothing and give false.
            Presets[int(type)].play();
            LogInfo("[Vibration] Triggered vibration type: {}", Presets[int(type)].name);
            hasPlayed = true;
        }
    });
    return hasPlayed;
}

bool CustomVibrate(const std::vector<int>& pattern, const std::vector<int>& intensities)
{
    bool hasPlayed = false;
    TryOrLog(LogType::Error, VibrationFailed, [&] {
        // Support is checked before the lists, so on a device without it the log names the device
        // as the reason, whatever the lists hold.
        if (!SupportsCustomVibration()) {
            Log::Error("[Vibration] Device does not support custom vibration!");
        } else if (ValidateVibrationParams(pattern, intensities)) {
            VibrationService::CustomVibrate({.pattern = pattern, .intensities = intensities});
            LogInfo("[Vibration] Triggered custom vibration with {} patterns", pattern.size());
            hasPlayed = true;
        }
    });
    return hasPlayed;
}

} // namespace mahjong::NuboSDK
