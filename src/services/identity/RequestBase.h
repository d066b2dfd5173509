/// A request to the backend that is tried again until it succeeds or runs out of attempts. It keeps itself alive:
/// `std::make_shared<AuthUserRequest>()->SetSuccessCallBack(...).Send()`.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Routine.h"
#include "platform/Http.h"

#include <memory>
#include <string>
#include <string_view>

namespace mahjong {

class RequestBase : public std::enable_shared_from_this<RequestBase> {
public:
    static constexpr std::string_view TAG = "KVT";
    static constexpr int Unlimited = 0;

    virtual ~RequestBase() = default;

    RequestBase& SetRetryTimes(int attempts);
    RequestBase& SetRetryWaitSeconds(Seconds wait);
    RequestBase& SetTimeOut(Seconds timeOut);
    RequestBase& SetSuccessCallBack(Action onSuccess);
    RequestBase& SetFailCallBack(Action onFail); ///< Called when the last attempt has failed.

    /// Does nothing without a backend.
    void Send();

protected:
    virtual std::string RequestURL() const = 0;

    /// Adds the request's own headers and its body. Called for every attempt, so that each has the newest tokens.
    virtual void CreateRequest(HttpRequest& request) const = 0;

    /// Takes in the answer. An exception, for one that lacks what was asked for, makes it a failed attempt.
    virtual void RequestSuccessCallBack(const std::string& response) = 0;

private:
    static Routine Run(std::shared_ptr<RequestBase> self);
    HttpRequest BuildRequest() const;
    bool Accept(const HttpResponse& response);

    int m_RetryTimes = 3; ///< Attempts in all; 0 or less for no limit.
    Seconds m_WaitTime = 5s;
    Seconds m_TimeOut = 90s;
    Action m_OnSuccessCallBack;
    Action m_OnFailCallBack;
};

} // namespace mahjong
