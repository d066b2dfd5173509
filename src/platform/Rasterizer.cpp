/*
 * Draws triangle lists into a bitmap on the processor, and works out which boxes differ between
 * two lists. A list is flattened into triangles in drawing order. Each box to draw is cut into
 * horizontal bands that threads handle side by side: a band is filled with the background, then
 * the triangles that touch it are blended over it. A triangle is painted row by row, in runs that
 * take two pixels at a time from a colour, a bitmap or both. `Damage` compares two lists through
 * the same triangles, and its boxes can go straight into `Rasterize`.
 */
#include "platform/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>

namespace mahjong {
namespace {

/// Two pixels side by side, a 16-bit lane for each component, which compilers map to any processor's vector unit.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(16)));
using LanePairs = std::uint32_t __attribute__((vector_size(16)));
using LaneHalves = std::uint64_t __attribute__((vector_size(16)));
using PackedBytes = std::uint8_t __attribute__((vector_size(8)));

/// Texel positions are fixed-point numbers with this many steps to a texel.
constexpr int TexelBits = 16;
constexpr float TexelSteps = 1 << TexelBits;

/// Fewer pixels than this are not worth a thread.
constexpr int LeastPixelsPerThread = 60'000;
constexpr int MostThreads = 8;

/// Clamps, and turns not-a-number into `least`.
float Held(float value, float least, float most)
{
    // `std::max` returns its first argument when the comparison fails, as it does for
    // not-a-number, so `least` must come first.
    return std::min(most, std::max(least, value));
}

Lanes LoadTwo(const Pixel* pixels)
{
    std::uint64_t bits;
    std::memcpy(&bits, pixels, sizeof bits);
    const auto bytes = LaneBytes(LaneHalves{bits, 0});
    // Puts a zero after each byte, which on a little-endian processor makes the lanes r, g, b, a,
    // r, g, b, a.
    return Lanes(__builtin_shufflevector(bytes, LaneBytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

// Keeps the low byte of each lane, so the lanes must not exceed 255.
void StoreTwo(Pixel* pixels, Lanes lanes)
{
    const auto bytes = __builtin_convertvector(lanes, PackedBytes);
    std::memcpy(static_cast<void*>(pixels), &bytes, sizeof bytes);
}

Lanes Pair(Pixel first, Pixel second)
{
    const Pixel pixels[] = {first, second};
    return LoadTwo(pixels);
}

/// Each number in all four lanes of its pixel.
Lanes Spread(std::uint32_t first, std::uint32_t second)
{
    // 3 and 7 become 3, 3, 3, 3, 7, 7, 7, 7. The upper 16 bits of both numbers are lost.
    const auto lanes = Lanes(LanePairs{first, second, 0, 0});
    const auto doubled = LanePairs(__builtin_shufflevector(lanes, lanes, 0, 0, 1, 1, 2, 2, 3, 3));
    return Lanes(__builtin_shufflevector(doubled, doubled, 0, 0, 2, 2));
}

/// `weight` runs from 0, all `from`, to 256.
Lanes Mix(Lanes from, Lanes to, Lanes weight)
{
    // A negative difference wraps around in 16 bits, but the whole sum lies between 128 and 65408,
    // so it comes out right. Mixing 200 towards 100 with weight 64 gives 51200 - 6400 + 128 =
    // 44928, which the shift turns into 175.
    return ((from << 8) + (to - from) * weight + 128) >> 8;
}

/// Stretches 0 to 255 over 0 to 256, so that a shift can stand in for a division.
Lanes ToWeight(Lanes bytes)
{
    // 127 stays 127, 128 becomes 129 and 255 becomes 256, the weight at which `Mix` yields `to`
    // exactly.
    return bytes + (bytes >> 7);
}

Lanes Blend(Lanes under, Lanes over)
{
    // The alpha of `over` serves as the weight and is then replaced by 255, so that the result
    // moves towards opaque: 128 over 0 gives 128. Colours are scaled by the same weight, so over
    // transparent black they end up premultiplied.
    constexpr Lanes AlphaLanes = {0, 0, 0, 255, 0, 0, 0, 255};
    const Lanes weight = ToWeight(__builtin_shufflevector(over, over, 3, 3, 3, 3, 7, 7, 7, 7));
    return Mix(under, over | AlphaLanes, weight);
}

/// A value that varies evenly over a triangle.
struct Slope {
    float atOrigin = 0;
    float perX = 0;
    float perY = 0;

    float At(float x, float y) const { return atOrigin + perX * x + perY * y; }
};

/// Reads a bitmap of at least 2 x 2 pixels along a row of the screen.
class Sampler {
public:
    // The last positions still have a texel to the right and one below. With a width of 4 the last
    // u is 196607, just short of texel 3, so texels 2 and 3 are read.
    explicit Sampler(const Bitmap& bitmap)
        : m_Pixels(bitmap.Row(0)), m_Width(bitmap.Width()), m_LastU(((bitmap.Width() - 1) << TexelBits) - 1),
          m_LastV(((bitmap.Height() - 1) << TexelBits) - 1)
    {
    }

    void Start(float u, float v, float stepU, float stepV)
    {
        // The half step makes the eight bits of a weight round instead of being cut.
        m_U = ToFixed(u) + 128;
        m_V = ToFixed(v) + 128;
        m_StepU = ToFixed(stepU);
        m_StepV = ToFixed(stepV);
    }

    /// True when the next `count` pixels need no clamping and lie between the same two rows of the bitmap.
    bool IsLevel(int count) const
    {
        // One step past the last pixel of the run. This matters for an odd count: pixels come in
        // twos, so that extra position is read as well.
        const std::int64_t lastU = m_U + m_StepU * count;
        return m_StepV == 0 && std::min(m_U, lastU) >= 0 && std::max(m_U, lastU) <= m_LastU;
    }

    template <bool IsLevel>
    [[gnu::always_inline]] Lanes NextTwo()
    {
        std::uint32_t firstWeight, secondWeight;
        const Lanes first = NextColumns<IsLevel>(firstWeight);
        const Lanes second = NextColumns<IsLevel>(secondWeight);
        // Each vector holds a left texel and a right one. Regrouped by side, both pixels are
        // finished with a single mix.
        const auto lefts = Lanes(__builtin_shufflevector(LaneHalves(first), LaneHalves(second), 0, 2));
        const auto rights = Lanes(__builtin_shufflevector(LaneHalves(first), LaneHalves(second), 1, 3));
        return Mix(lefts, rights, Spread(firstWeight, secondWeight));
    }

private:
    // The limits keep the conversion defined for huge or invalid input. Results reach about 65.5
    // billion, which needs 64 bits.
    static std::int64_t ToFixed(float texels) { return std::int64_t(Held(texels, -1e6f, 1e6f) * TexelSteps); }

    /// The two texels around the position, already mixed with those below them.
    template <bool IsLevel>
    [[gnu::always_inline]] Lanes NextColumns(std::uint32_t& rightWeight)
    {
        // For a level run `IsLevel` has already checked u. Its v stays constant but may lie
        // outside the bitmap, so v is clamped in both cases.
        const std::int64_t u = IsLevel ? m_U : std::clamp<std::int64_t>(m_U, 0, m_LastU);
        const std::int64_t v = std::clamp<std::int64_t>(m_V, 0, m_LastV);
        m_U += m_StepU;
        if constexpr (!IsLevel)
            m_V += m_StepV;
        // At 2.5 texels u is 163840, which gives texel 2 and, from the top eight bits of the
        // fraction, a weight of 128.
        const Pixel* upper = m_Pixels + (v >> TexelBits) * m_Width + (u >> TexelBits);
        rightWeight = u >> 8 & 0xff;
        return Mix(LoadTwo(upper), LoadTwo(upper + m_Width), Lanes{} + std::uint16_t(v >> 8 & 0xff));
    }

    const Pixel* m_Pixels;
    std::int64_t m_Width;
    std::int64_t m_LastU;
    std::int64_t m_LastV;
    std::int64_t m_U = 0;
    std::int64_t m_V = 0;
    std::int64_t m_StepU = 0;
    std::int64_t m_StepV = 0;
};

// A component of 200 with a tint of 128 gives (200 * 129 + 128) >> 8 = 101. The closure owns a
// copy of the sampler and advances it call by call.
template <bool IsLevel, class Tint>
auto Tinted(Sampler sampler, Tint tint)
{
    return [sampler, tint]() mutable { return (sampler.NextTwo<IsLevel>() * ToWeight(tint()) + 128) >> 8; };
}

/// `source` gives two pixels a call.
template <class Source>
void BlendRun(Pixel* out, int count, Source source)
{
    for (; count > 0; count -= 2, out += 2) {
        const Lanes over = source();
        if (count > 1) {
            StoreTwo(out, Blend(LoadTwo(out), over));
        } else {
            // An odd last pixel goes through a copy, since the one after it may lie outside the
            // clip or the bitmap.
            Pixel last[2] = {*out};
            StoreTwo(last, Blend(LoadTwo(last), over));
            *out = last[0];
        }
    }
}

/// The first pixel whose centre lies at or after the position, held to a range. Not-a-number gives `least`.
int FirstPixelFrom(float position, int least, int most)
{
    // Pixel i has its centre at i + 0.5, so this rounds `position` - 0.5 up: 2.5 gives 2 and 2.6
    // gives 3. Where one triangle ends its neighbour begins, so a pixel on a shared edge is
    // painted once.
    const float shifted = position - 0.5f;
    if (!(shifted > float(least)))
        return least;
    if (shifted >= float(most))
        return most;
    // The range comes first because converting a float that doesn't fit an int is undefined.
    const int whole = int(shifted);
    return whole + (float(whole) < shifted);
}

/// Both triangles along an edge work it out from the same end, so they agree to the last bit and leave no seam.
struct Edge {
    // A horizontal edge gets an infinite or not-a-number slope, but it spans no rows, so `Paint`
    // never asks it for a position.
    Edge(const DrawVertex& upper, const DrawVertex& lower)
        : x(upper.x), y(upper.y), slope((lower.x - upper.x) / (lower.y - upper.y))
    {
    }

    float XAt(float row) const { return x + slope * (row - y); }

    float x;
    float y;
    float slope;
};

// Paints a triangle between its edges, row by row. The clip must lie within the target, since runs
// are written without further checks.
class TrianglePainter {
public:
    using Corners = std::array<const DrawVertex*, 3>;

    /// `bitmap` may be null.
    TrianglePainter(const Bitmap* bitmap, const PixelBox& clip, Bitmap& target)
        : m_Bitmap(bitmap), m_Clip(clip), m_Target(target)
    {
    }

    void Paint(Corners corners)
    {
        std::ranges::sort(corners, {}, &DrawVertex::y);
        const auto& [top, middle, bottom] = corners;
        const int firstRow = FirstPixelFrom(top->y, m_Clip.top, m_Clip.bottom);
        const int middleRow = FirstPixelFrom(middle->y, m_Clip.top, m_Clip.bottom);
        const int endRow = FirstPixelFrom(bottom->y, m_Clip.top, m_Clip.bottom);
        if (firstRow >= endRow || !Prepare(corners))
            return;

        // One side is the long edge, and the other changes from `upper` to `lower` at the middle
        // corner. Either side may be the left one, hence the minimum and the absolute difference.
        const Edge whole(*top, *bottom), upper(*top, *middle), lower(*middle, *bottom);
        for (int y = firstRow; y < endRow; ++y) {
            const int a = FirstPixelFrom(whole.XAt(y + 0.5f), m_Clip.left, m_Clip.right);
            const int b = FirstPixelFrom((y < middleRow ? upper : lower).XAt(y + 0.5f), m_Clip.left, m_Clip.right);
            if (a != b)
                PaintRun(std::min(a, b), y, std::abs(a - b));
        }
    }

private:
    /// False for a triangle without area, or with a corner that is not a number.
    bool Prepare(const Corners& corners)
    {
        const DrawVertex &a = *corners[0], &b = *corners[1], &c = *corners[2];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // Adding up the texture coordinates tests all six at once, because one infinity or
        // not-a-number spoils the sum.
        if (!std::isnormal(area) || std::abs(area) < 1e-6f || !std::isfinite(a.u + b.u + c.u + a.v + b.v + c.v))
            return false;
        // Finds the plane through the three corner values. Corners (0, 0), (4, 0), (0, 4) with
        // values 0, 8, 0 have an `area` of 16, so `perX` is (8 * 4 - 0 * 0) / 16 = 2 and `perY` is
        // 0.
        const auto slopeOf = [&](auto value) {
            const float toB = value(b) - value(a), toC = value(c) - value(a);
            return Slope{value(a), (toB * (c.y - a.y) - toC * (b.y - a.y)) / area,
                         (toC * (b.x - a.x) - toB * (c.x - a.x)) / area};
        };

        m_Origin = {a.x, a.y};
        if (m_Bitmap) {
            // Texel centres lie at half positions: with a width of 4, a u of 0.125 lands exactly
            // on texel 0.
            m_U = slopeOf([&](const DrawVertex& corner) { return corner.u * m_Bitmap->Width() - 0.5f; });
            m_V = slopeOf([&](const DrawVertex& corner) { return corner.v * m_Bitmap->Height() - 0.5f; });
        }
        m_Color = a.color;
        m_IsFlat = a.color == b.color && a.color == c.color;
        if (!m_IsFlat) {
            int index = 0;
            for (const auto component : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
                m_Shade[index++] = slopeOf([&](const DrawVertex& corner) { return float(corner.color.*component); });
        }
        return true;
    }

    Pixel ShadeAt(float x, float y) const
    {
        // Clamped because the second pixel of a pair can lie beyond the triangle, where the slopes
        // may leave the range of a byte.
        const auto at = [&](int index) { return std::uint8_t(Held(m_Shade[index].At(x, y) + 0.5f, 0, 255)); };
        return {at(0), at(1), at(2), at(3)};
    }

    void PaintRun(int left, int row, int count)
    {
        Pixel* out = m_Target.Row(row) + left;
        const float x = left + 0.5f - m_Origin.x, y = row + 0.5f - m_Origin.y;
        const auto flat = [color = Pair(m_Color, m_Color)] { return color; };
        // Starts two pixels early, as each call steps forward before it reads.
        auto shaded = [this, x = x - 2, y]() mutable {
            x += 2;
            return Pair(ShadeAt(x, y), ShadeAt(x + 1, y));
        };
        if (!m_Bitmap)
            return m_IsFlat ? BlendRun(out, count, flat) : BlendRun(out, count, shaded);

        Sampler sampler(*m_Bitmap);
        sampler.Start(m_U.At(x, y), m_V.At(x, y), m_U.perX, m_V.perX);
        // Picks the cheapest sampling that fits. White would leave a component c as it is, (c *
        // 256 + 128) >> 8 = c, so a level run skips that tint.
        if (!m_IsFlat)
            BlendRun(out, count, Tinted<false>(sampler, shaded));
        else if (!sampler.IsLevel(count))
            BlendRun(out, count, Tinted<false>(sampler, flat));
        else if (m_Color != Pixel{255, 255, 255, 255})
            BlendRun(out, count, Tinted<true>(sampler, flat));
        else
            BlendRun(out, count, [sampler]() mutable { return sampler.NextTwo<true>(); });
    }

    const Bitmap* m_Bitmap;
    PixelBox m_Clip;
    Bitmap& m_Target;

    Vec2 m_Origin{}; ///< Of the slopes.
    Slope m_U;
    Slope m_V;
    Pixel m_Color;
    bool m_IsFlat = true;
    std::array<Slope, 4> m_Shade;
};

/// A bitmap only one pixel wide or high, with that row or column doubled for the sampler's sake.
Bitmap Widened(const Bitmap& thin)
{
    // The doubled texels are equal, so mixing them changes nothing. An empty bitmap skips the
    // loops, where the remainder would divide by zero.
    Bitmap wide(std::max(thin.Width(), 2), std::max(thin.Height(), 2));
    for (int y = 0; y < wide.Height() && !thin.Box().IsEmpty(); ++y) {
        for (int x = 0; x < wide.Width(); ++x)
            wide.At(x, y) = thin.At(x % thin.Width(), y % thin.Height());
    }
    return wide;
}

TrianglePainter::Corners CornersAt(const DrawList& list, int index)
{
    const int* indices = &list.indices[index];
    return {&list.vertices[indices[0]], &list.vertices[indices[1]], &list.vertices[indices[2]]};
}

// Points into the draw list, which must outlive it and keep its vertices and batches in place.
struct Triangle {
    Triangle(TrianglePainter::Corners corners, const DrawState& state) : corners(corners), state(&state)
    {
        const auto [left, right] = std::minmax({corners[0]->x, corners[1]->x, corners[2]->x});
        const auto [top, bottom] = std::minmax({corners[0]->y, corners[1]->y, corners[2]->y});
        const PixelBox& clip = state.clip;
        // The margin of a pixel allows for rounding along the edges: corners from 10 to 20 paint
        // columns 10 to 19, while the bounds take in 9 to 20.
        bounds = {FirstPixelFrom(left - 1, clip.left, clip.right), FirstPixelFrom(top - 1, clip.top, clip.bottom),
                  FirstPixelFrom(right + 1, clip.left, clip.right), FirstPixelFrom(bottom + 1, clip.top, clip.bottom)};
    }

    bool operator==(const Triangle& other) const
    {
        // Corners are compared by value, as two lists keep their vertices in different places.
        const auto value = [](const DrawVertex* corner) { return *corner; };
        return std::ranges::equal(corners, other.corners, {}, value, value) && *state == *other.state;
    }

    std::size_t Hash() const
    {
        // The state is left out, so an equal hash is a hint that `==` has to confirm.
        std::size_t hash = 0;
        for (const DrawVertex* corner : corners)
            hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(corner), sizeof *corner});
        return hash;
    }

    TrianglePainter::Corners corners;
    const DrawState* state;
    PixelBox bounds; ///< Within the clip.
};

std::vector<Triangle> TrianglesOf(const DrawList& list)
{
    std::vector<Triangle> triangles;
    triangles.reserve(list.indices.size() / 3);
    for (const DrawBatch& batch : list.batches) {
        // Leftover indices are skipped: a count of 7 makes two triangles.
        for (int index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3)
            triangles.emplace_back(CornersAt(list, index), batch.state);
    }
    return triangles;
}

void RasterizeBand(std::span<const Triangle> triangles, Pixel background, const PixelBox& band, Bitmap& target)
{
    for (int y = band.top; y < band.bottom; ++y)
        std::fill_n(target.Row(y) + band.left, band.Width(), background);

    for (const Triangle& triangle : triangles) {
        const PixelBox clip = triangle.bounds.Intersection(band);
        if (clip.IsEmpty())
            continue;
        const Bitmap* bitmap = triangle.state->bitmap.get();
        // Declared outside the `if`, because the painter reads it through `bitmap`.
        Bitmap widened;
        if (bitmap && std::min(bitmap->Width(), bitmap->Height()) < 2)
            bitmap = &(widened = Widened(*bitmap));
        TrianglePainter(bitmap, clip, target).Paint(triangle.corners);
    }
}

int AreaOf(const PixelBox& box)
{
    return box.Width() * box.Height();
}

/// Adds a box to the damage, joined with any that it would be no cheaper to draw apart from.
void AddDamage(std::vector<PixelBox>& damage, PixelBox box)
{
    // What a separate box is taken to cost, in pixels. Two boxes of 100 x 100 with a gap of 100
    // between them would cover 30000 when joined, more than 20000 + 1500, so they stay apart.
    constexpr int OverheadPixels = 1500;
    constexpr std::size_t MostBoxes = 48;

    if (box.IsEmpty())
        return;
    const auto joins = [&](const PixelBox& other) {
        return damage.size() >= MostBoxes || !box.Intersection(other).IsEmpty() ||
               AreaOf(box.Union(other)) <= AreaOf(box) + AreaOf(other) + OverheadPixels;
    };
    // The search starts over after each join, since the grown box may now reach boxes that it
    // missed before. At 48 boxes the first is joined regardless, which caps the list.
    for (auto other = damage.end(); (other = std::ranges::find_if(damage, joins)) != damage.end();) {
        box = box.Union(*other);
        damage.erase(other);
    }
    damage.push_back(box);
}

void Unpremultiply(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // With alpha 128 a component of 64 becomes (64 * 255 + 64) / 128 = 128. The limit of
            // 255 catches a component above its alpha.
            Pixel& pixel = bitmap.At(x, y);
            for (const auto component : {&Pixel::r, &Pixel::g, &Pixel::b})
                pixel.*component = pixel.a ? std::min(255, (pixel.*component * 255 + pixel.a / 2) / pixel.a) : 0;
        }
    }
}

} // namespace

void Rasterize(const DrawList& list, std::span<const PixelBox> areas, Bitmap& target)
{
    // `hardware_concurrency` may return 0 when it can't tell, which the clamp turns into 1.
    static const int Threads = std::clamp(int(std::thread::hardware_concurrency()), 1, MostThreads);
    const std::vector<Triangle> triangles = TrianglesOf(list);
    for (const PixelBox& area : areas) {
        const PixelBox box = area.Intersection(target.Box());
        if (box.IsEmpty())
            continue;
        // A box of 300 x 500 has 150000 pixels and gets two bands, if `Threads` allows.
        const int bandCount = std::clamp(AreaOf(box) / LeastPixelsPerThread, 1, Threads);
        const auto drawBand = [&](int index) {
            // A band ends where the next begins: 100 rows in three bands split at 33 and 66. The
            // threads write separate rows and need no lock.
            const auto rowOf = [&](int band) { return box.top + box.Height() * band / bandCount; };
            RasterizeBand(triangles, list.background, {box.left, rowOf(index), box.right, rowOf(index + 1)}, target);
        };
        // The threads use this iteration's locals by reference. Declared last, the vector is
        // destroyed first, which joins them before those locals go.
        std::vector<std::jthread> threads;
        for (int index = 1; index < bandCount; ++index)
            threads.emplace_back(drawBand, index);
        drawBand(0);
    }
}

Bitmap Rasterize(const DrawList& list)
{
    Bitmap picture(list.width, list.height);
    Rasterize(list, std::array{picture.Box()}, picture);
    // Over an opaque background alpha stays 255, where the division would change nothing.
    if (list.background.a < 255)
        Unpremultiply(picture);
    return picture;
}

std::vector<PixelBox> Damage(const DrawList& before, const DrawList& after)
{
    if (before.width != after.width || before.height != after.height || before.background != after.background)
        return {{0, 0, after.width, after.height}};

    const std::vector<Triangle> old = TrianglesOf(before);
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    for (std::size_t index = 0; index < old.size(); ++index)
        byHash.emplace_back(old[index].Hash(), index);
    // Equal hashes end up in drawing order, so the search below finds the earliest copy from
    // `next` on.
    std::ranges::sort(byHash);

    // Triangles that both lists have, in the same order, change nothing. All others are damage.
    std::vector<PixelBox> damage;
    // The first old triangle neither matched nor counted as damage. With old A, B, C and new A, C,
    // D, A matches, C matches and makes B damage, and D is damage. A triangle once passed over
    // can't match later, since a changed order can change what covers what.
    std::size_t next = 0;
    for (const Triangle& triangle : TrianglesOf(after)) {
        const auto twin = std::ranges::lower_bound(byHash, std::pair(triangle.Hash(), next));
        // The search can land on another hash or on a lower index, so finding an entry isn't
        // enough.
        if (twin == byHash.end() || twin->second < next || old[twin->second] != triangle) {
            AddDamage(damage, triangle.bounds);
            continue;
        }
        while (next < twin->second)
            AddDamage(damage, old[next++].bounds);
        ++next;
    }
    while (next < old.size())
        AddDamage(damage, old[next++].bounds);
    return damage;
}

} // namespace mahjong
