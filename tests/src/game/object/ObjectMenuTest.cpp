/*
 * Drives the object menu in a running store, from the nodes it puts on the area's two menu layers
 * to the tags that arrive at the delegate. Most tags go straight through; selling waits for a sell
 * window and storing all for a question box, so those cases check that nothing is recorded before
 * the confirmation. Each object is placed with an empty delegate record, its menu is opened, and a
 * button is called or activated. Later cases cover the edit backup, the object's own callbacks and
 * the colours for run and buy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../area/AreaTestSupport.h"
#include "ObjectKindTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectMenu.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "src/game/GameTestSupport.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/Pictures.h"

using engine::Vec2;
using objecttest::ObjectRow;

namespace {

// Supplies four kinds of object and a picture for each button, so that menus can be built without
// the game's own sheets.
class ObjectMenuTest : public objecttest::StoreObjectTest {
protected:
    // The values follow ObjectRow's field order: number, type, fixed type, function type, width,
    // height, directions, keep, sell, install required, day limit. Row 801 thus has fixed type 8,
    // four directions and a limit of 30 days.
    std::string rowsSql() const override {
        std::string rows;
        rows += objecttest::rowSql({801, 72, 8, 0, 1, 1, 4, 1, 1, 0, 30});  // keepable, sellable, turns
        rows += objecttest::rowSql({802, 76, 8, 0, 1, 1, 1, 0, 0});         // neither, one direction
        rows += objecttest::rowSql({803, 76, 13, 0, 1, 1, 1, 1, 1});        // fixed type 13
        rows += objecttest::rowSql({804, 51, 8, 2, 1, 1, 2, 1, 1, 1});      // must be built first
        return rows;
    }
    void SetUp() override {
        StoreObjectTest::SetUp();
        for (const char* f : {"objectmenu_btn_close", "objectmenu_btn_rotate", "objectmenu_btn_ok",
                              "objectmenu_btn_all", "objectmenu_btn_store", "objectmenu_btn_sell",
                              "objectmenu_btn_store_all", "objectmenu_btn_buy"}) {
            // Every button needs an idle and a pressed picture, named by the same base with ".png"
            // and "_p.png".
            objecttest::addFrame(std::string(f) + ".png", 80, 80);
            objecttest::addFrame(std::string(f) + "_p.png", 80, 80);
        }
        // The size counts: the first test expects the buttons' parent at (200, 150), half of 400
        // by 300.
        objecttest::addFrame("objectmenu_bar.png", 400, 300);
    }
    void TearDown() override {
        // The maker is set on ObjectMenu itself, not on an object, and some cases capture their
        // locals by reference, so it must not outlive the test.
        ObjectMenu::setSellWindowMaker(nullptr);
        StoreObjectTest::TearDown();
    }
    FixedObject* object(int no) { return place(no, Vec2(5, 5)); }
    // "tag" shown, "(tag)" hidden, in making order.
    static std::string buttons(FixedObject* o) {
        std::string s;
        engine::Node* holder = ObjectMenu::getMenuNode(o);
        // The holder's first child is the menu, and that menu's children are the buttons. "none"
        // stands for both no holder and an empty one.
        if (!holder || holder->getChildren().empty()) return "none";
        for (engine::Node* item : holder->getChildren().front()->getChildren()) {
            if (!s.empty()) s += " ";
            s += item->isVisible() ? std::to_string(item->getTag())
                                   : "(" + std::to_string(item->getTag()) + ")";
        }
        return s;
    }
    // Needs an open menu, as the holder is used unchecked; a tag the menu did not make gives null.
    static engine::MenuItem* button(FixedObject* o, int tag) {
        for (engine::Node* item : ObjectMenu::getMenuNode(o)->getChildren().front()->getChildren())
            if (item->getTag() == tag) return static_cast<engine::MenuItem*>(item);
        return nullptr;
    }
};

TEST_F(ObjectMenuTest, MenusStandOnTheAreaMenuLayersAtTheObjectsMenuPointAndKeepTheirSize) {
    FixedObject* o = object(801);
    ObjectMenu::showInsertMenu(o, 0, false, false);
    engine::Sprite* bar = ObjectMenu::getMenuBar(o);
    engine::Node* holder = ObjectMenu::getMenuNode(o);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(bar->getParent(), area->getMenuLayerBack());
    EXPECT_EQ(holder->getParent(), area->getMenuLayerFront());
    // The store is shown at zoom 0.5, so a scale of 2 cancels it: 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(bar->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(holder->getScale(), 2.0f);
    EXPECT_EQ(holder->getContentSize(), bar->getContentSize());
    // Bar and buttons hang on different layers, so their positions can only be compared in world
    // space.
    const Vec2 world = bar->getParent()->convertToWorldSpace(bar->getPosition());
    const Vec2 other = holder->getParent()->convertToWorldSpace(holder->getPosition());
    EXPECT_NEAR(world.x, other.x, 0.01f);
    EXPECT_NEAR(world.y, other.y, 0.01f);
    // Offsets are measured from the bar's centre.
    engine::MenuItem* ok = button(o, 0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getPosition(), Vec2(334, -35));
    EXPECT_EQ(ok->getParent()->getPosition(), Vec2(200, 150));
    ObjectMenu::hideMenu(o);
    EXPECT_EQ(ObjectMenu::getMenuBar(o), nullptr);
    EXPECT_EQ(ObjectMenu::getMenuNode(o), nullptr);
    // Hiding has to take the nodes off both layers as well as forget them.
    EXPECT_TRUE(area->getMenuLayerBack()->getChildren().empty());
    EXPECT_TRUE(area->getMenuLayerFront()->getChildren().empty());
    ObjectMenu::hideMenu(o);  // closed already: nothing happens
}

TEST_F(ObjectMenuTest, ButtonsByTheObjectsFlagsAndTheNetworkingCount) {
    struct Case {
        int no;
        bool edit;
        int networking;
        const char* expected;
    };
    // Row 804 must be built first, which hides store (8) but leaves store-all (9) shown. For 801,
    // a networking count of 1 hides only store-all.
    const Case cases[] = {
        {801, false, 0, "1 2 0 (3)"},  // batch placement needs a floor tile or wall kind
        {802, false, 0, "1 0 (3)"},         {801, true, 0, "5 8 7 9 6 4 10"},
        {801, true, 1, "5 8 7 (9) 6 4 10"}, {802, true, 0, "5 (8) (7) (9) 4 10"},
        {804, true, 0, "5 (8) 7 9 6 4 10"},
    };
    for (const auto& c : cases) {
        FixedObject* o = object(c.no);
        if (c.edit) {
            ObjectMenu::showEditMenu(o, c.networking);
        } else {
            ObjectMenu::showInsertMenu(o, c.networking, false, false);
        }
        EXPECT_EQ(buttons(o), c.expected) << c.no << (c.edit ? " edit" : " insert");
        ObjectMenu::hideMenu(o);
        // Frees tile (5, 5), where the next pass places its object.
        area->unplaceObject(o);
    }
}

// The second call is logged once and dropped: the first bar stays, and the layer still holds a
// single child.
TEST_F(ObjectMenuTest, ASecondMenuWhileOneIsOpenIsABrokenInvariant) {
    FixedObject* o = object(801);
    ObjectMenu::showEditMenu(o, 0);
    engine::Sprite* first = ObjectMenu::getMenuBar(o);
    ObjectMenu::showInsertMenu(o, 0, false, false);
    EXPECT_EQ(asserts("showMenu"), 1);
    EXPECT_EQ(ObjectMenu::getMenuBar(o), first);
    EXPECT_EQ(area->getMenuLayerBack()->getChildren().size(), 1u);
}

TEST_F(ObjectMenuTest, TutorialArrowBesideOkOrClose) {
    struct Case {
        bool focusOk, focusCancel;
        size_t onOk, onClose;
    };
    // With ok in focus, its button has three children, and 3 - 2 = 1 arrow. Without a focus
    // neither button gets one.
    const Case cases[] = {{true, false, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
    for (const auto& c : cases) {
        FixedObject* o = object(801);
        ObjectMenu::showInsertMenu(o, 0, c.focusOk, c.focusCancel);
        EXPECT_EQ(button(o, 0)->getChildren().size() - 2, c.onOk);  // idle and pressed pictures
        EXPECT_EQ(button(o, 1)->getChildren().size() - 2, c.onClose);
        ObjectMenu::hideMenu(o);
        area->unplaceObject(o);
    }
}

TEST_F(ObjectMenuTest, TagsGoToTheDelegateThroughTheArea) {
    FixedObject* o = object(801);
    ObjectMenu::showEditMenu(o, 0);
    // Sell (7) and store-all (9) are missing here because they ask first; the next cases cover
    // them.
    for (int tag : {4, 5, 6, 8, 10}) ObjectMenu::menuCallback(o, button(o, tag));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 4", "menu 5", "menu 6", "menu 8", "menu 10"}));
}

TEST_F(ObjectMenuTest, StoreAllAsksFirstWhenItsFixedTypeHasAText) {
    // Object 801 has fixed type 8, whose key is the second entry, so there is a text to ask with.
    writeDictionary(
        {{"keepall_title", "Store all"}, {"keepall_desc_store_inner_bottomobject", "Store them?"}});
    FixedObject* o = object(801);
    ObjectMenu::showEditMenu(o, 0);
    // The box is added to the scene itself, so one more child, the last, shows that it opened.
    const size_t before = scene->getChildren().size();
    ObjectMenu::menuCallback(o, button(o, 9));
    EXPECT_TRUE(recorder.calls.empty());
    ASSERT_EQ(scene->getChildren().size(), before + 1);
    auto* box = dynamic_cast<BasePopupLayer*>(scene->getChildren().back());
    ASSERT_NE(box, nullptr);
    engine::TestDriver::advance(0.2f);  // the box has opened
    // Only this answer sends tag 9 on; up to here the record was checked to be empty.
    box->menuCallback2(button(o, 9));   // ok
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 9"}));
}

TEST_F(ObjectMenuTest, StoreAllWithoutATextGoesToTheDelegateAtOnce) {
    writeDictionary({{"keepall_title", "Store all"}});
    struct Case {
        int no;
        const char* why;
    };
    // Two ways to end up without a text: type 13 has no key at all, while 801 has one that this
    // dictionary, holding only the title, does not contain.
    const Case cases[] = {{803, "fixed type 13 has no text"}, {801, "the dictionary lacks the key"}};
    for (const auto& c : cases) {
        recorder.calls.clear();
        FixedObject* o = object(c.no);
        ObjectMenu::showEditMenu(o, 0);
        const size_t before = scene->getChildren().size();
        ObjectMenu::menuCallback(o, button(o, 9));
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 9"})) << c.why;
        // An unchanged child count shows that no box was opened on the way.
        EXPECT_EQ(scene->getChildren().size(), before) << c.why;
        ObjectMenu::hideMenu(o);
        area->unplaceObject(o);
    }
}

TEST_F(ObjectMenuTest, SellingGoesThroughTheSellWindow) {
    FixedObject* o = object(801);
    // Gives the object an end time that can be recognised when the maker receives it below.
    o->setEndTime(1700000500);
    ObjectMenu::showEditMenu(o, 0);
    // No sell window made: logged, nothing sold.
    ObjectMenu::setSellWindowMaker(
        [](int, long, const engine::ccMenuCallback&) -> engine::Node* { return nullptr; });
    ObjectMenu::menuCallback(o, button(o, 7));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(asserts("menuCallback: no sell window"), 1);

    int askedNo = 0;
    long askedEnd = 0;
    engine::ccMenuCallback confirm;
    // Stands in for the sell window: it notes what it was asked and keeps the callback, so the
    // test decides when the sale is confirmed. The node it returns is added to the scene.
    ObjectMenu::setSellWindowMaker([&](int no, long end, const engine::ccMenuCallback& cb) {
        askedNo = no;
        askedEnd = end;
        confirm = cb;
        return engine::Node::create();
    });
    const size_t before = scene->getChildren().size();
    ObjectMenu::menuCallback(o, button(o, 7));
    EXPECT_EQ(askedNo, 801);
    EXPECT_EQ(askedEnd, 1700000500);
    EXPECT_EQ(scene->getChildren().size(), before + 1);
    EXPECT_TRUE(recorder.calls.empty());  // not before the window is confirmed
    ASSERT_TRUE(confirm);
    // Confirmed without a sender, so the 7 that is recorded cannot have come from a button's tag.
    confirm(nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 7"}));
}

// The object is made but not placed. Giving it the area is enough to open a menu, but leaves it
// without a delegate.
TEST_F(ObjectMenuTest, AMenuTagWithoutADelegateIsDropped) {
    FixedObject* o = FixedObject::create(801, 1, false, 0);
    ASSERT_NE(o, nullptr);
    o->setArea(area);
    ObjectMenu::showEditMenu(o, 0);
    ObjectMenu::menuCallback(o, button(o, 4));
    // The confirmed store-all takes a path of its own to the delegate, so it is tried as well as
    // the plain tag.
    ObjectMenu::storeAllCallback(o);
    EXPECT_TRUE(recorder.calls.empty());
    ObjectMenu::hideMenu(o);
}

TEST_F(ObjectMenuTest, RunAndBuyColours) {
    FixedObject* o = object(801);
    struct Case {
        bool run;
        bool enabled;
        engine::Color3B colour;
    };
    // Each enabled case follows its disabled one on the same object, so white has to be restored,
    // not merely left. Disabled is grey for run and red for buy.
    const Case cases[] = {{true, false, {166, 166, 166}},
                          {true, true, {255, 255, 255}},
                          {false, false, {255, 0, 0}},
                          {false, true, {255, 255, 255}}};
    for (const auto& c : cases) {
        if (c.run) {
            ObjectMenu::colourRun(o, c.enabled);
        } else {
            ObjectMenu::colourBuy(o, c.enabled);
        }
        EXPECT_EQ(o->getArmature()->getColor(), c.colour) << c.run << c.enabled;
    }
}

}  // namespace

namespace {

// Changes each of the four saved values, so that restoring has something to undo in every one.
TEST_F(ObjectMenuTest, EditBackupRestoresTileServerTilePositionAndDirection) {
    FixedObject* o = object(801);
    o->setDirection(1);
    const Vec2 tile = o->getTileCoord(), net = o->getTileCoordNet(), position = o->getPosition();
    o->backupForEdit();
    o->setTileCoord(Vec2(9, 9));
    o->setTileCoordNet(Vec2(1, 2));
    o->setPosition(Vec2(10, 10));
    o->rotate();
    EXPECT_TRUE(o->isModifiedByEdit());
    o->restoreFromEdit();
    EXPECT_EQ(o->getTileCoord(), tile);
    EXPECT_EQ(o->getTileCoordNet(), net);
    EXPECT_EQ(o->getPosition(), position);
    EXPECT_EQ(o->getDirection(), 1);
    EXPECT_FALSE(o->isModifiedByEdit());
    // Turned all the way round on its first tile: nothing to send.
    for (int i = 0; i < 4; ++i) o->rotate();
    EXPECT_EQ(o->getDirection(), 1);
    EXPECT_FALSE(o->isModifiedByEdit());
}

// An object that counts the calls of its menu operations before the base runs them.
class CountingObject : public FixedObject {
public:
    // Counts and then hands on to the base, so the object behaves as usual while showing that the
    // call came through it.
    void menuCallback(engine::Node* sender) override {
        ++menus;
        FixedObject::menuCallback(sender);
    }
    void sellCallback(engine::Node* sender) override {
        ++sells;
        FixedObject::sellCallback(sender);
    }
    int menus = 0, sells = 0;
};

TEST_F(ObjectMenuTest, TheAreasEditOpensTheObjectsMenuWhoseButtonsReachTheObjectAndTheArea) {
    // Made as the derived class, because only an overridden callback can show that the buttons
    // call the object and do not bypass it.
    auto* o = FixedObject::make<CountingObject>(801, 1, false, 0);
    ASSERT_NE(o, nullptr);
    area->placeObjectWithTileCoord(o, Vec2(5, 5));
    area->editObject(o);
    // Drops whatever opening the edit recorded, so the lists below hold button tags only.
    recorder.calls.clear();
    ASSERT_NE(o->getMenuBar(), nullptr);
    EXPECT_EQ(ObjectMenu::getMenuBar(o), o->getMenuBar());
    EXPECT_EQ(buttons(o), "5 8 7 9 6 4 10");
    EXPECT_TRUE(o->isPlaceAreaShown());

    // Runs the button's own callback, which also tests how the menu wired it; earlier cases call
    // ObjectMenu::menuCallback directly.
    button(o, 4)->activate();  // ok
    EXPECT_EQ(o->menus, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 4"}));

    // The sell window's confirmation comes back through the object too.
    engine::ccMenuCallback confirm;
    ObjectMenu::setSellWindowMaker([&](int, long, const engine::ccMenuCallback& cb) {
        confirm = cb;
        return engine::Node::create();
    });
    button(o, 7)->activate();
    // Pressing sell counts as a second menu call, but no sale is counted until the window's
    // callback runs.
    EXPECT_EQ(o->menus, 2);
    ASSERT_TRUE(confirm);
    confirm(nullptr);
    EXPECT_EQ(o->sells, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 4", "menu 7"}));

    // Ending the edit through the area must close the menu and hide the place area without a
    // separate hideMenu.
    area->uneditObject();
    EXPECT_EQ(o->getMenuBar(), nullptr);
    EXPECT_EQ(o->getMenuNode(), nullptr);
    EXPECT_FALSE(o->isPlaceAreaShown());
}

TEST_F(ObjectMenuTest, RunColoursAtEveryCallBuyOnlyOnAChange) {
    FixedObject* o = object(801);
    ArmatureEx* a = o->getArmature();
    ASSERT_NE(a, nullptr);
    // A colour neither setter uses, so if it is still there afterwards, nothing was painted.
    const engine::Color3B marked(1, 2, 3);
    o->setRunEnabled(false);
    EXPECT_EQ(a->getColor(), engine::Color3B(166, 166, 166));
    a->setColor(marked);
    o->setRunEnabled(false);
    EXPECT_EQ(a->getColor(), engine::Color3B(166, 166, 166)) << "coloured again";
    EXPECT_FALSE(o->isRunEnabled());

    // Run is still disabled at this point, yet red replaces the grey: the last setter to paint
    // wins.
    o->setBuyEnabled(false);
    EXPECT_EQ(a->getColor(), engine::Color3B(255, 0, 0));
    a->setColor(marked);
    // The value is already false, so the call returns without painting and the marked colour
    // stays, unlike the repeated run call above.
    o->setBuyEnabled(false);
    EXPECT_EQ(a->getColor(), marked) << "no change, no colour";
    o->setBuyEnabled(true);
    EXPECT_EQ(a->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(o->isBuyEnabled());
}

}  // namespace
