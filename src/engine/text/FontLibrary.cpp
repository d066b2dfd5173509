#include "engine/text/FontLibrary.h"

#include "engine/PerRun.h"
#include "engine/Screen.h"
#include "engine/resources/Resources.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace mahjong {

namespace {

constexpr std::array<FontFile, 4> Files{
    {{"Fonts/Lato-Bold.ttf"}, {"Fonts/Lato-Black.ttf"}, {"Fonts/Vollkorn-ExtraBold.ttf"}, FallbackFontFile}};

/// Blanks take room and nothing else; controls and format characters (joiners, direction marks, the zero-width
/// space) are left out of the drawing, or shaped as nothing, when a face lacks them.
bool NeedsGlyph(char32_t code)
{
    const auto c = UChar32(code);
    return !u_isUWhiteSpace(c) && !u_iscntrl(c) && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

struct FontLibrary::Breaker {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines{icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
    std::unique_ptr<icu::BreakIterator> graphemes{
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
    icu::UnicodeString text;

    /// For each character of the text, whether the iterator finds a boundary before it.
    std::vector<bool> Boundaries(icu::BreakIterator& iterator, std::u32string_view codes)
    {
        std::vector<bool> boundaries(codes.size());
        if (U_FAILURE(status))
            return boundaries;
        text.remove();
        for (const char32_t code : codes)
            text.append(UChar32(code));
        iterator.setText(text);

        int next = iterator.next();
        for (int index = 0, unit = 0; index < int(codes.size()); unit += U16_LENGTH(codes[index]), ++index) {
            if (unit == next) {
                boundaries[index] = true;
                next = iterator.next();
            }
        }
        return boundaries;
    }
};

FontLibrary& FontLibrary::Instance()
{
    return PerRun<FontLibrary>();
}

FontLibrary::FontLibrary() : m_Breaker(std::make_unique<Breaker>()) {}

FontLibrary::~FontLibrary() = default;

const Typeface& FontLibrary::FaceFor(Font font, char32_t code)
{
    const Typeface& own = Face(std::size_t(font));
    if (own.Has(code))
        return own;
    const Typeface& fallback = Face(Files.size() - 1);
    return fallback.Has(code) ? fallback : own;
}

bool FontLibrary::Draws(Font font, char32_t code)
{
    return !NeedsGlyph(code) || FaceFor(font, code).Has(code);
}

bool FontLibrary::StartsDrawnLetter(char32_t code)
{
    return NeedsGlyph(code) && (U_GET_GC_MASK(UChar32(code)) & U_GC_M_MASK) == 0;
}

const Typeface& FontLibrary::Face(std::size_t slot)
{
    if (const FontFile& file = Files[slot]; !m_Faces[slot])
        m_Faces[slot] = std::make_unique<Typeface>(Resources::FindFile(file.path).value_or(file.path), file.index);
    return *m_Faces[slot];
}

std::vector<bool> FontLibrary::LineBreaks(std::u32string_view text)
{
    return m_Breaker->Boundaries(*m_Breaker->lines, text);
}

std::vector<bool> FontLibrary::GraphemeStarts(std::u32string_view text)
{
    std::vector<bool> starts = m_Breaker->Boundaries(*m_Breaker->graphemes, text);
    if (!starts.empty())
        starts.front() = true;
    return starts;
}

std::shared_ptr<GlyphPage> FontLibrary::CurrentPage()
{
    return m_Pages.empty() ? StartPage() : m_Pages.back();
}

std::shared_ptr<GlyphPage> FontLibrary::StartPage()
{
    // A page goes to the graphics card whole whenever it gains a glyph, so a small window gets small ones.
    const int side = Screen::Size().y > 1280 ? 2048 : 1024;
    if (m_Pages.size() == MostPages)
        m_Pages.pop_front();
    return m_Pages.emplace_back(std::make_shared<GlyphPage>(side));
}

} // namespace mahjong
