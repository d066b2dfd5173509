/// The permission to post notifications, and the push channels. The system's failures are logged and change nothing.
#pragma once

#include "core/Callback.h"

#include <string>

namespace mahjong {

enum class NuboPushPriority { Critical, Urgent, High, Medium };

/// A platform's way of going about it. A status is "granted" or "denied".
class INotificationAgent {
public:
    virtual ~INotificationAgent() = default;

    /// Only the first call counts.
    virtual void Init() = 0;

    /// Asks the system anew.
    virtual std::string GetStatus() = 0;

    /// As of the last look or answer.
    virtual bool IsAllowed() const = 0;

    /// Every caller is answered once, with the status. One who comes while the player is being asked shares that
    /// answer.
    virtual void RequestPermission(Callback<const std::string&> callback) = 0;

    virtual void CreatePushChannels() = 0;
};

/// These go to the agent, which is made and initialised on first use.
namespace NotificationService {

void Initialize();
std::string GetStatus();
bool IsPermissionGranted();
void RequestPermission(Callback<const std::string&> callback);
void CreatePushChannels();

} // namespace NotificationService
} // namespace mahjong
