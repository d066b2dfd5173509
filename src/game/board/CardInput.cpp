/*
 * Turns the pointer events of one tile into taps and drags, and hands their outcome to the
 * CardController. An accepted press sets m_IsPressed, without which neither a release nor the
 * start of a drag has any effect on the tile. A drag sets m_IsDragged, which keeps the release
 * from counting as a tap as well.
 */
#include "game/board/Card.h"

#include "game/board/CardController.h"
#include "game/board/CardGroup.h"
#include "game/board/GuideController.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"

#include <utility>

namespace mahjong {

void Card::OnPointerDown(const PointerEvent&)
{
    // Cleared before any check, so a refused press leaves nothing for the release or a drag to act
    // on.
    m_IsPressed = false;
    GuideController& guide = GuideController::Instance();
    if (m_State != CardState::Active || (guide.IsGuide() && !guide.IsGuideClick(*this)))
        return;
    if (guide.IsGuide() && guide.guideStep() == 0)
        AnalyticsManager::Instance().GuideTapLogEvent(PlayerDataModule::Instance().GameGuideStep(), m_Place.x < 0);

    // A covered tile only reports the tap; it never counts as pressed.
    if (m_IsCover) {
        CardController::Instance()->ClickCoverCard(*this);
        return;
    }
    if (!IsCanTouch())
        return;
    if (m_IsLifted)
        ResetPos();
    m_IsPressed = true;
    guide.SetGuildObjState(false, 0);
    CardController::Instance()->PressCard(*this);
}

void Card::OnPointerUp(const PointerEvent&)
{
    CardController& board = *CardController::Instance();
    // Called even when the press was refused.
    board.LiftFinger();
    if (!std::exchange(m_IsPressed, false))
        return;
    GuideController::Instance().OnNextCardPoint();
    if (!IsCanTouch() || m_IsDragged)
        return;
    PlayClickAnimation();
    board.OnTouchUp();
}

void Card::PlayClickAnimation()
{
    if (const float nudge = CardController::Instance()->GetClickPosOffsetDis(*this); nudge != 0) {
        KillTween();
        DOLocalMove(GetOriPos() + Vec2(nudge, 0), 0.2s);
    } else {
        Sequence(m_Body).Append(ScaleTo(m_Body, 0.9f, 0.1s)).Append(ScaleTo(m_Body, 1, 0.1s));
    }
}

void Card::OnBeginDrag(const PointerEvent&)
{
    if (!m_IsPressed || !IsCanTouch() || GuideController::Instance().IsGuide())
        return;
    KillTween();
    m_IsDragged = true;
    // Out of its layer and last among the board's children, the tile is drawn over every layer
    // while it is dragged.
    SetParent(CardController::Instance()->cardGroup()->Owner());
    SetAsLastSibling(true);
}

void Card::OnDrag(const PointerEvent& event)
{
    if (m_IsDragged && IsCanTouch())
        SetWorldPos(event.position);
}

void Card::OnEndDrag(const PointerEvent&)
{
    if (!std::exchange(m_IsDragged, false))
        return;
    // A tile that isn't taken by the drop glides home first; ResetPos waits for the end of the
    // move.
    if (!IsCanTouch() || !CardController::Instance()->DropCard(*this))
        DOLocalMove(GetOriPos(), 0.4s).OnComplete([this] { ResetPos(); });
}

} // namespace mahjong
