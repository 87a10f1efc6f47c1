// Message boxes: the button sets and their sides, the order callback - sound - close, the popup-table
// rows with their button functions, the cost-lack boxes per kind, netFailPopup and the toast rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/CashShopLayer.h"
#include "platform/ToastManager.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;
using testsupport::findInRunningScene;

namespace {

// Shows message boxes on the fixture's scene, presses their buttons by touch and checks which
// callback ran, what closed and what was logged. show() puts a box on the scene, boxes() counts
// the open ones, and toast() finds the message that appears in place of a box. After a tap the
// clock has to advance before boxes() is read, because a box stays on the scene during its closing
// zoom. Frames and table rows must be in place before the box that uses them is created.
class MessageBoxTest : public popuptest::PopupFixture {
protected:
    int boxes() {
        // Counts direct children of the scene, including classes derived from BasePopupLayer such
        // as the check box popup.
        int n = 0;
        for (Node* c : scene->getChildren()) n += dynamic_cast<BasePopupLayer*>(c) ? 1 : 0;
        return n;
    }
    // The last box in child order wins; null when none is open.
    BasePopupLayer* topBox() {
        BasePopupLayer* top = nullptr;
        for (Node* c : scene->getChildren())
            if (auto* box = dynamic_cast<BasePopupLayer*>(c)) top = box;
        return top;
    }
    // Null when no toast shows, since it is looked up by its tag.
    Node* toast() { return scene->getChildByTag(ToastManager::kToastTag); }
};

// Distinct solid frames, so a probe tells which picture a button shows.
struct ButtonFrame {
    const char* name;
    Color4B color;
};
const ButtonFrame kFrames[] = {
    {"popup_btn_ok.png", Color4B(0, 200, 0, 255)},   {"popup_btn_cancel.png", Color4B(200, 0, 0, 255)},
    {"popup_btn_buy.png", Color4B(0, 0, 200, 255)},  {"popup_btn_yes.png", Color4B(200, 200, 0, 255)},
    {"popup_btn_no.png", Color4B(200, 0, 200, 255)}, {"popup_btn_cashshop.png", Color4B(0, 200, 200, 255)},
};

TEST_F(MessageBoxTest, ButtonSetsPutEachFrameAndCallbackOnItsSide) {
    // Added before the first box is made, so that the buttons pick up these frames.
    for (const ButtonFrame& f : kFrames) popuptest::addFrame(f.name, f.color, 240, 100);
    using Creator = std::function<BasePopupLayer*(const ccMenuCallback&, const ccMenuCallback&)>;
    struct Case {
        const char* name;
        // Brings the three factories to one signature, with fixed texts and no icon, so one loop
        // can test them all.
        Creator create;
        const char* left;  // frame of the left button
        const char* right;
    };
    const Case cases[] = {
        {"OkCancel", [](auto& a, auto& b) { return BasePopupLayer::createWithOkCancel("t", "m", "", a, b); },
         "popup_btn_cancel.png", "popup_btn_ok.png"},
        {"OkBuy", [](auto& a, auto& b) { return BasePopupLayer::createWithOkBuy("t", "m", "", a, b); },
         "popup_btn_buy.png", "popup_btn_ok.png"},
        {"YesNo", [](auto& a, auto& b) { return BasePopupLayer::createWithYesNo("t", "m", "", a, b); },
         "popup_btn_no.png", "popup_btn_yes.png"},
    };
    auto colorOf = [](const char* frame) {
        for (const ButtonFrame& f : kFrames)
            if (std::string(f.name) == frame) return f.color;
        return Color4B();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each set is opened twice, because a press closes the box and just one side can be tried
        // per box.
        for (int pressRight = 0; pressRight < 2; ++pressRight) {
            std::vector<std::string> calls;
            Ref* sender = nullptr;
            auto* box = show(c.create(
                [&](Ref* s) {
                    calls.push_back("first");
                    sender = s;
                },
                [&](Ref* s) {
                    calls.push_back("second");
                    sender = s;
                }));
            ASSERT_NE(box->getButton2(), nullptr);
            MenuItem* left = box->getButton1();
            MenuItem* right = box->getButton2();
            EXPECT_EQ(left->getPosition().x, 960 - 200);
            EXPECT_EQ(right->getPosition().x, 960 + 200);
            // The table's bottom edge is at y 157 and the buttons sit 86 above it; 960 is the
            // horizontal middle.
            EXPECT_EQ(left->getPosition().y, 157 + 86);
            EXPECT_FALSE(box->getCloseItem()->isVisible());
            // Both pixels are read before the tap, while the box is fully open.
            Color4B l = TestDriver::pixelAt(centreOf(left)), r = TestDriver::pixelAt(centreOf(right));
            // Two channels are enough to tell the frames of one pair apart: red and blue are 200
            // and 0 for cancel, but 0 and 0 for ok.
            EXPECT_EQ(l.r, colorOf(c.left).r);
            EXPECT_EQ(l.b, colorOf(c.left).b);
            EXPECT_EQ(r.r, colorOf(c.right).r);
            EXPECT_EQ(r.g, colorOf(c.right).g);

            MenuItem* pressed = pressRight ? right : left;
            TestDriver::tap(centreOf(pressed));
            // Comparing the whole list also shows that the other callback did not run and that the
            // pressed one ran once.
            EXPECT_EQ(calls, std::vector<std::string>{pressRight ? "first" : "second"})
                << "the first callback belongs to the right button";
            // The callback gets the pressed item itself as its sender, not the box.
            EXPECT_EQ(sender, pressed);
            TestDriver::advance(0.1f);
            EXPECT_EQ(boxes(), 0);
        }
    }
}

TEST_F(MessageBoxTest, CallbackRunsWhileOpenThenSound32ThenTheClose) {
    // Declared ahead of the creation because the callback reads it by reference; it is filled by
    // the time of the tap.
    BasePopupLayer* box = nullptr;
    bool openDuringCallback = false;
    // Starting at -1 keeps a callback that did not run apart from one that ran before the sound.
    int soundsBeforeCallbackEnd = -1;
    box = show(BasePopupLayer::createWithOkCancel(
        "t", "m", "",
        [&](Ref*) {
            openDuringCallback = box->getParent() == scene && box->getBackground()->isVisible();
            soundsBeforeCallbackEnd = popuptest::count("audio", "button.ogg");
        },
        nullptr));
    TestDriver::tap(centreOf(box->getButton2()));
    EXPECT_TRUE(openDuringCallback);
    EXPECT_EQ(soundsBeforeCallbackEnd, 0);
    // Read without advancing the clock, so the sound belongs to the tap itself and not to the end
    // of the closing.
    EXPECT_EQ(popuptest::count("audio", "button.ogg"), 1);
    EXPECT_EQ(boxes(), 1) << "the closing zoom is under way";
    TestDriver::advance(0.1f);
    EXPECT_EQ(boxes(), 0);

    // An empty callback still sounds and closes.
    box = show(BasePopupLayer::createWithOkCancel("t", "m", "", nullptr, nullptr));
    // The left button has the second callback, also empty here, and the total of 2 sounds includes
    // the first box's.
    TestDriver::tap(centreOf(box->getButton1()));
    TestDriver::advance(0.1f);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(popuptest::count("audio", "button.ogg"), 2);
}

TEST_F(MessageBoxTest, BackKeyClosesTheBoxAndRunsNoCallback) {
    // Both callbacks raise the same counter, so 0 rules out either one.
    int calls = 0;
    show(BasePopupLayer::createWithOkCancel(
        "t", "m", "", [&](Ref*) { ++calls; }, [&](Ref*) { ++calls; }));
    // The key goes in through the driver rather than to the box, so the box has to be listening
    // for it.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.1f);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(popuptest::count("audio", "button.ogg"), 0);
}

TEST_F(MessageBoxTest, OkBoxHasOneCentredButtonAndTheMessage) {
    auto* box = show(BasePopupLayer::createWithOk("Hello", "A message", "icons/missing.png", nullptr));
    EXPECT_EQ(box->getButton2(), nullptr);
    // A single button takes the middle at 960 instead of the 960 - 200 and 960 + 200 of a pair.
    EXPECT_EQ(box->getButton1()->getPosition().x, 960);
    EXPECT_EQ(box->getMsgLabel()->getString(), "A message");
    // The message is centred in the table: 157 + 766 / 2 = 540.
    EXPECT_EQ(box->getMsgLabel()->getPosition().y, 157 + 766 / 2);
    EXPECT_EQ(box->getTitleLabel()->getString(), "Hello");
    EXPECT_EQ(box->getTableRect().size.width, 1000);
    EXPECT_EQ(box->getTableRect().size.height, 766);
    // Counts sprites directly under the box. An icon that fails to load must add none, and the box
    // still opens.
    int sprites = 0;
    for (Node* c : box->getChildren()) sprites += dynamic_cast<Sprite*>(c) ? 1 : 0;
    EXPECT_EQ(sprites, 0) << "no icon for a file that cannot be loaded";
    box->setMsg("Changed");
    EXPECT_EQ(box->getMsgLabel()->getString(), "Changed");
}

TEST_F(MessageBoxTest, MessageAlignsLeftInTheJapaneseEditionOnly) {
    const struct {
        int edition;
        TextHAlignment align;
    } cases[] = {{edition::Korea, TextHAlignment::CENTER},
                 {edition::Japan, TextHAlignment::LEFT},
                 {edition::Global, TextHAlignment::CENTER},
                 {edition::KoreaFree, TextHAlignment::CENTER}};
    for (const auto& c : cases) {
        // Set before the box is created, as the label takes its alignment from the edition at that
        // moment. The box is not put on the scene, since the label can be read without it.
        edition::set(c.edition);
        auto* box = BasePopupLayer::createWithOk("t", "m", "", nullptr);
        EXPECT_EQ(box->getMsgLabel()->getHorizontalAlignment(), c.align) << "edition " << c.edition;
        // The text wraps at 860, the table's width of 1000 less 140.
        EXPECT_EQ(box->getMsgLabel()->getDimensions().width, 1000 - 140);
    }
}

TEST_F(MessageBoxTest, RowButtonFunctions) {
    struct Case {
        int row;
        bool pressRight;
        bool ends;
        bool toLogin;
    };
    const Case cases[] = {
        {40, false, true, false},   // function 1 ends the application
        {41, false, false, true},   // function 2 goes back to login
        {42, false, false, false},  // any other only closes
        {50, true, false, true},    // two buttons: the right one runs function 2
        {50, false, true, false},   // and the left one function 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.pressRight ? " right" : " left"));
        // Run by hand for each case, because an ended application or a changed scene would carry
        // over to the next; TearDown() at the end of the loop body pairs with it.
        SetUp();
        auto* box = show(BasePopupLayer::createWithDB(c.row));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPopupNo(), c.row);
        // Row 50 is the one case row with two buttons, which is why it appears twice, once for
        // each side.
        EXPECT_EQ(box->getButton2() != nullptr, c.row == 50);
        MenuItem* button = c.pressRight ? box->getButton2() : box->getButton1();
        TestDriver::tap(centreOf(button));
        TestDriver::advance(0.1f);
        EXPECT_EQ(Director::getInstance()->isEnded(), c.ends);
        EXPECT_EQ(Director::getInstance()->getRunningScene() != scene, c.toLogin);
        // Boxes are counted just where the scene stays; after an end or a change to login the
        // closing of the box is not what matters.
        if (!c.toLogin && !c.ends) {
            EXPECT_EQ(boxes(), 0) << "the box closed";
        }
        TearDown();
    }
}

TEST_F(MessageBoxTest, BoxOfARowShowsItsTexts) {
    auto* box = show(BasePopupLayer::createWithDB(22));
    EXPECT_EQ(box->getTitleLabel()->getString(), "No gold");
    EXPECT_EQ(box->getMsgLabel()->getString(), "Earn more gold");
    EXPECT_FALSE(box->getCloseItem()->isVisible());

    auto* fallback = BasePopupLayer::createWithDB(777);
    ASSERT_NE(fallback, nullptr);
    // Row 777 is not in the table. The box reports the row it really shows, 1, and not the number
    // asked for.
    EXPECT_EQ(fallback->getPopupNo(), 1);
    EXPECT_EQ(fallback->getTitleLabel()->getString(), "Network");
}

TEST_F(MessageBoxTest, CostLackBoxPerKind) {
    // One counter runs through all kinds: it stays 0 for gold, becomes 1 after the item box and 2
    // after the ruby box.
    int calls = 0;
    auto callback = [&](Ref*) { ++calls; };

    // Gold: row 22, the callback is not used.
    auto* gold = show(BasePopupLayer::createWithCostLack(CostInfo(2, 0, 100), callback));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getPopupNo(), 22);
    TestDriver::tap(centreOf(gold->getButton1()));
    TestDriver::advance(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(boxes(), 0);

    // Item: row 5901 with the item's name filled in; OK runs the callback.
    auto* item = show(BasePopupLayer::createWithCostLack(CostInfo(10, 7001, 1), callback));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getMsgLabel()->getString(), "You need golden spoon");
    EXPECT_EQ(item->getTitleLabel()->getString(), "No item");
    // An item lack offers OK alone; unlike a ruby lack with the cash-shop frame, it has no second
    // button.
    EXPECT_EQ(item->getButton2(), nullptr);
    TestDriver::tap(centreOf(item->getButton1()));
    TestDriver::advance(0.1f);
    EXPECT_EQ(calls, 1);

    // Ruby without the cash-shop frame: row 23 with a single OK button running the callback.
    auto* ruby = show(BasePopupLayer::createWithCostLack(CostInfo(4, 0, 5), callback));
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(ruby->getPopupNo(), 23);
    EXPECT_EQ(ruby->getTitleLabel()->getString(), "No ruby");
    EXPECT_EQ(ruby->getButton2(), nullptr);
    TestDriver::tap(centreOf(ruby->getButton1()));
    TestDriver::advance(0.1f);
    EXPECT_EQ(calls, 2);

    // Any other kind: an assertion line and no box.
    EXPECT_EQ(BasePopupLayer::createWithCostLack(CostInfo(8, 1, 1), callback), nullptr);
    // Both counts look for a text in the assert journal, so the single report must hold the reason
    // as well as the function name.
    EXPECT_EQ(popuptest::count("assert", "cost-lack"), 1);
    EXPECT_EQ(popuptest::count("assert", "createWithCostLack"), 1) << "the line names the function";
}

TEST_F(MessageBoxTest, RubyLackWithTheCashShopFrameOpensTheShop) {
    // The cash shop needs its one page, sub-tab 18101.
    gametest::execDataSql(
        "CREATE TABLE IF NOT EXISTS t_shop_area_category (no INTEGER PRIMARY KEY, name TEXT, category "
        "INTEGER, "
        "info_type INTEGER, is_filter INTEGER, is_sort INTEGER, is_inven INTEGER, area_no INTEGER);"
        "INSERT INTO t_shop_area_category VALUES (18101, 'ruby', 181, 4, 0, 0, 0, 0);");
    // The frame decides the layout: with it the ruby box has two buttons, without it a single OK,
    // as the cost-lack test shows.
    popuptest::addFrame("popup_btn_cashshop.png", Color4B(0, 200, 200, 255), 240, 100);
    int calls = 0;
    auto* ruby = show(BasePopupLayer::createWithCostLack(CostInfo(4, 0, 5), [&](Ref*) { ++calls; }));
    ASSERT_NE(ruby->getButton2(), nullptr);
    TestDriver::tap(centreOf(ruby->getButton1()));  // left: the cash shop
    TestDriver::advance(0.1f);
    EXPECT_NE(findInRunningScene<CashShopLayer>(), nullptr);
    EXPECT_EQ(boxes(), 0);
    // Going to the shop is no confirmation, so the callback stays unused until OK is pressed on
    // the second box.
    EXPECT_EQ(calls, 0);

    // A new box is needed, because the tap closed the first one.
    ruby = show(BasePopupLayer::createWithCostLack(CostInfo(4, 0, 5), [&](Ref*) { ++calls; }));
    TestDriver::tap(centreOf(ruby->getButton2()));  // right: OK
    TestDriver::advance(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBoxTest, NetFailPopupByOutputType) {
    struct Case {
        int code;
        int boxRow;  // 0: no box
        bool toast;
        const char* journal;
    };
    const Case cases[] = {
        {22, 22, false, "BasePopupLayer row 22"},
        {3012, 1, false, "BasePopupLayer row 1"},  // no such row: row 1
        {30, 0, true, "toast row 30"},
        {31, 0, false, nullptr},  // output type 2 shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts afresh, since a box, a toast or a journal line left from the case
        // before would spoil the exact counts.
        SetUp();
        netFailPopup(c.code);
        TestDriver::advance(0.2f);
        BasePopupLayer* box = topBox();
        // No box is read as 0, which matches boxRow, so one comparison covers presence and row
        // number. Code 3012 has no row and must give 1.
        EXPECT_EQ(box ? box->getPopupNo() : 0, c.boxRow);
        EXPECT_EQ(boxes(), c.boxRow ? 1 : 0);
        EXPECT_EQ(toast() != nullptr, c.toast);
        auto lines = gametest::journal("popup");
        // A named line must be the sole entry in the popup journal, and nullptr stands for an
        // empty journal.
        if (c.journal)
            EXPECT_EQ(lines, std::vector<std::string>{c.journal});
        else
            EXPECT_TRUE(lines.empty());
        TearDown();
    }
}

TEST_F(MessageBoxTest, ToastShowsTheRowsTitleAndMessage) {
    popup(30);
    Node* t = toast();
    ASSERT_NE(t, nullptr);
    // Collected in child order, so the comparison also fixes the title before the message.
    std::vector<std::string> texts;
    for (Node* c : t->getChildren())
        if (auto* label = dynamic_cast<Label*>(c)) texts.push_back(label->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Saved", "Everything is saved"}));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(MessageBoxTest, MissingRowFallsBackToRow1EvenWhenItIsAToast) {
    // Turns row 1 into a toast. The missing code 4040 must then follow row 1's own output type
    // instead of always opening a box.
    gametest::execDataSql("UPDATE t_popup SET output_type = 1 WHERE no = 1;");
    netFailPopup(4040);
    EXPECT_NE(toast(), nullptr);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(gametest::journal("popup"), std::vector<std::string>{"toast row 1"});
}

TEST_F(MessageBoxTest, CheckBoxTogglesItsFlag) {
    // Added before the box is created, so that the toggle has its pictures.
    popuptest::addCheckFrames();
    auto* box = show(CheckPopupLayer::createWithDB(42));
    ASSERT_NE(box, nullptr);
    // The message sits at 460 above the table's bottom instead of the plain box's 383, which
    // leaves room for the toggle at 242.
    EXPECT_EQ(box->getMsgLabel()->getPosition().y, 157 + 460);
    EXPECT_FALSE(box->isChecked());
    MenuItemToggle* toggle = testsupport::findNode<MenuItemToggle>(box);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getPosition().y, 157 + 242);
    TestDriver::tap(centreOf(toggle));
    EXPECT_TRUE(box->isChecked());
    // A second tap must bring the flag back, so it follows the toggle's state and is not just set
    // once.
    TestDriver::tap(centreOf(toggle));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(boxes(), 1) << "the toggle does not close the box";
}

TEST_F(MessageBoxTest, ScreenshotOfAMessageBox) {
    // Plain colours for the table and the title strip, so that single pixels can prove where each
    // is drawn.
    popuptest::addFrame("popup_table9.png", Color4B(250, 240, 220, 255), 30, 30);
    popuptest::addFrame("popup_titletable9.png", Color4B(240, 150, 60, 255), 30, 30);
    for (const ButtonFrame& f : kFrames) popuptest::addFrame(f.name, f.color, 240, 100);
    show(BasePopupLayer::createWithYesNo("Title of the box",
                                         "A message that is long enough to wrap over the width "
                                         "of the table, centred in this edition.",
                                         "", nullptr, nullptr));
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/message_box.png"));
    // With the table centred on 960 it runs from x 460 to 1460 and from y 157 to 923, so this
    // point is well inside it and left of the buttons.
    Color4B table = TestDriver::pixelAt(Vec2(500, 300));
    EXPECT_EQ(table.r, 250);
    EXPECT_EQ(table.g, 240);
    // Ten below the table's top edge, 157 + 766 - 10 = 913, where the title strip must cover the
    // table's own colour.
    Color4B strip = TestDriver::pixelAt(Vec2(500, 157 + 766 - 10));
    EXPECT_EQ(strip.r, 240);
    EXPECT_EQ(strip.g, 150);
}

}  // namespace
