// The demo server's franchise replies: every franchise script answers with result "0" and the keys
// its screen reads, and the franchise the play founds, its store, chat and lists change as a server's.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "gamecenter/http/GCPacketTable.h"
#include "src/test/DemoFranchiseForm.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"

namespace {

// Drives demoserver::answer directly with script names and JSON requests, so the franchise replies
// are checked without a screen or a connection. The server keeps state between calls: a test first
// founds or applies where it needs a franchise, then sends further requests and reads the changed
// replies. Time-dependent replies are moved on by setting engine::Clock rather than by waiting.
// Replies carry numbers as texts, so most checks compare with strings such as "0", and "0" in
// result means success. Counts and names that no test creates come from the server's sample data
// and must change together with it.
class DemoServerFranchiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    }

    // The request is taken by value, so adding user_id leaves the caller's object as it was and it
    // can be sent again. The default user_0 is the player whom the tests look for in member rows
    // and messages. An unanswered script is a non-fatal failure, because a function that returns a
    // value cannot use ASSERT; the caller then goes on with whatever reply holds.
    static Json::Value call(const std::string& script, Json::Value request = Json::Value(Json::objectValue)) {
        if (!request.isMember("user_id")) request["user_id"] = "user_0";
        Json::Value reply;
        EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
        return reply;
    }
    static Json::Value callWith(const std::string& script, const char* key, const Json::Value& value) {
        Json::Value request(Json::objectValue);
        request[key] = value;
        return call(script, request);
    }
    // ASSERT needs a void function and leaves only this helper, so a test goes on after a failed
    // founding and its later checks fail too.
    static void found(const std::string& name = "데모 식당") {
        ASSERT_EQ(call("30_frn_setup.php", demotest::franchiseForm(name, "함께 배달해요"))["result"], "0");
    }
    // Counts only the orders whose state is "0". Delivered orders stay in sub_list with state "1",
    // so the size of the list would not tell how many are waiting.
    static int waitingOrders(const Json::Value& reply) {
        int n = 0;
        for (const Json::Value& o : reply["sub_list"]) n += o["state"] == "0";
        return n;
    }
};

// Every franchise row of the framework's request table (and the reward choice of the game server)
// has an answer; a founded franchise with a running quest answers each with result 0 and the keys
// its reader takes.
TEST_F(DemoServerFranchiseTest, EveryFranchiseScriptIsAnsweredWithTheKeysItsReaderTakes) {
    found();
    // The quest rows below need a running quest: without it there is no order 3 to deliver and
    // nothing to boost.
    ASSERT_EQ(callWith("31_quest_start.php", "main_quest", 3)["result"], "0");
    // The rows run from top to bottom against one server state, so their order matters. buddy_1 is
    // shown as an applicant, then accepted, then banned; the player leaves the own franchise
    // before applying to 2002, and the cancel needs that application. A new row belongs where the
    // state it needs exists.
    const struct {
        const char* script;
        const char* key;
        Json::Value value;
        std::vector<const char*> keys;
    } cases[] = {
        {"30_frn_info.php", "", 0, {"frn_create", "frn_join_flag", "name", "signboard_base", "user_list"}},
        {"30_rank_list.php", "size_type", 0, {"size_list", "rank_list", "own_rank"}},
        {"30_frn_rc.php", "idx_no", 0, {"rc_list"}},
        {"30_frn_serach.php", "frn_name", "식당", {"frn_list"}},
        {"30_frn_info_win.php", "frn_id", "2001", {"name", "now_size", "user_list", "join_flag"}},
        {"30_frn_member_list.php", "", 0, {"user_list"}},
        {"30_frn_info_edit.php", "name", "새 이름", {}},
        {"30_frn_appoint.php", "target_id", "", {}},  // nobody to appoint: an error, below
        {"31_quest_info.php",
         "",
         0,
         {"main_no", "run_flag", "member_type", "end_time", "sub_list", "cool_max"}},
        {"31_quest_list.php", "frn_id", 1001, {"point", "count", "sub_list"}},
        {"31_quest_play.php", "sub_quest", 3, {"point"}},
        {"31_quest_boost.php", "", 0, {"cost_cash"}},
        {"31_quest_reward.php", "type", 0, {"gold", "cash"}},
        {"31_msg_write.php", "msg", "안녕하세요", {}},
        {"polling_31_frn_msg_read.php", "idx_no", 0, {"msg_list"}},
        {"31_msg_read_add.php", "idx_no", 2, {"msg_list"}},
        {"31_history_main.php", "idx_no", 0, {"main_list"}},
        {"31_history_sub.php", "main_no", "3", {"main_list", "sub_list"}},
        {"30_frn_join_action_display.php", "target_id", "buddy_1", {"user_id", "nickname", "msg", "level"}},
        {"30_frn_join_action.php", "target_id", "buddy_1", {}},
        {"30_frn_ban.php", "target_id", "buddy_1", {}},
        {"30_frn_leave.php", "target_id", "0", {}},
        {"30_frn_join.php", "frn_id", "2002", {}},
        {"30_frn_join_cancel.php", "", 0, {}},
    };
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        covered.insert(c.script);
        Json::Value request(Json::objectValue);
        // An empty key marks a request without a field of its own; the row's value is then
        // ignored.
        if (*c.key) request[c.key] = c.value;
        // A row holds one key and value, so the second field of this request is added by hand.
        if (std::string(c.script) == "30_frn_join_action.php") request["action_type"] = 1;
        const Json::Value reply = call(c.script, request);
        // With an empty target_id the right answer is an error, so the checks for success and keys
        // are skipped for this row.
        if (std::string(c.script) == "30_frn_appoint.php") {
            EXPECT_NE(reply["result"], "0") << "no member of that id";
            continue;
        }
        EXPECT_EQ(reply["result"], "0");
        // Only the presence of a key is checked; an empty list passes as well.
        for (const char* key : c.keys) EXPECT_TRUE(reply.isMember(key)) << key;
    }
    // These two were already called and checked before the loop, so they have no row but still
    // count as covered.
    covered.insert("31_quest_start.php");
    covered.insert("30_frn_setup.php");
    for (const gcpacket::Row& row : gcpacket::rows()) {
        const std::string script = row.script.at(1);
        // The first two tests match a prefix, the third any position: "31_quest_info.php" passes
        // by its prefix, "polling_31_frn_msg_read.php" only because it contains "frn". A franchise
        // script added to the request table therefore fails here until it gets a case above.
        if (script.rfind("30_", 0) == 0 || script.rfind("31_", 0) == 0 ||
            script.find("frn") != std::string::npos) {
            EXPECT_EQ(covered.count(script), 1u) << script << " has no case";
        }
    }
}

// No franchise: the founding form. Founding makes the franchise the player's, the player its master,
// with the form's name and emblem; the demo buddy's application shows in the members and the chat.
TEST_F(DemoServerFranchiseTest, FoundingMakesTheFranchiseThePlayersWithTheChosenEmblem) {
    Json::Value before = call("30_frn_info.php");
    EXPECT_EQ(before["frn_create"], "0");
    EXPECT_EQ(before["frn_join_flag"], "1");
    EXPECT_FALSE(call("30_rank_list.php").isMember("own_rank"));

    found("데모 식당");
    const Json::Value info = call("30_frn_info.php");
    EXPECT_EQ(info["frn_create"], "1");
    EXPECT_EQ(info["frn_join_flag"], "0");
    EXPECT_EQ(info["button_type"], "0") << "the master's buttons";
    EXPECT_EQ(info["name"], "데모 식당");
    EXPECT_EQ(info["join_way"], "1");
    EXPECT_EQ(info["join_level"], "10");
    EXPECT_EQ(info["signboard_base"], "2");
    EXPECT_EQ(info["signboard_center"], "3");
    EXPECT_EQ(info["signboard_border"], "4");
    // The applicant is listed but not yet counted: two rows here, while now_size below is "1".
    // Accepting raises it to "2" with the same rows.
    ASSERT_EQ(info["user_list"].size(), 2u);
    EXPECT_EQ(info["user_list"][0]["user_id"], "user_0");
    EXPECT_EQ(info["user_list"][0]["member_type"], "0");
    EXPECT_EQ(info["user_list"][0]["button_type"], "0") << "no action on the own row";
    EXPECT_EQ(info["user_list"][1]["member_type"], "3") << "the applicant";
    EXPECT_EQ(info["user_list"][1]["button_type"], "2") << "the accept button";
    EXPECT_EQ(info["now_size"], "1");

    const Json::Value chat = callWith("polling_31_frn_msg_read.php", "idx_no", 0);
    ASSERT_EQ(chat["msg_list"].size(), 1u);
    EXPECT_EQ(chat["msg_list"][0]["button_flag"], "0") << "a join request";
    EXPECT_EQ(call("30_rank_list.php")["own_rank"][0]["name"], "데모 식당");
    EXPECT_NE(call("30_frn_setup.php")["result"], "0") << "one franchise only";

    // Accepting the applicant makes a member with a ban button; leaving gives the form back.
    Json::Value accept(Json::objectValue);
    accept["target_id"] = "buddy_1";
    accept["action_type"] = 1;
    EXPECT_EQ(call("30_frn_join_action.php", accept)["result"], "0");
    const Json::Value after = call("30_frn_info.php");
    EXPECT_EQ(after["user_list"][1]["member_type"], "2");
    EXPECT_EQ(after["user_list"][1]["button_type"], "1");
    EXPECT_EQ(after["now_size"], "2");
    // Reading from 0 again returns the join request a second time, now with its flag changed from
    // "0" to "1".
    EXPECT_EQ(callWith("polling_31_frn_msg_read.php", "idx_no", 0)["msg_list"][0]["button_flag"], "1");
    EXPECT_EQ(callWith("30_frn_member_list.php", "", 0)["user_list"].size(), 1u);
    EXPECT_EQ(call("30_frn_leave.php")["result"], "0");
    EXPECT_EQ(call("30_frn_info.php")["frn_create"], "0");
}

// A join application shows the franchise applied to, its members and the cancel button, until
// cancelled.
TEST_F(DemoServerFranchiseTest, AnApplicationIsPendingUntilCancelled) {
    EXPECT_EQ(callWith("30_frn_info_win.php", "frn_id", "2003")["join_flag"], "0");
    Json::Value apply(Json::objectValue);
    apply["frn_id"] = "2003";
    apply["msg"] = "가입하고 싶어요";
    EXPECT_EQ(call("30_frn_join.php", apply)["result"], "0");
    const Json::Value pending = call("30_frn_info.php");
    // frn_create is "1" for an applicant as well as for a founder; button_type tells them apart,
    // "2" here against "0" for the master.
    EXPECT_EQ(pending["frn_create"], "1");
    EXPECT_EQ(pending["button_type"], "2");
    // Compared with the franchise's own profile instead of a fixed name, so renaming the sample
    // franchise does not break the test.
    EXPECT_EQ(pending["name"], callWith("30_frn_info_win.php", "frn_id", "2003")["name"]);
    // The member list shows the franchise's members, without buttons for the applicant.
    const Json::Value& members = pending["user_list"];
    ASSERT_EQ(members.size(), callWith("30_frn_info_win.php", "frn_id", "2003")["user_list"].size());
    // Two empty lists would also be equal in size, and the loop below would then check nothing.
    ASSERT_GT(members.size(), 0u);
    for (const Json::Value& row : members) {
        EXPECT_EQ(row["button_type"], "0") << row["nickname"];
        EXPECT_NE(row["frn_point"], "") << row["nickname"];
    }
    EXPECT_EQ(callWith("30_frn_info_win.php", "frn_id", "2003")["join_flag"], "1");
    EXPECT_EQ(call("30_frn_join_cancel.php")["result"], "0");
    EXPECT_EQ(call("30_frn_info.php")["frn_create"], "0");
    EXPECT_NE(callWith("30_frn_info_win.php", "frn_id", "9999")["result"], "0");
}

// Every franchise of the recommendations lists as many members as its count says, in its profile
// and as the franchise applied to, the master first.
TEST_F(DemoServerFranchiseTest, EveryFranchiseListsAsManyMembersAsItCounts) {
    std::vector<Json::Value> franchises;
    // Reads pages from 0, 20, 40 and so on until one comes back empty. With 25 franchises the
    // pages hold 20, 5 and 0 rows, so a short page does not end the loop; a server that ignored
    // idx_no would keep it running.
    for (int from = 0;; from += 20) {
        const Json::Value page = callWith("30_frn_rc.php", "idx_no", from)["rc_list"];
        if (page.empty()) break;
        for (const Json::Value& row : page) franchises.push_back(row);
    }
    // More than one page must have been read, otherwise the paging above was not exercised.
    ASSERT_GT(franchises.size(), 20u);
    for (const Json::Value& franchise : franchises) {
        SCOPED_TRACE(franchise["name"].asString());
        const Json::Value profile = callWith("30_frn_info_win.php", "frn_id", franchise["frn_id"]);
        const int count = std::stoi(franchise["now_size"].asString());
        EXPECT_EQ(profile["now_size"], franchise["now_size"]);
        ASSERT_EQ(profile["user_list"].size(), static_cast<Json::ArrayIndex>(count));
        EXPECT_EQ(profile["user_list"][0]["member_type"], "0") << "the master";
        // A set drops repeated ids: three rows with the ids a, b, a would leave two and miss the
        // count of three.
        std::set<std::string> ids;
        for (const Json::Value& member : profile["user_list"]) ids.insert(member["user_id"].asString());
        EXPECT_EQ(ids.size(), static_cast<size_t>(count)) << "each member once";
    }
    Json::Value apply(Json::objectValue);
    apply["frn_id"] = "2004";
    ASSERT_EQ(call("30_frn_join.php", apply)["result"], "0");
    const Json::Value pending = call("30_frn_info.php");
    // The applicant is not added to the count. The 6 is the sample size of franchise 2004 and must
    // follow it.
    EXPECT_EQ(pending["now_size"], "6");
    EXPECT_EQ(pending["user_list"].size(), 6u);
}

// The quest map lists the cards until a quest starts; then the store's orders: a delivery marks one
// done, adds a new one, counts the point and cools the store down on the clock; the boost ends it.
TEST_F(DemoServerFranchiseTest, DeliveringAnOrderMovesTheStoreOn) {
    found();
    Json::Value map = call("31_quest_info.php");
    EXPECT_EQ(map["main_no"], "0");
    EXPECT_EQ(map["member_type"], "0") << "the master picks the quest";
    ASSERT_EQ(callWith("31_quest_start.php", "main_quest", 3)["result"], "0");
    Json::Value store = call("31_quest_info.php");
    EXPECT_EQ(store["main_no"], "3");
    EXPECT_EQ(store["run_flag"], "1");
    EXPECT_GT(std::stoll(store["end_time"].asString()), engine::Clock::now());
    EXPECT_EQ(waitingOrders(store), 3);
    EXPECT_EQ(store["cool_time"], "0");

    // Tried before any delivery, so the refusal comes from the unknown order and not from the
    // cooldown.
    EXPECT_NE(callWith("31_quest_play.php", "sub_quest", 9)["result"], "0") << "no such order";
    EXPECT_EQ(callWith("31_quest_play.php", "sub_quest", 3)["point"], "50");
    store = call("31_quest_info.php");
    EXPECT_EQ(store["count"], "1");
    EXPECT_EQ(store["sub_list"][0]["state"], "1") << "the delivered one";
    // Three waiting, less the delivered one, plus the new one, gives three again.
    EXPECT_EQ(waitingOrders(store), 3) << "a new order in its place";
    EXPECT_EQ(store["cool_time"], "30");
    EXPECT_EQ(waitingOrders(call("31_quest_list.php")), 3);
    // Order 1 is refused here and accepted after the boost below, which shows that only the
    // cooldown stood in its way.
    EXPECT_NE(callWith("31_quest_play.php", "sub_quest", 1)["result"], "0") << "cooling down";

    // Ten seconds on, the cooldown of 30 must read 20.
    engine::Clock::setFixed(engine::Clock::now() + 10);
    EXPECT_EQ(call("31_quest_info.php")["cool_time"], "20");
    EXPECT_EQ(call("31_quest_boost.php")["cost_cash"], "5");
    EXPECT_EQ(call("31_quest_info.php")["cool_time"], "0");
    EXPECT_EQ(callWith("31_quest_play.php", "sub_quest", 1)["result"], "0");

    // The quest's end puts it into the history, newest first, and gives the map back.
    engine::Clock::setFixed(engine::Clock::now() + 3 * 3600);
    EXPECT_EQ(call("31_quest_info.php")["main_no"], "0");
    const Json::Value history = callWith("31_history_main.php", "idx_no", 0);
    EXPECT_EQ(history["main_list"][0]["main_no"], "3");
    // The two accepted deliveries, orders 3 and 1; the refused attempts do not count.
    EXPECT_EQ(history["main_list"][0]["count"], "2");
}

// A written message comes with the next poll; older pages go back from the oldest shown.
TEST_F(DemoServerFranchiseTest, WrittenMessagesAppearInTheChatRead) {
    found();
    EXPECT_NE(callWith("31_msg_write.php", "msg", "")["result"], "0");
    // With the join request from the founding this makes 25 entries. The first page holds messages
    // 23 down to 4, which leaves 3 to 0 and the join request for the older page.
    for (int i = 0; i < 24; ++i)
        ASSERT_EQ(callWith("31_msg_write.php", "msg", "메시지 " + std::to_string(i))["result"], "0");
    const Json::Value first = callWith("polling_31_frn_msg_read.php", "idx_no", 0);
    ASSERT_EQ(first["msg_list"].size(), 20u);
    EXPECT_EQ(first["msg_list"][0]["msg"], "메시지 23") << "newest first";
    EXPECT_EQ(first["msg_list"][0]["user_id"], "user_0");
    // The poll returns only entries newer than the number sent, so sending the newest one gives an
    // empty list until something is written.
    const int top = std::stoi(first["msg_list"][0]["no"].asString());
    EXPECT_EQ(callWith("polling_31_frn_msg_read.php", "idx_no", top)["msg_list"].size(), 0u);
    callWith("31_msg_write.php", "msg", "새 메시지");
    const Json::Value poll = callWith("polling_31_frn_msg_read.php", "idx_no", top);
    ASSERT_EQ(poll["msg_list"].size(), 1u);
    EXPECT_EQ(poll["msg_list"][0]["msg"], "새 메시지");
    // Index 19 is the last of the 20 rows and so the oldest shown; the older page starts below it
    // and does not repeat it.
    const int oldest = std::stoi(first["msg_list"][19]["no"].asString());
    const Json::Value older = callWith("31_msg_read_add.php", "idx_no", oldest);
    ASSERT_EQ(older["msg_list"].size(), 5u) << "four more messages and the join request";
    EXPECT_EQ(older["msg_list"][4]["button_flag"], "0");
}

// The recommendation, search and history lists page by twenty from the index the list sends.
TEST_F(DemoServerFranchiseTest, ListsPageAsTheServerWould) {
    // No franchise is founded here, so the totals of 25, 25 and 22 are the server's sample rows.
    // The search is sent without frn_name and then lists every franchise.
    const struct {
        const char* script;
        const char* list;
        size_t firstPage, secondPage;
    } cases[] = {
        {"30_frn_rc.php", "rc_list", 20, 5},
        {"30_frn_serach.php", "frn_list", 20, 5},
        {"31_history_main.php", "main_list", 20, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Json::Value first = callWith(c.script, "idx_no", 0);
        const Json::Value second = callWith(c.script, "idx_no", 20);
        EXPECT_EQ(first[c.list].size(), c.firstPage);
        EXPECT_EQ(second[c.list].size(), c.secondPage);
        // Differing first rows show that idx_no moves the page and does not merely shorten it.
        EXPECT_NE(first[c.list][0], second[c.list][0]);
        EXPECT_EQ(callWith(c.script, "idx_no", 40)[c.list].size(), 0u);
    }
    Json::Value search(Json::objectValue);
    // Part of a name is enough for a match; the full name is checked below.
    search["frn_name"] = "피자";
    const Json::Value found = call("30_frn_serach.php", search);
    ASSERT_EQ(found["frn_list"].size(), 1u);
    EXPECT_EQ(found["frn_list"][0]["name"], "달빛 피자");
    search["frn_name"] = "없는 이름";
    EXPECT_EQ(call("30_frn_serach.php", search)["frn_list"].size(), 0u);

    const Json::Value history = callWith("31_history_main.php", "idx_no", 0)["main_list"][0];
    Json::Value sub(Json::objectValue);
    sub["main_no"] = history["main_no"];
    // The start time goes along with the quest number to name one particular run, and the reply
    // must repeat that history row unchanged.
    sub["start_time"] = history["start_time"];
    const Json::Value delive = call("31_history_sub.php", sub);
    ASSERT_EQ(delive["main_list"].size(), 1u);
    EXPECT_EQ(delive["main_list"][0], history);
    EXPECT_EQ(delive["sub_list"].size(), 3u);
}

}  // namespace
