/// The service layer on a bare engine with the local providers, and stand-ins that fail, stall or answer late.
#pragma once

#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "engine/Time.h"
#include "providers/Providers.h"
#include "providers/local/LocalProviders.h"
#include "services/NuboSDK.h"
#include "services/analytics/CustomEventDriver.h"
#include "support/EngineTest.h"

#include <deque>
#include <mutex>

namespace mahjong {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// What a stand-in was told, from any thread.
class CallList {
public:
    void Add(std::string call)
    {
        const std::lock_guard lock(m_Mutex);
        m_Calls.push_back(std::move(call));
    }

    /// Those that start with `prefix`, without it.
    Texts With(std::string_view prefix = {}) const
    {
        const std::lock_guard lock(m_Mutex);
        Texts found;
        for (const std::string& call : m_Calls) {
            if (call.starts_with(prefix))
                found.push_back(call.substr(prefix.size()));
        }
        return found;
    }

private:
    mutable std::mutex m_Mutex;
    Texts m_Calls;
};

struct FakeAnalytics : IAnalyticsService {
    void CheckDependencies(Callback<const std::string&> onStatus) override
    {
        if (!isSilent)
            AnswerLater(onStatus, std::string(failedChecks-- > 0 ? "Unavailable" : Available));
    }
    void FetchInstanceId(Callback<const std::string&> onId) override
    {
        RunOnMainThread([this, onId] { GiveId(onId); });
    }
    void GiveId(Callback<const std::string&> onId) { holdsIdBack ? void(heldId = onId) : onId("instance"); }
    void LogEvent(std::string_view name, ValueMap) override
    {
        if (name == "poison")
            throw std::runtime_error("refused");
        calls.Add("event " + std::string(name));
    }
    void SetUserProperty(std::string_view key, std::string_view value) override
    {
        calls.Add(fmt::format("property {}={}", key, value));
    }
    void SetUserId(std::string_view) override {}
    void SetConsent(const ConsentMap&) override {}
    void EnableCollection(Seconds) override {}

    bool isSilent = false;
    int failedChecks = 0;
    bool holdsIdBack = false;
    Callback<const std::string&> heldId;
    CallList calls;
};

/// A game's driver that is ready as soon as it is initialised, or that throws at every turn.
struct FakeDriver : CustomEventDriver {
    void Prepare(INuboSDKApiProxy&) override { Note("prepare"); }
    Routine InitializeAsync() override
    {
        Note("initialize");
        TriggerFlush();
        co_return;
    }
    void SendEvent(const ITrackingEvent& event) override { Note("event " + event.EventName()); }
    void SendUserProperty(std::string_view key, std::string_view value) override
    {
        Note(fmt::format("property {}={}", key, value));
    }
    void SetConsentData(const ConsentData&) override { Note("consent"); }

    void Note(std::string call)
    {
        if (isBroken)
            throw std::runtime_error("broken driver");
        calls.Add(std::move(call));
    }

    bool isBroken = false;
    CallList calls;
};

struct DriverList : IAnalyticDelegate {
    const std::vector<std::shared_ptr<CustomEventDriver>>& CustomEventDrivers() const override { return drivers; }

    std::vector<std::shared_ptr<CustomEventDriver>> drivers;
};

class ServicesTest : public EngineTest {
protected:
    ~ServicesTest() override { Quit(); }

    /// Puts a new `Fake` in a provider's place.
    template <class Fake, class Interface>
    Fake& Use(std::shared_ptr<Interface> Providers::*provider)
    {
        const auto fake = std::make_shared<Fake>();
        Providers::Instance().*provider = fake;
        return *fake;
    }

    template <class Driver, class... Args>
    Driver& AddDriver(Args... args)
    {
        const auto driver = std::make_shared<Driver>(std::move(args)...);
        m_Drivers->drivers.push_back(driver);
        return *driver;
    }

    /// Starts the service layer and runs until the game's drivers would have been initialised.
    void Start(Seconds time = 2.5s)
    {
        m_Config.CustomAnalyticDelegate = std::exchange(m_Drivers, std::make_shared<DriverList>());
        NuboSDK::Init(std::exchange(m_Config, {.UseCustomConsent = true}));
        RunFor(time);
    }

    /// Restarts with remote configuration read from a file that holds this.
    void RestartWithRemoteFile(const Json& values)
    {
        WriteRemoteFile(ToJsonText(values));
        RestartWithSettings(ToJsonText({{"remote_config", RemoteFile().string()}}));
    }

    void WriteRemoteFile(std::string_view text) { ASSERT_FALSE(ReplaceFile(RemoteFile(), text)); }
    std::filesystem::path RemoteFile() const { return m_Folder.Path() / "remote.json"; }

    /// The lines of that type that a local provider has written.
    std::vector<Json> Reported(std::string file, std::string_view type)
    {
        RunFrames();
        std::vector<Json> lines;
        const auto text = ReadFile(m_Options.folders.state / "analytics" / (file + ".jsonl"));
        for (const std::string& line : Split(text.value_or(""), '\n')) {
            if (Json json = ParseJson(line); json["type"] == type)
                lines.push_back(std::move(json));
        }
        return lines;
    }

    /// The data of each event of that name, as JSON text.
    Texts Events(std::string file, std::string_view name)
    {
        Texts events;
        for (Json& line : Reported(file, "event")) {
            if (line["name"] == name)
                events.push_back(ToJsonText(line["data"]));
        }
        return events;
    }

    /// Every value that a user property was given.
    Texts Property(std::string file, std::string_view key)
    {
        Texts values;
        for (Json& line : Reported(file, "property")) {
            if (line["key"] == key)
                values.push_back(line["value"]);
        }
        return values;
    }

    /// Runs for `time`, and gives the whole seconds between the frames in which `count` grew.
    std::vector<int> Intervals(Seconds time, const std::function<int()>& count)
    {
        std::vector<int> intervals;
        std::optional<Seconds> last;
        for (int seen = count(), frames = EngineHost::FramesIn(time); frames > 0; --frames) {
            RunFrames();
            if (const int now = count(); now != std::exchange(seen, now)) {
                if (last)
                    intervals.push_back(int(std::lround((Time::Elapsed() - *last).count())));
                last = Time::Elapsed();
            }
        }
        return intervals;
    }

    NuboSDKInitConfig m_Config{.UseCustomConsent = true}; ///< Keeps the consent flow and the ads out of it.

private:
    std::shared_ptr<DriverList> m_Drivers = std::make_shared<DriverList>();
};

} // namespace mahjong
