// The framework transport over real HTTP: the tests' loopback server plays the framework server,
// reading the framed request with the shared codec and answering each kind of reply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/util/Base64P.h"
#include "base/util/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "src/support/Pictures.h"
#include "support/LoopbackServer.h"

namespace {

// Checks the framework transport against a loopback server, from framing and logging to the
// parsing of replies and pictures. The helpers encode and decode payloads with the transport's own
// codec, and route plays the server, choosing a canned answer by path. A test sends a request,
// then deliver waits for the answer and steps the driver so that the callback runs; results are
// read after that. Tests of large replies skip the network and hand parseData a response built in
// memory. Time-outs and the log journal are shared state, so the fixture resets the former and
// tests clear the latter.
std::string encodeOwn(const std::string& text) {
    char* out = nullptr;
    const int n = GCBase64P::base64_encode(text.data(), static_cast<int>(text.size()), &out);
    // The codec allocates out and leaves it to the caller, hence the copy here and the delete[]
    // below. A count of zero or less gives an empty string.
    std::string e = n > 0 ? std::string(out, static_cast<size_t>(n)) : std::string();
    delete[] out;
    return e;
}

// The text's length plus one is room enough, since decoding yields fewer bytes than it reads. A
// negative count becomes a marker that is not JSON, so unframe then reports the frame as bad.
std::string decodeOwn(const std::string& text) {
    std::vector<unsigned char> buf(text.size() + 1);
    const int n = GCBase64P::base64_decode(text.c_str(), buf.data());
    return n < 0 ? "<undecodable>" : std::string(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(n));
}

// Builds the server's side of the frame, with commas where the request has ampersands. The size is
// that of the encoded text, not of the JSON: an empty object is 3 bytes with its line feed, but
// its line says size=4.
std::string replyLine(const Json::Value& v, int code = 0) {
    const std::string e = encodeOwn(jsonwire::compact(v));
    return "ret=" + std::to_string(code) + ",size=" + std::to_string(e.size()) + ",data=" + e;
}

// What the server saw of a framed request.
struct Framed {
    // True only when the data decodes to JSON and its length matches the stated size; the text
    // fields may be filled even when it is false.
    bool ok = false;
    std::string tag, size, data, json;
};

// For tag=1&size=4&data= and four symbols, s is 5 and d is 12: the tag is the one character at 4,
// the size is the 12 - 5 - 6 = 1 character at 11, and the data starts at 18. A body lacking one of
// the three markers returns with its text fields empty.
Framed unframe(const std::string& body) {
    Framed f;
    const size_t s = body.find("&size="), d = body.find("&data=");
    if (body.rfind("tag=", 0) != 0 || s == std::string::npos || d == std::string::npos) return f;
    f.tag = body.substr(4, s - 4);
    f.size = body.substr(s + 6, d - s - 6);
    f.data = body.substr(d + 6);
    f.json = decodeOwn(f.data);
    Json::Value v;
    // The size is compared as text, so a number written as 04 would fail too.
    f.ok = engine::parseJson(f.json, &v) && std::to_string(f.data.size()) == f.size;
    return f;
}

// Puts sensitive fields at three depths: at the top, in an object and in a list row. Their values
// share the marker -secret- that the log tests search for, while result and nick are plain.
Json::Value secretReply() {
    Json::Value v;
    v["result"] = "0";
    v["access_token"] = "AT-secret-1";
    v["profile"]["ridiv_header"] = "RH-secret-2";
    v["list"][0]["platform_pw"] = "PP-secret-3";
    v["list"][1]["nick"] = "친구";
    return v;
}

// Shared by route and the fetch table, so what is served and what is expected are the same bytes.
const std::string kPng = testsupport::onePixelPng();

// Depends on nothing but the request and kPng, so a test can also call it directly to learn what a
// path answers. An unknown path gives 404, which is enough for a test that looks only at what the
// server received.
LoopbackServer::Reply route(const LoopbackServer::Request& r) {
    if (r.path == "/ok") {
        // The frame is checked before answering, so a malformed request shows up as a failed
        // exchange. The 7 is no failure to parseData: the reply parses and the code is passed on.
        const Framed f = unframe(r.body);
        if (!f.ok) return {400, "bad frame"};
        return {200, replyLine(secretReply(), 7)};
    }
    if (r.path == "/zero") return {200, "ret=0,size=0,data="};
    if (r.path == "/html") return {200, "<html><body>gateway</body></html>"};
    if (r.path == "/empty") return {200, ""};
    if (r.path == "/fail") return {500, "ret=1,size=0,data="};
    // Gives no status and no body, so the exchange ends through the client's time-out.
    if (r.path == "/hang") return {0, "", true};
    if (r.path == "/nocommas") return {200, "ret=5 size=4 data=abcd"};
    if (r.path == "/shortfields") return {200, "ret,size=0,dat"};
    // Well formed up to the data, whose four characters match the stated size but do not decode to
    // JSON. The code 3 is therefore read before the failure.
    if (r.path == "/badsymbols") return {200, "ret=3,size=4,data=ab*!"};
    // Bodies that are no frame, carrying secrets: an error page echoing the request and bare JSON
    // (no "ret" in either), and a line with "ret" but without its commas.
    if (r.path == "/errorpage")
        return {200, "<html>session=SESS-hidden-7&payment_sign=PAY-hidden-8&amount=100</html>"};
    if (r.path == "/barejson") return {200, "{\"access_token\":\"AT-hidden-9\",\"passwd\":\"PW-hidden-10\"}"};
    if (r.path == "/brokensecret") return {200, "ret=1 {\"session\":\"SESS-hidden-11\"}"};
    if (r.path == "/photo") {
        Json::Value v;
        // substr(6) drops the leading photo=. The name is sent back in the reply, which shows the
        // sender that its JSON arrived readable.
        if (r.body.rfind("photo=", 0) != 0 || !engine::parseJson(r.body.substr(6), &v)) return {400, "bad"};
        return {200, "{\"result\":\"0\",\"name\":\"" + v["photo_name"].asString() + "\"}"};
    }
    if (r.path == "/pic") return {200, kPng};
    if (r.path == "/padded") return {200, kPng + "what follows the picture"};
    if (r.path == "/nopic") return {200, ""};
    return {404, ""};
}

class GCHttpClientHelperTest : public ::testing::Test {
protected:
    // The time-outs are static and one test changes them, so they are reset both before and after
    // a test.
    void SetUp() override { GCHttpClientHelper::resetTimeouts(); }
    void TearDown() override {
        GCHttpClientHelper::resetTimeouts();
        engine::TestDriver::reset();
    }
    // Waits for the answers, then steps the driver so that their callbacks run. Locals that a
    // callback captures by reference must stay alive until this returns.
    void deliver() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
        engine::TestDriver::step();
    }
    // Posts a framework request and reads the answer with parseData.
    struct Result {
        bool ok = false;
        // No reply in these tests carries -99, so finding it afterwards means that parseData wrote
        // no code.
        int code = -99;
        Json::Value reply;
        bool called = false;
    };
    // Returns after the callback has run, which is why result can be captured by reference. The
    // reply starts as a string so that a failed parse can be shown to leave it alone.
    Result exchange(const std::string& url, const Json::Value& request) {
        Result result;
        result.reply = "untouched";
        GCHttpClientHelper::send(url, request, [&](engine::HttpClient*, engine::HttpResponse* response) {
            result.called = true;
            result.ok = GCHttpClientHelper::parseData(response, result.code, result.reply);
        });
        deliver();
        EXPECT_TRUE(result.called);
        return result;
    }
    bool logged(const std::string& needle) { return engine::Journal::instance().contains("log", needle); }
};

TEST_F(GCHttpClientHelperTest, TheRequestBodyAsTheServerReceivesIt) {
    LoopbackServer server(route);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    Json::Value request;
    // Added out of name order, z before k as well, so the sorted text checked below cannot come
    // from the order of insertion.
    request["user_id"] = "u1";
    request["b"] = 2;
    request["a"]["z"] = "한글";
    request["a"]["k"] = Json::Value(Json::arrayValue);
    // Both differ from the expected 10 and 20, so the checks after send show that it set them
    // itself.
    client->setTimeoutForConnect(99);
    client->setTimeoutForRead(99);
    GCHttpClientHelper::send(server.url("/echo"), request, [](engine::HttpClient*, engine::HttpResponse*) {});
    // Both time-outs are set again before every exchange.
    EXPECT_EQ(client->getTimeoutForConnect(), 10);
    EXPECT_EQ(client->getTimeoutForRead(), 20);
    deliver();
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    const Framed f = unframe(seen[0].body);
    EXPECT_TRUE(f.ok) << seen[0].body;
    EXPECT_EQ(f.tag, "1");
    // Compact, members in name order, UTF-8 unescaped, one closing line feed.
    EXPECT_EQ(f.json, "{\"a\":{\"k\":[],\"z\":\"한글\"},\"b\":2,\"user_id\":\"u1\"}\n");
    // Encoding the decoded JSON again must give the same body byte for byte; the size counts
    // encoded symbols.
    EXPECT_EQ(seen[0].body, "tag=1&size=" + std::to_string(f.data.size()) + "&data=" + encodeOwn(f.json));
}

// Three bytes are 24 bits, which split into four groups of six with no padding. Each symbol's
// index must therefore lie from 0 to 63.
TEST_F(GCHttpClientHelperTest, AnEmptyObjectIsThreeBytesAndFourSymbols) {
    EXPECT_EQ(jsonwire::compact(Json::Value(Json::objectValue)), "{}\n");
    const std::string body = GCHttpClientHelper::frameRequest("{}\n");
    ASSERT_EQ(body.rfind("tag=1&size=4&data=", 0), 0u) << body;
    const std::string e = body.substr(std::string("tag=1&size=4&data=").size());
    ASSERT_EQ(e.size(), 4u);
    for (char c : e) {
        EXPECT_GE(GCBase64P::indexOfGCBase64PChar(c), 0);
        EXPECT_LT(GCBase64P::indexOfGCBase64PChar(c), 64);
    }
}

// Shows how far parseData gets with each kind of body. /zero and /badsymbols have a readable head,
// so their codes 0 and 3 are stored although the call fails; the other failing rows leave the code
// at -99.
TEST_F(GCHttpClientHelperTest, RepliesOverLoopback) {
    LoopbackServer server(route);
    struct Row {
        std::string path;
        bool ok;
        int code;         // -99: untouched
        const char* log;  // expected log line, or null
    } rows[] = {
        {"/ok", true, 7, "HTTP - RECV : "},
        {"/zero", false, 0, "HTTP - JSON Parse Error"},
        {"/html", false, -99, "/html, 33 bytes"},
        {"/empty", false, -99, "HTTP - ERROR EMPTY RESULT"},
        {"/fail", false, -99, "HTTP - NO SUCCEED : 500"},
        {"/nocommas", false, -99, "/nocommas, 22 bytes"},
        {"/shortfields", false, -99, "/shortfields, 14 bytes"},
        {"/badsymbols", false, 3, "HTTP - JSON Parse Error"},
    };
    for (const Row& row : rows) {
        // Without this, a line left by an earlier row could satisfy the check of a later one.
        engine::Journal::instance().clear("log");
        Json::Value request;
        request["session"] = "SESS-secret-0";
        const Result r = exchange(server.url(row.path), request);
        EXPECT_EQ(r.ok, row.ok) << row.path;
        EXPECT_EQ(r.code, row.code) << row.path;
        if (row.ok) {
            EXPECT_EQ(r.reply["result"].asString(), "0");
            EXPECT_EQ(r.reply["list"][1]["nick"].asString(), "친구");
        } else {
            // A failed parse does not touch the reply, even where it has already stored a code.
            EXPECT_EQ(r.reply.asString(), "untouched") << row.path;
        }
        if (row.log) {
            EXPECT_TRUE(logged(row.log)) << row.path;
        }
    }
}

TEST_F(GCHttpClientHelperTest, RefusedAndTimedOutExchangesFail) {
    LoopbackServer server(route);
    // Replaces the usual 10 and 20, so that the exchange with /hang ends within the wait in
    // deliver. TearDown puts them back.
    GCHttpClientHelper::setTimeouts(300, 300);
    for (const std::string& url :
         {std::string("http://127.0.0.1:") + std::to_string(LoopbackServer::refusedPort()) + "/ok",
          server.url("/hang")}) {
        engine::Journal::instance().clear("log");
        const Result r = exchange(url, Json::Value(Json::objectValue));
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.code, -99) << url;
        EXPECT_TRUE(logged("HTTP - NO SUCCEED")) << url;
    }
    // A null response.
    int code = -99;
    Json::Value reply;
    engine::Journal::instance().clear("log");
    EXPECT_FALSE(GCHttpClientHelper::parseData(nullptr, code, reply));
    EXPECT_TRUE(logged("HTTP - NO RESPONSE"));
}

TEST_F(GCHttpClientHelperTest, NoSecretReachesTheLog) {
    LoopbackServer server(route);
    engine::Journal::instance().clear("log");
    Json::Value request;
    // Sensitive fields sit at the top, in an object and in a list row, so masking has to go down
    // through the whole request.
    request["session"] = "SESS-secret-0";
    request["user"]["passwd"] = "PW-secret-4";
    request["devices"][0]["fb_token"] = "FB-secret-5";
    request["coupon_no"] = "CP-secret-6";
    request["nick"] = "plain";
    const Result r = exchange(server.url("/ok"), request);
    ASSERT_TRUE(r.ok);
    // The reply itself keeps its values.
    EXPECT_EQ(r.reply["access_token"].asString(), "AT-secret-1");
    const auto lines = engine::Journal::instance().lines("log");
    bool sendLine = false, recvLine = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("-secret-"), std::string::npos) << line;
        // Requires the plain nick in the line as well: a log that left out the whole body would
        // pass the search for the marker but fail here.
        sendLine |= line.find("HTTP - SEND : ") == 0 && line.find("\"nick\":\"plain\"") != std::string::npos;
        recvLine |=
            line.find("HTTP - RECV : ") == 0 && line.find("\"access_token\":\"***\"") != std::string::npos;
    }
    EXPECT_TRUE(sendLine);
    EXPECT_TRUE(recvLine);
}

// A body that is no frame is logged by its length only: it may be anything the server or a gateway
// between sent, the request's own fields among them.
TEST_F(GCHttpClientHelperTest, ABodyThatIsNoFrameIsLoggedByItsLength) {
    LoopbackServer server(route);
    const struct {
        const char* path;
        const char* line;
    } rows[] = {
        {"/errorpage", "HTTP - ERROR WRONG RESULT : -1 , "},
        {"/barejson", "HTTP - ERROR WRONG RESULT : -1 , "},
        {"/brokensecret", "HTTP - ERROR BROKEN RESULT : "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // Asks route directly, so the expected length follows the canned body. The request body
        // can be empty because these paths do not read it.
        const std::string body = route({"POST", row.path, ""}).body;
        engine::Journal::instance().clear("log");
        const Result r = exchange(server.url(row.path), Json::Value(Json::objectValue));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.code, -99);
        const std::string want =
            row.line + server.url(row.path) + ", " + std::to_string(body.size()) + " bytes";
        bool found = false;
        for (const std::string& line : engine::Journal::instance().lines("log")) {
            EXPECT_EQ(line.find("-hidden-"), std::string::npos) << line;
            // Compares the whole line, so nothing may follow the byte count.
            found |= line == want;
        }
        EXPECT_TRUE(found) << want;
    }
}

TEST_F(GCHttpClientHelperTest, PictureUploadAndFetch) {
    LoopbackServer server(route);
    Json::Value upload;
    char* photo = nullptr;
    // In groups of six bits the bytes FB FF make 62, 63 and 60, with one pad. The body checked
    // below shows them as ()8=, so this encoder writes ( and ) for 62 and 63.
    const int n = GCBase64P::base64_encode_photo("\xFB\xFF", 2, &photo);
    upload["photo_data"] = std::string(photo, static_cast<size_t>(n));
    upload["photo_name"] = "me.png";
    // The string in upload has its own copy, so the encoder's buffer can go.
    delete[] photo;
    bool sent = false;
    Json::Value reply;
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(99);
    client->setTimeoutForRead(99);
    GCHttpClientHelper::sendPhotoData(server.url("/photo"), upload,
                                      [&](engine::HttpClient*, engine::HttpResponse* response) {
                                          sent = GCHttpClientHelper::parseSendPhoto(response, reply);
                                      });
    EXPECT_EQ(client->getTimeoutForConnect(), 10);
    EXPECT_EQ(client->getTimeoutForRead(), 20);
    deliver();
    EXPECT_TRUE(sent);
    EXPECT_EQ(reply["name"].asString(), "me.png");
    ASSERT_FALSE(server.requests().empty());
    // The upload is plain JSON after photo=, without the tag, size and encoding of a framework
    // request.
    EXPECT_EQ(server.requests().back().body, "photo={\"photo_data\":\"()8=\",\"photo_name\":\"me.png\"}\n");

    // A fetched picture replaces the bytes held before, an empty body included, without what
    // follows the picture; a failure or a body that is no picture leaves them.
    struct Fetch {
        std::string path;
        bool ok;
        std::string bytes;
    } fetches[] = {{"/pic", true, kPng},
                   {"/padded", true, kPng},
                   {"/nopic", true, ""},
                   {"/html", false, "old"},
                   {"/fail", false, "old"}};
    for (const Fetch& f : fetches) {
        std::string bytes = "old", tag;
        // Starts as the opposite of what is expected, so a callback that never runs fails the
        // check.
        bool ok = !f.ok;
        client->setTimeoutForConnect(99);
        client->setTimeoutForRead(99);
        GCHttpClientHelper::getPhoto(
            server.url(f.path),
            [&](engine::HttpClient*, engine::HttpResponse* response) {
                // The tag given to getPhoto must come back with the response, so that a caller can
                // tell which picture it received.
                tag = response->getHttpRequest()->getTag();
                ok = GCHttpClientHelper::parseGetPhoto(response, bytes);
            },
            "key:12");
        EXPECT_EQ(client->getTimeoutForConnect(), 10);
        EXPECT_EQ(client->getTimeoutForRead(), 20);
        deliver();
        EXPECT_EQ(ok, f.ok) << f.path;
        EXPECT_EQ(bytes, f.bytes) << f.path;
        EXPECT_EQ(tag, "key:12");
        EXPECT_EQ(server.requests().back().method, "GET");
    }
    // parseSendPhoto on a body that is not JSON.
    engine::Journal::instance().clear("log");
    // sent is still true from the upload above, so the false checked below must have been written
    // by this callback.
    GCHttpClientHelper::sendPhotoData(server.url("/html"), upload,
                                      [&](engine::HttpClient*, engine::HttpResponse* response) {
                                          sent = GCHttpClientHelper::parseSendPhoto(response, reply);
                                      });
    deliver();
    EXPECT_FALSE(sent);
    EXPECT_TRUE(logged("HTTP - JSON Parse Error"));
    std::string bytes;
    EXPECT_FALSE(GCHttpClientHelper::parseGetPhoto(nullptr, bytes));
}

// parseData on a succeeded response holding the framed text, without the network.
struct ParsedBody {
    bool ok = false;
    Json::Value reply;
};
// The response keeps its own reference to the request, so the one from new can be released at
// once. Success and status 200 are set by hand, as no client fills them in here.
ParsedBody parseText(const std::string& url, const std::string& jsonText) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    engine::HttpResponse response(request);
    request->release();
    response.setSucceed(true);
    response.setResponseCode(200);
    const std::string e = encodeOwn(jsonText);
    const std::string body = "ret=0,size=" + std::to_string(e.size()) + ",data=" + e;
    response.setResponseData(std::vector<char>(body.begin(), body.end()));
    ParsedBody parsed;
    int code = -1;
    parsed.ok = GCHttpClientHelper::parseData(&response, code, parsed.reply);
    return parsed;
}

// The receive line has the game server's cap: a reply text of up to kMaxLoggedReply bytes is
// logged masked, a longer one by its length only (neither masked nor copied).
TEST_F(GCHttpClientHelperTest, AReplyPastTheLogCapIsLoggedByItsLength) {
    // This quiets standard output only; the lines are still read from the journal below.
    engine::setLogToStdout(false);  // the lines near the cap are long
    const size_t cap = secretmask::kMaxLoggedReply;
    for (const size_t size : {cap - 1, cap, cap + 1, 3 * cap}) {
        SCOPED_TRACE(size);
        Json::Value v;
        v["result"] = "0";
        v["access_token"] = "AT-secret-1";
        v["pad"] = "";
        // Measures the JSON with an empty pad: 53 bytes with its line feed. Each p adds one byte,
        // having nothing to escape, so size - 53 letters give exactly the wanted size. A size
        // below 53 would wrap round, the difference being unsigned.
        const size_t bare = jsonwire::compact(v).size();
        v["pad"] = std::string(size - bare, 'p');
        const std::string text = jsonwire::compact(v);
        ASSERT_EQ(text.size(), size);
        engine::Journal::instance().clear("log");
        const ParsedBody r = parseText("http://h/gc/1_friend_list.php", text);
        // Only the log line is shortened: the reply itself parses on both sides of the cap.
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.reply["access_token"].asString(), "AT-secret-1");
        const auto lines = engine::Journal::instance().lines("log");
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        EXPECT_EQ(line.find("-secret-"), std::string::npos);
        // A text of exactly the cap is still logged in full; cap + 1 is the first size to show its
        // length alone.
        if (size <= cap) {
            EXPECT_EQ(line.rfind("HTTP - RECV : http://h/gc/1_friend_list.php, {", 0), 0u);
            EXPECT_NE(line.find("\"access_token\":\"***\""), std::string::npos);
        } else {
            EXPECT_EQ(line,
                      "HTTP - RECV : http://h/gc/1_friend_list.php, " + std::to_string(size) + " bytes");
        }
    }
}

// Every list of a reply, at any depth, keeps at most kMaxReplyListRows rows, its first ones in
// order; shorter lists and the other members are whole, and the log says how many rows went.
TEST_F(GCHttpClientHelperTest, ListsPastTheRowBoundKeepTheirFirstRows) {
    const Json::ArrayIndex bound = GCHttpClientHelper::kMaxReplyListRows;
    // Each row carries its own index as id, so the checks can tell which rows were kept and in
    // what order.
    auto rows = [](Json::ArrayIndex n) {
        Json::Value list(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < n; ++i) list[i]["id"] = std::to_string(i);
        return list;
    };
    Json::Value v;
    v["result"] = "0";
    v["today_count"] = "4";
    // The top-level list is 500 rows over the bound, the one in info 1 and the one inside a row
    // 10, while exact and short lose nothing. That makes the 511 rows named in the log.
    v["buddy_list"] = rows(bound + 500);
    v["info"]["member_list"] = rows(bound + 1);
    v["exact"] = rows(bound);
    v["short"] = rows(3);
    // Row 0 is among those kept, so its inner list is still there to be checked after the cut.
    v["buddy_list"][0]["tags"] = rows(bound + 10);  // a list inside a row
    engine::Journal::instance().clear("log");
    const ParsedBody r = parseText("http://h/gc/1_friend_list.php", jsonwire::compact(v));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.reply["buddy_list"].size(), bound);
    EXPECT_EQ(r.reply["info"]["member_list"].size(), bound);
    EXPECT_EQ(r.reply["exact"].size(), bound);
    EXPECT_EQ(r.reply["short"].size(), 3u);
    EXPECT_EQ(r.reply["buddy_list"][0]["tags"].size(), bound);
    // The first two rows and the last one kept: with a bound of 1000 their ids are 0, 1 and 999.
    for (const Json::ArrayIndex i : {0u, 1u, bound - 1})
        EXPECT_EQ(r.reply["buddy_list"][i]["id"].asString(), std::to_string(i)) << i;
    EXPECT_EQ(r.reply["info"]["member_list"][bound - 1]["id"].asString(), std::to_string(bound - 1));
    EXPECT_EQ(r.reply["today_count"].asString(), "4");
    // The bound stands here as a number, so a change of kMaxReplyListRows means changing this text
    // too.
    EXPECT_TRUE(logged("HTTP - RECV : http://h/gc/1_friend_list.php, 511 list rows past 1000 dropped"));
    // A reply within the bound is whole and says nothing of rows.
    engine::Journal::instance().clear("log");
    Json::Value small;
    small["result"] = "0";
    // Exactly at the bound, the longest list that loses nothing.
    small["buddy_list"] = rows(bound);
    const ParsedBody whole = parseText("http://h/gc/1_friend_list.php", jsonwire::compact(small));
    ASSERT_TRUE(whole.ok);
    // Compares the whole tree, so no row or member may differ from what was sent.
    EXPECT_EQ(whole.reply, small);
    EXPECT_FALSE(logged("dropped"));
}

}  // namespace
