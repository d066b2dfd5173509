/// An object of the scene: a named rectangle with children and components. Later siblings are drawn over earlier ones.
///
/// A node's own space has its origin at the node's pivot, with y up. The node is placed by two anchors, given as
/// fractions of its parent's rectangle: where they coincide it has a size of its own, where they differ it stretches.
#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

class Node final : public Tracked {
public:
    /// A node at the top of the scene.
    static Node& CreateRoot(std::string name);

    const std::string& Name() const { return m_Name; }
    Node& SetName(std::string name);
    std::string Path() const; ///< The names from the top of the scene down, joined by "/".

    // ---- The tree

    /// A new last child: 100 by 100, on this node's centre.
    Node& AddChild(std::string name = {});
    Node* Parent() const { return m_Parent; } ///< Null only above the top-level nodes.
    int ChildCount() const { return int(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(std::size_t(index)); }
    std::vector<Node*> Children() const;       ///< A copy, so the tree may change while it is walked.
    bool IsWithin(const Node& ancestor) const; ///< True for the node itself too.

    /// The node at a path of child names such as "ctn_parent/num"; null when there is none.
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below, active or not.
    Node* FindDescendant(std::string_view name) const;

    /// Becomes the parent's last child, keeping either its place, size and turn on screen or its local values.
    Node& SetParent(Node& parent, bool keepScreenPosition = true);
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    Node& SetAsFirstSibling() { return SetSiblingIndex(0); }
    Node& SetAsLastSibling();

    // ---- Life

    bool IsActive() const { return m_IsActive; }
    bool IsActiveInScene() const { return m_IsActiveInScene; } ///< It and all its ancestors are active.
    Node& SetActive(bool active);

    /// Takes the node and all below it out of play at once: it leaves its parent's children, is disabled, and its
    /// routines, delayed calls and tweens end. The objects and handles to them last until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const;

    /// Lets a top-level node outlive the loading of another scene.
    void KeepAcrossScenes() { m_IsPersistent = true; }

    /// Lets a node, the window of a full-screen ad say, and all below it go on while the game is held (see
    /// `Scene::SetHeld`). Before its components start routines, which then run on the window's time.
    void RunWhileHeld() { m_RunsWhileHeld = true; }
    bool RunsWhileHeld() const;

    // ---- Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::Updates<T>());
        return added;
    }

    /// Takes one of its components out of play at once; handles to that last until the end of the frame.
    void Remove(Component& component);

    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first on this node or, going up, on an ancestor.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }

    /// The first on this node or below it, in drawing order, active or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree()) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // ---- Placing, for templates: `root.AddChild("m_BtnSet").At(Anchor::TopRight, {-90, -90}).SetSize({130, 130})`

    /// Puts the pivot at an offset from the parent's centre, or from another of its points.
    Node& At(Vec2 offset) { return At(Anchor::Center, offset); }
    Node& At(Vec2 anchor, Vec2 offset);
    /// Fills the parent, less the margins.
    Node& Stretch(Insets margins = {});
    /// A band of the parent's full width along its top or bottom edge.
    Node& DockTop(float height, float gap = 0);
    Node& DockBottom(float height, float gap = 0);

    // ---- The rectangle

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    Node& SetPivot(Vec2 pivot);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    Node& SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Rect LocalRect() const; ///< In the node's own space.

    // ---- The transform

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return m_Scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    float Rotation() const { return m_Rotation; } ///< Degrees, anticlockwise.
    Node& SetRotation(float degrees);
    float Flip() const { return m_Flip; } ///< Degrees about the vertical axis: at 90 the node is seen edge on.
    Node& SetFlip(float degrees);

    Affine LocalTransform() const; ///< From the node's space to its parent's.
    Affine WorldTransform() const; ///< From the node's space to screen pixels.
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    Node& SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const; ///< The origin while the node is scaled to nothing.

private:
    friend class Scene;
    friend Node& Instantiate(const std::function<void(Node&)>& build, Node& parent, std::string name);

    Node(std::string name, Node* parent);

    void Attach(std::unique_ptr<Component> component, bool updates);
    void CreateComponents();
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& components) const;
    std::unique_ptr<Node> Detach();
    void RefreshActiveInScene();
    void SpreadActiveInScene(std::vector<Component*>& affected);
    void ExpireTree();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string m_Name;
    Node* m_Parent;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec2 m_AnchorMin = Anchor::Center;
    Vec2 m_AnchorMax = Anchor::Center;
    Vec2 m_Pivot = Anchor::Center;
    Vec2 m_AnchoredPosition{0, 0};
    Vec2 m_SizeDelta{100, 100};
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Flip = 0;

    bool m_IsActive = true;
    bool m_IsActiveInScene;
    bool m_IsDestroyed = false; ///< Set on the node that `Destroy` was called on, not on those below it.
    bool m_IsPersistent = false;
    bool m_RunsWhileHeld = false;
    bool m_IsUnderConstruction; ///< A template is building it, so creation hooks wait.
};

/// Builds an object tree on the node that it is given.
using Template = std::function<void(Node&)>;

/// Runs a template on a new child of `parent`, then the creation hooks of all that it added.
Node& Instantiate(const Template& build, Node& parent, std::string name = {});

/// The template of a component with a `Build()` that makes its tree under `Owner()` and fills its fields.
template <class T>
Template TemplateOf()
{
    return [](Node& root) { root.Add<T>().Build(); };
}

template <class T>
T& Instantiate(Node& parent, std::string name = {})
{
    return *Instantiate(TemplateOf<T>(), parent, std::move(name)).template Get<T>();
}

} // namespace mahjong
