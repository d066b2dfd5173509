#include "game/skin/Skin.h"
#include "game/startup/MessagePanel.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr float WidestText = 860;
constexpr Vec2 Margins{140, 84};

} // namespace

void MessagePanel::Build()
{
    m_Rect = Skin::AddPanel(Owner(), "m_Rect", "skin/toast", {0, 0, WidestText, 140});
    m_MessageText = Skin::AddLabel(*m_Rect, "MessageText", {}, Skin::LightBody);
}

void MessagePanel::FitToText()
{
    const float width = std::min(m_MessageText->PreferredWidth() + 2, WidestText);
    const Vec2 size{width, m_MessageText->PreferredSize(width).y + 2};
    m_MessageText->Owner().SetSize(size);
    m_Rect->SetSize(size + Margins);
}

} // namespace mahjong
