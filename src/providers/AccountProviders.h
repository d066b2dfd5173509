/// The outside services that know the player: sign-in and push messages.
#pragma once

#include "core/Callback.h"
#include "providers/SignedInUser.h"

#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class ISignInService {
public:
    virtual ~ISignInService() = default;

    virtual std::optional<SignedInUser> CurrentUser() const = 0;

    /// Signs in with a token from the backend. The error is empty on success.
    virtual void SignIn(std::string_view token, Callback<const std::string& /*error*/> onDone) = 0;
};

class IPushService {
public:
    virtual ~IPushService() = default;

    virtual void Listen(Callback<const std::string&> onToken, Callback<const std::string&> onMessage) = 0;

    /// The error is empty on success; the token may be empty even then.
    virtual void FetchToken(Callback<const std::string& /*token*/, const std::string& /*error*/> onDone) = 0;
};

} // namespace mahjong
