// Stand-in: RequestHandler of the game-server requests, with only what the landed code calls.
#pragma once

#include <json/json.h>

#include "engine/Ref.h"

class RequestHandler : public engine::Ref {
public:
    void request() {}
    const Json::Value& getResponseData() const { return _responseData; }

protected:
    Json::Value _responseData;
};
