// The request base over the loopback game server: failed exchanges, the reading of "result",
// forwarding, stale replies by send order, the touch block, test mode and the secrets in the log.
#include <set>

#include "NetTestSupport.h"
#include "engine/Random.h"
#include "game/manager/AwardManager.h"
#include "network/GameWire.h"
#include "network/requests/LoginRequests.h"
#include "network/requests/MissionRequests.h"
#include "network/requests/SaleRequests.h"
#include "support/GameServerBase.h"
#include "test/TestServer.h"

namespace {

class RequestHandlerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The award manager is a singleton whose waiting flag outlives a test. It is dropped
        // before and after each one, so that a flag raised elsewhere cannot pass for a forwarded
        // reply.
        AwardManager::destroyInstance();
    }
    void TearDown() override {
        AwardManager::destroyInstance();
        NetTest::TearDown();
    }
    // Counts the calls to one method of the progress wheel's Java class that the scripted host has
    // recorded. The count grows within a test until clearCalls, so loops that expect exactly 1
    // must clear it each round.
    static int hostCalls(const char* method) {
        return static_cast<int>(host::ScriptedHost::callsTo("util/progress/ProgressJNI", method).size());
    }
};

TEST_F(RequestHandlerTest, FailedExchangesLogTheirCauseAndCallNoCallback) {
    using Mode = GameServerStub::Mode;
    struct Case {
        const char* name;
        Mode mode;
        // Only the beginning of the log line. Failures of the exchange share one prefix and
        // unreadable bodies share another, with a line of its own for a body without "ret".
        const char* line;
    } cases[] = {
        {"HTTP 500", Mode::Http500, "HTTP - NO SUCCEED : "},
        {"read time-out", Mode::Hang, "HTTP - NO SUCCEED : "},
        {"no ret", Mode::NoRet, "HTTP - RECV ERROR - NO 'ret' : "},
        {"truncated payload", Mode::Truncated, "HTTP - RECV ERROR : "},
        {"bad first symbol", Mode::BadFirstSymbol, "HTTP - RECV ERROR : "},
        {"bad second symbol", Mode::BadSecondSymbol, "HTTP - RECV ERROR : "},
        {"invalid JSON", Mode::InvalidJson, "HTTP - RECV ERROR : "},
        {"JSON list", Mode::NotObject, "HTTP - RECV ERROR : "},
        {"no second comma", Mode::NoSecondComma, "HTTP - RECV ERROR : "},
        {"short fields", Mode::ShortFields, "HTTP - RECV ERROR : "},
    };
    // The Hang case ends only through the read time-out, so 300 ms keeps it short.
    engine::HttpClient::getInstance()->setTimeoutForReadMs(300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same prefix. Without clearing, the second of them would also
        // count the line of the first and find 2.
        engine::TestDriver::clearJournal();
        server->setMode(c.mode);
        CallbackSpy spy;
        AwardHandler::create(spy.callback())->request();
        pump();
        EXPECT_EQ(countLog(c.line), 1);
        EXPECT_EQ(popupsShown(1), 1) << "popup row 1 once";
        // The total next to the count for row 1 proves that no other popup came up with it.
        EXPECT_EQ(popupsShown(), 1);
        EXPECT_TRUE((spy.count() == 0));
        EXPECT_EQ(HttpClientHelper::getInstance()->getHandlerCount(), 0u)
            << "the in-flight entry is released";
    }
}

TEST_F(RequestHandlerTest, RefusedConnectionAndRawBodiesFailLikeTheRest) {
    // The requests go to a port that refuses connections, so this failure happens before the stub
    // server is involved. The address is put back below, ahead of the raw bodies.
    gametest::nameGameServer("http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/gs/");
    CallbackSpy spy;
    AwardHandler::create(spy.callback())->request();
    pump();
    EXPECT_EQ(countLog("RequestHandler::onFail() - Fail : "), 1);
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_TRUE((spy.count() == 0));

    gametest::nameGameServer(server->base());
    // A frame with "ret" only in the middle and any numbers in its first fields is still a frame.
    for (const std::string& raw : {"xxret=9,size=0,data=" + GameServerStub::encode("{\"result\":\"0\"}"),
                                   "ret=abc,size=-5,data=" + GameServerStub::encode("{\"result\":\"0\"}")}) {
        // The first body has "ret" after two stray letters; the second has a ret that is no number
        // and a negative size. Both must be read from their data field, so those numbers are not
        // used to judge the frame.
        server->setRawBody(raw);
        AwardHandler::create(spy.callback())->request();
        pump();
    }
    // Two, one for each raw body. The refused connection shares this spy and must have added
    // nothing.
    EXPECT_EQ(spy.count(), 2u);
}

TEST_F(RequestHandlerTest, EachFailedRequestFailsOnceAndTheSaleSaveSilently) {
    server->setMode(GameServerStub::Mode::Http500);
    CallbackSpy spy;
    AwardHandler::create(spy.callback())->request();
    AwardHandler::create(spy.callback())->request();
    SellSaveHandler::create({}, spy.callback())->request();
    // All three requests are sent before the pump, so their failures are handled while the others
    // are still around. Two award requests and one sale save must give 2 log lines and 2 popups,
    // not 3.
    pump();
    EXPECT_EQ(countLog("RequestHandler::onFail() - Fail : "), 2) << "the sale save logs nothing of its own";
    EXPECT_EQ(popupsShown(1), 2) << "once per failed request, none for the sale save";
    EXPECT_EQ(popupsShown(), 2);
    EXPECT_TRUE((spy.count() == 0));
}

// The failure hook: told once with the reason whenever a request ends without its callback; while it
// is set the request shows no row 1 itself. Without it a transport or format failure shows row 1 and a
// stale drop nothing.
TEST_F(RequestHandlerTest, TheFailureHookIsToldOnceWithTheReasonInPlaceOfRowOne) {
    using Reason = RequestHandler::FailReason;
    enum class Way { Refused, Http500, Unreadable, Stale };
    struct Case {
        const char* name;
        Way way;
        Reason reason;
        // The popups expected when no hook is set. A stale drop has 0 because it is silent either
        // way; with a hook the count is 0 for each case.
        int rowOneWithoutHook;
    } cases[] = {
        {"refused connection", Way::Refused, Reason::Transport, 1},
        {"HTTP 500", Way::Http500, Reason::Transport, 1},
        {"a reply that does not parse", Way::Unreadable, Reason::Format, 1},
        {"stale drop", Way::Stale, Reason::Stale, 0},
    };
    for (const Case& c : cases) {
        for (bool hooked : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (hooked ? ", hooked" : ", no hook"));
            engine::TestDriver::clearJournal();
            // The refused and the stale case leave the server in its normal Reply mode, since
            // their failure comes from the address or from the clear and not from the answer.
            server->setMode(c.way == Way::Http500      ? GameServerStub::Mode::Http500
                            : c.way == Way::Unreadable ? GameServerStub::Mode::InvalidJson
                                                       : GameServerStub::Mode::Reply);
            // Named anew each round, so the case after the refused connection talks to the live
            // server again.
            gametest::nameGameServer(
                c.way == Way::Refused
                    ? "http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/gs/"
                    : server->base());
            CallbackSpy spy;
            std::vector<Reason> told;
            AwardHandler* handler = AwardHandler::create(spy.callback());
            ASSERT_NE(handler, nullptr);
            // The hook writes to a local of this round by reference, so the request has to be
            // finished by the pump before the round ends.
            if (hooked) handler->setFailCallback([&told](RequestHandler*, Reason r) { told.push_back(r); });
            handler->requestWithBlock();
            // The clear has to fall between the send and the pump. Any earlier and the request
            // would count as new; any later and its reply would already have been delivered.
            if (c.way == Way::Stale) HttpClientHelper::getInstance()->clear();
            pump();
            EXPECT_EQ(spy.count(), 0u) << "never the callback";
            if (hooked) {
                // Comparing the whole list checks the reason and also that the hook was told
                // exactly once.
                EXPECT_EQ(told, std::vector<Reason>{c.reason});
                EXPECT_EQ(popupsShown(), 0) << "row 1 is left to the hook";
            } else {
                EXPECT_EQ(popupsShown(1), c.rowOneWithoutHook);
                EXPECT_EQ(popupsShown(), c.rowOneWithoutHook);
            }
            EXPECT_EQ(blocksOnScene(), 0) << "the block is down";
        }
    }
    // The last round left neither a failing mode nor a bad address, but the success case sets both
    // itself and so does not depend on the order of the table.
    gametest::nameGameServer(server->base());
    server->setMode(GameServerStub::Mode::Reply);
    CallbackSpy spy;
    int told = 0;
    AwardHandler* handler = AwardHandler::create(spy.callback());
    ASSERT_NE(handler, nullptr);
    handler->setFailCallback([&told](RequestHandler*, RequestHandler::FailReason) { ++told; });
    handler->request();
    pump();
    EXPECT_EQ(spy.count(), 1u) << "a parsed reply reaches the callback";
    // The hook and the callback exclude each other: a request that reached its callback must not
    // also report a failure.
    EXPECT_EQ(told, 0);
}

// A reply is forwarded when its result is text or a number that reads as zero. The text "abc" has
// no leading digits and so counts as 0, while "3012" does not. A missing key, null, true, a list
// or an object is not taken for zero. Forwarding is separate from delivery: the callback gets the
// reply in each of the ten cases.
TEST_F(RequestHandlerTest, ResultReadingDecidesForwardingAndEveryParsedReplyReachesTheCallback) {
    struct Case {
        const char* name;
        Json::Value result;  // null member: no "result" key
        bool hasResult;
        bool forwarded;
    } cases[] = {
        {"text 0", "0", true, true},
        {"text 3012", "3012", true, false},
        {"text abc", "abc", true, true},
        {"missing", Json::Value(), false, false},
        {"number 0", 0, true, true},
        {"number 3012", 3012, true, false},
        {"null", Json::Value(), true, false},
        {"true", true, true, false},
        {"list", Json::Value(Json::arrayValue), true, false},
        {"object", Json::Value(Json::objectValue), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A flag raised by the case before would otherwise still be up: "0" is forwarded and
        // "3012", right after it, must not be.
        AwardManager::destroyInstance();
        server->setAnswer([&c](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            if (c.hasResult) reply["result"] = c.result;
            // The award key is what makes forwarding visible, since the award manager reports a
            // waiting reward once it has been handed such a reply.
            reply["award"] = "1";
            return reply;
        });
        CallbackSpy spy;
        AwardHandler::create(spy.callback())->request();
        pump();
        // An assertion that stops the test, because replies[0] below needs an entry.
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(popupsShown(), 0) << "the base shows nothing for a parsed reply";
        EXPECT_EQ(spy.replies[0]["award"], "1") << "getResponseData holds the reply in the callback";
        EXPECT_EQ(AwardManager::getInstance()->isRewardWaiting(), c.forwarded);
    }
}

TEST_F(RequestHandlerTest, TheGameLoginReplyIsNeverForwarded) {
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["award"] = "1";
        return reply;
    });
    CallbackSpy spy;
    // The game login has to go first. Both requests get the same reply, and once the second had
    // raised the waiting flag, the check that the login leaves it down could no longer tell
    // anything.
    GameLoginHandler::create(kGcUser, spy.callback())->request();
    pump();
    EXPECT_EQ(spy.count(), 1u);
    EXPECT_FALSE(AwardManager::getInstance()->isRewardWaiting());
    BeforeLoginHandler::create(kGcUser, spy.callback())->request();
    pump();
    EXPECT_TRUE(AwardManager::getInstance()->isRewardWaiting()) << "only the game login is exempt";
}

// A reply the sender's check refuses fails as an unreadable one: nothing forwarded, no callback, row 1
// (or the hook told of a format failure); one it takes goes on as any parsed reply.
TEST_F(RequestHandlerTest, AReplyTheCheckRefusesFailsAsAnUnreadableOne) {
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["award"] = "1";
        reply["rows"] = "3";
        return reply;
    });
    for (bool hooked : {false, true}) {
        for (bool refused : {true, false}) {
            SCOPED_TRACE(std::string(refused ? "refused" : "taken") + (hooked ? ", hooked" : ", no hook"));
            AwardManager::destroyInstance();
            engine::TestDriver::clearJournal();
            CallbackSpy spy;
            std::vector<RequestHandler::FailReason> told;
            std::vector<std::string> checked;
            AwardHandler* handler = AwardHandler::create(spy.callback());
            ASSERT_NE(handler, nullptr);
            if (hooked)
                handler->setFailCallback(
                    [&told](RequestHandler*, RequestHandler::FailReason r) { told.push_back(r); });
            // The check answers with text: an empty string takes the reply and anything else
            // refuses it. It sees the parsed JSON and runs before forwarding, so a refused reply
            // leaves the award manager untouched even though its result is "0".
            handler->setReplyCheck([&checked, refused](const Json::Value& reply) {
                checked.push_back(reply["rows"].asString());
                return refused ? std::string("rows: too many") : std::string();
            });
            handler->request();
            pump();
            EXPECT_EQ(checked, std::vector<std::string>{"3"}) << "checked once, parsed";
            EXPECT_EQ(spy.count(), refused ? 0u : 1u);
            EXPECT_EQ(AwardManager::getInstance()->isRewardWaiting(), !refused)
                << "forwarded only when taken";
            EXPECT_EQ(popupsShown(1), refused && !hooked ? 1 : 0);
            // Only the refused and hooked round tells the hook, and the reason is Format, the same
            // as for a body that does not parse.
            EXPECT_EQ(told, refused && hooked
                                ? std::vector<RequestHandler::FailReason>{RequestHandler::FailReason::Format}
                                : std::vector<RequestHandler::FailReason>{});
        }
    }
}

TEST_F(RequestHandlerTest, StaleRepliesGoByOrderOfSendAndClear) {
    HttpClientHelper* transport = HttpClientHelper::getInstance();
    CallbackSpy spy;
    AwardHandler::create(spy.callback())->request();
    pump();
    EXPECT_EQ(spy.count(), 1u) << "never cleared: never stale";
    // A clear time of 0 means that no clear has happened yet, so no reply can be stale.
    EXPECT_EQ(transport->getClearTime(), 0);

    AwardHandler::create(spy.callback())->requestWithBlock();
    // The request is already in flight here. The clear does not call it back; its reply still
    // arrives in the pump, where it is dropped and its block taken down.
    transport->clear();
    EXPECT_EQ(transport->getClearTime(), static_cast<int>(engine::Clock::now()));
    pump();
    EXPECT_EQ(spy.count(), 1u) << "sent before the clear: dropped";
    EXPECT_EQ(blocksOnScene(), 0) << "the block is down";
    EXPECT_EQ(hostCalls("hideProgressWheel"), 1);
    EXPECT_EQ(countLog("RequestHandler::onFail"), 0);
    EXPECT_EQ(popupsShown(), 0) << "a stale reply shows nothing";

    AwardHandler::create(spy.callback())->request();  // the same virtual second as the clear
    pump();
    EXPECT_EQ(spy.count(), 2u) << "sent after the clear in its second: delivered";
    // Dropped or delivered, a reply must give up its in-flight entry.
    EXPECT_EQ(transport->getHandlerCount(), 0u);
}

// Destroying the transport is not the same as clearing it: the reply is still delivered and the
// block comes down. After the release and the drained pool, neither the in-flight entry nor the
// autorelease pool keeps the handler alive, so something that lasts until the reply must hold it
// too.
TEST_F(RequestHandlerTest, AReplyAfterTheTransportWasDestroyedStillFindsItsHandler) {
    CallbackSpy spy;
    AwardHandler::create(spy.callback())->requestWithBlock();
    HttpClientHelper::destroyInstance();  // releases the in-flight entry
    engine::TestDriver::step();           // and the frame drains the pool
    pump();
    EXPECT_EQ(spy.count(), 1u);
    EXPECT_EQ(blocksOnScene(), 0);
}

TEST_F(RequestHandlerTest, AHandlerIsSentOnce) {
    CallbackSpy spy;
    AwardHandler* r = AwardHandler::create(spy.callback());
    r->request();
    // The second send is refused with a recorded assertion, and the refusal must come before the
    // block is raised. A block put up here would have no reply of its own to take it down.
    r->requestWithBlock();
    EXPECT_EQ(blocksOnScene(), 0) << "no block for a refused second send";
    pump();
    EXPECT_EQ(spy.count(), 1u);
    EXPECT_EQ(server->received().size(), 1u);
    EXPECT_TRUE(engine::TestDriver::journalContains("assert", "sent once only"));
}

TEST_F(RequestHandlerTest, BlockingRequestsHoldTheBlockUntilTheirReply) {
    using Mode = GameServerStub::Mode;
    struct Case {
        const char* name;
        Mode mode;
    } cases[] = {{"success", Mode::Reply}, {"failure", Mode::Http500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The show and hide calls are expected once per round, so those of the round before have
        // to be forgotten.
        host::ScriptedHost::clearCalls();
        server->setMode(c.mode);
        CallbackSpy spy;
        AwardHandler* r = AwardHandler::create(spy.callback());
        r->requestWithBlock();
        EXPECT_TRUE(r->isBlocking());
        // The block is up as soon as the send returns, before any frame runs, so no touch can slip
        // in between.
        EXPECT_EQ(blocksOnScene(), 1);
        EXPECT_EQ(hostCalls("showProgressWheel"), 1);
        pump();
        // The failing case matters most here: a block left up after an error would lock the
        // screen.
        EXPECT_EQ(blocksOnScene(), 0);
        EXPECT_EQ(hostCalls("hideProgressWheel"), 1);
    }
}

// A layer of the screen beneath the block that counts the touches it gets.
class CountingLayer : public engine::Layer {
public:
    int touches = 0;
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
};

TEST_F(RequestHandlerTest, TouchesBeneathTheBlockAreSwallowedUntilTheReply) {
    auto* beneath = new CountingLayer();
    beneath->init();
    beneath->autorelease();
    beneath->setTouchEnabled(true);
    scene->addChild(beneath);
    engine::TestDriver::tap(engine::Vec2(960, 540));
    // Proves that the layer does get touches at this point of the screen. Without it, a count that
    // stays at 1 later could simply mean a tap that misses.
    ASSERT_EQ(beneath->touches, 1);
    // The server keeps its answer back, so the request is surely still waiting when the second tap
    // comes.
    server->hold();
    AwardHandler::create([](RequestHandler*) {})->requestWithBlock();
    engine::TestDriver::tap(engine::Vec2(960, 540));
    EXPECT_EQ(beneath->touches, 1) << "blocked while the request waits";
    server->release();
    pump();
    engine::TestDriver::tap(engine::Vec2(960, 540));
    EXPECT_EQ(beneath->touches, 2) << "the block went down with the reply";
}

TEST_F(RequestHandlerTest, TestModeAnswersAtTheNextFrameWithPlainJson) {
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    std::string seenUrl, seenJson;
    TestServer::getInstance()->setAnswer([&](const std::string& u, const std::string& json) {
        seenUrl = u;
        seenJson = json;
        return std::string("{\"result\":\"0\",\"n\":\"5\"}");
    });
    CallbackSpy spy;
    LevelQuestHandler* r = LevelQuestHandler::create(12, spy.callback());
    r->requestWithBlock();
    EXPECT_EQ(seenUrl, url("9_level_quest.php")) << "the server read it inside send";
    // The body arrives as plain JSON, without the form fields and encoding used on the network.
    // Its keys are in alphabetical order and it ends in a newline.
    EXPECT_EQ(seenJson, "{\"quest_no\":12,\"session\":\"sess-7f3a\",\"user_id\":\"player-1\"}\n");
    EXPECT_EQ(spy.count(), 0u) << "its answer comes at the next frame, as a network's";
    EXPECT_EQ(blocksOnScene(), 1) << "the block stays up until then";
    // A single frame is enough, and a pump is not needed, because no network reply has to be
    // waited for.
    engine::TestDriver::step();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(spy.replies[0]["n"], "5");
    EXPECT_EQ(blocksOnScene(), 0) << "the block went down with the reply";
    EXPECT_EQ(hostCalls("showProgressWheel"), 1);
    EXPECT_EQ(hostCalls("hideProgressWheel"), 1);
    EXPECT_TRUE(server->received().empty()) << "nothing reached the network";
}

TEST_F(RequestHandlerTest, NoSecretReachesTheLog) {
    // The session and the payment texts go out with the request, while the linkage code, the
    // coupon number and a second session come back in the reply. Both directions are therefore
    // covered by one exchange.
    const std::vector<std::string> secrets = {kSession, "PAYDATA-1", "PAYSIGN-2", "LINK-3", "COUPON-4"};
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["linkage_code"] = "LINK-3";
        // These sit inside a list, so masking only the top-level keys would let them through.
        reply["list"][0]["coupon_no"] = "COUPON-4";
        reply["list"][0]["session"] = "sess-7f3a";
        return reply;
    });
    CallbackSpy spy;
    RechargeHandler::create("pid", "order", "PAYDATA-1", "PAYSIGN-2", spy.callback())->request();
    pump();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(spy.replies[0]["linkage_code"], "LINK-3") << "the reply itself is whole";
    // One line for each direction must exist. Otherwise the search for secrets below would pass on
    // an empty log.
    EXPECT_EQ(countLog("HTTP - SEND : "), 1);
    EXPECT_EQ(countLog("HTTP - RECV : "), 1);
    for (const auto& line : logLines())
        for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << line;
    // The key stays in the line and only its value is replaced, so the log still shows which
    // fields were sent.
    EXPECT_EQ(countLog("\"payment_data\":\"***\""), 1);

    server->setMode(GameServerStub::Mode::InvalidJson);
    engine::TestDriver::clearJournal();
    AwardHandler::create(spy.callback())->request();
    pump();
    // Text that does not parse has no keys to mask, so none of it may be quoted; the address and
    // the length are all the line gives.
    EXPECT_EQ(countLog("HTTP - RECV ERROR : " + url("9_award.php") + ", 13 bytes"), 1)
        << "a reply that does not parse is logged by its length";
}

TEST(GameWireTest, CompactTextIsWhatTheServerSees) {
    Json::Value body(Json::objectValue);
    body["user_id"] = "u";
    body["session"] = "s";
    // The whole number 3 must come out as 3.0, since coordinates of a batch entry are doubles,
    // while the direction 2 and the number 77 stay integers.
    body["install"].append(request::batchEntry(3, 14.5, 2, 77));
    body["t"] = Json::Int64(4102444800LL);
    body["txt"] = "\xea\xb0\x80/\"";
    // Keys are sorted, nothing is put between tokens, and a newline ends the text. The UTF-8 bytes
    // and the slash pass through as they are; only the quote is escaped.
    EXPECT_EQ(gamewire::compactText(body),
              "{\"install\":[{\"obj_dir\":2,\"obj_no\":77,\"x_no\":3.0,\"y_no\":14.5}],\"session\":\"s\","
              "\"t\":4102444800,\"txt\":\"\xea\xb0\x80/\\\"\",\"user_id\":\"u\"}\n");
    // The size counts the data as sent, not the JSON behind it: the same 3 bytes of text give 4
    // when encoded and 3 when plain.
    EXPECT_EQ(gamewire::formBody("{}\n", false), "tag=1&size=4&data=e30K");
    EXPECT_EQ(gamewire::formBody("{}\n", true), "tag=1&size=3&data={}\n");
}

TEST(GameWireTest, ResponsesThatCarryNoReplyAreRefusedWithTheirLine) {
    engine::TestDriver::reset();
    int ret = 7;
    Json::Value out;
    // A null response is an accepted input that yields false and a log line.
    EXPECT_FALSE(gamewire::parseReply(nullptr, false, &ret, &out));
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "HTTP - NO RESPONSE"));
    auto* request = new engine::HttpRequest();
    request->setUrl("http://h/gs/9_award.php");
    auto* response = new engine::HttpResponse(request);
    // The response holds its own reference to the request, as the log lines below still print its
    // URL after this release.
    request->release();
    response->setResponseCode(503);
    response->setErrorBuffer("busy");
    EXPECT_FALSE(gamewire::parseReply(response, false, &ret, &out));
    EXPECT_TRUE(engine::TestDriver::journalContains(
        "log", "HTTP - NO SUCCEED : http://h/gs/9_award.php, Response code - 503, busy"));
    // The success flag is now set but there is still no data, so the refusal moves on from the
    // failed exchange to the empty body. The 503 left in place no longer matters.
    response->setSucceed(true);
    EXPECT_FALSE(gamewire::parseReply(response, false, &ret, &out));
    EXPECT_TRUE(
        engine::TestDriver::journalContains("log", "HTTP - RECV ERROR - EMPTY : http://h/gs/9_award.php"));
    const std::string body = "ret=42,size=1,data=" + GameServerStub::encode("{\"result\":\"5\"}");
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    EXPECT_TRUE(gamewire::parseReply(response, false, &ret, &out));
    EXPECT_EQ(ret, 42) << "ret is handed out";
    EXPECT_EQ(out["result"], "5") << "a non-zero result is still a parsed reply";
    response->release();
}

// The receive line of a reply past the log cap gives its length; the reply itself is whole.
TEST(GameWireTest, AReplyPastTheLogCapIsLoggedByItsLength) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    auto* request = new engine::HttpRequest();
    request->setUrl("http://h/gs/9_award.php");
    auto* response = new engine::HttpResponse(request);
    request->release();
    response->setSucceed(true);
    // The two sizes on either side of the limit: a reply of exactly kMaxLoggedReply bytes is still
    // logged as text, and one byte more gives the length instead.
    for (const size_t size : {gamewire::kMaxLoggedReply, gamewire::kMaxLoggedReply + 1}) {
        SCOPED_TRACE(size);
        Json::Value v(Json::objectValue);
        v["result"] = "0";
        v["session"] = "sess-secret";
        v["pad"] = "";
        // Measured with an empty pad, the text is 48 bytes with its closing newline, and each
        // letter p then adds exactly one. A pad of size - 48 letters therefore hits the wanted
        // size, which the assertion below confirms.
        const size_t bare = gamewire::compactText(v).size();
        v["pad"] = std::string(size - bare, 'p');
        const std::string text = gamewire::compactText(v);
        ASSERT_EQ(text.size(), size);
        const std::string body = "ret=0,size=1,data=" + GameServerStub::encode(text);
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        engine::TestDriver::clearJournal();
        Json::Value out;
        // The place for ret may be null when the caller does not need it.
        ASSERT_TRUE(gamewire::parseReply(response, false, nullptr, &out));
        EXPECT_EQ(out["session"], "sess-secret");
        const auto lines = engine::TestDriver::journal("log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("sess-secret"), std::string::npos);
        // The length in the line is that of the decoded JSON, as size is the length of the text
        // before encoding. The session is masked in the short form and absent from the long one.
        if (size <= gamewire::kMaxLoggedReply)
            EXPECT_NE(lines[0].find("\"session\":\"***\""), std::string::npos);
        else
            EXPECT_EQ(lines[0], "HTTP - RECV : http://h/gs/9_award.php, " + std::to_string(size) + " bytes");
    }
    response->release();
    // These tests have no fixture to clean up after them, so the driver is reset by hand for
    // whatever runs next.
    engine::TestDriver::reset();
}

// The key alone decides. An object under payment_sign and the number 5 under coupon_no are both
// replaced whole by the text "***", inside lists as well as at the top. Unlike compactText, the
// result has no closing newline.
TEST(GameWireTest, MaskingReachesEveryDepth) {
    Json::Value v(Json::objectValue);
    v["session"] = "a";
    v["keep"] = "b";
    v["deep"]["list"][0]["linkage_code"] = "c";
    v["deep"]["list"][1]["payment_sign"] = Json::Value(Json::objectValue);
    v["coupon_no"] = 5;
    v["payment_data"] = "d";
    EXPECT_EQ(
        gamewire::maskedText(v),
        "{\"coupon_no\":\"***\",\"deep\":{\"list\":[{\"linkage_code\":\"***\"},{\"payment_sign\":\"***\"}]},"
        "\"keep\":\"b\",\"payment_data\":\"***\",\"session\":\"***\"}");
}

}  // namespace
