// The bonus-event bar: one item per event with its icon by bonus type, a countdown to each event's
// end, and the scene's callback on a tap.
#include <vector>

#include "EventsBarsTestSupport.h"
#include "base/util/Edition.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Fills a bonus bar with hand-made events on the virtual clock and checks the items it builds, the
// removal of an ended event and the callback of a tap. A test calls makeBar() first, since bar is
// null until then and itemAt() reads through it. setData() then turns the events into items, and a
// tap on the bar appends its sender to taps, so a test can tell which item was hit and how often.
class BonusEventsBarTest : public EventsBarsFixture {
protected:
    BonusEventsBar* makeBar() {
        bar = place(BonusEventsBar::create([this](Ref* sender) { taps.push_back(sender); }));
        return bar;
    }
    BonusEventsBarItem* itemAt(int index) const {
        // The cast is unchecked, so the tests assert getItemCount() before they ask for an index.
        return static_cast<BonusEventsBarItem*>(bar->getItemAt(index));
    }
    BonusEventsBar* bar = nullptr;
    std::vector<Ref*> taps;
};

TEST_F(BonusEventsBarTest, OneItemPerEventInOrderWithItsFields) {
    ASSERT_NE(makeBar(), nullptr);
    bar->setData({BonusEventData(91, 20, "https://bonus.test/91", now() - 60, now() + 600),
                  BonusEventData(109, 50, "https://bonus.test/109", now() - 5, now() + 900)});
    ASSERT_EQ(bar->getItemCount(), 2);
    struct Expect {
        int type, percent;
        const char* url;
        long start, end;
    };
    // now() is read again here and still matches the values given to setData(), because nothing
    // has advanced the virtual clock in between. The expected remaining times are therefore
    // exactly 600 and 900.
    const Expect expected[] = {{91, 20, "https://bonus.test/91", now() - 60, now() + 600},
                               {109, 50, "https://bonus.test/109", now() - 5, now() + 900}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        BonusEventsBarItem* item = itemAt(i);
        EXPECT_EQ(item->getType(), expected[i].type);
        EXPECT_EQ(item->getPercent(), expected[i].percent);
        EXPECT_EQ(item->getUrl(), expected[i].url);
        EXPECT_EQ(item->getStartTime(), expected[i].start);
        EXPECT_EQ(item->getEndTime(), expected[i].end);
        EXPECT_FLOAT_EQ(item->getRemaining(), static_cast<float>(expected[i].end - now()));
        expectBackground(item->getNormalImage(), 1);
        EXPECT_NE(iconOf(item->getNormalImage()), nullptr) << "icon_bonusevent_" << expected[i].type;
    }
    tapBar(bar);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], itemAt(0));
}

TEST_F(BonusEventsBarTest, AnEventAlreadyEndedLeavesAboutOneSecondAfterTheBarIsFilled) {
    ASSERT_NE(makeBar(), nullptr);
    bar->setData({BonusEventData(92, 10, "", now() - 600, now() - 10),
                  BonusEventData(93, 10, "", now() - 600, now() + 600)});
    ASSERT_EQ(bar->getItemCount(), 2);
    TestDriver::advance(0.5f);
    EXPECT_EQ(bar->getItemCount(), 2);
    TestDriver::advance(0.7f);
    // 0.5 + 0.7 = 1.2 s have passed, so the first one-second step has run and taken event 92 away;
    // event 93 moves from index 1 to 0.
    ASSERT_EQ(bar->getItemCount(), 1);
    EXPECT_EQ(itemAt(0)->getType(), 93);
    EXPECT_EQ(bar->getCurrentItem(), itemAt(0));
    EXPECT_FALSE(bar->getNextMenu()->isVisible());
}

TEST_F(BonusEventsBarTest, NoEventsLeaveTheBarEmptyAndTheJapaneseFrameIsBare) {
    useEdition(edition::Global);
    ASSERT_NE(makeBar(), nullptr);
    bar->setData({});
    EXPECT_EQ(bar->getItemCount(), 0);
    // An end time of 0 means no end, so this event gets an item although 0 lies far before now().
    bar->setData({BonusEventData(95, 10, "", 0, 0)});
    ASSERT_EQ(bar->getItemCount(), 1);
    expectBackground(itemAt(0)->getNormalImage(), 3);
    EXPECT_NE(iconOf(itemAt(0)->getNormalImage()), nullptr);
}

}  // namespace
