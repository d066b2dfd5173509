/// Rows, columns and grids of a node's active children, and nodes that take the size of their content. All are brought
/// up to date before a frame is drawn. A child is moved only when its place changes, so it can be tweened meanwhile.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Measurable.h"

#include <cstdint>
#include <vector>

namespace mahjong {

/// Lays out the node and everything below it now, for code that needs the result before the frame is drawn.
void RebuildLayout(Node& node);

/// Base of the components that size or place nodes.
class LayoutController : public Component {
protected:
    void OnLateUpdate() override;

private:
    std::uint64_t m_SeenRevision = 0;
};

enum class Fit { Width, Height, Both };

/// Sizes its node to the label or the layout group on it.
class ContentSizeFitter : public LayoutController {
public:
    explicit ContentSizeFitter(Fit fit = Fit::Both) : m_Fit(fit) {}

    void FitWidth();
    void FitHeight();

private:
    Fit m_Fit;
};

/// On a child of a row or column: it takes what room the others leave, shared by weight with others like it.
class Flexible : public Component {
public:
    explicit Flexible(float weight = 1) : weight(weight) {}

    const float weight;
};

/// On a child that its parent's group should leave alone, such as a background.
class IgnoreLayout : public Component {};

class LayoutGroup : public LayoutController, public Measurable {
public:
    LayoutGroup& SetPadding(Insets padding);
    /// Where the children go when they leave room.
    LayoutGroup& SetAlign(Align align);

    Vec2 PreferredSize(std::optional<float> width) override;
    void SizeChildren();
    void PlaceChildren();

protected:
    explicit LayoutGroup(Align align) : m_Align(align) {}

    virtual void SetSizes(const std::vector<Node*>& children, Vec2 room) = 0;
    /// Each child's top left corner from that of the block which they form, with y down.
    virtual std::vector<Vec2> Arrange(const std::vector<Node*>& children, float width, Vec2& block) const = 0;

    Align m_Align;

private:
    std::vector<Node*> Members() const;
    Rect Inner() const;

    Insets m_Padding;
    std::vector<std::pair<Ref<Node>, Vec2>> m_Placed; ///< The positions given last time.
};

/// Children keep their own sizes unless they are `Flexible` or stretched across.
class LinearLayout : public LayoutGroup {
public:
    /// Makes the children of a column as wide, and those of a row as high, as the group.
    LinearLayout& SetStretchAcross(bool stretch = true);
    LinearLayout& SetSpacing(float spacing);

protected:
    LinearLayout(int axis, float spacing, Align align) : LayoutGroup(align), m_Axis(axis), m_Spacing(spacing) {}

    void SetSizes(const std::vector<Node*>& children, Vec2 room) override;
    std::vector<Vec2> Arrange(const std::vector<Node*>& children, float width, Vec2& block) const override;

private:
    int m_Axis; ///< 0 for x, 1 for y.
    float m_Spacing;
    bool m_StretchesAcross = false;
};

class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(float spacing = 0, Align align = Align::Center) : LinearLayout(0, spacing, align) {}
};

class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(float spacing = 0, Align align = Align::Top) : LinearLayout(1, spacing, align) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    /// With 0 columns, as many as fit.
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {0, 0}, int columns = 0, Align align = Align::Top);

protected:
    void SetSizes(const std::vector<Node*>& children, Vec2 room) override;
    std::vector<Vec2> Arrange(const std::vector<Node*>& children, float width, Vec2& block) const override;

private:
    Vec2 m_CellSize;
    Vec2 m_Spacing;
    int m_Columns;
};

} // namespace mahjong
