#include "services/identity/BackendRecords.h"

#include "core/Json.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "providers/Masking.h"
#include "services/identity/DeviceUtil.h"
#include "services/identity/KVTConfig.h"
#include "services/util/Logging.h"

namespace mahjong {

MAHJONG_JSON_RECORD(TokenResponse, uid, token, newUser, uidInt, firebaseToken, createdAtTimestamp)
MAHJONG_JSON_RECORD(EventConfig, firebaseAppInstanceId, idfa, adid, gpsAdid, idfv, appsflyer_id)
MAHJONG_JSON_RECORD(DeviceData, pushNotificationEnable, deviceId, uid, androidId, appCountry, deviceCountry, language,
                    locale, deviceToken, deviceType, pushType, appIdentifier, appVersion, brand, model, timezone,
                    firebaseAppInstanceId, idfa, idfv, adid, gpsAdid, userUuid, appsflyer_id)

EventConfig EventConfig::Current()
{
    return {.firebaseAppInstanceId = KVTConfig::FIREBASE_ID(),
            .idfa = KVTConfig::IDFA(),
            .adid = KVTConfig::ADJUST_DEVICE_ID(),
            .gpsAdid = KVTConfig::GOOGLE_ADID(),
            .idfv = KVTConfig::IDFV(),
            .appsflyer_id = KVTConfig::APPSFLYER_ID()};
}

DeviceInfoData DeviceInfoData::Current()
{
    DeviceUtil::GetDeviceInfo();
    return {.appIdentifier = KVTConfig::KVT_APP_PACKAGE_NAME(),
            .appVersion = KVTConfig::KVT_APP_VERSION(),
            .deviceCountry = KVTConfig::KVT_COUNTRY_CODE(),
            .appCountry = KVTConfig::KVT_COUNTRY_CODE(),
            .locale = KVTConfig::KVT_LOCALE(),
            .language = KVTConfig::KVT_LANGUAGE(),
            .timezone = KVTConfig::KVT_TIMEZONE(),
            .brand = KVTConfig::KVT_BRAND(),
            .model = KVTConfig::KVT_MODEL(),
            .androidId = KVTConfig::ANDROID_ID()};
}

std::string DeviceInfoData::ToString() const
{
    const std::string text =
        fmt::format("appIdentifier={};appVersion={};deviceType={};deviceCountry={};appCountry={};locale={};"
                    "language={};timezone={};brand={};model={};androidId={}",
                    appIdentifier, appVersion, deviceType, deviceCountry, appCountry, locale, language, timezone, brand,
                    model, androidId);
    LogInfo("KVT.Auth.User DeviceInfo Header:[{}]", text);
    return text;
}

DeviceData DeviceData::Current(bool pushNotificationEnable)
{
    DeviceData data{DeviceInfoData::Current(), EventConfig::Current()};
    data.androidId = ThisDevice().Facts().uniqueId;
    data.pushNotificationEnable = pushNotificationEnable;
    data.deviceId = KVTConfig::KVT_DEVICE_ID();
    data.uid = KVTConfig::KVT_UID();
    data.deviceToken = KVTConfig::FIREBASE_PUSH_TOKEN();
    data.userUuid = KVTConfig::KVT_UUID();
    return data;
}

std::string DeviceData::ToString() const
{
    // Here `androidId` is the unique id that the device id starts out as.
    DeviceData masked = *this;
    for (std::string* secret : {&masked.deviceId, &masked.androidId, &masked.deviceToken})
        *secret = StringExtensions::ToSecretString(*secret);
    return ToJsonText(masked);
}

} // namespace mahjong
