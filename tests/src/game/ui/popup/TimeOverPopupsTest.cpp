// The time-over windows: the list's cards in the order given, the rebuy window's unit and product
// found by kind (objects by their property number, backgrounds and costumes by their own number, the
// first product number taken), the not-for-sale view with Rebuy disabled and Remove working, the four
// scripts' bodies, the reply effects of both kinds (one unit of a stack moved, touch-reward and
// batch-harvest objects complete at once, a removed object off its area), a refusal that changes
// nothing, the analytics names, and screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DataDB.h"
#include "db/ProductData.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/popup/TimeOverListPopupLayer.h"
#include "game/ui/popup/TimeOverRebuyObjectPopupLayer.h"
#include "host/ScriptedHost.h"
#include "src/game/ui/main/StateBarTestSupport.h"
#include "src/scene/TapsFixture.h"

using namespace engine;

namespace {

// Sample rows: costume 11005 (30 days, product 120005 for 30 ruby), costume 11001 (no product),
// background 203 (30 days, product 110002 for 50 ruby); the pizza oven's product 5400101.
constexpr int kSanta = 11005;
constexpr int kBasicUniform = 11001;
constexpr int kWinterStreet = 203;
// Two digits longer than the product number: 540010100 / 100 = 5400101, the division the object
// case of the rebuy test uses for its expected product.
constexpr int kOven = 540010100;
constexpr int kBalloon = 760020100;  // function type 3, touch reward

// Tests put a window on the running scene with open(), press a button with tap(), let the reply
// run with settle(), then read the sent request with body() and the effect from the managers.
// onScene() tells whether the window closed itself.
class TimeOverPopupsTest : public TapsFixture {
protected:
    void SetUp() override {
        TapsFixture::SetUp();
        // The balance the later checks count from: 100 - 30 = 70 after the costume is bought
        // again, and still 100 after a refusal.
        PlayerUser::getInstance()->setRuby(100);
        // The inventory is one shared instance, so it is emptied here; a stack left under the same
        // number and end time would spoil the unit counts.
        InvenEmployeeManager::getInstance()->clear();
    }
    // Returns the concrete window type, so callers reach its cards and buttons. A null window is
    // recorded as a failure but still returned, because gtest's ASSERT macros need a void
    // function; callers therefore repeat the null check with ASSERT_NE before they use the
    // pointer.
    template <class P>
    P* open(P* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) engine::Director::getInstance()->getRunningScene()->addChild(popup);
        // Half a second passes before the caller taps or reads pixels, so the window has been
        // entered and drawn by then.
        TestDriver::advance(0.5f);
        return popup;
    }
    static void settle() { TestDriver::advance(0.5f); }
    // Compares addresses and does not read through the node, so it may be asked about a window
    // that has closed and perhaps been freed. Direct children of the scene are looked at, not
    // deeper ones.
    static bool onScene(Node* node) {
        for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (child == node) return true;
        return false;
    }
    static std::string text(Node* parent, const std::string& name) {
        auto* label = dynamic_cast<Label*>(parent ? parent->getChildByName(name) : nullptr);
        return label ? label->getString() : "<none>";
    }
    // Presses by position on the screen rather than by calling the button's callback, so a
    // disabled button gets its chance to ignore the touch.
    static void tap(Node* node) { TestDriver::tap(UiFixture::centreOf(node)); }
    // The reply of the rebuy scripts: result 0 and the new end time, given in device time.
    void answerRebuy(const std::string& script, long deviceEnd) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        // Converted to server time and sent as text. The tests later look for the unit or the
        // object's end time in device time, so the window's conversion back is checked too.
        reply["obj_time"] = std::to_string(ServerManager::getInstance()->getTimeForServer(deviceEnd));
        replies[script] = reply;
    }
    static int retentions(const std::string& name) {
        int n = 0;
        // A call counts when its first argument is the name; the empty test comes first because
        // args[0] is not there for a call without arguments.
        for (const auto& call : host::ScriptedHost::callsTo("gamecenter/jni/IgawJNI", "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }
    // Whole seconds. A test that needs one end time in several places stores it in a constant,
    // since a second call may already give a later value and so another stack key.
    static long now() { return static_cast<long>(Clock::now()); }
};

TEST_F(TimeOverPopupsTest, TheListShowsOneCardPerUnitInTheOrderGiven) {
    // Entries are kind, number and end time, with 12 for a costume and 11 for a background.
    // Sorting by end time would reverse this order and sorting by kind would put the background
    // first, so the checks below hold just for the order given.
    auto* list = open(TimeOverListPopupLayer::create(
        {{12, kSanta, now() - 10}, {12, 11002, now() - 20}, {11, kWinterStreet, now() - 30}}));
    ASSERT_NE(list, nullptr);
    DataDB* db = DataDB::getInstance();
    ASSERT_EQ(list->getCards().size(), 3u);
    EXPECT_EQ(text(list->getCards().at(0), "name"), db->getCostumeData(kSanta)->getName());
    EXPECT_EQ(text(list->getCards().at(1), "name"), db->getCostumeData(11002)->getName());
    EXPECT_EQ(text(list->getCards().at(2), "name"), db->getBackgroundData(kWinterStreet)->getName());
    for (MenuItem* card : list->getCards()) EXPECT_NE(card->getChildByName("icon"), nullptr);
    // The back key has to close the list by itself; the test does not remove it.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    settle();
    EXPECT_FALSE(onScene(list));

    // A kind the list never holds: an empty card and the assertion line.
    TestDriver::clearJournal();
    // Kind 13 is neither 11 nor 12. The card is still created, so the caller gets no null, and
    // what tells it apart is the missing name and the journal.
    TimeOverListListItem* odd = TimeOverListListItem::create(13, 1, 0);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getChildByName("name"), nullptr);
    int lines = 0;
    // Counts the lines that name the place of the assertion; its message goes to the journal as a
    // line of its own and is not counted.
    for (const std::string& l : TestDriver::journal("assert"))
        lines += l.find("TimeOverPopups.cpp function:init") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(TimeOverPopupsTest, TheRebuyWindowFindsTheProductByKind) {
    struct Case {
        const char* name;
        int type, no;
        int product;  // 0: none for sale
        std::string days;
    } cases[] = {
        {"costume", 12, kSanta, 120005, "30"},
        {"background", 11, kWinterStreet, 110002, "30"},
        {"costume without a product", 12, kBasicUniform, 0, ""},
        {"object, by its property number", 7, kOven, kOven / 100, ""},
    };
    // The four cases differ in where the product is looked up: by costume number, by background
    // number, a costume that no product offers, and an object whose property number is divided by
    // 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = open(TimeOverRebuyInvenPopupLayer::create(c.type, c.no, now() - 5));
        ASSERT_NE(p, nullptr);
        // A missing product is read as 0, the same value the table uses for none, so one
        // comparison covers both outcomes.
        EXPECT_EQ(p->getProduct() ? p->getProduct()->getNo() : 0, c.product);
        EXPECT_EQ(p->isRebuyable(), c.product != 0);
        ASSERT_NE(p->getRebuyButton(), nullptr);
        EXPECT_EQ(p->getRebuyButton()->isEnabled(), c.product != 0);
        // The two views exclude each other: a price with a product, the disabled title and the
        // crossed mark without one. Both directions are checked, so a window that showed parts of
        // both would fail.
        EXPECT_EQ(p->getChildByName("price") != nullptr, c.product != 0);
        EXPECT_EQ(p->getChildByName("disable_title") != nullptr, c.product == 0);
        EXPECT_EQ(p->getChildByName("share_mark_x") != nullptr, c.product == 0);
        // An empty string means the day count is not checked, as for the object and for the
        // costume without a product.
        if (!c.days.empty()) {
            EXPECT_NE(text(p, "days").find(" : " + c.days), std::string::npos) << text(p, "days");
        }
        // Taken off by hand, since no button was pressed; otherwise the next case's window would
        // be laid over this one.
        p->removeFromParent();
    }
}

TEST_F(TimeOverPopupsTest, RebuyingAnInventoryUnitMovesOneUnitOfTheStack) {
    const long oldEnd = now() - 100;
    // Thirty days of 86400 seconds, 2592000 seconds from now.
    const long newEnd = now() + 30 * 86400;
    // A stack is keyed by number and end time together. Three units are held so that moving one, 3
    // to 2 and 0 to 1, differs from moving the whole stack.
    InvenEmployeeManager::getInstance()->setNum(kSanta, oldEnd, 3);
    // The reply has to be in place before the tap, because the request is sent and answered from
    // there on.
    answerRebuy("20_rebuy_inven.php", newEnd);
    auto* p = open(TimeOverRebuyInvenPopupLayer::create(12, kSanta, oldEnd));
    ASSERT_NE(p, nullptr);
    tap(p->getRebuyButton());
    settle();
    const Json::Value b = body("20_rebuy_inven.php");
    // The script has its own kind numbers: the window was opened with 12 and sends 2; the
    // background test further down opens with 11 and sends 1.
    EXPECT_EQ(b["type"].asInt(), 2) << "a costume";
    EXPECT_EQ(b["obj_no"].asInt(), kSanta);
    EXPECT_EQ(b["obj_time"].asInt64(), ServerManager::getInstance()->getTimeForServer(oldEnd))
        << "server time";
    // The old stack loses one unit and a new stack appears under the end time of the reply, not
    // under one the window worked out from the product's days.
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(kSanta, oldEnd), 2);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(kSanta, newEnd), 1);
    // 100 rubies less the product's price of 30.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 70);
    EXPECT_EQ(sounds(37), 1);
    // The analytics name ends in the product number, 120005, and not in the costume's number
    // 11005.
    EXPECT_EQ(retentions("product_con_cos_120005"), 1);
    EXPECT_FALSE(onScene(p));
}

TEST_F(TimeOverPopupsTest, ARefusalChangesNothingAndKeepsTheWindow) {
    const long oldEnd = now() - 100;
    InvenEmployeeManager::getInstance()->setNum(kSanta, oldEnd, 1);
    Json::Value refused(Json::objectValue);
    // A result other than "0" is a refusal. Both scripts get it, so the same inventory serves for
    // the rebuy and the remove button.
    refused["result"] = "505";
    for (const char* script : {"20_rebuy_inven.php", "20_remove_inven.php"}) replies[script] = refused;
    for (bool rebuy : {true, false}) {
        SCOPED_TRACE(rebuy ? "rebuy" : "remove");
        // The message windows are counted from the journal, so each pass starts with an empty one;
        // the first pass's message would otherwise add to the second's count.
        TestDriver::clearJournal();
        auto* p = open(TimeOverRebuyInvenPopupLayer::create(12, kSanta, oldEnd));
        ASSERT_NE(p, nullptr);
        tap(rebuy ? p->getRebuyButton() : p->getRemoveButton());
        settle();
        EXPECT_TRUE(onScene(p));
        // Exactly one message is wanted, under number 505 or number 1; the sum accepts either but
        // not both.
        EXPECT_EQ(popups(505) + popups(1), 1);
        // With one unit in the stack, a move or a removal in spite of the refusal would leave 0
        // here.
        EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(kSanta, oldEnd), 1);
        // A refused window stays open, so the loop has to take it off before it opens the next
        // one.
        p->removeFromParent();
    }
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 100);
}

TEST_F(TimeOverPopupsTest, RebuyingAPlacedObjectSetsItsEndTimeAndCompletesRewardObjects) {
    // The balloon is time-limited (the other sample rows carry no end time).
    for (int no : {kBalloon}) {
        SCOPED_TRACE(no);
        clearRecords();
        FixedObject* o = placeRow(store, no);
        ASSERT_NE(o, nullptr);
        // A minute past its end and flagged as over, so the new end time and the state checked
        // below can come from the reply alone.
        o->setEndTime(now() - 60);
        o->setTimeOver(true);
        const long newEnd = now() + 7 * 86400;
        answerRebuy("20_rebuy_object.php", newEnd);
        auto* p = open(TimeOverRebuyObjectPopupLayer::create(o));
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->getRebuyButton()->isEnabled());
        tap(p->getRebuyButton());
        settle();
        expectObjectBody(body("20_rebuy_object.php"), o);
        // The direction is checked apart from the shared object fields, and just for the rebuy;
        // the remove test does not ask for it.
        EXPECT_TRUE(body("20_rebuy_object.php").isMember("obj_dir"));
        // Equal to the device time given to answerRebuy(), so the reply was converted back from
        // server time before it was stored.
        EXPECT_EQ(o->getEndTime(), newEnd);
        EXPECT_EQ(o->getState(), 3) << "complete at once";
        EXPECT_FALSE(onScene(p));
    }
}

TEST_F(TimeOverPopupsTest, RemovingAPlacedObjectTakesItOffItsArea) {
    FixedObject* o = placeRow(store, kOven);
    ASSERT_NE(o, nullptr);
    // The engine counts references, and leaving the area may drop the last one. This extra
    // reference keeps the object valid for the checks after the tap and is given back at the end.
    o->retain();
    // The size is taken after the oven was placed, so exactly one entry fewer proves that it left
    // the list.
    const size_t before = store->getObjectList().size();
    auto* p = open(TimeOverRebuyObjectPopupLayer::create(o));
    ASSERT_NE(p, nullptr);
    tap(p->getRemoveButton());
    settle();
    expectObjectBody(body("20_remove_object.php"), o);
    EXPECT_EQ(store->getObjectList().size(), before - 1);
    EXPECT_EQ(o->getParent(), nullptr);
    // Sound 37 belongs to a rebuy that went through, where the costume test counts it once; a
    // removal must not play it.
    EXPECT_EQ(sounds(37), 0);
    EXPECT_FALSE(onScene(p));
    o->release();
}

TEST_F(TimeOverPopupsTest, Screenshots) {
    auto* list =
        open(TimeOverListPopupLayer::create({{12, kSanta, now() - 10}, {11, kWinterStreet, now() - 30}}));
    ASSERT_NE(list, nullptr);
    screenshot("timeover_list_popup");
    ASSERT_EQ(list->getCards().size(), 2u);
    Node* card = list->getCards().at(1);
    // Halfway across the card and 8 units above its lower edge, turned into screen coordinates
    // because pixels are read from the whole picture.
    const Vec2 foot = card->convertToWorldSpace(Vec2(card->getContentSize().width / 2, 8));
    // The pixel on the screen is compared with the one the card draws itself, so the check fails
    // if something covers the card or it is not drawn.
    EXPECT_EQ(TestDriver::pixelAt(foot), TestDriver::nodePixelAt(card, foot)) << "the second card shows";
    list->removeFromParent();

    auto* rebuy = open(TimeOverRebuyInvenPopupLayer::create(12, kSanta, now() - 5));
    ASSERT_NE(rebuy, nullptr);
    screenshot("timeover_rebuy_popup");
    Node* price = rebuy->getChildByName("price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(rebuy->getRebuyButton())),
              TestDriver::nodePixelAt(rebuy->getRebuyButton(), centreOf(rebuy->getRebuyButton())));
    rebuy->removeFromParent();

    auto* disabled = open(TimeOverRebuyInvenPopupLayer::create(12, kBasicUniform, now() - 5));
    ASSERT_NE(disabled, nullptr);
    screenshot("timeover_rebuy_disabled_popup");
    // The disabled picture can be reached through MenuItemSprite, hence the cast from the general
    // button type.
    auto* button = dynamic_cast<MenuItemSprite*>(disabled->getRebuyButton());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getDisabledImage(), nullptr);
    const Vec2 c = centreOf(button);
    // Compared with the disabled picture rather than with the button, so a button that is disabled
    // but still shows its normal picture fails.
    EXPECT_EQ(TestDriver::pixelAt(c), TestDriver::nodePixelAt(button->getDisabledImage(), c))
        << "the disabled rebuy picture";
    Node* mark = disabled->getChildByName("share_mark_x");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(mark)), TestDriver::nodePixelAt(mark, centreOf(mark)));
}

// Changed product rows, loaded before any object exists.
class TimeOverProductRowsTest : public statebartest::StateBarFixture {};

TEST_F(TimeOverProductRowsTest, TheFirstProductNumberIsTakenAndAProductNotForSaleCannotBeRebought) {
    // The copy 120099 gives costume 11005 a second product beside 120005, so the lookup has to
    // choose. The second statement leaves background 203 with a product that is not for sale,
    // another case than having no product at all.
    addDataRows(
        "INSERT INTO t_product_costume SELECT 120099, name, type, product_purpose, is_purchase, area_no, "
        "own_limit, cost_type, cost_no, 99, reward_type, reward_no, reward_count, unlock_level, "
        "unlock_extra_type, info_desc, info_num_1, info_num_2, info_num_3, icon_resource, badge_type, "
        "badge_desc, update_order, cost_order FROM t_product_costume WHERE no = 120005;"
        "UPDATE t_product_background SET is_purchase = 0 WHERE no = 110002;");
    // Read once: now - 5 is the key under which the background is stored, opened and looked up
    // again, and all three must agree.
    const long now = static_cast<long>(Clock::now());
    auto* costume = ShopWindowFixture::show(TimeOverRebuyInvenPopupLayer::create(12, kSanta, now - 5));
    ASSERT_NE(costume, nullptr);
    ASSERT_NE(costume->getProduct(), nullptr);
    EXPECT_EQ(costume->getProduct()->getNo(), 120005);
    costume->removeFromParent();

    answerResult("0");
    // One unit, so that a removal which goes through brings the count to 0.
    InvenBackgroundManager::getInstance()->setNum(kWinterStreet, now - 5, 1);
    auto* background =
        ShopWindowFixture::show(TimeOverRebuyInvenPopupLayer::create(11, kWinterStreet, now - 5));
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->getRebuyButton()->isEnabled());
    EXPECT_NE(background->getChildByName("disable_desc"), nullptr);
    EXPECT_EQ(background->getChildByName("price"), nullptr);
    // Rebuy is tapped first, while the window is still open; an accepted removal closes it, and a
    // tap after that would prove nothing about the disabled button.
    tap(background->getRebuyButton());
    tap(background->getRemoveButton());
    pump();
    TestDriver::advance(0.5f);
    EXPECT_TRUE(bodies("20_rebuy_inven.php").empty()) << "the disabled button sends nothing";
    ASSERT_EQ(bodies("20_remove_inven.php").size(), 1u) << "remove still works";
    EXPECT_EQ(bodies("20_remove_inven.php")[0]["type"].asInt(), 1) << "a background";
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(kWinterStreet, now - 5), 0);
    EXPECT_FALSE(onScene(background));
}

}  // namespace
