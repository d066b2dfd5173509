/// The facade's access to the device: notification permission, network status and haptics.
#pragma once

#include "core/Callback.h"

#include <string>
#include <vector>

namespace mahjong {

enum class VibrateType { Light, Medium, Heavy, Double, Selection };

namespace NuboSDK {

/// Answers once, with "granted" or "denied".
void RequestNotificationPermission(Callback<const std::string&> callback = {});
std::string GetNotificationStatus();
bool IsNotificationPermissionGranted();
void SetPushServiceEnabled(bool isEnabled);

/// A step of the start sequence: reports the permission as a user property.
void InitNotiPermission();

/// Follows every consent result: opens the push channels, or asks for the permission.
void CheckNotiPermission();

/// "none", "mobile", "wifi", "mobile-vpn" or "wifi-vpn", asked of the system now.
std::string GetNetworkStatus();

bool HasVibrationCapability();
bool SupportsVibrationEffect();
bool SupportsAmplitudeControl();
bool SupportsCustomVibration();

/// False when nothing could be played.
bool Vibrate(VibrateType type);

/// Each step has a duration in milliseconds and an intensity from 1 to 255.
bool CustomVibrate(const std::vector<int>& pattern, const std::vector<int>& intensities);

} // namespace NuboSDK
} // namespace mahjong
