/// A row of the activity map: two levels and the path through them, winding out to the left or to the right.
#pragma once

#include "game/activity/ActLevelBtn.h"

#include <array>
#include <span>

namespace mahjong {

class ActItemWay;

/// What a row is to show.
struct ActRowInfo {
    bool left = false;
    const Sprite* decoration = nullptr;
    int hiddenWays = 0; ///< How many of its two ways, from the top, lead nowhere: the last row's do.
    std::span<const ActLevelData> levels;
    Action clickAction;
};

/// The row as it winds to one side.
class ActLevelContentUI : public Component {
public:
    void Build(bool left);
    void InitUI(const ActRowInfo& row);

    /// The way that leaves the first or the second button; null for any other index.
    ActItemWay* GetActItemWay(int index) const;
    /// -1 when the row doesn't show that level.
    int IndexOf(int level) const;
    ActLevelBtn* GetActLevelBtn(int level) const;
    void HideAllBtnEffect();

private:
    Ref<Image> m_Icon;
    std::array<Ref<ActLevelBtn>, 2> m_LevelBtnList; ///< In the middle, then at the side.
    Ref<ActItemWay> m_ActItemWay1;
    Ref<ActItemWay> m_ActItemWay2;
};

class ActLevelItem : public Component {
public:
    static constexpr Vec2 Size{980, 380};

    void Build();
    void InitUI(const ActRowInfo& row);

    /// The way that leaves a level, and its button; null when the row doesn't show that level.
    ActItemWay* GetActItemWay(int level) const { return Shown().GetActItemWay(Shown().IndexOf(level)); }
    ActLevelBtn* GetActLevelBtn(int level) const { return Shown().GetActLevelBtn(level); }
    void HideAllBtnEffect();

private:
    ActLevelContentUI& Shown() const { return m_Left ? *m_LeftUI : *m_RightUI; }

    Ref<ActLevelContentUI> m_LeftUI;
    Ref<ActLevelContentUI> m_RightUI;
    bool m_Left = false;
};

} // namespace mahjong
