#include "engine/text/Text.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace mahjong {

namespace {

constexpr Seconds ZoomSettlingTime = 0.1s;

/// Glyphs don't sit on whole pixels, which would blur small ones drawn one to one; so those are rasterised at up to
/// twice their size. Sizes come in steps, four to an octave, so that similar labels share glyphs.
int RasterSize(float pixels)
{
    const float wanted = std::clamp(std::clamp(56.0f, pixels, 1.8f * pixels), 4.0f, 256.0f);
    return int(std::round(std::exp2(std::ceil(std::log2(wanted) * 4) / 4)));
}

GlyphRequest RequestFor(const PlacedGlyph& glyph, float pixelsPerUnit, float stroke)
{
    const int pixelsPerEm = RasterSize(glyph.size * pixelsPerUnit);
    const float strokeInEms = std::min(stroke / glyph.size, 0.5f);
    return {glyph.index, pixelsPerEm, int(std::round(strokeInEms * float(pixelsPerEm) * 4)), glyph.italic};
}

} // namespace

void Text::BuildMesh(Mesh& mesh, const Rect&)
{
    ChoosePage();
    AddQuads(mesh, 0, {0, 0}, std::nullopt);
}

void Text::BuildUnderlay(Mesh& mesh, const Rect&)
{
    const float stroke = m_OutlineWidth * ShrunkBy();
    if (m_ShadowColor.a > 0)
        AddQuads(mesh, stroke, m_ShadowOffset * ShrunkBy(), m_ShadowColor);
    if (stroke > 0)
        AddQuads(mesh, stroke, {0, 0}, m_OutlineColor);
}

bool Text::IsMeshStale()
{
    FollowZoom();
    return m_Page.expired() || m_CanvasScale != CanvasScale();
}

/// A mesh has one texture, so all of a label's glyphs go on one page. A text too large for a whole page turns coarser.
void Text::ChoosePage()
{
    constexpr int MostAttempts = 4;
    FontLibrary& fonts = FontLibrary::Instance();
    m_CanvasScale = CanvasScale();
    m_PixelsPerUnit = m_CanvasScale * m_Zoom;
    std::shared_ptr<GlyphPage> page = fonts.CurrentPage();
    for (int attempt = 0; !AddGlyphsTo(*page) && attempt < MostAttempts; ++attempt) {
        m_PixelsPerUnit /= attempt == 0 ? 1 : 3;
        page = fonts.StartPage();
    }
    m_Page = page;
}

bool Text::AddGlyphsTo(GlyphPage& page)
{
    const float stroke = m_OutlineWidth * ShrunkBy();
    return std::ranges::all_of(Layout().glyphs, [&](const PlacedGlyph& glyph) {
        return glyph.blank ||
               (page.FindOrAdd(*glyph.face, RequestFor(glyph, m_PixelsPerUnit, 0)) &&
                (stroke == 0 || page.FindOrAdd(*glyph.face, RequestFor(glyph, m_PixelsPerUnit, stroke))));
    });
}

void Text::AddQuads(Mesh& mesh, float stroke, Vec2 shift, std::optional<Color> color)
{
    const std::shared_ptr<GlyphPage> page = m_Page.lock();
    mesh.texture = &page->GetTexture();
    const TextLayout& layout = Layout();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.blank)
            continue;
        if (const PagedGlyph* paged = page->FindOrAdd(*glyph.face, RequestFor(glyph, m_PixelsPerUnit, stroke))) {
            const Vec2 origin = glyph.origin + shift;
            const Vec2 scale = Vec2(layout.narrowing, 1) * glyph.size;
            mesh.AddRect({origin + paged->box.min * scale, origin + paged->box.max * scale}, paged->uvBottomLeft,
                         paged->uvTopRight, color.value_or(glyph.color.value_or(MeshColor())));
        }
    }
}

float Text::ShrunkBy()
{
    return m_Settings.size > 0 ? Layout().fontSize / m_Settings.size : 1;
}

float Text::CanvasScale() const
{
    const Node* top = &Owner();
    while (top->Parent() && top->Parent()->Parent())
        top = top->Parent();
    return top->Get<Canvas>() ? top->Scale().y : 1;
}

float Text::Zoom() const
{
    return std::clamp(glm::length(Owner().WorldTransform().yAxis) / CanvasScale(), 0.5f, 4.0f);
}

/// A label that stays scaled gets glyphs of that size; one that is only being tweened keeps those that it has.
void Text::FollowZoom()
{
    constexpr float Slack = 1.25f;
    const float zoom = Zoom();
    if (m_ZoomCheck || (zoom < m_Zoom * Slack && zoom > m_Zoom / Slack))
        return;
    const auto check = [this, seen = Owner().WorldTransform().yAxis] {
        if (Owner().WorldTransform().yAxis == seen) {
            m_Zoom = Zoom();
            MarkMeshDirty();
        } else if (IsActiveAndEnabled()) {
            m_ZoomCheck = {};
            FollowZoom();
        }
    };
    m_ZoomCheck = Invoke(check, ZoomSettlingTime);
}

} // namespace mahjong
