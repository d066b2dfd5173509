/*
 * Leads the player from a won level to the next one through a chain of animations, where the end
 * of one step starts the following one. The score comes first, then on the main ladder the chest
 * bar, a chest if one is due, the task check and the rating prompt; in other modes the chain goes
 * from the score straight to the button and the task check. `OnShow` sets `m_NextLevel` and
 * `m_IsMain`, which steer the later steps, and the won level is `m_NextLevel - 1`.
 */
#include "game/screens/SuccessContent.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/board/CardController.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/data/PendingRewards.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/rating/RateController.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/tasks/TaskModel.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr int FullComboBonus = 1000;
constexpr int BonusPerCombo = 10;
constexpr int FirstChestSpan = 10; ///< Levels up to the first chest.
constexpr int ChestSpan = 5;
constexpr int HardLevelInterval = 10;
constexpr int HomeDotLevel = 5; ///< Where the home screen first has something new.

// A longest combo of exactly half the level's gems earns the flat 1000. Otherwise each step after
// the first counts 10: a combo of 8 gives 70, and 0 or 1 gives nothing.
int ComboBonus()
{
    const int combo = CardController::Instance()->MaxComboCount();
    if (combo == GameController::Instance()->LevelGemCount() / 2)
        return FullComboBonus;
    return BonusPerCombo * std::max(combo - 1, 0);
}

/// A flattering share in per cent, which grows with the score.
float DrawPlayersBeaten(int score, int maxScore)
{
    // The first band that fits is taken, so the bands must stand in rising order.
    struct Band {
        double upToPercent;
        float least;
        float most;
    };
    constexpr Band Bands[] = {{40, 70, 80}, {50, 80, 84}, {60, 84, 87}, {70, 87, 90},
                              {80, 90, 93}, {90, 93, 96}, {100, 96, 99}};
    for (const Band& band : Bands) {
        // Comparing products avoids a division by a highest score of 0. With 5500 of 10000, 550000
        // is above 50 * 10000 but not above 60 * 10000, so the share is drawn between 84 and 87.
        if (score < maxScore && 100.0 * score <= band.upToPercent * maxScore)
            return Rng().Range(band.least, band.most);
    }
    // Reached only by a score that equals or exceeds the highest one, as the last band takes in
    // whatever lies below it.
    return Rng().Range(99.0f, 99.9f);
}

} // namespace

SuccessContent::RewardProgress SuccessContent::ProgressOf(int wonLevel)
{
    // Level 7 has 6 of 10 done: the bar goes from 0.6 to 0.7 and the chest is at level 10. Level
    // 13 has 12 % 5 = 2 done: 0.4 to 0.6, chest at 15. The first span must stay a multiple of the
    // later one, or the bar wouldn't begin at 0 for level 11.
    const int span = wonLevel <= FirstChestSpan ? FirstChestSpan : ChestSpan;
    const int done = (wonLevel - 1) % span;
    return {wonLevel - 1 - done + span, float(done) / float(span), float(done + 1) / float(span)};
}

void SuccessContent::OnShow(const PanelParams& params)
{
    m_NextLevel = params.Get<int>(0);
    m_IsMain = GameController::Instance()->GetGameMode() == GameMode::Main;
    if (!m_IsMain)
        CloseUpWithoutBar();
    m_Mask->SetActive(false);
    GameController::Instance()->SetTimeIsLock(true);
    m_BtnNext->AddListener(Bind(this, &SuccessContent::OnNextBtn));
    ShowScore(params.Get<int>(1), params.Get<int>(2));
}

void SuccessContent::ShowScore(int score, int maxScore)
{
    // The bonus goes only into the number shown; the share of players beaten is drawn from the
    // bare score.
    m_LabelScore->SetText(std::to_string(score + ComboBonus()));
    const Sequence reveal = Sequence(*this).AppendInterval(0.64s);
    reveal.Append(FadeTo(m_InsScore, 1, 0.3s))
        .Join(ScaleTo(m_InsScore, 1.0f, 0.3s))
        .Join(FadeTo(m_LabelScore, 1, 0.3s))
        .Join(ScaleTo(m_LabelScore, 1.0f, 0.3s));

    m_LabelRank->SetActive(m_IsMain);
    if (m_IsMain) {
        const std::string share =
            Format("<color=#59ff1f><size=48>{0:F2}%</size></color>", DrawPlayersBeaten(score, maxScore));
        m_LabelRank->SetText(Localize("k_level_end_score_desc", share));
        reveal.Append(FadeTo(m_LabelRank, 1, 0.3s));
    }
    // Set for both modes, so the button also appears where the share is left out.
    reveal.OnComplete([this] { ShowNextLevel(); });
}

void SuccessContent::ShowNextLevel()
{
    m_LabelLevel->SetText(m_IsMain ? Localize("k_game_level_info", m_NextLevel) : Localize("k_continue"));
    m_ImgHard->SetActive(m_IsMain && m_NextLevel % HardLevelInterval == 0);
    m_CtnBar->SetActive(m_IsMain);
    if (m_IsMain)
        return PlayRewardProgress();
    PlayNextButton();
    CheckTasks(false);
}

void SuccessContent::PlayRewardProgress()
{
    const RewardProgress progress = ProgressOf(m_NextLevel - 1);
    m_SliderBar->SetValue(progress.from);
    m_LabelReach->SetText(Localize("k_des_progress", progress.rewardLevel));
    Sequence(*this)
        .Append(ScaleTo(m_CtnBar, 1.0f, 0.2s))
        .Append(
            ValueTo(*this, progress.from, progress.to, 0.75s, [this](float value) { m_SliderBar->SetValue(value); }))
        .OnComplete([this] { OnProgressShown(); });
}

void SuccessContent::OnProgressShown()
{
    // The button grows in while the chest and the tasks are still being looked at, so a tap can
    // come before they are done.
    PlayNextButton();
    const std::vector<RewardInfo> chest = PendingRewards::LevelChest(m_NextLevel - 1);
    if (chest.empty())
        CheckTasks(false);
    else
        RewardCollectDialog::Open(chest, GameMode::Main, Bind(this, &SuccessContent::OnChestClosed));
}

void SuccessContent::OnChestClosed()
{
    // The chest has used up the full bar. After a win at level 10 the text now names level 15.
    m_SliderBar->SetValue(0);
    m_LabelReach->SetText(Localize("k_des_progress", ProgressOf(m_NextLevel).rewardLevel));
    CheckTasks(true);
}

/// Grows the button in, then lets it take taps.
void SuccessContent::PlayNextButton()
{
    m_BtnNext->SetScale(0.2f);
    Sequence(*this)
        .Append(ScaleTo(m_BtnNext, 1.2f, 0.2s))
        .Join(FadeTo(m_BtnNext, 1, 0.1s))
        .Append(ScaleTo(m_BtnNext, 1.0f, 0.1s))
        .OnComplete([this] { m_BtnNext->SetInteractable(true); });
}

// `isDelay` is true only when a chest has just been shown; `OnTasksChecked` passes its own flag on
// to the rating prompt.
void SuccessContent::CheckTasks(bool isDelay)
{
    TaskModel::Instance().CheckIsCompleteTask(isDelay, Bind(this, &SuccessContent::OnTasksChecked));
}

void SuccessContent::OnTasksChecked(bool isDelay)
{
    // The player may have tapped the button before the answer comes, and a closing screen must
    // neither raise the mask nor ask for a rating.
    if (!m_IsMain || IsClosing())
        return;
    if (m_NextLevel == HomeDotLevel)
        GameController::Instance()->RefreshHomeBackRedPoint(true);
    m_Mask->SetActive(true);
    RateController::Instance().ShowRate(m_NextLevel, isDelay, m_Mask);
}

void SuccessContent::OnNextBtn()
{
    if (UIManager::Instance()->GetUI(UIPath::TaskTipDialog))
        UIManager::Instance()->CloseUI(UIPath::TaskTipDialog);
    CloseSelfUI();
    if (m_IsMain)
        return GameController::Instance()->Load(GameMode::Main, m_NextLevel, false);
    // The other modes lead back to the calendar: an existing one is opened again, otherwise a new
    // one is shown.
    GamePanel::Instance()->CloseUI();
    if (DailyPuzzleUI* calendar = DailyPuzzleUI::Instance())
        calendar->OpenUI();
    else
        UIManager::Instance()->ShowUI(UIPath::DailyPuzzleUI)->SetBackClickState(true);
}

} // namespace mahjong
