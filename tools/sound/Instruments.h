/// The things in the tea house that make a sound. Each call gives one stroke, from silence to silence, peaking at 1.
#pragma once

#include "Signal.h"

#include <string_view>

namespace mahjong::sound {

/// The MIDI key of a natural or sharp note such as "A4" or "F#5": 69 for A4.
int Key(std::string_view note);
/// Hertz of a natural or sharp note.
double Pitch(std::string_view note);

/// What the left hand does to a zither string after the right has plucked it.
enum class Touch { Open, Vibrato, SlideUp };

/// How far a string is off its pitch, in semitones, `time` seconds after the pluck.
double Bend(Touch touch, double time);

struct Instruments {
    int rate = 0; ///< Samples a second.

    /// A knock on a hollow wood block, or a tile on the wooden table.
    Signal Wood(double hertz) const;
    /// A hard glazed tile against another.
    Signal Ceramic(double hertz) const;
    /// The ivory face of a tile against another: duller than ceramic and shorter.
    Signal Ivory(double hertz) const;
    /// A tuned wooden bar under a soft mallet.
    Signal Bar(double hertz) const;
    /// A small bell that dies away in `seconds`.
    Signal Chime(double hertz, double seconds) const;
    /// A bronze bowl with a slow beat in its hum.
    Signal Bowl(double hertz, double seconds) const;
    /// A plucked zither string.
    Signal String(double hertz, double seconds, Touch touch = Touch::Open) const;
    /// Paper, cloth or a sliding panel: a breath of noise that glides from one pitch to another.
    Signal Swish(double fromHertz, double toHertz, double seconds) const;
};

} // namespace mahjong::sound
