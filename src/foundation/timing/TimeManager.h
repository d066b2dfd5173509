/// One-shot waits and repeating timers that belong to no screen, and so outlive whoever asked for them.
#pragma once

#include "foundation/util/Singleton.h"

#include <vector>

namespace mahjong {

class TimeManager : public MonoSingleton<TimeManager> {
public:
    /// Calls back after that much game time, even if the caller has gone: make the callback with `Bind`.
    RoutineHandle WaitForAction(Seconds time, Action callback);

    /// Calls back after that many ends of frame; at once for 0.
    RoutineHandle WaitForFrameAction(unsigned frames, Action callback);

    /// Stops a wait and empties the handle.
    void StopCoroutine(RoutineHandle& wait) { wait.Stop(); }

    /// Calls back after each `period` of real time, `count` times or, for 0, without end. Ignored while a timer of an
    /// equal callback runs.
    void StartTimer(Seconds period, Action callback, int count = 0);

    /// The timer leaves at the end of the next update, in which it may still fire.
    void Clear(const Action& callback);
    void ClearAll();

protected:
    void OnUpdate() override;

private:
    struct TimeItem {
        Seconds intervalTime;
        int totalNum = 0;
        Action callback;
        Seconds startTime; ///< Real time at which the current period began.
        int useNum = 0;
        bool isDeleted = false;
    };

    std::vector<std::shared_ptr<TimeItem>> m_Items; ///< Shared, since a callback may drop the timer that runs it.
};

} // namespace mahjong
