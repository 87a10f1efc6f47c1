// Stand-in: the in-app test server. In the transport's test mode it answers a prepared request at
// once, through a function a test installs, framed "ret=0,size=<n>,data=<json>" in plain text.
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

    void setAnswer(Answer answer) { _answer = std::move(answer); }

    // Takes the form body "tag=1&size=<n>&data=<json>", marks the response succeeded and calls the
    // request's callback before it returns. Without an installed answer the reply is result "1".
    void response(engine::HttpRequest* request);

private:
    Answer _answer;
};
