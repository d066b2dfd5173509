/*
 * Carries out requests on one background thread that drives a curl multi handle. Callers' threads
 * queue requests and cancellations under a mutex and wake that thread, which takes them over,
 * starts the transfers, and hands each outcome to its completion. Redirects are followed here by
 * restarting the same transfer, so that each hop can be checked against the first address. A
 * request counts as under way until its completion has returned, which is what waiting callers
 * rely on.
 */
#include "platform/Http.h"

#include "core/Log.h"
#include "core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace mahjong {
namespace {

using Clock = std::chrono::steady_clock;

/// Far more than any answer that the game asks for; it keeps a broken server from filling the memory.
constexpr std::size_t MostBodyBytes = 32 << 20;
// The eighth redirect is still followed; a ninth ends the request with an error.
constexpr long MostRedirects = 8;
// The longest single sleep of the thread. New orders don't wait for it, since curl_multi_wakeup
// cuts the sleep short.
constexpr int IdleMilliseconds = 60'000;

bool HasControlCharacter(std::string_view text)
{
    // The explicit length of 3 takes in the NUL, at which a plain C string would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

/// `authority` must be the host and a port, and nothing else: "localhost:1@example.com" leads to example.com.
bool IsLoopback(std::string_view authority)
{
    constexpr std::string_view Hosts[] = {"localhost", "127.0.0.1", "[::1]"};
    // "localhost:8080" leaves ":8080" and passes; "localhost.example.com" leaves ".example.com"
    // and fails, so a matching prefix is not enough.
    return std::ranges::any_of(Hosts, [authority](std::string_view host) {
        if (!authority.starts_with(host))
            return false;
        const std::string_view port = authority.substr(host.size());
        return port.empty() || (port.starts_with(':') && port.find_first_not_of("0123456789", 1) == port.npos);
    });
}

/// Why the request can't be sent, if it can't.
std::optional<std::string> Objection(const HttpRequest& request)
{
    if (!IsHttpAddress(request.url) || HasControlCharacter(request.url))
        return "not an http or https address";
    // A line break would end the field early and turn the rest into a field of its own.
    for (const auto& [name, value] : request.headers) {
        if (HasControlCharacter(name) || HasControlCharacter(value))
            return "a header holds a line break";
    }
    return std::nullopt;
}

/// One request under way.
class Transfer {
public:
    Transfer(HttpClient::RequestId id, HttpRequest request, HttpClient::Completion completion)
        : id(id), request(std::move(request)), completion(std::move(completion))
    {
    }
    // curl keeps pointers to this object and to its request body, so it must stay at one address
    // from Start on. The lists that hold transfers move them by splicing, which keeps the address.
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle is null for a request that never started. Otherwise it has to leave the multi
        // handle before its cleanup, and the header list is freed last because the handle uses it
        // without a copy.
        if (m_Handle) {
            curl_multi_remove_handle(m_Multi, m_Handle);
            curl_easy_cleanup(m_Handle);
        }
        curl_slist_free_all(m_Headers);
    }

    void Start(CURLM* multi)
    {
        m_Multi = multi;
        m_Handle = curl_easy_init();
        m_StartedAt = Clock::now();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Requests to this machine bypass any proxy that the environment sets, so plain http to it
        // really stays on it.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals, which don't suit a program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // curl takes 0 as no limit, and a negative timeout is raised to that. 60 s becomes 60000.
        Set(CURLOPT_TIMEOUT_MS, long(std::max(request.timeout, Seconds(0)) / 1ms));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        SetMethod();
        SetHeaders();
        curl_multi_add_handle(multi, m_Handle);
    }

    bool Owns(const CURL* handle) const { return m_Handle == handle; }

    /// The answer, or none while the request goes on to the address that a redirect gave.
    std::optional<HttpResponse> Complete(CURLcode result)
    {
        // A transfer that failed is never treated as a redirect. When this returns none, the
        // handle is running again and the transfer must stay in the worker's list.
        const std::optional<std::string> next = result == CURLE_OK ? RedirectTarget() : std::nullopt;
        if (!next)
            return Response(result);
        if (++m_Redirects > MostRedirects)
            return HttpResponse{.error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)};
        // Compared with the first address rather than the previous hop, so a chain can't loosen
        // the rule step by step.
        if (HasControlCharacter(*next) || !MayRedirect(request.url, *next))
            return HttpResponse{.error = "redirected to an address that is less safe than the first"};
        // The timeout covers all hops together: with 60 s allowed and 12 s gone, the next hop gets
        // 48000 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(request.timeout - (Clock::now() - m_StartedAt));
        if (request.timeout > 0s && left <= 0ms)
            return HttpResponse{.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};

        // A finished handle starts again only after it has been removed from the multi handle and
        // added once more.
        curl_multi_remove_handle(m_Multi, m_Handle);
        Set(CURLOPT_URL, next->c_str());
        if (request.timeout > 0s)
            Set(CURLOPT_TIMEOUT_MS, long(left.count()));
        if (request.method == HttpMethod::Post && Status() < 307) // 301, 302 and 303 move a form on as a GET
            Set(CURLOPT_HTTPGET, 1L);
        // Drops the redirect's own body, which would otherwise stand in front of the final
        // answer's.
        m_Body.clear();
        curl_multi_add_handle(m_Multi, m_Handle);
        return std::nullopt;
    }

    HttpResponse Response(CURLcode result)
    {
        // Status stays 0 here even if a status line had arrived, so a broken-off answer counts as
        // a connection error and its partial body is dropped.
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        const int status = Status();
        // The index -1 picks the headers of the last hop. A name that comes twice keeps its later
        // value, since Set replaces.
        HttpResponse response{.status = status, .body = std::move(m_Body)};
        for (curl_header* field = nullptr; (field = curl_easy_nextheader(m_Handle, CURLH_HEADER, -1, field));)
            response.headers.Set(field->name, field->value);
        // A 404 keeps its headers and body, and gets the error "HTTP 404".
        if (!response.IsSuccess())
            response.error = fmt::format("HTTP {}", status);
        return response;
    }

    const HttpClient::RequestId id;
    const HttpRequest request;
    const HttpClient::Completion completion;

private:
    // curl reads the value as a variadic argument, so its type must be exactly what the option
    // expects; hence 1L rather than 1.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_Handle, option, value);
    }

    int Status() const
    {
        long status = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        return int(status);
    }

    /// Where the answer sends the request on, if it is a redirect to follow. curl doesn't follow them itself, as it
    /// would let plain http lead anywhere. Nor are they followed with headers, which would carry the caller's
    /// tokens to whichever host a redirect names.
    std::optional<std::string> RedirectTarget() const
    {
        constexpr int Redirects[] = {301, 302, 303, 307, 308};
        // A 302 to a request with headers is thus handed to the caller as the answer, with the
        // error "HTTP 302".
        if (request.headers.begin() != request.headers.end() ||
            std::ranges::find(Redirects, Status()) == std::end(Redirects))
            return std::nullopt;
        const char* location = nullptr;
        // curl has already resolved a relative location against the current address. The string
        // belongs to the handle, so it is copied before the handle is used again.
        curl_easy_getinfo(m_Handle, CURLINFO_REDIRECT_URL, &location);
        return location ? std::optional<std::string>(location) : std::nullopt;
    }

    void SetMethod()
    {
        if (request.method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpMethod::Post) {
            // The explicit size lets the body hold NUL bytes. curl doesn't copy the bytes, so they
            // are read from `request` during the transfer, and again when a 307 or 308 repeats the
            // POST.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    // "Expect:" with no value stops curl from asking for a "100 Continue" before it sends a larger
    // body.
    void SetHeaders()
    {
        // curl spells an empty header "Name;", and takes "Name:" as a wish to leave one out.
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        for (const auto& [name, value] : request.headers)
            m_Headers = curl_slist_append(m_Headers, (value.empty() ? name + ';' : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    // Returning less than `count` makes curl abort the transfer, so an answer over the limit ends
    // as an error and not as a cut-off body.
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->m_Body;
        if (body.size() + count > MostBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* m_Multi = nullptr;
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    std::string m_Body;
    Clock::time_point m_StartedAt;
    long m_Redirects = 0; ///< Followed so far.
};

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields)
{
    for (const auto& [name, value] : fields)
        Set(name, value);
}

// A replaced field keeps its place in the order and the spelling of its name.
void HttpHeaders::Set(std::string_view name, std::string_view value)
{
    for (Field& field : m_Fields) {
        if (EqualsIgnoringCase(field.first, name)) {
            field.second = value;
            return;
        }
    }
    m_Fields.emplace_back(name, value);
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const
{
    for (const Field& field : m_Fields) {
        if (EqualsIgnoringCase(field.first, name))
            return field.second;
    }
    return std::nullopt;
}

bool IsHttpAddress(std::string_view url)
{
    return EqualsIgnoringCase(url.substr(0, 7), "http://") || EqualsIgnoringCase(url.substr(0, 8), "https://");
}

bool IsSafeAddress(std::string_view url)
{
    constexpr std::string_view Plain = "http://";
    const std::string address = ToLower(url);
    if (!address.starts_with(Plain))
        return address.starts_with("https://");
    const std::string_view rest = std::string_view(address).substr(Plain.size());
    return IsLoopback(rest.substr(0, rest.find('/')));
}

bool MayRedirect(std::string_view first, std::string_view next)
{
    const auto isHttps = [](std::string_view url) { return EqualsIgnoringCase(url.substr(0, 8), "https://"); };
    // This test must come first: https also counts as a safe address, and the next test would let
    // it go on to plain http on this machine.
    if (isHttps(first))
        return isHttps(next);
    if (IsSafeAddress(first))
        return IsSafeAddress(next);
    return IsHttpAddress(next);
}

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view Kept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (Kept.find(c) != Kept.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", std::uint8_t(c));
    }
    return escaped;
}

class HttpClient::Worker {
public:
    ~Worker()
    {
        // Without a multi handle no request was ever sent, so there is no thread to stop.
        if (!m_Multi)
            return;
        m_Thread.request_stop();
        curl_multi_wakeup(m_Multi);
        m_Thread.join();
        // The transfers take themselves out of the multi handle as they die, so they go after the
        // thread has ended and before the handle does.
        m_Running.clear();
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    RequestId Send(HttpRequest request, Completion completion)
    {
        const std::lock_guard guard(m_Mutex);
        // The new thread waits for the mutex in TakeOrders until this request is queued.
        if (!m_Multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_Multi = curl_multi_init();
            m_Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        }
        // Ids rise from 1 in the order of sending, so the last entry of `m_SentAt` is also the
        // newest.
        m_Queued.emplace_back(++m_LastId, std::move(request), std::move(completion));
        m_SentAt[m_LastId] = Clock::now();
        // A wakeup sent while the thread is busy is not lost: it ends the next poll at once.
        curl_multi_wakeup(m_Multi);
        return m_LastId;
    }

    void Cancel(RequestId request)
    {
        const std::lock_guard guard(m_Mutex);
        // An id that is unknown or has completed is ignored. Otherwise the completion still runs,
        // later and on the client's thread.
        if (m_SentAt.contains(request)) {
            m_Cancelled.push_back(request);
            curl_multi_wakeup(m_Multi);
        }
    }

    void CancelAll()
    {
        std::unique_lock guard(m_Mutex);
        // A copy, because Cancel takes the same mutex. Requests sent after this point are not
        // cancelled.
        const auto underWay = m_SentAt;
        guard.unlock();
        for (const auto& [request, sentAt] : underWay)
            Cancel(request);
    }

    void Settle(Seconds patience)
    {
        std::unique_lock guard(m_Mutex);
        while (!m_SentAt.empty()) {
            // The newest request has the latest deadline, so it alone decides. With a patience of
            // 2 s and requests sent at 0 s and 1.5 s, the wait ends by 3.5 s, or later if another
            // is sent meanwhile.
            const auto deadline = m_SentAt.rbegin()->second + std::chrono::duration_cast<Clock::duration>(patience);
            if (Clock::now() >= deadline)
                return;
            m_Completed.wait_until(guard, deadline);
        }
    }

private:
    using Transfers = std::list<Transfer>;

    void Run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            TakeOrders();
            int count = 0;
            curl_multi_perform(m_Multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) {
                // Read before Complete, which may remove the handle and so invalidate the message.
                const CURLcode result = message->data.result;
                const auto done = std::ranges::find_if(
                    m_Running, [&](const Transfer& transfer) { return transfer.Owns(message->easy_handle); });
                if (auto response = done->Complete(result))
                    Finish(done, std::move(*response));
            }
            curl_multi_poll(m_Multi, nullptr, 0, IdleMilliseconds, nullptr);
        }
    }

    void TakeOrders()
    {
        // Both lists are taken in one locked step, then handled without the mutex, so a completion
        // may itself call Send or Cancel.
        std::unique_lock guard(m_Mutex);
        Transfers queued = std::exchange(m_Queued, {});
        const std::vector<RequestId> cancelled = std::exchange(m_Cancelled, {});
        guard.unlock();

        while (!queued.empty()) {
            const auto transfer = queued.begin();
            // Even a refused request moves to `m_Running` first, since Finish erases from there.
            // Splicing keeps the iterator valid.
            m_Running.splice(m_Running.end(), queued, transfer);
            if (const auto objection = Objection(transfer->request))
                Finish(transfer, {.error = *objection});
            else
                transfer->Start(m_Multi);
        }
        for (const RequestId id : cancelled) {
            // The request may have completed after Cancel noted it; then there is nothing to find.
            if (const auto transfer = std::ranges::find(m_Running, id, &Transfer::id); transfer != m_Running.end())
                Finish(transfer, {.error = "cancelled"});
        }
    }

    void Finish(Transfers::iterator transfer, HttpResponse response)
    {
        const RequestId id = transfer->id;
        // Called without the mutex held, and before the erase, because the completion lives inside
        // the transfer. `m_SentAt` is updated last, so Settle can't return while the completion is
        // still running.
        RunGuarded([&] { transfer->completion(std::move(response)); });
        m_Running.erase(transfer);
        const std::lock_guard guard(m_Mutex);
        m_SentAt.erase(id);
        m_Completed.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Completed;
    RequestId m_LastId = 0;
    Transfers m_Queued;
    std::vector<RequestId> m_Cancelled;
    std::map<RequestId, Clock::time_point> m_SentAt; ///< Of every request that has not completed.

    // Set by the first Send, before the thread starts. Other threads may only wake it; everything
    // else on it is left to the thread until that has been joined.
    CURLM* m_Multi = nullptr;
    Transfers m_Running; ///< The thread's own.
    std::jthread m_Thread;
};

HttpClient::HttpClient() : m_Worker(std::make_unique<Worker>()) {}

// Defined here, where Worker is a complete type, as unique_ptr needs in order to delete it.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion completion)
{
    return m_Worker->Send(std::move(request), std::move(completion));
}

void HttpClient::Cancel(RequestId request)
{
    m_Worker->Cancel(request);
}

void HttpClient::CancelAll()
{
    m_Worker->CancelAll();
}

void HttpClient::Settle(Seconds patience)
{
    m_Worker->Settle(patience);
}

} // namespace mahjong
