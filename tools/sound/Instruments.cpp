#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace mahjong::sound {
namespace {

using std::numbers::pi;

/// One way in which a struck body vibrates.
struct Mode {
    double ratio; ///< Of the stroke's pitch.
    double gain;
    double life; ///< The share of the stroke's length in which it falls by 60 dB.
};

Signal Normalized(Signal signal)
{
    signal.Scale(1 / signal.Peak());
    return signal;
}

/// A sum of dying sine waves, each starting from rest, none above `highest` hertz.
Signal Ring(int rate, double hertz, double seconds, double highest, const std::vector<Mode>& modes)
{
    Signal signal(rate, seconds);
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio > highest) {
            continue;
        }
        const double turn = 2 * pi * hertz * mode.ratio / rate;
        const double decay = GainOf(-60 / (seconds * mode.life * rate));
        const double pull = 2 * decay * std::cos(turn);
        const std::size_t audible = std::min(signal.samples.size(), signal.Index(2 * seconds * mode.life));
        double previous = 0;
        double current = mode.gain * decay * std::sin(turn);
        for (std::size_t i = 1; i < audible; ++i) {
            signal.samples[i] += static_cast<float>(current);
            const double next = pull * current - decay * decay * previous;
            previous = current;
            current = next;
        }
    }
    return signal;
}

/// A struck body that sings: the longer the `attack` in seconds, the softer the mallet.
Signal Strike(int rate, double hertz, double seconds, double attack, const std::vector<Mode>& modes)
{
    const double highest = std::min(9000.0, 0.27 * rate);
    return Normalized(Ring(rate, hertz, seconds, highest, modes).FadeIn(attack).FadeOut(seconds / 5));
}

/// Two hard bodies meeting: a burst of noise as long as they touch, as bright as they are hard.
struct Contact {
    double seconds;   ///< How long the two touch.
    double brightest; ///< Hertz above which the burst fades.
    double gain;      ///< Against the ringing.
};

/// A body struck by another hard one. The contact is a click that reaches the top of hearing; the body then rings in
/// modes at ratios that no string has, the highest dying first, and is still in about a tenth of a second.
Signal Clack(int rate, double hertz, double seconds, Contact contact, const std::vector<Mode>& modes)
{
    constexpr double Rise = 0.0001; // Seconds: from silence, yet sharper than any ear.
    std::minstd_rand noise(static_cast<unsigned>(hertz * 16));
    Signal burst(rate, 4 * contact.seconds);
    const double fall = std::exp(-1 / (contact.seconds * rate / 3));
    double envelope = 1;
    for (float& sample : burst.samples) {
        sample = static_cast<float>(envelope * (2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1));
        envelope *= fall;
    }
    // What is left below the body's own pitch would only thud.
    burst.LowPass(contact.brightest).HighPass(hertz / 2).FadeIn(Rise);
    burst.Scale(contact.gain / burst.Peak());

    Signal body = Ring(rate, hertz, seconds, 0.45 * rate, modes);
    body.Scale(1 / body.Peak()).Add(0, burst).FadeIn(Rise).FadeOut(seconds / 5);
    return Normalized(body);
}

/// Bends a note by reading it at a varying speed.
Signal Bent(const Signal& note, Touch touch)
{
    Signal bent(note.rate);
    double position = 0;
    while (position + 1 < static_cast<double>(note.samples.size())) {
        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - std::floor(position));
        bent.samples.push_back(std::lerp(note.samples[index], note.samples[index + 1], between));
        position += std::exp2(Bend(touch, static_cast<double>(bent.samples.size()) / note.rate) / 12);
    }
    return bent;
}

} // namespace

int Key(std::string_view note)
{
    constexpr int MiddleC = 60;
    const std::size_t step = std::string_view("C D EF G A B").find(note.substr(0, 1));
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (step == std::string_view::npos || note.size() != (sharp ? 3U : 2U) || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("no such note: " + std::string(note));
    }
    return MiddleC + static_cast<int>(step) + (sharp ? 1 : 0) + 12 * (note.back() - '4');
}

double Pitch(std::string_view note)
{
    return 440 * std::exp2((Key(note) - 69) / 12.0);
}

double Bend(Touch touch, double time)
{
    if (touch == Touch::Open) {
        return 0;
    }
    if (touch == Touch::Vibrato) {
        return 0.22 * std::clamp((time - 0.2) * 3, 0.0, 1.0) * std::sin(2 * pi * 5 * time);
    }
    return -1 - std::cos(pi * std::clamp((time - 0.07) / 0.16, 0.0, 1.0));
}

Signal Instruments::Wood(double hertz) const
{
    return Clack(
        rate, hertz, 0.13, {0.002, 10000, 1.2},
        {{1, 1, 1}, {1.58, 0.5, 0.55}, {2.47, 0.4, 0.35}, {3.9, 0.3, 0.2}, {5.6, 0.2, 0.12}, {8.1, 0.12, 0.08}});
}

Signal Instruments::Ceramic(double hertz) const
{
    return Clack(rate, hertz, 0.09, {0.0008, 16000, 1.8},
                 {{0.27, 0.3, 0.6},
                  {0.61, 0.25, 0.5},
                  {1, 1, 1},
                  {1.37, 0.7, 0.8},
                  {2.13, 0.65, 0.6},
                  {2.76, 0.6, 0.5},
                  {3.62, 0.5, 0.35},
                  {4.45, 0.45, 0.28},
                  {5.4, 0.4, 0.22},
                  {6.9, 0.3, 0.15}});
}

Signal Instruments::Ivory(double hertz) const
{
    return Clack(rate, hertz, 0.06, {0.001, 13000, 1.6},
                 {{1, 1, 1},
                  {1.58, 0.8, 0.7},
                  {2.31, 0.7, 0.5},
                  {3.19, 0.6, 0.35},
                  {4.27, 0.5, 0.25},
                  {5.6, 0.4, 0.15},
                  {7.1, 0.3, 0.1}});
}

Signal Instruments::Bar(double hertz) const
{
    return Strike(rate, hertz, 0.55, 0.002, {{1, 1, 1}, {3.98, 0.22, 0.3}, {9.2, 0.05, 0.1}});
}

Signal Instruments::Chime(double hertz, double seconds) const
{
    return Strike(rate, hertz, seconds, 0.002,
                  {{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.16, 0.6}, {2.76, 0.2, 0.4}, {5.4, 0.06, 0.15}});
}

Signal Instruments::Bowl(double hertz, double seconds) const
{
    return Strike(rate, hertz, seconds, 0.012,
                  {{1, 1, 1}, {1.007, 0.5, 1}, {2, 0.35, 0.8}, {2.99, 0.25, 0.6}, {3.01, 0.15, 0.6}, {5.1, 0.07, 0.3}});
}

Signal Instruments::String(double hertz, double seconds, Touch touch) const
{
    constexpr int Harmonics = 14;
    constexpr double PluckPoint = 0.16; // Of the string's length; near the bridge is bright.
    constexpr double Stiffness = 0.00012;
    std::vector<Mode> modes;
    for (int n = 1; n <= Harmonics; ++n) {
        modes.push_back({n * std::sqrt(1 + Stiffness * (n * n - 1)), std::sin(pi * n * PluckPoint) / std::pow(n, 1.35),
                         1 / (0.72 + 0.28 * n)});
    }
    // The sound board takes up a second, slightly detuned vibration, which gives the note its bloom.
    modes.push_back({1.0015, 0.16, 1});
    modes.push_back({2.002, 0.08, 0.8});
    const Signal note = Strike(rate, hertz, seconds, 0.003, modes);
    return touch == Touch::Open ? note : Bent(note, touch);
}

Signal Instruments::Swish(double fromHertz, double toHertz, double seconds) const
{
    constexpr double Damping = 0.6;
    std::minstd_rand noise(static_cast<unsigned>(fromHertz));
    Signal signal(rate, seconds);
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(signal.samples.size());
        const double tuning = 2 * std::sin(pi * fromHertz * std::pow(toHertz / fromHertz, progress) / rate);
        const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (white - low - Damping * band);
        signal.samples[i] = static_cast<float>(band);
    }
    return Normalized(signal.LowPass(2 * std::max(fromHertz, toHertz)).FadeIn(seconds * 0.4).FadeOut(seconds * 0.6));
}

} // namespace mahjong::sound
