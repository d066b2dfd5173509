/// The stored identity of this installation. Setters ignore an empty value unless they say otherwise. The device id
/// and the three tokens are secrets: they live in the secret store, and are moved there when found in the plain one.
#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mahjong::KVTConfig {

inline constexpr int FIREBASE_TOKEN_VALID_TIME = 3600; ///< Seconds.

/// Takes every secret out of the plain store now, rather than when each is first read.
void MoveSecrets();

std::string KVT_DEVICE_ID(); ///< The device's unique id, until another is stored.
void SetKVT_DEVICE_ID(std::string_view id);
std::string KVT_UID();
void SetKVT_UID(std::string_view uid);
std::int64_t KVT_UID_INT();
void SetKVT_UID_INT(std::int64_t uid);
std::string KVT_UUID(); ///< Derived from the uid.
void SetKVT_UUID(std::string_view uuid);
bool KVT_NEW_USER(); ///< What this run's login said.
void SetKVT_NEW_USER(bool isNew);

/// The backend's access token, the token for the sign-in service, and when each was issued, in Unix seconds.
std::string KVT_AUTH_TOKEN();
void SetKVT_AUTH_TOKEN(std::string_view token);
std::int64_t KVT_AUTH_TOKEN_TIME();
void SetKVT_AUTH_TOKEN_TIME(std::int64_t time);
std::string FIREBASE_AUTH_TOKEN();
void SetFIREBASE_AUTH_TOKEN(std::string_view token);
std::int64_t KVT_FIREBASE_TOKEN_TIME();
void SetKVT_FIREBASE_TOKEN_TIME(std::int64_t time);

std::string FIREBASE_PUSH_TOKEN();
void SetFIREBASE_PUSH_TOKEN(std::string_view token);
bool IS_UPLOAD_DEVICE_SUCCESS();
void SetIS_UPLOAD_DEVICE_SUCCESS(bool isUploaded);
std::string USER_CREATED_TIMESTAMP();
void SetUSER_CREATED_TIMESTAMP(std::string_view timestamp); ///< Takes an empty one too.
std::string FIREBASE_ID();
void SetFIREBASE_ID(std::string_view id);
std::string APPSFLYER_ID(); ///< "unknown" until set.
void SetAPPSFLYER_ID(std::string_view id);
std::string ADJUST_DEVICE_ID(); ///< "not_set" until set.
void SetADJUST_DEVICE_ID(std::string_view id);

/// Unix milliseconds, fixed by the first read.
std::string FIRST_OPEN_TIME();
DateTime GetFirstOpenDate(); ///< 1970-01-01 when the stored text is unreadable.

// Not stored.

std::string IDFA();
std::string IDFV();
std::string GOOGLE_ADID();
std::string ANDROID_ID();
std::string KVT_X_APP_ID();
int TOKEN_VALID_TIME(); ///< Seconds.
std::string KVT_APP_PACKAGE_NAME();
std::string KVT_APP_VERSION();
std::string KVT_IOS_APP_GROUP();

// Empty until `DeviceUtil::GetDeviceInfo` has run, but for the country, which starts as the locale's region.

std::string KVT_BRAND();
std::string KVT_LANGUAGE();
std::string KVT_MODEL();
std::string KVT_TIMEZONE();
std::string KVT_LOCALE();
std::string KVT_COUNTRY_CODE();

} // namespace mahjong::KVTConfig
