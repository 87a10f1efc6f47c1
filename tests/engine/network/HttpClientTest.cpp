#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/network/HeaderBound.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {
struct Answer {
    std::string url;
    bool succeeded = false;
    long code = -1;
    std::string error, body;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { TestDriver::reset(); }
    void TearDown() override {
        TestDriver::reset();  // drops whatever a failed test left in the air
        AutoreleasePool::instance().clear();
    }

    void send(const std::string& url, HttpRequest::Type type = HttpRequest::Type::GET,
              const std::string& body = "", size_t maxResponseBytes = 0) {
        auto* req = new HttpRequest();
        req->setUrl(url);
        req->setRequestType(type);
        req->setMaxResponseBytes(maxResponseBytes);
        if (!body.empty()) req->setRequestData(body.data(), body.size());
        req->setResponseCallback([this](HttpClient* client, HttpResponse* r) {
            EXPECT_EQ(client, HttpClient::getInstance());
            answers.push_back({r->getHttpRequest()->getUrl(), r->isSucceed(), r->getResponseCode(),
                               r->getErrorBuffer(), r->getResponseDataString(), std::this_thread::get_id()});
        });
        HttpClient::getInstance()->send(req);
        req->release();  // the client holds it until its callback
    }
    // Waits for the worker answers, then steps the frame that delivers them.
    void deliver() {
        ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(10000));
        TestDriver::step();
    }
    std::vector<Answer> answers;
};

LoopbackServer::Reply route(const LoopbackServer::Request& r) {
    if (r.path == "/hello") return {200, "hello " + r.method, false};
    if (r.path == "/echo") return {200, r.body, false};
    if (r.path == "/fail") return {500, "server broke", false};
    if (r.path == "/hang") return {0, "", true};
    if (r.path == "/large") {
        std::string body(8 * 1024 * 1024, '\0');
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
        return {200, body, false};
    }
    return {404, "", false};
}
}  // namespace

// A bare path or a picture key is no address: it fails at the next frame, in send order with the
// others, without a host-name lookup; upper-case schemes still go out.
TEST_F(HttpClientTest, AnAddressWithoutAnHttpSchemeFailsWithoutTheNetwork) {
    LoopbackServer server(route);
    send("PS/0123456789abcdef");
    send("");
    std::string upper = server.url("/hello");
    upper.replace(0, 4, "HTTP");
    send(upper);
    deliver();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].error, "not an http(s) address: PS/0123456789abcdef");
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_TRUE(answers[2].succeeded);
    EXPECT_EQ(answers[2].body, "hello GET");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, AnAnswerArrivesOnTheGameThreadAtTheNextFrame) {
    LoopbackServer server(route);
    send(server.url("/hello"));
    ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(10000));
    EXPECT_TRUE(answers.empty());  // not before the frame boundary
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 1u);
    TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].body, "hello GET");
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
    TestDriver::step(3);
    EXPECT_EQ(answers.size(), 1u);  // exactly one callback
    EXPECT_TRUE(TestDriver::journalContains("http", "SEND GET " + server.url("/hello") + " 0"));
    EXPECT_TRUE(TestDriver::journalContains("http", "RECV " + server.url("/hello") + " 200 ok"));
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesExactly) {
    LoopbackServer server(route);
    std::string body = "tag=1&size=8&data=eyJhIjoxfQ==";
    send(server.url("/echo"), HttpRequest::Type::POST, body);
    deliver();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, body);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_TRUE(TestDriver::journalContains(
        "http", "SEND POST " + server.url("/echo") + " " + std::to_string(body.size())));
}

TEST_F(HttpClientTest, FailuresAreAnsweredOnceWithTheirReason) {
    LoopbackServer server(route);
    HttpClient::getInstance()->setTimeoutForReadMs(200);
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/x";
    send(server.url("/fail"));
    send(refused);
    send(server.url("/hang"));
    deliver();
    ASSERT_EQ(answers.size(), 3u);
    // A 500 answer: not succeeded, its status and body kept.
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 500);
    EXPECT_EQ(answers[0].body, "server broke");
    EXPECT_NE(answers[0].error.find("500"), std::string::npos);
    // Nothing listening.
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_EQ(answers[1].code, 0);
    EXPECT_FALSE(answers[1].error.empty());
    // Connected, then silence: the read time-out.
    EXPECT_FALSE(answers[2].succeeded);
    EXPECT_NE(answers[2].error.find("read time-out"), std::string::npos);
    EXPECT_TRUE(TestDriver::journalContains("http", "RECV " + server.url("/fail") + " 500 fail"));
}

TEST_F(HttpClientTest, ALargeBodyArrivesWhole) {
    LoopbackServer server(route);
    send(server.url("/large"));
    deliver();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].body, route({"GET", "/large", ""}).body);
}

// A reply past the body cap fails whatever its framing, and its bytes are dropped as soon as it is
// refused: the callback sees none of them. A stated length past the cap is refused before the body
// is read; unrefused, the server's early close would be the failure.
TEST_F(HttpClientTest, AReplyPastTheBodyCapFailsAndKeepsNothing) {
    using Framing = LoopbackServer::Reply::Framing;
    LoopbackServer server([](const LoopbackServer::Request& r) {
        LoopbackServer::Reply reply;
        if (r.path == "/stated") {
            reply.body = "abc";
            reply.statedLength = static_cast<long long>(HttpClient::kMaxBodyBytes) + 1;
        } else {
            reply.body = std::string(1 << 20, 'b');
            reply.endless = true;
            reply.framing = r.path == "/chunked" ? Framing::CHUNKED : Framing::UNTIL_CLOSE;
        }
        return reply;
    });
    const std::vector<std::string> paths = {"/stated", "/chunked", "/close"};
    for (const auto& path : paths) send(server.url(path));
    deliver();
    ASSERT_EQ(answers.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_FALSE(answers[i].succeeded);
        EXPECT_EQ(answers[i].code, 200);
        EXPECT_EQ(answers[i].error,
                  "response larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes");
        EXPECT_EQ(answers[i].body.size(), 0u);
    }
}

// A request's own cap bounds its answer as the client's does, whatever the framing; no cap, or one
// past the client's, is the client's.
TEST_F(HttpClientTest, ARequestsOwnCapBoundsItsAnswer) {
    using Framing = LoopbackServer::Reply::Framing;
    LoopbackServer server([](const LoopbackServer::Request& r) {
        LoopbackServer::Reply reply;
        reply.body = std::string(r.path.find("/1001") == 0 ? 1001 : 1000, 'c');
        if (r.path.find("chunked") != std::string::npos) reply.framing = Framing::CHUNKED;
        if (r.path.find("close") != std::string::npos) reply.framing = Framing::UNTIL_CLOSE;
        if (r.path.find("stated") != std::string::npos)
            reply.statedLength = static_cast<long long>(HttpClient::kMaxBodyBytes) + 1;
        return reply;
    });
    const std::string pastClient =
        "response larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    struct Case {
        const char* path;
        size_t cap;
        bool ok;
        std::string error;
    } cases[] = {
        {"/1000", 1000, true, ""},
        {"/1001", 1000, false, "response larger than 1000 bytes"},
        {"/1001/chunked", 1000, false, "response larger than 1000 bytes"},
        {"/1001/close", 1000, false, "response larger than 1000 bytes"},
        {"/1001/uncapped", 0, true, ""},
        {"/1000/stated", HttpClient::kMaxBodyBytes * 2, false, pastClient},
    };
    for (const Case& c : cases) send(server.url(c.path), HttpRequest::Type::GET, "", c.cap);
    deliver();
    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(answers[i].succeeded, cases[i].ok);
        EXPECT_EQ(answers[i].error, cases[i].error);
        EXPECT_EQ(answers[i].body.size(), cases[i].ok ? (i == 0 ? 1000u : 1001u) : 0u);
    }
}

// Header and trailer fields count against one bound: trailers without end after the last chunk
// fail the transfer with its reason; a chunked answer with none arrives.
TEST_F(HttpClientTest, HeaderAndTrailerFieldsPastTheirBoundFailTheTransfer) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        LoopbackServer::Reply reply;
        reply.body = "body";
        reply.framing = LoopbackServer::Reply::Framing::CHUNKED;
        reply.endlessTrailers = r.path == "/trailers";
        return reply;
    });
    send(server.url("/trailers"));
    send(server.url("/plain"));
    deliver();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].error, HeaderBound::reason());
    EXPECT_TRUE(answers[1].succeeded);
    EXPECT_EQ(answers[1].body, "body");
}

TEST(HeaderBoundTest, AdmitsUpToItsBoundAndNothingPast) {
    HeaderBound bound;
    EXPECT_TRUE(bound.admit(HeaderBound::kMaxBytes - 10));
    EXPECT_TRUE(bound.admit(10));
    EXPECT_FALSE(bound.over());
    EXPECT_FALSE(bound.admit(1));
    EXPECT_TRUE(bound.over());
    HeaderBound other;
    EXPECT_FALSE(other.admit(HeaderBound::kMaxBytes + 1));
    EXPECT_TRUE(other.over());
    EXPECT_NE(HeaderBound::reason().find(std::to_string(HeaderBound::kMaxBytes)), std::string::npos);
}

// What a delivered reply holds is its body: room for a stated length is taken once, and a body
// without one keeps only what it used, whatever its framing.
TEST_F(HttpClientTest, ADeliveredReplyHoldsItsBodyAndNoMore) {
    using Framing = LoopbackServer::Reply::Framing;
    std::string body(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 5);
    const std::string small = body.substr(0, 200 * 1024 + 3);
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        LoopbackServer::Reply reply;
        reply.body = r.path == "/stated" ? body : small;
        reply.framing = r.path == "/chunked" ? Framing::CHUNKED
                        : r.path == "/close" ? Framing::UNTIL_CLOSE
                                             : Framing::LENGTH;
        return reply;
    });
    struct Held {
        bool succeeded = false;
        std::string body;
        size_t capacity = 0;
    };
    std::vector<Held> held;
    const std::vector<std::string> paths = {"/stated", "/chunked", "/close"};
    for (const auto& path : paths) {
        auto* req = new HttpRequest();
        req->setUrl(server.url(path));
        req->setResponseCallback([&held](HttpClient*, HttpResponse* r) {
            const std::vector<char>& data = *r->getResponseData();
            held.push_back({r->isSucceed(), std::string(data.begin(), data.end()), data.capacity()});
        });
        HttpClient::getInstance()->send(req);
        req->release();
    }
    deliver();
    ASSERT_EQ(held.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_TRUE(held[i].succeeded);
        EXPECT_EQ(held[i].body, i == 0 ? body : small);
        EXPECT_EQ(held[i].capacity, held[i].body.size());
    }
}

// Replies that never end, one after the other, hold at most the cap each at every moment and give
// it back when refused: measured in a child process of its own (its peak resident size) against a
// child that holds two bodies of the cap one after the other, with half the cap to spare.
// Growing by copying would hold the old body beside the new, and keep what it let go of.
TEST_F(HttpClientTest, RepliesWithoutEndHoldAtMostTheCapAndGiveItBack) {
    using Framing = LoopbackServer::Reply::Framing;
    HttpClient::destroyInstance();  // no thread runs at the fork: each child starts its own
    const auto peakKbOfChild = [](bool throughTheClient) -> long {
        const pid_t child = fork();
        if (child == 0) {
            alarm(120);
#ifdef __GLIBC__
            // The allocator keeps all it is given below the largest blocks, as a long-running game's
            // ends up doing: the peak then counts what a transfer held at once and what it let go of.
            mallopt(M_MMAP_THRESHOLD, 32 << 20);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
            LoopbackServer server([](const LoopbackServer::Request& r) {
                LoopbackServer::Reply reply;
                reply.body = r.path == "/first" ? "first" : std::string(1 << 20, 'b');
                reply.framing = Framing::CHUNKED;
                reply.endless = r.path != "/first";
                return reply;
            });
            // Both children make one small request first: what the transfers cost to set up is in both.
            std::vector<std::string> paths = {"/first"};
            if (throughTheClient) paths.insert(paths.end(), {"/endless1", "/endless2"});
            int bodies = 0;  // bodies of the cap held and let go
            for (const auto& path : paths) {
                auto* req = new HttpRequest();
                req->setUrl(server.url(path));
                req->setResponseCallback([&bodies](HttpClient*, HttpResponse* r) {
                    bodies += !r->isSucceed() && r->getResponseData()->empty() &&
                              std::string(r->getErrorBuffer()).find("larger than") != std::string::npos;
                });
                HttpClient::getInstance()->send(req);
                req->release();
                if (!HttpClient::getInstance()->waitForAnswers(60000)) _exit(3);
                TestDriver::step();
            }
            if (!throughTheClient) {
                for (int i = 0; i < 2; ++i) {
                    std::vector<char> body(HttpClient::kMaxBodyBytes, 'b');
                    bodies += body.back() == 'b';
                }
            }
            _exit(bodies == 2 ? 0 : 4);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return usage.ru_maxrss;
    };
    const long reference = peakKbOfChild(false);
    const long client = peakKbOfChild(true);
    ASSERT_GT(reference, 0);
    ASSERT_GT(client, 0);
    EXPECT_LE(client, reference + static_cast<long>(HttpClient::kMaxBodyBytes / 2 / 1024))
        << "peak " << client << " kB against " << reference << " kB";
}

// Bytes past the stated length are not part of the reply.
TEST_F(HttpClientTest, AReplyLongerThanItsStatedLengthGivesWhatItStates) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply;
        reply.body = "hello world";
        reply.statedLength = 5;
        return reply;
    });
    send(server.url("/x"));
    deliver();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded) << answers[0].error;
    EXPECT_EQ(answers[0].body, "hello");
}

TEST_F(HttpClientTest, CallbacksComeInSendOrder) {
    // "/slow" answers only once "/fast", sent after it, has reached the server.
    LoopbackServer* serverPtr = nullptr;
    LoopbackServer server([&serverPtr](const LoopbackServer::Request& r) -> LoopbackServer::Reply {
        if (r.path == "/slow") serverPtr->waitForPath("/fast", 5000);
        return {200, r.path, false};
    });
    serverPtr = &server;
    send(server.url("/slow"));
    send(server.url("/fast"));
    deliver();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].body, "/slow");
    EXPECT_EQ(answers[1].body, "/fast");
}

TEST_F(HttpClientTest, AnswerersReplyInProcessInSendOrder) {
    LoopbackServer server(route);
    bool called = false;
    TestDriver::setHttpAnswerer(
        "http://game.test/4_game_login.php", [&](HttpRequest* req, HttpResponse* res) {
            called = true;
            std::string body(req->getRequestData(), static_cast<size_t>(req->getRequestDataSize()));
            std::vector<char> out(body.begin(), body.end());
            res->setResponseData(&out);
        });
    send(server.url("/hello"));
    send("http://game.test/4_game_login.php?v=1", HttpRequest::Type::POST, "data=x");
    EXPECT_TRUE(called);  // answered inside send
    EXPECT_LE(answers.size(), 0u);
    deliver();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].body, "hello GET");  // the network request was sent first
    EXPECT_TRUE(answers[1].succeeded);
    EXPECT_EQ(answers[1].code, 200);
    EXPECT_EQ(answers[1].body, "data=x");
}

// A server picked by the sender answers whatever the URL, inside sendTo; the callbacks come at the
// next frame, in send order with the network's; an unknown server fails the request, and the reset
// forgets the servers. Nothing goes out, in test mode or not.
TEST_F(HttpClientTest, AServerPickedByTheSenderAnswersAtTheNextFrameInSendOrder) {
    LoopbackServer server(route);
    HttpClient* client = HttpClient::getInstance();
    std::vector<std::string> served;
    client->setServer("in process", [&](HttpRequest* req, HttpResponse* res) {
        served.push_back(req->getUrl());
        const std::string body = std::string("served ") + req->getUrl();
        res->setResponseData(std::vector<char>(body.begin(), body.end()));
    });
    EXPECT_TRUE(client->hasServer("in process"));
    const auto sendTo = [&](const std::string& name, const std::string& url) {
        auto* req = new HttpRequest();
        req->setUrl(url);
        req->setRequestType(HttpRequest::Type::POST);
        req->setResponseCallback([this](HttpClient*, HttpResponse* r) {
            answers.push_back({r->getHttpRequest()->getUrl(), r->isSucceed(), r->getResponseCode(),
                               r->getErrorBuffer(), r->getResponseDataString(), std::this_thread::get_id()});
        });
        client->sendTo(name, req);
        req->release();
    };
    send(server.url("/hello"));
    sendTo("in process", server.url("/hello"));
    sendTo("in process", "not an address");
    sendTo("elsewhere", "http://game.test/a.php");
    EXPECT_EQ(served, (std::vector<std::string>{server.url("/hello"), "not an address"}));
    EXPECT_TRUE(answers.empty()) << "never inside the send";
    EXPECT_EQ(client->getPendingCount(), 4u);
    deliver();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].body, "hello GET");
    EXPECT_EQ(answers[1].body, "served " + server.url("/hello"));
    EXPECT_EQ(answers[1].code, 200);
    EXPECT_TRUE(answers[2].succeeded);
    EXPECT_EQ(answers[2].body, "served not an address");
    EXPECT_FALSE(answers[3].succeeded);
    EXPECT_EQ(answers[3].error, "no test answer for http://game.test/a.php");
    EXPECT_EQ(server.requests().size(), 1u) << "only the plain send went out";
    EXPECT_TRUE(TestDriver::journalContains("http", "SEND POST " + server.url("/hello") + " 0"));
    EXPECT_TRUE(TestDriver::journalContains("http", "RECV " + server.url("/hello") + " 200 ok"));

    client->reset();
    EXPECT_FALSE(client->hasServer("in process"));
    sendTo("in process", "http://game.test/b.php");
    TestDriver::step();
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_FALSE(answers[4].succeeded);
    EXPECT_EQ(served.size(), 2u);
}

TEST_F(HttpClientTest, InTestModeAnUnansweredRequestFailsWithoutTheNetwork) {
    LoopbackServer server(route);
    TestDriver::setHttpTestMode(true);
    send(server.url("/hello"));
    TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_NE(answers[0].error.find("no test answer"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, GameCodeMayAnswerARequestItself) {
    auto* req = new HttpRequest();
    req->setUrl("http://game.test/x.php");
    EXPECT_STREQ(req->getRequestData(), "");
    EXPECT_EQ(req->getRequestDataSize(), 0);
    req->setRequestData("ab\0cd", 5);
    EXPECT_EQ(req->getRequestDataSize(), 5);
    EXPECT_EQ(std::string(req->getRequestData(), 5), std::string("ab\0cd", 5));
    req->setTag("tag-1");
    int calls = 0;
    req->setResponseCallback([&](HttpClient*, HttpResponse* r) {
        ++calls;
        EXPECT_STREQ(r->getHttpRequest()->getTag(), "tag-1");
        EXPECT_TRUE(r->isSucceed());
        EXPECT_EQ(r->getResponseDataString(), "ret=0,size=2,data=e30=");
    });
    auto* res = new HttpResponse(req);
    res->setSucceed(true);
    std::string text = "ret=0,size=2,data=e30=";
    std::vector<char> data(text.begin(), text.end());
    res->setResponseData(&data);
    req->getCallback()(nullptr, res);
    res->release();
    req->release();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ResetAnswersRequestsInTheAirAsFailedAtTheNextFrame) {
    LoopbackServer server(route);
    TestDriver::setHttpAnswerer("http://game.test/a.php", [](HttpRequest*, HttpResponse* r) {
        std::vector<char> body{'x'};
        r->setResponseData(&body);
    });
    send("http://game.test/a.php");  // answered in-process, not yet delivered
    send(server.url("/hang"));
    ASSERT_TRUE(server.waitForPath("/hang", 2000));
    HttpClient::getInstance()->reset();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 2u);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRequestMs(), 30000);
    TestDriver::step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].url, "http://game.test/a.php");
    EXPECT_EQ(answers[1].url, server.url("/hang"));
    for (auto& a : answers) {
        EXPECT_FALSE(a.succeeded);
        EXPECT_EQ(a.error, "cancelled");
        EXPECT_EQ(a.body, "");
    }
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
    TestDriver::step(2);
    EXPECT_EQ(answers.size(), 2u);  // once each
}

TEST_F(HttpClientTest, TheTestDriverDropsRequestsInTheAirWithoutCallingBack) {
    LoopbackServer server(route);
    HttpClient::getInstance()->setTimeoutForReadMs(100);
    send(server.url("/hang"));
    TestDriver::reset();
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_TRUE(HttpClient::getInstance()->waitForAnswers(10));
    TestDriver::step(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(HttpClientTest, ARequestThatNeverEndsHoldsLaterCallbacksBackOnlyUntilItsDeadline) {
    LoopbackServer server([](const LoopbackServer::Request& r) -> LoopbackServer::Reply {
        if (r.path == "/hang") return {0, "", true};
        if (r.path == "/drip") return {200, std::string(200, 'd'), false, 20};  // 4 s in all
        return {200, "fast", false};
    });
    auto* client = HttpClient::getInstance();
    client->setTimeoutForReadMs(10000);  // the drip keeps restarting this one
    client->setTimeoutForRequestMs(300);
    send(server.url("/hang"));
    send(server.url("/drip"));
    send(server.url("/fast"));
    ASSERT_TRUE(client->waitForAnswers(3000));
    TestDriver::step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].url, server.url("/hang"));
    EXPECT_EQ(answers[1].url, server.url("/drip"));
    for (int i : {0, 1}) {
        SCOPED_TRACE(answers[i].url);
        EXPECT_FALSE(answers[i].succeeded);
        EXPECT_NE(answers[i].error.find("deadline"), std::string::npos) << answers[i].error;
    }
    EXPECT_TRUE(answers[2].succeeded);
    EXPECT_EQ(answers[2].body, "fast");
}

TEST_F(HttpClientTest, WorkersAreASettingAndKeepTheirConnections) {
    HttpClient::destroyInstance();  // workers start with the count set below
    TestDriver::reset();
    auto* client = HttpClient::getInstance();
    EXPECT_EQ(client->getWorkerCount(), 4u);
    client->setWorkerCount(0);
    EXPECT_EQ(client->getWorkerCount(), 1u);
    client->setWorkerCount(1000);
    EXPECT_EQ(client->getWorkerCount(), HttpClient::kMaxWorkers);
    client->setWorkerCount(2);
    LoopbackServer server(route, 5000, 4);
    server.setKeepAlive(true);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i)
            send(server.url("/echo"), HttpRequest::Type::POST, "n" + std::to_string(i));
        deliver();
    }
    ASSERT_EQ(answers.size(), 30u);
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_TRUE(answers[i].succeeded);
        EXPECT_EQ(answers[i].body, "n" + std::to_string(i % 10));
    }
    // Two workers, one connection each, kept across all thirty requests.
    EXPECT_GE(server.connectionCount(), 1u);
    EXPECT_LE(server.connectionCount(), 2u);
    client->setWorkerCount(3);  // raised while running: a third worker joins
    for (int i = 0; i < 6; ++i) send(server.url("/hello"));
    deliver();
    EXPECT_EQ(answers.size(), 36u);
    EXPECT_LE(server.connectionCount(), 3u);
    HttpClient::destroyInstance();
    HttpClient::getInstance()->reset();
}

// One worker and one kept connection: each request goes as its own method with its own body,
// nothing carried over from the request before it.
TEST_F(HttpClientTest, AKeptHandleSendsEachRequestAsItsOwn) {
    HttpClient::destroyInstance();
    TestDriver::reset();
    HttpClient::getInstance()->setWorkerCount(1);
    LoopbackServer server(route, 5000, 2);
    server.setKeepAlive(true);
    send(server.url("/echo"), HttpRequest::Type::POST, "first");
    send(server.url("/hello"));
    send(server.url("/echo"), HttpRequest::Type::POST, "second");
    send(server.url("/hello"));
    send(server.url("/fail"), HttpRequest::Type::POST, "third");
    send(server.url("/echo"), HttpRequest::Type::POST, "fourth");
    deliver();
    ASSERT_EQ(answers.size(), 6u);
    const std::vector<std::string> answered = {"first", "hello GET", "second", "hello GET", "", "fourth"};
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].succeeded, i != 4) << i;
        if (i != 4) {
            EXPECT_EQ(answers[i].body, answered[i]) << i;
        }
    }
    EXPECT_EQ(answers[4].code, 500);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 6u);
    const std::vector<std::string> methods = {"POST", "GET", "POST", "GET", "POST", "POST"};
    const std::vector<std::string> sent = {"first", "", "second", "", "third", "fourth"};
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, methods[i]) << i;
        EXPECT_EQ(requests[i].body, sent[i]) << i;
    }
    EXPECT_EQ(server.connectionCount(), 1u);
    HttpClient::destroyInstance();
    HttpClient::getInstance()->reset();
}

TEST_F(HttpClientTest, ARequestSentFromACallbackIsAnsweredAtTheFollowingFrame) {
    int answered = 0;
    TestDriver::setHttpAnswerer("http://game.test/poll.php",
                                [&](HttpRequest*, HttpResponse*) { ++answered; });
    std::vector<uint64_t> frames;
    std::function<void()> sendPoll = [&] {
        auto* req = new HttpRequest();
        req->setUrl("http://game.test/poll.php");
        req->setResponseCallback([&](HttpClient*, HttpResponse*) {
            frames.push_back(Director::getInstance()->getTotalFrames());
            if (frames.size() < 3) sendPoll();  // answered in-process inside send
        });
        HttpClient::getInstance()->send(req);
        req->release();
    };
    sendPoll();
    TestDriver::step(5);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(answered, 3);
}
