/*
 * Offers helpers that turn an exception into a call and a log line, convert and merge value maps,
 * and split text without losing empty fields.
 */
#include "services/util/Utilities.h"

#include "services/util/Logging.h"

namespace mahjong {

void Foundation::SafeRun(const Action& action, const Callback<const std::exception&>& onError)
{
    try {
        action();
    } catch (const std::exception& error) {
        RunGuarded([&] { onError(error); });
        LogWarning("[SafeRun] Error: {}", error.what());
    }
}

TextMap DictionaryUtil::ToStringDictionary(const ValueMap& map)
{
    TextMap texts;
    for (const auto& [key, value] : map) {
        if (!value.IsAbsent())
            texts[key] = value.ToString();
    }
    return texts;
}

ValueMap NuboSDKUtils::MergeDictionary(ValueMap source, const ValueMap& other)
{
    // The source is a copy, so the caller's map stays as it was.
    source.Merge(other);
    return source;
}

std::vector<std::string> NuboSDKUtils::SplitFields(std::string_view text, char separator)
{
    // Starts with one empty field: "" gives one piece, and "a,,b," gives "a", "", "b" and "".
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == separator)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

} // namespace mahjong
