// The Japan-event bar over JpEventManager: events that have not started wait outside the bar and join
// when they run, the new icon while the event is new and the running icon after, removal from the
// bar or the waiting list, and the item's image by time state.
#include <vector>

#include "EventsBarsTestSupport.h"
#include "base/util/Edition.h"
#include "game/manager/JpEvent.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/JpEventsBarItem.h"

using namespace engine;

namespace {

// Drives a JpEventsBar through the shared JpEventManager: events are added, changed or removed on
// the manager, and the effect is read back from the bar's items and its waiting list. Tests that
// use the manager make their bar first, so that the events reach a bar that already exists. Event
// times are set relative to the clock, which TestDriver then moves on. The image tests need
// neither bar nor manager and build their items directly.
class JpEventsBarTest : public EventsBarsFixture {
protected:
    JpEventsBar* makeBar() {
        bar = place(JpEventsBar::create([this](Ref* sender) { taps.push_back(sender); }));
        return bar;
    }
    // An event of sample row `no` starting `startIn` seconds from now and running 100 s.
    static JpEvent* event(int no, long startIn, bool isNew) {
        // With startIn -10 the event began 10 seconds ago and has 90 left; with 5 it runs from 5
        // to 105 seconds from now.
        const long start = now() + startIn;
        return JpEvent::create(no, start, start + 100, start + 200, isNew);
    }
    static JpEventManager* manager() { return JpEventManager::getInstance(); }
    // The cast is not checked at run time, so it relies on the bar holding JpEventsBarItem
    // objects.
    JpEventsBarItem* shownItem() const { return static_cast<JpEventsBarItem*>(bar->getCurrentItem()); }
    JpEventsBar* bar = nullptr;
    std::vector<Ref*> taps;
};

TEST_F(JpEventsBarTest, AnEventAddedBeforeItsStartWaitsAndJoinsWhenRunning) {
    ASSERT_NE(makeBar(), nullptr);
    JpEvent* soon = event(1, 5, true);
    ASSERT_NE(soon, nullptr);
    ASSERT_EQ(soon->getTimeState(), 0);
    manager()->addJpEvent(soon);
    EXPECT_EQ(bar->getItemCount(), 0) << "not started: not shown";
    ASSERT_EQ(bar->getWaitingList().size(), 1u);
    EXPECT_EQ(bar->getWaitingList().at(0)->getTag(), 1);

    // Six seconds pass the start at five, so the event is one second into its run. The test makes
    // no manager call here: passing time alone must move the item.
    TestDriver::advance(6);
    ASSERT_EQ(bar->getItemCount(), 1) << "the manager reported it running";
    EXPECT_EQ(bar->getWaitingList().size(), 0u);
    JpEventsBarItem* item = shownItem();
    EXPECT_EQ(item->getTag(), 1);
    EXPECT_EQ(item->getTimeState(), 2);
    EXPECT_EQ(item->getNormalImage(), item->getNewImage()) << "new icon while the event is new";
    EXPECT_NE(iconOf(item->getNewImage()), nullptr);

    // The flag changes on the event the manager already holds, and modifyJpEvent passes it on. The
    // item pointer taken earlier is checked again, so the existing item has to change its image.
    soon->setIsNew(false);
    manager()->modifyJpEvent(soon);
    EXPECT_EQ(item->getNormalImage(), item->getRunImage()) << "running icon once not new";
    EXPECT_NE(iconOf(item->getRunImage()), nullptr);
    EXPECT_EQ(bar->getItemCount(), 1) << "a change joins the item once";

    tapBar(bar);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], item);
    manager()->removeJpEvent(soon);
    EXPECT_EQ(bar->getItemCount(), 0);
}

TEST_F(JpEventsBarTest, RunningEventsJoinAtOnceAndRemovalReachesTheWaitingList) {
    ASSERT_NE(makeBar(), nullptr);
    // Events 2 and 4 are already running and join in the order they were added, while 3 starts in
    // 50 seconds and waits.
    manager()->addJpEvent(event(2, -10, false));
    manager()->addJpEvent(event(3, 50, true));
    manager()->addJpEvent(event(4, -10, true));
    ASSERT_EQ(bar->getItemCount(), 2);
    EXPECT_EQ(bar->getItemAt(0)->getTag(), 2);
    EXPECT_EQ(bar->getItemAt(1)->getTag(), 4);
    EXPECT_EQ(bar->getListItemByTag(2)->getNormalImage(),
              static_cast<JpEventsBarItem*>(bar->getListItemByTag(2))->getRunImage());
    ASSERT_EQ(bar->getWaitingList().size(), 1u);

    // A change of a waiting event that has still not started keeps it waiting.
    manager()->modifyJpEvent(manager()->getJpEvent(3));
    EXPECT_EQ(bar->getWaitingList().size(), 1u);
    EXPECT_EQ(bar->getItemCount(), 2);

    // Event 3 is only in the waiting list, so its removal must leave the bar's two items alone.
    manager()->removeJpEventByNo(3);
    EXPECT_EQ(bar->getWaitingList().size(), 0u);
    EXPECT_EQ(bar->getItemCount(), 2);
    manager()->removeJpEventByNo(2);
    ASSERT_EQ(bar->getItemCount(), 1);
    EXPECT_EQ(bar->getCurrentItem()->getTag(), 4);
}

TEST_F(JpEventsBarTest, TheImageFollowsTheTimeStateAndTheNewFlag) {
    // The flag decides the image in state 2; state 0 gives the new image either way, and state 3
    // gives the running one even for a new event.
    struct Case {
        int state;
        bool isNew;
        bool runImage;
    };
    // State 1 (entry open) keeps the image the item was built with: the new one.
    const Case cases[] = {{0, true, false}, {0, false, false}, {1, false, false}, {2, true, false},
                          {2, false, true}, {3, true, true},   {4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.isNew ? " new" : " seen"));
        JpEventsBarItem* item = JpEventsBarItem::create(1, c.state, c.isNew, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getNormalImage(), c.runImage ? item->getRunImage() : item->getNewImage());
        EXPECT_FLOAT_EQ(item->getRemaining(), 0.0f) << "no countdown";
        expectBackground(item->getNewImage(), 1);
        expectBackground(item->getRunImage(), 1);
    }
    JpEventsBarItem* item = JpEventsBarItem::create(1, 2, true, nullptr);
    item->setNew(false);
    EXPECT_EQ(item->getNormalImage(), item->getRunImage());
    item->setTimeState(0);
    EXPECT_EQ(item->getNormalImage(), item->getNewImage());
    item->setTimeState(1);
    EXPECT_EQ(item->getNormalImage(), item->getNewImage()) << "state 1 keeps what is shown";
    item->setTimeState(4);
    EXPECT_EQ(item->getNormalImage(), item->getRunImage());
}

TEST_F(JpEventsBarTest, InLocaleTypeThreeBothImagesAreBareBoxesOfTheItemSize) {
    useEdition(edition::Global);
    JpEventsBarItem* item = JpEventsBarItem::create(2, 2, true, nullptr);
    ASSERT_NE(item, nullptr);
    expectBackground(item->getNewImage(), 3);
    expectBackground(item->getRunImage(), 3);
    EXPECT_NE(iconOf(item->getNewImage()), nullptr);
}

TEST_F(JpEventsBarTest, ABarThatIsGoneHearsNoMoreEvents) {
    // This bar gets no parent, so nothing keeps it past the step. Were it still registered with
    // the manager, the event added below would be reported to a destroyed object.
    ASSERT_NE(JpEventsBar::create(nullptr), nullptr);
    TestDriver::step();  // the pool drains: the bar is destroyed
    ASSERT_NE(makeBar(), nullptr);
    manager()->addJpEvent(event(2, -10, true));
    EXPECT_EQ(bar->getItemCount(), 1);
}

}  // namespace
