/*
 * Reads colours from text and builds, bounds and inverts plane transforms. Bad input gives an
 * empty optional, not an exception.
 */
#include "core/Math.h"

#include "core/Strings.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace mahjong {

std::optional<Color> Color::Parse(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"black", 0x000000}, {"blue", 0x0000ff},   {"cyan", 0x00ffff},    {"gray", 0x808080},
        {"green", 0x008000}, {"grey", 0x808080},   {"magenta", 0xff00ff}, {"orange", 0xffa500},
        {"red", 0xff0000},   {"purple", 0x800080}, {"white", 0xffffff},   {"yellow", 0xffff00}};
    for (const auto& [name, rgb] : Names) {
        if (EqualsIgnoringCase(text, name))
            return Hex(rgb);
    }
    if (!text.starts_with('#'))
        return std::nullopt;

    std::string digits;
    // The sizes count the '#'. Short forms double each digit: "#f80" becomes "ff8800", then
    // "ff8800ff" once the opaque alpha is added.
    const bool isShort = text.size() == 4 || text.size() == 5;
    for (const char digit : text.substr(1))
        digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits just fill 32 bits. from_chars stops at the first character that isn't a hex
    // digit, so stopping early means bad text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Hex(rgba >> 8, float(rgba & 0xff) / 255);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    // Absolute values keep turned or mirrored axes from cancelling out. A 4 by 2 box turned 90
    // degrees gives (0, 4) + (2, 0), so 2 by 4.
    const Vec2 reach = (glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height());
    return Rect::Around(Apply(rect.Center()), reach);
}

std::optional<Affine> Affine::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away subnormal, infinite and NaN determinants, which would spoil the division.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes already set. With scale 2 and origin (6, 0), the inverse has scale
    // 0.5 and origin (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace mahjong
