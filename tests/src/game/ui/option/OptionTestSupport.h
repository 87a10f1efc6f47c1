// Fixture of the settings tab tests: the shop window fixture (sheets, a running scene, the loopback
// game server) with the settings sheets loaded, and helpers to read and tap the tabs' switches.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "src/game/ui/control/ShopWindowFixture.h"

class OptionFixture : public ShopWindowFixture {
protected:
    static constexpr const char* kSheets[] = {"ui_image/ui_option.plist", "ui_image/ui_option_lang.plist"};

    void SetUp() override {
        ShopWindowFixture::SetUp();
        if (!sheetsByFixture) return;
        for (const char* sheet : kSheets)
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
    }
    void TearDown() override {
        if (!dictionary.empty()) {
            engine::FileUtils::getInstance()->removeFile(dictionary);
            DownDic::destroyInstance();
        }
        if (sheetsByFixture)
            for (const char* sheet : kSheets)
                engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
                    DownFileUtils::getInstance()->getUiPath(sheet));
        ShopWindowFixture::TearDown();
    }
    // A downloaded dictionary of these texts in place of the packaged one.
    void useDictionary(const std::vector<std::pair<std::string, std::string>>& texts) {
        const std::string folder =
            engine::FileUtils::getInstance()->getWritablePath() + "files/gm/code_fix/text/";
        engine::FileUtils::getInstance()->createDirectory(folder);
        dictionary = folder + "text.plist";
        std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& t : texts) body += "<key>" + t.first + "</key><string>" + t.second + "</string>";
        body += "</dict></plist>\n";
        engine::FileUtils::getInstance()->writeStringToFile(body, dictionary);
        DownDic::destroyInstance();
    }
    // The tab made with the windows' page size, on the scene.
    template <class Tab>
    Tab* showTab() {
        Tab* tab = Tab::create(engine::Size(1002, 768));
        EXPECT_NE(tab, nullptr);
        if (!tab) return nullptr;
        tab->setPosition(engine::Vec2((1920 - 1002) / 2.0f, (1080 - 768) / 2.0f));
        scene->addChild(tab);
        engine::TestDriver::step();
        return tab;
    }
    // The first node of that name under `parent`, depth first.
    static engine::Node* named(engine::Node* parent, const std::string& name) {
        for (engine::Node* child : parent->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* deeper = named(child, name)) return deeper;
        }
        return nullptr;
    }
    static int state(engine::Node* node) {
        auto* toggle = dynamic_cast<engine::MenuItemToggle*>(node);
        return toggle ? static_cast<int>(toggle->getSelectedIndex()) : -1;
    }
    // Whether a switch shows the frame of that name (and its pressed look the other one).
    static bool shows(engine::Node* node, const std::string& frame, const std::string& pressed) {
        auto* toggle = dynamic_cast<engine::MenuItemToggle*>(node);
        auto* item = toggle ? dynamic_cast<engine::MenuItemSprite*>(toggle->getSelectedItem()) : nullptr;
        if (!item) return false;
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        auto* down = dynamic_cast<engine::Sprite*>(item->getSelectedImage());
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        return normal && down && normal->isFrameDisplayed(cache->getSpriteFrameByName(frame)) &&
               down->isFrameDisplayed(cache->getSpriteFrameByName(pressed));
    }
    static bool showsOn(engine::Node* node) {
        return state(node) == 1 && shows(node, "togglebutton_on.png", "togglebutton_off.png");
    }
    static bool showsOff(engine::Node* node) {
        return state(node) == 0 && shows(node, "togglebutton_off.png", "togglebutton_on.png");
    }
    // Lets the host's answers and the server's replies arrive.
    static void settle() {
        for (int i = 0; i < 3; ++i) engine::TestDriver::step();
        engine::HttpClient::getInstance()->waitForAnswers(10000);
        engine::TestDriver::step();
    }
    // The host calls journalled of that method.
    static int hostCalls(const std::string& method) {
        int n = 0;
        for (const std::string& line : engine::TestDriver::journal("host"))
            n += line.find(method) != std::string::npos;
        return n;
    }

    std::string dictionary;
    // False where the windows load the sheets themselves.
    bool sheetsByFixture = true;
};
