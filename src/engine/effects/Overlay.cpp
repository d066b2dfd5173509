#include "engine/effects/Overlay.h"

#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/effects/OverlayContext.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr int AboveEverything = 30000;

/// Draws triangles that are already in its parent's space.
class PatchGraphic : public Graphic {
public:
    void Show(Mesh mesh)
    {
        const auto same = [](const Vertex& a, const Vertex& b) {
            return a.position == b.position && a.uv == b.uv && a.color == b.color;
        };
        const bool isSame = mesh.texture == m_Mesh.texture && mesh.indices == m_Mesh.indices &&
                            std::ranges::equal(mesh.vertices, m_Mesh.vertices, same);
        m_Mesh = std::move(mesh);
        if (!isSame)
            MarkMeshDirty();
    }

private:
    void BuildMesh(Mesh& mesh, const Rect&) override { mesh = m_Mesh; }

    Mesh m_Mesh;
};

/// Holds the focus while a text box is being typed into, which keeps the keys from the game.
class KeyCatcher : public Component, public KeyboardHandler {};

/// Gives the node that many children, made by `build` where there are too few.
void KeepChildren(Node& parent, std::size_t count, const Template& build)
{
    while (parent.ChildCount() < int(count))
        build(parent.AddChild().SetPivot(Anchor::BottomLeft));
    for (int i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i).SetActive(i < int(count));
}

void Cover(Node& node, const Rect& rect)
{
    node.At(Anchor::TopLeft, rect.min).SetSizeDelta(rect.Size());
}

} // namespace

/// Runs the overlays and turns what they drew into ordinary nodes on a canvas of its own, so that neither the renderer
/// nor the hit test knows of ImGui.
class OverlayHost : public Component {
public:
    static OverlayHost& Instance()
    {
        Ref<OverlayHost>& host = PerRun<Ref<OverlayHost>>();
        if (!host) {
            Node& root = Node::CreateRoot("Overlay");
            root.KeepAcrossScenes();
            root.Add<Canvas>(Vec2(1080, 1920), AboveEverything);
            host = root.Add<OverlayHost>();
        }
        return *host;
    }

    void Add(Overlay& overlay)
    {
        if (std::ranges::find(m_Overlays, Ref(&overlay)) == m_Overlays.end())
            m_Overlays.emplace_back(overlay);
        SetActive(true);
    }

private:
    void OnCreate() override
    {
        m_Patches = Owner().AddChild("Patches").Stretch();
        m_Windows = Owner().AddChild("Windows").Stretch();
        m_Keys = Owner().AddChild("Keys");
        m_Keys->Add<KeyCatcher>();
    }

    void OnLateUpdate() override
    {
        std::erase_if(m_Overlays,
                      [](const Ref<Overlay>& overlay) { return !overlay || !overlay->IsActiveAndEnabled(); });
        if (m_Overlays.empty()) {
            m_Context.ReleaseInput();
            SetActive(false);
            return;
        }
        m_Context.BeginFrame(Owner().Size(), Owner().Scale().y, Time::Delta(), Input::Events());
        for (const Ref<Overlay>& overlay : std::vector(m_Overlays))
            m_Context.Draw(overlay->m_Draw);
        Show(m_Context.EndFrame());
    }

    void Show(OverlayFrame frame)
    {
        KeepChildren(*m_Patches, frame.patches.size(), [](Node& clip) {
            clip.Add<ClipRect>();
            clip.AddChild().Add<PatchGraphic>();
        });
        for (std::size_t i = 0; i < frame.patches.size(); ++i) {
            Node& clip = m_Patches->Child(int(i));
            Cover(clip, frame.patches[i].clip);
            Node& picture = clip.Child(0).At(Anchor::BottomLeft, -frame.patches[i].clip.min);
            picture.SetPivot(Anchor::TopLeft).SetSize(Owner().Size());
            picture.Get<PatchGraphic>()->Show(std::move(frame.patches[i].mesh));
        }

        KeepChildren(*m_Windows, frame.windows.size(), [](Node& window) { window.Add<HitArea>(); });
        for (std::size_t i = 0; i < frame.windows.size(); ++i)
            Cover(m_Windows->Child(int(i)), frame.windows[i]);

        if (frame.wantsKeys != (m_Keys == Input::Focus()))
            Input::SetFocus(frame.wantsKeys ? m_Keys.Get() : nullptr);
    }

    OverlayContext m_Context;
    std::vector<Ref<Overlay>> m_Overlays;
    Ref<Node> m_Patches;
    Ref<Node> m_Windows; ///< Invisible, and keep the pointer from the game below.
    Ref<Node> m_Keys;
};

void Overlay::OnEnable()
{
    OverlayHost::Instance().Add(*this);
}

} // namespace mahjong
