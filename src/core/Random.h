/// The source of chance. A seed gives the same numbers with every compiler and library, so that generated levels and
/// seeded runs are the same everywhere.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mahjong {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// 64 random bits (the SplitMix64 generator).
    std::uint64_t Next()
    {
        std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int Range(int min, int max)
    {
        if (max <= min)
            return min;
        const auto count = std::uint64_t(std::int64_t(max) - min);
        return int(min + std::int64_t(Next() % count));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but not including 1.
    float Value() { return float(Next() >> 40) * 0x1p-24f; }

    bool Chance(float probability) { return Value() < probability; }

    /// One of `items`, which must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items)
    {
        return items[Range(0, int(std::size(items)))];
    }

    /// Every order is equally likely.
    template <class Items>
    void Shuffle(Items& items)
    {
        for (int count = int(std::size(items)); count > 1; --count)
            std::swap(items[Range(0, count)], items[count - 1]);
    }

    /// Shuffles so that no item stays in its place (Sattolo's algorithm).
    template <class Items>
    void Cycle(Items& items)
    {
        for (int last = int(std::size(items)) - 1; last > 0; --last)
            std::swap(items[Range(0, last)], items[last]);
    }

private:
    std::uint64_t m_State;
};

} // namespace mahjong
