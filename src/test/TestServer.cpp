#include "test/TestServer.h"

#include <memory>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "test/TestHttpResponseDataFactory.h"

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
