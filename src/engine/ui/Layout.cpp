/*
 * Sizes and places nodes, either in a controller's late update or at once through `RebuildLayout`.
 * Both run `Refresh`, which lets a group size its children, refreshes those children, fits the
 * node to the result and only then places the children, since their places depend on the final
 * sizes. The kinds of group differ in `SetSizes` and `Arrange`; the shared code picks the members,
 * takes off the padding and turns arranged corners into anchored positions. `Arrange` also yields
 * the preferred size, so that fitting and placing agree.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace mahjong {

namespace {

template <class T>
T* EnabledOn(const Node& node)
{
    T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Leaves the other axis exactly as it is, which a round trip through `SetSize` would not.
void SetExtent(Node& node, int axis, float extent)
{
    // A size is the anchors' share of the parent plus the delta: with anchors from 0 to 1 in a
    // parent 400 wide, an extent of 300 needs a delta of -100. Where the anchors coincide, the
    // delta is the extent itself. The node must have a parent.
    Vec2 delta = node.SizeDelta();
    const float span = node.Parent()->Size()[axis] * (node.AnchorMax() - node.AnchorMin())[axis];
    delta[axis] = extent - span;
    node.SetSizeDelta(delta);
}

/// Widths go up from the children and come down again; heights, which depend on wrapping, then go up.
void Refresh(Node& node)
{
    auto* group = EnabledOn<LayoutGroup>(node);
    auto* fitter = EnabledOn<ContentSizeFitter>(node);
    const auto refreshChildren = [&] {
        group->SizeChildren();
        for (Node* child : node.Children()) {
            if (child->IsActive())
                Refresh(*child);
        }
    };
    if (group)
        refreshChildren();
    if (fitter) {
        // A fitted size changes the room that stretched, flexible or wrapped children get, so they
        // are sized once more, and the height is fitted again because theirs may have changed with
        // it.
        const Vec2 before = node.Size();
        fitter->FitWidth();
        fitter->FitHeight();
        if (group && node.Size() != before) {
            refreshChildren();
            fitter->FitHeight();
        }
    }
    if (group)
        group->PlaceChildren();
}

} // namespace

void RebuildLayout(Node& node)
{
    // `Refresh` goes down only through groups, so this walk is what reaches the groups that lie
    // below plain nodes.
    Refresh(node);
    for (Node* child : node.Children()) {
        if (child->IsActive())
            RebuildLayout(*child);
    }
}

void LayoutController::OnLateUpdate()
{
    if (m_SeenRevision == Scene::Revision())
        return;
    if (!EnabledOn<LayoutGroup>(*Owner().Parent())) // Otherwise that group sees to it, in the right order.
        Refresh(Owner());
    // Read again after the refresh, so that changes which the layout itself made don't count as
    // news in the next frame.
    m_SeenRevision = Scene::Revision();
}

void ContentSizeFitter::FitWidth()
{
    if (auto* content = Owner().Get<Measurable>(); content && m_Fit != Fit::Height)
        SetExtent(Owner(), 0, content->PreferredSize(std::nullopt).x);
}

void ContentSizeFitter::FitHeight()
{
    // Measures at the node's present width, so `FitWidth` has to run first.
    if (auto* content = Owner().Get<Measurable>(); content && m_Fit != Fit::Width)
        SetExtent(Owner(), 1, content->PreferredSize(Owner().Size().x).y);
}

LayoutGroup& LayoutGroup::SetPadding(Insets padding)
{
    Scene::Assign(m_Padding, padding);
    return *this;
}

LayoutGroup& LayoutGroup::SetAlign(Align align)
{
    Scene::Assign(m_Align, align);
    return *this;
}

Vec2 LayoutGroup::PreferredSize(std::optional<float> width)
{
    const Vec2 padding(m_Padding.left + m_Padding.right, m_Padding.bottom + m_Padding.top);
    Vec2 block(0, 0);
    // `Arrange` grows `block` from the value passed in, so it must start at zero.
    Arrange(Members(), width.value_or(Owner().Size().x) - padding.x, block);
    return block + padding;
}

void LayoutGroup::SizeChildren()
{
    SetSizes(Members(), Inner().Size());
}

void LayoutGroup::PlaceChildren()
{
    const std::vector<Node*> members = Members();
    const Rect inner = Inner();
    Vec2 block(0, 0);
    const std::vector<Vec2> corners = Arrange(members, inner.Width(), block);
    const Vec2 start = (inner.Size() - block) * SpareRoomBefore(m_Align);

    m_Placed.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        Node& child = *members[i];
        // Arranged corners count y downwards from the block's top, local space counts it upwards,
        // hence the subtraction.
        const Vec2 corner(inner.min.x + start.x + corners[i].x, inner.max.y - start.y - corners[i].y);
        // From the top left corner to the pivot: for a child of 100 by 40 with a central pivot, 50
        // to the right and 20 down.
        const Vec2 local = corner + (child.Pivot() - Anchor::TopLeft) * child.Size();
        // The point between the child's anchors that its anchored position is measured from, as a
        // fraction of the group's size. Local space starts at the group's pivot, so that is taken
        // off as well.
        const Vec2 anchor = child.AnchorMin() + (child.AnchorMax() - child.AnchorMin()) * child.Pivot();
        const Vec2 position = local - Owner().Size() * (anchor - Owner().Pivot());
        // Compares with the position given last time, not with where the child is now; a tween
        // under way is therefore left to run.
        if (m_Placed[i].first != &child || m_Placed[i].second != position) {
            m_Placed[i] = {child, position};
            child.SetAnchoredPosition(position);
        }
    }
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members = Owner().Children();
    // Children left out here are neither sized nor placed, but `Refresh` still lays out what is
    // below them if they are active.
    std::erase_if(members, [](const Node* child) { return !child->IsActive() || child->Get<IgnoreLayout>(); });
    return members;
}

Rect LayoutGroup::Inner() const
{
    const Rect rect = Owner().LocalRect();
    return {rect.min + Vec2(m_Padding.left, m_Padding.bottom), rect.max - Vec2(m_Padding.right, m_Padding.top)};
}

LinearLayout& LinearLayout::SetStretchAcross(bool stretch)
{
    Scene::Assign(m_StretchesAcross, stretch);
    return *this;
}

LinearLayout& LinearLayout::SetSpacing(float spacing)
{
    Scene::Assign(m_Spacing, spacing);
    return *this;
}

void LinearLayout::SetSizes(const std::vector<Node*>& children, Vec2 room)
{
    // One spacing is added in advance because the loop takes one off for each child, though there
    // is one gap fewer. With room 430, spacing 10, fixed children of 100 and 80 and flexible ones
    // of weight 1 and 3, 440 - 40 - 180 leaves 220, shared as 55 and 165.
    float spare = room[m_Axis] + m_Spacing;
    float weights = 0;
    for (Node* child : children) {
        if (m_StretchesAcross)
            SetExtent(*child, 1 - m_Axis, room[1 - m_Axis]);
        const Flexible* flexible = child->Get<Flexible>();
        weights += flexible ? flexible->weight : 0;
        spare -= m_Spacing + (flexible ? 0 : child->Size()[m_Axis]);
    }
    // Also keeps the division below from a zero total.
    if (weights <= 0)
        return;
    for (Node* child : children) {
        if (const Flexible* flexible = child->Get<Flexible>())
            SetExtent(*child, m_Axis, std::max(spare, 0.0f) * flexible->weight / weights);
    }
}

std::vector<Vec2> LinearLayout::Arrange(const std::vector<Node*>& children, float, Vec2& block) const
{
    const int across = 1 - m_Axis;
    // The largest child across the axis must be known before any child can be aligned against it.
    for (const Node* child : children)
        block[across] = std::max(block[across], child->Size()[across]);

    std::vector<Vec2> corners;
    for (const Node* child : children) {
        Vec2& corner = corners.emplace_back();
        // Three children of 50 with spacing 10 start at 0, 60 and 120, and the block ends at 170,
        // without a trailing gap.
        corner[m_Axis] = child == children.front() ? 0 : block[m_Axis] + m_Spacing;
        corner[across] = (block[across] - child->Size()[across]) * SpareRoomBefore(m_Align)[across];
        block[m_Axis] = corner[m_Axis] + child->Size()[m_Axis];
    }
    return corners;
}

GridLayout::GridLayout(Vec2 cellSize, Vec2 spacing, int columns, Align align)
    : LayoutGroup(align), m_CellSize(cellSize), m_Spacing(spacing), m_Columns(columns)
{
}

void GridLayout::SetSizes(const std::vector<Node*>& children, Vec2)
{
    for (Node* child : children) {
        SetExtent(*child, 0, m_CellSize.x);
        SetExtent(*child, 1, m_CellSize.y);
    }
}

std::vector<Vec2> GridLayout::Arrange(const std::vector<Node*>& children, float width, Vec2& block) const
{
    constexpr float Rounding = 0.01f;
    const Vec2 pitch = m_CellSize + m_Spacing;
    // The last column needs no spacing after it, so one is added to the width: cells of 100 with
    // spacing 10 in 430 give 440 / 110, or 4. The small extra keeps float error from turning that
    // into 3, and a width too small for one cell still gets a column.
    const int columns = m_Columns > 0 ? m_Columns : std::max(int((width + m_Spacing.x + Rounding) / pitch.x), 1);
    std::vector<Vec2> corners;
    for (int i = 0; i < int(children.size()); ++i)
        block = glm::max(block, corners.emplace_back(pitch * Vec2(i % columns, i / columns)) + m_CellSize);
    return corners;
}

} // namespace mahjong
