/// The level editor's one screen: a designer lays tiles on six layers of a half-tile grid, sees which are covered and
/// how open the layout is, and saves it where the game reads its levels.
#pragma once

#include "editor/CellData.h"
#include "editor/EditorWidgets.h"
#include "editor/LevelEditorTools.h"
#include "rules/LevelCheck.h"

#include <array>
#include <deque>
#include <map>
#include <optional>

namespace mahjong {
class Dropdown;
class InputField;
} // namespace mahjong

namespace mahjong::LevelEditor {

class PanelLevelGenerator : public Component {
public:
    /// The canvas that it is laid out for.
    static constexpr Vec2 ReferenceSize{2720, 1700};

    static constexpr int _btnRow = 25;
    static constexpr int _btnCol = 35;
    static constexpr int _maxGroup = MaxLayerCount;

    static constexpr const char* LevelEditorModeKey = "LevelEditorMode";
    static constexpr const char* LevelEditorAbIndexKey = "LevelEditorAbIndex";

    void Build();

    /// The index of the grid button at a place; none when that is off the grid.
    static std::optional<int> GridIndexOf(int x, int y);

    /// -1 when `a` is drawn first, else 1. Never 0, so not for a standard sort.
    static int CardsCompare(const CardGenerator& a, const CardGenerator& b);
    /// The same, but 1 for any two places on different layers.
    static int CardDataComapre(IntVector3 a, IntVector3 b);

    void OnBtnGeneratorClick(BtnCardGenerator& button, int layer);
    void ShowToast(std::string message);

protected:
    void OnCreate() override;

private:
    struct Layer {
        Ref<Node> area; ///< Holds the three groups.
        Ref<Node> lineGroup;
        Ref<Node> btnGroup;
        Ref<Node> cardGroup;
        Ref<Button> tab;
        std::vector<Ref<BtnCardGenerator>> buttons; ///< By index.
        std::vector<Ref<CardGenerator>> cards;      ///< In drawing order.

        void ShowGrid(bool isShown) const;
    };

    // Looks
    void BuildGrid(Node& board);
    void BuildLevelColumn(Node& column);
    void BuildTileColumn(Node& column);

    // Set-up and controls
    void InitStateUI();
    void BindControls();
    void UpdateBtnUI();
    void OnClickModeBtn();
    void OnClickABTestBtn();
    void ResetABTestIndex();
    void OnCheckCardType(CardType kind, bool check);
    void OnCheckTarget(int position);
    void OnClickFixBtn() {}
    void OnClickCreateBtn() {}

    // The grid and its tiles
    void InitBtnPoints(Node& group, int layer);
    void GeneratorCard(BtnCardGenerator& button, int layer);
    void GeneratorCardOld(BtnCardGenerator& button, int layer, CardType kind);
    void RecycleCard(int layer, BtnCardGenerator& button);
    void RecycleCard(CardGenerator& card);
    void ReSortCard(int layer);
    static void ResetCardIndex(std::vector<Ref<CardGenerator>>& cards);
    void ResetCardCount(int added);
    void RefreshCardCountUI();
    void RefreshCardCoverStatus();
    void OnBtnLevelClick(int layer);
    void OnBtnPreViewClick();
    void OnBtnResetClick();

    // Level records
    std::optional<int> GetInputLevelId(bool change) const;
    int GetInputTargetCount() const;
    int HighestLevelNumber() const;
    bool RequireLevelId();
    void CreateGameLevel(bool addCard);
    void OnBtnLoadClick();
    void OnLastLevelBtn() { StepLevel(-1); }
    void OnNextLevelBtn() { StepLevel(1); }
    void StepLevel(int step);
    void LoadLevelUI();
    bool CheckGameLevel();
    void OnBtnSaveClick();

    std::array<Layer, _maxGroup> m_Layers;
    Ref<Image> ImageMask;
    Ref<Text> TextCount;
    Ref<Text> TextFile;
    Ref<Text> TextPass;
    Ref<Text> m_LabelUnit;
    Ref<Button> BtnReset;
    Ref<Button> BtnPreView;
    Ref<Button> BtnSave;
    Ref<Button> BtnSelect;
    Ref<Button> m_BtnLastLevel;
    Ref<Button> m_BtnNextLevel;
    Ref<Button> m_FixBtn;
    Ref<InputField> m_InputLevel;
    Ref<Button> m_BtnAb;
    Ref<Text> m_LabelAb;
    Ref<Button> m_ModeBtn;
    Ref<Text> m_LabelMode;
    Ref<Node> m_ToggleParent;
    Ref<Dropdown> m_TargetDropdown;
    Ref<Text> m_LabelTarget;
    Ref<InputField> m_TargetCountInput;
    std::vector<const Sprite*> m_CardSprites; ///< Entry n - 1 shows face n.
    Ref<Node> m_ToastParent;

    int _cardCount = 0;
    int _groupCount = 0;               ///< Layers in use; an empty layout keeps the last count.
    std::vector<CellData> cellDataDic; ///< As of the last cover refresh, layer by layer.
    std::vector<Ref<CardToggle>> m_CardToggleList;
    std::vector<int> m_OptionValueList; ///< The target of each entry of the drop-down.
    std::optional<GameLevel> m_GameLevel;
    std::optional<int> m_LevelNumber; ///< The held record's, as it was typed.
    Mode m_Mode = Mode::Main;
    int m_ABTestIndex = 1;
    std::map<Mode, int> m_LastCheckAbDict;
    CardType m_CardType = CardType::None;
    int m_TargetType = GameLevel::All;
    std::deque<Ref<MessageToastEditor>> m_ToastList; ///< Oldest first.
};

} // namespace mahjong::LevelEditor
