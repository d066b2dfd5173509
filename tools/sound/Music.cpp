/// The music: a slow air for zither in D pentatonic, 24 bars in the form A A' B, over a rocking accompaniment.
#include "Clip.h"
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace mahjong::sound {
namespace {

constexpr int Rate = 22050;
constexpr Instruments Play{Rate};
constexpr double Eighth = 30.0 / 72; // Seconds, at 72 beats a minute.
constexpr double BarLength = 8 * Eighth;

// Each voice has eight words a bar, one for every eighth: a note, or "." to let the strings ring.
// "~" after a note is a vibrato, "/" before it a slide up from a whole tone below.
constexpr auto OnD = "D3 . A3 D4 . A3 E4 .";
constexpr auto OnB = "B2 . F#3 B3 . F#3 D4 .";
constexpr auto OnE = "E3 . B3 E4 . B3 A3 .";
constexpr auto OnA = "A2 . E3 A3 . E3 B3 .";
constexpr auto OnFSharp = "F#3 . A3 D4 . A3 D4 .";
constexpr auto AtRest = "D3 A3 D4 F#4 A4 . . .";

struct Bar {
    const char* melody;
    const char* accompaniment;
    const char* chimes = "";
};

constexpr std::array Score = std::to_array<Bar>({
    {"F#5~ . . A5 E5 . D5 E5", OnD},
    {"/F#5 . D5 . B4~ . . .", OnB},
    {"B4 . D5 E5 /F#5 . E5 D5", OnE},
    {"E5~ . . . . . A4 B4", OnA, ". . . E6 A6 . . ."},
    {"D5 . F#5 . A5~ . . B5", OnFSharp},
    {"A5 F#5 E5 . /F#5 . . .", OnB},
    {"E5 . D5 B4 A4 . /B4 .", OnA},
    {"D5~ . . . . . . .", AtRest, ". . . . . A6 D6 ."},

    {"F#5~ . . A5 E5 . D5 E5", OnD},
    {"/F#5 . A5 . B5~ . . .", OnB},
    {"B5 . A5 F#5 E5 . F#5 A5", OnE},
    {"E5~ . . . . . F#5 E5", OnA, ". . B5 . E6 . . ."},
    {"D5 . B4 D5 /F#5 . . A5", OnB},
    {"E5~ . . D5 B4 . . .", OnE},
    {"A4 B4 D5 F#5 E5~ . . D5", OnA},
    {"D5~ . . . . . F#5 A5", AtRest, ". . . F#6 . . . ."},

    {"/B5 . . . D6 . B5 A5", OnB, "B6 . . . . . . ."},
    {"A5~ . . . F#5 . . .", OnFSharp, ". . . . . . A6 F#6"},
    {"E5 F#5 A5 . /B5 . A5 F#5", OnE},
    {"F#5~ . . . . . . .", OnB, ". . . D6 F#6 B6 . ."},
    {"B4 . /E5 . F#5 E5 D5 .", OnE},
    {"A4~ . . B4 D5 . /F#5 .", OnFSharp},
    {"E5~ . . . B4 . D5 .", OnE},
    {"A4~ . . . . B4 D5 E5", OnA, ". . E6 . . . . ."},
});

constexpr double LoopLength = Score.size() * BarLength;

struct Stereo {
    std::array<Signal, 2> sides{Signal(Rate), Signal(Rate)};

    float Peak() const { return std::max(sides[0].Peak(), sides[1].Peak()); }

    /// `pan` runs from -1, left, to 1, right.
    void Add(double at, const Signal& note, double gain, double pan)
    {
        sides[0].Add(at, note, gain * std::sqrt((1 - pan) / 2));
        sides[1].Add(at, note, gain * std::sqrt((1 + pan) / 2));
    }
};

/// Calls `play(seconds, hertz, touch, stress)` for each note of one voice of the bar that starts at `start`.
template <typename Player>
void ReadVoice(const char* voice, double start, Player play)
{
    constexpr std::array Stress{1.0, 0.72, 0.86, 0.74, 0.94, 0.72, 0.84, 0.7};
    constexpr double Lilt = 0.014; // Seconds by which an off-beat is late.
    std::istringstream words(voice);
    std::size_t eighth = 0;
    for (std::string word; words >> word; ++eighth) {
        if (word == ".") {
            continue;
        }
        const Touch touch = word.ends_with('~') ? Touch::Vibrato : word.starts_with('/') ? Touch::SlideUp : Touch::Open;
        std::erase_if(word, [](char letter) { return letter == '~' || letter == '/'; });
        play(start + static_cast<double>(eighth) * Eighth + (eighth % 2 == 1 ? Lilt : 0), Pitch(word), touch,
             Stress.at(eighth));
    }
}

void PlayBar(Stereo& mix, const Bar& bar, double start)
{
    constexpr double Behind =
        0.018; // The melody follows the bass by a hair, as two hands do; it also spreads the peaks.
    ReadVoice(bar.melody, start + Behind, [&mix](double at, double hertz, Touch touch, double stress) {
        mix.Add(at, Play.String(hertz, touch == Touch::Open ? 3.2 : 5, touch), stress, 0.2);
    });
    ReadVoice(bar.accompaniment, start, [&mix](double at, double hertz, Touch touch, double stress) {
        mix.Add(at, Play.String(hertz, 5, touch), 0.55 * stress, -0.3);
    });
    ReadVoice(bar.chimes, start, [&mix](double at, double hertz, Touch, double stress) {
        mix.Add(at, Play.Chime(hertz, 3), 0.17 * stress, 0.5);
    });
}

/// Makes the mix loud, as the game plays it softly: the tips of the plucks are rounded off rather than clipped.
void Master(Stereo& mix)
{
    constexpr float Drive = 0.9f;
    const float peak = mix.Peak();
    for (Signal& side : mix.sides) {
        for (float& sample : side.samples) {
            sample = std::tanh(Drive * sample / peak);
        }
        // The filter rings on past the end, and that too belongs at the start.
        side.Add(LoopLength, Signal(Rate, 0.5)).LowPass(3800).HighPass(60).WrapAround(LoopLength);
    }
    const double gain = GainOf(-1.2) / mix.Peak();
    for (Signal& side : mix.sides) {
        side.Scale(gain);
    }
}

} // namespace

Clip MakeMusic()
{
    constexpr std::size_t BarsInSection = 8;
    Stereo mix;
    for (std::size_t bar = 0; bar < Score.size(); ++bar) {
        const double start = static_cast<double>(bar) * BarLength;
        PlayBar(mix, Score[bar], start);
        if (bar % BarsInSection == 0) {
            mix.Add(start, Play.Bowl(Pitch("D4"), 9), 0.2, 0);
        }
    }
    double roomSize = 1.6;
    for (Signal& side : mix.sides) {
        side.Reverberate(0.3, 2.4, roomSize).WrapAround(LoopLength);
        roomSize *= 1.09;
    }
    Master(mix);
    return {"mahjong_level_bgm", {mix.sides.begin(), mix.sides.end()}, true};
}

} // namespace mahjong::sound
