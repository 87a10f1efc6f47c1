/*
 * Fetches a zip package over HTTP, or from a registered local file in test mode, unpacks it into a
 * storage folder and remembers its version per URL. start() copies the settings into a Shared
 * block; a worker thread or a copy on the game thread then fills the part file, counting bytes
 * against one bound. Both report through post(), which brings events to the game thread, where
 * dispatch() drops those without an owner and handleEvent() ends the run and calls the delegate.
 * cancel() cuts the owner off first, then waits for the worker.
 */
#include "engine/network/AssetDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/GameThread.h"
#include "engine/network/HeaderBound.h"
#include "engine/network/Unzip.h"

namespace engine {

namespace {
// Test settings shared by all downloaders: whether to use local files, over how many frames to
// spread a copy (0 means at once), and the file for each URL.
bool g_testMode = false;
int g_localFrames = 0;
std::map<std::string, std::string> g_localPackages;
// Holds the downloaders from a successful init() to their destructor, so that cancelAll() can
// reach them.
std::set<AssetDownloader*> g_live;

enum class EventKind { PROGRESS, ERROR, SUCCESS };
}  // namespace

// The state of one run. The worker and the queued events hold it by shared_ptr, so it can outlive
// the downloader, and the settings are copies so that the worker need not touch the downloader.
// The mutex guards finished, cancelled and multi.
struct AssetDownloader::Shared {
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    bool cancelled = false;
    AssetDownloader* owner = nullptr;  // game thread only
    std::string url, version, storage, zipPath;
    long connectTimeout = 30;
    long transferTimeoutMs = 300000;
    uint64_t maxUnpackedBytes = 0;
    uint64_t maxDownloadBytes = AssetDownloader::kDefaultMaxDownloadBytes;
    uint64_t received = 0;  // bytes of the package written so far
    bool overBound = false;
    CURLM* multi = nullptr;  // set while a transfer runs; woken to cancel it
    // Starts below 0 so that a first report of 0 percent passes the filter in postProgress().
    int lastPercent = -1;
    FILE* out = nullptr;

    bool isCancelled() {
        std::lock_guard<std::mutex> lock(mutex);
        return cancelled;
    }
};

namespace {
void post(const std::shared_ptr<AssetDownloader::Shared>&, EventKind, int);
}

AssetDownloader* AssetDownloader::create(const std::string& packageUrl, const std::string& version,
                                         const std::string& storagePath) {
    auto* d = new AssetDownloader();
    if (d->init(packageUrl, version, storagePath)) {
        d->autorelease();
        return d;
    }
    delete d;
    return nullptr;
}

bool AssetDownloader::init(const std::string& packageUrl, const std::string& version,
                           const std::string& storagePath) {
    if (!Node::init()) return false;
    g_live.insert(this);
    _packageUrl = packageUrl;
    _version = version;
    setStoragePath(storagePath);
    return true;
}

// The worker must be joined before the members go, since destroying a joinable std::thread
// terminates the process; cancel() does that.
AssetDownloader::~AssetDownloader() {
    g_live.erase(this);
    cancel();
}

// Blocks until the worker has returned. The flag is not looked at once the transfer is over, so an
// unpack already begun runs to its end first. No event reaches the delegate afterwards, because
// the owner is cleared.
void AssetDownloader::cancel() {
    if (_shared) {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->cancelled = true;
        _shared->owner = nullptr;
        if (_shared->multi) curl_multi_wakeup(_shared->multi);  // the transfer stops now
    }
    // Joined with the mutex released: the worker takes it to clear multi and to set finished, and
    // would otherwise never end.
    if (_worker.joinable()) _worker.join();
    _busy = false;
}

void AssetDownloader::cancelAll() {
    for (AssetDownloader* d : g_live) d->cancel();
}

// The part file stands beside the storage folder, not in it: "/data/pkg/" gives
// "/data/pkg.package.zip.part". A lone "/" keeps its slash.
std::string AssetDownloader::packageFilePath(const std::string& storagePath) {
    std::string base = storagePath;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + ".package.zip.part";
}

// Keeps a trailing slash on the path. An empty path stays empty, and start() reports it as
// CREATE_FILE.
void AssetDownloader::setStoragePath(const std::string& path) {
    _storagePath = path;
    if (!_storagePath.empty() && _storagePath.back() != '/') _storagePath += '/';
}

std::string AssetDownloader::getStoredVersion() const {
    return UserDefault::getInstance()->getStringForKey(versionKey(_packageUrl).c_str(), "");
}

void AssetDownloader::setStoredVersion(const std::string& version) {
    UserDefault::getInstance()->setStringForKey(versionKey(_packageUrl).c_str(), version);
    UserDefault::getInstance()->flush();
}

// Stores an empty version, which can never equal the one asked for because start() turns an empty
// version away, so the next start() downloads again.
void AssetDownloader::deleteVersion() {
    UserDefault::getInstance()->setStringForKey(versionKey(_packageUrl).c_str(), "");
    UserDefault::getInstance()->flush();
}

void AssetDownloader::setTestMode(bool on) {
    g_testMode = on;
}
bool AssetDownloader::isTestMode() {
    return g_testMode;
}
void AssetDownloader::setLocalPackage(const std::string& url, const std::string& path) {
    g_localPackages[url] = path;
}
void AssetDownloader::clearLocalPackages() {
    g_localPackages.clear();
    g_localFrames = 0;
}

void AssetDownloader::setLocalPackageFrames(int frames) {
    g_localFrames = std::max(0, frames);
}

namespace {
// Runs on the game thread.
void dispatch(const std::shared_ptr<AssetDownloader::Shared>& shared, EventKind kind, int value);

// Called from the worker as well as the game thread. The lambda holds its own reference to the
// run, which keeps the block alive until the event is handled.
void post(const std::shared_ptr<AssetDownloader::Shared>& shared, EventKind kind, int value) {
    runInGameThread([shared, kind, value] { dispatch(shared, kind, value); });
}

// Lets only rising percentages through, so a transfer queues at most one event per percent however
// often curl or the copy loop reports.
void postProgress(const std::shared_ptr<AssetDownloader::Shared>& shared, int percent) {
    if (percent <= shared->lastPercent) return;
    shared->lastPercent = percent;
    post(shared, EventKind::PROGRESS, percent);
}
}  // namespace

// Begins a run; a call during a run does nothing. An empty version or a URL without ".zip" in it
// also returns with no event, while later failures arrive as error events. The ".zip" may stand
// anywhere, so "a.zip?x=1" passes.
void AssetDownloader::start() {
    if (_busy) return;
    if (_version.empty() || _packageUrl.find(".zip") == std::string::npos) return;
    // Events still queued from an earlier run find no owner and are dropped, so they cannot be
    // taken for this run's.
    if (_shared) {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->owner = nullptr;
    }
    // Assigning a new thread over a joinable one would terminate the process.
    if (_worker.joinable()) _worker.join();
    _shared = std::make_shared<Shared>();
    _shared->owner = this;
    _shared->url = _packageUrl;
    _shared->version = _version;
    _shared->storage = _storagePath;
    _shared->connectTimeout = _connectTimeout;
    _shared->transferTimeoutMs = _transferTimeoutMs;
    _shared->maxUnpackedBytes = _maxUnpackedBytes;
    if (_maxDownloadBytes > 0) _shared->maxDownloadBytes = _maxDownloadBytes;
    _busy = true;

    // The run counts as busy until this event is handled, as handleEvent() is what clears the
    // flag.
    if (getStoredVersion() == _version) {
        post(_shared, EventKind::ERROR, static_cast<int>(ErrorCode::NO_NEW_VERSION));
        return;
    }
    auto* fu = FileUtils::getInstance();
    if (_storagePath.empty() || !fu->createDirectory(_storagePath)) {
        log("AssetDownloader: cannot create the storage folder %s", _storagePath.c_str());
        post(_shared, EventKind::ERROR, static_cast<int>(ErrorCode::CREATE_FILE));
        return;
    }
    _shared->zipPath = packageFilePath(_storagePath);
    // The package file's name is the downloader's own: whatever stands there goes first.
    _shared->out = fu->createNewFile(_shared->zipPath, true);
    if (!_shared->out) {
        log("AssetDownloader: cannot create %s", _shared->zipPath.c_str());
        post(_shared, EventKind::ERROR, static_cast<int>(ErrorCode::CREATE_FILE));
        return;
    }
    Journal::instance().record("http", "DOWNLOAD " + _packageUrl);
    if (g_testMode) {
        auto it = g_localPackages.find(_packageUrl);
        runLocal(it == g_localPackages.end() ? std::string() : it->second);
        return;
    }
    // The thread gets its own shared_ptr and no pointer to the downloader.
    _worker = std::thread(&AssetDownloader::work, _shared);
}

namespace {
// Unpacks the finished package and deletes it whether that worked or not. Failure is only logged
// here; the caller posts the event. It runs on the worker after a transfer and on the game thread
// after a local copy.
bool unpack(const std::shared_ptr<AssetDownloader::Shared>& s) {
    std::string error;
    // What a package unpacks to is bounded by what it says it holds and the unpacker's ceiling,
    // never by its download size: a zip shrinks a database many times.
    const uint64_t limit = s->maxUnpackedBytes ? s->maxUnpackedBytes : kMaxUnpackedBytes;
    bool ok = unzipIntoFolder(s->zipPath, s->storage, error, limit);
    FileUtils::getInstance()->removeFile(s->zipPath);
    if (!ok) log("AssetDownloader: %s", error.c_str());
    return ok;
}

// Closes the package file when it is open and removes it.
void dropPackage(AssetDownloader::Shared& s) {
    if (s.out) std::fclose(s.out);
    s.out = nullptr;
    FileUtils::getInstance()->removeFile(s.zipPath);
}

// The package file could not be written (the reason given): said, the file removed, the error posted.
void failPackageWrite(const std::shared_ptr<AssetDownloader::Shared>& s, const std::string& why) {
    FileUtils::getInstance()->noteFailedWrite(s->zipPath, why);
    dropPackage(*s);
    post(s, EventKind::ERROR, static_cast<int>(AssetDownloaderDelegate::ErrorCode::CREATE_FILE));
}

// Also used for local packages that cannot be read. The part file is closed and removed before the
// event is posted.
void failNetwork(const std::shared_ptr<AssetDownloader::Shared>& s, const std::string& why) {
    dropPackage(*s);
    log("AssetDownloader: %s: %s", s->url.c_str(), why.c_str());
    post(s, EventKind::ERROR, static_cast<int>(AssetDownloaderDelegate::ErrorCode::NETWORK));
}

// Counts n more bytes of the package; false, and nothing counted, when they would pass the bound.
bool admitBytes(AssetDownloader::Shared& s, size_t n) {
    // Written as a subtraction so that it cannot overflow; received never exceeds the bound, so it
    // cannot wrap either. With a bound of 100 and 90 received, 10 more bytes pass and 11 are
    // refused.
    if (n > s.maxDownloadBytes - s.received) {
        s.overBound = true;
        return false;
    }
    s.received += n;
    return true;
}

void failOverBound(const std::shared_ptr<AssetDownloader::Shared>& s) {
    failNetwork(s,
                "the package is larger than its bound of " + std::to_string(s->maxDownloadBytes) + " bytes");
}
}  // namespace

namespace {
// A local package being copied into the download file, a share a frame, through a buffer of a
// fixed size whatever the file's length.
struct LocalCopy {
    static constexpr size_t kBuffer = 64 * 1024;
    std::shared_ptr<AssetDownloader::Shared> s;
    std::unique_ptr<FileReader> in;
    uint64_t size = 0;
    uint64_t done = 0;
    uint64_t share = 1;
    bool ok = true;
    bool readFailed = false;
    std::string why;  // why a write failed
    std::vector<char> buffer = std::vector<char>(kBuffer);
};

// Copies one share; true when the whole file is in (or the bound or a read stopped it).
bool copyShare(LocalCopy& c) {
    // A read a percent of the file, as a transfer reports it, within the buffer.
    const uint64_t step = std::min<uint64_t>(c.buffer.size(), std::max<uint64_t>(1, c.size / 100));
    // What is left of this call's share. For a file of 1,000,000 bytes each read takes up to
    // 10,000; at 10,000,000 the 64 KB buffer is the limit.
    uint64_t left = c.share;
    size_t n = 0;
    while (left > 0 && (n = c.in->read(c.buffer.data(), std::min(step, left))) > 0) {
        if (!admitBytes(*c.s, n)) return true;
        // After a failed write the copy goes on, but only the first reason is kept for
        // finishLocal() to report.
        if (std::fwrite(c.buffer.data(), 1, n, c.s->out) != n && c.ok) {
            c.ok = false;
            c.why = std::strerror(errno);
        }
        c.done += n;
        left -= n;
        if (c.size > 0)
            postProgress(c.s, static_cast<int>(std::min<uint64_t>(c.done, c.size) * 100 / c.size));
    }
    if (c.in->failed()) c.readFailed = true;
    // A read of 0 bytes ends the copy too, so a file that turns out shorter than its stated size
    // does not keep it going.
    return n == 0 || c.done >= c.size;
}

// Closes the file before anything else, since buffered bytes may fail to reach the disk only now
// and unpack() must find them all there. The checks then run in order: bound, read error, write
// error.
void finishLocal(LocalCopy& c) {
    const auto& s = c.s;
    c.in.reset();
    if (std::fclose(s->out) != 0 && c.ok) {
        c.ok = false;
        c.why = std::strerror(errno);
    }
    s->out = nullptr;
    if (s->overBound) {
        failOverBound(s);
        return;
    }
    if (c.readFailed) {
        failNetwork(s, "the local package cannot be read");
        return;
    }
    if (!c.ok) {
        failPackageWrite(s, c.why);
        return;
    }
    postProgress(s, 100);
    // The error code travels with a success as well, where handleEvent() ignores it.
    post(s, unpack(s) ? EventKind::SUCCESS : EventKind::ERROR,
         static_cast<int>(AssetDownloaderDelegate::ErrorCode::UNCOMPRESS));
}

// One frame's share, then the next frame's, until the file is in; a downloader gone or cancelled
// meanwhile ends the copy and its file.
void paceLocal(std::shared_ptr<LocalCopy> c) {
    if (!c->s->owner || !c->s->out) {
        dropPackage(*c->s);
        return;
    }
    if (copyShare(*c)) {
        finishLocal(*c);
        return;
    }
    // The lambda's shared_ptr is what keeps the copy and its open reader alive between frames.
    runInGameThread([c] { paceLocal(c); });
}
}  // namespace

// An empty source means that no local file was registered for the URL, and is reported as a
// network error.
void AssetDownloader::runLocal(const std::string& source) {
    auto c = std::make_shared<LocalCopy>();
    c->s = _shared;
    if (source.empty()) {
        failNetwork(c->s, "no local package for this URL");
        return;
    }
    c->in = std::make_unique<FileReader>(source);
    if (!c->in->isOpen()) {
        failNetwork(c->s, "the local package " + source + " cannot be read: " + c->in->why());
        return;
    }
    c->size = c->in->size();
    postProgress(c->s, 0);
    if (g_localFrames <= 0) {
        // At once, up to a byte past the bound, which is enough to show that a package passes it.
        c->share = std::min<uint64_t>(std::max<uint64_t>(1, c->size), c->s->maxDownloadBytes) + 1;
        copyShare(*c);
        finishLocal(*c);
        return;
    }
    const uint64_t frames = static_cast<uint64_t>(g_localFrames);
    // Rounded up so that the copy fits the number of frames: 1000 bytes over 3 frames gives 334,
    // 334 and 332. The minimum of 1 keeps an empty file from getting a share of 0.
    c->share = std::max<uint64_t>(1, (c->size + frames - 1) / frames);
    paceLocal(c);
}

namespace {
struct Download {
    std::shared_ptr<AssetDownloader::Shared> shared;
    std::string writeFailed;  // why a write of the package failed
    HeaderBound headers;
};

size_t onHeader(char*, size_t size, size_t nmemb, void* user) {
    const size_t n = size * nmemb;
    return static_cast<Download*>(user)->headers.admit(n) ? n : 0;  // 0 fails the transfer
}

// Returning fewer bytes than were given makes curl end the transfer with a write error; fetch()
// finds the actual cause in overBound or writeFailed.
size_t onData(char* ptr, size_t size, size_t nmemb, void* user) {
    auto* d = static_cast<Download*>(user);
    size_t n = size * nmemb;
    if (!admitBytes(*d->shared, n)) return 0;  // the transfer stops here
    if (std::fwrite(ptr, 1, n, d->shared->out) != n) {
        d->writeFailed = std::strerror(errno);
        return 0;
    }
    return n;
}

// A nonzero return aborts the transfer. The total is 0 while the length is unknown, so such a
// download reports nothing between 0 and 100.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* d = static_cast<Download*>(user);
    if (d->shared->isCancelled()) return 1;
    if (total > 0) postProgress(d->shared, static_cast<int>(now * 100 / total));
    return 0;
}
}  // namespace

namespace {
// Runs the transfer through a multi handle that cancel() can wake, so a cancelled transfer ends at
// once instead of at curl's next progress call.
CURLcode performCancellable(const std::shared_ptr<AssetDownloader::Shared>& s, CURL* curl) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    {
        // Published under the mutex so that cancel() can wake the poll. A cancel that came before
        // this is seen by the check at the top of the loop.
        std::lock_guard<std::mutex> lock(s->mutex);
        s->multi = multi;
    }
    CURLcode rc = CURLE_OK;
    int running = 1;
    while (running) {
        if (s->isCancelled()) {
            rc = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        // Sleeps until there is traffic, a wakeup or a second has passed. A wakeup sent just
        // before the poll is not lost, because curl makes the next poll return at once.
        if (running && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
    }
    // The transfer's own result is read before the handle is removed, as removal discards the
    // message. A cancelled transfer has none and keeps the code set above.
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) rc = msg->data.result;
    {
        // Cleared under the mutex before the cleanup, so that cancel() cannot wake a handle that
        // is already freed.
        std::lock_guard<std::mutex> lock(s->mutex);
        s->multi = nullptr;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return rc;
}
}  // namespace

// Sets finished on each way out of fetch(), under the mutex, so that a waiter cannot miss the
// change between its test and its sleep.
void AssetDownloader::work(std::shared_ptr<Shared> s) {
    fetch(s);
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->finished = true;
    }
    s->finishedChanged.notify_all();
}

// True when the worker is done or there is none, false on timeout. It does not join or deliver
// events; those still wait for the game thread.
bool AssetDownloader::waitForWorker(long timeoutMs) {
    if (!_shared || !_worker.joinable()) return true;
    std::unique_lock<std::mutex> lock(_shared->mutex);
    return _shared->finishedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                             [this] { return _shared->finished; });
}

// Runs on the worker. Unless it was cancelled, it posts exactly one closing event, as its last
// step.
void AssetDownloader::fetch(const std::shared_ptr<Shared>& s) {
    Download d{s, {}, {}};
    CURL* curl = curl_easy_init();
    if (!curl) {
        failNetwork(s, "cannot start a transfer");
        return;
    }
    // curl writes into this buffer during the transfer, so it must live until the handle is
    // cleaned up.
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, s->url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which does not go with transfers on a thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more fails the transfer, so an error page is not stored as the package.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, s->connectTimeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);  // a stall ends it early
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, s->transferTimeoutMs);
    // A stated length past the bound is refused before a byte is written; the rest is counted.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<uint64_t>(s->maxDownloadBytes, INT64_MAX)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &d);
    // The progress callback is called only with this switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
    postProgress(s, 0);
    CURLcode rc = performCancellable(s, curl);
    curl_easy_cleanup(curl);
    // Tested first, so that a cancelled run removes its file and posts nothing, whatever else went
    // wrong.
    if (s->isCancelled()) {
        dropPackage(*s);
        log("AssetDownloader: %s: cancelled", s->url.c_str());
        return;
    }
    // The particular causes are tested before rc, because a callback that refuses data leaves only
    // a general error there. CURLE_FILESIZE_EXCEEDED is curl's own refusal, when onData() may
    // never have run.
    if (s->overBound || rc == CURLE_FILESIZE_EXCEEDED) {
        failOverBound(s);
        return;
    }
    if (!d.writeFailed.empty()) {
        failPackageWrite(s, d.writeFailed);
        return;
    }
    if (d.headers.over()) {
        failNetwork(s, HeaderBound::reason());
        return;
    }
    if (rc != CURLE_OK) {
        failNetwork(s, errbuf[0] ? errbuf : curl_easy_strerror(rc));
        return;
    }
    // The close writes out what is still buffered, so a full disk may show only here, and the zip
    // must be complete before unpack() reads it.
    bool closed = std::fclose(s->out) == 0;
    s->out = nullptr;
    if (!closed) {
        failPackageWrite(s, std::strerror(errno));
        return;
    }
    // Marks the end of the download, not of the unpacking that follows.
    postProgress(s, 100);
    post(s, unpack(s) ? EventKind::SUCCESS : EventKind::ERROR, static_cast<int>(ErrorCode::UNCOMPRESS));
}

// The worker has already posted its closing event when this runs, so the join waits only for its
// last few steps.
void AssetDownloader::finish() {
    _busy = false;
    if (_worker.joinable()) _worker.join();
}

namespace {
void dispatch(const std::shared_ptr<AssetDownloader::Shared>& shared, EventKind kind, int value) {
    AssetDownloader* owner = shared->owner;
    // The owner is null after a cancel, a closing event or a newer start().
    if (!owner) return;
    owner->retain();  // the delegate may remove the downloader
    owner->handleEvent(static_cast<int>(kind), value);
    owner->release();
}
}  // namespace

// For a closing event the owner is cleared and the run finished before the delegate is called, so
// the delegate may call start() again from its callback.
void AssetDownloader::handleEvent(int kind, int value) {
    AssetDownloaderDelegate* delegate = _delegate;
    switch (static_cast<EventKind>(kind)) {
        case EventKind::PROGRESS:
            if (delegate) delegate->onProgress(value);
            break;
        case EventKind::ERROR:
            if (_shared) _shared->owner = nullptr;
            finish();
            if (delegate) delegate->onError(static_cast<ErrorCode>(value));
            break;
        case EventKind::SUCCESS:
            if (_shared) {
                _shared->owner = nullptr;
                // Stored only after a successful unpack and under the URL and version the run
                // began with, so a failed package is tried again at the next start().
                UserDefault::getInstance()->setStringForKey(versionKey(_shared->url).c_str(),
                                                            _shared->version);
                UserDefault::getInstance()->flush();
            }
            finish();
            if (delegate) delegate->onSuccess();
            break;
    }
}

}  // namespace engine
