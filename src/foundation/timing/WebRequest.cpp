/*
 * Sends one HTTP request and reports its outcome through callbacks. The constructors fill in
 * `m_Request`, and `Start` hands a copy of the whole object to a routine that `TimeManager` hosts.
 * That routine repeats the exchange until it succeeds or the attempts are used up, then reports
 * once.
 */
#include "foundation/timing/WebRequest.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "engine/resources/WebRequest.h"
#include "foundation/timing/TimeManager.h"

namespace mahjong {

WebRequest::WebRequest(std::string url, TextCallback onSuccess, TextCallback onError, HeaderCallback onHeaders)
    : m_Request{.url = std::move(url), .timeout = 0s}, m_SuccessCallback(std::move(onSuccess)),
      m_ErrorCallback(std::move(onError)), m_HeaderCallback(std::move(onHeaders))
{
}

WebRequest::WebRequest(std::string url, const Form& form, TextCallback onSuccess, TextCallback onError,
                       HeaderCallback onHeaders)
    : WebRequest(std::move(url), std::move(onSuccess), std::move(onError), std::move(onHeaders))
{
    // Names and values are escaped before joining, so that a `&` or `=` inside a value can't be
    // taken for a separator.
    std::vector<std::string> fields;
    for (const auto& [name, value] : form)
        fields.push_back(EscapeUrl(name) + '=' + EscapeUrl(value));
    m_Request.method = HttpMethod::Post;
    m_Request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    m_Request.body = Join(fields, "&");
}

void WebRequest::Start()
{
    // Ends the run this object started earlier, so that it has no more than one under way.
    Stop();
    // The routine owns its copy, so setters called after this affect only the next start.
    m_Running = TimeManager::Instance().StartRoutine(Run(*this));
}

Routine WebRequest::Run(WebRequest request)
{
    for (int attempt = 1;; ++attempt) {
        const HttpExchange exchange(request.m_Request);
        const HttpResponse response = co_await exchange;
        if (response.IsSuccess())
            co_return request.ReportSuccess(response);
        // With a maximum of 3, the first two failures lead straight to another attempt and the
        // third is reported. A maximum of 0 still sends the request once.
        if (attempt >= request.m_MaxErrorNum)
            co_return request.ReportFailure(response);
    }
}

void WebRequest::ReportSuccess(const HttpResponse& response) const
{
    if (m_SuccessCallback) {
        m_SuccessCallback(response.body);
        Log::Info("Request Success " + (response.body.empty() ? "null" : response.body));
    } else if (m_HeaderCallback) {
        m_HeaderCallback(response.headers);
    } else {
        Log::Info("Request No headers");
    }
}

void WebRequest::ReportFailure(const HttpResponse& response) const
{
    // Without an error callback a failure passes silently, not even logged.
    if (!m_ErrorCallback)
        return;
    if (response.body.empty()) {
        m_ErrorCallback("error");
        Log::Info("Request Error null");
    } else {
        m_ErrorCallback(response.body);
        Log::Info(response.IsConnectionError() ? "Request Error ConnectionError" : "Request Error ProtocolError");
    }
}

} // namespace mahjong
