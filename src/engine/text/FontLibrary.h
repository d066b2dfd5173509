/// The game's typefaces, each opened when it is first needed, and the pages that their glyphs are drawn from.
#pragma once

#include "engine/text/GlyphPage.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <deque>
#include <memory>
#include <string_view>

namespace mahjong {

struct FontFile {
    const char* path; ///< In the resources.
    int index = 0;    ///< Within a collection.
};

inline constexpr FontFile FallbackFontFile{"Fonts/NotoSansCJK-Bold.ttc", 2}; // The face for simplified Chinese.

class FontLibrary {
public:
    /// Beyond this the oldest page is dropped, and labels that still use it move to the newest.
    static constexpr std::size_t MostPages = 4;

    static FontLibrary& Instance();

    FontLibrary();
    ~FontLibrary();

    /// The font's own face when it has the character, else the fallback.
    const Typeface& FaceFor(Font font, char32_t code);
    /// Whether text in that font shows the character as it is meant, not as a box: one of its faces has it, or it is
    /// a blank, a control or a format character, which take no glyph.
    bool Draws(Font font, char32_t code);
    /// Whether a grapheme cluster that starts with the character is a letter that the reader sees: not a blank, a
    /// control or format character, or a mark on nothing.
    static bool StartsDrawnLetter(char32_t code);

    /// For each character, whether a line may start with it.
    std::vector<bool> LineBreaks(std::u32string_view text);
    /// For each character, whether a grapheme cluster (what a reader takes for one letter) starts with it.
    std::vector<bool> GraphemeStarts(std::u32string_view text);

    /// The page that new glyphs go to.
    std::shared_ptr<GlyphPage> CurrentPage();
    std::shared_ptr<GlyphPage> StartPage();
    std::size_t PageCount() const { return m_Pages.size(); }

private:
    struct Breaker;

    const Typeface& Face(std::size_t slot);

    std::array<std::unique_ptr<Typeface>, 4> m_Faces; ///< By `Font`, then the fallback.
    std::unique_ptr<Breaker> m_Breaker;
    std::deque<std::shared_ptr<GlyphPage>> m_Pages;
};

} // namespace mahjong
