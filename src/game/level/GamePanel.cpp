/*
 * Shows and hides the game screen and passes its events on to the GameController that Build adds.
 * Play stores the mode first, because OpenUI prepares the screen from it, and starts the level
 * last.
 */
#include "game/level/GamePanel.h"

#include "foundation/panels/UIManager.h"
#include "game/board/GuideController.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/RemoteConfigManager.h"

#include <utility>

namespace mahjong {

void GamePanel::Play(GameMode mode)
{
    PlayerDataModule::Instance().SetCurrentGameMode(mode);
    // Only the first call has to make the panel; later ones reuse it.
    if (!Instance())
        UIManager::Instance()->ShowUI(UIPath::GamePanel);
    Instance()->OpenUI();
    Instance()->m_Controller->StartGame();
}

void GamePanel::Build()
{
    UiType = UIType::UI;
    ShowType = PanelShowType::None;
    m_Controller = Owner().Stretch().Add<GameController>();
    m_Controller->Build();
}

void GamePanel::OpenUI()
{
    UIManager::Instance()->PushTopUI(*this);
    m_Controller->InitUIData();
    SetActive(true);
}

void GamePanel::CloseUI()
{
    UIManager::Instance()->PopTopUI(*this);
    m_Controller->ResetData();
    SetActive(false);
}

void GamePanel::HandleBackButtonPress()
{
    m_Controller->HandleBackButtonPress();
}

void GamePanel::OnApplicationPause(bool paused)
{
    if (paused || RemoteConfigManager::Instance().GetAutoPause() != 1)
        return;
    const GuideController& guide = GuideController::Instance();
    // The exchange stands first so that it runs whatever the later tests say: a cleared flag skips
    // one return to the foreground and is set again for the next.
    if (std::exchange(m_IsShowPause, true) && m_Controller->IsInPlay() && !guide.IsGuide() &&
        !guide.m_IsSpecialCardGuide)
        UIManager::Instance()->ShowPauseDialog();
}

void GamePanel::OnApplicationQuit()
{
    m_Controller->SaveLevelHistory();
}

} // namespace mahjong
