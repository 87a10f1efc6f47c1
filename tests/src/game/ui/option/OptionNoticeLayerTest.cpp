// The notification tabs of the four editions: the rows each shows and their switches on a fresh
// install, a tap storing exactly its flag and marking the tab changed, the Japanese rows, the page
// geometry, and the Ridiv message permission through the host's dialog (answers, failure, a tab
// gone before the answer).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/option/OptionKit.h"
#include "game/ui/option/OptionNoticeLayer.h"
#include "host/ScriptedHost.h"
#include "platform/RidivManager.h"

using namespace engine;
using host::ScriptedHost;

namespace {

// What differs between editions: how the page is made, how many switches its two menus hold, and
// its measures. With rows counting every switch plus the Japanese description, the container
// height is (rows - 1) * 132 + 124, for example 12 * 132 + 124 = 1708 for the 13 Ridiv rows. View
// height and panel bottom add up to 558 in each edition, so the top edge of the view stays put.
struct EditionCase {
    const char* name;
    std::function<OptionNoticePage*(const Size&)> create;
    size_t singles, pushes;
    float containerHeight, viewHeight, panelBottom;
};

// The order matters, because tests pick an edition by index: 0 Ridiv, 1 global, 2 Japanese, 3
// stand-alone. A new entry belongs at the end.
const EditionCase kEditions[] = {
    {"Ridiv", [](const Size& s) -> OptionNoticePage* { return OptionNoticeLayer::create(s); }, 2, 11, 1708,
     528, 30},
    {"global", [](const Size& s) -> OptionNoticePage* { return OptionNoticeLayerGl::create(s); }, 1, 11, 1576,
     462, 96},
    {"Japanese", [](const Size& s) -> OptionNoticePage* { return OptionNoticeLayerJp::create(s); }, 1, 12,
     1840, 528, 30},
    {"stand-alone", [](const Size& s) -> OptionNoticePage* { return OptionNoticeLayerKrFree::create(s); }, 1,
     11, 1576, 528, 30},
};

// Every stored notification flag in "push" order, favourite buddies included.
std::vector<bool> storedFlags() {
    return optionkit::pushStates(true);
}
// The flags of a fresh install: night mode off, every push on.
std::vector<bool> freshFlags() {
    // Slot 0 is night mode and slots 1 to 12 are the pushes. The push with tag t therefore sits in
    // slot t + 1.
    std::vector<bool> flags(13, true);
    flags[0] = false;
    return flags;
}

class OptionNoticeLayerTest : public OptionFixture {
protected:
    // ASSERT needs a void function, so a failed creation is only noted here and null is returned.
    // Callers must check the result before using it.
    OptionNoticePage* open(const EditionCase& e) {
        OptionNoticePage* tab = e.create(Size(1002, 768));
        EXPECT_NE(tab, nullptr);
        if (tab) scene->addChild(tab);
        TestDriver::step();
        return tab;
    }
    // The host answers the next message-block dialog with this text, `frames` frames after it.
    static void dialogAnswers(const std::string& json, int frames = 1) {
        // Scripts the host in advance, so it has to be called before the tap that opens the
        // dialog. The text arrives through the native completion call, as it would from the real
        // dialog.
        host::Reply r;
        r.answers.push_back(host::Answer{
            host::NativeCall{host::natives::kRidivComplete, {host::HostValue::ofString(json)}}, frames});
        ScriptedHost::onNextCall(host::classes::kRidiv, "showMessageBlockDialogRidiv", r);
    }
    static int dialogsShown() {
        // Each comparison adds 0 or 1, so this is the number of journal lines that name the dialog
        // call.
        int n = 0;
        for (const std::string& line : TestDriver::journal("host"))
            n += line.find("showMessageBlockDialogRidiv") != std::string::npos;
        return n;
    }
};

TEST_F(OptionNoticeLayerTest, FreshInstallShowsEveryPushOnAndNightModeOff) {
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.name);
        OptionNoticePage* tab = open(e);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getSingleMenu()->getChildrenCount(), e.singles);
        ASSERT_EQ(tab->getGroupMenu()->getChildrenCount(), e.pushes);
        EXPECT_TRUE(showsOff(tab->singleSwitch(0))) << "night mode";
        // Only the Ridiv edition has a second single switch. It shows on when messages are
        // allowed, the reverse of the blocked flag.
        if (e.singles == 2) {
            EXPECT_TRUE(showsOn(tab->singleSwitch(1))) << "Ridiv messages, not blocked";
        }
        for (int tag = 0; tag < static_cast<int>(e.pushes); ++tag)
            EXPECT_TRUE(showsOn(tab->groupSwitch(tag))) << tag;
        EXPECT_FALSE(tab->getIsModified());
        tab->removeFromParent();
    }
}

TEST_F(OptionNoticeLayerTest, SwitchesShowStoredFlags) {
    ConfigManager* c = ConfigManager::getInstance();
    // Set before the tab is opened, because the switches take their look from the stored flags
    // when the tab is built.
    c->setNightMode(true);
    c->setPushGift(false);
    c->setPushFranchise(false);
    OptionNoticePage* tab = open(kEditions[1]);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(showsOn(tab->singleSwitch(0)));
    // The two pushes switched off above are tags 5 and 10. All others must still show on.
    for (int tag = 0; tag < 11; ++tag)
        EXPECT_EQ(state(tab->groupSwitch(tag)), tag == 5 || tag == 10 ? 0 : 1) << tag;
}

TEST_F(OptionNoticeLayerTest, EachPushRowStoresExactlyItsFlag) {
    for (const EditionCase& e : kEditions) {
        for (int tag = 0; tag < static_cast<int>(e.pushes); ++tag) {
            SCOPED_TRACE(std::string(e.name) + " tag " + std::to_string(tag));
            // A new tab for each tag, so that the changed mark is tested from its unset state
            // every time.
            OptionNoticePage* tab = open(e);
            ASSERT_NE(tab, nullptr);
            TestDriver::clearJournal();
            // Activating runs the switch without a touch, so it also reaches rows scrolled out of
            // the view, which is at most 528 high for a container of 1576 or more.
            tab->groupSwitch(tag)->activate();
            EXPECT_TRUE(tab->getIsModified());
            EXPECT_EQ(sounds(32), 1);
            std::vector<bool> expected = freshFlags();
            // Shifted by one because slot 0 is night mode: tag 5 clears slot 6. Comparing the
            // whole list shows that no neighbouring flag was touched.
            expected[static_cast<size_t>(tag) + 1] = false;
            EXPECT_EQ(storedFlags(), expected);
            // The second activation also puts the stored flag back, which the next tag relies on
            // when it starts from the fresh flags.
            tab->groupSwitch(tag)->activate();
            EXPECT_EQ(storedFlags(), freshFlags()) << "back on";
            tab->removeFromParent();
        }
    }
}

TEST_F(OptionNoticeLayerTest, NightModeOnAndOffLeavesTheFlagButMarksTheTabChanged) {
    OptionNoticePage* tab = open(kEditions[3]);
    ASSERT_NE(tab, nullptr);
    tap(tab->singleSwitch(0));
    EXPECT_TRUE(ConfigManager::getInstance()->isNightMode());
    EXPECT_TRUE(showsOn(tab->singleSwitch(0)));
    // The mark records that something was tapped, not a difference from the start, so returning to
    // the old value does not clear it.
    tap(tab->singleSwitch(0));
    EXPECT_FALSE(ConfigManager::getInstance()->isNightMode());
    EXPECT_TRUE(tab->getIsModified()) << "changed, even though the flag is back";
    EXPECT_EQ(sounds(32), 2);
}

TEST_F(OptionNoticeLayerTest, JapaneseRowsHaveTheDescriptionAndTheFavouriteBuddiesLast) {
    OptionNoticePage* tab = open(kEditions[2]);
    ASSERT_NE(tab, nullptr);
    Node* container = tab->getScrollView()->getContainer();
    const float night = tab->singleSwitch(0)->getPositionY();
    const float firstPush = tab->groupSwitch(0)->getPositionY();
    // Rows are placed from the top down, the first centre 62 below the container's top, at 1778.
    // The description follows at 1646 and the first push at 1514.
    EXPECT_FLOAT_EQ(night, 1840 - 62);
    EXPECT_FLOAT_EQ(firstPush, night - 2 * 132) << "the description takes one row between";
    const std::string desc = DownDic::getInstance()->get("jpoption_notice_nightmode_desc");
    Label* description = nullptr;
    // The description is found by its dictionary text among the container's direct children.
    for (Node* child : container->getChildren())
        if (auto* l = dynamic_cast<Label*>(child))
            if (l->getString() == desc) description = l;
    ASSERT_NE(description, nullptr);
    EXPECT_FLOAT_EQ(description->getPositionY(), night - 132);
    EXPECT_FLOAT_EQ(description->getPositionX(), 444.5f);
    // The twelve pushes have tags 0 to 11, so tag 12 finds nothing.
    EXPECT_EQ(tab->groupSwitch(12), nullptr);
    MenuItemToggle* last = tab->groupSwitch(11);
    ASSERT_NE(last, nullptr);
    // The fourteenth row stands 13 * 132 below the first: 1778 - 1716 = 62, as far from the bottom
    // as the first is from the top.
    EXPECT_FLOAT_EQ(last->getPositionY(), 62) << "the bottom row";
    last->activate();
    EXPECT_FALSE(ConfigManager::getInstance()->isPushJpFavoriteBuddy());
    EXPECT_TRUE(ConfigManager::getInstance()->isPushFranchise());
}

TEST_F(OptionNoticeLayerTest, PageGeometryByEdition) {
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.name);
        OptionNoticePage* tab = open(e);
        ASSERT_NE(tab, nullptr);
        extension::ScrollView* view = tab->getScrollView();
        EXPECT_EQ(view->getContainer()->getContentSize(), Size(889, e.containerHeight));
        EXPECT_EQ(view->getViewSize(), Size(889, e.viewHeight));
        // The view is centred across the page, 56.5 from either side. It starts 29 above the
        // panel's bottom edge, at 59, or at 125 in the global edition.
        EXPECT_FLOAT_EQ(view->getPositionX(), (1002 - 889) / 2.0f);
        EXPECT_FLOAT_EQ(view->getPositionY(), e.panelBottom + 29);
        EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "the first rows show";
        // Switches line up on their right edge, 402 right of the container's middle at 444.5,
        // which is 846.5.
        EXPECT_FLOAT_EQ(tab->singleSwitch(0)->getBoundingBox().getMaxX(), 444.5f + 402);
        tab->removeFromParent();
    }
}

TEST_F(OptionNoticeLayerTest, RidivSwitchAsksTheDialogAndLeavesTheTabUnchanged) {
    OptionNoticePage* tab = open(kEditions[0]);
    ASSERT_NE(tab, nullptr);
    // An empty reply lets the dialog open without ever answering, so the state between tap and
    // answer can be looked at.
    ScriptedHost::onNextCall(host::classes::kRidiv, "showMessageBlockDialogRidiv", host::Reply{});
    TestDriver::clearJournal();
    tap(tab->singleSwitch(1));
    EXPECT_TRUE(showsOn(tab->singleSwitch(1))) << "back as before the tap until the dialog answers";
    EXPECT_EQ(dialogsShown(), 1);
    EXPECT_EQ(sounds(32), 1);
    EXPECT_FALSE(tab->getIsModified()) << "the permission is not part of the option request";
}

TEST_F(OptionNoticeLayerTest, RidivAnswersSetTheSwitch) {
    struct Case {
        const char* name;
        std::string data;
        int before, after;
    };
    // Only the exact lower-case text "true" blocks; any other value listed here, or none, allows.
    // The answer counts only with type 5. In the first four cases the switch starts at the
    // opposite of the expected result, so an answer that did nothing would fail.
    const Case cases[] = {
        {"\"true\" blocks", R"({"type":5,"msg_blocked":"true"})", 1, 0},
        {"\"True\" does not", R"({"type":5,"msg_blocked":"True"})", 0, 1},
        {"\"1\" does not", R"({"type":5,"msg_blocked":"1"})", 0, 1},
        {"missing does not", R"({"type":5})", 0, 1},
        {"another type changes nothing", R"({"type":3,"msg_blocked":"true"})", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tab = dynamic_cast<OptionNoticeLayer*>(open(kEditions[0]));
        ASSERT_NE(tab, nullptr);
        // Forces the starting position without a tap, so no dialog is opened yet.
        tab->singleSwitch(1)->setSelectedIndex(static_cast<unsigned>(c.before));
        dialogAnswers(R"({"status":1,"data":)" + c.data + "}");
        tab->singleSwitch(1)->activate();
        // The activation itself flips the toggle, so the tab must have turned it back at once for
        // this to hold.
        EXPECT_EQ(state(tab->singleSwitch(1)), c.before) << "before the answer";
        // The answer is due one frame after the dialog, and two frames cover it.
        TestDriver::step(2);
        EXPECT_EQ(state(tab->singleSwitch(1)), c.after);
        EXPECT_FALSE(tab->getIsModified());
        tab->removeFromParent();
    }
}

TEST_F(OptionNoticeLayerTest, FailedRidivDialogKeepsTheSwitch) {
    auto* tab = dynamic_cast<OptionNoticeLayer*>(open(kEditions[0]));
    ASSERT_NE(tab, nullptr);
    // A failed status carries no data, so there is nothing to take over and the switch must stay
    // as it was.
    dialogAnswers(R"({"status":0})");
    tap(tab->singleSwitch(1));
    TestDriver::step(2);
    EXPECT_TRUE(showsOn(tab->singleSwitch(1)));
}

TEST_F(OptionNoticeLayerTest, RidivAnswerAfterTheTabHasGoneIsDropped) {
    auto* tab = dynamic_cast<OptionNoticeLayer*>(open(kEditions[0]));
    ASSERT_NE(tab, nullptr);
    // Three frames of delay leave room to remove the tab and pass one frame before the answer
    // arrives. The five frames further down then take it in.
    dialogAnswers(R"({"status":1,"data":{"type":5,"msg_blocked":"true"}})", 3);
    tab->showMessageBlockDialog();
    tab->removeFromParent();
    TestDriver::step();
    TestDriver::clearJournal();
    TestDriver::step(5);
    // The blocked state lives in the manager, not in the tab, so it is updated even when no tab is
    // left to show it.
    EXPECT_TRUE(RidivManager::getInstance()->isMsgBlocked()) << "the manager took the answer";
    EXPECT_TRUE(TestDriver::journalContains("log", "has gone, the answer is dropped"))
        << "and the tab's callback was cut";
}

}  // namespace
