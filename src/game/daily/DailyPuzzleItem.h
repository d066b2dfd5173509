/// One day's cell in the calendar.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class ButtonTouchEffect;
class DailyPuzzleDayData;
class Image;
class Text;

class DailyPuzzleItem : public Component {
public:
    void Build();

    /// Without a day the cell is hidden. `onClick` gets the day's number.
    void Show(Ref<DailyPuzzleDayData> day, bool isChecked = false, Callback<int> onClick = {});
    void RefreshCompleteState();
    void RefreshLevelLockState();
    void SatDayChecked(bool isChecked);

protected:
    void OnCreate() override;

private:
    void OnClickBtn();

    Ref<ButtonTouchEffect> m_BtnClick;
    Ref<Image> m_ImgOpen; ///< The raised tile of a day that can be played.
    Ref<Image> m_ImgComplete;
    Ref<Image> m_ImgSelect;
    Ref<Text> m_LabelDay;
    Color m_LockColor, m_UnlockColor, m_SelectColor;

    Ref<DailyPuzzleDayData> m_Data;
    Callback<int> m_ClickAction;
};

} // namespace mahjong
