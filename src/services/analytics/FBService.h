/// The social network's app events. Once started, it may be used from any thread.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"
#include "providers/ValueMap.h"

#include <atomic>
#include <optional>
#include <string_view>

namespace mahjong {

class FBService : public Singleton<FBService> {
public:
    void StartService(Action onInitComplete);

    /// Before the service has started, these only log an error.
    void LogEvent(std::string_view eventName, std::optional<double> valueToSum, const ValueMap& data);
    void LogSpendCredits(double valueToSum, std::string_view contentId, std::string_view contentType);
    void LogPurchase(double valueToSum, std::string_view currency, const ValueMap& data);

private:
    bool CheckStarted() const;

    std::atomic<bool> m_IsStarted = false;
};

} // namespace mahjong
