// Fixture of the dinner play tests: the event tab fixture with dinner event 2 held running, the
// player's stock (a store area with a keep stand holding three of food 101), 50 rubies, and the
// dinner replies of tests/data/jpevent queued per script.
#pragma once

#include <string>

#include "JpEventTabFixture.h"
#include "base/util/FileManager.h"
#include "engine/2d/MenuItem.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfo.h"
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfoListItem.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "support/TestPaths.h"

namespace dinnertest {

constexpr int kEventNo = 2;
constexpr int kStockFood = 101;

// A store area whose only object is one keep stand with three of food 101.
class StockArea : public Area {
public:
    StockArea() {
        no = 2;
        engine::Layer::init();
        keep = FixedObject::create(6101, 61, 8, 1, 1, false);
        keep->retain();
        keep->setFood(kStockFood, 3);
        objectList.push_back(keep);
    }
    ~StockArea() override {
        objectList.clear();
        keep->release();
    }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
    FixedObject* keep = nullptr;
};

}  // namespace dinnertest

class JpEventDinnerFixture : public JpEventTabFixture {
protected:
    using Card = JpEventSubTabLayerDinnerFoodInfoListItem;
    using Sub = JpEventSubTabLayerDinnerFoodInfo;

    void SetUp() override {
        JpEventTabFixture::SetUp();
        // The framework texts of the countdowns.
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(texts);
        ASSERT_TRUE(FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb",
                                                         texts + "GCDownDb"));
        GCTextDb::destroyInstance();
        area = new dinnertest::StockArea();
        AreaManager::getInstance()->addArea(area);
        PlayerUser::getInstance()->setRuby(50);
    }
    void TearDown() override {
        JpEventTabFixture::TearDown();
        AreaManager::getInstance()->removeArea(area);
        area->release();
    }

    static std::string script(const char* name) { return std::string("52_") + name + ".php"; }
    // The info reply with its food states (slot 0 to 3, with the helpers' ids).
    static Json::Value info(const std::vector<int>& states = {1, 1, 1, 1}) {
        Json::Value v = reply("dinner_info.json");
        for (Json::Value::ArrayIndex i = 0; i < v["food"].size() && i < states.size(); ++i)
            v["food"][i]["state"] = std::to_string(states[i]);
        return v;
    }
    // The script's reply from now on.
    void answer(const std::string& script, const Json::Value& v) { setReplies(script, {v}); }
    // The sub-tab on the scene after its info reply.
    Sub* open(const Json::Value& infoReply = info(), bool isNew = false) {
        hold(dinnertest::kEventNo, 2, isNew);
        answer(script("event_info"), infoReply);
        return enter(Sub::create(dinnertest::kEventNo));
    }
    // Presses a button as a tap on it would.
    static void press(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The last message box on the scene, or null.
    BasePopupLayer* lastBox() const {
        BasePopupLayer* found = nullptr;
        for (engine::Node* c : scene->getChildren())
            if (auto* b = dynamic_cast<BasePopupLayer*>(c)) found = b;
        return found;
    }
    template <class T>
    T* lastOnScene() const {
        T* found = nullptr;
        for (engine::Node* c : scene->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) found = t;
        return found;
    }
    int boxes() const { return countOnScene<BasePopupLayer>(); }
    static std::vector<int> states(Sub* tab) {
        std::vector<int> out;
        for (Card* c : tab->getCards()) out.push_back(c->getHelpState());
        return out;
    }
    static bool shown(engine::Node* n) {
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }

    dinnertest::StockArea* area = nullptr;
};
