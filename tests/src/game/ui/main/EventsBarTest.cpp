// The rotating events bar on the virtual clock: one item never turns, expiring items pass the shown
// place on, a hidden one ending keeps the shown item, past end times go at the first step, the next
// button restarts the wait, and an emptied bar shows a later item at once.
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Random.h"
#include "game/ui/main/EventsBar.h"
#include "src/base/ui/UiFixture.h"

using namespace engine;

namespace {

// An item over a bare box, ending `fromNow` seconds from now (no countdown for 0).
class PlainItem : public EventsBarItem {
public:
    // Builds in two phases: init() runs on the raw object, a failure deletes it and gives null,
    // and success leaves the only claim to the autorelease pool. A caller that needs the item for
    // longer has to retain it, as item() does through held.
    static PlainItem* make(long fromNow, const ccMenuCallback& callback = nullptr) {
        auto* item = new PlainItem();
        Node* box = Node::create();
        box->setContentSize(Size(100, 80));
        // 0 is passed on as it is instead of becoming the present second. With the clock at 1000,
        // make(2) ends at 1002, make(-100) at 900, and make(0) has no end.
        const long end = fromNow == 0 ? 0 : static_cast<long>(Clock::now()) + fromNow;
        if (!item->init(box, callback, end)) {
            delete item;
            return nullptr;
        }
        item->autorelease();
        return item;
    }
};

class EventsBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The sheet is loaded before the bar is made, because the bar's next button takes its
        // picture from it.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_jpevent.plist")));
        bar = createWithInit<EventsBar>();
        // A fatal failure in SetUp() makes googletest skip the test body, which is why the tests
        // use bar without checking it.
        ASSERT_NE(bar, nullptr);
        bar->setPosition(Vec2(900, 500));
        scene->addChild(bar);
    }
    // Items made for a test, held so that removed ones can still be asked where they are.
    PlainItem* item(long fromNow, const ccMenuCallback& callback = nullptr) {
        PlainItem* i = PlainItem::make(fromNow, callback);
        held.pushBack(i);
        return i;
    }
    // Which of the items is visible, as their letters ("" for none).
    std::string shown(const std::vector<EventsBarItem*>& items, const char* letters) const {
        // The parent is checked as well as the flag, since a removed item may still be marked
        // visible. Two items on screen at once would give "AB" and fail a comparison with one
        // letter. letters needs at least one character per item.
        std::string out;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->isVisible() && items[i]->getParent()) out += letters[i];
        return out;
    }
    bool nextShown() const { return bar->getNextMenu()->isVisible(); }

    EventsBar* bar = nullptr;
    Vector<EventsBarItem*> held;
};

TEST_F(EventsBarTest, ABarIsTheItemSizeAndStartsEmpty) {
    EXPECT_EQ(bar->getContentSize(), Size(197, 117));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(bar->getItemCount(), 0);
    EXPECT_EQ(bar->getCurrentItem(), nullptr);
    EXPECT_FALSE(nextShown());
    // The next button sits just left of the bar, on its middle.
    MenuItem* next = bar->getNextButton();
    EXPECT_EQ(next->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_RIGHT);
    EXPECT_EQ(next->getPosition(), Vec2(0, 117.0f / 2));
    EXPECT_EQ(next->getContentSize(), Size(50, 80)) << "the sheet's next button";
}

TEST_F(EventsBarTest, OneItemIsShownWithoutNextButtonAndNeverTurns) {
    EventsBarItem* a = item(0);
    bar->addListItem(a);
    EXPECT_EQ(bar->getCurrentItem(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getPosition(), Vec2(197.0f / 2, 117.0f / 2));
    EXPECT_EQ(a->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_FALSE(nextShown());
    // 10 s is longer than three turns of 3 s, so a rotation that ran with a single item would have
    // had its chance to hide it.
    TestDriver::advance(10);
    EXPECT_EQ(bar->getCurrentItem(), a);
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    EXPECT_TRUE(a->isVisible());
}

TEST_F(EventsBarTest, ItemsTurnEveryThreeSeconds) {
    std::vector<EventsBarItem*> abc = {item(0), item(0), item(0)};
    bar->setList(abc);
    EXPECT_TRUE(nextShown());
    const char* expected[] = {"A", "A", "A", "B", "B", "B", "C", "C", "C", "A"};
    // The half second keeps every sample clear of the turns at 3, 6 and 9 s: the sample at 2.5 s
    // still reads A, the one at 3.5 s reads B, and the last, at 9.5 s, sees the wrap from C back
    // to A.
    TestDriver::advance(0.5f);
    for (int second = 0; second < 10; ++second) {
        EXPECT_EQ(shown(abc, "ABC"), expected[second]) << "at " << second << ".5 s";
        TestDriver::advance(1);
    }
}

TEST_F(EventsBarTest, TheShownItemEndingPassesItsPlaceOnAndTheLastWrapsToTheFirst) {
    EventsBarItem* a = item(0);
    EventsBarItem* b = item(2);
    EventsBarItem* c = item(4);
    const std::vector<EventsBarItem*> abc = {a, b, c};
    bar->setList(abc);
    // B is brought up by hand at 0 s, so its end at 2 s comes before the rotation would turn at 3
    // s. The change to C can then come only from B's removal.
    bar->nextCallback(nullptr);
    ASSERT_EQ(shown(abc, "ABC"), "B");
    TestDriver::advance(2.5f);
    EXPECT_EQ(b->getParent(), nullptr) << "B's time ran out";
    EXPECT_EQ(shown(abc, "ABC"), "C");
    // With B gone the list is A, C. The index stays 1 and now means C, which is how the place is
    // passed on to the item that followed.
    EXPECT_EQ(bar->getCurrentIndex(), 1);
    EXPECT_EQ(bar->getItemCount(), 2);
    // At 4.5 s C's 4 s are over too. Index 1 no longer exists in a list of one, so the bar must be
    // back at 0.
    TestDriver::advance(2);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(shown(abc, "ABC"), "A");
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    EXPECT_FALSE(nextShown()) << "one item left";
}

TEST_F(EventsBarTest, AHiddenItemEndingKeepsTheShownItemAndItsIndexFollows) {
    EventsBarItem* a = item(1);
    const std::vector<EventsBarItem*> abc = {a, item(0), item(0)};
    bar->setList(abc);
    // Two presses go from A over B to C, which leaves A hidden at index 0 when its second is up.
    bar->nextCallback(nullptr);
    bar->nextCallback(nullptr);
    ASSERT_EQ(shown(abc, "ABC"), "C");
    TestDriver::advance(1.5f);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(shown(abc, "ABC"), "C");
    EXPECT_EQ(bar->getCurrentItem(), abc[2]);
    // Removing index 0 shifts C from 2 to 1. An index left at 2 would point past the end of the
    // two remaining items.
    EXPECT_EQ(bar->getCurrentIndex(), 1);
    // The rotation timer was not restarted: the next turn still comes 3 s after the last press.
    TestDriver::advance(2.0f);
    // This is 1.5 + 2.0 = 3.5 s after the presses. Had A's removal at about 1 s restarted the
    // wait, the turn would come at about 4 s and C would still be shown. From C, the last of B, C,
    // the turn wraps to B.
    EXPECT_EQ(shown(abc, "ABC"), "B");
}

TEST_F(EventsBarTest, APastEndTimeGoesAtTheFirstStepAndNoEndTimeNever) {
    EventsBarItem* past = item(-100);
    EventsBarItem* endless = item(0);
    bar->addListItem(past);
    bar->addListItem(endless);
    // The remaining time stops at 0 and does not go down to -100.
    EXPECT_FLOAT_EQ(past->getRemaining(), 0);
    TestDriver::advance(0.5f);
    EXPECT_NE(past->getParent(), nullptr) << "still there before its first step";
    TestDriver::advance(0.7f);
    EXPECT_EQ(past->getParent(), nullptr) << "removed about 1 s after creation";
    EXPECT_EQ(bar->getCurrentItem(), endless);
    // Ten more minutes show that an end time of 0 is never treated as one that has passed.
    TestDriver::advance(600, 1.0f);
    EXPECT_EQ(bar->getItemCount(), 1);
    EXPECT_EQ(bar->getCurrentItem(), endless);
}

TEST_F(EventsBarTest, TheNextButtonShowsTheNextItemAndRestartsTheWaitWithoutSound) {
    const std::vector<EventsBarItem*> abc = {item(0), item(0), item(0)};
    bar->setList(abc);
    TestDriver::advance(2);
    ASSERT_EQ(shown(abc, "ABC"), "A");
    // Emptied just before the tap, so the audio check at the end covers the press and the turn
    // after it and nothing earlier.
    TestDriver::clearJournal();
    TestDriver::tap(centreOf(bar->getNextButton()));
    EXPECT_EQ(shown(abc, "ABC"), "B");
    // The press came at 2 s, which moves the next turn to 5 s: at 4.5 s B still stands, and at 5.5
    // s C has followed.
    TestDriver::advance(2.5f);
    EXPECT_EQ(shown(abc, "ABC"), "B") << "without the restart it would have turned at 3 s";
    TestDriver::advance(1);
    EXPECT_EQ(shown(abc, "ABC"), "C");
    EXPECT_TRUE(TestDriver::journal("audio").empty());
}

TEST_F(EventsBarTest, ATapRunsTheShownItemsCallbackWithTheItem) {
    std::vector<Ref*> senders;
    auto callback = [&senders](Ref* sender) { senders.push_back(sender); };
    const std::vector<EventsBarItem*> ab = {item(0, callback), item(0, callback)};
    bar->setList(ab);
    // One point serves both taps, as the items lie on the same spot and only the visible one may
    // answer. A hidden item that also reacted would add an extra sender.
    const Vec2 middle = bar->convertToWorldSpace(Vec2(197.0f / 2, 117.0f / 2));
    TestDriver::tap(middle);
    bar->next();
    TestDriver::tap(middle);
    EXPECT_EQ(senders, (std::vector<Ref*>{ab[0], ab[1]}));
}

TEST_F(EventsBarTest, RemovingTheLastItemEmptiesTheBarAndALaterAddShowsAtOnce) {
    EventsBarItem* a = item(0);
    bar->addListItem(a);
    // held keeps a alive after the bar lets go of it, so the pointer can be passed in again
    // further down.
    bar->removeListItem(a);
    EXPECT_EQ(bar->getItemCount(), 0);
    EXPECT_EQ(bar->getCurrentItem(), nullptr);
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    EXPECT_FALSE(nextShown());
    EventsBarItem* b = item(0);
    bar->addListItem(b);
    EXPECT_EQ(bar->getCurrentItem(), b);
    EXPECT_TRUE(b->isVisible());
    // An item of no list, and one already gone, change nothing.
    bar->removeListItem(a);
    bar->removeListItem(item(0));
    EXPECT_EQ(bar->getItemCount(), 1);
}

TEST_F(EventsBarTest, ANewListTakesTheIndexModuloItsLengthAndAnEmptyOneChangesNothing) {
    const std::vector<EventsBarItem*> abc = {item(0), item(0), item(0)};
    bar->setList(abc);
    bar->next();
    bar->next();
    ASSERT_EQ(bar->getCurrentIndex(), 2);
    // An empty list does not clear the bar: the three items stay.
    bar->setList({});
    EXPECT_EQ(bar->getItemCount(), 3);
    const std::vector<EventsBarItem*> de = {item(0), item(0)};
    bar->setList(de);
    EXPECT_EQ(bar->getItemCount(), 2);
    // The old index 2 modulo the new length 2 gives 0, so D is shown.
    EXPECT_EQ(bar->getCurrentIndex(), 0);
    EXPECT_EQ(shown(de, "DE"), "D");
    for (EventsBarItem* old : abc) EXPECT_EQ(old->getParent(), nullptr);
    // A list that keeps an item keeps its countdown.
    EventsBarItem* timed = item(2);
    bar->setList({timed, de[0]});
    // timed changes its place from 0 to 1 while its 2 s are running. If the second setList()
    // stopped its countdown, it would still be on the bar after 2.5 s.
    bar->setList({de[0], timed});
    TestDriver::advance(2.5f);
    EXPECT_EQ(timed->getParent(), nullptr);
    EXPECT_EQ(bar->getItemCount(), 1);
}

TEST_F(EventsBarTest, TheNewMarkSitsHiddenInTheTopRightCorner) {
    EventsBarItem* a = item(0);
    EXPECT_FALSE(a->isNewMark());
    a->setNewMark(true);
    EXPECT_TRUE(a->isNewMark());
    Node* mark = nullptr;
    // The mark is found as the child that is not the normal image. With more than one such child
    // the last would win.
    for (Node* child : a->getChildren())
        if (child != a->getNormalImage()) mark = child;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getAnchorPoint(), Vec2::ANCHOR_TOP_RIGHT);
    // 100 x 80 is the size of the box from PlainItem::make(), so the item has taken the size of
    // its background and the mark lies on its top right corner.
    EXPECT_EQ(mark->getPosition(), Vec2(100, 80));
    a->setNewMark(false);
    EXPECT_FALSE(a->isNewMark());
}

}  // namespace
