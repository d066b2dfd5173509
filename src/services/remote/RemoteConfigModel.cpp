/*
 * Keeps the fetched values in memory with a copy in the key-value store, and looks keys up among
 * them before turning to the defaults. The constructor restores what was saved; after that, an
 * update changes the memory first and then writes the whole list. Fetched values and defaults stay
 * apart, so a default is not saved and does not hide a fetched value.
 */
#include "services/remote/RemoteConfigModel.h"

#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/KeyValueStore.h"
#include "services/util/Logging.h"

#include <algorithm>

namespace mahjong {
namespace {

// The source is not part of what is saved, so a value fetched in one run comes back as Local in
// the next.
struct CacheEntry {
    std::string LastUpdateTime;
    std::string Value;
};
MAHJONG_JSON_RECORD(CacheEntry, LastUpdateTime, Value)

struct RemoteConfigLocalCache {
    Json entries = Json::object(); ///< A `CacheEntry` for each key, in the order they became known.
};

MAHJONG_JSON_RECORD(RemoteConfigLocalCache, entries)

namespace RemoteConfigLocalCacheIO {

constexpr std::string_view Key = "remote_config_local_cache";

void Save(const NuboConfigValues& values)
{
    // Nothing is written for an empty list, so an earlier cache stays as it is.
    if (values.empty()) {
        Log::Warning("[RCLocalCache] 配置数据为空,取消保存");
        return;
    }
    RemoteConfigLocalCache cache;
    for (const auto& [key, value] : values)
        cache.entries[key] = CacheEntry{value.LastUpdated.ToString(), value.Value};
    Prefs().SetString(Key, ToJsonText(cache));
    Prefs().Save();
}

NuboConfigValues Load()
{
    const std::string text = Prefs().GetString(Key);
    if (text.empty()) {
        Log::Info("[RCLocalCache] 本地无缓存数据");
        return {};
    }
    NuboConfigValues values;
    const auto cache = ParseJson(text).get<RemoteConfigLocalCache>();
    for (const auto& [key, json] : cache.entries.items()) {
        const auto entry = json.get<CacheEntry>();
        // A time that can't be read costs only the time: the value is kept and dated to the epoch.
        const DateTime time = DateTime::Parse(entry.LastUpdateTime).value_or(NuboConfigValue::EPOCH);
        values.emplace_back(key, NuboConfigValue{ValueSource::Local, time.WithKind(DateTimeKind::Utc), entry.Value});
    }
    return values;
}

} // namespace RemoteConfigLocalCacheIO

auto FindKey(auto& values, std::string_view key)
{
    // Gives the end of the list when the key is missing. Taking the list as auto& lets both const
    // and changing methods use it.
    return std::ranges::find(values, key, &NuboConfigValues::value_type::first);
}

} // namespace

RemoteConfigModel::RemoteConfigModel(ValueMap defaults) : m_Defaults(std::move(defaults))
{
    // The list is assigned only once Load has returned, so damaged text leaves it empty rather
    // than half filled, and lookups go to the defaults.
    TryOrLog(LogType::Error, "[RCModel] 加载缓存失败: ", [this] { m_CachedValues = RemoteConfigLocalCacheIO::Load(); });
}

std::optional<NuboConfigValue> RemoteConfigModel::TryGetValue(std::string_view key) const
{
    if (const auto cached = FindKey(m_CachedValues, key); cached != m_CachedValues.end())
        return cached->second;
    // A default that is present but marked absent counts as no value. The time of a default stays
    // at the epoch.
    if (const PlainValue* value = m_Defaults.Find(key); value && !value->IsAbsent())
        return NuboConfigValue{.Source = ValueSource::Default, .Value = value->ToString()};
    return std::nullopt;
}

void RemoteConfigModel::UpdateConfigValues(const TextMap& values)
{
    if (values.empty())
        return;
    // Taken once, so that all values of a batch carry the same time.
    const DateTime now = Time::UtcNow();
    // Keys that the batch lacks keep their earlier values; nothing is removed here.
    for (const auto& [key, text] : values)
        UpdateConfigValue(key, text, now);
    RemoteConfigLocalCacheIO::Save(m_CachedValues);
}

void RemoteConfigModel::UpdateConfigValue(std::string_view key, std::string_view value,
                                          std::optional<DateTime> updateTime, bool saveImmediately)
{
    NuboConfigValue updated{ValueSource::Remote, updateTime.value_or(Time::UtcNow()), std::string(value)};
    // Replacing in place keeps each key single and in its original position; only a new key goes
    // to the end.
    if (const auto cached = FindKey(m_CachedValues, key); cached != m_CachedValues.end())
        cached->second = std::move(updated);
    else
        m_CachedValues.emplace_back(key, std::move(updated));
    if (saveImmediately)
        RemoteConfigLocalCacheIO::Save(m_CachedValues);
}

} // namespace mahjong
