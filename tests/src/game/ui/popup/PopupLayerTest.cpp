// The popup frame: table and title geometry, the close button, the back key, two popups stacked,
// the tutorial arrow on the close button, the picture popup and the "popup" journal.
#include <gtest/gtest.h>

#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/ui/popup/PopupLayer.h"
#include "src/game/ui/popup/PopupTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Checks the popup frame by exact numbers in a 1920 x 1080 scene, where a centred table starts at
// half of the space it leaves free. FramePopup gives the tests a factory for the four-argument
// init, and show() puts the popup on the scene and waits for its zoom. Closing is not immediate: a
// test taps or sends the back key, advances the clock, and then expects the popup to have no
// parent. Tests that look at a closed popup retain it beforehand and release it at the end, as the
// scene's reference is gone by then.
class FramePopup : public PopupLayer {
public:
    static FramePopup* create(const Size& size, Node* titleNode, const std::string& title, bool closable) {
        auto* p = new FramePopup();
        // Handed to the autorelease pool only once init has succeeded. A popup that failed is
        // still owned here alone and can be deleted at once; had it been in the pool, the pool
        // would later release a dead object.
        if (p->init(size, titleNode, title, closable)) {
            p->autorelease();
            return p;
        }
        delete p;
        return nullptr;
    }
};

class PopupLayerTest : public popuptest::PopupFixture {};

TEST_F(PopupLayerTest, TableTitleAndCloseButtonGeometry) {
    auto* p = show(FramePopup::create(Size(1000, 766), nullptr, "Title", true));
    Rect t = p->getTableRect();
    // The free space is split evenly: (1920 - 1000) / 2 = 460 and (1080 - 766) / 2 = 157.
    EXPECT_EQ(t.origin.x, 460);
    EXPECT_EQ(t.origin.y, 157);
    EXPECT_EQ(t.size.width, 1000);
    EXPECT_EQ(t.size.height, 766);
    Rect title = p->getTitleTableRect();
    EXPECT_EQ(title.origin.x, 460);
    // The title strip is 123 high and ends at the table's top edge, so it starts at y 800.
    EXPECT_EQ(title.origin.y, 157 + 766 - 123);
    EXPECT_EQ(title.size.width, 1000);
    EXPECT_EQ(title.size.height, 123);
    EXPECT_EQ(p->getCenter().x, 960);
    EXPECT_EQ(p->getCenter().y, 540);

    MenuItem* close = p->getCloseItem();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->getAnchorPoint().x, 1);
    EXPECT_EQ(close->getAnchorPoint().y, 1);
    // Anchored at its own top right corner, the button sticks out 21 past the table's corner both
    // ways, to (1481, 944).
    EXPECT_EQ(close->getPosition().x, 460 + 1000 + 21);
    EXPECT_EQ(close->getPosition().y, 157 + 766 + 21);

    EXPECT_EQ(p->getTitleLabel()->getString(), "Title");
    EXPECT_EQ(p->getTitleLabel()->getPosition().x, 960);
    EXPECT_EQ(p->getTitleLabel()->getPosition().y, 157 + 766 - 27);

    // Drawing order: backdrop, effect layer, table, title picture, title label, close menu last.
    const auto& kids = p->getChildren();
    // The exact count matters as much as the order: a further child would shift the places that
    // are checked by index below.
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids.at(0), p->getBackground());
    EXPECT_EQ(kids.at(1), p->getEffectLayer());
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(kids.at(2)), nullptr);
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(kids.at(3)), nullptr);
    // Table and title picture are the same type, so the height of 123 is what tells that this one
    // is the title picture.
    EXPECT_EQ(kids.at(3)->getContentSize().height, 123);
    EXPECT_EQ(kids.at(4), p->getTitleLabel());
    EXPECT_EQ(kids.at(5)->getLocalZOrder(), PopupLayer::kCloseMenuOrder);
    EXPECT_EQ(close->getParent(), kids.at(5));
}

TEST_F(PopupLayerTest, TitleNodeOrEmptyTitleLeavesOutTheTitlePicture) {
    auto* node = Node::create();
    // The node's height of 90 replaces the usual 123, so the strip starts at 240 + 600 - 90 = 750.
    // Its width of 1000 is larger than the table's 800, yet the node is placed at the table's left
    // edge, x 560.
    node->setContentSize(Size(1000, 90));
    auto* withNode = FramePopup::create(Size(800, 600), node, "T", true);
    ASSERT_NE(withNode, nullptr);
    EXPECT_EQ(withNode->getTitleTableRect().size.height, 90);
    EXPECT_EQ(withNode->getTitleTableRect().origin.y, 240 + 600 - 90);
    EXPECT_EQ(node->getParent(), withNode);
    EXPECT_EQ(node->getPosition().x, 560);
    EXPECT_EQ(node->getPosition().y, 240 + 600 - 90);
    // The table itself is a Scale9Sprite, so a count of 1 means that no title picture was added.
    int pictures = 0;
    for (Node* c : withNode->getChildren()) pictures += dynamic_cast<Scale9Sprite*>(c) ? 1 : 0;
    EXPECT_EQ(pictures, 1) << "the table alone";

    auto* bare = FramePopup::create(Size(800, 600), nullptr, "", true);
    pictures = 0;
    for (Node* c : bare->getChildren()) pictures += dynamic_cast<Scale9Sprite*>(c) ? 1 : 0;
    EXPECT_EQ(pictures, 1);
    // Because the label is made even for an empty title, setTitle() has something to write to
    // later on.
    ASSERT_NE(bare->getTitleLabel(), nullptr) << "the empty title label exists";
    bare->setTitle("Later");
    EXPECT_EQ(bare->getTitleLabel()->getString(), "Later");
}

TEST_F(PopupLayerTest, TableFramePaintsTheTableAndTheBackdropDimsTheRest) {
    // A solid blue frame makes the table recognisable by colour. The fixture has emptied the frame
    // cache, so the frame is added before the popup that draws with it is made.
    popuptest::addFrame("popup_table9.png", Color4B(0, 0, 255, 255), 30, 30);
    show(FramePopup::create(Size(1000, 766), nullptr, "", false));
    // The table covers x 460 to 1460 and y 157 to 923, so this point is well inside it, while
    // (100, 100) further down is on the backdrop only.
    Color4B inside = TestDriver::pixelAt(Vec2(700, 400));
    EXPECT_EQ(inside.b, 255);
    EXPECT_EQ(inside.r, 0);
    Color4B outside = TestDriver::pixelAt(Vec2(100, 100));
    EXPECT_EQ(outside.r, 127) << "white under the half-transparent black backdrop";
}

TEST_F(PopupLayerTest, CloseButtonClosesWithSound55) {
    auto* p = show(FramePopup::create(Size(1000, 766), nullptr, "T", true));
    p->retain();
    TestDriver::tap(centreOf(p->getCloseItem()));
    // The backdrop disappears at once, but the popup itself leaves the scene a little later, so
    // both moments are checked.
    EXPECT_FALSE(p->getBackground()->isVisible()) << "closing";
    // The sound is looked up by number: row 55 of the shared sound rows names close.ogg, and the
    // journal line is found by that name.
    EXPECT_EQ(popuptest::count("audio", "close.ogg"), 1);
    TestDriver::advance(0.1f);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

TEST_F(PopupLayerTest, NotClosableHidesTheButtonButTheBackKeyStillCloses) {
    auto* p = show(FramePopup::create(Size(1000, 766), nullptr, "T", false));
    p->retain();
    EXPECT_FALSE(p->getCloseItem()->isVisible());
    // The hidden button still has a place and a size, so the tap lands exactly where it would be.
    TestDriver::tap(centreOf(p->getCloseItem()));
    EXPECT_EQ(p->getParent(), scene) << "a hidden close button does nothing";
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(popuptest::count("audio", "close.ogg"), 0) << "the back key closes without sound";
    // The popup is off the scene by now and lives through the retain above; the button can be
    // switched on and off all the same.
    p->showCloseButton();
    EXPECT_TRUE(p->getCloseItem()->isVisible());
    p->hideCloseButton();
    EXPECT_FALSE(p->getCloseItem()->isVisible());
    p->release();
}

TEST_F(PopupLayerTest, LaterPopupTakesTheBackKeyAndGivesItBack) {
    auto* first = show(FramePopup::create(Size(600, 400), nullptr, "1", true));
    auto* second = show(FramePopup::create(Size(600, 400), nullptr, "2", true));
    first->retain();
    second->retain();
    // The white floor layer is a child of the scene as well, which makes three with the two
    // popups.
    EXPECT_GT(scene->getChildren().size(), 2u);
    EXPECT_EQ(scene->getChildren().back(), second) << "drawn over the first";

    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(first->getParent(), scene);

    // The same key again. It reaches the first popup only if the second gave up its place as
    // receiver when it closed.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    second->release();
}

TEST_F(PopupLayerTest, FocusCloseKeepsOneArrow) {
    auto* p = show(FramePopup::create(Size(1000, 766), nullptr, "T", true));
    // Counts just the children that are the arrow the popup keeps track of. A second arrow that
    // the popup had lost sight of would not show up here, so the child count of before + 1 is
    // checked as well.
    auto arrows = [p] {
        int n = 0;
        for (Node* c : p->getChildren()) n += c == p->getFocusArrow() ? 1 : 0;
        return n;
    };
    size_t before = p->getChildren().size();
    p->unfocusClose();  // nothing to remove
    EXPECT_EQ(p->getChildren().size(), before);
    p->focusClose();
    // The repeated call must not add another arrow.
    p->focusClose();
    ASSERT_NE(p->getFocusArrow(), nullptr);
    EXPECT_EQ(arrows(), 1);
    EXPECT_EQ(p->getChildren().size(), before + 1);
    // The button is anchored at its right edge, so its x less its width is its left edge.
    EXPECT_LT(p->getFocusArrow()->getPosition().x,
              p->getCloseItem()->getPosition().x - p->getCloseItem()->getContentSize().width)
        << "left of the close button";
    p->unfocusClose();
    EXPECT_EQ(p->getFocusArrow(), nullptr);
    EXPECT_EQ(p->getChildren().size(), before);
}

TEST_F(PopupLayerTest, LevelUpStyleSetsOnlyTheTable) {
    // Built by hand because this style has its own init. It never enters the autorelease pool, so
    // the release at the end gives back the one reference from new.
    auto* p = new FramePopup();
    ASSERT_TRUE(p->initWithStyle(1, Size(1200, 800), "Level 5", true));
    EXPECT_EQ(p->getTableRect().origin.x, 360);
    EXPECT_EQ(p->getTableRect().origin.y, 140);
    // This style leaves the title strip empty, though the label is still made and sits 27 below
    // the table's top, at y 913.
    EXPECT_EQ(p->getTitleTableRect().size.width, 0);
    EXPECT_EQ(p->getTitleLabel()->getString(), "Level 5");
    EXPECT_EQ(p->getTitleLabel()->getPosition().y, 140 + 800 - 27);
    EXPECT_EQ(p->getChildren().back()->getLocalZOrder(), PopupLayer::kCloseMenuOrder);
    p->release();
}

TEST_F(PopupLayerTest, PictureTableFitsTheContentAndHiddenCloseIgnoresTheBackKey) {
    // Null content gives no popup and leaves an entry in the assert journal.
    EXPECT_EQ(PopupLayerImage::create(nullptr, true), nullptr);
    EXPECT_EQ(popuptest::count("assert", "PopupLayerImage"), 1);

    auto* content = Node::create();
    content->setContentSize(Size(400, 300));
    auto* p = show(PopupLayerImage::create(content, true));
    p->retain();
    // The table is 30 larger than the content on every side: 400 + 60 and 300 + 60. Centred, it
    // starts at (1920 - 460) / 2 = 730 and (1080 - 360) / 2 = 360.
    EXPECT_EQ(p->getTableRect().size.width, 460);
    EXPECT_EQ(p->getTableRect().size.height, 360);
    EXPECT_EQ(p->getTableRect().origin.x, 730);
    EXPECT_EQ(p->getTableRect().origin.y, 360);
    // Half the table's size, so the content's position counts from the table's corner and not from
    // the scene's.
    EXPECT_EQ(content->getPosition().x, 230);
    EXPECT_EQ(content->getPosition().y, 180);

    // Here the back key works only while the close button is visible, whereas the plain frame
    // closes by key even with its button hidden.
    p->getCloseItem()->setVisible(false);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(p->getParent(), scene);
    p->getCloseItem()->setVisible(true);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

// The name is cut at the first ".png" and "_p.png" is added, so "a.png.png" is cut down to "a" and
// becomes "a_p.png". Without ".png" the whole name is kept, and an empty name gives the suffix
// alone. It is plain text work, so the test needs no fixture.
TEST(PopupArtTest, PressedFrameNameCutsAtTheFirstPng) {
    const std::pair<const char*, const char*> cases[] = {
        {"popup_btn_ok.png", "popup_btn_ok_p.png"},
        {"btn_close.png", "btn_close_p.png"},
        {"noext", "noext_p.png"},
        {"a.png.png", "a_p.png"},
        {"", "_p.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(popupart::pressedFrameName(c.first), c.second) << c.first;
}

TEST_F(PopupLayerTest, EachPopupShownIsJournalled) {
    show(FramePopup::create(Size(600, 400), nullptr, "", true));
    auto* content = Node::create();
    content->setContentSize(Size(10, 10));
    show(PopupLayerImage::create(content, true));
    auto lines = gametest::journal("popup");
    // The whole list is compared, so an extra entry or another order fails too. FramePopup's line
    // carries the unnamed namespace because the class is declared inside it, and both popups, made
    // without a table row, are logged as row 0.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"(anonymous namespace)::FramePopup row 0", "PopupLayerImage row 0"}));
}

}  // namespace
