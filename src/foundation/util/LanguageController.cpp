/*
 * Turns the device's locale into a language name and makes it the current language. If the locale
 * yields no name, the language that `Localization` reports for the device is used instead. Each
 * step is logged.
 */
#include "foundation/util/LanguageController.h"

#include "core/Log.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"

#include <string>
#include <utility>

namespace mahjong {

namespace {

// Whole names are matched, and a name not listed passes unchanged. No replacement is itself a name
// to be replaced, so the loop below, which runs on after a match, can't rename twice.
constexpr std::pair<std::string_view, std::string_view> Renames[] = {{"Chinese (PRC)", "Chinese (Simplified)"},
                                                                     {"Chinese (Taiwan)", "Chinese (Traditional)"},
                                                                     {"Spanish (Castilian)", "Spanish (Spain)"}};

/// Empty when the locale names no language that is known.
std::string NativeLanguage()
{
    const DeviceFacts& device = ThisDevice().Facts();
    if (device.language.empty())
        return {};
    // "pt" with region "BR" gives "pt-BR"; without a region it stays "pt".
    const std::string code = device.region.empty() ? device.language : device.language + '-' + device.region;
    Log::Info("NativeLanguage-CountryCode:" + code);

    std::string name = Localization::LanguageName(code);
    for (const auto& [from, to] : Renames) {
        if (name == from)
            name = to;
    }
    Log::Info("NativeLanguageDef:" + name);
    return name;
}

} // namespace

void LanguageController::RefreshLanguage()
{
    std::string name = NativeLanguage();
    // Covers both a device that reports no language and a code for which no name was found.
    if (name.empty()) {
        name = Localization::DeviceLanguage();
        Log::Info("GetDeviceIsNull!,GetCurrentDevice:" + name);
    }
    Localization::SetCurrentLanguage(name);
}

} // namespace mahjong
