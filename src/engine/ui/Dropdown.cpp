/*
 * Shows a choice of one option and opens a temporary list to change it. A tap on the control
 * builds the list as a popup: a veil over the canvas that closes on a tap, and on it a scrolling
 * column with a button for each option. Choosing a row closes the popup and goes through
 * `SetValue`, as a change from code does. The value is kept either at `NoChoice` or within the
 * options, which the caption relies on when it looks up the entry.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace mahjong {

namespace {

constexpr float RowMargin = 12;
constexpr Color Veil = Color::Black().WithAlpha(0.3f);

} // namespace

Dropdown& Dropdown::SetOptions(std::vector<DropdownOption> options)
{
    // The rows of an open list refer to options by position, so it must go before the options are
    // replaced.
    Close();
    m_Options = std::move(options);
    m_Value = Nearest(m_Value);
    ShowCaption();
    return *this;
}

Dropdown& Dropdown::SetValue(int value)
{
    // Compared only after it is brought into range: with 3 options and the last one chosen, asking
    // for 7 changes nothing and raises nothing.
    value = Nearest(value);
    if (std::exchange(m_Value, value) != value) {
        ShowCaption();
        ValueChanged.Raise(value);
    }
    return *this;
}

Dropdown& Dropdown::SetCaption(Text& label, Image* picture)
{
    m_Label = label;
    m_Picture = picture;
    ShowCaption();
    return *this;
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable() && !m_Options.empty())
        Open();
}

void Dropdown::Open()
{
    // Leaves at most one popup, as `m_Popup` can refer to only one.
    Close();
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    Node& popup = (canvas ? canvas->Owner() : Owner()).AddChild("DropdownList").Stretch();
    m_Popup = popup;
    popup.Add<Image>(Veil);
    popup.Add<Button>().Clicked.Add(Bind(this, &Dropdown::Close));

    // Below the control, or above it when there is more room there.
    const Rect screen = popup.LocalRect();
    const Rect control{popup.WorldToLocal(Owner().WorldRect().min), popup.WorldToLocal(Owner().WorldRect().max)};
    const float roomBelow = control.min.y - screen.min.y;
    const float roomAbove = screen.max.y - control.max.y;
    const int count = int(m_Options.size());
    // With rows of 80, at most 10 shown and 12 options, 800 is wanted. Given 500 below and 900
    // above, the list keeps 800 and opens above; given 500 below and 300 above, it shrinks to 500,
    // opens below and scrolls. Below wins whenever the height fits there.
    const float wanted = m_Style.rowHeight * float(std::min(count, m_Style.mostRows));
    const float height = std::min(wanted, std::max(roomBelow, roomAbove));
    const float top = height <= roomBelow ? control.min.y : control.max.y + height;

    Node& list = popup.AddChild("List").SetSize({control.Width(), height}).At({control.Center().x, top - height / 2});
    list.Add<Image>(m_Style.background);
    Node& rows = list.Add<ScrollView>().Content().SetSizeDelta({0, m_Style.rowHeight * float(count)});
    for (int index = 0; index < count; ++index)
        AddRow(rows, index);
    // Scrolls the chosen row to the middle, as far as the ends allow. For row 6 of 12 at a row
    // height of 80 in a list 400 high, that is 520 - 200 = 320, within the limit of 960 - 400 =
    // 560. Early rows and `NoChoice` come out negative and give 0, the top.
    const float chosenCentred = (float(m_Value) + 0.5f) * m_Style.rowHeight - height / 2;
    rows.SetAnchoredPosition({0, std::max(std::min(chosenCentred, rows.Size().y - height), 0.0f)});
}

void Dropdown::AddRow(Node& list, int index)
{
    const DropdownOption& option = m_Options[index];
    const float height = m_Style.rowHeight;
    Node& row = list.AddChild("Option" + std::to_string(index)).DockTop(height, height * float(index));
    row.Add<Image>(index == m_Value ? m_Style.chosen : m_Style.background);
    row.Add<Button>().Clicked.Add(Bind(this, [this, index] {
        // Closed first, so that listeners to `ValueChanged` find no list open.
        Close();
        SetValue(index);
    }));
    if (option.picture) {
        Node& picture = row.AddChild("Picture").At(Anchor::Right, {-height / 2, 0}).SetSize(Vec2(height - RowMargin));
        picture.Add<Image>(option.picture).SetPreserveAspect();
    }
    // A picture takes a square as wide as the row is high, so the text stops short of it.
    Node& label = row.AddChild("Label").Stretch({.left = 2 * RowMargin, .right = option.picture ? height : RowMargin});
    label.Add<Text>(option.text, m_Style.fontSize, m_Style.text).SetAlign(Align::Left).SetBestFit(m_Style.fontSize / 2);
}

void Dropdown::Close()
{
    // The reference is emptied before the popup is destroyed, so closing again does nothing.
    if (const Ref<Node> popup = std::exchange(m_Popup, nullptr))
        popup->Destroy();
}

int Dropdown::Nearest(int value) const
{
    // The upper bound is applied first and the lower one last, so an empty list, whose upper bound
    // is -1, gives 0.
    return value == NoChoice ? NoChoice : std::max(std::min(value, int(m_Options.size()) - 1), 0);
}

void Dropdown::ShowCaption()
{
    // Position 0 in an empty list has no entry, so emptiness is tested before the lookup; a blank
    // option then clears the caption.
    const DropdownOption chosen = m_Options.empty() || m_Value == NoChoice ? DropdownOption{} : m_Options[m_Value];
    if (m_Label)
        m_Label->SetText(chosen.text);
    if (m_Picture)
        m_Picture->SetSprite(chosen.picture).SetEnabled(chosen.picture != nullptr);
}

} // namespace mahjong
