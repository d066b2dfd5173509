/*
 * Snaps a circular list to whole pages. Whatever picks a page goes through `Select`, which stores
 * the page and its normalized position, and `OnUpdate` eases the content there whenever no drag is
 * under way.
 */
#include "foundation/widgets/PageViewCircularScrollRect.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mahjong {

namespace {

constexpr float SlowestFling = 50;
constexpr float CloseEnough = 1e-6f;

} // namespace

void PageViewCircularScrollRect::ShowList(int num, int index)
{
    if (num < 1)
        return;
    CircularScrollRect::ShowList(num, index);
    m_IsClearList = true;
    Select(index);
}

void PageViewCircularScrollRect::SetToPageIndex(int index)
{
    if (index < 0 || index >= m_MaxCount)
        return;
    m_IsDrag = false;
    Select(index);
    FuncCallback(m_CellInfos[index], false, false);
}

void PageViewCircularScrollRect::OnEndDrag(const PointerEvent&)
{
    m_IsDrag = false;
    if (m_MaxCount < 2)
        return;
    const float velocity = Along(m_ScrollRect->Velocity());
    // Too slow to turn the page, so the target stays and the content slides back.
    if (std::abs(velocity) < SlowestFling)
        return;
    Select(m_NowIndex + (velocity < 0 ? 1 : -1));
    // At either end `Select` clamps, so a fling that stays on the last reported page isn't
    // reported again.
    if (std::exchange(m_LastIndex, m_NowIndex) != m_NowIndex)
        FuncCallback(m_CellInfos[m_NowIndex], false, false);
}

void PageViewCircularScrollRect::OnUpdate()
{
    if (m_IsDrag || !m_ScrollRect)
        return;
    const float position = m_ScrollRect->NormalizedPosition();
    // A share of the remaining way, capped at 1 so that a long frame lands on the target.
    const float share = std::clamp(float(Time::Delta().count()) * m_SlideSpeed, 0.0f, 1.0f);
    if (std::abs(m_TargetPos - position) > CloseEnough)
        m_ScrollRect->SetNormalizedPosition(Lerp(position, m_TargetPos, share));
}

void PageViewCircularScrollRect::Select(int index)
{
    m_NowIndex = std::clamp(index, 0, m_MaxCount - 1);
    // Page 2 of 5, counted from 0, lies at 2 / 4 = 0.5. A single page would divide by zero.
    m_TargetPos = m_MaxCount > 1 ? float(m_NowIndex) / float(m_MaxCount - 1) : 0;
}

} // namespace mahjong
