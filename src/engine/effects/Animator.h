/// Named animations that a template defines and behaviour code sets off by trigger, one at a time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <map>
#include <string>

namespace mahjong {

/// Disabling it holds the animation where it is. Deactivating its node ends it; the default one then begins anew when
/// the node is next shown.
class Animator : public Component {
public:
    /// Sets the starting pose and fills the sequence; run anew each time the animation plays.
    using Clip = std::function<void(Sequence)>;

    Animator& AddClip(std::string trigger, Clip clip);

    /// The animation that plays without being asked.
    Animator& SetDefaultClip(Clip clip);

    /// Plays that animation from its start, in place of the current one: at once, or as soon as the animator runs.
    void SetTrigger(const std::string& trigger);
    /// Plays the current animation from its start.
    void Restart();
    bool IsPlaying() const { return m_Playing.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, Clip> m_Clips;
    std::string m_Current; ///< The default clip has the empty name.
    Sequence m_Playing;
    bool m_IsPending = true; ///< The current clip has yet to begin.
};

} // namespace mahjong
