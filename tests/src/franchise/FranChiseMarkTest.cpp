// The franchise emblem, its button and the part chooser over the packaged franchise data file and
// its pictures (or a downloaded file written by the test), checked by pixel probes and node state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseMark.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/gamecenter/GCTestDb.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

// Pictures are named by this folder plus the file name, for example mark_top_06.png.
const char* const kMarkDir = "download/files/gc/img/franchise/mark/";

// Tests that need their own part list call downloadMarks() before they create an emblem; the
// others use the packaged data, which has six top parts.
class FranChiseMarkTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        // With this frame the point (960, 540) is the centre of the screen, and the pixel probes
        // below are measured from it.
        TestDriver::setFrameSize(1920, 1080);
    }
    // The texture cache hands back the same object for the same path, so a test can tell which
    // picture a sprite shows by comparing pointers.
    static engine::Texture2D* picture(const std::string& file) {
        return engine::TextureCache::getInstance()->addImage(file);
    }
    static std::string packagedMark(const char* kind, int n) {
        char name[64];
        // The number is padded to two digits: kind "top" and 6 give mark_top_06.png.
        std::snprintf(name, sizeof name, "mark_%s_%02d.png", kind, n);
        return std::string(kMarkDir) + name;
    }
    // A downloaded franchise data file with the given part rows.
    static void downloadMarks(const std::string& values) {
        // The values are pasted into the INSERT as they stand, so they must be complete rows in
        // brackets, in the order number, type, path. Type 1 is the top part, 2 the middle and 3
        // the bottom.
        gctest::writeDb(
            engine::FileUtils::getInstance()->getWritablePath() + "files/gm/code_fix/fran_db/fran_db.sqlite",
            "CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER, path TEXT);"
            // The other tables of the file, empty: a download that lacks one gives way to the packaged file.
            "CREATE TABLE t_quest (no INTEGER, license INTEGER, point INTEGER, bronzeCount INTEGER, "
            "silverCount "
            "INTEGER, goldCount INTEGER, bronzeBonus INTEGER, silverBonus INTEGER, goldBonus INTEGER, extra "
            "INTEGER, name TEXT, openLevel INTEGER);"
            "CREATE TABLE t_subquest (no INTEGER, foodNo INTEGER, extra1 INTEGER, extra2 INTEGER);"
            "CREATE TABLE t_ingredient (no INTEGER, name TEXT, path TEXT);"
            "CREATE TABLE t_map_info (no INTEGER, name TEXT);"
            "INSERT INTO t_mark_info VALUES " +
                values + ";");
        // Dropped after the file is written, so the next use of the database makes a new instance
        // that can find the new file. An instance kept from before could go on answering with the
        // old rows.
        GCFranChiseDb::destroyInstance();
    }
    // Looks at the direct children of the scene and no deeper, so a profile counts here when it
    // was added straight to the scene.
    static std::vector<FranChiseProfileInfo*> profiles(engine::Node* scene) {
        std::vector<FranChiseProfileInfo*> out;
        for (engine::Node* n : scene->getChildren())
            if (auto* p = dynamic_cast<FranChiseProfileInfo*>(n)) out.push_back(p);
        return out;
    }
};

TEST_F(FranChiseMarkTest, PartsAreDrawnBottomTopMiddleFromBackToFront) {
    // After the size come the bottom, middle and top numbers, in that order.
    FranChiseMark* mark = FranChiseMark::create(Size(300, 300), 1, 1, 1);
    ASSERT_NE(mark, nullptr);
    mark->setPosition(Vec2(960, 540));
    scene->addChild(mark);
    EXPECT_EQ(mark->getBottomNo(), 1);
    EXPECT_EQ(mark->getMidNo(), 1);
    EXPECT_EQ(mark->getTopNo(), 1);
    // getPicture() takes the part's type and not its drawing order: 3 is the bottom, 2 the middle,
    // 1 the top.
    EXPECT_EQ(mark->getPicture(3)->getTexture(), picture(packagedMark("bottom", 1)));
    EXPECT_EQ(mark->getPicture(2)->getTexture(), picture(packagedMark("middle", 1)));
    EXPECT_EQ(mark->getPicture(1)->getTexture(), picture(packagedMark("top", 1)));
    // Each part stretched to the emblem.
    EXPECT_FLOAT_EQ(mark->getPicture(2)->getScaleX(), 300.0f / 96);
    // The pictures are 96 pixels wide and high, so an emblem of 300 scales them by 3.125 on each
    // axis.
    EXPECT_FLOAT_EQ(mark->getPicture(2)->getScaleY(), 300.0f / 96);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_emblem.png", image));
    // The middle (blue) at the centre, in front of the top; the top (red) nearer the edge, in front
    // of the bottom; the bottom (green) near a corner; outside the emblem the empty scene.
    const engine::Color4B centre = pixel(image, 960, 540);
    // Colours are checked against limits and not exact values, because scaling a picture can blend
    // its pixels a little.
    EXPECT_GT(centre.b, 180);
    EXPECT_LT(centre.r, 80);
    const engine::Color4B nearEdge = pixel(image, 960 + 60, 540);
    EXPECT_GT(nearEdge.r, 180);
    EXPECT_LT(nearEdge.g, 80);
    // The emblem reaches 150 from its centre. A probe 120 away on both axes is 30 inside the
    // corner, where the bottom part alone shows.
    const engine::Color4B corner = pixel(image, 960 - 120, 540 + 120);
    EXPECT_GT(corner.g, 150);
    EXPECT_LT(corner.r, 80);
    // 170 from the centre is 20 beyond the emblem's left edge.
    const engine::Color4B outside = pixel(image, 960 - 170, 540);
    EXPECT_LT(outside.g, 40);
}

TEST_F(FranChiseMarkTest, AMissingPartKeepsItsPictureAndItsNumber) {
    // The rows cover three cases: bottom 5 is complete, middle 2 has no row at all, and top 3 has
    // a row whose picture doesn't exist. Top 7 points to the file numbered 06, so the row's path
    // and not the part number must choose the picture.
    downloadMarks(
        "(1, 3, 'gc/img/franchise/mark/mark_bottom_01.png'), (5, 3, "
        "'gc/img/franchise/mark/mark_bottom_05.png'),"
        "(1, 2, 'gc/img/franchise/mark/mark_middle_01.png'), (1, 1, 'gc/img/franchise/mark/mark_top_01.png'),"
        "(7, 1, 'gc/img/franchise/mark/mark_top_06.png'), (3, 1, "
        "'gc/img/franchise/mark/no_such_picture.png')");
    FranChiseMark* mark = FranChiseMark::create(Size(120, 120), 1, 1, 1);
    ASSERT_NE(mark, nullptr);
    mark->refreshImage(5, 2, 7);
    // The number asked for is kept even though no row was found, so getMidNo() can differ from the
    // part that is on screen.
    EXPECT_EQ(mark->getMidNo(), 2);
    EXPECT_EQ(mark->getBottomNo(), 5);
    EXPECT_EQ(mark->getTopNo(), 7);
    EXPECT_EQ(mark->getPicture(3)->getTexture(), picture(packagedMark("bottom", 5)));
    // Still the picture of middle 1, set when the emblem was created.
    EXPECT_EQ(mark->getPicture(2)->getTexture(), picture(packagedMark("middle", 1)));
    EXPECT_EQ(mark->getPicture(1)->getTexture(), picture(packagedMark("top", 6)));
    // A row whose picture does not load leaves the part as it was too.
    mark->refreshImage(5, 1, 3);
    EXPECT_EQ(mark->getPicture(1)->getTexture(), picture(packagedMark("top", 6)));
    // The number moves on to 3 while the picture stays that of top 7.
    EXPECT_EQ(mark->getTopNo(), 3);

    // First drawn on a missing part: that node stays empty, unstretched.
    FranChiseMark* empty = FranChiseMark::create(Size(120, 120), 1, 9, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPicture(2)->getTexture(), nullptr);
    // The stretch is worked out from the size of a picture; without one the scale stays at 1.
    EXPECT_FLOAT_EQ(empty->getPicture(2)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(empty->getPicture(2)->getScaleY(), 1.0f);
    // The other parts aren't affected by the empty one: 120 over 96 is 1.25.
    EXPECT_FLOAT_EQ(empty->getPicture(3)->getScaleX(), 120.0f / 96);
}

TEST_F(FranChiseMarkTest, TheWritableCopyOfAPictureComesFirst) {
    const std::string writable =
        FileManager::getInstance()->getWritablePath() + "files/gc/img/franchise/mark/";
    // The folder has to exist before the copy below can be written into it.
    engine::FileUtils::getInstance()->createDirectory(writable);
    ASSERT_TRUE(
        FileManager::getInstance()->copyFile(packagedMark("bottom", 3), writable + "mark_top_01.png"));
    FranChiseMark* mark = FranChiseMark::create(Size(96, 96), 1, 1, 1);
    ASSERT_NE(mark, nullptr);
    // The writable copy and the packaged picture have different paths and so different textures in
    // the cache, which lets the pointer tell them apart.
    EXPECT_EQ(mark->getPicture(1)->getTexture(), picture(writable + "mark_top_01.png"));
    // The bottom part has no writable copy and falls back to the packaged picture.
    EXPECT_EQ(mark->getPicture(3)->getTexture(), picture(packagedMark("bottom", 1)));
}

TEST_F(FranChiseMarkTest, TheChooserStepsWithinItsPartsWithoutWrapping) {
    // Holds each call as a pair of kind and new number. The lambda refers to this list, so the
    // list has to outlive the chooser's use of the callback.
    std::vector<std::pair<int, int>> calls;
    FranChiseSubMarkLayer* chooser =
        FranChiseSubMarkLayer::create(1, 1, [&](int kind, int n) { calls.emplace_back(kind, n); });
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getContentSize().width, 558);
    EXPECT_EQ(chooser->getContentSize().height, 190);
    EXPECT_EQ(chooser->getCountLabel()->getString(), "1/6");
    EXPECT_EQ(chooser->getPicture()->getTexture(), picture(packagedMark("top", 1)));
    // At the first part a step to the left changes nothing and makes no call; with wrapping it
    // would have reported 6.
    chooser->clickLeft(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(chooser->getNumber(), 1);
    // Five steps to the right lead from 1 to 6, the last part.
    for (int i = 0; i < 5; ++i)
        chooser->clickRight(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(chooser->getCountLabel()->getString(), "6/6");
    EXPECT_EQ(chooser->getPicture()->getTexture(), picture(packagedMark("top", 6)));
    // One call for each step, carrying the number after the step.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}));
    chooser->clickRight(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(chooser->getNumber(), 6);

    calls.clear();
    // setNumber() updates caption and picture but doesn't call back, so code that sets the number
    // from outside isn't told of its own change.
    chooser->setNumber(4);
    EXPECT_EQ(chooser->getCountLabel()->getString(), "4/6");
    EXPECT_EQ(chooser->getPicture()->getTexture(), picture(packagedMark("top", 4)));
    EXPECT_TRUE(calls.empty());
    // The picture fills the frame.
    EXPECT_FLOAT_EQ(chooser->getPicture()->getScaleX(), 160.0f / 96);

    // The arrows are real buttons: a tap on the left one steps back.
    chooser->setPosition(Vec2(960, 540));
    // The clicks above called the handlers directly and needed no scene. A real tap is found
    // through the running scene, so the chooser is added and a frame runs first.
    scene->addChild(chooser);
    TestDriver::step();
    // This is the point (280, 95) in the chooser's own space; 95 is half of its height of 190.
    const Vec2 leftArrow = chooser->convertToWorldSpace(Vec2(400 - 80 - 40, 95));
    TestDriver::tap(leftArrow);
    TestDriver::step();
    // setNumber(4) was the last position, so one step back reports 3.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(FranChiseMarkTest, TheChooserTitleByKind) {
    // The text numbers don't follow the order of the kinds. A text of 0 means that an empty title
    // is expected, and it isn't looked up.
    const struct {
        int kind;
        int text;
    } cases[] = {{1, 215}, {2, 214}, {3, 216}, {4, 0}, {0, 0}};
    for (const auto& c : cases) {
        FranChiseSubMarkLayer* chooser = FranChiseSubMarkLayer::create(c.kind, 1, nullptr);
        ASSERT_NE(chooser, nullptr);
        const std::string expected = c.text ? GCTextDb::getInstance()->getGameCenterText(c.text) : "";
        // Without this check a text absent from the table would make both sides empty, and the
        // title test would pass without showing anything.
        if (c.text) {
            EXPECT_FALSE(expected.empty()) << c.text;
        }
        EXPECT_EQ(chooser->getTitleLabel()->getString(), expected) << c.kind;
    }
}

TEST_F(FranChiseMarkTest, TheButtonOpensTheProfileOfItsFranchise) {
    // Counts runs of the button's callback. The profiles below are taken away with
    // removeFromParent(), and the count must still be 0 at the end.
    int closed = 0;
    FranChiseMarkButton* button = FranChiseMarkButton::create(Size(120, 120), 1, 1, 1, [&] { ++closed; });
    ASSERT_NE(button, nullptr);
    button->setPosition(Vec2(300, 300));
    scene->addChild(button);
    TestDriver::step();
    TestDriver::tap(Vec2(300, 300));
    TestDriver::step();
    std::vector<FranChiseProfileInfo*> opened = profiles(scene);
    ASSERT_EQ(opened.size(), 1u);
    // No id has been set yet, so the profile opens with an empty one.
    EXPECT_EQ(opened[0]->getFranchiseId(), "");
    EXPECT_TRUE(TestDriver::journalContains("log", "FranChiseMarkButton Click"));
    EXPECT_EQ(sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg"), 1u);
    // Removed so that the next call of profiles() finds the newly opened one alone.
    opened[0]->removeFromParent();

    button->setFranChiseId("1234");
    // Calls the handler directly; the tap above has already shown that a touch leads to it.
    button->click(nullptr);
    opened = profiles(scene);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->getFranchiseId(), "1234");
    opened[0]->removeFromParent();

    // A touch during which the surrounding list scrolled opens nothing.
    GCScrollMenu* menu = nullptr;
    // The button's menu is one of its direct children and is found by its type.
    for (engine::Node* n : button->getChildren())
        if (auto* m = dynamic_cast<GCScrollMenu*>(n)) menu = m;
    ASSERT_NE(menu, nullptr);
    TestDriver::touchDown(1, Vec2(300, 300));
    TestDriver::step();
    // Marked as moving while the finger is still down, the way a scrolling list would do it. The
    // touch up that follows must then not count as a click.
    menu->setMenuInMoving();
    TestDriver::touchUp(1, Vec2(300, 300));
    TestDriver::step();
    EXPECT_TRUE(profiles(scene).empty());
    EXPECT_EQ(closed, 0);
}

}  // namespace
