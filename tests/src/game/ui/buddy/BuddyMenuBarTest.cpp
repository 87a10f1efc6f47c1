// The buddy panel bar: the toggle's slides, sound and control notification, award 2023 reported once
// from the own shop and never from a visit, folding at once on another control's notice but not on
// its own or its list's, the back key's fold without the slide, an unfold during the fold slide, and
// the next-buddy card (none in the own shop, the buddy after the visited one, none after the last).
#include <json/json.h>

#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "engine/2d/Menu.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/NextBuddyManager.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "game/ui/main/FoldOut.h"

using namespace engine;

namespace {

// Another fold-out of the screen on the shared switch (as the material panel and the store fan).
class SwitchFoldOut : public Node, public IControlObserver {
public:
    static SwitchFoldOut* create() { return createWithInit<SwitchFoldOut>(); }
    bool init() override {
        static const char* const kFrames[3] = {"ctrlicon_bottom.png", "ctrlicon_top.png", "ctrlicon_fix.png"};
        // Empty hooks: only the open, pinned and folded states matter here, not what a fan would
        // do on each change.
        if (!Node::init() || !fan.init(&control, kFrames, Vec2::ZERO, Vec2::ZERO, FoldOutSwitch::Hooks{}))
            return false;
        addChild(fan.getMenu());
        return true;
    }
    // Notices are passed to the switch, which decides by their source and its own state whether to
    // fold.
    void onControlUpdate(Node* node) override { fan.onControl(node); }
    // Called a second time on an open fan, it moves the switch on to pinned.
    void open() { fan.getToggle()->activate(); }  // folded → open

    // Declared before the switch, which is given its address in init(); members are destroyed in
    // reverse order, so it outlives the switch.
    FoldOutControl control{this, this};
    FoldOutSwitch fan;
};

// Runs the bar against the loopback server, which answers each request with result 0. Game type 1
// stands for the own shop and 2 for a visit. Visits asked for by tapping a card are not carried
// out but collected in a list of ids.
class BuddyMenuBarTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        answerResult("0");
        GameManager::getInstance()->setGameType(1);
    }
    BuddyMenuBar* open(const std::string& id) {
        // The callback keeps a pointer to the fixture and writes into its list, so the bar must
        // not be tapped after the fixture is gone.
        BuddyMenuBar* bar = BuddyMenuBar::create(
            id, [this](Ref* s) { visits.push_back(dynamic_cast<BuddyMenuItem*>(s)->getId()); }, nullptr);
        EXPECT_NE(bar, nullptr);
        if (bar) scene->addChild(bar);
        TestDriver::step();
        return bar;
    }
    static void listBuddies(const std::vector<std::string>& ids) {
        std::vector<BuddyInfo*> list;
        // Closeness falls from 100 by one for each entry, as the list grows by one per turn, so
        // the manager's order is the order of the ids given.
        for (const std::string& id : ids)
            list.push_back(BuddyInfo::create(id, "nick-" + id, 0, 3, 1, false, false, false, "",
                                             static_cast<int>(100 - list.size()), 0, 0, true));
        BuddyManager::getInstance()->setBuddyList(list);
        std::vector<BuddyInfo*> copies;
        // The next-buddy manager gets objects of its own, built from the manager's list in the
        // order it now has, so the two lists share no entries.
        for (BuddyInfo* info : BuddyManager::getInstance()->getList())
            copies.push_back(BuddyInfo::create(info->getId(), info->getNickName(), 0, 3, 1, false, false,
                                               false, "", info->getCloseness(), 0, 0, true));
        NextBuddyManager::getInstance()->setNextBuddyList(copies);
    }
    // How often the list layer is a child of the bar.
    static int attached(BuddyMenuBar* bar) {
        // A count rather than a yes or no, so that a list attached twice would show as 2.
        int n = 0;
        for (Node* child : bar->getChildren()) n += child == bar->getListLayer();
        return n;
    }
    // The card's menu is taken off the bar while the panel is open, so its parent tells whether it
    // is shown.
    static bool nextShown(BuddyMenuBar* bar) { return bar->getNextBuddyMenu()->getParent() == bar; }

    std::vector<std::string> visits;
};

TEST_F(BuddyMenuBarTest, TheToggleSlidesTheListUpAndDown) {
    BuddyMenuBar* bar = open("player-1");
    ASSERT_NE(bar, nullptr);
    BuddyMenuLayer* list = bar->getListLayer();
    const float h = list->getContentSize().height;
    EXPECT_FALSE(bar->isExpanded());
    // A folded list still exists and can be asked for its size, but it is no child of the bar.
    EXPECT_EQ(attached(bar), 0);
    EXPECT_TRUE(nextShown(bar));

    tap(bar->getToggle());
    EXPECT_TRUE(bar->isExpanded());
    EXPECT_EQ(bar->getToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(attached(bar), 1);
    EXPECT_EQ(list->getLocalZOrder(), 2);
    EXPECT_FALSE(nextShown(bar));
    // The slide runs from minus the list's height up to 0, so just after the tap the list has to
    // be somewhere in between.
    EXPECT_LT(list->getPositionY(), 0) << "still sliding up";
    EXPECT_GE(list->getPositionY(), -h);
    // Longer than the slide, so the list has come to rest.
    TestDriver::advance(0.25f);
    EXPECT_EQ(list->getPosition(), Vec2::ZERO);
    EXPECT_EQ(sounds(24), 1);
    EXPECT_EQ(h, Director::getInstance()->getWinSize().height) << "it rose from wholly below the screen";

    // The open panel lies over the toggle: the back key or another control folds it, or the toggle's
    // own activation.
    bar->getToggle()->activate();
    EXPECT_FALSE(bar->isExpanded());
    EXPECT_EQ(bar->getToggle()->getSelectedIndex(), 0u);
    // The card returns as soon as the fold begins, while the list is detached only when its slide
    // has ended.
    EXPECT_TRUE(nextShown(bar));
    EXPECT_EQ(attached(bar), 1) << "on screen while it slides down";
    TestDriver::advance(0.25f);
    EXPECT_EQ(attached(bar), 0);
    EXPECT_EQ(sounds(24), 2);
}

TEST_F(BuddyMenuBarTest, AwardIsReportedOnceFromTheOwnShopNeverFromAVisit) {
    ClientAwardManager::getInstance()->setCompletedForInit(2023, false);  // as the login leaves it
    BuddyMenuBar* own = open("player-1");
    ASSERT_NE(own, nullptr);
    tap(own->getToggle());
    // Lets the answer to the first report arrive before the panel is opened again.
    pump();
    own->getToggle()->activate();
    // A second opening in the same shop, which must not report the award again.
    tap(own->getToggle());
    // Waits until no request is still under way, so a second report could not slip in after the
    // count is taken.
    HttpClient::getInstance()->waitForAnswers(10000);
    TestDriver::step();
    const std::vector<Json::Value> sent = bodies("9_award_complete.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["award_no"].asInt(), 2023);
    EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(2023));

    // The award is marked open again, so only the game type can be what holds the report back
    // during the visit.
    ClientAwardManager::getInstance()->setCompletedForInit(2023, false);
    GameManager::getInstance()->setGameType(2);
    BuddyMenuBar* visit = open("buddy-1");
    ASSERT_NE(visit, nullptr);
    tap(visit->getToggle());
    HttpClient::getInstance()->waitForAnswers(10000);
    TestDriver::step();
    // The count still includes the report from the own shop, so 1 means that the visit added none.
    EXPECT_EQ(bodies("9_award_complete.php").size(), 1u) << "a visit reports nothing";
}

TEST_F(BuddyMenuBarTest, OtherControlsFoldItAtOnceItsOwnNoticesDoNot) {
    BuddyMenuBar* bar = open("player-1");
    ASSERT_NE(bar, nullptr);
    bar->expandSub();
    TestDriver::advance(0.25f);
    struct Case {
        Node* source;
        bool folds;
    };
    Node* other = Node::create();
    // The bar's own notices and those of its list leave the panel open. Any other node folds it,
    // and so does a notice without a source.
    const Case cases[] = {{bar, false}, {bar->getListLayer(), false}, {other, true}, {nullptr, true}};
    for (const Case& c : cases) {
        // Opened again for each case, since a case that folds leaves the panel closed for the next
        // one.
        bar->expandSub();
        TestDriver::advance(0.25f);
        GameManager::getInstance()->notifyControl(c.source);
        EXPECT_EQ(bar->isExpanded(), !c.folds);
        EXPECT_EQ(attached(bar), c.folds ? 0 : 1) << "folded without the slide";
        EXPECT_EQ(nextShown(bar), c.folds);
    }
    // Opening the panel tells the other controls, naming the bar.
    struct Spy : IControlObserver {
        void onControlUpdate(Node* n) override { sources.push_back(n); }
        std::vector<Node*> sources;
    } spy;
    GameManager::getInstance()->attachControl(&spy);
    // The last case folded the panel, so this tap opens it.
    tap(bar->getToggle());
    // The spy lives on the stack, so it has to be detached before the test ends or the manager
    // would keep a dangling pointer.
    GameManager::getInstance()->detachControl(&spy);
    // Exactly one notice, with the bar as its source; the bar hears it too and must not fold
    // itself.
    EXPECT_EQ(spy.sources, std::vector<Node*>{bar});
    EXPECT_TRUE(bar->isExpanded());
}

// The buddy panel's rows of the fold-out table: who folds (at once) and who stays.
TEST_F(BuddyMenuBarTest, FoldOutTableRowsOfTheBuddyPanel) {
    enum Event { PanelOpens, OtherOpens, MapTouched, ListScrolls };
    struct Case {
        const char* name;
        bool panelOpen;  // before the event
        int other;       // 0 folded, 1 open, 2 pinned, before the event
        Event event;
        bool panelAfter, otherOpenAfter;
    };
    // The panel folds for any foreign notice and has no pinned state, while the other fold-out
    // folds only when it is open and not pinned.
    const Case cases[] = {
        {"panel opens over an open fold-out", false, 1, PanelOpens, true, false},
        {"panel opens over a pinned fold-out", false, 2, PanelOpens, true, true},
        {"another opens over the open panel", true, 0, OtherOpens, false, true},
        {"a map touch folds the panel", true, 0, MapTouched, false, false},
        {"a map touch keeps a pinned one", true, 2, MapTouched, false, true},
        {"the list's scrolling folds the others", true, 1, ListScrolls, true, false},
        {"the list's scrolling keeps a pinned one", true, 2, ListScrolls, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuddyMenuBar* bar = open("player-1");
        SwitchFoldOut* other = SwitchFoldOut::create();
        ASSERT_TRUE(bar && other);
        scene->addChild(other);
        // The other first (its notice finds the panel folded), then the panel without a notice.
        if (c.other >= 1) other->open();
        // The second activation takes the switch from open to pinned.
        if (c.other == 2) other->open();
        if (c.panelOpen) {
            // expandSub() rather than the toggle, because the toggle's notice would fold the other
            // fold-out before the event under test.
            bar->expandSub();
            TestDriver::advance(0.25f);
        }
        ASSERT_EQ(bar->isExpanded(), c.panelOpen);
        // Pinned counts as open too, so isOpen() is expected for both 1 and 2.
        ASSERT_EQ(other->fan.isOpen(), c.other != 0);
        ASSERT_EQ(other->fan.isPinned(), c.other == 2);
        switch (c.event) {
            case PanelOpens:
                bar->getToggle()->activate();
                break;
            case OtherOpens:
                other->open();
                break;
            case MapTouched:
                // A node that belongs to neither control stands in as the source of a map touch.
                GameManager::getInstance()->notifyControl(Node::create());
                break;
            case ListScrolls:
                // The scroll callback is called directly; its notice must reach the other fold-out
                // but leave the panel open.
                bar->getListLayer()->scrollViewDidScroll(bar->getListLayer()->getGrid());
                break;
        }
        EXPECT_EQ(bar->isExpanded(), c.panelAfter);
        // No time has passed since the event, so a list still sliding down would show as attached.
        EXPECT_EQ(attached(bar), c.panelAfter ? 1 : 0) << "a fold is at once";
        EXPECT_EQ(other->fan.isOpen(), c.otherOpenAfter);
        // Both are taken off before the next row, so that no control left from this one answers
        // its notices.
        bar->removeFromParent();
        other->removeFromParent();
        TestDriver::step();
    }
}

TEST_F(BuddyMenuBarTest, TheBackKeyFoldsWithoutTheSlide) {
    BuddyMenuBar* bar = open("player-1");
    ASSERT_NE(bar, nullptr);
    bar->foldSubNoAnim();  // nothing when folded
    EXPECT_FALSE(bar->isExpanded());
    bar->expandSub();
    EXPECT_EQ(sounds(24), 0) << "expandSub alone plays nothing";
    // Less than the slide takes, so the fold interrupts a list that is still moving.
    TestDriver::advance(0.1f);
    bar->foldSubNoAnim();
    EXPECT_FALSE(bar->isExpanded());
    EXPECT_EQ(attached(bar), 0);
    EXPECT_TRUE(nextShown(bar));
    // Long enough for the interrupted slide to have ended, had it gone on running.
    TestDriver::advance(0.5f);
    EXPECT_EQ(attached(bar), 0) << "the interrupted slide does not bring it back";
}

TEST_F(BuddyMenuBarTest, AnUnfoldDuringTheFoldSlideLeavesTheListAttachedOnce) {
    BuddyMenuBar* bar = open("player-1");
    ASSERT_NE(bar, nullptr);
    bar->expandSub();
    TestDriver::advance(0.25f);
    bar->foldSub();
    TestDriver::advance(0.1f);
    // Below 0 shows that the fold is under way and not finished, which is the state this test
    // needs.
    const float midway = bar->getListLayer()->getPositionY();
    EXPECT_LT(midway, 0);
    bar->expandSub();
    EXPECT_EQ(attached(bar), 1);
    EXPECT_GE(bar->getListLayer()->getPositionY(), midway) << "rises from where it stood";
    // Well past the moment when the fold would have detached the list, so a removal that was still
    // pending would be seen.
    TestDriver::advance(0.5f);
    EXPECT_EQ(attached(bar), 1) << "the pending removal was cancelled";
    EXPECT_EQ(bar->getListLayer()->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(bar->isExpanded());
}

TEST_F(BuddyMenuBarTest, TheNextBuddyCardFollowsTheShownOrder) {
    listBuddies({"b1", "b2", "b3"});
    struct Case {
        const char* id;
        const char* next;  // "" for no card
    };
    // The own id is not in the list and b3 is its last entry, so neither has a next buddy; the
    // order does not wrap round to b1.
    const Case cases[] = {{"player-1", ""}, {"b1", "b2"}, {"b2", "b3"}, {"b3", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BuddyMenuBar* bar = open(c.id);
        ASSERT_NE(bar, nullptr);
        BuddyMenuItem* card = bar->getNextBuddyCard();
        EXPECT_EQ(card ? card->getId() : "", c.next);
        if (card) {
            // The bounding box includes the scale, so this is the height on screen, allowing half
            // a unit for rounding.
            EXPECT_NEAR(card->getBoundingBox().size.height, 177, 0.5);
            EXPECT_EQ(card->getPosition(), Vec2(325, 100));
            EXPECT_EQ(card->getChildByTag(BuddyMenuItem::kTagHelp), nullptr) << "copies carry no flags";
        }
        bar->removeFromParent();
    }
    // Tapping the card visits that buddy; the list's own order rebuilds it once built.
    BuddyMenuBar* bar = open("b1");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getNextBuddyCard(), nullptr);
    bar->getNextBuddyCard()->activate();
    EXPECT_EQ(visits, std::vector<std::string>{"b2"});
    bar->expandSub();
    // One frame for the opened panel to build its list, whose order the card follows from then on.
    TestDriver::step();
    // A closeness of 1000 puts b0 ahead of the others: the order becomes b0, b1, b2, b3, and the
    // buddy after b1 is still b2.
    BuddyManager::getInstance()->addBuddy(
        BuddyInfo::create("b0", "nick-b0", 0, 3, 1, false, false, false, "", 1000, 0, 0, true));
    bar->foldSubNoAnim();
    ASSERT_NE(bar->getNextBuddyCard(), nullptr);
    EXPECT_EQ(bar->getNextBuddyCard()->getId(), "b2");
    // With b2 gone the order is b0, b1, b3, so the card must change to b3 at once, without the
    // panel being opened again.
    BuddyManager::getInstance()->removeBuddyById("b2");
    ASSERT_NE(bar->getNextBuddyCard(), nullptr);
    EXPECT_EQ(bar->getNextBuddyCard()->getId(), "b3");
}

}  // namespace
