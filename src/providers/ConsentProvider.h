/// The library that asks the player for privacy consent where the law wants it, and keeps the answer.
#pragma once

#include "providers/AnalyticsProviders.h"

#include <string>
#include <string_view>

namespace mahjong {

namespace ConsentStatusCode {
inline constexpr int NOT_AVAILABLE = -100;
inline constexpr int UNKNOWN = 0;
inline constexpr int NOT_REQUIRED = 1;
inline constexpr int REQUIRED = 2;
inline constexpr int OBTAINED = 3;
} // namespace ConsentStatusCode

/// Where a test device pretends to be.
namespace ConsentDebugGeography {
inline constexpr int DEBUG_GEOGRAPHY_DISABLED = 0;
inline constexpr int DEBUG_GEOGRAPHY_EEA = 1;
inline constexpr int DEBUG_GEOGRAPHY_NOT_EEA = 2;
} // namespace ConsentDebugGeography

/// Shows the question, and answers with whether the player agreed.
using ConsentQuestion = Callback<Callback<bool>>;

class IConsentAgent {
public:
    virtual ~IConsentAgent() = default;

    virtual void Init(NativeReceiver receiver) = 0;

    /// Answers with one "gdpr" message that has a "status" and a "msg". The geography counts only when `deviceId`
    /// names a test device.
    virtual void RequestGDPR(std::string_view deviceId, int debugGeography) = 0;

    /// A "0" or a "1" for each purpose; empty outside the EEA.
    virtual std::string GetPurposesValue() = 0;
};

} // namespace mahjong
