/*
 * Makes ground plans in random proportions. Carve tests each cell of a rectangle by its distances
 * from the axes and edges, while Lay places centred lines in mirrored pairs; both treat mirrored
 * places alike, which keeps the plans symmetric. The shape functions draw their numbers and pass a
 * rule to one of these two, except Chevron, which places its tiles itself. FigureFamily picks
 * among the variants of a drawing instead. The order of the random draws matters, since changing
 * it changes what a seed produces.
 */
#include "Families.h"

#include <algorithm>
#include <cstdlib>

namespace mahjong::levels {
namespace {

/// A tile of a rectangle, told by its distances in whole tiles, so that any rule about them is symmetric.
struct Cell {
    int fromAxis;    ///< 0 in the middle column or columns.
    int fromEquator; ///< 0 in the middle row or rows.
    int fromSide;
    int fromEnd; ///< From the top or bottom edge.

    int FromEdge() const { return std::min(fromSide, fromEnd); }
    int FromCorner() const { return fromSide + fromEnd; }
};

/// The room that a plan takes, in tiles.
struct Plot {
    // Must stay declared before rows, whose range is worked out from it.
    int columns;
    int rows;

    explicit Plot(Random& random) : columns(random.Range(6, 9)), rows(random.Range(std::max(6, columns - 1), 9)) {}
};

/// The tiles of the plot that `keep` accepts.
template <class Keep>
Layer Carve(Plot plot, Keep keep)
{
    Layer layer;
    for (int y = 1 - plot.rows; y < plot.rows; y += 2) {
        // Tiles are two units apart and centred on 0: 6 columns give x from -5 to 5, and x = -3
        // has fromAxis 1 and fromSide 1.
        for (int x = 1 - plot.columns; x < plot.columns; x += 2) {
            const int across = std::abs(x);
            const int up = std::abs(y);
            // The answer of Add is ignored, so a tile beyond the layer's reach is left out, and
            // its mirror image with it.
            if (keep(Cell{across / 2, up / 2, (plot.columns - 1 - across) / 2, (plot.rows - 1 - up) / 2}))
                layer.Add({x, y});
        }
    }
    return layer;
}

/// A centred line of tiles with a gap in its middle, both in tiles. Lines of odd and even length are half a tile apart.
struct Line {
    int length;
    // Should be odd or even as the length is: length 8 with gap 4 leaves out -3, -1, 1 and 3, and
    // gap 3 would leave out the same four. Zero or less means no gap.
    int gap = 0;
};

enum class Grain { Rows, Columns };

/// Lays `count` lines side by side; `lineAt` gives each by its distance from the outermost.
template <class LineAt>
Layer Lay(Grain grain, int count, LineAt lineAt)
{
    Layer layer;
    for (int outer = 0; 2 * outer < count; ++outer) {
        // Asked once for each mirrored pair, so that a rule that draws random numbers still gives
        // both lines the same shape.
        const Line line = lineAt(outer);
        for (int along = 1 - line.length; along < line.length; along += 2) {
            if (line.gap > 0 && std::abs(along) <= line.gap)
                continue;
            // With an odd count the middle line has across = 0 both times, and Add refuses the
            // second round as an overlap.
            for (const int across : {count - 1 - 2 * outer, 2 * outer + 1 - count})
                layer.Add(grain == Grain::Rows ? Point{along, across} : Point{across, along});
        }
    }
    return layer;
}

Layer Pyramid(Random& random)
{
    // Cuts the corners: a bevel of 2 removes the corner cell and its two neighbours along the
    // edges.
    const int bevel = random.Range(0, 3);
    return Carve(Plot(random), [=](Cell cell) { return cell.FromCorner() >= bevel; });
}

Layer Diamond(Random& random)
{
    const Plot plot(random);
    const int tip = random.Range(1, 5);
    const int step = random.Range(1, 3);
    // Lines grow towards the middle: tip 1 and step 2 on 7 columns give 1, 3, 5, 7.
    return Lay(Grain::Rows, plot.rows, [=](int outer) { return Line{std::min(plot.columns, tip + step * outer)}; });
}

Layer Hourglass(Random& random)
{
    const Plot plot(random);
    const int lip = random.Range(0, 2);
    const int step = random.Range(1, 3);
    // Lines up to the lip keep the full width, and the rest narrow to no fewer than 2: 8 columns,
    // lip 1 and step 2 give 8, 8, 6, 4.
    return Lay(Grain::Rows, plot.rows,
               [=](int outer) { return Line{std::max(2, plot.columns - step * std::max(0, outer - lip))}; });
}

Layer Bow(Random& random)
{
    const Plot plot(random);
    const int step = random.Range(1, 3);
    const int tip = random.Range(0, 2);
    // The longest columns stand tip places in from the sides: 8 rows, tip 1 and step 2 give 6, 8,
    // 6, 4.
    return Lay(Grain::Columns, plot.columns,
               [=](int outer) { return Line{std::max(2, plot.rows - step * std::abs(outer - tip))}; });
}

Layer Ring(Random& random)
{
    const Plot plot(random);
    const int tip = plot.columns - random.Range(2, 5);
    const int step = random.Range(1, 3);
    const int rim = random.Range(1, 3);
    return Lay(Grain::Rows, plot.rows, [=](int outer) {
        const int length = std::min(plot.columns, tip + step * outer);
        // A gap of length - 4 leaves two tiles at each end; for a length of 4 or less it is not
        // positive, and the line stays whole.
        return Line{length, outer < rim ? 0 : length - 4};
    });
}

Layer Courtyard(Random& random)
{
    const int bevel = random.Range(0, 2);
    const bool sidePaths = random.Chance(0.5f);
    const bool endPaths = random.Chance(0.5f);
    return Carve(Plot(random), [=](Cell cell) {
        const bool path = (sidePaths && cell.fromEquator == 0) || (endPaths && cell.fromAxis == 0);
        // Removes the ring one cell inside the edge, apart from the paths that cross it. Where a
        // bevel cuts the corner, the cell at distances 1 and 1 stays, to fill the bend.
        return cell.FromCorner() >= bevel && (cell.FromEdge() != 1 || path || (bevel > 0 && cell.FromCorner() == 2));
    });
}

Layer Cross(Random& random)
{
    const Point arms{random.Range(1, 3), random.Range(1, 3)};
    const bool cornerStones = random.Chance(0.5f);
    const bool serifs = !cornerStones && random.Chance(0.6f);
    return Carve(Plot(random), [=](Cell cell) {
        // Serifs run along the edges but leave out the corner and the cells next to it.
        return cell.fromAxis < arms.x || cell.fromEquator < arms.y || (cornerStones && cell.FromCorner() == 0) ||
               (serifs && cell.FromEdge() == 0 && cell.FromCorner() > 1);
    });
}

Layer Saltire(Random& random)
{
    const int bevel = random.Range(0, 2);
    const bool eye = random.Chance(0.3f);
    return Carve(Plot(random), [=](Cell cell) {
        const bool middle = cell.fromAxis + cell.fromEquator == 0;
        return std::abs(cell.fromSide - cell.fromEnd) <= 1 && cell.FromCorner() >= bevel && !(eye && middle);
    });
}

Layer Fort(Random& random)
{
    const Point towers{2, random.Range(2, 4)};
    const int wall = random.Range(0, 2);
    const bool keep = random.Chance(0.6f);
    return Carve(Plot(random), [=](Cell cell) {
        return (cell.fromSide < towers.x && cell.fromEnd < towers.y) || cell.FromEdge() == wall ||
               (keep && cell.fromAxis + cell.fromEquator == 0);
    });
}

Layer Bridge(Random& random)
{
    const int span = random.Range(0, 3);
    const int deck = random.Range(1, 3);
    const int bevel = random.Range(0, 2);
    const bool upright = random.Chance(0.35f);
    return Carve(Plot(random), [=](Cell cell) {
        const int fromBank = upright ? cell.fromEnd : cell.fromSide;
        const int fromMiddle = upright ? cell.fromAxis : cell.fromEquator;
        // A span of 0 gives one deck through the middle, a larger one two mirrored decks with a
        // space between them.
        return cell.FromCorner() >= bevel && (fromBank < 2 || (fromMiddle >= span && fromMiddle < span + deck));
    });
}

Layer Towers(Random& random)
{
    const Point size{random.Range(2, 4), random.Range(2, 4)};
    const Point hall{random.Range(1, 3), random.Range(1, 3)};
    return Carve(Plot(random), [=](Cell cell) {
        return (cell.fromSide < size.x && cell.fromEnd < size.y) ||
               (cell.fromAxis < hall.x && cell.fromEquator < hall.y);
    });
}

Layer Brickwork(Random& random)
{
    const Plot plot(random);
    const int first = random.Range(0, 2);
    const int setBack = random.Chance(0.5f) ? 1 : 3;
    // The set-back is odd, so every other line changes parity and shifts by half a tile, as bricks
    // do: 8 columns can give 8, 7, 8, 7 or 8, 5, 8, 5.
    return Lay(Grain::Rows, plot.rows, [=](int outer) { return Line{plot.columns - (outer + first) % 2 * setBack}; });
}

/// Columns that hang like a bead curtain, each half a tile or more off its neighbours.
Layer Curtain(Random& random)
{
    const Plot plot(random);
    return Lay(Grain::Columns, plot.columns, [&](int) {
        const int length = plot.rows - random.Range(0, 4);
        // The gap is 2 for an even length and 1 for an odd one, so exactly that many tiles are
        // left out.
        return Line{length, random.Chance(0.25f) ? 2 - length % 2 : 0};
    });
}

/// Columns that step down towards the sides, like geese in flight.
Layer Chevron(Random& random)
{
    const Plot plot(random);
    const int drop = (plot.columns - 1) / 2;
    // At least two tiles shorter than the plot, to make room for the shifts below.
    const int length = plot.rows - random.Range(2, 4);
    const int direction = random.Chance(0.5f) ? 1 : -1;
    Layer layer;
    for (int x = 1 - plot.columns; x < plot.columns; x += 2) {
        // Each column is shifted half a tile from the next one inwards, and drop / 2 recentres the
        // whole: 7 columns shift by 1 in the middle and -2 at the sides. Direction -1 turns the
        // figure over.
        for (int y = 1 - length; y < length; y += 2)
            layer.Add({x, direction * (y + drop / 2 - std::abs(x) / 2)});
    }
    return layer;
}

/// Rows of any length, some open in the middle: a carved window screen.
Layer Lattice(Random& random)
{
    const Plot plot(random);
    return Lay(Grain::Rows, plot.rows, [&](int) {
        const int length = plot.columns - random.Range(0, 4);
        // Taking away an even number keeps the parity and leaves 2 to 4 tiles at each end; a short
        // line may have no gap left.
        return Line{length, random.Chance(0.4f) ? length - 2 * random.Range(2, 4) : 0};
    });
}

} // namespace

std::vector<Family> GeometricFamilies()
{
    return {Pyramid, Diamond, Hourglass, Bow,       Ring,    Courtyard, Cross,  Saltire,
            Fort,    Bridge,  Towers,    Brickwork, Curtain, Chevron,   Lattice};
}

Family FigureFamily(const Drawing& figure)
{
    std::vector<Layer> plans;
    // Every variant is laid out here, so a figure that cannot be read throws now and not at a
    // later draw. Only the bottom layer is used.
    for (const Drawing& variant : figure.Variants())
        plans.push_back(variant.Layers().front());
    return [plans](Random& random) { return random.Pick(plans); };
}

} // namespace mahjong::levels
