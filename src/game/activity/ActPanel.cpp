/*
 * Shows the season's levels as a path of rows, keeps the time left and the play button up to date,
 * and plays the last win. Showing the panel copies the level states from ActManager into
 * m_ItemDatas, from which RefreshItem fills the list's cells. The win's animation comes last,
 * since it sets back rows that the list has already made. m_ClickMask is up while an animation
 * runs, and the callback that ends it takes it down. Leaving goes either home or into GamePanel.
 */
#include "game/activity/ActPanel.h"

#include "core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "foundation/widgets/CircularScrollRect.h"
#include "foundation/widgets/TextGradient.h"
#include "game/activity/ActAssetManager.h"
#include "game/activity/ActCollectTrophyPanel.h"
#include "game/activity/ActItemWay.h"
#include "game/activity/ActLevelItem.h"
#include "game/activity/ActManager.h"
#include "game/activity/RefreshTimeManager.h"
#include "game/daily/DailyTrophyUI.h"
#include "game/level/GamePanel.h"
#include "game/level/LevelHistoryData.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HomePanel.h"
#include "services/ads/NuboSDKAds.h"

#include <algorithm>

namespace mahjong {

namespace {

using State = ActLevelData::State;

// Handed to the home screen as a callback, so it looks the map up when it is called and does
// nothing if there is none.
void EnableBackKey()
{
    if (ActPanel* map = ActPanel::Instance())
        map->SetBackClickState(true);
}

} // namespace

void ActPanel::OpenFromHome()
{
    HomePanel::Instance()->OnExitHome(&EnableBackKey);
    UIManager::Instance()->ShowUI(UIPath::ActPanel);
}

void ActPanel::OpenFromLevel()
{
    UIManager::Instance()->ShowUI(UIPath::ActPanel);
    // No home screen has to leave first here, so the key is enabled at once, but after ShowUI:
    // before it there may be no map to find.
    EnableBackKey();
}

void ActPanel::OnCreate()
{
    m_CloseBtn->AddListener(Bind(this, &ActPanel::OnCloseBtn));
    m_CollectBtn->AddListener(Bind(this, &ActPanel::OnCollectBtn));
    m_PlayBtn->AddListener(Bind(this, &ActPanel::PlayGame));
}

void ActPanel::OnShow(const PanelParams&)
{
    m_ClickMask->SetActive(false);
    InitData();
    InitUI();
    RefreshTimeManager::Instance().AddTimeChangeAction(Bind(this, &ActPanel::RefreshTime));
    CheckPlayPassAni();
    NuboSDK::HideBanner();
}

void ActPanel::OnDestroy()
{
    // Names the same object and method as OnShow added, so that the timer doesn't call a panel
    // that is gone.
    RefreshTimeManager::Forget(Bind(this, &ActPanel::RefreshTime));
}

void ActPanel::InitData()
{
    const ActManager& activity = ActManager::Instance();
    m_ActThemeConfig = ActAssetManager::Instance().GetCurActThemeConfig();
    m_CurLevel = activity.GetCurLevel();
    m_ItemDatas.clear();
    for (int level = 1; level <= activity.GetMaxLevelCount(); ++level) {
        // A finished season stands one past its last level, so all its levels are Pass; one that
        // hasn't begun stands at 0, so all are Lock.
        const State state = level == m_CurLevel ? State::Ing : level < m_CurLevel ? State::Pass : State::Lock;
        m_ItemDatas.push_back({level, activity.GetActRewardInfo(level), state});
    }
    m_HideEndWayCount = m_ItemDatas.size() % LevelsInRow == 0 ? 1 : 2;
}

// Needs InitData to have run. In a finished season whose top row is full, the current level falls
// in a row past the last, which would give cell -1; the clamp to 0 shows the top.
void ActPanel::InitUI()
{
    const ActThemeConfig& art = *m_ActThemeConfig;
    m_Bg->SetSprite(art.m_Bg);
    m_ContentBg->SetSprite(art.m_ContentBg);
    m_TitleBg->SetSprite(art.m_TitleBg);
    m_TitleDec->SetSprite(art.m_TitleDec);
    m_Picture->SetSprite(art.m_Picture);
    m_TitleText->SetText(ToUpper(ActManager::Instance().GetActName()))
        .SetOutline(art.m_TitleOutlineColor, 4)
        .SetShadow(art.m_TitleOutlineColor);
    m_TitleGradient->SetColors(art.m_TitleGradientTopColor, art.m_TitleGradientButtomColor);

    // The list counts its cells from the top, the path its rows from the bottom.
    const int currentCell = std::max(0, RowCount() - 1 - (m_CurLevel - 1) / LevelsInRow);
    m_List->Init(Bind(this, &ActPanel::RefreshItem));
    m_List->ShowList(RowCount(), currentCell);
    UpdateBtnText();
}

void ActPanel::RefreshItem(Node& cell, int index)
{
    // With five rows, cell 0 shows row 4, the last levels, and cell 4 shows row 0, the first.
    const auto row = std::size_t(RowCount() - 1 - index);
    const auto& decorations = m_ActThemeConfig->m_AtmosphereSprites;
    // A view into m_ItemDatas, not a copy: the vector mustn't change while a row still reads it.
    // The top row may hold fewer than LevelsInRow levels, hence the min below.
    const auto levels = std::span(m_ItemDatas).subspan(row * LevelsInRow);
    ActLevelItem& item = *cell.Get<ActLevelItem>();
    item.InitUI({.left = row % 2 == 1,
                 .decoration = decorations[row % decorations.size()],
                 .hiddenWays = index == 0 ? m_HideEndWayCount : 0,
                 .levels = levels.first(std::min<std::size_t>(LevelsInRow, levels.size())),
                 .clickAction = Bind(this, &ActPanel::PlayGame)});
    // ClosePlay reaches only the rows that have an object at that moment, so a row filled after
    // the season's end is quietened here.
    if (!ActManager::Instance().InDuration())
        item.HideAllBtnEffect();
}

// A cell without an object is skipped, so the result holds for the moment and is asked for anew at
// each use.
std::vector<ActLevelItem*> ActPanel::VisibleRows() const
{
    std::vector<ActLevelItem*> rows;
    for (const auto& cell : m_List->GetCellInfos()) {
        if (cell.obj)
            rows.push_back(cell.obj->Get<ActLevelItem>());
    }
    return rows;
}

void ActPanel::UpdateBtnText()
{
    if (!ActManager::Instance().InDuration() || !ActManager::Instance().HasNextLevel()) {
        ClosePlay();
        return;
    }
    const auto saved = LevelHistoryData::Parse(PlayerPrefsUtil::GetString(GameDefine::ActHistoryData));
    // Comparing the level number is enough, as OpenActivitie deletes the saved board when a season
    // opens.
    m_PlayText->SetText(Localize(saved && saved->gameLevel.id == m_CurLevel ? "k_continue" : "k_play"));
    m_PlayBtn->SetActive(true);
}

// After the season's end every call goes through ClosePlay again, so that must bear repeating.
void ActPanel::RefreshTime()
{
    m_TimeText->SetText(ActManager::Instance().GetTimeLeftString());
    if (!ActManager::Instance().InDuration())
        ClosePlay();
}

void ActPanel::ClosePlay()
{
    m_PlayBtn->SetActive(false);
    for (ActLevelItem* row : VisibleRows())
        row->HideAllBtnEffect();
}

void ActPanel::CheckPlayPassAni()
{
    ActManager& activity = ActManager::Instance();
    if (!activity.IsPlayPassAni())
        return;
    // Cleared before the early return below, so that a win is shown once whichever way this goes.
    activity.SetIsPlayPassAni(false);

    const int passed = m_CurLevel - 1;
    const auto reward = activity.GetActRewardInfo(passed);
    // After the last level there is no next button to open: in a season of 30, the level is then
    // 31. Only a medal, if there is one, is shown.
    if (passed < 1 || !activity.HasNextLevel()) {
        if (reward)
            PlayMedalAni(reward->m_MedalsType, Bind(this, [this] { m_ClickMask->SetActive(false); }));
        return;
    }

    // The rows show the win already: put them back to how they were before it.
    for (const ActLevelItem* row : VisibleRows()) {
        // The way is found by the level passed and the button by the level reached, which may lie
        // in different rows. Either may not be on show, so PlayWayAni checks both before use.
        if (ActItemWay* way = row->GetActItemWay(passed)) {
            m_PassedWay = way;
            way->UpdateUI(false);
        }
        if (ActLevelBtn* button = row->GetActLevelBtn(m_CurLevel)) {
            m_ReachedBtn = button;
            button->SetStateUI(State::Lock);
        }
    }
    // The medal's flight takes the place of the one-second wait, so the way then fills without
    // delay.
    if (reward)
        PlayMedalAni(reward->m_MedalsType, Bind(this, [this] { PlayWayAni(0s); }));
    else
        PlayWayAni(1s);
}

// With a delay of 1s the way fills from 1.0 to 1.5, the button opens at 1.5 and the mask lifts at
// 1.7. An earlier sequence is killed first, so that two don't drive the same row.
void ActPanel::PlayWayAni(Seconds delay)
{
    static constexpr Seconds FillTime = 0.5s;
    m_ClickMask->SetActive(true);
    m_PassSeq.Kill();
    m_PassSeq = Sequence(*this)
                    .AppendInterval(delay)
                    .AppendCallback([this] {
                        if (m_PassedWay)
                            m_PassedWay->UpdateUI(true, FillTime);
                    })
                    .AppendInterval(FillTime)
                    .AppendCallback([this] {
                        if (m_ReachedBtn)
                            m_ReachedBtn->SetStateUI(State::Ing);
                    })
                    .AppendInterval(0.2s)
                    .OnComplete([this] { m_ClickMask->SetActive(false); });
}

// Raises the mask but doesn't lower it: finishAction has to, directly or by going on to
// PlayWayAni.
void ActPanel::PlayMedalAni(TrophyType medal, Action finishAction)
{
    m_ClickMask->SetActive(true);
    ActCollectTrophyPanel::FlyTo(m_CollectBtn->Owner(), ActAssetManager::Instance().GetMedalSprite(medal),
                                 std::move(finishAction));
}

// Called by the play button and, as their clickAction, by the rows.
void ActPanel::PlayGame()
{
    // The button stays up to a second after the season's end, until the next tick hides it.
    if (!ActManager::Instance().InDuration())
        return;
    CloseSelfUI();
    GamePanel::Play(GameMode::Act);
}

void ActPanel::HandleBackButtonPress()
{
    if (BackIsClick())
        OnCloseBtn();
}

void ActPanel::OnCloseBtn()
{
    AnalyticsManager::Instance().ActivityBackHome();
    CloseSelfUI();
    // PlayGame closes the map without this call, as the board comes next and not the home screen.
    HomePanel::Instance()->OnEnterHome();
}

void ActPanel::OnCollectBtn()
{
    AnalyticsManager::Instance().ActivityClickTrophy();
    UIManager::Instance()->ShowUI(UIPath::DailyTrophyUI, DailyTrophyUI::FromActivity);
}

} // namespace mahjong
