/*
 * Keeps a bounded queue for each sender, separately for events and properties. Pushing drops the
 * oldest records to make room and then tells listeners on the main thread, while popping hands a
 * record to the caller and raises nothing. One mutex guards the queues and the limit.
 */
#include "services/analytics/AnalyticRecordManager.h"

#include "engine/Time.h"
#include "providers/Masking.h"
#include "services/analytics/AdImpressionEvent.h"

namespace mahjong {

void AnalyticRecordManager::InitRecorder(int maxRecordCount)
{
    // The limit is set before the ready flag, so the first recorded item already meets the new
    // one.
    const std::lock_guard lock(m_Mutex);
    if (maxRecordCount >= 1)
        m_MaxRecordCount = std::size_t(maxRecordCount);
    m_IsReady = true;
}

template <class Record>
void AnalyticRecordManager::Push(Queues<Record>& queues, Record record, Multicast<const Record&>& onPush,
                                 Multicast<const Record&>& onPop)
{
    std::vector<Record> dropped;
    {
        const std::lock_guard lock(m_Mutex);
        auto& queue = queues[record.sender];
        // Loops because the limit may have been lowered: with 500 records and a new limit of 100,
        // the next push drops 401 and ends at 100.
        for (; queue.size() >= m_MaxRecordCount; queue.pop_front())
            dropped.push_back(std::move(queue.front()));
        queue.push_back(record);
    }
    // Runs after the lock is released, so a listener may pop or push without deadlock. It owns its
    // copies, since the queue may have changed by the time it runs on the main thread. Dropped
    // records are reported before the new one.
    const Action tell = Bind(this, [&onPush, &onPop, dropped = std::move(dropped), record = std::move(record)] {
        for (const Record& old : dropped)
            onPop.Raise(old);
        onPush.Raise(record);
    });
    if (IsMainThread())
        tell();
    else
        RunOnMainThread(tell);
}

template <class Record>
Record AnalyticRecordManager::Pop(Queues<Record>& queues, AnalyticSender sender)
{
    const std::lock_guard lock(m_Mutex);
    auto& queue = queues[sender];
    if (queue.empty())
        return {};
    Record oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void AnalyticRecordManager::PushEvent(std::string_view name, const ValueMap& data, int priority, AnalyticSender sender)
{
    if (m_IsReady)
        Push(m_Events, {std::string(name), data, priority, sender, Time::LocalNow()}, OnPushEvent, OnPopEvent);
}

void AnalyticRecordManager::PushEvent(const AdjustAdImpressionEvent& impression)
{
    // Goes through the general overload, so the ready check and the time stamp apply here too.
    PushEvent("ad_impression",
              {{"eventName", impression.eventName},
               {"value", impression.value},
               {"currency", impression.currency},
               {"adPlatform", impression.adPlatform},
               {"adSource", impression.adSource},
               {"adFormat", impression.adFormat},
               {"adUnitId", impression.adUnitId},
               {"adPlacement", impression.adPlacement},
               {"adCreativeId", impression.adCreativeId}},
              int(EventPriority::Default), AnalyticSender::Adjust);
}

void AnalyticRecordManager::PushProperty(std::string_view key, std::string_view value, AnalyticSender sender)
{
    if (m_IsReady) {
        // Stores what LoggableProperty returns, the same form that the logs show, instead of the
        // value as given.
        Push(m_Properties, {std::string(key), LoggableProperty(key, value), sender, Time::LocalNow()}, OnPushProperty,
             OnPopProperty);
    }
}

RecordEvent AnalyticRecordManager::PopEvent(AnalyticSender sender)
{
    return Pop(m_Events, sender);
}

RecordProperty AnalyticRecordManager::PopProperty(AnalyticSender sender)
{
    return Pop(m_Properties, sender);
}

} // namespace mahjong
