/// HTTP and HTTPS requests, carried out off the calling thread. Game code uses engine/resources/WebRequest.h, which
/// answers on the main thread.
#pragma once

#include "core/Seconds.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mahjong {

/// Header fields in the order they were set. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    void Set(std::string_view name, std::string_view value);
    std::optional<std::string> Get(std::string_view name) const;

    auto begin() const { return m_Fields.begin(); }
    auto end() const { return m_Fields.end(); }

private:
    std::vector<Field> m_Fields;
};

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;       ///< Anything but http:// and https:// fails; so does a redirect that `MayRedirect` refuses.
    HttpHeaders headers;   ///< A line break in one fails the request. With any of these, redirects are not followed.
    std::string body;      ///< Sent with `Post`.
    Seconds timeout = 60s; ///< For the whole exchange; zero for none.
};

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer came.
    HttpHeaders headers;
    std::string body;
    std::string error; ///< Why it failed, for the log; empty on success.

    bool IsSuccess() const { return status >= 200 && status < 300; }
    bool IsConnectionError() const { return status == 0; }
};

bool IsHttpAddress(std::string_view url);

/// Whether nobody on the way can read or change what passes: https, or plain http that stays on this machine.
bool IsSafeAddress(std::string_view url);

/// Whether a redirect of a request to `first` may lead on to `next`: every hop keeps to the rule that the first address
/// obeys. https stays https, http to this machine goes on only to this machine or to https, and other http anywhere.
bool MayRedirect(std::string_view first, std::string_view next);

/// Percent-encodes everything but ASCII letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// Its thread starts with the first request. Certificates are always checked. Safe to use from any thread.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResponse)>;

    HttpClient();

    /// Abandons the requests under way, without calling their completions.
    ~HttpClient();

    /// `completion` is called once, on the client's thread.
    RequestId Send(HttpRequest request, Completion completion);

    /// Ends the request as a connection error, if it is still under way.
    void Cancel(RequestId request);
    void CancelAll();

    /// Blocks until every request has completed or has been under way for `patience`. This is how a run on virtual
    /// time keeps from racing ahead of a server that answers at once.
    void Settle(Seconds patience);

private:
    class Worker;

    std::unique_ptr<Worker> m_Worker;
};

} // namespace mahjong
