/*
 * Builds the node trees of the editor's widgets and fills the references that their other methods
 * use. Sizes derive from the half-tile grid step, so tiles and grid points line up on the board.
 * The toast alone changes its size later, when FitToText measures a new message.
 */
#include "editor/EditorWidgets.h"

#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "game/skin/Skin.h"

#include <algorithm>

namespace mahjong::LevelEditor {
namespace {

constexpr Vec2 GridStep{_halfCardwidth, _halfCardheight};

constexpr Vec2 ToastSize{1240, 130};   ///< For a message of one line; a longer one makes the toast taller.
constexpr float ToastTextWidth = 1140; ///< Clear of the rounded ends.

} // namespace

const Sprite* PictureOf(CardType kind)
{
    return Resources::LoadSprite(kind == CardType::Flip          ? "tiles0/back"
                                 : kind == CardType::AutoTrigger ? "editor/auto"
                                                                 : "tiles0/blank");
}

void CardGenerator::Build()
{
    // Two steps each way, 80 by 120, so tiles that lie edge to edge have their centres two points
    // apart.
    Node& root = Owner().SetSize(2.0f * GridStep);
    m_Icon = root.Add<Image>(Resources::LoadSprite("editor/tile"));
    m_Btn = root.Add<Button>();
    m_TypeText = root.AddChild("m_TypeText").At({-1, 17}).Add<Text>("", 28, Color::Hex(0x7a0f0a));
    m_TypeText->SetFont(Font::Heavy).SetLineSpacing(0.85f);
    m_PosText = root.AddChild("m_PosText").At({-1, -36}).SetSize({72, 30}).Add<Text>("", 23, Color::Black());
    m_PosText->SetWrap(false).SetBestFit(14);
}

void BtnCardGenerator::Build()
{
    // One step, 40 by 60, so the click areas of neighbouring points meet without overlapping.
    Owner().SetSize(GridStep).Add<Image>(Resources::LoadSprite("editor/point"));
    Btn = Owner().Add<Button>();
}

void CardToggle::Build()
{
    Node& root = Owner().SetSize({430, 112});
    Skin::AddPanel(root, "off", "skin/card_done");
    Node& checkmark = Skin::AddPanel(root, "on", "skin/card_gold");
    m_Icon = Skin::AddPicture(root, "m_Icon", "tiles0/blank", {Anchor::Left, 66, 5, 62, 78});
    m_Text = Skin::AddLabel(root, "m_Text", "", Skin::Body.Aligned(Align::Left), {50, 5, 290, 70});
    m_Toggle = root.Add<Toggle>().SetCheckmark(checkmark);
    // The group is looked up among the parents, so the toggle must already hang below a node that
    // has one.
    m_ToggleGroup = root.GetInParents<ToggleGroup>();
}

void MessageToastEditor::Build()
{
    Node& root = Owner().SetSize(ToastSize);
    m_CanvasGroup = root.Add<CanvasGroup>();
    Skin::AddPanel(root, "plate", "skin/toast");
    m_MessageText =
        Skin::AddLabel(root, "m_MessageText", "", Skin::LightBody, {0, 2, ToastTextWidth, 110}).SetRichText(false);
}

/// The plate keeps above and below the text the room that it has around one line, so no line runs over its rim.
void MessageToastEditor::FitToText()
{
    // Measured at the fixed text width, so the message must be set before this runs.
    const float height = m_MessageText->PreferredSize(ToastTextWidth).y + 2;
    const float oneLine = MeasureText("x", m_MessageText->Settings()).y + 2;
    m_MessageText->Owner().SetSize({ToastTextWidth, height});
    // The toast grows by the difference between the text and one line: if one line gives 52 and
    // the message 102, the height is 130 - 52 + 102 = 180. Shorter text keeps 130.
    Owner().SetSize({ToastSize.x, std::max(ToastSize.y, ToastSize.y - oneLine + height)});
}

} // namespace mahjong::LevelEditor
