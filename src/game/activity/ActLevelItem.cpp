/*
 * Fills a map row from an ActRowInfo and finds its buttons and ways by level. ActLevelItem holds a
 * left and a right version, shows the one that row.left asks for and sends lookups there. Within a
 * version, a level's index in row.levels is also that of its button and of the way leaving it.
 */
#include "game/activity/ActLevelItem.h"

#include "engine/ui/Image.h"
#include "game/activity/ActItemWay.h"

namespace mahjong {

void ActLevelContentUI::InitUI(const ActRowInfo& row)
{
    using Direction = ActLevelBtn::Direction;
    m_Icon->SetSprite(row.decoration).SetNativeSize();
    m_LevelBtnList[0]->SetDirection(Direction::Center);
    m_LevelBtnList[1]->SetDirection(row.left ? Direction::Left : Direction::Right);

    const int count = int(m_LevelBtnList.size());
    for (int index = 0; index < count; ++index) {
        ActLevelBtn& button = *m_LevelBtnList[index];
        ActItemWay& way = *GetActItemWay(index);
        const bool hasLevel = index < std::ssize(row.levels);
        way.SetLeft(row.left);
        // With one hidden way only index 0 passes, as 0 < 2 - 1; with two, neither does.
        way.SetActive(index < count - row.hiddenWays);
        button.SetActive(hasLevel);
        if (hasLevel) {
            button.InitUI(row.levels[index], row.clickAction);
            way.UpdateUI(row.levels[index].m_State == ActLevelData::State::Pass);
        }
    }
}

ActItemWay* ActLevelContentUI::GetActItemWay(int index) const
{
    return index == 0 ? m_ActItemWay1.Get() : index == 1 ? m_ActItemWay2.Get() : nullptr;
}

int ActLevelContentUI::IndexOf(int level) const
{
    for (int index = 0; index < std::ssize(m_LevelBtnList); ++index) {
        // A button that was switched off keeps the level it showed before, so it must not match.
        if (m_LevelBtnList[index]->IsActive() && m_LevelBtnList[index]->GetLevel() == level)
            return index;
    }
    return -1;
}

ActLevelBtn* ActLevelContentUI::GetActLevelBtn(int level) const
{
    const int index = IndexOf(level);
    return index < 0 ? nullptr : m_LevelBtnList[index].Get();
}

void ActLevelContentUI::HideAllBtnEffect()
{
    for (const Ref<ActLevelBtn>& button : m_LevelBtnList)
        button->HideAllEffect();
}

void ActLevelItem::InitUI(const ActRowInfo& row)
{
    // Shown() chooses by this field, so it is set before the row is filled.
    m_Left = row.left;
    SetActive(true);
    m_LeftUI->SetActive(m_Left);
    m_RightUI->SetActive(!m_Left);
    Shown().InitUI(row);
}

void ActLevelItem::HideAllBtnEffect()
{
    // Both versions, because the hidden one may be shown when the row is filled again.
    m_LeftUI->HideAllBtnEffect();
    m_RightUI->HideAllBtnEffect();
}

} // namespace mahjong
