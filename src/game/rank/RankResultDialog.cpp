/*
 * Refreshes the contest with the won level's score and, if the player has risen, plays the climb.
 * ShowRows compares the places before and after the refresh and fills the list with the new
 * ranking, leaving a gap at the player's row. Climb then floats a separate row from the old place
 * to that gap, and EndClimb puts the real row back. Until then the mask also holds off the back
 * button.
 */
#include "game/rank/RankResultDialog.h"

#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "foundation/widgets/CircularScrollRect.h"
#include "game/rank/RankItem.h"
#include "game/rank/RankManager.h"
#include "game/reporting/AnalyticsManager.h"

#include <algorithm>

namespace mahjong {

namespace {

/// The list leaves one more row above the one that it is asked for, so the player's row is the fifth in view.
constexpr int RowsAbovePlayer = 3;

constexpr Seconds LiftTime = 0.4s;
constexpr Seconds ScrollTimePerPlace = 0.1s;
constexpr Seconds SlotTime = 0.5s;
constexpr Seconds RenumberTime = 0.3s;
constexpr Seconds LandTime = 1s;

} // namespace

void RankResultDialog::OnShow(const PanelParams& params)
{
    m_CloseAction = params.Find<Action>(0).value_or(Action());
    m_BtnNext->AddListener(Bind(this, &RankResultDialog::OnNextBtn));
    m_LabelTitle->SetText(RankManager::Instance().GetRankName());
    RefreshTime();
    ShowRows(params.Get<int>(1));
    // The first tick comes after a second, which is why the label is set once before.
    InvokeRepeating([this] { RefreshTime(); }, 1s, 1s);
}

void RankResultDialog::RefreshTime()
{
    m_LabelTime->SetText(RankManager::Instance().GetTimeLeftString());
}

void RankResultDialog::ShowRows(int score)
{
    RankManager& contest = RankManager::Instance();
    // Has to be read before the refresh, which can move the player.
    const int oldIndex = contest.GetSelfBotDataIndex();
    contest.OpenResultRefreshData(score);
    m_botDataLists = contest.GetBotDataLists();
    const int newIndex = contest.GetSelfBotDataIndex();
    // A lower index is a better place. The flag is set before the list is filled, because FillCell
    // reads it.
    const bool climbs = m_IsHideSelfItem = newIndex < oldIndex;

    m_ListRect->Init(Bind(this, &RankResultDialog::FillCell));
    m_ListRect->ShowList(int(m_botDataLists.size()), oldIndex);
    // From index 12, row 9 is asked for and row 8 comes out on top, which makes 12 the fifth.
    m_ListRect->SetPosition((climbs ? oldIndex : newIndex) - RowsAbovePlayer);
    m_ListRect->UpdateCheck();

    m_SelfItem->Init(newIndex, m_botDataLists.at(newIndex));
    m_SelfItem->SetActive(climbs);
    m_ImgMask->SetActive(climbs);
    if (climbs)
        StartRoutine(Climb(oldIndex, newIndex));
}

void RankResultDialog::FillCell(Node& cell, int index)
{
    const RankBotData& row = m_botDataLists.at(index);
    RankSmallItem& item = *cell.Get<RankSmallItem>();
    item.Init(index, row);
    item.SetRankItemState(!(row.IsSelf() && m_IsHideSelfItem));
}

/// Only for a row that is in view.
RankSmallItem& RankResultDialog::CellAt(int index) const
{
    return *m_ListRect->GetCellInfos().at(index).obj->Get<RankSmallItem>();
}

Routine RankResultDialog::Climb(int oldIndex, int newIndex)
{
    if (newIndex < RankConst::RewardedPlaces)
        AnalyticsManager::Instance().RankGift(newIndex + 1);
    // The list already shows the new ranking, so an opponent's row now lies at the old index, and
    // the floating row starts over it.
    m_SelfItem->Owner().SetWorldPosition(CellAt(oldIndex).Root().WorldPosition());
    m_SelfItem->Lift(oldIndex + 1);
    co_await Wait(LiftTime);

    // The new row comes to lie third in view, but the list never scrolls towards worse places for that.
    Node& rows = m_ScrollRect->Content();
    // A larger y shows worse places. For a new index of 4, row 3 is asked for, row 2 comes on top
    // and row 4 is third.
    const float targetY = std::min(m_ListRect->CulContentPosition(newIndex - 1, true).y, rows.AnchoredPosition().y);
    const Seconds scrollTime = ScrollTimePerPlace * (oldIndex - newIndex);
    const Tween scroll = AnchorMoveYTo(rows, targetY, scrollTime).SetEase(Ease::InOutSine);
    co_await Wait(scrollTime);
    scroll.Kill(true);
    m_ListRect->UpdateCheck();

    // Measured after the scroll, when the new row is in view, and converted because the floating
    // row has another parent than the cells.
    const Vec2 slot = m_SelfItem->Owner().Parent()->WorldToLocal(CellAt(newIndex).Root().WorldPosition());
    LocalMoveTo(m_SelfItem, slot, SlotTime);
    co_await Wait(SlotTime);

    m_SelfItem->Land();
    co_await Wait(RenumberTime);
    m_SelfItem->ShowNewPlace();
    // Landing takes 1 s in all, and the number changes 0.3 s into it.
    co_await Wait(LandTime - RenumberTime);
    EndClimb();
}

void RankResultDialog::EndClimb()
{
    // Cleared before the update, so that FillCell shows the player's row again as the floating one
    // goes.
    m_IsHideSelfItem = false;
    m_ListRect->UpdateList();
    m_SelfItem->SetActive(false);
    m_ImgMask->SetActive(false);
}

void RankResultDialog::HandleBackButtonPress()
{
    if (BackIsClick() && !m_ImgMask->IsActive())
        OnNextBtn();
}

void RankResultDialog::OnNextBtn()
{
    CloseSelfUI();
    // If a settlement is due, the close action is handed to it instead of being run here.
    if (RankManager::Instance().IsSettlementRank())
        RankManager::Instance().SettlementRank(m_CloseAction, true);
    else
        m_CloseAction();
}

} // namespace mahjong
