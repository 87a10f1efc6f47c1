// The cook start popup: the recipe's five cost slots (red where the player lacks, the cook button then
// disabled), the stock balloon while a slot is touched, the buttons by what the station allows, and
// the part-timer mark of each type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DownDic.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "src/game/area/AreaTestSupport.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

using namespace engine;

namespace {

// Stations: 5101 part-timers and enchanting, costs ingredient 1 x2, ingredient 3 x1, item 7001 x1;
// 5102 neither, one cost; 5104 part-timers, five costs; 5105 a gold cost, which no recipe should have;
// 5106 a cook of 23 hours 59 minutes; 1401 an object that links to enchanting.
const char* kCookSql = R"SQL(
CREATE TABLE t_object_food (property_no INTEGER PRIMARY KEY, food_no INTEGER, output INTEGER, produce_time INTEGER,
    reward_xp INTEGER, is_alba INTEGER, alba_produce_time INTEGER, alba_reward_gold INTEGER, alba_reward_xp INTEGER,
    employee_anim_type INTEGER, ct1 INTEGER, cn1 INTEGER, cc1 INTEGER, ct2 INTEGER, cn2 INTEGER, cc2 INTEGER,
    ct3 INTEGER, cn3 INTEGER, cc3 INTEGER, ct4 INTEGER, cn4 INTEGER, cc4 INTEGER, ct5 INTEGER, cn5 INTEGER,
    cc5 INTEGER, d1 INTEGER, d2 INTEGER, d3 INTEGER, d4 INTEGER);
CREATE TABLE t_food (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, object_type_keepstand INTEGER,
    sell_cost_gold INTEGER, icon_resource TEXT, icon_resource_keepstand TEXT, icon_resource_keepstand_empty TEXT,
    award_no INTEGER);
CREATE TABLE t_object_enchant (no INTEGER PRIMARY KEY, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13,
    c14, c15, c16, c17);
INSERT INTO t_object_food VALUES
    (5101, 101, 20, 600, 10, 1, 300, 100, 10, 1, 8, 1, 2, 8, 3, 1, 10, 7001, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5102, 101, 20, 600, 10, 0, 300, 100, 10, 1, 8, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5104, 101, 20, 600, 10, 1, 300, 100, 10, 1, 8, 1, 2, 8, 3, 1, 8, 4, 1, 10, 7001, 1, 8, 2, 1, 0, 0, 0, 0),
    (5105, 101, 20, 600, 10, 0, 300, 100, 10, 1, 2, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5106, 101, 20, 86340, 10, 0, 300, 100, 10, 1, 8, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO t_food VALUES
    (101, 'burger', 1, 61, 12, 'food_icon/food_101.png', 'food_keep/keep_101.png', 'food_keep/keep_empty.png', 0);
INSERT INTO t_object_enchant VALUES (5101, 'grill', 0, 2, 0, 5000, 4, 0, 20, 7, 5104, 1, 80, 'done', 'a', 'b',
    'obj_icon/enchant.png', 1);
INSERT INTO t_object VALUES (5101, 5101, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (5102, 5102, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (5104, 5104, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (5105, 5105, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (5106, 5106, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (1401, 1401, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0);
INSERT INTO t_object_property (no, name, type, function_type, fixed_type, is_alba) VALUES
    (5101, 'grill', 51, 2, 8, 1), (5102, 'fryer', 52, 2, 8, 0), (5104, 'oven', 54, 2, 8, 1), (5105, 'gold', 53, 2, 8, 0),
    (5106, 'slow oven', 54, 2, 8, 0), (1401, 'enchanter', 76, 14, 8, 0);
)SQL";

// Each test puts stock in the inventory managers, gets a station from station() and shows its
// popup with open(). The callbacks handed to the popup record it in cooked or enchanted, so a test
// can tell which of the two ran and with what.
class CookStartPopupTest : public popuptest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // kCookSql comes last in the string because it inserts into t_object and
        // t_object_property, which it does not create itself.
        gametest::execDataSql(objecttest::objectTablesSql() + areatest::areaSql({{2, 1, 20, 20}}) + kCookSql);
        areatest::writeMap(2, 1, 20, 20);
        popuptest::writeObjectArmature();
        // The stock balloon's bubble and tails.
        for (const char* f : {"share_balloontable9_1.png", "share_balloontable9_1_tail_t.png",
                              "share_balloontable9_1_tail_b.png", "share_balloontable9_1_tail_l.png",
                              "share_balloontable9_1_tail_r.png"})
            popuptest::addFrame(f, Color4B(250, 250, 240, 255), 60, 60);
        // Stock against the costs in kCookSql: ingredient 1 is held at exactly the 2 needed, so
        // taking one away makes it lack. Ingredient 2 is at 0 and is the one shortage of station
        // 5104.
        InvenMaterialManager* m = InvenMaterialManager::getInstance();
        m->setNum(1, 0, 2);
        m->setNum(2, 0, 0);
        m->setNum(3, 0, 5);
        m->setNum(4, 0, 9);
        InvenItemManager::getInstance()->setNum(7001, 0, 1);
        // Entries logged while setting up are dropped, so a test that counts log entries sees just
        // those of its own popup.
        SeamLog::getInstance()->clear();
    }
    void TearDown() override {
        // Each entry of held carries exactly one retain, which is given back here before the base
        // fixture takes down the rest. Pushing an object without retaining it would release it
        // once too often.
        for (Ref* r : held) r->release();
        PopupFixture::TearDown();
    }
    // Creates a station and keeps it alive until TearDown, so a popup may point to it across
    // frames. A number that gives no cook object fails the test without stopping it, and null is
    // returned to the caller.
    FixedObjectCook* station(int no) {
        auto* s = dynamic_cast<FixedObjectCook*>(FixedObjectFactory::create(no, 1, false, 0));
        if (s) {
            s->retain();
            held.push_back(s);
        }
        EXPECT_NE(s, nullptr) << "station " << no;
        return s;
    }
    // The first callback is for cooking, the second for enchanting. Both store the bare pointer
    // without a retain, so a test that looks at a popup after it has closed must hold its own
    // reference.
    CookStartPopupLayer* open(FixedObjectCook* s) {
        return show(CookStartPopupLayer::create(
            s, [this](Ref* p) { cooked.push_back(p); }, [this](Ref* p) { enchanted.push_back(p); }));
    }
    // A store holding one object that links to enchanting.
    void placeEnchantLink() {
        // The ASSERT macros leave just this helper when they fail; the calling test goes on.
        StoreArea* store = StoreArea::create(nullptr, 2, 1, 0, 0);
        ASSERT_NE(store, nullptr);
        scene->addChild(store);
        AreaManager::getInstance()->addArea(store);
        FixedObject* link = FixedObjectFactory::create(1401, 1, false, 0);
        ASSERT_NE(link, nullptr);
        store->placeObjectWithTileCoord(link, Vec2(6, 6));
        store->refreshArea();
        // Exactly one link is expected, so a second call within a test would not pass here. A test
        // that loops over cases has to ask for the current count first.
        ASSERT_EQ(AreaManager::getInstance()->getObjectNumObjectEnchantLink(), 1);
    }
    // A null node counts as not red, so a missing background has to be caught by another check.
    static bool red(Node* n) { return n && n->getColor() == Color3B(255, 0, 0); }
    // Gives -1 for a null node, which keeps a missing node apart from one without children, which
    // gives 0.
    static int childrenOf(Node* n) { return n ? static_cast<int>(n->getChildrenCount()) : -1; }

    // Owning list: stations from station(), and popups that a test reads after they have closed.
    std::vector<Ref*> held;
    // Borrowed pointers in the order in which the callbacks ran.
    std::vector<Ref*> cooked, enchanted;
};

TEST_F(CookStartPopupTest, FiveSlotsTintTheLackingCostsAndDisableCooking) {
    // Station 5101 needs 2 of ingredient 1, 1 of ingredient 3 and 1 of item 7001, in slots 0 to 2.
    // Holding exactly 2 is enough; holding 1 turns slot 0 red, and an item count of 0 turns slot 2
    // red. Slots 3 and 4 have no cost and can never lack.
    const struct {
        const char* name;
        int ingredient1, item;
        std::vector<bool> lacking;
    } cases[] = {
        {"everything held", 2, 1, {false, false, false, false, false}},
        {"one ingredient short", 1, 1, {true, false, false, false, false}},
        {"the item missing", 2, 0, {false, false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is set before the popup opens, because the slots are read straight after
        // opening, with no refresh in between.
        InvenMaterialManager::getInstance()->setNum(1, 0, c.ingredient1);
        InvenItemManager::getInstance()->setNum(7001, 0, c.item);
        CookStartPopupLayer* popup = open(station(5101));
        ASSERT_NE(popup, nullptr);
        const Rect r = popup->getTableRect();
        const float midX = r.origin.x + r.size.width / 2;
        bool anyLack = false;
        for (int i = 0; i < CookStartPopupLayer::kSlotCount; ++i) {
            SCOPED_TRACE(i);
            ui::Button* slot = popup->getSlot(i);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->getContentSize(), Size(164, 209));
            // The slots stand 182 apart with slot 2 on the centre line: slot 0 is at -364, slot 2
            // at -364 + 2 * 182 = 0, and slot 4 at +364. With a width of 164 this leaves a gap of
            // 18 between neighbours.
            EXPECT_FLOAT_EQ(slot->getPositionX(), midX - 364 + 182 * i);
            EXPECT_FLOAT_EQ(slot->getPositionY(), r.origin.y + 270);
            // The tint is on the slot's background node, not on the button itself.
            EXPECT_EQ(red(popup->getSlotBackground(i)), c.lacking[i]);
            anyLack = anyLack || c.lacking[i];
            // Icon, count and balloon for a cost; the bare frame for an empty slot.
            if (i < 3) {
                EXPECT_GE(childrenOf(popup->getSlotBackground(i)), 2) << "the icon and the balloon at least";
            } else {
                EXPECT_EQ(childrenOf(popup->getSlotBackground(i)), 0);
            }
            // Slots without a cost return null here, so callers have to check before using a
            // balloon.
            EXPECT_EQ(popup->getStockBalloon(i) != nullptr, i < 3);
        }
        ASSERT_NE(popup->getCookButton(), nullptr);
        // One lacking cost is enough to disable cooking, however many others are covered.
        EXPECT_EQ(popup->getCookButton()->isEnabled(), !anyLack);
        for (MenuItem* b : popup->getButtons()) {
            if (b != popup->getCookButton()) {
                EXPECT_TRUE(b->isEnabled()) << "part-timer and enchant stay active";
            }
        }
        // The popup is taken off so that the next case opens on a scene without it.
        popup->removeFromParent();
    }
}

// The recipe box's four figures, in the packaged icon font at their scale, stand apart: the cooking
// time's letters end before the experience figure to their right, up to a time in hours.
TEST_F(CookStartPopupTest, RecipeFiguresDoNotPrintOverEachOther) {
    // The switch comes before the first popup is created, so that both cases measure labels made
    // with the packaged font.
    popuptest::usePackagedTree();
    // The texts follow from produce_time in seconds: 600 is 10 minutes and 0 seconds, and 86340 is
    // 23 * 3600 + 59 * 60. Two units are shown, so the seconds appear in the first text and drop
    // out once there are hours.
    const struct {
        int station;
        const char* time;
    } cases[] = {{5101, "T 10M 0S"}, {5106, "T 23H 59M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        CookStartPopupLayer* popup = open(station(c.station));
        ASSERT_NE(popup, nullptr);
        // The labels are found by their full text, built from the recipe's row: an output of 20, a
        // selling price of 12 and an experience of 10. The result is a text naming what overlaps,
        // so an empty one means that the four stand apart.
        EXPECT_EQ(testsupport::inkOverlaps({{"output", testsupport::findLabel(popup, "N 20")},
                                            {"price", testsupport::findLabel(popup, "G*12")},
                                            {"time", testsupport::findLabel(popup, c.time)},
                                            {"experience", testsupport::findLabel(popup, "X*10")}},
                                           TestDriver::writablePath()),
                  "");
        popup->removeFromParent();
    }
}

// The costs of station 5104 in slot order are ingredient 1 x2, ingredient 3 x1, ingredient 4 x1,
// item 7001 x1 and ingredient 2 x1. Against stocks of 2, 5, 9, 1 and 0 just the last one is short.
TEST_F(CookStartPopupTest, FiveCostsFillEverySlot) {
    CookStartPopupLayer* popup = open(station(5104));
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < CookStartPopupLayer::kSlotCount; ++i) {
        EXPECT_NE(popup->getStockBalloon(i), nullptr) << i;
        EXPECT_EQ(red(popup->getSlotBackground(i)), i == 4) << "only ingredient 2 is lacking, slot " << i;
    }
    EXPECT_FALSE(popup->getCookButton()->isEnabled());
}

// A cost that is neither an ingredient nor an item is a data fault: logged, and the popup still opens.
TEST_F(CookStartPopupTest, AnOddCostKindIsLoggedWithoutFailing) {
    CookStartPopupLayer* popup = open(station(5105));
    ASSERT_NE(popup, nullptr);
    // The first cost of 5105 is of kind 2, while the other stations use 8 for ingredients and 10
    // for items. Exactly one entry is expected, so the fault must not be logged again for the same
    // slot.
    EXPECT_EQ(popuptest::count("assert", "neither an ingredient nor an item"), 1);
    // The slot is still built like that of a normal cost, balloon included.
    EXPECT_NE(popup->getStockBalloon(0), nullptr);
    // The cook button alone, since 5105 has neither part-timers nor a row of enchant data.
    EXPECT_EQ(popup->getButtons().size(), 1u);
}

// The balloon shows the stock exactly while the finger rests on its slot.
TEST_F(CookStartPopupTest, StockBalloonShowsWhileItsSlotIsTouched) {
    CookStartPopupLayer* popup = open(station(5101));
    ASSERT_NE(popup, nullptr);
    using T = ui::Widget::TouchEventType;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(popup->getStockBalloon(i)->isVisible()) << "hidden at first";
    }
    // A touch ends with ENDED when the finger lifts on the slot and with CANCELED when it has slid
    // off or was interrupted. Both must hide the balloon, or it would stay up after the finger has
    // gone.
    const struct { T end; } ends[] = {{T::ENDED}, {T::CANCELED}};
    for (const auto& e : ends) {
        // The handler is called directly with the slot as the sender, which is how it knows whose
        // balloon to show.
        popup->touchEventMaterial(popup->getSlot(1), T::BEGAN);
        EXPECT_TRUE(popup->getStockBalloon(1)->isVisible());
        EXPECT_FALSE(popup->getStockBalloon(0)->isVisible()) << "only the touched slot's";
        popup->touchEventMaterial(popup->getSlot(1), T::MOVED);
        EXPECT_TRUE(popup->getStockBalloon(1)->isVisible()) << "a move changes nothing";
        popup->touchEventMaterial(popup->getSlot(1), e.end);
        EXPECT_FALSE(popup->getStockBalloon(1)->isVisible());
    }
    // An empty slot has nothing to show.
    popup->touchEventMaterial(popup->getSlot(4), T::BEGAN);
    // Station 5101 fills slots 0 to 2 only, so the touch on slot 4 just before reaches a slot
    // whose balloon is null, and the handler has to cope with that.
    EXPECT_EQ(popup->getStockBalloon(4), nullptr);
    // The balloon sits on the slot's top centre and holds the stock bar.
    Node* balloon = popup->getStockBalloon(0);
    // Anchored at its bottom centre and placed at (82, 209) in the slot, half its width and its
    // full height, so the balloon rises from the slot's top edge.
    EXPECT_EQ(balloon->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(balloon->getPosition(), Vec2(164 / 2.0f, 209));
}

TEST_F(CookStartPopupTest, ButtonsFollowWhatTheStationAllows) {
    // An enchant button needs both a row of enchant data for the station and a placed object that
    // links to enchanting. One button stands in the centre, two stand at 200 to either side, and
    // three stand 293 apart.
    const struct {
        const char* name;
        int no;
        bool enchantLink;
        std::vector<float> offsets;  // from midX, in the order part-timer, enchant, cook
        bool albaPanel;
    } cases[] = {
        {"no part-timers, no enchanting", 5102, false, {0}, false},
        {"part-timers, enchant data but nothing links to it", 5101, false, {-200, 200}, true},
        {"part-timers and enchanting", 5101, true, {-293, 0, 293}, true},
        {"enchanting linked, no enchant data", 5104, true, {-200, 200}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A placed link stays for the rest of the test, so the cases without one must come first
        // in the table. The count check keeps the third and fourth case from placing two.
        if (c.enchantLink && AreaManager::getInstance()->getObjectNumObjectEnchantLink() == 0)
            placeEnchantLink();
        CookStartPopupLayer* popup = open(station(c.no));
        ASSERT_NE(popup, nullptr);
        const Rect r = popup->getTableRect();
        const float midX = r.origin.x + r.size.width / 2;
        ASSERT_EQ(popup->getButtons().size(), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            MenuItem* b = popup->getButtons()[i];
            EXPECT_FLOAT_EQ(b->getPositionX(), midX + c.offsets[i]) << i;
            EXPECT_FLOAT_EQ(b->getPositionY(), r.origin.y + 26) << i;
            // With the anchor at the bottom centre, the x checked above is the button's middle and
            // the y its lower edge.
            EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0)) << i;
        }
        // The cook button comes last whatever other buttons there are, so the indices of the
        // others count from the front.
        EXPECT_EQ(popup->getButtons().back(), popup->getCookButton());
        // The panel exists for each station and is merely hidden where part-timers are not
        // allowed.
        EXPECT_EQ(popup->getAlbaPanel()->isVisible(), c.albaPanel);
        popup->removeFromParent();
    }
}

TEST_F(CookStartPopupTest, CookAndEnchantHandThePopupBackAndClose) {
    // The link has to be in place before the popup opens, or there would be two buttons instead of
    // three.
    placeEnchantLink();
    FixedObjectCook* grill = station(5101);
    CookStartPopupLayer* cook = open(grill);
    ASSERT_NE(cook, nullptr);
    // Cooking closes the popup, yet its address and its parent are compared afterwards, so the
    // test holds a reference of its own.
    cook->retain();
    held.push_back(cook);
    ASSERT_EQ(cook->getButtons().size(), 3u);
    EXPECT_EQ(cook->getCookObject(), grill);
    // activate() runs the callback at once: the next line checks it without a frame in between.
    cook->getCookButton()->activate();
    ASSERT_EQ(cooked.size(), 1u);
    EXPECT_EQ(cooked[0], cook);
    EXPECT_TRUE(enchanted.empty());
    CookStartPopupLayer* enchant = open(grill);
    ASSERT_NE(enchant, nullptr);
    enchant->retain();
    held.push_back(enchant);
    // Index 1 is the enchant button, between part-timer and cook.
    enchant->getButtons()[1]->activate();
    ASSERT_EQ(enchanted.size(), 1u);
    EXPECT_EQ(enchanted[0], enchant);
    EXPECT_EQ(cooked.size(), 1u);
    // Closing takes some frames, so the parents are looked at only after a second has passed.
    TestDriver::advance(1.0f);
    EXPECT_EQ(cook->getParent(), nullptr) << "closed";
    EXPECT_EQ(enchant->getParent(), nullptr) << "closed";
}

TEST_F(CookStartPopupTest, PartTimerMarkOfEachType) {
    FixedObjectCook* grill = station(5101);
    CookStartPopupLayer* popup = open(grill);
    ASSERT_NE(popup, nullptr);
    // Each mark frame with a width of its own, so the one shown tells its type.
    const char* const frames[] = {"popup_albamark_all.png", "popup_albamark_each.png",
                                  "popup_albamark_reserved.png", "popup_albamark_none.png"};
    // The widths run from 201 to 204 in the order of the types, so a mark 203 wide can only be
    // that of type 2.
    for (int i = 0; i < 4; ++i) popuptest::addFrame(frames[i], Color4B(0, 0, 200, 255), 201 + i, 150);
    Node* panel = popup->getAlbaPanel();
    EXPECT_EQ(panel->getContentSize(), Size(254, 184));
    const Rect r = popup->getTableRect();
    EXPECT_EQ(panel->getPosition(), Vec2(r.origin.x + 39, r.origin.y + 564));
    // Types 0 to 3 have a mark, and type 2 alone puts children on it. The values 4 and -1 lie just
    // outside the range and must leave the panel empty, which also shows that the mark of the type
    // before has been removed.
    const struct {
        int type;
        int marks;
        int markChildren;  // the reserved part-timer's picture and nickname
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 2}, {3, 1, 0}, {4, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Called directly, as the type select popup would do through its delegate. The user id
        // goes along for each type, though only type 2 has a nickname to show.
        popup->onAlbaTypeSelected(grill, c.type, "buddy-unknown");
        ASSERT_EQ(childrenOf(panel), c.marks);
        if (!c.marks) continue;
        Node* mark = panel->getChildren().at(0);
        EXPECT_EQ(mark->getAnchorPoint(), Vec2(0.5f, 0));
        // The panel is 254 wide, so 127 puts the mark on its bottom centre.
        EXPECT_EQ(mark->getPosition(), Vec2(127, 0));
        EXPECT_EQ(mark->getContentSize().width, 201 + c.type) << "the type's own frame";
        EXPECT_EQ(childrenOf(mark), c.markChildren);
    }
    // The reserved part-timer's nickname: empty for someone who is no buddy, cut to five characters.
    BuddyManager::getInstance()->addBuddy(
        BuddyInfo::create("buddy-3", "Jonathan", 1, 3, 10, false, true, false, "", 0, 0, 0, false));
    // The eight letters of Jonathan are cut to the first four, followed by the ellipsis text from
    // the dictionary.
    const struct {
        const char* id;
        std::string nick;
    } nicks[] = {{"buddy-unknown", ""},
                 {"buddy-3", std::string("Jona") + DownDic::getInstance()->get("text_ellipsis")}};
    for (const auto& n : nicks) {
        SCOPED_TRACE(n.id);
        popup->assignAlba(2, n.id);
        // Assigning the same type again replaces the mark, so there is still one and not two.
        ASSERT_EQ(childrenOf(panel), 1);
        Label* label = testsupport::findNode<Label>(panel);
        // The label is there even for an unknown buddy; it is just empty.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), n.nick);
    }
    // The change button opens the type select popup over this one, with the station's assignment.
    grill->assignAlba(2, "buddy-3");
    popup->getButtons()[0]->activate();
    auto* select = testsupport::findNode<AlbaTypeSelectPopupLayer>(scene);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getStation(), grill);
    EXPECT_EQ(select->getType(), 2);
    EXPECT_EQ(select->getUserId(), "buddy-3");
    // Both sides are compared as the delegate type, since the address of that base inside the
    // popup may differ from the popup's own.
    EXPECT_EQ(select->getDelegate(), static_cast<AlbaTypeSelectDelegate*>(popup));
    EXPECT_EQ(popup->getParent(), scene) << "stays open";
}

}  // namespace
