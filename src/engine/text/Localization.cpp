#include "engine/text/Localization.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/resources/Resources.h"
#include "platform/Device.h"

#include <map>

namespace mahjong {

namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

/// A code gives the first name that it has here, and a name its code.
constexpr Language Languages[] = {
    {"en", "English"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"es", "Spanish"},
    {"es-ES", "Spanish (Castilian)"},
    {"es-ES", "Spanish (Spain)"},
    {"fr", "French"},
    {"hi", "Hindi"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese (Brazil)"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
    {"zh-CN", "Chinese (PRC)"},
    {"zh-CN", "Chinese (Simplified)"},
    {"zh-HK", "Chinese (Hong Kong)"},
    {"zh-TW", "Chinese (Taiwan)"},
    {"zh-TW", "Chinese (Traditional)"},
};

/// Those that have a file of texts; the first is the last resort.
constexpr Language Translated[] = {{"en", "English"}, {"zh-CN", "Chinese (Simplified)"}};

using Texts = std::map<std::string, std::string, std::less<>>;

std::string_view WithoutRegion(std::string_view code)
{
    return code.substr(0, code.find('-'));
}

void AddTexts(Texts& texts, std::string_view code)
{
    // A player's copy that doesn't read gives way to the shipped file. A shipped one that is missing or not as the
    // build left it is a damaged installation, which stops the game at the end of the frame; until then its keys show.
    try {
        Resources::ReadWhole(Format("Texts/{0}.json", code), [&](const std::string& text) {
            const Json file = ParseJson(text);
            if (!file.is_object())
                throw JsonError("it is no object");
            for (const auto& [key, value] : file.items()) {
                if (value.is_string())
                    texts[key] = value.get<std::string>();
            }
        });
    } catch (const Resources::DamagedResource&) {
        StopRun(std::current_exception());
    }
}

struct Table {
    std::string code{Translated[0].code};
    std::string name{Translated[0].name};
    std::optional<Texts> texts; ///< Read when the first one is asked for.

    const std::string* Find(std::string_view key)
    {
        if (!texts) {
            AddTexts(texts.emplace(), Translated[0].code);
            if (code != Translated[0].code)
                AddTexts(*texts, code);
        }
        const auto found = texts->find(key);
        return found == texts->end() ? nullptr : &found->second;
    }
};

const Language& BestTranslation(std::string_view name)
{
    const auto wanted = std::ranges::find(Languages, name, &Language::name);
    if (wanted == std::end(Languages))
        return Translated[0];
    if (const auto exact = std::ranges::find(Translated, wanted->code, &Language::code); exact != std::end(Translated))
        return *exact;
    const auto related = std::ranges::find(Translated, WithoutRegion(wanted->code),
                                           [](const Language& language) { return WithoutRegion(language.code); });
    return related != std::end(Translated) ? *related : Translated[0];
}

} // namespace

namespace Localization {

std::string LanguageName(std::string_view code)
{
    for (const std::string_view candidate : {code, WithoutRegion(code)}) {
        for (const Language& language : Languages) {
            if (EqualsIgnoringCase(language.code, candidate))
                return std::string(language.name);
        }
    }
    return {};
}

std::string DeviceLanguage()
{
    const DeviceFacts& device = ThisDevice().Facts();
    const std::string name = LanguageName(device.language + '-' + device.region);
    return name.empty() ? std::string(Translated[0].name) : name;
}

void SetCurrentLanguage(std::string_view name)
{
    const Language& language = BestTranslation(name);
    if (Table& table = PerRun<Table>(); table.code != language.code)
        table = {std::string(language.code), std::string(language.name)};
}

const std::string& CurrentLanguage()
{
    return PerRun<Table>().name;
}

const std::string& CurrentLanguageCode()
{
    return PerRun<Table>().code;
}

bool HasText(std::string_view key)
{
    return PerRun<Table>().Find(key) != nullptr;
}

} // namespace Localization

std::string Localize(std::string_view key)
{
    if (const std::string* text = PerRun<Table>().Find(key))
        return *text;
    Log::Error(Format("There is no text for the key \"{0}\".", key));
    return std::string(key);
}

} // namespace mahjong
