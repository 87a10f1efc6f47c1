// The staff upgrade popup: the next step and its two prices, the last step's coming-soon view, prices
// by kind (ruby and hearts ask first, another lacking price opens the cost-lack box, a held one goes at
// once), each button reaching only its own callback, and the glow's armature held while a popup exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"
#include "game/manager/InvenItemManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/StaffUpgradePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Staff 8301 upgrades to 8302 for 20,000 gold or 30 ruby; 8302 is the last step; 8303 costs hearts or
// item 7001; 8304's next object has no rows; 8305 has no upgrade row; 8306 has a long name.
const char* kStaffSql = R"SQL(
CREATE TABLE t_staff_upgrade (no INTEGER PRIMARY KEY, upgrade_group INTEGER, level INTEGER, description TEXT,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER, cost_type_2 INTEGER, cost_no_2 INTEGER,
    cost_count_2 INTEGER, next_object_no INTEGER);
INSERT INTO t_staff_upgrade VALUES (8301, 1, 1, 'Cooks ten percent faster', 2, 0, 20000, 4, 0, 30, 8302),
    (8302, 1, 2, 'The best cook', 0, 0, 0, 0, 0, 0, 0),
    (8303, 2, 1, 'Hearts or spoons', 10, 5003, 5, 10, 7001, 2, 8302),
    (8304, 3, 1, 'Nowhere', 2, 0, 10, 2, 0, 10, 8399),
    (8306, 4, 1, 'Long', 2, 0, 10, 4, 0, 10, 8302);
INSERT INTO t_object VALUES (8301, 8301, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (8302, 8302, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (8303, 8303, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (8304, 8304, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (8305, 8305, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0),
    (8306, 8306, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0);
INSERT INTO t_object_property (no, name, type, function_type, fixed_type) VALUES (8301, 'cook', 83, 9, 8),
    (8302, 'head cook', 83, 9, 8), (8303, 'baker', 83, 9, 8), (8304, 'waiter', 83, 9, 8),
    (8305, 'porter', 83, 9, 8),
    (8306, 'a cook whose name is so long that no column of the popup could ever hold it on one line', 83, 9, 8);
INSERT INTO t_popup VALUES (5202, 0, 'Ruby', 'Spend %s ruby?', '', 'no', 'yes', 0, 0, 0),
    (5203, 0, 'Hearts', 'Spend %s hearts?', '', 'no', 'yes', 0, 0, 0);
INSERT INTO t_item VALUES (5003, 'heart', 1, 0, 0, 0, 0, 'item_5003.png');
INSERT INTO t_sound VALUES (40, 'sound/effect/upgrade.ogg');
)SQL";

// The smallest armature that can serve as the glow: one bone with one picture and a looping "play"
// movement that moves no bone.
const char* kEffectJson =
    "{\"armature_data\": [{\"name\": \"Manager_Effect\", \"bone_data\": [{\"name\": \"glow\", \"x\": 0, "
    "\"y\": 0, \"z\": 0, \"display_data\": [{\"name\": \"Manager_Effect_glow.png\"}]}]}], "
    "\"animation_data\": [{\"name\": \"Manager_Effect\", \"mov_data\": [{\"name\": \"play\", \"dr\": 20, "
    "\"lp\": true, \"to\": 0, \"mov_bone_data\": []}]}]}";

// The fixture creates staff objects, opens popups whose callbacks write down what was reached, and
// finds the box a tap has opened. Tests read the outcome from calls, popups and the scene's
// children.
class StaffUpgradePopupTest : public popuptest::PopupFixture {
protected:
    // Rows and both kinds of armature file are in place before a test creates an object or a
    // popup, since these load them by name.
    void SetUp() override {
        PopupFixture::SetUp();
        gametest::execDataSql(objecttest::objectTablesSql() + kStaffSql);
        popuptest::writeObjectArmature();
        objecttest::writeDownload(std::string("code_fix/ui/") + StaffUpgradePopupLayer::kEffectFile,
                                  kEffectJson);
    }
    // The staff objects are released before the base fixture is taken down, while what it set up
    // is still there.
    void TearDown() override {
        for (Ref* r : held) r->release();
        PopupFixture::TearDown();
    }
    // The object is retained for the rest of the test, so popups can point to it whatever they
    // hold themselves. ASSERT cannot be used in a function that returns a value, so a failure is
    // recorded and null is returned, which the popup's create turns into a null popup.
    FixedObject* staff(int no) {
        FixedObject* o = FixedObjectFactory::create(no, 1, false, 0);
        EXPECT_NE(o, nullptr) << no;
        if (o) {
            o->retain();
            held.push_back(o);
        }
        return o;
    }
    // Each callback records its own number and the popup it was given. Both capture the fixture,
    // so they are valid only as long as the test runs.
    StaffUpgradePopupLayer* open(int no) {
        return StaffUpgradePopupLayer::create(
            staff(no),
            [this](Ref* p) {
                calls.push_back("1");
                popups.push_back(p);
            },
            [this](Ref* p) {
                calls.push_back("2");
                popups.push_back(p);
            });
    }
    // The loop keeps the last match, so of several boxes the one latest in the scene's child order
    // is returned, and null if there is none.
    BasePopupLayer* topBox() {
        BasePopupLayer* top = nullptr;
        for (Node* c : scene->getChildren())
            if (auto* b = dynamic_cast<BasePopupLayer*>(c)) top = b;
        return top;
    }
    static std::string text(Node* popup, const char* name) {
        auto* l = dynamic_cast<Label*>(popup->getChildByName(name));
        return l ? l->getString() : "<none>";
    }
    static bool effectLoaded() {
        return ArmatureDataManager::getInstance()->isArmatureFileLoaded(
            DownFileUtils::getInstance()->getUiPath(StaffUpgradePopupLayer::kEffectFile));
    }
    // Holds one reference for each object made by staff(); the newest is at the back, which the
    // yes/no test uses to find the object of its latest popup.
    std::vector<Ref*> held;
    std::vector<std::string> calls;
    // These pointers are not retained, so a test may dereference one only while it keeps the popup
    // alive itself.
    std::vector<Ref*> popups;
};

// The current step stands 250 left of the table's middle and the next one 250 right, and each buy
// button shares its x with one of them.
TEST_F(StaffUpgradePopupTest, TheNextStepWithItsTwoPrices) {
    StaffUpgradePopupLayer* p = show(open(8301));
    ASSERT_NE(p, nullptr);
    const Rect t = p->getTableRect();
    const float midX = t.getMidX();
    EXPECT_EQ(text(p, "current_name"), "cook");
    EXPECT_EQ(text(p, "next_name"), "head cook");
    EXPECT_EQ(text(p, "step_desc"), "Cooks ten percent faster");
    EXPECT_EQ(p->getChildByName("current_name")->getPosition(), Vec2(midX - 250, t.origin.y + 568));
    EXPECT_EQ(p->getChildByName("next_icon")->getPosition(), Vec2(midX + 250, t.origin.y + 396));
    // The bounding box includes the scale, so this checks the height as shown, whatever the
    // picture's own size.
    EXPECT_FLOAT_EQ(p->getChildByName("next_icon")->getBoundingBox().size.height, 246);
    ASSERT_NE(p->getChildByName("effect"), nullptr) << "the glow behind the next object";
    // Nodes with a lower local order are drawn first, so the glow has to be below the picture or
    // it would cover it.
    EXPECT_LT(p->getChildByName("effect")->getLocalZOrder(),
              p->getChildByName("next_icon")->getLocalZOrder());
    EXPECT_EQ(p->getChildByName("coming_soon"), nullptr);
    ASSERT_NE(p->getButton1(), nullptr);
    ASSERT_NE(p->getButton2(), nullptr);
    EXPECT_EQ(p->getButton1()->getPosition(), Vec2(midX - 250, t.origin.y + 115));
    EXPECT_EQ(p->getButton2()->getPosition(), Vec2(midX + 250, t.origin.y + 115));
}

TEST_F(StaffUpgradePopupTest, TheLastStepShowsComingSoonAndNoButton) {
    const struct {
        int edition;
        TextHAlignment align;
    } cases[] = {{edition::Korea, TextHAlignment::CENTER},
                 {edition::Japan, TextHAlignment::LEFT},
                 {edition::Global, TextHAlignment::CENTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is set before the popup is opened, because the label's alignment is checked
        // on the finished popup. Only the Japanese edition aligns the text to the left.
        edition::set(c.edition);
        StaffUpgradePopupLayer* p = open(8302);
        ASSERT_NE(p, nullptr);
        const Rect t = p->getTableRect();
        EXPECT_EQ(text(p, "next_name"), "???");
        ASSERT_NE(p->getChildByName("coming_soon"), nullptr);
        EXPECT_FLOAT_EQ(p->getChildByName("coming_soon")->getBoundingBox().size.height, 246);
        auto* max = dynamic_cast<Label*>(p->getChildByName("max_desc"));
        ASSERT_NE(max, nullptr);
        EXPECT_EQ(max->getHorizontalAlignment(), c.align);
        // The label has a fixed width, 112 less than the table's, so a long description breaks
        // into rows inside the table.
        EXPECT_FLOAT_EQ(max->getDimensions().width, t.size.width - 112);
        EXPECT_EQ(max->getPosition(), Vec2(t.getMidX(), t.origin.y + 115));
        EXPECT_EQ(p->getButton1(), nullptr);
        EXPECT_EQ(p->getButton2(), nullptr);
        EXPECT_EQ(p->getChildByName("effect"), nullptr);
    }
}

TEST_F(StaffUpgradePopupTest, ALongNameIsScaledTo400) {
    StaffUpgradePopupLayer* p = open(8306);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getChildByName("current_name")->getBoundingBox().size.width, 400);
    // 400 is a limit, not a target: the next step's "head cook" is narrower and must not be
    // stretched to it.
    Node* shortName = p->getChildByName("next_name");
    EXPECT_FLOAT_EQ(shortName->getScaleX(), 1) << "a short name keeps its size";
}

// A tap on a price ends in one of three ways: a question, a cost-lack box, or the callback at
// once. Only the last closes the popup; in the other two it stays open behind the box.
TEST_F(StaffUpgradePopupTest, PricesByKind) {
    struct Case {
        const char* name;
        int object, button, gold, ruby, hearts, spoons;
        int confirmRow;    // the yes/no box asked, 0 none
        int lackRow;       // the cost-lack box, 0 none
        const char* call;  // the callback reached at once, "" none
        const char* message;
    };
    // For 8301, button 1 costs 20,000 gold: with 100 held box 22 opens, with exactly 20,000
    // callback 1 runs. For 8303, button 2 costs two of item 7001: one held opens box 5901, two are
    // enough. Ruby and hearts ask even when none are held, so the question comes before any check
    // of the amount.
    const Case cases[] = {
        {"ruby held", 8301, 2, 0, 100, 0, 0, 5202, 0, "", "Spend 30 ruby?"},
        {"ruby short still asks", 8301, 2, 0, 0, 0, 0, 5202, 0, "", "Spend 30 ruby?"},
        {"hearts", 8303, 1, 0, 0, 0, 0, 5203, 0, "", "Spend 5 hearts?"},
        {"gold short", 8301, 1, 100, 0, 0, 0, 0, 22, "", ""},
        {"gold held", 8301, 1, 20000, 0, 0, 0, 0, 0, "1", ""},
        {"item short", 8303, 2, 0, 0, 0, 1, 0, 5901, "", ""},
        {"item held", 8303, 2, 0, 0, 0, 2, 0, 0, "2", ""},
    };
    // Box 5901 reports a lacking item, and its row is added here because only this test reaches
    // it.
    gametest::execDataSql(
        "INSERT INTO t_popup VALUES (5901, 0, 'No item', 'You need %s', '', 'ok', '', 0, 0, 0);");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        TestDriver::clearJournal();
        // All four amounts are set in each case, so nothing held in one case can pay for the next.
        PlayerUser::getInstance()->setGold(c.gold);
        PlayerUser::getInstance()->setRuby(c.ruby);
        InvenItemManager::getInstance()->setNum(5003, 0, c.hearts);
        InvenItemManager::getInstance()->setNum(7001, 0, c.spoons);
        StaffUpgradePopupLayer* p = show(open(c.object));
        ASSERT_NE(p, nullptr);
        // In the cases that reach a callback the popup closes itself, and it is still read and
        // removed afterwards.
        p->retain();
        TestDriver::tap(centreOf(c.button == 1 ? p->getButton1() : p->getButton2()));
        TestDriver::advance(0.2f);
        BasePopupLayer* box = topBox();
        // The confirmation is a yes/no box of the row's texts, the cost-lack box names its row.
        const int shown = box ? box->getPopupNo() : 0;
        EXPECT_EQ(shown, c.lackRow);
        // The confirm row counts only as zero or not here. Which of the two rows was used shows in
        // the message below, where the price replaces %s: "Spend 30 ruby?" or "Spend 5 hearts?".
        EXPECT_EQ(box != nullptr, c.confirmRow || c.lackRow);
        if (c.confirmRow) {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMsgLabel()->getString(), c.message);
            EXPECT_EQ(popuptest::count("audio", "button.ogg"), 1) << "sound 32 with the box";
        }
        // An empty call means that neither callback may have run, so the expected list is empty
        // and not a list with one empty string.
        EXPECT_EQ(calls, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        EXPECT_EQ(p->getParent() != nullptr, !*c.call) << "carried out: closed";
        // A box left in the scene would be found by topBox() in the next case.
        if (box) box->removeFromParent();
        p->removeFromParent();
        p->release();
    }
}

// Both answers close the box. Only yes goes on to the callback, the upgrade sound and the closing
// of the popup itself.
TEST_F(StaffUpgradePopupTest, YesCarriesOutAndClosesNoClosesOnlyTheBox) {
    PlayerUser::getInstance()->setRuby(100);
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        calls.clear();
        popups.clear();
        TestDriver::clearJournal();
        StaffUpgradePopupLayer* p = show(open(8301));
        p->retain();
        TestDriver::tap(centreOf(p->getButton2()));
        TestDriver::advance(0.2f);
        BasePopupLayer* box = topBox();
        ASSERT_NE(box, nullptr);
        // The box is taken out of the scene by the tap, so it is retained until its parent has
        // been checked.
        box->retain();
        // The row's texts are 'no' and 'yes' in that order, so the first button declines and the
        // second accepts.
        TestDriver::tap(centreOf(yes ? box->getButton2() : box->getButton1()));
        TestDriver::advance(0.2f);
        EXPECT_EQ(box->getParent(), nullptr);
        box->release();
        EXPECT_EQ(p->getParent() != nullptr, !yes);
        EXPECT_EQ(calls, yes ? std::vector<std::string>{"2"} : std::vector<std::string>{});
        if (yes) {
            // The size is asserted first, because the next lines index the list and would read
            // past its end if it were empty.
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0], p) << "the callback gets the popup";
            // The object reached through the popup must be the one this pass created, which is the
            // last in held.
            EXPECT_EQ(static_cast<StaffUpgradePopupLayer*>(popups[0])->getObject(), held.back());
            EXPECT_EQ(popuptest::count("audio", "upgrade.ogg"), 1);
        }
        p->removeFromParent();
        p->release();
    }
}

// The methods behind the yes answer are called directly, which leaves out the tap and the
// question, so only the link from each method to its callback is tested.
TEST_F(StaffUpgradePopupTest, EachButtonReachesOnlyItsOwnCallback) {
    PlayerUser::getInstance()->setGold(100000);
    PlayerUser::getInstance()->setRuby(100);
    StaffUpgradePopupLayer* p = show(open(8301));
    p->menuUpgradeCheckYesCallback1(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"1"});
    // The second method is tried on a new popup because the first one has been carried out. The
    // calls are not cleared in between, so the list also shows that the first callback did not run
    // again.
    p = show(open(8301));
    p->menuUpgradeCheckYesCallback2(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2"}));
    // Without callbacks the popup only closes, silently.
    TestDriver::clearJournal();
    // Null callbacks are allowed: the popup must check them before calling, and it still closes.
    StaffUpgradePopupLayer* bare = show(StaffUpgradePopupLayer::create(staff(8301), nullptr, nullptr));
    bare->retain();
    bare->menuUpgradeCheckYesCallback1(nullptr);
    TestDriver::advance(0.2f);
    EXPECT_EQ(bare->getParent(), nullptr);
    bare->release();
    EXPECT_EQ(popuptest::count("audio", "upgrade.ogg"), 0);
}

// The popup needs the staff object, its upgrade row and the rows of a next object that is named.
// 8304 names 8399, which has none; that differs from 8302, whose 0 means there is no next step.
TEST_F(StaffUpgradePopupTest, MissingRowsBuildNothing) {
    EXPECT_EQ(open(8305), nullptr) << "no upgrade row";
    EXPECT_EQ(open(8304), nullptr) << "the next object has no rows";
    EXPECT_EQ(StaffUpgradePopupLayer::create(nullptr, nullptr, nullptr), nullptr);
    // The armature must not stay loaded after a failed create, since no popup is left that could
    // give it back.
    EXPECT_FALSE(effectLoaded()) << "a popup that failed holds nothing";
}

TEST_F(StaffUpgradePopupTest, TheGlowsArmatureIsHeldWhileAPopupExists) {
    EXPECT_FALSE(effectLoaded());
    StaffUpgradePopupLayer* first = show(open(8301));
    // The last step's popup shows no glow but still counts as a holder: the armature stays loaded
    // when only this popup is left. The hold belongs to the popup, not to the glow node.
    StaffUpgradePopupLayer* second = show(open(8302));
    EXPECT_TRUE(effectLoaded());
    first->removeFromParent();
    TestDriver::step();
    EXPECT_TRUE(effectLoaded()) << "the second popup still holds it";
    second->removeFromParent();
    TestDriver::step();
    EXPECT_FALSE(effectLoaded()) << "gone with the last popup";
    // Opening once more after the release shows that the armature can be loaded again and is not
    // lost for good.
    show(open(8301));
    EXPECT_TRUE(effectLoaded()) << "held again by a new popup";
}

TEST_F(StaffUpgradePopupTest, ScreenshotOfBothViews) {
    popuptest::usePackagedTree();
    // The sample's staff pictures.
    gametest::execDataSql(
        "UPDATE t_object SET icon_resource = 'obj_icon/obj_830010100.png' WHERE no = 8301;"
        "UPDATE t_object SET icon_resource = 'obj_icon/obj_830020100.png' WHERE no = 8302;");
    PlayerUser::getInstance()->setRuby(100);
    // The pictures are changed in the rows before this, because the popup takes them over when it
    // is created.
    StaffUpgradePopupLayer* next = show(open(8301));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/staff_upgrade.png"));
    ASSERT_NE(next->getTitleLabel(), nullptr);
    // The title is compared with the dictionary's own entry, so the test does not depend on the
    // wording.
    EXPECT_EQ(next->getTitleLabel()->getString(), DownDic::getInstance()->get("staffupgrade_title"));
    popuptest::expectTextShows(next->getTitleLabel(), "the title");
    // The expected prices are those of row 8301, 20000 gold with its comma and 30 ruby.
    const struct {
        MenuItem* button;
        const char* price;
    } prices[] = {{next->getButton1(), "20,000"}, {next->getButton2(), "30"}};
    for (const auto& p : prices) {
        SCOPED_TRACE(p.price);
        ASSERT_NE(p.button, nullptr);
        popuptest::expectOnTop(p.button, "the buy button", 0.1f, 0.5f);
        // The price is a child of the button, so it is looked up there and not in the popup.
        auto* bar = dynamic_cast<CostInfoBar*>(p.button->getChildByName("price"));
        ASSERT_NE(bar, nullptr) << "the price on the button";
        Label* count = testsupport::findNode<Label>(bar);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), p.price);
        popuptest::expectTextShows(count, "the price");
    }
    popuptest::expectOnTop(next->getChildByName("next_icon"), "the next step's picture");
    // The first view is removed before the second is opened, so each screenshot shows one popup.
    next->removeFromParent();
    TestDriver::step();

    StaffUpgradePopupLayer* last = show(open(8302));
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/staff_upgrade_last.png"));
    popuptest::expectOnTop(last->getChildByName("coming_soon"), "the coming-soon mark");
}

}  // namespace
