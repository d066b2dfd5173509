/*
 * Runs the home screen as a cycle of entry and exit, each in two halves: OnEnterHome and
 * OnExitHome set the state and trigger the doors, and m_DoorTimer later calls CompleteEntry or
 * CompleteExit. Either start stops that timer first, so a half that has been overtaken never runs.
 * While the doors move, the back key is off and the mask is up. After an entry,
 * ShowAutomaticDialog chooses what opens by itself, and one-second routines keep the contest's
 * time and the sign-in state current until the next exit.
 */
#include "game/screens/HomePanel.h"

#include "engine/effects/Animator.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/panels/UIManager.h"
#include "foundation/util/DebugManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActHomeItem.h"
#include "game/activity/ActManager.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/rank/RankManager.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/signin/SignInModel.h"
#include "game/startup/GameManager.h"
#include "game/tasks/TaskModel.h"
#include "rules/CardConstant.h"
#include "services/ads/NuboSDKAds.h"

namespace mahjong {

namespace {

// Matches the "close" clip made in BuildDoors, whose last tween starts at 0.7 s and takes 0.35 s:
// 1.05 s in all. A change to one needs the other changed too.
constexpr Seconds EntryTime = 1.05s;
// The "open" clip ends at 0.35 + 1.8 = 2.15 s, so the panel is hidden just after the doors have
// come to rest.
constexpr Seconds ExitTime = 2.2s;
constexpr Seconds ButtonFadeTime = 0.5s;

constexpr int FirstThemeDotLevel = 5;
constexpr int LastLockedLevel = 10; ///< Daily puzzles, tasks and trophies come after it.
constexpr int DailyTrophyTab = 0;

int CurrentLevel()
{
    return PlayerDataModule::Instance().CurrentLevel();
}

bool AreDailiesUnlocked()
{
    // A player on level 10 is still locked out; on level 11 the features open.
    return CurrentLevel() > LastLockedLevel;
}

bool IsSignInOffered()
{
    return !SignInModel::Instance().IsAllComplete() && CurrentLevel() >= SignInModel::FirstLevel;
}

const Sprite* ContestGoal()
{
    return DataManager::Instance()->GetRankIconByID(RankManager::Instance().GetRankCardIconId());
}

void ShowLockedToast(std::string_view key, int level)
{
    GameManager::Instance()->ShowMessage(Localize(key, level));
}

} // namespace

void HomePanel::OnCreate()
{
    InitBtn();
    m_BtnGm->SetActive(DebugManager::Instance().IsTestMode());
}

// ---- Buttons

void HomePanel::InitBtn()
{
    m_BtnTheme->AddListener([] { UIManager::Instance()->ShowUI(UIPath::ThemeDialog); });
    m_BtnTrophy->AddListener([] { UIManager::Instance()->ShowUI(UIPath::DailyTrophyUI, DailyTrophyTab); });
    m_BtnSet->AddListener([] { UIManager::Instance()->ShowUI(UIPath::SettingHomePanel); });
    m_BtnLevel->AddListener(Bind(this, &HomePanel::OnNextLevelBtn));
    m_BtnDaily->AddListener(Bind(this, &HomePanel::OnDailyBtn));
    m_BtnTask->AddListener(Bind(this, &HomePanel::OnTaskBtn));
    m_BtnSign->AddListener(Bind(this, &HomePanel::OnSignBtn));
    m_BtnRank->AddListener(Bind(this, &HomePanel::OnRankBtn));
    m_BtnGm->AddListener(&NuboSDK::ShowMaxMediationDebugger);
    m_ActHomeItem->Init();
}

void HomePanel::OnNextLevelBtn()
{
    PlayerDataModule::Instance().SetCurrentGameMode(GameMode::Main);
    // StartGame waits for the doors, while the game panel below is put up at once, so that it is
    // already there when they part.
    OnExitHome([] { GameController::Instance()->StartGame(); });
    if (!GamePanel::Instance())
        UIManager::Instance()->ShowUI(UIPath::GamePanel);
    // The instance is read again because ShowUI may only just have made it; it has to exist by the
    // time ShowUI returns.
    GamePanel::Instance()->OpenUI();
}

void HomePanel::IntoGame()
{
    // No doors and no timer here. Clearing the flag means that the next entry won't count as the
    // first of the run, so it won't open the sign-in dialog by itself.
    m_IsFistNewHome = false;
    SetActive(false);
    AudioModule::Instance().PlayBackgroundMusic(CardConstant::Mahjong_BGM);
    GamePanel::Play(GameMode::Main);
}

void HomePanel::OnDailyBtn()
{
    if (!AreDailiesUnlocked())
        return ShowLockedToast("k_daily_unlock_tip", LastLockedLevel);
    AnalyticsManager::Instance().HomeClickDaily();
    LeaveForCalendar();
}

void HomePanel::LeaveForCalendar()
{
    // The calendar's back key is switched on only once the doors are open. The instance is looked
    // up then, not now, as the calendar may not exist until the lines below have run.
    OnExitHome([] { DailyPuzzleUI::Instance()->SetBackClickState(true); });
    if (DailyPuzzleUI* calendar = DailyPuzzleUI::Instance())
        calendar->OpenUI();
    else
        UIManager::Instance()->ShowUI(UIPath::DailyPuzzleUI);
}

void HomePanel::OnTaskBtn()
{
    if (!AreDailiesUnlocked())
        return ShowLockedToast("k_dt_unlock_tip", LastLockedLevel);
    AnalyticsManager::Instance().OpenTask();
    UIManager::Instance()->ShowUI(UIPath::TaskDialog);
}

void HomePanel::OnSignBtn()
{
    AnalyticsManager::Instance().OpenSign();
    UIManager::Instance()->ShowUI(UIPath::SignInDialog, GetGameLevelRoot());
}

void HomePanel::OnRankBtn()
{
    if (!RankManager::Instance().CheckIsUnlock())
        return ShowLockedToast("k_act_lock_tips", RankConst::UnlockRankCompleteLevel);
    OnExitHome();
    UIManager::Instance()->ShowUI(UIPath::RankPanel);
}

void HomePanel::HandleBackButtonPress()
{
    // False while the doors move, since both OnEnterHome and OnExitHome switch it off until their
    // second half.
    if (BackIsClick())
        UIManager::Instance()->ShowUI(UIPath::ExitDialog);
}

Node& HomePanel::GetGameLevelRoot() const
{
    return m_BtnLevel->Owner();
}

Node& HomePanel::GetThemeRoot() const
{
    return m_BtnTheme->Owner();
}

// ---- Coming and going

void HomePanel::OnEnterHome(Action onEntered)
{
    // An exit may still be under way. Its timer would hide the panel in the middle of this entry,
    // and its fade would go on changing the buttons' alpha.
    m_DoorTimer.Stop();
    m_ButtonFade.Kill();
    UIManager::Instance()->PushTopUI(*this);
    RefreshThemeRedPoint();
    RefreshTrophyState();
    SignInModel::Instance().RefreshData(); // A day may have turned while the player was away.
    RefreshSignState();
    // Read before CheckRankActive, which can change the state. ShowAutomaticDialog needs the old
    // value to tell a contest that has just been unlocked from one that was already running.
    const bool wasRankLocked = RankManager::Instance().GetRankStata() == RankStataType::Lock;
    RankManager::Instance().CheckRankActive();
    RefreshRankState();

    SetBackClickState(false);
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_close_door);
    PlayerDataModule::Instance().SetCurrentPageMode(GamePageMode::Home);
    NuboSDK::HideBanner();
    RefreshUI();

    m_HuanAni->SetEnabled(false);
    m_LoopAni->SetEnabled(false);
    if (const BgTheme* theme = DataManager::Instance()->GameBgTheme())
        m_Bg->SetSprite(theme->Background);
    m_Bg->SetActive(true);
    m_ImgMask->SetActive(true);
    SetActive(true);
    m_Animator->SetTrigger("close");
    // The refreshes above may have shown some of these. They are hidden until the doors have shut,
    // when CompleteEntry decides again which ones appear.
    for (const auto& button : {m_BtnTask, m_BtnSign, m_BtnRank})
        button->SetActive(false);

    ActManager::Instance().CheckActivitie();
    m_ActHomeItem->RefreshIcon();
    TaskModel::Instance().RefreshData();
    // These two stay active but transparent, and FadeButtons brings them in with the rest.
    SetAlpha(m_BtnLevel, 0);
    SetAlpha(m_BtnDaily, 0);
    SetAlpha(m_BtnGm, 1);
    // The callback and the old rank state are captured by value, since they must outlive this call
    // by 1.05 s.
    m_DoorTimer = Invoke([=, this] { CompleteEntry(onEntered, wasRankLocked); }, EntryTime);
}

void HomePanel::CompleteEntry(const Action& onEntered, bool wasRankLocked)
{
    m_HuanAni->SetEnabled(true);
    m_LoopAni->SetEnabled(true);
    AudioModule::Instance().PlayBackgroundMusic(CardConstant::Mahjong_BGM);
    m_ImgMask->SetActive(false);
    m_BtnTask->SetActive(true);
    m_BtnSign->SetActive(IsSignInOffered());
    m_BtnRank->SetActive(RankManager::Instance().CheckIsShow());
    FadeButtons(0, 1);
    m_ActHomeItem->DoShow(true);

    onEntered();
    SetBackClickState(true);
    ShowAutomaticDialog(wasRankLocked);
    // Stopped before it is started, so that there is never a second countdown running beside the
    // first.
    StopRankTimeUI();
    if (RankManager::Instance().CheckIsUnlock())
        m_RankCoroutine = StartRoutine(RefreshRankTimeUI());
    m_DayCoroutine.Stop();
    m_DayCoroutine = StartRoutine(WatchForNewDay());
    // Cleared last, because ShowAutomaticDialog above still has to know whether this is the first
    // entry.
    m_IsFistNewHome = false;
}

void HomePanel::OnExitHome(Action onLeft)
{
    m_DoorTimer.Stop();
    UIManager::Instance()->PopTopUI(*this);
    SetBackClickState(false);
    AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_open_door);
    StopRankTimeUI();
    m_DayCoroutine.Stop();

    // The medallion's glow stops at once, but the lanterns keep swinging while they fade and are
    // stopped in CompleteExit.
    m_HuanAni->SetEnabled(false);
    // With the backdrop gone, the screen behind shows through the gap between the doors.
    m_Bg->SetActive(false);
    m_ImgMask->SetActive(true);
    m_ActHomeItem->DoHide(true);
    SetAlpha(m_BtnGm, 0);
    FadeButtons(1, 0);
    m_Animator->SetTrigger("open");
    m_DoorTimer = Invoke([=, this] { CompleteExit(onLeft); }, ExitTime);
}

void HomePanel::CompleteExit(const Action& onLeft)
{
    m_LoopAni->SetEnabled(false);
    m_ImgMask->SetActive(false);
    SetActive(false);
    SetBackClickState(true);
    // Last, since a level that can't be loaded sends the player straight back here.
    onLeft();
}

void HomePanel::FadeButtons(float from, float to)
{
    // Only one fade may run at a time, or two would pull the same buttons towards different
    // values.
    m_ButtonFade.Kill();
    m_ButtonFade = Sequence(*this);
    for (const auto& button : {m_BtnLevel, m_BtnDaily, m_BtnTask, m_BtnSign, m_BtnRank}) {
        SetAlpha(button, from);
        // All inserted at 0 s, so the buttons fade together and not one after another.
        m_ButtonFade.Insert(0s, FadeTo(button, to, ButtonFadeTime));
    }
}

// ---- What opens by itself

void HomePanel::ShowAutomaticDialog(bool wasRankLocked)
{
    RankManager& rank = RankManager::Instance();
    // The first entry of a run also shows the start that the last run's settlement left unseen.
    const bool isStartOwed = m_IsFistNewHome && rank.IsStartDialogOwed();
    // The order of the branches is the priority: contest start, settlement, sign-in, then
    // activity. Being newly unlocked or owed isn't enough for the first; the contest must also be
    // running.
    if ((wasRankLocked || isStartOwed) && rank.GetRankStata() == RankStataType::Ing) {
        UIManager::Instance()->ShowUI(UIPath::RankStartDialog, Action(), true);
    } else if (rank.IsSettlementRank()) {
        SettleContest();
    } else if (SignInModel::Instance().CanShowDialog() && m_IsFistNewHome) {
        // The activity check is handed to the sign-in dialog as a callback instead of being made
        // here, so the two don't open at once.
        UIManager::Instance()->ShowUI(UIPath::SignInDialog, GetGameLevelRoot(),
                                      Bind(this, &HomePanel::CheckShowActDialog));
        SignInModel::Instance().SetDialogShowed();
    } else {
        CheckShowActDialog();
    }
}

void HomePanel::CheckShowActDialog()
{
    if (!ActManager::Instance().CanShowDialog())
        return;
    UIManager::Instance()->ShowUI(UIPath::ActStartDialog);
    ActManager::Instance().SetDialogShowed();
}

void HomePanel::SettleContest()
{
    // Midnight may find another dialog open. The player goes back to that, as it would lie over the level.
    const auto play = [this] {
        if (UIManager::Instance()->IsOnTop(PanelPath))
            OnNextLevelBtn();
    };
    RankManager::Instance().SettlementRank(Bind(this, play), false);
    // The contest's goal on the play button is read anew once settlement has been asked for.
    RefreshUI();
}

Routine HomePanel::RefreshRankTimeUI()
{
    for (;;) {
        // The wait comes first; until it ends, the label keeps the text that RefreshRankState gave
        // it on entry.
        co_await Wait(1s);
        m_LabelRankTime->SetText(RankManager::Instance().GetTimeLeftString());
        if (RankManager::Instance().IsEnd())
            SettleContest();
    }
}

/// The sign-in's next day opens at midnight, and its dot shows then, without waiting for the next entry.
Routine HomePanel::WatchForNewDay()
{
    for (;;) {
        co_await Wait(1s);
        // The data is refreshed before the button and its dot, which are drawn from it.
        SignInModel::Instance().RefreshData();
        RefreshSignState();
    }
}

// ---- Read-outs

void HomePanel::RefreshUI()
{
    const std::string level = Localize("k_game_level_info", CurrentLevel());
    // Exactly one of the two level labels is active: the plain one while the contest is locked,
    // the other, with the goal's picture, once it is unlocked.
    const bool hasContest = RankManager::Instance().CheckIsUnlock();
    m_LabelLevel->SetText(level).SetActive(!hasContest);
    m_LabelRankLevel->SetText(level).SetActive(hasContest);
    m_ImgRank->SetSprite(ContestGoal()).SetActive(hasContest);
    m_ImgRankIcon->SetSprite(ContestGoal());
    m_CtnDailyUnlock->SetActive(AreDailiesUnlocked());
    m_CtnDailyLock->SetActive(!AreDailiesUnlocked());
    m_TaskLock->SetActive(!AreDailiesUnlocked());
}

void HomePanel::RefreshSignState()
{
    m_BtnSign->SetActive(IsSignInOffered());
    m_ImgSignRed->SetActive(SignInModel::Instance().IsShowRed());
}

void HomePanel::RefreshThemeRedPoint()
{
    // The dot needs level 5 or higher and goes away once ThemeRedPoint() returns true.
    m_ImgThemeRedPoint->SetActive(CurrentLevel() >= FirstThemeDotLevel &&
                                  !PlayerDataModule::Instance().ThemeRedPoint());
}

void HomePanel::RefreshTrophyState()
{
    m_BtnTrophy->SetActive(AreDailiesUnlocked());
}

void HomePanel::RefreshRankState()
{
    RankManager& rank = RankManager::Instance();
    m_ImgRankIcon->SetSprite(ContestGoal());
    m_BtnRank->SetActive(rank.CheckIsShow());
    m_ImgRankLock->SetActive(!rank.CheckIsUnlock());
    // The button can be shown while the contest is still locked; it then carries a fixed text in
    // place of the time left.
    if (rank.CheckIsShow())
        m_LabelRankTime->SetText(rank.CheckIsUnlock() ? rank.GetTimeLeftString() : Localize("k_rank_collect_icon"));
}

} // namespace mahjong
