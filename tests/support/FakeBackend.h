/// The publisher's backend on a loopback port. It answers every request well until a test tells it otherwise.
#pragma once

#include "support/LoopbackServer.h"

#include <string>

namespace mahjong {

class FakeBackend : public LoopbackServer {
public:
    static constexpr const char* Login = "/auth/api/v1/tokens/provider/secret";
    static constexpr const char* RenewAccess = "/auth/api/v1/renewals/token";
    static constexpr const char* RenewSignIn = "/auth/api/v1/renewals/firebase";
    static constexpr const char* Devices = "/device/api/v1/devices";

    static constexpr const char* LoginAnswer =
        R"({"data": {"uid": "MJ-A1B2", "token": "first-access-token", "newUser": true, "uidInt": 77,
                     "firebaseToken": "first-sign-in-token", "createdAtTimestamp": 1700000000000}})";

    FakeBackend() { AnswerWell(); }

    void AnswerWell()
    {
        Answer(Login, LoginAnswer);
        Answer(RenewAccess, R"({"data": {"token": "second-access-token"}})");
        Answer(RenewSignIn, R"({"data": {"firebaseToken": "second-sign-in-token"}})");
        Answer(Devices, "{}");
    }

    void Answer(std::string path, std::string body, int status = 200)
    {
        On(std::move(path), HttpResponse{.status = status, .body = std::move(body)});
    }

    int Count(std::string_view path) const { return int(Requests(path).size()); }

    /// The settings that point the game here.
    std::string SettingsJson() const { return R"({"backend_url": ")" + Url() + R"("})"; }
};

} // namespace mahjong
