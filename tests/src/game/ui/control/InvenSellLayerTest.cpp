// The four inventory sell windows on sample rows against the loopback game server: held count and
// maximum, the count and total rows, each kind's request body, the accepted sale taking the units
// out and paying, selling out (removed, or kept at 0 for a material), refused replies changing
// nothing, units of one object kind told apart by end time, the material tutorial arrow, and a
// screenshot.
#include <functional>
#include <string>

#include "ShopWindowFixture.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/text/Label.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/control/InvenSellLayer.h"
#include "support/Retained.h"

using namespace engine;

namespace {

// End time shared by the timed kinds: it picks the unit in the inventory, is passed to the window,
// and is expected back in the request body.
constexpr long kEnd = 1700086400;

// One kind of window on a sample row: background 102 (500 gold), costume 11002 (500 gold), material
// 3 (3 gold, untimed), object 110010101 (its property 110010100 sells for 50 gold).
struct Kind {
    const char* name;
    int no;
    long end;
    int price;
    const char* script;
    // The three keys are the names under which this kind's script expects the unit's number, the
    // count sold and the end time.
    const char* noKey;
    const char* countKey;
    const char* timeKey;  // null for the untimed material
    // Whether the unit's record stays in the inventory with a count of 0 after the last one is
    // sold, instead of being removed.
    bool keptAtZero;
    // A function and not a pointer, so that the manager is fetched when a test runs and not while
    // this static table is being built.
    std::function<InvenUnitManager*()> inventory;
    std::function<InvenSellLayer*(long end)> create;
};

// Some tests pick a kind by its index (0 background, 1 employee, 2 material, 3 object), so a new
// row belongs at the end.
const Kind kKinds[] = {
    {"background", 102, kEnd, 500, "13_bgimg_sell.php", "bgimg_no", "count", "limit_time", false,
     [] { return InvenBackgroundManager::getInstance(); },
     [](long end) { return BackgroundSellLayer::create(102, end); }},
    {"employee", 11002, kEnd, 500, "13_costume_sell.php", "costume_no", "count", "limit_time", false,
     [] { return InvenEmployeeManager::getInstance(); },
     [](long end) { return EmployeeSellLayer::create(11002, end); }},
    {"material", 3, 0, 3, "15_sell_ingredient.php", "obj_no", "obj_count", nullptr, true,
     [] { return InvenMaterialManager::getInstance(); }, [](long) { return MaterialSellLayer::create(3); }},
    {"object", 110010101, kEnd, 50, "15_sell_object_inven.php", "obj_no", "obj_count", "obj_time", false,
     [] { return InvenObjectManager::getInstance(); },
     [](long end) { return ObjectSellLayer::create(110010101, end); }},
};

class InvenSellLayerTest : public ShopWindowFixture {
protected:
    // The held count is set before the window is created, because the window takes its maximum
    // from it. The material's end is 0, and its create function ignores the argument.
    InvenSellLayer* open(const Kind& k, int held) {
        k.inventory()->setNum(k.no, k.end, held);
        return show(k.create(k.end));
    }
    static std::string text(const char* key) { return DownDic::getInstance()->get(key); }
};

TEST_F(InvenSellLayerTest, HeldCountIsTheMaximumAndRowsFollowTheQuantity) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        InvenSellLayer* w = open(k, 5);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getMax(), 5);
        EXPECT_EQ(w->getUnitPrice(), k.price);
        EXPECT_EQ(w->getHeldRow()->getString(), text("control_curr_num") + " 5");
        EXPECT_EQ(w->getCountRow()->getString(), text("control_sell_num") + " 0");
        EXPECT_EQ(barText(w->getUnitPriceBar()), commifyStr(k.price));
        EXPECT_EQ(barText(w->getTotalBar()), "0");
        // Seven taps with five held: the last two must change nothing.
        for (int i = 0; i < 7; ++i) tap(w->getPlusArrow());
        EXPECT_EQ(w->getCount(), 5);  // the plus arrow stops at the count held
        choose(w, 3);
        EXPECT_EQ(w->getCountRow()->getString(), text("control_sell_num") + " 3");
        // For the background this is 3 x 500, shown as 1,500; for the material it is 3 x 3, shown
        // as 9.
        EXPECT_EQ(barText(w->getTotalBar()), commifyStr(3 * k.price));
        w->removeFromParent();
    }
}

TEST_F(InvenSellLayerTest, AcceptedSaleTakesTheUnitsOutPaysAndCloses) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // The journal is cleared for each kind, so that the sound count below covers this sale
        // alone.
        TestDriver::clearJournal();
        PlayerUser::getInstance()->setGold(1000);
        InvenSellLayer* w = open(k, 5);
        Retained<InvenSellLayer> keep(w);  // the reply closes it
        choose(w, 3);
        server->hold();  // the reply may not come within the tap's frames
        tap(w->getConfirmItem());
        EXPECT_EQ(sounds(37), 1);
        EXPECT_EQ(k.inventory()->getNum(k.no, k.end), 5);  // nothing changes before the reply
        // The held reply is let go first, and pump then lets it be handled; the checks on
        // inventory and gold depend on both.
        server->release();
        pump();
        ASSERT_EQ(bodies(k.script).size(), 1u);
        const Json::Value body = bodies(k.script)[0];
        EXPECT_EQ(body[k.noKey].asInt(), k.no);
        EXPECT_EQ(body[k.countKey].asInt(), 3);
        if (k.timeKey) {
            EXPECT_EQ(body[k.timeKey].asInt64(), kEnd);
        } else {
            // The exact size shows that no end time is sent for a material, under whatever key.
            EXPECT_EQ(body.size(), 4u);  // user_id, session, obj_no, obj_count
        }
        EXPECT_EQ(k.inventory()->getNum(k.no, k.end), 2);
        // Starting from 1000, three units bring the gold to 2500 for a background or costume, 1009
        // for the material and 1150 for the object.
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000 + 3 * k.price);
        EXPECT_EQ(w->getParent(), nullptr);
    }
}

TEST_F(InvenSellLayerTest, SellingOutRemovesTheUnitButAMaterialStaysAtZero) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        InvenSellLayer* w = open(k, 4);
        choose(w, 4);
        tap(w->getConfirmItem());
        pump();
        // The record itself is fetched, not its count, because a removed unit and one kept at 0
        // differ only there. The window is not touched after the pump, as the accepted reply
        // closes it.
        InvenUnit* unit = k.inventory()->get(k.no, k.end);
        if (k.keptAtZero) {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->getNum(), 0);
        } else {
            EXPECT_EQ(unit, nullptr);
        }
    }
}

TEST_F(InvenSellLayerTest, RefusedOrMissingResultChangesNothing) {
    // A result of "23" is a refusal that shows popup row 23; a null value stands for a reply
    // without a result, which shows row 1.
    struct Reply {
        Json::Value result;
        int popupRow;
    } replies[] = {{Json::Value("23"), 23}, {Json::Value(), 1}};
    for (const Reply& r : replies) {
        answerResult(r.result);
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(k.name);
            TestDriver::clearJournal();
            // Gold and held count are set afresh for each kind, so any payment or removal would
            // show against 1000 and 5.
            PlayerUser::getInstance()->setGold(1000);
            InvenSellLayer* w = open(k, 5);
            choose(w, 2);
            tap(w->getConfirmItem());
            pump();
            EXPECT_EQ(popupsShown(r.popupRow), 1);
            EXPECT_EQ(k.inventory()->getNum(k.no, k.end), 5);
            EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);
            // A refused sale leaves the window open, so the test takes it off the scene itself
            // before the next kind.
            EXPECT_TRUE(onScene(w));
            w->removeFromParent();
        }
    }
}

TEST_F(InvenSellLayerTest, WindowTakenOffTheSceneStillHandlesItsReply) {
    const Kind& k = kKinds[0];
    PlayerUser::getInstance()->setGold(0);
    InvenSellLayer* w = open(k, 5);
    choose(w, 2);
    server->hold();  // the sale stays in the air until the window is off the scene
    tap(w->getConfirmItem());
    // From here on w must not be used, since it may be deleted once the reply is handled; the
    // checks read only the inventory and the player.
    w->removeFromParent();  // the window's last owner but the request
    server->release();
    pump();
    EXPECT_EQ(k.inventory()->getNum(k.no, k.end), 3);
    // Two backgrounds at 500 each, from 0 gold.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);
}

TEST_F(InvenSellLayerTest, UnitsOfOneObjectKindAreSoldApartByEndTime) {
    const Kind& object = kKinds[3];
    InvenObjectManager* inventory = InvenObjectManager::getInstance();
    inventory->setNum(object.no, kEnd, 2);
    // Same object number, one hour later: only the end time tells the two units apart, and the
    // different counts show which one the window took.
    inventory->setNum(object.no, kEnd + 3600, 6);
    // The window is created directly, because open() would use the end time from the table and
    // overwrite that unit's count.
    InvenSellLayer* w = show(ObjectSellLayer::create(object.no, kEnd + 3600));
    EXPECT_EQ(w->getMax(), 6);
    choose(w, 6);
    tap(w->getConfirmItem());
    pump();
    EXPECT_EQ(inventory->get(object.no, kEnd + 3600), nullptr);
    EXPECT_EQ(inventory->getNum(object.no, kEnd), 2);
    EXPECT_EQ(bodies(object.script)[0][object.timeKey].asInt64(), kEnd + 3600);
}

TEST_F(InvenSellLayerTest, NothingHeldNothingToSell) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // A known unit with none held still opens its window, with a maximum of 0. The unknown
        // numbers after the loop differ: create returns null for them.
        InvenSellLayer* w = open(k, 0);
        EXPECT_EQ(w->getMax(), 0);
        tap(w->getPlusArrow());
        EXPECT_EQ(w->getCount(), 0);
        EXPECT_FALSE(w->getConfirmItem()->isEnabled());
        w->removeFromParent();
    }
    EXPECT_EQ(BackgroundSellLayer::create(99999, 0), nullptr);
    EXPECT_EQ(EmployeeSellLayer::create(99999, 0), nullptr);
    EXPECT_EQ(MaterialSellLayer::create(99999), nullptr);
    EXPECT_EQ(ObjectSellLayer::create(99999, 0), nullptr);
}

TEST_F(InvenSellLayerTest, MaterialWindowStartsTheTutorialWhenAsked) {
    // Opened before the tutorial is set, this window shows that the arrow is not there by default.
    InvenSellLayer* plain = open(kKinds[2], 5);
    EXPECT_EQ(plain->getQuantityFocusArrow(), nullptr);
    plain->removeFromParent();

    useEdition(edition::Global);
    LevelMissionTutorialManager::getInstance()->setNo(110002);  // asks to focus the material sale
    // Checks the setup before the window opens, so that a missing arrow below can only come from
    // the window.
    ASSERT_TRUE(LevelMissionTutorialManager::getInstance()->isFocusMaterialSell());
    InvenSellLayer* w = open(kKinds[2], 5);
    EXPECT_NE(w->getQuantityFocusArrow(), nullptr);
    tap(w->getPlusArrow());
    EXPECT_EQ(w->getQuantityFocusArrow(), nullptr);
    EXPECT_NE(w->getConfirmFocusArrow(), nullptr);
    // The other kinds never start it.
    InvenSellLayer* background = open(kKinds[0], 5);
    EXPECT_EQ(background->getQuantityFocusArrow(), nullptr);
}

TEST_F(InvenSellLayerTest, ScreenshotShowsTheWindow) {
    const Kind& k = kKinds[1];
    CostumeData* row = DataDB::getInstance()->getCostumeData(k.no);
    ASSERT_NE(row, nullptr);
    // The icon file has to exist before the window is opened, as the window loads it from this
    // path. A plain colour makes its pixels easy to recognise.
    writeIcon(row->getIconFullPath(), 180, 180, Color4B(230, 60, 160, 255));
    InvenSellLayer* w = open(k, 8);
    choose(w, 2);
    screenshot("employee_sell");
    const Rect t = w->getTableRect();
    // The table's origin is in the window's space and pixels are read in world space. The offsets
    // below count from the table's lower left corner, with the icon's centre 183 across and 280
    // below the top.
    const Vec2 origin = w->convertToWorldSpace(t.origin);
    EXPECT_EQ(TestDriver::pixelAt(origin + Vec2(183, t.size.height - 280)), Color4B(230, 60, 160, 255));
    // The icon frame shows around the icon (242 against 180).
    const Color4B frameEdge = TestDriver::pixelAt(origin + Vec2(183 - 115, t.size.height - 280));
    EXPECT_NE(frameEdge, Color4B(230, 60, 160, 255));
    EXPECT_NE(frameEdge, TestDriver::pixelAt(origin + Vec2(183 - 135, t.size.height - 280)));
    // 2 chosen out of 8 held puts the thumb at a quarter of the track.
    expectThumbAt(w, 2.0f / 8);
}

}  // namespace
