#include "services/device/NotificationService.h"

#include "core/Strings.h"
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

void RegisterChannel(NuboPushPriority priority)
{
    constexpr std::string_view Names[] = {"Critical", "Urgent", "High", "Medium"};
    constexpr int Importances[] = {5, 4, 3, 2};
    const std::string_view name = Names[int(priority)];
    const INotificationCentre::Channel channel{"nubo_push_" + ToLower(name), fmt::format("Push {}", name),
                                               fmt::format("Push notification channel for [{}]", name),
                                               Importances[int(priority)]};
    Centre().RegisterChannel(channel);
    LogInfo("[PUSH] --- RegisterNotificationChannel -> [{}]  priority:{}", channel.id, name);
}

} // namespace

void NotificationService::OnInit()
{
    m_IsGranted = Prefs().GetString(StatusKey) == STATUS_GRANTED;
    TryOrLog(LogType::Error, "", [] { Centre().Initialize(); });
    Log::Info("[Noti][AND] --- Notification Service InitPlugins");
    UpdateStatus();
}

std::string NotificationService::GetStatus()
{
    UpdateStatus();
    return Status();
}

std::string NotificationService::Status() const
{
    return std::string(m_IsGranted ? STATUS_GRANTED : STATUS_DENIED);
}

void NotificationService::SetGranted(bool isGranted)
{
    m_IsGranted = isGranted;
    Prefs().SetString(StatusKey, Status());
}

void NotificationService::UpdateStatus()
{
    TryOrLog(LogType::Error, "", [this] {
        constexpr std::string_view Names[] = {"NotRequested", "Allowed", "Denied", "DeniedDontAskAgain"};
        const INotificationCentre::Permission permission = Centre().PermissionToPost();
        SetGranted(permission == INotificationCentre::Permission::Allowed);
        LogWarning("[SDK][AND] --- UpdateNotiStatus:{}  |  UserPermissionToPost:{}", Status(), Names[int(permission)]);
    });
}

void NotificationService::RequestPermission(Callback<const std::string&> callback)
{
    UpdateStatus();
    m_Waiting.push_back(std::move(callback));
    if (m_IsGranted || (m_Waiting.size() == 1 && !TryOrLog(LogType::Error, "", [this] { AskSystem(); })))
        Answer(m_IsGranted);
}

void NotificationService::AskSystem()
{
    const int apiLevel = NuboSDK::GetAndroidSystemVersion();
    if (apiLevel < REQUEST_PERMISSION_SDK_VERSION) {
        LogInfo("[SDK][Noti] --- #2 SDK {} not requested -> open channel", apiLevel);
        Answer(true);
    } else if (Centre().HasPermission(PERMISSION_POST_NOTIFICATION)) {
        Answer(true);
    } else {
        LogInfo("[SDK][Noti] --- #3 SDK {} :: Ask Post Permission", apiLevel);
        Centre().RequestPermission(PERMISSION_POST_NOTIFICATION, Bind(this, &NotificationService::Answer));
    }
}

void NotificationService::Answer(bool isGranted)
{
    SetGranted(isGranted);
    const std::string status = Status();
    for (const auto& callback : std::exchange(m_Waiting, {}))
        RunGuarded([&] { callback(status); });
}

void NotificationService::CreatePushChannels() const
{
    using enum NuboPushPriority;
    Log::Info("[SDK][Noti][EDT] --- CreatePushChannels ---");
    if (NuboSDK::GetAndroidSystemVersion() < REQUEST_CHANNEL_SDK_VERSION)
        return;
    for (const NuboPushPriority priority : {Critical, Urgent, High, Medium})
        TryOrLog(LogType::Error, "[Push] ", [priority] { RegisterChannel(priority); });
}

} // namespace mahjong
