/*
 * Opens reward chests, either for rewards already recorded or, with Award, recording them first. A
 * request goes from Open through OpenInTurn to OnShow, perhaps after a wait, so what the chest
 * needs travels along in PanelParams.
 */
#include "game/screens/RewardCollectDialog.h"

#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "game/data/PendingRewards.h"
#include "game/rank/RankManager.h"

namespace mahjong {

namespace {

std::string CaptionOf(GameMode occasion)
{
    return occasion == GameMode::Rank ? RankManager::Instance().GetRankName() : "";
}

} // namespace

void RewardCollectDialog::Open(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction,
                               std::string_view chestColor, int taskStage)
{
    // OnShow reads these by position: 2 is the stage, 3 the caption, 4 the colour. The colour is
    // copied into a string because the chest may have to wait, and the text behind the caller's
    // view could be gone by then.
    OpenInTurn(UIPath::RewardCollectDialog,
               PanelParams::Of(rewards, occasion, taskStage, CaptionOf(occasion), std::string(chestColor)),
               std::move(closeAction));
}

void RewardCollectDialog::Award(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction,
                                std::string_view chestColor)
{
    // Recorded before the chest opens, so the record does not depend on the dialog's turn coming.
    PendingRewards::Earn(occasion, rewards);
    Open(rewards, occasion, std::move(closeAction), chestColor);
}

void RewardCollectDialog::OnShow(const PanelParams& params)
{
    // The colour is known only now, so the chest is built here, before the base dialog's OnShow
    // runs.
    BuildChest(params.Find<std::string>(4).value_or(std::string(DefaultChestColor)));
    ChestDialog::OnShow(params);
    m_Stage = params.Find<int>(2).value_or(0);
    m_LabelRank->SetText(params.Find<std::string>(3).value_or(CaptionOf(m_GameMode)));
}

void RewardCollectDialog::Finish()
{
    CloseSelfUI();
    m_CloseAction();
}

} // namespace mahjong
