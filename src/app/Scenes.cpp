#include "app/Scenes.h"

#include "engine/resources/SceneLoader.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace mahjong {
namespace {

/// A blank screen to stand between two other scenes.
void BuildLoadScene()
{
    Node::CreateRoot("Canvas").Add<Canvas>();
}

void BuildGameScene()
{
    Node::CreateRoot("Canvas").Add<Canvas>();
}

void BuildEditorScene()
{
    Node::CreateRoot("Canvas").Add<Canvas>();
}

} // namespace

void AddScenes()
{
    SceneLoader::Add(std::string(LoadSceneName), BuildLoadScene);
    SceneLoader::Add(std::string(GameSceneName), BuildGameScene);
    SceneLoader::Add(std::string(EditorSceneName), BuildEditorScene);
}

} // namespace mahjong
