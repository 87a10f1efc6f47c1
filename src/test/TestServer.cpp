/*
 * Answers HTTP requests inside the process, without a network. install() registers two handlers
 * with the engine's client, and both forward to the one TestServer instance, sharing the answer a
 * test may have installed. response() serves the first transport and puts its JSON in the frame
 * unencoded. frameworkResponse() first picks off picture fetches, then takes the JSON out of the
 * form and tries the installed answer, the fixed rows and the demo server in that order. The first
 * source with a reply wins, and the text goes out encoded and framed, or bare for the demo
 * server's image replies.
 */
#include "test/TestServer.h"

#include <memory>
#include <vector>

#include "base/util/Edition.h"
#include "base/util/SecretMask.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketTable.h"
#include "network/HttpClientHelper.h"
#include "test/DemoServer.h"
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"

namespace {

// The framework scripts the test server answers, each with its reply.
struct FrameworkRow {
    gcpacket::R id;
    Json::Value (*build)();
};
const FrameworkRow kFrameworkRows[] = {
    {gcpacket::R::AppVersion, &TestHttpResponseDataFactory::createAppVersionData},
};

// The address of a row's script in the current edition. Base and script are joined without a
// separator, so the server's base has to bring its own trailing slash.
std::string frameworkAddress(const gcpacket::Row& row) {
    GCInfo* info = GCInfo::getInstance();
    const std::string& base = row.server == gcpacket::Server::System  ? info->getSystemServer()
                              : row.server == gcpacket::Server::Image ? info->getImageServer()
                                                                      : info->getLoginServer();
    return base + row.script.at(edition::current());
}

// The JSON text of a framework body: the own-table Base64 behind "&data=", or the picture upload's
// plain JSON behind "photo=".
std::string frameworkJson(const engine::HttpRequest* request) {
    const std::string form(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
    const std::string photo = "photo=";
    // The photo form is recognised only at the very start of the body, and everything after the
    // prefix is taken as JSON, with no decoding.
    if (form.compare(0, photo.size(), photo) == 0) return form.substr(photo.size());
    const size_t data = form.find("&data=");
    if (data == std::string::npos) return std::string();
    const std::string encoded = form.substr(data + 6);
    // Base64 turns four characters into at most three bytes, so a buffer of the encoded length
    // plus one is large enough.
    std::vector<unsigned char> decoded(encoded.size() + 1);
    const int n = GCBase64P::base64_decode(encoded.c_str(), decoded.data());
    if (n < 0) return std::string();
    return std::string(reinterpret_cast<const char*>(decoded.data()), static_cast<size_t>(n));
}

// The size in the frame counts the encoded characters, not the JSON bytes: six bytes of JSON
// become eight characters, so the frame says size=8. When nothing was encoded the frame says
// size=0 and ends after "data=".
std::string frameworkFrame(const std::string& json) {
    char* encoded = nullptr;
    const int n = GCBase64P::base64_encode(json.data(), static_cast<int>(json.size()), &encoded);
    std::string framed = "ret=1,size=" + std::to_string(n > 0 ? n : 0) + ",data=";
    if (n > 0) framed.append(encoded, static_cast<size_t>(n));
    // The encoder's buffer belongs to this function. If the encoder left the pointer null,
    // delete[] does nothing.
    delete[] encoded;
    return framed;
}

// The demo server's reply to a framework script at its own address; false when it has none. The
// image server's replies are plain JSON (`plain`), the others framed.
bool demoReply(const std::string& url, const std::string& json, std::string* text, bool* plain) {
    const std::string script = url.substr(url.find_last_of('/') + 1);
    bool atItsAddress = false;
    for (const gcpacket::Row& row : gcpacket::rows()) {
        // The script name alone is not enough: the whole URL must match too, so a known script
        // asked of the wrong server gets no reply.
        if (script != row.script.at(edition::current()) || url != frameworkAddress(row)) continue;
        atItsAddress = true;
        *plain = row.server == gcpacket::Server::Image;
    }
    if (!atItsAddress) return false;
    Json::Value request, reply;
    // A body that does not parse is treated as an empty object, so a request without usable JSON
    // still reaches the demo server.
    if (!engine::parseJson(json, &request)) request = Json::Value(Json::objectValue);
    if (!demoserver::answer(script, request, &reply)) return false;
    *text = jsonwire::compact(reply);
    return true;
}

// The reply JSON text for url, or false when the server has none.
bool frameworkReply(const std::string& url, const std::string& json, const TestServer::Answer& answer,
                    std::string* text, bool* plain) {
    // An installed answer takes every URL and leaves `plain` as the caller set it.
    // frameworkResponse() passes false, so such an answer is framed even at the image server's
    // address.
    if (answer) {
        *text = answer(url, json);
        return true;
    }
    for (const FrameworkRow& row : kFrameworkRows) {
        const gcpacket::Row& table = gcpacket::row(row.id);
        if (url != frameworkAddress(table)) continue;
        Json::Value reply = row.build();
        // This runs before the reply is serialised, so members added here are part of the text.
        demoserver::addScenarioMembers(table.script.at(edition::current()), &reply);
        *text = jsonwire::compact(reply);
        return true;
    }
    return demoReply(url, json, text, plain);
}

// The picture path of a fetch from the image server ("PS/<name>" or "PB/<name>"); empty for any
// other request.
std::string picturePath(const engine::HttpRequest* request) {
    if (request->getRequestType() != engine::HttpRequest::Type::GET) return std::string();
    const std::string url = request->getUrl();
    const std::string& base = GCInfo::getInstance()->getImageServer();
    // An empty base is a prefix of every URL, so without this check any GET could pass for an
    // image server fetch.
    if (base.empty() || url.compare(0, base.size(), base) != 0) return std::string();
    const std::string path = url.substr(base.size());
    const bool folder = path.compare(0, 3, "PS/") == 0 || path.compare(0, 3, "PB/") == 0;
    // The path must be one name directly inside the folder: "PS/a.png" passes, while "PS/" and
    // "PS/a/b.png" give an empty path.
    return folder && path.size() > 3 && path.find('/', 3) == std::string::npos ? path : std::string();
}

}  // namespace

// The handlers capture nothing and look the instance up on each request, so an answer installed
// after this call still takes effect.
void TestServer::install() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setServer(HttpClientHelper::kTestServer,
                      [](engine::HttpRequest* request, engine::HttpResponse* response) {
                          TestServer::getInstance()->response(request, response);
                      });
    client->setServer(GCHttpClientHelper::kTestServer,
                      [](engine::HttpRequest* request, engine::HttpResponse* response) {
                          TestServer::getInstance()->frameworkResponse(request, response);
                      });
}

void TestServer::response(engine::HttpRequest* request, engine::HttpResponse* response) {
    if (!request || !response) return;
    std::unique_ptr<std::vector<char>> reply;
    if (_answer) {
        const std::string form(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
        const size_t data = form.find("&data=");
        const std::string json = data == std::string::npos ? std::string() : form.substr(data + 6);
        const std::string text = _answer(request->getUrl(), json);
        // The size counts the bytes of the reply text: "{}" is sent as "ret=1,size=2,data={}".
        const std::string framed = "ret=1,size=" + std::to_string(text.size()) + ",data=" + text;
        reply.reset(new std::vector<char>(framed.begin(), framed.end()));
    } else {
        reply.reset(TestHttpResponseDataFactory::create(request));
    }
    response->setSucceed(true);
    response->setResponseData(std::move(*reply));
}

void TestServer::frameworkResponse(engine::HttpRequest* request, engine::HttpResponse* response) {
    if (!request || !response) return;
    const std::string url = request->getUrl();
    // The framework's lines are marked apart from the game server's.
    const std::string mark = "framework ";
    // With an answer installed no request counts as a picture fetch, so the answer sees those URLs
    // as well.
    const std::string picture = _answer ? std::string() : picturePath(request);
    if (!picture.empty()) {
        // The image server answers every fetch: the uploaded picture, or "not found".
        engine::Journal::instance().record("testserver", mark + picture.substr(0, 2));
        std::string bytes;
        const bool found = demoserver::pictureAt(picture, &bytes);
        response->setSucceed(found);
        response->setResponseCode(found ? 200 : 404);
        if (found) response->setResponseData(std::vector<char>(bytes.begin(), bytes.end()));
        if (!found) response->setErrorBuffer("404 Not Found");
        return;
    }
    std::string text;
    bool plain = false;
    const bool answered = frameworkReply(url, frameworkJson(request), _answer, &text, &plain);
    // For a URL without a slash find_last_of gives npos, and adding one wraps to 0, so the whole
    // URL stands as the script name.
    const std::string script = url.substr(url.find_last_of('/') + 1);
    if (answered) {
        engine::Journal::instance().record("testserver", mark + script);
        const std::string body = plain ? text : frameworkFrame(text);
        response->setSucceed(true);
        response->setResponseCode(200);
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
    } else {
        engine::log("TestServer: no framework reply for %s", script.c_str());
        engine::Journal::instance().record("testserver", mark + "unanswered " + url);
        response->setSucceed(false);
        response->setResponseCode(0);
        response->setErrorBuffer(("no test answer for " + script).c_str());
    }
}
