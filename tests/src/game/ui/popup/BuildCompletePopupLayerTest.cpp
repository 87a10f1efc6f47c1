// The build complete popup: one card per install cost with the holding against the amount needed,
// Complete enabled only when no cost lacks, the completion request, the costs spent and the object
// made ready only on acceptance, a refusal that keeps the window and spends nothing, and a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/BuildCompletePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/main/StateBarTestSupport.h"

using namespace engine;

namespace {

// Sample rows: the pizza oven needs 5,000 gold and one growth item 1003; the harvest centre 3,000
// gold, 20 wheat (ingredient 1) and 10 of ingredient 6.
constexpr int kOven = 540010100;
constexpr int kHarvestCentre = 330010100;
constexpr int kGrowthItem = 1003;

// The gold and both inventories live in singletons that outlast a test, so SetUp clears or
// overwrites them before each one. A test then makes an unfinished object, opens the popup on it,
// and reads the same singletons afterwards to see what was spent.
class BuildCompletePopupLayerTest : public statebartest::StateBarFixture {
protected:
    void SetUp() override {
        StateBarFixture::SetUp();
        InvenItemManager::getInstance()->clear();
        InvenMaterialManager::getInstance()->clear();
        // Enough for either sample object: the oven leaves 1,000 gold over and uses up the single
        // growth item, and the harvest centre takes exactly the 20 and 10 materials.
        hold(6000, 1, 20, 10);
        // "0" is the result that accepts the completion. The refusal test replaces it before it
        // opens its popup.
        answerResult("0");
    }
    // Sets amounts and does not add to them, so a case in a loop never inherits what the case
    // before it held.
    static void hold(int gold, int items, int wheat, int sixth) {
        PlayerUser::getInstance()->setGold(gold);
        InvenItemManager::getInstance()->setNum(kGrowthItem, 0, items);
        InvenMaterialManager::getInstance()->setNum(1, 0, wheat);
        InvenMaterialManager::getInstance()->setNum(6, 0, sixth);
    }
    // An object of that row under construction, placed on an area.
    FixedObject* unfinished(int no) {
        FixedObject* o = make(no);
        if (!o) return nullptr;
        o->setArea(addArea(0));
        // These two numbers come back as x_no and y_no in the completion request, and they differ
        // so that swapped axes would show.
        o->setTileCoordNet(Vec2(3, 9));
        // State 0 means still under construction. An accepted completion turns it into 1, and a
        // refused one must leave it at 0.
        o->setState(0);
        return o;
    }
    BuildCompletePopupLayer* open(FixedObject* o) {
        return ShopWindowFixture::show(BuildCompletePopupLayer::create(o));
    }
    // Half a second of driver time, so that a closing popup is off the scene before the test asks
    // for it.
    static void settle() { TestDriver::advance(0.5f); }
    // The screen shows the node's own pixel at that world point.
    static void expectShown(Node* node, const Vec2& at, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        // The point must first be one where the node really draws. On a transparent point a
        // comparison with the screen would say nothing about the node.
        EXPECT_GT(TestDriver::nodePixelAt(node, at).a, 0) << what << " draws there";
        EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(node, at)) << what;
    }
    static std::string child(Node* card, const std::string& name) {
        auto* label = dynamic_cast<Label*>(card->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    // Returns one text per card in card order, so comparing the whole list also checks how many
    // cards there are.
    static std::vector<std::string> amounts(BuildCompletePopupLayer* p) {
        std::vector<std::string> out;
        for (MenuItem* card : p->getCards()) out.push_back(child(card, "amount"));
        return out;
    }
};

TEST_F(BuildCompletePopupLayerTest, OneCardPerCostAndCompleteOnlyWhenNothingLacks) {
    struct Case {
        const char* what;
        int object;
        int gold, items, wheat, sixth;
        std::vector<std::string> amounts;
        bool enabled;
    };
    // Holding exactly the amount needed is enough, as 3,000/3,000 shows, while 4,999/5,000
    // disables the button. A surplus is shown in full, as in 4/1, and is not cut to the amount
    // needed. One lacking cost among three is enough to disable Complete.
    const Case cases[] = {
        {"everything held", kOven, 6000, 1, 0, 0, {"6,000/5,000", "1/1"}, true},
        {"holding more than needed", kOven, 1234567, 4, 0, 0, {"1,234,567/5,000", "4/1"}, true},
        {"gold lacks by one", kOven, 4999, 1, 0, 0, {"4,999/5,000", "1/1"}, false},
        {"the item lacks", kOven, 6000, 0, 0, 0, {"6,000/5,000", "0/1"}, false},
        {"three costs, the third lacks",
         kHarvestCentre,
         3000,
         0,
         20,
         9,
         {"3,000/3,000", "20/20", "9/10"},
         false},
        {"three costs held", kHarvestCentre, 3000, 0, 25, 10, {"3,000/3,000", "25/20", "10/10"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stock is set before the popup is created, since the card texts and the button state
        // are read straight after opening.
        hold(c.gold, c.items, c.wheat, c.sixth);
        BuildCompletePopupLayer* p = open(unfinished(c.object));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(amounts(p), c.amounts);
        ASSERT_NE(p->getCompleteButton(), nullptr);
        EXPECT_EQ(p->getCompleteButton()->isEnabled(), c.enabled);
        for (MenuItem* card : p->getCards()) {
            EXPECT_NE(card->getChildByName("gauge"), nullptr);
            EXPECT_NE(child(card, "name"), "");
        }
        p->removeFromParent();
    }
}

TEST_F(BuildCompletePopupLayerTest, ASingleCostShowsOneCardInTheFullRow) {
    // Zeroing type, number and count of the second cost leaves the oven with its 5,000 gold alone.
    // The row is changed before the object is made and the popup opened.
    addDataRows(
        "UPDATE t_object_install_requirement SET cost_type_2 = 0, cost_no_2 = 0, cost_count_2 = 0 "
        "WHERE property_no = 540010100;");
    BuildCompletePopupLayer* p = open(unfinished(kOven));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(amounts(p), std::vector<std::string>{"6,000/5,000"});
    auto* row = dynamic_cast<extension::ScrollView*>(p->getChildByName("card_row"));
    ASSERT_NE(row, nullptr);
    // The row keeps the table width less 176 even with a single card in it, so its size does not
    // follow the number of cards.
    EXPECT_FLOAT_EQ(row->getViewSize().width, p->getTableRect().size.width - 176);
    EXPECT_FLOAT_EQ(row->getViewSize().height, 533);
}

TEST_F(BuildCompletePopupLayerTest, CompleteSpendsTheCostsOnlyWhenTheServerAccepts) {
    FixedObject* o = unfinished(kOven);
    BuildCompletePopupLayer* p = open(o);
    ASSERT_NE(p, nullptr);
    server->hold();  // the reply may not come within the tap's frames
    tap(p->getCompleteButton());
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 6000) << "nothing spent before the reply";
    EXPECT_EQ(o->getState(), 0);
    // From here the reply can arrive. pump() brings it in and settle() covers the closing, so the
    // checks below see the state after acceptance.
    server->release();
    pump();
    settle();
    const std::vector<Json::Value> sent = bodies("10_complete.php");
    // Exactly one request is expected, and the indexing below relies on it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    EXPECT_EQ(sent[0]["x_no"].asInt(), 3);
    EXPECT_EQ(sent[0]["y_no"].asInt(), 9);
    EXPECT_EQ(sent[0]["obj_no"].asInt(), kOven);
    // 6,000 less the 5,000 of the oven leaves 1,000, and the single growth item goes to 0.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(kGrowthItem, 0), 0);
    EXPECT_EQ(o->getState(), 1);
    EXPECT_EQ(sounds(32), 1) << "the button";
    EXPECT_EQ(sounds(19), 1) << "the build-complete effect";
    EXPECT_FALSE(onScene(p));
}

TEST_F(BuildCompletePopupLayerTest, ARefusalSpendsNothingAndKeepsTheWindow) {
    const Json::Value refusals[] = {Json::Value("505"), Json::Value()};  // a code, no result at all
    for (const Json::Value& result : refusals) {
        SCOPED_TRACE(result.isNull() ? "no result" : result.asString());
        // Both rounds look for message boxes in the journal, so the boxes of the first must not be
        // counted in the second.
        TestDriver::clearJournal();
        answerResult(result);
        FixedObject* o = unfinished(kOven);
        BuildCompletePopupLayer* p = open(o);
        ASSERT_NE(p, nullptr);
        tap(p->getCompleteButton());
        pump();
        settle();
        EXPECT_TRUE(onScene(p));
        // Exactly one message box must appear. For result 505 it may be row 505 or the general row
        // 1, so both counts are added. Without a result only row 1 counts.
        EXPECT_EQ(popupsShown(result.isNull() ? 1 : 505) + (result.isNull() ? 0 : popupsShown(1)), 1);
        // The untouched stock is also what lets the second round start without another hold().
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), 6000);
        EXPECT_EQ(InvenItemManager::getInstance()->getNum(kGrowthItem, 0), 1);
        EXPECT_EQ(o->getState(), 0);
        p->removeFromParent();
    }
}

TEST_F(BuildCompletePopupLayerTest, CloseSendsNothing) {
    BuildCompletePopupLayer* p = open(unfinished(kOven));
    ASSERT_NE(p, nullptr);
    tap(p->getCloseButton());
    settle();
    EXPECT_FALSE(onScene(p));
    EXPECT_TRUE(bodies("10_complete.php").empty());
}

TEST_F(BuildCompletePopupLayerTest, ACostOfAnotherKindGivesAnEmptyCardAndTheAssertion) {
    // The card is made on its own, without a popup around it. A cost kind it does not handle still
    // gives a card and not null, but one without an amount label.
    BuildCompleteListItem* card = BuildCompleteListItem::create(CostInfo(13, 1, 1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getChildByName("amount"), nullptr);
    int lines = 0;
    // The comparison adds 1 for each line that names init in that source file, so assertion lines
    // from elsewhere do not disturb the count.
    for (const std::string& l : TestDriver::journal("assert"))
        lines += l.find("BuildCompletePopupLayer.cpp function:init") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(BuildCompletePopupLayerTest, Screenshot) {
    // The gold suffices but the growth item lacks, which gives the picture a disabled Complete
    // button.
    hold(6000, 0, 0, 0);
    BuildCompletePopupLayer* p = open(unfinished(kOven));
    ASSERT_NE(p, nullptr);
    screenshot("build_complete_popup");
    ASSERT_EQ(p->getCards().size(), 2u);
    MenuItem* first = p->getCards().at(0);
    // The first card's picture below its gauge, its icon, and the disabled Complete button.
    expectShown(first, first->convertToWorldSpace(Vec2(12, 12)), "the first card");
    Node* icon = first->getChildByName("icon");
    ASSERT_NE(icon, nullptr);
    expectShown(icon, centreOf(icon), "the first card's icon");
    // The cast gives access to the picture for the disabled state, which is a node of its own. The
    // check that the button is disabled comes first, since otherwise another picture would be on
    // screen.
    auto* complete = dynamic_cast<MenuItemSprite*>(p->getCompleteButton());
    ASSERT_NE(complete, nullptr);
    ASSERT_FALSE(complete->isEnabled());
    expectShown(complete->getDisabledImage(), centreOf(complete), "the disabled Complete picture");
}

}  // namespace
