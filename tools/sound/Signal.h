/// One channel of sound, and the few things the synthesiser does to it.
#pragma once

#include <cstddef>
#include <vector>

namespace mahjong::sound {

struct Signal {
    int rate = 0;               ///< Samples a second.
    std::vector<float> samples; ///< Full scale is -1 to 1.

    /// Silence of the given length.
    explicit Signal(int samplesPerSecond, double seconds = 0);

    std::size_t Index(double seconds) const;
    float Peak() const;
    /// Root mean square of the loudest twentieth of a second in dB of full scale: how loud a short sound seems.
    double Loudness() const;
    /// Root mean square of the whole signal in dB of full scale: how loud music seems.
    double Level() const;
    /// The highest the wave reaches, between its samples too, as the player's converter draws it. A loop's end runs
    /// into its start.
    float TruePeak(bool loops = false) const;

    /// Mixes `other` in from `at` seconds on, growing to hold it.
    Signal& Add(double at, const Signal& other, double gain = 1);
    Signal& Scale(double gain);
    Signal& FadeIn(double seconds);
    Signal& FadeOut(double seconds);
    /// Two-pole filters without resonance.
    Signal& LowPass(double hertz);
    Signal& HighPass(double hertz);
    /// Turns down what rises above `threshold` dB of full scale, the mean of a few hundredths of a second, to a
    /// `ratio`th of its rise. A loop's gain runs on into its start, here as in Limit.
    Signal& Compress(double threshold, double ratio, bool loops = false);
    /// Turns the loudest moments down, just ahead of time, so that the true peak keeps under `ceiling`; the gain comes
    /// back in about `release` seconds.
    Signal& Limit(double ceiling, double release, bool loops = false);
    /// Adds the echo of a room that dies away in `seconds`. Rooms of slightly different `size` make a stereo pair.
    Signal& Reverberate(double wet, double seconds, double size = 1);
    /// Cuts off the end that is too faint to hear.
    Signal& TrimTail();
    /// Folds whatever rings on past `seconds` back onto the start, so that the signal repeats without a seam.
    Signal& WrapAround(double seconds);
};

double GainOf(double decibels);

} // namespace mahjong::sound
