/*
 * Runs the dialog shown on a stuck board. OnShow locks the level's time and fits the revive button
 * to the player's stock of shuffles. From there the player retries, revives with a shuffle or an
 * ad, or closes the dialog and stays on the board.
 */
#include "game/screens/FailContent.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/AdShortDialog.h"

namespace mahjong {

void FailContent::OnShow(const PanelParams&)
{
    AnalyticsManager::Instance().FailActiveLogEvent(true);
    GameController::Instance()->SetTimeIsLock(true);
    m_BtnClose->AddListener(Bind(this, &FailContent::CloseSelfUI));
    m_BtnRetry->AddListener(Bind(this, &FailContent::OnRetryBtn));
    m_BtnRevive->AddListener(Bind(this, &FailContent::OnReviveBtn));

    // With 3 shuffles the badge shows 3 and the ad icon is hidden; with 0 the badge goes, the ad
    // icon appears and the caption changes.
    const int shuffles = PlayerDataModule::Instance().ShufflePropCount();
    m_CtnNum->SetActive(shuffles > 0);
    m_LabelNum->SetText(std::to_string(shuffles));
    m_ImgAd->SetActive(shuffles <= 0);
    m_LabelUse->SetText(Localize(shuffles > 0 ? "k_level_end_btn_use_shuffle" : "k_level_end_btn_use"));
}

void FailContent::OnRetryBtn()
{
    GameController::Instance()->Retry();
    // The base version is named on purpose: this class's own CloseSelfUI would also call
    // FailCancel, which belongs to closing without a choice.
    UIBase::CloseSelfUI();
    AnalyticsManager::Instance().FailRestartLogEvent();
}

void FailContent::OnReviveBtn()
{
    GameController& game = *GameController::Instance();
    game.SetTimeIsLock(false);
    // The stock is read again at the tap, not remembered from OnShow. Without a shuffle, Revive is
    // handed to the ad dialog as its callback and no prop is spent.
    if (PlayerDataModule::Instance().ShufflePropCount() <= 0)
        return AdShortDialog::OfferReward("ad_revive", Bind(this, &FailContent::Revive));

    const int left = PlayerDataModule::Instance().AddProps(PropType::Shuffle, -1);
    AnalyticsManager::Instance().UseItemLogEvent(LowerCaseName(PropType::Shuffle), 1, left, game.LevelID());
    // The count on the board follows only after the prop has been taken off.
    game.RefreshPropCount();
    Revive();
}

void FailContent::Revive()
{
    GameController::Instance()->Revive();
    UIBase::CloseSelfUI();
    AnalyticsManager::Instance().FailUseShuffleLogEvent();
}

void FailContent::CloseSelfUI()
{
    UIBase::CloseSelfUI();
    GameController::Instance()->FailCancel();
    GameController::Instance()->SetTimeIsLock(false);
}

void FailContent::OnClosing()
{
    AnalyticsManager::Instance().FailActiveLogEvent(false);
}

} // namespace mahjong
