/*
 * Sends requests through the shared engine client and turns the answers into JSON or picture
 * bytes. Each sender builds a request with newRequest, which sets its size cap, fills it and gives
 * it up to post. On the way back the callback's response goes to the matching parse method:
 * parseData for framed replies, parseSendPhoto for plain JSON, parseGetPhoto for pictures. The
 * time-outs and the test mode are shared by all requests, so a change holds for every later one
 * until it is set back.
 */
#include "gamecenter/http/GCHttpClientHelper.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/util/SecretMask.h"
#include "engine/2d/Image.h"
#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/http/GCBase64P.h"

namespace {

// The starting values are repeated in resetTimeouts, so a new default has to be entered in both
// places.
long s_connectTimeoutMs = 10000;
long s_readTimeoutMs = 20000;
bool s_testMode = false;

// Takes over the creator's reference to the request and releases it on both paths; a caller must
// finish filling the request before this call and not touch it afterwards.
void post(engine::HttpRequest* request, const GCHttpClientHelper::Callback& callback) {
    request->setResponseCallback(callback);
    engine::HttpClient* client = engine::HttpClient::getInstance();
#ifndef GAME_NO_TEST_SERVER
    // The test path leaves before the time-outs are set, as nothing goes over the network.
    if (s_testMode) {
        client->sendTo(GCHttpClientHelper::kTestServer, request);
        request->release();
        return;
    }
#endif
    // The client is shared, so its time-outs are set again right before each send.
    client->setTimeoutForConnectMs(s_connectTimeoutMs);
    client->setTimeoutForReadMs(s_readTimeoutMs);
    client->send(request);
    request->release();  // the client holds it until the callback has run
}

// Each kind's cap is one the client gives: past the client's, a reply would fail at the client's.
static_assert(GCHttpClientHelper::kMaxReplyBytes <= engine::HttpClient::kMaxBodyBytes &&
                  engine::Image::kMaxPictureBytes <= engine::HttpClient::kMaxBodyBytes,
              "a framework reply or a picture larger than the client takes");

// The returned request carries the creator's reference, which post gives back; each call here
// therefore needs one call of post.
engine::HttpRequest* newRequest(const std::string& url, engine::HttpRequest::Type type,
                                size_t maxReplyBytes) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(type);
    request->setMaxResponseBytes(maxReplyBytes);
    return request;
}

// The reply's JSON within the framework's bound.
bool parseReply(const std::string& text, const char* url, Json::Value& parsed) {
    if (gamewire::parseReplyText(text, GCHttpClientHelper::kMaxReplyTextBytes, url, &parsed)) return true;
    engine::log("HTTP - JSON Parse Error");
    return false;
}

// Steps 1 to 3 of reading an answer: a response that succeeded with a body.
bool takeBody(engine::HttpResponse* response, std::string& body) {
    // A missing response, a failed one and an empty body are told apart in the log but all give
    // false.
    if (!response) {
        engine::log("HTTP - NO RESPONSE");
        return false;
    }
    if (!response->isSucceed()) {
        engine::log("HTTP - NO SUCCEED : %d, %s", static_cast<int>(response->getResponseCode()),
                    response->getErrorBuffer());
        return false;
    }
    body = response->getResponseDataString();
    if (body.empty()) {
        engine::log("HTTP - ERROR EMPTY RESULT %s", body.c_str());
        return false;
    }
    return true;
}

}  // namespace

void GCHttpClientHelper::setTimeouts(long connectMs, long readMs) {
    s_connectTimeoutMs = connectMs;
    s_readTimeoutMs = readMs;
}

void GCHttpClientHelper::resetTimeouts() {
    setTimeouts(10000, 20000);
}

#ifndef GAME_NO_TEST_SERVER
void GCHttpClientHelper::setTestMode(bool on) {
    s_testMode = on;
}
#endif

bool GCHttpClientHelper::isTestMode() {
    return s_testMode;
}

std::string GCHttpClientHelper::frameRequest(const std::string& jsonText) {
    char* encoded = nullptr;
    const int length = GCBase64P::base64_encode(jsonText.data(), static_cast<int>(jsonText.size()), &encoded);
    // The size is the number of Base64 characters, not of JSON bytes. When nothing was encoded the
    // body is "tag=1&size=0&data=".
    std::string body = "tag=1&size=" + std::to_string(length > 0 ? length : 0) + "&data=";
    if (length > 0) body.append(encoded, static_cast<size_t>(length));
    // The encoder hands over an array that belongs to this method; if it stayed null, delete[]
    // does nothing.
    delete[] encoded;
    return body;
}

void GCHttpClientHelper::send(const std::string& url, const Json::Value& json, const Callback& callback) {
    engine::HttpRequest* request = newRequest(url, engine::HttpRequest::Type::POST, kMaxReplyBytes);
    const std::string text = jsonwire::compact(json);
    // The log gets the masked text, while the frame below is built from the unmasked one.
    engine::log("HTTP - SEND : %s, %s", url.c_str(), secretmask::maskText(text).c_str());
    const std::string body = frameRequest(text);
    request->setRequestData(body.data(), body.size());
    post(request, callback);
}

// The reply changes only on success, but code is written as soon as the frame has its fields, so
// it may hold a new number although the result is false.
bool GCHttpClientHelper::parseData(engine::HttpResponse* response, int& code, Json::Value& reply) {
    std::string body;
    if (!takeBody(response, body)) return false;
    if (body.find("ret") == std::string::npos) {
        // The body is no frame and may carry anything (an error page with the request's fields):
        // only its length is logged.
        engine::log("HTTP - ERROR WRONG RESULT : %d , %s, %zu bytes", -1,
                    response->getHttpRequest()->getUrl(), body.size());
        return false;
    }
    // For "ret=0,size=8,data=abcd" the commas are at 5 and 12: the code is the one character from
    // position 4, and the Base64 text starts at 12 + 1 + 5 = 18. The size field is not read.
    const size_t first = body.find(',');
    const size_t second = first == std::string::npos ? std::string::npos : body.find(',', first + 1);
    // A line without its two commas, or with fields too short for "ret=" and "data=", is no reply.
    if (second == std::string::npos || first < 4 || body.size() - (second + 1) < 5) {
        engine::log("HTTP - ERROR BROKEN RESULT : %s, %zu bytes", response->getHttpRequest()->getUrl(),
                    body.size());
        return false;
    }
    // The length check above keeps first - 4 and the later size subtraction from wrapping below
    // zero.
    code = std::atoi(body.substr(4, first - 4).c_str());
    const char* encoded = body.c_str() + second + 1 + 5;
    // Base64 decodes to fewer bytes than it has characters, so the text's length plus one leaves
    // room for the closing 0 even when the text is empty.
    std::vector<unsigned char> decoded(body.size() - (second + 1 + 5) + 1);
    const int n = GCBase64P::base64_decode(encoded, decoded.data());
    Json::Value parsed;
    std::string text;
    if (n >= 0) {
        decoded[static_cast<size_t>(n)] = 0;
        text = reinterpret_cast<const char*>(decoded.data());  // up to the first NUL
    }
    const char* url = response->getHttpRequest()->getUrl();
    if (n < 0) {
        engine::log("HTTP - JSON Parse Error");
        return false;
    }
    if (!parseReply(text, url, parsed)) return false;
    secretmask::logReceived(url, text.size(), [&text] { return secretmask::maskText(text); });
    // The lists are cut before the reply is handed over, so callers of parseData get no list
    // longer than the limit.
    if (const size_t dropped = boundLists(parsed))
        engine::log("HTTP - RECV : %s, %zu list rows past %u dropped", url, dropped, kMaxReplyListRows);
    reply = std::move(parsed);
    return true;
}

// Cuts a list first and then goes into the rows that are left, so lists inside dropped rows aren't
// counted. A list of 1,200 rows, one kept row of which holds 1,001 entries, gives 200 + 1 = 201.
size_t GCHttpClientHelper::boundLists(Json::Value& value) {
    size_t dropped = 0;
    if (value.isArray() && value.size() > kMaxReplyListRows) {
        dropped += value.size() - kMaxReplyListRows;
        value.resize(kMaxReplyListRows);
    }
    if (value.isArray() || value.isObject())
        for (Json::Value& member : value) dropped += boundLists(member);
    return dropped;
}

void GCHttpClientHelper::sendPhotoData(const std::string& url, const Json::Value& json,
                                       const Callback& callback) {
    engine::HttpRequest* request = newRequest(url, engine::HttpRequest::Type::POST, kMaxReplyBytes);
    // The JSON goes out as it is, without Base64 or a size field, and this path doesn't log it.
    const std::string body = "photo=" + jsonwire::compact(json);
    request->setRequestData(body.data(), body.size());
    post(request, callback);
}

bool GCHttpClientHelper::parseSendPhoto(engine::HttpResponse* response, Json::Value& reply) {
    std::string body;
    if (!takeBody(response, body)) return false;
    Json::Value parsed;
    const engine::HttpRequest* request = response->getHttpRequest();
    // A response without its request is still read, with an empty address for the parser.
    if (!parseReply(body, request ? request->getUrl() : "", parsed)) return false;
    reply = std::move(parsed);
    return true;
}

void GCHttpClientHelper::getPhoto(const std::string& url, const Callback& callback, const std::string& tag) {
    engine::HttpRequest* request =
        newRequest(url, engine::HttpRequest::Type::GET, engine::Image::kMaxPictureBytes);
    request->setTag(tag);
    post(request, callback);
}

bool GCHttpClientHelper::parseGetPhoto(engine::HttpResponse* response, std::string& bytes) {
    if (!response || !response->isSucceed()) return false;
    const std::vector<char>* data = response->getResponseData();
    // Stays 0 for an empty body, which then succeeds and empties the bytes; a body that isn't
    // empty but gives 0 is refused.
    size_t picture = 0;
    if (!data->empty()) {
        // Only the picture the body starts with is taken, not what follows it.
        std::string why;
        picture =
            engine::pictureLength(reinterpret_cast<const unsigned char*>(data->data()), data->size(), &why);
        if (picture == 0) {
            engine::log("HTTP - picture refused (%zu bytes): %s", data->size(), why.c_str());
            return false;
        }
    }
    bytes.assign(data->data(), picture);
    return true;
}
