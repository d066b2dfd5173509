#include "app/Scenes.h"

#include "editor/PanelLevelGenerator.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/UIManager.h"
#include "foundation/util/ScreenAdapter.h"
#include "foundation/widgets/FPSDisplay.h"
#include "foundation/widgets/ScreenshotHandler.h"
#include "game/data/DataManager.h"
#include "game/reporting/AdsCdManager.h"
#include "game/screens/ConsentDialog.h"
#include "game/startup/GameManager.h"
#include "providers/Providers.h"

namespace mahjong {
namespace {

/// A blank screen to stand between two other scenes.
void BuildLoadScene()
{
    Node::CreateRoot("Canvas").Add<Canvas>();
}

/// The managers last for the whole run, so this builds them only once.
void BuildGameScene()
{
    if (GameManager::Instance())
        return;
    Providers::Instance().askForConsent = &ConsentDialog::Ask;
    Node& canvas = Node::CreateRoot("Canvas");
    canvas.KeepAcrossScenes();
    canvas.Add<Canvas>();
    canvas.Add<ScreenAdapter>();

    // Components start in this order, so the language is chosen before the loading screen picks its saying.
    canvas.AddChild("GameManager").Add<GameManager>();
    canvas.AddChild("AudioManager").Add<AudioManager>(&DataManager::GetAudioClip);
    canvas.AddChild("DataManager").Add<DataManager>();
    canvas.AddChild("AdsCdManager").Add<AdsCdManager>();
    canvas.AddChild("UIManager").Stretch().Add<UIManager>();
    canvas.AddChild("FPSDisplay").Add<FPSDisplay>().size = 40;
    canvas.AddChild("ScreenshotHandler").Add<ScreenshotHandler>();
}

void BuildEditorScene()
{
    using LevelEditor::PanelLevelGenerator;
    Node& canvas = Node::CreateRoot("Canvas");
    canvas.Add<Canvas>(PanelLevelGenerator::ReferenceSize);
    Instantiate<PanelLevelGenerator>(canvas, "PanelLevelGenerator");
}

} // namespace

void AddScenes()
{
    SceneLoader::Add(std::string(LoadSceneName), BuildLoadScene);
    SceneLoader::Add(std::string(GameSceneName), BuildGameScene);
    SceneLoader::Add(std::string(EditorSceneName), BuildEditorScene);
}

} // namespace mahjong
