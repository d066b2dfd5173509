/// A square texture that glyphs are rasterised into as they are needed, shelf by shelf, until it is full.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

#include <map>
#include <vector>

namespace mahjong {

struct PagedGlyph {
    Rect box; ///< In ems from the glyph's origin.
    Vec2 uvBottomLeft{0, 0};
    Vec2 uvTopRight{0, 0};
};

class GlyphPage {
public:
    explicit GlyphPage(int side);

    /// Null when the glyph is not on the page and there is no room for it.
    const PagedGlyph* FindOrAdd(const Typeface& face, const GlyphRequest& request);

    const Texture& GetTexture() const { return m_Texture; }

private:
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    std::optional<PixelBox> Allocate(int width, int height);

    int m_Side;
    DynamicTexture m_Texture;
    std::vector<Shelf> m_Shelves;
    std::map<std::pair<const Typeface*, GlyphRequest>, PagedGlyph> m_Glyphs;
};

} // namespace mahjong
