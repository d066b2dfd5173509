/// The level record: which tiles stand where and what winning takes. Faces are not in it; they are dealt at each start.
#pragma once

#include "core/JsonFwd.h"
#include "rules/CardConstant.h"
#include "rules/CardPosition.h"
#include "rules/GameMode.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mahjong {

struct GameLevel {
    // Values of targetType besides a face.
    static constexpr int AutoTrigger = -2; ///< Won like All.
    static constexpr int Flip = -1;        ///< Match targetCount tiles that started face down.
    static constexpr int All = 0;          ///< Clear the board.

    /// The most layers a playable level may have; shipped levels use up to six.
    static constexpr int MaxGroupCount = 64;

    int id = 0;
    int groupCount = 0; ///< Number of layers.
    CardPositions cardList;
    int targetType = All;
    int targetCount = 0;

    bool IsAutoTriggerTarget() const { return targetType == AutoTrigger; }
    bool IsFlipTarget() const { return targetType == Flip; }
    bool IsAllTarget() const { return targetType == All; }
    bool IsValueTarget() const { return IsValueTarget(targetType); }
    static constexpr bool IsValueTarget(int value) { return value > 0 && value <= CardConstant::CardTypeSize; }
    /// Whether a level may have this goal: one of the constants above or a face.
    static constexpr bool IsTargetType(int value)
    {
        return value >= AutoTrigger && value <= CardConstant::CardTypeSize;
    }

    /// Whether taking this tile counts towards a flip or face target.
    bool IsTargetCard(int face, CardType kind) const;

    /// Whether the game plays it as a level. The loader and the editor's check go by this, and the resume of a saved
    /// board by `IsPlayableBoard`, so that a board dealt from a level always resumes: it has tiles in pairs, each on
    /// one of its layers and in a place of its own, and a goal that a level may have and that it can reach. A face
    /// goal counts an even number of tiles from 2 to all of them, and a flip goal from 1 to all its face-down tiles.
    /// A tile may lie half over its neighbour on its layer, as one placed beside another on the editor's half-tile
    /// grid does.
    bool IsPlayable() const;
    /// The goal's part of that: a level of this many tiles, and face-down ones, can reach it.
    bool HasReachableGoal() const;

    /// Whether the game plays on from a board of this layout, whose tiles show `faces` (one for each entry of
    /// cardList) once `found` of the goal's tiles have been taken: its tiles lie as a playable level's do, its goal
    /// is not reached yet, and no more of the goal's tiles are still wanted than it holds.
    bool IsPlayableBoard(std::span<const int> faces, int found) const;

    /// Whether a mode's levels may have a goal besides clearing the board. Outside the activity every level is won by
    /// clearing it, as the editor makes them all there: only the activity's deal gives a face goal its tiles.
    static constexpr bool HasGoalIn(GameMode mode) { return mode == GameMode::Act; }
    /// The level as a mode plays it: without its goal where the mode has none.
    GameLevel PlayedIn(GameMode mode) const;

    /// The highest layer that holds a tile, which the tiles' shades count down from. Layers that `groupCount` counts
    /// above it hold nothing.
    int TopLayer() const;

    /// Compact JSON, every entry of cardList with four numbers.
    std::string ToJson() const;

    /// Unknown keys are skipped and absent ones keep their defaults. Any other text gives no level.
    static std::optional<GameLevel> Parse(std::string_view text);

    bool operator==(const GameLevel&) const = default;
};

/// How many of the level's tiles are of this kind.
int GetCardCount(const GameLevel& level, CardType kind);

/// For records that embed a level. Reading throws on anything that is not a level record.
MAHJONG_DECLARE_JSON(GameLevel);

} // namespace mahjong
