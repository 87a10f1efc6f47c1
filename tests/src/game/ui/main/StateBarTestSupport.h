// Shared set-up of the object state bar and level-up popup tests: the shop window fixture (the
// packaged tree with its sample data, generated sheets and icons) with a fixed clock, objects of
// the sample rows, a recording delegate, and an area double that says how many enchant buildings
// stand and how fast guests come.
#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/main/ObjectStateBar.h"
#include "src/game/ui/control/ShopWindowFixture.h"

namespace statebartest {

constexpr int64_t kNow = 1700000000;

// Sample rows.
enum : int {
    kField = 110010100,      // wheat field, type 11
    kScarecrow = 340010100,  // farm decoration, purity 2
    kAdBoard = 310020100,    // farm building, function type 15 (video reward)
    kGrill = 510010100,      // cook station with an enchant record, part-timers allowed
    kBurgerKeep = 610010100,
    kTable = 720010100,    // store table, popularity 2
    kBalloon = 760020100,  // store decoration, function type 3 (touch reward)
};
constexpr int kBurger = 101;

// Every call the bar made, as text.
struct RecordingDelegate : ObjectStateBarDelegate {
    std::vector<std::string> calls;
    void add(const std::string& what, FixedObject* o) {
        calls.push_back(what + " " + std::to_string(o->getNo()));
    }
    void objectStateBarEnchantCallback(ObjectStateBar*, FixedObject* o) override { add("enchant", o); }
    void objectStateBarInstantlyCompleteCallback(ObjectStateBar*, FixedObject* o) override {
        add("complete", o);
    }
    void objectStateBarInstantlySellFoodCallback(ObjectStateBar*, FixedObject* o) override { add("sell", o); }
    void objectStateBarCookFastCallback(ObjectStateBar*, FixedObject* o, int itemNo) override {
        add("cookfast " + std::to_string(itemNo), o);
    }
    void objectStateBarProfileCallback(ObjectStateBar*, const std::string& userId) override {
        calls.push_back("profile " + userId);
    }
    void objectStateBarAlbaTypeCallback(ObjectStateBar*, int type, const std::string& userId) override {
        calls.push_back("albatype " + std::to_string(type) + " " + userId);
    }
    void objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar*, FixedObject* o) override {
        add("complete-ad", o);
    }
    void objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar*, FixedObject* o) override {
        add("sell-ad", o);
    }
};

// An area that only answers the two questions the bar and the keep ask.
class AreaDouble : public Area {
public:
    AreaDouble(int enchantLinks, float guestInterval) : links(enchantLinks) {
        guestIntervalTime = guestInterval;
        engine::Layer::init();
    }
    int getObjectNumObjectEnchantLink() override { return links; }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
    int links;
};

class StateBarFixture : public ShopWindowFixture {
protected:
    void SetUp() override {
        engine::Clock::setFixed(kNow);
        ShopWindowFixture::SetUp();
        engine::Clock::setFixed(kNow);
        useEdition(edition::Korea);
    }
    void TearDown() override {
        // The bars go first: they read their objects every frame.
        for (ObjectStateBar* b : bars) {
            b->removeFromParent();
            b->release();
        }
        bars.clear();
        for (engine::Node* n : held) {
            n->removeFromParent();
            n->release();
        }
        held.clear();
        AreaManager::getInstance()->clear();
        for (Area* a : areas) a->release();
        areas.clear();
        ShopWindowFixture::TearDown();
    }

    FixedObject* make(int no) {
        FixedObject* o = FixedObjectFactory::create(no, 1, false, 0);
        EXPECT_NE(o, nullptr) << no;
        if (o) {
            o->retain();
            held.push_back(o);
        }
        return o;
    }
    // An area in the area manager with that many enchant buildings.
    AreaDouble* addArea(int enchantLinks, float guestInterval = 0) {
        auto* a = new AreaDouble(enchantLinks, guestInterval);
        areas.push_back(a);
        AreaManager::getInstance()->addArea(a);
        return a;
    }
    // The player's bar (or the buddy's) for the object, shown at the bottom middle.
    ObjectStateBar* show(FixedObject* o, bool player = true) {
        ObjectStateBar* bar = player
                                  ? static_cast<ObjectStateBar*>(PlayerObjectStateBar::create(&delegate, o))
                                  : static_cast<ObjectStateBar*>(BuddyObjectStateBar::create(&delegate, o));
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        bar->setAnchorPoint(engine::Vec2(0.5f, 0));
        bar->setPosition(engine::Vec2(960, 0));
        scene->addChild(bar);
        bar->retain();
        bars.push_back(bar);
        engine::TestDriver::step();
        return bar;
    }
    RecordingDelegate delegate;
    std::vector<engine::Node*> held;
    std::vector<ObjectStateBar*> bars;
    std::vector<Area*> areas;
};

}  // namespace statebartest
