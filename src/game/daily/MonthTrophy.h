/// A month's trophy, as the daily screen and the trophy wall both show it: dull until the month is complete.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class DailyPuzzleMonthData;
class Image;

class MonthTrophy : public Component {
public:
    static constexpr Vec2 Size{320, 400};

    void Build();
    void Show(const DailyPuzzleMonthData& month);

    /// Shown only with a won trophy.
    Node& WonPart() const { return *m_CtnIconOn; }

private:
    Ref<Image> m_ImgIconOff;
    Ref<Node> m_CtnIconOn;
    Ref<Image> m_ImgIconOnDi; ///< The base.
    Ref<Image> m_ImgIconOnLine;
    Ref<Image> m_ImgIconOn;
};

} // namespace mahjong
