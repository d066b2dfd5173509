/*
 * Keeps one granted flag, mirrored in the preferences, and answers permission requests from it. A
 * request refreshes the flag and joins a queue; if permission is still missing, only the first in
 * the queue asks the system, in a way that depends on the API level. `Answer` stores the outcome
 * and empties the queue. `Init` has to come first, as it initialises the notification centre.
 */
#include "services/device/NotificationAgentAndroid.h"

#include "platform/KeyValueStore.h"
#include "providers/Providers.h"
#include "services/NuboSDKApp.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

constexpr std::string_view StatusKey = "SavedNotiPermStatus";

INotificationCentre& Centre()
{
    return *Providers::Instance().notifications;
}

// These are the importance levels of Android's `NotificationManager`.
constexpr int IMPORTANCE_LOW = 2;
constexpr int IMPORTANCE_DEFAULT = 3;
constexpr int IMPORTANCE_HIGH = 4;
constexpr int IMPORTANCE_MAX = 5;

struct PushChannel {
    std::string_view priorityName;
    std::string_view id;
    // The names here sit a step above the system's: "High" gets `IMPORTANCE_DEFAULT`, and "Medium"
    // gets `IMPORTANCE_LOW`.
    int importance;
};

/// In the order of `NuboPushPriority`.
constexpr PushChannel PushChannels[] = {{"Critical", "nubo_push_critical", IMPORTANCE_MAX},
                                        {"Urgent", "nubo_push_urgent", IMPORTANCE_HIGH},
                                        {"High", "nubo_push_high", IMPORTANCE_DEFAULT},
                                        {"Medium", "nubo_push_medium", IMPORTANCE_LOW}};

void RegisterChannel(NuboPushPriority priority)
{
    const auto& [name, id, importance] = PushChannels[int(priority)];
    Centre().RegisterChannel({std::string(id), fmt::format("Push {}", name),
                              fmt::format("Push notification channel for [{}]", name), importance});
    LogInfo("[PUSH] --- RegisterNotificationChannel -> [{}]  priority:{}", id, name);
}

} // namespace

void NotificationAgentAndroid::Init()
{
    // The flag is set before the work is done, so a failure below is not tried again on the next
    // call.
    if (std::exchange(m_IsInited, true))
        return;
    // The saved answer holds until the system has been asked, and stays if that fails.
    m_IsGranted = Prefs().GetString(StatusKey) == STATUS_GRANTED;
    TryOrLog(LogType::Error, "", [] { Centre().Initialize(); });
    Log::Info("[Noti][AND] --- Notification Service InitPlugins");
    UpdateStatus();
}

std::string NotificationAgentAndroid::GetStatus()
{
    UpdateStatus();
    return Status();
}

std::string NotificationAgentAndroid::Status() const
{
    return std::string(m_IsGranted ? STATUS_GRANTED : STATUS_DENIED);
}

void NotificationAgentAndroid::SetGranted(bool isGranted)
{
    m_IsGranted = isGranted;
    Prefs().SetString(StatusKey, Status());
}

void NotificationAgentAndroid::UpdateStatus()
{
    TryOrLog(LogType::Error, "", [this] {
        // Indexed by the permission's number, so the order must follow
        // `INotificationCentre::Permission`.
        constexpr std::string_view Names[] = {"NotRequested", "Allowed", "Denied", "DeniedDontAskAgain"};
        const INotificationCentre::Permission permission = Centre().PermissionToPost();
        // Everything but `Allowed` counts as denied, even when the player has not been asked yet.
        SetGranted(permission == INotificationCentre::Permission::Allowed);
        LogWarning("[SDK][AND] --- UpdateNotiStatus:{}  |  UserPermissionToPost:{}", Status(), Names[int(permission)]);
    });
}

void NotificationAgentAndroid::RequestPermission(Callback<const std::string&> callback)
{
    UpdateStatus();
    // Joined before asking, because `AskSystem` may call `Answer` before it returns.
    m_Waiting.push_back(std::move(callback));
    // A queue of one means that nobody else is waiting, so this caller asks; with two or more, the
    // pending answer will serve them all. If asking fails, the queue is answered with the flag as
    // it stands, or it would never empty and later callers would wait for nothing.
    if (m_IsGranted || (m_Waiting.size() == 1 && !TryOrLog(LogType::Error, "", [this] { AskSystem(); })))
        Answer(m_IsGranted);
}

void NotificationAgentAndroid::AskSystem()
{
    const int apiLevel = NuboSDK::GetAndroidSystemVersion();
    // Before API level 33 Android has no runtime permission for posting, so there is nothing to
    // ask and the answer is yes.
    if (apiLevel < REQUEST_PERMISSION_SDK_VERSION) {
        LogInfo("[SDK][Noti] --- #2 SDK {} not requested -> open channel", apiLevel);
        Answer(true);
    } else if (Centre().HasPermission(PERMISSION_POST_NOTIFICATION)) {
        Answer(true);
    } else {
        LogInfo("[SDK][Noti] --- #3 SDK {} :: Ask Post Permission", apiLevel);
        Centre().RequestPermission(PERMISSION_POST_NOTIFICATION, Bind(this, &NotificationAgentAndroid::Answer));
    }
}

void NotificationAgentAndroid::Answer(bool isGranted)
{
    SetGranted(isGranted);
    const std::string status = Status();
    // The queue is emptied before the first callback runs, so one that requests again starts a new
    // queue and doesn't change the list being walked. Each is guarded on its own, so a failing one
    // doesn't cost the others their answer.
    for (const auto& callback : std::exchange(m_Waiting, {}))
        RunGuarded([&] { callback(status); });
}

void NotificationAgentAndroid::CreatePushChannels()
{
    using enum NuboPushPriority;
    Log::Info("[SDK][Noti][EDT] --- CreatePushChannels ---");
    // Android has notification channels from API level 26 on.
    if (NuboSDK::GetAndroidSystemVersion() < REQUEST_CHANNEL_SDK_VERSION)
        return;
    // Guarded one at a time, so a channel that fails doesn't keep the rest from being registered.
    for (const NuboPushPriority priority : {Critical, Urgent, High, Medium})
        TryOrLog(LogType::Error, "[Push] ", [priority] { RegisterChannel(priority); });
}

} // namespace mahjong
