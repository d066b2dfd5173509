/*
 * Connects the buttons of the rules dialog to its pager and holds the level clock while the dialog
 * is open. Taps go to HowToPlayPage, which calls back into RefreshPoint and RefreshDirBtn at each
 * turn, so dots and buttons follow taps and swipes alike. Build must have run first, as OnShow
 * uses the nodes it stores.
 */
#include "game/screens/HowToPlayDialog.h"

#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HowToPlayPage.h"

#include <utility>

namespace mahjong {

namespace {

void LockLevelClock(bool isLock)
{
    // The home screen's settings open this dialog too, and there the level clock is left alone.
    if (PlayerDataModule::Instance().CurrentPageMode() == GamePageMode::Game)
        GameController::Instance()->SetTimeIsLock(isLock);
}

} // namespace

void HowToPlayDialog::OnShow(const PanelParams&)
{
    AnalyticsManager::Instance().HowToPlayActiveLogEvent(true);
    LockLevelClock(true);
    m_Page->Init(*this);
    m_BtnClose->AddListener(Bind(this, &HowToPlayDialog::CloseSelfUI));
    m_BtnDownClose->AddListener(Bind(this, &HowToPlayDialog::CloseSelfUI));
    m_BtnLeft->AddListener(Bind(m_Page.Get(), &HowToPlayPage::OnLastPage));
    m_BtnRight->AddListener(Bind(m_Page.Get(), &HowToPlayPage::OnNextPage));
    m_BtnRightCenter->AddListener(Bind(m_Page.Get(), &HowToPlayPage::OnNextPage));
}

void HowToPlayDialog::CloseSelfUI()
{
    // The action leaves the field before it runs, so a second close cannot run it again.
    std::exchange(m_CloseAction, {})();
    LockLevelClock(false);
    UIBase::CloseSelfUI();
}

void HowToPlayDialog::OnClosing()
{
    AnalyticsManager::Instance().HowToPlayActiveLogEvent(false);
}

void HowToPlayDialog::RefreshDirBtn(int index, int totalIndex)
{
    // Of three pages, index 0 shows only the centre button, 1 shows left and right, and 2 shows
    // left and the closing one.
    const bool isFirst = index == 0;
    const bool isLast = index + 1 == totalIndex;
    m_BtnRightCenter->SetActive(isFirst);
    m_BtnLeft->SetActive(!isFirst);
    m_BtnRight->SetActive(!isFirst && !isLast);
    m_BtnDownClose->SetActive(!isFirst && isLast);
}

void HowToPlayDialog::RefreshPoint(int index)
{
    for (int page = 0; page < std::ssize(m_ImagePointLists); ++page)
        m_ImagePointLists[page]->SetColor(Color::White().WithAlpha(page == index ? 1 : 0.5f));
}

} // namespace mahjong
