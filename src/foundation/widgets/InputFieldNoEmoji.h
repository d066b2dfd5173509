/// Keeps emoji, dingbats, and private or unassigned characters out of the input field on its node.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class InputFieldNoEmoji : public Component {
protected:
    void OnStart() override;
};

} // namespace mahjong
