// The own shop brought up through the scene manager from the fixture login replies, and screenshots
// of it read back for pixel probes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/2d/Image.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/manager/GameManager.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"

class OwnShopShotFixture : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        logintest::answerWithFixtures(replies);
    }
    void TearDown() override {
        for (engine::Image* shot : shots) shot->release();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // The own shop through the scene manager, stepped until the login reply has built it and the
    // entering zoom has ended.
    UserGame* comeUp() {
        game = logintest::comeUpOwnShop();
        return game;
    }
    // A screenshot of the running scene, read back; released with the fixture.
    engine::Image* shoot(const std::string& name) {
        screenshot(name);
        return read(screenshotPath(name));
    }
    // A picture file read back; released with the fixture.
    engine::Image* read(const std::string& path) {
        auto* image = new engine::Image();
        EXPECT_TRUE(image->initWithImageFile(path)) << path;
        shots.push_back(image);
        return image;
    }
    // The pixel at a point of window coordinates (y up).
    static engine::Color3B pixel(engine::Image* shot, const engine::Vec2& world) {
        const int x = static_cast<int>(world.x);
        const int y = shot->getHeight() - 1 - static_cast<int>(world.y);
        const engine::Color4B c = shot->getPixel(x, y);
        return engine::Color3B(c.r, c.g, c.b);
    }
    // The middle of a node's drawn box, in window coordinates.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }

    std::map<std::string, Json::Value> replies;
    UserGame* game = nullptr;
    std::vector<engine::Image*> shots;
};
