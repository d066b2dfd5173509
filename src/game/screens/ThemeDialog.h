/// Lets the player choose among the unlocked backgrounds and tile styles. A pick is stored at once; a level in play
/// takes it on when the dialog closes.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/themes/ThemeModel.h"

#include <vector>

namespace mahjong {

class Button;
class ButtonTouchEffect;
class Image;
class ScrollView;

class ThemeDialog : public UIBase {
public:
    void Build();
    void CloseSelfUI() override;

private:
    /// How far each tab lies from the middle.
    static constexpr float TabX = 193.3f;

    struct Choice {
        Ref<Button> button;
        Ref<Image> selection;
        Ref<Node> lock;
    };
    using Choices = std::vector<Choice>; ///< By theme number.

    void OnShow(const PanelParams& params) override;
    void OnClosing() override;

    void BindChoices(const Choices& choices, const std::vector<int>& unlocked, int kind);
    void OnTabBtn(int kind);
    void OnThemeBtn(int kind, int index);
    void RefreshTabs();
    void RefreshSelection();

    void BuildTabs(Node& bar);
    static Choice AddChoice(ScrollView& list, std::string name, std::string_view picture, std::string_view caption);

    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<Button> m_BtnBg;
    Ref<Image> m_ImgBgOff;
    Ref<Button> m_BtnTile;
    Ref<Image> m_ImgTileOff;
    Ref<Image> m_ImgOn; ///< Slides to the open tab.
    Ref<ScrollView> m_ListBg;
    Ref<ScrollView> m_ListTile;
    Ref<ButtonTouchEffect> m_BtnConfirm;
    Choices m_Backgrounds;
    Choices m_TileStyles;

    int themeState = ThemeState::Background; ///< The open tab.
    int preBgTheme = 0;                      ///< These two as they were when the dialog opened.
    int preStyle = 0;
};

} // namespace mahjong
