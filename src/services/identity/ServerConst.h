/// Where the publisher's backend is, and the names that it goes by.
#pragma once

#include <string>
#include <string_view>

namespace mahjong::ServerConst {

inline constexpr std::string_view HeaderAppId = "X-APP-ID";
inline constexpr std::string_view HeaderDeviceInfo = "X-DEVICE-INFO";
inline constexpr std::string_view HeaderUid = "X-UID";
inline constexpr std::string_view HeaderAccessToken = "X-ACCESS-TOKEN";

inline constexpr std::string_view API_AUTH_SECRET = "auth/api/v1/tokens/provider/secret";
inline constexpr std::string_view API_AUTH_RENEW_TOKEN = "auth/api/v1/renewals/token";
inline constexpr std::string_view API_AUTH_RENEW_FIREBASE = "auth/api/v1/renewals/firebase";
inline constexpr std::string_view API_DEVICE_UPLOAD = "device/api/v1/devices";

/// The setting "backend_url", safe or not.
std::string BaseUrl();

/// False when no backend is set, or an unsafe one. Then no request is made.
bool HasBackend();

std::string GetFullUrl(std::string_view path);

} // namespace mahjong::ServerConst
