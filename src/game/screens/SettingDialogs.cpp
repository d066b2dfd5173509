/*
 * Runs the settings dialog over a level and the one on the home screen, which share their switches
 * and links through SettingDialogBase. Each switch is a row of StoredSwitches, found by its index:
 * a tap flips the stored setting, redraws the switch and calls OnSwitched, and closing reports the
 * switches that differ from their state at opening. The level dialog also locks the level clock
 * when it opens; the home dialog adds the player's picture and name.
 */
#include "game/screens/SettingDialogs.h"

#include "engine/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/SettingModule.h"
#include "foundation/util/DebugManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/board/CardController.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/rating/SupportMail.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/TestPanel.h"
#include "game/skin/Basics.h"
#include "platform/Settings.h"
#include "services/NuboSDKApp.h"

namespace mahjong {

namespace {

// Ties one switch to its getter, setter and report by member pointers, so the loops below need no
// case for each setting.
struct StoredSwitch {
    bool (SettingModule::*get)() const;
    void (SettingModule::*set)(bool);
    void (AnalyticsManager::*report)(bool);

    bool IsOn() const { return (SettingModule::Instance().*get)(); }
    // Reads the stored state instead of keeping a copy, so a switch cannot disagree with
    // SettingModule.
    void Toggle() const { (SettingModule::Instance().*set)(!IsOn()); }
    void Report() const { (AnalyticsManager::Instance().*report)(IsOn()); }
};

/// In the order of `SettingDialogBase::Switch`.
constexpr StoredSwitch StoredSwitches[] = {
    {&SettingModule::AudioMusicState, &SettingModule::SetAudioMusicState, &AnalyticsManager::MusicActiveLogEvent},
    {&SettingModule::AudioEffectState, &SettingModule::SetAudioEffectState, &AnalyticsManager::SoundActiveLogEvent},
    {&SettingModule::VibrateState, &SettingModule::SetVibrateState, &AnalyticsManager::VibrationActiveLogEvent},
    {&SettingModule::HightLightState, &SettingModule::SetHighLightState, &AnalyticsManager::HighlightActiveLogEvent},
    {&SettingModule::AutoFitState, &SettingModule::SetAutoFitState, &AnalyticsManager::LensActiveLogEvent},
};

// The lambda holds the function pointer by value, so it stays usable after BindLink has returned.
void BindLink(Button& link, void (*openPage)())
{
    link.Clicked.Add([openPage] {
        AudioModule::Instance().PlayAudioEffect("btn_click");
        openPage();
    });
}

} // namespace

// ---- Both dialogs

void SettingDialogBase::OnShow(const PanelParams&)
{
    // Stops the build when the table and SwitchCount differ in length. The order of the rows is
    // not checked and has to be kept by hand.
    static_assert(std::size(StoredSwitches) == SwitchCount);
    for (int which = 0; which < SwitchCount; ++which) {
        m_Switches[which].wasOn = StoredSwitches[which].IsOn();
        m_Switches[which].button->AddListener(Bind(this, &SettingDialogBase::OnSwitchBtn), which);
        RefreshSwitch(which);
    }
    // CloseSelfUI is virtual, so over a level this button reaches SettingDialog::CloseSelfUI,
    // which also unlocks the clock.
    m_BtnClose->AddListener(Bind(this, &UIBase::CloseSelfUI));
    m_BtnHow->AddListener(Bind(this, &SettingDialogBase::OnHowBtn));
    m_BtnContact->AddListener([] { OpenSupportMail(); });
    BindLink(*m_BtnService, NuboSDK::OpenTermsPage);
    BindLink(*m_BtnPrivacy, NuboSDK::OpenPrivacyPage);
    m_LabelVersion->SetText("V" + AppSettings().Version());
}

void SettingDialogBase::OnClosing()
{
    for (int which = 0; which < SwitchCount; ++which) {
        // Compares with the state at opening, so a switch tapped twice reports nothing and one
        // tapped three times reports once.
        if (StoredSwitches[which].IsOn() != m_Switches[which].wasOn)
            StoredSwitches[which].Report();
    }
}

void SettingDialogBase::OnSwitchBtn(int which)
{
    StoredSwitches[which].Toggle();
    RefreshSwitch(which);
    // Called after the new state is stored, so an override that reads the setting finds the new
    // value.
    OnSwitched(Switch(which));
}

void SettingDialogBase::RefreshSwitch(int which)
{
    const bool isOn = StoredSwitches[which].IsOn();
    m_Switches[which].on->SetActive(isOn);
    m_Switches[which].off->SetActive(!isOn);
}

void SettingDialogBase::OnHowBtn()
{
    // Not CloseSelfUI, which over a level would unlock the clock although the rules are about to
    // cover it. HowToPlayDialog takes the lock itself when shown and gives it back when closed.
    UIManager::Instance()->CloseUI(*this);
    UIManager::Instance()->ShowUI(UIPath::HowToPlayDialog);
}

// ---- Over a level

void SettingDialog::OnShow(const PanelParams& params)
{
    GameController::Instance()->SetTimeIsLock(true);
    AnalyticsManager::Instance().SetClickActiveLogEvent(true);
    SettingDialogBase::OnShow(params);
    m_BtnRestart->AddListener(Bind(this, &SettingDialog::OnRestartBtn));
    m_BtnContinue->AddListener(Bind(this, &SettingDialog::CloseSelfUI));
    if (DebugManager::Instance().IsTestMode())
        Owner().Add<TestPanel>(*this);
}

void SettingDialog::CloseSelfUI()
{
    UIBase::CloseSelfUI();
    GameController::Instance()->SetTimeIsLock(false);
}

void SettingDialog::OnClosing()
{
    AnalyticsManager::Instance().SetClickActiveLogEvent(false);
    // The base sends the switch reports; without this call they would be lost for the level
    // dialog.
    SettingDialogBase::OnClosing();
}

void SettingDialog::OnSwitched(Switch which)
{
    // The board is already in play, so it is told of a new highlight setting at once. The other
    // switches need no extra step here.
    if (which == Highlight)
        CardController::Instance()->ChangeHighLightState();
}

void SettingDialog::OnRestartBtn()
{
    GameController::Instance()->Retry();
    // Leaves by CloseUI, as OnHowBtn does; the unlock in CloseSelfUI belongs to going back to the
    // running level.
    UIManager::Instance()->CloseUI(*this);
    AnalyticsManager::Instance().ClickSetRestartLogEvent();
}

// ---- On the home screen

void SettingHomeDialog::OnShow(const PanelParams& params)
{
    AnalyticsManager::Instance().HomeClickSet();
    SettingDialogBase::OnShow(params);
    m_BtnHead->AddListener(Bind(this, &SettingHomeDialog::OnHeadBtn));
    m_BtnName->AddListener(Bind(this, &SettingHomeDialog::OnNameBtn));
    RefreshHead();
    RefreshName();
}

void SettingHomeDialog::OnHeadBtn()
{
    // Cleared in the store as well as on screen, since RefreshHead reads the flag again after a
    // new picture is saved and would bring the mark back.
    PlayerDataModule::Instance().SetShowPlayerHeadPoint(false);
    m_ImgHeadPoint->SetActive(false);
    // Reaches PlayerHeadDialog as parameter 0 and runs only if a different picture is saved.
    UIManager::Instance()->ShowUI(UIPath::PlayerHeadDialog, Bind(this, &SettingHomeDialog::RefreshHead));
}

void SettingHomeDialog::OnNameBtn()
{
    UIManager::Instance()->ShowUI(UIPath::PlayerNameDialog, Bind(this, &SettingHomeDialog::RefreshName));
}

void SettingHomeDialog::RefreshHead()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_ImgHead->SetSprite(DataManager::Instance()->GetHeadByID(player.PlayerHeadID()));
    m_ImgHeadPoint->SetActive(player.ShowPlayerHeadPoint());
}

void SettingHomeDialog::RefreshName()
{
    // Reads the name afresh, because this runs at opening and again after PlayerNameDialog has
    // stored a new one.
    m_LabelName->SetText(Skin::OneLineName(PlayerDataModule::Instance().PlayerName()));
}

} // namespace mahjong
