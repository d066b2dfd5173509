/// The editor's model of a layout: a cell for each tile, with its footprint and, if they are given, its neighbours.
#pragma once

#include "foundation/util/IntVector.h"
#include "rules/CardPosition.h"

#include <array>
#include <vector>

namespace mahjong::LevelEditor {

/// Whoever links cells keeps them alive and in place. A neighbour counts only until it has been taken off.
class CellData {
public:
    enum class Direction { Left, Right, High, Low };
    using List = std::vector<CellData*>;

    CellData(CardType kind, IntVector3 position) : CellData(kind, IntVector3::one, position) {}
    CellData(CardType kind, IntVector3 size, IntVector3 position) : m_CardType(kind), m_Pos(position), m_Size(size) {}

    CardPosition ToEntry() const { return {m_Pos.x, m_Pos.y, m_Pos.z, m_CardType}; }
    int GetCardTypeIndex() const { return int(m_CardType); }
    void SetCardType(CardType kind) { m_CardType = kind; }
    void SetPos(IntVector3 position) { m_Pos = position; }
    void SetIsFind(bool isFind) { m_IsFind = isFind; }

    void SetCoveredList(List left, List right, List high, List low);
    void AddCell(CellData& cell, Direction direction);
    void RemoveCard(CellData& cell, Direction direction);
    /// Makes each neighbour take this cell as its own on the opposite side.
    void AddCard();

    bool IsTopCovered() const;
    bool IsLeftRightCovered() const;
    bool CheckIsCovered() const;
    bool IsCovered() { return m_IsCovered = CheckIsCovered(); }
    bool IsTop() { return m_IsTop = !IsTopCovered(); }

    /// The places that hold this cell down; with `contain`, its own first.
    std::vector<IntVector3> GetCoverPosList(bool contain) const;
    std::vector<IntVector3> GetHighPosList() const;
    /// Its place, raised to `height` above the highest cell over it.
    IntVector3 GetTopActiveCardOfThis(int height) const;
    /// Appends the neighbours that the list lacks.
    void GetAroundList(List& list) const;

    CardType m_CardType;
    IntVector3 m_Pos;  ///< Half tiles across and up, and the layer.
    IntVector3 m_Size; ///< Half the width and height, and the layers taken.
    bool m_IsCovered = false;
    bool m_IsTop = false;
    bool m_IsFind = false; ///< It has been taken off.

private:
    List Present(Direction direction) const;
    void AppendPositions(Direction direction, std::vector<IntVector3>& positions) const;

    std::array<List, 4> m_Neighbours; ///< By direction.
};

/// The footprint of a cell.
struct XyzRange {
    explicit XyzRange(const CellData& cell);

    CardPosition Center() const { return {(m_MinX + m_MaxX) / 2, (m_MinY + m_MaxY) / 2, m_PosZ}; }

    const int m_MinX, m_MaxX, m_MinY, m_MaxY, m_PosZ, m_TopZ;
};

std::vector<XyzRange> GetAllCellRange(const std::vector<CellData>& cells);

/// The game's free-tile rule, put to footprints.
bool CheckIsCovered(const std::vector<XyzRange>& ranges, IntVector3 position);
bool IsHighCovered(const XyzRange& range, const XyzRange& other);
bool IsLeftCovered(const XyzRange& range, const XyzRange& other);
bool IsRightCovered(const XyzRange& range, const XyzRange& other);

/// Spans that only touch do not overlap.
bool CheckHasIntersection(int start1, int end1, int start2, int end2);

} // namespace mahjong::LevelEditor
