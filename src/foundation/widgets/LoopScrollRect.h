/// A vertical list of equally tall rows that keeps about one screenful of row nodes, and moves those that leave at one
/// end to the other, one row at each end a frame.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

#include <deque>

namespace mahjong {

enum class ShowPlaceType { Top, Center };

/// Base of the component on each row's node.
class LoopScrollRectItem : public Component {
public:
    float Width = 0;
    float Height = 0;

    virtual void RefreshItem(int /*index*/) {}
};

class LoopScrollRect : public Component {
public:
    // ---- Set by the template
    Template ItemCell;          ///< Builds a row, with its size and a `LoopScrollRectItem`.
    Ref<ScrollView> ScrollRect; ///< Whose content holds the rows.
    float Spacing = 10;
    ShowPlaceType CurShowPlace = ShowPlaceType::Top; ///< Where a row that is asked for ends up.
    float Top = 0;
    float Bottom = 0;

    /// Builds the list for `count` rows and shows one of them. These four ignore an index outside the list.
    void RefreshScrollView(int index, int count);
    void RefreshItemByIndex(int index);
    void MoveToItemByIndex(int index, Seconds delay);
    /// Where the content is when it shows the row. Also ends a fling.
    Vec2 GetItemAnchoredPositionByIndex(int index);

    /// Adds one row node to the pool.
    void AddItem();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { StopMove(); }

private:
    bool HasRow(int index) const { return index >= 0 && index < DataCount; }
    float LineHeight();
    Node& FirstItem();
    Node& MakeItem();
    Node* PopItem();
    void PushItem(Node& item);
    void UpdateItem(int index, Node& item);
    void RecycleAll();
    void ResizePool();
    void ShowRowsAt(Vec2 position);
    void Validate();
    void StopMove();
    Routine ResumeRecycling();
    Routine Move(Vec2 start, Vec2 target, Seconds duration);

    Ref<Node> m_FirstItem; ///< Gives the rows' height, so it is never destroyed.
    bool m_IsFirstItemUsed = false;
    std::deque<Ref<Node>> Items;       ///< The pool.
    std::deque<Ref<Node>> VisualItems; ///< Rows `StartIndex` up to `LastIndex`.
    int DataCount = 0;
    float TotalHeight = 0; ///< Of the view, at the last refresh.
    int VisualNums = 0;    ///< How many row nodes there are.
    int StartIndex = 0;
    int LastIndex = 0;
    bool IsData = false;        ///< Recycling is on.
    bool IsMoveToAning = false; ///< A move has disabled the scroll view.
    RoutineHandle m_Coroutine;
};

} // namespace mahjong
