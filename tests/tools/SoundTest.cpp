/*
 * Tests the checks that every sound must pass, and the instruments, limiter and sampler that make
 * the sounds. FaultOf puts a signal through FindFault as a clip with one variant, and Tone
 * supplies waves whose level and period are known exactly, so that a small change of length or
 * level brings out one fault. PitchBetween measures what the sampler really played.
 */
#include "sound/Clip.h"
#include "sound/Instruments.h"
#include "sound/Sampler.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mahjong::sound {
namespace {

using testing::HasSubstr;

// Enough for the low notes and tones here. The tests that use the sound font or filter at 6000 Hz
// need a higher rate, as a signal holds nothing above half its rate.
constexpr int Rate = 8000;

std::string FaultOf(const Signal& signal, bool loops = false)
{
    return FindFault({"test", {signal}, loops}).value_or("none");
}

// A cosine, so it starts at its full amplitude. A loop of whole periods therefore joins smoothly,
// and any other length jumps.
Signal Tone(int rate, double hertz, double seconds, double amplitude)
{
    Signal signal(rate, seconds);
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] = float(amplitude * std::cos(2 * std::numbers::pi * hertz * double(i) / rate));
    return signal;
}

/// Hertz of a low note between two moments, by its crossings of zero once its overtones are filtered away.
double PitchBetween(Signal signal, double from, double to)
{
    // Takes the signal by value because the filters change it. A wave crosses zero twice a period:
    // 440 Hz over 0.2 seconds gives 176 crossings, and 176 / 2 / 0.2 = 440. One crossing more or
    // less shifts that by 2.5 Hz, which the tolerances of 8 allow for. The moment to must lie
    // before the signal's last sample.
    signal.LowPass(500).LowPass(500).LowPass(500);
    int crossings = 0;
    for (std::size_t i = signal.Index(from); i < signal.Index(to); ++i)
        crossings += (signal.samples[i] < 0) != (signal.samples[i + 1] < 0);
    return crossings / 2.0 / (to - from);
}

TEST(Sound, AnEffectMustBeLevelAndFreeOfClicks)
{
    const Signal good = Instruments{Rate}.Bar(Pitch("A3")).Scale(0.2);
    EXPECT_EQ(FaultOf(good), "none");
    // Scale changes the signal itself, hence the copies.
    EXPECT_THAT(FaultOf(Signal(good).Scale(0.1)), HasSubstr("loudness"));
    EXPECT_THAT(FaultOf(Signal(good).Scale(3)), HasSubstr("loudness"));

    Signal cutShort = good;
    // At 220 Hz this is 11.22 periods, so the note breaks off in mid-swing.
    cutShort.samples.resize(good.Index(0.051));
    EXPECT_THAT(FaultOf(cutShort), HasSubstr("click"));
    Signal cutIn = good;
    // Without its first eight samples the note starts already in motion.
    cutIn.samples.erase(cutIn.samples.begin(), cutIn.samples.begin() + good.Index(0.001));
    EXPECT_THAT(FaultOf(cutIn), HasSubstr("click"));
    Signal spiked = good;
    spiked.samples[good.Index(0.3)] = 1;
    EXPECT_THAT(FaultOf(spiked), HasSubstr("clip"));
}

TEST(Sound, ATileClacksBrightlyFromSilenceAndIsNoClick)
{
    constexpr int FullRate = 44100;
    const Instruments play{FullRate};
    for (const Signal& stroke : {play.Ivory(1760), play.Ceramic(1975), play.Wood(587)}) {
        // Struck a little way into an effect, as in a clatter of tiles.
        Signal effect(FullRate, 0.05);
        for (const double at : {0.05, 0.07, 0.09})
            effect.Add(at, stroke);
        // Takes the smaller gain, so the effect is as loud as wanted unless its peak forbids it.
        // At loudness -26 and peak 0.5 the gains are about 2 and 1.59, and 1.59 wins.
        effect.Scale(std::min(GainOf(-20 - effect.Loudness()), GainOf(-2) / effect.TruePeak()));
        EXPECT_EQ(FaultOf(effect), "none");

        Signal contact = stroke;
        contact.samples.resize(stroke.Index(0.005));
        Signal bright = contact;
        // Filtered twice for a steeper cut; what is left above 6000 Hz may be at most 15 decibels
        // below the whole.
        bright.HighPass(6000).HighPass(6000);
        EXPECT_GT(bright.Level(), contact.Level() - 15) << "the first five thousandths of a second lack the click";
    }
}

TEST(Sound, ALoopMustRunIntoItsOwnStartAtTheLevelOfMusic)
{
    // A cosine's effective level is its amplitude divided by the root of 2, so this tone lies at
    // -12 decibels.
    const double level = std::sqrt(2) * GainOf(-12);
    EXPECT_EQ(FaultOf(Tone(Rate, 100, 60, level), true), "none");
    // Half a period too long: 6000.5 periods, so the wave ends at its trough and starts again at
    // its crest.
    EXPECT_THAT(FaultOf(Tone(Rate, 100, 60.005, level), true), HasSubstr("seam"));
    // 5990 whole periods join without a seam, so only the length is at fault.
    EXPECT_THAT(FaultOf(Tone(Rate, 100, 59.9, level), true), HasSubstr("too soon"));
    EXPECT_THAT(FaultOf(Tone(Rate, 100, 60, level * GainOf(-2)), true), HasSubstr("loudness"));
    EXPECT_THAT(FaultOf(Tone(Rate, 100, 60, level * GainOf(2)), true), HasSubstr("loudness"));
}

TEST(Sound, TheLimiterHoldsTheWaveUnderTheCeilingAndRoundTheLoop)
{
    // Loud tips across the join of the loop, with quiet between.
    Signal loop = Tone(Rate, 200, 4, 0.2);
    for (const double at : {0.0, 1.3, 3.99})
        loop.Add(at, Tone(Rate, 200, 0.02, 1.5).FadeOut(0.01));
    // The last tip runs from 3.99 to 4.01, past the end of the loop. It has to be wrapped before
    // the copy is taken, so that both signals have the same length and the limiter meets the loop
    // as it will be played.
    loop.WrapAround(4);
    const Signal before = loop;
    loop.Limit(GainOf(-1), 0.06, true);

    EXPECT_LE(loop.TruePeak(true), GainOf(-0.95));
    EXPECT_NEAR(loop.samples[loop.Index(2.5)], before.samples[before.Index(2.5)], 1e-4) << "quiet music is untouched";
    // The gain at the join moves no faster than anywhere else, so the loop has no new seam.
    Signal gain(Rate);
    // Divides output by input to recover the gain, leaving out samples near zero, where the
    // quotient means little. The first and last values kept are those on either side of the join.
    for (std::size_t i = 0; i < loop.samples.size(); ++i)
        if (std::abs(before.samples[i]) > 0.1)
            gain.samples.push_back(loop.samples[i] / before.samples[i]);
    EXPECT_NEAR(gain.samples.front(), gain.samples.back(), 0.05);
}

TEST(Sound, TheSoundFontPlaysEachNoteWhenAndWhereItIsBent)
{
    constexpr int FullRate = 44100;
    const int koto = 107;
    // Times count from the start of the note and bends are in semitones: the note starts at 0.2,
    // stays a whole tone low until 0.5 and is at its own pitch from 0.51.
    const std::vector<BendPoint> slide{{0, -2}, {0.3, -2}, {0.31, 0}};
    const Signal played = PlaySampled(MAHJONG_SOUND_FONT, FullRate,
                                      {{0.2, 1, koto, Key("A4"), 100, slide}, {0.5, 1, koto, Key("A3"), 1, {}}}, 1.2);

    Signal silence = played;
    silence.samples.resize(played.Index(0.2));
    EXPECT_EQ(silence.Peak(), 0);
    // Guards the check above, which a wholly silent result would pass too.
    EXPECT_GT(played.Peak(), 0.01);
    EXPECT_NEAR(PitchBetween(played, 0.3, 0.45), Pitch("G4"), 8) << "a whole tone below, while the bend holds";
    // The quiet A3 that starts later on a channel of its own neither bends the A4 nor is bent by it.
    EXPECT_NEAR(PitchBetween(played, 0.6, 0.8), Pitch("A4"), 8);

    EXPECT_THROW(PlaySampled("no such font", FullRate, {}, 1), std::runtime_error);
}

} // namespace
} // namespace mahjong::sound
