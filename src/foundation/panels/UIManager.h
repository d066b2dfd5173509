/// Opens and closes panels by path, keeps them in their layers, and sends the back key to the topmost one.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/panels/UIPath.h"
#include "foundation/util/Singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Sits on a node that covers the canvas. It makes the layers below that and opens the loading screen, if there is one.
class UIManager : public Component, public SceneInstance<UIManager> {
public:
    /// Opens a panel with any number of parameters, or returns the one that is open as it is. Empty when there is no
    /// such template. `ShowUI(path).As<SomeDialog>()` gives the panel's own type.
    template <class... Values>
    Ref<UIBase> ShowUI(std::string_view path, Values&&... values)
    {
        return Open(path, PanelParams::Of(std::forward<Values>(values)...));
    }

    /// Opens a panel now or, while one of that path is open, when its turn has come. `onShown` then gets the panel.
    void ShowUIInTurn(std::string_view path, PanelParams params, Callback<UIBase&> onShown = {});

    /// The panel stops counting as open at once, and is destroyed when its way out ends.
    void CloseUI(std::string_view path, bool isAni = true);
    void CloseUI(const UIBase& panel);

    Ref<UIBase> GetUI(std::string_view path) const;

    /// The open panels that are active, topmost last.
    std::vector<Ref<UIBase>> VisiblePanels() const;

    /// Opens the settings dialog, unless some dialog is on screen.
    void ShowPauseDialog();

    /// For the screens that stay open and are entered and left: puts one on the back-key stack, or takes it off.
    void PushTopUI(const UIBase& panel);
    void PopTopUI(const UIBase& panel);
    /// Whether the back key would go to that panel.
    bool IsOnTop(std::string_view path) const { return !m_UIPathStack.empty() && m_UIPathStack.back() == path; }

    void HandleBackButtonPress();

    /// Keeps taps and the back key from every panel, until the node that it returns is destroyed.
    Ref<Node> HoldInput();
    bool IsInputHeld() const { return m_Holds->ChildCount() > 0; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct WaitingPanel {
        std::string path;
        PanelParams params;
        Callback<UIBase&> onShown;
    };

    Ref<UIBase> Open(std::string_view path, const PanelParams& params);
    Ref<UIBase> Create(std::string_view path);
    void Forget(std::string_view path);
    void OpenNextInTurn();
    Node& LayerOf(UIType type) const;

    Ref<Node> m_UI;
    Ref<Node> m_UpUI;
    Ref<Node> m_Dailog;
    Ref<Node> m_UpDailog;
    Ref<Node> m_Holds; ///< Over all the layers: a child for each hold on input.

    std::map<std::string, Ref<UIBase>, std::less<>> m_UIDict; ///< The open panels.
    std::vector<std::string> m_UIPathStack;                   ///< The last one gets the back key.
    std::vector<WaitingPanel> m_Waiting;                      ///< Oldest first.
};

} // namespace mahjong
