/// Five star buttons in a row, which runs from right to left in Arabic.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace mahjong {

class ButtonTouchEffect;

class StarRow : public Component {
public:
    static constexpr int StarCount = 5;

    void Build();

    /// `onRated` gets the number of the star that is tapped, from 1.
    void Listen(const Callback<int>& onRated);

    /// Lights the first `count` stars.
    void Show(int count);

private:
    std::array<Ref<ButtonTouchEffect>, StarCount> m_BtnStarLists;
};

} // namespace mahjong
