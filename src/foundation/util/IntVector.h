/// Whole-number grid coordinates of two and three components. They are plain values: a copy is a clone, and `==`
/// compares components.
#pragma once

#include "core/Math.h"

#include <glm/vec3.hpp>

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

namespace mahjong {

template <class T>
concept IClone = requires(const T& value)
{
    {
        value.Clone()
        } -> std::same_as<T>;
};

struct IntVector2 {
    int x = 0;
    int y = 0;

    static const IntVector2 zero, one, left, right, up, down;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}
    explicit IntVector2(Vec2 vector); ///< To the nearest; halves go to the even number.
    /// From "x,y" or "x,y,z"; any other count gives zero. Throws `std::invalid_argument` for a piece that is no number.
    explicit IntVector2(std::string_view shortText);

    void Set(int newX, int newY) { *this = {newX, newY}; }
    IntVector2 GetChange() const { return {y, x}; }
    IntVector2 Clone() const { return *this; }
    bool IsNatural() const { return x >= 0 && y >= 0; }
    int Index(int side) const { return y + side * x; }
    float GetMagnitude() const;

    /// Reads this as a size: whether `v` lies inside it or, with `include`, also on its far edges.
    bool CheckInRange(IntVector2 v, bool include) const;

    int CompareTo(IntVector2 v) const; ///< By y, then by x.
    bool Equals(IntVector2 v) const { return *this == v; }
    int GetHashCode() const;
    std::string ToString() const;
    std::string ToShortString() const;

    bool operator==(const IntVector2&) const = default;
    std::strong_ordering operator<=>(const IntVector2& v) const { return CompareTo(v) <=> 0; }
    IntVector2 operator+(IntVector2 v) const { return {x + v.x, y + v.y}; }
    IntVector2 operator-(IntVector2 v) const { return {x - v.x, y - v.y}; }
    IntVector2 operator-() const { return {-x, -y}; }
    IntVector2 operator*(int factor) const { return {x * factor, y * factor}; }
    IntVector2 operator/(int divisor) const { return {x / divisor, y / divisor}; }
    friend IntVector2 operator*(int factor, IntVector2 v) { return v * factor; }
    operator Vec2() const { return {x, y}; }
    operator glm::ivec2() const { return {x, y}; }
};

inline constexpr IntVector2 IntVector2::zero{0, 0}, IntVector2::one{1, 1}, IntVector2::left{-1, 0},
    IntVector2::right{1, 0}, IntVector2::up{0, 1}, IntVector2::down{0, -1};

struct IntVector3 {
    int x = 0;
    int y = 0;
    int z = 0;

    static const IntVector3 zero, one, right, left, up, down, forward, back;

    constexpr IntVector3() = default;
    constexpr IntVector3(int x, int y, int z) : x(x), y(y), z(z) {}
    constexpr IntVector3(IntVector2 xy, int z) : x(xy.x), y(xy.y), z(z) {}
    explicit IntVector3(glm::vec3 vector);
    explicit IntVector3(std::string_view shortText); ///< As for two components; a missing z is 0.

    IntVector2 GetIntVector2() const { return {x, y}; }
    IntVector3 Clone() const { return *this; }
    bool IsInClude(IntVector3 v) const { return x == v.x && y == v.y; }
    bool IsNatural() const { return x >= 0 && y >= 0 && z >= 0; }
    int Index(int a, int b) const { return (x * a + y) * b + z; }
    float GetMagnitude() const;

    bool Equals(IntVector3 v) const { return *this == v; }
    int GetHashCode() const;
    std::string ToString() const;
    std::string ToShortString() const;

    bool operator==(const IntVector3&) const = default;
    IntVector3 operator+(IntVector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    IntVector3 operator-(IntVector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    IntVector3 operator-() const { return {-x, -y, -z}; }
    IntVector3 operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    IntVector3 operator/(int divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend IntVector3 operator*(int factor, IntVector3 v) { return v * factor; }
    operator glm::vec3() const { return {x, y, z}; }
};

inline constexpr IntVector3 IntVector3::zero{0, 0, 0}, IntVector3::one{1, 1, 1}, IntVector3::right{1, 0, 0},
    IntVector3::left{-1, 0, 0}, IntVector3::up{0, 1, 0}, IntVector3::down{0, -1, 0}, IntVector3::forward{0, 0, 1},
    IntVector3::back{0, 0, -1};

static_assert(IClone<IntVector2> && IClone<IntVector3>);

/// Both the hash and the equality of a hash table keyed by vectors.
template <class Vector>
struct IntVectorComparer {
    static bool Equals(Vector first, Vector second) { return first == second; }
    static int GetHashCode(Vector v) { return v.GetHashCode(); }

    bool operator()(Vector first, Vector second) const { return Equals(first, second); }
    std::size_t operator()(Vector v) const { return unsigned(GetHashCode(v)); }
};

using IntVector2Comparer = IntVectorComparer<IntVector2>;
using IntVector3Comparer = IntVectorComparer<IntVector3>;

} // namespace mahjong
