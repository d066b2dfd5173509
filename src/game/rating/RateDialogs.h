/// The review prompt: five stars lead to thanks and later to the store's review, fewer to a request for feedback.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class ButtonTouchEffect;
class InputField;
class StarRow;
class Text;

/// Asks for one to five stars.
class RateDialog : public UIBase {
public:
    void Build();

    /// The player declines to rate.
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;

private:
    void OnStarBtn(int stars);

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<StarRow> m_Stars;
};

/// Thanks the player. Parameter: a `bool`, true after five stars.
class RateFiveDialog : public UIBase {
public:
    void Build();
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;

private:
    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnOk;
    bool isFiveStar = false;
};

/// Asks what could be better, and opens a mail with the answer. Parameter: the stars given, as an `int`.
class RateLittleDialog : public UIBase {
public:
    void Build();

protected:
    void OnShow(const PanelParams& params) override;

private:
    void OnStarBtn(int stars);
    void OnOkBtn();
    bool IsNearlyFive() const;

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<ButtonTouchEffect> m_BtnOk;
    Ref<Text> m_LabelTitle;
    Ref<Text> m_LabelDesc;
    Ref<StarRow> m_Stars;
    Ref<InputField> m_InputField;
    int starCount = 0;
};

} // namespace mahjong
