/*
 * Walks up through the levels on a timer: `OnUpdate` consumes the start flag once, and from then
 * on each tick loads the level after the current one.
 */
#include "game/level/AutoTestLevel.h"

#include "game/level/GameController.h"
#include "rules/LevelConstant.h"

#include <utility>

namespace mahjong {

void AutoTestLevel::OnUpdate()
{
    if (!std::exchange(m_IsStart, false))
        return;
    CancelInvokes();
    InvokeRepeating(Bind(this, &AutoTestLevel::TestLevel), 3s, 0.75s);
}

void AutoTestLevel::TestLevel()
{
    GameController& game = *GameController::Instance();
    const int level = game.LevelID() + 1;
    game.Load(m_GameMode, level, false);

    // `Load` sets the level number only once a start is prepared.
    const bool failed = game.LevelID() != level;
    if (failed || (m_GameMode == GameMode::Daily && level >= LevelConstant::Daily_LevelCount) ||
        (m_GameMode == GameMode::Main && level >= LevelConstant::Main_1_LevelCount))
        CancelInvokes();
}

} // namespace mahjong
