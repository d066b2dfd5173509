/// Whatever is tapped. Each answers over `SmallestTarget` at least, however small it is drawn. Reach a button's label
/// and icon with `CaptionOf` and `IconOf`, and put dots, badges and locks on its `Owner()`.
#pragma once

#include "engine/ui/Button.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/skin/Basics.h"

namespace mahjong::Skin {

/// Green is the one thing that a screen most wants tapped; gold is for ads and rewards, red for what can't be undone,
/// wood and paper for the rest.
enum class ButtonColor { Green, Gold, Red, Wood, Paper, Disabled };
using enum ButtonColor;

/// A raised button, usually 520 x 150, with its caption and maybe an icon before it.
ButtonTouchEffect& AddButton(Node& parent, std::string name, std::string_view caption, ButtonColor color,
                             const Place& place, std::string_view icon = {});

/// Repaints a raised button and its caption.
void SetButtonColor(const Component& button, ButtonColor color);

/// The lettering that reads on a button of that colour, for a second line on it.
TextStyle CaptionStyle(ButtonColor color);

/// A round button, usually 130 across, with an icon on it and maybe a caption across its foot.
ButtonTouchEffect& AddRoundButton(Node& parent, std::string name, std::string_view icon, ButtonColor color,
                                  const Place& place, std::string_view caption = {});

/// Any picture or panel as a button. With an empty sprite name it is invisible, to hold pictures of its own.
ButtonTouchEffect& AddPictureButton(Node& parent, std::string name, std::string_view sprite, const Place& place);

/// "m_BtnClose", on the top right corner of a dialog.
ButtonTouchEffect& AddCloseButton(Node& dialog);

/// Makes any node a plain button: no press animation, sound or guard.
Button& MakeButton(Node& node);

/// A plain button that is only words, on paper.
Button& AddLink(Node& parent, std::string name, std::string_view caption, const Place& place);

/// Activate one of the two looks at a time; it starts on.
struct Switch {
    ButtonTouchEffect& button;
    Image& on;
    Image& off;
};
/// 184 x 88.
Switch AddSwitch(Node& parent, std::string name, const Place& place);

/// `off` covers `on` while it is active, as it is at first. For a marker that slides between tabs, add a "skin/tab_on"
/// picture before them and deactivate their own `on`.
struct Tab {
    Button& button;
    Image& on;
    Image& off;
};
/// Usually 360 x 120.
Tab AddTab(Node& parent, std::string name, std::string_view caption, const Place& place);

} // namespace mahjong::Skin
