/// The table of art that the player's choices and the features' records point into by index.
#pragma once

#include "core/JsonFwd.h"

#include <string>
#include <vector>

namespace mahjong {

struct Sprite;

/// A picture known by its path and loaded when it is first used, so that styles nobody has chosen cost nothing. It
/// converts to the sprite, which is null when there is none.
struct SpriteLink {
    std::string path;

    operator const Sprite*() const;
};

struct BgTheme {
    SpriteLink Background;
    SpriteLink Kuang; ///< The frame.
    SpriteLink Center;
    SpriteLink Preview;
};

/// A tile style.
struct CardTheme {
    std::vector<SpriteLink> m_NormalCardLists; ///< From face 1 up.
    std::vector<SpriteLink> m_FlowerCardLists;
    std::vector<SpriteLink> m_SeasonCardLists;
    SpriteLink m_Back;
    SpriteLink m_Mask; ///< Laid over covered tiles.
    SpriteLink m_ShadowBack;
    SpriteLink m_ShadowFront;
    std::vector<SpriteLink> m_RankCardLists; ///< The leaderboard's goal tiles in this style, by goal.

    /// 1 to 34, 101 to 104 (flowers) or 201 to 204 (seasons); no picture for any other value.
    const Sprite* Face(int value) const;
};

/// A month's trophy.
struct DailyMonthSprite {
    SpriteLink m_IconOff; ///< Not yet won.
    SpriteLink m_Icon;
    SpriteLink m_IconDi;   ///< Its base.
    SpriteLink m_IconLine; ///< Its outline.
};

struct SpriteAssets {
    std::vector<BgTheme> m_BgThemeLists;
    std::vector<CardTheme> m_TileLists;
    std::vector<DailyMonthSprite> m_DailyMonthLists;
    std::vector<SpriteLink> m_PlayerHeadLists;
    std::vector<SpriteLink> m_RankIconLists;
    std::vector<SpriteLink> m_RankGameIconLists; ///< For a style that has no goal tiles of its own.
};

struct RankBotNameGroup {
    std::vector<std::string> m_BotNameLists;
};

MAHJONG_DECLARE_JSON(SpriteAssets);
MAHJONG_DECLARE_JSON(RankBotNameGroup);

} // namespace mahjong
