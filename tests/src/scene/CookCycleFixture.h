// The own shop logged in from the cooking-cycle shop of tests/data/login: an idle burger grill with
// a part-timer slot, an empty burger keep, a sell stand, a table and chair, the door and a growing
// wheat field. Every request's body is recorded; replies are set per script.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/2d/Image.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GameManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"
#include "test/TestServer.h"

namespace cooktest {

struct Sent {
    std::string script;
    Json::Value body;
};

// The grill and the keep of the fixture, by their server tiles.
constexpr int kGrillNo = 510010100;
constexpr int kKeepNo = 610010100;
constexpr int kStoreNo = 2;

class CookCycleFixture : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        logintest::signIn(replies, "cook_cycle.json");
        logintest::answerWith([this](const std::string& script, const Json::Value& body) {
            sent.push_back({script, body});
            return answerFor(script, body);
        });
    }
    // The reply to one request: the one set for its script, result "0" when none.
    virtual Json::Value answerFor(const std::string& script, const Json::Value& /*body*/) {
        return logintest::replyFor(replies, script);
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // The own shop through the scene manager, stepped until the login reply has built it.
    UserGame* comeUp() {
        game = logintest::comeUpOwnShop();
        if (game) {
            store = AreaManager::getInstance()->getArea(kStoreNo);
            if (store) {
                auto grills = store->getObjectListByNo(kGrillNo);
                auto keeps = store->getObjectListByNo(kKeepNo);
                grill = grills.empty() ? nullptr : dynamic_cast<FixedObjectCook*>(grills.front());
                keep = keeps.empty() ? nullptr : dynamic_cast<FixedObjectKeep*>(keeps.front());
            }
        }
        sent.clear();
        return game;
    }
    int sentCount(const std::string& script) const {
        int n = 0;
        for (const Sent& s : sent) n += s.script == script;
        return n;
    }
    const Sent* lastSent(const std::string& script) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->script == script) return &*it;
        return nullptr;
    }
    // The body every request about the grill carries.
    Json::Value grillBody() const {
        Json::Value body(Json::objectValue);
        body["user_id"] = "player-1";
        body["session"] = "sess-1";
        body["area_no"] = kStoreNo;
        body["x_no"] = 1;
        body["y_no"] = 0;
        body["obj_no"] = kGrillNo;
        return body;
    }
    // A screenshot of the running scene, loaded back; the caller releases it.
    engine::Image* shoot(const std::string& name) {
        screenshot(name);
        auto* shot = new engine::Image();
        EXPECT_TRUE(shot->initWithImageFile(screenshotPath(name))) << name;
        return shot;
    }
    // The middle of a node, in the world.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }
    // The shot a player sees under `name`: the view pinched to 1.5 and dragged toward `object` (as
    // far as the view goes) and the HUD shown again, as a touch does. Then whether `object` shows: the middle
    // of it differs between shots with and without it, both without the HUD.
    void expectDrawn(engine::Node* object, const std::string& name) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 centre(win.width / 2, win.height / 2);
        store->scaleWithCenter(1.5f, middleOf(object));
        store->setPosition(store->getPositionInViewRect(store->getPosition() + centre - middleOf(object)));
        game->showUI();
        screenshot(name);
        const engine::Vec2 at = middleOf(object);
        game->getHudLayer()->setVisible(false);
        engine::Image* with = shoot(name + "_shop");
        object->setVisible(false);
        engine::Image* without = shoot(name + "_bare");
        object->setVisible(true);
        game->getHudLayer()->setVisible(true);
        EXPECT_NE(pixel(with, at), pixel(without, at)) << name;
        with->release();
        without->release();
    }
    // The colour of a shot at a point of the world.
    static engine::Color3B pixel(engine::Image* shot, const engine::Vec2& world) {
        const engine::Color4B c =
            shot->getPixel(static_cast<int>(world.x), shot->getHeight() - 1 - static_cast<int>(world.y));
        return engine::Color3B(c.r, c.g, c.b);
    }
    static Json::Value reply(const char* json) {
        Json::Value v;
        Json::Reader().parse(json, v);
        return v;
    }

    std::map<std::string, Json::Value> replies;
    std::vector<Sent> sent;
    UserGame* game = nullptr;
    Area* store = nullptr;
    FixedObjectCook* grill = nullptr;
    FixedObjectKeep* keep = nullptr;
};

}  // namespace cooktest
