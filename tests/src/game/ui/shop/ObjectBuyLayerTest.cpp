// The object buy windows: the products of an object kind, paging with the arrows, OK and cancel, and
// the batch window's unit price, total, cost test, description and counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/Bar.h"
#include "engine/text/Label.h"
#include "game/object/FixedObject.h"
#include "game/ui/shop/ObjectBatchBuyLayer.h"
#include "game/ui/shop/ObjectBuyLayer.h"
#include "src/game/ui/shop/ShopBuyWindowsTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Opens the two object buy windows on the test scene, drives them with simulated taps and keys,
// and reads back what they show. The helpers that open a window hand it a callback that records
// into calls or batchCalls, so a test can tell whether OK got through and with which product or
// object. OK, cancel and the back key take a window off the scene, so a test that still reads it
// afterwards retains it first and releases it at the end. Recorded calls add up within a test and
// have to be cleared between its cases.
class ObjectBuyLayerTest : public buytest::BuyFixture {
protected:
    ObjectBuyLayer* openBuy(int objectNo) {
        // Records the tag of the selected node, which is its product number, or -1 without a
        // selection. A call that carries no product therefore differs from no call at all, which
        // leaves the list empty.
        ObjectBuyLayer* w = ObjectBuyLayer::create(objectNo, [this](ObjectBuyLayer* window) {
            calls.push_back(window->getSelectedListNode() ? window->getSelectedListNode()->getTag() : -1);
        });
        return show(w);
    }
    ObjectBatchBuyLayer* openBatch(FixedObject* object, int have, int missing) {
        // Records the object pointer itself, so a test can check that the window hands back the
        // very object it was given.
        ObjectBatchBuyLayer* w = ObjectBatchBuyLayer::create(
            object, have, missing,
            [this](ObjectBatchBuyLayer* window) { batchCalls.push_back(window->getObject()); });
        return show(w);
    }
    // A plain object of the table with that product, held by the test.
    FixedObject* table(int productNo) {
        FixedObject* o = FixedObject::create(720010100, 1, productNo == 0, 0);
        EXPECT_NE(o, nullptr);
        // Sets the product under test whatever create chose for the object; 0 stands for an object
        // without a product.
        o->setProductNo(productNo);
        return o;
    }
    static std::string priceOf(Node* node, const char* name) {
        // A dynamic_cast of null gives null, so a missing child, a child of another type and a bar
        // without a label all yield "-". The comparison then fails with a readable value instead
        // of a crash. The node itself must not be null.
        auto* bar = dynamic_cast<PriceBar*>(node->getChildByName(name));
        return bar && bar->getLabel() ? bar->getLabel()->getString() : std::string("-");
    }
    static std::string textOf(Node* node) {
        // Accepts null as well, so the result of getChildByName can be passed straight in.
        auto* label = dynamic_cast<Label*>(node);
        return label ? label->getString() : std::string("-");
    }

    std::vector<int> calls;
    std::vector<FixedObject*> batchCalls;
};

TEST_F(ObjectBuyLayerTest, ThreeProductsPageFromTheLowestWithoutPassingEitherEnd) {
    ObjectBuyLayer* w = openBuy(720010200);
    ASSERT_NE(w, nullptr);
    const objectbuy::Pages& pages = w->getPages();
    ASSERT_EQ(pages.getNodes().size(), 3u);
    struct Step {
        const char* tap;  // "" at opening
        int tag;
        bool prev, next;
    };
    // The walk covers the three products in rising order, 70003, 70021, 70022, and comes back.
    // Previous is hidden on the first page, next on the last, and the middle page shows both from
    // either direction.
    const Step steps[] = {{"", 70003, false, true},
                          {"next", 70021, true, true},
                          {"next", 70022, true, false},
                          {"prev", 70021, true, true},
                          {"prev", 70003, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tap) + " -> " + std::to_string(s.tag));
        if (std::string(s.tap) == "next") TestDriver::tap(centreOf(pages.getNext()));
        if (std::string(s.tap) == "prev") TestDriver::tap(centreOf(pages.getPrev()));
        TestDriver::step();
        ASSERT_NE(w->getSelectedListNode(), nullptr);
        EXPECT_EQ(w->getSelectedListNode()->getTag(), s.tag);
        EXPECT_EQ(pages.getPrev()->isVisible(), s.prev);
        EXPECT_EQ(pages.getNext()->isVisible(), s.next);
        int onWindow = 0;
        // Counts by parent and not by visibility: a page that is not shown must be off the window
        // altogether, so exactly one of the three nodes may be its child.
        for (size_t i = 0; i < pages.getNodes().size(); ++i)
            if (pages.getNodes().at(i)->getParent() == w) ++onWindow;
        EXPECT_EQ(onWindow, 1) << "one node shows at a time";
        EXPECT_EQ(w->getSelectedListNode()->getParent(), w);
        const Rect t = w->getTableRect();
        EXPECT_EQ(w->getSelectedListNode()->getPosition(), Vec2(t.getMidX(), t.getMinY() + 357));
    }
}

TEST_F(ObjectBuyLayerTest, ProductsOfTheKindDecideArrowsOkAndTheEmptyNode) {
    struct Case {
        int object;
        size_t products;
        bool next, ok, empty;
    };
    // The flags follow from the number of products: next needs at least two, OK needs one, and the
    // empty node appears at 0. An unknown object number gives the same empty window as a kind with
    // nothing listed.
    const Case cases[] = {
        {720010100, 3, true, true, false},   // the area shop lists three
        {510010100, 1, false, true, false},  // one: no arrow
        {110010100, 0, false, false, true},  // its product is not listed
        {999, 0, false, false, true},        // no object row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        ObjectBuyLayer* w = openBuy(c.object);
        ASSERT_NE(w, nullptr);
        const objectbuy::Pages& pages = w->getPages();
        EXPECT_EQ(pages.getNodes().size(), c.products);
        EXPECT_FALSE(pages.getPrev()->isVisible());
        EXPECT_EQ(pages.getNext()->isVisible(), c.next);
        EXPECT_EQ(pages.getOk()->isEnabled(), c.ok);
        EXPECT_EQ(pages.getEmptyNode() != nullptr, c.empty);
        EXPECT_EQ(w->getSelectedListNode() == nullptr, c.empty);
        if (c.empty) {
            EXPECT_EQ(textOf(pages.getEmptyNode()->getChildByName("message")), "Not on sale now");
        }
        EXPECT_EQ(textOf(w->getDescLabel()), "Choose the design to place");
        EXPECT_EQ(w->getTitleLabel() ? w->getTitleLabel()->getString() : "", "Buy");
        // Passes both when the window has no close item and when it has a hidden one.
        EXPECT_FALSE(w->getCloseItem() && w->getCloseItem()->isVisible()) << "no close button";
        w->removeFromParent();
    }
}

TEST_F(ObjectBuyLayerTest, AProductNodeShowsNameLevelAndPrice) {
    ObjectBuyLayer* w = openBuy(720010100);
    // The window opens on the lowest product, so one tap on next brings up the second, whose level
    // of 1,234 also shows the thousands separator.
    TestDriver::tap(centreOf(w->getPages().getNext()));
    TestDriver::step();
    Node* node = w->getSelectedListNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), Size(718, 316));
    EXPECT_EQ(textOf(node->getChildByName("name")), "Table B");
    EXPECT_EQ(textOf(node->getChildByName("level")), "Lv.1,234");
    EXPECT_EQ(priceOf(node, "price"), "400");
    EXPECT_EQ(node->getChildByName("level")->getPosition(), Vec2(359, 201));
    EXPECT_EQ(node->getChildByName("price")->getPosition(), Vec2(359, 139));
    EXPECT_FLOAT_EQ(node->getChildByName("icon")->getBoundingBox().size.height, 213);
}

TEST_F(ObjectBuyLayerTest, OkCallsBackWithTheShownProductAndCancelOnlyCloses) {
    ObjectBuyLayer* w = openBuy(720010100);
    // OK removes the window from the scene, which drops the scene's reference; without this one
    // the getParent check below could read a freed window.
    w->retain();
    TestDriver::tap(centreOf(w->getPages().getNext()));
    TestDriver::step();
    TestDriver::tap(centreOf(w->getPages().getOk()));
    TestDriver::step();
    EXPECT_EQ(calls, std::vector<int>{70021});
    EXPECT_EQ(w->getParent(), nullptr) << "removed at once after the callback";
    w->release();

    calls.clear();
    ObjectBuyLayer* cancelled = openBuy(720010100);
    cancelled->retain();
    TestDriver::tap(centreOf(cancelled->getPages().getCancel()));
    TestDriver::step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(cancelled->getParent(), nullptr);
    cancelled->release();

    // With no product listed OK is disabled, so the tap neither calls back nor closes the window.
    // It stays on the scene and needs no retain.
    ObjectBuyLayer* empty = openBuy(110010100);
    TestDriver::tap(centreOf(empty->getPages().getOk()));
    TestDriver::step();
    EXPECT_TRUE(calls.empty()) << "a disabled OK calls nothing";
    EXPECT_EQ(empty->getParent(), scene);
}

TEST_F(ObjectBuyLayerTest, TheBatchWindowTotalsTheMissingUnitsAndTestsTheCost) {
    FixedObject* object = table(70031);
    object->retain();
    struct Case {
        int gold;
        bool calledBack;
    };
    // The total is the unit price times the missing units, 120 * 3 = 360. So 360 gold is just
    // enough and 359 is one short. The 2 units in storage appear only in the description and do
    // not enter the total.
    for (const Case c : {Case{360, true}, Case{359, false}}) {
        SCOPED_TRACE(c.gold);
        batchCalls.clear();
        PlayerUser::getInstance()->setGold(c.gold);
        ObjectBatchBuyLayer* w = openBatch(object, 2, 3);
        ASSERT_NE(w, nullptr);
        w->retain();
        Node* node = w->getPages().getSelected();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getTag(), 70031);
        EXPECT_EQ(priceOf(node, "price"), "120");
        EXPECT_EQ(priceOf(node, "total"), "360");
        EXPECT_EQ(textOf(node->getChildByName("total_text")), "Buy 3 more");
        EXPECT_EQ(textOf(w->getDescLabel()), "2 in storage");
        TestDriver::tap(centreOf(w->getPages().getOk()));
        TestDriver::step();
        EXPECT_EQ(batchCalls.size(), c.calledBack ? 1u : 0u);
        if (c.calledBack) {
            EXPECT_EQ(batchCalls[0], object);
            EXPECT_EQ(w->getParent(), nullptr);
            EXPECT_TRUE(boxes().empty());
        } else {
            EXPECT_EQ(w->getParent(), scene) << "the window stays";
            EXPECT_EQ(boxes().size(), 1u) << "the cost-lack box";
            EXPECT_EQ(boxMessage(), "Earn more gold");
            for (BasePopupLayer* box : boxes()) box->removeFromParent();
            w->removeFromParent();
        }
        // The window only compares the cost with the gold; the amount stays as set even when the
        // callback runs.
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.gold) << "nothing is paid here";
        w->release();
    }
    object->release();
}

TEST_F(ObjectBuyLayerTest, TheBatchWindowShowsOnlyTheObjectsOwnProduct) {
    struct Case {
        int product;
        const char* counter;
        bool node, ok;
    };
    const Case cases[] = {
        {70031, "1/1", true, true},  // its own product
        {0, "0/0", false, false},    // placed from storage: no product row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        FixedObject* object = table(c.product);
        object->retain();
        ObjectBatchBuyLayer* w = openBatch(object, 0, 4);
        ASSERT_NE(w, nullptr);
        w->retain();
        EXPECT_EQ(w->getObject(), object);
        EXPECT_EQ(textOf(w->getCounterLabel()), c.counter);
        EXPECT_EQ(w->getPages().getSelected() != nullptr, c.node);
        EXPECT_EQ(w->getPages().getEmptyNode() != nullptr, !c.node);
        EXPECT_EQ(w->getPages().getOk()->isEnabled(), c.ok);
        EXPECT_FALSE(w->getPages().getPrev()->isVisible());
        EXPECT_FALSE(w->getPages().getNext()->isVisible());
        const Rect t = w->getTableRect();
        EXPECT_EQ(w->getCounterLabel()->getPosition(), Vec2(t.getMidX(), t.getMinY() + 541));
        EXPECT_EQ(w->getDescLabel()->getPosition(), Vec2(t.getMidX(), t.getMinY() + 602));
        // Called directly, so it runs even where the OK button is disabled. Without a node the
        // window closes but the callback is skipped. With one the cost test applies, 4 * 120 =
        // 480, so the player must hold that much gold.
        w->menuOkCallback(nullptr);
        EXPECT_EQ(batchCalls.size(), c.node ? 1u : 0u);
        batchCalls.clear();
        EXPECT_EQ(w->getParent(), nullptr) << "OK removes the window";
        w->release();
        object->release();
    }
    // A table without any purpose-1 product: the query finds nothing.
    FixedObject* grill = FixedObject::create(510010100, 1, false, 0);
    grill->retain();
    // The number is not 0 here, so the empty window comes from the product lookup and not from an
    // object without a product.
    grill->setProductNo(70002);
    ObjectBatchBuyLayer* w = openBatch(grill, 1, 1);
    EXPECT_EQ(textOf(w->getCounterLabel()), "0/0");
    EXPECT_FALSE(w->getPages().getOk()->isEnabled());
    w->removeFromParent();
    grill->release();
}

TEST_F(ObjectBuyLayerTest, TheBackKeyClosesWithTheFrameAnimation) {
    ObjectBuyLayer* w = openBuy(720010100);
    w->retain();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    // Closing by key runs an animation before the window leaves the scene, so time has to pass
    // before the parent is checked.
    TestDriver::advance(1.0f);
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_TRUE(calls.empty());
    w->release();
}

}  // namespace
