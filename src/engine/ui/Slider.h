/// A value from 0 to 1, shown from left to right. It is a progress bar until it is given a handle to drag.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class Image;

class Slider : public Component {
public:
    Multicast<float> ValueChanged;

    float Value() const { return m_Value; }
    Slider& SetValue(float value);

    /// A node that is stretched over the value's share of its parent, so that a sliced bar keeps its round end.
    Slider& SetFill(Node& fill);
    /// An image that is cut off at the value instead.
    Slider& SetFill(Image& fill);
    /// A node that rides on the value along its parent, and by which the player can drag it.
    Slider& SetHandle(Node& handle);

private:
    void Show();

    Ref<Node> m_Fill;
    Ref<Image> m_FillImage;
    Ref<Node> m_Handle;
    float m_Value = 0;
};

} // namespace mahjong
