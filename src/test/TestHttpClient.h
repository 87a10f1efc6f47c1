// A second entry point of the test server that nothing calls.
#pragma once

#include "engine/Singleton.h"

namespace engine {
class HttpRequest;
}

class TestHttpClient : public engine::Singleton<TestHttpClient> {
public:
    void send(engine::HttpRequest* request);
};
