// The demo server's social side: every framework request of the social screens answered with the
// fields their readers take, the lists paged as a server pages them, and the state a play changes
// (friends, messages, board posts, lottery prizes and cool time, pictures).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCPacketTable.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"
#include "test/DemoServerSocial.h"

namespace {

// The framework rows that are not the social side's: the login chain and the franchise.
bool ofAnotherDomain(const std::string& function, const std::string& script) {
    // The function is compared whole, so an entry must match the table's spelling letter for
    // letter. A login request not named here would count as a social one and would have to answer
    // result "0" in the first test.
    static const std::set<std::string> login = {
        "requestCheckSystem",       "requestAppVersion",    "requestSignUp",          "requestNotice",
        "requestAppLogin",          "requestSearchUserId",  "requestEventPushAccept", "requestCerfityLogin",
        "requestConnectPlatformId", "requestWithDrawUser",  "requestAssignPlatform",  "requestJpSignUp",
        "requestJpIdLogin",         "requestJpSetPassword", "requestAddPlatform",     "requestRemoveDevice"};
    // Either sign is enough: the word in the function's name or the number its script starts with.
    // rfind with position 0 looks at the start alone, so "130_x.php" would not match "30_".
    const bool franchise = function.find("FranChise") != std::string::npos || script.rfind("30_", 0) == 0 ||
                           script.rfind("31_", 0) == 0 || script.rfind("polling_31_", 0) == 0;
    return franchise || login.count(function) > 0;
}

// Several tests count on the demo server's opening state, such as ten prizes in the box, one
// guestbook message and no favourites. SetUp adds the resource path and puts none of that state
// back.
class DemoServerSocialTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR); }

    // Sends one request and hands back the reply. A helper that returns a value cannot use ASSERT,
    // so an unanswered script is recorded with its name and the test goes on with whatever the
    // reply holds. Without arguments the request is an empty object, not a null value.
    static Json::Value ask(const std::string& script,
                           const Json::Value& request = Json::Value(Json::objectValue)) {
        Json::Value reply;
        EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
        return reply;
    }
    // Numbers go into the request as JSON numbers and texts as JSON strings, while the replies
    // checked below carry their numbers as strings. A key given twice keeps its last value.
    static Json::Value args(std::initializer_list<std::pair<const char*, Json::Value>> pairs) {
        Json::Value v(Json::objectValue);
        for (const auto& p : pairs) v[p.first] = p.second;
        return v;
    }
    // Takes one member of each row, in list order and with repeats kept. A row without the key
    // gives an empty string instead of failing, so a missing member shows up as "" in the
    // comparison.
    static std::vector<std::string> column(const Json::Value& list, const char* key) {
        std::vector<std::string> out;
        for (const Json::Value& row : list) out.push_back(row[key].asString());
        return out;
    }
};

TEST_F(DemoServerSocialTest, EverySocialRequestOfTheFrameworkTableIsAnswered) {
    // Counts the requests really asked. Without the check after the loops the test would also pass
    // if the filter skipped the whole table.
    size_t mine = 0;
    for (const gcpacket::Row& row : gcpacket::rows()) {
        // One row can name a different script in each edition, so the filter is applied per script
        // and not once per row.
        for (int edition = 1; edition <= 4; ++edition) {
            const std::string script = row.script.at(edition);
            if (ofAnotherDomain(row.function, script)) continue;
            SCOPED_TRACE(std::string(row.function) + " " + script);
            ++mine;
            // A new reply for each request, so that a member left by the one before cannot satisfy
            // the checks.
            Json::Value reply;
            // A request as the screens send it: about another player, a gold pick.
            ASSERT_TRUE(
                demoserver::answer(script, args({{"buddy_id", "buddy_150"}, {"cost_type", 1}}), &reply));
            // Looking up a member by name needs an object, so this check comes first. The
            // comparison below is between JSON values: the result must be the string "0", and a
            // number 0 would fail.
            ASSERT_TRUE(reply.isObject());
            // The image server's result is the reverse: 0 is "not stored" (nothing was sent here).
            EXPECT_EQ(reply["result"], "0");
        }
    }
    EXPECT_GT(mine, 0u);
}

TEST_F(DemoServerSocialTest, EachReplyCarriesWhatItsScreenReads) {
    struct Case {
        const char* script;
        const char* field;  // a member the screen's reader takes
        bool list;          // and whether it is a list with rows
    };
    // The rows run in this order on one server. 7_buddy_add.php, which adds a friend, stands last,
    // so the lists above it are read before that change. A script with two members to check has
    // two rows and is asked twice.
    const Case cases[] = {
        {"8_get_profile.php", "nickname", false},
        {"8_guestbook_list.php", "msg_list", true},
        {"8_msgbox_list.php", "msg_list", true},
        {"8_msgbox_list.php", "today_count", false},
        {"8_msgbox_list_buddy.php", "msg_list", true},
        {"8_msgbox_list_all.php", "buddy_list", true},
        {"8_guestbook_block_list.php", "block_list", true},
        {"8_msgbox_block_list.php", "block_list", true},
        {"7_buddy_block_list.php", "block_list", true},
        {"7_buddy_list_type.php", "buddy_list", true},
        {"7_tab_newbuddy.php", "new_list", true},
        {"7_nick_search.php", "search_list", true},
        {"7_buddy_rc.php", "buddy_list", true},
        {"5_today_buddy.php", "today_buddy", true},
        {"22_rank_week.php", "rank_list", true},
        {"22_rank_lastweek.php", "rank_list", true},
        {"22_rank_total.php", "rank_list", true},
        {"22_rank_week.php", "rank", false},
        {"21_board_list.php", "msg_list", true},
        {"23_start_giftbox.php", "giftbox_qty", false},
        {"23_get_giftbox_display.php", "display_list", true},
        {"41_invite_list.php", "invite_list", true},
        {"43_signup_list.php", "buddy", true},
        {"7_buddy_add.php", "buddy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.field);
        Json::Value request = args({{"buddy_id", "buddy_2"}, {"cost_type", 1}});
        // Being const, the reply cannot gain the member that is looked up: on a non-const value,
        // reply[field] would insert a null one.
        const Json::Value reply = ask(c.script, request);
        ASSERT_TRUE(reply.isMember(c.field));
        // An empty list would still be an array, so the size is checked as well: the screen needs
        // rows to show.
        if (c.list) {
            ASSERT_TRUE(reply[c.field].isArray());
            EXPECT_GT(reply[c.field].size(), 0u);
        }
    }
    // In a profile the relation is "4" for the player, "3" for a friend and "0" for a stranger.
    // user_0 is the player's own id.
    const Json::Value own = ask("8_get_profile.php", args({{"buddy_id", "user_0"}}));
    EXPECT_EQ(own["relation"], "4");
    EXPECT_EQ(own["nickname"], "nickname_0");
    const Json::Value other = ask("8_get_profile.php", args({{"buddy_id", "buddy_7"}}));
    EXPECT_EQ(other["user_id"], "buddy_7");
    EXPECT_EQ(other["nickname"], "수빈네");
    EXPECT_EQ(other["relation"], "3") << "a demo friend";
}

// Today's recommended players: strangers, each row a whole profile card (its login time and
// counters too) under the list's own keys, in both editions' scripts.
TEST_F(DemoServerSocialTest, TodaysBuddiesAreStrangersWithTheirProfileCards) {
    for (const char* script : {"5_today_buddy.php", "105_today_buddy.php"}) {
        SCOPED_TRACE(script);
        // A copy and not a reference, because the reply it is taken from is a temporary that ends
        // with this line.
        const Json::Value list = ask(script, args({}))["today_buddy"];
        ASSERT_TRUE(list.isArray());
        // Fixes the count before the loop, which would check nothing on an empty list.
        ASSERT_EQ(list.size(), 3u);
        for (const Json::Value& row : list) {
            const std::string id = row["id"].asString();
            SCOPED_TRACE(id);
            // The card is asked for separately with the row's own id, so the row is held against
            // what the profile screen would show for the same player and not against fixed texts.
            const Json::Value card = ask("8_get_profile.php", args({{"buddy_id", id}}));
            EXPECT_EQ(row["user_id"], id);
            EXPECT_EQ(row["nickname"], row["nick"]);
            EXPECT_EQ(row["relation"], "0") << "not a friend yet";
            // "result" belongs to a whole reply. A profile reply copied into the row as it stands
            // would bring it along.
            EXPECT_FALSE(row.isMember("result"));
            for (const char* key :
                 {"nickname", "level", "mention", "login_time", "today", "total", "following", "follower"}) {
                // Presence comes first: if both sides lacked the key, two null values would
                // compare equal and the next check would pass.
                ASSERT_TRUE(row.isMember(key)) << key;
                EXPECT_EQ(row[key], card[key]) << key;
            }
            EXPECT_FALSE(row["login_time"].asString().empty());
        }
    }
}

// Lists page by the rows already listed (friends 60, rankings 20), by the last row (search) or by
// the last post (board, newest first): three pages each, no row twice.
TEST_F(DemoServerSocialTest, ListsPageAsTheServerPagesThem) {
    struct Case {
        const char* script;
        const char* list;
        const char* pageKey;
        const char* idKey;
        // The expected size of each page in turn, so the sum is the number of rows walked: {60,
        // 60, 10} is 130 friends and {20, 20, 5} is 45 posts.
        std::vector<size_t> pages;
        bool byRow;  // the next page starts after the last row's key, not at the count listed
    };
    const Case cases[] = {
        {"7_buddy_list_type.php", "buddy_list", "page_no", "id", {60, 60, 10}, false},
        {"22_rank_week.php", "rank_list", "page_no", "id", {20, 20, 10}, false},
        {"22_rank_total.php", "rank_list", "page_no", "id", {20, 20, 10}, false},
        {"7_nick_search.php", "search_list", "idx_key", "idx", {20, 20, 20}, true},
        {"21_board_list.php", "msg_list", "idx_no", "idx_no", {20, 20, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::set<std::string> seen;
        // Key 0 asks for the first page in both ways of paging.
        int key = 0;
        // Runs one round more than there are pages. For the friends the keys are 0, 60, 120 and
        // 130, and the reply to 130 must be an empty array.
        for (size_t page = 0; page <= c.pages.size(); ++page) {
            const Json::Value reply = ask(c.script, args({{c.pageKey, key}, {"nick", "네"}}));
            const Json::Value& rows = reply[c.list];
            ASSERT_TRUE(rows.isArray());
            if (page == c.pages.size()) {
                // Lists paged by their last row are asked once more too, but the size of that
                // reply is left open. The search in particular is followed for three full pages
                // and not to its end.
                if (!c.byRow) {
                    EXPECT_EQ(rows.size(), 0u) << "nothing after the last page";
                }
                break;
            }
            ASSERT_EQ(rows.size(), c.pages[page]) << "page " << page;
            // insert reports false for an id already in the set, so a row repeated within a page
            // or across pages fails here with its id.
            for (const std::string& id : column(rows, c.idKey)) EXPECT_TRUE(seen.insert(id).second) << id;
            // Worked out after the ids went into the set: with 60 friends on the first page,
            // seen.size() is 60 and becomes the next page_no. The last row exists because the
            // page's size has just been asserted and no expected page is empty.
            key = c.byRow ? std::stoi(rows[rows.size() - 1][c.idKey].asString())
                          : static_cast<int>(seen.size());
        }
    }
    const Json::Value first = ask("21_board_list.php", args({{"idx_no", 0}}));
    EXPECT_EQ(first["msg_list"][0]["idx_no"], "45") << "the newest post first";
    const Json::Value ranks = ask("22_rank_week.php", args({{"page_no", 0}}));
    EXPECT_EQ(ranks["rank_list"][0]["rank"], "1");
    // Index 11 counts from 0, so the player stands twelfth and is found on the first page of 20.
    EXPECT_EQ(ranks["rank_list"][11]["id"], "user_0") << "the player in its own place";
}

TEST_F(DemoServerSocialTest, AFriendAddedComesFirstAndARemovedOneIsGone) {
    const Json::Value added = ask("7_buddy_add.php", args({{"buddy_id", "buddy_140"}}));
    EXPECT_EQ(added["buddy"]["id"], "buddy_140");
    EXPECT_EQ(added["buddy"]["nick"], "다연네");
    // The new friend must head the first page, ahead of the friends the server starts with, and
    // the profile asked next must agree with the list.
    Json::Value list = ask("7_buddy_list_type.php", args({{"page_no", 0}}));
    EXPECT_EQ(list["buddy_list"][0]["id"], "buddy_140");
    EXPECT_EQ(ask("8_get_profile.php", args({{"buddy_id", "buddy_140"}}))["relation"], "3");
    // The full nickname narrows the search to one row. Its "buddy" member is a flag for
    // friendship, unlike the "buddy" object in the reply to 7_buddy_add.php.
    const Json::Value search = ask("7_nick_search.php", args({{"nick", "다연네"}}));
    ASSERT_EQ(search["search_list"].size(), 1u);
    EXPECT_EQ(search["search_list"][0]["buddy"], "1") << "found as a friend";

    ask("7_buddy_del.php", args({{"buddy_id", "buddy_140"}}));
    // buddy_3 is a friend from the start, so removal is tried on an added friend and on an
    // original one.
    ask("7_buddy_del.php", args({{"buddy_id", "buddy_3"}}));
    std::set<std::string> ids;
    // page_no is the number of rows already listed, hence the step of 60. The requests start at 0,
    // 60, 120 and 180, which is enough to walk the whole list.
    for (int from = 0; from < 200; from += 60) {
        list = ask("7_buddy_list_type.php", args({{"page_no", from}}));
        for (const std::string& id : column(list["buddy_list"], "id")) ids.insert(id);
    }
    EXPECT_EQ(ids.count("buddy_140"), 0u);
    EXPECT_EQ(ids.count("buddy_3"), 0u);
    // 130 friends at first, one added and two removed: 130 + 1 - 2 = 129. Ids are gathered in a
    // set, so a repeated row could not make up the number.
    EXPECT_EQ(ids.size(), 129u);
    EXPECT_EQ(ask("8_get_profile.php", args({{"buddy_id", "buddy_3"}}))["relation"], "0");
}

// The favourites tab lists the players added to the favourites, newest first, and only them; the
// profile marks them; a removed one is gone.
TEST_F(DemoServerSocialTest, FavouritesAreListedAndMarkedUntilRemoved) {
    // As a request argument, relation picks the tab: 4 is the favourites and 3 the friends. That
    // is a different meaning from the "4" a profile reply gives for the player.
    const auto favourites = [] {
        return column(ask("107_buddy_list_type.php", args({{"relation", 4}, {"page_no", 0}}))["buddy_list"],
                      "id");
    };
    EXPECT_TRUE(favourites().empty()) << "none at first";
    EXPECT_EQ(ask("108_get_profile.php", args({{"buddy_id", "buddy_7"}}))["hotlist"], "0");

    EXPECT_EQ(ask("107_hotlist_add.php", args({{"buddy_id", "buddy_7"}}))["result"], "0");
    EXPECT_EQ(ask("107_hotlist_add.php", args({{"buddy_id", "buddy_140"}}))["result"], "0");
    // Adding a favourite again succeeds but neither doubles it nor moves it. The list expected
    // below still has buddy_140 first, though buddy_7 was the last one sent. The player cannot be
    // a favourite and gets a nonzero result.
    EXPECT_EQ(ask("107_hotlist_add.php", args({{"buddy_id", "buddy_7"}}))["result"], "0") << "again";
    EXPECT_EQ(ask("107_hotlist_add.php", args({{"buddy_id", "user_0"}}))["result"], "1") << "the player";
    EXPECT_EQ(favourites(), (std::vector<std::string>{"buddy_140", "buddy_7"}));
    const Json::Value rows = ask("107_buddy_list_type.php", args({{"relation", 4}}))["buddy_list"];
    EXPECT_EQ(rows[0]["nick"], "다연네");
    // In the rows, relation tells whether the player is a friend, whichever tab was asked for. So
    // a stranger can stand among the favourites with "0".
    EXPECT_EQ(rows[0]["relation"], "0") << "not a friend";
    EXPECT_EQ(rows[1]["relation"], "3") << "a demo friend";
    EXPECT_EQ(ask("108_get_profile.php", args({{"buddy_id", "buddy_7"}}))["hotlist"], "1");
    EXPECT_EQ(ask("107_buddy_list_type.php", args({{"relation", 3}}))["buddy_list"].size(), 60u)
        << "the friends tab lists the friends still";

    ask("107_hotlist_del.php", args({{"buddy_id", "buddy_7"}}));
    EXPECT_EQ(favourites(), (std::vector<std::string>{"buddy_140"}));
    EXPECT_EQ(ask("108_get_profile.php", args({{"buddy_id", "buddy_7"}}))["hotlist"], "0");
}

TEST_F(DemoServerSocialTest, DeletedMessagesAndPostsAreGoneAndNewOnesListed) {
    // Kept for its message number, which the deletion below needs after a newer message has taken
    // the first place.
    const Json::Value book = ask("8_guestbook_list.php");
    ASSERT_EQ(book["msg_list"].size(), 1u);
    ask("8_guestbook_add.php", args({{"content", "Nice shop"}}));
    Json::Value after = ask("8_guestbook_list.php");
    ASSERT_EQ(after["msg_list"].size(), 2u);
    EXPECT_EQ(after["msg_list"][0]["content"], "Nice shop");
    EXPECT_EQ(after["msg_list"][0]["id"], "user_0");
    // The list gives the number as the string msg_no, and the deletion takes it as the number
    // msg_key. The message left must be the player's new one, which shows that the right one went.
    ask("8_guestbook_del.php", args({{"msg_key", std::stoi(book["msg_list"][0]["msg_no"].asString())}}));
    after = ask("8_guestbook_list.php");
    ASSERT_EQ(after["msg_list"].size(), 1u);
    EXPECT_EQ(after["msg_list"][0]["content"], "Nice shop");
    ask("8_guestbook_del_all.php");
    EXPECT_EQ(ask("8_guestbook_list.php")["msg_list"].size(), 0u);

    EXPECT_EQ(ask("8_msgbox_list.php")["today_count"], "1");
    EXPECT_EQ(ask("8_get_profile.php")["new_msg"], "1");
    // Removes by sender and not by message number. The box is empty afterwards, and new_msg in the
    // player's profile has to follow from "1" to "0".
    ask("8_msgbox_del_buddy.php", args({{"buddy_id", "buddy_1"}}));
    EXPECT_EQ(ask("8_msgbox_list.php")["msg_list"].size(), 0u);
    EXPECT_EQ(ask("8_get_profile.php")["new_msg"], "0");

    ask("21_board_add.php", args({{"contents", "Fries today"}, {"msg_main", 0}}));
    Json::Value board = ask("21_board_list.php");
    EXPECT_EQ(board["msg_list"][0]["contents"], "Fries today");
    EXPECT_EQ(board["msg_list"][0]["del_flag"], "1") << "the player's own post";
    // The server chooses the new post's number, so it is read from the list before anything is
    // deleted.
    const int idx = std::stoi(board["msg_list"][0]["idx_no"].asString());
    // Post 45 belongs to another player and its deletion must change nothing. With the player's
    // own post then deleted, 45 at the head of the list proves both at once: the own post is gone
    // and the other one is still there.
    ask("21_board_del.php", args({{"idx_no", 45}}));
    ask("21_board_del.php", args({{"idx_no", idx}}));
    board = ask("21_board_list.php");
    EXPECT_EQ(board["msg_list"][0]["idx_no"], "45") << "another player's post stays";
}

// The free pick opens again only when its cool time has run on the play's clock; each pick takes a
// prize out of the box, and an empty box gives none.
TEST_F(DemoServerSocialTest, TheLotteryTakesPrizesAndRunsTheFreePicksCoolTime) {
    Json::Value start = ask("23_start_giftbox.php");
    EXPECT_EQ(start["giftbox_qty"], "10");
    EXPECT_EQ(start["cool_time"], "0");
    // The request and the reply number their costs differently. In a request 1 is a gold pick, 2 a
    // ruby pick and 4 the free one; in a reply "0" means nothing to charge and "4" means rubies.
    Json::Value pick = ask("23_play_giftbox.php", args({{"cost_type", 4}}));
    ASSERT_EQ(pick["result"], "0");
    ASSERT_EQ(pick["reward_list"].size(), 1u);
    EXPECT_EQ(pick["reward_list"][0]["type"], "2");
    EXPECT_EQ(pick["reward_list"][0]["qty"], "500");
    EXPECT_EQ(pick["giftbox_qty"], "9");
    EXPECT_EQ(pick["cool_time"], "600");
    EXPECT_EQ(pick["cost_type"], "0") << "the free pick charges nothing";

    // A refused pick must take no prize. The box held 9, and after the ruby pick below it holds 8,
    // so nothing was lost here.
    EXPECT_NE(ask("23_play_giftbox.php", args({{"cost_type", 4}}))["result"], "0") << "still cooling";
    // The cool time runs on the engine's clock, so the test moves the clock and does not wait: 600
    // - 400 leaves 200.
    engine::Clock::advance(400);
    EXPECT_EQ(ask("23_start_giftbox.php")["cool_time"], "200");
    pick = ask("23_play_giftbox.php", args({{"cost_type", 2}}));
    ASSERT_EQ(pick["result"], "0") << "a ruby pick does not wait";
    EXPECT_EQ(pick["cost_type"], "4");
    EXPECT_EQ(pick["cost_qty"], "20");
    EXPECT_EQ(pick["reward_list"][0]["type"], "10") << "the next prize, an item";
    EXPECT_EQ(pick["reward_list"][0]["object"], "1003");
    EXPECT_EQ(ask("23_get_giftbox_display.php")["giftbox_qty"], "8");
    // 400 + 200 makes the full 600, and the free pick opens at exactly that moment. The ruby pick
    // in between has not started the cool time anew.
    engine::Clock::advance(200);
    EXPECT_EQ(ask("23_play_giftbox.php", args({{"cost_type", 4}}))["result"], "0");
    // The free, ruby and second free picks have left 10 - 3 = 7 prizes, so seven gold picks empty
    // the box exactly.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ask("23_play_giftbox.php", args({{"cost_type", 1}}))["result"], "0");
    EXPECT_EQ(ask("23_start_giftbox.php")["giftbox_qty"], "0");
    EXPECT_NE(ask("23_play_giftbox.php", args({{"cost_type", 1}}))["result"], "0") << "the box is empty";
    EXPECT_NE(ask("23_play_giftbox.php", args({{"cost_type", 9}}))["result"], "0") << "no such pick";
}

// The machine's counters are the player's gold and rubies; a pick's reply shows them less its price
// and with its prize, which is what the player holds once the lottery has charged and paid them.
TEST_F(DemoServerSocialTest, TheLotteryCountsThePlayersGoldAndRubies) {
    // The server's counters and the charging below work on this one player object, so the amounts
    // are set before the first request.
    PlayerUser* player = PlayerUser::getInstance();
    player->setGold(5000);
    player->setRuby(300);
    const Json::Value start = ask("23_start_giftbox.php");
    EXPECT_EQ(start["coin"], "5000");
    EXPECT_EQ(start["cash"], "300");
    // A pick and the holdings expected after it. From 5000 gold and 300 rubies: 5000 + 500 = 5500;
    // 300 - 20 = 280; 5500 - 1000 = 4500 with 280 + 1 = 281; 4500 + 1000 = 5500 with 281 - 200 =
    // 81. The item changes neither.
    struct Pick {
        int kind;
        const char* coin;
        const char* cash;
    };
    // The prizes in turn: gold 500, an item, a ruby, gold 1,000.
    const Pick picks[] = {{4, "5500", "300"}, {2, "5500", "280"}, {1, "4500", "281"}, {3, "5500", "81"}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.kind);
        // The reply announces the holdings but must not change them. The charge and the prize are
        // applied below, and the player must then hold the same figures, so a server that also
        // paid out itself would count twice.
        const Json::Value reply = ask("23_play_giftbox.php", args({{"cost_type", p.kind}}));
        ASSERT_EQ(reply["result"], "0");
        EXPECT_EQ(reply["coin"], p.coin);
        EXPECT_EQ(reply["cash"], p.cash);
        // What the lottery does with the reply.
        GameAdaptor::MinusCost(std::stoi(reply["cost_type"].asString()),
                               std::stoi(reply["cost_no"].asString()),
                               std::stoi(reply["cost_qty"].asString()));
        for (const Json::Value& prize : reply["reward_list"])
            GameAdaptor::AddReward(std::stoi(prize["type"].asString()), std::stoi(prize["object"].asString()),
                                   0, std::stoi(prize["qty"].asString()));
        // Checked in every round because the next pick starts from these holdings; an error here
        // would shift all the later figures.
        EXPECT_EQ(std::to_string(player->getGold()), p.coin);
        EXPECT_EQ(std::to_string(player->getRuby()), p.cash);
    }
}

// The own profile names the franchise the player founded (its button opens it), and carries what
// the profile editors stored: the Korean editor's gender, birth year, place and greeting, the
// Japanese one's nickname and greeting. Other players' profiles keep their own.
TEST_F(DemoServerSocialTest, TheOwnProfileShowsTheFoundedFranchiseAndTheStoredEdits) {
    // The clock is fixed before any profile is read because the age is reckoned from its year.
    engine::Clock::setFixed(1767225600);  // 2026-01-01
    PlayerUser::getInstance()->setLevel(61);
    Json::Value own = ask("8_get_profile.php");
    EXPECT_EQ(own["frn_id"], "") << "no franchise yet";
    EXPECT_EQ(own["level"], "61") << "the player's level";
    ASSERT_EQ(ask("30_frn_setup.php", args({{"user_id", "user_0"}, {"name", "골목식당"}}))["result"], "0");
    own = ask("8_get_profile.php");
    // The franchise's tag has one leading character that frn_id does not carry, so it is cut off
    // before comparing. An empty tag would make substr throw.
    EXPECT_EQ(own["frn_id"], ask("30_frn_info.php")["tag"].asString().substr(1)) << "the founded one";
    // The id from the profile is used as the button would use it and has to open the franchise
    // with the name given at its founding.
    EXPECT_EQ(ask("30_frn_info_win.php", args({{"frn_id", own["frn_id"]}}))["name"], "골목식당");

    ASSERT_EQ(ask("8_set_profile.php", args({{"gender", 2},
                                             {"birth", 1990},
                                             {"location", "Busan"},
                                             {"mention", "Fresh fries daily"},
                                             {"update", 0}}))["result"],
              "0");
    own = ask("8_get_profile.php");
    EXPECT_EQ(own["gender"], "2");
    EXPECT_EQ(own["birth"], "1990");
    // 2026 - 1990 = 36: the profile derives the age from the stored birth year, as the editor
    // sends no age.
    EXPECT_EQ(own["age"], "36") << "in 2026, the clock's year";
    EXPECT_EQ(own["location"], "Busan");
    EXPECT_EQ(own["mention"], "Fresh fries daily");
    EXPECT_EQ(own["nickname"], "nickname_0") << "the Korean editor sends no nickname";

    // This editor sends neither place nor birth year. A store that replaced the whole profile
    // would lose the ones saved above, which the check on "Busan" would show.
    ASSERT_EQ(ask("108_set_profile.php",
                  args({{"nickname", "はな"}, {"mention", "よろしく"}, {"update", 0}}))["result"],
              "0");
    own = ask("108_get_profile.php", args({{"buddy_id", "user_0"}}));
    EXPECT_EQ(own["nickname"], "はな");
    EXPECT_EQ(own["mention"], "よろしく");
    EXPECT_EQ(own["location"], "Busan") << "what the other editor stored stays";
    const Json::Value other = ask("8_get_profile.php", args({{"buddy_id", "buddy_7"}}));
    EXPECT_EQ(other["mention"], "감자튀김 맛보러 오세요");
    EXPECT_EQ(other["frn_id"], "");
}

TEST_F(DemoServerSocialTest, AnUploadedPictureIsFetchedUnderItsName) {
    // The length 8 is given because these are raw bytes and not text. With the 9 that follow there
    // are 17, not a multiple of three, so the last base64 group is a partial one.
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + "picture+/";
    // The encoder allocates the text and the caller owns it: it is copied with its returned length
    // and then released with delete[].
    char* encoded = nullptr;
    const int n = GCBase64P::base64_encode_photo(bytes.data(), static_cast<int>(bytes.size()), &encoded);
    ASSERT_GT(n, 0);
    const std::string data(encoded, static_cast<size_t>(n));
    delete[] encoded;
    std::string fetched;
    // Asked before the upload, so that the success below can come from the upload alone.
    EXPECT_FALSE(demoserver::pictureAt("PS/abc", &fetched)) << "nothing before the upload";
    const Json::Value stored = ask("set_photo.php", args({{"photo_data", data}, {"photo_name", "abc"}}));
    EXPECT_EQ(stored["result"], "1") << "stored";
    ASSERT_TRUE(demoserver::pictureAt("PS/abc", &fetched));
    EXPECT_EQ(fetched, bytes);
    // One upload under a bare name is served under both the PS and the PB prefix, with the same
    // bytes.
    ASSERT_TRUE(demoserver::pictureAt("PB/abc", &fetched));
    EXPECT_EQ(fetched, bytes);
    EXPECT_FALSE(demoserver::pictureAt("PS/other", &fetched));
}

}  // namespace
