/*
 * Runs the start of the game as one chain: a saying is picked, the two main screens are made and
 * hidden, the bar fills, consent is settled, the records load and the player is sent on. Load ends
 * in AskForConsent, and that leads to OnCompleteLoad, directly or through the privacy dialog's
 * callback. The bar runs on time alone and measures no work: the screens are made before it moves,
 * and the records load after it is full.
 */
#include "game/screens/LoadPanel.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/daily/DailyPuzzleController.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AdsCdManager.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HomePanel.h"
#include "game/screens/PrivacyDialog.h"
#include "game/signin/SignInModel.h"
#include "game/tasks/TaskModel.h"
#include "game/themes/ThemeModel.h"

#include <cmath>

namespace mahjong {

namespace {

constexpr int SayingCount = 10;
constexpr Seconds BarTime = 3s;

/// The numbers under which analytics knows this screen's steps.
enum class Step { OpenHome = 9, OpenGame = 901, ScreensOpen = 902, RecordsRead = 903, CalendarRead = 904, Done = 10 };

void Report(Step step)
{
    AnalyticsManager::Instance().LoadingLogEvent(int(step));
}

void OpenHidden(const char* path)
{
    // Shown once so that it exists, then hidden. OnCompleteLoad later relies on
    // HomePanel::Instance().
    if (const Ref<UIBase> screen = UIManager::Instance()->ShowUI(path))
        screen->SetActive(false);
}

} // namespace

void LoadPanel::OnStart()
{
    // One number picks both keys, so the saying and its speaker match.
    const int saying = Rng().Range(0, SayingCount) + 1;
    m_LabelTitle->SetText(Localize(Format("k_loading_say_{0}", saying)));
    m_LabelName->SetText(Localize(Format("k_loading_person_{0}", saying)));
    StartRoutine(Load());
}

Routine LoadPanel::Load()
{
    // This screen is drawn once before the others are built.
    co_await NextFrame();
    Report(Step::OpenHome);
    OpenHidden(UIPath::HomePanel);
    Report(Step::OpenGame);
    OpenHidden(UIPath::GamePanel);
    Report(Step::ScreensOpen);

    // Listens before the tween starts, so the label follows the bar from its first step.
    m_LoadingSlider->ValueChanged.Add(Bind(this, &LoadPanel::ShowPercentage));
    ValueTo(*this, m_LoadingSlider->Value(), 1, BarTime, [this](float value) { m_LoadingSlider->SetValue(value); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { AskForConsent(); });
}

void LoadPanel::ShowPercentage(float value)
{
    m_LabelBar->SetText(Format("{0}%", std::lrint(value * 100)));
}

void LoadPanel::AskForConsent()
{
    // A player who has accepted before skips the dialog and goes straight on.
    if (PlayerDataModule::Instance().PrivacyConfirm() != 0)
        return OnCompleteLoad();
    UIManager::Instance()->ShowUI(UIPath::PrivacyDialog);
    // Set after ShowUI, so that the callback goes to the dialog just opened.
    PrivacyDialog::Instance()->m_CloseCallBack = Bind(this, &LoadPanel::OnCompleteLoad);
    AnalyticsManager::Instance().PrivacyLogEvent(0);
}

void LoadPanel::OnCompleteLoad()
{
    ThemeModel::Instance().InitData();
    SignInModel::Instance().InitData();
    TaskModel::Instance().InitData();
    Report(Step::RecordsRead);
    DailyPuzzleController::Instance().InitData();
    Report(Step::CalendarRead);
    CloseSelfUI();
    Report(Step::Done);

    // The flag is 0 until it is written below, so only the first run goes straight into a game. It
    // is written before that game starts, so the next run reaches the home screen even if the game
    // is left early.
    if (PlayerPrefsUtil::GetInt(GameDefine::AppFirstOpen) != 0)
        return HomePanel::Instance()->OnEnterHome();
    AdsCdManager::Instance()->m_IsFirstLaunch = true;
    PlayerPrefsUtil::SetInt(GameDefine::AppFirstOpen, 1);
    HomePanel::Instance()->IntoGame();
}

} // namespace mahjong
