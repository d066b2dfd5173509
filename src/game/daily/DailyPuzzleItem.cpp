/*
 * Shows one day in a calendar cell and passes a click on as the day's number. Show must come
 * first, because the refresh methods read the day without checking that there is one.
 */
#include "game/daily/DailyPuzzleItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/daily/DailyPuzzleMonthData.h"

namespace mahjong {

void DailyPuzzleItem::OnCreate()
{
    m_BtnClick->AddListener(Bind(this, &DailyPuzzleItem::OnClickBtn), true, true, /*isVibrate=*/false);
}

void DailyPuzzleItem::Show(Ref<DailyPuzzleDayData> day, bool isChecked, Callback<int> onClick)
{
    m_Data = std::move(day);
    m_ClickAction = m_Data ? std::move(onClick) : nullptr;
    SetActive(bool(m_Data));
    if (!m_Data)
        return;
    m_LabelDay->SetText(std::to_string(m_Data->m_Day));
    // The order matters: RefreshLevelLockState colours the number as if the day weren't checked,
    // and SatDayChecked then puts the selected colour over it.
    RefreshCompleteState();
    RefreshLevelLockState();
    SatDayChecked(isChecked);
}

void DailyPuzzleItem::RefreshCompleteState()
{
    m_ImgComplete->SetActive(m_Data->m_IsComplete);
}

void DailyPuzzleItem::RefreshLevelLockState()
{
    m_ImgOpen->SetActive(m_Data->m_IsUnLock);
    m_LabelDay->SetColor(m_Data->m_IsUnLock ? m_UnlockColor : m_LockColor);
}

void DailyPuzzleItem::SatDayChecked(bool isChecked)
{
    m_ImgSelect->SetActive(isChecked);
    // A locked day keeps its locked colour even when it is checked.
    if (m_Data->m_IsUnLock)
        m_LabelDay->SetColor(isChecked ? m_SelectColor : m_UnlockColor);
}

void DailyPuzzleItem::OnClickBtn()
{
    if (m_Data)
        m_ClickAction(m_Data->m_Day);
}

} // namespace mahjong
