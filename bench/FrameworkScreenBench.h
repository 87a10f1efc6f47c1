// Set-up shared by the benchmarks of framework screens: a 1920 × 1080 frame, the packaged tree
// searched, the packaged downloaded-text file where the login's first run puts it and a running
// scene; and a framework list row shaped like the message list's.
#pragma once

#include <string>

#include "WindowBenchSetup.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "support/TestPaths.h"

namespace benchsupport {

struct FrameworkScreen {
    FrameworkScreen() {
        engine::TestDriver::reset();
        engine::setLogToStdout(false);  // the terminal holds the figures alone
        engine::TestDriver::setFrameSize(1920, 1080);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        benchwindow::placeFrameworkTexts();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    ~FrameworkScreen() {
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::TestDriver::reset();
        engine::destroyAllSingletons();
        engine::AutoreleasePool::instance().clear();
    }
    engine::Scene* scene = nullptr;
};

// A 1730 × 180 row: a picture button in a scroll menu, a nickname and a line of text.
inline engine::Node* messageListRow(int i) {
    using namespace engine;
    LayerColor* row = LayerColor::create(Color4B(230, 220, 200, 255), 1730, 180);
    row->setIgnoreAnchorPointForPosition(false);
    Sprite* picture =
        Sprite::createOrPlaceholder("download/files/gc/img/social/blank_friend.png", Size(128, 128));
    MenuItemSprite* pictureButton = MenuItemSprite::create(picture, nullptr);
    pictureButton->setPosition(80, 90);
    Vector<MenuItem*> items;
    items.pushBack(pictureButton);
    GCScrollMenu* menu = GCScrollMenu::createWithArray(items);
    menu->setPosition(0, 0);
    row->addChild(menu);
    Label* nick = Label::createWithTTF("Chef " + std::to_string(i), "fonts/GodoB.ttf", 48);
    nick->setAnchorPoint(Vec2(0, 0.5f));
    nick->setPosition(195, 140);
    row->addChild(nick);
    Label* text = Label::createWithTTF("Thanks for the visit!", "fonts/GodoB.ttf", 48, Size(990, 0));
    text->setAnchorPoint(Vec2(0, 0.5f));
    text->setPosition(195, 70);
    row->addChild(text);
    return row;
}

}  // namespace benchsupport
