/// Keeps a node, whose parent covers the screen, stretched over the part that no notch or system bar hides.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class SafeArea : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace mahjong
