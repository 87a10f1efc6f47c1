// 1,000 HTTP requests to a keep-alive loopback server through the shared client, delivered frame by
// frame, against plain libcurl (one handle per thread, the same thread count) in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/LoopbackServer.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"

using namespace engine;

namespace {
const int kRequests = 1000;
const std::string kBody = "tag=1&size=12&data=eyJ1c2VyX2lkIjoiMSJ9";

LoopbackServer::Reply echo(const LoopbackServer::Request& r) {
    return {200, "ret=0,size=2,data=" + r.body, false};
}

void BM_HttpClient(benchmark::State& state) {
    TestDriver::reset();
    HttpClient::destroyInstance();  // workers start afresh with the thread count below
    HttpClient::getInstance()->setWorkerCount(static_cast<size_t>(state.range(0)));
    LoopbackServer server(echo, 1u << 30, 16);
    server.setKeepAlive(true);
    const std::string url = server.url("/5_check.php");
    long delivered = 0;
    for (auto _ : state) {
        long before = delivered;
        for (int i = 0; i < kRequests; ++i) {
            auto* req = new HttpRequest();
            req->setUrl(url);
            req->setRequestType(HttpRequest::Type::POST);
            req->setRequestData(kBody.data(), kBody.size());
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
        if (delivered - before != kRequests) state.SkipWithError("requests failed");
    }
    state.SetItemsProcessed(delivered);
    state.counters["connections"] = static_cast<double>(server.connectionCount());
    HttpClient::destroyInstance();
}
BENCHMARK(BM_HttpClient)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t discard(char*, size_t size, size_t nmemb, void*) {
    return size * nmemb;
}

// The reference: the same requests straight through libcurl, each thread one handle.
void BM_PlainCurl(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const int threads = static_cast<int>(state.range(0));
    LoopbackServer server(echo, 1u << 30, 16);
    server.setKeepAlive(true);
    const std::string url = server.url("/5_check.php");
    std::vector<CURL*> handles;
    for (int t = 0; t < threads; ++t) handles.push_back(curl_easy_init());
    long delivered = 0;
    for (auto _ : state) {
        std::atomic<int> next{0}, ok{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                CURL* curl = handles[static_cast<size_t>(t)];
                while (next.fetch_add(1) < kRequests) {
                    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
                    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
                    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(kBody.size()));
                    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, kBody.c_str());
                    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
                    long code = 0;
                    if (curl_easy_perform(curl) == CURLE_OK &&
                        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code == 200)
                        ++ok;
                }
            });
        for (auto& th : pool) th.join();
        if (ok != kRequests) state.SkipWithError("requests failed");
        delivered += ok;
    }
    for (CURL* c : handles) curl_easy_cleanup(c);
    state.SetItemsProcessed(delivered);
    state.counters["connections"] = static_cast<double>(server.connectionCount());
}
BENCHMARK(BM_PlainCurl)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
