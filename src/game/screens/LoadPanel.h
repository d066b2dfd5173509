/// The first screen of every run. Behind a saying and a progress bar it makes the two main screens, asks for consent
/// once, has the features load their records, and hands over to the home screen or, the first time, to the tutorial.
#pragma once

#include "foundation/panels/UIBase.h"

namespace mahjong {

class Slider;
class Text;

class LoadPanel : public UIBase {
public:
    void Build();
    void HandleBackButtonPress() override {}

protected:
    void OnStart() override;

private:
    Routine Load();
    void ShowPercentage(float value);
    void AskForConsent();
    void OnCompleteLoad();

    Ref<Slider> m_LoadingSlider;
    Ref<Text> m_LabelBar;
    Ref<Text> m_LabelTitle; ///< The saying.
    Ref<Text> m_LabelName;  ///< Who said it.
};

} // namespace mahjong
