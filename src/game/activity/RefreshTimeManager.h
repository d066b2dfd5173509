/// The one-second tick that the activity's countdowns share. It runs only while somebody listens.
#pragma once

#include "game/activity/ActMonoSingleton.h"

namespace mahjong {

class RefreshTimeManager : public ActMonoSingleton<RefreshTimeManager> {
public:
    /// Calls the listener now and at every tick; adding it again only calls it. Listeners may come and go in a tick.
    void AddTimeChangeAction(const Action& action);
    void RemoveTimeChangeAction(const Action& action);

    /// For a listener's last moments, when the manager itself may have gone.
    static void Forget(const Action& action);

private:
    void Tick();

    Multicast<> m_UpdateTimeAction;
    RoutineHandle m_NextTick;
    bool m_LoopTime = false;
};

} // namespace mahjong
