// The four object confirmations: batch harvest, the cook station and keep sell warnings and the
// enchant check. By case (muted; ticked and confirmed; ticked and left by the back key; ticked and
// declined): what is stored and what runs. The enchant check's object and price; missing rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BatchHarvestCheckPopupLayer.h"
#include "game/ui/popup/ObjectEnchantCheckPopupLayer.h"
#include "game/ui/popup/SellWarningPopupLayer.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Puts four confirmation popups through the same endings and checks what runs and what is
// remembered. The function confirmations pairs each popup's factory with lookups of its confirm
// and decline buttons, so one loop can drive them all. A yes action is counted in two ways: the
// batch harvest calls the fixture as its delegate, which fills harvested, while the others bump an
// int owned by the test. The mute state is kept in ConfigManager, outside the popup, so it is
// reset before each case. These rows must be in the database before a popup is created.
const char* kRows = R"SQL(
INSERT INTO t_popup VALUES (5801, 0, 'Harvest', 'Harvest every field at once?', '', 'harvest', '', 0, 0, 0),
    (5507, 0, 'Sell cook', 'It is cooking', '', 'no', 'yes', 0, 0, 0),
    (5509, 0, 'Sell keep', 'Food is left', '', 'no', 'yes', 0, 0, 0),
    (5302, 0, 'Enchant', 'Enchant the %s?', '', 'no', 'yes', 0, 0, 0);
INSERT INTO t_object VALUES (5101, 5101, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0);
INSERT INTO t_object_property (no, name, type, function_type, fixed_type) VALUES (5101, 'grill', 51, 2, 8);
)SQL";

class ObjectConfirmationPopupsTest : public popuptest::PopupFixture,
                                     public BatchHarvestCheckPopupLayerDelegate {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The inserts of kRows are appended, so they run after the object tables' SQL in the same
        // script.
        gametest::execDataSql(objecttest::objectTablesSql() + kRows);
        popuptest::addCheckFrames();
    }
    // Only records the call: the vector's size tells how often the delegate ran, the pointer which
    // popup called. The popup is not retained here, so a stored pointer is for comparing, not for
    // use after the popup has closed.
    void batchHarvestCheckPopupLayerHarvest(BatchHarvestCheckPopupLayer* popup, FixedObject*) override {
        harvested.push_back(popup);
    }
    std::vector<BatchHarvestCheckPopupLayer*> harvested;
};

// One confirmation: how it is made with a counting yes callback, and its buttons.
struct Confirmation {
    const char* name;
    // Also the key given to setNotSeeAgain and isNotSeeAgain; the value 1 makes the case loop
    // count delegate calls instead of the callback's int.
    int notice;  // 0: cannot be muted
    // Returns null when the notice is muted or the popup's row is missing. The callback keeps the
    // ran pointer, so that int must outlive the popup.
    std::function<PopupLayer*(ObjectConfirmationPopupsTest*, int* ran)> make;
    std::function<MenuItem*(PopupLayer*)> confirm;
    std::function<MenuItem*(PopupLayer*)> decline;
};

// Button 2 is yes and button 1 is no. The cast is unchecked, so these two helpers fit only popups
// derived from BasePopupLayer; the batch harvest entry brings its own lookups.
MenuItem* yesOf(PopupLayer* p) {
    return static_cast<BasePopupLayer*>(p)->getButton2();
}
MenuItem* noOf(PopupLayer* p) {
    return static_cast<BasePopupLayer*>(p)->getButton1();
}

// Takes the vector by pointer because harvested is a protected member, which this free function
// could not reach through the fixture.
std::vector<Confirmation> confirmations(std::vector<BatchHarvestCheckPopupLayer*>* harvested) {
    return {
        {"batch harvest", 1,
         [harvested](ObjectConfirmationPopupsTest* t, int* ran) -> PopupLayer* {
             // The delegate's calls are what runs.
             harvested->clear();
             *ran = 0;
             // The int stays 0 for this popup. Clearing the vector on each make lets its size
             // afterwards stand for that one case.
             return BatchHarvestCheckPopupLayer::create(t, nullptr);
         },
         [](PopupLayer* p) { return static_cast<BatchHarvestCheckPopupLayer*>(p)->getOkItem(); },
         [](PopupLayer* p) { return p->getCloseItem(); }},
        {"cook station sell", 2,
         [](ObjectConfirmationPopupsTest*, int* ran) -> PopupLayer* {
             return CookTableSellWarningPopupLayer::create([ran](Ref*) { ++*ran; });
         },
         yesOf, noOf},
        {"keep sell", 3,
         [](ObjectConfirmationPopupsTest*, int* ran) -> PopupLayer* {
             return KeepTableSellWarningPopupLayer::create([ran](Ref*) { ++*ran; });
         },
         yesOf, noOf},
        {"enchant", 0,
         [](ObjectConfirmationPopupsTest*, int* ran) -> PopupLayer* {
             return ObjectEnchantCheckPopupLayer::create(5101, CostInfo(4, 0, 30), [ran](Ref*) { ++*ran; });
         },
         yesOf, noOf},
    };
}

enum class Ending { Confirm, BackKey, Decline };

TEST_F(ObjectConfirmationPopupsTest, WhatIsStoredAndWhatRunsByCase) {
    struct Case {
        const char* name;
        bool muted;
        bool tick;
        Ending ending;
        bool runs;
        bool stored;  // the notice afterwards, for the mutable ones
    };
    // The notice is stored only where tick and confirm meet: a tick followed by the back key or by
    // declining stores nothing, and neither does confirming without a tick.
    const Case cases[] = {
        {"ticked and confirmed", false, true, Ending::Confirm, true, true},
        {"ticked, back key", false, true, Ending::BackKey, false, false},
        {"ticked, declined", false, true, Ending::Decline, false, false},
        {"unticked and confirmed", false, false, Ending::Confirm, true, false},
    };
    for (const Confirmation& popup : confirmations(&harvested)) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(popup.name) + ": " + c.name);
            // The first case leaves the notice stored; without this reset the next make would
            // return null.
            if (popup.notice) ConfigManager::getInstance()->setNotSeeAgain(popup.notice, false);
            int ran = 0;
            PopupLayer* p = show(popup.make(this, &ran));
            ASSERT_NE(p, nullptr);
            // Closing takes the popup out of its parent, which could destroy it; the extra
            // reference keeps p valid for the getParent check and is given back at the end of the
            // case.
            p->retain();
            MenuItemToggle* toggle = testsupport::findNode<MenuItemToggle>(p);
            // Must hold in both directions: the enchant check, with notice 0, has to have no
            // toggle, so its ticked cases run without a tick.
            ASSERT_EQ(toggle != nullptr, popup.notice != 0) << "a mute line only where it can be muted";
            if (toggle && c.tick) TestDriver::tap(centreOf(toggle));
            if (popup.notice) {
                // Checked between tick and ending, since only the confirm button may write the
                // setting.
                EXPECT_FALSE(ConfigManager::getInstance()->isNotSeeAgain(popup.notice))
                    << "the toggle stores nothing";
            }
            if (c.ending == Ending::Confirm) TestDriver::tap(centreOf(popup.confirm(p)));
            if (c.ending == Ending::Decline) TestDriver::tap(centreOf(popup.decline(p)));
            if (c.ending == Ending::BackKey) TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
            // Gives the closing time to finish before the parent is checked.
            TestDriver::advance(0.2f);
            EXPECT_EQ(p->getParent(), nullptr) << "closed";
            const int runs = popup.notice == 1 ? static_cast<int>(harvested.size()) : ran;
            EXPECT_EQ(runs, c.runs ? 1 : 0);
            if (popup.notice) {
                EXPECT_EQ(ConfigManager::getInstance()->isNotSeeAgain(popup.notice), c.stored);
            }
            p->release();
        }
        if (!popup.notice) continue;
        SCOPED_TRACE(std::string(popup.name) + ": muted");
        // Set before make, because the mute is decided at creation. The result is null and the yes
        // callback is not run in its place.
        ConfigManager::getInstance()->setNotSeeAgain(popup.notice, true);
        int ran = 0;
        EXPECT_EQ(popup.make(this, &ran), nullptr) << "a muted confirmation is not built";
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(ObjectConfirmationPopupsTest, TheHarvestButtonHandsOverThePopupAndPlays32) {
    BatchHarvestCheckPopupLayer* p = show(BatchHarvestCheckPopupLayer::create(this, nullptr));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPopupNo(), 5801);
    EXPECT_EQ(p->getMsgLabel()->getString(), "Harvest every field at once?");
    const Rect t = p->getTableRect();
    // With a vertical anchor of 0 the position is the button's lower edge, so a table starting at
    // y 100 puts that edge at 126.
    EXPECT_FLOAT_EQ(p->getOkItem()->getPosition().y, t.origin.y + 26);
    EXPECT_FLOAT_EQ(p->getOkItem()->getAnchorPoint().y, 0);
    ASSERT_TRUE(p->getCloseItem()->isVisible()) << "the batch harvest check has a close button";
    TestDriver::tap(centreOf(p->getOkItem()));
    ASSERT_EQ(harvested.size(), 1u);
    EXPECT_EQ(harvested[0], p);
    EXPECT_EQ(popuptest::count("audio", "button.ogg"), 1);
}

TEST_F(ObjectConfirmationPopupsTest, MessageAlignmentByEdition) {
    const struct {
        int edition;
        TextHAlignment align;
    } cases[] = {{edition::Korea, TextHAlignment::CENTER},
                 {edition::Japan, TextHAlignment::LEFT},
                 {edition::Global, TextHAlignment::CENTER},
                 {edition::KoreaFree, TextHAlignment::CENTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is set before create, as the label is read straight after it without showing
        // the popup. Only Japan aligns left; the width is 860 in all four.
        edition::set(c.edition);
        BatchHarvestCheckPopupLayer* p = BatchHarvestCheckPopupLayer::create(this, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getMsgLabel()->getHorizontalAlignment(), c.align);
        EXPECT_FLOAT_EQ(p->getMsgLabel()->getDimensions().width, 1000 - 140);
    }
}

TEST_F(ObjectConfirmationPopupsTest, TheEnchantCheckNamesTheObjectAndShowsThePrice) {
    popuptest::usePackagedTree();  // the price icons
    const struct {
        CostInfo price;
        // The third argument of CostInfo is the amount shown, grouped by thousands: 12000 becomes
        // "12,000".
        const char* shown;
    } prices[] = {{CostInfo(4, 0, 30), "30"}, {CostInfo(2, 0, 12000), "12,000"}};
    for (const auto& [price, shown] : prices) {
        SCOPED_TRACE(shown);
        ObjectEnchantCheckPopupLayer* p = show(ObjectEnchantCheckPopupLayer::create(5101, price, nullptr));
        ASSERT_NE(p, nullptr);
        // The %s of row 5302 is filled with the name of object 5101 from t_object_property,
        // "grill".
        EXPECT_EQ(p->getMsgLabel()->getString(), "Enchant the grill?");
        const Rect t = p->getTableRect();
        Node* bar = p->getPriceBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPosition().y, t.origin.y + 242);
        bar->getContentSize();  // lays the bar out
        Label* count = testsupport::findNode<Label>(bar);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), shown);
        Node* caption = p->getChildByName("cost_caption");
        ASSERT_NE(caption, nullptr);
        // Anchored at its right edge and placed left of the table's middle, the caption grows
        // leftwards with longer text, at the same height as the price bar.
        EXPECT_FLOAT_EQ(caption->getAnchorPoint().x, 1);
        EXPECT_LT(caption->getPosition().x, t.getMidX());
        EXPECT_FLOAT_EQ(caption->getPosition().y, t.origin.y + 242);
        p->removeFromParent();
    }
}

TEST_F(ObjectConfirmationPopupsTest, MissingRowsBuildNothing) {
    // Only the popup rows go; object 5101 stays, so the enchant check's null comes from its
    // missing popup row.
    gametest::execDataSql("DELETE FROM t_popup WHERE no IN (5801, 5507, 5509, 5302);");
    int ran = 0;
    for (const Confirmation& popup : confirmations(&harvested)) {
        SCOPED_TRACE(popup.name);
        EXPECT_EQ(popup.make(this, &ran), nullptr);
    }
}

TEST_F(ObjectConfirmationPopupsTest, ScreenshotOfTheFourConfirmations) {
    popuptest::usePackagedTree();
    struct Shot {
        const char* file;
        std::function<PopupLayer*()> make;
        std::function<MenuItem*(PopupLayer*)> confirm;
        bool check;
    };
    const Shot shots[] = {
        {"confirm_batch_harvest.png", [this] { return BatchHarvestCheckPopupLayer::create(this, nullptr); },
         [](PopupLayer* p) { return static_cast<BatchHarvestCheckPopupLayer*>(p)->getOkItem(); }, true},
        {"confirm_cook_sell.png", [] { return CookTableSellWarningPopupLayer::create(nullptr); }, yesOf,
         true},
        {"confirm_keep_sell.png", [] { return KeepTableSellWarningPopupLayer::create(nullptr); }, yesOf,
         true},
        {"confirm_enchant.png",
         [] { return ObjectEnchantCheckPopupLayer::create(5101, CostInfo(4, 0, 30), nullptr); }, yesOf,
         false},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        PopupLayer* p = show(s.make());
        ASSERT_NE(p, nullptr);
        MenuItemToggle* toggle = testsupport::findNode<MenuItemToggle>(p);
        ASSERT_EQ(toggle != nullptr, s.check);
        // Read before the tap, to be compared with the same point afterwards. The default colour
        // is a filler for the enchant check, which has no toggle and skips the comparison.
        const Color4B unticked = toggle ? TestDriver::pixelAt(centreOf(toggle)) : Color4B();
        if (toggle) TestDriver::tap(centreOf(toggle));
        // Taken after the tap, so the picture shows the mark checked.
        ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/" + s.file));
        ASSERT_NE(p->getTitleLabel(), nullptr);
        popuptest::expectTextShows(p->getTitleLabel(), "the title");
        popuptest::expectOnTop(s.confirm(p), "the confirm button");
        if (toggle) {
            popuptest::expectOnTop(toggle, "the check toggle");
            EXPECT_NE(TestDriver::pixelAt(centreOf(toggle)), unticked) << "the checked mark shows";
        }
        p->removeFromParent();
        // Lets a frame pass without the removed popup before the next one is shown.
        TestDriver::step();
    }
}

}  // namespace
