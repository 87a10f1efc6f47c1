// The block list, talk, group note, board comment and invite sign-up popups, filled from the reply
// fixtures the reply router will hand them, with their requests checked at the packet seam.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTalkLayer.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"
#include "support/TestPaths.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using EventType = GCPopUp::EventType;
using Key = engine::EventKeyboard::KeyCode;

// The tests here play the server's part: they show a popup, pass it a parsed reply and then look
// at the nodes it built, the requests in GCPacketUtil's journal and some pixels of a screenshot. A
// request gets no answer by itself, so the state between sending and reply can be checked before
// the test calls the reply's method. Requests and sounds add up through a test, and the expected
// counts include the earlier steps. A fixture that cannot be parsed fails the test but does not
// stop it, so later checks may fail as a result.
Json::Value fixture(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/gamecenter/" + name);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value v;
    EXPECT_TRUE(Json::Reader().parse(text.str(), v)) << name;
    return v;
}

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

class ListPopUpsTest : public GCSceneTest {
protected:
    // The list is returned by value and does not grow with later requests, so a test asks again
    // after each action.
    static std::vector<GCPacketUtil::Request> sent(const std::string& function) {
        return GCPacketUtil::getInstance()->requestsOf(function);
    }
    // The step after the key release lets the popup's reaction take effect before the test looks
    // at the scene.
    static void press() {
        TestDriver::keyRelease(Key::KEY_BACK);
        TestDriver::step();
    }
    // The popups on the scene above the one under test.
    std::vector<GCPopUp*> popupsOver(engine::Node* under) const {
        std::vector<GCPopUp*> found;
        for (engine::Node* child : scene->getChildren())
            if (child != under)
                if (auto* p = dynamic_cast<GCPopUp*>(child)) found.push_back(p);
        return found;
    }
    // The shot's pixel at a point of a node.
    static engine::Color4B at(const engine::Image& shot, engine::Node* node, const Vec2& local) {
        const Vec2 w = node->convertToWorldSpace(local);
        return pixel(shot, static_cast<int>(w.x), static_cast<int>(w.y));
    }
    // Without touching the popup, which its close may have destroyed.
    bool shown(engine::Node* popup) const {
        for (engine::Node* child : scene->getChildren())
            if (child == popup) return true;
        return false;
    }
    // The fatal assert leaves only this helper, not the calling test. The step runs one frame,
    // after which a popup that asks for its own data has its first request in the journal.
    void show(engine::Node* popup) {
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        TestDriver::step();
    }
};

// Block list.

struct BlockListOwner {
    std::vector<std::string> blocks, unblocks;
    int resets = 0;
};

// The last two texts are the questions put before blocking and unblocking. Empty ones make the
// popup act at once, and the flag ask chooses between the two.
GCInfoBlockListPopUp* blockList(BlockListOwner& owner, bool ask) {
    auto record = [](std::vector<std::string>& to) {
        // This captures the vector that the parameter refers to, not the parameter itself, so the
        // callback stays valid after record has returned.
        return [&to](engine::Ref*, engine::Ref* id) {
            to.push_back(static_cast<engine::RefString*>(id)->getString());
        };
    };
    return GCInfoBlockListPopUp::create(
        text(293), nullptr, text(294), text(295), [&owner]() { ++owner.resets; }, record(owner.blocks),
        record(owner.unblocks), ask ? text(296) : "", ask ? text(297) : "");
}

// The entry buttons of the list in row order.
std::vector<engine::MenuItemSprite*> entryButtons(GCScrollView* list) {
    std::vector<engine::MenuItemSprite*> out;
    // The buttons sit four levels down: line, entry, scroll menu, button. The casts skip the
    // pictures and labels beside them.
    for (engine::Node* line : list->getItems())
        for (engine::Node* entry : line->getChildren())
            for (engine::Node* child : entry->getChildren())
                if (auto* menu = dynamic_cast<GCScrollMenu*>(child))
                    for (engine::Node* item : menu->getChildren())
                        if (auto* b = dynamic_cast<engine::MenuItemSprite*>(item)) out.push_back(b);
    return out;
}

TEST_F(ListPopUpsTest, BlockListLinesOfTwoFromTheLeft) {
    BlockListOwner owner;
    GCInfoBlockListPopUp* popup = blockList(owner, false);
    popup->setData(fixture("block_list_3.json")["block_list"]);
    show(popup);
    GCScrollView* list = popup->getScrollView();
    // Three entries in lines of two give two items, and the second line holds a single entry.
    ASSERT_EQ(list->getItemSize(), 2);
    std::vector<std::vector<float>> xs;
    for (engine::Node* line : list->getItems()) {
        EXPECT_EQ(line->getContentSize().width, 1256);
        EXPECT_EQ(line->getContentSize().height, 147);
        std::vector<float> row;
        for (engine::Node* entry : line->getChildren()) row.push_back(entry->getPositionX());
        xs.push_back(row);
    }
    // A lone entry takes the left place at 320 and is not centred in its line.
    EXPECT_EQ(xs, (std::vector<std::vector<float>>{{320, 924}, {320}}));
    // Tag 1 marks an entry that is still blocked, so its button offers to unblock.
    for (engine::MenuItemSprite* b : entryButtons(list)) EXPECT_EQ(b->getTag(), 1);
    EXPECT_TRUE(gctest::hasLabel(popup, "Cy"));

    engine::Image shot;
    ASSERT_TRUE(shoot("gc_block_list.png", shot));
    // The first entry's background, clear of its picture, nickname and button.
    engine::Node* first = list->getItemIndex(0)->getChildren().at(0);
    const engine::Color4B entry = at(shot, first, Vec2(250, 15));
    EXPECT_GT(entry.r, 200);
    EXPECT_GT(entry.g, 200);
    EXPECT_LT(entry.b, 220) << "blank_plyerlist's yellow";
}

TEST_F(ListPopUpsTest, BlockListFriendsAskFirstOthersActAtOnceAndRepliesToggle) {
    for (bool ask : {true, false}) {
        SCOPED_TRACE(ask);
        BlockListOwner owner;
        GCInfoBlockListPopUp* popup = blockList(owner, ask);
        popup->setData(fixture("block_list_3.json")["block_list"]);
        show(popup);
        // The pointer is kept through the whole pass, which works because a reply changes this
        // button in place and does not rebuild the list.
        engine::MenuItemSprite* first = entryButtons(popup->getScrollView()).at(0);
        popup->clickButton(first);
        if (ask) {
            EXPECT_TRUE(owner.unblocks.empty()) << "nothing before the question's OK";
            // The question is a popup of its own on the scene, so it is found beside the list and
            // not among its children.
            std::vector<GCPopUp*> over = popupsOver(popup);
            ASSERT_EQ(over.size(), 1u);
            EXPECT_TRUE(gctest::hasLabel(over[0], text(297)));
            over[0]->clickOk(over[0], EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_EQ(owner.unblocks, std::vector<std::string>{"b1"});
        EXPECT_EQ(first->getTag(), 1) << "only the reply changes the entry";
        // The reply names no entry, only the new state: false for unblocked, true for blocked. It
        // applies to the entry clicked last.
        popup->refreshButton(false);
        EXPECT_EQ(first->getTag(), 0);
        EXPECT_TRUE(gctest::hasLabel(first, text(295)));
        popup->clickButton(first);
        if (ask) {
            std::vector<GCPopUp*> over = popupsOver(popup);
            ASSERT_EQ(over.size(), 1u);
            EXPECT_TRUE(gctest::hasLabel(over[0], text(296)));
            over[0]->clickClose(over[0], EventType::TOUCH_UP_INSIDE);
            EXPECT_TRUE(owner.blocks.empty()) << "the question's cancel sends nothing";
            popup->clickButton(first);
            // The cancelled question is gone, so the first popup found is the new one. Its OK
            // works without a sender too.
            popupsOver(popup).at(0)->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_EQ(owner.blocks, std::vector<std::string>{"b1"});
        popup->refreshButton(true);
        EXPECT_EQ(first->getTag(), 1);
        EXPECT_TRUE(gctest::hasLabel(first, text(294)));
        // The popup goes before the pass ends, since its callbacks refer to the owner declared
        // inside the loop.
        popup->removeFromParent();
    }
}

TEST_F(ListPopUpsTest, BlockListCloseReloadsTheOwnerBackDoesNot) {
    BlockListOwner owner;
    GCInfoBlockListPopUp* back = blockList(owner, false);
    // An empty array is a valid reply and gives a list without items.
    back->setData(Json::Value(Json::arrayValue));
    show(back);
    EXPECT_EQ(back->getScrollView()->getItemSize(), 0);
    press();
    // By now the popup may be destroyed, so its pointer is only compared and never followed.
    EXPECT_FALSE(shown(back));
    EXPECT_EQ(owner.resets, 0);
    GCInfoBlockListPopUp* closed = blockList(owner, false);
    show(closed);
    closed->clickClose(closed, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(owner.resets, 1);
    EXPECT_FALSE(shown(closed));
}

// Talk.

InfoListData partner() {
    InfoListData row;
    Json::Value v(Json::objectValue);
    v["id"] = "p-7";
    row.setJsonData(v);
    return row;
}

TEST_F(ListPopUpsTest, TalkPagesOfTwentyOfferMoreWhichAsksFromTheLastRow) {
    int exits = 0;
    GCMessageTalkPopUp* popup = GCMessageTalkPopUp::create(nullptr, partner(), [&]() { ++exits; });
    show(popup);
    ASSERT_EQ(sent("requestMessageTalkList").size(), 1u);
    // The second argument says where the page starts, and the first page starts from "0".
    EXPECT_EQ(sent("requestMessageTalkList")[0].args, (std::vector<std::string>{"p-7", "0"}));
    EXPECT_EQ(sent("requestMessageTalkList")[0].target, popup);

    popup->setJsonDataList(fixture("talk_page_20.json"));
    GCScrollView* list = popup->getScrollView();
    // Twenty talk rows and the item for more make 21.
    ASSERT_EQ(list->getItemSize(), 21);
    EXPECT_EQ(list->getItemIndex(20), popup->getMoreMenu()) << "more is the last item";
    EXPECT_EQ(popup->getNickNameLabel()->getString(), "Partner");
    EXPECT_TRUE(popup->getSendButton()->isVisible());
    EXPECT_EQ(popup->getBlockButton()->getTag(), 0);

    engine::Image shot;
    ASSERT_TRUE(shoot("gc_message_talk.png", shot));
    // The block button (787, 831) on the frame centred on the screen.
    const engine::Color4B block = at(shot, popup->getBackground(), Vec2(787, 831));
    EXPECT_GT(block.b, 200);
    // A bare blue threshold would pass on a pale frame too, so blue must also exceed red by 30.
    EXPECT_GT(block.b, block.r + 30) << "btn_rect_small_normal's light blue, not the frame's cream";

    popup->clickAddList(nullptr);
    ASSERT_EQ(sent("requestMessageTalkList").size(), 2u);
    EXPECT_EQ(sent("requestMessageTalkList")[1].args, (std::vector<std::string>{"p-7", "481"}))
        << "the msg_no of the last talk row";
    popup->setJsonDataList(fixture("talk_page_5.json"));
    // The item for more is taken out before the new rows go in: 21 - 1 + 5 = 25. A short page does
    // not bring it back.
    EXPECT_EQ(list->getItemSize(), 25) << "five rows appended, no more";
    for (engine::Node* item : list->getItems()) EXPECT_NE(item, popup->getMoreMenu());
    EXPECT_FALSE(popup->getSendButton()->isVisible()) << "type 0 hides send";
    // The block state is read from each page, so the second reply turns the button from 0 to 1.
    EXPECT_EQ(popup->getBlockButton()->getTag(), 1);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);

    popup->clickClose(popup, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(exits, 1);
}

TEST_F(ListPopUpsTest, TalkBlockButtonAsksByItsStateAndTogglesOnlyOnTheReply) {
    GCMessageTalkPopUp* popup = GCMessageTalkPopUp::create(nullptr, partner(), nullptr);
    show(popup);
    popup->setJsonDataList(fixture("talk_page_20.json"));
    popup->clickButton(popup->getBlockButton(), EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(sent("requestMessageBlock").size(), 1u);
    EXPECT_EQ(sent("requestMessageBlock")[0].args, std::vector<std::string>{"p-7"});
    // The request is out, but the button keeps its state until the reply, so a failed request
    // would not show a block that never happened.
    EXPECT_EQ(popup->getBlockButton()->getTag(), 0);
    popup->refreshButton(true);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(popup->getBlockButton()), text(95));
    // With the tag now 1, the same click sends the opposite request.
    popup->clickButton(popup->getBlockButton(), EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sent("requestMessageUnBlock").size(), 1u);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 2u);
}

TEST_F(ListPopUpsTest, TypedTextsShorterThanTheEditionsMinimumAreRefused) {
    // One character is enough in Japan, while the other editions listed need two. The Korean rows
    // show that characters are counted and not bytes: one syllable takes three bytes in UTF-8 and
    // is still refused.
    const struct {
        int edition;
        const char* typed;
        bool sent;
    } cases[] = {{edition::Korea, "a", false},    {edition::Korea, "ab", true},
                 {edition::Japan, "a", true},     {edition::Global, "가", false},
                 {edition::Global, "가나", true}, {edition::KoreaFree, "x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + c.typed);
        edition::set(c.edition);
        // Each case expects its own counts, so the requests of the case before must go first.
        GCPacketUtil::getInstance()->clearJournal();
        GCMessageTalkPopUp* talk = GCMessageTalkPopUp::create(nullptr, partner(), nullptr);
        show(talk);
        GCGroupNoteListPopUp* note = GCGroupNoteListPopUp::create(nullptr);
        show(note);
        BoardData post;
        post.idx_no = 9;
        GCBoardCommentPopUp* comments = GCBoardCommentPopUp::create(3, "Board", post, nullptr);
        show(comments);
        // The same text goes through all three popups, so a refused case must show three notices
        // and send nothing.
        talk->complete(0, c.typed);
        note->complete(0, c.typed);
        comments->complete(0, c.typed);
        EXPECT_EQ(sent("requestSendMessage").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(sent("requestGroupNoteSendMessage").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(sent("requestBoardWrite").size(), c.sent ? 1u : 0u);
        size_t refusals = 0;
        for (engine::Node* child : scene->getChildren()) refusals += gctest::hasLabel(child, text(33));
        EXPECT_EQ(refusals, c.sent ? 0u : 3u);
        // Notices left on the scene would be counted in the next case.
        scene->removeAllChildren();
    }
}

TEST_F(ListPopUpsTest, TalkSetsTheInboxTabsNewMarkOnlyWithAnOwner) {
    InfoLayer* info = InfoLayer::create("me", false);
    ASSERT_NE(info, nullptr);
    GCTapLayer* tabs = info->getTapLayer();
    ASSERT_NE(tabs, nullptr);
    // Three tabs make index 2, used below, the last valid one.
    ASSERT_EQ(tabs->getToggleCount(), 3);
    scene->addChild(info);
    GCMessageTalkPopUp* owned = GCMessageTalkPopUp::create(info, partner(), nullptr);
    show(owned);
    owned->setJsonDataList(fixture("talk_page_20.json"));
    EXPECT_TRUE(tabs->getToggleLayerIndex(2)->isNewSelect());
    // The mark follows the latest page in both directions: the first fixture switches it on, this
    // one switches it off.
    owned->setJsonDataList(fixture("talk_page_5.json"));
    EXPECT_FALSE(tabs->getToggleLayerIndex(2)->isNewSelect());
    GCMessageTalkPopUp* alone = GCMessageTalkPopUp::create(nullptr, partner(), nullptr);
    show(alone);
    // This fixture switched the mark on for the popup with an owner. The mark is off at this
    // point, so any effect of the ownerless popup would show.
    alone->setJsonDataList(fixture("talk_page_20.json"));
    EXPECT_FALSE(tabs->getToggleLayerIndex(2)->isNewSelect()) << "no owner: ignored";
}

// Group note.

engine::MenuItemToggle* rowToggle(engine::Node* row) {
    return static_cast<GCToggleLayer*>(row->getChildByTag(0))->getToggleItem();
}

TEST_F(ListPopUpsTest, GroupNoteCountsTicksSelectsAllAndLeavesOutTheUnticked) {
    int sentNotes = 0;
    GCGroupNoteListPopUp* popup = GCGroupNoteListPopUp::create([&]() { ++sentNotes; });
    show(popup);
    ASSERT_EQ(sent("requestGroupNoteList").size(), 1u);
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(popupsOver(popup).size(), 1u);
    EXPECT_TRUE(gctest::hasLabel(popupsOver(popup)[0], text(105))) << "OK with no list";
    // The notice is removed so that it cannot be mistaken for one raised later in the test.
    popupsOver(popup)[0]->removeFromParent();
    popup->clickAllSelect(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u) << "select all on an empty list does nothing";

    popup->setJsonData(fixture("group_list.json")["buddy_list"]);
    GCScrollView* list = popup->getScrollView();
    ASSERT_EQ(list->getItemSize(), 5);
    EXPECT_EQ(popup->getCountLabel()->getString(), "0/5");
    EXPECT_TRUE(gctest::hasLabel(list->getItemIndex(0), "Lv 11"));
    // Tick rows 1 and 3 (from 0).
    for (int i : {1, 3}) {
        // clickToggle does not flip the box but reacts to the state it finds, so the index is set
        // first.
        engine::MenuItemToggle* t = rowToggle(list->getItemIndex(i));
        t->setSelectedIndex(1);
        popup->clickToggle(t);
    }
    EXPECT_EQ(popup->getCountLabel()->getString(), "2/5");
    // Tag 1 means that a click selects all, tag 2 that it clears all.
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    EXPECT_EQ(sounds("fx_ui_button_03_checkbox.ogg"), 2u);
    popup->complete(0, "hello");
    ASSERT_EQ(sent("requestGroupNoteSendMessage").size(), 1u);
    // The request lists those who are left out. With rows 1 and 3 ticked, rows 0, 2 and 4 remain,
    // whose ids are g1, g3 and g5.
    EXPECT_EQ(sent("requestGroupNoteSendMessage")[0].items, (std::vector<std::string>{"g1", "g3", "g5"}));
    EXPECT_EQ(sent("requestGroupNoteSendMessage")[0].args, std::vector<std::string>{"hello"});

    popup->clickAllSelect(popup->getSelectAllButton(), EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(popup->getCountLabel()->getString(), "5/5");
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 2);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(popup->getSelectAllButton()), text(103));

    engine::Image shot;
    ASSERT_TRUE(shoot("gc_group_note.png", shot));
    // The first row's ticked box at (73, h / 2) of the row: the list's top row.
    engine::Node* row = list->getItemIndex(0);
    const Vec2 box = row->convertToWorldSpace(Vec2(73, row->getContentSize().height / 2));
    const engine::Color4B ticked = pixel(shot, static_cast<int>(box.x), static_cast<int>(box.y));
    EXPECT_GT(ticked.r, 200);
    EXPECT_LT(ticked.g, 80) << "btn_check_normal's pink";

    popup->complete(0, "all");
    // With all five ticked nobody is left out, so the list is empty although the note goes to
    // everyone.
    EXPECT_TRUE(sent("requestGroupNoteSendMessage").at(1).items.empty()) << "none left out";
    // Unticking one by hand offers select all again.
    engine::MenuItemToggle* t = rowToggle(list->getItemIndex(4));
    t->setSelectedIndex(0);
    popup->clickToggle(t);
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    EXPECT_EQ(popup->getCountLabel()->getString(), "4/5");
    popup->clickAllSelect(popup->getSelectAllButton(), EventType::TOUCH_UP_INSIDE);
    // The first click fills 4/5 up to 5/5 and turns the button over, and the second one then
    // clears every tick.
    popup->clickAllSelect(popup->getSelectAllButton(), EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(popup->getCountLabel()->getString(), "0/5");
    for (engine::Node* r : list->getItems()) EXPECT_EQ(rowToggle(r)->getSelectedIndex(), 0u);

    // Back takes the OK path: with none ticked, text 105 again, and the popup stays.
    press();
    EXPECT_TRUE(shown(popup));
    // Only one text-105 box: the network popups of the sends above (no server here) aside.
    int notes = 0;
    for (GCPopUp* p : popupsOver(popup)) notes += gctest::hasLabel(p, text(105));
    EXPECT_EQ(notes, 1);
    // The reply to a sent note runs the owner's callback once and closes the popup.
    popup->successMessage();
    EXPECT_EQ(sentNotes, 1);
    EXPECT_FALSE(shown(popup));
}

// Comments.

TEST_F(ListPopUpsTest, CommentsWidthsReplyIconDeleteAndWriteWithKindOne) {
    BoardData post;
    post.idx_no = 9;
    GCBoardCommentPopUp* popup = GCBoardCommentPopUp::create(3, "Board title", post, nullptr);
    show(popup);
    ASSERT_EQ(sent("requestBoardComment").size(), 1u);
    // The arguments are the board 3 and the post's idx_no 9.
    EXPECT_EQ(sent("requestBoardComment")[0].args, (std::vector<std::string>{"3", "9"}));
    popup->setJsonData(fixture("comments.json"));
    GCScrollView* list = popup->getScrollView();
    ASSERT_EQ(list->getItemSize(), 2);
    std::vector<GCTalkLayer*> rows;
    std::vector<size_t> childCounts;
    for (engine::Node* line : list->getItems()) {
        EXPECT_EQ(line->getContentSize().width, 1233);
        for (engine::Node* child : line->getChildren())
            if (auto* t = dynamic_cast<GCTalkLayer*>(child)) rows.push_back(t);
        childCounts.push_back(line->getChildrenCount());
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getBubble()->getContentSize().width, 1025);
    EXPECT_EQ(rows[1]->getBubble()->getContentSize().width, 850);
    // The row is placed by its centre, so half its width is added to reach its right edge, which
    // meets the end of the 1233 wide line.
    EXPECT_EQ(rows[1]->getPositionX() + rows[1]->getContentSize().width / 2, 1233) << "flush right";
    EXPECT_EQ(childCounts, (std::vector<size_t>{2, 3})) << "the reply has its icon";
    // The icon is the second child of the reply's line. The line of the plain comment has one
    // child fewer.
    engine::Node* icon = list->getItemIndex(1)->getChildren().at(1);
    EXPECT_EQ(icon->getPositionX(), 120);

    engine::Image shot;
    ASSERT_TRUE(shoot("gc_board_comment.png", shot));
    // The write button (995, 958) in orange.
    const engine::Color4B write = at(shot, popup->getBackground(), Vec2(995 - 100, 958));
    EXPECT_GT(write.r, 200);
    EXPECT_LT(write.b, 80);

    popup->clickDelete(rows[0]);
    ASSERT_EQ(sent("requestBoardDelete").size(), 1u);
    // Deleting names the comment by its own number, 71, while writing names the post, 9. Both
    // carry the kind "1" after the board.
    EXPECT_EQ(sent("requestBoardDelete")[0].args, (std::vector<std::string>{"3", "1", "71"}));
    popup->complete(0, "nice post");
    ASSERT_EQ(sent("requestBoardWrite").size(), 1u);
    EXPECT_EQ(sent("requestBoardWrite")[0].args, (std::vector<std::string>{"3", "1", "9", "nice post"}));
    // The router's answer to either: the list is emptied and asked again.
    popup->requestCommentData();
    // The old rows go as soon as the new request is out, so the list stays empty until its reply
    // comes.
    EXPECT_EQ(list->getItemSize(), 0);
    EXPECT_EQ(sent("requestBoardComment").size(), 2u);
}

// Invite sign-up lists.

std::vector<std::vector<float>> cardXs(GCScrollView* list, engine::Node* more) {
    std::vector<std::vector<float>> rows;
    for (engine::Node* row : list->getItems()) {
        if (row == more) continue;
        std::vector<float> xs;
        for (engine::Node* card : row->getChildren()) xs.push_back(card->getPositionX());
        rows.push_back(xs);
    }
    return rows;
}

TEST_F(ListPopUpsTest, SignUpPagesRowsOfTwoNewPageNewRowAndTheNextIndexFromCards) {
    GCInviteSignUpFriendsPopUp* popup = GCInviteSignUpFriendsPopUp::create(fixture("signup_ridiv_20.json"));
    show(popup);
    GCScrollView* list = popup->getScrollView();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(popup->getEmptyPicture()->isVisible());
    ASSERT_EQ(list->getItemSize(), 11) << "ten rows and more";
    EXPECT_EQ(list->getItemIndex(10), popup->getMoreItem());
    popup->clickAddList(nullptr);
    ASSERT_EQ(sent("requestRidivInviteSignUpList").size(), 1u);
    // The next page starts at the number of cards shown, here the 20 of the first page.
    EXPECT_EQ(sent("requestRidivInviteSignUpList")[0].args, std::vector<std::string>{"20"});

    popup->setJsonListData(fixture("signup_ridiv_5.json"));
    // The cards sit at 292.5 and 895.5. Both values are exact in a float, so comparing them for
    // equality is sound.
    const float left = 594 - 301.5f, right = 594 + 301.5f;
    std::vector<std::vector<float>> rows = cardXs(list, popup->getMoreItem());
    // Ten rows of the first page and three for the five new cards (2 + 2 + 1) make 13.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[10], (std::vector<float>{left, right}));
    EXPECT_EQ(rows[12], std::vector<float>{left}) << "the fifth card alone on the left";
    EXPECT_EQ(list->getItemSize(), 13) << "signup_next 0: no more";
    // Counting rows times two would take the half-filled last row for a full one and skip a card.
    EXPECT_EQ(popup->nextIndex(), 25) << "the cards shown, not (items - 1) x 2 = 26";

    engine::Image shot;
    ASSERT_TRUE(shoot("gc_signup_filled.png", shot));
    // The top row's left card shows its background after the later page: the list shows its top.
    engine::Node* topCard = list->getItemIndex(0)->getChildren().at(0);
    const engine::Color4B card = at(shot, topCard, Vec2(300, 20));
    EXPECT_GT(card.b, 230);
    EXPECT_LT(card.r, 230) << "ridiv/list_table2's light blue";

    // A new page starts a new row even after an odd one.
    GCSocialInviteSignUpFriendsPopUp* social = GCSocialInviteSignUpFriendsPopUp::create();
    show(social);
    // Unlike the popup above, which is created with its first page, this one asks for it itself.
    ASSERT_EQ(sent("requestSocialInviteSignUpList").size(), 1u);
    EXPECT_EQ(sent("requestSocialInviteSignUpList")[0].args, std::vector<std::string>{"0"});
    Json::Value page = fixture("signup_social_5.json");
    // The total is raised to 10 so that a page of five is not the last one, and the same page can
    // be fed in twice.
    page["signup_count"] = "10";
    social->setJsonListData(page);
    EXPECT_EQ(social->getScrollView()->getItemSize(), 4) << "three rows and more";
    social->clickAddList(nullptr);
    EXPECT_EQ(sent("requestSocialInviteSignUpList").at(1).args, std::vector<std::string>{"5"});
    social->setJsonListData(page);
    // The first page's odd card stays alone in row 2, and the second page begins with a full row
    // 3. Filling the gap would give five rows, not six.
    std::vector<std::vector<float>> srows = cardXs(social->getScrollView(), social->getMoreItem());
    ASSERT_EQ(srows.size(), 6u);
    EXPECT_EQ(srows[2], std::vector<float>{left});
    EXPECT_EQ(srows[3], (std::vector<float>{left, right}));
    EXPECT_EQ(social->getScrollView()->getItemSize(), 6) << "ten of ten shown: no more";
}

TEST_F(ListPopUpsTest, SignUpEmptyFirstPageShowsItsPictureAndText) {
    for (int e : {edition::Korea, edition::Japan}) {
        SCOPED_TRACE(e);
        edition::set(e);
        GCInviteSignUpFriendsPopUp* popup =
            GCInviteSignUpFriendsPopUp::create(fixture("signup_ridiv_empty.json"));
        show(popup);
        // The list and the empty notice exclude each other: the picture and text show only while
        // the list is hidden.
        EXPECT_TRUE(popup->getEmptyPicture()->isVisible());
        EXPECT_TRUE(popup->getEmptyText()->isVisible());
        EXPECT_FALSE(popup->getScrollView()->isVisible());
        // The edition is read when the popup is created, so it has to be set before create.
        EXPECT_EQ(popup->getEmptyText()->getHorizontalAlignment(),
                  e == edition::Japan ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
        // One screenshot is enough, as only the text's alignment is compared between the editions.
        if (e == edition::Korea) {
            engine::Image shot;
            ASSERT_TRUE(shoot("gc_signup_empty.png", shot));
            // The empty picture at (W / 2, 531) of the frame.
            const engine::Color4B c = at(shot, popup->getBackground(),
                                         Vec2(popup->getBackground()->getContentSize().width / 2, 531));
            EXPECT_GT(c.g, 180);
            EXPECT_GT(c.g, c.b + 30) << "bg_friend's green tint";
        }
        popup->removeFromParent();
    }
    GCSocialInviteSignUpFriendsPopUp* social = GCSocialInviteSignUpFriendsPopUp::create();
    show(social);
    // This popup learns that there is nothing to show only from the reply, not at creation.
    social->setJsonListData(fixture("signup_social_empty.json"));
    EXPECT_TRUE(social->getEmptyText()->isVisible());
    EXPECT_TRUE(gctest::hasLabel(social, text(717)));
}

TEST_F(ListPopUpsTest, SignUpCardWithoutUserIdShowsText561) {
    GCInviteSignUpFriendsNode* card = GCInviteSignUpFriendsNode::create("uu", "Nick", "", "");
    ASSERT_NE(card, nullptr);
    scene->addChild(card);
    card->clickPicture(nullptr);
    // The card is passed as the node to leave out, so what is found is the notice that the click
    // raised.
    ASSERT_EQ(popupsOver(card).size(), 1u);
    EXPECT_TRUE(gctest::hasLabel(popupsOver(card)[0], text(561)));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    GCSocialInviteSignUpFriendsNode* known = GCSocialInviteSignUpFriendsNode::create("ss1", "Nick");
    scene->addChild(known);
    known->clickPicture(nullptr);
    // The first notice is still on the scene, so a total of one proves that the second click added
    // none.
    size_t text561 = 0, profiles = 0;
    for (GCPopUp* p : popupsOver(card)) {
        text561 += gctest::hasLabel(p, text(561)) ? 1 : 0;
        profiles += dynamic_cast<GCMiniProfilePopUp*>(p) ? 1 : 0;
    }
    EXPECT_EQ(profiles, 1u) << "the known card opens the mini-profile";
    EXPECT_EQ(text561, 1u) << "a profile, not another text-561 popup";
    EXPECT_NE(scene->getChildByTag(10000000), nullptr)
        << "the profile's request is out under the loading cover";
    // The count is exact: two cards, one notice, one profile and one cover make five, so a stray
    // extra node would fail here.
    EXPECT_EQ(scene->getChildrenCount(), 5u)
        << "cards, the text popup, the mini-profile and the loading cover";
}

}  // namespace
