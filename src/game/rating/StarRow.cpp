/*
 * Ties five buttons to one callback by their star number, and switches each between its lit and
 * its unlit picture.
 */
#include "game/rating/StarRow.h"

#include "engine/text/Localization.h"
#include "foundation/widgets/ButtonTouchEffect.h"

namespace mahjong {

void StarRow::Listen(const Callback<int>& onRated)
{
    const bool isRightToLeft = Localization::CurrentLanguageCode() == "ar";
    for (int star = 1; star <= StarCount; ++star) {
        ButtonTouchEffect& button = *m_BtnStarLists[star - 1];
        button.AddListener(onRated, star);
        // Moving stars 1 to 5 to the front in turn leaves 5 4 3 2 1 from the left, and each keeps
        // its number.
        if (isRightToLeft)
            button.Owner().SetAsFirstSibling();
    }
}

void StarRow::Show(int count)
{
    for (int star = 1; star <= StarCount; ++star) {
        const Node& button = m_BtnStarLists[star - 1]->Owner();
        // Show(3) lights stars 1 to 3, and Show(0) none.
        button.Find("star_on")->SetActive(star <= count);
        button.Find("star_off")->SetActive(star > count);
    }
}

} // namespace mahjong
