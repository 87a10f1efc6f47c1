// 1,000 HTTP requests to a loopback server through the shared client, delivered frame by frame.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/engine/network/LoopbackServer.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"

using namespace engine;

namespace {
void BM_Http1000Requests(benchmark::State& state) {
    TestDriver::reset();
    LoopbackServer server(
        [](const LoopbackServer::Request& r) -> LoopbackServer::Reply {
            return {200, "ret=0,size=2,data=" + r.body, false};
        },
        1u << 30);
    const std::string url = server.url("/5_check.php");
    const std::string body = "tag=1&size=12&data=eyJ1c2VyX2lkIjoiMSJ9";
    long delivered = 0;
    for (auto _ : state) {
        long before = delivered;
        for (int i = 0; i < 1000; ++i) {
            auto* req = new HttpRequest();
            req->setUrl(url);
            req->setRequestType(HttpRequest::Type::POST);
            req->setRequestData(body.data(), body.size());
            req->setResponseCallback([&delivered](HttpClient*, HttpResponse* r) {
                if (r->isSucceed()) ++delivered;
            });
            HttpClient::getInstance()->send(req);
            req->release();
        }
        while (HttpClient::getInstance()->getPendingCount() > 0) {
            HttpClient::getInstance()->waitForAnswers(10);
            TestDriver::step();
        }
        if (delivered - before != 1000) state.SkipWithError("requests failed");
    }
    state.SetItemsProcessed(delivered);
}
BENCHMARK(BM_Http1000Requests)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
