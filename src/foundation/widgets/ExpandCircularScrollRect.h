/// A recycling list of one column in which one cell at a time can open a panel after itself.
#pragma once

#include "foundation/widgets/CircularScrollRect.h"

namespace mahjong {

class ExpandCircularScrollRect : public CircularScrollRect {
public:
    /// The cell's node, its index, whether the node is newly bound, whether the cell is open, whether to animate.
    using Fill = Callback<Node&, int, bool, bool, bool>;

    float m_ExpandTipsHeight = 0; ///< Of the panel.
    float m_TipsSpacing = 0;      ///< Before and after it.

    void Init(Fill fill);

    using CircularScrollRect::ShowList;
    void ShowList(int num, int index, bool isOpen, int indexNotCanOpen);

    /// Opens the cell. When it is open already, `isExpand` says whether it stays so.
    void OnClickCell(int index, bool isExpand);

protected:
    void FuncCallback(CellInfo info, bool isShowAni, bool needInit) override;
    Vec2 CulCellPosition(int index) const override;
    void CulContentSize(int num) override;
    bool IsOutRange(float pos, int index) const override;
    void SetPoolsObj(Node& cell) override;

private:
    void ShowExpandCell(int index);
    bool IsOpen(int index) const { return m_IsExpand && index == m_CurOpenIndex; }
    float PanelLength() const { return m_ExpandTipsHeight + m_TipsSpacing; }

    bool m_IsExpand = false;
    int m_CurOpenIndex = -1; ///< Stays on the cell that was open last.
    int m_IndexNotCanOpen = -1;
    Fill m_FunCallback;
};

} // namespace mahjong
