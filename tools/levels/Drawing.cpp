/*
 * Turns text into layers of tiles. ReadDrawings splits the text into named drawings without
 * checking their rows, Variants expands the optional rows, and Layers parses the marks, centres
 * the result and refuses overlaps. A bad mark therefore comes to light only when Layers is called.
 */
#include "Drawing.h"

#include <algorithm>
#include <stdexcept>

namespace mahjong::levels {
namespace {

/// The tiles of a drawing, with x the column of the text within its layer and y falling from 0.
CardPositions ReadTiles(const Drawing& drawing)
{
    CardPositions tiles;
    for (int row = 0; row < std::ssize(drawing.rows); ++row) {
        const std::string& line = drawing.rows[row];
        int layer = 0;
        std::size_t layerStart = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
            // At the end of the line the mark is a single character, which is how a closing bar or
            // question mark gets through below.
            const std::string mark = line.substr(at, 2);
            if (mark == "[]" || mark == "()") {
                // One character is half a tile wide and a row is two halves high; round brackets
                // set the tile half a tile lower.
                tiles.push_back({int(at - layerStart), -2 * row - (mark == "()" ? 1 : 0), layer});
                ++at;
            } else if (mark == "| ") {
                ++layer;
                // Columns start again after the bar and its space: in "[] | []" both tiles have x
                // = 0, on layers 0 and 1.
                layerStart = at + mark.size();
            } else if (line[at] != ' ' && mark != "|" && mark != "?") {
                throw std::runtime_error(drawing.name + ": cannot read \"" + line + '"');
            }
        }
    }
    if (tiles.empty())
        throw std::runtime_error(drawing.name + ": nothing is drawn");
    return tiles;
}

int MiddleOf(const CardPositions& tiles, int CardPosition::*axis)
{
    const auto [first, last] = std::ranges::minmax(tiles, {}, axis);
    return (first.*axis + last.*axis) / 2;
}

} // namespace

std::vector<Layer> Drawing::Layers() const
{
    const CardPositions tiles = ReadTiles(*this);
    // All layers share one middle, because centring each by itself would shift them against each
    // other.
    const Point middle{MiddleOf(tiles, &CardPosition::x), MiddleOf(tiles, &CardPosition::y)};
    std::vector<Layer> layers(std::ranges::max(tiles, {}, &CardPosition::layer).layer + 1);
    for (const CardPosition& tile : tiles) {
        if (!layers[tile.layer].Add({tile.x - middle.x, tile.y - middle.y}))
            throw std::runtime_error(name + ": tiles overlap, or it is larger than eight tiles by eight");
    }
    return layers;
}

std::vector<Drawing> Drawing::Variants() const
{
    std::vector<Drawing> variants{{name, {}}};
    for (const std::string& row : rows) {
        // The copies taken before the row is added stand for leaving it out, so n optional rows
        // give 2^n variants, the fullest first. Rows below a dropped one move up.
        const std::vector<Drawing> without = row.ends_with('?') ? variants : std::vector<Drawing>{};
        for (Drawing& variant : variants)
            variant.rows.push_back(row);
        variants.insert(variants.end(), without.begin(), without.end());
    }
    return variants;
}

std::vector<Drawing> ReadDrawings(std::istream& text)
{
    std::vector<Drawing> drawings;
    for (std::string line; std::getline(text, line);) {
        // A line holding just a space is not empty, so it counts as a blank row of the drawing.
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with("= "))
            drawings.push_back({line.substr(2), {}});
        else if (drawings.empty())
            throw std::runtime_error("a drawing must begin with \"= \" and its name");
        else
            drawings.back().rows.push_back(line);
    }
    return drawings;
}

} // namespace mahjong::levels
