/*
 * Starts the service layer and answers the game's later questions from `NuboFacade`, which holds
 * the state that the getters read. Updaters, delays and routines run on the scene object
 * `SceneHooks`, while work from other threads goes to the facade's thread handler. Pause and quit
 * also arrive through the scene object, which saves the model before it raises the event.
 */
#include "services/NuboSDKStart.h"

#include "services/NuboFacade.h"
#include "services/NuboSDKCallbacks.h"
#include "services/NuboSDKModel.h"
#include "services/analytics/Analytics.h"
#include "services/util/Logging.h"

namespace mahjong::NuboSDK {
namespace {

/// The facade's place in the scene: it ticks the updaters, owns the delayed calls and hears of pause and quit.
class SceneHooks : public MonoSingleton<SceneHooks> {
public:
    std::vector<std::shared_ptr<IUpdater>> updaters;

protected:
    void OnInit() override { Owner().SetName("NuboSDK"); }

    void OnUpdate() override { UpdateAllUpdates(); }
    void OnApplicationPause(bool paused) override { OnAppPauseHandler(paused); }
    // Lost focus counts as paused, hence the negation: focused false becomes paused true.
    void OnApplicationFocus(bool focused) override { OnAppPauseHandler(!focused); }

    void OnApplicationQuit() override
    {
        // Forced, since a plain save within three seconds of the last sync would not sync again.
        NuboSDKModel::Instance().Save(true);
        Callbacks::App::OnAppQuit().Raise();
    }

private:
    void UpdateAllUpdates()
    {
        // By index, since an updater may register another.
        for (std::size_t i = 0; i < updaters.size(); ++i) {
            // Copies the pointer: a registration during the tick may move the vector's storage,
            // and a reference into it would dangle.
            if (const auto updater = updaters[i]; updater->State() == UpdaterState::Running)
                RunGuarded([&] { updater->OnUpdate(); });
        }
        // Removal waits until the loop is over, so no index shifts under it. Updaters that are
        // neither running nor killed stay in the list without being ticked.
        std::erase_if(updaters, [](const auto& updater) { return updater->State() == UpdaterState::Kill; });
    }

    static void OnAppPauseHandler(bool paused)
    {
        if (paused)
            NuboSDKModel::Instance().Save(true);
        Callbacks::App::OnAppPaused().Raise(paused);
    }
};

NuboFacade& Facade()
{
    return NuboFacade::Instance();
}

} // namespace

void Init(NuboSDKInitConfig config, Callback<bool> onComplete)
{
    // Logged first, since the next line moves `config` away.
    LogI(fmt::format("---- Nubo SDK [{}] ----\n{}", Version, config.ToString()));
    Facade().StartWithConfig(std::move(config), onComplete);
}

void Init(Callback<bool> onComplete)
{
    Init(NuboSDKInitConfig(), std::move(onComplete));
}

bool IsInitialSuccess()
{
    return Facade().isInitialSuccess;
}

bool IsFirebaseReady()
{
    return Facade().isFirebaseReady;
}

bool IsServiceReady()
{
    return Facade().isServiceReady;
}

const NuboSDKInitConfig& InitConfig()
{
    return Facade().initConfig;
}

const NuboServicesConfig* AppServicesConfig()
{
    const auto& config = Facade().appServicesConfig;
    // Points into the facade's optional, so fetch it anew rather than keep it.
    return config ? &*config : nullptr;
}

std::optional<SignedInUser> FirebaseUser()
{
    return Facade().firebaseUser;
}

double BoostDuration()
{
    return Facade().sessionInfo.boostDuration;
}

std::optional<std::string> GetAdjustToken()
{
    return Facade().CheckAdjustEnabled() ? std::optional(Facade().adjustToken) : std::nullopt;
}

std::optional<TextMap> GetAdjustEventMap()
{
    return Facade().CheckAdjustEnabled() ? std::optional(Facade().adjustEventMap) : std::nullopt;
}

std::optional<std::string> GetAdjustEventToken(std::string_view eventName)
{
    // An empty map stands in when the service is off, so that case and an unknown event name both
    // end in none.
    const TextMap tokens = GetAdjustEventMap().value_or(TextMap());
    const auto found = tokens.find(eventName);
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
}

void OnRefreshConsentResult(const ConsentData& data)
{
    Analytics::DispatchConsentData(data);
}

void RegisterUpdater(std::shared_ptr<IUpdater> updater)
{
    if (!updater)
        return;
    // The updater is in the list before `Start` runs. Duplicates are not filtered: one registered
    // twice is ticked twice a frame.
    SceneHooks::Instance().updaters.push_back(updater);
    updater->Start();
}

void RunOnMainThread(Action action)
{
    // The instance check comes first, so a call made before the facade exists does not reach for
    // it. Actions are also dropped while the handler is not running.
    if (NuboFacade::CheckInstance() && Facade().threadHandler->State() == UpdaterState::Running)
        Facade().threadHandler->AddAction(std::move(action));
}

RoutineHandle Delay(Seconds delay, Action callback)
{
    return SceneHooks::Instance().Invoke(std::move(callback), delay);
}

RoutineHandle StartRoutine(Routine routine)
{
    return SceneHooks::Instance().StartRoutine(std::move(routine));
}

void LogI(std::string_view message)
{
    // The message goes in as an argument, not as the format text, so braces inside it are printed
    // as they are.
    LogInfo("{} {}", LOG_TAG, message);
}

void LogW(std::string_view message)
{
    LogWarning("{} {}", LOG_TAG, message);
}

void LogE(std::string_view message)
{
    LogError("{} {}", LOG_TAG, message);
}

void Report(std::string_view message)
{
    // The flag is all that separates this from the text form of `ReportException`, which passes
    // true.
    Analytics::LogCrashlytics(message, false);
}

void ReportException(std::string_view message)
{
    Analytics::LogCrashlytics(message, true);
}

void ReportException(const std::exception& exception)
{
    Analytics::LogCrashlytics(exception);
}

} // namespace mahjong::NuboSDK
