/*
 * Builds the win screen, leaving the level's texts and target picture for ShowTarget to fill each
 * time it is shown.
 */
#include "game/activity/ActSuccessPanel.h"

#include "engine/resources/Resources.h"
#include "game/activity/ActAssetManager.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

void ActSuccessPanel::Build()
{
    Node& stage = AddStage(*this);
    AddRays(stage, "rays", {0, 290, 1050});
    AddLabel(stage, "banner", "k_level_end_title", Banner, {0, 680, 960, 150});
    // Without art for the current season the stage simply has no season picture.
    if (const ActThemeConfig* art = ActAssetManager::Instance().GetCurActThemeConfig())
        Bob(AddPicture(stage, "season", {}, {0, 300, 576, 504}).SetSprite(art->m_StartIcon).Owner());
    AddSparkles(stage, "sparkles", {0, 300, 760, 520});
    m_LevelText = AddRibbon(stage, "m_LevelText", {}, {0, -10, 640});

    Node& info = AddPanel(stage, "m_InfoGroup", "skin/card", {0, -230, 920, 210});
    m_InfoGroup = info.Add<CanvasGroup>();
    // No size is given here because ShowTarget sets it along with the sprite.
    m_TargetIcon = AddPicture(info, "m_TargetIcon", {}, {Anchor::Left, 110, 6});
    m_TargetText = AddLabel(info, "m_TargetText", {}, Body, {16, 6, 580, 140});
    AddPicture(info, "done", "icons/check", {Anchor::Right, -92, 6, 104});
    // Loaded once and kept, as ShowTarget falls back on it when a level has no target tile.
    m_ClearAllSprite = Resources::LoadSprite("journey/clear_all");

    // Shares its place with the continue button, which works because ChooseButtons never returns
    // both. Moving it also moves a back button that is shown alone.
    m_NextBtn = AddButton(stage, "m_NextBtn", "k_act_next", Green, {0, -490, 620, 170});
    m_ContinueBtn = AddButton(stage, "m_ContinueBtn", "k_continue", Green, {0, -490, 620, 170});
    m_BackBtn = AddButton(stage, "m_BackBtn", "k_act_back", Wood, {0, -680, 520, 140});
    AddConfetti(stage, "confetti");
}

} // namespace mahjong
