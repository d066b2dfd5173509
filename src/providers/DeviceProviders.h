/// What the service layer asks of the device's own system.
#pragma once

#include "core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// Brand, language, model, system, time zone, locale and country code, with "$" between them.
    virtual std::string GetDeviceInfo() = 0;
    virtual int ApiLevel() = 0;
    virtual std::string AdvertisingId() = 0;

    /// The id that the system gives this app. Unlike the device id, it is no secret.
    virtual std::string SystemId() = 0;
};

class IConnectivityWatcher {
public:
    /// The active ones of "wifi", "mobile" and "vpn".
    using Transports = std::vector<std::string>;

    virtual ~IConnectivityWatcher() = default;

    /// False when the network can't be watched.
    virtual bool Start() = 0;
    virtual void SetNetworkStatusListener(Callback<const Transports&> listener) = 0;
    virtual Transports GetNetConnectivity() = 0;
};

class INotificationCentre {
public:
    enum class Permission { NotRequested, Allowed, Denied, DeniedDontAskAgain };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    virtual ~INotificationCentre() = default;

    virtual void Initialize() = 0;
    virtual Permission PermissionToPost() = 0;
    virtual bool HasPermission(std::string_view name) = 0;
    virtual void RequestPermission(std::string_view name, Callback<bool /*isGranted*/> onAnswer) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
};

class IVibrationLib {
public:
    virtual ~IVibrationLib() = default;

    virtual bool HasVibrator() = 0;
    virtual bool HasAmplitudeControl() = 0;
    virtual bool HasCustomVibrationsSupport() = 0;
    virtual bool HasVibrationEffect() = 0;

    /// `command` is "Vibrate" or "Cancel"; `message` is {"style": ..., "pattern": [...], "intensities": [...]}.
    virtual void Vibrate(std::string_view command, std::string_view message) = 0;
};

/// Shows what lies outside the game.
class IPageViewer {
public:
    virtual ~IPageViewer() = default;

    virtual void OpenPage(std::string_view url) = 0;
    virtual void OpenMail(std::string_view mailto) = 0;
};

/// The store's review flow. An error is the name of what went wrong, and empty on success.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual void RequestReview(Callback<const std::string& /*error*/> onDone) = 0;
    virtual void LaunchReview(Callback<const std::string& /*error*/> onDone) = 0;
};

} // namespace mahjong
