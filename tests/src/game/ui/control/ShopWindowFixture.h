// Fixture of the buy and sell window tests: the toolkit fixture (packaged sample data, UI sheets, a
// running scene at 1920 x 1080) with the loopback game server as the game-server base, a signed-in
// player and a session, and icon pictures written into a packaged tree searched first.
#pragma once

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../base/ui/UiFixture.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/Random.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/control/ControlLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "src/support/Pictures.h"
#include "src/support/SampleDataRows.h"
#include "support/GameServerBase.h"
#include "support/GameServerStub.h"

class ShopWindowFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        server = std::make_unique<GameServerStub>();
        GCInfo* gc = GCInfo::getInstance();
        gametest::nameGameServer(server->base());
        gc->setSession("sess-1");
        gc->setUserId("gc-user-1");
        PlayerUser::getInstance()->setID("player-1");
        ServerManager::getInstance()->setServerTime(static_cast<long>(engine::Clock::now()));
        pkg = engine::FileUtils::getInstance()->getWritablePath() + "pkg/";
        engine::FileUtils::getInstance()->addSearchPath(pkg, true);
        engine::TestDriver::clearJournal();
    }
    void TearDown() override {
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::HttpClient::getInstance()->discardUnanswered();
        engine::TestDriver::step();
        server.reset();
        UiFixture::TearDown();
    }

    // Runs SQL on a downloaded copy of the sample data (the copy taking the packaged file's place)
    // and reloads the static data.
    static void addDataRows(const std::string& sql) { testsupport::addSampleDataRows(sql); }
    // Answers every script with this "result" (a missing member when null).
    void answerResult(const Json::Value& result) {
        server->setAnswer([result](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            if (!result.isNull()) reply["result"] = result;
            return reply;
        });
    }
    // Lets every request in the air be answered and runs the frame that delivers the callbacks.
    void pump() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(10000)) << "no answer";
        engine::TestDriver::step();
    }
    // The bodies the server got for one script.
    std::vector<Json::Value> bodies(const std::string& script) const {
        std::vector<Json::Value> out;
        for (const auto& r : server->received())
            if (r.path.size() >= script.size() &&
                r.path.compare(r.path.size() - script.size(), script.size(), script) == 0)
                out.push_back(r.body);
        return out;
    }
    // Popups shown of one popup-table row.
    static int popupsShown(int row) {
        int n = 0;
        const std::string tail = " row " + std::to_string(row);
        for (const auto& line : engine::TestDriver::journal("popup"))
            n +=
                line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        return n;
    }
    bool onScene(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }
    // A w x h picture of one colour at the icon path, in the packaged tree searched first.
    void writeIcon(const std::string& path, int w, int h, engine::Color4B c) {
        ASSERT_TRUE(testsupport::writePng(pkg + path, w, h, c)) << path;
    }
    // Adds the window and lets its opening zoom end.
    template <class W>
    W* show(W* window) {
        EXPECT_NE(window, nullptr);
        if (window) scene->addChild(window);
        engine::TestDriver::advance(0.5f);
        return window;
    }
    // The number a cost bar shows.
    static std::string barText(engine::Node* bar) {
        for (engine::Node* child : bar->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        return "<no label>";
    }
    static void tap(engine::Node* node) { engine::TestDriver::tap(centreOf(node)); }
    // Sets the quantity as a drag of the slider would.
    static void choose(ControlLayer* window, int quantity) {
        window->getSlider()->setValue(static_cast<float>(quantity));
    }

    // The thumb shows on screen at `fraction` of the track.
    static void expectThumbAt(ControlLayer* window, float fraction) {
        engine::Sprite* thumb = window->getSlider()->getThumbSprite();
        const engine::Vec2 centre = centreOf(thumb);
        EXPECT_EQ(engine::TestDriver::pixelAt(centre), engine::TestDriver::nodePixelAt(thumb, centre));
        engine::Sprite* track = window->getSlider()->getBackgroundSprite();
        const engine::Rect t = track->getBoundingBox();
        const engine::Vec2 left =
            track->getParent()->convertToWorldSpace(engine::Vec2(t.getMinX(), t.getMidY()));
        EXPECT_NEAR(centre.x - left.x, fraction * t.size.width, 25);
    }

    std::unique_ptr<GameServerStub> server;
    std::string pkg;
};
