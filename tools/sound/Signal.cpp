#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mahjong::sound {
namespace {

using std::numbers::pi;

/// Rises from 0 to 1 without a corner at either end.
float Smooth(std::size_t step, std::size_t steps)
{
    return static_cast<float>(0.5 - 0.5 * std::cos(pi * static_cast<double>(step) / static_cast<double>(steps)));
}

enum class Pass { Low, High };

/// A state-variable filter with a Butterworth response.
void Filter(Signal& signal, double hertz, Pass pass)
{
    const double gain = std::tan(pi * hertz / signal.rate);
    const double damping = std::numbers::sqrt2 + gain;
    double bandState = 0;
    double lowState = 0;
    for (float& sample : signal.samples) {
        const double high = (sample - damping * bandState - lowState) / (1 + gain * damping);
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        sample = static_cast<float>(pass == Pass::Low ? low : high);
    }
}

/// The repeats of a sound between two walls `gap` seconds apart, each duller than the last.
Signal Echoes(const Signal& dry, double gap, double seconds)
{
    constexpr float Brightness = 0.6f;
    const std::size_t delay = dry.Index(gap);
    const auto feedback = static_cast<float>(GainOf(-60 * gap / seconds));
    Signal echoes(dry.rate);
    echoes.samples.resize(dry.samples.size());
    float dulled = 0;
    for (std::size_t i = delay; i < dry.samples.size(); ++i) {
        dulled += Brightness * (dry.samples[i - delay] + feedback * echoes.samples[i - delay] - dulled);
        echoes.samples[i] = dulled;
    }
    return echoes;
}

/// An all-pass filter: smears each echo into many without colouring it.
void Diffuse(Signal& signal, double gap)
{
    constexpr float Feedback = 0.6f;
    std::vector<float> line(signal.Index(gap));
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        float& delayed = line[i % line.size()];
        const float input = signal.samples[i] + Feedback * delayed;
        signal.samples[i] = delayed - Feedback * input;
        delayed = input;
    }
}

} // namespace

double GainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

Signal::Signal(int samplesPerSecond, double seconds) : rate(samplesPerSecond), samples(Index(seconds)) {}

std::size_t Signal::Index(double seconds) const
{
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

float Signal::Peak() const
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Loudness() const
{
    const std::size_t window = Index(0.05);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) {
            energy -= samples[i - window] * samples[i - window];
        }
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

Signal& Signal::Add(double at, const Signal& other, double gain)
{
    const std::size_t start = Index(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += static_cast<float>(gain) * other.samples[i];
    }
    return *this;
}

Signal& Signal::Scale(double gain)
{
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
    return *this;
}

Signal& Signal::FadeIn(double seconds)
{
    const std::size_t steps = std::min(Index(seconds), samples.size());
    for (std::size_t i = 0; i < steps; ++i) {
        samples[i] *= Smooth(i, steps);
    }
    return *this;
}

Signal& Signal::FadeOut(double seconds)
{
    const std::size_t steps = std::min(Index(seconds), samples.size());
    for (std::size_t i = 0; i < steps; ++i) {
        samples[samples.size() - 1 - i] *= Smooth(i, steps);
    }
    return *this;
}

Signal& Signal::LowPass(double hertz)
{
    Filter(*this, hertz, Pass::Low);
    return *this;
}

Signal& Signal::HighPass(double hertz)
{
    Filter(*this, hertz, Pass::High);
    return *this;
}

Signal& Signal::Reverberate(double wet, double seconds, double size)
{
    samples.resize(samples.size() + Index(seconds * 1.5));
    Signal room(rate);
    // No gap is a multiple of another, or the room would ring at one pitch.
    for (const double gap : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
        room.Add(0, Echoes(*this, gap * size, seconds), 0.25);
    }
    for (const double gap : {0.0113, 0.0051, 0.0017}) {
        Diffuse(room, gap * size);
    }
    return Add(0, room, wet);
}

Signal& Signal::TrimTail()
{
    const double faint = Peak() * GainOf(-54);
    while (!samples.empty() && std::abs(samples.back()) < faint) {
        samples.pop_back();
    }
    return FadeOut(0.02);
}

Signal& Signal::WrapAround(double seconds)
{
    const std::size_t length = Index(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    return *this;
}

} // namespace mahjong::sound
