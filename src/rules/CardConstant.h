/// The fixed numbers of the board: tile size, faces, the guided points of two early levels, and sound names.
#pragma once

#include "rules/CardPosition.h"

#include <array>
#include <span>

namespace mahjong::CardConstant {

// Lengths are canvas units at board scale 1.
inline constexpr float CardGroupOffsetX = -20; ///< Shift of a tile per layer.
inline constexpr float CardGroupOffsetY = 20;
inline constexpr float CardWidth = 190;
inline constexpr float CardHeight = 240;
inline constexpr float CardGroupOffsetForShadowX = 0; ///< Origin of the grid inside the board root.
inline constexpr float CardGroupOffsetForShadowY = 0;
inline constexpr float CardPivotInsetLeft = 101.5f; ///< From a tile's pivot to the edge of its picture.
inline constexpr float CardPivotInsetRight = 101.5f;
inline constexpr float CardPivotInsetTop = 128.5f;
inline constexpr float CardPivotInsetBottom = 128.5f;
inline constexpr int GroupOffsetY = 40; ///< Height of the board root above the centre of the screen.

inline constexpr int CardTypeSize = 36; ///< Faces run from 1 to this.
inline constexpr int OrdinaryFaceCount = CardTypeSize - 2;
inline constexpr int FlowerFace = 35;
inline constexpr int SeasonFace = 36;
inline constexpr std::array SpecialCardLists{FlowerFace, SeasonFace};
inline constexpr std::array FlowerPictures{101, 102, 103, 104};
inline constexpr std::array SeasonPictures{201, 202, 203, 204};

/// The pictures that a special face can show, all of which match each other; empty for any other face.
constexpr std::span<const int> SpecialCardValueDics(int face)
{
    if (face == FlowerFace)
        return FlowerPictures;
    if (face == SeasonFace)
        return SeasonPictures;
    return {};
}

constexpr bool IsSpecialFace(int face)
{
    return !SpecialCardValueDics(face).empty();
}

/// Main level 4 introduces the flowers on these points, and level 6 the seasons.
inline constexpr int FlowerGuideLevel = 4;
inline constexpr int SeasonGuideLevel = 6;
inline constexpr std::array<CardPosition, 4> FourLevelPointLists{{{-5, 2, 2}, {-3, 2, 2}, {1, 2, 2}, {3, 2, 2}}};
inline constexpr std::array<CardPosition, 4> SixLevelPointLists{{{-3, 2, 2}, {-4, 0, 2}, {1, 2, 2}, {2, 0, 2}}};

inline constexpr const char* Mahjong_BGM = "mahjong_level_bgm";
inline constexpr const char* Mahjong_level_show = "mahjong_level_show";
inline constexpr const char* Mahjong_show_highlight = "mahjong_show_highlight";
inline constexpr const char* Mahjong_click_ft = "mahjong_click_ft";
inline constexpr const char* Mahjong_click_right = "mahjong_click_right";
inline constexpr const char* Mahjong_hint = "mahjong_hint";
inline constexpr const char* Mahjong_match = "mahjong_match";
inline constexpr const char* Mahjong_no_match = "mahjong_no_match";
inline constexpr const char* Mahjong_shuffle = "mahjong_shuffle";
inline constexpr const char* Mahjong_success = "mahjong_success";
inline constexpr const char* Mahjong_undo = "mahjong_undo";
inline constexpr const char* Mahjong_not_selectable = "mahjong_not_selectable";
inline constexpr const char* Mahjong_chestbox_bounce = "mahjong_chestbox_bounce";
inline constexpr const char* Mahjong_chestbox_open_light = "mahjong_chestbox_open_light";
inline constexpr const char* Mahjong_open_door = "mahjong_open_door";
inline constexpr const char* Mahjong_close_door = "mahjong_close_door";

} // namespace mahjong::CardConstant
