/// Base of every screen and dialog: its layer, its way in and out, and the hooks that a panel overrides.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/panels/PanelParams.h"

#include <string>
#include <vector>

namespace mahjong {

/// The layers, from the bottom up. A `Message` lies with the upper dialogs and is replaced when it is opened again.
enum class UIType { UI, UpUI, Dailog, UpDailog, Message };

enum class PanelShowType { None, InOutBack, Largen, Spread, Fade, OutBackInCubic, OutBackFade };

/// What the scripts of screens derive from; it adds nothing to a component.
class Base : public Component {};

/// A panel's `Build()` finds its root node stretched over the screen, and sets `UiType`, `ShowType` and `m_Content`.
class UIBase : public Base {
public:
    virtual void HandleBackButtonPress() { CloseSelfUI(); }
    virtual void CloseSelfUI();
    virtual void SetBackClickState(bool state) { m_BackIsClick = state; }
    bool BackIsClick() const { return m_BackIsClick; }

    void ResiterCallback(const std::vector<Action>& callbacks) { OnResiterCallback(callbacks); }

    /// From the moment it is asked to close. A closing panel takes no input.
    bool IsClosing() const { return m_IsClosing; }

    PanelShowType ShowType = PanelShowType::None;
    UIType UiType = UIType::Dailog;
    std::string PanelPath;        ///< What it was opened by.
    Ref<Node> m_Content;          ///< The part that moves and scales. Without one the panel is not animated.
    Multicast<> OnCloseOverEvent; ///< Raised once, just before the panel is destroyed.

protected:
    virtual void OnShow(const PanelParams& /*params*/) {}
    virtual void OnShowOver() {}

    /// Runs for every panel as it begins to close, animated or not.
    virtual void OnClosing() {}
    /// May append to the way out. Only animated panels have one.
    virtual void OnClose(Sequence /*exit*/) {}
    virtual void OnCloseOver() {}
    virtual void OnResiterCallback(const std::vector<Action>& /*callbacks*/) {}

private:
    friend class UIManager;

    void Show(const PanelParams& params);
    void Close(bool isAni);
    void AddEntry(const Sequence& entry);
    void AddExit(const Sequence& exit);
    void DoClose();
    bool IsAnimated() const { return m_Content && ShowType != PanelShowType::None; }

    Sequence m_Entry;
    bool m_BackIsClick = false;
    bool m_IsClosing = false;
};

} // namespace mahjong
