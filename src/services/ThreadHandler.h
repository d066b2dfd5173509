/// What the facade ticks every frame, and the queue that hands work to the main thread.
#pragma once

#include "core/Callback.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

namespace mahjong {

enum class UpdaterState { Prepare, Running, Pause, Kill };

class IUpdater {
public:
    virtual ~IUpdater() = default;

    virtual UpdaterState State() const = 0;
    virtual void Start() = 0;

    /// Once a frame, while the state is `Running`.
    virtual void OnUpdate() = 0;
};

class ThreadHandler final : public IUpdater {
public:
    UpdaterState State() const override { return m_State; }
    void Start() override { m_State = UpdaterState::Running; }

    /// Runs the actions, those that they add included. After one that throws, the rest wait for the next frame.
    void OnUpdate() override;

    /// From any thread.
    void AddAction(Action action);

private:
    std::optional<Action> TakeOldest();

    std::atomic<UpdaterState> m_State = UpdaterState::Prepare;
    std::mutex m_Mutex;
    std::deque<Action> m_Actions;
};

} // namespace mahjong
