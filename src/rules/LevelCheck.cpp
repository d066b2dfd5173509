/*
 * Decides whether a designer's layout can be saved, and works out the figures shown beside it.
 * CheckGameLevel goes from the number of tiles to the rules for the target and ends with the
 * level's own test of playability; the first broken rule supplies the message. Trial counts are
 * tested on copies, so the caller's level is given a count other than 0 only once every rule is
 * met. CalculatePass is independent of this and reads the tile list alone.
 */
#include "rules/LevelCheck.h"

#include "rules/FreeTile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace mahjong {
namespace {

using Message = std::optional<std::string>;

/// The game's own rule decides, and the message says which part of it the count breaks.
Message CheckFaceTarget(const GameLevel& level, int count)
{
    GameLevel checked = level;
    checked.targetCount = count;
    if (checked.HasReachableGoal())
        return std::nullopt;
    // The order picks the message: 0 is even and would otherwise be reported as out of range,
    // while 7 is reported as odd without a word about the range.
    if (count == 0)
        return "目标为0!!!";
    if (count % 2 != 0)
        return "目标必须是偶数!!!!";
    return fmt::format("目标必须在2到{}之间!!!", level.cardList.size());
}

Message CheckActivityTarget(const GameLevel& level, int typedCount)
{
    const int flips = GetCardCount(level, CardType::Flip);
    const int autos = GetCardCount(level, CardType::AutoTrigger);
    if (!GameLevel::IsTargetType(level.targetType))
        return fmt::format("类型出错:{}!", level.targetType);
    // Past this test, a level that has flip tiles also has a flip target.
    if (flips > 0 && !level.IsFlipTarget())
        return fmt::format("包含翻面快{}个!", flips);

    if (level.IsValueTarget())
        return autos > 0 ? fmt::format("包含自动收集快{}个!", autos) : CheckFaceTarget(level, typedCount);
    if (level.IsAutoTriggerTarget()) {
        // Tested first, because CheckAllAutoTriggerIsCover is also true for a level without such
        // tiles.
        if (autos == 0)
            return "自动收集块目标为0!!!";
        return CheckAllAutoTriggerIsCover(level) ? Message() : "自动收集块必须被覆盖!!!";
    }
    if (autos > 0)
        return fmt::format("包含自动收集{}个!", autos);
    if (level.IsFlipTarget() && flips == 0)
        return "翻面块目标为0!!!";
    return std::nullopt;
}

int ConnectivityOf(const CardPosition& card, std::span<const CardPosition> cardList)
{
    // Offsets from the tile's lower left quarter: beside it on its own layer, and over it on the next.
    constexpr std::array<CardPosition, 8> Probes{
        {{-1, 0, 0}, {-1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}};
    // A probe scores when no tile covers its half-tile cell; a tile covers two by two cells from
    // its own x and y. For a tile at (4, 2), probe {2, 0, 0} looks at cell (6, 2): a neighbour at
    // (6, 1) gives dx 0 and dy 1 and blocks it, while one at (6, 3) gives dy -1 and blocks {2, 1,
    // 0} instead. The side probes lie outside the tile's own cells, so it does not block itself.
    return int(std::ranges::count_if(Probes, [&](const CardPosition& probe) {
        return std::ranges::none_of(cardList, [&](const CardPosition& other) {
            const int dx = card.x + probe.x - other.x;
            const int dy = card.y + probe.y - other.y;
            return other.layer == card.layer + probe.layer && dx >= 0 && dx < 2 && dy >= 0 && dy < 2;
        });
    }));
}

struct Tally {
    int layer = 0;
    int score = 0;
    int tiles = 0;

    std::string Average() const { return tiles > 0 ? fmt::format("{}", float(score) / float(tiles)) : "NaN"; }
};

std::string ConnectivityText(std::span<const CardPosition> cardList)
{
    std::vector<Tally> layers;
    for (const CardPosition& card : cardList) {
        // Layers stand in the order in which the list first mentions them. `insert` returns the
        // new entry, so `tally` stays valid when the vector has moved.
        auto tally = std::ranges::find(layers, card.layer, &Tally::layer);
        if (tally == layers.end())
            tally = layers.insert(tally, {card.layer});
        tally->score += ConnectivityOf(card, cardList);
        ++tally->tiles;
    }

    std::string text;
    Tally total;
    for (const Tally& tally : layers) {
        text += fmt::format("层数:{}连通度:{}数量:{}平均值:{}   ", tally.layer + 1, tally.score, tally.tiles,
                            tally.Average());
        // Adding up sums instead of averages weights the result by tiles: layers of 30 over 5
        // tiles and 8 over 1 give 38 / 6, not the 7 between their averages.
        total.score += tally.score;
        total.tiles += tally.tiles;
    }
    return text + "总连通平均值:" + total.Average();
}

std::string SizeText(std::span<const CardPosition> cardList)
{
    if (cardList.empty())
        return {};
    const auto tilesAlong = [&](int CardPosition::*axis) {
        const auto [first, last] = std::ranges::minmax(cardList, {}, axis);
        // Positions count half tiles and mark a tile's near edge, so the 1 adds the last tile
        // itself: x from 0 to 5 gives 1 + 5 / 2 = 3.5.
        return 1 + float(last.*axis - first.*axis) / 2;
    };
    return fmt::format("x:{},y:{}", tilesAlong(&CardPosition::x), tilesAlong(&CardPosition::y));
}

} // namespace

std::optional<std::string> CheckGameLevel(GameLevel& level, GameMode mode, int targetType, int typedCount)
{
    if (level.cardList.empty() || level.cardList.size() > MaxTileCount)
        return "麻将块必须 <= 144块";
    if (level.cardList.size() % 2 != 0)
        return "麻将块数必须是偶数!!!";

    // Set before the target is checked, because CheckActivityTarget reads the type from the level.
    level.targetType = GameLevel::HasGoalIn(mode) ? targetType : GameLevel::All;
    if (level.IsAllTarget())
        level.targetCount = 0;
    if (!GameLevel::HasGoalIn(mode)) {
        if (const int flips = GetCardCount(level, CardType::Flip); flips > 0)
            return fmt::format("普通关包含翻面快{}个!", flips);
    } else if (Message message = CheckActivityTarget(level, typedCount)) {
        return message;
    }
    // What passes here the game plays, and resumes from a save. The grid gives each tile a place of its own on one
    // of the layers, so this holds unless the record was made some other way.
    GameLevel checked = level;
    checked.targetCount = GetTargetCount(level, mode, targetType, typedCount);
    if (!checked.IsPlayable())
        return "麻将块位置出错!!!";
    level.targetCount = checked.targetCount;
    return std::nullopt;
}

// The typed count matters to face targets alone: a flip target on a level with 6 flip tiles gives
// 6, whatever was typed.
int GetTargetCount(const GameLevel& level, GameMode mode, int targetType, int typedCount)
{
    if (!GameLevel::HasGoalIn(mode))
        return 0;
    if (targetType == GameLevel::AutoTrigger)
        return GetCardCount(level, CardType::AutoTrigger);
    if (targetType == GameLevel::Flip)
        return GetCardCount(level, CardType::Flip);
    return GameLevel::IsValueTarget(targetType) ? typedCount : 0;
}

bool CheckAllAutoTriggerIsCover(const GameLevel& level)
{
    return std::ranges::all_of(level.cardList, [&](const CardPosition& card) {
        return card.kind != CardType::AutoTrigger || CheckCovered(level.cardList, card, level.groupCount);
    });
}

LayoutFigures CalculatePass(std::span<const CardPosition> cardList)
{
    return {ConnectivityText(cardList), SizeText(cardList)};
}

} // namespace mahjong
