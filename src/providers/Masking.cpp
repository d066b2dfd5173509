#include "providers/Masking.h"

#include "core/Strings.h"

#include <algorithm>

namespace mahjong {

std::string StringExtensions::ToSecretString(std::string_view value, int maxVisible)
{
    std::u32string characters = DecodeUtf8(value);
    const int visible = std::ssize(characters) > 2 * std::int64_t(maxVisible) ? std::max(maxVisible, 0) : 0;
    std::fill(characters.begin() + visible, characters.end() - visible, U'*');
    return EncodeUtf8(characters);
}

std::string LoggableProperty(std::string_view key, std::string_view value)
{
    return key == "device_id" ? StringExtensions::ToSecretString(value) : std::string(value);
}

} // namespace mahjong
