#include "app/Templates.h"

#include "engine/resources/Resources.h"
#include "game/level/GamePanel.h"

namespace mahjong {
namespace {

/// Makes the component's `Build()` the template at a path.
template <class T>
void Add(std::string path)
{
    Resources::AddTemplate(std::move(path), TemplateOf<T>());
}

} // namespace

void AddTemplates()
{
    // Start-up

    // The board and the level
    Add<GamePanel>("Prefabs/GamePanel");

    // Screens and dialogs

    // Activity, daily puzzle and themes

    // Leaderboard, tasks, sign-in and rating

    // Ads, consent and the testers' tools
}

} // namespace mahjong
