// Fixture of the storage list and storage window tests: the shop windows' fixture (sample data, UI
// sheets, the loopback game server) with the storage sheets loaded, an area double of the test's
// figures as the current area, empty object and background storages and sort type 0.
#pragma once

#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/manager/AreaManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/ui/inven/InvenListItem.h"
#include "game/ui/inven/ObjectInvenItemLayer.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"

namespace storagetest {

// The current area with the figures the storage windows read.
class FiguresArea : public selecttest::AreaDouble {
public:
    FiguresArea(int areaNo, int type) : AreaDouble(areaNo, type, 10, false, false) {}
    void setFigures(int purity, int popularity, int cook, int maxCook, int keep, int maxKeep) {
        purify = purity;
        popular = popularity;
        cookStandNum = cook;
        maxCookStandNum = maxCook;
        keepStandNum = keep;
        maxKeepStandNum = maxKeep;
    }
    void setFull(bool cook, bool keep) {
        isCookStandFull = cook;
        isKeepStandFull = keep;
    }
    void setPurify(int purity) { purify = purity; }
};

class StorageFixture : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        for (const char* sheet :
             {"ui_image/ui_inven.plist", "ui_image/ui_inven_lang.plist", "ui_image/ui_popupetc.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        useArea(2, 2);
        objects()->clear();
        backgrounds()->clear();
        InvenSortManager::getInstance()->setType(0);
        AwardManager::getInstance()->setAwardList({});
        now = static_cast<long>(engine::Clock::now());
    }
    void TearDown() override {
        for (engine::Node* n : kept) n->release();
        kept.clear();
        AreaManager::getInstance()->clear();
        if (area) area->release();
        area = nullptr;
        ShopWindowFixture::TearDown();
    }
    // A new area double of that number and type as the only and current area.
    void useArea(int no, int type) {
        AreaManager::getInstance()->clear();
        if (area) area->release();
        area = new FiguresArea(no, type);
        AreaManager::getInstance()->addArea(area);
        AreaManager::getInstance()->setCurrArea(area);
    }
    template <class T>
    T* keep(T* node) {
        if (node) {
            node->retain();
            kept.push_back(node);
        }
        return node;
    }
    static InvenObjectManager* objects() { return InvenObjectManager::getInstance(); }
    static InvenBackgroundManager* backgrounds() { return InvenBackgroundManager::getInstance(); }
    static void hold(int no, long endTime = 0, int count = 1) { objects()->setNum(no, endTime, count); }
    // The numbers of the cards in the strip, in order.
    static std::vector<int> shown(const InvenStorageList* list) {
        std::vector<int> out;
        for (engine::ui::Widget* item : list->getListView()->getItems())
            if (InvenListItem* card = InvenStorageList::cardOf(item)) out.push_back(card->getNo());
        return out;
    }
    // The numbers of the cards in the order they were made.
    static std::vector<int> made(const InvenStorageList* list) {
        std::vector<int> out;
        for (engine::ui::Layout* item : list->getItems())
            if (InvenListItem* card = InvenStorageList::cardOf(item)) out.push_back(card->getNo());
        return out;
    }
    static int sounds(int no) {
        char name[32];
        snprintf(name, sizeof name, "effect_%03d.ogg", no);
        return popuptest::count("audio", name);
    }

    FiguresArea* area = nullptr;
    std::vector<engine::Node*> kept;
    long now = 0;
};

}  // namespace storagetest
