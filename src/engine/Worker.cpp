#include "engine/Worker.h"

#include "core/Log.h"

#include <vector>

namespace mahjong {
namespace {

std::vector<Worker*> workers;

} // namespace

Worker::Worker() : m_Thread([this] { Run(); })
{
    workers.push_back(this);
}

Worker::~Worker()
{
    Stop();
    std::erase(workers, this);
}

void Worker::Post(std::function<void()> job)
{
    std::unique_lock lock(m_Mutex);
    if (m_IsStopping)
        return;
    m_Jobs.push_back(std::move(job));
    lock.unlock(); // Or the thread would wake only to wait for it.
    m_Changed.notify_all();
}

bool Worker::Drain()
{
    std::unique_lock lock(m_Mutex);
    const auto isIdle = [this] { return m_Jobs.empty() && !m_IsBusy; };
    const bool hadWork = !isIdle();
    m_Changed.wait(lock, isIdle);
    return hadWork;
}

void Worker::Stop()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
        m_Changed.notify_all();
    }
    if (m_Thread.joinable())
        m_Thread.join();
}

void Worker::DrainAll()
{
    // One quiet round is not proof: a job may have been handed to a worker that the round had already passed.
    for (int quietRounds = 0; quietRounds < 2;) {
        bool hadWork = false;
        for (Worker* worker : workers)
            hadWork |= worker->Drain();
        quietRounds = hadWork ? 0 : quietRounds + 1;
    }
}

void Worker::StopAll()
{
    DrainAll();
    for (Worker* worker : workers)
        worker->Stop();
}

void Worker::Run()
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_IsStopping || !m_Jobs.empty(); });
        if (m_Jobs.empty())
            return;
        auto job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_IsBusy = true;
        lock.unlock();

        RunGuarded(job);
        job = nullptr;

        lock.lock();
        m_IsBusy = false;
        m_Changed.notify_all();
    }
}

} // namespace mahjong
