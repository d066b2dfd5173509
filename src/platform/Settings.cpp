/*
 * Builds one JSON tree out of layered objects and answers typed lookups by dotted path. Each
 * overlay merges into a copy, which then replaces the shared tree, so a refused overlay leaves the
 * old values standing. The typed getters all go through Get and ValueOr.
 */
#include "platform/Settings.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"

#include <fmt/format.h>

namespace mahjong {
namespace {

// `prefix` is the dotted path down to `base`, used in the error message alone.
void Merge(Json& base, const Json& overlay, const std::string& prefix)
{
    for (const auto& [key, value] : overlay.items()) {
        Json& old = base[key];
        // A key new to `base` was just inserted as null and takes any kind. All numbers share one
        // type name, so 2 may replace 1.5, but a null can't replace a text.
        if (!old.is_null() && std::string_view(old.type_name()) != value.type_name())
            throw SettingsError(
                fmt::format("\"{}{}\": expected {}, found {}", prefix, key, old.type_name(), value.type_name()));
        if (old.is_object())
            Merge(old, value, prefix + key + '.');
        else
            old = value;
    }
}

template <class T>
T ValueOr(const Json& json, T fallback)
{
    if (json.is_null())
        return fallback;
    try {
        T value{};
        ReadJson(json, value);
        return value;
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

Settings::Settings() : m_Values(std::make_shared<Json>(Json::object())) {}

void Settings::Overlay(const Json& object)
{
    if (!object.is_object())
        throw SettingsError("the settings must be one JSON object");
    auto values = std::make_shared<Json>(*m_Values);
    Merge(*values, object, "");
    m_Values = std::move(values);
}

void Settings::OverlayFile(const std::filesystem::path& file)
{
    const auto text = ReadFile(file);
    if (!text)
        throw SettingsError(fmt::format("{}: the settings file can't be read", file.string()));
    try {
        Overlay(ParseJson(*text));
    } catch (const std::runtime_error& error) {
        // Errors from Overlay pass through here too, and so gain the file's name.
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

const Json& Settings::Get(std::string_view key) const
{
    // Static, because the caller gets a reference to it.
    static const Json missing;
    const Json* value = m_Values.get();
    for (const std::string& name : Split(key, '.')) {
        // On a value that isn't an object, find gives end(), so "a.b" is missing when "a" is a
        // number.
        const auto member = value->find(name);
        if (member == value->end())
            return missing;
        value = &*member;
    }
    return *value;
}

bool Settings::Has(std::string_view key) const
{
    return !Get(key).is_null();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const
{
    return ValueOr(Get(key), std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) const
{
    return ValueOr(Get(key), fallback);
}

double Settings::GetNumber(std::string_view key, double fallback) const
{
    return ValueOr(Get(key), fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const
{
    return ValueOr(Get(key), fallback);
}

std::vector<std::string> Settings::GetStrings(std::string_view key) const
{
    return ValueOr(Get(key), std::vector<std::string>());
}

} // namespace mahjong
