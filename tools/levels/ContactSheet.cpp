/*
 * Draws levels as an SVG grid, ten to a row, in board units that the viewBox scales down to
 * pixels. ContactSheet defines one tile shape and moves to each cell; Picture places a coloured
 * copy of the shape for each card.
 */
#include "ContactSheet.h"

#include "rules/Geometry.h"

#include <fmt/core.h>

#include <array>

namespace mahjong::levels {
namespace {

constexpr int Columns = 10;
constexpr int CellWidth = 1750; // board units
constexpr int CellHeight = 2300;
constexpr int UnitsInPixel = 9;

std::string Picture(const GameLevel& level)
{
    constexpr std::array LayerColors{"#b9ae90", "#d9cfb0", "#f7efdc", "#f6dc9c", "#eeb464", "#e2804c"};
    std::string svg = fmt::format(R"(<text x="-95" y="-1040">{}: {} tiles</text>)", level.id, level.cardList.size());
    for (const CardPosition& card : level.cardList) {
        const Vec2 home = HomePosition(card);
        // Flip tiles get a colour of their own whatever their layer; for the others at() throws
        // when the layer is above 5.
        const char* color = card.kind == CardType::Flip ? "#4a90c2" : LayerColors.at(card.layer);
        // The y axis of SVG points down, hence the minus sign. Later tiles paint over earlier
        // ones, so the cards must come in drawing order.
        svg += fmt::format(R"(<use href="#tile" x="{}" y="{}" fill="{}"/>)", home.x, -home.y, color);
    }
    return svg;
}

} // namespace

std::string ContactSheet(const Folder& levels, int first, int count)
{
    const int width = Columns * CellWidth;
    // Rounds up to whole rows: 25 levels take (25 + 9) / 10 = 3.
    const int height = (count + Columns - 1) / Columns * CellHeight;
    // The upper rectangle of the tile has no fill of its own, so that it inherits the colour set
    // on each copy.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}"
  font-family="sans-serif" font-size="130" text-anchor="middle" fill="#f7efdc">
<defs><g id="tile" stroke="#22201c" stroke-width="8">
  <rect x="-75" y="-100" width="190" height="240" rx="24" fill="#4a2c1a"/>
  <rect x="-95" y="-120" width="190" height="240" rx="24"/>
</g></defs>
<rect width="100%" height="100%" fill="#14543c"/>
)",
                                  width / UnitsInPixel, height / UnitsInPixel, width, height);
    // Stops at the first missing id; the page keeps the height for the full count.
    for (int cell = 0; cell < count && levels.contains(first + cell); ++cell) {
        const int x = cell % Columns * CellWidth + CellWidth / 2 + 110;
        const int y = cell / Columns * CellHeight + CellHeight / 2 + 70;
        svg += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", x, y, Picture(levels.at(first + cell)));
    }
    return svg + "</svg>\n";
}

} // namespace mahjong::levels
