/// A long list or grid of equal cells in which only those in view have nodes; the nodes are reused as it scrolls.
///
///     auto& list = root.AddChild("m_List").SetSize({900, 1200}).Add<CircularScrollRect>();
///     list.m_CellGameObject = TemplateOf<RankItem>();
///     list.Init(Bind(this, &RankPanel::FillRow));
///     list.ShowList(count, 0);
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace mahjong {

using e_Direction = Axis;

/// Works with the scroll view on its node, and adds one if there is none.
class CircularScrollRect : public Component {
public:
    struct CellInfo {
        Vec2 pos{0, 0}; ///< Of its top left corner, from the content's.
        Ref<Node> obj;  ///< Empty while the cell is out of view.
        int Index = 0;
    };

    // ---- Set by the template, before `Init`
    float m_Spacing = 0;
    Template m_CellGameObject; ///< Builds a cell, and gives its node the cell's size.
    int m_Row = 1;             ///< Cells across the scrolling direction.
    float Top = 0;             ///< Margins along the scrolling direction.
    float Bottom = 0;
    e_Direction m_Direction = e_Direction::Vertical;
    bool m_SetSiblingIndex = false; ///< Later cells are drawn over earlier ones,
    bool m_SiblingReversal = false; ///< or the other way round.

    /// `fill` makes a cell's node show the item with that index.
    void Init(Callback<Node&, int> fill);

    /// Lays out `num` items and scrolls to `index`. Does nothing for an empty list.
    void ShowList(int num, int index = 0);

    /// Fills again what is in view.
    virtual void UpdateList();
    void UpdateCell(int index);

    /// Takes the nodes from cells that have left the view and gives them to those that have entered it.
    void UpdateCheck();

    void SetPosition(int index);
    void TweenMoveToPos(int index, Seconds delayTime);

    /// Where the content is when it shows `index`. With `isSub` a vertical list counts from the item before.
    virtual Vec2 CulContentPosition(int index, bool isSub) const;

    /// How many whole cells the view was high at first.
    int GetCellCount() const;
    std::vector<CellInfo>& GetCellInfos() { return m_CellInfos; }
    void UpdateSiblingIndex();

protected:
    void OnInit();
    void OnLateUpdate() override;
    void OnDisable() override;

    virtual void FuncCallback(CellInfo info, bool isShowAni, bool needInit);
    virtual Vec2 CulCellPosition(int index) const;
    virtual void CulContentSize(int num);
    virtual void ScrollRectListener(Vec2) { UpdateCheck(); }
    /// `pos` is the cell's coordinate along the scrolling direction.
    virtual bool IsOutRange(float pos, int index) const;
    virtual Node& GetPoolsObj();
    virtual void SetPoolsObj(Node& cell);

    bool IsVertical() const { return m_Direction == e_Direction::Vertical; }
    float Along(Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }
    /// How far a point that lies `length` down or to the right of the content's corner is from it.
    Vec2 Forward(float length) const { return IsVertical() ? Vec2(0, -length) : Vec2(length, 0); }
    float LengthOf(int num) const;
    void SetContentLength(float length);
    /// How far the start of a cell lies past the view's top or left edge.
    float DepthInView(float pos) const;

    bool IsInView(const CellInfo& cell) const { return !IsOutRange(Along(cell.pos), cell.Index); }
    /// True when it had no node before.
    bool BindCell(CellInfo& cell);
    void ReleaseCell(CellInfo& cell);

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_Content;
    Vec2 m_CellSize{0, 0};
    std::vector<CellInfo> m_CellInfos;
    int m_MaxCount = -1;        ///< -1 before the first list.
    bool m_IsClearList = false; ///< Every `ShowList` binds all cells afresh.

private:
    Node& MakeCell();
    void ReleaseHiddenCells();
    Routine MoveTo(Vec2 target, Seconds duration);

    Callback<Node&, int> m_FunCallback;
    std::vector<Ref<Node>> poolsObj; ///< The last one returned is the first reused.
    RoutineHandle m_Coroutine;
    bool m_IsMoving = false; ///< The move has disabled the scroll view.
    float m_PlaneHeight = 0;
    Vec2 m_ViewSize{0, 0}; ///< When the content was last sized.
};

} // namespace mahjong
