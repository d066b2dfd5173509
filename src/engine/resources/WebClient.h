/// The HTTP client behind engine/resources/WebRequest.h. Safe to use from any thread.
#pragma once

#include "engine/EnginePart.h"
#include "platform/Http.h"

#include <mutex>

namespace mahjong {

class WebClient : public EnginePart<WebClient> {
public:
    /// How long, in real time, a run on virtual time waits for an answer before it takes the server for a silent one.
    static constexpr Seconds Patience = 2s;

    /// `completion` is called once, on any thread. None when that was at once, and with a failure.
    std::optional<HttpClient::RequestId> Send(HttpRequest request, HttpClient::Completion completion);
    void Cancel(HttpClient::RequestId request) { m_Client.Cancel(request); }
    void Settle() { m_Client.Settle(Patience); }

    /// Gives the requests under way a moment to finish, then fails them and all later ones.
    void Close();

private:
    std::mutex m_Mutex;
    bool m_IsClosed = false;
    HttpClient m_Client;
};

} // namespace mahjong
