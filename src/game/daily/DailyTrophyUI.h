/// The trophy wall: the daily puzzle's month trophies on one tab, the seasons' medals on the other.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class Image;
class ScrollView;
class Text;

class DailyTrophyUI : public UIBase {
public:
    /// The panel's one parameter: the screen that opens it.
    static constexpr int FromHome = 0, FromDaily = 1, FromActivity = 2;

    void Build();
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;

private:
    static constexpr const char* ShowColorStr = "#FFF192"; ///< The label of the selected tab.
    static constexpr const char* DisColorStr = "#D49068";

    struct Tab {
        Ref<ButtonTouchEffect> button;
        Ref<Image> imageOn;
        Ref<Image> imageOff;
        Ref<Text> label;
        Ref<ScrollView> list;
        bool isFilled = false; ///< Its rows are made when it is first shown.

        void Select(bool isSelected);
    };

    static Tab BuildTab(Node& page, const std::string& name, const char* listName, const char* caption, float x);

    void OnDailyBtn() { SwitchPage(true); }
    void OnJourneyBtn() { SwitchPage(false); }
    void SwitchPage(bool isDaily);
    void ShowDaily();
    void ShowJourney();

    Ref<ButtonTouchEffect> m_BtnBack;
    Tab m_Daily;
    Tab m_Journey;
    Ref<Node> m_NoMedalsNote;
    int OpenType = FromHome;
};

} // namespace mahjong
