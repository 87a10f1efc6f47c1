// The store's quest card: the quest's figures from the franchise data, a missing quest's zeros, a
// tap anywhere or the back key closing it without reaching the store, and a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "base/util/StringUtil.h"
#include "franchise/FranChiseStorInfoLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/franchise/FranChiseStoreTestSupport.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using storetest::text;

// Counts exact matches in the node itself and its whole subtree. The tests use it where the number
// of equal labels matters, since a check that a label merely exists would pass with one "0" where
// two are due.
size_t labelCount(engine::Node* node, const std::string& s) {
    size_t n = 0;
    if (auto* l = dynamic_cast<engine::Label*>(node)) n += l->getString() == s;
    for (engine::Node* c : node->getChildren()) n += labelCount(c, s);
    return n;
}

class FranChiseStorInfoLayerTest : public FranChiseStoreTest {
protected:
    // Puts the card straight into the scene with no store under it, then runs one frame. A failed
    // create is recorded here, but null is still returned, so each caller needs its own ASSERT
    // before using the pointer.
    FranChiseStorInfoLayer* card(int questNo) {
        FranChiseStorInfoLayer* c = FranChiseStorInfoLayer::create(questNo);
        EXPECT_NE(c, nullptr);
        if (c) scene->addChild(c);
        TestDriver::step();
        return c;
    }
};

TEST_F(FranChiseStorInfoLayerTest, TheCardShowsTheQuest) {
    FranChiseStorInfoLayer* c = card(1);
    ASSERT_NE(c, nullptr);
    engine::Node* face = c->getCard();
    EXPECT_TRUE(gctest::hasLabel(face, "시장 골목 배달"));
    EXPECT_TRUE(gctest::hasLabel(face, "2"));
    EXPECT_TRUE(gctest::hasLabel(face, "2000"));
    EXPECT_TRUE(gctest::hasLabel(face, text(502)));
    EXPECT_TRUE(gctest::hasLabel(face, text(503)));
    // Each bonus must stand on the card exactly once, so a value printed beside two stars fails as
    // well as a missing one.
    for (const char* bonus : {"+2", "+4", "+6"}) EXPECT_EQ(labelCount(face, bonus), 1u) << bonus;
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), c);
    // The card is filled from local data, so opening it must send no request.
    EXPECT_TRUE(seen().empty());
}

TEST_F(FranChiseStorInfoLayerTest, AMissingQuestShowsZeros) {
    FranChiseStorInfoLayer* c = card(77);
    ASSERT_NE(c, nullptr);
    engine::Node* face = c->getCard();
    // The name label is still created for an unknown quest, just with an empty string. That is why
    // one match is expected and not none.
    EXPECT_EQ(labelCount(face, ""), 1u) << "the empty name";
    EXPECT_EQ(labelCount(face, "0"), 2u) << "licences and points";
    EXPECT_EQ(labelCount(face, "+0"), 3u);
}

TEST_F(FranChiseStorInfoLayerTest, ATapOnOrBesideTheCardClosesItAndNeverReachesTheStore) {
    // This stock makes order 1 deliverable, and the quiet reply runs no cool time. A tap leaking
    // through the card would therefore start a real delivery.
    stock(101, 1);
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* ready = orderAt(store, 1);
    ASSERT_NE(ready, nullptr);
    // The point is worked out before the card opens and lies inside the deliverable post-it, the
    // place where a leaked touch would do the most.
    const Vec2 onPostIt = ready->convertToWorldSpace(Vec2(30, 100));
    // The first pass taps beside the card, over the post-it; the second taps the card's own face.
    for (int onCard = 0; onCard < 2; ++onCard) {
        SCOPED_TRACE(onCard);
        store->clickStoreInfo(nullptr, storetest::kUp);
        // The card is looked up anew in each pass, because the previous one has left the scene.
        FranChiseStorInfoLayer* c = testsupport::findNode<FranChiseStorInfoLayer>(scene);
        ASSERT_NE(c, nullptr);
        const Vec2 point = onCard ? c->getCard()->convertToWorldSpace(Vec2(150, 270)) : onPostIt;
        TestDriver::tap(point);
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<FranChiseStorInfoLayer>(scene), nullptr);
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
    }
    // Gives a request that was wrongly queued the chance to arrive, so the empty list below means
    // something.
    deliver();
    EXPECT_TRUE(sent("31_quest_play.php").empty());
    EXPECT_EQ(sounds("fx_ui_frn_postit_touch_delivery.ogg"), 0u);
}

TEST_F(FranChiseStorInfoLayerTest, TheBackKeyClosesTheCardNotTheStore) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    store->clickStoreInfo(nullptr, storetest::kUp);
    ASSERT_NE(testsupport::findNode<FranChiseStorInfoLayer>(scene), nullptr);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseStorInfoLayer>(scene), nullptr);
    EXPECT_NE(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
    // Removed from the scene some other way, it leaves the stack too.
    store->clickStoreInfo(nullptr, storetest::kUp);
    // This path does not go through the card's own closing, so leaving the scene must by itself
    // take the card off the back key stack.
    testsupport::findNode<FranChiseStorInfoLayer>(scene)->removeFromParent();
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
}

TEST_F(FranChiseStorInfoLayerTest, Screenshot) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    store->clickStoreInfo(nullptr, storetest::kUp);
    FranChiseStorInfoLayer* c = testsupport::findNode<FranChiseStorInfoLayer>(scene);
    ASSERT_NE(c, nullptr);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_store_card.png", image));
    // The cream card face at its middle, the star icons beside their bonuses.
    const Vec2 face = c->getCard()->convertToWorldSpace(Vec2(40, 250));
    // The card's local point is turned into screen pixels first, so the probe follows the card
    // wherever the layer places it.
    const engine::Color4B cream = pixel(image, static_cast<int>(face.x), static_cast<int>(face.y));
    EXPECT_GT(cream.r, 200);
    EXPECT_GT(cream.g, 190);
    const float mid = c->getCard()->getContentSize().width / 2;
    // Measured from the card's middle, 60 to the left, where the gold star's icon is drawn; high
    // red with low blue tells it from the cream face.
    const Vec2 gold = c->getCard()->convertToWorldSpace(Vec2(mid - 60, 69));
    const engine::Color4B star = pixel(image, static_cast<int>(gold.x), static_cast<int>(gold.y));
    EXPECT_GT(star.r, 200);
    EXPECT_LT(star.b, 80);
    // Beside the card the screen is dimmed twice.
    const engine::Color4B dim = pixel(image, 20, 540);
    EXPECT_LT(dim.r, 90);
}

}  // namespace
