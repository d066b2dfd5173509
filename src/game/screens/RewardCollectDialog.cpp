#include "game/screens/RewardCollectDialog.h"

#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "game/data/PendingRewards.h"
#include "game/rank/RankManager.h"
#include "game/tasks/TaskModel.h"

namespace mahjong {

namespace {

std::string CaptionOf(GameMode occasion)
{
    return occasion == GameMode::Rank ? RankManager::Instance().GetRankName() : "";
}

} // namespace

void RewardCollectDialog::Open(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction)
{
    OpenInTurn(UIPath::RewardCollectDialog,
               PanelParams::Of(rewards, occasion, TaskModel::Instance().StageRewardIndex, CaptionOf(occasion)),
               std::move(closeAction));
}

void RewardCollectDialog::Award(const std::vector<RewardInfo>& rewards, GameMode occasion, Action closeAction)
{
    PendingRewards::Earn(occasion, rewards);
    Open(rewards, occasion, std::move(closeAction));
}

void RewardCollectDialog::OnShow(const PanelParams& params)
{
    ChestDialog::OnShow(params);
    m_Stage = params.Find<int>(2).value_or(TaskModel::Instance().StageRewardIndex);
    m_LabelRank->SetText(params.Find<std::string>(3).value_or(CaptionOf(m_GameMode)));
}

void RewardCollectDialog::Finish()
{
    CloseSelfUI();
    m_CloseAction();
}

} // namespace mahjong
