/// An HTTP request that runs in the background and is answered on the main thread.
///
///     HttpExchange request({.url = url, .timeout = 5s});
///     const HttpResponse response = co_await request;
///
/// Name the request first, as here: GCC 12 mishandles braced temporaries inside a `co_await` expression.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Routine.h"
#include "platform/Http.h"

#include <memory>

namespace mahjong {

class HttpExchange {
public:
    /// Sends at once. It fails without touching the network when the address is not http(s); the time-out also runs on
    /// virtual time. Main thread only.
    explicit HttpExchange(HttpRequest request);

    /// Abandons the request, if it is still under way.
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// Never in the frame that sent it.
    bool IsDone() const;
    const HttpResponse& Response() const;

    struct State;
    struct Awaiter {
        std::shared_ptr<State> state;

        bool await_ready() const;
        void await_suspend(Routine::Handle routine) const;
        HttpResponse await_resume() const;
    };
    Awaiter operator co_await() const { return {m_State}; }

private:
    std::shared_ptr<State> m_State;
};

/// The same with a callback, which runs on the main thread. From any thread.
void SendWebRequest(HttpRequest request, Callback<const HttpResponse&> done);

/// Sends and waits, for a `Worker`'s job; never call it on the main thread. Shutting down cuts the wait short.
HttpResponse SendWebRequestAndWait(HttpRequest request);

} // namespace mahjong
