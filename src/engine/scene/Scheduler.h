/// Keeps the scene's running routines and resumes them when their waits are over.
#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mahjong {

class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, std::optional<Cancellation> cancellation = {});

    /// Begins a frame: what waited for the previous one's end or for any time at all may be resumed from now on.
    void Advance(Seconds delta);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Clear();

    Seconds Elapsed() const { return m_Elapsed; }
    std::uint64_t Frame() const { return m_Frame; }

private:
    void ResumeWhere(bool atEndOfFrame);
    bool IsDue(const RoutineState& state) const;
    void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_Routines; ///< In the order they were started.
    Seconds m_Elapsed{0};
    std::uint64_t m_Frame = 0;
};

/// A routine that makes one call after `delay` and then, when there is a period, another after each period.
Routine CallLater(Action action, Seconds delay, std::optional<Seconds> period = {});

} // namespace mahjong
