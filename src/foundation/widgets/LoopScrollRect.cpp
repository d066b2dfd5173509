/*
 * Shows a long list through a small pool of row nodes. A refresh sizes the content and the pool,
 * then places the rows around the one asked for; after that, `Validate` swaps rows at the ends as
 * the content scrolls. Nodes are either in `Items`, inactive, or in `VisualItems`, in row order.
 * `IsData` and `IsMoveToAning` keep `Validate` out while a refresh settles or a move places the
 * rows itself.
 */
#include "foundation/widgets/LoopScrollRect.h"

#include "core/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mahjong {

void LoopScrollRect::RefreshScrollView(int index, int count)
{
    if (index < 0 || index >= count)
        return;
    DataCount = count;
    IsData = false;
    Node& content = ScrollRect->Content();
    // The last row has no spacing after it: 20 rows of 90 with a spacing of 10 take 2000 - 10,
    // plus the margins.
    content.SetSize({content.Size().x, LineHeight() * float(count) - Spacing + Bottom + Top});
    TotalHeight = ScrollRect->Owner().Size().y;
    // A view of 450 with lines of 100 gives 5 + 1 = 6 nodes.
    VisualNums = int(std::ceil(TotalHeight / LineHeight())) + 1;
    // Every shown node has to be back in the pool first, since `ResizePool` counts only `Items`.
    RecycleAll();
    ResizePool();
    RefreshItemByIndex(index);
    StopMove();
    // While inactive, this is left to `OnEnable`, which starts the same routine.
    if (IsActiveAndEnabled())
        StartRoutine(ResumeRecycling());
}

void LoopScrollRect::RefreshItemByIndex(int index)
{
    if (HasRow(index))
        ShowRowsAt(GetItemAnchoredPositionByIndex(index));
}

void LoopScrollRect::MoveToItemByIndex(int index, Seconds delay)
{
    if (!HasRow(index))
        return;
    const Vec2 target = GetItemAnchoredPositionByIndex(index);
    StopMove();
    if (delay == 0s)
        ShowRowsAt(target);
    else
        m_Coroutine = StartRoutine(Move(ScrollRect->Content().AnchoredPosition(), target, delay));
}

Vec2 LoopScrollRect::GetItemAnchoredPositionByIndex(int index)
{
    if (!HasRow(index))
        return {0, 0};
    ScrollRect->StopMovement();
    // Aims at an earlier row so that the wanted one lands near the middle: with 6 nodes, row 10
    // puts row 8 at the top.
    if (CurShowPlace == ShowPlaceType::Center)
        index = std::max(index - VisualNums / 2 + 1, 0);
    const Node& content = ScrollRect->Content();
    // Stops at the end of the content. The floor of 0 comes last, for content shorter than the
    // view, where that end is negative.
    const float y = std::min(Top + LineHeight() * float(index), content.Size().y - TotalHeight);
    return {content.AnchoredPosition().x, std::max(y, 0.0f)};
}

void LoopScrollRect::AddItem()
{
    // The first item may have been built just to be measured, so it joins the pool before any new
    // node is made.
    PushItem(std::exchange(m_IsFirstItemUsed, true) ? MakeItem() : FirstItem());
}

void LoopScrollRect::OnEnable()
{
    StartRoutine(ResumeRecycling());
}

void LoopScrollRect::OnUpdate()
{
    if (IsData && !IsMoveToAning && DataCount > 0)
        Validate();
}

float LoopScrollRect::LineHeight()
{
    // At least 1, because the height is used as a divisor.
    return std::max(FirstItem().Size().y + Spacing, 1.0f);
}

Node& LoopScrollRect::FirstItem()
{
    if (!m_FirstItem)
        m_FirstItem = MakeItem();
    return *m_FirstItem;
}

Node& LoopScrollRect::MakeItem()
{
    Node& item = Instantiate(ItemCell, ScrollRect->Content(), "Row");
    const Vec2 size = item.Size();
    return item.SetScale(1).SetPivot(Anchor::Top).At(Anchor::Top, {0, 0}).SetSize(size).SetActive(false);
}

Node* LoopScrollRect::PopItem()
{
    if (Items.empty()) {
        Log::Info("没有元素了");
        return nullptr;
    }
    Node& item = *Items.front();
    Items.pop_front();
    return &item.SetActive(true);
}

void LoopScrollRect::PushItem(Node& item)
{
    Items.emplace_back(item.SetActive(false));
}

void LoopScrollRect::UpdateItem(int index, Node& item)
{
    item.SetAnchoredPosition({0, -float(index) * LineHeight() - Top});
    if (auto* row = item.Get<LoopScrollRectItem>())
        row->RefreshItem(index);
}

void LoopScrollRect::RecycleAll()
{
    for (const Ref<Node>& item : std::exchange(VisualItems, {}))
        PushItem(*item);
}

void LoopScrollRect::ResizePool()
{
    while (int(Items.size()) > std::max(VisualNums, 1)) {
        // Steps over the first item when it is in front. The loop keeps at least one node, so
        // there is always a second one to take here.
        const auto surplus = Items.begin() + (Items.front() == m_FirstItem);
        (*surplus)->Destroy();
        Items.erase(surplus);
    }
    while (int(Items.size()) < VisualNums)
        AddItem();
}

void LoopScrollRect::ShowRowsAt(Vec2 position)
{
    ScrollRect->Content().SetAnchoredPosition(position);
    StartIndex = std::max(int((position.y - Top) / LineHeight()), 0);
    // One past the last shown row, and one row short of the pool, which leaves a spare for
    // `Validate`. With 6 nodes, lines of 100 and a position of 350, rows 3 to 7 are shown.
    LastIndex = std::min(StartIndex + VisualNums - 1, DataCount);
    RecycleAll();
    for (int index = StartIndex; index < LastIndex; ++index) {
        if (Node* item = PopItem())
            UpdateItem(index, *VisualItems.emplace_back(item));
    }
}

// Drops a row at either end before adding any, so that a freed node can be used again at once. An
// index moves only when a node was there to take, which keeps `StartIndex` and `LastIndex` in step
// with `VisualItems`.
void LoopScrollRect::Validate()
{
    const float y = ScrollRect->Content().AnchoredPosition().y;
    // The content position at which that row's top meets the top of the view.
    const auto topOf = [&](int index) { return Top + LineHeight() * float(index); };
    const int firstBefore = StartIndex;

    if (y > topOf(StartIndex + 1) && LastIndex < DataCount && !VisualItems.empty()) {
        PushItem(*VisualItems.front());
        VisualItems.pop_front();
        ++StartIndex;
    }
    if (y < topOf(LastIndex - 1) - Spacing - TotalHeight && StartIndex > 0 && !VisualItems.empty()) {
        PushItem(*VisualItems.back());
        VisualItems.pop_back();
        --LastIndex;
    }
    if (y < topOf(firstBefore) && StartIndex > 0) {
        if (Node* item = PopItem())
            UpdateItem(--StartIndex, *VisualItems.emplace_front(item));
    }
    // The right side is where the last shown row's bottom meets the view's: with lines of 100,
    // spacing 10, a view of 450 and `LastIndex` 8, row 8 is added above 800 - 10 - 450 = 340.
    if (y > topOf(LastIndex) - Spacing - TotalHeight && LastIndex < DataCount) {
        if (Node* item = PopItem())
            UpdateItem(LastIndex++, *VisualItems.emplace_back(item));
    }
}

void LoopScrollRect::StopMove()
{
    m_Coroutine.Stop();
    // The scroll view is enabled again only if a move had disabled it.
    if (std::exchange(IsMoveToAning, false) && ScrollRect)
        ScrollRect->SetEnabled(true);
}

Routine LoopScrollRect::ResumeRecycling()
{
    co_await EndOfFrame();
    IsData = true;
}

Routine LoopScrollRect::Move(Vec2 start, Vec2 target, Seconds duration)
{
    Seconds elapsed = 0s;
    IsMoveToAning = true;
    ScrollRect->SetEnabled(false);
    do {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        if (elapsed >= duration)
            StopMove();
        // The last step uses the target itself, so a long frame can't carry the content past it.
        ShowRowsAt(elapsed >= duration ? target : Lerp(start, target, float(elapsed / duration)));
    } while (elapsed < duration);
}

} // namespace mahjong
