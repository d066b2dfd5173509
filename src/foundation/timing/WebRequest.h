/// One GET or form POST, tried again on failure if wanted, that reports through callbacks on the main thread.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Routine.h"
#include "platform/Http.h"

#include <string>
#include <utility>
#include <vector>

namespace mahjong {

/// A request that has been started runs on when this object goes.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using TextCallback = Callback<const std::string&>;
    using HeaderCallback = Callback<const HttpHeaders&>;

    /// `onHeaders` is called only when there is no `onSuccess`. `onError` gets the body, or "error" without one.
    WebRequest(std::string url, TextCallback onSuccess, TextCallback onError, HeaderCallback onHeaders = {});
    WebRequest(std::string url, const Form& form, TextCallback onSuccess, TextCallback onError,
               HeaderCallback onHeaders = {});

    /// How many attempts may fail before it gives up.
    void SetErrorReSendNum(int attempts) { m_MaxErrorNum = attempts; }
    void SetTimeOut(Seconds timeOut) { m_Request.timeout = timeOut; }

    void Start();
    void Stop() { m_Running.Stop(); }

private:
    static Routine Run(WebRequest request);
    void ReportSuccess(const HttpResponse& response) const;
    void ReportFailure(const HttpResponse& response) const;

    HttpRequest m_Request;
    int m_MaxErrorNum = 1;
    TextCallback m_SuccessCallback;
    TextCallback m_ErrorCallback;
    HeaderCallback m_HeaderCallback;
    RoutineHandle m_Running;
};

} // namespace mahjong
