/// A label: text laid out in its node's rectangle, centred and wrapped unless told otherwise.
///
///     root.AddChild("m_LabelTitle").SetSize({600, 90}).Add<Text>(Localize("k_title"), 64)
///         .SetFont(Font::Title).SetOutline(Color::Hex(0x4a2c1a), 4).SetBestFit(36);
#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Measurable.h"

#include <memory>
#include <string>

namespace mahjong {

class GlyphPage;

/// Its mesh has a quad for each glyph that is not blank, in the order of the text.
class Text : public Graphic, public Measurable {
public:
    explicit Text(std::string text = {}, float fontSize = 40, Color color = Color::White());

    const std::string& GetText() const { return m_Text; }
    Text& SetText(std::string text);

    const TextSettings& Settings() const { return m_Settings; }
    float FontSize() const { return m_Settings.size; }
    Text& SetFontSize(float size);
    Text& SetFont(Font font);
    Text& SetAlign(Align align);
    Text& SetWrap(bool wrap);
    Text& SetLineSpacing(float spacing);
    /// Turn it off for what a player has typed.
    Text& SetRichText(bool richText);
    /// Shrinks the text from its font size, as far as `smallestSize`, to keep it in the rectangle. None turns that off.
    /// A line still too wide then narrows its glyphs as far as `narrowest` of their width (`TextSettings::narrowest`).
    Text& SetBestFit(std::optional<float> smallestSize, float narrowest = 1);
    /// Past that, a line keeps what fits of it and ends in an ellipsis (`TextSettings::ellipsis`).
    Text& SetEllipsis(bool ellipsis);

    Text& SetColor(Color color) { return Graphic::SetColor(color), *this; }
    /// A stroke of that many units around the glyphs; a width of 0 removes it. Both shrink with a best fit.
    Text& SetOutline(Color color, float width);
    /// A copy of the text and its outline behind it; a clear colour removes it.
    Text& SetShadow(Color color, Vec2 offset = {0, -3});

    /// The room that the text needs at its full size.
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) override;
    float PreferredWidth() { return PreferredSize().x; }
    float PreferredHeight(); ///< At the node's width.

    /// Where the glyphs are, in the node's space. Valid until the text, its settings or its rectangle change.
    const TextLayout& Layout();

protected:
    /// What is laid out, and what the layout's offsets count in. Call `MarkLayoutDirty` when it changes by itself.
    virtual std::string DisplayedText() const { return m_Text; }
    void MarkLayoutDirty();

    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void BuildUnderlay(Mesh& mesh, const Rect& rect) override;
    bool IsMeshStale() override;

private:
    struct Measured {
        std::optional<float> width;
        Vec2 size;
    };

    template <class T>
    Text& Change(T& field, const T& value);
    void ChoosePage();
    bool AddGlyphsTo(GlyphPage& page);
    void AddQuads(Mesh& mesh, float stroke, Vec2 shift, std::optional<Color> color);
    float ShrunkBy();
    float CanvasScale() const;
    float Zoom() const;
    void FollowZoom();

    std::string m_Text;
    TextSettings m_Settings;
    Color m_OutlineColor = Color::Clear();
    float m_OutlineWidth = 0;
    Color m_ShadowColor = Color::Clear();
    Vec2 m_ShadowOffset{0, 0};

    TextLayout m_Layout;
    std::optional<Rect> m_LaidOutFor;
    std::array<std::optional<Measured>, 2> m_Measured; ///< Unwrapped, and for the width asked last.

    std::weak_ptr<GlyphPage> m_Page; ///< Holds every glyph of the meshes.
    float m_PixelsPerUnit = 0;       ///< What those glyphs were rasterised for.
    float m_CanvasScale = 0;         ///< Pixels per canvas unit when the meshes were built.
    float m_Zoom = 1;                ///< The scale within the canvas that the glyphs are rasterised for.
    RoutineHandle m_ZoomCheck;
};

} // namespace mahjong
