/// The music: a slow air for koto in D pentatonic, 24 bars in the form A A' B, over a rocking harp, with a celesta
/// now and then. The notes are written here; the sound font plays them, and the room, the loop and the level are ours.
#include "Clip.h"
#include "Instruments.h"
#include "Sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace mahjong::sound {
namespace {

constexpr int Rate = 44100;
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
// Seconds by which every note is late, so that the loop turns over in the ringing of the last bar, not on a pluck.
constexpr double Lead = 0.06;

// General MIDI programs.
constexpr int Celesta = 8;
constexpr int Harp = 46;
constexpr int Koto = 107;

/// Calls `play(seconds, key, touch, stress)` for each note of one voice of the bar that starts at `start`.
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
        play(start + static_cast<double>(eighth) * Eighth + (eighth % 2 == 1 ? Lilt : 0), Key(word), touch,
             Stress.at(eighth));
    }
}

/// The left hand's bend, as the synthesiser is told it.
std::vector<BendPoint> BendOf(Touch touch, double seconds)
{
    constexpr double Step = 0.01;
    std::vector<BendPoint> bend;
    if (touch != Touch::Open) {
        for (double time = 0; time < seconds; time += Step) {
            // The hand lets go gently, so that the string is back on its key before the key is let go.
            bend.push_back({time, Bend(touch, time) * std::min(1.0, (seconds - time) / 0.5)});
        }
        bend.push_back({seconds, 0});
    }
    return bend;
}

int Velocity(double loudness)
{
    return std::clamp(static_cast<int>(std::lround(127 * loudness)), 1, 127);
}

void PlayBar(std::vector<Note>& notes, const Bar& bar, double start)
{
    constexpr double Behind = 0.018; // The melody follows the bass by a hair, as two hands do.
    ReadVoice(bar.melody, start + Behind, [&notes](double at, int key, Touch touch, double stress) {
        const double seconds = touch == Touch::Open ? 3.2 : 5;
        // The left hand works in the first seconds only, while the string still sounds.
        notes.push_back({at, seconds, Koto, key, Velocity(0.62 * stress), BendOf(touch, std::min(seconds, 2.5))});
    });
    ReadVoice(bar.accompaniment, start, [&notes](double at, int key, Touch, double stress) {
        notes.push_back({at, 5, Harp, key, Velocity(0.62 * stress), {}});
    });
    ReadVoice(bar.chimes, start, [&notes](double at, int key, Touch, double stress) {
        notes.push_back({at, 3, Celesta, key, Velocity(0.4 * stress), {}});
    });
}

/// Brings the music to the level of finished game music, which the game plays at an eighth of full volume so that it
/// sits under the effects. The louder phrases are eased down first, so that the limiter has only the tips of the
/// plucks to hold under the ceiling and lets each note ring on at once.
void Master(Signal& music)
{
    constexpr double Level = -12;    // dB of full scale, over the whole loop.
    constexpr double Ceiling = -1.1; // The true peak, with a little to spare for the rounding to 16 bits.
    constexpr double Release = 0.06; // Seconds: a pluck's tip, not its ringing.
    music.Compress(music.Level() + 3, 2.5, true);
    double gain = Level - music.Level();
    for (int round = 0; round < 8; ++round) {
        Signal trial = music;
        trial.Scale(GainOf(gain)).Limit(GainOf(Ceiling), Release, true);
        const double error = Level - trial.Level();
        if (std::abs(error) < 0.05 || round == 7) {
            music = std::move(trial);
            return;
        }
        gain += error;
    }
}

} // namespace

Clip MakeMusic(const std::filesystem::path& font)
{
    constexpr double Tail = 12; // Seconds that the last notes may ring on past the end, to be folded onto the start.
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < Score.size(); ++bar) {
        PlayBar(notes, Score[bar], Lead + static_cast<double>(bar) * BarLength);
    }
    Signal music = PlaySampled(font, Rate, notes, LoopLength + Tail);
    music.Reverberate(0.25, 2.4, 1.6).HighPass(40).WrapAround(LoopLength);
    Master(music);
    return {"mahjong_level_bgm", {std::move(music)}, true};
}

} // namespace mahjong::sound
