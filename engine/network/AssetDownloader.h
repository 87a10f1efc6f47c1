// Downloads a zip package and unpacks it into a storage folder, on a worker thread; the delegate
// hears of progress, success and errors on the game thread.
//
// start(): without a version text, or without ".zip" in the package URL, nothing happens. When the
// version stored for the URL (settings key "current-version-code" + URL) equals the version text,
// the delegate gets NO_NEW_VERSION. Otherwise the package is fetched with progress in whole percents
// 0-100, unpacked, the version stored, and onSuccess() called. Entries whose path is absolute or
// climbs out of the folder make the archive refused (UNCOMPRESS); nothing is written outside it.
//
// The package is fetched to a file beside the storage folder and unpacked through a staging folder
// beside it too, so no entry name meets the downloader's own files; a damaged archive or one that
// unpacks to more than the limit, the free space or the bounds of its entries (see unzipIntoFolder)
// leaves the folder unchanged. A package longer than the download
// bound fails (NETWORK) as soon as it passes it, or before anything is written when its stated length
// does, and its file is removed. A transfer has a whole-transfer deadline, and releasing the downloader
// cancels its transfer at once.
//
// Test mode: packages come from local files registered per URL, with no thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/Node.h"
#include "engine/network/Unzip.h"

namespace engine {

class AssetDownloaderDelegate {
public:
    enum class ErrorCode { CREATE_FILE, NETWORK, NO_NEW_VERSION, UNCOMPRESS };
    virtual ~AssetDownloaderDelegate() = default;
    virtual void onError(ErrorCode errorCode) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

class AssetDownloader : public Node {
public:
    using ErrorCode = AssetDownloaderDelegate::ErrorCode;

    static AssetDownloader* create(const std::string& packageUrl = "", const std::string& version = "",
                                   const std::string& storagePath = "");
    using Node::init;
    bool init(const std::string& packageUrl, const std::string& version, const std::string& storagePath);
    ~AssetDownloader() override;

    void setDelegate(AssetDownloaderDelegate* delegate) { _delegate = delegate; }
    AssetDownloaderDelegate* getDelegate() const { return _delegate; }
    void setPackageUrl(const std::string& url) { _packageUrl = url; }
    const std::string& getPackageUrl() const { return _packageUrl; }
    void setVersion(const std::string& version) { _version = version; }
    const std::string& getVersion() const { return _version; }
    // The folder the package is unpacked into; a missing "/" at the end is added.
    void setStoragePath(const std::string& path);
    const std::string& getStoragePath() const { return _storagePath; }
    void setConnectionTimeout(int seconds) { _connectTimeout = seconds > 0 ? seconds : 0; }
    // Longest time for the whole transfer, connection included (default 300 s).
    void setTransferTimeoutMs(long ms) { _transferTimeoutMs = ms > 0 ? ms : 1; }
    long getTransferTimeoutMs() const { return _transferTimeoutMs; }
    // Largest package fetched, in bytes; 0 (the default) means kDefaultMaxDownloadBytes.
    void setMaxDownloadBytes(uint64_t bytes) { _maxDownloadBytes = bytes; }
    uint64_t getMaxDownloadBytes() const { return _maxDownloadBytes; }
    // A package weighs at most what it may unpack to (a stored one about that).
    static constexpr uint64_t kDefaultMaxDownloadBytes = kMaxUnpackedBytes;
    // Largest total unpacked size; 0 (the default) means the unpacker's ceiling, kMaxUnpackedBytes,
    // whatever the download bound: what a package unpacks to is bounded by what it says it holds.
    void setMaxUnpackedBytes(uint64_t bytes) { _maxUnpackedBytes = bytes; }
    uint64_t getMaxUnpackedBytes() const { return _maxUnpackedBytes; }
    // The file the package is fetched to, beside the storage folder.
    static std::string packageFilePath(const std::string& storagePath);

    void start();
    bool isDownloading() const { return _busy; }
    // Blocks until the background fetch has queued its last report for the game thread, or the
    // wall-clock limit passes (test and tool use; the reports still need a frame step). True when
    // no fetch is running.
    bool waitForWorker(long timeoutMs);

    // The version stored for the current package URL ("" when none).
    std::string getStoredVersion() const;
    void setStoredVersion(const std::string& version);
    // Forgets the stored version of the current package URL.
    void deleteVersion();
    static std::string versionKey(const std::string& packageUrl) {
        return "current-version-code" + packageUrl;
    }

    // Test mode: no network; a package URL is answered with the local file registered for it, and an
    // unregistered URL fails with NETWORK.
    static void setTestMode(bool on);
    static bool isTestMode();
    static void setLocalPackage(const std::string& packageUrl, const std::string& localZipPath);
    // Clears the registered files and the pace.
    static void clearLocalPackages();
    // Test mode: each local package arrives over this many frames, a share of it and a progress
    // report a frame, as a transfer would (0, the default: the whole package at once).
    static void setLocalPackageFrames(int frames);
    // Stops every download and drops the reports not yet delivered (driver use, between tests).
    static void cancelAll();

    // Game-thread end of the worker's reports (internal).
    void handleEvent(int kind, int value);
    struct Shared;

private:
    void finish();
    void cancel();
    void runLocal(const std::string& source);
    static void work(std::shared_ptr<Shared> shared);
    static void fetch(const std::shared_ptr<Shared>& shared);

    AssetDownloaderDelegate* _delegate = nullptr;
    std::string _packageUrl, _version, _storagePath;
    int _connectTimeout = 30;
    long _transferTimeoutMs = 300000;
    uint64_t _maxDownloadBytes = 0;
    uint64_t _maxUnpackedBytes = 0;
    bool _busy = false;
    std::shared_ptr<Shared> _shared;
    std::thread _worker;
};

}  // namespace engine
