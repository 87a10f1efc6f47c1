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
#include "test/DemoServer.h"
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

std::string frameworkAddress(const gcpacket::Row& row) {
    GCInfo* info = GCInfo::getInstance();
    const std::string& base = row.server == gcpacket::Server::System  ? info->getSystemServer()
                              : row.server == gcpacket::Server::Image ? info->getImageServer()
                                                                      : info->getLoginServer();
    return base + row.script.at(edition::current());
}

// The JSON text of a framework body: the own-table Base64 behind "&data=".
std::string frameworkJson(const engine::HttpRequest* request) {
    const std::string form(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
    const size_t data = form.find("&data=");
    if (data == std::string::npos) return std::string();
    const std::string encoded = form.substr(data + 6);
    std::vector<unsigned char> decoded(encoded.size() + 1);
    const int n = GCBase64P::base64_decode(encoded.c_str(), decoded.data());
    if (n < 0) return std::string();
    return std::string(reinterpret_cast<const char*>(decoded.data()), static_cast<size_t>(n));
}

std::string frameworkFrame(const std::string& json) {
    char* encoded = nullptr;
    const int n = GCBase64P::base64_encode(json.data(), static_cast<int>(json.size()), &encoded);
    std::string framed = "ret=1,size=" + std::to_string(n > 0 ? n : 0) + ",data=";
    if (n > 0) framed.append(encoded, static_cast<size_t>(n));
    delete[] encoded;
    return framed;
}

// The demo server's reply to a framework script at its own address; false when it has none.
bool demoReply(const std::string& url, const std::string& json, std::string* text) {
    const std::string script = url.substr(url.find_last_of('/') + 1);
    bool atItsAddress = false;
    for (const gcpacket::Row& row : gcpacket::rows())
        atItsAddress =
            atItsAddress || (script == row.script.at(edition::current()) && url == frameworkAddress(row));
    if (!atItsAddress) return false;
    Json::Value request, reply;
    if (!engine::parseJson(json, &request)) request = Json::Value(Json::objectValue);
    if (!demoserver::answer(script, request, &reply)) return false;
    *text = jsonwire::compact(reply);
    return true;
}

// The reply JSON text for url, or false when the server has none.
bool frameworkReply(const std::string& url, const std::string& json, const TestServer::Answer& answer,
                    std::string* text) {
    if (answer) {
        *text = answer(url, json);
        return true;
    }
    for (const FrameworkRow& row : kFrameworkRows) {
        if (url != frameworkAddress(gcpacket::row(row.id))) continue;
        *text = jsonwire::compact(row.build());
        return true;
    }
    return demoReply(url, json, text);
}

}  // namespace

void TestServer::response(engine::HttpRequest* request) {
    if (!request) return;
    std::unique_ptr<std::vector<char>> reply;
    if (_answer) {
        const std::string form(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
        const size_t data = form.find("&data=");
        const std::string json = data == std::string::npos ? std::string() : form.substr(data + 6);
        const std::string text = _answer(request->getUrl(), json);
        const std::string framed = "ret=1,size=" + std::to_string(text.size()) + ",data=" + text;
        reply.reset(new std::vector<char>(framed.begin(), framed.end()));
    } else {
        reply.reset(TestHttpResponseDataFactory::create(request));
    }
    const engine::HttpResponseCallback callback = request->getCallback();
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseData(std::vector<char>(*reply));
    reply.reset();
    if (callback) callback(engine::HttpClient::getInstance(), response);
    response->release();
}

void TestServer::frameworkResponse(engine::HttpRequest* request) {
    if (!request) return;
    const std::string url = request->getUrl();
    std::string text;
    const bool answered = frameworkReply(url, frameworkJson(request), _answer, &text);
    const std::string script = url.substr(url.find_last_of('/') + 1);
    auto* response = new engine::HttpResponse(request);
    if (answered) {
        engine::Journal::instance().record("testserver", script);
        const std::string framed = frameworkFrame(text);
        response->setSucceed(true);
        response->setResponseCode(200);
        response->setResponseData(std::vector<char>(framed.begin(), framed.end()));
    } else {
        engine::log("TestServer: no framework reply for %s", script.c_str());
        engine::Journal::instance().record("testserver", "unanswered " + url);
        response->setSucceed(false);
        response->setErrorBuffer(("no test answer for " + script).c_str());
    }
    const engine::HttpResponseCallback callback = request->getCallback();
    if (callback) callback(engine::HttpClient::getInstance(), response);
    response->release();
}
