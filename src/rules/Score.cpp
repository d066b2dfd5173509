#include "rules/Score.h"

#include "rules/CardConstant.h"
#include "rules/FacePool.h"

#include <algorithm>
#include <cstdint>

namespace mahjong {
namespace {

constexpr int LastSuitFace = 27; ///< Dots, bamboo and characters; winds and dragons follow.
constexpr int ComboBonus = 7;

int FaceWorth(int face)
{
    if (face < 1 || face > CardConstant::OrdinaryFaceCount)
        return 18;
    return face <= LastSuitFace ? 6 : 12;
}

} // namespace

int PairScore(int face, int combo)
{
    return FaceWorth(face) * (combo < ComboThreshold ? 1 : combo + ComboBonus);
}

int CalculateMaxScore(int cardCount)
{
    // One unbroken combo of pairs of middling worth: two plain pairs, then multipliers 10, 11, 12, ...
    constexpr int MeanWorth = 9;
    constexpr int FirstMultiplier = ComboThreshold + ComboBonus;
    const int comboPairs = std::max((cardCount - 5) / 2, 0);
    return MeanWorth * (2 + comboPairs * FirstMultiplier + comboPairs * (comboPairs - 1) / 2);
}

bool IsPossibleContestCount(int face, int count, std::span<const int> faces, int taken)
{
    if (face == 0)
        return count == 0;
    if (face < 1 || face > CardConstant::OrdinaryFaceCount || taken < 0)
        return false;
    // The count is what the deal held of the face: the tiles of it that are left, and those taken, which leave in
    // pairs.
    const std::int64_t takenOfFace = std::int64_t(count) - std::ranges::count(faces, face);
    return takenOfFace >= 0 && takenOfFace % 2 == 0 && takenOfFace <= taken &&
           count <= MostOfAnOrdinaryFace(faces.size() + std::size_t(taken));
}

} // namespace mahjong
