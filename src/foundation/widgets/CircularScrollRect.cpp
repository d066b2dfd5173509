#include "foundation/widgets/CircularScrollRect.h"

#include "engine/Time.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace mahjong {

namespace {

void PinTopLeft(Node& node, Vec2 size)
{
    node.SetPivot(Anchor::TopLeft).At(Anchor::TopLeft, {0, 0}).SetSizeDelta(size);
}

} // namespace

void CircularScrollRect::Init(Callback<Node&, int> fill)
{
    m_FunCallback = std::move(fill);
    OnInit();
}

void CircularScrollRect::OnInit()
{
    if (m_ScrollRect)
        return;
    m_Row = std::max(m_Row, 1);
    ScrollView* view = Owner().Get<ScrollView>();
    m_ScrollRect = view ? *view : Owner().Add<ScrollView>(m_Direction);
    m_Content = m_ScrollRect->Content();
    PinTopLeft(*m_Content, m_Content->Size());
    m_PlaneHeight = Owner().Size().y;

    Node& first = MakeCell();
    m_CellSize = first.Size();
    SetPoolsObj(first);

    m_ScrollRect->ValueChanged.Clear();
    m_ScrollRect->ValueChanged.Add(Bind(this, &CircularScrollRect::ScrollRectListener));
}

void CircularScrollRect::ShowList(int num, int index)
{
    if (num < 1)
        return;
    CulContentSize(num);
    SetPosition(std::clamp(index, 0, num - 1));

    const int kept = m_IsClearList ? 0 : std::min(num, int(m_CellInfos.size()));
    for (CellInfo& cell : m_CellInfos | std::views::drop(kept))
        ReleaseCell(cell);
    m_CellInfos.resize(std::size_t(kept));
    for (int i = kept; i < num; ++i)
        m_CellInfos.push_back({CulCellPosition(i), nullptr, i});
    m_MaxCount = num;

    ReleaseHiddenCells();
    for (std::size_t i = 0; i < m_CellInfos.size(); ++i) {
        if (CellInfo& cell = m_CellInfos[i]; IsInView(cell)) {
            const bool needInit = BindCell(cell);
            FuncCallback(cell, false, needInit);
        }
    }
}

void CircularScrollRect::UpdateList()
{
    for (int index = 0; index < int(m_CellInfos.size()); ++index)
        UpdateCell(index);
}

void CircularScrollRect::UpdateCell(int index)
{
    if (index >= 0 && index < int(m_CellInfos.size()) && m_CellInfos[index].obj && IsInView(m_CellInfos[index]))
        FuncCallback(m_CellInfos[index], false, false);
}

void CircularScrollRect::UpdateCheck()
{
    ReleaseHiddenCells(); // First, so that a long jump needs no more nodes than a screenful.
    for (std::size_t i = 0; i < m_CellInfos.size(); ++i) {
        if (CellInfo& cell = m_CellInfos[i]; !cell.obj && IsInView(cell)) {
            BindCell(cell);
            FuncCallback(cell, false, true);
        }
    }
}

void CircularScrollRect::SetPosition(int index)
{
    m_Content->SetAnchoredPosition(CulContentPosition(index, true));
}

void CircularScrollRect::TweenMoveToPos(int index, Seconds delayTime)
{
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(MoveTo(CulContentPosition(index, true), delayTime));
}

Routine CircularScrollRect::MoveTo(Vec2 target, Seconds duration)
{
    m_IsMoving = true;
    m_ScrollRect->SetEnabled(false);
    Seconds elapsed = 0s;
    do {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        m_IsMoving = elapsed < duration;
        const float share = m_IsMoving ? float(elapsed / duration) : 1;
        m_ScrollRect->SetEnabled(!m_IsMoving);
        m_Content->SetAnchoredPosition(Lerp(m_Content->AnchoredPosition(), target, share));
        UpdateCheck();
    } while (elapsed < duration);
}

Vec2 CircularScrollRect::CulContentPosition(int index, bool isSub) const
{
    if (index < 1)
        return {0, 0};
    const int line = (isSub && IsVertical() ? index - 1 : index) / m_Row;
    const float furthest = Along(m_Content->Size() - Owner().Size());
    return -Forward(std::min(float(line) * (m_Spacing + Along(m_CellSize)), furthest));
}

int CircularScrollRect::GetCellCount() const
{
    return m_CellSize.y > 0 ? int(std::floor(m_PlaneHeight / m_CellSize.y)) : 0;
}

void CircularScrollRect::UpdateSiblingIndex()
{
    if (!m_SetSiblingIndex)
        return;
    for (const CellInfo& cell : m_CellInfos) {
        if (cell.obj)
            m_SiblingReversal ? cell.obj->SetAsFirstSibling() : cell.obj->SetAsLastSibling();
    }
}

void CircularScrollRect::OnLateUpdate()
{
    if (m_MaxCount > 0 && m_ViewSize != Owner().Size()) {
        CulContentSize(m_MaxCount);
        UpdateCheck();
    }
}

void CircularScrollRect::OnDisable()
{
    m_Coroutine.Stop();
    if (std::exchange(m_IsMoving, false))
        m_ScrollRect->SetEnabled(true);
}

void CircularScrollRect::FuncCallback(CellInfo info, bool, bool)
{
    if (!info.obj)
        return;
    m_FunCallback(*info.obj, info.Index);
    RebuildLayout(*info.obj); // Scrolling comes too late in the frame for the cell's own layout groups.
    UpdateSiblingIndex();
}

Vec2 CircularScrollRect::CulCellPosition(int index) const
{
    const Vec2 pitch = m_CellSize + m_Spacing;
    const auto line = float(index / m_Row);
    const auto slot = float(index % m_Row);
    return Forward(line * Along(pitch) + Top) + (IsVertical() ? Vec2(slot * pitch.x, 0) : Vec2(0, -slot * pitch.y));
}

void CircularScrollRect::CulContentSize(int num)
{
    SetContentLength(LengthOf(num));
}

float CircularScrollRect::LengthOf(int num) const
{
    const int lines = (num + m_Row - 1) / m_Row;
    return Top + float(lines) * (m_Spacing + Along(m_CellSize)) + Bottom;
}

void CircularScrollRect::SetContentLength(float length)
{
    m_ViewSize = Owner().Size();
    Vec2 size = m_Content->SizeDelta();
    (IsVertical() ? size.y : size.x) = std::max(length, Along(m_ViewSize));
    m_Content->SetSizeDelta(size);
}

float CircularScrollRect::DepthInView(float pos) const
{
    const float place = Along(m_Content->AnchoredPosition()) + pos;
    return IsVertical() ? -place : place;
}

bool CircularScrollRect::IsOutRange(float pos, int) const
{
    const float depth = DepthInView(pos);
    return depth < -Along(m_CellSize) || depth > Along(m_ViewSize);
}

Node& CircularScrollRect::GetPoolsObj()
{
    Ref<Node> pooled;
    if (!poolsObj.empty()) {
        pooled = poolsObj.back();
        poolsObj.pop_back();
    }
    Node& cell = pooled && !pooled->IsDestroyed() ? *pooled : MakeCell();
    if (cell.Parent() != m_Content.Get())
        cell.SetParent(*m_Content, false);
    return cell.SetScale(1).SetAnchoredPosition({0, 0}).SetActive(true);
}

void CircularScrollRect::SetPoolsObj(Node& cell)
{
    poolsObj.emplace_back(cell);
    cell.SetActive(false);
}

Node& CircularScrollRect::MakeCell()
{
    const auto build = [this](Node& cell) {
        m_CellGameObject(cell);
        PinTopLeft(cell, cell.Size());
    };
    return Instantiate(build, *m_Content, "Cell");
}

bool CircularScrollRect::BindCell(CellInfo& cell)
{
    const bool isNew = !cell.obj;
    if (isNew)
        cell.obj = GetPoolsObj();
    cell.obj->SetAnchoredPosition(cell.pos).SetName(std::to_string(cell.Index)).SetActive(true);
    return isNew;
}

void CircularScrollRect::ReleaseCell(CellInfo& cell)
{
    if (const Ref<Node> node = std::exchange(cell.obj, nullptr))
        SetPoolsObj(*node);
}

void CircularScrollRect::ReleaseHiddenCells()
{
    for (CellInfo& cell : m_CellInfos) {
        if (cell.obj && !IsInView(cell))
            ReleaseCell(cell);
    }
}

} // namespace mahjong
