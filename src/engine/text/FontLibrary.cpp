#include "engine/text/FontLibrary.h"

#include "engine/PerRun.h"
#include "engine/Screen.h"
#include "engine/resources/Resources.h"

#include <unicode/brkiter.h>

namespace mahjong {

namespace {

constexpr std::array<FontFile, 4> Files{
    {{"Fonts/Lato-Bold.ttf"}, {"Fonts/Lato-Black.ttf"}, {"Fonts/Vollkorn-ExtraBold.ttf"}, FallbackFontFile}};

} // namespace

struct FontLibrary::Breaker {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines{icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
    icu::UnicodeString text;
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

const Typeface& FontLibrary::Face(std::size_t slot)
{
    if (const FontFile& file = Files[slot]; !m_Faces[slot])
        m_Faces[slot] = std::make_unique<Typeface>(Resources::FindFile(file.path).value_or(file.path), file.index);
    return *m_Faces[slot];
}

std::vector<bool> FontLibrary::LineBreaks(std::u32string_view text)
{
    std::vector<bool> breaks(text.size());
    if (U_FAILURE(m_Breaker->status))
        return breaks;
    m_Breaker->text.remove();
    for (const char32_t code : text)
        m_Breaker->text.append(UChar32(code));
    m_Breaker->lines->setText(m_Breaker->text);

    int nextBreak = m_Breaker->lines->next();
    for (int index = 0, unit = 0; index < int(text.size()); unit += U16_LENGTH(text[index]), ++index) {
        if (unit == nextBreak) {
            breaks[index] = true;
            nextBreak = m_Breaker->lines->next();
        }
    }
    return breaks;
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
