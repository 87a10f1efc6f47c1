// Receiver of push messages (the main scene registers itself with PushManager).
#pragma once

#include <json/json.h>

class PushDelegate {
public:
    PushDelegate() {}
    virtual void pushData(const Json::Value& message) = 0;

protected:
    ~PushDelegate() = default;
};
