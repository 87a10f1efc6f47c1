#pragma once

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"

class GCPacketUtil {
public:
    static GCPacketUtil* getInstance() {
        static GCPacketUtil instance;
        return &instance;
    }
    void requestGetImageByUrl(const std::string& url, const engine::HttpResponseCallback& completion,
                              const std::string& tag) {
        engine::HttpRequest* request = new engine::HttpRequest();
        request->setUrl(url);
        request->setRequestType(engine::HttpRequest::Type::GET);
        request->setTag(tag);
        request->setResponseCallback(completion);
        engine::HttpClient* client = engine::HttpClient::getInstance();
        client->setTimeoutForConnect(10);
        client->setTimeoutForRead(20);
        client->send(request);
        request->release();
    }
};
