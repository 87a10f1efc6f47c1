// The enchant window and its screens: the main screen per enchant level (rows, chance, cost buttons,
// the top-level sign, an object without a record), a lacking cost, the edition's text alignment, the
// select screen and a storage pick, the flow per opener against the loopback game server (exact
// bodies, accepted, failed and refused replies, a cost lacking at confirmation, skipping the
// animation), the window's sheets and armature files, and screenshots of the main and success screens.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "base/ui/Bar.h"
#include "common/CostInfoWidgets.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectEnchantScreens.h"
#include "game/ui/popup/ObjectEnchantCheckPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/network/FakeObjects.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

using namespace engine;

namespace {

// The wheat field's enchant chain of the sample data.
constexpr int kWheat = 110010100;     // level 0: gold 1000 or ruby 5, 90 %
// The number a successful reply gives for kWheat in the flow cases.
constexpr int kWheat1 = 110030100;    // level 1
constexpr int kWheat2 = 110040100;    // level 2: gold 4000 or ruby 20
constexpr int kWheat3 = 110050100;    // level 3: gold 8000, no second option
constexpr int kWheat4 = 110060100;    // level 4: no first option, ruby 80
constexpr int kWheat5 = 110070100;    // level 5, the top
constexpr int kNoRecord = 830010100;  // the chef: no enchant record
// The object of the store cases; its successor there is 510030100.
constexpr int kGrill = 510010100;

// What the owners were told.
struct Delegate final : ObjectEnchantDelegate {
    // One string per call, the opener's word first and the arguments after it, so a whole exchange
    // can be compared as a list.
    std::vector<std::string> calls;
    // What the farm and store calls hand back to the window. It has to be set before the reply
    // arrives, and the fixture's object list holds the reference, not this struct.
    FixedObject* replacement = nullptr;
    void farmObjectEnchantSuccess(ObjectEnchantLayer* w, FixedObject* o, int no, int state, int64_t start,
                                  int64_t end, int help) override {
        calls.push_back("farm " + std::to_string(o->getNo()) + " " + std::to_string(no) + " " +
                        std::to_string(state) + " " + std::to_string(start) + " " + std::to_string(end) +
                        " " + std::to_string(help));
        // The window relies on its owner for the new object. Without this call it would not get
        // the replacement that the flow test expects to find in it.
        w->setFarmObject(replacement);
    }
    void storeObjectEnchantSuccess(ObjectEnchantLayer* w, FixedObject* o, int no) override {
        calls.push_back("store " + std::to_string(o->getNo()) + " " + std::to_string(no));
        w->setStoreObject(replacement);
    }
    void invenObjectEnchantSuccess(ObjectEnchantLayer* w, InvenUnit* u, int no) override {
        // Recorded before the counts change, while the old unit still exists.
        calls.push_back("inven " + u->getId() + " " + std::to_string(no));
        InvenObjectManager* objects = InvenObjectManager::getInstance();
        // Number and end time are copied first, because taking away the last unit can destroy u.
        // Nothing may read u after the first addNum.
        const int oldNo = u->getNo();
        const long end = static_cast<long>(u->getEndTime());
        objects->addNum(oldNo, end, -1);
        // The end time is carried over, so the enchanted unit is found under the new number with
        // the old end time.
        objects->addNum(no, end, 1);
        w->setInvenObject(objects->get(no, end));
    }
};

// How the window was opened, which decides the script, the request's fields and the owner's call.
// None stands for a window opened without an object or an owner, where the unit is picked from
// storage.
enum class Opener { Farm, Store, Inven, None };

}  // namespace

// Gives each case a player who can pay, an empty object inventory, and a farm and a store area to
// place fake objects in. The windows are the real ones, and requests go to the fixture's loopback
// server, where answer() sets the reply. openMain() is the short way to the main screen through an
// inventory unit; the farm and store cases build their window themselves and pass it to open().
class ObjectEnchantLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Korea);
        // Puts the server's clock 1000 behind the device's, so a time sent or received without
        // conversion gives a different number and fails the flow test.
        ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) - 1000);
        now = static_cast<long>(Clock::now());
        player()->setGold(100000);
        player()->setRuby(1000);
        InvenObjectManager::getInstance()->clear();
        SeamLog::getInstance()->clear();
        farmArea = new FakeArea(1);
        storeArea = new FakeArea(2);
    }
    void TearDown() override {
        // The children are copied first, because removeFromParent changes the list being walked.
        for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            child->removeFromParent();
        // Lets the removed windows go before the fake objects and areas they may point to are
        // released.
        TestDriver::step();
        for (FakeObject* o : objects) o->release();
        farmArea->release();
        storeArea->release();
        ShopWindowFixture::TearDown();
    }
    static PlayerUser* player() { return PlayerUser::getInstance(); }
    // The new object starts with one reference, which TearDown releases through the objects list.
    // Its tile supplies x_no and y_no of the request.
    FakeObject* placed(Area* area, int no, Vec2 tile) {
        auto* o = new FakeObject();
        o->v = FakeObjectValues::of(area, no, 0, 0, 0);
        o->v.tile = tile;
        objects.push_back(o);
        return o;
    }
    // Takes a finished window, since each opener has its own create call. A null window is
    // recorded as a failure and passed back, so the caller has to check it.
    ObjectEnchantLayer* open(ObjectEnchantLayer* w) {
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // The unit has to be in the inventory before the window is made, because the window is given
    // the unit itself and not a number.
    ObjectEnchantLayer* openMain(int no) {
        InvenObjectManager::getInstance()->setNum(no, 0, 1);
        return open(
            ObjectEnchantLayer::createWithInvenObject(&owner, InvenObjectManager::getInstance()->get(no, 0)));
    }
    // Each script answers its own reply.
    void answer(const Json::Value& reply) {
        // The reply is captured by value, so it outlives the caller's temporary.
        server->setAnswer([reply](const std::string&, const Json::Value&) { return reply; });
    }
    static std::string shown(Label* label) { return label ? label->getString() : "<none>"; }
    // A null node counts as not visible, so a screen may either hide a widget or not build it at
    // all.
    static bool visible(Node* node) { return node && node->isVisible(); }
    template <class T>
    static int onSceneCount() {
        // Looks only at the direct children of the running scene, which is where the outcome
        // screens are placed.
        int n = 0;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }

    Delegate owner;
    // Holds the reference of each object made by placed(), released in TearDown after the windows
    // are gone.
    std::vector<FakeObject*> objects;
    FakeArea* farmArea = nullptr;
    FakeArea* storeArea = nullptr;
    // Device time at SetUp, the base for the end times of the units.
    long now = 0;
};

TEST_F(ObjectEnchantLayerTest, TheMainScreenShowsTheLevelChanceAndCostOptionsOfTheRecord) {
    // Between them the rows cover both buttons, either one alone, and neither. The top level shows
    // the max sign in place of the buttons, while an object without a record shows no button and
    // no sign.
    struct Case {
        int no, reached;
        bool chance, button1, button2, max;
        const char* chanceText;
    } cases[] = {
        {kWheat, 0, true, true, true, false, "90%"},   {kWheat2, 2, true, true, true, false, "70%"},
        {kWheat3, 3, true, true, false, false, "60%"}, {kWheat4, 4, true, false, true, false, "50%"},
        {kWheat5, 5, false, false, false, true, "0%"}, {kNoRecord, 0, false, false, false, false, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        ObjectEnchantLayer* w = openMain(c.no);
        ASSERT_NE(w, nullptr);
        // State 2 is the main screen; a window opened without an object starts in state 1, the
        // select screen.
        EXPECT_EQ(w->getState(), 2);
        EXPECT_FALSE(w->getSelectLayer()->isVisible());
        ObjectEnchantMainLayer* main = w->getMainLayer();
        ASSERT_TRUE(visible(main));
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(level);
            // A level has two rows, reached and not reached, and exactly one of them shows. For
            // kWheat2 the reached rows are levels 1 and 2, and levels 3 to 5 use the other kind.
            EXPECT_EQ(main->getLevelRow(level, true)->isVisible(), level <= c.reached);
            EXPECT_EQ(main->getLevelRow(level, false)->isVisible(), level > c.reached);
        }
        EXPECT_EQ(visible(main->getChanceTitleLabel()), c.chance);
        EXPECT_EQ(visible(main->getChanceGauge()), c.chance);
        EXPECT_EQ(visible(main->getBuyButton1()), c.button1);
        EXPECT_EQ(visible(main->getBuyButton2()), c.button2);
        EXPECT_EQ(visible(main->getMaxButton()), c.max);
        // The text is compared whether or not the label is visible, so the top level and the
        // missing record still have to read "0%".
        EXPECT_EQ(shown(main->getChanceLabel()), c.chanceText);
        EXPECT_FALSE(shown(main->getObjectNameLabel()).empty()) << "the name shows even without a record";
        EXPECT_NE(main->getIconSprite()->getSpriteFrame(), nullptr);
        // The picture is scaled to a height of 275 whatever its own size, with a tolerance of 1.
        EXPECT_NEAR(main->getIconSprite()->getBoundingBox().size.height, 275, 1);
        w->removeFromParent();
    }
    // The group's level descriptions on both rows, the name of the property.
    ObjectEnchantLayer* w = openMain(kWheat2);
    ObjectEnchantMainLayer* main = w->getMainLayer();
    // At level 2 this row and the one on the next line are both hidden, which shows that the texts
    // are filled in on both kinds of row.
    EXPECT_EQ(shown(main->getLevelDescLabel(1, false)), "생산량 +1개");
    EXPECT_EQ(shown(main->getLevelDescLabel(5, true)), "생산량 +5개");
    EXPECT_EQ(shown(main->getObjectNameLabel()), "밀밭 +2");
    EXPECT_EQ(main->getChanceGauge()->getValue(), 70);
    // The expected text comes from a bar built with the same cost: type 2 is gold and type 4 is
    // ruby, with the amount last.
    EXPECT_EQ(barText(main->getCostBar1()), barText(CostInfoBar::create(CostInfo(2, 0, 4000))));
    EXPECT_EQ(barText(main->getCostBar2()), barText(CostInfoBar::create(CostInfo(4, 0, 20))));
    // Makes sure barText depends on the amount; if it did not, the two comparisons above would
    // prove nothing.
    EXPECT_NE(barText(main->getCostBar1()), barText(CostInfoBar::create(CostInfo(2, 0, 0))));
}

// The price a cost button carries on its left stays clear of the button's own caption: the caption's
// white letters begin at least a letter's width right of the price, a four-digit one and a short one.
TEST_F(ObjectEnchantLayerTest, ACostButtonsPriceStaysClearOfItsCaption) {
    // This object has both buttons, with 4000 gold on the first and 20 ruby on the second.
    ObjectEnchantLayer* w = openMain(kWheat2);
    ASSERT_NE(w, nullptr);
    ObjectEnchantMainLayer* main = w->getMainLayer();
    const std::string dir = TestDriver::writablePath();
    for (auto [button, bar] :
         {std::pair<MenuItemSprite*, Node*>{main->getBuyButton1(), main->getCostBar1()},
          std::pair<MenuItemSprite*, Node*>{main->getBuyButton2(), main->getCostBar2()}}) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(bar, nullptr);
        // With the price hidden, white digits in it cannot be counted as letters of the caption.
        bar->setVisible(false);
        const testsupport::Ink letters = testsupport::Ink::where(button, dir + "button.png", [](Color4B c) {
            // Counts only nearly opaque, nearly white pixels, which leaves out the button's
            // coloured face.
            return c.a > 200 && c.r > 235 && c.g > 235 && c.b > 235;
        });
        // Shown again before the price is measured by itself.
        bar->setVisible(true);
        const testsupport::Ink price = testsupport::Ink::of(bar, dir + "price.png");
        // Without these minimum counts, a blank picture could pass the distance check with
        // meaningless edges.
        EXPECT_GT(letters.count(), 50) << "the caption's letters show";
        EXPECT_GT(price.count(), 50) << "the price shows";
        // The caption's leftmost letter pixel has to lie at least 30 to the right of the price's
        // rightmost one.
        EXPECT_GE(letters.left - price.right, 30) << barText(static_cast<CostInfoBar*>(bar));
    }
}

TEST_F(ObjectEnchantLayerTest, ALackingCostStaysDisabledUntilTheNextObjectIsShown) {
    // One gold short on the first option and exactly enough ruby on the second, so both sides of
    // the limit are tested.
    player()->setGold(999);
    player()->setRuby(5);
    ObjectEnchantLayer* w = openMain(kWheat);
    ObjectEnchantMainLayer* main = w->getMainLayer();
    EXPECT_FALSE(main->getBuyButton1()->isEnabled()) << "1000 gold asked, 999 held";
    EXPECT_TRUE(main->getBuyButton2()->isEnabled()) << "5 ruby asked, 5 held";
    player()->setGold(5000);
    // Gives the window a chance to react, so the next check shows that it does not follow the
    // player's gold by itself.
    TestDriver::step();
    EXPECT_FALSE(main->getBuyButton1()->isEnabled()) << "not refreshed by the player's amounts";
    // Showing an object compares the costs with the player's amounts again, even when the object
    // is the same one.
    main->setObject(kWheat);
    EXPECT_TRUE(main->getBuyButton1()->isEnabled());
}

TEST_F(ObjectEnchantLayerTest, WrappedTextsAreLeftAlignedInTheJapaneseEditionOnly) {
    for (edition::Type e : {edition::Japan, edition::Korea, edition::KoreaFree}) {
        SCOPED_TRACE(static_cast<int>(e));
        useEdition(e);
        const TextHAlignment expected = e == edition::Japan ? TextHAlignment::LEFT : TextHAlignment::CENTER;
        // Made after the edition is switched and never put on the scene, since only the labels'
        // settings are read.
        auto* success = ObjectEnchantSuccessLayer::create(kWheat, kWheat1);
        ASSERT_NE(success, nullptr);
        ASSERT_NE(success->getDescLabel(), nullptr);
        EXPECT_EQ(success->getDescLabel()->getHorizontalAlignment(), expected);
        EXPECT_EQ(success->getBeforeLabel()->getHorizontalAlignment(), expected);
        EXPECT_EQ(success->getNameLabel()->getHorizontalAlignment(), expected);
        auto* fail = ObjectEnchantFailLayer::create();
        ASSERT_NE(fail, nullptr);
        ASSERT_NE(fail->getBalloon(), nullptr);
        EXPECT_EQ(fail->getBalloon()->getLabel()->getHorizontalAlignment(), expected);
    }
}

TEST_F(ObjectEnchantLayerTest, TheSuccessScreenShowsTheStepTakenAndTheNewObject) {
    // The screens' pictures and armatures are the window's.
    ASSERT_NE(open(ObjectEnchantLayer::create()), nullptr);
    // The step from level 0 to level 1: the amounts read 10 before and 11 after, and the name is
    // the new object's.
    auto* success = ObjectEnchantSuccessLayer::create(kWheat, kWheat1);
    ASSERT_NE(success, nullptr);
    scene->addChild(success);
    EXPECT_EQ(shown(success->getDescLabel()), "밀밭이 +1로 강화되었습니다!");
    EXPECT_EQ(shown(success->getBeforeLabel()), "생산량 10개");
    EXPECT_EQ(shown(success->getAfterLabel()), "생산량 11개");
    EXPECT_EQ(shown(success->getNameLabel()), "밀밭 +1");
    ASSERT_NE(success->getIcon(), nullptr);
    EXPECT_NEAR(success->getIcon()->getBoundingBox().size.height, 184, 1);
    EXPECT_NE(success->getArmature(), nullptr);
    // Success has sound 71 and failure 72, each heard once when its screen is shown.
    EXPECT_EQ(sounds(71), 1);
    success->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(success->getParent(), nullptr);
    EXPECT_EQ(sounds(32), 0) << "the back key plays nothing";

    auto* fail = ObjectEnchantFailLayer::create();
    scene->addChild(fail);
    EXPECT_EQ(sounds(72), 1);
    fail->getCloseButton()->activate();
    EXPECT_EQ(fail->getParent(), nullptr);
    // The button plays sound 32, while the back key above closed its screen silently.
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(ObjectEnchantLayerTest, WithoutAnObjectTheSelectScreenOpensTheStorageListAndAPickShowsTheUnit) {
    ObjectEnchantLayer* w = open(ObjectEnchantLayer::create());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getState(), 1);
    EXPECT_TRUE(visible(w->getSelectLayer()));
    EXPECT_FALSE(visible(w->getMainLayer()));
    ObjectEnchantSelectLayer* select = w->getSelectLayer();
    EXPECT_NE(select->getTouchArmature(), nullptr);
    ASSERT_NE(select->getSlot(), nullptr);
    // Pressing the slot is what opens the storage list; the window's state does not change until a
    // unit is picked.
    select->getSlot()->activate();
    EnchantObjectInvenLayer* list = testsupport::findInRunningScene<EnchantObjectInvenLayer>();
    ASSERT_NE(list, nullptr) << "the enchant storage list opens";
    // The window is the list's delegate, so a pick comes back through
    // enchantObjectInvenItemEnchant, which is called directly below.
    EXPECT_EQ(list->getDelegate(), w);
    EXPECT_EQ(sounds(32), 1);

    // An end time other than 0 shows that the id's second part is used: a lookup by number alone
    // would not give this unit.
    InvenObjectManager::getInstance()->setNum(kWheat2, now + 600, 2);
    w->enchantObjectInvenItemEnchant(nullptr, "110040100:" + std::to_string(now + 600));
    EXPECT_EQ(w->getState(), 2);
    EXPECT_TRUE(visible(w->getMainLayer()));
    EXPECT_FALSE(visible(w->getSelectLayer()));
    // Compares pointers: the window has to hold the inventory's own unit, not a copy.
    EXPECT_EQ(w->getInvenObject(), InvenObjectManager::getInstance()->get(kWheat2, now + 600));
    EXPECT_EQ(w->getObjectNo(), kWheat2);
    EXPECT_EQ(w->getEndTime(), now + 600);
    EXPECT_TRUE(w->getMainLayer()->getLevelRow(2, true)->isVisible());
    // An id naming no unit changes nothing.
    w->enchantObjectInvenItemEnchant(nullptr, "1:0");
    EXPECT_EQ(w->getObjectNo(), kWheat2);
}

TEST_F(ObjectEnchantLayerTest, TheBackKeyClosesInEitherScreenAndTheCloseButtonPlays55) {
    for (bool backKey : {true, false}) {
        ObjectEnchantLayer* w = open(ObjectEnchantLayer::create());
        ASSERT_NE(w, nullptr);
        // Forced by hand, to show that the back key is ignored outside the two screens.
        w->setState(3);
        w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        EXPECT_TRUE(onScene(w)) << "only states 1 and 2 close";
        // The first round closes from state 1 with the key, the second from state 2 with the
        // button.
        w->setState(backKey ? 1 : 2);
        if (backKey)
            w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            w->getFrame().close->activate();
        EXPECT_FALSE(onScene(w));
        // The first round adds no sound, so the total after the second is just the button's one.
        EXPECT_EQ(sounds(55), backKey ? 0 : 1);
    }
}

TEST_F(ObjectEnchantLayerTest, TheSheetsAndArmatureFilesLiveAsLongAsTheWindow) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Checked before a window exists, so the frames found later must have come from the window.
    EXPECT_FALSE(frames->hasSpriteFrame("objectenchant_slot_empty.png"));
    ObjectEnchantLayer* w = open(ObjectEnchantLayer::create());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(frames->hasSpriteFrame("objectenchant_slot_empty.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("objectenchant_title.png")) << "the _lang sheet";
    // Frames are found by their exact names, so odd spellings have to match the sheets letter for
    // letter.
    for (const char* frame : {"objectenchant_bg_top.png",
                              "objectenchant_title_npc.png",
                              "objectenchant_select_bg.png",
                              "objectenchant_select_character.png",
                              "objectenchant_slot_selected.png",
                              "objectenchant_desctable_incompleted.png",
                              "objectenchant_desctable_completed.png",
                              "objectenchant_probabilitybar_table.png",
                              "objectenchant_probabilitybar_gauge.png",
                              "objectenchant_btn_ehcnat.png",
                              "objectenchant_btn_ehcnat_p.png",
                              "objectenchant_btn_ehcnat_d.png",
                              "objectenchant_btn_ehcnat_max.png",
                              "objectenchant_success_itemtable.png",
                              "objectenchant_success_desctable_before.png",
                              "objectenchant_success_desctable_after.png",
                              "objectenchant_success_desctable_arrow.png",
                              "objectenchant_succ_text.png",
                              "objectenchant_fail_text.png",
                              "share_listtableinner9_2.png",
                              "popup_titletable_star_1000.png",
                              "popup_table9.png",
                              "popup_btn_ok.png",
                              "share_btn_skip.png",
                              "share_btn_skip_p.png",
                              "btn_close.png"}) {
        EXPECT_TRUE(frames->hasSpriteFrame(frame)) << frame;
    }
    for (const char* name : {"enchant", "engineer_fail", "engineer_suc", "touchanimation"}) {
        SCOPED_TRACE(name);
        // Built by name while the window is open, since the armature files are loaded only for as
        // long as it lives.
        ArmatureEx* armature = ArmatureEx::create(name);
        ASSERT_NE(armature, nullptr);
        // An armature with no movements would still be created but have nothing to play.
        EXPECT_FALSE(armature->getAnimation()->getMovementNames().empty());
    }
    // Matches the four names tried above, so a file added to the window needs its name in that
    // list as well.
    EXPECT_EQ(ObjectEnchantLayer::armatureFiles().size(), 4u);
    w->removeFromParent();
    // The sheets are dropped by the step after the removal, so checking without it would be too
    // early.
    TestDriver::step();
    EXPECT_FALSE(frames->hasSpriteFrame("objectenchant_slot_empty.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("objectenchant_title.png"));
    EXPECT_TRUE(TestDriver::journal("assert").empty());
}

// ----- the flow per opener -----

struct FlowCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Opener opener;
    Json::Value reply;  // null: no "result"
    // 1 or 2: chooses between buy1 and buy2 and is sent as cost_no.
    int costIndex;
    // What follows.
    bool accepted;     // cost spent, the animation shown
    // Has meaning only for an accepted reply: an enchantment that fails by chance is still
    // accepted and still costs.
    bool success;      // obj_no above 0
    int failPopupRow;  // the refused reply's popup, 0 none
};

// Runs one test body for each FlowCase, on top of the window fixture.
class ObjectEnchantFlow : public ObjectEnchantLayerTest, public ::testing::WithParamInterface<FlowCase> {};

namespace {
// Builds a server reply with its numbers written as text, the form the window has to parse. A null
// result leaves the field out altogether, and farmExtras adds the state, growth times and help
// fields that only the farm cases send.
Json::Value reply(const char* result, int objNo, bool farmExtras = false) {
    Json::Value r(Json::objectValue);
    if (result) r["result"] = result;
    r["obj_no"] = std::to_string(objNo);
    if (farmExtras) {
        r["obj_state"] = "2";
        r["grow_start"] = "1700000000";
        r["grow_end"] = "1700000600";
        r["help_state"] = "1";
    }
    return r;
}
}  // namespace

// Follows one purchase from start to end: open the window, choose a cost, confirm, compare the
// request, let the animation run out, then compare what the owner heard and what the window now
// shows. Refused replies leave halfway, after checking that nothing changed.
TEST_P(ObjectEnchantFlow, SendsItsRequestAndActsOnTheReply) {
    const FlowCase& c = GetParam();
    // Only inventory units carry an end time; farm and store objects are sent with area and tile
    // instead.
    const long end = c.opener == Opener::Inven || c.opener == Opener::None ? now + 3600 : 0;
    InvenObjectManager* units = InvenObjectManager::getInstance();
    ObjectEnchantLayer* w = nullptr;
    FakeObject* object = nullptr;
    const int oldNo = c.opener == Opener::Store ? kGrill : kWheat;
    const int newNo = c.opener == Opener::Store ? 510030100 : kWheat1;
    switch (c.opener) {
        case Opener::Farm:
            object = placed(farmArea, kWheat, Vec2(3, 7));
            // Placed before the purchase, because the delegate hands it over while the outcome is
            // being handled.
            owner.replacement = placed(farmArea, kWheat1, Vec2(3, 7));
            w = open(ObjectEnchantLayer::createWithFarmObject(&owner, object));
            break;
        case Opener::Store:
            object = placed(storeArea, kGrill, Vec2(5, 9));
            owner.replacement = placed(storeArea, 510030100, Vec2(5, 9));
            w = open(ObjectEnchantLayer::createWithStoreObject(&owner, object));
            break;
        case Opener::Inven:
            units->setNum(kWheat, end, 1);
            w = open(ObjectEnchantLayer::createWithInvenObject(&owner, units->get(kWheat, end)));
            break;
        case Opener::None:
            units->setNum(kWheat, end, 1);
            w = open(ObjectEnchantLayer::create());
            ASSERT_NE(w, nullptr);
            // Stands in for a pick in the storage list, which brings the window to the main screen
            // without an owner.
            w->enchantObjectInvenItemEnchant(nullptr, units->get(kWheat, end)->getId());
            break;
    }
    ASSERT_NE(w, nullptr);
    server->setAnswer([&c](const std::string&, const Json::Value&) { return c.reply; });
    const int gold = player()->getGold(), ruby = player()->getRuby();
    // Taken before buying, since after a success the window shows the next level's costs.
    const CostInfo cost = w->getCostInfo(c.costIndex);
    // The spending checks below know only gold and ruby; another type would pass them without
    // testing anything.
    ASSERT_TRUE(cost.type == 2 || cost.type == 4);

    if (c.costIndex == 1)
        w->buy1();
    else
        w->buy2();
    EXPECT_EQ(w->getCostIndex(), c.costIndex);
    auto* check = testsupport::findInRunningScene<ObjectEnchantCheckPopupLayer>();
    ASSERT_NE(check, nullptr) << "the confirmation comes first";
    // Choosing a cost sends nothing; the request leaves only after the confirmation is answered
    // with yes.
    EXPECT_TRUE(server->received().empty());
    w->buyCheckYesCallback(nullptr);
    pump();

    // The exact body of the opener's script.
    const char* script = c.opener == Opener::Farm    ? "11_enchant_farm.php"
                         : c.opener == Opener::Store ? "11_enchant_store.php"
                                                     : "11_enchant_inven.php";
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->last().path, std::string("/gs/") + script);
    Json::Value body(Json::objectValue);
    body["user_id"] = "player-1";
    body["session"] = "sess-1";
    // The request names the object as it was before enchanting, and as a number, while replies
    // carry text.
    body["obj_no"] = oldNo;
    body["cost_no"] = c.costIndex;
    if (object) {
        body["area_no"] = object->getArea()->getNo();
        body["x_no"] = static_cast<int>(object->v.tile.x);
        body["y_no"] = static_cast<int>(object->v.tile.y);
    } else {
        // The unit's end time is kept in device time and has to be converted for the server.
        body["obj_time"] = static_cast<Json::Int64>(ServerManager::getInstance()->getTimeForServer(end));
        EXPECT_NE(body["obj_time"].asInt64(), end) << "server time differs from device time here";
    }
    EXPECT_EQ(server->last().body, body);

    // The cost is spent only when the server accepts.
    EXPECT_EQ(player()->getGold(), gold - (c.accepted && cost.type == 2 ? cost.count : 0));
    EXPECT_EQ(player()->getRuby(), ruby - (c.accepted && cost.type == 4 ? cost.count : 0));
    // The popup row equals the refused result, 3 or 5, and is 1 when the reply has no result at
    // all.
    EXPECT_EQ(popupsShown(c.failPopupRow), c.failPopupRow ? 1 : 0);
    auto* shuffle = testsupport::findInRunningScene<ObjectEnchantShuffleLayer>();
    EXPECT_EQ(shuffle != nullptr, c.accepted);
    // After a refusal the owner hears nothing and the window stays open on the old object, so the
    // animation checks do not apply.
    if (!c.accepted) {
        EXPECT_TRUE(owner.calls.empty());
        EXPECT_EQ(w->getObjectNo(), oldNo);
        EXPECT_TRUE(onScene(w));
        return;
    }
    EXPECT_EQ(sounds(70), 1);
    // The animation plays out by itself.
    TestDriver::advance(2.0f);
    EXPECT_EQ(testsupport::findInRunningScene<ObjectEnchantShuffleLayer>(), nullptr);
    EXPECT_TRUE(TestDriver::journalContains("audio", "stopAllEffects"));
    EXPECT_TRUE(onScene(w)) << "the window stays";
    EXPECT_EQ(onSceneCount<ObjectEnchantSuccessLayer>(), c.success ? 1 : 0);
    EXPECT_EQ(onSceneCount<ObjectEnchantFailLayer>(), c.success ? 0 : 1);
    EXPECT_EQ(w->getResultObjectNo(), std::stoi(c.reply["obj_no"].asString()));
    // Anything not above 0 means failure; the cases use both 0 and -1.
    EXPECT_EQ(w->getResultObjectNo() > 0, c.success);

    // Stays empty after a failure, and also for a success without an opener, where there is no
    // owner to tell.
    std::vector<std::string> told;
    // The order is old number, new number, state, growth start, growth end and help, with both
    // times converted from server to device time.
    if (c.success && c.opener == Opener::Farm)
        told = {"farm 110010100 110030100 2 " +
                std::to_string(ServerManager::getInstance()->getTime(1700000000)) + " " +
                std::to_string(ServerManager::getInstance()->getTime(1700000600)) + " 1"};
    if (c.success && c.opener == Opener::Store) told = {"store 510010100 510030100"};
    if (c.success && c.opener == Opener::Inven)
        told = {"inven 110010100:" + std::to_string(end) + " 110030100"};
    EXPECT_EQ(owner.calls, told);
    if (c.opener == Opener::Farm && c.success) {
        EXPECT_NE(w->getResultGrowStart(), 1700000000) << "converted";
    }
    // Replies for the other openers carry no growth times, so the value stays at 0.
    if (c.opener != Opener::Farm) {
        EXPECT_EQ(w->getResultGrowEnd(), 0);
    }

    // The window now shows (and works on) the new object, or still the old one.
    EXPECT_EQ(w->getObjectNo(), c.success ? newNo : oldNo);
    if (c.opener == Opener::Farm && c.success) {
        EXPECT_EQ(w->getFarmObject(), owner.replacement);
    }
    if (c.opener == Opener::Store && c.success) {
        EXPECT_EQ(w->getStoreObject(), owner.replacement);
    }
    if (c.opener == Opener::Inven || c.opener == Opener::None) {
        // On success the single unit moves from the old number to the new one under the same end
        // time. With an owner the delegate makes that swap; without one the window has to do it
        // itself.
        EXPECT_EQ(units->getNum(kWheat, end), c.success ? 0 : 1);
        EXPECT_EQ(units->getNum(kWheat1, end), c.success ? 1 : 0);
        EXPECT_EQ(w->getInvenObject(), units->get(c.success ? kWheat1 : kWheat, end))
            << "the unit of the shown number, never the destroyed one";
        if (c.success) {
            EXPECT_TRUE(w->getMainLayer()->getLevelRow(1, true)->isVisible());
        }
    }
}

// Each opener has a success and a failure, and the farm, store and inventory openers also have a
// refused reply. The refused ones still carry the new object's number, which shows that the result
// decides and not obj_no. Both cost options appear among them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectEnchantFlow,
    ::testing::Values(FlowCase{"FarmSuccess", Opener::Farm, reply("0", kWheat1, true), 1, true, true, 0},
                      FlowCase{"FarmFailure", Opener::Farm, reply("0", 0, true), 2, true, false, 0},
                      FlowCase{"FarmRefused", Opener::Farm, reply("3", kWheat1), 1, false, false, 3},
                      FlowCase{"StoreSuccess", Opener::Store, reply("0", 510030100), 1, true, true, 0},
                      FlowCase{"StoreFailure", Opener::Store, reply("0", -1), 1, true, false, 0},
                      FlowCase{"StoreNoResult", Opener::Store, reply(nullptr, 510030100), 1, false, false, 1},
                      FlowCase{"InvenSuccess", Opener::Inven, reply("0", kWheat1), 2, true, true, 0},
                      FlowCase{"InvenFailure", Opener::Inven, reply("0", 0), 1, true, false, 0},
                      FlowCase{"InvenRefused", Opener::Inven, reply("5", kWheat1), 2, false, false, 5},
                      FlowCase{"NoneSuccess", Opener::None, reply("0", kWheat1), 1, true, true, 0},
                      FlowCase{"NoneFailure", Opener::None, reply("0", 0), 2, true, false, 0}),
    [](const ::testing::TestParamInfo<FlowCase>& i) { return std::string(i.param.name); });

TEST_F(ObjectEnchantLayerTest, ACostLackingAtConfirmationShowsTheLackBoxAndSendsNothing) {
    ObjectEnchantLayer* w = openMain(kWheat);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getMainLayer()->getBuyButton1()->isEnabled());
    // The gold drops after the button was enabled, so the button's state cannot stop the purchase
    // and the check at confirmation has to.
    player()->setGold(10);
    w->buy1();
    // Cleared so that only what the confirmation causes is in the journal.
    TestDriver::clearJournal();
    w->buyCheckYesCallback(nullptr);
    TestDriver::advance(0.2f);
    EXPECT_TRUE(server->received().empty());
    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_EQ(popupsShown(22), 1) << "the gold lack box";
    EXPECT_EQ(testsupport::findInRunningScene<ObjectEnchantShuffleLayer>(), nullptr);
}

TEST_F(ObjectEnchantLayerTest, SkipAndTheBackKeyEndTheAnimationWithTheOutcomeAndKeepTheWindow) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        ObjectEnchantLayer* w = openMain(kWheat);
        ASSERT_NE(w, nullptr);
        // The skip button's round ends in success and the back key's in failure, so both outcomes
        // are reached early.
        answer(reply("0", backKey ? 0 : kWheat1));
        w->buy2();
        w->buyCheckYesCallback(nullptr);
        pump();
        auto* shuffle = testsupport::findInRunningScene<ObjectEnchantShuffleLayer>();
        ASSERT_NE(shuffle, nullptr);
        // Empties the journal so that the stop found below comes from the skip itself.
        TestDriver::clearJournal();
        if (backKey)
            shuffle->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            shuffle->getSkipButton()->activate();
        EXPECT_TRUE(TestDriver::journalContains("audio", "stopAllEffects"));
        EXPECT_EQ(shuffle->getParent(), nullptr);
        EXPECT_EQ(onSceneCount<ObjectEnchantSuccessLayer>(), backKey ? 0 : 1);
        EXPECT_EQ(onSceneCount<ObjectEnchantFailLayer>(), backKey ? 1 : 0);
        EXPECT_EQ(sounds(backKey ? 72 : 71), 1) << "the outcome's own sound after the stop";
        // The animation's own end later finds the screen closed: the outcome is shown once.
        TestDriver::advance(2.0f);
        EXPECT_EQ(onSceneCount<ObjectEnchantSuccessLayer>() + onSceneCount<ObjectEnchantFailLayer>(), 1);
        EXPECT_TRUE(onScene(w));
        // The window and the outcome screen are cleared away, or the next round's counts would
        // include them.
        for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            child->removeFromParent();
        owner.calls.clear();
    }
}

// ----- screenshots -----

TEST_F(ObjectEnchantLayerTest, Screenshots) {
    ObjectEnchantLayer* w = openMain(kWheat2);
    ASSERT_NE(w, nullptr);
    screenshot("object_enchant_main");
    // A reached row shows at its centre, the chance gauge and the first cost button too.
    ObjectEnchantMainLayer* main = w->getMainLayer();
    for (Node* node :
         {static_cast<Node*>(main->getLevelRow(1, true)), static_cast<Node*>(main->getLevelRow(3, false)),
          static_cast<Node*>(main->getBuyButton1())}) {
        // The rows are sampled 300 to the left of their centre and the button at its centre: the
        // comparison counts as 1 for a row and 0 for the button.
        const Vec2 at = centreOf(node) + Vec2(-300 * (node != main->getBuyButton1()), 0);
        EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(node, at));
    }
    // At level 2, row 1 is reached and row 3 is not, so the same spot in both has to differ in
    // colour.
    EXPECT_NE(TestDriver::pixelAt(centreOf(main->getLevelRow(1, true)) + Vec2(-300, 0)),
              TestDriver::pixelAt(centreOf(main->getLevelRow(3, false)) + Vec2(-300, 0)))
        << "reached and not-reached rows look apart";

    // Made while the window is still open, since the success screen draws from the window's
    // sheets.
    auto* success = ObjectEnchantSuccessLayer::create(kWheat2, kWheat3);
    ASSERT_NE(success, nullptr);
    scene->addChild(success);
    screenshot("object_enchant_success");
    ASSERT_NE(success->getOkButton(), nullptr);
    const Vec2 ok = centreOf(success->getOkButton());
    // Matching pixels show that the button is drawn on top at its centre and not covered by the
    // window beneath.
    EXPECT_EQ(TestDriver::pixelAt(ok), TestDriver::nodePixelAt(success->getOkButton(), ok));
}
