/*
 * Checks an HTTP client against small servers on loopback addresses. A blocking helper turns the
 * client's callback into a return value, so a case reads as request in, response out. Failures
 * come back in the same response type as answers, told apart by status, error text and whether
 * they count as a connection error. The redirect cases turn on one rule, which the last test
 * checks by itself on pairs of addresses.
 */
#include "platform/Http.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <future>

namespace mahjong {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpResponse Exchange(HttpRequest request)
    {
        // A promise can't be copied, so the callback holds it through a shared pointer. Waiting on
        // the future blocks this thread: the client has to answer from another thread or within
        // Send, and exactly once, as a second set_value would throw.
        const auto answer = std::make_shared<std::promise<HttpResponse>>();
        auto future = answer->get_future();
        m_Client.Send(std::move(request), [answer](HttpResponse response) { answer->set_value(std::move(response)); });
        return future.get();
    }

    LoopbackServer m_Server;
    // Declared after the server, so it is destroyed first and never outlives the server it talks
    // to.
    HttpClient m_Client;
};

TEST_F(HttpTest, CarriesHeadersAndBodiesBothWays)
{
    // The length is given because the body holds a zero byte; the literal alone would end after
    // "a".
    const std::string body("a\0b", 3);
    // The name is sent as "X-UID" and read as "x-uid", and the answer's header likewise: case must
    // not matter.
    m_Server.On("/echo", [](const HttpRequest& request) {
        return HttpResponse{201, {{"X-Answer", request.headers.Get("x-uid").value_or("")}}, request.body};
    });
    const auto response = Exchange({HttpMethod::Post, m_Server.Url("/echo"), {{"X-UID", "7"}}, body});
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.headers.Get("x-answer"), "7");
    EXPECT_EQ(response.body, body);

    const auto missing = Exchange({.url = m_Server.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP 404");
}

TEST_F(HttpTest, WhatCannotOrMustNotBeSentIsAConnectionError)
{
    m_Server.Hang("/silent");
    m_Server.On("/to-file", {302, {{"Location", "file:///etc/passwd"}}});
    const HttpRequest requests[] = {{.url = ""},
                                    {.url = "file:///etc/passwd"},
                                    {.url = m_Server.Url("/to-file")},
                                    {.url = LoopbackServer::DeadUrl()},
                                    {.url = m_Server.Url("/silent"), .timeout = 50ms},
                                    {.url = m_Server.Url("/split"), .headers = {{"X-UID", "7\r\nX-Admin: 1"}}}};
    for (const HttpRequest& request : requests) {
        const auto response = Exchange(request);
        EXPECT_TRUE(response.IsConnectionError() && !response.error.empty()) << request.url;
    }
    // The line break in the header value would start a second header, so the request has to be
    // refused before anything is sent.
    EXPECT_TRUE(m_Server.Requests("/split").empty());
}

TEST_F(HttpTest, FollowsARedirectOnlyWhenNoHeaderCouldLeak)
{
    m_Server.On("/old", {302, {{"Location", m_Server.Url("/new")}}});
    m_Server.On("/new", {200, {}, "moved"});
    EXPECT_EQ(Exchange({.url = m_Server.Url("/old")}).body, "moved");
    // With a header of its own the request isn't sent on; the caller gets the 302 itself, not an
    // error.
    EXPECT_EQ(Exchange({.url = m_Server.Url("/old"), .headers = {{"X-ACCESS-TOKEN", "secret"}}}).status, 302);
}

TEST_F(HttpTest, EveryRedirectKeepsToTheRuleOfTheFirstAddress)
{
    // This address is in the loopback range too, so the test can reach it, yet the client has to
    // treat it as another machine.
    LoopbackServer elsewhere("127.0.0.2");
    for (LoopbackServer* server : {&m_Server, &elsewhere})
        server->On("/new", {200, {}, "moved"});
    m_Server.On("/near", {301, {{"Location", "/new"}}});
    m_Server.On("/away", {302, {{"Location", elsewhere.Url("/new")}}});
    // The first hop is allowed and the second is not, so the rule has to be applied again at each
    // hop.
    m_Server.On("/near-then-away", {307, {{"Location", m_Server.Url("/away")}}});
    m_Server.On("/round", {302, {{"Location", "/round"}}});
    elsewhere.On("/back", {302, {{"Location", m_Server.Url("/new")}}});

    EXPECT_EQ(Exchange({.url = m_Server.Url("/near")}).body, "moved");
    for (const char* path : {"/away", "/near-then-away"}) {
        const auto response = Exchange({.url = m_Server.Url(path)});
        EXPECT_TRUE(response.IsConnectionError()) << path;
        EXPECT_EQ(response.error, "redirected to an address that is less safe than the first") << path;
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
    EXPECT_TRUE(Exchange({.url = m_Server.Url("/round")}).IsConnectionError());
    // The first request and eight followed redirects make nine; then the client gives up.
    EXPECT_EQ(m_Server.Requests("/round").size(), 9u);

    // Plain http that already leaves the machine has nothing to lose.
    EXPECT_EQ(Exchange({.url = elsewhere.Url("/back")}).body, "moved");
}

TEST(RedirectTest, NoHopIsLessSafeThanTheFirst)
{
    // Schemes count in any letter case. What stands before an @ is user information, so the
    // address with one leads to example.com and not to this machine. Plain http within this
    // machine may move to https, but https may not fall back to http even there.
    const struct {
        const char* first;
        const char* next;
        bool isAllowed;
    } cases[] = {
        {"https://example.com/a", "https://example.org/b", true},
        {"HTTPS://example.com/a", "http://example.com/b", false},
        {"https://example.com/a", "http://127.0.0.1/b", false},
        {"http://127.0.0.1:8080/a", "http://localhost/b", true},
        {"http://localhost/a", "https://example.com/b", true},
        {"http://[::1]:9/a", "http://example.com/b", false},
        {"http://127.0.0.1/a", "http://127.0.0.1@example.com/b", false},
        {"http://127.0.0.1/a", "file:///etc/passwd", false},
        {"http://example.com/a", "http://example.org/b", true},
        {"http://example.com/a", "ftp://example.com/b", false},
    };
    for (const auto& [first, next, isAllowed] : cases)
        EXPECT_EQ(MayRedirect(first, next), isAllowed) << first << " to " << next;
}

} // namespace
} // namespace mahjong
