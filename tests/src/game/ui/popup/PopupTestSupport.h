// Shared set-up of the popup tests: popup-table rows, an item, the button and close sounds, a running
// scene with a white floor, and solid test frames for the interface pictures the sheets do not have yet.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "game/manager/GMKeyBackManager.h"
#include "src/game/GameTestSupport.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace popuptest {

// Rows: 1 fallback box; 22 gold lack; 23 ruby lack; 5901 item lack (a %s for the name); 30 a toast;
// 31 an output type that shows nothing; 40, 41, 42 one button of function 1, 2, 7; 50 two buttons,
// function 1 on the left (no) and 2 on the right (yes).
inline const char* kPopupSql = R"SQL(
CREATE TABLE t_popup (no INTEGER, output_type INTEGER, title TEXT, msg TEXT, icon TEXT, button_msg1 TEXT,
                      button_msg2 TEXT, button_func_type1 INTEGER, button_func_type2 INTEGER, is_close_limit INTEGER);
INSERT INTO t_popup VALUES (1, 0, 'Network', 'Please try again', '', 'ok', '', 0, 0, 0),
                           (22, 0, 'No gold', 'Earn more gold', '', 'ok', '', 0, 0, 0),
                           (23, 0, 'No ruby', 'Buy ruby in the shop', '', 'ok', '', 0, 0, 0),
                           (5901, 0, 'No item', 'You need %s', '', 'ok', '', 0, 0, 0),
                           (30, 1, 'Saved', 'Everything is saved', '', '', '', 0, 0, 0),
                           (31, 2, 'Hidden', 'Never shown', '', '', '', 0, 0, 0),
                           (40, 0, 'Quit', 'Bye', '', 'ok', '', 1, 0, 0),
                           (41, 0, 'Again', 'Log in again', '', 'ok', '', 2, 0, 0),
                           (42, 0, 'Plain', 'Just close', '', 'ok', '', 7, 0, 0),
                           (50, 0, 'Choose', 'Which one', '', 'no', 'yes', 1, 2, 0);
CREATE TABLE t_item (no INTEGER, name TEXT, type INTEGER, is_purchase INTEGER, ct INTEGER, cn INTEGER, cc INTEGER,
                     icon_resource TEXT);
INSERT INTO t_item VALUES (7001, 'golden spoon', 1, 0, 0, 0, 0, 'item_7001.png');
INSERT INTO t_sound VALUES (55, 'sound/effect/close.ogg');
)SQL";

// A solid w x h frame under `name` in the frame cache.
inline void addFrame(const std::string& name, engine::Color4B color, int w, int h) {
    engine::Texture2D* texture = testsupport::makeTexture(w, h, color);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, w, h)), name);
}

// The check toggle of the mute lines: grey unticked, green ticked.
inline const engine::Color4B kUncheckedColor(120, 120, 120, 255);
inline const engine::Color4B kCheckedColor(0, 170, 0, 255);
inline void addCheckFrames() {
    addFrame("btn_check.png", kUncheckedColor, 64, 64);
    addFrame("btn_check_p.png", kCheckedColor, 64, 64);
}

// The objects' armature "obj_anim/obj_cook.ExportJson": one body bone and every movement the objects
// play.
inline void writeObjectArmature() {
    std::string json =
        "{\"armature_data\": [{\"name\": \"obj_cook\", \"bone_data\": [{\"name\": \"body\", "
        "\"x\": 0, \"y\": 40, \"z\": 0, \"display_data\": [{\"name\": \"obj_cook.png\"}]}]}], "
        "\"animation_data\": [{\"name\": \"obj_cook\", \"mov_data\": [";
    const std::vector<std::string>& names = objecttest::movements();
    for (size_t i = 0; i < names.size(); ++i)
        json += std::string(i ? "," : "") + "{\"name\": \"" + names[i] +
                "\", \"dr\": 20, \"lp\": true, \"to\": 0, \"mov_bone_data\": []}";
    objecttest::writeDownload("obj_anim/obj_cook.ExportJson", json + "]}]}");
}

// The packaged resource tree behind the test's own data file, for screenshots that show a popup as
// the game draws it: the generated interface sheets, fonts, icons, dictionary and the sample's text
// styles (copied into the test's data file, whose rows stay the test's own).
inline void usePackagedTree() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(std::string(GAME_RES_DIR) + "/");
    const std::string sample =
        std::string(GAME_RES_DIR) + "/" +
        DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite");
    gametest::execDataSql("ATTACH DATABASE '" + sample +
                          "' AS sample; DROP TABLE IF EXISTS main.t_text_style;"
                          " CREATE TABLE main.t_text_style AS SELECT * FROM sample.t_text_style;");
    for (const char* sheet :
         {"ui_image/ui_popup.plist", "ui_image/ui_popupetc.plist", "ui_image/ui_share.plist",
          "ui_image/ui_shop.plist", "ui_image/ui_shop_lang.plist", "ui_image/ui_main.plist"}) {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet;
    }
}

// Where a node shows on top: at a fraction of its own box (the middle by default) the scene's pixel is
// the one the node draws alone, and the node draws something there.
inline void expectOnTop(engine::Node* node, const char* what, float fx = 0.5f, float fy = 0.5f) {
    ASSERT_NE(node, nullptr) << what;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width * fx, size.height * fy));
    const engine::Color4B own = engine::TestDriver::nodePixelAt(node, at);
    EXPECT_GT(own.a, 0) << what << " draws something there";
    EXPECT_EQ(engine::TestDriver::pixelAt(at), own) << what;
}

// A text shows on top: along the middle of its box some point draws a glyph that nothing covers.
inline void expectTextShows(engine::Node* label, const char* what) {
    ASSERT_NE(label, nullptr) << what;
    const engine::Size size = label->getContentSize();
    for (int i = 1; i < 24; ++i) {
        const engine::Vec2 at =
            label->convertToWorldSpace(engine::Vec2(size.width * i / 24, size.height / 2));
        const engine::Color4B own = engine::TestDriver::nodePixelAt(label, at);
        if (own.a == 255 && engine::TestDriver::pixelAt(at) == own) return;
    }
    ADD_FAILURE() << what << " shows nowhere along its middle";
}

inline int count(const std::string& channel, const std::string& needle) {
    int n = 0;
    for (const std::string& line : gametest::journal(channel))
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

// The world point at the centre of a node's box.
inline engine::Vec2 centreOf(engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
}

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState(1700000000, kPopupSql);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        savedEdition = edition::current();
        edition::set(edition::Korea);
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
        engine::TestDriver::clearJournal();
    }
    void TearDown() override {
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        edition::set(savedEdition);
    }

    // Adds the popup and waits until its opening zoom is over.
    template <typename P>
    P* show(P* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        engine::TestDriver::advance(0.2f);
        return popup;
    }

    engine::Scene* scene = nullptr;
    int savedEdition = 1;
};

}  // namespace popuptest
