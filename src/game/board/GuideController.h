/// The tutorial: three small fixed boards that take the place of main level 1 the first time it is played.
#pragma once

#include "foundation/util/Singleton.h"
#include "rules/CardPosition.h"
#include "rules/GameMode.h"

#include <optional>
#include <vector>

namespace mahjong {

class Card;

class GuideController : public Singleton<GuideController> {
public:
    static constexpr int LayerCount = 2; ///< Of the tutorial's boards.

    /// Whether the level on screen is the tutorial.
    bool IsGuide() const;
    /// Whether starting that level would give the tutorial.
    bool IsGuideLevel(GameMode mode, int level) const;

    /// The board in play, 0 to 2; 3 once all are cleared. Never stored: an interrupted tutorial starts over.
    int guideStep() const { return m_GuideStep; }
    const CardPositions& GetGuideGroupLists() const;
    const std::vector<int>& GetGuildCardValueLists() const;

    /// Shows the text of the board that has just landed, and on the first board the hand.
    void StartGuide();
    void EndGuide();

    /// On the first board only the tile under the hand may be tapped.
    bool IsGuideClick(const Card& card) const;
    void OnNextCardPoint();
    /// Shows the hand at the first board's tile of that index, or hides it.
    void SetGuildObjState(bool state, int index);

    /// The guide to flowers (main level 4) or seasons (level 6) is showing.
    bool m_IsSpecialCardGuide = false;

private:
    void OnInit() override;
    void PointAt(int index);

    int m_GuideStep = 0;
    std::optional<CardPosition> m_ClickPoint;
};

} // namespace mahjong
