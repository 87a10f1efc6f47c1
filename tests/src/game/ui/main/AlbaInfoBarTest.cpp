// The part-timer counters: both bars start from the player's counts and the untimed tickets, follow
// every count change with that change's maximum, show the tickets held (0 once the last goes),
// ignore other items, and two bars follow one change; the strip and the two tables are laid out.
#include "engine/text/Label.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/user/PlayerUser.h"
#include "src/base/ui/UiFixture.h"
#include "src/game/ui/popup/PopupTestSupport.h"

using namespace engine;

namespace {

constexpr int kTicket = 5002;

// Items and player are reached through singletons, so each test sets the counts it relies on
// before it creates a bar or checks a label.
class AlbaInfoBarTest : public UiFixture {
protected:
    static InvenItemManager* items() { return InvenItemManager::getInstance(); }
};

TEST_F(AlbaInfoBarTest, BothBarsStartFromThePlayersCounts) {
    PlayerUser::getInstance()->setMaxAlba(3);
    PlayerUser::getInstance()->setAlba(1);
    // The second argument is 0 for untimed tickets and nonzero for timed ones. A count of 1200
    // also brings out the thousands separator. If the timed 40 were added in, the labels would
    // read 1,240.
    items()->setNum(kTicket, 0, 1200);
    items()->setNum(kTicket, 1800000000, 40);  // timed tickets are not counted
    // Both bars are created after the counts are set and no change follows, so the texts checked
    // below can only come from creation.
    AlbaInfoBar* strip = AlbaInfoBar::create();
    AlbaInfoBarMain* tables = AlbaInfoBarMain::create();
    ASSERT_TRUE(strip && tables);
    EXPECT_EQ(strip->getAlbaLabel()->getString(), "1 / 3");
    EXPECT_EQ(strip->getTicketLabel()->getString(), "1,200");
    ASSERT_TRUE(tables->getAlbaLabel() && tables->getTicketLabel())
        << "albainfobar_table.png is on the sheet";
    EXPECT_EQ(tables->getAlbaLabel()->getString(), "1 / 3");
    EXPECT_EQ(tables->getTicketLabel()->getString(), "1,200");
}

TEST_F(AlbaInfoBarTest, SetAlbaNumUsesTheMaximumOfTheLastUpdate) {
    PlayerUser::getInstance()->setMaxAlba(2);
    AlbaInfoBar* bar = AlbaInfoBar::create();
    ASSERT_NE(bar, nullptr);
    // setAlbaNum takes a count alone. The 2 in "1 / 2" was picked up when the bar was created,
    // which is why the maximum is set before that.
    bar->setAlbaNum(1);
    EXPECT_EQ(bar->getAlbaLabel()->getString(), "1 / 2");
    PlayerUser::getInstance()->setMaxAlba(5);  // tells (alba, 5)
    bar->setAlbaNum(4);
    EXPECT_EQ(bar->getAlbaLabel()->getString(), "4 / 5");
    // The callback is called directly, so the player's own maximum stays 5 while the bar is told
    // 7. The "3 / 7" below then shows that the bar keeps the maximum it was last told and does not
    // ask the player again.
    bar->onPlayerAlbaUpdate(0, 7);
    EXPECT_EQ(bar->getAlbaLabel()->getString(), "0 / 7");
    bar->setAlbaNum(3);
    EXPECT_EQ(bar->getAlbaLabel()->getString(), "3 / 7");
}

TEST_F(AlbaInfoBarTest, TicketsFollowTheirItemOnly) {
    AlbaInfoBar* strip = AlbaInfoBar::create();
    AlbaInfoBarMain* tables = AlbaInfoBarMain::create();
    ASSERT_TRUE(strip && tables);
    struct Step {
        int item, count;
        const char* shown;
    };
    // The rows run in order on one inventory and build on each other: 5003 has to leave the 2,500
    // of the row before it, and 5004 has to leave the 0 of the removal. Moving a row changes what
    // the later ones expect.
    const Step steps[] = {
        {kTicket, 3, "3"},                            // added
        {kTicket, 2500, "2,500"},                     // modified
        {5003, 9, "2,500"},                           // another item: nothing
        {kTicket, 0, "0"},                            // the last ticket removed
        {5004, 0, "0"},           {kTicket, 7, "7"},  // added again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.item) + " x " + std::to_string(s.count));
        items()->setNum(s.item, 0, s.count);
        EXPECT_EQ(strip->getTicketLabel()->getString(), s.shown);
        EXPECT_EQ(tables->getTicketLabel()->getString(), s.shown);
    }
}

TEST_F(AlbaInfoBarTest, TwoBarsFollowOneChangeAndAGoneBarIsNotTold) {
    AlbaInfoBar* first = AlbaInfoBar::create();
    AlbaInfoBar* second = AlbaInfoBar::create();
    AlbaInfoBarMain* tables = AlbaInfoBarMain::create();
    ASSERT_TRUE(first && second && tables);
    // No parent holds the bars, so this reference alone carries the tables past the step below.
    tables->retain();
    PlayerUser::getInstance()->setMaxAlba(4);
    PlayerUser::getInstance()->setAlba(2);
    for (AlbaInfoBar* bar : {first, second}) EXPECT_EQ(bar->getAlbaLabel()->getString(), "2 / 4");
    EXPECT_EQ(tables->getAlbaLabel()->getString(), "2 / 4");
    // After this step first and second point to freed objects and must not be used again.
    TestDriver::step();  // the two strips are released
    PlayerUser::getInstance()->setAlba(3);
    items()->setNum(kTicket, 0, 1);
    EXPECT_EQ(tables->getAlbaLabel()->getString(), "3 / 4");
    // This drops the last reference and destroys the tables. The two changes that follow have no
    // expectation: the test passes if both notices, player and inventory, go through with no bar
    // left to receive them.
    tables->release();
    PlayerUser::getInstance()->setAlba(1);
    items()->setNum(kTicket, 0, 2);
}

TEST_F(AlbaInfoBarTest, LayoutAndScreenshot) {
    // Two-digit figures: the widest the tables show.
    PlayerUser::getInstance()->setMaxAlba(12);
    PlayerUser::getInstance()->setAlba(10);
    items()->setNum(kTicket, 0, 99);
    AlbaInfoBar* strip = AlbaInfoBar::create();
    AlbaInfoBarMain* tables = AlbaInfoBarMain::create();
    ASSERT_TRUE(strip && tables);
    // The strip's labels are expected at half its height, so only their x values are fixed
    // numbers.
    const float mid = strip->getContentSize().height / 2;
    EXPECT_EQ(strip->getAlbaLabel()->getPosition(), Vec2(225, mid));
    EXPECT_EQ(strip->getTicketLabel()->getPosition(), Vec2(557, mid));
    EXPECT_EQ(tables->getContentSize(), Size(242, 125));
    EXPECT_EQ(tables->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // Each number stands right-aligned 24 in from its table's right edge.
    for (Label* number : {tables->getAlbaLabel(), tables->getTicketLabel()}) {
        EXPECT_EQ(number->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_RIGHT);
        // The number's position is in the space of its parent, the table picture, so the right
        // edge is the parent's width. The anchor is at the right middle, so longer figures grow to
        // the left, towards the caption.
        EXPECT_FLOAT_EQ(number->getPositionX(), number->getParent()->getContentSize().width - 24);
    }
    EXPECT_GT(tables->getAlbaLabel()->getParent()->getPositionY(),
              tables->getTicketLabel()->getParent()->getPositionY())
        << "the count's table is the upper one";
    strip->setPosition(Vec2(960, 700));
    tables->setPosition(Vec2(960, 400));
    // The bars join the scene only now, for the screenshot and for the pixel and text checks
    // below, which need them drawn.
    scene->addChild(strip);
    scene->addChild(tables);
    screenshot("alba_info_bars");
    // Each caption stands clear of its number, both inside the table picture.
    for (Label* number : {tables->getAlbaLabel(), tables->getTicketLabel()}) {
        Node* table = number->getParent();
        Label* caption = nullptr;
        // The caption has no getter, so it is found as the table's Label child that is not the
        // number. With several such children the last one would be taken.
        for (Node* child : table->getChildren())
            if (auto* l = dynamic_cast<Label*>(child))
                if (l != number) caption = l;
        ASSERT_NE(caption, nullptr);
        // Both boxes are in the space of the same parent, so their edges compare directly, and 0
        // and the table's width are its left and right edges.
        const Rect c = caption->getBoundingBox(), n = number->getBoundingBox();
        EXPECT_LE(c.getMaxX() + 8, n.getMinX())
            << caption->getString() << " runs into " << number->getString() << " (caption " << c.size.width
            << ", number " << n.size.width << ", table " << table->getContentSize().width << ")";
        EXPECT_GE(c.getMinX(), 0);
        EXPECT_LE(n.getMaxX(), table->getContentSize().width);
        popuptest::expectTextShows(caption, "the caption");
        popuptest::expectTextShows(number, "the number");
    }
    // A point 20 in from the strip's left edge at half height, turned into world coordinates for
    // the pixel reads. The scene's pixel must equal the strip's own there, and its alpha must be
    // above 0, or two empty pixels would match as well.
    const Vec2 onStrip = strip->convertToWorldSpace(Vec2(20, mid));
    EXPECT_EQ(TestDriver::pixelAt(onStrip), TestDriver::nodePixelAt(strip, onStrip));
    EXPECT_GT(TestDriver::pixelAt(onStrip).a, 0);
}

}  // namespace
