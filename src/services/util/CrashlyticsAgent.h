/// Hands logged errors, exceptions and custom keys to the crash reporter. Until that is ready they are dropped. All
/// but `Init` may be called from any thread.
#pragma once

#include <exception>
#include <string_view>

namespace mahjong::CrashlyticsAgent {

/// Starts listening to the program's log, once.
void Init();
bool IsFirebaseReady();

void Log(std::string_view text);
void LogException(std::string_view text);
void LogException(const std::exception& exception);
void SetCustomKey(std::string_view key, std::string_view value);
void SetUserId(std::string_view uid);

} // namespace mahjong::CrashlyticsAgent
