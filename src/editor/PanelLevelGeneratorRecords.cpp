#include "editor/PanelLevelGenerator.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/activity/ActManager.h"
#include "rules/LevelConstant.h"

#include <algorithm>
#include <set>

namespace mahjong::LevelEditor {
namespace {

/// Throws unless every tile has a grid button of its own.
void RequireFitsGrid(const GameLevel& level)
{
    std::set<std::pair<int, int>> taken;
    for (const CardPosition& card : level.cardList) {
        const auto index = PanelLevelGenerator::GridIndexOf(card.x, card.y);
        const bool isOnGrid = index && card.layer >= 0 && card.layer < PanelLevelGenerator::_maxGroup;
        if (!isOnGrid || !taken.emplace(card.layer, *index).second) {
            throw LevelFileError(
                Format("麻将块({0},{1},{2}){3}", card.x, card.y, card.layer, isOnGrid ? "位置重复" : "超出网格"));
        }
    }
}

} // namespace

int PanelLevelGenerator::HighestLevelNumber() const
{
    // Higher numbers would lie in files that the game never reads, or in another activity group's.
    if (m_Mode == Mode::Act)
        return ActManager::GetLevelId(0, 1) - 1;
    return m_Mode == Mode::Main ? LevelConstant::Main_1_LevelCount : LevelConstant::Daily_LevelCount;
}

/// None unless the field holds a level number. With `change`, an activity level's id includes its group.
std::optional<int> PanelLevelGenerator::GetInputLevelId(bool change) const
{
    const auto number = ParseNumber<int>(m_InputLevel->GetText());
    if (!number || *number < 1 || *number > HighestLevelNumber())
        return std::nullopt;
    return change && m_Mode == Mode::Act ? ActManager::GetLevelId(*number, m_ABTestIndex) : *number;
}

int PanelLevelGenerator::GetInputTargetCount() const
{
    return ParseNumber<int>(m_TargetCountInput->GetText()).value_or(0);
}

/// False, after telling the designer, when the field holds no level number.
bool PanelLevelGenerator::RequireLevelId()
{
    if (GetInputLevelId(false))
        return true;
    ShowToast(m_InputLevel->GetText().empty() ? "输入关卡id" : Format("关卡id必须在1到{0}之间", HighestLevelNumber()));
    return false;
}

void PanelLevelGenerator::CreateGameLevel(bool addCard)
{
    m_GameLevel = GameLevel{.id = GetInputLevelId(true).value_or(-1)};
    m_LevelNumber = GetInputLevelId(false);
    if (addCard)
        RefreshCardCoverStatus();
}

void PanelLevelGenerator::OnBtnLoadClick()
{
    if (!RequireLevelId())
        return;

    // Read before clearing, so that a level which can't be loaded costs the designer nothing.
    std::optional<GameLevel> stored;
    try {
        stored = LevelEditorTools::GetLevelDataByID(m_Mode, *GetInputLevelId(true), m_ABTestIndex);
        RequireFitsGrid(stored.value_or(GameLevel()));
    } catch (const LevelFileError& error) {
        ShowToast(Format("加载失败: {0}", error.what()));
        return;
    }

    OnBtnResetClick();
    CreateGameLevel(true);
    if (stored)
        m_GameLevel = std::move(stored);
    LoadLevelUI();
}

void PanelLevelGenerator::StepLevel(int step)
{
    if (!m_LevelNumber || *m_LevelNumber + step < 1)
        return;
    m_InputLevel->SetText(std::to_string(*m_LevelNumber + step));
    OnBtnLoadClick();
}

void PanelLevelGenerator::LoadLevelUI()
{
    const GameLevel level = *m_GameLevel; // The cover refresh rewrites the held one.

    m_TargetType = level.targetType;
    const auto listed = std::ranges::find(m_OptionValueList, m_TargetType);
    if (listed != m_OptionValueList.end()) {
        m_TargetDropdown->SetValue(int(listed - m_OptionValueList.begin()));
    } else {
        m_TargetDropdown->SetValue(Dropdown::NoChoice);
        m_LabelTarget->SetText(Format("id:{0}", level.targetType));
    }
    m_TargetCountInput->SetText(std::to_string(level.targetCount));
    TextFile->SetText(Format("第{0}关", *m_LevelNumber));

    _groupCount = level.groupCount;
    ResetCardCount(int(level.cardList.size()));
    for (const CardPosition& card : level.cardList)
        GeneratorCardOld(*m_Layers[card.layer].buttons[*GridIndexOf(card.x, card.y)], card.layer, card.kind);
    if (_groupCount >= 1 && _groupCount <= _maxGroup)
        OnBtnLevelClick(_groupCount - 1);
    else
        RefreshCardCoverStatus();
    UpdateBtnUI();
}

bool PanelLevelGenerator::CheckGameLevel()
{
    // Main and daily levels go by the same rules.
    const GameMode mode = m_Mode == Mode::Act ? GameMode::Act : GameMode::Main;
    const std::optional<std::string> fault =
        m_GameLevel ? mahjong::CheckGameLevel(*m_GameLevel, mode, m_TargetType, GetInputTargetCount())
                    : "关卡数据 == null";
    if (fault)
        ShowToast(*fault);
    return !fault;
}

void PanelLevelGenerator::OnBtnSaveClick()
{
    if (!m_GameLevel)
        CreateGameLevel(true);
    if (!CheckGameLevel()) {
        Log::Error("保存失败!!!");
        return;
    }
    m_GameLevel->id = GetInputLevelId(true).value_or(-1);
    if (!RequireLevelId())
        return;

    try {
        LevelEditorTools::SaveLevelData(*m_GameLevel, m_Mode, m_ABTestIndex);
    } catch (const LevelFileError& error) {
        // Nothing was written, so the title goes on naming the level that was loaded or saved last.
        const std::string message = Format("保存失败!!! {0}", error.what());
        Log::Error(message);
        ShowToast(message);
        return;
    }
    m_LevelNumber = GetInputLevelId(false);
    TextFile->SetText(Format("第{0}关", m_GameLevel->id));
    ShowToast(Format("保存Level {0}成功", m_GameLevel->id));
}

} // namespace mahjong::LevelEditor
