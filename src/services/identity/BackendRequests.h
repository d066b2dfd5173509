/// The four things that the backend is asked. Each stores what it learns in `KVTConfig`.
#pragma once

#include "services/identity/BackendRecords.h"
#include "services/identity/RequestBase.h"

namespace mahjong {

/// Logs in with the device id. Tried every five seconds until it succeeds.
class AuthUserRequest final : public RequestBase {
public:
    AuthUserRequest() { SetRetryTimes(Unlimited); }

private:
    std::string RequestURL() const override;
    void CreateRequest(HttpRequest& request) const override;
    void RequestSuccessCallBack(const std::string& response) override;
};

/// Renews the access token. Tried every ten seconds until it succeeds.
class RefreshTokenRequest final : public RequestBase {
public:
    RefreshTokenRequest() { SetRetryTimes(Unlimited).SetRetryWaitSeconds(10s); }

private:
    std::string RequestURL() const override;
    void CreateRequest(HttpRequest& request) const override;
    void RequestSuccessCallBack(const std::string& response) override;
};

/// Renews the sign-in token. Tried every five seconds until it succeeds.
class RefreshFirebaseTokenRequest final : public RequestBase {
public:
    RefreshFirebaseTokenRequest() { SetRetryTimes(Unlimited); }

private:
    std::string RequestURL() const override;
    void CreateRequest(HttpRequest& request) const override;
    void RequestSuccessCallBack(const std::string& response) override;
};

/// Uploads the device record. Tried once.
class DeviceInfoUploadRequest final : public RequestBase {
public:
    explicit DeviceInfoUploadRequest(DeviceData record) : m_Record(std::move(record)) { SetRetryTimes(1); }

private:
    std::string RequestURL() const override;
    void CreateRequest(HttpRequest& request) const override;
    void RequestSuccessCallBack(const std::string& response) override;

    DeviceData m_Record;
};

} // namespace mahjong
