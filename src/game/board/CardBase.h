/// The face of a tile: what it matches and the pictures that show it.
#pragma once

#include "engine/scene/Component.h"
#include "rules/CardConstant.h"

namespace mahjong {

class Image;

class CardBase : public Component {
public:
    /// `specialValue` is the picture of a flower or season; 0 leaves the choice to the next `SetThemeChange`.
    virtual void Init(int value, int specialValue, CardType cardType);

    /// Takes the pictures of the stored tile style.
    virtual void SetThemeChange() = 0;

    int Value() const { return m_Value; } ///< 1 to 36; equal values match.
    bool IsSpecial() const { return CardConstant::IsSpecialFace(m_Value); }
    int SpecialValue() const { return m_SpecialValue; }
    CardType GetCardType() const { return m_CurCardType; }

    void DisableCardClick();

protected:
    int m_SpecialValue = 0;
    Ref<Image> m_Icon; ///< The whole tile with its face, and what the pointer hits.
    Ref<Image> m_ImgShadowFront;

private:
    int m_Value = 0;
    CardType m_CurCardType = CardType::None;
};

} // namespace mahjong
