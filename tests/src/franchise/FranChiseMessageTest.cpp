// The franchise chat over the loopback server on the virtual clock: first pages, polls in reply
// order and listed once, the older page, join-request buttons, typing and sending, the empty and
// failed first pages, closing while replies are out, the poll bodies and the screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FranChiseChatTestSupport.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseMessage.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
// The click handlers are called directly with the event a button sends when the finger is lifted
// inside it.
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;
// The same script answers the first page and the later polls. The request's idx_no tells them
// apart: 0 when the list is empty, otherwise the number of the top row.
constexpr const char* kPoll = "polling_31_frn_msg_read.php";
constexpr const char* kWrite = "31_msg_write.php";
constexpr const char* kOlder = "31_msg_read_add.php";

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// The "no" a row carries ("" for the "more" holder).
std::string noOf(engine::Node* row) {
    // The cast also gives null when a row carries no object or one of another type, so such rows
    // read as "".
    auto* s = row ? dynamic_cast<engine::RefString*>(row->getUserObject()) : nullptr;
    return s ? s->getString() : std::string();
}

// Null when the row has no child with this tag or the child is no button. The row itself must not
// be null.
engine::extension::ControlButton* joinButton(engine::Node* row) {
    return dynamic_cast<engine::extension::ControlButton*>(
        row->getChildByTag(FranChiseMessage::kAcceptButtonTag));
}

std::string rgb(const engine::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A test sets standing answers for the scripts, opens a chat, moves the virtual clock with
// advance() and hands the replies over with deliver(). Between hold() and release() the server
// still reads requests but its replies wait, which lets a test change things while they are out.
class FranChiseMessageTest : public FranChiseChatTest {
protected:
    // A chat in the running scene with its first page (the poll script's answer) delivered.
    FranChiseMessage* open(const std::string& firstPage) {
        // The answer is set before the chat exists, because the chat asks for its first page by
        // itself.
        answer(kPoll, firstPage);
        FranChiseMessage* chat = FranChiseMessage::create();
        EXPECT_NE(chat, nullptr);
        scene->addChild(chat);
        GCSceneTest::deliver();
        return chat;
    }
    // Lists the numbers from the top row down, so one comparison checks content, order and the
    // place of the more row.
    static std::vector<std::string> nos(FranChiseMessage* chat) {
        std::vector<std::string> out;
        for (engine::Node* item : chat->getMessageList()->getItems()) out.push_back(noOf(item));
        return out;
    }
    static engine::Node* row(FranChiseMessage* chat, const std::string& no) {
        // Compares the text and not its value, so "057" and "57" are two different rows here.
        for (engine::Node* item : chat->getMessageList()->getItems())
            if (noOf(item) == no) return item;
        return nullptr;
    }
    // The offset is that of the content's lower edge. With a view of 600 and content of 1000 the
    // top is at -400, while offset 0 shows the bottom.
    static bool atTop(FranChiseMessage* chat) {
        GCScrollView* list = chat->getMessageList();
        return list->getContentOffset().y ==
               list->getViewSize().height - list->getScrollContainer()->getContentSize().height;
    }
    static bool hasMore(FranChiseMessage* chat) {
        return chat->getMessageList()->getItems().contains(chat->getMoreMenu());
    }
    // Types through the real edit box, as a player would. An ASSERT that fails in here ends this
    // helper but not the test that called it.
    void type(FranChiseMessage* chat, const std::string& typed) {
        chat->clickMessage(nullptr, kUp);
        GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(box, nullptr);
        box->getEditBox()->openKeyboard();
        // Cleared so that the typed text is the whole entry and isn't added to what the box held.
        box->getEditBox()->setText("");
        ASSERT_TRUE(TestDriver::typeText(typed));
        box->complete(nullptr, kUp);
        TestDriver::step();
    }
    // The chat shows its current entry as the caption of the input bar, with a hint there before
    // anything is typed.
    std::string caption(FranChiseMessage* chat) {
        return GCCommonUtil::getControlButtonLabelName(chat->getInputBar());
    }
    // The idx_no of every poll the server read.
    std::vector<int> pollIdx() {
        std::vector<int> out;
        for (const Json::Value& b : bodies(kPoll)) out.push_back(b["idx_no"].asInt());
        return out;
    }
};

// Counts down and includes both ends: range(140, 121) gives 20 numbers. It is empty when the first
// is smaller than the second.
std::vector<std::string> range(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n >= to; --n) out.push_back(std::to_string(n));
    return out;
}

TEST_F(FranChiseMessageTest, FirstPagesOfTwentyAndNineteen) {
    const struct {
        const char* page;
        int rows;
        bool more;
    } cases[] = {{"page_20", 20, true}, {"page_19", 19, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        FranChiseMessage* chat = open(c.page);
        // 20 rows run from 140 to 121, and 19 rows end at 122.
        std::vector<std::string> expected = range(140, 141 - c.rows);
        // A first page of 20 brings the more row; one row fewer brings none.
        if (c.more) expected.push_back("");
        EXPECT_EQ(nos(chat), expected) << "newest at the top, the more row below the last";
        EXPECT_EQ(hasMore(chat), c.more);
        EXPECT_TRUE(atTop(chat));
        EXPECT_FALSE(chat->getIsFirstLoad());
        EXPECT_FALSE(chat->getIsPollingStopped());
        chat->close();
    }
    // Each opening asked for the first page and polled at once from its top row.
    const std::vector<Json::Value> polls = bodies(kPoll);
    // Two openings with two requests each: the even places are first pages and the odd places the
    // polls that followed.
    ASSERT_EQ(polls.size(), 4u);
    for (size_t k : {0u, 2u}) EXPECT_EQ(polls[k]["idx_no"], Json::Value(0));
    for (size_t k : {1u, 3u}) EXPECT_EQ(polls[k]["idx_no"], Json::Value(140));
    for (const Json::Value& b : polls) {
        EXPECT_EQ(b["user_id"].asString(), "u-1");
        EXPECT_EQ(b["session"].asString(), "s-1");
    }
}

TEST_F(FranChiseMessageTest, APollPutsItsRowsAboveTheOldTopInReplyOrder) {
    FranChiseMessage* chat = open("page_20");
    answer(kPoll, "poll_3");
    // Three virtual seconds bring the next poll, which gets the three new rows.
    advance(3);
    GCSceneTest::deliver();
    std::vector<std::string> expected = {"143", "142", "141"};
    for (const std::string& no : range(140, 121)) expected.push_back(no);
    expected.push_back("");
    EXPECT_EQ(nos(chat), expected);
    EXPECT_TRUE(atTop(chat)) << "the list's top edge stays on screen: the new rows come into view";
    // The next poll asks from the new top row, 3 s after the one before.
    answer(kPoll, "poll_0");
    // Half a second short of the interval nothing new has been sent. The other half second
    // completes it, and the request now starts from 143.
    advance(2.5f);
    EXPECT_EQ(pollIdx(), (std::vector<int>{0, 140, 140}));
    advance(0.5f);
    GCSceneTest::deliver();
    EXPECT_EQ(pollIdx(), (std::vector<int>{0, 140, 140, 143}));
    const Json::Value last = bodies(kPoll).back();
    EXPECT_EQ(last["user_id"].asString(), "u-1");
    EXPECT_EQ(last["session"].asString(), "s-1");
}

TEST_F(FranChiseMessageTest, ASlowPollReplyAfterTheNextPollListsNoRowTwice) {
    FranChiseMessage* chat = open("page_20");
    answer(kPoll, "poll_3");
    hold();
    advance(3);
    // open() has already caused two requests, so the third is the first one held back.
    ASSERT_TRUE(waitForRequests(kPoll, 3));
    advance(3);
    ASSERT_TRUE(waitForRequests(kPoll, 4));
    // The top row is still 140 because no reply has come in, so both polls ask from the same place
    // and both replies carry rows 141 to 143.
    EXPECT_EQ(pollIdx(), (std::vector<int>{0, 140, 140, 140}))
        << "the second poll went before the first reply";
    release();
    GCSceneTest::deliver();
    // 20 old rows, 3 new ones and the more row make 24. Listing the second reply as well would
    // give 27.
    EXPECT_EQ(nos(chat).size(), 24u);
    EXPECT_EQ(nos(chat)[0], "143");
    EXPECT_EQ(nos(chat)[3], "140");
}

TEST_F(FranChiseMessageTest, TheOlderPageComesOnceAndTheMoreRowIsGoneForGood) {
    FranChiseMessage* chat = open("page_20");
    answer(kOlder, "older_5");
    answer(kPoll, "poll_0");
    // Counts are taken before the click, so the checks below measure what the click itself added.
    const size_t polls = bodies(kPoll).size();
    const size_t confirms = sounds("fx_ui_button_06_confirm.ogg");
    chat->clickAddList(nullptr);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), confirms + 1);
    EXPECT_TRUE(chat->getIsPollingStopped()) << "paused until the page comes";
    GCSceneTest::deliver();
    const std::vector<Json::Value> older = bodies(kOlder);
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0]["idx_no"], Json::Value(121)) << "the bottom row";
    EXPECT_EQ(older[0]["user_id"].asString(), "u-1");
    EXPECT_EQ(older[0]["session"].asString(), "s-1");
    // The five older rows continue the list from 120 down to 116. The list ends there without the
    // "" of the more row.
    std::vector<std::string> expected = range(140, 116);
    EXPECT_EQ(nos(chat), expected) << "appended oldest last, no more row";
    EXPECT_TRUE(atTop(chat));
    EXPECT_FALSE(chat->getIsPollingStopped());
    EXPECT_EQ(bodies(kPoll).size(), polls + 1) << "polling again at once";

    // A first page of 20 from a later poll on an emptied list cannot bring it back either.
    answer(kPoll, "page_20");
    // A full page of 20 is what brought the more row at first, so this is the reply most likely to
    // bring it back.
    advance(3);
    GCSceneTest::deliver();
    EXPECT_FALSE(hasMore(chat));
    // The handler works without the more row on screen and sends a second request.
    chat->clickAddList(nullptr);
    GCSceneTest::deliver();
    EXPECT_EQ(bodies(kOlder).size(), 2u) << "the oldest row can still be asked for by hand";
}

TEST_F(FranChiseMessageTest, JoinRequestButtonsByTheirFlag) {
    FranChiseMessage* chat = open("page_20");
    for (engine::Node* item : chat->getMessageList()->getItems()) {
        const std::string no = noOf(item);
        // The more row has no join button and is left out.
        if (no.empty()) continue;
        SCOPED_TRACE(no);
        engine::extension::ControlButton* button = joinButton(item);
        ASSERT_NE(button, nullptr);
        // Each row carries a button, but it is shown on two of them alone, so the test looks at
        // visibility and not at whether a button is there.
        EXPECT_EQ(button->isVisible(), no == "131" || no == "122") << "\"button_flag\" 0 only";
        EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(button), text(253));
    }
}

TEST_F(FranChiseMessageTest, AnAnsweredJoinRequestHidesTheButtonOfEveryRowOfItsNumber) {
    // The number 57 comes in two spellings, "57" in the first page and "057" through a poll. 58
    // and 570 are near misses that must not be hidden with it.
    FranChiseMessage* chat = open("join_rows");
    answer(kPoll, "older_057");
    advance(3);
    GCSceneTest::deliver();
    ASSERT_EQ(nos(chat), (std::vector<std::string>{"56", "057", "58", "57", "570", "12"}));
    // The first script gives the applicant's data when the popup opens, the second answers the
    // accept or reject.
    answer("30_frn_join_action_display.php", "applicant");
    answer("30_frn_join_action.php", "answered");

    // The hidden rows add up: the second case runs on the same chat, so it lists the rows hidden
    // by the first as well.
    const struct {
        const char* row;
        const char* user;
        int value;
        bool accept;
        std::vector<std::string> hidden;
    } cases[] = {{"57", "w57", 57, true, {"057", "57"}}, {"12", "w12", 12, false, {"057", "57", "12"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The handler gets nothing but the button and finds the request through the row the button
        // sits in.
        chat->clickAcceptPopUp(joinButton(row(chat, c.row)), kUp);
        FranChiseAccept* accept = testsupport::findNode<FranChiseAccept>(scene);
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(accept->getTargetUserId(), c.user);
        // The popup carries the row's number as an integer. "057" and "57" both read as 57, which
        // is why one answer hides both.
        EXPECT_EQ(accept->getCallbackValue(), c.value);
        GCSceneTest::deliver();
        c.accept ? accept->clickAccept(nullptr, kUp) : accept->clickReject(nullptr, kUp);
        GCSceneTest::deliver();
        EXPECT_EQ(testsupport::findNode<FranChiseAccept>(scene), nullptr);
        for (const char* no : {"057", "58", "57", "570", "12"}) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), no) != c.hidden.end();
            EXPECT_EQ(joinButton(row(chat, no))->isVisible(), !hidden) << no;
        }
    }
    const std::vector<Json::Value> answers = bodies("30_frn_join_action.php");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["target_id"].asString(), "w57");
    // Type 1 is sent for an accept and 2 for a reject.
    EXPECT_EQ(answers[0]["action_type"], Json::Value(1));
    EXPECT_EQ(answers[1]["target_id"].asString(), "w12");
    EXPECT_EQ(answers[1]["action_type"], Json::Value(2));

    // A button whose row has gone from its parent opens nothing.
    auto* loose = engine::extension::ControlButton::create();
    chat->clickAcceptPopUp(loose, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseAccept>(scene), nullptr);
}

TEST_F(FranChiseMessageTest, TheShortestEntryByEdition) {
    // Japan takes a single character; Korea and Global need two. Characters are counted and not
    // bytes: the one Korean letter takes three bytes in UTF-8 and is still too short for Korea.
    const struct {
        int edition;
        const char* typed;
        bool kept;
    } cases[] = {
        {edition::Japan, "가", true},   {edition::Korea, "가", false}, {edition::Global, "a", false},
        {edition::Korea, "가나", true}, {edition::Global, "ab", true}, {edition::Japan, "ab", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + " " + c.typed);
        edition::set(c.edition);
        FranChiseMessage* chat = open("page_19");
        type(chat, c.typed);
        // A refused entry leaves the hint, text 251, in the bar and shows text 33 in a popup.
        EXPECT_EQ(caption(chat), c.kept ? std::string(c.typed) : text(251));
        EXPECT_EQ(popupShows(text(33)), !c.kept);
        for (engine::Node* child : scene->getChildren())
            if (child != chat) child->removeFromParent();
        chat->close();
    }
}

TEST_F(FranChiseMessageTest, SendingWhatWasTyped) {
    FranChiseMessage* chat = open("page_19");
    EXPECT_EQ(caption(chat), text(251));
    // Before any entry the hint is no message.
    chat->clickSendMessage(nullptr, kUp);
    GCSceneTest::deliver();
    EXPECT_TRUE(bodies(kWrite).empty());
    // Since nothing was sent, polling wasn't paused either; a pause here would have no reply to
    // end it.
    EXPECT_FALSE(chat->getIsPollingStopped());

    // These characters would be read as conversions if the text were ever used as a format string.
    // They have to reach the bar, the request and the row unchanged.
    type(chat, "%s%n%x");
    EXPECT_EQ(caption(chat), "%s%n%x");
    // Set before sending, because the reply to the message sets off a poll at once and that poll
    // must find the new row.
    answer(kPoll, "own_message");
    chat->clickSendMessage(nullptr, kUp);
    // Polling rests from the send until its reply, as it does for the older page.
    EXPECT_TRUE(chat->getIsPollingStopped());
    GCSceneTest::deliver();
    const std::vector<Json::Value> sentBodies = bodies(kWrite);
    ASSERT_EQ(sentBodies.size(), 1u);
    EXPECT_EQ(sentBodies[0]["msg"].asString(), "%s%n%x");
    EXPECT_EQ(sentBodies[0]["user_id"].asString(), "u-1");
    EXPECT_EQ(sentBodies[0]["session"].asString(), "s-1");
    // The reply polls at once; the player's row comes at the top, shown as typed, the list at its top.
    EXPECT_FALSE(chat->getIsPollingStopped());
    ASSERT_EQ(nos(chat).front(), "150");
    EXPECT_TRUE(gctest::hasLabel(row(chat, "150"), "%s%n%x"));
    EXPECT_TRUE(atTop(chat));
    EXPECT_EQ(caption(chat), "%s%n%x") << "the caption stays";
}

TEST_F(FranChiseMessageTest, TheRowShowsItsWriterAndTimeThroughText88) {
    FranChiseMessage* chat = open("page_19");
    engine::Node* top = row(chat, "140");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(gctest::hasLabel(top, "하늘"));
    EXPECT_TRUE(gctest::hasLabel(top, "오늘도 배달 화이팅!"));
    // The time is built in two steps: "02" goes into text 69, and the result goes into text 88.
    EXPECT_TRUE(gctest::hasLabel(top, fmtChecked(text(88), fmtChecked(text(69), "02"))));
    EXPECT_FLOAT_EQ(top->getContentSize().width, 1189);
    EXPECT_GE(top->getContentSize().height, 147);
}

TEST_F(FranChiseMessageTest, AnEmptyChatPollsEveryThreeSecondsUntilItsFirstPage) {
    FranChiseMessage* chat = open("page_0");
    EXPECT_FALSE(chat->getIsFirstLoad());
    EXPECT_TRUE(nos(chat).empty());
    // An empty page gives no top row to start from, so the poll that follows asks from 0 again.
    EXPECT_EQ(pollIdx(), (std::vector<int>{0, 0}));
    advance(3);
    GCSceneTest::deliver();
    EXPECT_EQ(pollIdx(), (std::vector<int>{0, 0, 0}));
    answer(kPoll, "page_20");
    advance(3);
    GCSceneTest::deliver();
    // 20 rows and the more row.
    EXPECT_EQ(nos(chat).size(), 21u);
    EXPECT_TRUE(hasMore(chat)) << "the first 20 rows bring the more row";
    EXPECT_TRUE(atTop(chat));
    advance(3);
    GCSceneTest::deliver();
    EXPECT_EQ(pollIdx().back(), 140);
    // This poll is answered with the same page of 20 again, and none of its rows is listed a
    // second time.
    EXPECT_EQ(nos(chat).size(), 21u);
}

TEST_F(FranChiseMessageTest, AFailedFirstPageLeavesAWorkingChat) {
    // The two cases fail at different points: one reply can be read but reports a failure, the
    // other isn't JSON at all.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {{"result", franchisechattest::fixture("failed")}, {"unreadable", "not json"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerText(kPoll, c.reply);
        FranChiseMessage* chat = FranChiseMessage::create();
        scene->addChild(chat);
        GCSceneTest::deliver();
        // The first load counts as over even when it failed. If it didn't, the close button would
        // go on waiting, as it does while a first page is out.
        EXPECT_FALSE(chat->getIsFirstLoad());
        EXPECT_TRUE(nos(chat).empty());
        // Polling goes on, and the next good page is shown as a first page.
        answer(kPoll, "page_20");
        advance(3);
        GCSceneTest::deliver();
        EXPECT_TRUE(hasMore(chat));
        chat->clickClosePopUp(nullptr, kUp);
        EXPECT_EQ(testsupport::findNode<FranChiseMessage>(scene), nullptr);
    }
}

TEST_F(FranChiseMessageTest, DuringTheFirstLoadTheCloseButtonWaitsAndTheBackKeyCloses) {
    answer(kPoll, "page_20");
    // Held before the chat is created, so its first page can't arrive before the close button is
    // tried.
    hold();
    FranChiseMessage* chat = FranChiseMessage::create();
    scene->addChild(chat);
    TestDriver::step();
    chat->clickClosePopUp(nullptr, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseMessage>(scene), chat);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseMessage>(scene), nullptr);
    // A closed chat must also leave the list of back key listeners, or a later key press could
    // still be sent to it.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    // Its first page answered after it closed reaches nothing; nothing polls any more.
    release();
    GCSceneTest::deliver();
    advance(6);
    GCSceneTest::deliver();
    // The one request is the first page; six seconds would have been enough for two polls.
    EXPECT_EQ(bodies(kPoll).size(), 1u);
}

TEST_F(FranChiseMessageTest, APollAnsweredAfterTheCloseIsDroppedANewChatsIsDelivered) {
    FranChiseMessage* first = open("page_20");
    // The answer depends on the request: an empty list gets the 19 rows of a first page, and a
    // poll from a known row gets 141 to 143. Rows above 140 therefore show whose reply was
    // delivered.
    answerBy(kPoll, [](const Json::Value& body) {
        return franchisechattest::fixture(body["idx_no"].asInt() == 0 ? "page_19" : "poll_3");
    });
    hold();
    advance(3);
    ASSERT_TRUE(waitForRequests(kPoll, 3));
    // Closed, and a new chat opened, in the same virtual second.
    first->clickClosePopUp(nullptr, kUp);
    FranChiseMessage* second = FranChiseMessage::create();
    scene->addChild(second);
    // Now the old chat's poll and the new chat's first page are both waiting, and release() lets
    // them go together.
    ASSERT_TRUE(waitForRequests(kPoll, 4));
    release();
    deliver();
    EXPECT_EQ(nos(second), range(140, 122)) << "the first chat's poll rows reach no chat";
    // The new chat's own poll, sent after the close, is delivered.
    GCSceneTest::deliver();
    EXPECT_EQ(nos(second).front(), "143");
    // 19 rows and 3 from its own poll; with 19 there is no more row to count.
    EXPECT_EQ(nos(second).size(), 22u);
}

TEST_F(FranChiseMessageTest, AChatTakenOutOfTheSceneIsReachedByNoReply) {
    FranChiseMessage* chat = open("page_20");
    answer(kPoll, "poll_3");
    hold();
    advance(3);
    ASSERT_TRUE(waitForRequests(kPoll, 3));
    // Taken away without its close: no clear, so the poll's reply is not stale.
    chat->removeFromParent();
    TestDriver::step();
    // Leaving the scene is enough to drop the back key listener, even without a close.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    release();
    GCSceneTest::deliver();
    advance(6);
    GCSceneTest::deliver();
    // Two from open() and the one held back; the chat's timer has ended with its removal.
    EXPECT_EQ(bodies(kPoll).size(), 3u) << "nothing polls any more";
}

TEST_F(FranChiseMessageTest, ClosingStopsPollingAndClears) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        FranChiseMessage* chat = open("page_19");
        const size_t polls = bodies(kPoll).size();
        // The stamp goes up when waiting requests are cleared, so a higher value afterwards shows
        // that closing did clear them.
        const uint64_t before = HttpClientHelper::getInstance()->getClearStamp();
        if (backKey) {
            TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
            TestDriver::step();
        } else {
            chat->clickClosePopUp(nullptr, kUp);
        }
        EXPECT_EQ(testsupport::findNode<FranChiseMessage>(scene), nullptr);
        EXPECT_GT(HttpClientHelper::getInstance()->getClearStamp(), before);
        // Six seconds cover two polling intervals, so a timer left running would show up in the
        // count.
        advance(6);
        GCSceneTest::deliver();
        EXPECT_EQ(bodies(kPoll).size(), polls);
    }
}

TEST_F(FranChiseMessageTest, ScreenshotWithTheMoreRowAndAJoinRequestButton) {
    FranChiseMessage* chat = open("page_20");
    GCScrollView* list = chat->getMessageList();
    // Offset 0 brings the bottom of the content into view, where rows 122 and 121 and the more row
    // are. The frame that follows draws this position before the picture is taken.
    list->setContentOffset(Vec2(0, 0), false);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_chat.png", image));

    GCScrollMenu* more = chat->getMoreMenu();
    engine::MenuItemSprite* item = testsupport::findNode<engine::MenuItemSprite>(more);
    ASSERT_NE(item, nullptr);
    const engine::Size itemSize = item->getContentSize();
    // Probes near the left end of the button at half its height, because letters in the middle
    // could cover its colour.
    const Vec2 moreLeft = item->convertToWorldSpace(Vec2(14, itemSize.height / 2));
    const engine::Color4B moreColour =
        pixel(image, static_cast<int>(moreLeft.x), static_cast<int>(moreLeft.y));
    EXPECT_TRUE(moreColour.b > 180 && moreColour.r < 120) << "the more button " << rgb(moreColour);

    // The more row under the twentieth row, both inside the list's window.
    engine::Node* twentieth = row(chat, "121");
    ASSERT_NE(twentieth, nullptr);
    const Vec2 rowBottom = twentieth->convertToWorldSpace(Vec2(0, 0));
    const Vec2 moreTop = more->convertToWorldSpace(Vec2(0, more->getContentSize().height));
    // World y grows upwards, so the more row lies under row 121 when its top isn't higher than
    // that row's lower edge.
    EXPECT_LE(moreTop.y, rowBottom.y);
    const Vec2 windowBottom = list->convertToWorldSpace(Vec2(0, 0));
    // One unit of slack allows for rounding in the conversion.
    EXPECT_GE(more->convertToWorldSpace(Vec2(0, 0)).y, windowBottom.y - 1);

    engine::extension::ControlButton* join = joinButton(row(chat, "122"));
    ASSERT_TRUE(join->isVisible());
    const Vec2 joinLeft = join->convertToWorldSpace(Vec2(10, join->getContentSize().height / 2));
    const engine::Color4B joinColour =
        pixel(image, static_cast<int>(joinLeft.x), static_cast<int>(joinLeft.y));
    EXPECT_TRUE(joinColour.b > 180 && joinColour.r < 130) << "the join-request button " << rgb(joinColour);
    // Row 121 has none: the same place in it shows the row, not a button.
    const Vec2 bare =
        twentieth->convertToWorldSpace(join->getPosition() - Vec2(join->getContentSize().width / 2 - 10, 0));
    // The button's position is its centre, so taking off half the width less 10 gives the point 10
    // inside its left edge. A button 200 wide at x 1000 is probed at 910 in both rows.
    const engine::Color4B bareColour = pixel(image, static_cast<int>(bare.x), static_cast<int>(bare.y));
    EXPECT_FALSE(bareColour.b > 180 && bareColour.r < 130) << "no button on row 121 " << rgb(bareColour);
}

}  // namespace
