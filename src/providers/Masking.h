/// Keeps secrets out of logs and reports.
#pragma once

#include <string>
#include <string_view>

namespace mahjong {

namespace StringExtensions {

/// Keeps `maxVisible` characters at each end and stars the rest; a text too short for that is starred whole.
std::string ToSecretString(std::string_view value, int maxVisible = 3);

} // namespace StringExtensions

/// A user property's value as it may be written down. The device id is what the backend login rests on.
std::string LoggableProperty(std::string_view key, std::string_view value);

/// A remote-configuration value as it may be shown: "sdk_key" and "fb_client_token" are masked, as the value's own key
/// and anywhere inside its JSON. A text that names one of them and is not JSON is masked whole.
std::string LoggableRemoteValue(std::string_view key, std::string_view value);

} // namespace mahjong
