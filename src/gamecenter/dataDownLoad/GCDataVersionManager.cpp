/*
 * Carries the data download from the version reply to the login's next step. init compares
 * db_version with the number stored under downLoadKey, then completes at once, stops at the memory
 * popup or leads to goDownLoad. From there the work is a loop: updateAssetsManager starts one
 * package, onSuccess records it, and nextUpdateVersion picks the next until nothing is outdated.
 * currentNo links these steps: it is 0 while the version list downloads and the number of the data
 * file in progress afterwards. A refused package or a download error ends in fail, which sets the
 * stored number back to 0.
 */
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "adaptor/GameAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/MyDevice.h"

namespace {

// The data version whose files are all in place. It is raised only when nothing outdated is left,
// and 0 means that nothing is confirmed.
const char* const kDownLoadKey = "downLoadKey";
// Stays set across restarts until a fresh version list has arrived and the reset in onSuccess has
// run.
const char* const kErrorKey = "downLoadFileErrorKey";
const char* const kListFolder = "downLoadDb/";

std::string clientText(int no) {
    return GCClientTextDb::getInstance()->getGameCenterText(no);
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// A reply member that is not a text reads as absent.
std::string replyText(const Json::Value& reply, const char* key) {
    // Looking up a key in a JSON array or number is an error in JsonCpp, so such a reply is turned
    // away first.
    if (!reply.isObject()) return std::string();
    const Json::Value& v = reply[key];
    return v.isString() ? v.asString() : std::string();
}

// A missing picture gives an empty sprite.
engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(GCCommonUtil::gcImageFilePath(2, file));
    return sprite ? sprite : engine::Sprite::create();
}

// The singleton whose data each data type number replaces (other numbers drop nothing), and the most
// its package may unpack to: what its reader reads, so that nothing is installed that the reader
// would then refuse; 0 where the unpacker's own bounds are the reader's (each entry within the
// largest data file, which the databases read).
struct Owner {
    int no;
    void (*drop)();
    uint64_t mostUnpacked;
};
const Owner kOwners[] = {
    {1, &DataDB::destroyInstance, 0},
    {3, &GCFranChiseDb::destroyInstance, 0},
    {8, &DownDic::destroyInstance, DownDic::kMaxFileBytes},
    {22, &GCTextDb::destroyInstance, 0},
};

static_assert(DownDic::kMaxFileBytes <= engine::FileUtils::kMaxDataFileBytes,
              "the dictionary's bound is the tighter one");

void dropOwner(int no) {
    for (const Owner& owner : kOwners)
        if (owner.no == no) owner.drop();
}

// The version list downloads under number 0, which has no row in the table, so it gets 0 here as
// well.
uint64_t mostUnpackedFor(int no) {
    for (const Owner& owner : kOwners)
        if (owner.no == no) return owner.mostUnpacked;
    return 0;
}

// Every package is a part of the download whose size the reply states: one that weighs more than
// that, with a quarter and 1 MiB to spare, is refused, and no bound passes the downloader's ceiling.
// A size that is absent, not above 0 or past an int leaves the ceiling. What a package unpacks to is
// the unpacker's to bound, by what the package says it holds: a zip shrinks a database many times.
uint64_t packageBound(const std::string& stated) {
    const uint64_t ceiling = engine::AssetDownloader::kDefaultMaxDownloadBytes;
    // strtoll sets errno on overflow but does not clear it on success; a stale ERANGE would send a
    // valid size to the ceiling.
    errno = 0;
    const long long size = std::strtoll(stated.c_str(), nullptr, 10);
    // Text without leading digits parses as 0 and takes this exit too. The upper limit also keeps
    // the sum below far from overflow.
    if (errno == ERANGE || size <= 0 || size > INT_MAX) return ceiling;
    const uint64_t bytes = static_cast<uint64_t>(size);
    // A stated 8000000 gives 8000000 + 2000000 + 1048576 = 11048576 bytes, or the ceiling if that
    // is lower.
    return std::min<uint64_t>(bytes + bytes / 4 + (1u << 20), ceiling);
}

}  // namespace

// The caller gets a layer even when there was nothing to download: init then runs complete itself,
// so the login's completeDataVersion can be called before create returns.
GCDataVersionManager* GCDataVersionManager::create(engine::Node* parent, const Json::Value& reply) {
    auto* layer = new GCDataVersionManager();
    if (!layer->init(parent, reply)) {
        // If init stopped before reading the screen setting, keepScreenOnRestored still has its
        // initial true and the destructor changes nothing on the device.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GCDataVersionManager::~GCDataVersionManager() {
    // Also when a failure's restart destroys the screen; not once the device bridge is gone.
    if (MyDevice::hasInstance()) restoreKeepScreenOn();
}

bool GCDataVersionManager::init(engine::Node* parentNode, const Json::Value& reply) {
    if (!engine::LayerColor::init()) return false;
    parent = parentNode;
    currentNo = 0;
    // An absent db_version becomes 0, which is not above the stored number, so without the error
    // flag no download starts.
    serverDataVersion = std::atoi(replyText(reply, "db_version").c_str());
    const std::string statedSize = replyText(reply, "data_size");
    dataSize = std::atoi(statedSize.c_str());
    // Both values come from the same text: dataSize feeds the memory check, packageLimit the
    // downloader.
    packageLimit = packageBound(statedSize);
    listUrl = replyText(reply, "db_url");
    const int key = store()->getIntegerForKey(kDownLoadKey, 0);

    MyDevice* device = MyDevice::getInstance();
    // Read before the setting is changed below; this is the value restoreKeepScreenOn puts back.
    keepScreenOnBefore = device->isKeepScreenOn();
    keepScreenOnRestored = false;
    device->setKeepScreenOn(true);

    const std::string list =
        FileManager::getInstance()->getWritablePath() + "files/" + kListFolder + "DataVersionDb";
    // A stored version with no list file behind it means the installed state can't be compared, so
    // it is handled like an earlier error. With key 0 there is no such claim to check.
    if (key > 0 && !engine::FileUtils::getInstance()->isFileExist(list)) {
        store()->setBoolForKey(kErrorKey, true);
        store()->flush();
    }
    const bool error = store()->getBoolForKey(kErrorKey, false);
    // The stored number is cleared before anything is downloaded, so an interruption still leads
    // to a full check at the next start. The local key keeps its old value, which is why the
    // comparison below tests error as well.
    if (error) {
        store()->setIntegerForKey(kDownLoadKey, 0);
        store()->flush();
        // This downloader is not started; it serves only to delete the version kept for the list's
        // address.
        engine::AssetDownloader* clearing = engine::AssetDownloader::create();
        addChild(clearing);
        clearing->setPackageUrl(listUrl);
        clearing->deleteVersion();
        store()->flush();
    }
    // With 12 stored, a server version of 12 or 11 completes here and 13 goes on. With the error
    // flag set even 12 goes on.
    if (serverDataVersion <= key && !error) {
        complete();
        return true;
    }
    // Still a success for create: the layer has to exist to carry the popup.
    if (checkMemorySize(dataSize)) return true;
    if (edition::is(edition::Global) && device->getNetworkState() == 1) {
        goDownLoad();
        return true;
    }
    // The first callback leaves the game and the second starts the download, so the callbacks must
    // keep this order.
    GCPopUp* question = GCPopUp::createWithButtonMsg(
        clientText(8), clientText(9), clientText(10), [this] { exitGame(); }, [this] { goDownLoad(); });
    if (question) {
        question->removeKeyBackManager();
        addChild(question);
    }
    return true;
}

// Compares the stated download size, not what the packages unpack to. An equal amount passes, and
// an absent data_size counts as 0.
bool GCDataVersionManager::checkMemorySize(int size) {
    // The host reports bytes in 64 bits: several gigabytes do not fit an int.
    if (static_cast<int64_t>(size) <= MyDevice::getInstance()->getAvailableMemory()) return false;
    GCPopUp* popup = GCPopUp::create(clientText(7), [this] { exitGame(); });
    if (popup) {
        popup->removeKeyBackManager();
        addChild(popup);
    }
    return true;
}

void GCDataVersionManager::goDownLoad() {
    // One downloader serves the list and every data file. The byte limit is set once here and
    // applies to each package separately; address, folder and unpack limit are set per package.
    downloader = engine::AssetDownloader::create();
    downloader->setDelegate(this);
    downloader->setMaxDownloadBytes(packageLimit);
    addChild(downloader);

    const float width = getContentSize().width;
    engine::Sprite* background = picture("bg_progress_gaugebar.png");
    background->setPosition(engine::Vec2(width / 2, 85));
    addChild(background);
    gauge = engine::ProgressTimer::create(picture("progress_gaugebar.png"));
    gauge->setType(engine::ProgressTimer::Type::BAR);
    // A midpoint at x 0 and a change rate of (1, 0) make the bar grow from left to right at full
    // height.
    gauge->setMidpoint(engine::Vec2(0, 0.5f));
    gauge->setBarChangeRate(engine::Vec2(1, 0));
    gauge->setPercentage(0);
    const engine::Size& back = background->getContentSize();
    // The gauge is a child of the background, so it is centred in the background's own
    // coordinates.
    gauge->setPosition(engine::Vec2(back.width / 2, back.height / 2));
    background->addChild(gauge);

    statusLabel = engine::Label::createWithTTF(clientText(14), "fonts/GodoB.ttf", 48);
    statusLabel->setPosition(engine::Vec2(width / 2, 220));
    GCCommonUtil::setLabelFontDefinition(statusLabel, LabelTypeManager::getInstance()->preset(5));
    addChild(statusLabel);

    // currentNo is still 0 from init, which marks this first package as the version list.
    updateAssetsManager(clientText(1), listUrl, kListFolder, serverDataVersion);
}

// Global puts the status words before the title, the other editions put the title first. The label
// does not exist until goDownLoad has built it.
void GCDataVersionManager::showStatus(int no) {
    if (!statusLabel) return;
    const std::string words = clientText(no);
    statusLabel->setString(edition::is(edition::Global)
                               ? fmtStr("%s %s", words.c_str(), currentTitle.c_str())
                               : fmtStr("%s %s", currentTitle.c_str(), words.c_str()));
}

void GCDataVersionManager::updateAssetsManager(const std::string& title, const std::string& url,
                                               const std::string& folder, int version) {
    // Reset for each package, so that status 12 can appear once for every one of them.
    fullShown = false;
    if (gauge) gauge->setPercentage(0);
    currentTitle = title;
    showStatus(11);
    downloader->deleteVersion();
    downloader->setPackageUrl(url);
    downloader->setVersion(fmtStr("%d", version));

    // The downloader starts nothing, and reports nothing, without ".zip" in the address (the
    // version is always a decimal text here); an unsafe folder is refused before anything is removed.
    if (!isSafeRelativePath(folder) || url.find(".zip") == std::string::npos) {
        engine::logLevel(engine::LogLevel::Warn, "%s function:%s line:%d refused package %s folder %s",
                         engine::sourcePath(__FILE__), __func__, __LINE__, url.c_str(), folder.c_str());
        // No callback would follow a package that is not started, so the failure has to be raised
        // here or the screen would wait without end.
        fail();
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = FileManager::getInstance()->getWritablePath() + "files/";
    files->createDirectory(root);
    const std::string path = root + folder;
    // Emptied first so that files of the previous package do not stay beside the new ones. If the
    // game stops while the list's folder is empty, init finds the list missing at the next start
    // and sets the error flag.
    files->removeDirectory(path);
    files->createDirectory(path);
    engine::log("data path %s", path.c_str());

    downloader->setStoragePath(path);
    // Depends on currentNo, which init or isUpdateVersion must have set before this call.
    downloader->setMaxUnpackedBytes(mostUnpackedFor(currentNo));
    downloader->deleteVersion();
    downloader->start();
}

void GCDataVersionManager::onProgress(int percent) {
    // The flag keeps repeated reports of 100 from rewriting the label.
    if (percent > 99 && !fullShown) {
        fullShown = true;
        showStatus(12);
    }
    if (gauge) gauge->setPercentage(static_cast<float>(percent));
}

void GCDataVersionManager::onSuccess() {
    showStatus(13);
    // The first success is the version list; later ones are data files and skip this block.
    if (!listsReady) {
        // The reset waits until the new list has arrived, and the flag is cleared after it. A
        // failure before this point therefore leaves the flag set for the next start.
        if (store()->getBoolForKey(kErrorKey, false)) {
            GCDataVersionResetManager* reset = GCDataVersionResetManager::create();
            addChild(reset);
            reset->reset();
            store()->setBoolForKey(kErrorKey, false);
            store()->flush();
        }
        installed = GCDataUpdateInfoManager::create();
        addChild(installed);
        offered = GCDataUpdateInfoManager::create();
        addChild(offered);
        offered->logDataUpdateInfo();
        installed->loadCurrentData();
        listsReady = true;
    }
    // Does nothing for the list, because currentNo is 0.
    updateDataVersion();
    // The next package starts half a second later, outside the downloader's callback. The wait is
    // an action of this layer and ends with it.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { nextUpdateVersion(); })));
}

// The scan in isUpdateVersion can move past this file only once installed holds a version no lower
// than the offered one. The singleton is dropped last, after both records are updated.
void GCDataVersionManager::updateDataVersion() {
    if (currentNo == 0) return;
    offered->saveData(currentNo);
    installed->changeData(currentNo, offered->getDataUpdateInfo(currentNo));
    dropOwner(currentNo);
}

// Also stores its result in currentNo, on which updateAssetsManager and updateDataVersion rely.
// With file 1 at version 3 and file 3 at 5 installed, and 3 and 6 offered, it returns 3. A number
// found in only one of the two lists is passed over.
int GCDataVersionManager::isUpdateVersion() {
    currentNo = 0;
    if (!installed || !offered) return 0;
    for (const GCDataUpdateInfo& mine : installed->list()) {
        for (const GCDataUpdateInfo& listed : offered->list()) {
            if (listed.no != mine.no) continue;
            if (mine.version < listed.version) currentNo = mine.no;
            // The first entry with the same number decides, even if the offered list repeats it.
            break;
        }
        if (currentNo != 0) break;
    }
    return currentNo;
}

void GCDataVersionManager::nextUpdateVersion() {
    engine::log("NEXT UPDATE VERSION");
    if (const int no = isUpdateVersion()) {
        const GCDataUpdateInfo next = offered->getDataUpdateInfo(no);
        updateAssetsManager(next.title, next.url, next.folder, next.version);
        return;
    }
    // Written only when no file is outdated. A stop halfway keeps the older number, so the next
    // start compares again.
    store()->setIntegerForKey(kDownLoadKey, serverDataVersion);
    store()->flush();
    complete();
}

void GCDataVersionManager::onError(ErrorCode) {
    fail();
}

// Leaves the error flag as it is: setting the number to 0 makes any server version above 0
// download again, without asking for the reset.
void GCDataVersionManager::fail() {
    store()->setIntegerForKey(kDownLoadKey, 0);
    store()->flush();
    GCPopUp* popup = GCPopUp::createWithButtonMsg(clientText(15), clientText(3), [this] { restartGame(); });
    if (popup) {
        popup->removeKeyBackManager();
        addChild(popup);
    }
}

// A parent that is null or not a LoginLayer is simply not told. When init calls this the layer has
// no parent yet, so the removal is left to an action.
void GCDataVersionManager::complete() {
    engine::log("complete!");
    restoreKeepScreenOn();
    if (auto* login = dynamic_cast<LoginLayer*>(parent)) login->completeDataVersion();
    runAction(engine::RemoveSelf::create());
}

void GCDataVersionManager::restoreKeepScreenOn() {
    // complete, restartGame and the destructor all come here. A second restore could overwrite a
    // setting changed in the meantime.
    if (keepScreenOnRestored) return;
    keepScreenOnRestored = true;
    MyDevice::getInstance()->setKeepScreenOn(keepScreenOnBefore);
}

void GCDataVersionManager::exitGame() {
    GCCommonUtil::exitGame();
}

void GCDataVersionManager::restartGame() {
    restoreKeepScreenOn();
    GameAdaptor::GoLogin();
}
