/// Loads a scene in the background, one at a time, and announces the change on the event bus.
#pragma once

#include "foundation/util/Singleton.h"

#include <memory>

namespace mahjong {

struct SceneLoad;

enum class GameScene { Load, Game };

class SceneController : public MonoSingleton<SceneController> {
public:
    /// Null while another load runs. `onComplete` runs when the scene is in, and `onFrameEnd` at the end of that frame.
    std::shared_ptr<SceneLoad> LoadScene(GameScene scene, Action onComplete = {}, Action onFrameEnd = {});

    /// The same, but the scene is held back for at least 0.6 s. Does nothing while another load runs.
    void LoadSceneWithTransitions(GameScene scene, Action onComplete = {}, Action onFrameEnd = {});

    GameScene CurrentScene() const { return m_CurrentScene; }
    GameScene LastScene() const { return m_LastScene; }

private:
    Routine FollowLoad(std::shared_ptr<SceneLoad> load, GameScene scene, Action onComplete, Action onFrameEnd);

    GameScene m_CurrentScene = GameScene::Load;
    GameScene m_LastScene = GameScene::Load;
    bool m_IsLoading = false;
};

} // namespace mahjong
