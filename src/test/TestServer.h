// The in-app test server: the engine HTTP client's in-process server of both transports' test modes
// (install). It answers a game-server request with the reply text of TestHttpResponseDataFactory,
// or of an answer a test installs, framed "ret=1,size=<n>,data=<json>" in plain text; the framework
// transport's requests as their servers would. The engine client hands each answer to its request's
// callback at the next frame boundary, as it does a finished transfer's.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"

namespace engine {
class HttpRequest;
class HttpResponse;
}  // namespace engine

class TestServer : public engine::Singleton<TestServer> {
public:
    // Gets the script URL and the request's JSON text; returns the reply JSON text.
    using Answer = std::function<std::string(const std::string& url, const std::string& json)>;

    // An installed answer takes the place of the dispatch table; null gives the table back.
    void setAnswer(Answer answer) { _answer = std::move(answer); }

    // Makes the test server the engine client's in-process server of both transports' test modes
    // (HttpClientHelper::kTestServer, GCHttpClientHelper::kTestServer). The client's reset forgets it.
    static void install();

    // Takes the form body "tag=1&size=<n>&data=<json>" and fills the response (succeeded) with the
    // reply text.
    void response(engine::HttpRequest* request, engine::HttpResponse* response);

    // The framework transport's test mode: takes the body "tag=1&size=<n>&data=<own-table Base64>",
    // answers from an installed answer, the framework's rows or the demo server, framed as the
    // framework reads it ("ret=1,size=<n>,data=<own-table Base64>"). A request without an answer
    // fails, with one log line naming its script.
    void frameworkResponse(engine::HttpRequest* request, engine::HttpResponse* response);

private:
    Answer _answer;
};
