/*
 * Runs delayed calls in two ways. One-shot waits become routines hosted by this object, while
 * repeating timers sit in `m_Items`, where each update checks them against real time. Clearing a
 * single timer only marks it, and the sweep that ends the update removes it.
 */
#include "foundation/timing/TimeManager.h"

#include "core/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace mahjong {

namespace {

Routine CallAfterFrames(unsigned frames, Action callback)
{
    for (unsigned frame = 0; frame < frames; ++frame)
        co_await EndOfFrame();
    callback();
}

} // namespace

RoutineHandle TimeManager::WaitForAction(Seconds time, Action callback)
{
    return Invoke(std::move(callback), time);
}

RoutineHandle TimeManager::WaitForFrameAction(unsigned frames, Action callback)
{
    return StartRoutine(CallAfterFrames(frames, std::move(callback)));
}

void TimeManager::StartTimer(Seconds period, Action callback, int count)
{
    const auto isSame = [&](const auto& item) { return item->callback == callback; };
    if (period > 0s && callback && std::ranges::none_of(m_Items, isSame))
        m_Items.push_back(std::make_shared<TimeItem>(TimeItem{period, count, std::move(callback), Time::Real()}));
}

void TimeManager::Clear(const Action& callback)
{
    // Marks instead of erasing, since a callback may call this while `OnUpdate` walks the list by
    // index.
    for (const auto& item : m_Items)
        item->isDeleted |= item->callback == callback;
}

void TimeManager::ClearAll()
{
    m_Items.clear();
}

void TimeManager::OnUpdate()
{
    // By index, since a callback may start and clear timers.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        // The copied pointer keeps the item alive if its callback empties the list.
        const auto item = m_Items[i];
        if (Time::Real() - item->startTime < item->intervalTime)
            continue;
        RunGuarded(item->callback);
        // The next period starts now, so missed ones are not made up: after a stall of 3.5 s, a 1
        // s timer fires once.
        item->startTime = Time::Real();
        // The first call compares 1, so a total of 0 doesn't match and the timer goes on.
        item->isDeleted |= ++item->useNum == item->totalNum;
    }
    std::erase_if(m_Items, [](const auto& item) { return item->isDeleted || item->callback.IsOrphaned(); });
}

} // namespace mahjong
