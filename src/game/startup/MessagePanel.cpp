/*
 * Fills, fits and places a toast, then plays its whole life as one sequence that ends by
 * destroying the node.
 */
#include "game/startup/MessagePanel.h"

#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace mahjong {

void MessagePanel::Show(std::string_view text, Seconds hold)
{
    m_MessageText->SetText(std::string(text));
    FitToText();
    m_Rect->SetAnchoredPosition({0, 260});
    KeepClearOfTitle();
    // Shrunk only now: the title check above has to measure the box at full size.
    m_Rect->SetScale(0.8f);
    Sequence(*this)
        .Append(ScaleTo(m_Rect, 1.0f, 0.2s))
        .AppendInterval(hold)
        .Append(FadeTo(Owner(), 0, 0.5s))
        .OnComplete([this] { Owner().Destroy(); });
}

} // namespace mahjong
