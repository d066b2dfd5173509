#include "services/device/VibrationService.h"

#include "core/Json.h"
#include "providers/Providers.h"

namespace mahjong {

MAHJONG_JSON_RECORD(VibrateData, style, pattern, intensities)

namespace VibrationService {

bool HasVibrator()
{
    return Providers::Instance().vibration->HasVibrator();
}

bool HasAmplitudeControl()
{
    return Providers::Instance().vibration->HasAmplitudeControl();
}

bool HasVibrationEffect()
{
    return Providers::Instance().vibration->HasVibrationEffect();
}

bool HasCustomVibrationsSupport()
{
    return Providers::Instance().vibration->HasCustomVibrationsSupport();
}

void Send(VibrationCommand command, const VibrateData& data)
{
    Providers::Instance().vibration->Vibrate(command == VibrationCommand::Vibrate ? "Vibrate" : "Cancel",
                                             ToJsonText(data));
}

void Play(VibrationStyle style)
{
    constexpr const char* Names[] = {"Success", "Warning", "Error",     "Light", "Medium",
                                     "Heavy",   "Double",  "Selection", "Custom"};
    Send(VibrationCommand::Vibrate, {.style = Names[int(style)]});
}

void CustomVibrate(const VibrateData& data)
{
    Send(VibrationCommand::Vibrate, data);
}

void Light()
{
    Play(VibrationStyle::Light);
}

void Medium()
{
    Play(VibrationStyle::Medium);
}

void Heavy()
{
    Play(VibrationStyle::Heavy);
}

void Double()
{
    Play(VibrationStyle::Double);
}

void Selection()
{
    Play(VibrationStyle::Selection);
}

} // namespace VibrationService
} // namespace mahjong
