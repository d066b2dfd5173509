/*
 * Fills the leaderboard's rows with data. The Init of either kind of row calls Draw, which stores
 * the row and its place before ApplyStyle reads them. The small row can also float over the list:
 * Lift shows the old place, Land starts the drop, and ShowNewPlace brings back the place that Init
 * set.
 */
#include "game/rank/RankItem.h"

#include "engine/effects/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/rank/RankManager.h"
#include "game/rank/RankPanel.h"
#include "game/skin/Basics.h"

namespace mahjong {

const Sprite* RankHeadOf(const RankBotData& row)
{
    return DataManager::Instance()->GetHeadByID(row.IsSelf() ? PlayerDataModule::Instance().PlayerHeadID()
                                                             : row.m_HeadId);
}

const Sprite* RankGoalIcon()
{
    return DataManager::Instance()->GetRankIconByID(RankManager::Instance().GetRankCardIconId());
}

void RankItem::Draw(int index, const RankBotData& row)
{
    m_Data = row;
    m_Rank = index + 1;
    // A contest has 51 rows, so this text stands for the last place alone.
    m_LabelNum->SetText(m_Rank > RankConst::RankBotNum ? "50+" : std::to_string(m_Rank));
    m_ImgTou->SetActive(m_Rank <= RankConst::MedalPlaces);
    m_ImgHead->SetSprite(RankHeadOf(row));
    m_LabelName->SetText(Skin::OneLineName(row.IsSelf() ? PlayerDataModule::Instance().PlayerName()
                                                        : DataManager::Instance()->GetBotNameByID(row.m_NameId)));
    m_LabelScore->SetText(std::to_string(row.m_Score));
    m_ImgIcon->SetSprite(RankGoalIcon());
    ApplyStyle();
}

void RankBigItem::Init(RankPanel& panel, int index, const RankBotData& row, bool isInList)
{
    Draw(index, row);
    // The player's row outside the list has the play button instead of a chest, even on a place
    // that earns a prize.
    const bool isPinned = row.IsSelf() && !isInList;
    m_ImgReward->SetSprite(RankChestOf(m_Rank));
    m_ImgReward->SetActive(!isPinned && m_Rank <= RankConst::RewardedPlaces);
    m_BtnClick->SetActive(isPinned);
    m_BtnClick->AddListener(Bind(&panel, &RankPanel::LeaveToPlay));
}

void RankSmallItem::Init(int index, const RankBotData& row)
{
    Draw(index, row);
    SetRankItemState(true);
}

void RankSmallItem::SetRankItemState(bool isVisible)
{
    SetAlpha(m_Root, isVisible ? 1 : 0);
}

// Call it after Init has drawn the new place. For a climb from 8 to 2, it shows 8 and hides the
// medal until ShowNewPlace shows 2 with its medal. Build leaves the animator disabled, so enabling
// it here starts the rise.
void RankSmallItem::Lift(int oldPlace)
{
    m_LabelNum->SetText(oldPlace > RankConst::RankBotNum ? "51+" : std::to_string(oldPlace));
    if (oldPlace > RankConst::MedalPlaces)
        m_ImgTou->SetActive(false);
    m_Animator->SetEnabled(true);
}

void RankSmallItem::Land()
{
    m_Animator->SetTrigger("Done");
}

void RankSmallItem::ShowNewPlace()
{
    m_LabelNum->SetText(std::to_string(m_Rank));
    m_ImgTou->SetActive(m_Rank <= RankConst::MedalPlaces);
}

} // namespace mahjong
