// The employee select popups: the rows listed (expired units left out, the basic employee as "~"), the
// count line, a unit expiring while open, the part-timer kind's delegate, the sell stand's equip
// request and its reply, and the information and buy buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AlbaPopupFixture.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Random.h"
#include "game/character/Character.h"
#include "game/manager/ServerManager.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/popup/EmployeeSelectPopupLayer.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"
#include "src/support/SceneQuery.h"

using engine::Clock;

namespace {

// Checks which units the employee select popups list and what a tap on a row does in the two kinds
// of popup. The part-timer kind reports number and end time to a delegate, recorded here in a
// list, and closes without a request. The sell stand kind sends the choice to the server and
// changes stand and inventory when the reply accepts it. The tests fill the inventory before
// opening a popup, then call its menu callbacks directly and let the scene settle before reading
// the outcome.
struct Picked : EmployeeSelectDelegate {
    std::vector<std::pair<int, long>> calls;
    void employeeSelected(int no, long endTime) override { calls.emplace_back(no, endTime); }
};

class EmployeeSelectPopupLayerTest : public AlbaPopupFixture {
protected:
    // Null stands both for an index past the end and for a row of another type, so tests that need
    // the row assert it first.
    static EmployeeSelectListItem* row(EmployeeSelectPopupLayer* popup, size_t i) {
        return i < popup->getRows().size() ? dynamic_cast<EmployeeSelectListItem*>(popup->getRows().at(i))
                                           : nullptr;
    }
    // Keeps the order of the rows, so a comparison checks order as well as content. Every row must
    // be an InvenListItem, since the cast is used unchecked.
    static std::vector<int> numbers(EmployeeSelectPopupLayer* popup) {
        std::vector<int> out;
        for (engine::MenuItem* item : popup->getRows())
            out.push_back(dynamic_cast<InvenListItem*>(item)->getNo());
        return out;
    }
};

TEST_F(EmployeeSelectPopupLayerTest, ListsTheUnitsNotExpiredWithTheCountLine) {
    const long now = static_cast<long>(Clock::now());
    // A unit is given as number, end time and count. End time 0 means unlimited, and 11004 ended
    // ten seconds ago.
    holdEmployees({{11003, 0, 2}, {11004, now - 10, 1}, {11005, now + 100, 1}});
    InvenEmployeeManager::getInstance()->setWorkNum(4);
    auto* popup = open(EmployeeSelectPopupLayerAlba::create(nullptr));
    ASSERT_NE(popup, nullptr);
    // The leading 0 is the basic employee, which the inventory holds although the list above does
    // not name it.
    EXPECT_EQ(numbers(popup), (std::vector<int>{0, 11003, 11005})) << "the expired 11004 is left out";
    EXPECT_EQ(text(row(popup, 0)->getNumLabel()), "~");
    EXPECT_EQ(text(row(popup, 1)->getNumLabel()), "*2");
    EXPECT_EQ(row(popup, 1)->getTimeLabel(), nullptr) << "an unlimited unit has no countdown";
    ASSERT_NE(row(popup, 2)->getTimeLabel(), nullptr);
    EXPECT_FALSE(row(popup, 2)->isTimeOver());
    // Free: 2 + 1 + the expired 1 the inventory still holds, not the basic one; total adds the 4 at work.
    const std::string expected =
        std::string(DownDic::getInstance()->get("employee_select_infotitle")) + " : 4 / 8";
    EXPECT_EQ(text(popup->getCountLabel()), expected);
    EXPECT_EQ(row(popup, 1)->getPositionX(), 340) << "rows side by side, 340 wide";
}

TEST_F(EmployeeSelectPopupLayerTest, AnEmptyListStillShowsTheCountLine) {
    holdEmployees({});
    // Holding no units still leaves the basic employee, stored as number 0 with end time 0. It has
    // to be removed as well before the list can be empty.
    InvenEmployeeManager::getInstance()->remove(InvenEmployeeManager::getInstance()->get(0, 0));
    InvenEmployeeManager::getInstance()->setWorkNum(0);
    auto* popup = open(EmployeeSelectPopupLayerAlba::create(nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getRows().empty());
    EXPECT_EQ(text(popup->getCountLabel()),
              std::string(DownDic::getInstance()->get("employee_select_infotitle")) + " : 0 / 0");
}

TEST_F(EmployeeSelectPopupLayerTest, AUnitExpiringWhileOpenTurnsTimeOverAndIgnoresTaps) {
    const long now = static_cast<long>(Clock::now());
    holdEmployees({{11005, now + 2, 1}});
    Picked picked;
    auto* popup = open(EmployeeSelectPopupLayerAlba::create(&picked));
    ASSERT_NE(popup, nullptr);
    EmployeeSelectListItem* limited = row(popup, 1);
    ASSERT_NE(limited, nullptr);
    EXPECT_FALSE(limited->isTimeOver());
    // Three seconds pass the unit's end, which was two seconds away when the popup opened.
    engine::TestDriver::advance(3.0f);
    EXPECT_TRUE(limited->isTimeOver());
    ASSERT_NE(limited->getTimeOverNode(), nullptr);
    EXPECT_FALSE(limited->getMenu()->isVisible()) << "its information button goes";
    // The callback is called directly, so the refusal must come from the handler itself and not
    // from a hidden or disabled menu.
    popup->menuListItemCallback(limited);
    settle();
    EXPECT_TRUE(picked.calls.empty());
    EXPECT_TRUE(onScene(popup));
}

TEST_F(EmployeeSelectPopupLayerTest, ThePartTimerKindTellsItsDelegateAndCloses) {
    const long now = static_cast<long>(Clock::now());
    holdEmployees({{11005, now + 600, 1}});
    // The second round runs without a delegate and must close just the same. Both rounds use one
    // filling of the inventory, so a pick here has to leave the unit held, or row 1 would be gone
    // the second time.
    for (bool withDelegate : {true, false}) {
        Picked picked;
        auto* popup = open(EmployeeSelectPopupLayerAlba::create(withDelegate ? &picked : nullptr));
        ASSERT_NE(popup, nullptr);
        // Cleared after opening, so that sounds and requests of the opening do not count towards
        // the pick.
        clearRecords();
        popup->menuListItemCallback(row(popup, 1));
        settle();
        EXPECT_FALSE(onScene(popup)) << "closed, delegate " << withDelegate;
        if (withDelegate) {
            // The delegate gets the end time as the inventory holds it, without the shift to
            // server time that the sell stand's request applies.
            EXPECT_EQ(picked.calls, (std::vector<std::pair<int, long>>{{11005, now + 600}}));
        }
        EXPECT_EQ(sounds(32), 0) << "a pick plays nothing";
        EXPECT_TRUE(scripts.empty()) << "and sends nothing";
    }
}

TEST_F(EmployeeSelectPopupLayerTest, InformationKeepsThePopupAndBuyClosesIt) {
    holdEmployees({{11003, 0, 1}});
    auto* popup = open(EmployeeSelectPopupLayerAlba::create(nullptr));
    ASSERT_NE(popup, nullptr);
    clearRecords();
    row(popup, 1)->menuInfoCallback(nullptr);
    settle();
    auto* goods = testsupport::findInRunningScene<GoodsInfoLayer>();
    ASSERT_NE(goods, nullptr) << "the costume's goods popup";
    EXPECT_EQ(goods->getTitleLabel()->getString(), DataDB::getInstance()->getCostumeData(11003)->getName());
    EXPECT_TRUE(onScene(popup));
    popup->menuEmployeeBuyCallback(nullptr);
    settle();
    // The staff shop without owners: its inventory tab made without the object sub-tab.
    auto* shop = testsupport::findInRunningScene<EmployeeShopLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTabLayer(1)->getSubTabs().getLists().size(), 1u);
    EXPECT_EQ(shop->getShopDelegate(), nullptr);
    EXPECT_EQ(shop->getInvenDelegate(), nullptr);
    EXPECT_FALSE(onScene(popup));
}

TEST_F(EmployeeSelectPopupLayerTest, ANonStandMakesNoPopup) {
    // An object of another kind and a null pointer both give null instead of a popup, so a caller
    // has to check the result.
    EXPECT_EQ(EmployeeSelectPopupLayerSellStand::create(grill()), nullptr);
    EXPECT_EQ(EmployeeSelectPopupLayerSellStand::create(nullptr), nullptr);
}

// One equip attempt. The pick counts rows of the opened popup: 0 is the basic employee, 1 is 11003
// and 2 is 11005.
struct EquipCase {
    const char* name;
    int seller;  // the stand's seller before: 0 the basic one
    long sellerEnd;
    int pick;  // row picked
    const char* result;
};

class EmployeeSelectEquip : public EmployeeSelectPopupLayerTest,
                            public ::testing::WithParamInterface<EquipCase> {};

// Follows one tap through its stages: the request is checked first, then stand, inventory, sounds
// and popups after the reply. On success the picked unit leaves the inventory and the former
// seller returns to it; on a refusal both stay as they were.
TEST_P(EmployeeSelectEquip, SendsTheChoiceAndAppliesTheReply) {
    const EquipCase& c = GetParam();
    const long now = static_cast<long>(Clock::now());
    // Puts the server clock 1000 seconds ahead of the local one, so an end time sent without
    // conversion would show up in the request.
    ServerManager::getInstance()->setServerTime(now + 1000);
    FixedObjectSellStand* stand = counter();
    ASSERT_NE(stand, nullptr);
    // The former seller is at work and not in the inventory. That is why 11004 is missing from the
    // units held below and can appear there later only by being given back.
    stand->setEmployee(c.seller, c.sellerEnd);
    holdEmployees({{11003, 0, 2}, {11005, now + 600, 1}});
    auto* popup = open(EmployeeSelectPopupLayerSellStand::create(stand));
    ASSERT_NE(popup, nullptr);
    EmployeeSelectListItem* picked = row(popup, static_cast<size_t>(c.pick));
    ASSERT_NE(picked, nullptr);
    // Number and end time are copied before the tap, because a successful pick closes the popup
    // and its rows may be freed with it.
    const int pickedNo = picked->getNo();
    const long pickedEnd = static_cast<long>(picked->getEndTime());
    replies["13_costume_equip.php"]["result"] = c.result;
    clearRecords();
    popup->menuListItemCallback(picked);
    engine::TestDriver::step(2);
    EXPECT_EQ(sounds(32), 1) << "the tap's sound, whatever the answer";
    ASSERT_EQ(sentCount("13_costume_equip.php"), 1);
    const Json::Value b = body("13_costume_equip.php");
    expectObjectBody(b, stand);
    EXPECT_EQ(b["costume_no"].asInt(), pickedNo);
    // The limited unit ends at now + 600 locally and is sent as now + 1600. An unlimited one must
    // stay 0, since adding the offset would turn it into a unit that ended long ago.
    EXPECT_EQ(b["limit_time"].asInt64(), pickedEnd == 0 ? 0 : pickedEnd + 1000) << "in server time";
    settle();

    InvenEmployeeManager* m = InvenEmployeeManager::getInstance();
    const bool ok = std::string(c.result) == "0";
    EXPECT_EQ(onScene(popup), !ok);
    ASSERT_NE(stand->getEmployee(), nullptr);
    EXPECT_EQ(stand->getEmployee()->getNo(), ok ? pickedNo : c.seller);
    // Two units of 11003 are held at first. Picking one over the basic seller leaves 1; over a
    // seller of the same kind it is 2 - 1 + 1 = 2; with 11005 picked, or after a refusal, it stays
    // 2.
    const int held11003 = 2 - (ok && pickedNo == 11003 ? 1 : 0) + (ok && c.seller == 11003 ? 1 : 0);
    EXPECT_EQ(m->getNum(11003, 0), held11003);
    EXPECT_EQ(m->getNum(11005, now + 600), ok && pickedNo == 11005 ? 0 : 1);
    // The inventory is asked by number and end time together, so a seller returned with a changed
    // end time would count as 0 here. The basic and the unlimited seller are left out of this
    // check.
    if (c.seller > 0 && c.sellerEnd > 0) {
        EXPECT_EQ(m->getNum(c.seller, c.sellerEnd), ok ? 1 : 0) << "given back with the seller's end time";
    }
    EXPECT_EQ(sounds(37), ok ? 1 : 0) << "the equip effect's sound on success only";
    EXPECT_EQ(popups(3), ok ? 0 : 1) << "a refusal shows its row";
}

INSTANTIATE_TEST_SUITE_P(Cases, EmployeeSelectEquip,
                         ::testing::Values(EquipCase{"OverTheBasicSeller", 0, 0, 1, "0"},
                                           EquipCase{"OverALimitedSeller", 11004, 1700009999, 2, "0"},
                                           EquipCase{"OverTheSameKind", 11003, 0, 1, "0"},
                                           EquipCase{"Refused", 11004, 1700009999, 1, "3"}),
                         [](const ::testing::TestParamInfo<EquipCase>& i) {
                             // The case name becomes part of the test name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(i.param.name);
                         });

}  // namespace
