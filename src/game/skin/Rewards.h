/// How props and chests are shown.
#pragma once

#include "core/Seconds.h"
#include "game/level/RewardInfo.h"
#include "game/skin/Basics.h"

namespace mahjong::Skin {

const Sprite* PropSprite(PropType prop);

/// A prop's picture with its count across the foot. It reads on paper and on the dimmed screen alike.
struct RewardItem {
    Node& root;
    Image& icon;
    Text& count;
};
/// Usually 240 across; 100 is about the least.
RewardItem AddRewardItem(Node& parent, std::string name, const RewardInfo& reward, const Place& place);

inline constexpr Seconds ChestOpensAfter{1.2f};

/// A chest, usually 480 across, that lands, rattles and bursts open in a blaze of light each time that it is shown.
/// For a chest that keeps still, use the pictures "chests/closed_<colour>" and "chests/open_<colour>".
Node& AddOpeningChest(Node& parent, std::string name, std::string_view color, const Place& place);

} // namespace mahjong::Skin
