/*
 * Gathers the level's settings for the rules' dealing functions and hands them Rng() as their
 * source of chance.
 */
#include "game/board/CardDifficultyController.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "rules/FacePool.h"

namespace mahjong::CardDifficultyController {

std::optional<std::vector<int>> GroupValues(const GameLevel& level, GameMode gameMode)
{
    DealOptions options{.trapCount = TrapCount(gameMode, level.id)};
    // Fixed faces apply to the main mode alone; in other modes options.fixed keeps its default,
    // while the trap count is set in each mode.
    if (gameMode == GameMode::Main) {
        options.fixed = FixedFacesOf(level.id);
        Log::Info(Format("关卡难度为:{0}", options.trapCount));
    }
    const std::vector<int> pool = ResolveLevel(gameMode, level, Rng());
    auto deal = DealFaces(pool, level.cardList, level.groupCount, Rng(), options);
    return deal ? std::optional(std::move(deal->faces)) : std::nullopt;
}

ShuffledBoard Reshuffle(std::span<const CardPosition> places, std::span<const int> faces, int groupCount)
{
    return ShuffleBoard(places, faces, groupCount, Rng());
}

} // namespace mahjong::CardDifficultyController
