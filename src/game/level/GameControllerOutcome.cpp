/*
 * Ends a board and leads the player on from it. GameOver sets the outcome, CommonGameOver stores
 * at once what follows from it, and after a delay ShowOutcome opens the dialog, on a win perhaps
 * with an interstitial before it. A win raises m_LevelID early on this path, so whatever runs
 * after AdvanceLevel sees the next level's number. Guide boards leave the path early and load
 * another board; Revive and FailCancel reopen a lost one.
 */
#include "game/level/GameController.h"

#include "foundation/audio/AudioModule.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/EventName.h"
#include "foundation/panels/UIManager.h"
#include "foundation/panels/UIPath.h"
#include "game/activity/ActConfig.h"
#include "game/activity/ActGameTitleUI.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActSuccessPanel.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GamePanel.h"
#include "game/rank/RankManager.h"
#include "game/reporting/AdsCdManager.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/reporting/RemoteConfigManager.h"
#include "game/tasks/TaskModel.h"
#include "services/ads/NuboSDKAds.h"

namespace mahjong {
namespace {

constexpr Seconds OutcomeDelay = 1s;
constexpr Seconds InterstitialDelay = 1s;
// Compared with m_LevelID after it has advanced: winning level 25, the last one before the first
// contest, makes it 26.
constexpr int FirstRankLevel = 26;

} // namespace

void GameController::GameOver(bool isSuccess)
{
    if (!IsInPlay())
        return;
    SetOutcome(isSuccess ? Outcome::Won : Outcome::Lost);
    // The fail dialog gives the shuffle tip's advice, and the bubble would stick out from under it.
    if (!isSuccess)
        m_Board->ShowShuffleTip(false);
    EventManager::Instance().TriggerEvent(EventName::EVENT_GAME_OVER, isSuccess);
    // A guide board ends the same way won or lost: m_LevelID doesn't advance, and no outcome
    // dialog follows.
    if (GuideController::Instance().IsGuide()) {
        EndGuideBoard();
        return;
    }
    if (isSuccess) {
        ReportLevelEnd(true, false);
        m_Board->ResetFindTargetCount();
        ClearLevelHistory(); // a target can be reached with tiles left
    }
    CommonGameOver(isSuccess);
}

void GameController::EndGuideBoard()
{
    GuideController::Instance().EndGuide();
    const auto loadNext = [this] {
        m_IsGuideGameAnimation = !GuideController::Instance().IsGuide();
        Load(GameMode::Main, CurrentLevel, false);
    };
    Invoke(loadNext, OutcomeDelay);
}

void GameController::CommonGameOver(bool isSuccess)
{
    TaskModel::Instance().RefreshData();
    if (isSuccess)
        AdvanceLevel();
    ActManager::Instance().CheckActivitie();
    // Comes after AdvanceLevel has stored the new level: winning level 25 stores 26, which opens
    // the first contest here. CompleteLevel below then adds the score, whereas on a locked contest
    // it would only open one and drop the score.
    RankManager::Instance().CheckRankActive();
    // What a win earns is stored in the frame that stores the win; the dialogs only show it.
    if (isSuccess && m_GameMode == GameMode::Main) {
        // AdvanceLevel has already run: after a win of level 10, m_LevelID is 11 and the chest is
        // that of level 10.
        PendingRewards::EarnLevelChest(m_LevelID - 1);
        RankManager::Instance().CompleteLevel(m_Board->RankCardCount());
    }
    Invoke([this, isSuccess] { ShowOutcome(isSuccess); }, OutcomeDelay);
}

bool GameController::IsOfPastSeason() const
{
    return m_GameMode == GameMode::Act && m_Season != ActManager::Instance().GetSeason();
}

void GameController::AdvanceLevel()
{
    EventManager::Instance().TriggerEvent(EventName::UI_UPDATE_PLAY_RED_POINT);
    ++m_LevelID;
    if (m_GameMode == GameMode::Act) {
        // A board of a season that has passed still raises m_LevelID, but adds nothing to the
        // current season's progress.
        if (!IsOfPastSeason())
            ActManager::Instance().AddProgress(1);
    } else if (m_GameMode == GameMode::Daily) {
        TaskModel::Instance().CompleteDaily();
        DailyPuzzleController::Instance().CompleteDailyDayData();
    } else if (m_GameMode == GameMode::Main) {
        TaskModel::Instance().SuccessGame();
        PlayerDataModule::Instance().SetCurrentLevel(m_LevelID);
    }
}

void GameController::ShowOutcome(bool isSuccess)
{
    if (!isSuccess) {
        UIManager::Instance()->ShowUI(UIPath::FailDialog, m_LevelID);
    } else if (m_GameMode == GameMode::Act) {
        m_ActGameTitleUI->PlayCompleteAni(
            Bind(this, [this] { AfterInterstitial("ad_next_level", Bind(this, &GameController::OpenActSuccess)); }));
    } else {
        AfterInterstitial("ad_next_level", Bind(this, &GameController::OpenSuccess));
    }
}

// Runs next once either way: after InterstitialDelay if the ad dialog opened, otherwise right
// here, before returning.
void GameController::AfterInterstitial(const char* placement, Action next)
{
    if (TryOpenInterstitial(placement))
        Invoke(std::move(next), InterstitialDelay);
    else
        next();
}

bool GameController::TryOpenInterstitial(const char* placement)
{
    AdsCdManager& pacing = *AdsCdManager::Instance();
    // On a win m_LevelID has advanced: with a threshold of 5, winning level 4 makes it 5 and shows
    // no ad, while winning level 5 makes it 6 and may show one.
    const bool isEarlyLevel =
        m_GameMode == GameMode::Main && m_LevelID <= RemoteConfigManager::Instance().GetInterstitialLevel();
    if (!pacing.IsPlayAd() || !pacing.IsPlayInterstitialAd() || isEarlyLevel)
        return false;

    pacing.ResetInterstitialCd();
    if (NuboSDK::IsBuyNoAds())
        return false;
    GamePanel::Instance()->m_IsShowPause = false;
    return NuboSDK::IsInterstitialAdReady() && UIManager::Instance()->ShowUI(UIPath::AdShortDialog, false, placement);
}

// In the main mode, winning level 26 or a later one shows the contest's result first, which
// receives the success dialog as its continuation. Winning level 25 sets isGuideRank and goes
// straight to the success dialog.
void GameController::OpenSuccess()
{
    const bool isRanked = m_GameMode == GameMode::Main && RankManager::Instance().CheckIsUnlock();
    if (isRanked && m_LevelID > FirstRankLevel) {
        UIManager::Instance()->ShowUI(UIPath::RankResultDialog, Action(Bind(this, &GameController::OpenSuccessDialog)),
                                      m_Board->RankCardCount());
        AnalyticsManager::Instance().RankResultScore();
        return;
    }
    if (isRanked && m_LevelID == FirstRankLevel)
        isGuideRank = true;
    OpenSuccessDialog();
}

void GameController::OpenSuccessDialog()
{
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_success);
    UIManager::Instance()->ShowUI(UIPath::SuccessDialog, m_LevelID, m_Board->Score(), m_Board->MaxScore());
}

void GameController::OpenActSuccess()
{
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_success);
    const bool isRewardLevel = ActConfig::IsRewardLevel(ActManager::Instance().GetSeason(), m_LevelID - 1);
    UIManager::Instance()->ShowUI(UIPath::ActSuccessPanel, ActSuccessPanel::Data{m_LevelID, m_Level, isRewardLevel});
}

void GameController::Revive()
{
    if (!IsLost())
        return;
    SetOutcome(Outcome::Open);
    EventManager::Instance().TriggerEvent(EventName::EVENT_GAME_REVIVE);
    m_Board->Revive();
    m_IsRevive = true;
}

// Reopens a lost board without the board's own Revive and without setting m_IsRevive. Like Revive,
// it does nothing unless the board is lost.
void GameController::FailCancel()
{
    if (!IsLost())
        return;
    SetOutcome(Outcome::Open);
    RefreshMatchCount(m_Board->MatchCount());
    EventManager::Instance().TriggerEvent(EventName::EVENT_REFRESH_CARDGROUP_ANI_COMPLETE);
}

} // namespace mahjong
