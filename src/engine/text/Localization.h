/// The player's language and the texts in it. `Texts/<code>.json` in the resources maps each key to its text; what a
/// language lacks is shown in English.
#pragma once

#include "core/Format.h"

#include <string>
#include <string_view>

namespace mahjong {

namespace Localization {

/// The name of a language code ("zh-CN" gives "Chinese (PRC)", "pt" gives "Portuguese"). A region that is not listed
/// falls back to the language alone; an unknown language gives the empty text.
std::string LanguageName(std::string_view code);

/// The name of the language that the device is set to; "English" when it has none that is known.
std::string DeviceLanguage();

/// Picks the texts by a language's name. Without texts for its region it takes those of the same language from another
/// region, and without those the English ones.
void SetCurrentLanguage(std::string_view name);

/// The language that the texts are really in: "English" and "en", or "Chinese (Simplified)" and "zh-CN".
const std::string& CurrentLanguage();
const std::string& CurrentLanguageCode();

bool HasText(std::string_view key);

} // namespace Localization

/// The text of a key. An unknown key is logged as an error and stands for itself.
std::string Localize(std::string_view key);

/// The text of a key with its "{0}" placeholders filled.
template <class... Args>
std::string Localize(std::string_view key, const Args&... arguments)
{
    return Format(Localize(key), arguments...);
}

} // namespace mahjong
