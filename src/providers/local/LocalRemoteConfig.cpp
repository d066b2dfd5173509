/*
 * Reads a set of text values from a JSON object in a file or at a web address, and releases them
 * in two stages. Fetch fills m_Fetched, and Values shows the new contents only after Activate has
 * copied them to m_Active. A file is read on a worker of its own, and the result returns through
 * AnswerLater. Once there is a listener, a file is also read again about every second, and the
 * listener is told which keys changed.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "engine/Worker.h"
#include "engine/resources/WebRequest.h"
#include "providers/local/LocalProviders.h"

#include <optional>

namespace mahjong {
namespace {

constexpr Seconds WatchInterval = 1s;

/// Values, or why there are none.
struct Reading {
    TextMap values;
    std::string error;
};

/// A text is taken as it is, and anything else as its JSON.
Reading ParseValues(std::string_view text)
{
    const auto object = TryParseJson(text);
    if (!object || !object->is_object())
        return {.error = "the remote configuration is not a JSON object"};
    Reading reading;
    for (const auto& [key, value] : object->items()) {
        // A null counts as absent, so the default for that key shows through. From {"a": "x", "b":
        // 5, "c": null} come a = x and b = 5.
        if (!value.is_null())
            reading.values[key] = value.is_string() ? value.get<std::string>() : ToJsonText(value);
    }
    return reading;
}

// Names new, altered and removed keys. From a=1, b=2 to b=3, c=4 it gives b and c, then a.
std::vector<std::string> ChangedKeys(const TextMap& before, const TextMap& after)
{
    std::vector<std::string> keys;
    for (const auto& [key, text] : after) {
        if (const auto old = before.find(key); old == before.end() || old->second != text)
            keys.push_back(key);
    }
    for (const auto& [key, text] : before) {
        if (!after.contains(key))
            keys.push_back(key);
    }
    return keys;
}

class LocalRemoteConfig final : public IRemoteConfigService, public Tracked {
public:
    explicit LocalRemoteConfig(std::string source) : m_Source(std::move(source))
    {
        // An empty source gets no worker and needs no network, so Read answers it with no values
        // and no error.
        if (!m_Source.empty() && !NeedsNetwork())
            m_FileReader.emplace();
    }

    /// Every caller names the age that it accepts, so the minimum interval has nothing to decide.
    void Configure(Seconds fetchTimeout, Seconds) override { m_Timeout = fetchTimeout; }

    void SetDefaults(const ValueMap& defaults) override { m_Defaults = defaults; }
    bool NeedsNetwork() const override { return IsHttpAddress(m_Source); }

    void Fetch(Seconds cacheExpiration, Completion onFetched) override
    {
        // Only a successful reading sets the time, so a failed one is tried again at the next
        // call. Values fetched 30 seconds ago satisfy an expiration of 60, while an expiration of
        // 0 always reads anew.
        if (m_FetchedAt && Time::Real() - *m_FetchedAt < cacheExpiration) {
            AnswerLater(onFetched, std::string());
            return;
        }
        Read(Bind(this, [this, onFetched](const Reading& reading) {
            if (reading.error.empty()) {
                m_Fetched = reading.values;
                m_FetchedAt = Time::Real();
            }
            onFetched(reading.error);
        }));
    }

    void Activate(Completion onActivated) override
    {
        m_Active = m_Fetched;
        AnswerLater(onActivated, std::string());
    }

    TextMap Values() const override
    {
        TextMap values = m_Active;
        // try_emplace adds only keys that are missing, so an active value wins over its default.
        for (const auto& [key, value] : m_Defaults)
            values.try_emplace(key, value.ToString());
        return values;
    }

    void ListenForUpdates(UpdateListener listener) override
    {
        // A new listener takes over the loop that already runs; starting another would read the
        // file twice as often.
        const bool isWatching = bool(std::exchange(m_Listener, std::move(listener)));
        if (m_FileReader && !isWatching)
            WatchFile();
    }

private:
    void Read(Callback<const Reading&> onRead)
    {
        if (m_FileReader) {
            // The job carries copies of the path and the callback, because it runs on the worker
            // and must not touch this object's members.
            m_FileReader->Post([path = m_Source, onRead] {
                const auto text = ReadFile(path);
                AnswerLater(onRead, text ? ParseValues(*text) : Reading{.error = "can't read " + path});
            });
        } else if (NeedsNetwork()) {
            SendWebRequest({.url = m_Source, .timeout = m_Timeout}, [onRead](const HttpResponse& response) {
                onRead(response.IsSuccess() ? ParseValues(response.body) : Reading{.error = response.error});
            });
        } else {
            AnswerLater(onRead, Reading());
        }
    }

    void WatchFile()
    {
        // The next wait begins only when a reading has come back, so the readings of this loop
        // never overlap.
        SpawnAfter(WatchInterval, Bind(this, [this] { Read(Bind(this, &LocalRemoteConfig::OnFileRead)); }));
    }

    /// An unreadable file is most likely being saved just now, so it is passed over until it is whole again.
    void OnFileRead(const Reading& reading)
    {
        // This comes before the error is looked at, so that an unreadable file doesn't end the
        // watch.
        WatchFile();
        if (reading.error.empty() && reading.values != m_Fetched)
            m_Listener(ChangedKeys(std::exchange(m_Fetched, reading.values), reading.values), "");
    }

    const std::string m_Source;
    Seconds m_Timeout = 15s;
    ValueMap m_Defaults;
    TextMap m_Fetched;
    TextMap m_Active;
    std::optional<Seconds> m_FetchedAt; ///< Real time.
    UpdateListener m_Listener;
    std::optional<Worker> m_FileReader; ///< There when the source is a file.
};

} // namespace

std::shared_ptr<IRemoteConfigService> MakeLocalRemoteConfig(std::string source)
{
    // Clearing the source leaves a service that works but has only its defaults.
    if (IsHttpAddress(source) && !IsSafeAddress(source)) {
        Log::Error("remote_config is not used: it must be https, or http to this machine");
        source.clear();
    }
    return std::make_shared<LocalRemoteConfig>(std::move(source));
}

} // namespace mahjong
