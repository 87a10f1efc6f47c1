// The board tab over the loopback server: the boards of each edition, a board's pages of posts and
// their "more" item, writing with the edition's minimum, deleting, the filter, the comments popup
// and the screen.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/SceneQuery.h"

namespace {

using E = BoardLayer::EventType;

// Expected captions are looked up by number, so the tests compare against the game's own text
// table and not against wording copied into them.
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

// A page of `count` posts numbered down from `top`.
std::string postsReply(int count, int top = 900) {
    // Builds the server's list reply by hand. The post at index i gets number top - i, so
    // postsReply(3, 300) holds posts 300, 299 and 298 with writers writer0 to writer2. A count of
    // 0 gives a successful reply with an empty list.
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"idx_no":")" + std::to_string(top - i) + R"(","msg_count":"2","del_flag":"1","id":"w-)" +
                std::to_string(i) + R"(","nick":"writer)" + std::to_string(i) +
                R"(","contents":"post text","date":"10"})";
    }
    return R"({"result":"0","msg_list":[)" + list + "]}";
}

// The plates of the board list, row by row.
std::vector<std::vector<engine::Node*>> plates(BoardLayer* b) {
    // Collects the direct children of each list item, so it fits the board list and not a list of
    // posts. The pointers are borrowed from the scroll view: call it again once the list has been
    // rebuilt, as the filter test does after going back.
    std::vector<std::vector<engine::Node*>> rows;
    for (engine::Node* row : b->getScrollView()->getItems()) {
        rows.emplace_back();
        for (engine::Node* plate : row->getChildren()) rows.back().push_back(plate);
    }
    return rows;
}

}  // namespace

class BoardLayerTest : public GCPacketTest {
protected:
    // EXPECT_NE is used because gtest's ASSERT macros return without a value and so do not compile
    // in a function that returns one. The layer goes into the fixture's scene, where the later
    // findNode lookups search for the entry and the pop-ups.
    BoardLayer* open() {
        BoardLayer* b = BoardLayer::create();
        EXPECT_NE(b, nullptr);
        scene->addChild(b);
        return b;
    }
    // Opens board `board` by its plate, with its first page answered by `reply`.
    void openBoard(BoardLayer* b, int board, const std::string& reply) {
        // The reply is registered before the click, so it is in place when the board's request
        // reaches the server. The deliver() at the end brings the answer back, and callers can
        // look at the filled list straight away.
        answerJson("21_board_list.php", reply);
        engine::Node* plate = engine::Node::create();  // what a plate's button carries: the board's number
        plate->setTag(board);
        b->clickBoard(plate);
        GCSceneTest::deliver();
    }
    // Compares pointers with the layer's own "more" item, so a post row cannot be taken for it.
    // The item can exist without being in the list, which is why asking for the button alone would
    // prove nothing.
    static bool moreListed(BoardLayer* b) {
        for (engine::Node* item : b->getScrollView()->getItems())
            if (item == b->getAddListButton()) return true;
        return false;
    }
    // Writes `typed` through the text entry.
    void write(BoardLayer* b, const std::string& typed) {
        // The order follows the player's: the write button opens the entry, the entry is found in
        // the scene, its keyboard opens, the text is typed, and complete() hands it to the board.
        // A failed ASSERT here leaves this helper only; the calling test goes on and fails on its
        // own checks.
        b->clickWrite(nullptr, E::TOUCH_UP_INSIDE);
        auto* entry = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(engine::TestDriver::typeText(typed));
        entry->complete(nullptr, GCEditBoxLayer::EventType::TOUCH_UP_INSIDE);
        GCSceneTest::deliver();
    }
};

TEST_F(BoardLayerTest, TheBoardsOfEachEditionAsPlatesTwoToARow) {
    struct Case {
        edition::Type edition;
        int first, count, nameText;
        size_t rows;
    };
    // The fields are the first board number, the number of boards, the text number of the first
    // name, and the rows. Japan's boards run from 11 to 17 with texts 629 to 635, and seven plates
    // at two to a row need four rows. The others have boards 1 to 5 with texts 154 to 158 in three
    // rows.
    const Case cases[] = {{edition::Korea, 1, 5, 154, 3},
                          {edition::Global, 1, 5, 154, 3},
                          {edition::KoreaFree, 1, 5, 154, 3},
                          {edition::Japan, 11, 7, 629, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is set before the layer is created, because the plates are checked right
        // after creation without a further refresh.
        edition::set(c.edition);
        BoardLayer* b = open();
        EXPECT_TRUE(b->getTitleLabel()->isVisible());
        EXPECT_EQ(b->getTitleLabel()->getString(), text(160));
        EXPECT_FALSE(b->getTopBar()->isVisible());
        const auto rows = plates(b);
        ASSERT_EQ(rows.size(), c.rows);
        // One counter runs on through the rows, which proves the order left to right and then
        // down, with no number skipped. For Japan's third plate the counter is 13, so the expected
        // name is 629 + 13 - 11 = 631.
        int board = c.first;
        for (const auto& row : rows)
            for (engine::Node* plate : row) {
                EXPECT_EQ(plate->getTag(), board);
                auto* name = dynamic_cast<engine::Label*>(plate->getChildByName("name"));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->getString(), text(c.nameText + board - c.first));
                ++board;
            }
        // After the last plate the counter stands one past the last board, so the difference is
        // the number of plates seen: 6 - 1 = 5, or 18 - 11 = 7.
        EXPECT_EQ(board - c.first, c.count);
        EXPECT_FLOAT_EQ(rows[0][0]->getContentSize().width, 816);
        EXPECT_EQ(rows[0][0]->getPositionX(), 470);
        EXPECT_EQ(rows[0][1]->getPositionX(), 1320);
        // Both counts in the table are odd, so this branch runs for each case: 5 is 2 + 2 + 1 and
        // 7 is 2 + 2 + 2 + 1.
        if (c.count % 2) {
            ASSERT_EQ(rows.back().size(), 1u) << "the last row holds one plate";
            EXPECT_EQ(rows.back()[0]->getPositionX(), 470) << "on the left";
        }
        b->setBoardVisible(true);
        EXPECT_TRUE(b->getScrollView()->isVisible());
        b->setBoardVisible(false);
        EXPECT_FALSE(b->getScrollView()->isVisible());
        b->removeFromParent();
    }
    // Checked once after the loop, because the record of requests covers the whole test and so
    // speaks for the four editions together.
    EXPECT_TRUE(seen().empty()) << "the board list is local";
}

TEST_F(BoardLayerTest, OpeningABoardAsksForItsNewestPostsAndListOnlyBoardsHaveNoWriteOrFilter) {
    struct Case {
        edition::Type edition;
        int board;
        bool posts;
    };
    // Korea's boards 4 and 5 can be read but not written to or filtered. Japan's 14 and 15, the
    // fourth and fifth from its first board 11, do take posts, so the rule depends on the edition
    // and not just on a board's place in the list.
    const Case cases[] = {{edition::Korea, 1, true},  {edition::Korea, 3, true},  {edition::Korea, 4, false},
                          {edition::Korea, 5, false}, {edition::Japan, 14, true}, {edition::Japan, 15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        edition::set(c.edition);
        BoardLayer* b = open();
        openBoard(b, c.board, postsReply(3));
        const auto asked = sent("21_board_list.php");
        ASSERT_FALSE(asked.empty());
        // The record grows from case to case, so the newest request is the one to look at. JsonCpp
        // compares the type as well as the value: a board number sent as the string "1" would not
        // equal Json::Value(1).
        EXPECT_EQ(asked.back().body["board_type"], Json::Value(c.board));
        EXPECT_EQ(asked.back().body["list_type"], Json::Value(0));
        EXPECT_EQ(asked.back().body["idx_no"], Json::Value(0));
        EXPECT_TRUE(b->getTopBar()->isVisible());
        EXPECT_FALSE(b->getTitleLabel()->isVisible());
        EXPECT_EQ(b->getWriteButton()->isVisible(), c.posts);
        EXPECT_EQ(b->getFilterButton()->isVisible(), c.posts);
        // The offset turns a board number into its text number: 1 + 153 = 154 for the first Korean
        // board, and 14 + 618 = 632 for Japan's fourth. These are the same texts that the plates
        // carry.
        EXPECT_EQ(b->getBoardNameLabel()->getString(),
                  text(c.board + (c.edition == edition::Japan ? 618 : 153)));
        EXPECT_EQ(b->getScrollView()->getItemSize(), 3);
        b->removeFromParent();
    }
}

TEST_F(BoardLayerTest, TwentyPostsEndInTheMoreItemWhichAsksAfterTheLastPost) {
    BoardLayer* b = open();
    // Posts 900 down to 881 make a full page of twenty, and the "more" item is the twenty-first
    // entry in the list.
    openBoard(b, 2, postsReply(20, 900));
    EXPECT_EQ(b->getScrollView()->getItemSize(), 21);
    ASSERT_TRUE(moreListed(b));
    // The next page is registered before the click and goes on from 880 to 862. With nineteen
    // posts it falls one short of a full page, so the "more" item goes and 20 + 19 = 39 entries
    // remain.
    answerJson("21_board_list.php", postsReply(19, 880));
    b->clickAddList(nullptr);
    GCSceneTest::deliver();
    const auto asked = sent("21_board_list.php");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].body["idx_no"], Json::Value(881)) << "the last post's number";
    EXPECT_EQ(b->getScrollView()->getItemSize(), 39) << "appended, no more item after 19";
    EXPECT_FALSE(moreListed(b));
    // One post: the more item (were it there) asks after that post.
    openBoard(b, 2, postsReply(1, 77));
    // The handler is called directly although a page of one post lists no "more" item. It still
    // has to take its starting number from the last post, here 77, and not keep 881 or 862 from
    // the earlier pages.
    b->clickAddList(nullptr);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("21_board_list.php").back().body["idx_no"], Json::Value(77));
}

TEST_F(BoardLayerTest, APostNeedsTheEditionsMinimumAndAWriteReloadsTheBoard) {
    struct Case {
        edition::Type edition;
        const char* typed;
        bool accepted;
    };
    // Korea and KoreaFree refuse a single character, while Japan accepts one. The Korean text is
    // two characters long but six bytes in UTF-8. The "%s%n%x" case would come out changed if
    // typed text were ever used as a format string on its way to the server.
    const Case cases[] = {{edition::Korea, "a", false},     {edition::Japan, "a", true},
                          {edition::Korea, "가나", true},   {edition::Global, "ab", true},
                          {edition::KoreaFree, "z", false}, {edition::Korea, "%s%n%x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edition::set(c.edition);
        BoardLayer* b = open();
        // Japan's boards begin at 11, so 12 is its second board, as 2 is in the other editions.
        openBoard(b, edition::is(edition::Japan) ? 12 : 2, postsReply(2));
        // Both counts are taken before writing, because sent() also returns the requests of
        // earlier cases. The checks below then measure what this one write added.
        const size_t lists = sent("21_board_list.php").size();
        const size_t before = sent("21_board_add.php").size();
        answerJson("21_board_add.php", R"({"result":"0"})");
        write(b, c.typed);
        const auto adds = sent("21_board_add.php");
        if (c.accepted) {
            ASSERT_EQ(adds.size(), before + 1);
            EXPECT_EQ(adds.back().body["contents"], Json::Value(c.typed)) << "sent as typed";
            EXPECT_EQ(adds.back().body["msg_type"], Json::Value(0));
            EXPECT_EQ(adds.back().body["msg_main"], Json::Value(0));
            EXPECT_EQ(sent("21_board_list.php").size(), lists + 1) << "the first page again";
            EXPECT_EQ(sent("21_board_list.php").back().body["idx_no"], Json::Value(0));
        } else {
            // A refused post must leave no add request behind, and the player is told why with
            // text 33.
            EXPECT_EQ(adds.size(), before);
            EXPECT_TRUE(popupShows(text(33)));
        }
        // Emptying the scene also takes away the pop-up of a refused case, which would otherwise
        // still be there for the next popupShows. The key-back manager is a singleton that
        // outlives the scene's nodes, so it is cleared separately.
        scene->removeAllChildren();
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
    }
}

TEST_F(BoardLayerTest, ALongPostIsCutToTheEditionsCap) {
    for (edition::Type e : {edition::Korea, edition::Global}) {
        edition::set(e);
        BoardLayer* b = open();
        openBoard(b, 1, postsReply(0));
        // 160 characters exceed both caps, so the text has to be cut in either edition: to 150 for
        // Global and to 100 for Korea.
        write(b, std::string(160, 'x'));
        const auto adds = sent("21_board_add.php");
        ASSERT_FALSE(adds.empty());
        std::string sentText = adds.back().body["contents"].asString();
        // The typed text holds nothing but x, so removing the blanks loses none of it, and the
        // remaining length can be compared with the cap exactly.
        sentText.erase(std::remove(sentText.begin(), sentText.end(), ' '),
                       sentText.end());  // the entry's wrap blanks
        EXPECT_EQ(sentText.size(), e == edition::Global ? 150u : 100u);
        b->removeFromParent();
    }
}

TEST_F(BoardLayerTest, ADeleteGoesAtOnceAndReloads) {
    BoardLayer* b = open();
    openBoard(b, 3, postsReply(4, 500));
    // The page holds posts 500, 499, 498 and 497, so index 2 is post 498, the number expected in
    // the delete request. The cast is checked because the scroll view hands out plain nodes.
    auto* row = dynamic_cast<GCListLayer*>(b->getScrollView()->getItemIndex(2));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getDeleteButton(), nullptr);
    answerJson("21_board_del.php", R"({"result":"0"})");
    row->clickClose(row->getDeleteButton());
    GCSceneTest::deliver();
    const auto deletes = sent("21_board_del.php");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].body["board_type"], Json::Value(3));
    EXPECT_EQ(deletes[0].body["msg_type"], Json::Value(0));
    EXPECT_EQ(deletes[0].body["idx_no"], Json::Value(498));
    // One list request came from opening the board and the second from the reload after the
    // delete.
    EXPECT_EQ(sent("21_board_list.php").size(), 2u) << "reloaded";
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    EXPECT_EQ(testsupport::findNode<GCPopUp>(scene), nullptr) << "no question";
}

TEST_F(BoardLayerTest, TheFilterIsCaptionedSentAndKeptAcrossBoards) {
    BoardLayer* b = open();
    openBoard(b, 1, postsReply(1));
    b->clickFillter(nullptr, E::TOUCH_UP_INSIDE);
    ASSERT_NE(testsupport::findNode<GCBoardFillter>(scene), nullptr);
    // The choice is passed to the board directly and not tapped in the filter window, so the
    // checks cover what the board does with it: a new caption, and a list request with list_type
    // 2.
    b->requestFillter(2);
    GCSceneTest::deliver();
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(b->getFilterButton()), text(164));
    EXPECT_EQ(sent("21_board_list.php").back().body["list_type"], Json::Value(2));
    b->clickBack(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_TRUE(b->getTitleLabel()->isVisible());
    EXPECT_FALSE(b->getTopBar()->isVisible());
    EXPECT_EQ(plates(b).size(), 3u) << "the boards again";
    openBoard(b, 3, postsReply(1));
    EXPECT_EQ(sent("21_board_list.php").back().body["list_type"], Json::Value(2)) << "the filter stays";
    // Setting 7 changes the button's tag but leaves the caption of filter 2 in place, so tag and
    // caption may differ afterwards.
    b->resetFillter(7);
    EXPECT_EQ(b->getFilterButton()->getTag(), 7);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(b->getFilterButton()), text(164))
        << "7 keeps the caption";
}

TEST_F(BoardLayerTest, ARowTapOpensTheCommentsOfThatPostOnThisBoard) {
    BoardLayer* b = open();
    openBoard(b, 2, postsReply(3, 300));
    auto* row = dynamic_cast<GCListLayer*>(b->getScrollView()->getItemIndex(1));
    ASSERT_NE(row, nullptr);
    // Index 1 of posts 300, 299 and 298 is post 299, which the comments request has to name in
    // msg_main. The pop-up is looked up before deliver(), so it must open at once with the board's
    // name and not wait for the server.
    row->clickBg(row->getRowButton());
    auto* popup = testsupport::findNode<GCBoardCommentPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, text(155))) << "the board's name";
    GCSceneTest::deliver();
    const auto comments = sent("21_board_msg.php");
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].body["board_type"], Json::Value(2));
    EXPECT_EQ(comments[0].body["msg_main"], Json::Value(299));
}

// The board list and a post view as the player sees them.
TEST_F(BoardLayerTest, TheBoardOnScreen) {
    BoardLayer* b = open();
    b->setPosition(engine::Vec2(960, 459));
    engine::TestDriver::step(2);
    engine::Image image;
    ASSERT_TRUE(shoot("social_board_list.png", image));
    // Turns a point inside a node into a screen position and reads that pixel from the last
    // picture taken. Sampling relative to the node keeps the checks valid when the layout moves.
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Adds up the differences of the three channels and allows less than 30 in total: being off by
    // 10, 10 and 9 passes, while 10 in each channel does not.
    auto near = [](const engine::Color4B& c, int red, int green, int blue) {
        return std::abs(c.r - red) + std::abs(c.g - green) + std::abs(c.b - blue) < 30;
    };
    engine::Node* plate = plates(b)[0][0];
    EXPECT_TRUE(near(at(plate, plate->getContentSize().width - 80, 20), 115, 77, 41)) << "a board plate";
    // The white name (preset 53) stands out on the dark plate: some of its pixels are near white.
    engine::Node* name = plate->getChildByName("name");
    ASSERT_NE(name, nullptr);
    const engine::Size box = name->getContentSize();
    int white = 0;
    // Samples every second point in both directions, about a quarter of the name's area. A count
    // is used because the exact place of the glyphs depends on the font.
    for (float x = 0; x < box.width; x += 2)
        for (float y = 0; y < box.height; y += 2) {
            const engine::Color4B c = at(name, x, y);
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
        }
    EXPECT_GT(white, 20) << "the board's name is drawn white";
    // The plate colour checked above adds up to 115 + 77 + 41 = 233, well under the limit of 400,
    // while a light plate would exceed it.
    const engine::Color4B behind = at(plate, 180, plate->getContentSize().height / 2);
    EXPECT_LT(behind.r + behind.g + behind.b, 400) << "the plate behind the name is dark";
    openBoard(b, 1, postsReply(3));
    engine::TestDriver::step(2);
    ASSERT_TRUE(shoot("social_board_posts.png", image));
    EXPECT_TRUE(b->getTopBar()->isVisible());
    EXPECT_EQ(b->getScrollView()->getItemSize(), 3);
}

// Board runs name no player in the log: writers, ids, posts and typed text stay out of every line
// but the transport's own.
TEST_F(BoardLayerTest, TheLogNamesNoPlayerOrPost) {
    // The mark "Zq7" stands in both ids, nicks and posts, and in the text typed below, so one
    // search finds a leak of any of them. The first post has del_flag 1, and its row is the one
    // that must offer a delete button.
    const std::string posts = R"({"result":"0","msg_list":[)"
                              R"({"idx_no":"12","msg_count":"1","del_flag":"1","id":"Zq7IdA",)"
                              R"("nick":"Zq7NickA","contents":"Zq7PostA","date":"1"},)"
                              R"({"idx_no":"11","msg_count":"0","del_flag":"0","id":"Zq7IdB",)"
                              R"("nick":"Zq7NickB","contents":"Zq7PostB","date":"2"}]})";
    BoardLayer* b = open();
    openBoard(b, 2, posts);
    answerJson("21_board_add.php", R"({"result":"0"})");
    write(b, "Zq7Typed");
    answerJson("21_board_del.php", R"({"result":"0"})");
    auto* row = dynamic_cast<GCListLayer*>(b->getScrollView()->getItemIndex(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getDeleteButton(), nullptr);
    row->clickClose(row->getDeleteButton());
    GCSceneTest::deliver();
    // The list was loaded again after the delete, so the row is fetched anew; the old pointer may
    // belong to a row that is gone.
    row = dynamic_cast<GCListLayer*>(b->getScrollView()->getItemIndex(1));
    ASSERT_NE(row, nullptr);
    answerJson("21_board_msg.php", R"({"result":"0","msg_list":[]})");
    row->clickBg(row->getRowButton());
    GCSceneTest::deliver();
    ASSERT_EQ(sent("21_board_add.php").size(), 1u);
    ASSERT_EQ(sent("21_board_del.php").size(), 1u);
    size_t lines = 0;
    for (const std::string& line : engine::TestDriver::journal("log")) {
        // rfind with position 0 tests whether the line starts with the prefix. The transport's
        // lines are passed over, and the rest must not contain the mark.
        if (line.rfind("HTTP - ", 0) == 0) continue;
        ++lines;
        EXPECT_EQ(line.find("Zq7"), std::string::npos) << line;
    }
    // Without this check the loop would also pass if nothing had been logged.
    EXPECT_GT(lines, 0u) << "the run logged lines of its own";
}
