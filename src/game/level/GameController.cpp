/*
 * Starts levels and leaves them. `Load` resolves the level number, has `PrepareStart` choose a
 * saved board, the first board or a new deal, then resets the level's state and hands over to
 * `StartBoard`. `PrepareStart` stores nothing, so a level that fails there leaves the saves as
 * they were. `SetOutcome` keeps the outcome and the game state in step, and `LeaveLevel` returns
 * to the screen that the mode came from.
 */
#include "game/level/GameController.h"

#include "core/Log.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "foundation/panels/UIManager.h"
#include "foundation/panels/UIPath.h"
#include "game/activity/ActGameTitleUI.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPanel.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GamePanel.h"
#include "game/reporting/AdsCdManager.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HomePanel.h"
#include "game/startup/GameManager.h"
#include "services/ads/NuboSDKAds.h"

#include <algorithm>
#include <cmath>

namespace mahjong {
namespace {

constexpr int FirstBannerLevel = 5;

std::string_view LowerCaseName(GameStartType type)
{
    // Indexed by the enum's value, so the names must keep the order of `GameStartType`.
    constexpr std::array<std::string_view, 5> Names{"none", "play", "replay", "continue", "against"};
    return Names[static_cast<std::size_t>(type)];
}

int PickedDailyLevel()
{
    const Ref<DailyPuzzleDayData> day = DailyPuzzleController::Instance().m_CheckedDayData;
    // No picked day, or a day whose level is below 1, gives level 1.
    return day ? std::max(day->m_Level, 1) : 1;
}

} // namespace

void GameController::OnUpdate()
{
    if (!m_TimeIsLock)
        m_GameTimer += Time::Delta();
}

// ---- Starting

int GameController::ResolveLevelID(GameMode gameMode, int level)
{
    // Other numbers pass through unchecked; `PrepareStart` finds out whether the level exists.
    if (level != CurrentLevel)
        return level;
    if (gameMode == GameMode::Main)
        return PlayerDataModule::Instance().CurrentLevel();
    // A mode that is neither Main nor Act is treated as daily.
    return gameMode == GameMode::Act ? ActManager::Instance().GetCurLevel() : PickedDailyLevel();
}

void GameController::StartGame()
{
    m_BackIsClick = true;
    Load(m_GameMode, m_LevelID, false);
}

void GameController::Load(GameMode gameMode, int level, bool isRetry)
{
    level = ResolveLevelID(gameMode, level);
    // Set before the start is prepared, because `LeaveLevel` picks the screen to return to by the
    // stored mode, also when the start fails.
    m_GameMode = gameMode;
    const std::optional<BoardStart> start = PrepareStart(gameMode, level, isRetry);
    if (!start) {
        Log::Error(Format("Level {0} of mode {1} is missing or cannot be dealt", level, LowerCaseName(gameMode)));
        LeaveLevel();
        GameManager::Instance()->ShowMessage(Localize("k_game_toast_no_level"));
        return;
    }

    SetOutcome(Outcome::Open);
    // `RefreshLevelTitle` and the start report read this number, so it is set before both.
    m_LevelID = level;
    if (gameMode == GameMode::Act)
        m_Season = ActManager::Instance().GetSeason();
    // Counted on the full layout, not on the stored board: a level of 72 tiles gives 72 even when
    // a saved board has 20 left.
    m_LevelGemCount = static_cast<int>(start->level.cardList.size());
    m_GameTimer = 0s;
    m_TimeIsLock = m_IsRevive = false;
    RefreshPropCount();
    RefreshGuildUI();
    RefreshThemeRedPoint();
    RefreshLevelTitle();

    // Main levels 1 to 4 start without a banner; level 5 is the first to ask for one.
    if (gameMode == GameMode::Daily || (gameMode == GameMode::Main && level >= FirstBannerLevel)) {
        ShowBanner();
        AnalyticsManager::Instance().ShowBannerLogEvent();
    }
    if (gameMode == GameMode::Main)
        PlayerDataModule::Instance().SetCurrentLevel(level);

    StartBoard(*start);
    // Comes after `StartBoard`, which sets the `m_Level` that the title is given, and after the
    // refreshes above, which would hide the title and switch the read-outs back on.
    if (gameMode == GameMode::Act) {
        ShowBanner();
        ShowActTitle();
    }
}

std::optional<GameController::BoardStart> GameController::PrepareStart(GameMode gameMode, int level, bool isRetry)
{
    std::optional<GameLevel> record = DataManager::Instance()->GetLevel(level, gameMode);
    if (!record || !record->IsPlayable())
        return std::nullopt;
    BoardStart start{.level = std::move(*record)};
    // The requested number becomes the level's id, which `CurLevelID` returns later.
    start.level.id = level;

    // Tutorial levels skip the stored boards and are dealt anew at each start.
    if (!GuideController::Instance().IsGuideLevel(gameMode, level)) {
        // A board from another level, or one that wasn't dealt from this layout, is passed over as
        // if there were none.
        const auto isOfLevel = [&](const std::optional<LevelHistoryData>& board) {
            return board && board->gameLevel.id == level && board->IsDealtFrom(start.level);
        };
        // The unfinished board goes first. With only the first board of main level 12 stored, a
        // plain start brings that board back, while a retry takes just the type Replay from it and
        // falls through to a new deal.
        if (auto saved = GetLevelHistory(gameMode); isOfLevel(saved)) {
            start.type = GameStartType::Continue;
            start.stored = std::move(saved);
        } else if (auto first = GetFirstSaveLevelData(gameMode); isOfLevel(first)) {
            start.type = GameStartType::Replay;
            if (!isRetry)
                start.stored = std::move(first);
        }
    }
    if (start.stored)
        return start;

    // Reached without a stored board only; a level that can't be dealt ends here with nothing
    // changed.
    auto faces = CardController::GetNewLevelData(start.level, gameMode);
    if (!faces)
        return std::nullopt;
    start.faces = std::move(*faces);
    return start;
}

void GameController::StartBoard(const BoardStart& start)
{
    m_StartType = start.type;
    // A stored board brings its own copy of the level, and that copy is the one in play.
    m_Level = start.stored ? start.stored->gameLevel : start.level;
    if (start.stored) {
        m_Board->OnRecover(*start.stored, m_GameMode);
    } else {
        m_Board->OnLoad(m_Level, m_GameMode, start.faces);
        SaveFirstOpenLevelData();
    }
    if (start.type == GameStartType::Replay)
        ChangeLevelPlayCount();
    if (!GuideController::Instance().IsGuide())
        AnalyticsManager::Instance().LevelStartLogEvent(m_LevelID, LowerCaseName(m_GameMode),
                                                        LowerCaseName(start.type));
    // A continued board was read from this very save. A new or replayed one is written at once, so
    // that the next `Load` can continue it.
    if (start.type != GameStartType::Continue)
        SaveLevelHistory();
}

void GameController::ShowBanner()
{
    if (AdsCdManager::Instance()->IsPlayAd() && !NuboSDK::IsBuyNoAds())
        NuboSDK::ShowBanner("ad_banner");
}

void GameController::ShowActTitle()
{
    m_ActGameTitleUI->ShowUI(m_Level, 0);
    UpdateTargetUI();
    m_ActGameTitleUI->PlayInitAni();
    m_SwitchPageCtnLists[ReadOuts]->SetActive(false);
    m_LevelPlaque->SetActive(false);
}

// ---- State

void GameController::SetOutcome(Outcome outcome)
{
    // Whatever was waiting belonged to the outcome before.
    CancelInvokes();
    m_Outcome = outcome;
    // Won, Lost and GivenUp share the state GameOver; only the outcome tells them apart.
    m_CurState = outcome == Outcome::Open ? GameState::Start : GameState::GameOver;
}

void GameController::LockGame(bool isLock)
{
    if (!IsGameOver())
        m_CurState = isLock ? GameState::Lock : GameState::Start;
}

bool GameController::IsInPlay() const
{
    return m_Board->cardGroup() && !IsGameOver();
}

void GameController::ReportLevelEnd(bool isSuccess, bool isQuit) const
{
    constexpr double LongestReport = 2'000'000; // seconds whose milliseconds still fit
    // Rounded to whole seconds before the conversion, so 12.6 s is reported as 13000. The cap
    // gives at most 2,000,000,000, which is below the largest 32-bit int, 2,147,483,647.
    const int duration = static_cast<int>(std::nearbyint(std::min(m_GameTimer.count(), LongestReport))) * 1000;
    AnalyticsManager::Instance().LevelEndLogEvent(m_LevelID, LowerCaseName(m_GameMode), isSuccess, duration,
                                                  m_Board->Score(), isSuccess ? 0 : m_Board->RemainingCardCount(),
                                                  m_Board->DragMatchCount(), isQuit);
}

// ---- Leaving

void GameController::Retry(int level)
{
    // The last check makes a second tap do nothing while the first retry is still waiting for its
    // interstitial.
    if (!m_Board->cardGroup() || m_Outcome == Outcome::Won || IsWaitingForRetry())
        return;
    ReportLevelEnd(false, false);
    // Puts the state to GameOver, so the home, settings, theme and prop buttons are refused until
    // `Load` opens the level again.
    SetOutcome(Outcome::GivenUp);
    AfterInterstitial("ad_replay_level", [this, level] {
        // Without this, `Load` would find the given-up board and continue it.
        ClearLevelHistory();
        Load(m_GameMode, level, true);
    });
}

void GameController::OnHomeBtn()
{
    // Also refuses while the game is locked, so the level can't be left by this button while tiles
    // are flying.
    if (m_CurState != GameState::Start || !IsInPlay())
        return;
    ReportLevelEnd(false, true);
    m_GameTimer = 0s;
    RefreshHomeBackRedPoint(false);
    // The level is reported as quit but its outcome stays Open, so the board is saved and can be
    // continued.
    SaveLevelHistory();
    LeaveLevel();
}

void GameController::HandleBackButtonPress()
{
    if (m_BackIsClick && !GuideController::Instance().IsGuide())
        OnHomeBtn();
}

void GameController::LeaveLevel()
{
    GamePanel::Instance()->CloseUI();
    if (m_GameMode == GameMode::Main) {
        HomePanel::Instance()->OnEnterHome();
    } else if (m_GameMode == GameMode::Act) {
        ActPanel::OpenFromLevel();
    } else {
        DailyPuzzleUI::Instance()->OpenUI();
    }
    // The back key stays off outside a level; `StartGame` turns it on again.
    m_BackIsClick = false;
}

// Leaves the outcome and the state alone; the next `Load` sets them. The containers hidden here
// are shown again by `RefreshGuildUI`.
void GameController::ResetData()
{
    CancelInvokes();
    m_Board->ResetLevel();
    for (const Ref<Node>& container : m_SwitchPageCtnLists)
        container->SetActive(false);
    m_ActGameTitleUI->HideUI();
}

} // namespace mahjong
