/*
 * Sends each request as a framed POST through the engine's client and keeps a counted list of the
 * handlers still waiting. Sends and clears draw numbers from one counter, which is how a late
 * reply is recognised as stale. Test mode changes both the destination and the way a reply is
 * read.
 */
#include "network/HttpClientHelper.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/network/HttpClient.h"
#include "network/GameWire.h"
#include "network/RequestHandler.h"

HttpClientHelper::~HttpClientHelper() {
    std::vector<RequestHandler*> handlers;
    // The list is emptied before any release, so a handler's destructor that calls back here finds
    // no half-released entries.
    handlers.swap(_handlers);
    for (RequestHandler* h : handlers) h->release();
}

void HttpClientHelper::clear() {
    engine::log("HTTP - CLEAR");
    _clearTime = static_cast<int>(engine::Clock::now());
    // With a request stamped 5, this clear takes 6 and a later request 7: only 5 is stale. Waiting
    // handlers stay listed until their replies come.
    _clearStamp = takeStamp();
}

// The cap is one the client gives: past the client's, a reply would fail at the client's.
static_assert(gamewire::kMaxReplyBytes <= engine::HttpClient::kMaxBodyBytes,
              "a game-server reply larger than the client takes");

void HttpClientHelper::send(const std::string& url, const Json::Value& body,
                            const engine::HttpResponseCallback& onReply) {
    const std::string text = gamewire::compactText(body);
    engine::log("HTTP - SEND : %s, %s", url.c_str(), gamewire::maskedText(body).c_str());
    const std::string form = gamewire::formBody(text, _testMode);

    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setRequestData(form.data(), form.size());
    request->setMaxResponseBytes(gamewire::kMaxReplyBytes);
    request->setResponseCallback(onReply);
    engine::HttpClient* client = engine::HttpClient::getInstance();
#ifndef GAME_NO_TEST_SERVER
    if (_testMode) {
        client->sendTo(kTestServer, request);
        request->release();
        return;
    }
#endif
    client->send(request);
    request->release();  // the client holds it until the callback has run
}

bool HttpClientHelper::parseData(engine::HttpResponse* response, int& ret, Json::Value& out) const {
    // The mode is read when the reply arrives, so it must not change while a request is under way.
    return gamewire::parseReply(response, _testMode, &ret, &out);
}

void HttpClientHelper::addHandler(RequestHandler* handler) {
    if (!handler) return;
    handler->retain();
    _handlers.push_back(handler);
}

void HttpClientHelper::removeHandler(RequestHandler* handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it == _handlers.end()) return;
    // The entry goes before the release, which may destroy the handler.
    _handlers.erase(it);
    handler->release();
}
