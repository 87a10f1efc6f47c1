// The own-franchise tab's founding form with its pickers and emblem maker, and its info view:
// what the form sends over the loopback server, the hints, the name rule per edition, the edit
// mode, the franchise-event guard, and the info reply's views, columns, mention fit and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChiseMarkMakePopUp.h"
#include "franchise/FranChiseSignConditionPopUp.h"
#include "franchise/FranChiseSignWayPopUp.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using Event = engine::extension::Control::EventType;
// Most tests here call the tab's and popups' click handlers directly, with no simulated touch,
// then look at the result in two places: the labels, buttons and popups in the scene, and the
// request bodies collected by the loopback server. Info replies are usually handed to the tab as
// JSON, and that rebuilds its views; a request only shows up once the pending exchanges have been
// delivered. The edition, clock, event manager and player are shared state outside the tab, so a
// test sets the edition or event before the step that depends on it. The second fixture builds on
// the first and adds a known member list.
constexpr Event kUp = Event::TOUCH_UP_INSIDE;

// Expected wording is looked up by number, so the tests compare against the text table and survive
// a change of wording.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
// The picker test relies on this being empty for a button that carries no caption.
std::string caption(engine::extension::ControlButton* b) {
    return GCCommonUtil::getControlButtonLabelName(b);
}
// The count is in units, not bytes: repeat("가", 70) is 70 characters but 210 bytes in UTF-8. A
// count of 0 gives an empty string.
std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

class FranChiseFormTest : public GCPacketTest {
protected:
    // The base fixture must run first, because the tab is added to the scene it sets up. The
    // closing step gives the tab one frame before a test touches it. If the tab can't be created,
    // the fatal assertion keeps the test body from running.
    void SetUp() override {
        GCPacketTest::SetUp();
        tab = FranChiseInfoLayer::create();
        ASSERT_NE(tab, nullptr);
        scene->addChild(tab);
        TestDriver::step();
    }
    // The edition is global and many tests switch it, so it goes back to Korea here; otherwise the
    // next test would start with the last edition used.
    void TearDown() override {
        edition::set(edition::Korea);
        GCPacketTest::TearDown();
    }
    // Types into the text entry that the box with this tag opened and confirms it.
    void enter(int tag, const std::string& typed) {
        // Tag 2 opens the name entry and every other value the mention entry. A failed ASSERT
        // below leaves only this helper, so the calling test carries on with the old text.
        tag == 2 ? tab->clickFranChiseName(nullptr) : tab->clickMention(nullptr);
        GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(box, nullptr);
        box->getEditBox()->openKeyboard();
        // Emptied first, so that the entry ends up as exactly the typed text whatever it held when
        // it opened.
        box->getEditBox()->setText("");
        ASSERT_TRUE(TestDriver::typeText(typed));
        box->complete(nullptr, kUp);
        TestDriver::step();
    }
    // The decoded bodies of one script after the exchanges ran.
    std::vector<Json::Value> bodies(const std::string& script) {
        // Delivery comes before reading, so requests made just before the call are included. The
        // result is cumulative over the test: after two bans it holds two bodies, and callers
        // therefore check the size and use the last element or an index.
        GCSceneTest::deliver();
        std::vector<Json::Value> out;
        for (const auto& s : sent(script)) out.push_back(s.body);
        return out;
    }
    // The popups that the scene shows with this message.
    bool shows(const std::string& message) { return gctest::hasLabel(scene, message); }
    // Leaves the edition on Japan until TearDown. The clock is fixed at the same instant the event
    // is built around, with one time 10 seconds back and the others 100 and 200 seconds ahead, so
    // the event counts as running whatever the real time is. The final assertion stops a guard
    // test from passing merely because no event was on.
    void runFranchiseEvent() {
        edition::set(edition::Japan);
        engine::Clock::setFixed(1700000000);
        JpEventManager::getInstance()->addJpEvent(
            JpEvent::create(4, 1700000000 - 10, 1700000000 + 100, 1700000000 + 200, false));
        ASSERT_TRUE(JpEventManager::getInstance()->isFranchiseRun());
    }
    // Feeds the tab directly instead of going through the server, so it adds nothing to the counts
    // of info requests that the tests check.
    void reply(const std::string& json) { tab->setJsonData(gcpackettest::parse(json)); }

    // The scene holds the tab as its child and this pointer does not keep it alive. A test that
    // removes the tab must set it to nullptr.
    FranChiseInfoLayer* tab = nullptr;
};

// ---- Pickers ----

// A franchise's join way reads as the founding form's option it was chosen by (option k sends
// way 2 - k): way 2 joins at once, 0 and 1 go through an application.
TEST_F(FranChiseFormTest, EachJoinWayReadsAsTheFormsOptionForIt) {
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        // Two missing texts would compare equal as empty strings, so this check gives the next one
        // its meaning. Way 0 must read as text 205, way 1 as 204 and way 2 as 203.
        EXPECT_FALSE(GCCommonUtil::getFranchiseCondtion(way).empty());
        EXPECT_EQ(GCCommonUtil::getFranchiseCondtion(way), text(203 + (2 - way)));
    }
}

// The last text can't be worked out from the option count, because the text numbers jump: option 5
// is 557 (Global's last), option 6 is 558 (tapped in the next test), option 7 is 562 (Japan's
// last) and option 10 is 565. That is why the table spells out both numbers.
TEST_F(FranChiseFormTest, TheLevelPickerListsTheEditionsLevels) {
    const struct {
        int edition;
        int options;
        int lastText;
    } cases[] = {{edition::Korea, 11, 565},
                 {edition::Japan, 8, 562},
                 {edition::Global, 6, 557},
                 {edition::KoreaFree, 11, 565}};
    for (const auto& c : cases) {
        edition::set(c.edition);
        // Built anew after each edition switch, as the options depend on the edition. It is never
        // added to the scene, so the list is searched for below the picker itself.
        FranChiseSignConditionPopUp* picker = FranChiseSignConditionPopUp::create([](int) {});
        ASSERT_NE(picker, nullptr);
        GCScrollView* list = testsupport::findNode<GCScrollView>(picker);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getItemSize(), c.options) << c.edition;
        // Option 0 is the entry without a level and shows text 202 with no "Lv " in front; the
        // later options combine the prefix with their level text.
        EXPECT_TRUE(gctest::hasLabel(list->getItemIndex(0), text(202)));
        const std::string last = "Lv " + text(c.lastText);
        EXPECT_TRUE(gctest::hasLabel(list->getItemIndex(c.options - 1), last)) << last;
        EXPECT_EQ(FranChiseSignConditionPopUp::optionCount(c.edition), c.options);
    }
    // An edition number outside the table gives no options. Level texts exist for options 1 to 10
    // only, so 0 and 11, one step past either end, give the empty string.
    EXPECT_EQ(FranChiseSignConditionPopUp::optionCount(9), 0);
    EXPECT_EQ(FranChiseSignConditionPopUp::getLevelText(0), "");
    EXPECT_EQ(FranChiseSignConditionPopUp::getLevelText(11), "");
    EXPECT_EQ(FranChiseSignConditionPopUp::getLevelText(7), text(562));
}

TEST_F(FranChiseFormTest, APickerHandsOneChoiceAndCloses) {
    std::vector<int> chosen;
    FranChiseSignConditionPopUp* levels =
        FranChiseSignConditionPopUp::create([&](int v) { chosen.push_back(v); });
    scene->addChild(levels);
    GCScrollView* list = testsupport::findNode<GCScrollView>(levels);
    // clickSelect takes the tapped menu item as its sender, so the test fetches the items of rows
    // 0 and 6 to imitate the taps.
    engine::Node* zero = testsupport::findNode<engine::MenuItemImage>(list->getItemIndex(0));
    engine::Node* six = testsupport::findNode<engine::MenuItemImage>(list->getItemIndex(6));
    ASSERT_TRUE(zero && six);
    // The first choice takes the picker out of the scene, which could free it. The extra reference
    // keeps it valid for the second tap and the parent check.
    levels->retain();
    levels->clickSelect(six);
    levels->clickSelect(zero);  // a second fast tap
    // The callback receives the level itself, read from the text of option 6, and not the row
    // index. Only one value arrives, so the second tap was ignored.
    EXPECT_EQ(chosen, std::vector<int>{std::atoi(text(558).c_str())});
    EXPECT_EQ(levels->getParent(), nullptr);
    levels->release();

    // The way picker: from the top options 0, 1, 2; a tap gives the option, not the server value.
    chosen.clear();
    for (int option : {0, 1, 2}) {
        FranChiseSignWayPopUp* ways = FranChiseSignWayPopUp::create([&](int v) { chosen.push_back(v); });
        scene->addChild(ways);
        std::vector<engine::extension::ControlButton*> buttons;
        // Captions separate the three choices from any other button on the background, which would
        // otherwise upset the count.
        for (engine::Node* child : ways->getBackground()->getChildren())
            if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child))
                if (!caption(b).empty()) buttons.push_back(b);
        ASSERT_EQ(buttons.size(), 3u);
        // Sorted from the top down by y, so the test depends on where the buttons are seen and not
        // on the order in which they were added.
        std::sort(buttons.begin(), buttons.end(),
                  [](engine::Node* a, engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
        EXPECT_EQ(caption(buttons[0]), text(203));
        EXPECT_EQ(caption(buttons[2]), text(205));
        EXPECT_FLOAT_EQ(buttons[2]->getPositionY(), 181);
        ways->click(buttons[static_cast<size_t>(option)], kUp);
    }
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));
    // One confirm sound from the level picker plus three from the way pickers. The ignored second
    // tap on the level picker must not add a fifth.
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 4u);

    // The back key and the close button choose nothing.
    FranChiseSignWayPopUp* ways = FranChiseSignWayPopUp::create([&](int v) { chosen.push_back(v); });
    scene->addChild(ways);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseSignWayPopUp>(scene), nullptr);
    FranChiseSignConditionPopUp* again =
        FranChiseSignConditionPopUp::create([&](int v) { chosen.push_back(v); });
    scene->addChild(again);
    again->clickClose(again, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseSignConditionPopUp>(scene), nullptr);
    // Both popups closed above write to the same vector, so an unchanged size of three covers the
    // back key and the close button together.
    EXPECT_EQ(chosen.size(), 3u);
}

// ---- Emblem maker ----

TEST_F(FranChiseFormTest, TheEmblemMakerPreviewsAndHandsBackTheParts) {
    std::vector<std::vector<int>> done;
    // The callback's order is bottom, middle, top, the same order setFranchise takes.
    auto record = [&](int b, int m, int t) { done.push_back({b, m, t}); };
    FranChiseMarkMakePopUp* maker = FranChiseMarkMakePopUp::create(record);
    ASSERT_NE(maker, nullptr);
    scene->addChild(maker);
    maker->setFranchise(3, 5, 2);
    FranChiseMark* preview = maker->getPreview();
    EXPECT_EQ(std::vector<int>({preview->getBottomNo(), preview->getMidNo(), preview->getTopNo()}),
              std::vector<int>({3, 5, 2}));
    // Choosers and preview pictures are numbered the other way round from the arguments: 3 is the
    // bottom, 2 the middle and 1 the top. setFranchise(3, 5, 2) therefore shows 3/6 on chooser 3
    // and 2/6 on chooser 1.
    EXPECT_EQ(maker->getChooser(3)->getCountLabel()->getString(), "3/6");
    EXPECT_EQ(maker->getChooser(2)->getCountLabel()->getString(), "5/6");
    EXPECT_EQ(maker->getChooser(1)->getCountLabel()->getString(), "2/6");
    EXPECT_TRUE(done.empty()) << "setFranchise calls nothing";

    // A right tap on the top chooser redraws the top only.
    engine::Texture2D* bottom = preview->getPicture(3)->getTexture();
    engine::Texture2D* middle = preview->getPicture(2)->getTexture();
    engine::Texture2D* top = preview->getPicture(1)->getTexture();
    maker->getChooser(1)->clickRight(nullptr, kUp);
    EXPECT_EQ(preview->getPicture(3)->getTexture(), bottom);
    EXPECT_EQ(preview->getPicture(2)->getTexture(), middle);
    EXPECT_NE(preview->getPicture(1)->getTexture(), top);
    // Completing removes the maker from the scene, so it is retained to let the second complete
    // run on a live object.
    maker->retain();
    maker->clickComplete(nullptr, kUp);
    maker->clickComplete(nullptr, kUp);
    // One entry despite two completes. The right tap moved the top from 2 to 3, which turns 3, 5,
    // 2 into 3, 5, 3.
    EXPECT_EQ(done, (std::vector<std::vector<int>>{{3, 5, 3}}));
    EXPECT_EQ(maker->getParent(), nullptr);
    maker->release();

    // Without setFranchise: 1, 1, 1; the left button closes without a callback.
    FranChiseMarkMakePopUp* plain = FranChiseMarkMakePopUp::create(record);
    scene->addChild(plain);
    EXPECT_EQ(plain->getChooser(2)->getNumber(), 1);
    EXPECT_EQ(plain->getPreview()->getMidNo(), 1);
    plain->clickClose(plain, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseMarkMakePopUp>(scene), nullptr);
    // After the back key (the OK path) a complete does nothing either.
    FranChiseMarkMakePopUp* keyed = FranChiseMarkMakePopUp::create(record);
    scene->addChild(keyed);
    keyed->retain();
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    keyed->clickComplete(nullptr, kUp);
    keyed->release();
    // Still the single entry of the first maker, so neither the closed one nor the one left by the
    // back key reported its parts.
    EXPECT_EQ(done.size(), 1u);
}

// ---- Founding form ----

TEST_F(FranChiseFormTest, TheNewFormAndItsHints) {
    // Neither view is visible until an info reply picks one. The handlers are called directly, so
    // the form can still be filled in and sent in this state.
    EXPECT_FALSE(tab->getForm()->isVisible());
    EXPECT_FALSE(tab->getInfoView()->isVisible());
    FranChiseMark* mark = tab->getFormMark();
    EXPECT_EQ(std::vector<int>({mark->getBottomNo(), mark->getMidNo(), mark->getTopNo()}),
              std::vector<int>({1, 1, 1}));
    EXPECT_EQ(caption(tab->getConditionButton()), text(202));
    EXPECT_EQ(caption(tab->getWayButton()), text(203));
    EXPECT_EQ(tab->getFormTitleLabel()->getString(), text(218));
    EXPECT_FALSE(tab->getCancelButton()->isVisible());
    EXPECT_EQ(tab->getFormNameLabel()->getString(), text(207));
    EXPECT_EQ(tab->getFormMentionLabel()->getString(), text(206));

    // Untouched: the name hint is refused as too short, nothing goes out.
    tab->clickCompleteFranChise(nullptr, kUp);
    EXPECT_TRUE(shows(text(33)));
    EXPECT_TRUE(bodies("30_frn_setup.php").empty());

    // A name entered, the mention left: it goes as the empty text with the defaults.
    enter(2, "바다식당");
    tab->clickCompleteFranChise(nullptr, kUp);
    const std::vector<Json::Value> sentBodies = bodies("30_frn_setup.php");
    ASSERT_EQ(sentBodies.size(), 1u);
    const Json::Value& b = sentBodies[0];
    EXPECT_EQ(b["name"].asString(), "바다식당");
    EXPECT_TRUE(b["mention"].isString());
    EXPECT_EQ(b["mention"].asString(), "");
    EXPECT_TRUE(b["join_way"].isInt());
    // The untouched way selector stands on option 0, sent as 2 - 0 = 2. The untouched level is
    // sent as 0.
    EXPECT_EQ(b["join_way"].asInt(), 2);
    EXPECT_EQ(b["join_level"].asInt(), 0);
    EXPECT_EQ(b["user_id"].asString(), "u-1");
    EXPECT_EQ(b["session"].asString(), "s-1");
    // The reply makes the tab ask for its info.
    EXPECT_EQ(bodies("30_frn_info.php").size(), 1u);
}

// The bottom row's captions, selectors and buttons stand apart, left to right, on the form (the
// cancel button once lay over the way selector).
TEST_F(FranChiseFormTest, TheBottomRowStandsApart) {
    // Bounding boxes are in the parent's coordinates, here the form's, so they can be compared
    // with each other and with the form's content width.
    std::vector<engine::Rect> row;
    for (engine::Node* child : tab->getForm()->getChildren())
        if (child->getPositionY() == tab->getConditionButton()->getPositionY())
            row.push_back(child->getBoundingBox());
    // The row is gathered by exactly equal y, so an item nudged up or down drops out of it. The
    // count notices that before the gaps are measured.
    ASSERT_EQ(row.size(), 6u) << "two captions, two selectors, cancel and complete";
    // Once sorted by left edge, comparing neighbours is enough to show that no two items in the
    // row overlap.
    std::sort(row.begin(), row.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.getMinX() < b.getMinX(); });
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i].getMinX() - row[i - 1].getMaxX(), 15) << "between " << i - 1 << " and " << i;
    EXPECT_GE(row.front().getMinX(), 0);
    EXPECT_LE(row.back().getMaxX(), tab->getForm()->getContentSize().width);
}

// Options turn into ways as 2 - option: 1 gives 1, 2 gives 0 and 0 gives 2. Levels go out
// unchanged. The texts are entered once, and the mention must come back in every request after
// that.
TEST_F(FranChiseFormTest, WayLevelAndEmblemAsSent) {
    enter(2, "바다식당");
    enter(1, "어서 오세요");
    const struct {
        int option, level;
        int way;
    } cases[] = {{1, 0, 1}, {2, 30, 0}, {0, 5, 2}};
    for (const auto& c : cases) {
        tab->changeWayButtonName(c.option);
        tab->changeConditionButtonName(c.level);
        // changeConditionButtonName takes the level itself and not a row index; level 0 reads as
        // text 202 instead of "Lv 0".
        EXPECT_EQ(caption(tab->getConditionButton()), c.level ? "Lv " + std::to_string(c.level) : text(202));
        EXPECT_EQ(caption(tab->getWayButton()), text(203 + c.option));
        tab->clickCompleteFranChise(nullptr, kUp);
        const std::vector<Json::Value> all = bodies("30_frn_setup.php");
        ASSERT_FALSE(all.empty());
        // Earlier cases' requests are still in the list, so the last body is the one this pass
        // sent.
        EXPECT_EQ(all.back()["join_way"].asInt(), c.way) << c.option;
        EXPECT_EQ(all.back()["join_level"].asInt(), c.level);
        EXPECT_EQ(all.back()["mention"].asString(), "어서 오세요");
    }

    // The emblem maker's choice reaches the form and the request.
    tab->clickEditMark(nullptr, kUp);
    FranChiseMarkMakePopUp* maker = testsupport::findNode<FranChiseMarkMakePopUp>(scene);
    ASSERT_NE(maker, nullptr);
    maker->setFranchise(4, 2, 7);
    maker->clickComplete(nullptr, kUp);
    tab->clickCompleteFranChise(nullptr, kUp);
    const Json::Value last = bodies("30_frn_setup.php").back();
    // Three different numbers make a mix-up visible: bottom 4 goes out as the base, middle 2 as
    // the center and top 7 as the border.
    EXPECT_EQ(last["signboard_base"].asInt(), 4);
    EXPECT_EQ(last["signboard_center"].asInt(), 2);
    EXPECT_EQ(last["signboard_border"].asInt(), 7);

    // The pickers open on the running scene and call the form back.
    tab->clickSignWay(nullptr, kUp);
    FranChiseSignWayPopUp* ways = testsupport::findNode<FranChiseSignWayPopUp>(scene);
    ASSERT_NE(ways, nullptr);
    ways->choose(1);
    // The way button's tag holds the chosen option, not the way that gets sent.
    EXPECT_EQ(tab->getWayButton()->getTag(), 1);
    tab->clickSignCondition(nullptr, kUp);
    FranChiseSignConditionPopUp* levels = testsupport::findNode<FranChiseSignConditionPopUp>(scene);
    ASSERT_NE(levels, nullptr);
    levels->choose(20);
    EXPECT_EQ(caption(tab->getConditionButton()), "Lv 20");
}

// Korea, Global and KoreaFree need at least two characters, while Japan accepts one. The length is
// counted in characters: "바" takes three bytes in UTF-8 and is still refused.
TEST_F(FranChiseFormTest, TheNameRuleByEdition) {
    const struct {
        int edition;
        const char* name;
        bool accepted;
    } cases[] = {{edition::Korea, "바", false},
                 {edition::Global, "a", false},
                 {edition::KoreaFree, "a", false},
                 {edition::Japan, "a", true},
                 {edition::Korea, "바다", true}};
    for (const auto& c : cases) {
        edition::set(c.edition);
        // Puts a known name into the form, so a refused entry can be recognised by "before"
        // staying in place.
        tab->refreshData(1, 1, 1, 0, 0, "before", "", false);
        enter(2, c.name);
        EXPECT_EQ(tab->getFormNameLabel()->getString(), c.accepted ? c.name : "before") << c.edition;
        EXPECT_EQ(shows(text(33)), !c.accepted) << c.edition;
        // Closes every popup before the next case, since a leftover one with text 33 would make an
        // accepted name look refused. The loop ends only because close() takes the popup out of
        // the scene.
        for (GCPopUp* p = testsupport::findNode<GCPopUp>(scene); p; p = testsupport::findNode<GCPopUp>(scene))
            p->close();
    }
}

TEST_F(FranChiseFormTest, FoundingWaitsForTheFranchiseEventButEditingDoesNot) {
    // A valid name goes in before the event starts, which leaves the event as the only reason for
    // the founding to be held back.
    enter(2, "바다식당");
    runFranchiseEvent();
    tab->clickCompleteFranChise(nullptr, kUp);
    EXPECT_TRUE(bodies("30_frn_setup.php").empty());
    EXPECT_NE(testsupport::findNode<BasePopupLayer>(scene), nullptr);

    // Edit mode from an info reply with a 70-character mention: cancel goes back without a
    // request; completing sends the edit with the whole mention, also during the event.
    const std::string mention = repeat("가", 70);
    reply(
        R"({"frn_create":"1","name":"바다","mention":")" + mention +
        R"(","join_way":"1","join_level":"10","button_type":"0","signboard_base":"2","signboard_center":"3","signboard_border":"4"})");
    tab->clickEditFranChise(nullptr, kUp);
    EXPECT_TRUE(tab->getForm()->isVisible());
    EXPECT_FALSE(tab->getInfoView()->isVisible());
    EXPECT_EQ(tab->getFormTitleLabel()->getString(), text(217));
    EXPECT_TRUE(tab->getCancelButton()->isVisible());
    // Way 1 from the reply maps back to option 1, which is text 203 + 1, and completing the edit
    // must turn it into way 1 again.
    EXPECT_EQ(caption(tab->getWayButton()), text(204));
    EXPECT_EQ(caption(tab->getConditionButton()), "Lv 10");
    tab->clickCanCelFranChise(nullptr, kUp);
    EXPECT_FALSE(tab->getForm()->isVisible());
    EXPECT_TRUE(tab->getInfoView()->isVisible());
    EXPECT_TRUE(bodies("30_frn_info_edit.php").empty());

    tab->clickEditFranChise(nullptr, kUp);
    tab->clickCompleteFranChise(nullptr, kUp);
    const std::vector<Json::Value> edits = bodies("30_frn_info_edit.php");
    ASSERT_EQ(edits.size(), 1u);
    // The reply carries its numbers as strings, whereas the edit is read back as integers, with
    // the mention at its full 70 characters.
    EXPECT_EQ(edits[0]["mention"].asString(), mention);
    EXPECT_EQ(edits[0]["name"].asString(), "바다");
    EXPECT_EQ(edits[0]["join_way"].asInt(), 1);
    EXPECT_EQ(edits[0]["join_level"].asInt(), 10);
    EXPECT_EQ(edits[0]["signboard_base"].asInt(), 2);
    EXPECT_EQ(edits[0]["signboard_border"].asInt(), 4);
}

// ---- Info view ----

TEST_F(FranChiseFormTest, TheInfoReplyChoosesTheViewAndTheFranchiseMark) {
    // The two columns depend on different fields. frn_create decides the view: "0" or missing
    // shows the form, "1" and "2" the info. The id is set only by an frn_join_flag of "0" and is
    // emptied when the flag is "1" or absent. Cases that expect an empty id follow ones that set
    // it, so a stale id would show.
    const struct {
        const char* json;
        bool info;
        const char* franchiseId;
    } cases[] = {
        {R"({"frn_create":"0","frn_join_flag":"0"})", false, "999999"},
        {R"({"frn_create":"1","frn_join_flag":"1"})", true, ""},
        {R"({"frn_create":"1","frn_join_flag":"0"})", true, "999999"},
        {R"({"frn_create":"2"})", true, ""},
        {R"({})", false, ""},
    };
    for (const auto& c : cases) {
        reply(c.json);
        EXPECT_EQ(tab->getInfoView()->isVisible(), c.info) << c.json;
        EXPECT_EQ(tab->getForm()->isVisible(), !c.info) << c.json;
        EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), c.franchiseId) << c.json;
    }
    // The form is not touched by a reply.
    EXPECT_EQ(tab->getFormNameLabel()->getString(), text(207));
}

TEST_F(FranChiseFormTest, TheColumnsAndTheMention) {
    reply(R"({"frn_create":"1","name":"바다","level":"3","exp":"1200","license":"7","tag":"#sea",)"
          R"("now_size":"5","max_size":"20","join_level":"0","join_way":"0","button_type":"1",)"
          R"("signboard_base":"2","signboard_center":"5","signboard_border":"6"})");
    // One line per value, in the order of the captions: exp, license, members, level, way, tag. A
    // join level of 0 reads "Lv 0" here, unlike the form's button. The franchise's own level 3 is
    // not among the values; it goes into the caption column.
    EXPECT_EQ(tab->getValueColumn()->getString(),
              "1200 XP\n7\n5/20\nLv 0\n" + GCCommonUtil::getFranchiseCondtion(0) + "\n#sea");
    EXPECT_EQ(tab->getCaptionColumn()->getString(), fmtChecked(text(193), "3"));
    // Checks that the level really appears. Had text 193 no place for it, both sides of the line
    // above could agree without showing it.
    EXPECT_NE(tab->getCaptionColumn()->getString().find("3"), std::string::npos);
    EXPECT_EQ(tab->getInfoNameLabel()->getString(), "바다");
    FranChiseMark* mark = tab->getInfoMark();
    EXPECT_EQ(std::vector<int>({mark->getBottomNo(), mark->getMidNo(), mark->getTopNo()}),
              std::vector<int>({2, 5, 6}));

    // Up to 60 characters stay whole. From 61 on, 59 are kept and text 192 is added, so 61
    // characters lose their last two.
    const struct {
        int length;
        int shown;  // characters kept before text 192, or the whole text
        bool cut;
    } mentions[] = {{70, 59, true}, {61, 59, true}, {60, 60, false}};
    for (const auto& m : mentions) {
        reply(R"({"frn_create":"1","mention":")" + repeat("가", m.length) + R"("})");
        const std::string expect = repeat("가", m.shown) + (m.cut ? text(192) : std::string());
        EXPECT_EQ(tab->getInfoMentionLabel()->getString(), expect) << m.length;
    }

    // The global edition ends at the longest cut that shows at most 4 lines.
    edition::set(edition::Global);
    const std::string longMention = repeat("word ", 60);
    reply(R"({"frn_create":"1","mention":")" + longMention + R"("})");
    engine::Label* label = tab->getInfoMentionLabel();
    EXPECT_LE(label->getStringNumLines(), 4);
    const std::string shown = label->getString();
    // Makes sure something is left in front of text 192; otherwise the kept count below would mean
    // nothing.
    ASSERT_GT(shown.size(), text(192).size());
    const int kept = textfmt::utf8Count(shown.c_str()) - textfmt::utf8Count(text(192).c_str());
    // The limit given to ellipsis keeps one character fewer when it cuts, as 60 keeps 59 above, so
    // kept + 2 shows kept + 1 characters. The tab's own label is reused so that font and width are
    // the same as in the real cut.
    label->setString(GCCommonUtil::ellipsis(longMention.c_str(), kept + 2));
    EXPECT_GT(label->getStringNumLines(), 4) << "one character more would not fit";
}

TEST_F(FranChiseFormTest, TheOwnButtonsAndLeaving) {
    const struct {
        int type;
        // Type 0 may edit and leave, and type 1 may only leave. Types 2 and 5 both show nothing
        // but the button that cancels an application.
        bool edit, withdraw, cancelSign;
    } cases[] = {
        {0, true, true, false}, {1, false, true, false}, {2, false, false, true}, {5, false, false, true}};
    for (const auto& c : cases) {
        reply(R"({"frn_create":"1","button_type":")" + std::to_string(c.type) + R"("})");
        EXPECT_EQ(tab->getEditButton()->isVisible(), c.edit) << c.type;
        EXPECT_EQ(tab->getWithDrawButton()->isVisible(), c.withdraw) << c.type;
        EXPECT_EQ(tab->getCancelSignButton()->isVisible(), c.cancelSign) << c.type;
    }

    // A master alone leaves after text 223 with no successor.
    reply(R"({"frn_create":"1","button_type":"0","user_list":[{"user_id":"u-1"}]})");
    tab->clickWithDraw(nullptr, kUp);
    GCPopUp* ask = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(gctest::hasLabel(ask, text(223)));
    ask->clickOk(nullptr, kUp);
    const std::vector<Json::Value> leaves = bodies("30_frn_leave.php");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]["target_id"].asString(), "0");

    // A pending application is withdrawn after text 225.
    reply(R"({"frn_create":"1","button_type":"2"})");
    tab->clickCancelSign(nullptr, kUp);
    ask = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(gctest::hasLabel(ask, text(225)));
    ask->clickOk(nullptr, kUp);
    EXPECT_EQ(bodies("30_frn_join_cancel.php").size(), 1u);
    // One reload for the leave and one for the cancelled application; the replies fed in by the
    // test don't count.
    EXPECT_EQ(bodies("30_frn_info.php").size(), 2u) << "each success reloads";

    // During the franchise event neither goes out.
    runFranchiseEvent();
    // The request methods are called without their confirmation popups, which shows that the event
    // check sits in the requests themselves. The counts stay at the one request each sent earlier.
    tab->requestWithDraw();
    tab->requestSignCancel();
    EXPECT_EQ(bodies("30_frn_leave.php").size(), 1u);
    EXPECT_EQ(bodies("30_frn_join_cancel.php").size(), 1u);
}

TEST_F(FranChiseFormTest, AnEntryOpenWhenTheTabGoesReportsToNobody) {
    tab->clickFranChiseName(nullptr);
    GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(box, nullptr);
    // Keeps the entry alive on its own, so that completing it after the tab has gone is a valid
    // call. What matters is that complete() no longer reaches into the removed tab.
    box->retain();
    tab->removeFromParent();
    tab = nullptr;
    TestDriver::step();
    box->complete(nullptr, kUp);
    box->release();
    EXPECT_TRUE(sent("30_frn_setup.php").empty());
}

// ---- Member rows ----

const char kMembers[] =
    R"({"frn_create":"1","button_type":"%s","user_list":[)"
    R"({"user_id":"a0","nickname":"Boss","level":"30","frn_point":"900","member_type":"0","button_type":"0"},)"
    R"({"user_id":"a1","nickname":"Ann","level":"12","frn_point":"40","member_type":"1","button_type":"1"},)"
    R"({"user_id":"a2","nickname":"A/B","level":"7","frn_point":"3","member_type":"2","button_type":"1"},)"
    R"({"user_id":"a3","nickname":"New","level":"2","member_type":"3","button_type":"2"},)"
    R"({"nickname":"NoId","member_type":"2","button_type":"3"},)"
    R"({"user_id":"a5","nickname":"Plain","member_type":"1"}]})";

class FranChiseMembersTest : public FranChiseFormTest {
protected:
    // Each call rebuilds the rows, so a row or button pointer fetched before it must be looked up
    // again.
    void members(int ownType) { reply(fmtStr(kMembers, std::to_string(ownType).c_str())); }
    engine::Node* row(int i) { return tab->getMemberList()->getItemIndex(i); }
    // The row's buttons by caption.
    engine::extension::ControlButton* button(int i, const std::string& label) {
        // Looks at the row's direct children and returns the first match. Null also means that the
        // text is shown as a plain label, which is how the tests tell a role button from a role
        // label.
        for (engine::Node* child : row(i)->getChildren())
            if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child))
                if (caption(b) == label) return b;
        return nullptr;
    }
    size_t buttonCount(int i) {
        size_t n = 0;
        // Each comparison adds 0 or 1. Buttons without a caption count as well, so an unexpected
        // extra button makes the check fail.
        for (engine::Node* child : row(i)->getChildren())
            n += dynamic_cast<engine::extension::ControlButton*>(child) != nullptr;
        return n;
    }
    // Presses OK on the first popup found in the scene, so the one in question has to be open at
    // that point. The assertion also proves that a confirmation was asked for at all.
    void confirm() {
        GCPopUp* ask = testsupport::findNode<GCPopUp>(scene);
        ASSERT_NE(ask, nullptr);
        ask->clickOk(nullptr, kUp);
    }
};

TEST_F(FranChiseMembersTest, RoleButtonsForTheMasterAndActionsByTheServer) {
    members(0);
    ASSERT_EQ(tab->getMemberList()->getItemSize(), 6);
    // Role buttons on types 1 and 2 only; actions: none, ban, ban, accept, hand over, none.
    const struct {
        // Row by row, the role caption follows member_type (1 gives 195, 2 gives 196) and the
        // action follows the row's button_type (1 gives 221, 2 gives 253, 3 gives 525). A type of
        // 0 or a missing one gives no action.
        int row;
        const char* role;  // a role button's caption, or null for a label
        int action;        // caption text of the action button, 0 for none
        size_t buttons;
    } rows[] = {{0, nullptr, 0, 0},   {1, "195", 221, 2}, {2, "196", 221, 2},
                {3, nullptr, 253, 1}, {4, "196", 525, 2}, {5, "195", 0, 1}};
    for (const auto& r : rows) {
        EXPECT_EQ(buttonCount(r.row), r.buttons) << r.row;
        if (r.role) {
            engine::extension::ControlButton* role = button(r.row, text(std::atoi(r.role)));
            ASSERT_NE(role, nullptr) << r.row;
        }
        if (r.action) {
            EXPECT_NE(button(r.row, text(r.action)), nullptr) << r.row;
        }
    }
    EXPECT_TRUE(gctest::hasLabel(row(0), text(524) + " 900"));
    EXPECT_TRUE(gctest::hasLabel(row(0), text(194)));
    EXPECT_TRUE(gctest::hasLabel(row(1), "Lv 12"));
    EXPECT_TRUE(gctest::hasLabel(row(1), "Ann"));
    EXPECT_NE(testsupport::findNode<GCPictureButtonLayer>(row(4)), nullptr) << "a row without an id";

    // A member sees labels only, but the server's actions stay.
    members(1);
    // Only the ban button is left of Ann's two, because her role has become a label.
    EXPECT_EQ(buttonCount(1), 1u);
    EXPECT_EQ(button(1, text(195)), nullptr);
    EXPECT_TRUE(gctest::hasLabel(row(1), text(195)));
    EXPECT_NE(button(3, text(253)), nullptr);
}

TEST_F(FranChiseMembersTest, BanAppointHandOverAndAccept) {
    members(0);
    // Banning Ann: text 224 with her name, then her id.
    tab->clickMemberBan(button(1, text(221)), kUp);
    EXPECT_TRUE(shows(fmtChecked(text(224), "Ann")));
    // The next reply rebuilds the rows; the confirmation still knows whom it asks about.
    members(0);
    confirm();
    std::vector<Json::Value> bans = bodies("30_frn_ban.php");
    ASSERT_EQ(bans.size(), 1u);
    EXPECT_EQ(bans[0]["target_id"].asString(), "a1");
    // A nickname holding "/" is shown whole and the id before it is sent.
    members(0);
    tab->clickMemberBan(button(2, text(221)), kUp);
    EXPECT_TRUE(shows(fmtChecked(text(224), "A/B")));
    confirm();
    bans = bodies("30_frn_ban.php");
    ASSERT_EQ(bans.size(), 2u);
    EXPECT_EQ(bans[1]["target_id"].asString(), "a2");

    // Roles: type 1 asks 227 (caption 228), type 2 asks 226 (caption 229); both send "type" 1.
    members(0);
    tab->clickMemberAppoint(button(1, text(195)), kUp);
    EXPECT_TRUE(shows(text(227)) && shows(text(228)));
    confirm();
    members(0);
    tab->clickMemberAppoint(button(2, text(196)), kUp);
    EXPECT_TRUE(shows(text(226)) && shows(text(229)));
    confirm();
    std::vector<Json::Value> appoints = bodies("30_frn_appoint.php");
    ASSERT_EQ(appoints.size(), 2u);
    EXPECT_EQ(appoints[0]["target_id"].asString(), "a1");
    EXPECT_EQ(appoints[1]["target_id"].asString(), "a2");
    EXPECT_EQ(appoints[0]["type"].asInt(), 1);
    EXPECT_EQ(appoints[1]["type"].asInt(), 1);

    // Hand-over from the row without an id: text 526, "type" 0 with the empty id.
    members(0);
    tab->clickHeadChange(button(4, text(525)), kUp);
    EXPECT_TRUE(shows(text(526)));
    confirm();
    appoints = bodies("30_frn_appoint.php");
    ASSERT_EQ(appoints.size(), 3u);
    EXPECT_EQ(appoints[2]["type"].asInt(), 0);
    EXPECT_EQ(appoints[2]["target_id"].asString(), "");

    // Accepting opens the accept popup with (id, 0); its answer reloads.
    members(0);
    const size_t reloads = bodies("30_frn_info.php").size();
    // Two bans, two role changes and one hand-over make five.
    EXPECT_EQ(reloads, 5u) << "one reload after each success";
    tab->clickMemberAccept(button(3, text(253)), kUp);
    FranChiseAccept* accept = testsupport::findNode<FranChiseAccept>(scene);
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->getTargetUserId(), "a3");
    EXPECT_EQ(accept->getCallbackValue(), 0);
    accept->clickAccept(nullptr, kUp);
    EXPECT_EQ(bodies("30_frn_join_action.php").size(), 1u);
    EXPECT_EQ(testsupport::findNode<FranChiseAccept>(scene), nullptr);
    EXPECT_EQ(bodies("30_frn_info.php").size(), reloads + 1);
}

// The confirmation opens during the event for a ban too, and confirm() would fail if it didn't;
// only the ban request is held back. The two appoint requests are the role change and the
// hand-over, which share one script.
TEST_F(FranChiseMembersTest, TheEventStopsBansOnly) {
    members(0);
    runFranchiseEvent();
    tab->clickMemberBan(button(1, text(221)), kUp);
    confirm();
    tab->clickMemberAppoint(button(1, text(195)), kUp);
    confirm();
    tab->clickHeadChange(button(4, text(525)), kUp);
    confirm();
    EXPECT_TRUE(bodies("30_frn_ban.php").empty());
    EXPECT_EQ(bodies("30_frn_appoint.php").size(), 2u);
}

// A master whose list holds other members isn't asked text 223 as a lone master is. The successor
// popup opens instead and fetches its own member list, and no leave request goes out yet.
TEST_F(FranChiseMembersTest, AMasterWithMembersLeavesThroughTheHandOver) {
    members(0);
    tab->clickWithDraw(nullptr, kUp);
    EXPECT_NE(testsupport::findNode<FranChiseChangeMasterPopUp>(scene), nullptr);
    EXPECT_FALSE(shows(text(223)));
    EXPECT_EQ(bodies("30_frn_member_list.php").size(), 1u);
    EXPECT_TRUE(bodies("30_frn_leave.php").empty());
}

TEST_F(FranChiseMembersTest, GlobalPositionsAndTheFit) {
    // Rows are laid out when the reply builds them, so the edition has to be set before members()
    // is called.
    edition::set(edition::Global);
    members(0);
    GCPictureButtonLayer* photo = testsupport::findNode<GCPictureButtonLayer>(row(1));
    ASSERT_NE(photo, nullptr);
    // The photo stands at 353 in the global edition and at 313 in Korea, which the end of the test
    // checks after switching back.
    EXPECT_FLOAT_EQ(photo->getPositionX(), 353);
    engine::Node* role = button(1, text(195));
    ASSERT_NE(role, nullptr);
    EXPECT_FLOAT_EQ(role->getPositionX(), 152);
    engine::Node* ban = button(1, text(221));
    ASSERT_NE(ban, nullptr);
    EXPECT_FLOAT_EQ(ban->getPositionX(), GCInfo::getInstance()->getAdditionalWidth() + 722);
    // A long points caption is fitted to 268.
    reply(R"({"frn_create":"1","button_type":"1","user_list":[{"user_id":"z","frn_point":")" +
          repeat("9", 60) + R"("}]})");
    // Without this flag the test would pass even if no label with the points were found.
    bool fitted = false;
    for (engine::Node* child : row(0)->getChildren()) {
        auto* l = dynamic_cast<engine::Label*>(child);
        if (!l || l->getString().find("999") == std::string::npos) continue;
        // The bounding box includes the label's scale, so this measures the width as drawn; the
        // extra half unit leaves room for rounding.
        EXPECT_LE(l->getBoundingBox().size.width, 268.5f);
        fitted = true;
    }
    EXPECT_TRUE(fitted);
    edition::set(edition::Korea);
    members(0);
    photo = testsupport::findNode<GCPictureButtonLayer>(row(1));
    EXPECT_FLOAT_EQ(photo->getPositionX(), 313);
}

}  // namespace
