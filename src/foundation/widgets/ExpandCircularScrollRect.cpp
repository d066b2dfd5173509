/*
 * Lays out a one-column list around a cell that may be open, by overriding the size, position and
 * range hooks of the recycling list. A click settles `m_IsExpand`, then `ShowExpandCell` records
 * the new cell, resizes the content and walks the cells, sliding, binding or releasing their
 * nodes. The hooks read the open state, so it has to be set before anything is measured.
 */
#include "foundation/widgets/ExpandCircularScrollRect.h"

#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace mahjong {

namespace {

constexpr Seconds ShiftTime = 0.3s;

} // namespace

void ExpandCircularScrollRect::Init(Fill fill)
{
    m_Row = 1;
    m_FunCallback = std::move(fill);
    OnInit();
}

void ExpandCircularScrollRect::ShowList(int num, int index, bool isOpen, int indexNotCanOpen)
{
    if (num < 1)
        return;
    m_IndexNotCanOpen = indexNotCanOpen;
    index = std::clamp(index, 0, num - 1);
    // For the cell that can't open, the earlier open state stays as it was.
    if (index != indexNotCanOpen) {
        m_IsExpand = isOpen;
        if (isOpen)
            m_CurOpenIndex = index;
    }
    ShowList(num, index);
    m_IsClearList = true;
}

void ExpandCircularScrollRect::OnClickCell(int index, bool isExpand)
{
    if (index == m_IndexNotCanOpen)
        return;
    // Before a first cell has been opened, a click flips the state. After that, a cell that isn't
    // open opens, and `isExpand` decides for the one that is.
    m_IsExpand = m_CurOpenIndex == -1 ? !m_IsExpand : !IsOpen(index) || isExpand;
    ShowExpandCell(index);
}

void ExpandCircularScrollRect::ShowExpandCell(int index)
{
    if (index < 0 || index >= int(m_CellInfos.size()) || !m_CellInfos[index].obj)
        return;
    // The previous cell is kept because its node has to be told that it closed.
    const int previous = std::exchange(m_CurOpenIndex, index);
    CulContentSize(m_MaxCount);
    for (int i = 0; i < int(m_CellInfos.size()); ++i) {
        CellInfo& cell = m_CellInfos[i];
        cell.pos = CulCellPosition(i);
        if (!IsInView(cell)) {
            ReleaseCell(cell);
            continue;
        }
        const bool needInit = !cell.obj;
        if (needInit)
            BindCell(cell);
        else
            AnchorMoveTo(cell.obj, cell.pos, ShiftTime);
        // A node from the pool still shows whichever item it showed last.
        if (const bool isToggled = i == previous || i == index; isToggled || needInit)
            FuncCallback(cell, isToggled, needInit);
    }
}

void ExpandCircularScrollRect::FuncCallback(CellInfo info, bool isShowAni, bool needInit)
{
    if (info.obj)
        m_FunCallback(*info.obj, info.Index, needInit, IsOpen(info.Index), isShowAni);
}

Vec2 ExpandCircularScrollRect::CulCellPosition(int index) const
{
    // Cells after the open one move on by the panel with a gap on either side, less one ordinary
    // gap: height 100, tips spacing 8 and spacing 5 give 108 + 8 - 5 = 111.
    const float extra = m_IsExpand && index > m_CurOpenIndex ? PanelLength() + m_TipsSpacing - m_Spacing : 0;
    return CircularScrollRect::CulCellPosition(index) + Forward(m_Spacing + extra);
}

void ExpandCircularScrollRect::CulContentSize(int num)
{
    SetContentLength(LengthOf(num) + (m_IsExpand ? PanelLength() : 0));
}

bool ExpandCircularScrollRect::IsOutRange(float pos, int index) const
{
    // An open cell leaves at the start only once its panel has gone too: a cell of 80 with a panel
    // length of 108 goes below -188. At the far end, one panel length of extra room is allowed.
    const float depth = DepthInView(pos);
    const float length = Along(m_CellSize) + (IsOpen(index) ? PanelLength() : 0);
    return depth < -length || depth > Along(Owner().Size()) + PanelLength();
}

void ExpandCircularScrollRect::SetPoolsObj(Node& cell)
{
    KillTweens(cell); // A shift still under way would drag the node off its next place.
    CircularScrollRect::SetPoolsObj(cell);
}

} // namespace mahjong
