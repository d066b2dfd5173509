/// The things in the tea house that make a sound. Each call gives one stroke, from silence to silence, peaking at 1.
#pragma once

#include "Signal.h"

#include <string_view>

namespace mahjong::sound {

/// Hertz of a natural or sharp note such as "A4" or "F#5".
double Pitch(std::string_view note);

/// What the left hand does to a zither string after the right has plucked it.
enum class Touch { Open, Vibrato, SlideUp };

struct Instruments {
    int rate = 0; ///< Samples a second.

    /// A knock on a hollow wood block.
    Signal Wood(double hertz) const;
    /// One tile set against another.
    Signal Ceramic(double hertz) const;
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
