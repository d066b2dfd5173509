/*
 * Runs the theme picker. `OnShow` notes the current background and style, then binds the buttons;
 * a tap writes to `PlayerDataModule`, and the marks are redrawn from there. `OnClosing` compares
 * the stored choice with the noted one to decide what to redraw and report. Over a level, the
 * timer is locked from `OnShow` until `CloseSelfUI`.
 */
#include "game/screens/ThemeDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/audio/VibrateUtil.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/board/CardController.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/HomePanel.h"

#include <algorithm>

namespace mahjong {

namespace {

/// The main level from which the theme buttons carry a dot, until the picker has been seen.
constexpr int FirstDotLevel = 5;

bool IsOverLevel()
{
    return PlayerDataModule::Instance().CurrentPageMode() == GamePageMode::Game;
}

} // namespace

void ThemeDialog::OnShow(const PanelParams&)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Set before the red points are refreshed below, so that they see the new value. Opening the
    // picker at level 4 leaves the flag alone, and the dot can still come at level 5.
    if (player.CurrentLevel() >= FirstDotLevel)
        player.SetThemeRedPoint(true);
    if (IsOverLevel()) {
        GameController::Instance()->SetTimeIsLock(true);
        GameController::Instance()->RefreshThemeRedPoint();
        AnalyticsManager::Instance().ThemeClickActiveLogEvent(true);
    } else {
        AnalyticsManager::Instance().HomeClickTheme();
        HomePanel::Instance()->RefreshThemeRedPoint();
    }
    // Has to happen before a choice can be tapped, since `OnClosing` measures changes against
    // these two.
    preBgTheme = player.BackgroundTheme();
    preStyle = player.CurrentStyle();

    m_BtnClose->AddListener(Bind(this, &ThemeDialog::CloseSelfUI));
    // Confirm does the same as close: there is no pending choice to apply or to drop.
    m_BtnConfirm->AddListener(Bind(this, &ThemeDialog::CloseSelfUI));
    m_BtnBg->Clicked.Add(Bind(this, [this] { OnTabBtn(ThemeState::Background); }));
    m_BtnTile->Clicked.Add(Bind(this, [this] { OnTabBtn(ThemeState::Tile); }));
    const ThemeData& unlocked = ThemeModel::Instance().m_ThemeData;
    BindChoices(m_Backgrounds, unlocked.m_BgLists, ThemeState::Background);
    BindChoices(m_TileStyles, unlocked.m_TileLists, ThemeState::Tile);
    // The layout leaves both lists in place, so this call is what hides the one that isn't open.
    RefreshTabs();
    RefreshSelection();
}

void ThemeDialog::CloseSelfUI()
{
    UIBase::CloseSelfUI();
    // Pairs with the lock in `OnShow`; a way of closing that skips this method would have to
    // release the timer itself.
    if (IsOverLevel())
        GameController::Instance()->SetTimeIsLock(false);
}

void ThemeDialog::OnClosing()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Only the first and last values count: going from theme 2 to 5 and back to 2 redraws and
    // reports nothing.
    if (player.BackgroundTheme() != preBgTheme) {
        if (IsOverLevel())
            GameController::Instance()->RefreshBackgroundThemeChange();
        analytics.ChangeBackgroundLogEvent();
    }
    if (player.CurrentStyle() != preStyle) {
        if (IsOverLevel())
            CardController::Instance()->RefreshCardTheme();
        analytics.ChangeTileLogEvent();
    }
    if (IsOverLevel())
        analytics.ThemeClickActiveLogEvent(false);
}

void ThemeDialog::BindChoices(const Choices& choices, const std::vector<int>& unlocked, int kind)
{
    // A choice's position is its theme number, so it can be looked up in the unlocked list
    // directly. A locked one keeps its cover and gets no listener; an unlocked number beyond the
    // choices is ignored.
    for (int index = 0; index < std::ssize(choices); ++index) {
        const bool isUnlocked = std::ranges::count(unlocked, index) > 0;
        choices[index].lock->SetActive(!isUnlocked);
        if (isUnlocked)
            choices[index].button->Clicked.Add(Bind(this, [this, kind, index] { OnThemeBtn(kind, index); }));
    }
}

void ThemeDialog::OnTabBtn(int kind)
{
    AudioModule::Instance().PlayAudioEffect("btn_click");
    // `exchange` stores the new tab and returns the old one, so tapping the open tab clicks but
    // doesn't restart the slide.
    if (std::exchange(themeState, kind) != kind)
        RefreshTabs();
}

void ThemeDialog::OnThemeBtn(int kind, int index)
{
    AudioModule::Instance().PlayAudioEffect("btn_click");
    VibrateUtil::BtnClickVibrate();
    // Any kind other than `Background` is stored as a tile style.
    if (kind == ThemeState::Background)
        PlayerDataModule::Instance().SetBackgroundTheme(index);
    else
        PlayerDataModule::Instance().SetCurrentStyle(index);
    RefreshSelection();
}

void ThemeDialog::RefreshTabs()
{
    const bool showsBackgrounds = themeState == ThemeState::Background;
    // Stops a slide still under way, or a quick second tap would leave two tweens pulling the
    // picture to opposite sides.
    KillTweens(m_ImgOn);
    LocalMoveTo(m_ImgOn, {showsBackgrounds ? -TabX : TabX, 0}, 0.2s);
    m_ImgBgOff->SetActive(!showsBackgrounds);
    m_ImgTileOff->SetActive(showsBackgrounds);
    m_ListBg->SetActive(showsBackgrounds);
    m_ListTile->SetActive(!showsBackgrounds);
}

void ThemeDialog::RefreshSelection()
{
    // Visits every choice, so the earlier mark goes as the new one appears. A number that matches
    // no choice leaves none marked.
    const auto mark = [](const Choices& choices, int chosen) {
        for (int index = 0; index < std::ssize(choices); ++index)
            choices[index].selection->SetActive(index == chosen);
    };
    mark(m_Backgrounds, PlayerDataModule::Instance().BackgroundTheme());
    mark(m_TileStyles, PlayerDataModule::Instance().CurrentStyle());
}

} // namespace mahjong
