// The object state bar: info types, the buttons by state, kind of bar and edition (the inclusive
// video bounds of the Korean stand-alone edition), finished buttons hidden by the step, the
// confirmation's price read at the tap, cook fast with its item or the cost-lack box, the user
// panels, and screenshots of three bars.
#include <gtest/gtest.h>

#include "base/ui/Bar.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Image.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/CookFastPopupLayer.h"
#include "src/game/ui/main/StateBarTestSupport.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

using namespace engine;
using namespace statebartest;

namespace {

// Builds an ObjectStateBar for an object in a chosen state and checks which widgets and buttons it
// gets and what their callbacks lead to. The helpers make the object, show puts up its bar, and a
// tap or a direct callback call ends in a popup or in an entry of the recording delegate's calls.
// An edition is set before the bar it applies to is built. Where production has to advance, the
// clock is moved first and the object's process is then called with the new time, before the bar
// or the price is read.
class ObjectStateBarTest : public StateBarFixture {
protected:
    // Production state 2, begun 60 seconds ago; with the default 540 seconds left the whole run is
    // 600.
    FixedObjectCook* cooking(long remain = 540) {
        auto* cook = dynamic_cast<FixedObjectCook*>(make(kGrill));
        const long now = static_cast<long>(Clock::now());
        if (cook) cook->setProduce(2, now - 60, now + remain, 0, "", "", 0, 0, 0, "", 0, 0);
        return cook;
    }
    // State 1 with all times zero is the grill with nothing cooking.
    FixedObjectCook* idleCook() {
        auto* cook = dynamic_cast<FixedObjectCook*>(make(kGrill));
        if (cook) cook->setProduce(1, 0, 0, 0, "", "", 0, 0, 0, "", 0, 0);
        return cook;
    }
    // Begun 30 seconds ago, so the default of 570 seconds left again makes a run of 600.
    FixedObjectMaterial* growing(long remain = 570) {
        auto* field = dynamic_cast<FixedObjectMaterial*>(make(kField));
        const long now = static_cast<long>(Clock::now());
        if (field) field->setProduce(2, now - 30, now + remain, 0, "", "", 0, 0);
        return field;
    }
    // The area gives the guest interval from which the selling time of the food follows: 20 pieces
    // at an interval of 3 last 60 seconds, and at 0 they take no time. Its first argument is the
    // number of enchant links, none here.
    FixedObjectKeep* stocked(int count, float guestInterval) {
        auto* keep = dynamic_cast<FixedObjectKeep*>(make(kBurgerKeep));
        if (!keep) return nullptr;
        keep->setArea(addArea(0, guestInterval));
        keep->setFood(kBurger, count);
        return keep;
    }
    // A button that was not built and one that is hidden both read "none", so the tables below do
    // not tell them apart.
    static std::string shown(MenuItem* item) { return item && item->isVisible() ? "shown" : "none"; }
    // The text of the first label found under the node, depth first.
    static std::string firstText(Node* n) {
        if (!n) return "";
        if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
        // An empty result counts as not found, so a label without text is passed over and the
        // search goes on with the next sibling.
        for (Node* c : n->getChildren())
            if (std::string t = firstText(c); !t.empty()) return t;
        return "";
    }
    // Looks through the direct children of the scene and keeps the last match, so with several
    // boxes open the later one in child order is returned. Null means that no box is open.
    BasePopupLayer* openBox() {
        BasePopupLayer* found = nullptr;
        for (Node* c : scene->getChildren())
            if (auto* b = dynamic_cast<BasePopupLayer*>(c)) found = b;
        return found;
    }
};

TEST_F(ObjectStateBarTest, InfoTypeOfEachObjectType) {
    struct Case {
        int type, info;
    };
    // The values sit on both sides of each range's edge: 11 and 22 give type 1 while 10 and 23
    // give -1. Type 2 is reached from two separate ranges, 71 to 85 and 1001 to 1002.
    const Case cases[] = {{10, -1}, {11, 1}, {22, 1},  {23, -1},  {30, -1},  {31, 0},   {38, 0},
                          {39, -1}, {51, 3}, {54, 3},  {55, -1},  {61, 4},   {64, 4},   {65, -1},
                          {71, 2},  {85, 2}, {86, -1}, {1001, 2}, {1002, 2}, {1003, -1}};
    for (const Case& c : cases) {
        // Cleared in each round, as the assert entry of an earlier unknown type would otherwise
        // count against the next valid one.
        Journal::instance().clear("assert");
        EXPECT_EQ(ObjectStateBar::getInfoType(c.type), c.info) << c.type;
        // An unknown type must leave an assert entry besides returning -1, and a known type must
        // leave none.
        EXPECT_EQ(!TestDriver::journal("assert").empty(), c.info == -1) << c.type;
    }
}

TEST_F(ObjectStateBarTest, WidgetsByInfoType) {
    struct Case {
        int no;
        int info;
        bool material, foodCount, time;
    };
    // The table and the balloon share info type 2, yet only the balloon has the time widget, so
    // the info type alone does not decide it.
    const Case cases[] = {
        {kScarecrow, 0, false, false, false}, {kField, 1, true, false, true},
        {kTable, 2, false, false, false},     {kBalloon, 2, false, false, true},
        {kGrill, 3, false, true, true},       {kBurgerKeep, 4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        ObjectStateBar* bar = show(make(c.no));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getInfoTypeShown(), c.info);
        EXPECT_EQ(bar->getContentSize().width, 927);
        EXPECT_EQ(bar->getContentSize().height, 132);
        ASSERT_NE(bar->getObjectInfo(), nullptr);
        EXPECT_EQ(bar->getObjectInfo()->getPosition(), Vec2(159, 39));
        EXPECT_EQ(bar->getMaterialInfo() != nullptr, c.material);
        EXPECT_EQ(bar->getFoodCountInfo() != nullptr, c.foodCount);
        EXPECT_EQ(bar->getTimeInfo() != nullptr, c.time);
        if (c.time) {
            EXPECT_EQ(bar->getTimeInfo()->getPosition(), Vec2(636, 71));
        }
        bar->removeFromParent();
    }
}

TEST_F(ObjectStateBarTest, VideoRewardObjectByOfferState) {
    FixedObject* board = make(kAdBoard);
    // Lists the info widgets by their class in child order, so a bar that wrongly held two kinds
    // at once would give a longer string and fail the comparison.
    auto kinds = [](ObjectStateBar* bar) {
        std::string k;
        for (Node* c : bar->getChildren()) {
            if (dynamic_cast<ObjectStateInfoDesc*>(c)) k += "desc ";
            if (dynamic_cast<ObjectStateInfoTimeOver*>(c)) k += "timeover ";
            if (dynamic_cast<ObjectStateInfoRemainTime*>(c)) k += "time ";
        }
        return k;
    };
    // Outside the stand-alone edition the offer never runs: the description.
    EXPECT_EQ(kinds(show(board)), "desc ");

    useEdition(edition::KoreaFree);
    // The manager is dropped after the edition changes, so the next getInstance builds a new one
    // under the new edition.
    ObjectAdManager::destroyInstance();
    writeDictionary({{"krfree_next_day", "Tomorrow"}});
    ObjectAdManager::getInstance()->setAd(0, 0);
    ASSERT_EQ(ObjectAdManager::getInstance()->getState(), 3);
    board = make(kAdBoard);  // the rows of the edition's data
    ObjectStateBar* bar = show(board);
    EXPECT_EQ(kinds(bar), "timeover ");
    bar->removeFromParent();

    // An end time 100 seconds ahead puts the offer in state 1, which swaps the time-over text for
    // a countdown.
    ObjectAdManager::getInstance()->setAd(1, kNow + 100);
    ASSERT_EQ(ObjectAdManager::getInstance()->getState(), 1);
    bar = show(board);
    EXPECT_EQ(kinds(bar), "time ");
    ASSERT_NE(bar->getTimeInfo(), nullptr);
    // The gauge spans 3600 seconds although only 100 are left, so its maximum does not come from
    // the remaining time.
    EXPECT_EQ(bar->getTimeInfo()->getGauge()->getMaxValue(), 3600);
    TestDriver::advance(10, 1.0f);
    EXPECT_EQ(bar->getTimeInfo()->getTimeLabel()->getString(),
              timeStr(static_cast<long>(kNow + 100 - Clock::now())));
    // Rules out a label that still shows the 100 seconds it would have begun with.
    EXPECT_NE(bar->getTimeInfo()->getTimeLabel()->getString(), timeStr(100));
}

TEST_F(ObjectStateBarTest, KeepShowsItsFoodGoldAndBadgeOnlyWithFood) {
    FixedObjectKeep* keep = stocked(20, 3);
    ObjectStateBar* bar = show(keep);
    ASSERT_NE(bar, nullptr);
    int foods = 0, golds = 0, populars = 0;
    // The widgets have no getter used here, so they are counted by class; a count of exactly one
    // also catches a doubled widget.
    for (Node* c : bar->getChildren()) {
        foods += dynamic_cast<ObjectStateInfoFood*>(c) != nullptr;
        golds += dynamic_cast<ObjectStateInfoGold*>(c) != nullptr;
        populars += dynamic_cast<ObjectStateInfoPopular*>(c) != nullptr;
        if (auto* g = dynamic_cast<ObjectStateInfoGold*>(c)) {
            EXPECT_EQ(g->getValueLabel()->getString(), "12");
        }
    }
    EXPECT_EQ(foods, 1);
    EXPECT_EQ(golds, 1);
    EXPECT_EQ(populars, 1);
    EXPECT_NE(bar->getObjectInfo()->getFoodTypeBadge(), nullptr);
    EXPECT_NE(bar->getSellItem(), nullptr) << "60 s of food left costs rubies";
    bar->removeFromParent();

    keep->removeFood();
    // A new bar is built for the emptied keep; the test does not ask a bar already on screen to
    // drop its food widgets.
    bar = show(keep);
    foods = golds = 0;
    for (Node* c : bar->getChildren()) {
        foods += dynamic_cast<ObjectStateInfoFood*>(c) != nullptr;
        golds += dynamic_cast<ObjectStateInfoGold*>(c) != nullptr;
    }
    EXPECT_EQ(foods + golds, 0);
    EXPECT_EQ(bar->getObjectInfo()->getFoodTypeBadge(), nullptr);
    EXPECT_EQ(bar->getSellItem(), nullptr);
}

TEST_F(ObjectStateBarTest, SellButtonOnlyAtAPriceAboveZero) {
    // No guests coming: the food left takes no time to sell, so the price is 0.
    FixedObjectKeep* free = stocked(20, 0);
    ASSERT_EQ(free->getInstantlySellFoodCostRuby(), 0);
    EXPECT_EQ(show(free)->getSellItem(), nullptr);
    // At an interval of 30 the same 20 pieces take 600 seconds to sell, which gives a price above
    // zero.
    FixedObjectKeep* priced = stocked(20, 30);
    ASSERT_GT(priced->getInstantlySellFoodCostRuby(), 0);
    EXPECT_NE(show(priced)->getSellItem(), nullptr);
}

TEST_F(ObjectStateBarTest, ButtonsByStateKindOfBarAndEdition) {
    struct Case {
        const char* name;
        edition::Type edition;
        int enchantLinks;
        bool player;
        // Selects the helper that makes the object for the case.
        int what;  // 0 cooking grill, 1 idle grill, 2 growing field
        const char *enchant, *instant, *cookFast, *table;
    };
    const Case cases[] = {
        {"cooking, Korean", edition::Korea, 1, true, 0, "none", "shown", "shown", "shown"},
        {"idle with an enchant building", edition::Korea, 1, true, 1, "shown", "none", "none", "none"},
        {"idle without an enchant building", edition::Korea, 0, true, 1, "none", "none", "none", "none"},
        {"cooking, Japanese: no item table", edition::Japan, 1, true, 0, "none", "shown", "shown", "none"},
        {"cooking, global", edition::Global, 1, true, 0, "none", "shown", "shown", "none"},
        {"cooking, stand-alone", edition::KoreaFree, 1, true, 0, "none", "shown", "shown", "shown"},
        {"cooking in a buddy's shop", edition::Korea, 1, false, 0, "none", "none", "none", "none"},
        {"idle in a buddy's shop", edition::Korea, 1, false, 1, "none", "none", "none", "none"},
        // The sample field has an enchant chain, and a field's enchant button does not wait for its state.
        {"growing field", edition::Korea, 1, true, 2, "shown", "shown", "none", "none"},
        {"growing field of a buddy", edition::Korea, 1, false, 2, "none", "none", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useEdition(c.edition);
        // Areas outlive a round, so without this the case with no enchant building would still
        // find the link of the round before it.
        AreaManager::getInstance()->clear();
        addArea(c.enchantLinks);
        // The helpers return three different pointer types, and the conditional needs them cast to
        // one common base.
        FixedObject* o = c.what == 0   ? static_cast<FixedObject*>(cooking())
                         : c.what == 1 ? static_cast<FixedObject*>(idleCook())
                                       : static_cast<FixedObject*>(growing());
        ASSERT_NE(o, nullptr);
        ObjectStateBar* bar = show(o, c.player);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(shown(bar->getEnchantItem()), c.enchant);
        EXPECT_EQ(shown(bar->getInstantItem()), c.instant);
        EXPECT_EQ(shown(bar->getCookFastItem()), c.cookFast);
        // The table is judged by its existence alone, unlike the buttons, which must also be
        // visible.
        EXPECT_EQ(bar->getCookFastTable() ? "shown" : "none", std::string(c.table));
        if (bar->getInstantItem()) {
            EXPECT_EQ(bar->getInstantItem()->getAnchorPoint(), Vec2(1, 0));
            // Anchored at its bottom right, the button stands on the top right corner of the 927
            // by 132 bar.
            EXPECT_EQ(bar->getInstantItem()->getPosition(), Vec2(927, 132));
        }
        if (bar->getCookFastTable()) {
            // This comes to (523, 205): 404 left of the bar's right edge and 73 above its top.
            EXPECT_EQ(bar->getCookFastTable()->getPosition(), Vec2(927 - 404, 132 + 73));
        }
        bar->removeFromParent();
    }
}

TEST_F(ObjectStateBarTest, CookFastTableNamesTheItemAndTheStock) {
    // A stock above 999 is needed to see the thousands separator in the second label.
    InvenItemManager::getInstance()->setNum(ObjectStateBar::kCookFastItemNo, 0, 1234);
    ObjectStateBar* bar = show(cooking());
    ASSERT_NE(bar->getCookFastTable(), nullptr);
    std::vector<std::string> texts;
    for (Node* c : bar->getCookFastTable()->getChildren())
        if (auto* l = dynamic_cast<Label*>(c)) texts.push_back(l->getString());
    ASSERT_EQ(texts.size(), 2u);
    // The name is looked up by the literal number, which ties kCookFastItemNo to row 5006. The
    // order of the labels matters too: name first, then stock.
    EXPECT_EQ(texts[0], DataDB::getInstance()->getItemData(5006)->getName());
    EXPECT_EQ(texts[1], "1,234");
}

TEST_F(ObjectStateBarTest, VideoButtonsWithinInclusiveBounds) {
    useEdition(edition::KoreaFree);
    FixedObjectCook* cook = cooking();
    FixedObjectMaterial* field = growing();
    FixedObjectKeep* keep = stocked(20, 30);
    struct Target {
        const char* name;
        FixedObject* object;
        int cost;
        // A pointer to the getter lets one loop check the complete button of the grill and field
        // as well as the sell button of the keep.
        MenuItem* (ObjectStateBar::*ad)() const;
    };
    const Target targets[] = {
        {"grill", cook, cook->getInstantlyCompleteCostRuby(), &ObjectStateBar::getInstantAdItem},
        {"field", field, field->getInstantlyCompleteCostRuby(), &ObjectStateBar::getInstantAdItem},
        {"keep", keep, keep->getInstantlySellFoodCostRuby(), &ObjectStateBar::getSellAdItem},
    };
    for (const Target& t : targets) {
        // Keeps the price clear of the 0..0 range below, which must never contain it.
        ASSERT_GT(t.cost, 1) << t.name;
        struct Bounds {
            int min, max;
            bool shown;
        };
        // The bounds are built around the object's own price. For a price of 12, the ranges
        // 12..22, 2..12 and 12..12 show the button, while 13..22 and 2..11 miss it by one.
        const Bounds bounds[] = {{t.cost, t.cost + 10, true},      {t.cost - 10, t.cost, true},
                                 {t.cost, t.cost, true},           {t.cost + 1, t.cost + 10, false},
                                 {t.cost - 10, t.cost - 1, false}, {0, 0, false}};
        for (const Bounds& b : bounds) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(b.min) + ".." + std::to_string(b.max));
            // Written before show, because the bar built next has to decide by these bounds.
            writeDictionary({{"krfree_rewardvideoad_ruby_min", std::to_string(b.min)},
                             {"krfree_rewardvideoad_ruby_max", std::to_string(b.max)}});
            ObjectStateBar* bar = show(t.object);
            MenuItem* ad = (bar->*t.ad)();
            EXPECT_EQ(ad != nullptr, b.shown);
            if (ad) {
                // The video button sits at (927, 205), 73 above the position of the instant
                // button.
                EXPECT_EQ(ad->getPosition(), Vec2(927, 132 + 73));
            }
            bar->removeFromParent();
        }
    }
    // The same bounds in the Korean edition show no video button.
    useEdition(edition::Korea);
    // The range is wide enough to take in the grill's price, so only the edition can keep the
    // button away.
    writeDictionary({{"krfree_rewardvideoad_ruby_min", "0"}, {"krfree_rewardvideoad_ruby_max", "100000"}});
    EXPECT_EQ(show(cooking())->getInstantAdItem(), nullptr);
}

TEST_F(ObjectStateBarTest, StepHidesFinishedButtonsAndShowsComplete) {
    useEdition(edition::KoreaFree);
    writeDictionary({{"krfree_rewardvideoad_ruby_min", "0"},
                     {"krfree_rewardvideoad_ruby_max", "100000"},
                     {"complete", "Done!"}});
    // Of these 120 seconds, 60 pass first and 61 after that, which ends one second beyond the
    // finish.
    FixedObjectCook* cook = cooking(120);
    ObjectStateBar* bar = show(cook);
    ASSERT_NE(bar->getInstantAdItem(), nullptr);
    for (MenuItem* item : {bar->getInstantItem(), bar->getInstantAdItem(), bar->getCookFastItem()})
        EXPECT_TRUE(item->isVisible());
    TestDriver::advance(60, 1.0f);
    // Moving the clock is not enough: process lets the grill take in the new time, and the step
    // after it lets the bar read the grill.
    cook->process(static_cast<long>(Clock::now()));
    TestDriver::step();
    EXPECT_TRUE(bar->getInstantItem()->isVisible()) << "a minute is still left";
    EXPECT_NE(bar->getTimeInfo()->getTimeLabel()->getString(), "Done!");
    TestDriver::advance(61, 1.0f);
    cook->process(static_cast<long>(Clock::now()));
    TestDriver::step();
    EXPECT_EQ(bar->getTimeInfo()->getTimeLabel()->getString(), "Done!");
    // A finished production shows a full gauge, whatever its length was.
    EXPECT_EQ(bar->getTimeInfo()->getGauge()->getValue(), bar->getTimeInfo()->getGauge()->getMaxValue());
    for (MenuItem* item : {bar->getInstantItem(), bar->getInstantAdItem(), bar->getCookFastItem()})
        EXPECT_FALSE(item->isVisible());
    // The item table belongs to the cook fast button and has to go with it.
    EXPECT_FALSE(bar->getCookFastTable()->isVisible());

    // A field hides its two complete buttons; nothing is rebuilt.
    FixedObjectMaterial* field = growing(30);
    bar = show(field);
    ASSERT_NE(bar->getInstantItem(), nullptr);
    // One second more than the field has left.
    TestDriver::advance(31, 1.0f);
    field->process(static_cast<long>(Clock::now()));
    TestDriver::step();
    // The getters still return the buttons after the finish, so they are hidden and not removed.
    EXPECT_FALSE(bar->getInstantItem()->isVisible());
    EXPECT_FALSE(bar->getInstantAdItem()->isVisible());
    EXPECT_EQ(bar->getMaterialInfo()->getCountLabel()->getString(),
              fmtStr("%d/%d", field->getOutputCount(), field->getTotalOutputCount()));
}

TEST_F(ObjectStateBarTest, ConfirmationShowsThePriceAtTheTap) {
    FixedObjectCook* cook = cooking(540);
    ObjectStateBar* bar = show(cook);
    // Kept from the moment the bar was built, to compare with the lower price after the wait.
    const int printed = cook->getInstantlyCompleteCostRuby();
    EXPECT_EQ(firstText(bar->getInstantItem()), commifyStr(printed));
    // With 300 of the 540 seconds gone, 240 are left to pay for.
    TestDriver::advance(300, 1.0f);
    cook->process(static_cast<long>(Clock::now()));
    const int now = cook->getInstantlyCompleteCostRuby();
    // If both prices were equal, the message check below could not tell which of them the box
    // used.
    ASSERT_LT(now, printed);
    EXPECT_EQ(firstText(bar->getInstantItem()), commifyStr(printed)) << "the button keeps its price";

    // A real tap on the button, followed by a short wait for the box, covers the way from touch to
    // popup that the direct callback calls of other tests leave out.
    TestDriver::tap(centreOf(bar->getInstantItem()));
    TestDriver::advance(0.3f);
    BasePopupLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sounds(32), 1);
    const std::string format = DataDB::getInstance()->getPopupData(5202)->getMsg();
    // The wording comes from popup row 5202 and is filled with the current price, not the one
    // still printed on the button.
    EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(format, commifyStr(now)));
    EXPECT_TRUE(delegate.calls.empty()) << "nothing before Yes";
    // In this box the second callback is the Yes answer, and only it reaches the delegate.
    box->menuCallback2(nullptr);
    ASSERT_EQ(delegate.calls.size(), 1u);
    EXPECT_EQ(delegate.calls[0], "complete " + std::to_string(kGrill));
}

TEST_F(ObjectStateBarTest, YesAfterTheBarWasTakenAwayDoesNothing) {
    ObjectStateBar* bar = show(cooking());
    bar->menuInstantlyCompleteCallback(nullptr);
    BasePopupLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    // The box hangs on the scene and not on the bar, so it is still open after the bar has left.
    // Its Yes must then neither reach the delegate nor touch the bar that was taken away.
    bar->removeFromParent();
    TestDriver::step();
    box->menuCallback2(nullptr);
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ObjectStateBarTest, SellInstantlyConfirmsThenCallsTheDelegate) {
    FixedObjectKeep* keep = stocked(20, 30);
    ObjectStateBar* bar = show(keep);
    ASSERT_NE(bar->getSellItem(), nullptr);
    bar->menuInstantlySellFoodCallback(bar->getSellItem());
    BasePopupLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    // Only the price is searched for in the message, so the wording around it may change.
    EXPECT_NE(box->getMsgLabel()->getString().find(commifyStr(keep->getInstantlySellFoodCostRuby())),
              std::string::npos);
    box->menuCallback2(nullptr);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"sell " + std::to_string(kBurgerKeep)});
}

TEST_F(ObjectStateBarTest, VideoAndEnchantButtonsCallAtOnce) {
    useEdition(edition::KoreaFree);
    addArea(1);
    ObjectStateBar* bar = show(cooking());
    // Both video callbacks are called on a grill, the selling one included: each hands the object
    // straight to the delegate, with no box in between.
    bar->menuInstantlyCompleteByAdCallback(nullptr);
    bar->menuInstantlySellFoodByAdCallback(nullptr);
    EXPECT_EQ(sounds(32), 0) << "no sound for the videos";
    EXPECT_EQ(openBox(), nullptr);
    bar->menuEnchantCallback(nullptr);
    // The sound count runs on through the test, so one here means that the enchant tap alone
    // played it.
    EXPECT_EQ(sounds(32), 1);
    const std::string no = std::to_string(kGrill);
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"complete-ad " + no, "sell-ad " + no, "enchant " + no}));
}

TEST_F(ObjectStateBarTest, CookFastByEdition) {
    struct Case {
        const char* name;
        edition::Type edition;
        int held;
        bool muted;
        bool confirmation;  // the confirmation opened
        bool costLack;
        const char* call;  // the delegate call, "" none
    };
    // The stock is looked at before the muting: with none held, the cost-lack box opens even when
    // the confirmation is muted.
    const Case cases[] = {
        {"none held", edition::Korea, 0, false, false, true, ""},
        {"held, asks first", edition::Korea, 2, false, true, false, ""},
        {"held and muted", edition::Korea, 2, true, false, false, "cookfast 5006"},
        {"stand-alone, muted", edition::KoreaFree, 1, true, false, false, "cookfast 5006"},
        {"stand-alone, none held", edition::KoreaFree, 0, true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useEdition(c.edition);
        // The calls and both logs are shared by the rounds, and an entry left from one case would
        // answer for the next.
        delegate.calls.clear();
        TestDriver::clearJournal();
        SeamLog::getInstance()->clear();
        InvenItemManager::getInstance()->setNum(5006, 0, c.held);
        // Entry 4 is the "do not show again" setting of the cook fast confirmation; when it is
        // set, a held item is used without asking.
        ConfigManager::getInstance()->setNotSeeAgain(4, c.muted);
        ObjectStateBar* bar = show(cooking());
        bar->menuCookFastCallback(bar->getCookFastItem());
        TestDriver::step();
        EXPECT_EQ(bar->getCookFastItemNo(), 5006);
        EXPECT_EQ(TestDriver::journalContains("popup", "CookFastPopupLayer row 5802"), c.confirmation);
        EXPECT_EQ(TestDriver::journalContains("popup", "row 5901"), c.costLack);
        // An empty call in the table stands for no delegate call; otherwise the grill's number is
        // appended, as in "cookfast 5006" followed by that number.
        EXPECT_EQ(delegate.calls.empty() ? std::string() : delegate.calls[0],
                  *c.call ? std::string(c.call) + " " + std::to_string(kGrill) : std::string());
        EXPECT_EQ(sounds(32), 0) << "cook fast plays no sound of its own";
        // An open box belongs to the scene, so removing the bar alone would leave it for the next
        // round.
        if (BasePopupLayer* box = openBox()) box->removeFromParent();
        bar->removeFromParent();
    }
}

TEST_F(ObjectStateBarTest, ItemChoiceEditionsAskForTheItemThenConfirmOutsideEdition2) {
    // The Japanese edition goes straight to the delegate whether muted or not, since choosing the
    // item is already a question; the global one asks again unless muted.
    const struct {
        const char* name;
        edition::Type edition;
        bool muted;
        bool confirmation;
    } cases[] = {
        {"edition 2", edition::Japan, false, false},
        {"edition 2, muted", edition::Japan, true, false},
        {"edition 3", edition::Global, false, true},
        {"edition 3, muted", edition::Global, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useEdition(c.edition);
        delegate.calls.clear();
        FixedObjectCook* cook = cooking(540);
        ObjectStateBar* bar = show(cook);
        bar->menuCookFastCallback(bar->getCookFastItem());
        auto* choice = testsupport::findInRunningScene<CookFastItemSelectPopupLayerJp>();
        ASSERT_NE(choice, nullptr);
        // The remaining time is cut to whole seconds before it is handed to the popup, so the
        // expected value takes the same cast through long.
        EXPECT_EQ(choice->getRemainTime(),
                  static_cast<double>(static_cast<long>(cook->getProduceRemainTime())));
        if (GaugeBar* gauge = choice->getGauge()) {
            EXPECT_EQ(gauge->getMaxValue(), cook->getProduceTotalTime());
        }
        choice->removeFromParent();
        // The chosen item comes back as the tag of the tapped node.
        Node* chosen = Node::create();
        // 5007 differs from the default 5006, so the check below proves that the number comes from
        // the tag.
        chosen->setTag(5007);
        // One piece in stock keeps the cost-lack box out of this path.
        InvenItemManager::getInstance()->setNum(5007, 0, 1);
        ConfigManager::getInstance()->setNotSeeAgain(4, c.muted);
        bar->cookFastItemSelectCallback(chosen);
        EXPECT_EQ(bar->getCookFastItemNo(), 5007);
        CookFastPopupLayer* box = testsupport::findInRunningScene<CookFastPopupLayer>();
        EXPECT_EQ(box != nullptr, c.confirmation);
        const std::vector<std::string> straight{"cookfast 5007 " + std::to_string(kGrill)};
        EXPECT_EQ(delegate.calls, c.confirmation ? std::vector<std::string>{} : straight);
        if (box) {
            // The OK of this popup is the first callback, unlike the Yes of the plain confirmation
            // box, which is the second.
            box->menuCallback1(box->getButton1());
            EXPECT_EQ(delegate.calls, straight) << "OK spends the chosen item";
            // Gives the popup time to close, as the search in the next round would otherwise find
            // it again.
            TestDriver::advance(0.2f);
        }
        bar->removeFromParent();
    }
}

TEST_F(ObjectStateBarTest, UserPanelsOfHelpersAndPartTimers) {
    FixedObjectMaterial* field = dynamic_cast<FixedObjectMaterial*>(make(kField));
    // A helper is set on the field with a time from 10 seconds ago to 100 seconds ahead, which
    // makes isHelpUser true.
    field->setProduce(2, kNow - 30, kNow + 570, 2, "helper7", "Helper", kNow - 10, kNow + 100);
    ASSERT_TRUE(field->isHelpUser());
    ObjectStateBar* bar = show(field, false);
    ASSERT_NE(bar->getObjectInfo()->getUserPanel(), nullptr) << "a buddy's bar shows the panel too";
    bar->menuHelpUserCallback(nullptr);

    struct Case {
        int albaState;
        const char* user;
        int type;
        const char* reserved;
        bool panel;
    };
    // Types 0, 2 and 3 have a panel and 7 has none; the reserved text is filled for type 2 alone,
    // to see it passed on.
    const Case cases[] = {
        {0, "", 0, "", true}, {0, "", 2, "resv9", true}, {0, "", 3, "", true}, {0, "", 7, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* cook = dynamic_cast<FixedObjectCook*>(make(kGrill));
        cook->setProduce(1, 0, 0, c.albaState, c.user, "", 0, 0, c.type, c.reserved, 0, 0);
        ObjectStateBar* b = show(cook);
        EXPECT_EQ(b->getObjectInfo()->getUserPanel() != nullptr, c.panel);
        if (c.panel) b->menuAlbaTypeCallback(nullptr);
        b->removeFromParent();
    }
    // The type and the reserved text are joined by a space, so an empty reserved text leaves the
    // entry ending in one.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"profile helper7", "albatype 0 ", "albatype 2 resv9",
                                                        "albatype 3 "}));
    // One sound for the helper's panel and three for the part-time panels; type 7 is never tapped.
    EXPECT_EQ(sounds(32), 4);
}

TEST_F(ObjectStateBarTest, TimeLimitedObjectCountsDown) {
    FixedObject* plain = make(kTable);
    EXPECT_FALSE(show(plain)->getObjectInfo()->getTimeLimitLabel()->isVisible());
    FixedObject* limited = make(kBalloon);
    limited->setEndTime(kNow + 3 * 86400);
    // Gives the object its remaining time before the bar is built from it.
    limited->process(static_cast<long>(kNow));
    ObjectStateBar* bar = show(limited);
    Label* label = bar->getObjectInfo()->getTimeLimitLabel();
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), timeStr_simple(static_cast<long>(limited->getRemainTime())));
    const std::string before = label->getString();
    // Two of the three days pass in steps of an hour, leaving about one day.
    TestDriver::advance(2 * 86400, 3600);
    limited->process(static_cast<long>(Clock::now()));
    TestDriver::step();
    // Without this, a label that never changed could only be caught by the comparison with the
    // object's own time.
    EXPECT_NE(label->getString(), before);
    EXPECT_EQ(label->getString(), timeStr_simple(static_cast<long>(limited->getRemainTime())));
}

TEST_F(ObjectStateBarTest, JapaneseNameOnlyForCookStations) {
    useEdition(edition::Japan);
    // The name label exists for the keep as well, but stays empty in this edition.
    EXPECT_EQ(show(make(kBurgerKeep))->getObjectInfo()->getNameLabel()->getString(), "");
    EXPECT_EQ(show(make(kGrill))->getObjectInfo()->getNameLabel()->getString(),
              DataDB::getInstance()->getObjectPropertyData(kGrill)->getName());
}

TEST_F(ObjectStateBarTest, TutorialArrowOnTheInstantButton) {
    ObjectStateBar* bar = show(growing());
    bar->focusInstantlyComplete();
    ASSERT_NE(bar->getFocusArrow(), nullptr);
    EXPECT_EQ(bar->getFocusArrow()->getParent(), bar);
    // A second call while the arrow is up must not add it to the bar again.
    bar->focusInstantlyComplete();
    int arrows = 0;
    for (Node* c : bar->getChildren()) arrows += c == bar->getFocusArrow();
    EXPECT_EQ(arrows, 1);
    bar->menuInstantlyCompleteCallback(nullptr);
    EXPECT_EQ(bar->getFocusArrow(), nullptr) << "the tap takes the arrow away";
    // An idle grill has no instant button to point at, so the call has to do nothing.
    ObjectStateBar* idle = show(idleCook());
    idle->focusInstantlyComplete();
    EXPECT_EQ(idle->getFocusArrow(), nullptr) << "no instant button, no arrow";
}

// Screenshots of three bars, each checked by probes of its frames' colours.
TEST_F(ObjectStateBarTest, Screenshots) {
    // The cooking bar draws the item table with its stock, so a number is set before that bar is
    // built.
    InvenItemManager::getInstance()->setNum(5006, 0, 3);
    addArea(1);
    struct Shot {
        const char* name;
        FixedObject* object;
    };
    FixedObjectKeep* keep = stocked(20, 30);
    const Shot shots[] = {
        {"statebar_cooking", cooking()}, {"statebar_field", growing()}, {"statebar_keep", keep}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ObjectStateBar* bar = show(s.object);
        bar->setPosition(Vec2(960, 200));
        screenshot(s.name);
        // Created with new and never handed to the pool, so the test owns the image and releases
        // it at the end of the round.
        auto* image = new Image();
        ASSERT_TRUE(image->initWithImageFile(screenshotPath(s.name)));
        const Size win(image->getWidth(), image->getHeight());
        auto pixel = [&](const Vec2& world) {
            const Color4B p =
                image->getPixel(static_cast<int>(world.x), static_cast<int>(win.height - 1 - world.y));
            return Color3B(p.r, p.g, p.b);
        };
        // Takes the point as fractions of the node's size, so (0.97, 0.3) on the 927 by 132 bar is
        // about (899, 40) in its own coordinates.
        auto node = [&](Node* n, float fx, float fy) {
            const Size cs = n->getContentSize();
            return pixel(n->convertToWorldSpace(Vec2(cs.width * fx, cs.height * fy)));
        };
        // The bar's table: its border at the left edge and its fill at the right middle.
        const Color3B table = node(bar, 0.97f, 0.3f);
        EXPECT_NE(table, Color3B(0, 0, 0));
        // The keep has no instant button, so its sell button is probed instead.
        if (MenuItem* b = bar->getInstantItem() ? bar->getInstantItem() : bar->getSellItem()) {
            const Color3B onButton = node(b, 0.9f, 0.5f);
            EXPECT_NE(onButton, table) << "the button stands above the bar";
            // The button's lower edge may lie at most one unit above the bar's top at 332, so no
            // gap opens between them.
            EXPECT_LT(b->convertToWorldSpace(Vec2::ZERO).y, 200 + 132 + 1);
        }
        const Color3B icon = node(bar->getObjectInfo(), 0.5f, 0.5f);
        EXPECT_NE(icon, table) << "the object's icon lies on the table";
        // The keep's bar has no time widget, so this probe is for the grill and the field.
        if (bar->getTimeInfo()) {
            EXPECT_NE(node(bar->getTimeInfo(), 0.5f, 0.5f), table) << "the time icon";
        }
        // World y 482, which is 150 above the bar's top edge.
        const Color3B above = pixel(Vec2(960, 200 + 132 + 150));
        EXPECT_NE(above, table) << "nothing of the table above the bar";
        image->release();
        bar->removeFromParent();
    }
}

}  // namespace
