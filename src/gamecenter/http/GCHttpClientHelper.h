// Stand-in: GCHttpClientHelper of the framework transport, with only what the landed code calls.
#pragma once

#include <string>

#include "engine/network/HttpResponse.h"

class GCHttpClientHelper {
public:
    static bool parseGetPhoto(engine::HttpResponse* response, std::string& body) {
        if (!response || !response->isSucceed()) return false;
        const std::vector<char>* data = response->getResponseData();
        body.assign(data->begin(), data->end());
        return true;
    }
};
