#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <numeric>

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

/// The height of the wave at each sample and at the three quarter-steps after it.
std::vector<float> PeaksBetween(const std::vector<float>& samples, bool loops)
{
    constexpr std::size_t Reach = 8; // Samples on either side that an in-between value is made of.
    constexpr std::size_t Steps = 4;
    const std::size_t size = samples.size();
    // The samples with what comes before and after them: silence, or the other end of the loop.
    std::vector<float> padded(size + 2 * Reach);
    std::ranges::copy(samples, padded.begin() + Reach);
    if (loops) {
        for (std::size_t i = 0; i < Reach; ++i) {
            padded[i] = samples[(size - Reach % size + i) % size];
            padded[Reach + size + i] = samples[i % size];
        }
    }
    // A windowed sinc for each quarter-step.
    std::array<std::array<float, 2 * Reach>, Steps - 1> taps{};
    for (std::size_t step = 1; step < Steps; ++step) {
        for (std::size_t tap = 0; tap < 2 * Reach; ++tap) {
            const double x = static_cast<double>(tap) - Reach + 1 - static_cast<double>(step) / Steps;
            const double window = 0.5 + 0.5 * std::cos(pi * x / Reach);
            taps[step - 1][tap] = static_cast<float>(std::sin(pi * x) / (pi * x) * window);
        }
    }
    std::vector<float> peaks(size);
    for (std::size_t i = 0; i < size; ++i) {
        const float* around = &padded[i + 1]; // The first of the taps: Reach - 1 samples before sample i.
        float peak = std::abs(samples[i]);
        for (const auto& step : taps) {
            float value = 0;
            for (std::size_t tap = 0; tap < 2 * Reach; ++tap) {
                value += step[tap] * around[tap];
            }
            peak = std::max(peak, std::abs(value));
        }
        peaks[i] = peak;
    }
    return peaks;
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

double Signal::Level() const
{
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

float Signal::TruePeak(bool loops) const
{
    const std::vector<float> peaks = PeaksBetween(samples, loops);
    return peaks.empty() ? 0 : *std::ranges::max_element(peaks);
}

Signal& Signal::Compress(double threshold, double ratio, bool loops)
{
    const double attack = std::exp(-1 / (0.01 * rate));
    const double release = std::exp(-1 / (0.3 * rate));
    std::vector<float> gain(samples.size());
    double energy = 0;
    for (int lap = loops ? 2 : 1; lap > 0; --lap) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double now = samples[i] * samples[i];
            const double keep = now > energy ? attack : release;
            energy = keep * energy + (1 - keep) * now;
            const double rise = std::max(0.0, 10 * std::log10(energy + 1e-20) - threshold);
            gain[i] = static_cast<float>(GainOf(-rise * (1 - 1 / ratio)));
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain[i];
    }
    return *this;
}

Signal& Signal::Limit(double ceiling, double release, bool loops)
{
    const std::size_t ahead = Index(0.004);
    const double recovery = std::exp(-1 / (release * rate));
    const std::size_t size = samples.size();
    if (size < ahead) {
        return *this;
    }
    const auto wrap = [&](std::size_t i) { return loops ? i % size : std::min(i, size); };

    // The gain that each moment needs, with one past the end for a sound that runs out into silence.
    std::vector<double> needed(size + 1, 1);
    const std::vector<float> peaks = PeaksBetween(samples, loops);
    for (std::size_t i = 0; i < size; ++i) {
        needed[i] = std::min(1.0, ceiling / std::max(peaks[i], 1e-9f));
    }
    // The least of what the next `ahead` samples need, so that the gain is down before a peak arrives.
    std::vector<double> least(size);
    std::deque<std::size_t> window; // Indexes into `needed`, rising in need.
    for (std::size_t j = 0; j < size + ahead - 1; ++j) {
        const std::size_t index = wrap(j);
        while (!window.empty() && needed[wrap(window.back())] >= needed[index]) {
            window.pop_back();
        }
        window.push_back(j);
        if (j + 1 >= ahead) {
            const std::size_t first = j + 1 - ahead;
            while (window.front() < first) {
                window.pop_front();
            }
            least[first] = needed[wrap(window.front())];
        }
    }
    // The gain falls at once and recovers slowly. A loop goes round twice, so that its start recovers from its end.
    std::vector<double> gain(size);
    double held = 1;
    for (int lap = loops ? 2 : 1; lap > 0; --lap) {
        for (std::size_t i = 0; i < size; ++i) {
            held = std::min(least[i], 1 - (1 - held) * recovery);
            gain[i] = held;
        }
    }
    // Each sample's gain is the mean of the `ahead` gains up to it, which all cover it: that rounds off the corners
    // and stays below what it needs.
    std::vector<double> before(ahead - 1, least.front());
    if (loops) {
        before.assign(gain.end() - static_cast<std::ptrdiff_t>(ahead - 1), gain.end());
    }
    double sum = std::accumulate(before.begin(), before.end(), 0.0);
    for (std::size_t i = 0; i < size; ++i) {
        sum += gain[i];
        samples[i] *= static_cast<float>(sum / static_cast<double>(ahead));
        sum -= i + 1 < ahead ? before[i] : gain[i + 1 - ahead];
    }
    return *this;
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
