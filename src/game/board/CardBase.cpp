/*
 * Stores a tile's face, picture and kind, and takes its icon out of the pointer's reach on
 * request.
 */
#include "game/board/CardBase.h"

#include "engine/ui/Image.h"

namespace mahjong {

void CardBase::Init(int value, int specialValue, CardType cardType)
{
    m_Value = value;
    m_SpecialValue = specialValue;
    m_CurCardType = cardType;
}

void CardBase::DisableCardClick()
{
    m_Icon->SetHitTarget(false);
}

} // namespace mahjong
