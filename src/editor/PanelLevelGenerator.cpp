/*
 * Sets up the editor panel and handles its mode, level group, tile kind, target and toasts.
 * OnCreate restores the stored choices, creates the grid points and the controls, and then opens
 * the first layer. Each handler changes a field first and then calls UpdateBtnUI where the labels
 * or the visible controls depend on it. Mode and group index are written to the preferences as
 * they change, so the next start resumes with them.
 */
#include "editor/PanelLevelGenerator.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "platform/KeyValueStore.h"

#include <algorithm>

namespace mahjong::LevelEditor {
namespace {

// In the order of Mode, whose number is the index here; the size also sets where the mode button
// wraps round.
constexpr std::array<std::string_view, 3> ModeNames{"Main", "Act", "Daily"};
// Both lists must stay ascending and non-empty, because NextOf searches them by order and falls
// back to the first entry.
constexpr std::array mainAbIdList{1, 2};
constexpr std::array actAbIdList{1, 2, 3};
constexpr std::size_t MostToasts = 3;

/// The one after `current`; the first after the last, and after one that is not in the list.
int NextOf(std::span<const int> groups, int current)
{
    // In {1, 2, 3}, 1 leads to 2 and 3 back to 1. A 3 carried over to {1, 2} leads to 1.
    const auto next = std::ranges::upper_bound(groups, current);
    return next == groups.end() ? groups.front() : *next;
}

} // namespace

void PanelLevelGenerator::OnCreate()
{
    // The stored number is clamped before the cast, so a stale or odd value can't become a mode
    // without a name.
    m_Mode = Mode(std::clamp(Prefs().GetInt(LevelEditorModeKey, 0), 0, int(Mode::Daily)));
    m_ABTestIndex = std::clamp(Prefs().GetInt(LevelEditorAbIndexKey, mainAbIdList.front()), 1, actAbIdList.back());
    for (int layer = 0; layer < _maxGroup; ++layer)
        InitBtnPoints(*m_Layers[layer].btnGroup, layer);
    // The toggles and the target list must exist before UpdateBtnUI, which uses the first toggle
    // and the drop-down.
    InitStateUI();
    UpdateBtnUI();
    RefreshCardCountUI();
    BindControls();
    OnBtnLevelClick(0);
}

void PanelLevelGenerator::InitStateUI()
{
    // None comes first because UpdateBtnUI switches on the front toggle to go back to plain tiles.
    for (const CardType kind : {CardType::None, CardType::Flip, CardType::AutoTrigger}) {
        auto& toggle = Instantiate<CardToggle>(*m_ToggleParent, std::string(NameOf(kind)));
        toggle.InitUI(kind, kind == m_CardType, Bind(this, &PanelLevelGenerator::OnCheckCardType));
        m_CardToggleList.emplace_back(toggle);
    }

    // Runs parallel to the options: the entry at a drop-down position is its target. The three
    // special targets take positions 0 to 2, so face n lands at n + 2, face 5 for example at 7.
    m_OptionValueList = {GameLevel::All, GameLevel::Flip, GameLevel::AutoTrigger};
    std::vector<DropdownOption> options{
        {"全部"}, {"翻面", PictureOf(CardType::Flip)}, {"自动收集", PictureOf(CardType::AutoTrigger)}};
    for (int face = 1; face <= int(m_CardSprites.size()); ++face) {
        m_OptionValueList.push_back(face);
        options.push_back({Format("id:{0}", face), m_CardSprites[face - 1]});
    }
    m_TargetDropdown->SetOptions(std::move(options)).ValueChanged.Add(Bind(this, &PanelLevelGenerator::OnCheckTarget));
}

void PanelLevelGenerator::BindControls()
{
    for (int layer = 0; layer < _maxGroup; ++layer)
        m_Layers[layer].tab->Clicked.Add(Bind(this, [this, layer] { OnBtnLevelClick(layer); }));
    BtnPreView->Clicked.Add(Bind(this, &PanelLevelGenerator::OnBtnPreViewClick));
    BtnReset->Clicked.Add(Bind(this, &PanelLevelGenerator::OnBtnResetClick));
    BtnSelect->Clicked.Add(Bind(this, &PanelLevelGenerator::OnBtnLoadClick));
    BtnSave->Clicked.Add(Bind(this, &PanelLevelGenerator::OnBtnSaveClick));
    m_BtnLastLevel->Clicked.Add(Bind(this, &PanelLevelGenerator::OnLastLevelBtn));
    m_BtnNextLevel->Clicked.Add(Bind(this, &PanelLevelGenerator::OnNextLevelBtn));
    m_ModeBtn->Clicked.Add(Bind(this, &PanelLevelGenerator::OnClickModeBtn));
    m_BtnAb->Clicked.Add(Bind(this, &PanelLevelGenerator::OnClickABTestBtn));
    m_FixBtn->Clicked.Add(Bind(this, &PanelLevelGenerator::OnClickFixBtn));
}

void PanelLevelGenerator::UpdateBtnUI()
{
    const bool isAct = m_Mode == Mode::Act;
    // Kinds and targets can be chosen in Act alone, so the other modes go back to the first
    // target, the first kind and a count of 0. OnCheckTarget calls this method in turn, so setting
    // the drop-down to the value it already has must not report a change.
    if (!isAct) {
        m_TargetDropdown->SetValue(0);
        m_CardToggleList.front()->SetCheck(true);
        m_TargetCountInput->SetText("0");
    }
    m_TargetDropdown->SetActive(isAct);
    m_ToggleParent->SetActive(isAct);
    m_TargetCountInput->SetActive(isAct && GameLevel::IsValueTarget(m_TargetType));
    m_BtnAb->SetActive(m_Mode != Mode::Daily);
    m_LabelAb->SetText(Format("关卡组:{0}", m_ABTestIndex));
    m_LabelMode->SetText(Format("模式:{0}", ModeNames[int(m_Mode)]));
}

void PanelLevelGenerator::OnClickModeBtn()
{
    m_Mode = Mode((int(m_Mode) + 1) % ModeNames.size());
    // Before UpdateBtnUI, so that the label shows the group of the new mode.
    ResetABTestIndex();
    UpdateBtnUI();
    Prefs().SetInt(LevelEditorModeKey, int(m_Mode));
}

void PanelLevelGenerator::ResetABTestIndex()
{
    // Returns to the group last picked in this mode with the group button; without one, the
    // current index stays.
    if (const auto last = m_LastCheckAbDict.find(m_Mode); last != m_LastCheckAbDict.end())
        m_ABTestIndex = last->second;
    Prefs().SetInt(LevelEditorAbIndexKey, m_ABTestIndex);
}

void PanelLevelGenerator::OnClickABTestBtn()
{
    if (m_Mode == Mode::Daily)
        return;
    m_ABTestIndex = m_Mode == Mode::Main ? NextOf(mainAbIdList, m_ABTestIndex) : NextOf(actAbIdList, m_ABTestIndex);
    m_LastCheckAbDict[m_Mode] = m_ABTestIndex;
    UpdateBtnUI();
    Prefs().SetInt(LevelEditorAbIndexKey, m_ABTestIndex);
}

void PanelLevelGenerator::OnCheckCardType(CardType kind, bool /*check*/)
{
    m_CardType = kind;
    Log::Info(Format("CardType:{0}", NameOf(kind)));
}

void PanelLevelGenerator::OnCheckTarget(int position)
{
    // The drop-down can report that nothing is chosen, which is no index into the target list.
    if (position == Dropdown::NoChoice)
        return;
    m_TargetType = m_OptionValueList.at(position);
    Log::Info(Format("TargetType:{0}", m_TargetType));
    UpdateBtnUI();
}

void PanelLevelGenerator::ShowToast(std::string message)
{
    Ref<MessageToastEditor> toast;
    if (m_ToastList.size() < MostToasts) {
        toast = Instantiate<MessageToastEditor>(*m_ToastParent, "Toast");
    } else {
        // With three toasts on screen the oldest is used again. It goes to the back of the queue
        // and to the last place among its siblings, so both orders stay oldest first.
        toast = m_ToastList.front();
        m_ToastList.pop_front();
        toast->Owner().SetAsLastSibling();
    }
    m_ToastList.push_back(toast);
    toast->Show(std::move(message), Bind(this, [this, toast] {
                    // Runs only when a fade reaches its end. Reuse cuts the old fade short, so a
                    // toast is not destroyed while it shows a newer message.
                    std::erase(m_ToastList, toast);
                    toast->Owner().Destroy();
                }));
}

} // namespace mahjong::LevelEditor
