/*
 * Builds the editor's screen: the board in the middle, the level controls on the left and the tile
 * controls on the right. Build creates the nodes and stores the references that OnCreate and the
 * handlers use, so it must run before them. It adds no grid points, kind toggles or listeners,
 * only the groups and keys they will attach to. Siblings are drawn in the order they are added, so
 * the order of the calls decides what lies on top.
 */
#include "editor/PanelLevelGenerator.h"

#include "core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "game/skin/Skin.h"

namespace mahjong::LevelEditor {
namespace {

// Indexed by layer, so it needs at least _maxGroup entries.
constexpr std::string_view LayerNames[] = {"One", "Two", "Three", "Four", "Five", "Six"};
constexpr Vec2 GridStep{_halfCardwidth, _halfCardheight};
/// Half a tile of margin, so that a tile on the outermost point still lies within the lines.
constexpr glm::ivec2 GridReach{PanelLevelGenerator::_btnCol / 2 + 1, PanelLevelGenerator::_btnRow / 2 + 1};
constexpr float ColumnWidth = 590;
constexpr float ControlWidth = 430;

/// A place in a column, by its distance from the top.
Skin::Place Row(float down, float height = 116, float x = 0, float width = ControlWidth)
{
    // Heights grow upwards, so a distance from the top becomes a negative offset.
    return {Anchor::Top, x, -down, width, height};
}

/// The left (0) or right (1) half of a row.
Skin::Place HalfRow(float down, int side)
{
    // Centres at -111 and 111 with a width of 208 leave a gap of 14 and together span 430, the
    // width of a full row.
    return Row(down, 116, side == 0 ? -111 : 111, 208);
}

/// Without the game's click guard and sound: a designer steps through levels as fast as the mouse allows.
Button& AddKey(Node& parent, std::string name, std::string_view caption, std::string_view colour,
               const Skin::Place& place)
{
    Node& key = Skin::AddPanel(parent, std::move(name), Format("skin/button_{0}", colour), place);
    // Dark lettering for the light paper key, light lettering for the others.
    const Skin::TextStyle style = colour == "paper" ? Skin::Body.Colored(Color::Black()) : Skin::LightBody;
    Skin::AddLabel(key, "caption", caption, style, {0, 7, place.size.x - 40, 80});
    return key.Add<Button>();
}

Text& CaptionOfKey(const Button& key)
{
    // Relies on the label that AddKey puts below the key; a key without a text child must not be
    // passed.
    return *key.Owner().GetInChildren<Text>();
}

void AddLines(Node& group)
{
    // 36 by 26 steps, which is 1440 by 1560 units. The outermost tile centre lies at 17 * 40 = 680
    // and its edge at 720, just on the last line.
    const Vec2 extent = 2.0f * Vec2(GridReach) * GridStep;
    const auto addLine = [&](int step, Vec2 position, Vec2 size) {
        // The axes are strongest, even steps are whole tiles from the middle, and odd steps are
        // the faint half-tile lines. The test also holds for negative steps, as -17 % 2 is -1 and
        // not 0.
        const float strength = step == 0 ? 0.4f : step % 2 == 0 ? 0.16f : 0.07f;
        group.AddChild("line").At(position).SetSize(size).Add<Image>(Skin::Palette::Cream.WithAlpha(strength));
    };
    for (int x = -GridReach.x; x <= GridReach.x; ++x)
        addLine(x, {float(x) * GridStep.x, 0}, {2.5f, extent.y});
    for (int y = -GridReach.y; y <= GridReach.y; ++y)
        addLine(y, {0, float(y) * GridStep.y}, {extent.x, 2.5f});
}

} // namespace

void PanelLevelGenerator::Build()
{
    Node& root = Owner().Stretch();
    root.Add<Image>(Color::Hex(0x0b2f22));
    Node& desk = root.AddChild("desk").SetSize(ReferenceSize);

    // Raised by 58, the board ends 722 below the middle, which leaves 128 units of the canvas for
    // TextPass.
    BuildGrid(desk.AddChild("board").At({0, 58}).SetSize(2.0f * Vec2(GridReach) * GridStep));
    // (2720 - 590) / 2 - 24 = 1041, which keeps 24 units to the canvas edge and 26 between the
    // column and the board.
    const float columnX = (ReferenceSize.x - ColumnWidth) / 2 - 24;
    BuildLevelColumn(Skin::AddPanel(desk, "level", "skin/dialog", {-columnX, 52, ColumnWidth, 1580}));
    BuildTileColumn(Skin::AddPanel(desk, "tiles", "skin/dialog", {columnX, 52, ColumnWidth, 1580}));

    TextPass = desk.AddChild("TextPass").DockBottom(100, 10).Add<Text>("", 34, Skin::Palette::Cream);
    // Added last, so toasts appear over the board and the columns. Three toasts of one line need 3
    // * 130 + 2 * 12 = 414 of the 430 units.
    m_ToastParent = desk.AddChild("m_ToastParent").At({0, 500}).SetSize({1240, 430});
    m_ToastParent->Add<VerticalLayout>(12.0f).SetAlign(Align::Top);
}

void PanelLevelGenerator::BuildGrid(Node& board)
{
    board.Add<Image>(Skin::Palette::Felt);
    // Added before the layers, so in a preview it hides the felt while the tiles stay visible
    // above it.
    ImageMask = Skin::AddBackdrop(board, "ImageMask", "background0/background");
    for (int index = 0; index < _maxGroup; ++index) {
        Layer& layer = m_Layers[index];
        // Later layers are added on top of earlier ones, which matches their height in the layout.
        layer.area = Skin::AddGroup(board, Format("RectLayout{0}", LayerNames[index]));
        layer.lineGroup = Skin::AddGroup(*layer.area, Format("Line{0}Groups", LayerNames[index]));
        layer.btnGroup = Skin::AddGroup(*layer.area, Format("Btn{0}Groups", LayerNames[index]));
        // Last of the three groups, so a tile lies over the grid points and takes the clicks meant
        // for it.
        layer.cardGroup = Skin::AddGroup(*layer.area, Format("Card{0}Groups", LayerNames[index]));
        AddLines(*layer.lineGroup);
    }
}

void PanelLevelGenerator::BuildLevelColumn(Node& column)
{
    TextFile = Skin::AddLabel(column, "TextFile", "title", Skin::Heading.Sized(72), Row(150));
    Skin::AddPicture(column, "rule", "skin/divider", Row(230, 32));

    m_ModeBtn = AddKey(column, "m_ModeBtn", "", "wood", Row(330));
    // The caption starts empty; UpdateBtnUI writes the mode here and the level group below.
    m_LabelMode = CaptionOfKey(*m_ModeBtn);
    m_BtnAb = AddKey(column, "m_BtnAb", "", "wood", Row(460));
    m_LabelAb = CaptionOfKey(*m_BtnAb);

    m_InputLevel = Skin::AddInputBox(column, "m_InputLevel", "输入关卡id", Row(640)).SetContent(InputContent::Integer);
    BtnSelect = AddKey(column, "BtnSelect", "加载", "wood", Row(775));
    m_BtnLastLevel = AddKey(column, "m_BtnLastLevel", "上一关", "paper", HalfRow(905, 0));
    m_BtnNextLevel = AddKey(column, "m_BtnNextLevel", "下一关", "paper", HalfRow(905, 1));

    Skin::AddPicture(column, "rule", "skin/divider", Row(1030, 32));
    BtnPreView = AddKey(column, "BtnPreView", "预览", "paper", HalfRow(1140, 0));
    m_FixBtn = AddKey(column, "m_FixBtn", "修复", "paper", HalfRow(1140, 1));
    BtnReset = AddKey(column, "BtnReset", "清空", "red", Row(1270));
    BtnSave = AddKey(column, "BtnSave", "保存", "green", Row(1410, 130));
}

void PanelLevelGenerator::BuildTileColumn(Node& column)
{
    Skin::AddLabel(column, "count", "麻将块", Skin::Heading, Row(150, 116, -110, 240));
    TextCount = Skin::AddLabel(column, "TextCount", "", Skin::Number.Sized(96), Row(150, 130, 120, 220));
    m_LabelUnit = Skin::AddLabel(column, "m_LabelUnit", "", Skin::Body, Row(250, 70));

    for (int index = 0; index < _maxGroup; ++index) {
        // Two tabs to a row: index 3 gives 370 + 130 * 1 = 500 on the right. The integer division
        // must come before the conversion to float.
        const Skin::Place place = HalfRow(370 + 130 * float(index / 2), index % 2);
        const std::string name = Format("BtnLevel{0}", LayerNames[index]);
        m_Layers[index].tab = AddKey(column, name, Format("第{0}层", index + 1), "paper", place);
    }
    Skin::AddPicture(column, "rule", "skin/divider", Row(740, 32));

    // Room for three toggles of 112 with gaps of 8, 352 units in all.
    m_ToggleParent = Skin::AddGroup(column, "m_ToggleParent", Row(960, 360));
    // CardToggle::Build searches its parents for this group, so it has to be there before
    // InitStateUI creates the toggles.
    m_ToggleParent->Add<ToggleGroup>();
    m_ToggleParent->Add<VerticalLayout>(8.0f);

    Node& target = Skin::AddPanel(column, "m_TargetDropdown", "skin/input", Row(1290));
    Skin::AddLabel(target, "heading", "目标", Skin::Body.Aligned(Align::Left), {0, 98, ControlWidth - 20, 70});
    Skin::AddPicture(target, "arrow", "icons/arrow_down", {Anchor::Right, -56, 0, 60, 60});
    m_LabelTarget = Skin::AddLabel(target, "m_LabelTarget", "", Skin::Body.Aligned(Align::Left), {-75, 0, 210, 80});
    Image& picture = Skin::AddPicture(target, "picture", "tiles0/blank", {80, 0, 66, 84});
    m_TargetDropdown = target.Add<Dropdown>(DropdownStyle{.rowHeight = 96, .mostRows = 12, .fontSize = 44})
                           .SetCaption(*m_LabelTarget, &picture);
    // UpdateBtnUI shows this box only in Act and only for targets that take a count.
    m_TargetCountInput = Skin::AddInputBox(column, "m_TargetCountInput", "目标数量", Row(1415))
                             .SetContent(InputContent::Integer)
                             .SetCharacterLimit(6);

    // Faces are pushed in order from 1, so face n sits at n - 1. InitStateUI makes one target
    // option for each entry, so this list also sets the length of the drop-down.
    for (int face = 1; face <= CardConstant::CardTypeSize - 2; ++face)
        m_CardSprites.push_back(Resources::LoadSprite(Format("tiles0/face_{0}", face)));
}

} // namespace mahjong::LevelEditor
