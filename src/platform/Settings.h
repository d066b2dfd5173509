/// Deployment settings: one JSON object, the shipped defaults overlaid by the user's file. They are fixed once the
/// engine has started, and may then be read from any thread.
#pragma once

#include "core/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Names the file, and the place in it or the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    Settings();

    /// Lays an object over the settings: nested objects are merged, anything else is replaced. Throws `SettingsError`
    /// when a value is of another kind than the one that it would replace.
    void Overlay(const Json& object);

    /// The same from a file, which also throws when it is unreadable or malformed.
    void OverlayFile(const std::filesystem::path& file);

    /// A key may reach into nested objects: "ads.banner_id". A missing key or one of another kind gives `fallback`.
    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    double GetNumber(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

    /// Null when the key is missing.
    const Json& Get(std::string_view key) const;

    std::string ProductName() const { return GetString("product_name"); }
    std::string Version() const { return GetString("version"); }
    std::string BundleId() const { return GetString("bundle_id"); }

private:
    std::shared_ptr<const Json> m_Values;
};

} // namespace mahjong
