/// The sound effects. Whatever has a pitch keeps to the music's scale, D E F# A B, so the two never clash.
#include "Clip.h"
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>

namespace mahjong::sound {
namespace {

constexpr int Rate = 44100;
constexpr Instruments Play{Rate};

// Loudness in dB: the more often a sound is heard, the softer it is.
constexpr double Discreet = -23;
constexpr double Plain = -20;
constexpr double Festive = -17;

using Notes = std::initializer_list<const char*>;

/// Notes one after another, `gap` seconds apart.
template <typename Instrument>
Signal Run(Notes notes, double gap, Instrument instrument)
{
    Signal run(Rate);
    double at = 0;
    for (const char* note : notes) {
        run.Add(at, instrument(Pitch(note)));
        at += gap;
    }
    return run;
}

Signal Chimes(Notes notes, double gap, double ring)
{
    return Run(notes, gap, [ring](double hertz) { return Play.Chime(hertz, ring); });
}

Signal Strings(Notes notes, double gap, double ring)
{
    return Run(notes, gap, [ring](double hertz) { return Play.String(hertz, ring); });
}

Signal Bars(Notes notes, double gap)
{
    return Run(notes, gap, [](double hertz) { return Play.Bar(hertz); });
}

/// Many tiles knocking together.
Signal Clatter(int tiles, double seconds)
{
    std::minstd_rand random(static_cast<unsigned>(tiles));
    const auto chance = [&random] { return static_cast<double>(random() % 1000) / 1000; };
    Signal clatter(Rate);
    for (int i = 0; i < tiles; ++i) {
        const double at = (i + 0.9 * chance()) * seconds / tiles;
        const double hertz = 1400 + 1300 * chance();
        // Most tiles meet face to back, ivory to bamboo; now and then two glazed edges ring.
        clatter.Add(at, i % 3 == 0 ? Play.Ceramic(hertz) : Play.Ivory(hertz), 0.35 + 0.65 * chance());
    }
    return clatter;
}

/// A door panel rumbling along its wooden track.
Signal Slide(double fromHertz, double toHertz, double seconds)
{
    return Play.Swish(fromHertz, toHertz, seconds).Add(0, Play.Swish(4 * fromHertz, 4 * toHertz, seconds), 0.25);
}

struct Layer {
    double at; ///< Seconds.
    double gain;
    Signal signal;
};

/// Mixes the layers, puts them in a small room and brings them to their loudness, or as near as the ceiling lets.
Clip Effect(std::string name, double loudness, std::initializer_list<Layer> layers)
{
    Signal mix(Rate);
    for (const Layer& layer : layers) {
        mix.Add(layer.at, layer.signal, layer.gain);
    }
    mix.Reverberate(0.1, 0.35).HighPass(70).TrimTail();
    // A clack is over in a few thousandths of a second, so its tip can reach the ceiling before it is as loud.
    constexpr double Ceiling = -1.5; // dB of full scale
    mix.Scale(GainOf(std::min(loudness - mix.Loudness(), Ceiling - 20 * std::log10(mix.TruePeak()))));
    return {std::move(name), {std::move(mix)}};
}

} // namespace

std::vector<Clip> MakeEffects()
{
    return {
        // The game turns this one down to a quarter.
        Effect("click", Festive, {{0, 1, Play.Wood(1175)}}),
        Effect("btn_click", Discreet, {{0, 1, Play.Wood(740)}, {0, 0.2, Play.Ceramic(2200)}}),
        Effect("dialog_show", Discreet, {{0, 0.5, Play.Swish(600, 1700, 0.2)}, {0.06, 0.6, Bars({"A4", "D5"}, 0.06)}}),
        Effect("dialog_close", Discreet, {{0, 0.7, Play.Swish(1500, 500, 0.18)}, {0.09, 0.6, Play.Wood(440)}}),

        // A tile lifted and set down on the table, and then the second against the first.
        Effect("mahjong_click_ft", Discreet, {{0, 1, Play.Ivory(1760)}, {0.002, 0.35, Play.Wood(587)}}),
        Effect("mahjong_click_right", Discreet, {{0, 1, Play.Ivory(2349)}, {0.002, 0.35, Play.Wood(880)}}),
        Effect("mahjong_match", Plain,
               {{0, 1, Play.Ceramic(1975)},
                {0.022, 0.7, Play.Ivory(2640)},
                {0.03, 0.14, Chimes({"A5", "E6"}, 0.055, 0.7)}}),
        Effect("mahjong_not_selectable", Plain, {{0, 1, Play.Wood(294)}, {0.095, 0.75, Play.Wood(247)}}),
        Effect("mahjong_no_match", Plain,
               {{0, 1, Bars({"B4", "A4", "F#4"}, 0.17)}, {0.51, 1, Play.String(Pitch("B3"), 1.5, Touch::Vibrato)}}),

        Effect("mahjong_undo", Plain,
               {{0, 0.4, Play.Swish(2000, 700, 0.22)},
                {0, 0.6, Bars({"A5", "E5"}, 0.08)},
                {0.2, 0.8, Play.Ceramic(1480)}}),
        Effect("mahjong_hint", Plain,
               {{0, 1, Chimes({"B5", "F#6"}, 0.12, 1.1)}, {0.3, 0.35, Play.Chime(Pitch("B6"), 0.8)}}),
        Effect("mahjong_shuffle", Plain,
               {{0, 1, Clatter(17, 0.32)},
                {0, 0.4, Play.Swish(1400, 600, 0.35)},
                {0.4, 1, Clatter(21, 0.34)},
                {0.38, 0.4, Play.Swish(650, 1500, 0.35)}}),

        Effect("mahjong_level_show", Plain, {{0, 0.55, Play.Swish(450, 1500, 0.4)}, {0.22, 1, Clatter(15, 0.3)}}),
        Effect("mahjong_show_highlight", Discreet, {{0, 1, Chimes({"D6", "E6", "F#6", "A6"}, 0.045, 0.7)}}),
        Effect("mahjong_success", Festive,
               {{0, 0.7, Strings({"D4", "E4", "F#4", "A4", "B4", "D5", "E5", "F#5"}, 0.05, 1.2)},
                {0.48, 1, Strings({"A5", "F#5", "A5"}, 0.13, 1.2)},
                {0.92, 0.9, Strings({"D4", "A4", "F#5", "D6"}, 0.018, 2.2)},
                {0.92, 0.6, Play.Bowl(Pitch("D3"), 2.2)},
                {1.0, 0.25, Chimes({"D6", "A6", "D7"}, 0.09, 1.5)}}),

        Effect("mahjong_chestbox_bounce", Plain,
               {{0, 1, Play.Wood(220)},
                {0.17, 0.6, Play.Wood(247)},
                {0.28, 0.35, Play.Wood(294)},
                {0.01, 0.2, Clatter(5, 0.2)}}),
        Effect("mahjong_chestbox_open_light", Festive,
               {{0, 1.2, Play.Wood(330)},
                {0.03, 0.4, Play.Swish(700, 2400, 0.6)},
                {0.08, 0.5, Play.Bowl(Pitch("A3"), 1.8)},
                {0.1, 0.45, Chimes({"A5", "B5", "D6", "E6", "F#6", "A6", "B6", "D7"}, 0.06, 1.3)}}),

        Effect("mahjong_open_door", Plain,
               {{0, 0.8, Play.Wood(370)},
                {0.07, 0.5, Play.Wood(494)},
                {0.1, 0.8, Slide(230, 400, 1.5)},
                {0.55, 0.35, Strings({"D4", "A4", "E5"}, 0.14, 1.5)}}),
        Effect("mahjong_close_door", Plain,
               {{0, 0.6, Slide(420, 240, 0.9)}, {0.8, 1, Play.Wood(185)}, {0.85, 0.5, Play.Wood(277)}}),
    };
}

} // namespace mahjong::sound
