/*
 * Posts a request and repeats it until an answer is accepted or the attempts are used up. The
 * setters return the request itself, so they can be chained before Send, which starts the
 * coroutine Run. For each attempt Run builds a new HttpRequest, waits for the response and lets
 * Accept judge it, with the derived class supplying the address, the body and the reading of the
 * answer. At the end it calls the success or the failure callback.
 */
#include "services/identity/RequestBase.h"

#include "engine/resources/WebRequest.h"
#include "providers/Masking.h"
#include "services/identity/KVTConfig.h"
#include "services/identity/ServerConst.h"
#include "services/util/NuboLog.h"

namespace mahjong {

RequestBase& RequestBase::SetRetryTimes(int attempts)
{
    m_RetryTimes = attempts;
    return *this;
}

RequestBase& RequestBase::SetRetryWaitSeconds(Seconds wait)
{
    m_WaitTime = wait;
    return *this;
}

RequestBase& RequestBase::SetTimeOut(Seconds timeOut)
{
    m_TimeOut = timeOut;
    return *this;
}

RequestBase& RequestBase::SetSuccessCallBack(Action onSuccess)
{
    m_OnSuccessCallBack = std::move(onSuccess);
    return *this;
}

RequestBase& RequestBase::SetFailCallBack(Action onFail)
{
    m_OnFailCallBack = std::move(onFail);
    return *this;
}

void RequestBase::Send()
{
    // shared_from_this needs an object that a shared_ptr already owns, and throws
    // std::bad_weak_ptr otherwise. Without a backend neither callback is called.
    if (ServerConst::HasBackend())
        Spawn(Run(shared_from_this()));
}

// Static, with the pointer taken by value: the coroutine's own copy keeps the request and its
// callbacks alive across each co_await.
Routine RequestBase::Run(std::shared_ptr<RequestBase> self)
{
    for (std::int64_t attempt = 1;; ++attempt) {
        HttpExchange request(self->BuildRequest());
        const HttpResponse response = co_await request;
        if (self->Accept(response)) {
            // Called outside Accept's try block, so an exception from the callback isn't taken for
            // a failed attempt and the request isn't sent again.
            self->m_OnSuccessCallBack();
            co_return;
        }
        // Checked before the wait, so the last failure is reported without delay. With the default
        // of 3 there are two waits; with 0 the loop doesn't end here.
        if (self->m_RetryTimes >= 1 && attempt >= self->m_RetryTimes)
            break;
        co_await Wait(self->m_WaitTime);
    }
    LogExtension::LogError(*self, "{0} {1} 请求超出重试次数限制，请求失败", TAG, self->RequestURL());
    self->m_OnFailCallBack();
}

HttpRequest RequestBase::BuildRequest() const
{
    HttpRequest request{.method = HttpMethod::Post, .url = RequestURL(), .timeout = m_TimeOut};
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set(ServerConst::HeaderAppId, KVTConfig::KVT_X_APP_ID());
    // Runs last, when the shared headers, the address and the timeout are already in place.
    CreateRequest(request);
    return request;
}

bool RequestBase::Accept(const HttpResponse& response)
{
    std::string_view result = response.IsConnectionError() ? "ConnectionError" : "ProtocolError";
    std::string error = response.error;
    if (response.IsSuccess()) {
        LogExtension::Log(*this, "{0} {1} response : {2}", TAG, RequestURL(),
                          StringExtensions::ToSecretString(response.body));
        try {
            // A throw turns a successful response into a failed attempt, so this can run once per
            // attempt and an override must cope with being called again.
            RequestSuccessCallBack(response.body);
            return true;
        } catch (const std::exception& unusable) {
            result = "DataProcessingError";
            error = unusable.what();
        }
    }
    LogExtension::LogError(*this, "{0} reqeust fail. /n [responseCode:{1}, result:{2}, error:{3}]", RequestURL(),
                           response.status, result, error);
    return false;
}

} // namespace mahjong
