/*
 * Holds a label's settings and caches its layout and measured sizes. Setters go through Change,
 * which drops those caches when a value is really replaced; the next question about size or layout
 * works them out again from DisplayedText.
 */
#include "engine/text/Text.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mahjong {

Text::Text(std::string text, float fontSize, Color color) : m_Text(std::move(text)), m_Settings{.size = fontSize}
{
    // The colour bypasses Change, since it moves no glyph.
    SetColor(color);
}

template <class T>
Text& Text::Change(T& field, const T& value)
{
    if (Scene::Assign(field, value))
        MarkLayoutDirty();
    return *this;
}

Text& Text::SetText(std::string text)
{
    return Change(m_Text, text);
}

Text& Text::SetFontSize(float size)
{
    return Change(m_Settings.size, size);
}

Text& Text::SetFont(Font font)
{
    return Change(m_Settings.font, font);
}

Text& Text::SetAlign(Align align)
{
    return Change(m_Settings.align, align);
}

Text& Text::SetWrap(bool wrap)
{
    return Change(m_Settings.wrap, wrap);
}

Text& Text::SetLineSpacing(float spacing)
{
    return Change(m_Settings.lineSpacing, spacing);
}

Text& Text::SetRichText(bool richText)
{
    return Change(m_Settings.richText, richText);
}

Text& Text::SetBestFit(std::optional<float> smallestSize, float narrowest)
{
    return Change(m_Settings.smallestSize, smallestSize).Change(m_Settings.narrowest, narrowest);
}

Text& Text::SetEllipsis(bool ellipsis)
{
    return Change(m_Settings.ellipsis, ellipsis);
}

Text& Text::SetOutline(Color color, float width)
{
    // A negative width counts as 0.
    return Change(m_OutlineColor, color).Change(m_OutlineWidth, std::max(width, 0.0f));
}

Text& Text::SetShadow(Color color, Vec2 offset)
{
    return Change(m_ShadowColor, color).Change(m_ShadowOffset, offset);
}

Vec2 Text::PreferredSize(std::optional<float> width)
{
    std::optional<Measured>& measured = m_Measured[width.has_value()];
    // Each slot remembers one answer: asking for widths 300, 200 and 300 measures three times, but
    // leaves the unwrapped size cached.
    if (!measured || measured->width != width)
        measured = {width, MeasureText(DisplayedText(), m_Settings, width)};
    return measured->size;
}

float Text::PreferredHeight()
{
    return PreferredSize(Owner().Size().x).y;
}

const TextLayout& Text::Layout()
{
    // Glyph positions depend on the whole rectangle, so a shift alone also lays out anew. An empty
    // m_LaidOutFor differs from any rectangle, which covers the first call and each one after
    // MarkLayoutDirty.
    if (const Rect rect = Owner().LocalRect(); m_LaidOutFor != rect) {
        m_Layout = LayOutText(DisplayedText(), m_Settings, rect);
        m_LaidOutFor = rect;
    }
    return m_Layout;
}

void Text::MarkLayoutDirty()
{
    m_LaidOutFor.reset();
    m_Measured = {};
    MarkMeshDirty();
}

} // namespace mahjong
