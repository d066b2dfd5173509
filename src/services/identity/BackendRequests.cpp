#include "services/identity/BackendRequests.h"

#include "core/Json.h"
#include "engine/Time.h"
#include "providers/Masking.h"
#include "services/analytics/Analytics.h"
#include "services/identity/BackendRecords.h"
#include "services/identity/IDHelper.h"
#include "services/identity/KVTConfig.h"
#include "services/identity/ServerConst.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

using StringExtensions::ToSecretString;

struct ResponseData {
    TokenResponse data;
};
MAHJONG_JSON_RECORD(ResponseData, data)

TokenResponse ReadAnswer(const std::string& response)
{
    return ParseJson(response).get<ResponseData>().data;
}

/// What is stored goes into the headers of later requests, so it has to be fit for one.
const std::string& Required(const std::string& value, std::string_view name)
{
    if (value.empty() || value.find_first_of(std::string_view("\r\n\0", 3)) != value.npos)
        throw JsonError(fmt::format("the answer has no usable \"{}\"", name));
    return value;
}

void AddRenewalHeaders(HttpRequest& request)
{
    request.headers.Set(ServerConst::HeaderUid, KVTConfig::KVT_UID());
    request.headers.Set(ServerConst::HeaderAccessToken, KVTConfig::KVT_AUTH_TOKEN());
}

} // namespace

std::string AuthUserRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_SECRET);
}

void AuthUserRequest::CreateRequest(HttpRequest& request) const
{
    request.body = ToJsonText({{"secret", KVTConfig::KVT_DEVICE_ID()}, {"eventConfig", EventConfig::Current()}});
    request.headers.Set(ServerConst::HeaderDeviceInfo, DeviceInfoData::Current().ToString());
    LogInfo("[SDK] --- AuthUserRequest json:{}", ToSecretString(request.body));
}

void AuthUserRequest::RequestSuccessCallBack(const std::string& response)
{
    const TokenResponse answer = ReadAnswer(response);
    const std::string& uid = Required(answer.uid, "uid");
    const std::string& token = Required(answer.token, "token");
    const std::int64_t now = Time::UtcNow().UnixSeconds();

    Analytics::SetFirebaseUserId(uid);
    KVTConfig::SetKVT_UID(uid);
    KVTConfig::SetKVT_UID_INT(answer.uidInt);
    KVTConfig::SetKVT_AUTH_TOKEN(token);
    KVTConfig::SetFIREBASE_AUTH_TOKEN(answer.firebaseToken);
    KVTConfig::SetUSER_CREATED_TIMESTAMP(std::to_string(answer.createdAtTimestamp));
    KVTConfig::SetKVT_NEW_USER(answer.newUser);
    KVTConfig::SetKVT_AUTH_TOKEN_TIME(now);
    KVTConfig::SetKVT_FIREBASE_TOKEN_TIME(now);
    KVTConfig::SetKVT_UUID(IDHelper::GenUUID(uid));
}

std::string RefreshTokenRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_RENEW_TOKEN);
}

void RefreshTokenRequest::CreateRequest(HttpRequest& request) const
{
    AddRenewalHeaders(request);
}

void RefreshTokenRequest::RequestSuccessCallBack(const std::string& response)
{
    const TokenResponse answer = ReadAnswer(response);
    KVTConfig::SetKVT_AUTH_TOKEN(Required(answer.token, "token"));
    KVTConfig::SetKVT_AUTH_TOKEN_TIME(Time::UtcNow().UnixSeconds());
    LogInfo("[SDK] --- RefreshTokenRequest Success:{}", ToSecretString(answer.token));
}

std::string RefreshFirebaseTokenRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_RENEW_FIREBASE);
}

void RefreshFirebaseTokenRequest::CreateRequest(HttpRequest& request) const
{
    AddRenewalHeaders(request);
    LogInfo("[SDK] --- RefreshFirebaseTokenRequest ::  AppID:{}    UID:{}    AccessToken:{}", KVTConfig::KVT_X_APP_ID(),
            KVTConfig::KVT_UID(), ToSecretString(KVTConfig::KVT_AUTH_TOKEN()));
}

void RefreshFirebaseTokenRequest::RequestSuccessCallBack(const std::string& response)
{
    const TokenResponse answer = ReadAnswer(response);
    KVTConfig::SetFIREBASE_AUTH_TOKEN(Required(answer.firebaseToken, "firebaseToken"));
    KVTConfig::SetKVT_FIREBASE_TOKEN_TIME(Time::UtcNow().UnixSeconds());
    Log::Info("@@@ Send OK!");
}

std::string DeviceInfoUploadRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_DEVICE_UPLOAD);
}

void DeviceInfoUploadRequest::CreateRequest(HttpRequest& request) const
{
    request.body = ToJsonText(m_Record);
    request.headers.Set(ServerConst::HeaderAccessToken, KVTConfig::KVT_AUTH_TOKEN());
    LogInfo("[SDK] --- Send DeviceData:{}", m_Record.ToString());
}

void DeviceInfoUploadRequest::RequestSuccessCallBack(const std::string&)
{
    Log::Info("[SDK] --- Send DeviceData Success");
    KVTConfig::SetIS_UPLOAD_DEVICE_SUCCESS(true);
}

} // namespace mahjong
