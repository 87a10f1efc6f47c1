// Shared set-up of the part-timer choice popup tests: the state bar fixture (packaged data and
// sheets, the loopback game server, a fixed clock) with one cook station placed in an area, buddies
// of each relation type, and lookups of the popups lying on the running scene.
#pragma once

#include <json/json.h>

#include <memory>
#include <string>

#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "src/game/ui/main/StateBarTestSupport.h"

namespace albapopuptest {

class AlbaPopupFixture : public statebartest::StateBarFixture {
protected:
    void SetUp() override {
        StateBarFixture::SetUp();
        station = dynamic_cast<FixedObjectCook*>(make(statebartest::kGrill));
        ASSERT_NE(station, nullptr);
        station->setArea(addArea(0));
        station->setTileCoordNet(engine::Vec2(4, 7));
        BuddyManager::getInstance()->clear();
    }
    void TearDown() override {
        BuddyManager::getInstance()->clear();
        StateBarFixture::TearDown();
    }

    // A buddy in the buddy list.
    static void addBuddy(const std::string& id, const std::string& nick, int relation, int level = 3,
                         int closeness = 10) {
        BuddyManager::getInstance()->addBuddy(
            BuddyInfo::create(id, nick, 1, relation, level, false, true, false, "", closeness, 0, 0, false));
    }
    // Adds the popup and lets its opening zoom end.
    template <class P>
    P* showPopup(P* popup) {
        return ShopWindowFixture::show(popup);
    }
    // The top-most popup of type T on the scene, or null.
    template <class T>
    T* top() const {
        const auto& children = scene->getChildren();
        for (size_t i = children.size(); i > 0; --i)
            if (auto* hit = dynamic_cast<T*>(children.at(i - 1))) return hit;
        return nullptr;
    }
    // How many popups of type T lie on the scene.
    template <class T>
    int onSceneCount() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    // The button of a message box with that frame name.
    static engine::MenuItem* boxButton(BasePopupLayer* box, const std::string& frame) {
        if (!box) return nullptr;
        for (engine::MenuItem* b : {box->getButton1(), box->getButton2()})
            if (b && b->getName() == frame) return b;
        return nullptr;
    }
    // Renders the scene into the build tree and keeps the image for probing.
    void shoot(const std::string& name) {
        screenshot(name);
        shot.reset(new engine::Image(), [](engine::Image* i) { i->release(); });
        ASSERT_TRUE(shot->initWithImageFile(screenshotPath(name))) << name;
    }
    // The colour of the last screenshot under a world point.
    engine::Color3B shotAt(const engine::Vec2& w) const {
        const engine::Color4B c =
            shot->getPixel(static_cast<int>(w.x), shot->getHeight() - 1 - static_cast<int>(w.y));
        return engine::Color3B(c.r, c.g, c.b);
    }
    // The colour of one node drawn alone under a world point (its centre by default).
    static engine::Color3B alone(engine::Node* node, const engine::Vec2& w) {
        const engine::Color4B c = engine::TestDriver::nodePixelAt(node, w);
        return engine::Color3B(c.r, c.g, c.b);
    }
    static engine::Color3B alone(engine::Node* node) { return alone(node, centreOf(node)); }
    // A point of a button's face beside its caption: 8 in from its left edge, at mid height (the
    // captions keep a margin in from the frame's edge).
    static engine::Vec2 faceOf(engine::Node* node) {
        const engine::Rect b = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(b.getMinX() + 8, b.getMidY()));
    }
    // Lets closing zooms end.
    static void settle() { engine::TestDriver::advance(0.5f); }

    FixedObjectCook* station = nullptr;
    std::shared_ptr<engine::Image> shot;
};

}  // namespace albapopuptest
