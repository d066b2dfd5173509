/// What the user does, as a window reports it or a test stages it.
#pragma once

#include "core/Math.h"

#include <string>
#include <variant>

namespace mahjong {

/// Escape is also the phone's back key. Letters are `Key('p')`, in lower case.
enum class Key { Escape = 256, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct PointerInput {
    enum class Phase {
        Move,
        Down,
        Up,
        Leave, ///< The mouse has left the window, or the finger the glass.
    };

    Phase phase = Phase::Move;
    Vec2 position{0, 0}; ///< Pixels from the bottom left corner.
};

struct WheelInput {
    Vec2 notches{0, 0}; ///< Positive to the right and away from the user.
};

struct KeyInput {
    Key key = Key::Escape;
    bool withControl = false;
    bool withShift = false;
    bool isRepeat = false; ///< The key is being held.
};

struct TextInput {
    std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

} // namespace mahjong
