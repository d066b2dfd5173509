#include "game/rank/RankPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "foundation/widgets/CircularScrollRect.h"
#include "game/level/GamePanel.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankManager.h"
#include "game/screens/HomePanel.h"

namespace mahjong {

void RankPanel::OnShow(const PanelParams&)
{
    m_BtnBack->AddListener(Bind(this, &RankPanel::OnBackBtn));
    m_BtnTip->AddListener(Bind(this, &RankPanel::OnTipBtn));
    // A tester can unlock the leaderboard while the home screen is shown, before any contest has opened.
    RankManager::Instance().CheckRankActive();
    Refresh();
    InvokeRepeating([this] { Tick(); }, 1s, 1s);
}

void RankPanel::Refresh()
{
    RankManager& contest = RankManager::Instance();
    contest.OpenRankRefreshData();
    m_ImgIcon->SetSprite(RankGoalIcon());
    m_LabelTitle->SetText(contest.GetRankName());
    m_LabelTime->SetText(contest.GetTimeLeftString());

    m_botDataLists = contest.GetBotDataLists();
    const int selfIndex = contest.GetSelfBotDataIndex();
    m_SelfRankItem->Init(*this, selfIndex, m_botDataLists.at(selfIndex), false);
    for (std::size_t i = 0; i < m_PodiumHeads.size(); ++i)
        m_PodiumHeads[i]->SetSprite(RankHeadOf(m_botDataLists[i]));

    m_botDataLists.resize(RankConst::RankBotNum);
    m_ListCircularRect->Init(Bind(this, [this](Node& cell, int index) {
        cell.Get<RankBigItem>()->Init(*this, index, m_botDataLists.at(index), true);
    }));
    m_ListCircularRect->ShowList(RankConst::RankBotNum, 0);
}

void RankPanel::Tick()
{
    RankManager& contest = RankManager::Instance();
    m_LabelTime->SetText(contest.GetTimeLeftString());
    // The start dialog leads into a level, which whatever else is open here would then cover.
    if (!contest.IsEnd() || UIManager::Instance()->VisiblePanels().back() != this)
        return;
    contest.SettlementRank(Bind(this, &RankPanel::LeaveToPlay), false);
    Refresh();
}

void RankPanel::LeaveToPlay()
{
    CloseSelfUI();
    GamePanel::Play(GameMode::Main);
}

void RankPanel::HandleBackButtonPress()
{
    // The home screen is active for as long as its doors are still opening on this one.
    if (!HomePanel::Instance()->IsActive())
        OnBackBtn();
}

void RankPanel::OnBackBtn()
{
    CloseSelfUI();
    HomePanel::Instance()->OnEnterHome();
}

void RankPanel::OnTipBtn()
{
    UIManager::Instance()->ShowUI(UIPath::RankTipDialog);
}

} // namespace mahjong
