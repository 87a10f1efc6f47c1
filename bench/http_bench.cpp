// 1,000 HTTP requests to a keep-alive loopback server through the shared client, delivered frame by
// frame, against plain libcurl (one handle per thread, the same thread count) in the same run, apart
// and in turn; and the memory that replies without end hold.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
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

// One batch through the shared client, delivered frame by frame; false when any request failed.
bool clientBatch(const std::string& url, long& delivered) {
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
    return delivered - before == kRequests;
}

void startClient(size_t workers) {
    TestDriver::reset();
    HttpClient::destroyInstance();  // workers start afresh with the thread count below
    HttpClient::getInstance()->setWorkerCount(workers);
}

size_t discard(char*, size_t size, size_t nmemb, void*) {
    return size * nmemb;
}

// The same batch straight through libcurl, each thread one handle; the number that succeeded.
int plainBatch(const std::vector<CURL*>& handles, const std::string& url) {
    std::atomic<int> next{0}, ok{0};
    std::vector<std::thread> pool;
    for (CURL* curl : handles)
        pool.emplace_back([&, curl] {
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
    return ok;
}

std::vector<CURL*> plainHandles(int threads) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::vector<CURL*> handles;
    for (int t = 0; t < threads; ++t) handles.push_back(curl_easy_init());
    return handles;
}

void BM_HttpClient(benchmark::State& state) {
    startClient(static_cast<size_t>(state.range(0)));
    LoopbackServer server(echo, 1u << 30, 16);
    server.setKeepAlive(true);
    const std::string url = server.url("/5_check.php");
    long delivered = 0;
    for (auto _ : state)
        if (!clientBatch(url, delivered)) state.SkipWithError("requests failed");
    state.SetItemsProcessed(delivered);
    state.counters["connections"] = static_cast<double>(server.connectionCount());
    HttpClient::destroyInstance();
}
BENCHMARK(BM_HttpClient)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: plain libcurl with the same thread count.
void BM_PlainCurl(benchmark::State& state) {
    LoopbackServer server(echo, 1u << 30, 16);
    server.setKeepAlive(true);
    const std::string url = server.url("/5_check.php");
    std::vector<CURL*> handles = plainHandles(static_cast<int>(state.range(0)));
    long delivered = 0;
    for (auto _ : state) {
        int ok = plainBatch(handles, url);
        if (ok != kRequests) state.SkipWithError("requests failed");
        delivered += ok;
    }
    for (CURL* c : handles) curl_easy_cleanup(c);
    state.SetItemsProcessed(delivered);
    state.counters["connections"] = static_cast<double>(server.connectionCount());
}
BENCHMARK(BM_PlainCurl)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Both in turn within each repetition, so a load that changes over the run reaches both alike:
// "ratio" is the client's requests per second over plain libcurl's.
void BM_HttpClientAgainstPlainCurl(benchmark::State& state) {
    startClient(static_cast<size_t>(state.range(0)));
    LoopbackServer server(echo, 1u << 30, 32);
    server.setKeepAlive(true);
    const std::string url = server.url("/5_check.php");
    std::vector<CURL*> handles = plainHandles(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double clientSeconds = 0, plainSeconds = 0, clientCpu = 0, plainCpu = 0;
    long delivered = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = processCpuSeconds();
        if (!clientBatch(url, delivered)) state.SkipWithError("requests failed");
        auto t1 = Clock::now();
        double c1 = processCpuSeconds();
        if (plainBatch(handles, url) != kRequests) state.SkipWithError("requests failed");
        auto t2 = Clock::now();
        double c2 = processCpuSeconds();
        clientSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
        clientCpu += c1 - c0;
        plainCpu += c2 - c1;
    }
    for (CURL* c : handles) curl_easy_cleanup(c);
    const double n = static_cast<double>(state.iterations()) * kRequests;
    state.counters["client_rps"] = n / clientSeconds;
    state.counters["plain_rps"] = n / plainSeconds;
    state.counters["ratio"] = plainSeconds / clientSeconds;
    // CPU of the whole process (server included) per request: what the machine's load hardly moves.
    state.counters["client_cpu_us"] = clientCpu / n * 1e6;
    state.counters["plain_cpu_us"] = plainCpu / n * 1e6;
    HttpClient::destroyInstance();
}
BENCHMARK(BM_HttpClientAgainstPlainCurl)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A figure of /proc/self/status in kB (VmRSS, VmHWM).
long statusKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Replies that never end, as many at once as there are workers, each refused at the body cap, in two
// rounds one after the other; in a child process of its own, so its figures are its own: "peak_MB"
// the most it held above its start, "kept_MB" what it still held after the second round.
void BM_EndlessChunkedReplies(benchmark::State& state) {
    TestDriver::reset();
    HttpClient::destroyInstance();  // no worker runs at the fork
    const int replies = static_cast<int>(state.range(0));
    double peak = 0, kept = 0;
    for (auto _ : state) {
        int ends[2];
        if (pipe(ends) != 0) state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            LoopbackServer server([](const LoopbackServer::Request&) {
                LoopbackServer::Reply reply;
                reply.body = std::string(1 << 20, 'b');
                reply.framing = LoopbackServer::Reply::Framing::CHUNKED;
                reply.endless = true;
                return reply;
            });
            HttpClient::getInstance()->setWorkerCount(static_cast<size_t>(replies));
            const long start = statusKb("VmRSS");
            int refused = 0;
            for (int round = 0; round < 2; ++round) {
                for (int i = 0; i < replies; ++i) {
                    auto* req = new HttpRequest();
                    req->setUrl(server.url("/endless" + std::to_string(i)));
                    req->setResponseCallback(
                        [&refused](HttpClient*, HttpResponse* r) { refused += !r->isSucceed(); });
                    HttpClient::getInstance()->send(req);
                    req->release();
                }
                HttpClient::getInstance()->waitForAnswers(60000);
                TestDriver::step();
            }
            const long figures[3] = {statusKb("VmHWM") - start, statusKb("VmRSS") - start, refused};
            const ssize_t sent = write(ends[1], figures, sizeof figures);
            _exit(sent == sizeof figures ? 0 : 1);
        }
        close(ends[1]);
        long figures[3] = {0, 0, 0};
        const ssize_t got = read(ends[0], figures, sizeof figures);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (got != sizeof figures || figures[2] != 2 * replies)
            state.SkipWithError("the replies were not refused");
        peak += static_cast<double>(figures[0]) / 1024;
        kept += static_cast<double>(figures[1]) / 1024;
    }
    state.counters["peak_MB"] = peak / static_cast<double>(state.iterations());
    state.counters["kept_MB"] = kept / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EndlessChunkedReplies)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
