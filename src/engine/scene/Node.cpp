/*
 * Keeps the tree of nodes: finding, moving, switching on and off, destroying and building from
 * templates. A parent owns its children, and moves go through `Detach`, which hands that ownership
 * over. A change of activity first spreads flags down the tree and then runs the component hooks.
 * `Destroy` gives the node to the scene's `m_Destroyed` list instead of freeing it, so pointers
 * held while hooks run stay good. While a template builds, creation hooks wait for the outermost
 * `Instantiate`.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mahjong {

Node::Node(std::string name, Node* parent)
    : m_Name(std::move(name)), m_Parent(parent), m_IsActiveInScene(!parent || parent->m_IsActiveInScene),
      m_IsUnderConstruction(parent && parent->m_IsUnderConstruction)
{
}

Node& Node::CreateRoot(std::string name)
{
    return Scene::Current().Root().AddChild(std::move(name));
}

Node& Node::SetName(std::string name)
{
    m_Name = std::move(name);
    return *this;
}

std::string Node::Path() const
{
    // The scene's root, the one node without a parent, is left out: "num" in the top-level "Menu"
    // gives "Menu/num".
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

Node& Node::AddChild(std::string name)
{
    Scene::Invalidate();
    return *m_Children.emplace_back(new Node(std::move(name), this));
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.push_back(child.get());
    return children;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        // The first child of that name decides. If "a/b" finds no "b" in the first "a", a second
        // "a" isn't tried.
        if (child->m_Name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const
{
    for (const auto& child : m_Children) {
        // Depth first: a match deep under the first child comes before the second child itself.
        if (Node* found = child->m_Name == name ? child.get() : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Node& Node::SetParent(Node& parent, bool keepScreenPosition)
{
    if (m_IsDestroyed)
        return *this;
    if (parent.IsWithin(*this))
        throw std::logic_error(Path() + " can't be put inside itself");

    // Measured before the move, because position and size depend on the old parent's rectangle.
    const Affine from = m_Parent->WorldTransform();
    const Vec2 position = LocalPosition();
    const Vec2 size = Size();
    auto self = Detach();
    m_Parent = &parent;
    parent.m_Children.push_back(std::move(self));

    // There is no inverse when the new parent is scaled to nothing, for instance; the node then
    // keeps its local values.
    const auto intoParent = keepScreenPosition ? parent.WorldTransform().Inverse() : std::nullopt;
    if (intoParent) {
        // Leads from the old parent's space to the new one's. From a parent of scale 2 to one of
        // scale 1 at the same origin, the position (10, 0) becomes (20, 0) and the node's scale
        // doubles. The angle comes from the y axis: turned by 90 degrees that is (-1, 0), and
        // `atan2(1, 0)` gives 90.
        const Affine change = *intoParent * from;
        SetSize(size).SetLocalPosition(change.Apply(position));
        m_Scale *= Vec2(glm::length(change.xAxis), glm::length(change.yAxis));
        m_Rotation += std::atan2(-change.yAxis.x, change.yAxis.y) * 180 / std::numbers::pi_v<float>;
    }
    RefreshActiveInScene();
    return *this;
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_Parent->m_Children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node& Node::SetSiblingIndex(int index)
{
    auto& siblings = m_Parent->m_Children;
    // Clamped to the last place, which `SetAsLastSibling` relies on. A destroyed node may have no
    // siblings left, making this -1, so `m_IsDestroyed` is tested before the index is used.
    index = std::min(std::max(index, 0), int(siblings.size()) - 1);
    if (!m_IsDestroyed && siblings[index].get() != this) {
        auto self = Detach();
        // The index is the final place, counted without the node: moving A of A, B, C to 2 leaves
        // B, C and inserts behind them.
        siblings.insert(siblings.begin() + index, std::move(self));
    }
    return *this;
}

Node& Node::SetAsLastSibling()
{
    return SetSiblingIndex(m_Parent->ChildCount());
}

// The caller must keep the result, or the node dies with it. `m_Parent` stays set, so a destroyed
// node can still reach its former parent.
std::unique_ptr<Node> Node::Detach()
{
    Scene::Invalidate();
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    auto self = std::move(*place);
    m_Parent->m_Children.erase(place);
    return self;
}

Node& Node::SetActive(bool active)
{
    if (Scene::Assign(m_IsActive, active))
        RefreshActiveInScene();
    return *this;
}

void Node::RefreshActiveInScene()
{
    // All flags first, then the hooks: a hook sees the whole change, and is free to change the tree again.
    std::vector<Component*> affected;
    SpreadActiveInScene(affected);
    // Works out the state afresh, so nothing runs here for a component whose change an earlier
    // hook has undone.
    for (Component* component : affected)
        component->SyncEnabledHooks();
}

void Node::SpreadActiveInScene(std::vector<Component*>& affected)
{
    // Reads the parent's flag, which must be up to date: hence each node sets its own before it
    // visits its children.
    const bool active = m_IsActive && !m_IsDestroyed && m_Parent->m_IsActiveInScene;
    // If this node's flag stays, those below it stay too, so a branch switched off by itself isn't
    // walked.
    if (std::exchange(m_IsActiveInScene, active) == active)
        return;
    for (const auto& component : m_Components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children)
        child->SpreadActiveInScene(affected);
}

void Node::Destroy()
{
    if (IsDestroyed())
        return;
    m_IsDestroyed = true;
    // Detached before any hook runs, so hooks no longer find the node among its parent's children.
    Scene::Current().m_Destroyed.push_back(Detach());
    // Needed for the whole tree, inactive nodes included: deactivation leaves delayed calls alone,
    // and the refresh below skips nodes that were already inactive.
    for (Component* component : ComponentsInTree())
        component->CancelInvokes();
    RefreshActiveInScene();
}

void Node::DestroyChildren()
{
    // A copy, as each `Destroy` takes a child out of `m_Children`. A child that a hook has
    // destroyed meanwhile is skipped by `Destroy` itself.
    const std::vector<Node*> children = Children();
    std::for_each(children.rbegin(), children.rend(), [](Node* child) { child->Destroy(); });
}

bool Node::RunsWhileHeld() const
{
    return m_RunsWhileHeld || (m_Parent && m_Parent->RunsWhileHeld());
}

bool Node::IsDestroyed() const
{
    // Destroying clears `m_IsActiveInScene`, so an active node is answered at once. Others climb
    // until an active or destroyed ancestor; the root is constructed active.
    return !m_IsActiveInScene && (m_IsDestroyed || m_Parent->IsDestroyed());
}

void Node::ExpireTree()
{
    ExpireRefs();
    for (const auto& component : m_Components) {
        // A node that was moved under a destroyed one brings its delayed calls along.
        component->CancelInvokes();
        component->ExpireRefs();
    }
    for (const auto& child : m_Children)
        child->ExpireTree();
}

void Node::Attach(std::unique_ptr<Component> component, bool updates)
{
    Scene::Invalidate();
    Component& added = *m_Components.emplace_back(std::move(component));
    // Set before `Create`, because `OnCreate` may use `Owner()`.
    added.m_Owner = this;
    added.m_Updates = updates;
    if (!m_IsUnderConstruction)
        added.Create();
}

void Node::Remove(Component& component)
{
    component.SetEnabled(false);
    component.StopAllRoutines();
    // Searched for only after `OnDisable` has run, since that hook may have changed the list or
    // destroyed the node.
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    if (place == m_Components.end() || IsDestroyed())
        return;
    // It goes the way that all components go: with a destroyed node.
    Node& bearer = AddChild();
    bearer.m_Components.push_back(std::move(*place));
    m_Components.erase(place);
    // Cancels the component's delayed calls as well. `OnDisable` doesn't run again, as the
    // component is already disabled.
    bearer.Destroy();
}

void Node::CreateComponents()
{
    // Cleared first, so what the hooks add to this node is created at once.
    m_IsUnderConstruction = false;
    for (Node* child : Children())
        child->CreateComponents();
    // By index, as `OnCreate` may add components and move the vector's storage. `Create` ignores
    // those already created.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->Create();
}

std::vector<Component*> Node::ComponentsInTree() const
{
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const
{
    for (const auto& component : m_Components)
        components.push_back(component.get());
    for (const auto& child : m_Children)
        child->CollectComponents(components);
}

Node& Instantiate(const Template& build, Node& parent, std::string name)
{
    Node& root = parent.AddChild(std::move(name));
    // A new node inherits the flag from its parent. For a template used inside another it is
    // already true, so the inner call leaves the hooks to the outer one.
    const bool isOutermost = !std::exchange(root.m_IsUnderConstruction, true);
    try {
        build(root);
    } catch (...) {
        // The half-built tree goes without enable or disable hooks, as its waiting components were
        // never created.
        root.Destroy();
        throw;
    }
    if (isOutermost)
        root.CreateComponents();
    return root;
}

} // namespace mahjong
