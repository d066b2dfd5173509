#include "services/debugger/DebuggerWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "services/debugger/DebuggerLook.h"
#include "services/debugger/GlobalVars.h"

#include <algorithm>
#include <utility>

namespace mahjong {
namespace {

using namespace DebuggerLook;

constexpr float RowWidth = PanelWidth - 2 * Gap;
constexpr float RowPadding = 4; // Above and below.
constexpr float NameWidth = 150;
constexpr float NarrowestContent = 30;
constexpr float LoneWidgetWidth = 240; // Room for a long caption.
constexpr float SmallestCaption = 11;
constexpr std::size_t LongestContent = 600; // Characters.

} // namespace

void VButton::Build()
{
    m_Image = AddPlate(Owner(), Accent);
    m_Label = Owner().AddChild().Stretch({4, 0, 4, 0}).Add<Text>("", FontSize, Ink).SetBestFit(SmallestCaption);
    Owner().Add<Button>().Clicked.Add(Bind(this, [this] { OnClicked(); }));
}

const std::string& VButton::Label() const
{
    return m_Label->GetText();
}

void VButton::SetLabel(std::string label)
{
    m_Label->Owner().SetName(label); // So that a script can tap it by what it says.
    m_Label->SetText(std::move(label));
}

Color VButton::GetColor() const
{
    return m_Image->GetColor();
}

void VButton::SetColor(Color color)
{
    m_Image->SetColor(color);
}

void VButton::SetLabelColor(Color color)
{
    m_Label->SetColor(color);
}

void VLabel::Build()
{
    m_Label = Owner().Add<Text>("", FontSize, Ink);
}

const std::string& VLabel::GetText() const
{
    return m_Label->GetText();
}

void VLabel::SetText(std::string text)
{
    m_Label->SetText(std::move(text));
}

void VLabel::SetColor(Color color)
{
    m_Label->SetColor(color);
}

void VLabel::SetAlign(Align align)
{
    m_Label->SetAlign(align);
}

float VLabel::PreferredWidth() const
{
    return m_Label->PreferredWidth();
}

float VLabel::PreferredHeight() const
{
    return m_Label->PreferredHeight();
}

void UITabItem::Build()
{
    Owner().Add<Flexible>();
    m_Btn = Instantiate<VButton>(Owner(), "_btn");
    m_Btn->Owner().Stretch();
    m_Btn->OnClicked = Bind(this, &UITabItem::OnTabClickedEvent);
}

void UITabItem::InitWithData(std::int64_t id, std::string label)
{
    SetGID(id);
    Owner().SetName("tab_" + ID());
    SetLabel(std::move(label));
}

void UITabItem::SetSelected(bool isSelected)
{
    m_IsSelected = isSelected;
    Refresh();
}

void UITabItem::Refresh()
{
    m_Btn->SetColor(m_IsSelected ? GlobalVars::Colors::LightGreen : GlobalVars::Colors::Gray);
    m_Btn->SetLabelColor(m_IsSelected ? Backdrop : Ink);
}

void UITabItem::OnTabClickedEvent()
{
    SetSelected(!m_IsSelected);
    OnClicked(Label());
    Refresh();
}

void UITabItem::Dispose()
{
    OnClicked = {};
    OnRecycle(*this);
}

void UIOptionItem::Build()
{
    m_BgImage = AddPlate(Owner().SetSize({RowWidth, ControlHeight}), GlobalVars::Colors::Gray);
    m_Label = Instantiate<VLabel>(Owner(), "_label");
    m_Label->SetColor(DimInk);
    m_Content = Instantiate<VLabel>(Owner(), "_content");
    for (const Ref<VLabel>& label : {m_Label, m_Content}) {
        label->Owner().SetPivot(Anchor::Left);
        label->SetAlign(Align::Left);
    }
    m_Root = Owner().AddChild("_root").SetPivot(Anchor::Right).At(Anchor::Right, {-RowPadding, 0});
    m_Root->Add<HorizontalLayout>(RowPadding, Align::Right);
}

void UIOptionItem::InitWithData(std::int64_t id, std::string name)
{
    SetGID(id);
    Owner().SetName("opt_" + ID());
    m_Label->SetActive(!name.empty());
    SetLabel(std::move(name));
}

void UIOptionItem::ClearChildren()
{
    for (const Ref<Node>& child : std::exchange(m_Children, {})) {
        if (child)
            child->Destroy();
    }
}

void UIOptionItem::SetContent(std::string_view content)
{
    m_Content->SetText(Shortened(content, LongestContent));
    m_Content->SetActive(!content.empty());
}

void UIOptionItem::SetClickable(bool isClickable)
{
    m_IsClickable = isClickable;
    m_Label->SetActive(!isClickable);
    m_Content->SetActive(!isClickable);
}

void UIOptionItem::Arrange()
{
    const Vec2 widgets = SizeWidgets();
    m_Root->SetSize(widgets);

    // The contents of a page line up in one column, so a longer name wraps within its own.
    const float room = RowWidth - widgets.x - 3 * Gap;
    float height = widgets.y;
    const auto place = [&](VLabel& label, float left, float width) {
        label.Owner().At(Anchor::Left, {left, 0}).SetSize({width, 0});
        label.SetSize({width, label.IsActive() ? label.PreferredHeight() : 0});
        height = std::max(height, label.Size().y);
    };
    place(*m_Label, Gap, NameWidth);
    place(*m_Content, Gap + NameWidth + Gap, std::max(room - NameWidth, NarrowestContent));
    SetSize({RowWidth, height + 2 * RowPadding});
}

/// Gives the room that they take together.
Vec2 UIOptionItem::SizeWidgets()
{
    Vec2 total(0, ControlHeight);
    for (const Ref<Node>& child : m_Children) {
        Vec2 size = child->Size();
        if (m_IsClickable)
            size.x = RowWidth - 2 * RowPadding;
        else if (Content().empty() && m_Children.size() == 1)
            size.x = std::max(size.x, LoneWidgetWidth);
        child->SetSize({size.x, size.y > 0 ? size.y : ControlHeight});
        total = {total.x + size.x + RowPadding, std::max(total.y, size.y)};
    }
    return total;
}

void UIOptionItem::Refresh()
{
    m_BgImage->SetColor(Owner().SiblingIndex() % 2 == 0 ? GlobalVars::Colors::Gray : GlobalVars::Colors::Gray2);
}

void UIOptionItem::Dispose()
{
    SetClickable(false);
    ClearChildren();
    OnRecycle(*this);
}

} // namespace mahjong
