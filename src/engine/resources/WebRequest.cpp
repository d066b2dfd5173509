/*
 * Sends HTTP requests through one shared client and brings the answers back. An `HttpExchange`
 * shares its `State` with the client's completion, which may run on any thread and so passes the
 * answer to the main thread, where `Poll` and `Finish` work on the state without a lock. A routine
 * awaits it by polling. `SendWebRequestAndWait` leaves out the main thread and blocks on a promise
 * instead.
 */
#include "engine/resources/WebRequest.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/resources/WebClient.h"

#include <future>

namespace mahjong {
namespace {

constexpr Seconds GraceAtShutdown = 0.3s;

Routine SendAndAnswer(HttpRequest request, Callback<const HttpResponse&> done)
{
    // Lives in the routine's frame across the wait, so destroying the routine also cancels the
    // request.
    const HttpExchange sent(std::move(request));
    const HttpResponse response = co_await sent;
    done(response);
}

} // namespace

std::optional<HttpClient::RequestId> WebClient::Send(HttpRequest request, HttpClient::Completion completion)
{
    // Held while sending, so `Close` can't come between the test and the send. A refused request
    // is answered under the lock too: its completion must not call `Send` or `Close`, as the mutex
    // isn't recursive.
    const std::lock_guard lock(m_Mutex);
    if (!m_IsClosed && IsHttpAddress(request.url))
        return m_Client.Send(std::move(request), std::move(completion));
    completion({.error = m_IsClosed ? "cancelled" : "not an http or https address"});
    return std::nullopt;
}

void WebClient::Close()
{
    // The grace period runs without the lock; the flag and `CancelAll` then go under one lock, so
    // no request slips in between them.
    m_Client.Settle(GraceAtShutdown);
    const std::lock_guard lock(m_Mutex);
    m_IsClosed = true;
    m_Client.CancelAll();
    m_Client.Settle(Seconds(24h));
}

struct HttpExchange::State {
    void Cancel()
    {
        if (id)
            WebClient::Current().Cancel(*std::exchange(id, std::nullopt));
    }

    void Finish(HttpResponse answer)
    {
        // The first answer stands: one that arrives after the time-out is dropped.
        if (!std::exchange(isDone, true))
            response = std::move(answer);
    }

    /// The client times out by the machine's clock, which a run on virtual time outpaces.
    bool Poll()
    {
        if (!isDone && deadline && Time::Real() > *deadline) {
            Cancel();
            Finish({.error = "Timeout was reached"});
        }
        return isDone;
    }

    std::optional<HttpClient::RequestId> id;
    std::optional<Seconds> deadline;
    bool isDone = false;
    HttpResponse response;
};

HttpExchange::HttpExchange(HttpRequest request) : m_State(std::make_shared<State>())
{
    // Read before the request is moved away. A time-out of zero or less sets no deadline here.
    if (request.timeout > 0s)
        m_State->deadline = Time::Real() + request.timeout;
    m_State->id = WebClient::Current().Send(std::move(request), [state = m_State](HttpResponse response) {
        RunOnMainThread([state, response = std::move(response)]() mutable { state->Finish(std::move(response)); });
    });
}

HttpExchange::~HttpExchange()
{
    m_State->Cancel();
}

bool HttpExchange::IsDone() const
{
    return m_State->Poll();
}

const HttpResponse& HttpExchange::Response() const
{
    return m_State->response;
}

bool HttpExchange::Awaiter::await_ready() const
{
    return state->Poll();
}

void HttpExchange::Awaiter::await_suspend(Routine::Handle routine) const
{
    // The condition holds its own share of the state, so it doesn't depend on this awaiter staying
    // alive.
    WaitUntil([state = state] { return state->Poll(); }).await_suspend(routine);
}

HttpResponse HttpExchange::Awaiter::await_resume() const
{
    return state->response;
}

void SendWebRequest(HttpRequest request, Callback<const HttpResponse&> done)
{
    Spawn(SendAndAnswer(std::move(request), std::move(done)));
}

// On virtual time a time-out of 0 or 10 s becomes 2 s, while 1 s stays.
HttpResponse SendWebRequestAndWait(HttpRequest request)
{
    // On virtual time the frame waits for this job, so no virtual second can pass meanwhile.
    if (Clock::Current().IsVirtual() && (request.timeout <= 0s || request.timeout > WebClient::Patience))
        request.timeout = WebClient::Patience;
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    auto future = answer->get_future();
    // The promise is set straight from the completion: a detour over the main thread would hang if
    // that thread is waiting for this job.
    WebClient::Current().Send(std::move(request),
                              [answer](HttpResponse response) { answer->set_value(std::move(response)); });
    return future.get();
}

} // namespace mahjong
