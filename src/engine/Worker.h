/// A background thread that runs jobs one after another. Using this rather than a bare thread keeps headless runs
/// repeatable, since on virtual time every frame waits for all workers, and lets the engine stop every thread before
/// it destroys anything that a job could touch.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mahjong {

/// Created and destroyed on the main thread. Declare it after the members that its jobs use.
class Worker {
public:
    Worker();
    ~Worker();

    /// From any thread. An exception in the job is logged. Dropped once the worker has stopped.
    void Post(std::function<void()> job);

    /// Waits until every job is done. True when there was anything to wait for.
    bool Drain();

    /// Finishes the jobs already posted and ends the thread.
    void Stop();

    /// Waits until no worker has anything left, jobs that they hand each other included.
    static void DrainAll();
    static void StopAll();

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Jobs;
    bool m_IsBusy = false;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

} // namespace mahjong
