/// Notifications by the rules of API levels: newer systems ask the player, and want channels registered. It works
/// through `Providers::notifications`, and a desktop counts as a system from before both.
#pragma once

#include "core/Ref.h"
#include "services/device/NotificationService.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class NotificationAgentAndroid final : public INotificationAgent, public Tracked {
public:
    static constexpr std::string_view STATUS_GRANTED = "granted";
    static constexpr std::string_view STATUS_DENIED = "denied";
    static constexpr std::string_view PERMISSION_POST_NOTIFICATION = "android.permission.POST_NOTIFICATIONS";
    static constexpr int REQUEST_PERMISSION_SDK_VERSION = 33;
    static constexpr int REQUEST_CHANNEL_SDK_VERSION = 26;

    void Init() override;
    std::string GetStatus() override;
    bool IsAllowed() const override { return m_IsGranted; }
    void RequestPermission(Callback<const std::string&> callback) override;
    void CreatePushChannels() override;

private:
    std::string Status() const;
    void SetGranted(bool isGranted);
    void UpdateStatus();
    void AskSystem();
    void Answer(bool isGranted);

    bool m_IsInited = false;
    bool m_IsGranted = false;
    std::vector<Callback<const std::string&>> m_Waiting; ///< For the answer to the request that is pending.
};

} // namespace mahjong
