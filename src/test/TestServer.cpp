#include "test/TestServer.h"

#include "engine/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

void TestServer::response(engine::HttpRequest* request) {
    if (!request) return;
    const std::string form(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
    const size_t data = form.find("&data=");
    const std::string json = data == std::string::npos ? std::string() : form.substr(data + 6);
    std::string reply;
    if (_answer) {
        reply = _answer(request->getUrl(), json);
    } else {
        engine::log("TestServer: no answer for %s", request->getUrl());
        reply = "{\"result\":\"1\"}";
    }
    const std::string framed = "ret=0,size=" + std::to_string(reply.size()) + ",data=" + reply;
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    std::vector<char> bytes(framed.begin(), framed.end());
    response->setResponseData(std::move(bytes));
    if (request->getCallback()) request->getCallback()(nullptr, response);
    response->release();
}
