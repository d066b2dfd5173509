/*
 * Runs the game screen's buttons and read-outs. `OnStart` connects the buttons to their handlers,
 * so `Build` must have created the widgets by then. `InitUIData` clears the old board, fixes the
 * mode and level for `StartGame`, and refreshes what depends on them. The handlers check the game
 * state first, and a prop is paid for only after the board has accepted it. The refresh methods
 * read the current data each time, so they can be called repeatedly and must follow the change
 * they are to show.
 */
#include "game/level/GameController.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/EventName.h"
#include "foundation/panels/UIManager.h"
#include "foundation/panels/UIPath.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActGameTitleUI.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"
#include "rules/Score.h"

namespace mahjong {
namespace {

constexpr int FirstThemeLevel = 5;
constexpr int HardLevelInterval = 10;
constexpr int LargestCountShown = 999;
constexpr Color ComboScoreColor{1, 0.93f, 0.49f, 1};

int StockOf(PropType prop)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Anything but Hint is counted as Shuffle.
    return prop == PropType::Hint ? player.HintPropCount() : player.ShufflePropCount();
}

void Play(std::string_view clip)
{
    AudioModule::Instance().PlayAudioEffect(clip);
}

} // namespace

void GameController::OnStart()
{
    m_InsScore->SetText(Localize("k_game_info_score") + ":");
    m_InsMatch->SetText(Localize("k_game_info_matches") + ":");

    m_BtnHome->AddListener(Bind(this, &GameController::OnHomeBtn));
    m_BtnSet->AddListener(Bind(this, &GameController::OnSetBtn));
    m_BtnTheme->AddListener(Bind(this, &GameController::OnThemeBtn));
    // The props play sounds of their own.
    for (const PropType prop : {PropType::Shuffle, PropType::Hint})
        WidgetsOf(prop).button->AddListener(Bind(this, [this, prop] { OnPropBtn(prop); }), true, false, true);
    m_BtnUndo->AddListener(Bind(this, &GameController::OnUndoBtn), false, false, true);
}

void GameController::InitUIData()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.SetCurrentPageMode(GamePageMode::Game);
    // A board that is still up belongs to the mode and level before, and must not be saved as this one's.
    ResetData();
    m_GameMode = player.CurrentGameMode();
    // `StartGame` passes this number on to `Load`, so the placeholder is resolved here, after the
    // mode is known.
    m_LevelID = ResolveLevelID(m_GameMode, CurrentLevel);

    RefreshPropCount();
    RefreshBackgroundThemeChange();
    RefreshGuildUI();
    RefreshThemeRedPoint();
    RefreshLevelTitle();
    // Activity levels have no theme button.
    m_BtnTheme->SetActive(m_GameMode != GameMode::Act);
    m_LabelMatches->SetText("0");
}

// ---- Read-outs

void GameController::RefreshGuildUI()
{
    const bool isGuide = GuideController::Instance().IsGuide();
    // The tutorial plays without the top bar, the read-outs and the prop bar.
    for (const Ref<Node>& container : m_SwitchPageCtnLists)
        container->SetActive(!isGuide);
    // The exchange comes first in the condition, so the flag is cleared even when the tutorial is
    // still on, and the slide plays once at most for each time it is set.
    if (!std::exchange(m_IsGuideGameAnimation, false) || isGuide)
        return;

    constexpr Seconds SlideTime = 0.25s;
    const Sequence slide(*this);
    slide.Insert(0s, AnchorMoveTo(m_SwitchPageCtnLists[TopBar]->SetAnchoredPosition({0, 125}), {0, 0}, SlideTime));
    // The bar ends at 15, the offset that `Build` gave it; the two values must stay equal, or the
    // bar would rest elsewhere after the slide.
    slide.Insert(0s, AnchorMoveTo(m_SwitchPageCtnLists[PropBar]->SetAnchoredPosition({0, -355}), {0, 15}, SlideTime));
    // The three containers fade in while the bars move, since everything is inserted at 0 s. The
    // read-outs only fade.
    for (const Ref<Node>& container : m_SwitchPageCtnLists) {
        SetAlpha(container, 0);
        slide.Insert(0s, FadeTo(container, 1, SlideTime));
    }
}

void GameController::RefreshLevelTitle()
{
    const bool isMain = m_GameMode == GameMode::Main;
    m_LevelPlaque->SetActive(m_GameMode != GameMode::Act);
    m_LabelLevel->SetText(isMain ? Localize("k_game_level_info", DataManager::Instance()->GetLevelText(m_LevelID))
                                 : Localize("k_daily_challenge"));
    // Levels 10, 20 and 30 are marked hard, 15 is not. The lower bound keeps out 0, which also
    // divides by 10 without a remainder.
    m_ImgHard->SetActive(isMain && m_LevelID >= HardLevelInterval && m_LevelID % HardLevelInterval == 0);
    // Hidden in activity mode too; `ShowActTitle` brings it back once the board is up.
    m_ActGameTitleUI->HideUI();
}

void GameController::RefreshPropCount()
{
    for (const PropType prop : {PropType::Shuffle, PropType::Hint}) {
        const PropWidgets& widgets = WidgetsOf(prop);
        const int count = StockOf(prop);
        // Exactly one of the two marks shows: the "+" at 0 or below, the number from 1 up.
        widgets.addMark->SetActive(count <= 0);
        widgets.numMark->SetActive(count > 0);
        // 999 is still written out; 1000 becomes "999+".
        widgets.labelCount->SetText(count > LargestCountShown ? "999+" : std::to_string(count));
    }
}

void GameController::RefreshBackgroundThemeChange()
{
    const BgTheme* theme = DataManager::Instance()->GameBgTheme();
    // Without a theme the pictures on screen stay as they are.
    if (!theme)
        return;
    m_ImgBg->SetSprite(theme->Background);
    m_ImgBgCenter->SetSprite(theme->Center);
    m_ImgBgKunag->SetSprite(theme->Kuang);
}

void GameController::RefreshThemeRedPoint()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The dot needs main level 5 or higher, and a true `ThemeRedPoint` hides it.
    m_ImgThemeRedPoint->SetActive(player.CurrentLevel() >= FirstThemeLevel && !player.ThemeRedPoint());
}

void GameController::RefreshHomeBackRedPoint(bool state)
{
    m_ImgHomeRedPoint->SetActive(state);
}

void GameController::UpdateTargetUI()
{
    // The other modes have no target count to show.
    if (m_GameMode == GameMode::Act)
        m_ActGameTitleUI->UpdateTargetCount(m_Board->GetFindTargetCount());
}

void GameController::RefreshSocore(int score)
{
    m_LabelScore->SetText(std::to_string(score));
}

void GameController::RefreshMatchCount(int count)
{
    m_LabelMatches->SetText(std::to_string(count));
    // A cleared board has no matches either, so the tip also requires that tiles are left.
    m_Board->ShowShuffleTip(count <= 0 && m_Board->RemainingCardCount() > 0);
}

void GameController::RefreshScoreColor()
{
    m_LabelScore->SetColor(m_Board->ComboCount() >= ComboThreshold ? ComboScoreColor : Color::White());
}

void GameController::RefreshUndoState(bool state)
{
    m_ImgUndoOn->SetActive(state);
    m_ImgUndoOff->SetActive(!state);
}

void GameController::BounceItem(PropType prop)
{
    Node& button = PropButton(prop);
    // One swell up and back takes 0.4 s, so the two loops take 0.8 s after the wait of 0.3 s.
    Sequence(button).Append(ScaleTo(button, 1.2f, 0.2s)).Append(ScaleTo(button, 1, 0.2s)).SetLoops(2).SetDelay(0.3s);
}

Node& GameController::PropButton(PropType prop) const
{
    return WidgetsOf(prop).button->Owner();
}

// ---- Buttons

bool GameController::CanUseProp() const
{
    // Start rules out both a locked and a finished game; a card that is being pressed holds the
    // props back as well.
    return m_CurState == GameState::Start && !m_Board->IsPointCardDown();
}

void GameController::OnPropBtn(PropType prop)
{
    const bool isHint = prop == PropType::Hint;
    const bool isInStock = StockOf(prop) > 0;
    // The order matters: the last operand actually uses the prop, so it may run only when the game
    // allows it and one is in stock. If the board refuses, nothing is taken from the stock.
    if (!CanUseProp() || !isInStock || !(isHint ? m_Board->UseHintProp() : m_Board->UseShuffleProp())) {
        Play("btn_click");
        // The offer to get more opens only when the empty stock is the reason, not when the game
        // is locked or the board had no use for the prop.
        if (CanUseProp() && !isInStock)
            UIManager::Instance()->ShowUI(UIPath::AdGetItemDialog, prop);
        return;
    }

    Play(isHint ? CardConstant::Mahjong_hint : CardConstant::Mahjong_shuffle);
    isHint ? m_Board->CountHint() : m_Board->CountShuffle();
    SaveLevelHistory();
    // With 3 hints in stock, 2 are left after this. `RefreshPropCount` has to come later, because
    // it reads the stock again.
    const int left = PlayerDataModule::Instance().AddProps(prop, -1);
    AnalyticsManager::Instance().UseItemLogEvent(LowerCaseName(prop), 1, left, m_LevelID);
    RefreshPropCount();
    EventManager::Instance().TriggerEvent(EventName::EVENT_USE_HINT_OR_SHUFFLE);
}

void GameController::OnUndoBtn()
{
    // Undo has no stock: it is neither counted nor paid for here.
    if (CanUseProp())
        m_Board->UseUndoProp();
}

void GameController::OnSetBtn()
{
    if (m_CurState != GameState::Start)
        return;
    UIManager::Instance()->ShowUI(UIPath::SettingPanel);
    // Opening the settings is also a save point for the board.
    SaveLevelHistory();
}

void GameController::OnThemeBtn()
{
    if (m_CurState == GameState::Start)
        UIManager::Instance()->ShowUI(UIPath::ThemeDialog);
}

} // namespace mahjong
