/// Keeps emoji, dingbats, and private or unassigned characters out of the input field on its node, and characters that
/// none of the game's fonts draws, which would show as boxes.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace mahjong {

class InputFieldNoEmoji : public Component {
public:
    /// When characters that no font draws have been taken out; emoji and the rest go without a word.
    Multicast<> UndrawnRefused;

protected:
    void OnStart() override;
};

} // namespace mahjong
