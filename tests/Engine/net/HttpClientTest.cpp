/*
 * Tests the HTTP client against a local server, with requests running in the background while the
 * game thread runs frames. Send returns a task at once, and the answer is delivered through the
 * application's queue, so a task can complete only while frames run; Await does that with a time
 * limit. Failures arrive as ordinary responses with ok false and a reason. A table of addresses
 * checks the rule for what may be requested at all.
 */
#include "Engine/net/HttpClient.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/net/WebAddress.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

class HttpClientTest : public testing::Test {
protected:
    // Runs frames until the task is done; the frames keep coming while the request is out.
    HttpResponse Await(const engine::Task<HttpResponse>& task) {
        // The limit keeps a lost answer from hanging the whole test run. It uses the steady clock,
        // which changes of the system time do not affect.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            app.RunFrame(0.016f);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(task.IsCompleted()) << "no answer within 10 s";
        // The result is read only if the task completed. After a timeout the caller gets an empty
        // response, and the failed expectation above says why.
        return task.IsCompleted() ? task.Result() : HttpResponse{};
    }

    engine::Application app;
    LocalHttpServer server;
    int frames = 0;
};

TEST_F(HttpClientTest, GetsABodyAndAnswersOnTheGameThread) {
    server.Serve("/manifest.json", {200, R"({"items":[]})", "application/json"});
    const auto task = HttpClient::Get().Send(HttpRequest::Get(server.Url("/manifest.json?t=42")));
    // No frame runs during this wait, so even an answer that has arrived by now must stay in the
    // queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(task.IsCompleted()) << "the answer waits for the game thread's queue";

    std::thread::id answeredOn;
    // The continuation records the thread it runs on, to prove that callers may touch game objects
    // from it without locking.
    task.ContinueWith([&](const auto&) { answeredOn = std::this_thread::get_id(); });
    const HttpResponse response = Await(task);
    // One more frame gives the continuation time to run if it was queued behind the completion.
    app.RunFrame(0.016f);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"items":[]})");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    ASSERT_EQ(server.Requests().size(), 1u);
    // The query string reaches the server unchanged.
    EXPECT_EQ(server.Requests()[0].target, "/manifest.json?t=42");
}

TEST_F(HttpClientTest, PostsJsonWithItsContentType) {
    server.Serve("/api/v1/cross-promo/stats", {200, "", "text/plain"});
    const HttpResponse response =
        Await(HttpClient::Get().Send(HttpRequest::PostJson(server.Url("/api/v1/cross-promo/stats"), R"({"From":"a"})")));
    EXPECT_TRUE(response.ok) << response.error;
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The server stores header names in lower case, so the lookup has to use that form.
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    EXPECT_EQ(request.body, R"({"From":"a"})");
}

TEST_F(HttpClientTest, FailuresComeBackAsAnswersWithTheReason) {
    server.Serve("/big", {200, std::string(2048, 'x')});
    server.Serve("/gone", {404, "no"});
    server.Serve("/drop", {200, "", "", 0, true});
    server.Serve("/stall", {200, "late", "", 5000});
    struct Case {
        const char* name;
        HttpRequest request;
        std::string errorPart;
    };
    HttpRequest big = HttpRequest::Get(server.Url("/big"));
    // The body has 2048 bytes, twice this limit, so the transfer has to be refused although the
    // status is 200.
    big.maxBodyBytes = 1024;
    HttpRequest stall = HttpRequest::Get(server.Url("/stall"));
    // Far below the server's delay of 5000 ms, so the client's timeout ends the request.
    stall.timeoutMs = 300;
    // An empty errorPart is found in any text, so for the dropped and the stalled connection the
    // test requires only that some reason is given, as its wording may vary.
    const Case cases[] = {
        {"body over the cap", big, "larger than 1024 bytes"},
        {"not found", HttpRequest::Get(server.Url("/gone")), "HTTP 404"},
        {"dropped connection", HttpRequest::Get(server.Url("/drop")), ""},
        {"stalled server", stall, ""},
        {"not a web address", HttpRequest::Get("file:///etc/passwd"), "only http and https"},
        {"no host", HttpRequest::Get("http:///x"), "only http and https"},
    };
    for (const Case& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = Await(HttpClient::Get().Send(c.request));
        EXPECT_FALSE(response.ok) << c.name;
        EXPECT_FALSE(response.error.empty()) << c.name;
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << c.name << ": " << response.error;
        // Three seconds is less than the stall of five, so this fails if the client waits for the
        // server instead of using its timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.name;
    }
    // Failed requests also have to leave the count of those in flight, whichever way they ended.
    EXPECT_EQ(HttpClient::Get().InFlight(), 0u);
}

TEST_F(HttpClientTest, AStalledRequestNeitherBlocksTheFramesNorOthers) {
    server.Serve("/stall", {200, "late", "", 1500});
    server.Serve("/quick", {200, "now"});
    const auto slow = HttpClient::Get().Send(HttpRequest::Get(server.Url("/stall")));
    // Sent second but answered first: the stalled request must not hold up the queue.
    const HttpResponse quick = Await(HttpClient::Get().Send(HttpRequest::Get(server.Url("/quick"))));
    EXPECT_EQ(quick.body, "now");
    EXPECT_FALSE(slow.IsCompleted());
    // The first Await counted frames too, so the count restarts to cover only the wait for the
    // slow answer.
    frames = 0;
    EXPECT_EQ(Await(slow).body, "late");
    // With a sleep of 2 ms per frame, a wait of more than a second leaves room for several hundred
    // frames. A client that blocked the game thread would get only a few.
    EXPECT_GT(frames, 50) << "frames ran while the server stalled";
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHostPass) {
    struct Case {
        const char* url;
        bool want;
    };
    // The scheme is compared without regard to case and needs a host after it. Spaces and line
    // breaks are refused anywhere in the address.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///path", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::net::IsWebAddress(c.url), c.want) << c.url;
}

}  // namespace
