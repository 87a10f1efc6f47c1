// The data-file download screen: a transparent layer that the login screen puts over itself with
// the version-check reply. It compares the server's data version with the stored one, checks the
// free memory, asks when the edition wants a question, then downloads the version list and every
// outdated data file one after the other, with a gauge and a status line. Each installed file is
// recorded at once and the singleton that owns its data is dropped. A package longer than the
// reply's data size (with a margin) is a failure. Any failure offers only a restart of the login;
// the host's keep-screen-on setting is restored whenever the screen ends.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "engine/network/AssetDownloader.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine
class GCDataUpdateInfoManager;

class GCDataVersionManager : public engine::LayerColor, public engine::AssetDownloaderDelegate {
public:
    static GCDataVersionManager* create(engine::Node* parent, const Json::Value& reply);
    ~GCDataVersionManager() override;

    void onSuccess() override;
    void onProgress(int percent) override;
    void onError(ErrorCode errorCode) override;

    using engine::LayerColor::init;
    bool init(engine::Node* parent, const Json::Value& reply);
    // True when the memory is too small, after showing the memory popup.
    bool checkMemorySize(int size);
    void goDownLoad();
    void updateAssetsManager(const std::string& title, const std::string& url, const std::string& folder,
                             int version);
    void updateDataVersion();
    // `no` of the first outdated file, or 0.
    int isUpdateVersion();
    void nextUpdateVersion();
    void complete();
    void exitGame();
    void restartGame();

    engine::Label* getStatusLabel() const { return statusLabel; }
    engine::ProgressTimer* getGauge() const { return gauge; }

private:
    GCDataVersionManager() = default;
    // "downLoadKey" := 0 and the popup whose only button restarts the login.
    void fail();
    void showStatus(int clientText);
    void restoreKeepScreenOn();

    bool listsReady = false;
    int serverDataVersion = 0;
    int dataSize = 0;
    std::string listUrl;
    std::string currentTitle;
    engine::Label* statusLabel = nullptr;
    engine::Node* parent = nullptr;
    engine::AssetDownloader* downloader = nullptr;
    GCDataUpdateInfoManager* installed = nullptr;
    GCDataUpdateInfoManager* offered = nullptr;
    engine::ProgressTimer* gauge = nullptr;
    int currentNo = 0;
    bool fullShown = false;
    bool keepScreenOnBefore = false;
    bool keepScreenOnRestored = true;
    // The most a package may weigh and unpack to, from the stated data size.
    uint64_t packageLimit = engine::AssetDownloader::kDefaultMaxDownloadBytes;
};
