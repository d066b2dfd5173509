#include "Terraces.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace mahjong::levels {
namespace {

constexpr int Tolerance = 2; // tiles

// A layer holds this many hundredths of the tiles of the one below.
constexpr int SteepestTaper = 35;
constexpr int GentlestTaper = 88;

/// The imagined landscape.
class Relief {
public:
    explicit Relief(Random& random)
        : m_Shape(Shape(random.Range(0, int(Shape::Count)))), m_Peak{random.Range(3, 7), random.Range(3, 7)}
    {
    }

    /// How far below the summit a place lies; only the order of these numbers matters.
    int Depth(Point place) const
    {
        const int x = std::abs(place.x);
        const int y = std::abs(place.y);
        switch (m_Shape) {
        case Shape::Dome:
            return Squared(x, y);
        case Shape::Spine:
            return Squared(2 * x, y);
        case Shape::Belt:
            return Squared(x, 2 * y);
        case Shape::Star:
            return 4 * std::min(x, y) + std::max(x, y);
        case Shape::Crater:
            return 4 * std::abs(std::max(x, y) - m_Peak.x + 1) + std::min(x, y);
        case Shape::Wings:
            return Squared(x - m_Peak.x, y);
        case Shape::Poles:
            return Squared(x, y - m_Peak.y);
        case Shape::FourPeaks:
            return Squared(x - m_Peak.x, y - m_Peak.y);
        default:
            return std::min(Squared(x, y), Squared(x - m_Peak.x - 1, y - m_Peak.y - 1));
        }
    }

private:
    enum class Shape { Dome, Spine, Belt, Star, Crater, Wings, Poles, FourPeaks, FivePeaks, Count };

    static int Squared(int x, int y) { return x * x + y * y; }

    Shape m_Shape;
    Point m_Peak; ///< Where the summits are that lie off the middle.
};

/// The size of the next layer, if `layers` more that taper evenly from one of `below` tiles are to hold `tiles`.
std::optional<int> NextLayerSize(int below, int tiles, int layers)
{
    if (layers == 1)
        return tiles > 0 && tiles <= below ? std::optional(tiles) : std::nullopt;
    for (int taper = SteepestTaper; taper <= GentlestTaper; taper += 2) {
        // In hundredths of a tile. The top layer is half of what the taper gives, so the layout comes to a point.
        int size = 100 * below;
        int sum = 0;
        for (int layer = 1; layer <= layers; ++layer) {
            size = size * taper / 100;
            sum += layer == layers ? size / 2 : size;
        }
        if (sum >= 100 * tiles)
            return taper == SteepestTaper ? std::nullopt : std::optional((below * taper + 50) / 100);
    }
    return std::nullopt;
}

class Mason {
public:
    Mason(const Layer& ground, Random& random)
        : m_Relief(random), m_MirrorsRows(ground.IsSameUpsideDown()), m_Random(random)
    {
    }

    /// A layer of about `wanted` tiles: shifted by half a tile where there is room for that, else squarely on top.
    Layer Terrace(const Layer& below, int wanted)
    {
        std::array shifts{Point{1, 1}, Point{1, 0}, Point{0, 1}};
        m_Random.Shuffle(shifts);
        for (const Point shift : shifts) {
            // Shifted the same one way again and again, a stack seems to lean like a spread of cards.
            if (shift.x != shift.y && shift == m_LastShift)
                continue;
            Layer layer = Contour(below, shift, wanted);
            if (std::abs(layer.Size() - wanted) <= std::max(Tolerance, wanted / 6)) {
                m_LastShift = shift;
                return layer;
            }
        }
        m_LastShift = {0, 0};
        return Contour(below, {0, 0}, wanted);
    }

private:
    struct Place {
        int depth;
        Point point;
    };

    /// The places `shift` away from the tiles below that they carry, highest first; one for each set of mirror images.
    std::vector<Place> Places(const Layer& below, Point shift) const
    {
        std::vector<Place> places;
        places.reserve(below.Tiles().size());
        for (const Point tile : below.Tiles()) {
            const Point point{tile.x + shift.x, tile.y + shift.y};
            if (point.x >= 0 && (point.y >= 0 || !m_MirrorsRows) && below.Carries(point))
                places.push_back({m_Relief.Depth(point), point});
        }
        std::ranges::sort(places, {},
                          [](const Place& place) { return std::tuple(place.depth, place.point.x, place.point.y); });
        return places;
    }

    /// Fills places from the summit down and stops at the contour line that comes nearest to `wanted` tiles.
    Layer Contour(const Layer& below, Point shift, int wanted) const
    {
        const std::vector<Place> places = Places(below, shift);
        Layer layer;
        for (auto line = places.begin(); line != places.end();) {
            const auto next =
                std::find_if(line, places.end(), [&](const Place& place) { return place.depth != line->depth; });
            int more = 0;
            std::for_each(line, next, [&](const Place& place) { more += ImageCount(place.point); });
            if (layer.Size() > 0 && 2 * layer.Size() + more > 2 * wanted)
                break;
            for (; line != next; ++line)
                AddImages(layer, line->point);
        }
        return layer;
    }

    int ImageCount(Point point) const { return (point.x > 0 ? 2 : 1) * (m_MirrorsRows && point.y > 0 ? 2 : 1); }

    /// The layer is symmetric, so either all images of a place are vacant or none is.
    void AddImages(Layer& layer, Point point) const
    {
        layer.Add(point);
        layer.Add({-point.x, point.y});
        if (m_MirrorsRows) {
            layer.Add({point.x, -point.y});
            layer.Add({-point.x, -point.y});
        }
    }

    Relief m_Relief;
    bool m_MirrorsRows;
    Point m_LastShift;
    Random& m_Random;
};

} // namespace

std::optional<std::vector<Layer>> BuildTerraces(const Layer& ground, Size size, Random& random)
{
    Mason mason(ground, random);
    std::vector<Layer> layers{ground};
    int tiles = ground.Size();
    while (std::ssize(layers) < size.layers) {
        const auto wanted = NextLayerSize(layers.back().Size(), size.tiles - tiles, size.layers - int(layers.size()));
        if (!wanted)
            return std::nullopt;
        layers.push_back(mason.Terrace(layers.back(), *wanted));
        tiles += layers.back().Size();
    }
    if (tiles % 2 != 0 || std::abs(tiles - size.tiles) > Tolerance || layers.back().Size() == 0)
        return std::nullopt;
    return layers;
}

} // namespace mahjong::levels
