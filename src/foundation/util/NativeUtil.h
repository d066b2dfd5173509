/// The store link and quitting, and the places where a phone port answers for its own system.
#pragma once

#include <chrono>
#include <string_view>

namespace mahjong::NativeUtil {

inline constexpr bool VibratePop = true;

void ApplicationExit();
void GotoStore();

// Haptics go through `VibrateUtil`, and the legal pages through the service layer.
constexpr bool IsInstall(std::string_view /*bundleId*/)
{
    return false;
}
constexpr bool HasVibrator()
{
    return false;
}
constexpr void Vibrate(std::chrono::milliseconds) {}
constexpr void VibrateSeries(std::chrono::milliseconds) {}
constexpr void PrivacyPolicy() {}
constexpr void TermsOfUse() {}

} // namespace mahjong::NativeUtil
