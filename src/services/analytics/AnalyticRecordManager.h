/// The most recent events and user properties that each sink has sent, for testers. Safe to use from any thread; its
/// events are raised on the main one.
#pragma once

#include "core/Callback.h"
#include "core/DateTime.h"
#include "foundation/util/Singleton.h"
#include "providers/ValueMap.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace mahjong {

struct AdjustAdImpressionEvent;

enum class AnalyticSender { Unknown, Nubo, Firebase, Adjust, Facebook };

struct RecordEvent {
    std::string eventName;
    ValueMap data;
    int priority = 0;
    AnalyticSender sender = AnalyticSender::Unknown;
    DateTime recordTime; ///< Local.
};

struct RecordProperty {
    std::string key;
    std::string value;
    AnalyticSender sender = AnalyticSender::Unknown;
    DateTime recordTime; ///< Local.
};

class AnalyticRecordManager : public Singleton<AnalyticRecordManager> {
public:
    /// Nothing is recorded before this. A count below 1 keeps the present one.
    void InitRecorder(int maxRecordCount = 0);

    void PushEvent(std::string_view name, const ValueMap& data, int priority, AnalyticSender sender);
    void PushEvent(const AdjustAdImpressionEvent& impression);
    void PushProperty(std::string_view key, std::string_view value, AnalyticSender sender);

    /// The oldest record; an empty one when there is none.
    RecordEvent PopEvent(AnalyticSender sender);
    RecordProperty PopProperty(AnalyticSender sender);

    Multicast<const RecordEvent&> OnPushEvent;
    Multicast<const RecordEvent&> OnPopEvent; ///< With a record that had to make room.
    Multicast<const RecordProperty&> OnPushProperty;
    Multicast<const RecordProperty&> OnPopProperty;

private:
    template <class Record>
    using Queues = std::map<AnalyticSender, std::deque<Record>>;

    template <class Record>
    void Push(Queues<Record>& queues, Record record, Multicast<const Record&>& onPush, Multicast<const Record&>& onPop);
    template <class Record>
    Record Pop(Queues<Record>& queues, AnalyticSender sender);

    std::atomic<bool> m_IsReady = false;
    std::mutex m_Mutex;
    std::size_t m_MaxRecordCount = 500; ///< For each sender and kind.
    Queues<RecordEvent> m_Events;
    Queues<RecordProperty> m_Properties;
};

} // namespace mahjong
