/// The facade's access to remote configuration. Before `NuboSDK::Init`, every getter gives its default.
#pragma once

#include "services/remote/NuboConfigValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mahjong::NuboSDK {

bool IsRemoteReady();

/// Returns at once; the outcome arrives through `Callbacks::Remote::OnRemoteFetchComplete`.
void FetchAllRemote();

std::string GetRemoteString(std::string_view key, std::string_view defaultValue = {});
int GetRemoteInt(std::string_view key, int defaultValue = 0);
std::int64_t GetRemoteLong(std::string_view key, std::int64_t defaultValue = 0);
double GetRemoteDouble(std::string_view key, double defaultValue = 0);
float GetRemoteFloat(std::string_view key, float defaultValue = 0);
bool GetRemoteBool(std::string_view key, bool defaultValue = false);

NuboConfigValue GetConfigValue(std::string_view key);

/// What fetches have brought, in this run or an earlier one.
NuboConfigValues GetUpdatedConfigValues();

} // namespace mahjong::NuboSDK
