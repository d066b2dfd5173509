#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "game/skin/Skin.h"
#include "game/startup/MessagePanel.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr float WidestText = 860;
constexpr Vec2 Margins{140, 84};
constexpr float GapAboveTitle = 24;

/// Where the title stands once its dialog has grown in. A toast that comes up while the dialog still grows would
/// otherwise keep clear of the title's small first self, and the grown title would then run into it.
Rect TitleAtRest(const UIBase& panel, const Node& ribbon)
{
    if (!panel.m_Content)
        return ribbon.WorldRect();
    Node& content = *panel.m_Content;
    const Vec2 scale = content.Scale();
    content.SetScale(1);
    const Rect rest = ribbon.WorldRect();
    content.SetScale(scale);
    return rest;
}

} // namespace

void MessagePanel::Build()
{
    m_Rect = Skin::AddPanel(Owner(), "m_Rect", "skin/toast", {0, 0, WidestText, 140});
    m_MessageText = Skin::AddLabel(*m_Rect, "MessageText", {}, Skin::LightBody);
}

/// Measured at its full size, then fitted round what was laid out: a word too long for a line, such as an address,
/// shrinks the text to stay whole, and a box of the full size would leave bare paper above and below it.
void MessagePanel::FitToText()
{
    Node& label = m_MessageText->Owner();
    const float width = std::min(m_MessageText->PreferredWidth() + 2, WidestText);
    label.SetSize({width, m_MessageText->PreferredSize(width).y + 2});
    const Vec2 size = m_MessageText->Layout().size + Vec2(2, 2);
    label.SetSize(size);
    m_Rect->SetSize(size + Margins);
}

/// Over a short dialog the toast would hide its title, which says what the toast is about: it rises above the ribbon.
void MessagePanel::KeepClearOfTitle()
{
    const UIManager* panels = UIManager::Instance();
    const std::vector<Ref<UIBase>> shown = panels ? panels->VisiblePanels() : std::vector<Ref<UIBase>>();
    const Node* ribbon = shown.empty() ? nullptr : Skin::RibbonOf(*shown.back());
    if (!ribbon)
        return;
    const Rect title = TitleAtRest(*shown.back(), *ribbon);
    if (!m_Rect->WorldRect().Overlaps(title))
        return;
    const Node& parent = *m_Rect->Parent();
    const float top = std::max(parent.WorldToLocal(title.min).y, parent.WorldToLocal(title.max).y);
    m_Rect->SetAnchoredPosition({0, top + GapAboveTitle + m_Rect->Size().y / 2});
}

} // namespace mahjong
