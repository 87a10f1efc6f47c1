// The inbox, guestbook and board row: which parts show for the record's flags, its height, the
// callbacks of its buttons, the wide-screen layout, and a screenshot with the badge and balloon.
#include <string>
#include <vector>

#include "GCSceneTest.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCBalloonLayer.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

namespace {

// The tests build rows straight from hand-made records and check them at three depths: the row's
// getters, simulated taps and pixels of a screenshot. Rows made by row() report each tap as a word
// in taps, so one comparison covers both which callback ran and in what order. Geometry is checked
// without a scene, but taps and screenshots need the row added to the scene and a step of the
// driver first. SetUp makes "me" the current user, which gives the guestbook cases an own entry
// beside those of others.
class GCListLayerTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        ConfigManager::getInstance()->setPictureVisible(false);  // no image server here
        GCInfo::getInstance()->setUserId("me");
    }
    // The defaults describe an unread entry that may be deleted (isread 0, del_flag 1), so the new
    // mark and the delete button are both expected. A test varies only the writer, the block flag
    // and the text.
    static InfoListData guestbook(const std::string& id, int blockFlag, const std::string& text = "Hello") {
        InfoListData d;
        d.id = id;
        d.nick = "Writer";
        d.content = text;
        d.isread = 0;
        d.type = 1;
        d.block_flag = blockFlag;
        d.del_flag = 1;
        d.date = "00:00:00:01:00:00";
        return d;
    }
    // The callbacks capture the fixture, so a row must not be tapped after its test has ended.
    GCListLayer* row(const InfoListData& d) {
        return GCListLayer::create(
            d, "Blocked", "Unblocked", [this](engine::Ref*) { taps.push_back("button"); },
            [this](engine::Ref*) { taps.push_back("close"); },
            [this](engine::Ref*) { taps.push_back("bg"); });
    }
    // The caption of the tiny button.
    static bool captionIs(GCListLayer* r, const std::string& text) {
        return gctest::hasLabel(r->getTinyButton(), text);
    }
    // A bounding box is given in the parent's space, so it is the parent that converts the point.
    // The node must therefore have a parent.
    static Vec2 worldCentre(engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        return n->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    std::vector<std::string> taps;
};

TEST_F(GCListLayerTest, GuestbookRowShowsWhatItsFlagsSay) {
    struct Case {
        std::string id;
        int blockFlag;
        std::string caption;
    };
    // The flag picks the caption: 0 gives the second text passed to create, 1 the first. The
    // user's own entry follows the same rule and keeps its tiny button.
    for (const Case& c :
         {Case{"other", 0, "Unblocked"}, Case{"other", 1, "Blocked"}, Case{"me", 0, "Unblocked"}}) {
        SCOPED_TRACE(c.id + " " + std::to_string(c.blockFlag));
        GCListLayer* r = row(guestbook(c.id, c.blockFlag));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->getNewMark()->isVisible());
        EXPECT_TRUE(r->getTinyButton()->isVisible());
        EXPECT_TRUE(captionIs(r, c.caption));
        EXPECT_TRUE(r->getDeleteButton()->isVisible());
        EXPECT_EQ(r->getContentSize(), Size(1730, 180)) << "one line stays at the least height";
        EXPECT_EQ(r->getPicture()->getContentSize(), Size(128, 128));
        // The picture hangs from the top of the row: 15 of margin and half of its 128 height put
        // its centre at 180 - 15 - 64 = 101.
        EXPECT_EQ(r->getPicture()->getPosition(), Vec2(80, 180 - 64 - 15));
        EXPECT_EQ(r->getTinyButton()->getPositionX(), 1385);
        EXPECT_EQ(r->getDeleteButton()->getPosition(), Vec2(1730 - 54, 180 - 48));
        // The button carries the record's id as a plain C string. Comparing it with a std::string
        // compares the text, not the pointers.
        EXPECT_EQ(static_cast<const char*>(r->getTinyButton()->getUserData()), c.id);
        r->setNew(false);
        EXPECT_FALSE(r->getNewMark()->isVisible());
        r->setNew(true);
        EXPECT_TRUE(r->getNewMark()->isVisible());
    }
    // Many lines make the row taller than the least height.
    std::string longText;
    // 40 times 11 characters make 440, enough to wrap over several lines.
    for (int i = 0; i < 40; ++i) longText += "many words ";
    GCListLayer* tall = row(guestbook("other", 0, longText));
    EXPECT_GT(tall->getContentSize().height, 180);
}

TEST_F(GCListLayerTest, BoardRowShowsTheCommentCountAndNeverTheMarkOrTinyButton) {
    // A count of 0 must leave out the count's label altogether, not show a zero.
    for (int count : {3, 0}) {
        BoardData b;
        b.id = "other";
        b.nick = "Poster";
        b.contents = "Post";
        b.msg_count = count;
        b.del_flag = 0;
        b.date = "00:00:02:00:00:00";
        GCListLayer* r = GCListLayer::create(b, "Blocked", "Unblocked", nullptr, nullptr, nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->getNewMark()->isVisible());
        EXPECT_FALSE(r->getTinyButton()->isVisible());
        EXPECT_FALSE(r->getDeleteButton()->isVisible());
        EXPECT_EQ(r->getBoardData().msg_count, count);
        size_t labels = 0;
        // Only direct children of the background are counted, so captions inside the buttons do
        // not add to the number.
        for (engine::Node* n : r->getBackground()->getChildren())
            labels += dynamic_cast<engine::Label*>(n) != nullptr;
        EXPECT_EQ(labels, count > 0 ? 4u : 3u) << "nickname, text, time and the count";
    }
}

TEST_F(GCListLayerTest, TapsReachTheirCallbacksAndThePictureOpensTheMiniProfile) {
    GCListLayer* r = row(guestbook("other", 0));
    // With the anchor at the lower left corner the row covers y 300 to 480, so the tap at (700,
    // 390) hits it at half height, clear of the buttons.
    r->setAnchorPoint(Vec2(0, 0));
    r->setPosition(Vec2(0, 300));
    scene->addChild(r);
    TestDriver::step();
    TestDriver::tap(Vec2(700, 390));
    TestDriver::tap(worldCentre(r->getDeleteButton()));
    TestDriver::tap(worldCentre(r->getTinyButton()));
    EXPECT_EQ(taps, (std::vector<std::string>{"bg", "close", "button"}));
    TestDriver::tap(worldCentre(r->getPicture()));
    // The picture lies on the row as well, but its tap must not also reach the row's own callback.
    EXPECT_EQ(taps.size(), 3u);
    bool profile = false;
    for (engine::Node* n : scene->getChildren()) profile |= dynamic_cast<GCMiniProfilePopUp*>(n) != nullptr;
    EXPECT_TRUE(profile);
}

TEST_F(GCListLayerTest, WideScreenWidensTheRow) {
    // The old instance goes before the resize, so that the next getInstance() builds one for the
    // wide frame. The user id went with it and is set again below.
    GCInfo::destroyInstance();
    TestDriver::setFrameSize(2160, 1080);
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        2160, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
    GCInfo::getInstance()->setUserId("me");
    ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), 240);
    GCListLayer* r = row(guestbook("other", 0));
    // The extra 240 goes in full to the width (1730 + 240) and to the tiny button (1385 + 240),
    // while the row button moves by half of it, 120.
    EXPECT_EQ(r->getContentSize().width, 1970);
    EXPECT_EQ(r->getTinyButton()->getPositionX(), 1625);
    EXPECT_EQ(r->getRowButton()->getPositionX(), 120 + 718);
}

TEST_F(GCListLayerTest, ScreenshotOfTheBadgeWithTheRowAndTheBalloon) {
    GCListLayer* r = row(guestbook("other", 0));
    r->setAnchorPoint(Vec2(0, 0));
    r->setPosition(Vec2(0, 100));
    scene->addChild(r);
    GCLevelLayer* badge = GCLevelLayer::create();
    badge->setLevel(27);
    badge->setPosition(Vec2(400, 600));
    scene->addChild(badge);
    GCBalloonLayer* b = GCBalloonLayer::create("Help", "Tap to collect", 3, 570, Vec2(0, 200), 85);
    scene->addChild(b);
    TestDriver::step();
    TestDriver::advance(1.0f);
    engine::Image image;
    ASSERT_TRUE(shoot("badge_list_row_balloon.png", image));
    // The tiny button's picture at its x, against the row's background left of it.
    const int buttonY = int(100 + 180 - 10 - r->getTinyButton()->getContentSize().height / 2);
    // The row starts at x 0, so its local x values are screen x values too. The second point lies
    // 20 above the row's lower edge at y 100.
    const engine::Color4B onButton = pixel(image, 1385, buttonY), onRow = pixel(image, 1100, 100 + 20);
    EXPECT_NE(onButton, onRow);
    // One whole button width to the left at the same height is off the button, so a button that
    // was not drawn would give two equal colours here.
    EXPECT_NE(onButton, pixel(image, 1385 - int(r->getTinyButton()->getContentSize().width), buttonY));
}

}  // namespace
