/// What the backend is told about this installation, and what it answers. Members bear their JSON names.
#pragma once

#include "core/JsonFwd.h"

#include <cstdint>
#include <string>

namespace mahjong {

/// The "data" of the backend's answers.
struct TokenResponse {
    std::string uid;
    std::string token;
    bool newUser = false;
    std::int64_t uidInt = 0;
    std::string firebaseToken;
    std::int64_t createdAtTimestamp = 0;
};
MAHJONG_DECLARE_JSON(TokenResponse);

/// The ids that go with the login.
struct EventConfig {
    std::string firebaseAppInstanceId;
    std::string idfa;
    std::string adid;
    std::string gpsAdid;
    std::string idfv;
    std::string appsflyer_id;

    static EventConfig Current();
};
MAHJONG_DECLARE_JSON(EventConfig);

/// The login's device header.
struct DeviceInfoData {
    std::string appIdentifier;
    std::string appVersion;
    std::string deviceType = "android";
    std::string deviceCountry;
    std::string appCountry;
    std::string locale;
    std::string language;
    std::string timezone;
    std::string brand;
    std::string model;
    std::string androidId;

    static DeviceInfoData Current();

    /// The header's value.
    std::string ToString() const;
};

/// The body of the device upload.
struct DeviceData : DeviceInfoData, EventConfig {
    static constexpr const char* PUSH_TYPE_FCM = "FCM";

    bool pushNotificationEnable = false;
    std::string deviceId;
    std::string uid;
    std::string deviceToken;
    std::string pushType = PUSH_TYPE_FCM;
    std::string userUuid;

    static DeviceData Current(bool pushNotificationEnable);

    /// For the log, with the secrets masked.
    std::string ToString() const;
};
MAHJONG_DECLARE_JSON(DeviceData);

} // namespace mahjong
