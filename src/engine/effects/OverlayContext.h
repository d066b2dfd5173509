/// Dear ImGui behind the engine's own types: input events in, meshes out.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "platform/InputEvent.h"

#include <deque>
#include <memory>
#include <span>

struct ImGuiContext;

namespace mahjong {

/// In canvas units from the screen's top left corner, with y up, so that all of it lies below zero.
struct OverlayFrame {
    struct Patch {
        Rect clip;
        Mesh mesh;
    };

    std::vector<Patch> patches; ///< In drawing order.
    std::vector<Rect> windows;  ///< Those that take the pointer.
    bool wantsKeys = false;
};

class OverlayContext {
public:
    OverlayContext();
    ~OverlayContext();
    OverlayContext(const OverlayContext&) = delete;
    OverlayContext& operator=(const OverlayContext&) = delete;

    void BeginFrame(Vec2 size, float pixelsPerUnit, Seconds delta, std::span<const InputEvent> events);
    /// An exception in `draw` is logged, and the windows that it left open are closed.
    void Draw(const Action& draw);
    OverlayFrame EndFrame();

    /// Lets go of the button and the keys, for a time without frames.
    void ReleaseInput();

private:
    void BakeFont(int pixels);
    void FeedInput(Vec2 size, float pixelsPerUnit);

    ImGuiContext* m_Context;
    std::unique_ptr<DynamicTexture> m_Font;
    int m_FontPixels = 0;
    std::deque<InputEvent> m_Pending; ///< ImGui looks at states, so it must see a press and its release a frame apart.
    std::string m_CopyBuffer;
};

} // namespace mahjong
