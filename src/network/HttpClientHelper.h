// The one transport of the game's requests: posts a JSON body framed and encoded to a game-server
// script, takes the reply back to JSON, keeps the requests awaiting their reply, and holds the last
// clear before which replies are no longer wanted.
//
// Staleness goes by order, not by seconds: every send and every clear takes the next number of one
// counter, and a reply is stale when its request's number is lower than the last clear's. A request
// sent in the second of a clear, after it, still gets its reply.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/network/HttpRequest.h"

class RequestHandler;

class HttpClientHelper : public engine::Singleton<HttpClientHelper> {
public:
    HttpClientHelper() = default;
    ~HttpClientHelper();
    bool init() { return true; }

    // Replies to requests stamped before this call are dropped from now on.
    void clear();
    // Unix seconds of the last clear; 0 before the first.
    int getClearTime() const { return _clearTime; }
    // The order stamps: a sender takes one when it hands a request over; the reply is stale when
    // isStale(its stamp). The framework's router and polls use the same pair.
    uint64_t takeStamp() { return ++_counter; }
    uint64_t getClearStamp() const { return _clearStamp; }
    bool isStale(uint64_t stamp) const { return _clearStamp > 0 && stamp < _clearStamp; }

    // Posts body (compact JSON, framed, encoded) to url; onReply runs on the game thread, at a later
    // frame. In test mode the plain framed text goes to the engine client's in-process server
    // kTestServer instead of the network, and its answer comes the same way.
    void send(const std::string& url, const Json::Value& body, const engine::HttpResponseCallback& onReply);
    // The reply of response into out; ret gets the frame's "ret". False when out holds no reply.
    bool parseData(engine::HttpResponse* response, int& ret, Json::Value& out) const;

    // The requests awaiting their reply; each entry holds one reference.
    void addHandler(RequestHandler* handler);
    void removeHandler(RequestHandler* handler);
    size_t getHandlerCount() const { return _handlers.size(); }

    // Only a build with the test server has a setter: without one, test mode stays off.
#ifndef GAME_NO_TEST_SERVER
    void setTestMode(bool on) {
        _testMode = on;
    }
    // The name of the test mode's in-process server (engine::HttpClient::setServer).
    static constexpr const char* kTestServer = "game server in process";
#endif
    bool isTestMode() const {
        return _testMode;
    }

private:
    bool _testMode = false;
    int _clearTime = 0;
    uint64_t _counter = 0;
    uint64_t _clearStamp = 0;
    std::vector<RequestHandler*> _handlers;
};
