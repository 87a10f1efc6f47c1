// The group event's entry sub-tab over the loopback server: the no-entry notice before the entry
// period, the mode cards during it, the entered-mode notice, the confirmation and the entry request,
// errors inside and after the period, and an event gone from the manager.
#include <gtest/gtest.h>

#include <string>

#include "JpEventTabFixture.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventSubTabLayerGroupEntryInfo.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Walks the tree depth first and compares whole strings, so a text that only contains the wanted
// one does not match. Visibility is ignored: a hidden layer's label is found as well, which is why
// the tests check screen() beside it. A null node gives false.
bool showsText(Node* node, const std::string& text) {
    if (!node) return false;
    if (auto* label = dynamic_cast<Label*>(node))
        if (label->getString() == text) return true;
    if (auto* balloon = dynamic_cast<TextBalloon*>(node))
        if (balloon->getText() == text) return true;
    for (Node* child : node->getChildren())
        if (showsText(child, text)) return true;
    return false;
}

class JpEventGroupEntryTest : public JpEventTabFixture {
protected:
    // The group event with its entry period from `entryStart` to `entryEnd` seconds after now.
    JpEventGroup* holdEntry(long entryStart, long entryEnd, bool isNew = true) {
        // The event itself starts ten seconds after its entry closes. With (-100, 3600) the entry
        // runs from kNow - 100 to kNow + 3600 and the event from kNow + 3610 to kNow + 7200, so
        // entryEnd has to stay below 7190 to keep the start before the end.
        JpEventGroup* event = JpEventGroup::create(5, kNow + entryEnd + 10, kNow + 7200, kNow + 9000, isNew,
                                                   kNow + entryStart, kNow + entryEnd);
        EXPECT_NE(event, nullptr);
        if (!event) return nullptr;
        event->update();
        JpEventManager::getInstance()->addJpEvent(event);
        return event;
    }
    // Needs the notice row of event 5 in the loaded tables, as the pointer is used at once.
    static std::string noPlayText() { return DataDB::getInstance()->getJpEventEndNoPlayData(5)->getText(); }
    // Builds the expected notice from the same table row the data supplies, so a changed wording
    // does not break the tests. An empty modeName gives the notice without a name.
    static std::string enteredText(const std::string& modeName) {
        return fmtChecked(DataDB::getInstance()->getJpEventGroupModeSelectedData(5)->getText(), modeName);
    }
    static std::string modeName(int mode) {
        return DataDB::getInstance()->getJpEventGroupModeData(5, mode)->getName();
    }
    // Which screen shows: "none", "noentry", "modes" or "entered".
    static std::string screen(JpEventSubTabLayerGroupEntryInfo* tab) {
        const bool a = tab->getNoEntryLayer()->isVisible(), b = tab->getModeSelectLayer()->isVisible(),
                   c = tab->getChosenModeHolder()->isVisible();
        // The three flags add up as 0 or 1 each. No test expects "several", so two screens shown
        // together fail whichever screen() check meets them.
        if (a + b + c > 1) return "several";
        return a ? "noentry" : b ? "modes" : c ? "entered" : "none";
    }
    // Each list item is a wrapper with the card as its first child, and the card's tag is its mode
    // number. Wrappers that are empty or hold something else are skipped, and the result keeps the
    // list's order.
    static std::vector<int> cardModes(JpEventSubTabLayerGroupEntryInfo* tab) {
        std::vector<int> modes;
        for (ui::Widget* item : tab->getModeList()->getItems())
            if (auto* card = dynamic_cast<JpEventSubTabLayerGroupEntryInfoModeSelectItem*>(
                    item->getChildren().empty() ? nullptr : item->getChildren().at(0)))
                modes.push_back(card->getTag());
        return modes;
    }
    // Takes the place in the list, not the mode: with cards for modes {1, 2}, card(tab, 1) is mode
    // 2. The cast is unchecked, so check cardModes() first.
    JpEventSubTabLayerGroupEntryInfoModeSelectItem* card(JpEventSubTabLayerGroupEntryInfo* tab, size_t i) {
        return static_cast<JpEventSubTabLayerGroupEntryInfoModeSelectItem*>(
            tab->getModeList()->getItems().at(i)->getChildren().at(0));
    }
    // Looked up afresh at each call, because a box that was closed has left the scene; null means
    // that none is open.
    BasePopupLayer* box() { return testsupport::findNode<BasePopupLayer>(scene); }
};

TEST_F(JpEventGroupEntryTest, BeforeTheEntryStartTheNoEntryNoticeAndNoRequest) {
    // The entry opens one second after the fixed clock, the nearest whole second that still counts
    // as before it.
    holdEntry(1, 3600);
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(screen(tab), "noentry");
    EXPECT_TRUE(showsText(tab->getNoEntryLayer(), noPlayText()));
    EXPECT_EQ(sent("55_entry_info.php"), 0);

    // A later showing, inside the period now, changes nothing.
    Clock::setFixed(kNow + 10);
    // The clock now stands nine seconds past the entry start, yet the notice chosen at the first
    // showing stays.
    reenter(tab);
    EXPECT_EQ(screen(tab), "noentry");
    EXPECT_EQ(sent("55_entry_info.php"), 0);
}

TEST_F(JpEventGroupEntryTest, DuringTheEntryTheCaptionAndTheModeCardsInAscendingOrder) {
    // Mode 0 is inserted last and expected first, which proves the sorting and that 0 counts as a
    // real mode. It borrows an existing picture, since a mode whose picture is missing would get
    // no card.
    addDataRows("INSERT INTO t_jpevent_group_mode VALUES (5, 0, 'Zero', 'jpevent_image/mode_5_1.png')");
    holdEntry(-100, 3600);
    // Replies have to be queued before enter(), which sends the request and pumps the answer in.
    queue("55_entry_info.php", reply("entry_info_0.json"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(sent("55_entry_info.php"), 1);
    EXPECT_EQ(bodies("55_entry_info.php")[0]["event_no"].asString(), "5");
    EXPECT_EQ(screen(tab), "modes");
    EXPECT_TRUE(
        showsText(tab->getModeSelectLayer(), DownDic::getInstance()->get("jpevent_group_mode_select")));
    EXPECT_EQ(cardModes(tab), (std::vector<int>{0, 1, 2}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(card(tab, i)->getContentSize(), Size(321, 369)) << i;
    EXPECT_EQ(JpEventSubTabLayerGroupEntryInfoModeSelectItem::GetSize(), Size(321, 369));
    // That is (700, 141).
    EXPECT_EQ(tab->getModeList()->getPosition(), Vec2(679 + 21, 66 + 75));
}

TEST_F(JpEventGroupEntryTest, AModeWithoutItsPictureGetsNoCard) {
    // The row exists but its picture does not; the two regular modes must still get their cards.
    addDataRows("INSERT INTO t_jpevent_group_mode VALUES (5, 3, 'Ghost', 'jpevent_image/no_such_mode.png')");
    holdEntry(-100, 3600);
    queue("55_entry_info.php", reply("entry_info_0.json"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(cardModes(tab), (std::vector<int>{1, 2}));
    EXPECT_EQ(JpEventSubTabLayerGroupEntryInfoModeSelectItem::create(5, 9, nullptr), nullptr)
        << "a mode without its row";
}

TEST_F(JpEventGroupEntryTest, AnEnteredPlayerSeesTheNoticeNamingTheMode) {
    holdEntry(-100, 3600);
    queue("55_entry_info.php", reply("entry_info_1.json"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(screen(tab), "entered");
    const std::string text = enteredText(modeName(2));
    // Checks the expectation itself: if the format dropped the name, both sides of the next
    // comparison would agree without naming a mode.
    EXPECT_NE(text.find(modeName(2)), std::string::npos) << text;
    EXPECT_TRUE(showsText(tab->getChosenModeHolder(), text));
}

TEST_F(JpEventGroupEntryTest, AReportedModeWithoutItsRowNamesNoMode) {
    holdEntry(-100, 3600);
    Json::Value r = reply("entry_info_1.json");
    // Mode 9 has no row in the table. The player still counts as entered, and the name in the
    // notice falls back to an empty string.
    r["realm"] = "9";
    queue("55_entry_info.php", r);
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(screen(tab), "entered");
    EXPECT_TRUE(showsText(tab->getChosenModeHolder(), enteredText("")));
}

TEST_F(JpEventGroupEntryTest, NoOnTheBoxSendsNothingAndYesEntersWithTheMode) {
    // The event is held as new, so that getIsNew() turning false further down can only come from
    // the successful join.
    JpEventGroup* event = holdEntry(-100, 3600);
    // The first info reply lists the cards and the second reports the entry. The fixture hands
    // them out in turn and then repeats the last.
    setReplies("55_entry_info.php", {reply("entry_info_0.json"), reply("entry_info_1.json")});
    queue("55_entry_join.php", result("0"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(cardModes(tab), (std::vector<int>{1, 2}));

    TestDriver::tap(centreOf(card(tab, 1)));
    // The mode is stored at the tap, before the question is answered.
    EXPECT_EQ(tab->getChosenMode(), 2);
    EXPECT_EQ(sounds(JpEventSubTabLayerGroupEntryInfo::kSoundCard), 1);
    BasePopupLayer* question = box();
    ASSERT_NE(question, nullptr);
    PopupData* row = DataDB::getInstance()->getPopupData(6006);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(question->getMsgLabel()->getString(), fmtChecked(row->getMsg(), modeName(2)));
    question->menuCallback1(nullptr);  // no
    // Gives the box time to close before it is looked for again.
    TestDriver::advance(1.0f);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(sent("55_entry_join.php"), 0);

    TestDriver::tap(centreOf(card(tab, 1)));
    ASSERT_NE(box(), nullptr);
    box()->menuCallback2(nullptr);  // yes
    // Two rounds are needed: the first brings the join reply, whose handling sends a new info
    // request, and the second brings that answer.
    pump();
    pump();
    ASSERT_EQ(sent("55_entry_join.php"), 1);
    EXPECT_EQ(bodies("55_entry_join.php")[0]["realm"].asString(), "2");
    EXPECT_EQ(bodies("55_entry_join.php")[0]["event_no"].asString(), "5");
    EXPECT_FALSE(event->getIsNew());
    // One request from entering the tab and one after the join.
    EXPECT_EQ(sent("55_entry_info.php"), 2);
    EXPECT_EQ(screen(tab), "entered");
    EXPECT_TRUE(showsText(tab->getChosenModeHolder(), enteredText(modeName(2))));
}

TEST_F(JpEventGroupEntryTest, AnEntryErrorKeepsTheCardsDuringTheEntryAndEndsThemAfter) {
    holdEntry(-100, 3600);
    queue("55_entry_info.php", reply("entry_info_0.json"));
    queue("55_entry_join.php", result("8"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    // Calls the request directly, passing over the card and its question.
    tab->sendDataModeSelect(1);
    pump();
    EXPECT_EQ(popupsShown(8), 1);
    EXPECT_EQ(screen(tab), "modes");
    // A refused join must leave the event's new mark alone.
    EXPECT_TRUE(JpEventManager::getInstance()->getJpEvent(5)->getIsNew());

    // Exactly the entry's end, so the end second itself already counts as outside the period. The
    // same error code now takes the cards away.
    Clock::setFixed(kNow + 3600);
    tab->sendDataModeSelect(1);
    pump();
    EXPECT_EQ(popupsShown(8), 2);
    EXPECT_EQ(screen(tab), "noentry");
    // A failed join does not ask for the info again.
    EXPECT_EQ(sent("55_entry_info.php"), 1);
}

TEST_F(JpEventGroupEntryTest, NotEnteredAfterTheEntryEndShowsTheNoEntryNotice) {
    // The entry closed one second ago. Unlike before the start, the tab still sends its request,
    // and the "not entered" reply then leads to the notice.
    holdEntry(-3600, -1);
    queue("55_entry_info.php", reply("entry_info_0.json"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(sent("55_entry_info.php"), 1);
    EXPECT_EQ(screen(tab), "noentry");
}

TEST_F(JpEventGroupEntryTest, AFailedInfoReplyLeavesEveryScreenHidden) {
    holdEntry(-100, 3600);
    // An object without a "result" member, which is reported as popup 1.
    queue("55_entry_info.php", result(nullptr));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_EQ(screen(tab), "none");
}

TEST_F(JpEventGroupEntryTest, AnEventGoneFromTheManagerHasNoEntryLeft) {
    holdEntry(-100, 3600);
    queue("55_entry_info.php", reply("entry_info_0.json"));
    auto* tab = JpEventSubTabLayerGroupEntryInfo::create(5);
    ASSERT_NE(tab, nullptr);
    // Removed between create() and enter(), so the tab is built with the event present and finds
    // it gone when it is shown.
    JpEventManager::getInstance()->removeJpEventByNo(5);
    enter(tab);
    EXPECT_EQ(screen(tab), "noentry");
    EXPECT_EQ(sent("55_entry_info.php"), 0);
    EXPECT_FALSE(tab->isEntryTime());
    // A join that succeeds all the same skips the mark and asks again.
    tab->sendDataModeSelect(1);
    // No join reply is queued, so the fixture answers "0", a success. The second pump lets in the
    // info request that follows.
    pump();
    pump();
    EXPECT_EQ(sent("55_entry_info.php"), 1);
}

TEST_F(JpEventGroupEntryTest, WithoutTheQuestionRowNothingIsAsked) {
    // Has to happen before the card is chosen, as the question's text comes from this row.
    addDataRows("DELETE FROM t_popup WHERE no = 6006");
    holdEntry(-100, 3600);
    queue("55_entry_info.php", reply("entry_info_0.json"));
    auto* tab = enter(JpEventSubTabLayerGroupEntryInfo::create(5));
    ASSERT_NE(tab, nullptr);
    tab->modeSelectListItemCallback(card(tab, 0));
    EXPECT_EQ(box(), nullptr);
    // The mode is kept even though no question could be shown; without a "yes" no join is sent.
    EXPECT_EQ(tab->getChosenMode(), 1);
    EXPECT_EQ(sent("55_entry_join.php"), 0);
}

}  // namespace
