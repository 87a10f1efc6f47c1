// Inventory cards: building (identity, images, labels and their places for both sizes), the count, the
// time-over overlay, the per-frame countdown on the virtual clock and the two sort-level sorts, as a
// table of the cards' edge cases; and a screenshot of both sizes on the packaged art.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui/inven/InvenListItem.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

const char* const kFrames[] = {"shop_itemtable.png", "shop_itemtable_small.png", "shop_itemstatetable.png",
                               "shop_itemstatemark_timeover.png"};

// The frame's rect covers the whole one-colour texture, so the frame measures exactly the given
// size. The cast to int drops a fraction, so pass whole sizes.
void addFrame(const std::string& name, const Size& size) {
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(
            testsupport::makeTexture(static_cast<int>(size.width), static_cast<int>(size.height),
                                     Color4B(120, 90, 60, 255)),
            Rect(Vec2::ZERO, size)),
        name);
}

// Records the menu calls that subclasses answer by showing or hiding their action menus.
template <class Base>
class Card : public Base {
public:
    // The arguments after endTime have defaults, so a case names just what it is about. The sort
    // level is no argument of init and is written straight into the field afterwards, hence the
    // null check for a failed init.
    static Card* create(int no, long endTime, int num = 1, bool numVisible = true, int sortLevel = 0) {
        auto* card = createWithInit<Card>(no, endTime, num, numVisible);
        if (card) card->_sortLevel = sortLevel;
        return card;
    }
    using Base::init;
    // Fills in what the cases do not vary: type 7, a name made from the number, and a 40 by 40
    // placeholder icon. Declaring this init hides the base overloads, which the using line above
    // brings back.
    bool init(int no, long endTime, int num, bool numVisible) {
        return Base::init(7, no, endTime, "card " + std::to_string(no),
                          Sprite::createOrPlaceholder("", Size(40, 40)), num, numVisible,
                          [this](Ref*) { ++taps; });
    }
    // Records the call and changes nothing on the card, so the tests can check both how often the
    // countdown asked and with which value.
    void setMenuVisible(bool visible) override { menuCalls.push_back(visible); }
    std::vector<bool> menuCalls;
    int taps = 0;
};
using Large = Card<InvenListItemLarge>;
using Small = Card<InvenListItemSmall>;

class InvenListItemTest : public ::testing::Test {
protected:
    // The frames are registered before a test builds its first card on them, and the step at the
    // end runs one frame with the new scene before cards are added to it.
    void SetUp() override {
        // The packaged icon fonts and text styles.
        FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/");
        addFrame("shop_itemtable.png", InvenListItemLarge::GetSize());
        addFrame("shop_itemtable_small.png", InvenListItemSmall::GetSize());
        addFrame("shop_itemstatetable.png", InvenListItemLarge::GetSize());
        addFrame("shop_itemstatemark_timeover.png", Size(240, 90));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        for (const char* f : kFrames) SpriteFrameCache::getInstance()->removeSpriteFrameByName(f);
    }
    // Whole seconds of the virtual clock, which moves when the tests step or advance it. Two calls
    // without a step between them therefore agree.
    static long now() { return static_cast<long>(Clock::now()); }
    // The sorts take list entries, not cards. An entry is a layout of the card's size with the
    // card as its first child, which is where levels() looks for it.
    static ui::Widget* entry(InvenListItem* card) {
        ui::Widget* e = ui::Layout::create();
        e->setContentSize(card->getContentSize());
        e->addChild(card);
        return e;
    }
    // Reads the order back after a sort. The cast is unchecked, so every entry must come from
    // entry() or have a card as its first child.
    static std::vector<int> levels(const std::vector<ui::Widget*>& entries) {
        std::vector<int> out;
        for (ui::Widget* e : entries)
            out.push_back(static_cast<InvenListItem*>(e->getChildren().at(0))->getSortLevel());
        return out;
    }
    Scene* scene = nullptr;
};

// Builds one card without an end time, one with an hour left and one that must fail, and checks
// the built nodes directly; no frame has to run for this.
TEST_F(InvenListItemTest, BuildsOnItsFrameWithTheUnitsIdentityAndLabels) {
    Large* card = Large::create(11003, 0, 1234);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), Size(340, 535));
    // The id joins number and end time with a colon, so a card without a time limit ends in ":0".
    // The node name is the same text, while the tag is the number alone.
    EXPECT_EQ(card->getId(), "11003:0");
    EXPECT_EQ(card->getName(), "11003:0");
    EXPECT_EQ(card->getTag(), 11003);
    EXPECT_EQ(card->getType(), 7);
    EXPECT_EQ(card->getNum(), 1234);
    EXPECT_EQ(card->getSortLevel(), 0);
    EXPECT_FALSE(card->isTimeOver());
    EXPECT_EQ(card->getTimeOverNode(), nullptr);
    ASSERT_NE(card->getSelectedImage(), nullptr);
    // The pressed look is the image tinted by one value in all three channels: 166 of 255 is about
    // 65 percent brightness with no change of hue.
    const Color3B grey = card->getSelectedImage()->getColor();
    EXPECT_EQ(grey.r, 166);
    EXPECT_EQ(grey.g, 166);
    EXPECT_EQ(grey.b, 166);
    ASSERT_NE(card->getNameLabel(), nullptr);
    EXPECT_EQ(card->getNameLabel()->getString(), "card 11003");
    // Centred across the 340 wide card and 51 below its top edge, which gives y = 484 because y
    // counts from the bottom.
    EXPECT_EQ(card->getNameLabel()->getPosition(), Vec2(170, 535 - 51));
    ASSERT_NE(card->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(card->getIcon()->getScale(), 1.5f);
    ASSERT_NE(card->getNumLabel(), nullptr);
    EXPECT_EQ(card->getNumLabel()->getString(), "*1,234");
    EXPECT_TRUE(card->getNumLabel()->isVisible());
    scene->addChild(card);
    // Calls the item's callback without a touch, which shows that the function given to init is
    // the one that runs.
    card->activate();
    EXPECT_EQ(card->taps, 1);

    Large* limited = Large::create(11005, now() + 3600);
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(limited->getTimeLabel(), nullptr);
    EXPECT_EQ(limited->getTimeLabel()->getString(), timeStrBM(3600));
    // The anchor is the middle of the right edge, so the text ends at x = 310 and grows to the
    // left as the remaining time gets longer.
    EXPECT_EQ(limited->getTimeLabel()->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(limited->getTimeLabel()->getPosition(), Vec2(340 - 30, 121));

    // The qualified call goes to the base init that takes the two images. With a null normal image
    // it must return false before it makes the labels, as the null name label below shows.
    InvenListItemLarge plain;
    EXPECT_FALSE(plain.InvenListItem::init(nullptr, nullptr, 7, 1, 0, "", nullptr, 1, true, nullptr))
        << "no normal image, no card";
    EXPECT_EQ(plain.getNameLabel(), nullptr);
}

// A fatal assertion inside a case's function returns from that function alone, so after one failed
// case the remaining ones still run.
TEST_F(InvenListItemTest, EdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"end time 0 or negative: no time label, no schedule, never time over",
         [&] {
             for (long end : {0L, -5L}) {
                 Large* card = Large::create(1, end);
                 ASSERT_NE(card, nullptr);
                 EXPECT_EQ(card->getTimeLabel(), nullptr) << end;
                 scene->addChild(card);
                 EXPECT_FALSE(card->isScheduled("inven_list_item_time_over")) << end;
                 // Two seconds would be enough for a countdown to find an end time of 0 or -5 long
                 // past, so a card that treated them as real times would turn time over here.
                 TestDriver::advance(2);
                 EXPECT_FALSE(card->isTimeOver()) << end;
                 EXPECT_TRUE(card->menuCalls.empty()) << end;
             }
         }},
        {"end time already past at init: 0 shown, overlay at once, menu hidden in the first frame in the "
         "scene",
         [&] {
             Large* card = Large::create(2, now() - 10);
             ASSERT_NE(card, nullptr);
             // Ten seconds past the end the difference is -10, and the label shows it as 0.
             EXPECT_EQ(card->getTimeLabel()->getString(), timeStrBM(0));
             EXPECT_TRUE(card->isTimeOver());
             ASSERT_NE(card->getTimeOverNode(), nullptr);
             // The overlay comes from init, but the menu call comes from the countdown's first
             // step, which needs the card to be on the scene.
             EXPECT_TRUE(card->menuCalls.empty());
             scene->addChild(card);
             TestDriver::step();
             EXPECT_EQ(card->menuCalls, std::vector<bool>{false});
             EXPECT_FALSE(card->isScheduled("inven_list_item_time_over")) << "one step, then it stops";
             // Five more frames: a countdown still scheduled would add further entries to the
             // recorded calls.
             TestDriver::step(5);
             EXPECT_EQ(card->menuCalls.size(), 1u);
         }},
        {"exactly 1 s left shows 1 s; the frame that finds 0 turns it time over and stops",
         [&] {
             Large* card = Large::create(3, now() + 1);
             ASSERT_NE(card, nullptr);
             EXPECT_EQ(card->getTimeLabel()->getString(), timeStrBM(1));
             EXPECT_FALSE(card->isTimeOver());
             scene->addChild(card);
             TestDriver::step();
             EXPECT_FALSE(card->isTimeOver()) << "still 1 s within the first second";
             // Slightly more than the one second left, so the clock is past the end and the
             // countdown has had frames in which to see it.
             TestDriver::advance(1.05f);
             EXPECT_TRUE(card->isTimeOver());
             EXPECT_EQ(card->getTimeLabel()->getString(), timeStrBM(0));
             EXPECT_EQ(card->menuCalls, std::vector<bool>{false});
             EXPECT_NE(card->getTimeOverNode(), nullptr);
             TestDriver::advance(1);
             EXPECT_EQ(card->menuCalls.size(), 1u) << "the countdown stopped";
         }},
        {"a card off the scene resumes with the clock's remaining time",
         [&] {
             Large* card = Large::create(4, now() + 600);
             scene->addChild(card);
             // The scene's reference goes with removeFromParent, so the card is retained for the
             // 120 seconds it spends without a parent. The release comes after addChild, when the
             // scene holds the card again.
             card->retain();
             card->removeFromParent();
             TestDriver::advance(120);
             EXPECT_EQ(card->getTimeLabel()->getString(), timeStrBM(600)) << "not counted off the scene";
             scene->addChild(card);
             card->release();
             TestDriver::step();
             // 600 - 120 = 480. The countdown takes the remaining time from the clock; one that
             // summed up frame times would have missed the time off the scene and still show 600.
             EXPECT_EQ(card->getTimeLabel()->getString(), timeStrBM(480));
         }},
        {"setTimeOver(true) twice makes one overlay; false removes it",
         [&] {
             Large* card = Large::create(5, 0);
             // Taken before the overlay exists, so the later check can tell one added child from
             // two.
             const size_t children = card->getChildrenCount();
             card->setTimeOver(true);
             Node* overlay = card->getTimeOverNode();
             ASSERT_NE(overlay, nullptr);
             card->setTimeOver(true);
             EXPECT_EQ(card->getTimeOverNode(), overlay);
             EXPECT_EQ(card->getChildrenCount(), children + 1);
             // Half of 340 by 535. The mark inside has the same numbers because its position
             // counts from the overlay's own corner and the overlay is as large as the card.
             EXPECT_EQ(overlay->getPosition(), Vec2(170, 267.5f));
             ASSERT_EQ(overlay->getChildrenCount(), 1u) << "the time-over mark";
             EXPECT_EQ(overlay->getChildren().at(0)->getPosition(), Vec2(170, 267.5f));
             EXPECT_EQ(card->getChildren().back(), overlay) << "above every child the card had";
             card->setTimeOver(false);
             EXPECT_FALSE(card->isTimeOver());
             EXPECT_EQ(card->getTimeOverNode(), nullptr);
             // Nothing here retains the detached overlay, so it is read before another frame runs.
             EXPECT_EQ(overlay->getParent(), nullptr);
             EXPECT_TRUE(card->menuCalls.empty()) << "only the countdown hides the menu";
         }},
        {"a hidden count stays hidden; setNum still writes it",
         [&] {
             Large* card = Large::create(6, 0, 3, false);
             // Hiding the count does not leave the label out: it is built and kept invisible, so
             // setNum has a label to write to in either case.
             ASSERT_NE(card->getNumLabel(), nullptr);
             EXPECT_FALSE(card->getNumLabel()->isVisible());
             card->setNum(12000);
             EXPECT_EQ(card->getNumLabel()->getString(), "*12,000");
             EXPECT_FALSE(card->getNumLabel()->isVisible());
         }},
        {"addNum(-1) on 1 leaves 0, shown as *0",
         [&] {
             Large* card = Large::create(7, 0, 1);
             // The change is signed. At 0 the card keeps its label and shows the zero; the card
             // does not remove itself.
             card->addNum(-1);
             EXPECT_EQ(card->getNum(), 0);
             EXPECT_EQ(card->getNumLabel()->getString(), "*0");
         }},
        {"sorts by level: 3, 7, 5 high gives 7, 5, 3 and low 3, 5, 7; empty and one entry unchanged",
         [&] {
             std::vector<ui::Widget*> entries;
             // The unit number doubles as the level, and 3, 7, 5 is in neither sorted order, so a
             // sort that does nothing is noticed.
             for (int level : {3, 7, 5}) entries.push_back(entry(Large::create(level, 0, 1, true, level)));
             InvenListItem::SortLevelHigh(entries);
             EXPECT_EQ(levels(entries), (std::vector<int>{7, 5, 3}));
             // Sorts the same vector again in place, so the low sort starts from the exact reverse
             // of its result.
             InvenListItem::SortLevelLow(entries);
             EXPECT_EQ(levels(entries), (std::vector<int>{3, 5, 7}));
             std::vector<ui::Widget*> none;
             InvenListItem::SortLevelHigh(none);
             EXPECT_TRUE(none.empty());
             std::vector<ui::Widget*> one{entry(Large::create(9, 0, 1, true, 4))};
             ui::Widget* only = one.front();
             InvenListItem::SortLevelLow(one);
             ASSERT_EQ(one.size(), 1u);
             EXPECT_EQ(one.front(), only);
         }},
        {"small card: icon 19 below the centre, count at 41; large: icon centred, count at 65",
         [&] {
             Small* small = Small::create(8, now() + 60);
             ASSERT_NE(small, nullptr);
             EXPECT_EQ(small->getContentSize(), Size(300, 356));
             EXPECT_EQ(small->getNameLabel()->getPosition(), Vec2(150, 356 - 51));
             // 178 is half of the height of 356, so the icon stands at y = 159.
             EXPECT_EQ(small->getIcon()->getPosition(), Vec2(150, 178 - 19));
             EXPECT_EQ(small->getNumLabel()->getPosition(), Vec2(150, 41));
             EXPECT_EQ(small->getTimeLabel()->getPosition(), Vec2(300 - 30, 121));
             Large* large = Large::create(8, 0);
             EXPECT_EQ(large->getIcon()->getPosition(), Vec2(170, 267.5f));
             EXPECT_EQ(large->getNumLabel()->getPosition(), Vec2(170, 65));
         }},
        {"one number, two end times: two ids and node names",
         [&] {
             // Read once and used for both the card and the expected id, so the two texts cannot
             // differ by a second.
             const long end = now() + 100;
             Large* a = Large::create(11005, 0);
             Large* b = Large::create(11005, end);
             EXPECT_EQ(a->getId(), "11005:0");
             EXPECT_EQ(b->getId(), "11005:" + std::to_string(end));
             EXPECT_NE(a->getName(), b->getName());
             // Both cards have the tag 11005, so a lookup by tag cannot tell them apart; the node
             // name can.
             EXPECT_EQ(a->getTag(), b->getTag());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene. Clearing it first takes the previous case's cards away, so
        // their countdowns do not run on in the next case.
        scene->removeAllChildren();
        c.run();
    }
}

// Both sizes on the packaged sheets, icons and fonts: a stocked card, a limited one counting down, an
// expired one under its overlay and a material card.
TEST(InvenListItemScreenshotTest, BothSizesAsTheListsShowThem) {
    FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/");
    for (const char* sheet : {"ui_image/ui_shop.plist", "ui_image/ui_popupetc.plist"})
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    auto icon = [](const std::string& path) {
        return Sprite::createOrPlaceholder(DownFileUtils::getInstance()->getPackagedPath(path));
    };
    const long now = static_cast<long>(Clock::now());
    struct Placed {
        InvenListItem* card;
        float x;
    };
    // The x values leave equal gaps of 40 between cards placed by their centres: 230 + 170 + 40 +
    // 170 = 610, and before the narrower small card 990 + 170 + 40 + 150 = 1350.
    const Placed cards[] = {
        {createWithInit<InvenListItemLarge>(12, 11002, 0L, "셰프 유니폼",
                                            icon("costume_icon/costume_11002.png"), 2500, true, nullptr),
         230},
        {createWithInit<InvenListItemLarge>(12, 11005, now + 5400, "산타 의상",
                                            icon("costume_icon/costume_11005.png"), 1, true, nullptr),
         610},
        {createWithInit<InvenListItemLarge>(7, 510010100, now - 1, "그릴", icon("obj_icon/obj_510010100.png"),
                                            1, false, nullptr),
         990},
        {createWithInit<InvenListItemSmall>(8, 1, 0L, "밀", icon("ingredient_icon/ingredient_1.png"), 40,
                                            true, nullptr),
         1350},
    };
    for (const Placed& p : cards) {
        ASSERT_NE(p.card, nullptr);
        p.card->setPosition(Vec2(p.x, 540));
        scene->addChild(p.card);
    }
    TestDriver::step(2);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/inven_list_items.png"));
    // What shows on top: the stocked card's icon and count, the limited card's time, the time-over
    // mark over the expired card's middle, and the expired card's table darkened by its overlay.
    auto onTop = [](Node* node, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        const Size size = node->getContentSize();
        // Tries 23 points along the middle line and leaves out both ends. For a node 240 wide they
        // lie at x = 10, 20 and so on up to 230.
        for (int i = 1; i < 24; ++i) {
            const Vec2 at = node->convertToWorldSpace(Vec2(size.width * i / 24, size.height / 2));
            const Color4B own = TestDriver::nodePixelAt(node, at);
            // A see-through pixel is blended with what lies below it, so its colour on the screen
            // says nothing; just an opaque one can match. One match is enough, as text and icons
            // have gaps.
            if (own.a == 255 && TestDriver::pixelAt(at) == own) return;
        }
        ADD_FAILURE() << what << " shows nowhere along its middle";
    };
    onTop(cards[0].card->getIcon(), "stocked card's icon");
    onTop(cards[0].card->getNumLabel(), "stocked card's count");
    onTop(cards[1].card->getTimeLabel(), "limited card's time");
    ASSERT_NE(cards[2].card->getTimeOverNode(), nullptr);
    onTop(cards[2].card->getTimeOverNode()->getChildren().at(0), "time-over mark");
    // A point in card coordinates near the left edge, away from the centred icon and labels. Both
    // cards are large and show the same table there, so a difference in colour comes from the
    // overlay.
    const Vec2 tableSpot(30, 200);
    EXPECT_NE(TestDriver::pixelAt(cards[2].card->convertToWorldSpace(tableSpot)),
              TestDriver::pixelAt(cards[0].card->convertToWorldSpace(tableSpot)))
        << "the overlay darkens the expired card";
    EXPECT_FALSE(cards[2].card->getNumLabel()->isVisible());
    EXPECT_EQ(cards[3].card->getNumLabel()->getString(), "*40");
}

}  // namespace
