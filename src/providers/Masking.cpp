/*
 * Replaces secrets with asterisks in texts bound for the log, judging by the key, by the value's
 * own text, and by the members of any JSON inside it.
 */
#include "providers/Masking.h"

#include "core/Json.h"
#include "core/Strings.h"

#include <algorithm>

namespace mahjong {
namespace {

bool NamesSecret(std::string_view text)
{
    const std::string lower = ToLower(text);
    return lower.find("sdk_key") != std::string::npos || lower.find("fb_client_token") != std::string::npos;
}

// Calls `LoggableRemoteValue` for strings, which may call back here, so JSON packed in a string is
// masked as well.
void MaskSecretsIn(Json& json)
{
    for (auto& member : json.items()) {
        Json& value = member.value();
        if (value.is_string())
            value = LoggableRemoteValue(member.key(), value.get<std::string>());
        else if (NamesSecret(member.key()))
            value = StringExtensions::ToSecretString(ToJsonText(value));
        else if (value.is_structured())
            MaskSecretsIn(value);
    }
}

} // namespace

std::string StringExtensions::ToSecretString(std::string_view value, int maxVisible)
{
    std::u32string characters = DecodeUtf8(value);
    // Shows `maxVisible` characters at each end only if some remain between them. With 2, "abcdef"
    // gives "ab**ef" but "abcd" gives "****". The 64-bit product can't overflow, and a negative
    // limit shows nothing.
    const int visible = std::ssize(characters) > 2 * std::int64_t(maxVisible) ? std::max(maxVisible, 0) : 0;
    std::fill(characters.begin() + visible, characters.end() - visible, U'*');
    return EncodeUtf8(characters);
}

std::string LoggableProperty(std::string_view key, std::string_view value)
{
    return key == "device_id" ? StringExtensions::ToSecretString(value) : std::string(value);
}

std::string LoggableRemoteValue(std::string_view key, std::string_view value)
{
    if (NamesSecret(key))
        return StringExtensions::ToSecretString(value);
    if (!NamesSecret(value))
        return std::string(value);
    std::optional<Json> json = TryParseJson(value);
    // The text mentions a secret but has no members to pick it out by, so all of it is masked.
    if (!json || !json->is_structured())
        return StringExtensions::ToSecretString(value);
    MaskSecretsIn(*json);
    return ToJsonText(*json);
}

} // namespace mahjong
