#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>

#include "engine/Log.h"
#include "engine/network/GameThread.h"
#include "engine/network/HeaderBound.h"

namespace engine {

namespace {
std::unique_ptr<HttpClient> g_client;

const char* methodName(HttpRequest::Type t) {
    return t == HttpRequest::Type::POST ? "POST" : "GET";
}
}  // namespace

// One request between send() and its callback. Holds plain data only: the request and response
// objects are touched on the game thread alone.
struct HttpClient::Pending {
    HttpRequest* request = nullptr;
    HttpResponse* response = nullptr;
    uint64_t generation = 0;
    uint64_t sequence = 0;
    bool done = false;
    bool inProcess = false;
    bool succeed = false;
    long code = 0;
    std::string error;
    std::vector<char> body;
    std::vector<char> header;
};

struct HttpClient::Job {
    std::shared_ptr<Pending> pending;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<char> data;
    std::vector<std::string> headers;
    long connectMs = 0;
    long readMs = 0;
    long requestMs = 0;
    size_t maxBodyBytes = HttpClient::kMaxBodyBytes;
};

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client.reset(new HttpClient());
    return g_client.get();
}

void HttpClient::destroyInstance() {
    g_client.reset();
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _jobsChanged.notify_all();
    for (auto& t : _workers) t.join();
    discardUnanswered();
}

void HttpClient::setWorkerCount(size_t count) {
    count = std::max<size_t>(1, std::min(count, kMaxWorkers));
    std::lock_guard<std::mutex> lock(_mutex);
    _workerCount = count;
    if (!_workers.empty() && _workers.size() < count) startWorkersLocked(count - _workers.size());
}

size_t HttpClient::getWorkerCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _workerCount;
}

void HttpClient::setAnswerer(const std::string& url, const Answerer& answerer) {
    _answerers[url] = answerer;
}
void HttpClient::removeAnswerer(const std::string& url) {
    _answerers.erase(url);
}
void HttpClient::clearAnswerers() {
    _answerers.clear();
}
void HttpClient::setServer(const std::string& name, const Answerer& server) {
    _servers[name] = server;
}
void HttpClient::removeServer(const std::string& name) {
    _servers.erase(name);
}

size_t HttpClient::getPendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _inFlight.size() + _cancelled.size();
}

bool HttpClient::waitForAnswers(long timeoutMs) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _answered.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return _unanswered == 0; });
}

std::deque<std::shared_ptr<HttpClient::Pending>> HttpClient::takeUnanswered() {
    std::deque<std::shared_ptr<Pending>> taken;
    std::lock_guard<std::mutex> lock(_mutex);
    ++_generation;         // workers still on these transfers abort them and drop their answers
    _flushQueued = false;  // a flush already queued finds nothing of the new generation
    taken.swap(_cancelled);
    for (auto& p : _inFlight) taken.push_back(p);
    _inFlight.clear();
    _unanswered = 0;
    _jobs.clear();
    return taken;
}

void HttpClient::discardUnanswered() {
    for (auto& p : takeUnanswered()) {
        if (p->response) p->response->release();
        if (p->request) p->request->release();
        p->response = nullptr;
        p->request = nullptr;
    }
}

void HttpClient::reset() {
    std::deque<std::shared_ptr<Pending>> unanswered = takeUnanswered();
    if (!unanswered.empty()) {
        // Fresh records: a worker may still be writing into the old ones.
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& old : unanswered) {
            auto p = std::make_shared<Pending>();
            p->request = old->request;
            p->response = old->response;
            old->request = nullptr;
            old->response = nullptr;
            p->done = true;
            p->error = "cancelled";
            _cancelled.push_back(p);
        }
        runInGameThread([] {
            if (g_client) g_client->flushCancelled();
        });
    }
    _answerers.clear();
    _servers.clear();
    _testMode = false;
    _connectTimeoutMs = 30000;
    _readTimeoutMs = 60000;
    _requestTimeoutMs = 30000;
}

void HttpClient::flushCancelled() {
    std::deque<std::shared_ptr<Pending>> due;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        due.swap(_cancelled);
    }
    for (auto& p : due) {
        p->inProcess = false;  // the answer is the failure, whatever an answerer had filled in
        deliver(p);
    }
}

namespace {
bool hasHttpScheme(const std::string& url) {
    auto startsWith = [&url](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

size_t bodyCapOf(const HttpRequest& request) {
    const size_t cap = request.getMaxResponseBytes();
    return cap > 0 && cap < HttpClient::kMaxBodyBytes ? cap : HttpClient::kMaxBodyBytes;
}
}  // namespace

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    const std::string url = request->getUrl();
    auto it = _answerers.find(url);
    if (it == _answerers.end()) {
        size_t q = url.find('?');
        if (q != std::string::npos) it = _answerers.find(url.substr(0, q));
    }
    if (it != _answerers.end()) {
        answerInProcess(request, it->second, std::string());  // copied: it may replace itself
        return;
    }
    // An address that is not http(s) (a bare path, a picture key) fails at once: handed to the
    // transfer library it would be looked up as a host name, which may take seconds.
    const bool http = hasHttpScheme(url);
    if (_testMode || !http) {
        answerInProcess(request, Answerer(),
                        http || _testMode ? "no test answer for " + url : "not an http(s) address: " + url);
        return;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->type = request->getRequestType();
    if (request->getRequestDataSize() > 0)
        job->data.assign(request->getRequestData(),
                         request->getRequestData() + request->getRequestDataSize());
    job->headers = request->getHeaders();
    job->connectMs = _connectTimeoutMs;
    job->readMs = _readTimeoutMs;
    job->requestMs = _requestTimeoutMs;
    job->maxBodyBytes = bodyCapOf(*request);
    admit(request, std::move(job));
}

void HttpClient::sendTo(const std::string& server, HttpRequest* request) {
    if (!request) return;
    auto it = _servers.find(server);
    answerInProcess(request, it == _servers.end() ? Answerer() : it->second,
                    "no test answer for " + std::string(request->getUrl()));
}

std::shared_ptr<HttpClient::Pending> HttpClient::admit(HttpRequest* request, std::shared_ptr<Job> job) {
    request->retain();
    auto pending = std::make_shared<Pending>();
    pending->request = request;
    pending->response = new HttpResponse(request);
    Journal::instance().record("http", std::string("SEND ") + methodName(request->getRequestType()) + " " +
                                           request->getUrl() + " " +
                                           std::to_string(request->getRequestDataSize()));
    std::lock_guard<std::mutex> lock(_mutex);
    pending->generation = _generation;
    pending->sequence = _nextSequence++;
    _inFlight.push_back(pending);
    ++_unanswered;
    if (job) {
        job->pending = pending;
        if (_workers.empty()) startWorkersLocked(_workerCount);
        _jobs.push_back(std::move(job));
        _jobsChanged.notify_one();
    }
    return pending;
}

void HttpClient::answerInProcess(HttpRequest* request, Answerer answerer, const std::string& error) {
    const std::shared_ptr<Pending> pending = admit(request, nullptr);
    if (answerer) {
        pending->inProcess = true;
        pending->response->setSucceed(true);
        pending->response->setResponseCode(200);
        answerer(request, pending->response);
    } else {
        pending->succeed = false;
        pending->code = 0;
        pending->error = error;
    }
    complete(pending);
}

void HttpClient::complete(const std::shared_ptr<Pending>& pending) {
    bool allAnswered;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (pending->generation != _generation || _stopping) return;
        pending->done = true;
        allAnswered = --_unanswered == 0;
        // Queued before the answer is visible to waitForAnswers, so the next frame delivers it. One
        // queued flush delivers every answer ready by then.
        if (!_flushQueued && !_inFlight.empty() && _inFlight.front()->done) {
            _flushQueued = true;
            uint64_t generation = pending->generation;
            runInGameThread([generation] {
                if (g_client) g_client->flushCompleted(generation);
            });
        }
    }
    if (allAnswered) _answered.notify_all();
}

void HttpClient::flushCompleted(uint64_t generation) {
    // Requests sent from a callback wait for the next frame, even when answered at once.
    uint64_t limit;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _flushQueued = false;  // answers known from now on queue another flush
        limit = _nextSequence;
    }
    for (;;) {
        std::shared_ptr<Pending> next;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (generation != _generation || _inFlight.empty() || !_inFlight.front()->done ||
                _inFlight.front()->sequence >= limit)
                return;
            next = _inFlight.front();
            _inFlight.pop_front();
        }
        deliver(next);
    }
}

void HttpClient::deliver(const std::shared_ptr<Pending>& p) {
    HttpResponse* response = p->response;
    HttpRequest* request = p->request;
    p->response = nullptr;
    p->request = nullptr;
    if (!p->inProcess) {
        response->setSucceed(p->succeed);
        response->setResponseCode(p->code);
        response->setErrorBuffer(p->error.c_str());
        response->setResponseData(std::move(p->body));
        response->setResponseHeader(&p->header);
    }
    Journal::instance().record("http", std::string("RECV ") + request->getUrl() + " " +
                                           std::to_string(response->getResponseCode()) +
                                           (response->isSucceed() ? " ok" : " fail ") +
                                           (response->isSucceed() ? "" : response->getErrorBuffer()));
    if (request->getCallback()) request->getCallback()(this, response);
    response->release();
    request->release();
}

void HttpClient::startWorkersLocked(size_t count) {
    for (size_t i = 0; i < count; ++i) _workers.emplace_back([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
    // One handle per worker for its whole life: its connection stays open between requests, and
    // what every request shares is set once.
    CURL* curl = curl_easy_init();
    char errbuf[CURL_ERROR_SIZE] = {0};
    if (curl) setUpHandle(curl, errbuf);
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _jobsChanged.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) break;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        errbuf[0] = 0;
        perform(curl, errbuf, *job);
        complete(job->pending);
    }
    if (curl) curl_easy_cleanup(curl);
}

namespace {
struct Transfer {
    CURL* curl = nullptr;
    std::vector<char>* body;
    std::vector<char>* header;
    size_t cap = HttpClient::kMaxBodyBytes;
    HeaderBound headerBound;
    bool tooLarge = false;
    long readMs = 0;
    std::chrono::steady_clock::time_point lastActivity;
    curl_off_t lastDown = 0, lastUp = 0;
    bool readTimedOut = false;
    bool cancelled = false;
    const std::atomic<bool>* stopping = nullptr;
    const std::atomic<uint64_t>* generation = nullptr;  // differs from jobGeneration after reset()
    uint64_t jobGeneration = 0;
};

// Room for the whole body at its first bytes, so it never moves while it grows and never holds more
// than the cap: its stated length (one past the cap is refused before the body), or else the cap,
// whose pages are taken only as the bytes arrive.
void reserveBody(Transfer& t, size_t first) {
    curl_off_t stated = -1;
    curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated);
    const size_t cap = t.cap;
    t.body->reserve(stated >= 0 && static_cast<uint64_t>(stated) <= cap
                        ? std::max(static_cast<size_t>(stated), first)
                        : cap);
}

size_t onBody(char* ptr, size_t size, size_t nmemb, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * nmemb;
    if (n > t->cap - t->body->size()) {
        t->tooLarge = true;
        std::vector<char>().swap(*t->body);  // refused: nothing of it is kept until the callback
        return 0;
    }
    if (t->body->capacity() == 0) reserveBody(*t, n);
    t->body->insert(t->body->end(), ptr, ptr + n);
    t->lastActivity = std::chrono::steady_clock::now();
    return n;
}

size_t onHeader(char* ptr, size_t size, size_t nmemb, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * nmemb;
    if (!t->headerBound.admit(n)) return 0;  // the transfer fails here
    t->header->insert(t->header->end(), ptr, ptr + n);
    t->lastActivity = std::chrono::steady_clock::now();
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (*t->stopping || *t->generation != t->jobGeneration) {
        t->cancelled = true;
        return 1;
    }
    auto now = std::chrono::steady_clock::now();
    if (dlnow != t->lastDown || ulnow != t->lastUp) {
        t->lastDown = dlnow;
        t->lastUp = ulnow;
        t->lastActivity = now;
        return 0;
    }
    auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - t->lastActivity).count();
    if (idle > t->readMs) {
        t->readTimedOut = true;
        return 1;
    }
    return 0;
}
}  // namespace

void HttpClient::setUpHandle(void* handle, char* errbuf) {
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
}

void HttpClient::perform(void* handle, const char* errbuf, Job& job) {
    Pending& p = *job.pending;
    CURL* curl = static_cast<CURL*>(handle);
    if (!curl) {
        p.error = "cannot start a transfer";
        return;
    }
    Transfer t;
    t.curl = curl;
    t.body = &p.body;
    t.header = &p.header;
    t.cap = job.maxBodyBytes;
    t.readMs = job.readMs;
    t.stopping = &_stopping;
    t.generation = &_generation;
    t.jobGeneration = p.generation;
    t.lastActivity = std::chrono::steady_clock::now();
    struct curl_slist* headers = nullptr;
    for (auto& h : job.headers) headers = curl_slist_append(headers, h.c_str());

    // Everything a request sets is set again for each, so nothing carries over from the last one.
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.requestMs);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // A stated length over the cap is refused before the body is read; a body without one is counted.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    if (job.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.data.empty() ? "" : job.data.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, -1L);
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(curl);
    // A body given the cap keeps only what it used; copied while that is at most half the cap, so
    // the copy and the body together stay within it (past that, the pages never written cost nothing).
    if (p.body.capacity() > p.body.size() && p.body.size() <= t.cap / 2) p.body.shrink_to_fit();
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    p.code = code;
    if (rc == CURLE_OK) {
        p.succeed = code >= 200 && code < 300;
        if (!p.succeed) p.error = "HTTP status " + std::to_string(code);
    } else {
        p.succeed = false;
        if (t.readTimedOut)
            p.error = "read time-out after " + std::to_string(job.readMs) + " ms";
        else if (rc == CURLE_OPERATION_TIMEDOUT)
            p.error =
                "no answer within the deadline (" + (errbuf[0] ? std::string(errbuf) : "time-out") + ")";
        else if (t.cancelled)
            p.error = "cancelled";
        else if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            p.error = "response larger than " + std::to_string(t.cap) + " bytes";
        else if (t.headerBound.over())
            p.error = HeaderBound::reason();
        else
            p.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    }
    if (headers) curl_slist_free_all(headers);
}

}  // namespace engine
