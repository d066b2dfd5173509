/// Owns and plays the tweens that are in no sequence.
#pragma once

#include "core/Seconds.h"

#include <memory>
#include <vector>

namespace mahjong {

class Node;
class TweenState;

class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { m_Tweens.push_back(std::move(tween)); }

    /// Tweens made from now on are not advanced in this frame, whose time had passed before they existed.
    void BeginFrame() { m_DueCount = m_Tweens.size(); }
    /// While the game is held, only the tweens of nodes that run while it is held.
    void Advance(Seconds delta, bool isGameHeld = false);

    void Kill(const Node& target, bool complete);
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> m_Tweens;
    std::size_t m_DueCount = 0;
};

} // namespace mahjong
