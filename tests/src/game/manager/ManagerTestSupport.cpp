#include "host/ScriptedHost.h"
#include "ManagerTestSupport.h"

#include "engine/2d/Image.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/AwardFilterManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/BuddySortManager.h"
#include "game/manager/CaptureManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/manager/HelpManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/NextBuddyManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureDBFile.h"
#include "game/manager/PictureManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"

namespace gametest {

void resetManagers(int64_t clockNow, const std::string& extraSql) {
    // A fresh scripted host answers the device bridge (local pushes among others).
    host::ScriptedHost::reset();
    PictureDB::destroyInstance();
    PictureDBFile::destroyInstance();
    PictureManager::destroyInstance();
    CaptureManager::destroyInstance();
    BuddyManager::destroyInstance();
    NextBuddyManager::destroyInstance();
    AwardManager::destroyInstance();
    ClientAwardManager::destroyInstance();
    AlbaManager::destroyInstance();
    HelpManager::destroyInstance();
    AwardFilterManager::destroyInstance();
    BuddyFilterManager::destroyInstance();
    ShopFilterManager::destroyInstance();
    BuddySortManager::destroyInstance();
    InvenSortManager::destroyInstance();
    ShopSortManager::destroyInstance();
    LevelUpShopManager::destroyInstance();
    PackageAndLevelUpShopManager::destroyInstance();
    LocalPushManager::destroyInstance();
    CoolTimeAdCookItemManager::destroyInstance();
    ObjectAdManager::destroyInstance();
    CashBonusManager::destroyInstance();
    GiftBonusManager::destroyInstance();
    EventCouponManager::destroyInstance();
    resetState(clockNow, extraSql);
    engine::TextureCache::getInstance()->removeAllTextures();
    auto* fu = engine::FileUtils::getInstance();
    for (const char* f : {"PictureDbNoFile", "PictureDbNoFile.tmp", "PictureDb", "screenshot.png"}) {
        if (fu->isFileExist(writableDir() + f)) fu->removeFile(writableDir() + f);
    }
    for (const char* d : {"pictures/", "screenshot/", "PictureDbNoFile.tmp"}) {
        if (fu->isDirectoryExist(writableDir() + d)) fu->removeDirectory(writableDir() + d);
    }
}

std::vector<unsigned char> pngBytes(int w, int h, unsigned char red) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = 10;
        rgba[i + 2] = 20;
        rgba[i + 3] = 255;
    }
    engine::Image* image = new engine::Image();
    image->initWithRawData(rgba.data(), w, h);
    const std::string path = writableDir() + "test_picture.png";
    image->saveToFile(path);
    image->release();
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    engine::FileUtils::getInstance()->removeFile(path);
    return std::vector<unsigned char>(data.begin(), data.end());
}

}  // namespace gametest
