/*
 * Answers the game's questions about the device from what ThisDevice reports, and passes rumble
 * and page requests on to it. Most of the classes keep no state and answer at once or through
 * AnswerLater. The connectivity watcher is the exception: it polls once a second, remembers the
 * last transports and tells its listener when they change. The vibration class turns a JSON
 * message into a list of timed steps before it hands them over.
 */
#include "core/Json.h"
#include "core/Strings.h"
#include "engine/scene/Routine.h"
#include "platform/Device.h"
#include "providers/local/LocalProviders.h"

#include <algorithm>

namespace mahjong {
namespace {

class LocalDeviceInfo final : public IDeviceInfo {
public:
    std::string GetDeviceInfo() override
    {
        const DeviceFacts& facts = ThisDevice().Facts();
        // The fields carry no names in the result, so a reader can tell them apart only by their
        // place. Keep the order, and add no field in the middle.
        std::vector<std::string> parts{facts.brand,    facts.language, facts.model, facts.operatingSystem,
                                       facts.timeZone, facts.Locale(), facts.region};
        // The dollar sign separates the fields, so one inside a field would shift all that follow:
        // a model "A$B" is written as "A B".
        for (std::string& part : parts)
            std::ranges::replace(part, '$', ' ');
        return Join(parts, "$");
    }

    // A desktop has neither of these.
    int ApiLevel() override { return 0; }
    std::string AdvertisingId() override { return {}; }

    std::string SystemId() override { return LastingLocalId("LocalSystemId"); }
};

// Call Start once, since each call begins a chain of checks of its own, in which every check
// schedules the next.
class LocalConnectivityWatcher final : public IConnectivityWatcher, public Tracked {
public:
    bool Start() override
    {
        // The state at the start is the one to compare with, so the listener hears of later
        // changes but not of this first state.
        m_Last = GetNetConnectivity();
        CheckLater();
        return true;
    }

    void SetNetworkStatusListener(Callback<const Transports&> listener) override { m_Listener = std::move(listener); }

    /// A cable counts as "wifi": it is no carrier's network.
    Transports GetNetConnectivity() override
    {
        // Without a connection the result is empty, even if a tunnel interface exists. Otherwise
        // the carrier or "wifi" comes first and the tunnel is added to it: a cable with an
        // interface "wg0" gives "wifi" and "vpn".
        const NetworkReachability reachability = ThisDevice().Reachability();
        if (reachability == NetworkReachability::NotReachable)
            return {};
        Transports transports{reachability == NetworkReachability::ViaCarrierDataNetwork ? "mobile" : "wifi"};
        if (std::ranges::any_of(ThisDevice().NetworkInterfaces(), IsTunnel))
            transports.push_back("vpn");
        return transports;
    }

private:
    static constexpr Seconds CheckInterval = 1s;

    static bool IsTunnel(const NetworkInterface& interface)
    {
        return interface.name.starts_with("tun") || interface.name.starts_with("wg");
    }

    void CheckLater() { SpawnAfter(CheckInterval, Bind(this, &LocalConnectivityWatcher::Check)); }

    void Check()
    {
        // The next check is arranged before the listener runs, so the chain doesn't depend on what
        // the listener does.
        CheckLater();
        const Transports now = GetNetConnectivity();
        // The exchange stores the new transports and returns the old ones, so one change is
        // reported once.
        if (now != std::exchange(m_Last, now))
            m_Listener(now);
    }

    Transports m_Last;
    Callback<const Transports&> m_Listener;
};

/// A desktop asks nobody before a program may post, and has no channels.
class LocalNotificationCentre final : public INotificationCentre {
public:
    void Initialize() override {}
    Permission PermissionToPost() override { return Permission::Allowed; }
    bool HasPermission(std::string_view) override { return true; }
    void RequestPermission(std::string_view, Callback<bool> onAnswer) override { AnswerLater(onAnswer, true); }
    void RegisterChannel(const Channel&) override {}
};

// Every question about abilities comes down to whether the device can rumble; no finer distinction
// is made.
class LocalVibration final : public IVibrationLib {
public:
    bool HasVibrator() override { return ThisDevice().CanRumble(); }
    bool HasAmplitudeControl() override { return HasVibrator(); }
    bool HasCustomVibrationsSupport() override { return HasVibrator(); }
    bool HasVibrationEffect() override { return HasVibrator(); }

    void Vibrate(std::string_view command, std::string_view message) override
    {
        // "Cancel" sends an empty list of steps, and its message isn't parsed. Every other command
        // plays what its message describes.
        ThisDevice().Rumble(command == "Cancel" ? Steps() : StepsOf(ParseJson(message)));
    }

private:
    using Steps = std::vector<RumbleStep>;

    static Steps StepsOf(const Json& message)
    {
        // Each step is a duration and an intensity from 0 to 1, where 0 makes a pause: "Double" is
        // 40 ms on, 70 ms off and 40 ms on, 150 ms in all.
        const std::map<std::string, Steps> presets{
            {"Selection", {{15ms, 0.25f}}},
            {"Light", {{25ms, 0.35f}}},
            {"Medium", {{45ms, 0.6f}}},
            {"Heavy", {{80ms, 1}}},
            {"Double", {{40ms, 0.7f}, {70ms, 0}, {40ms, 0.7f}}},
            {"Success", {{35ms, 0.4f}, {60ms, 0}, {60ms, 0.9f}}},
            {"Warning", {{60ms, 0.9f}, {60ms, 0}, {35ms, 0.4f}}},
            {"Error", {{50ms, 1}, {40ms, 0}, {50ms, 1}, {40ms, 0}, {50ms, 1}}},
        };
        // A known style wins over a pattern in the same message. A missing or unknown style falls
        // through to the pattern.
        if (const auto preset = presets.find(MemberOr<std::string>(message, "style", {})); preset != presets.end())
            return preset->second;

        // The message counts intensity up to 255 and a step up to 1, so 51 becomes 0.2.
        constexpr float FullIntensity = 255;
        const auto durations = MemberOr<std::vector<int>>(message, "pattern", {});
        const auto intensities = MemberOr<std::vector<int>>(message, "intensities", {});
        Steps steps;
        // The shorter list sets the number of steps: three durations with two intensities give two
        // steps. A negative duration becomes 0, and a message without either list gives no steps
        // at all.
        for (std::size_t i = 0; i < std::min(durations.size(), intensities.size()); ++i)
            steps.push_back({std::max(durations[i], 0) * 1ms, float(intensities[i]) / FullIntensity});
        return steps;
    }
};

class LocalPageViewer final : public IPageViewer {
public:
    void OpenPage(std::string_view url) override { ThisDevice().OpenUrl(url); }
    void OpenMail(std::string_view mailto) override { ThisDevice().OpenUrl(mailto); }
};

/// Like a store that chooses to show nothing.
class LocalReviewService final : public IReviewService {
public:
    void RequestReview(Callback<const std::string&> onDone) override { AnswerLater(onDone, std::string()); }
    void LaunchReview(Callback<const std::string&> onDone) override { AnswerLater(onDone, std::string()); }
};

} // namespace

std::shared_ptr<IDeviceInfo> MakeLocalDeviceInfo()
{
    return std::make_shared<LocalDeviceInfo>();
}

std::shared_ptr<IConnectivityWatcher> MakeLocalConnectivityWatcher()
{
    return std::make_shared<LocalConnectivityWatcher>();
}

std::shared_ptr<INotificationCentre> MakeLocalNotificationCentre()
{
    return std::make_shared<LocalNotificationCentre>();
}

std::shared_ptr<IVibrationLib> MakeLocalVibration()
{
    return std::make_shared<LocalVibration>();
}

std::shared_ptr<IPageViewer> MakeLocalPageViewer()
{
    return std::make_shared<LocalPageViewer>();
}

std::shared_ptr<IReviewService> MakeLocalReviewService()
{
    return std::make_shared<LocalReviewService>();
}

} // namespace mahjong
