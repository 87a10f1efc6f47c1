// The shared asynchronous HTTP client.
//
// Live requests go to libcurl on a pool of worker threads (4 unless set); each worker keeps one
// connection open between requests where the server allows it. Every request gets exactly one
// callback, on the game thread, at the first frame boundary after its answer is known (through the
// scheduler's game-thread queue), and callbacks come in the order the requests were sent.
//
// Answerers let a caller answer requests in-process instead of sending them: an answerer keyed by
// the URL is called synchronously inside send() and fills the response; the callback still comes at
// the next frame boundary, in send order. In test mode a request without an answerer fails
// ("no test answer") and nothing reaches the network. An in-process server is an answerer under a
// name that a sender picks per request (sendTo), whatever the URL: a transport's test mode hands its
// requests to the server installed for it, and their callbacks come as every other's. Each request is
// journalled (channel "http"): "SEND <GET|POST> <url> <body bytes>" when sent, "RECV <url> <status> ok" or
// "RECV <url> <status> fail <error>" when its callback runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    // Fills the response; it starts as succeeded with status 200 and an empty body.
    using Answerer = std::function<void(HttpRequest* request, HttpResponse* response)>;

    static HttpClient* getInstance();
    // Stops the workers (in-flight transfers are aborted) and forgets the client.
    static void destroyInstance();

    // Retains the request until its callback has run.
    void send(HttpRequest* request);

    // Client-wide time-outs in seconds (defaults 30 and 60). The read time-out is the longest
    // stretch without receiving a byte once connected. The request deadline (default 30 s) bounds
    // the whole request, connection included, however the bytes trickle in.
    void setTimeoutForConnect(int seconds) { setTimeoutForConnectMs(seconds * 1000L); }
    int getTimeoutForConnect() const { return static_cast<int>(_connectTimeoutMs / 1000); }
    void setTimeoutForRead(int seconds) { setTimeoutForReadMs(seconds * 1000L); }
    int getTimeoutForRead() const { return static_cast<int>(_readTimeoutMs / 1000); }
    void setTimeoutForConnectMs(long ms) { _connectTimeoutMs = ms > 0 ? ms : 1; }
    void setTimeoutForReadMs(long ms) { _readTimeoutMs = ms > 0 ? ms : 1; }
    void setTimeoutForRequestMs(long ms) { _requestTimeoutMs = ms > 0 ? ms : 1; }
    long getTimeoutForRequestMs() const { return _requestTimeoutMs; }

    // Number of worker threads for live requests (1 to kMaxWorkers, default 4). Raising it while
    // workers run adds workers at once; lowering it takes effect when the client is next created.
    // Not changed by reset().
    void setWorkerCount(size_t count);
    size_t getWorkerCount() const;
    static constexpr size_t kMaxWorkers = 64;

    // In-process answers keyed by the full URL; a URL with a query also matches the key without it.
    void setAnswerer(const std::string& url, const Answerer& answerer);
    void removeAnswerer(const std::string& url);
    void clearAnswerers();
    // In-process servers by name. sendTo hands the request to the server of that name, called inside
    // sendTo as an answerer is; without one the request fails ("no test answer"). Either way nothing
    // reaches the network, and the callback comes at the next frame boundary, in send order.
    void setServer(const std::string& name, const Answerer& server);
    void removeServer(const std::string& name);
    bool hasServer(const std::string& name) const { return _servers.count(name) > 0; }
    // Retains the request until its callback has run.
    void sendTo(const std::string& server, HttpRequest* request);
    void setTestMode(bool on) { _testMode = on; }
    bool isTestMode() const { return _testMode; }

    // Requests sent whose callback has not run yet.
    size_t getPendingCount() const;
    // Blocks until every request sent has its answer queued for the game thread (not yet
    // delivered), or the wall-clock limit passes. True when nothing is outstanding. Test and
    // benchmark use: the callbacks still need a frame step.
    bool waitForAnswers(long timeoutMs);

    // Back to defaults: answerers and servers cleared, test mode off, time-outs reset. Requests whose
    // callback has not run are answered as failed ("cancelled") at the next frame boundary, in send order;
    // their transfers are aborted.
    void reset();
    // Forgets every request whose callback has not run, without calling it (between tests, when
    // the senders are gone).
    void discardUnanswered();

    // Largest body accepted, or the request's own smaller cap: the largest any request asks for, a
    // picture at the decoder's bound (Image::kMaxPictureBytes); every other kind names a smaller cap
    // of its own. A longer answer fails: refused from its stated length before its body is read, or,
    // without one, as soon as it passes the cap, its bytes given back at once. What a reply holds never
    // passes the cap: its body never moves while it grows. Header and trailer fields past
    // HeaderBound::kMaxBytes fail the transfer as well.
    static constexpr size_t kMaxBodyBytes = Image::kMaxPictureBytes;

    ~HttpClient();

private:
    HttpClient();
    struct Pending;
    struct Job;
    // Takes the request in (journalled, in send order) and answers it in-process with answerer, or as
    // failed with error when answerer is empty. The answerer is a copy: it may replace itself.
    void answerInProcess(HttpRequest* request, Answerer answerer, const std::string& error);
    std::shared_ptr<Pending> admit(HttpRequest* request, std::shared_ptr<Job> job);
    void complete(const std::shared_ptr<Pending>& pending);
    void flushCompleted(uint64_t generation);
    void deliver(const std::shared_ptr<Pending>& pending);
    void startWorkersLocked(size_t count);
    void workerLoop();
    static void setUpHandle(void* curl, char* errbuf);
    void perform(void* curl, const char* errbuf, Job& job);
    void flushCancelled();
    std::deque<std::shared_ptr<Pending>> takeUnanswered();

    long _connectTimeoutMs = 30000;
    long _readTimeoutMs = 60000;
    long _requestTimeoutMs = 30000;
    size_t _workerCount = 4;
    bool _testMode = false;
    std::map<std::string, Answerer> _answerers;
    std::map<std::string, Answerer> _servers;

    mutable std::mutex _mutex;
    std::condition_variable _jobsChanged;
    std::condition_variable _answered;
    std::deque<std::shared_ptr<Pending>> _inFlight;   // send order
    std::deque<std::shared_ptr<Pending>> _cancelled;  // answered as failed at the next frame
    std::deque<std::shared_ptr<Job>> _jobs;
    std::vector<std::thread> _workers;
    // Atomic as well as guarded: a transfer's progress check reads them without the lock.
    std::atomic<bool> _stopping{false};
    std::atomic<uint64_t> _generation{0};
    size_t _unanswered = 0;     // requests in _inFlight whose answer is not known yet
    bool _flushQueued = false;  // a flush of the answered requests waits for the game thread
    uint64_t _nextSequence = 0;
};

}  // namespace engine
