// The in-app test server. In the game transport's test mode it answers a request at once: the reply
// text of TestHttpResponseDataFactory, or of an answer a test installs, framed
// "ret=1,size=<n>,data=<json>" in plain text. The framework transport's test mode comes here too.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"

namespace engine {
class HttpRequest;
}

class TestServer : public engine::Singleton<TestServer> {
public:
    // Gets the script URL and the request's JSON text; returns the reply JSON text.
    using Answer = std::function<std::string(const std::string& url, const std::string& json)>;

    // An installed answer takes the place of the dispatch table; null gives the table back.
    void setAnswer(Answer answer) { _answer = std::move(answer); }

    // Takes the form body "tag=1&size=<n>&data=<json>", marks the response succeeded and calls the
    // request's callback, if any, with the engine's HTTP client before it returns.
    void response(engine::HttpRequest* request);

    // The framework transport's test mode: takes the body "tag=1&size=<n>&data=<own-table Base64>",
    // answers from an installed answer, the framework's rows or the demo server, framed as the framework
    // reads it
    // ("ret=1,size=<n>,data=<own-table Base64>"), and calls the callback before it returns. A
    // request without an answer fails at once, with one log line naming its script.
    void frameworkResponse(engine::HttpRequest* request);

private:
    Answer _answer;
};
