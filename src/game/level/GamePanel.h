/// The panel that carries the game screen. It is made once, and then only shown and hidden.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"
#include "rules/GameMode.h"

namespace mahjong {

class GameController;

class GamePanel : public UIBase, public SceneInstance<GamePanel> {
public:
    /// Opens the screen on the current level of a mode, and starts that level.
    static void Play(GameMode mode);

    void Build();

    /// Shows the screen, prepared for the stored mode; the caller then starts the level through `GameController`.
    void OpenUI();
    /// Clears the board and hides the screen.
    void CloseUI();

    void HandleBackButtonPress() override;

    /// The next return from the background may open the pause dialog. Cleared before an interstitial.
    bool m_IsShowPause = true;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Ref<GameController> m_Controller;
};

} // namespace mahjong
