// The gacha shop windows of both gachas over the loopback game server: the list reply and its
// failures, the confirmation and price check before the owner is told, the ticket counter, closing,
// and the step shop's step numbers and wide items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/JpGachaShopLayer.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using Key = engine::EventKeyboard::KeyCode;

// Stands in for the owner of either window, so the same open helper can pass it to both. Each
// selection is kept as a pair of number and buy type, where the number is a gacha number from the
// card shop and a step number from the step shop.
struct Owner : JpGachaShopDelegate, JpStepGachaShopDelegate {
    std::vector<std::pair<int, int>> selected;
    int closed = 0;
    void jpGachaShopItemSelected(JpGachaShopLayer*, int no, int type) override {
        selected.emplace_back(no, type);
    }
    void jpGachaShopClosedByMenu(JpGachaShopLayer*) override { ++closed; }
    void jpStepGachaShopItemSelected(JpStepGachaShopLayer*, int no, int type) override {
        selected.emplace_back(no, type);
    }
    void jpStepGachaShopClosedByMenu(JpStepGachaShopLayer*) override { ++closed; }
};

// The server answer is set first, then open creates the window with the recording owner and pumps
// until the list reply is handled. Tests then press buttons on the listed items, or call the
// window's callbacks directly, and look at the owner, the popups and the journal.
class JpGachaShopLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
        // Enough for one play of gacha 1 at 30 rubies but not for ten at 270, so the lacking case
        // needs no further setup.
        PlayerUser::getInstance()->setRuby(100);
        InvenItemManager::getInstance()->setNum(JpGachaShopLayer::kTicketItem, 0, 0);
        // State 2 is a running gacha and state 1 a waiting one; number 9 has no row in the sample
        // data.
        reply(
            R"({"result":"0","gacha_list":[{"no":"1","state":"2"},{"no":"2","state":"1"},{"no":"9","state":"2"}]})");
    }
    // Replaces the answer for every later request, whatever its path, so it has to be called
    // before open. The handler holds its own copy of the parsed JSON.
    void reply(const std::string& text) {
        Json::Value v;
        ASSERT_TRUE(engine::parseJson(text, &v)) << text;
        server->setAnswer([v](const std::string&, const Json::Value&) { return v; });
    }
    template <class Shop>
    Shop* open() {
        Shop* shop = show(Shop::create(&owner));
        // Without pumping, the list reply would not be handled yet and the list would still be
        // empty.
        pump();
        return shop;
    }
    // The shop items in list order.
    template <class Item, class Shop>
    static std::vector<Item*> items(Shop* shop) {
        std::vector<Item*> out;
        // Each list cell wraps its shop item as a child; children of other types are passed over.
        for (engine::ui::Widget* cell : shop->getListView()->getItems())
            for (engine::Node* child : cell->getChildren())
                if (auto* item = dynamic_cast<Item*>(child)) out.push_back(item);
        return out;
    }
    // Finds the child of the scene added last that has the wanted type, such as the box just
    // opened over the window, or null when there is none. The index runs from size down to 1 and
    // is used as i - 1, because an unsigned counter could not go below zero to end the loop.
    template <class T>
    T* top() const {
        const auto& children = scene->getChildren();
        for (size_t i = children.size(); i > 0; --i)
            if (auto* hit = dynamic_cast<T*>(children.at(i - 1))) return hit;
        return nullptr;
    }

    Owner owner;
};

TEST_F(JpGachaShopLayerTest, ListsTheRepliedGachasAndSkipsOnesWithoutARow) {
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    // Opening the window asks for the list exactly once.
    EXPECT_EQ(bodies("61_gacha_info.php").size(), 1u);
    const auto listed = items<JpGachaShopItem>(shop);
    // Three gachas were replied and two are listed: number 9 is dropped without disturbing the
    // order of the others.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getGachaNo(), 1);
    EXPECT_TRUE(listed[0]->getBuyItem1()->isVisible());
    EXPECT_EQ(listed[1]->getGachaNo(), 2);
    // Not running: only the information button.
    EXPECT_FALSE(listed[1]->getBuyItem1()->isVisible());
    EXPECT_FALSE(listed[1]->getBuyItem2()->isVisible());
    EXPECT_TRUE(listed[1]->getInfoItem()->isVisible());
    // The list is exactly as high as one shop item, 581.
    EXPECT_FLOAT_EQ(shop->getListView()->getContentSize().height, 581);
    EXPECT_EQ(shop->getTicketLabel()->getString(), "x0");
}

// A reply without a result counts as failure 1, and one with result 99 as failure 99. In both
// cases the gacha list that came along is ignored, even though gacha 1 would be valid.
TEST_F(JpGachaShopLayerTest, AFailedOrResultlessListReplyShowsTheFailureAndListsNothing) {
    const std::pair<const char*, int> cases[] = {
        {R"({"gacha_list":[{"no":"1","state":"2"}]})", 1},
        {R"({"result":"99","gacha_list":[{"no":"1","state":"2"}]})", 99}};
    for (const auto& c : cases) {
        // popupsShown reads the journal, so popups of the previous case must not be counted again.
        engine::TestDriver::clearJournal();
        reply(c.first);
        JpGachaShopLayer* shop = open<JpGachaShopLayer>();
        EXPECT_TRUE(shop->getListView()->getItems().empty()) << c.first;
        EXPECT_EQ(popupsShown(c.second), 1) << c.first;
        EXPECT_TRUE(onScene(shop));
        // A failure leaves the window open, so it is taken down by hand before the next case.
        shop->removeFromParent();
    }
}

TEST_F(JpGachaShopLayerTest, YesWithAPayablePriceTellsTheOwnerAndNoTellsNothing) {
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    JpGachaShopItem* item = items<JpGachaShopItem>(shop)[0];
    // The press only stores the gacha number and buy type and asks for confirmation; the owner
    // hears nothing until Yes passes the price check.
    item->getBuyItem2()->activate();
    EXPECT_EQ(shop->getGachaNo(), 1);
    EXPECT_EQ(shop->getBuyType(), 2);
    BasePopupLayer* box = top<BasePopupLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(gctest::hasLabel(box, "요리사 카드 뽑기 상품을 구매하시겠습니까?"));
    ASSERT_NE(box->getButton1(), nullptr);
    box->getButton1()->activate();  // No
    EXPECT_TRUE(owner.selected.empty());
    // No leaves the stored choice in place, which is why the Yes callback can be called directly
    // below without pressing the buy button again.
    EXPECT_EQ(shop->getBuyType(), 2);
    // Ten plays cost 270 rubies: lacking, the ruby box shows and the owner is not told.
    shop->buyCheckYesCallback(nullptr);
    EXPECT_TRUE(owner.selected.empty());
    EXPECT_EQ(popupsShown(BasePopupLayer::kRowRubyLack), 1);
    // The price is checked against the rubies held at the moment of Yes: the same choice that
    // failed with 100 passes with 300.
    PlayerUser::getInstance()->setRuby(300);
    shop->buyCheckYesCallback(nullptr);
    ASSERT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(owner.selected[0], std::make_pair(1, 2));
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 300) << "nothing is spent here";
}

TEST_F(JpGachaShopLayerTest, AConfirmationFormatThatDoesNotFitIsShownUnsubstitutedAndLogged) {
    // The format now asks for a number where the confirmation fills in the gacha's name as text,
    // so it cannot be applied.
    addDataRows("UPDATE t_popup SET msg = '%d plays' WHERE no = 5201;");
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    // Cleared after opening, so that only log lines written by the press are counted.
    engine::TestDriver::clearJournal();
    items<JpGachaShopItem>(shop).at(0)->getBuyItem1()->activate();
    BasePopupLayer* box = top<BasePopupLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(gctest::hasLabel(box, "%d plays"));
    int logged = 0;
    // Each matching line adds one, since the comparison yields 0 or 1. The bad format must be
    // logged once, not repeatedly.
    for (const std::string& line : engine::TestDriver::journal("log"))
        logged += line.find("%d plays") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

// Buy type 1 is the first price, 2 the second and 3 the ticket price. Another type, or a gacha
// without a row, gives a cost of type 0 instead of failing.
TEST_F(JpGachaShopLayerTest, PricesFollowTheBuyType) {
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    JpGachaData* record = DataDB::getInstance()->getJpGachaData(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(shop->getCostInfo(2, 1).count, record->getCostInfo1().count);
    EXPECT_EQ(shop->getCostInfo(2, 2).count, record->getCostInfo2().count);
    EXPECT_EQ(shop->getCostInfo(2, 3).no, record->getCostInfoTicket().no);
    for (int other : {0, 4, -1}) EXPECT_EQ(shop->getCostInfo(2, other).type, 0) << other;
    EXPECT_EQ(shop->getCostInfo(9, 1).type, 0);
}

// One ticket: the counter's item is the item the ticket play checks and charges. Gacha 1 takes one.
TEST_F(JpGachaShopLayerTest, TheCountedTicketIsTheTicketThePlayTakes) {
    const CostInfo ticket = DataDB::getInstance()->getJpGachaData(1)->getCostInfoTicket();
    EXPECT_EQ(ticket.type, 10);
    EXPECT_EQ(ticket.no, JpGachaShopLayer::kTicketItem);
    EXPECT_EQ(ticket.count, 1);
    // The ticket play costs one ticket, so holding exactly one is the boundary: 0 is refused, 1
    // and 4 pass.
    const struct {
        int held;
        bool plays;
    } cases[] = {{0, false}, {1, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The owner outlives the loop's cases, so its earlier selections would spoil the size
        // check.
        owner.selected.clear();
        // Set before opening, because items are told at creation whether there are tickets.
        InvenItemManager::getInstance()->setNum(JpGachaShopLayer::kTicketItem, 0, c.held);
        JpGachaShopLayer* shop = open<JpGachaShopLayer>();
        EXPECT_EQ(shop->getTicketLabel()->getString(), "x" + std::to_string(c.held));
        JpGachaShopItem* item = items<JpGachaShopItem>(shop).at(0);
        EXPECT_EQ(item->getTicketItem()->isVisible(), c.plays);
        EXPECT_EQ(item->getBuyItem1()->isVisible(), !c.plays) << "the card gacha hides the bought plays";
        // Called directly and not through the button, because with no tickets the button is
        // hidden. The price check behind Yes must refuse the play by itself, without relying on
        // the hidden button.
        shop->listItemBuyCallbackTicket(item->getTicketItem());
        shop->buyCheckYesCallback(nullptr);
        if (c.plays) {
            ASSERT_EQ(owner.selected.size(), 1u);
            EXPECT_EQ(owner.selected[0], std::make_pair(1, 3));
        } else {
            EXPECT_TRUE(owner.selected.empty());
            // Exactly one lack popup is expected, which holds only because the journal is cleared
            // at the end of each case.
            EXPECT_EQ(popupsShown(BasePopupLayer::kRowItemLack), 1);
        }
        shop->removeFromParent();
        engine::TestDriver::clearJournal();
    }
}

// The window stays open throughout, so the label has to follow inventory changes by itself.
// Thousands are grouped, as in 12345 shown as x12,345.
TEST_F(JpGachaShopLayerTest, TheTicketCounterFollowsTheInventory) {
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    const struct {
        int num;
        const char* shown;
    } steps[] = {{3, "x3"}, {12345, "x12,345"}, {0, "x0"}};
    for (const auto& s : steps) {
        InvenItemManager::getInstance()->setNum(JpGachaShopLayer::kTicketItem, 0, s.num);
        EXPECT_EQ(shop->getTicketLabel()->getString(), s.shown) << s.num;
    }
    // A change to another item must not reach the counter, which keeps the x0 of the last step.
    InvenItemManager::getInstance()->setNum(1001, 0, 4);
    EXPECT_EQ(shop->getTicketLabel()->getString(), "x0");
}

TEST_F(JpGachaShopLayerTest, TheCloseButtonAndTheBackKeyTellTheOwnerOnce) {
    for (bool byKey : {false, true}) {
        // One owner serves both ways of closing, so the count starts again for each.
        owner.closed = 0;
        JpGachaShopLayer* shop = open<JpGachaShopLayer>();
        if (byKey) {
            engine::TestDriver::keyRelease(Key(6));
        } else {
            shop->getCloseItem()->activate();
        }
        // Time passes before the check, so the closing can finish and a second notice to the owner
        // would show up in the count.
        engine::TestDriver::advance(0.5f);
        EXPECT_EQ(owner.closed, 1) << byKey;
        EXPECT_FALSE(onScene(shop)) << byKey;
    }
}

TEST_F(JpGachaShopLayerTest, ScreenshotOfARunningAndAWaitingGacha) {
    JpGachaShopLayer* shop = open<JpGachaShopLayer>();
    const auto listed = items<JpGachaShopItem>(shop);
    ASSERT_EQ(listed.size(), 2u);
    screenshot("jpgacha_shop");
    engine::Image* shot = new engine::Image();
    ASSERT_TRUE(shot->initWithImageFile(screenshotPath("jpgacha_shop")));
    // A point of each picture clear of the buttons: the running look is orange, the waiting grey.
    const auto at = [shot](engine::Node* item) {
        // The point is given in the item's own space and converted to world space, so the test
        // does not depend on where the list places the item.
        const engine::Vec2 w = item->convertToWorldSpace(engine::Vec2(60, 350));
        // World y grows upwards while image rows count from the top, so y is flipped: in an image
        // 1080 high, y 350 is row 729.
        return shot->getPixel(static_cast<int>(w.x), shot->getHeight() - 1 - static_cast<int>(w.y));
    };
    const engine::Color4B running = at(listed[0]), waiting = at(listed[1]);
    shot->release();
    EXPECT_GT(running.r, 200);
    EXPECT_LT(running.b, 100);
    // Grey is judged by red and green lying close together, not by an exact colour, which leaves
    // room for blending in the screenshot.
    EXPECT_LT(std::abs(waiting.r - waiting.g), 40);
    EXPECT_LT(waiting.r, 180);
}

// The number is gacha * 100 + step, so 12 and 3 give 1203. A step must lie within 0 to 99, or it
// would run into the next gacha's numbers: 1 and 100 would give 200.
TEST_F(JpGachaShopLayerTest, StepNumbersAreComputedWideAndCheckedForRange) {
    const struct {
        // Wider than int, so that a product such as 30000000 * 100 can be computed and refused
        // instead of overflowing. The largest accepted pair, 21474836 and 47, gives 2147483647,
        // the greatest 32-bit int; one step more is rejected.
        long long gacha, step;
        bool ok;
        int no;
    } cases[] = {{12, 3, true, 1203},
                 {1, 1, true, 101},
                 {7, 0, true, 700},
                 {1, 100, false, 0},
                 {1, -1, false, 0},
                 {30000000, 1, false, 0},
                 {21474836, 47, true, 2147483647},
                 {21474836, 48, false, 0}};
    for (const auto& c : cases) {
        int no = 0;
        EXPECT_EQ(JpStepGachaShopLayer::stepNoOf(c.gacha, c.step, no), c.ok) << c.gacha << "/" << c.step;
        // The number is compared only on success; nothing is expected of it after a refusal.
        if (c.ok) {
            EXPECT_EQ(no, c.no);
        }
    }
}

TEST_F(JpGachaShopLayerTest, StepShopListsStepsByNumberWithWideCells) {
    useEdition(edition::Japan);
    // Gives gacha 12 a step 3 by copying the prices and pictures of step 101, so that a number
    // with a two-digit gacha can be listed.
    addDataRows(
        "INSERT INTO t_jpstepgacha_step SELECT 1203, name, 0, 101, desc_text, bonus_name, "
        "fullicon_resource_prev, "
        "fullicon_resource_run, prev_info_url, run_info_url, play_count_1, cost_type_1, cost_no_1, "
        "cost_count_1, "
        "play_count_2, cost_type_2, cost_no_2, cost_count_2, play_count_ticket, cost_count_ticket "
        "FROM t_jpstepgacha_step WHERE no = 101;");
    // Of the five entries two survive, 1203 and 103. Gacha 30000000 and step 100 are out of range,
    // and gacha 4 with step 1 makes 401, which is not listed either.
    reply(
        R"({"result":"0","gacha_list":[{"no":"12","step":"3","state":"2"},{"no":"1","step":"3","state":"2"},)"
        R"({"no":"30000000","step":"1","state":"2"},{"no":"1","step":"100","state":"2"},)"
        R"({"no":"4","step":"1","state":"2"}]})");
    JpStepGachaShopLayer* shop = open<JpStepGachaShopLayer>();
    EXPECT_EQ(bodies("161_gacha_info.php").size(), 1u);
    const auto listed = items<JpStepGachaShopItem>(shop);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getStepNo(), 1203);
    EXPECT_FLOAT_EQ(listed[0]->getContentSize().width, 396);
    EXPECT_EQ(listed[1]->getStepNo(), 103);
    EXPECT_FLOAT_EQ(listed[1]->getContentSize().width, 1188);
    // The list cell takes the width of its item; a cell of the normal 396 would let the wide step
    // overlap its neighbour.
    EXPECT_FLOAT_EQ(shop->getListView()->getItems().at(1)->getContentSize().width, 1188);
    ASSERT_NE(listed[0]->getBuyItem1(), nullptr);
    // The tag carries the full step number, the same number the window reports once the button is
    // pressed.
    EXPECT_EQ(listed[0]->getBuyItem1()->getTag(), 1203);
    listed[0]->getBuyItem1()->activate();
    EXPECT_EQ(shop->getStepNo(), 1203);
    // Step 101's first price, copied to 1203, is 200 rubies, more than the 100 given in SetUp.
    PlayerUser::getInstance()->setRuby(500);
    shop->buyCheckYesCallback(nullptr);
    ASSERT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(owner.selected[0], std::make_pair(1203, 1));
}

// Checks that the picture fills the whole width of a wide step, by sampling it near both edges: 60
// from the left and, at 1128 of 1188, 60 from the right.
TEST_F(JpGachaShopLayerTest, ScreenshotOfAWideStep) {
    useEdition(edition::Japan);
    reply(R"({"result":"0","gacha_list":[{"no":"1","step":"3","state":"2"}]})");
    JpStepGachaShopLayer* shop = open<JpStepGachaShopLayer>();
    const auto listed = items<JpStepGachaShopItem>(shop);
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_FLOAT_EQ(listed[0]->getContentSize().width, 1188);
    screenshot("jpstepgacha_shop");
    engine::Image* shot = new engine::Image();
    ASSERT_TRUE(shot->initWithImageFile(screenshotPath("jpstepgacha_shop")));
    // Step 103's running look, rose, at both ends of the wide picture.
    for (float x : {60.0f, 1128.0f}) {
        const engine::Vec2 w = listed[0]->convertToWorldSpace(engine::Vec2(x, 350));
        // The row is flipped because the image counts from the top and world space from the
        // bottom.
        const engine::Color4B c =
            shot->getPixel(static_cast<int>(w.x), shot->getHeight() - 1 - static_cast<int>(w.y));
        EXPECT_GT(c.r, 200) << x;
        EXPECT_LT(c.g, 110) << x;
    }
    shot->release();
}

}  // namespace
