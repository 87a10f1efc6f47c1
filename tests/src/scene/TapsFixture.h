// The own shop logged in from the game-login fixture over the sample data, for the tap and menu tests:
// the farm and store it builds, objects of the sample rows or of bare kinds placed on free tiles, and
// what a tap leaves behind (seam calls, popup rows, effect sounds, award requests).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/object/FixedObject.h"
#include "game/user/PlayerUser.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"
#include "support/SeamLog.h"

class TapsFixture : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        beforeLogin();
        logintest::answerWithFixtures(
            replies, [this](const std::string& script) { scripts.push_back(script); },
            [this](const std::string& script, const std::string& text) {
                Json::Value body;
                Json::Reader().parse(text, body);
                bodies[script] = body;
            });
        engine::Scene* s = UserGame::createScene();
        engine::Director::getInstance()->replaceScene(s);
        engine::TestDriver::advance(1.0f);
        for (engine::Node* child : s->getChildren())
            if (auto* g = dynamic_cast<UserGame*>(child)) game = g;
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isLogined());
        farm = AreaManager::getInstance()->getArea(1);
        store = AreaManager::getInstance()->getArea(2);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(store, nullptr);
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        game->setKeyboardEnabled(true);
        ASSERT_TRUE(game->isKeyboardEnabled());
        clearRecords();
    }
    void TearDown() override {
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // Runs before the own shop logs in: where a test changes the sample data its objects are built from.
    virtual void beforeLogin() {}

    void clearRecords() {
        SeamLog::getInstance()->clear();
        engine::Journal::instance().clear();
        scripts.clear();
        bodies.clear();
    }
    // A placed object of a sample row on a free tile of `area`.
    FixedObject* placeRow(Area* area, int objectNo) {
        FixedObject* o = game->createObject(objectNo, false, 0);
        EXPECT_NE(o, nullptr) << objectNo;
        if (!o) return nullptr;
        area->placeObjectWithTileCoord(o,
                                       area->findTileCoordForInsert(o->getFixedType(), o->getObjectSize()));
        return o;
    }
    // A placed, built object of bare kinds: function type, object type and fixed type as given.
    FixedObject* placeBare(Area* area, int functionType, int type = 1, int fixedType = 3,
                           int abilityValue = 0) {
        FixedObject* o = FixedObject::create(900000 + functionType, type, fixedType, 1, 1, false);
        FixedObject::Values v;
        v.functionType = functionType;
        v.abilityValue = abilityValue;
        o->setValues(v);
        o->setBuildCompleted(true);
        area->placeObjectWithTileCoord(o, area->findTileCoordForInsert(fixedType, o->getObjectSize()));
        return o;
    }
    static engine::Node* addBalloon(FixedObject* object, int tag) {
        engine::Node* balloon = engine::Node::create();
        object->addBalloon(balloon, tag);
        return balloon;
    }
    static int seam(const std::string& call) { return SeamLog::getInstance()->count(call); }
    static int seamsNamed(const std::string& prefix) {
        int n = 0;
        for (const std::string& c : SeamLog::getInstance()->calls()) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    static int popups(int row) { return logintest::countJournal("popup", " row " + std::to_string(row)); }
    static int anyPopups() { return static_cast<int>(engine::Journal::instance().lines("popup").size()); }
    // Effect sound `no` played (the sample's sound rows are "sound/effect_NNN.ogg").
    static int sounds(int no) {
        char name[32];
        snprintf(name, sizeof name, "effect_%03d", no);
        return logintest::countJournal("audio", name);
    }
    int sentCount(const std::string& script) const {
        int n = 0;
        for (const std::string& s : scripts) n += s == script;
        return n;
    }
    static std::string no(FixedObject* o) { return std::to_string(o->getNo()); }
    // The body of the last request of that script; null when none was sent.
    Json::Value body(const std::string& script) const {
        auto it = bodies.find(script);
        return it == bodies.end() ? Json::Value() : it->second;
    }
    // A body naming the player, the session and the object by its area, tile and number.
    static void expectObjectBody(const Json::Value& body, FixedObject* o) {
        EXPECT_EQ(body["user_id"].asString(), PlayerUser::getInstance()->getID());
        EXPECT_EQ(body["session"].asString(), "sess-1");
        ASSERT_NE(o->getArea(), nullptr);
        EXPECT_EQ(body["area_no"].asInt(), o->getArea()->getNo());
        EXPECT_EQ(body["x_no"].asInt(), static_cast<int>(o->getTileCoordNet().x));
        EXPECT_EQ(body["y_no"].asInt(), static_cast<int>(o->getTileCoordNet().y));
        EXPECT_EQ(body["obj_no"].asInt(), o->getNo());
    }

    std::map<std::string, Json::Value> replies;
    std::vector<std::string> scripts;
    std::map<std::string, Json::Value> bodies;
    UserGame* game = nullptr;
    Area* farm = nullptr;
    Area* store = nullptr;
};
