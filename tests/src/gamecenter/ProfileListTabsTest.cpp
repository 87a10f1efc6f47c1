// The guestbook and inbox tabs of the player-info window over the loopback server, one table over
// both where they agree: paging and the more row, the buttons by owner, the empty-list buttons, the
// row's block and delete, writing, the count, the conversation and the block-list popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

using E = engine::extension::Control::EventType;
using engine::Vec2;

// Expected captions are looked up by number in the same text database, so most checks here compare
// against a text number and not a copied wording.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// A page of rows numbered from `first` down; every row may be blocked and deleted unless changed.
Json::Value page(int rows, int first = 500, const Json::Value& changes = Json::Value()) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < rows; ++i) {
        Json::Value row;
        row["msg_no"] = std::to_string(first - i);
        row["id"] = "w" + std::to_string(i);
        row["nick"] = "writer" + std::to_string(i);
        row["content"] = "entry " + std::to_string(i);
        // Alternates from 0, so even rows arrive unread and show the new mark, while odd rows
        // arrive read.
        row["isread"] = i % 2;
        row["date"] = "00:00:00:01:00:00";
        row["del_flag"] = 1;
        row["type"] = 1;
        row["block_flag"] = 0;
        if (changes.isObject())
            for (const std::string& key : changes.getMemberNames()) row[key] = changes[key];
        list.append(row);
    }
    return list;
}

// Where the two tabs differ in the tests.
struct Tab {
    // Becomes the test's name suffix and part of the screenshot's file name, so it must be unique
    // and hold only characters valid in a test name.
    const char* name;
    // Also decides which tab object tabOf returns and which inbox-only checks run: 1 is the
    // guestbook, 2 the inbox.
    int index;  // in the window's tab bar
    const char* list;
    const char* removeAll;
    const char* block;
    const char* blockList;
    // A text database number, turned into the popup's expected title through text().
    int blockListTitle;
};
const Tab kGuestbook{"guestbook",
                     1,
                     "8_guestbook_list.php",
                     "8_guestbook_del_all.php",
                     "8_guestbook_block.php",
                     "8_guestbook_block_list.php",
                     92};
const Tab kInbox{
    "inbox", 2, "8_msgbox_list.php", "8_msgbox_del_all.php", "8_msgbox_block.php", "8_msgbox_block_list.php",
    96};

class ProfileListTabsTest : public GCPacketTest, public ::testing::WithParamInterface<Tab> {
protected:
    // The signed-in player's own window (or another player's), on the tab, its first page answered.
    void open(const Tab& tab, const Json::Value& rows, bool own = true) {
        answerJson("8_get_profile.php", own ? R"({"result":"0","user_id":"u-1","relation":4})"
                                            : R"({"result":"0","user_id":"u7","relation":1})");
        answerList(tab, rows);
        window = InfoLayer::create(own ? "u-1" : "u7", false);
        ASSERT_NE(window, nullptr);
        shown(window);
        deliver();
        GCToggleLayer* button = window->getTapLayer()->getToggleLayerIndex(tab.index);
        button->clickToggle(button->getToggleItem());
        deliver();
    }
    // Sets the reply for the tab's next list requests, so call it before the action that loads.
    // `today` goes out as a string; the tests check it only on the inbox's count label.
    void answerList(const Tab& tab, const Json::Value& rows, int today = 3) {
        Json::Value reply;
        reply["result"] = "0";
        reply["msg_list"] = rows;
        reply["today_count"] = std::to_string(today);
        answerJson(tab.list, jsonwire::compact(reply));
    }
    // The casts to the shared base give both branches one type, so the parameterized tests can
    // drive either tab through the same pointer.
    GCInfoListTab* tabOf(const Tab& tab) const {
        return tab.index == 1 ? static_cast<GCInfoListTab*>(window->getGuestbookTab())
                              : static_cast<GCInfoListTab*>(window->getInboxTab());
    }
    // Gives null when the item at `i` is not a GCListLayer, so callers pass the index of a list
    // row they know to be loaded.
    static GCListLayer* row(GCInfoListTab* t, int i) {
        return dynamic_cast<GCListLayer*>(t->getListView()->getItemIndex(i));
    }
    // Looks at direct children only and skips hidden buttons. The captions keep child order, so
    // comparing with a vector checks the order of the buttons as well as their presence.
    static std::vector<std::string> captions(engine::Node* tab) {
        std::vector<std::string> out;
        for (engine::Node* child : tab->getChildren())
            if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child))
                if (b->isVisible()) out.push_back(GCCommonUtil::getControlButtonLabelName(b));
        return out;
    }
    // The block-list popup's button of one player.
    static engine::MenuItemSprite* buttonOf(engine::Node* node, const std::string& id) {
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node))
            if (auto* held = dynamic_cast<engine::RefString*>(item->getUserObject()))
                if (held->getString() == id) return item;
        for (engine::Node* child : node->getChildren())
            if (auto* found = buttonOf(child, id)) return found;
        return nullptr;
    }
    // Set by open() and replaced by each later call, so a test that opens twice closes the first
    // window before it loses the pointer.
    InfoLayer* window = nullptr;
};

TEST_P(ProfileListTabsTest, AFullPageEndsWithTheMoreRowWhichAsksFromTheLastRowsNumber) {
    const Tab& tab = GetParam();
    open(tab, page(20));
    GCInfoListTab* t = tabOf(tab);
    // Twenty rows plus the more row, which counts as an item of the list.
    ASSERT_EQ(t->getListView()->getItemSize(), 21);
    EXPECT_EQ(t->getListView()->getItemIndex(20), t->getMoreItem());
    EXPECT_FALSE(t->isResetPending());
    ASSERT_EQ(sent(tab.list).size(), 1u);
    // A key of 0 asks for the first page.
    EXPECT_EQ(sent(tab.list)[0].body["msg_key"], Json::Value(0));
    if (tab.index == 2) {
        EXPECT_EQ(window->getInboxTab()->getCountLabel()->getString(), "오늘 3");
    }
    // The next page starts at 480, just below the last loaded number, and brings a different count
    // so that an updated label can be told from a stale one.
    answerList(tab, page(19, 480), 4);
    t->clickAddList(nullptr);
    deliver();
    ASSERT_EQ(sent(tab.list).size(), 2u);
    // The first page ran from 500 to 500 - 19 = 481, and that last number is the key for the page
    // after it.
    EXPECT_EQ(sent(tab.list)[1].body["msg_key"], Json::Value(481)) << "the last row's number";
    // 20 old rows and 19 new ones make 39, so the more row must have left the list. The last
    // index, 38, then holds 480 - 18 = 462.
    EXPECT_EQ(t->getListView()->getItemSize(), 39) << "19 rows end without the more row";
    EXPECT_EQ(row(t, 38)->getListData().msg_no, 462);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    if (tab.index == 2) {
        auto* inbox = window->getInboxTab();
        EXPECT_EQ(inbox->getCountLabel()->getString(), "오늘 4") << "the more page's count";
    }
    // Choosing the tab again after another loads from the first page.
    window->getTapLayer()->getToggleLayerIndex(0)->clickToggle(
        window->getTapLayer()->getToggleLayerIndex(0)->getToggleItem());
    // Two rows in place of the 39 loaded so far: a size of 2 proves that the old rows were dropped
    // and not added to.
    answerList(tab, page(2));
    GCToggleLayer* button = window->getTapLayer()->getToggleLayerIndex(tab.index);
    button->clickToggle(button->getToggleItem());
    deliver();
    EXPECT_EQ(t->getListView()->getItemSize(), 2);
    EXPECT_EQ(sent(tab.list).back().body["msg_key"], Json::Value(0));
}

TEST_P(ProfileListTabsTest, EmptyListButtonsSendNothingAFilledListIsClearedAndTheMarkGoes) {
    const Tab& tab = GetParam();
    open(tab, page(0));
    GCInfoListTab* t = tabOf(tab);
    // Journal length before the clicks; an unchanged length afterwards shows that the buttons on
    // an empty list make no sound either.
    const size_t before = engine::TestDriver::journal("audio").size();
    t->clickRemoveListAll(nullptr, E::TOUCH_UP_INSIDE);
    if (tab.index == 2) window->getInboxTab()->clickRemoveNewMarkAll(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_TRUE(sent(tab.removeAll).empty());
    EXPECT_TRUE(sent("8_msgbox_del_new.php").empty());
    EXPECT_EQ(engine::TestDriver::journal("audio").size(), before);
    // Filled: delete-all goes out and the reply empties the list (and the inbox's mark).
    answerList(tab, page(3));
    t->requestResetList();
    deliver();
    GCToggleLayer* button = window->getTapLayer()->getToggleLayerIndex(tab.index);
    // Set by hand on both tabs, so the last check can show the mark cleared for the inbox and
    // still standing for the guestbook.
    button->setNew(true);
    t->clickRemoveListAll(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent(tab.removeAll).size(), 1u);
    EXPECT_EQ(sent(tab.removeAll)[0].body["user_id"], Json::Value("u-1"));
    EXPECT_EQ(t->getListView()->getItemSize(), 0);
    EXPECT_EQ(button->isNew(), tab.index == 1) << "only the inbox tells the window";
}

TEST_P(ProfileListTabsTest, RowButtonsFollowTheFlagsAndABlockReloadsFromTheFirstPage) {
    const Tab& tab = GetParam();
    Json::Value rows = page(3);
    // Each row isolates a case: row 0 keeps both buttons, row 1 loses the block button through its
    // type, and row 2 loses the delete button through del_flag.
    rows[1]["type"] = 0;
    rows[2]["del_flag"] = 0;
    rows[2]["block_flag"] = 1;
    open(tab, rows);
    GCInfoListTab* t = tabOf(tab);
    EXPECT_TRUE(row(t, 0)->getTinyButton() && row(t, 0)->getTinyButton()->isVisible());
    // A button may be missing or merely hidden; both count as not offered, so the null check comes
    // first.
    EXPECT_FALSE(row(t, 1)->getTinyButton() && row(t, 1)->getTinyButton()->isVisible());
    EXPECT_FALSE(row(t, 2)->getDeleteButton() && row(t, 2)->getDeleteButton()->isVisible());
    EXPECT_TRUE(row(t, 0)->getDeleteButton() && row(t, 0)->getDeleteButton()->isVisible());
    EXPECT_TRUE(row(t, 0)->getNewMark()->isVisible()) << "isread 0";
    EXPECT_FALSE(row(t, 1)->getNewMark()->isVisible());
    // Blocking from a row: no question, the writer's id, then the first page again.
    answerList(tab, page(1));
    t->clickBlock(row(t, 0)->getTinyButton());
    deliver();
    // The block sets off a second request, the list reload, which gets its own round.
    deliver();
    ASSERT_EQ(sent(tab.block).size(), 1u);
    EXPECT_EQ(sent(tab.block)[0].body["buddy_id"], Json::Value("w0"));
    EXPECT_EQ(sent(tab.list).back().body["msg_key"], Json::Value(0));
    EXPECT_EQ(t->getListView()->getItemSize(), 1);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
}

TEST_P(ProfileListTabsTest, TheBlockListPopupFlipsItsRowsAndReloadsOnClose) {
    const Tab& tab = GetParam();
    open(tab, page(2));
    GCInfoListTab* t = tabOf(tab);
    answerJson(tab.blockList, R"({"result":"0","block_list":[{"id":"b1","nick":"Bo","date":"d"}]})");
    t->clickBlockList(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    auto* popup = testsupport::findNode<GCInfoBlockListPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, text(tab.blockListTitle)));
    EXPECT_TRUE(gctest::hasLabel(popup, "Bo"));
    // The row's button sends with the popup as target, without a question; the reply flips it.
    engine::TestDriver::step();
    engine::MenuItemSprite* button = buttonOf(popup, "b1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 1) << "listed as blocked";
    const char* unblock = tab.index == 1 ? "8_guestbook_unblock.php" : "8_msgbox_unblock.php";
    popup->clickButton(button);
    deliver();
    ASSERT_EQ(sent(unblock).size(), 1u);
    EXPECT_EQ(sent(unblock)[0].body["buddy_id"], Json::Value("b1"));
    EXPECT_EQ(button->getTag(), 0);
    popup->clickButton(button);
    deliver();
    // The second click takes the opposite path: with the tag at 0 the same button sends a block,
    // and the tag returns to 1.
    EXPECT_EQ(sent(tab.block).size(), 1u);
    EXPECT_EQ(button->getTag(), 1);
    // Counted just before closing, so the difference of one belongs to the close alone.
    const size_t lists = sent(tab.list).size();
    popup->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(sent(tab.list).size(), lists + 1);
    EXPECT_EQ(testsupport::findNode<GCInfoBlockListPopUp>(scene), nullptr);
}

TEST_P(ProfileListTabsTest, AScreenshotShowsTheRowsTheNewMarkAndTheMoreRow) {
    const Tab& tab = GetParam();
    open(tab, page(20));
    GCInfoListTab* t = tabOf(tab);
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot(std::string("profile_") + tab.name + ".png", shot));
    // The first row's new mark (isread 0) is drawn where the row puts it; the second row has none.
    engine::Sprite* mark = row(t, 0)->getNewMark();
    ASSERT_TRUE(mark->isVisible());
    // The middle of the mark in its own space, converted to world space and used directly as the
    // pixel to sample.
    const Vec2 at =
        mark->convertToWorldSpace(Vec2(mark->getContentSize().width / 2, mark->getContentSize().height / 2));
    const engine::Color4B m = pixel(shot, int(at.x), int(at.y));
    // High red together with low green is needed: a white or light grey pixel would pass the first
    // check but fail the second.
    EXPECT_GT(m.r, 180) << "the red new mark";
    EXPECT_LT(m.g, 120);
    EXPECT_FALSE(row(t, 1)->getNewMark()->isVisible());
    // A row's nickname, text and time read on its ground.
    EXPECT_EQ(testsupport::illegibleTexts(row(t, 0), engine::TestDriver::writablePath()), "");
    // The more row is the list's last item.
    EXPECT_EQ(t->getListView()->getItemIndex(t->getListView()->getItemSize() - 1), t->getMoreItem());
    EXPECT_TRUE(gctest::hasLabel(t->getMoreItem(), text(89)));
}

// Runs every TEST_P once per tab; the lambda names the runs after the tab, as in "/guestbook" and
// "/inbox", instead of by number.
INSTANTIATE_TEST_SUITE_P(Tabs, ProfileListTabsTest, ::testing::Values(kGuestbook, kInbox),
                         [](const ::testing::TestParamInfo<Tab>& info) {
                             return std::string(info.param.name);
                         });

// Reuses the helpers for tests that concern one tab or treat the tabs differently. These are
// TEST_F tests without a parameter, so they must name their tab and never call GetParam().
class ProfileGuestbookTest : public ProfileListTabsTest {};

TEST_F(ProfileGuestbookTest, AnotherPlayersGuestbookShowsOnlyTheWriteButton) {
    open(kGuestbook, page(1), false);
    EXPECT_EQ(captions(window->getGuestbookTab()), std::vector<std::string>{text(91)});
    window->close();
    open(kGuestbook, page(1), true);
    EXPECT_EQ(captions(window->getGuestbookTab()), (std::vector<std::string>{text(91), text(292), text(90)}));
    // The inbox's buttons are read while the guestbook is the chosen tab, so they have to exist
    // before the inbox is first opened.
    EXPECT_EQ(captions(window->getInboxTab()),
              (std::vector<std::string>{text(291), text(292), text(93), text(100)}));
}

TEST_F(ProfileGuestbookTest, AnEntryNeedsTwoCharactersOutsideTheJapaneseEdition) {
    struct Case {
        edition::Type edition;
        const char* typed;
        bool sent;
    };
    // One character is refused in Korea but accepted in Japan, while empty text is refused in
    // both. The last entry, full of format specifiers, must reach the server unchanged.
    const Case cases[] = {{edition::Korea, "a", false}, {edition::Korea, "ab", true},
                          {edition::Japan, "a", true},  {edition::Japan, "", false},
                          {edition::Korea, "", false},  {edition::Korea, "%s%n%x", true}};
    open(kGuestbook, page(1), false);
    VisitLayer* guestbook = window->getGuestbookTab();
    size_t written = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.edition));
        edition::set(c.edition);
        guestbook->complete(0, c.typed);
        deliver();
        // A running total, since sent() keeps earlier writes: after the six cases it reads 0, 1,
        // 2, 2, 2, 3. A refused entry must leave it as it was.
        written += c.sent;
        const auto writes = sent("8_guestbook_add.php");
        ASSERT_EQ(writes.size(), written);
        if (c.sent) {
            EXPECT_EQ(writes.back().body["target_id"], Json::Value("u7"));
            EXPECT_EQ(writes.back().body["content"], Json::Value(c.typed));
        }
        GCPopUp* refusal = testsupport::findNode<GCPopUp>(scene);
        EXPECT_EQ(refusal != nullptr, !c.sent);
        if (refusal) {
            EXPECT_TRUE(gctest::hasLabel(refusal, text(33)));
            // Closed before the next case, or the search there would find this popup and take an
            // accepted entry for a refused one.
            refusal->close();
        }
    }
    // The write button opens the text entry on the guestbook.
    guestbook->clickWrite(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_NE(testsupport::findNode<GCEditBoxLayer>(scene), nullptr);
}

TEST_F(ProfileGuestbookTest, TheInboxDeletesAConversationByPartnerAndOpensIt) {
    open(kInbox, page(3));
    MessageBoxLayer* inbox = window->getInboxTab();
    inbox->removeListLayer(row(inbox, 1)->getDeleteButton());
    deliver();
    deliver();
    const auto removed = sent("8_msgbox_del_buddy.php");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].body["buddy_id"], Json::Value("w1"));
    // The partner's id alone names what to delete; a message number would point at a single
    // message instead of the conversation.
    EXPECT_FALSE(removed[0].body.isMember("msg_key"));
    EXPECT_FALSE(removed[0].body.isMember("msg_no"));
    // Delete-new-marks: the rows stay, their marks and the tab's go.
    answerList(kInbox, page(3));
    inbox->requestResetList();
    deliver();
    GCToggleLayer* button = window->getTapLayer()->getToggleLayerIndex(2);
    button->setNew(true);
    inbox->clickRemoveNewMarkAll(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent("8_msgbox_del_new.php").size(), 1u);
    EXPECT_EQ(inbox->getListView()->getItemSize(), 3);
    EXPECT_FALSE(row(inbox, 0)->getNewMark()->isVisible());
    EXPECT_FALSE(button->isNew());
    // A row tap opens the conversation with the window as owner; closing it reloads.
    inbox->clickMessage(row(inbox, 2)->getRowButton());
    auto* talk = testsupport::findNode<GCMessageTalkPopUp>(scene);
    ASSERT_NE(talk, nullptr);
    // Lets the requests made by opening the conversation settle before the list requests are
    // counted, so that only the close adds to the count.
    deliver();
    const size_t lists = sent("8_msgbox_list.php").size();
    talk->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(sent("8_msgbox_list.php").size(), lists + 1);
    // The group note opens its popup; its end reloads the inbox from the first page.
    inbox->clickSendMessageGroup(nullptr, E::TOUCH_UP_INSIDE);
    auto* note = testsupport::findNode<GCGroupNoteListPopUp>(scene);
    ASSERT_NE(note, nullptr);
    deliver();
    const size_t before = sent("8_msgbox_list.php").size();
    // Called directly to stand for a finished group note, without choosing recipients or typing a
    // text.
    note->successMessage();
    deliver();
    ASSERT_EQ(sent("8_msgbox_list.php").size(), before + 1);
    EXPECT_EQ(sent("8_msgbox_list.php").back().body["msg_key"], Json::Value(0));
}

}  // namespace
