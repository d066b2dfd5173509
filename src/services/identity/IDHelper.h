/// The user's UUID, which the backend derives from the uid in the same way.
#pragma once

#include <string>
#include <string_view>

namespace mahjong::IDHelper {

/// Spells out a short key and digests a long one. Empty for an empty key.
std::string GenUUID(std::string_view key);

/// The prefix, zeros, and the key's character codes. Empty when they don't fit.
std::string MakeNuboKeyUUID(std::string_view key, std::string_view prefix = {});

/// From the key's MD5 digest, with the first three fields in little-endian order.
std::string MakeUUIDV5(std::string_view key);

} // namespace mahjong::IDHelper
