/// Preset and custom vibrations, sent to the device's vibration library as its JSON messages. Its failures are thrown.
#pragma once

#include <string>
#include <vector>

namespace mahjong {

enum class VibrationStyle { Success, Warning, Error, Light, Medium, Heavy, Double, Selection, Custom };
enum class VibrationCommand { Vibrate, Cancel };

struct VibrateData {
    std::string style;            ///< A `VibrationStyle`'s name; empty for a custom pattern.
    std::vector<int> pattern;     ///< Each step's duration.
    std::vector<int> intensities; ///< Each step's intensity, from 1 to 255.
};

namespace VibrationService {

bool HasVibrator();
bool HasAmplitudeControl();
bool HasVibrationEffect();
bool HasCustomVibrationsSupport();

void Send(VibrationCommand command, const VibrateData& data);
void Play(VibrationStyle style);
void CustomVibrate(const VibrateData& data);

void Light();
void Medium();
void Heavy();
void Double();
void Selection();

} // namespace VibrationService
} // namespace mahjong
