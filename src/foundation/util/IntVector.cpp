/*
 * Converts grid vectors from floats and text, and measures, orders, hashes and prints them. The
 * three-component type builds on the two-component one for parsing, and the other way round for
 * the magnitude. Equality and arithmetic are inline in the header.
 */
#include "foundation/util/IntVector.h"

#include "core/Format.h"
#include "core/Strings.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

namespace mahjong {
namespace {

int Nearest(float value)
{
    // `lrint` follows the current rounding mode, by default halves to even: 1.5 and 2.5 both give
    // 2. The result must fit an `int`.
    return int(std::lrint(value));
}

int ToComponent(std::string_view piece)
{
    if (const auto number = ParseNumber<int>(piece))
        return *number;
    throw std::invalid_argument("not a whole number: " + std::string(piece));
}

int MixHash(int hash, int component)
{
    // Unsigned arithmetic wraps on overflow, which would be undefined for `int`. (1, 2) gives
    // 65537.
    return int(unsigned(hash) * 65535 + unsigned(component));
}

} // namespace

IntVector2::IntVector2(Vec2 vector) : x(Nearest(vector.x)), y(Nearest(vector.y)) {}

IntVector2::IntVector2(std::string_view shortText)
{
    // Three pieces are accepted because `IntVector3` passes its whole text here. The third is not
    // looked at, so "1,2,x" still gives (1, 2).
    if (const auto pieces = Split(shortText, ','); pieces.size() == 2 || pieces.size() == 3)
        Set(ToComponent(pieces[0]), ToComponent(pieces[1]));
}

float IntVector2::GetMagnitude() const
{
    return IntVector3(*this, 0).GetMagnitude();
}

bool IntVector2::CheckInRange(IntVector2 v, bool include) const
{
    // For a size of (3, 2), (2, 1) is inside and (3, 2) only with `include`. Negative coordinates
    // are refused either way.
    return v.IsNatural() && (include ? v.x <= x && v.y <= y : v.x < x && v.y < y);
}

int IntVector2::CompareTo(IntVector2 v) const
{
    // With y first, (5, 0) comes before (0, 1). The header's `<=>` rests on this result.
    const auto order = std::tie(y, x) <=> std::tie(v.y, v.x);
    return (order > 0) - (order < 0);
}

int IntVector2::GetHashCode() const
{
    return MixHash(x, y);
}

std::string IntVector2::ToString() const
{
    return Format("({0}, {1})", x, y);
}

std::string IntVector2::ToShortString() const
{
    return Format("{0},{1}", x, y);
}

IntVector3::IntVector3(glm::vec3 vector) : x(Nearest(vector.x)), y(Nearest(vector.y)), z(Nearest(vector.z)) {}

IntVector3::IntVector3(std::string_view shortText) : IntVector3(IntVector2(shortText), 0)
{
    // The delegated constructor has set x and y and left z at 0, so only a third piece remains to
    // be read.
    if (const auto pieces = Split(shortText, ','); pieces.size() == 3)
        z = ToComponent(pieces[2]);
}

float IntVector3::GetMagnitude() const
{
    // Each product is taken in `double`, since an `int` square overflows from 46341 on.
    return float(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
}

int IntVector3::GetHashCode() const
{
    return MixHash(MixHash(x, y), z);
}

std::string IntVector3::ToString() const
{
    return Format("({0}, {1}, {2})", x, y, z);
}

std::string IntVector3::ToShortString() const
{
    return Format("{0},{1},{2}", x, y, z);
}

} // namespace mahjong
