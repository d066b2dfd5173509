/// Uses the game without rhyme or reason: as a hasty, a careless or a curious player would, and as a cat would. What it
/// does follows from its seed and from what is on the screen, so the same game and seed give the same run.
#pragma once

#include "core/Random.h"
#include "drive/Driver.h"
#include "support/TestPlayer.h"

#include <map>
#include <string>

namespace mahjong {

class Monkey {
public:
    /// Stops the game, in good order or not, and boots it again in the same `Driver`'s place.
    using Reboot = std::function<void(bool isKill, Seconds away)>;

    Monkey(Driver& game, std::uint64_t seed, Reboot reboot);

    /// One action, and the pause after it. Says what it was.
    std::string Act();

private:
    /// How often each kind of action comes up, and how long the pauses are. A mood lasts for some dozens of actions.
    struct Mood {
        int pairs;    ///< Matches on the way to a win.
        int anyPairs; ///< Matches without a plan, which is how levels are lost.
        int buttons;
        int mischief; ///< Everything else that a finger or a key does.
        int interruptions;
        float longestPause; ///< Seconds.
    };

    std::string TakePair(bool isPlanned);
    std::string TapButton();
    std::string DoMischief();
    std::string HoldAndMeddle();
    std::string Interrupt();

    Vec2 AnyPoint();
    Vec2 AnyTarget(); ///< A tile or a button, if there is one.
    Seconds AnyTimeAway();

    Driver& m_Game;
    Random m_Random;
    Reboot m_Reboot;
    TestPlayer m_Player;
    Mood m_Mood{};
    int m_MoodActionsLeft = 0;
    std::map<std::string, int> m_Taps; ///< By button.
};

} // namespace mahjong
