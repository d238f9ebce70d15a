/*
 * Posts JSON through Engine::Http to small servers on this machine and watches how the answers
 * come back. A request ends in one of two callbacks, which store their text and thread in an
 * Outcome, and the tests run frames until that has happened. Other tests time the frames and the
 * shutdown against servers that are slow or never finish. The digest functions are checked against
 * known values at the end.
 */
#include "engine/net/digest.h"
#include "engine/net/http_client.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <chrono>
#include <functional>
#include <list>
#include <thread>

namespace {

using Testing::DeadPort;
using Testing::LoopbackServer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What became of one request. Both texts stay empty while it is under way, and an empty reply
// still counts as an end, since the optionals are asked and not their contents.
struct Outcome {
    std::optional<std::string> reply;
    std::optional<std::string> error;
    std::thread::id thread;
    bool HasEnded() const { return reply || error; }
};

class HttpClientTest : public Testing::EngineTest {
protected:
    Outcome& Post(const std::string& url, std::string json = R"({"evt":"x"})")
    {
        // The callbacks keep a reference to this entry, and they run long after Post has returned.
        Outcome& outcome = _outcomes.emplace_back();
        Engine::Http::PostJson(
            url, std::move(json),
            [&outcome](const std::string& text) {
                outcome.reply = text;
                outcome.thread = std::this_thread::get_id();
            },
            [&outcome](const std::string& error) {
                outcome.error = error;
                outcome.thread = std::this_thread::get_id();
            });
        return outcome;
    }

    /// The longest frame while running frames for the real time.
    std::chrono::duration<double> LongestFrameOver(std::chrono::duration<double> span)
    {
        std::chrono::duration<double> longest{};
        // Measured on the real clock, as the frame time handed to Frame is a fixed number that
        // says nothing of how long the call took.
        const auto end = Clock::now() + span;
        while (Clock::now() < end) {
            const auto start = Clock::now();
            application->Frame(FrameTime);
            longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
            std::this_thread::sleep_for(5ms);
        }
        return longest;
    }

    /// Runs frames in real time until the condition holds, for at most five seconds.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition)
    {
        const auto end = Clock::now() + 5s;
        // The condition is asked before the first frame, so one that already holds runs none.
        while (!condition() && Clock::now() < end) {
            application->Frame(FrameTime);
            std::this_thread::sleep_for(5ms);
        }
        return condition();
    }

    // A list and not a vector: later posts must not move the outcomes that earlier callbacks refer
    // to.
    std::list<Outcome> _outcomes;
};

TEST_F(HttpClientTest, AReplyReachesItsCallbackOnTheMainThreadInALaterFrame)
{
    LoopbackServer server(LoopbackServer::Replying("200 OK", "group:b"));
    Engine::Http::SetDefaultHeader("Authorization", "hmac abc def");
    Engine::Http::SetDefaultHeader("User-Agent", "Desktop");
    Outcome& outcome = Post(server.Url(), R"({"metrics":[]})");
    EXPECT_EQ(Engine::Http::Outstanding(), 1);
    // No frame has run since the post, so even a reply that is already in must not have been
    // handed over.
    EXPECT_FALSE(outcome.HasEnded());

    ASSERT_TRUE(WaitFor([&] { return outcome.HasEnded(); }));
    EXPECT_EQ(outcome.reply, "group:b");
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(Engine::Http::Outstanding(), 0);
    const std::string request = server.LastRequest();
    // The server's copy of the request shows the path from the address, the content type that the
    // client adds itself and both default headers.
    EXPECT_TRUE(request.starts_with("POST /v1/tracking HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nAuthorization: hmac abc def\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nUser-Agent: Desktop\r\n"), std::string::npos) << request;
    EXPECT_TRUE(request.ends_with("\r\n\r\n{\"metrics\":[]}")) << request;
}

TEST_F(HttpClientTest, WhatIsNotAGoodReplyEndsInAnError)
{
    LoopbackServer failing(LoopbackServer::Replying("500 Internal Server Error", "no"));
    LoopbackServer rubbish([](const std::string&, int socket, const std::atomic<bool>&) {
        LoopbackServer::Send(socket, "\x01\x02 this is no answer at all\r\n\r\n");
    });
    // 200 KB, which is 204800 bytes and more than the client takes in one reply.
    LoopbackServer tooLong(LoopbackServer::Replying("200 OK", std::string(200 * 1024, 'x')));
    // Takes the request and returns without sending a byte.
    LoopbackServer silent([](const std::string&, int, const std::atomic<bool>&) {});

    struct Case {
        const char* name;
        std::string url;
        std::string errorPart;
    };
    // An empty errorPart is found in any text, so those rows ask merely for an error and leave its
    // wording open. The row for plain http elsewhere expects a refusal that names loopback, the
    // one place where the other rows use http.
    const std::vector<Case> cases = {
        {"dead port", "http://127.0.0.1:" + std::to_string(DeadPort()) + "/v1/tracking", ""},
        {"status 500", failing.Url(), "HTTP status 500"},
        {"rubbish", rubbish.Url(), ""},
        {"too long", tooLong.Url(), "longer"},
        {"closed without a word", silent.Url(), ""},
        {"plain http elsewhere", "http://192.0.2.1/v1/tracking", "loopback"},
        {"another scheme", "ftp://127.0.0.1/v1/tracking", "not an http"},
        {"not an address", "::::", "not a web address"},
    };
    std::vector<Outcome*> outcomes;
    for (const Case& one : cases)
        outcomes.push_back(&Post(one.url));
    ASSERT_TRUE(WaitFor([&] { return Engine::Http::Outstanding() == 0; }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(outcomes[i]->reply);
        // An assertion that ends the test, since the next line dereferences the error.
        ASSERT_TRUE(outcomes[i]->error);
        EXPECT_NE(outcomes[i]->error->find(cases[i].errorPart), std::string::npos) << *outcomes[i]->error;
    }
}

TEST_F(HttpClientTest, ASlowServerNeverStallsAFrame)
{
    LoopbackServer slow([](const std::string&, int socket, const std::atomic<bool>&) {
        std::this_thread::sleep_for(1500ms);
        LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate");
    });
    Outcome& outcome = Post(slow.Url());
    // One second of frames ends before the server's 1.5 seconds are up, so the reply must still be
    // out when this returns.
    EXPECT_LT(LongestFrameOver(1s).count(), 0.1);
    EXPECT_FALSE(outcome.HasEnded());
    ASSERT_TRUE(WaitFor([&] { return outcome.HasEnded(); }));
    EXPECT_EQ(outcome.reply, "late");
}

TEST_F(HttpClientTest, AnAnswerThatNeverEndsStallsNoFrameAndQuittingWaitsUnderASecond)
{
    LoopbackServer endless([](const std::string&, int socket, const std::atomic<bool>& isStopping) {
        // Promises a million bytes and then sends one about every 20 ms, which would take over
        // five hours.
        LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
        while (!isStopping) {
            LoopbackServer::Send(socket, "x");
            std::this_thread::sleep_for(20ms);
        }
    });
    Outcome& outcome = Post(endless.Url());
    // A second request, made while the first can't finish, so that quitting meets both.
    Outcome& queued = Post(endless.Url());
    EXPECT_LT(LongestFrameOver(500ms).count(), 0.1);
    EXPECT_FALSE(outcome.HasEnded());

    const auto start = Clock::now();
    // Takes the application down with both requests open. It may not wait for the answer, and
    // neither callback may be called on the way.
    application.reset();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
    EXPECT_FALSE(outcome.HasEnded());
    EXPECT_FALSE(queued.HasEnded());
}

TEST(Digest, KnownVectors)
{
    // RFC 4231, test case 2.
    EXPECT_EQ(Engine::Digest::Base64(Engine::Digest::HmacSha256("Jefe", "what do ya want for nothing?")),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Engine::Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Engine::Digest::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The three lengths show the padding: "f" is 01100110, split into 011001 and 100000, which are
    // Z and g, and two equals signs fill the group of four.
    EXPECT_EQ(Engine::Digest::Base64(""), "");
    EXPECT_EQ(Engine::Digest::Base64("f"), "Zg==");
    EXPECT_EQ(Engine::Digest::Base64("fo"), "Zm8=");
    EXPECT_EQ(Engine::Digest::Base64("foo"), "Zm9v");
}

} // namespace
