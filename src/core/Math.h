/// Points, rectangles, colours and plane transforms. The y axis points up everywhere.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace mahjong {

using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{0, 0}; ///< The bottom left corner.
    Vec2 max{0, 0}; ///< The top right corner.

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// A distance from each edge of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    bool operator==(const Insets&) const = default;
};

/// Straight (not premultiplied) components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a plain English name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// `t` is not clamped: eases overshoot. The ends come out exactly.
constexpr float Lerp(float from, float to, float t)
{
    return from * (1 - t) + to * t;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Takes points from one plane to another: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const
    {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }

    /// The upright box around where `rect` ends up.
    Rect Bounds(const Rect& rect) const;

    /// None when a scale of zero has flattened the plane.
    std::optional<Affine> Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace mahjong
