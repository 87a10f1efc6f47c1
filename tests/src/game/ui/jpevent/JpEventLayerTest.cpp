// The event window frame over the sample event rows (1 quest with a story icon, 2 dinner without
// one, 4 franchise without a description address, 5 group): the tab row, switching, the banner and
// countdown, the story button, closing, and the notice panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventLayer.h"
#include "game/ui/jpevent/JpEventPointRewardRow.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/jpevent/JpEventTabLayer.h"
#include "game/ui/mission/JpEventStoryLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// The clock is fixed at this moment in SetUp, and event times are written as distances from it.
constexpr long kNow = 1700000000;

// A tab that counts its enter and leave callbacks and the ticks of its own schedule.
class CountingTab : public JpEventTabLayer {
public:
    // Returns null when the event is not held, after deleting the half-made tab. The schedule is
    // set here and not in onEnter, so a tab that is entered again does not start a second one and
    // its count shows whether the first one survived.
    static CountingTab* create(int eventNo) {
        auto* tab = new CountingTab();
        if (!tab->init(eventNo)) {
            delete tab;
            return nullptr;
        }
        // The caller does not own the result; a Vector or a parent node has to retain it.
        tab->autorelease();
        tab->schedule([tab](float) { ++tab->ticks; }, 1.0f, "tick");
        return tab;
    }
    void onEnter() override {
        JpEventTabLayer::onEnter();
        ++enters;
    }
    void onExit() override {
        JpEventTabLayer::onExit();
        ++leaves;
    }
    int enters = 0, leaves = 0, ticks = 0;
};

// A window with two tabs, the second hidden on request, counting its time-over calls.
class TwoTabWindow : public JpEventLayer {
public:
    // The arguments go on to init(), and a failed init gives null, as for an event that is not
    // held.
    static TwoTabWindow* create(int eventNo, bool hideSecond = false) {
        return jpevent::createNode<TwoTabWindow>(eventNo, hideSecond);
    }
    bool init(int eventNo, bool hideSecond) {
        // The base part comes first and refuses an event not held, so no buttons or tabs are made
        // for it.
        if (!JpEventLayer::init(eventNo)) return false;
        Vector<MenuItemToggle*> buttons;
        Vector<Layer*> layers;
        // Button and layer of one tab share an index in the two lists, which setTabs() and the
        // accessors below rely on. Each button uses the frame "jpevent_tap_0" or "jpevent_tap_1"
        // and the same name with "_p" when pressed.
        for (int i = 0; i < 2; ++i) {
            const std::string name = "jpevent_tap_" + std::to_string(i);
            buttons.pushBack(ToggleMenuItem(name, name + "_p", [this](Ref* s) { menuTabCallback(s); }));
            layers.pushBack(CountingTab::create(eventNo));
        }
        // The hiding has to come before setTabs(), because the row is laid out there and a hidden
        // button gets no place in it.
        buttons.at(1)->setVisible(!hideSecond);
        toggles = buttons;
        setTabs(buttons, layers);
        return true;
    }
    using JpEventLayer::init;
    // Counts and then lets the frame do its own work, so the banner is still swapped while the
    // test can see how often the end was reported.
    void timeOver() override {
        ++timeOvers;
        JpEventLayer::timeOver();
    }
    // The cast is unchecked; it holds because init() puts only CountingTab layers into the list.
    CountingTab* tab(size_t i) const { return static_cast<CountingTab*>(getTabLayers().at(i)); }
    MenuItemToggle* button(size_t i) const { return toggles.at(i); }
    Vector<MenuItemToggle*> toggles;
    int timeOvers = 0;
};

// Puts the edition, a fixed clock and the event sprite sheets in place before each test. Tests
// then hold an event and open a window, in this order, because the window and its tabs refuse an
// event that is not held.
class JpEventLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The group event's rows are edition 2's.
        useEdition(edition::Japan);
        // With the clock standing still, the remaining time of a window opened on an event is an
        // exact number of seconds.
        engine::Clock::setFixed(kNow);
        for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"}) {
            // A sheet that cannot be loaded is a fatal failure in SetUp, so the test body is
            // skipped instead of failing later on missing frames.
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        }
    }
    static JpEventManager* manager() { return JpEventManager::getInstance(); }
    // Adds event `no` with its end `endIn` seconds from now (start 100 s ago, reward 100 s after end).
    static void hold(int no, long endIn) {
        // For hold(1, 3) the event began 100 seconds ago, ends in 3 seconds and has its reward
        // time until 103 seconds from now.
        manager()->addJpEvent(JpEvent::create(no, kNow - 100, kNow + endIn, kNow + endIn + 100, true));
    }
    // Runs one frame after adding the window, so it has entered the scene. Tests that count frames
    // exactly add the window themselves. Null comes back when the event is not held.
    TwoTabWindow* open(int no, bool hideSecond = false) {
        TwoTabWindow* w = TwoTabWindow::create(no, hideSecond);
        if (w) scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // The banner picture's file name.
    static std::string bannerPath(JpEventLayer* w) {
        auto* sprite = dynamic_cast<Sprite*>(w->getBanner()->getNormalImage());
        const std::string path =
            sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is
        // returned; an empty path stays empty.
        return path.substr(path.rfind('/') + 1);
    }
    static JpEventInfoData* info(int no) { return DataDB::getInstance()->getJpEventInfoData(no); }
};

TEST_F(JpEventLayerTest, NoWindowOrTabForAnEventNotHeld) {
    EXPECT_EQ(TwoTabWindow::create(1), nullptr) << "not held";
    EXPECT_EQ(CountingTab::create(1), nullptr);
    manager()->addJpEvent(JpEvent::create(1, kNow - 10, kNow + 10, kNow + 20, true));
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getEventNo(), 1);
    // The window must hand out the database's own record for the event, not another one with equal
    // contents.
    EXPECT_EQ(w->getEventInfo(), info(1));
    EXPECT_EQ(w->tab(0)->getEventNo(), 1);
    EXPECT_EQ(w->tab(0)->getContentRect().size.width, 1920 - 60);
    EXPECT_EQ(w->getWindowRect().size.height, 914);
}

TEST_F(JpEventLayerTest, TabButtonsStandFromTheRightAndAHiddenOneTakesNoPlace) {
    hold(1, 100);
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    // The anchor is the lower right corner, so 1750 is the right edge of the last button. The one
    // before it ends a button's width of 184 further left, at 1566.
    EXPECT_EQ(w->button(1)->getPosition(), Vec2(1750, 894));
    EXPECT_EQ(w->button(0)->getPosition(), Vec2(1750 - 184, 894));
    EXPECT_EQ(w->button(0)->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(w->getSelectedTab(), w->button(0));
    EXPECT_EQ(w->button(0)->getSelectedIndex(), 1);
    EXPECT_EQ(w->button(1)->getSelectedIndex(), 0);
    EXPECT_EQ(w->getCurrentTabLayer(), w->tab(0));
    EXPECT_EQ(w->tab(0)->getParent(), w);
    // A tab not yet shown has no parent and is held by the window's list alone.
    EXPECT_EQ(w->tab(1)->getParent(), nullptr);
    w->removeFromParent();

    TwoTabWindow* hidden = open(1, true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->button(0)->getPosition(), Vec2(1750, 894));
    // The point (1710, 934) lies 40 inside the rightmost place. With the second button hidden this
    // place belongs to the first, so the tap only chooses the shown tab again.
    TestDriver::tap(Vec2(1750 - 40, 894 + 40));
    EXPECT_EQ(hidden->getCurrentTabLayer(), hidden->tab(0)) << "the hidden tab cannot be reached";
    EXPECT_EQ(hidden->button(0)->getSelectedIndex(), 1);
}

TEST_F(JpEventLayerTest, SwitchedAwayTabsKeepTheirStateAndRunEnterAndLeaveOnEverySwitch) {
    hold(1, 100);
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    CountingTab* first = w->tab(0);
    CountingTab* second = w->tab(1);
    // A little over two seconds, so that two ticks are surely in. The exact number is not needed,
    // as later checks compare with the count kept here.
    TestDriver::advance(2.05f);
    const int ticks = first->ticks;
    EXPECT_GE(ticks, 2);

    TestDriver::tap(Vec2(1750 - 40, 894 + 40));
    EXPECT_EQ(w->getCurrentTabLayer(), second);
    EXPECT_EQ(w->button(1)->getSelectedIndex(), 1);
    EXPECT_EQ(w->button(0)->getSelectedIndex(), 0);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->leaves, 1);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(sounds(JpEventLayer::kSoundTab), 1);
    TestDriver::advance(3.0f);
    // Three seconds on the other tab would have brought about three more ticks.
    EXPECT_EQ(first->ticks, ticks) << "paused while away";

    // The first button's place ends at 1566, so the tap is at (1526, 934).
    TestDriver::tap(Vec2(1750 - 184 - 40, 894 + 40));
    EXPECT_EQ(w->getCurrentTabLayer(), first);
    EXPECT_EQ(first->enters, 2);
    EXPECT_EQ(second->leaves, 1);
    TestDriver::advance(1.05f);
    // A tab removed with clean-up would have lost its schedule and stood still here, though it is
    // back on the window.
    EXPECT_GT(first->ticks, ticks) << "its schedule survived";

    // The shown tab again: it stays selected and re-enters.
    TestDriver::tap(Vec2(1750 - 184 - 40, 894 + 40));
    EXPECT_EQ(w->getCurrentTabLayer(), first);
    EXPECT_EQ(w->button(0)->getSelectedIndex(), 1);
    // Choosing the shown tab takes it off and adds it again: its enters go from 2 to 3 and its
    // leaves from 1 to 2.
    EXPECT_EQ(first->enters, 3);
    EXPECT_EQ(first->leaves, 2);
    EXPECT_EQ(sounds(JpEventLayer::kSoundTab), 3);
}

// Steps of a quarter second add up to exact seconds.
TEST_F(JpEventLayerTest, TheCountdownSwapsTheBannerOnceAtTheEnd) {
    hold(1, 3);
    TwoTabWindow* w = TwoTabWindow::create(1);
    ASSERT_NE(w, nullptr);
    // Added by hand, because open() runs a frame of its own and would shift the quarter-second
    // sums.
    scene->addChild(w);
    EXPECT_EQ(bannerPath(w), std::string("event_1_banner_start.png"));
    EXPECT_EQ(w->getBanner()->getPosition(), Vec2(342, 405));
    // Eight frames of 0.25 s make two one-second steps, bringing the remaining time from 3 to 1. A
    // quarter is exact in binary, so the float comparison below can be exact too.
    TestDriver::advance(2.0f, 0.25f);
    EXPECT_EQ(w->timeOvers, 0) << "two steps";
    EXPECT_EQ(w->getRemainTime(), 1.0f);
    TestDriver::advance(1.0f, 0.25f);
    EXPECT_EQ(w->timeOvers, 1) << "the third step";
    EXPECT_EQ(w->getRemainTime(), 0.0f);
    EXPECT_EQ(bannerPath(w), std::string("event_1_banner_end.png"));
    // The countdown takes its own schedule away at the end, which is why three more seconds bring
    // no second call.
    EXPECT_FALSE(w->isScheduled("JpEventLayer::remainTimeStep"));
    TestDriver::advance(3.0f, 0.25f);
    EXPECT_EQ(w->timeOvers, 1) << "stopped";
}

// At 60 frames a second each one-second step is summed from 1/60 s frames and falls a hair short of
// the second: the end still comes with the step that reaches it.
TEST_F(JpEventLayerTest, TheCountdownEndsOnItsStepAtSixtyFramesASecond) {
    for (long seconds : {1L, 3L, 10L}) {
        // The fixed clock moves with the frames.
        engine::Clock::setFixed(kNow);
        // The event of the previous round has another end time and would still be held, so it is
        // removed before the new one is added.
        manager()->removeJpEventByNo(1);
        hold(1, seconds);
        TwoTabWindow* w = TwoTabWindow::create(1);
        ASSERT_NE(w, nullptr) << seconds;
        scene->addChild(w);
        // One frame short of the end: 59 frames for 1 second, 179 for 3 and 599 for 10. The single
        // frame after it has to bring the end.
        TestDriver::step(static_cast<int>(seconds) * 60 - 1, 1.0f / 60);
        EXPECT_EQ(w->timeOvers, 0) << seconds << " s: a frame before the last step";
        TestDriver::step(1, 1.0f / 60);
        EXPECT_EQ(w->timeOvers, 1) << seconds << " s: the last step";
        // The remaining time must be exactly 0, not the small rest that the rounded frame times
        // would leave.
        EXPECT_EQ(w->getRemainTime(), 0.0f) << seconds;
        EXPECT_FALSE(w->isScheduled("JpEventLayer::remainTimeStep")) << seconds;
        w->removeFromParent();
    }
}

TEST_F(JpEventLayerTest, AWindowOpenedAfterTheEndShowsTheEndBannerWithoutCountdownOrStory) {
    // The end was 10 seconds ago while the reward time lasts another 100, which is state 3.
    manager()->addJpEvent(JpEvent::create(1, kNow - 100, kNow - 10, kNow + 100, false));
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bannerPath(w), std::string("event_1_banner_end.png"));
    EXPECT_FALSE(w->isScheduled("JpEventLayer::remainTimeStep"));
    EXPECT_EQ(w->getStoryButton(), nullptr) << "state 3";
    TestDriver::advance(2.0f);
    // The end was already past on opening, so it is not reported again; timeOver() belongs to a
    // countdown that runs out while the window is open.
    EXPECT_EQ(w->timeOvers, 0);
}

TEST_F(JpEventLayerTest, StoryButtonsOnlyWhileEnteringOrRunningAndWithAnIcon) {
    struct Case {
        const char* what;
        int no;
        long startIn;
        bool story;
    } cases[] = {
        {"quest running", 1, -10, true},
        {"quest not started", 1, 10, false},
        {"dinner has no icon", 2, -10, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty manager, so that just its own event is held.
        manager()->clear();
        manager()->addJpEvent(JpEvent::create(c.no, kNow + c.startIn, kNow + 50, kNow + 100, false));
        TwoTabWindow* w = open(c.no);
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_EQ(w->getStoryButton() != nullptr, c.story) << c.what;
        w->removeFromParent();
    }
    // A group in its entry window (state 1).
    manager()->addJpEvent(
        JpEventGroup::create(5, kNow + 10, kNow + 50, kNow + 100, false, kNow - 10, kNow + 5));
    TwoTabWindow* group = open(5);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->getStoryButton(), nullptr);
    EXPECT_EQ(group->getStoryButton()->getPosition(), Vec2(30 + 26, 40 + 730));
}

TEST_F(JpEventLayerTest, TheWindowHidesWhileItsStoryPlays) {
    hold(1, 100);
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getStoryButton(), nullptr);
    TestDriver::tap(centreOf(w->getStoryButton()));
    EXPECT_EQ(sounds(JpEventLayer::kSoundStory), 1);
    JpEventStoryLayer* story = testsupport::findInRunningScene<JpEventStoryLayer>();
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(w->isVisible());
    // The end of the story is reported by hand, so the test need not play it through; the report
    // alone must bring the window back.
    w->storyEnded(0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(JpEventLayerTest, TheBannerOpensTheDescriptionOnlyWithAnAddress) {
    hold(4, 100);
    TwoTabWindow* franchise = open(4);
    ASSERT_NE(franchise, nullptr);
    TestDriver::tap(Vec2(342, 405));
    // The same tap on event 1 below opens the description, so it is the address and not the
    // position that makes the difference.
    EXPECT_EQ(testsupport::findInRunningScene<GCJpEventDescViewLayer>(), nullptr) << "empty address";
    franchise->removeFromParent();

    hold(1, 100);
    TwoTabWindow* quest = open(1);
    ASSERT_NE(quest, nullptr);
    TestDriver::tap(Vec2(342, 405));
    EXPECT_NE(testsupport::findInRunningScene<GCJpEventDescViewLayer>(), nullptr);
}

TEST_F(JpEventLayerTest, TheBackKeyAndTheCloseButtonCloseTheWindow) {
    hold(1, 100);
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    // A frame is run before the look-up, so the closing has taken effect by then.
    TestDriver::step();
    EXPECT_EQ(testsupport::findInRunningScene<TwoTabWindow>(), nullptr);

    w = open(1);
    ASSERT_NE(w, nullptr);
    // The point (1872, 1032) is 40 inside a button whose upper right corner stands 8 away from the
    // screen's corner.
    TestDriver::tap(Vec2(1920 - 8 - 40, 1080 - 8 - 40));
    TestDriver::step();
    EXPECT_EQ(testsupport::findInRunningScene<TwoTabWindow>(), nullptr);
}

TEST_F(JpEventLayerTest, TheNoticePanelShowsAnImageWithABalloonOrTheTextAlone) {
    hold(1, 100);
    CountingTab* tab = CountingTab::create(1);
    ASSERT_NE(tab, nullptr);
    const std::string image = DownFileUtils::getInstance()->getFullPath("jpevent_image/noplay_1.png");
    Layer* withImage = tab->createTabLayerNotice(image, "over");
    ASSERT_NE(withImage, nullptr);
    auto* panel = testsupport::findNode<Scale9Sprite>(withImage);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(1178, 678));
    EXPECT_EQ(panel->getPosition(), Vec2(1268, 405));
    auto* picture = testsupport::findNode<Sprite>(panel);
    ASSERT_NE(picture, nullptr);
    // The height 339 is half the panel's 678, so picture and balloon stand on its middle line. The
    // balloon is anchored at its left edge and grows to the right from 342, beside the picture.
    EXPECT_EQ(picture->getPosition(), Vec2(195, 339));
    auto* balloon = testsupport::findNode<TextBalloon>(panel);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getText(), "over");
    EXPECT_EQ(balloon->getPosition(), Vec2(342, 339));
    EXPECT_EQ(balloon->getAnchorPoint(), Vec2(0, 0.5f));

    // The alignment of the text alone depends on the edition at the time the notice is made, so
    // the edition is set before each call: left for Japan, centred for Korea.
    for (edition::Type e : {edition::Japan, edition::Korea}) {
        edition::set(e);
        Layer* textOnly = tab->createTabLayerNotice("", "over");
        Label* label = testsupport::findNode<Label>(textOnly);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(testsupport::findNode<TextBalloon>(textOnly), nullptr);
        EXPECT_EQ(label->getString(), "over");
        EXPECT_EQ(label->getHorizontalAlignment(),
                  e == edition::Japan ? TextHAlignment::LEFT : TextHAlignment::CENTER);
    }
}

// The quest window's frame holding point rows in states 0, 1 and 2 and rank rows (ranks 1 to 3 and
// the player's own), as a player sees it.
TEST_F(JpEventLayerTest, ScreenshotOfTheFrameWithPointAndRankRows) {
    hold(1, 100);
    TwoTabWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    Layer* tab = w->tab(0);
    const int points[] = {100, 300, 500};
    std::vector<jpevent::PointRewardRow*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* row = JpEventTabLayerQuestInfoListNode::create(1, points[i], nullptr, nullptr);
        ASSERT_NE(row, nullptr);
        // From top to bottom the rows get the states 2, 1 and 0 at the heights 640, 520 and 400,
        // so each look appears once.
        row->setRewardState(i == 0 ? 2 : i == 1 ? 1 : 0);
        row->setPosition(Vec2(1268, 640 - 120 * i));
        tab->addChild(row);
        rows.push_back(row);
    }
    // The player's own row, at rank 12, is made with the last argument true; the list rows below
    // pass false.
    auto* mine = JpEventTabLayerQuestRankListNode::create(12, "me", "Me", 30, 4500, true);
    ASSERT_NE(mine, nullptr);
    mine->setPosition(Vec2(1268, 270));
    tab->addChild(mine);
    for (int r = 1; r <= 2; ++r) {
        auto* entry =
            JpEventTabLayerQuestRankListNode::create(r, "u" + std::to_string(r), "Cook", 40, 9000 / r, false);
        ASSERT_NE(entry, nullptr);
        // The list rows stand at 155 and 40. The plate comparison at the end takes the first one's
        // lower left corner as (1268 - 589, 155 - 55) and reads 700 to the right of it and 10 up.
        entry->setPosition(Vec2(1268, 270 - 115 * r));
        tab->addChild(entry);
    }
    screenshot("jpevent_frame_rows");

    auto rgb = [](const Vec2& p) {
        // Alpha is dropped, so the comparisons below are about colour alone.
        const Color4B c = TestDriver::pixelAt(p);
        return Color3B(c.r, c.g, c.b);
    };
    // The selected tab shows its pressed face, the other its normal one (left of their captions).
    EXPECT_NE(rgb(Vec2(1750 - 184 - 90 - 75, 894 + 45)), rgb(Vec2(1750 - 90 - 75, 894 + 45)));
    // The banner at (342, 405) is not the content panel.
    EXPECT_NE(rgb(Vec2(342, 405)), rgb(Vec2(342, 60)));
    // Each row's right end at its width - 128: the mark, the button, nothing (the plate).
    auto rightEnd = [&](jpevent::PointRewardRow* row) {
        // The point is measured from the row's own lower left corner, so the same place is read on
        // each row wherever it stands.
        const Vec2 local(row->getContentSize().width - 128, row->getContentSize().height / 2);
        return rgb(row->convertToWorldSpace(local));
    };
    // Reads a bare part of the row at the same height, 172 to the left of where the mark or button
    // stands, as the colour to compare with.
    auto plate = [&](jpevent::PointRewardRow* row) {
        return rgb(row->convertToWorldSpace(
            Vec2(row->getContentSize().width - 300, row->getContentSize().height / 2)));
    };
    EXPECT_NE(rightEnd(rows[0]), rightEnd(rows[1])) << "mark and button differ";
    EXPECT_NE(rightEnd(rows[0]), plate(rows[0]));
    EXPECT_NE(rightEnd(rows[1]), plate(rows[1]));
    // An exact match needs the plate to have one colour at both points, so a plate picture with a
    // gradient along the row would break this check.
    EXPECT_EQ(rightEnd(rows[2]), plate(rows[2])) << "a row below its threshold shows neither";
    // The own row's plate differs from a list row's, and rank marks sit at (46, h - 31).
    EXPECT_NE(rgb(mine->convertToWorldSpace(Vec2(700, 10))),
              rgb(Vec2(1268 - 589 + 700, 270 - 115 - 55 + 10)));
    // Both points are in the same column of the own row, one where the rank mark sits and one near
    // the lower edge, so a missing mark would leave plate on both.
    EXPECT_NE(rgb(mine->convertToWorldSpace(Vec2(46, mine->getContentSize().height - 31))),
              rgb(mine->convertToWorldSpace(Vec2(46, 10))));
}

}  // namespace
