/*
 * Turns queued input events into ImGui's input state, and ImGui's draw lists into meshes. A frame
 * is one BeginFrame, a Draw for each overlay and one EndFrame. BeginFrame bakes the font if the
 * scale calls for another size and feeds the input before it opens the ImGui frame. Events that
 * would hide one another within a frame wait in m_Pending for a later one. ImGui's y grows
 * downwards and the engine's upwards, so y is flipped on the way in and out.
 */
#include "engine/effects/OverlayContext.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/effects/Overlay.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "platform/Device.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace mahjong {

namespace {

// The constructor maps ImGui's names to these values, which then index KeysDown. FeedInput presses
// no key outside this table.
constexpr std::pair<ImGuiKey, Key> Keys[] = {
    {ImGuiKey_Tab, Key::Tab},     {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},  {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},     {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter}, {ImGuiKey_Escape, Key::Escape},  {ImGuiKey_A, Key('a')},
    {ImGuiKey_C, Key('c')},       {ImGuiKey_V, Key('v')},          {ImGuiKey_X, Key('x')},
    {ImGuiKey_Y, Key('y')},       {ImGuiKey_Z, Key('z')}};

/// ImGui's spacing is meant for a font of 13 pixels.
constexpr float StyleScale = 2.5f;

// Negating y swaps the edges: top 10 and bottom 50 become a max.y of -10 and a min.y of -50.
Rect FlippedRect(float left, float top, float right, float bottom)
{
    return {{left, -bottom}, {right, -top}};
}

// Copies just the stretch of vertices that the command refers to: indices 40, 41, 42 and 41 copy
// three vertices and become 0, 1, 2 and 1. The command needs at least one index, since minmax
// requires a non-empty range; EndFrame skips those without.
Mesh MeshOf(const ImDrawList& list, const ImDrawCmd& command, const Texture* texture)
{
    const std::span indices(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    const auto [first, last] = std::ranges::minmax(indices);
    Mesh mesh{texture};
    for (const ImDrawVert& vertex : std::span(list.VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.vertices.push_back(
            {{vertex.pos.x, -vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
    }
    for (const ImDrawIdx index : indices)
        mesh.indices.push_back(index - first);
    return mesh;
}

} // namespace

OverlayContext::OverlayContext() : m_Context(ImGui::CreateContext())
{
    ImGui::SetCurrentContext(m_Context);
    ImGui::GetStyle().ScaleAllSizes(StyleScale);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Lets ImGui restart its indices within a long list and give the command a VtxOffset, which
    // MeshOf adds.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [name, key] : Keys)
        io.KeyMap[name] = int(key);
    // ImGui reads the pasted text after the callback has returned, so the string behind the
    // pointer has to live on in the member.
    io.ClipboardUserData = &m_CopyBuffer;
    io.SetClipboardTextFn = [](void*, const char* text) { ThisDevice().SetCopyBuffer(text); };
    io.GetClipboardTextFn = [](void* kept) {
        return static_cast<std::string*>(kept)->assign(ThisDevice().CopyBuffer()).c_str();
    };
}

OverlayContext::~OverlayContext()
{
    ImGui::DestroyContext(m_Context);
}

void OverlayContext::BeginFrame(Vec2 size, float pixelsPerUnit, Seconds delta, std::span<const InputEvent> events)
{
    ImGui::SetCurrentContext(m_Context);
    // Baking takes a while, so the font follows the window only in large steps.
    const int pixels = pixelsPerUnit < 0.7f ? 32 : 48;
    // m_FontPixels starts at 0, so the first frame bakes too. This must come before NewFrame,
    // which needs a built atlas and locks it.
    if (pixels != m_FontPixels)
        BakeFont(pixels);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // ImGui requires a positive time step, even if the frame's delta is zero.
    io.DeltaTime = std::max(float(delta.count()), 1e-4f);
    m_Pending.insert(m_Pending.end(), events.begin(), events.end());
    FeedInput(size, pixelsPerUnit);
    ImGui::NewFrame();
}

void OverlayContext::Draw(const Action& draw)
{
    if (!RunGuarded(draw))
        ImGui::ErrorCheckEndFrameRecover(nullptr);
}

OverlayFrame OverlayContext::EndFrame()
{
    ImGui::Render();
    OverlayFrame frame{.wantsKeys = ImGui::GetIO().WantTextInput};
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, std::size_t(data.CmdListsCount))) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            if (command.ElemCount > 0)
                frame.patches.push_back(
                    {FlippedRect(clip.x, clip.y, clip.z, clip.w), MeshOf(*list, command, m_Font.get())});
        }
    }
    // The context also keeps windows that are no longer drawn, so those must be sorted out here or
    // they would go on blocking the pointer.
    for (const ImGuiWindow* window : m_Context->Windows) {
        const ImRect& box = window->OuterRectClipped;
        if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs))
            frame.windows.push_back(FlippedRect(box.Min.x, box.Min.y, box.Max.x, box.Max.y));
    }
    return frame;
}

void OverlayContext::ReleaseInput()
{
    // With no frames to deliver a release, a button held now would still count as down when frames
    // resume.
    m_Pending.clear();
    m_Context->IO.MouseDown[0] = false;
    m_Context->IO.ClearInputKeys();
}

void OverlayContext::BakeFont(int pixels)
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    ImFontConfig config;
    config.SizePixels = float(pixels);
    config.OversampleH = 1;
    if (const auto file = Resources::FindCheckedFile(FallbackFontFile.path)) {
        config.FontNo = FallbackFontFile.index;
        io.Fonts->AddFontFromFileTTF(file->c_str(), config.SizePixels, &config,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    } else {
        io.Fonts->AddFontDefault(&config);
    }
    // Keeps text the same height at either baked size: 36 / 32 gives 1.125, and 36 / 48 gives
    // 0.75.
    io.FontGlobalScale = Overlay::FontSize / float(pixels);

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    // White pixels with the coverage as alpha let the vertex colour tint the glyphs.
    Bitmap bitmap(width, height, {255, 255, 255, 0});
    for (Pixel& pixel : std::span(bitmap.Row(0), std::size_t(width) * std::size_t(height)))
        pixel.a = *coverage++;
    // This frees the memory behind coverage, so the copy has to be finished by now.
    io.Fonts->ClearTexData();
    io.Fonts->ClearInputData();
    m_Font = std::make_unique<DynamicTexture>(std::move(bitmap));
    m_FontPixels = pixels;
}

void OverlayContext::FeedInput(Vec2 size, float pixelsPerUnit)
{
    ImGuiIO& io = ImGui::GetIO();
    // A key pressed in the last frame is let go in this one, which then takes no events. The same
    // key pressed twice is thus seen as down, up, down over three frames.
    const bool wasKeyDown = std::ranges::any_of(Keys, [&](const auto& key) { return io.KeysDown[int(key.second)]; });
    io.ClearInputKeys();
    for (bool isFrameFull = wasKeyDown; !isFrameFull && !m_Pending.empty(); m_Pending.pop_front()) {
        const InputEvent& event = m_Pending.front();
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            using enum PointerInput::Phase;
            const Vec2 point = pointer->position / pixelsPerUnit;
            // At half a pixel per unit on a canvas 1920 high, a pointer 100 pixels up is at 200
            // units, which ImGui counts as 1720 from the top. The huge negative position is
            // ImGui's sign for no mouse.
            io.MousePos = pointer->phase == Leave ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(point.x, size.y - point.y);
            // A press or release is the last event its frame takes: if both are queued, the
            // release stays for the next frame. Moves do not fill a frame.
            isFrameFull = pointer->phase == Down || pointer->phase == Up;
            if (isFrameFull)
                io.MouseDown[0] = pointer->phase == Down;
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            io.MouseWheel += wheel->notches.y;
            io.MouseWheelH -= wheel->notches.x;
        } else if (const auto* text = std::get_if<TextInput>(&event)) {
            io.AddInputCharactersUTF8(text->text.c_str());
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            // Returning skips pop_front, so the key is still first in the queue next frame.
            if (!io.InputQueueCharacters.empty())
                return; // Typed characters must arrive before a key that acts on them.
            isFrameFull = std::ranges::count(Keys, key->key, &std::pair<ImGuiKey, Key>::second) > 0;
            if (isFrameFull)
                io.KeysDown[int(key->key)] = true;
            io.KeyCtrl = key->withControl;
            io.KeyShift = key->withShift;
        }
    }
}

} // namespace mahjong
