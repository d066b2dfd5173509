/*
 * Answers which cells hold a cell down, in two separate ways. CellData follows neighbour links
 * that the caller has set up and skips those marked as taken off. The free functions use no links:
 * they compare the centres of footprints through ContactOf, from the game's rules. Links are plain
 * pointers in both directions, so moving or destroying a linked cell leaves its neighbours
 * pointing at nothing valid.
 */
#include "editor/CellData.h"

#include "rules/FreeTile.h"

#include <algorithm>

namespace mahjong::LevelEditor {
namespace {

using Direction = CellData::Direction;
using enum CellData::Direction;

// Both tables follow the order of the Direction enum, as m_Neighbours does; Opposites is indexed
// by direction, so High gives Low.
constexpr Direction Directions[] = {Left, Right, High, Low};
constexpr Direction Opposites[] = {Right, Left, Low, High};

void AddOnce(CellData::List& list, CellData* cell)
{
    if (std::ranges::find(list, cell) == list.end())
        list.push_back(cell);
}

} // namespace

void CellData::SetCoveredList(List left, List right, List high, List low)
{
    m_Neighbours = {std::move(left), std::move(right), std::move(high), std::move(low)};
    // Called for their side effect: they store m_IsTop and m_IsCovered from the new lists. Later
    // changes to links or m_IsFind don't refresh these flags until the two are called again.
    IsTop();
    IsCovered();
}

void CellData::AddCell(CellData& cell, Direction direction)
{
    AddOnce(m_Neighbours[int(direction)], &cell);
}

void CellData::RemoveCard(CellData& cell, Direction direction)
{
    std::erase(m_Neighbours[int(direction)], &cell);
}

// Links are one-way until this runs. It reads this cell's own lists, so they must be filled first;
// running it twice adds nothing, thanks to AddOnce.
void CellData::AddCard()
{
    for (const Direction direction : Directions) {
        for (CellData* neighbour : m_Neighbours[int(direction)])
            neighbour->AddCell(*this, Opposites[int(direction)]);
    }
}

bool CellData::IsTopCovered() const
{
    return !Present(High).empty();
}

bool CellData::IsLeftRightCovered() const
{
    // One free side is enough to slide a tile out, so both must be occupied.
    return !Present(Left).empty() && !Present(Right).empty();
}

bool CellData::CheckIsCovered() const
{
    return IsTopCovered() || IsLeftRightCovered();
}

std::vector<IntVector3> CellData::GetCoverPosList(bool contain) const
{
    std::vector<IntVector3> positions(contain ? 1 : 0, m_Pos);
    AppendPositions(High, positions);
    // A neighbour on one side alone doesn't hold the cell, so it isn't listed.
    if (IsLeftRightCovered()) {
        AppendPositions(Left, positions);
        AppendPositions(Right, positions);
    }
    return positions;
}

std::vector<IntVector3> CellData::GetHighPosList() const
{
    std::vector<IntVector3> positions;
    AppendPositions(High, positions);
    return positions;
}

IntVector3 CellData::GetTopActiveCardOfThis(int height) const
{
    // Starting from its own layer covers the case of nothing above. On layer 2 with cells on 3 and
    // 4 above, a height of 1 gives 5.
    int top = m_Pos.z;
    for (const IntVector3 above : GetHighPosList())
        top = std::max(top, above.z);
    return {m_Pos.x, m_Pos.y, top + height};
}

void CellData::GetAroundList(List& list) const
{
    for (const Direction direction : Directions) {
        for (CellData* neighbour : Present(direction))
            AddOnce(list, neighbour);
    }
}

CellData::List CellData::Present(Direction direction) const
{
    // Filters a copy, so the links stay and a cell counts again once its m_IsFind is cleared.
    List present = m_Neighbours[int(direction)];
    std::erase_if(present, [](const CellData* cell) { return cell->m_IsFind; });
    return present;
}

void CellData::AppendPositions(Direction direction, std::vector<IntVector3>& positions) const
{
    for (const CellData* cell : Present(direction))
        positions.push_back(cell->m_Pos);
}

// m_Size holds half extents, so x 4 with half width 1 spans 3 to 5, and Center gets back exactly
// 4. The -1 makes m_TopZ the last layer taken.
XyzRange::XyzRange(const CellData& cell)
    : m_MinX(cell.m_Pos.x - cell.m_Size.x), m_MaxX(cell.m_Pos.x + cell.m_Size.x), m_MinY(cell.m_Pos.y - cell.m_Size.y),
      m_MaxY(cell.m_Pos.y + cell.m_Size.y), m_PosZ(cell.m_Pos.z), m_TopZ(cell.m_Pos.z + cell.m_Size.z - 1)
{
}

std::vector<XyzRange> GetAllCellRange(const std::vector<CellData>& cells)
{
    return {cells.begin(), cells.end()};
}

// Footprints carry no m_IsFind, so every range passed in counts, even that of a cell taken off.
bool CheckIsCovered(const std::vector<XyzRange>& ranges, IntVector3 position)
{
    Contacts contacts;
    for (const XyzRange& other : ranges)
        contacts.Add(ContactOf({position.x, position.y, position.z}, other.Center()));
    return contacts.IsBlocked();
}

bool IsHighCovered(const XyzRange& range, const XyzRange& other)
{
    return ContactOf(range.Center(), other.Center()) == Contact::Above;
}

bool IsLeftCovered(const XyzRange& range, const XyzRange& other)
{
    return ContactOf(range.Center(), other.Center()) == Contact::Left;
}

bool IsRightCovered(const XyzRange& range, const XyzRange& other)
{
    return ContactOf(range.Center(), other.Center()) == Contact::Right;
}

bool CheckHasIntersection(int start1, int end1, int start2, int end2)
{
    // The span that starts first must reach past the start of the other: 1 to 3 meets 2 to 4,
    // while 0 to 2 does not.
    return start1 < start2 ? start2 < end1 : start1 < end2;
}

} // namespace mahjong::LevelEditor
