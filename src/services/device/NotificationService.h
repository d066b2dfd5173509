/// The permission to post notifications, and the push channels. The system's failures are logged and change nothing.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

enum class NuboPushPriority { Critical, Urgent, High, Medium };

class NotificationService : public Singleton<NotificationService> {
public:
    static constexpr std::string_view STATUS_GRANTED = "granted";
    static constexpr std::string_view STATUS_DENIED = "denied";
    static constexpr std::string_view PERMISSION_POST_NOTIFICATION = "android.permission.POST_NOTIFICATIONS";
    static constexpr int REQUEST_PERMISSION_SDK_VERSION = 33;
    static constexpr int REQUEST_CHANNEL_SDK_VERSION = 26;

    static void Initialize() { Instance(); }

    /// Asks the system anew.
    std::string GetStatus();

    /// As of the last look or answer.
    bool IsPermissionGranted() const { return m_IsGranted; }

    /// Every caller is answered once, with the status. One who comes while the player is being asked shares that
    /// answer.
    void RequestPermission(Callback<const std::string&> callback);

    void CreatePushChannels() const;

private:
    void OnInit() override;
    std::string Status() const;
    void SetGranted(bool isGranted);
    void UpdateStatus();
    void AskSystem();
    void Answer(bool isGranted);

    bool m_IsGranted = false;
    std::vector<Callback<const std::string&>> m_Waiting; ///< For the answer to the request that is pending.
};

} // namespace mahjong
