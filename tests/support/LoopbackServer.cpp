/*
 * Serves HTTP on a free local port from a thread of its own, answers by path, and records what was
 * asked. Tests set handlers and read requests while the server works, so one mutex guards both. A
 * request is recorded before its handler runs, which makes even a hanging one visible. Destruction
 * releases the hanging handlers, then stops the server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>

// The library was built with these, and the layout of its classes depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace mahjong {
namespace {

HttpRequest Translate(const httplib::Request& request)
{
    HttpRequest translated{.url = request.target, .body = request.body};
    // What is neither GET nor POST must be HEAD, since handlers are registered for GET and POST
    // only and the library sends HEAD to those for GET.
    if (request.method != "GET")
        translated.method = request.method == "POST" ? HttpMethod::Post : HttpMethod::Head;
    for (const auto& [name, value] : request.headers)
        translated.headers.Set(name, value);
    return translated;
}

} // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& incoming, httplib::Response& outgoing)
    {
        const HttpRequest request = Translate(incoming);
        std::unique_lock lock(mutex);
        requests.emplace_back(incoming.path, request);
        // A copy, so that `On` can replace the handler while this one runs. A path without a
        // handler yields an empty one and leads to a 404.
        const Handler handler = handlers[incoming.path];
        // Unlocked before the call: a handler that hangs would otherwise block `On`, `Requests`
        // and each further request.
        lock.unlock();

        const HttpResponse response = handler ? handler(request) : HttpResponse{.status = 404};
        outgoing.status = response.status;
        outgoing.body = response.body;
        for (const auto& [name, value] : response.headers)
            outgoing.set_header(name, value);
    }

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<std::pair<std::string, HttpRequest>> requests;
    std::promise<void> stopping;
    // Shared, so that several hanging handlers can wait for the one promise. It is initialised
    // from `stopping`, which must be declared before it.
    std::shared_future<void> stopped = stopping.get_future();
    httplib::Server server;
    std::string host;
    int port = 0;
    // Declared last and so destroyed first: the join happens while the server and the handlers
    // still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(std::string host) : m_State(std::make_unique<State>())
{
    httplib::Server& server = m_State->server;
    const auto answer = std::bind_front(&State::Answer, m_State.get());
    server.Get(".*", httplib::Server::Handler(answer)).Post(".*", httplib::Server::Handler(answer));
    // One request per connection, so that no idle connection keeps a worker busy.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    m_State->host = std::move(host);
    m_State->port = server.bind_to_any_port(m_State->host);
    if (m_State->port < 0)
        throw std::runtime_error("no loopback port is free");
    m_State->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Returns only once the server runs, so that the first request, or an early `stop`, meets a
    // listening server.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Must come before the end of the thread, which would otherwise wait for handlers that nobody
    // releases.
    m_State->stopping.set_value();
    m_State->server.stop();
}

void LoopbackServer::On(std::string path, Handler handler)
{
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::On(std::string path, HttpResponse response)
{
    On(std::move(path), [response](const HttpRequest&) { return response; });
}

void LoopbackServer::Hang(std::string path)
{
    // Captures the future and not the server object. The 503 is sent only once the destructor has
    // set the promise.
    On(std::move(path), [stopped = m_State->stopped](const HttpRequest&) {
        stopped.wait();
        return HttpResponse{.status = 503};
    });
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return fmt::format("http://{}:{}{}", m_State->host, m_State->port, path);
}

std::vector<HttpRequest> LoopbackServer::Requests(std::string_view path) const
{
    const std::lock_guard lock(m_State->mutex);
    std::vector<HttpRequest> requests;
    for (const auto& [requestPath, request] : m_State->requests) {
        // An empty path selects the requests to all paths, in the order they were recorded.
        if (path.empty() || requestPath == path)
            requests.push_back(request);
    }
    return requests;
}

} // namespace mahjong
