#include "engine/text/Localization.h"
#include "game/activity/ActManager.h"
#include "game/board/CardController.h"
#include "game/data/DataManager.h"
#include "rules/GameLevel.h"

namespace mahjong {

std::string ActManager::GetLevelTargetStr(const GameLevel& level)
{
    // Nothing in play collects an auto-collect tile: such a level is won by clearing the board, as an all-tiles one is.
    if (level.IsAllTarget() || level.IsAutoTriggerTarget())
        return Localize("k_match_all");
    if (level.IsFlipTarget())
        return Localize("k_match_flip");
    return level.IsValueTarget() ? Localize("k_match_target") : std::string();
}

const Sprite* ActManager::GetLevelTargetSprite(const GameLevel& level)
{
    if (level.IsFlipTarget())
        return DataManager::Instance()->BackIcon();
    if (!level.IsValueTarget())
        return nullptr;
    const int face = level.targetType;
    return DataManager::Instance()->CardIcon(
        CardConstant::IsSpecialFace(face) ? CardController::Instance()->GetSpecialCardIconID(face) : face);
}

} // namespace mahjong
