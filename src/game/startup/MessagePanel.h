/// A toast: grows in, stays a second or as long as it is told, fades and destroys itself. It takes no taps.
#pragma once

#include "core/Seconds.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace mahjong {

class Text;

class MessagePanel : public Component {
public:
    static constexpr const char* Path = "Prefabs/MessagePanel";

    void Build();
    void Show(std::string_view text, Seconds hold = 1s);

private:
    void FitToText();
    void KeepClearOfTitle();

    Ref<Text> m_MessageText;
    Ref<Node> m_Rect;
};

} // namespace mahjong
