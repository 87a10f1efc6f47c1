// Reward icons, captions and the reward panel, against the sample data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/DataFolder.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace {

using engine::Size;
using engine::Vec2;

// Checks reward pictures and texts by kind and number, first as return values and then as a
// composed panel on a rendered scene. Each test starts from new singletons, the Korean edition and
// a folder of its own, into which the fixture writes flat-coloured icons for the sample rows.
// Lookups go through the search paths, so those must be set before a reward is requested.
class GCRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        packaged = engine::TestDriver::reset();
        // Paths below are built by plain concatenation, so the folder must end in a slash; back()
        // also requires that it is not empty.
        if (packaged.back() != '/') packaged += "/";
        engine::destroyAllSingletons();
        testsupport::keepFileManagerFolder();
        edition::set(edition::Korea);
        // The second root is the test's own folder, so an icon written under pkg/download/ is
        // found by a path starting at download/.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(GAME_RES_DIR) + "/", packaged + "pkg/"});
        DataDB::destroyInstance();
        // One picture for each table kind that looks its number up: 10, 14, 11, 12 and 7, in this
        // order.
        for (const char* icon :
             {"item_icon/item_1001.png", "giftbox_icon/giftbox_1401.png", "bg_icon/bg_101.png",
              "costume_icon/costume_11001.png", "obj_icon/obj_110010101.png"})
            writePng(packaged + "pkg/download/files/gm/" + icon, 64, 64, engine::Color4B(10, 120, 200, 255));
    }
    void TearDown() override {
        DataDB::destroyInstance();
        engine::destroyAllSingletons();
        engine::FileUtils::getInstance()->reset();
    }
    static void writePng(const std::string& path, int w, int h, engine::Color4B c) {
        // A failed ASSERT leaves only this helper; the calling setup or test carries on with the
        // failure recorded.
        ASSERT_TRUE(testsupport::writePng(path, w, h, c)) << path;
    }
    std::string packaged;
};

TEST_F(GCRewardTest, KindsAgainstIconsAndCaptions) {
    // Kinds 1, 2 and 4 ignore the number (kind 2 is given 99 and is still Gold) and caption the
    // amount alone with separators. The kinds with a data row join name and amount with " x " and
    // no separators. Unknown kinds give empty texts.
    struct Case {
        int kind, number;
        bool icon;
        std::string caption, twoLines, name;
    } cases[] = {
        {1, 0, true, "12,345", "12,345", "Xp"},
        {2, 99, true, "12,345", "12,345", "Gold"},
        {4, 0, true, "12,345", "12,345", "Ruby"},
        {7, 110010101, true, "밀밭 x 12345", "밀밭 \n x 12345", "밀밭"},
        {10, 1001, true, "요리 시간 단축권 x 12345", "요리 시간 단축권 \n x 12345", "요리 시간 단축권"},
        {11, 101, true, "기본 농장 배경 x 12345", "기본 농장 배경 \n x 12345", "기본 농장 배경"},
        {12, 11001, true, "기본 유니폼 x 12345", "기본 유니폼 \n x 12345", "기본 유니폼"},
        {14, 1401, true, "골드 상자 x 12345", "골드 상자 \n x 12345", "골드 상자"},
        {3, 1, false, "", "", ""},
        {5, 1, false, "", "", ""},
        {0, 1, false, "", "", ""},
        {-1, 1, false, "", "", ""},
        {10, 424242, false, " x 12345", " \n x 12345", ""},  // a missing row: no icon, no name
    };
    for (const Case& c : cases) {
        engine::Sprite* icon = GCCommonUtil::getRewardIcon(c.kind, c.number, Size(80, 60));
        ASSERT_NE(icon, nullptr) << c.kind;
        if (c.icon) {
            // Width and height are scaled separately to fill the box: a 64 × 64 picture needs 1.25
            // across and 0.9375 up, so proportions are not kept.
            EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 80) << c.kind;
            EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 60) << c.kind;
        } else {
            // A reward without a picture yields an empty sprite rather than null.
            EXPECT_EQ(icon->getContentSize(), Size(0, 0)) << c.kind;
            EXPECT_EQ(icon->getTexture(), nullptr) << c.kind;
        }
        EXPECT_EQ(GCCommonUtil::getRewardName(c.kind, 12345, c.number, false), c.caption) << c.kind;
        EXPECT_EQ(GCCommonUtil::getRewardName(c.kind, 12345, c.number, true), c.twoLines) << c.kind;
        // In this shorter overload the second argument is the reward number, whereas above it is
        // the amount.
        EXPECT_EQ(GCCommonUtil::getRewardName(c.kind, c.number), c.name) << c.kind;
    }
    // Digits are grouped without counting the minus sign.
    EXPECT_EQ(GCCommonUtil::getRewardName(2, -1500, 0, false), "-1,500");
}

TEST_F(GCRewardTest, ThePanelOnScreen) {
    const std::string panelFile = packaged + "panel.png";
    writePng(panelFile, 300, 200, engine::Color4B(40, 40, 160, 255));
    engine::Sprite* panel = GCCommonUtil::getRewardPan(panelFile, 2, 12345, 0);
    ASSERT_NE(panel, nullptr);
    // Fatal, because the children are then read by index in the order icon, name, amount.
    ASSERT_EQ(panel->getChildren().size(), 3u);
    engine::Node* icon = panel->getChildren().at(0);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0));
    // With its anchor at the bottom centre, the icon covers heights 40 to 160 of the 200-high
    // panel. That leaves a strip of 40 above and below, and the two labels sit at their middles,
    // 180 and 20.
    EXPECT_EQ(icon->getPosition(), Vec2(150, 40));
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 300);
    EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 120);
    auto* name = dynamic_cast<engine::Label*>(panel->getChildren().at(1));
    auto* amount = dynamic_cast<engine::Label*>(panel->getChildren().at(2));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(name->getString(), "Gold");
    EXPECT_EQ(name->getPosition(), Vec2(150, 180));
    // The name may use the panel's width of 300 less 20; a height of 0 sets no limit, so a long
    // name can wrap.
    EXPECT_EQ(name->getDimensions(), Size(280, 0));
    EXPECT_EQ(amount->getString(), "12,345");
    EXPECT_EQ(amount->getPosition(), Vec2(150, 20));
    EXPECT_EQ(name->getTTFConfig().fontSize, 28);    // preset 64
    EXPECT_EQ(amount->getTTFConfig().fontSize, 32);  // preset 65

    // On screen: the gold icon fills its box, the panel shows around it.
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // With the lower-left corner at (800, 400), a panel point is found on screen by adding those
    // two numbers.
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(Vec2(800, 400));
    scene->addChild(panel);
    engine::TestDriver::step();
    ASSERT_TRUE(engine::TestDriver::screenshot(packaged + "reward_panel.png"));
    // Across the icon's middle the gold coin's face shows (its white letter lies over part of it).
    int gold = 0;
    // Eleven samples at height 100, the middle of the icon's 40 to 160. Three gold ones are
    // enough, since the letter may cover the others.
    for (int dx = 100; dx <= 200; dx += 10) {
        const engine::Color4B inIcon = engine::TestDriver::pixelAt(Vec2(800 + dx, 400 + 100));
        gold += inIcon.r > 200 && inIcon.g > 150 && inIcon.b < 80;
    }
    EXPECT_GE(gold, 3);
    // Height 30 is below the icon's lower edge at 40, and x 15 is far from the centred amount, so
    // the panel's own colour must show.
    const engine::Color4B besideIcon = engine::TestDriver::pixelAt(Vec2(800 + 15, 400 + 30));
    EXPECT_EQ(besideIcon.r, 40);
    EXPECT_EQ(besideIcon.b, 160);

    // A missing panel picture still gives a panel.
    EXPECT_NE(GCCommonUtil::getRewardPan(packaged + "none.png", 0, 5, 0), nullptr);
}

}  // namespace
