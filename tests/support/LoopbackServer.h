/// A web server on a free loopback port, which answers as a test tells it to and remembers what it was asked.
#pragma once

#include "platform/Http.h"

#include <functional>
#include <memory>
#include <string>

namespace mahjong {

class LoopbackServer {
public:
    /// Runs on the server's threads. In what it is given, `url` is the path with its query.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Answers 404 until it is told otherwise. Any other address of the loopback net, such as "127.0.0.2", is one that
    /// the game doesn't take for this machine's, while what is sent to it still stays here.
    explicit LoopbackServer(std::string host = "127.0.0.1");
    ~LoopbackServer();

    /// Sets the answer to any method at a path such as "/time", in place of an earlier one.
    void On(std::string path, Handler handler);
    void On(std::string path, HttpResponse response);

    /// Leaves requests to that path unanswered for as long as the server lives.
    void Hang(std::string path);

    /// "http://<host>:<port><path>".
    std::string Url(std::string_view path = {}) const;

    /// Oldest first: all of them, or those to one path.
    std::vector<HttpRequest> Requests(std::string_view path = {}) const;

    /// An address at which connecting fails at once.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace mahjong
