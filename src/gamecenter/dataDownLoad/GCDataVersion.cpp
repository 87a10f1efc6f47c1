/*
 * Loads the list of data packages from a downloaded database and keeps their installed version
 * numbers in the settings store. GCDataUpdateInfoManager copies the rows into its own records when
 * built; changes to those records reach the store through saveData. Reset and copy both run
 * forEachPackage, which saves the versions, points the downloader at each package in turn and then
 * writes "downLoadKey". It ends by discarding the shared database instance, so the next reader
 * opens the file again.
 */
#include "gamecenter/dataDownLoad/GCDataVersion.h"

#include "base/util/FileManager.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"

namespace {

int storedVersion(const GCDataUpdateInfo& info) {
    return engine::UserDefault::getInstance()->getIntegerForKey(info.versionKey.c_str(), 0);
}

// Null when init fails, with the node already deleted.
template <class T>
T* created(T* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// An info manager and a downloader as children of the node; `each` runs on the downloader for
// every record with its package address set; then "downLoadKey" := key and the instance goes.
template <class Each>
void forEachPackage(engine::Node* owner, bool saveListed, int key, Each each) {
    GCDataUpdateInfoManager* info = GCDataUpdateInfoManager::create();
    owner->addChild(info);
    // A listed version 12 is stored as 12 when saveListed is true and as 0 otherwise.
    if (!saveListed) info->resetData();
    info->saveData();
    engine::AssetDownloader* downloader = engine::AssetDownloader::create();
    owner->addChild(downloader);
    for (const GCDataUpdateInfo& record : info->list()) {
        // Comes before each, since the version calls on the downloader take no address.
        downloader->setPackageUrl(record.url);
        each(downloader, record);
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->flush();
    // Written after the versions have been flushed, so an interruption here cannot leave a new key
    // beside old versions.
    store->setIntegerForKey("downLoadKey", key);
    store->flush();
    GCDataVersionDb::destroyInstance();
}

}  // namespace

GCDataVersionDb::GCDataVersionDb() {
    engine::log("----------------START DATADB----------------");
    const std::string path =
        FileManager::getInstance()->getWritablePath() + "files/" + "downLoadDb/" + "DataVersionDb";
    // A missing list is not created: its absence is what the download screen checks.
    openInMemory(path, false);
    engine::log("----------------END TEXTDB----------------");
}

void GCDataVersionDb::createUpdateList(std::vector<GCDataUpdateInfo>& list) {
    if (!loadList("SELECT * FROM dataVersionDb ORDER BY no", list))
        GAME_ASSERT(false, "dataVersionDb not loaded");
}

GCDataUpdateInfoManager* GCDataUpdateInfoManager::create() {
    return created(new GCDataUpdateInfoManager());
}

GCDataUpdateInfoManager::GCDataUpdateInfoManager() {
    // The records are copies, so destroying the database instance later leaves this list usable.
    GCDataVersionDb::getInstance()->createUpdateList(_list);
}

GCDataUpdateInfoManager::~GCDataUpdateInfoManager() {
    GCDataVersionDb::destroyInstance();
}

void GCDataUpdateInfoManager::loadCurrentData() {
    for (GCDataUpdateInfo& record : _list) record.version = storedVersion(record);
}

void GCDataUpdateInfoManager::resetData() {
    for (GCDataUpdateInfo& record : _list) record.version = 0;
}

void GCDataUpdateInfoManager::changeData(int no, const GCDataUpdateInfo& info) {
    // The copy includes info.no, so a record may get another number. Duplicates are all replaced;
    // the store is untouched until saveData.
    for (GCDataUpdateInfo& record : _list)
        if (record.no == no) record = info;
}

void GCDataUpdateInfoManager::saveData(int no) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A number not in the list writes nothing, yet the store is still flushed.
    for (const GCDataUpdateInfo& record : _list)
        if (record.no == no) store->setIntegerForKey(record.versionKey.c_str(), record.version);
    store->flush();
}

void GCDataUpdateInfoManager::saveData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const GCDataUpdateInfo& record : _list)
        store->setIntegerForKey(record.versionKey.c_str(), record.version);
    store->flush();
}

GCDataUpdateInfo GCDataUpdateInfoManager::getDataUpdateInfo(int no) const {
    for (const GCDataUpdateInfo& record : _list)
        if (record.no == no) return record;
    // An unknown number yields number 0, version 0 and empty strings, not an error.
    return GCDataUpdateInfo();
}

void GCDataUpdateInfoManager::logDataUpdateInfo() const {
    engine::log("---------------LOG DATAUPDATE INFO-----------------");
    for (const GCDataUpdateInfo& record : _list) {
        engine::log("flag = %d", record.no);
        engine::log("version %d", record.version);
        // Logged beside the record's version, which may differ until loadCurrentData or saveData
        // has run.
        engine::log("curr version %d", storedVersion(record));
        engine::log("memorySize %d", record.memorySize);
        engine::log("url = %s", record.url.c_str());
    }
    engine::log("---------------LOG DATAUPDATE INFO-----------------");
}

GCDataVersionResetManager* GCDataVersionResetManager::create() {
    return created(new GCDataVersionResetManager());
}

void GCDataVersionResetManager::reset() {
    forEachPackage(this, false, 0,
                   [](engine::AssetDownloader* d, const GCDataUpdateInfo&) { d->deleteVersion(); });
}

GCDataVersionCopyManager* GCDataVersionCopyManager::create() {
    return created(new GCDataVersionCopyManager());
}

void GCDataVersionCopyManager::copy(int version) {
    // The listed versions are saved as they stand; the downloader takes the same number as text,
    // so version 12 is stored as "12".
    forEachPackage(this, true, version, [](engine::AssetDownloader* d, const GCDataUpdateInfo& record) {
        d->setStoredVersion(std::to_string(record.version));
    });
}
