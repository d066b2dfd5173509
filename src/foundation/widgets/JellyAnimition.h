/// Makes its node wobble like jelly for as long as it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class JellyAnimition : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mahjong
