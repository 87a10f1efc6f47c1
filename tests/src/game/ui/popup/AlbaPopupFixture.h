// Fixture of the part-timer popup tests: the own shop logged in over the sample data (its costumes,
// popup rows, dictionary and sounds), with the cook station and sell stand of the sample rows placed
// in the store, the employee inventory set per test, and the popups opened on the running scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenUnit.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectSellStand.h"
#include "src/scene/TapsFixture.h"

class AlbaPopupFixture : public TapsFixture {
protected:
    static constexpr int kGrill = 510010100;  // part-timer time 300 s, reward 100 gold and 10 xp
    static constexpr int kCounter = 710010100;

    // The employees held: (number, end time, count); the basic employee is always held.
    static void holdEmployees(const std::vector<std::vector<long>>& units) {
        InvenEmployeeManager* m = InvenEmployeeManager::getInstance();
        m->clear();
        for (const auto& u : units) m->setNum(static_cast<int>(u[0]), u[1], static_cast<int>(u[2]));
    }
    FixedObjectCook* grill() {
        auto* cook = dynamic_cast<FixedObjectCook*>(placeRow(store, kGrill));
        EXPECT_NE(cook, nullptr);
        return cook;
    }
    FixedObjectSellStand* counter() {
        auto* stand = dynamic_cast<FixedObjectSellStand*>(placeRow(store, kCounter));
        EXPECT_NE(stand, nullptr);
        return stand;
    }
    // Adds the popup to the running scene and lets its opening zoom end.
    template <class P>
    P* open(P* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) engine::Director::getInstance()->getRunningScene()->addChild(popup);
        engine::TestDriver::advance(0.5f);
        return popup;
    }
    // Lets a closing animation end.
    static void settle() { engine::TestDriver::advance(0.5f); }
    static bool onScene(engine::Node* node) {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (child == node) return true;
        return false;
    }
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
};
