/*
 * Answers the demo server's social and lottery scripts from memory. The route table near the end
 * maps script names to handlers, which take the script name and the JSON request and return a JSON
 * reply. What a play changes sits in one shared SocialState, filled from packaged replies and
 * generated rows, so a list asked for after an edit shows that edit. The demo players are not
 * stored: id, nickname and level are computed from a number, with 1 to 130 the starting friends
 * and 131 to 175 the strangers. The functions after the table give the same names, levels and
 * uploaded pictures to other code.
 */
#include "test/DemoServerSocial.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/util/JsonValue.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/manager/InvenItemManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/http/GCBase64P.h"
#include "test/DemoServerFranchise.h"
#include "test/DemoServerLogin.h"
#include "test/DemoServerRoutes.h"
#include "test/TestHttpResponseDataFactory.h"

namespace demoserver {

namespace {

// The same text as login::kDemoUserId, which every sign-up hands out. The own-profile branch, the
// board's own-post filter and the board's delete all compare against it, so the two must stay
// equal.
const char* const kPlayerId = "user_0";
// The last resort of playerNickname(), when neither an edit nor a sign-up gave a name.
const char* const kDemoNick = "nickname_0";

// The list sizes and pages a server of this game sends.
constexpr int kFriendCount = 130;  // 60 a page: three pages
constexpr int kFriendPage = 60;
// Strangers take the numbers right after the friends, 131 to 175, so one number tells which group
// a player starts in.
constexpr int kStrangerCount = 45;  // the players found by nickname, 20 a page
constexpr int kSearchPage = 20;
constexpr int kRankCount = 50;  // 20 a page
constexpr int kRankPage = 20;
constexpr int kBoardPosts = 45;  // 20 a page, newest first
constexpr int kBoardPage = 20;
constexpr int kRecommended = 10;
constexpr int64_t kFreePickCoolSeconds = 600;
constexpr const char* kLotteryHelpPage = "https://content.example.com/lottery/help.htm";

// Pads 0 to 9 with a zero for the fixed-width date texts: 7 gives "07", 21 gives "21".
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The year of the play's clock.
int clockYear() {
    // The year is taken in UTC, so it does not depend on the time zone of the machine; ages and
    // birth years are both worked out from it.
    const std::time_t now = static_cast<std::time_t>(engine::Clock::now());
    std::tm day{};
    gmtime_r(&now, &day);
    return day.tm_year + 1900;
}

// Request fields go through the same reader as the stored rows, so a number in a request and the
// number in a row it is compared with are converted alike.
int argInt(const Json::Value& request, const char* key) {
    return replyval::intOf(request, key);
}

std::string argText(const Json::Value& request, const char* key) {
    return replyval::textOf(request, key);
}

// The counters and flags follow from the number, so a player looks the same in every list. Player
// 12 has 988 points, "visit" 0, "help" 1 and "alba" 0. Points fall as the number rises, which
// makes number order also the order by points.
Json::Value friendRow(int n, int relation) {
    Json::Value row(Json::objectValue);
    row["id"] = demoUserId(n);
    row["nick"] = demoNickname(n);
    row["level"] = testreply::intText(demoLevel(n));
    row["type"] = "1";
    row["point"] = testreply::intText(1000 - n);
    row["visit"] = n % 4 == 0 ? "0" : "1";
    row["help"] = n % 3 == 0 ? "1" : "0";
    row["alba"] = n % 5 == 0 ? "1" : "0";
    row["relation"] = testreply::intText(relation);
    return row;
}

// What a play changes: friends added and removed, the guestbook and inbox, the board, the lottery
// and the uploaded pictures.
struct SocialState : engine::Singleton<SocialState> {
    // Runs while the singleton is being made, so nothing called here may go through state().
    // demoUserId() and demoNickname() are pure functions of the number and fit; playerNickname()
    // reads state() and does not.
    SocialState() {
        guestbook = rowsOf("8_guestbook_list.php");
        inbox = rowsOf("8_msgbox_list.php");
        // The packaged conversation is filed under the partner its own reply names; other partners
        // get a copy of it when talkList() first meets them.
        talks[replyval::textOf(fileReply("8_msgbox_list_buddy.php"), "buddy_id")] =
            rowsOf("8_msgbox_list_buddy.php");
        // One counter numbers the messages written to the guestbook and to the talks. It starts
        // above the highest packaged "msg_no", so a new message cannot share a number with a
        // packaged one and be deleted along with it. talks holds exactly one entry at this point,
        // which is why begin() can be used.
        nextMessage = 1;
        for (const std::vector<Json::Value>* rows : {&guestbook, &inbox, &talks.begin()->second})
            for (const Json::Value& row : *rows)
                nextMessage = std::max(nextMessage, replyval::intOf(row, "msg_no") + 1);
        // Posts go in oldest first with rising "idx_no". The authors are strangers: post 1 is by
        // player 132, post 44 by 175 and post 45 by 131.
        for (int i = 1; i <= kBoardPosts; ++i) {
            Json::Value post(Json::objectValue);
            const int author = kFriendCount + 1 + (i % kStrangerCount);
            post["idx_no"] = testreply::intText(i);
            // Gives 0 to 2 comments; boardComments() makes up that many rows when the post is
            // opened.
            post["msg_count"] = testreply::intText(i % 3);
            post["del_flag"] = "0";
            post["id"] = demoUserId(author);
            post["nick"] = demoNickname(author);
            post["contents"] = "감자튀김 함께 팔 친구 구해요 " + testreply::intText(i);
            // Written an hour apart, the newest an hour ago.
            const int hours = kBoardPosts + 1 - i;
            // The third and fourth fields are days and hours gone by. Post 1 is 45 hours old and
            // reads "00:00:01:21:00:00"; post 45 is one hour old and reads "00:00:00:01:00:00".
            post["date"] = "00:00:" + twoDigits(hours / 24) + ":" + twoDigits(hours % 24) + ":00:00";
            board.push_back(post);
        }
        // The first post the player writes gets 46.
        nextPost = kBoardPosts + 1;
        // Prizes of the kinds the prize panels name and picture: gold, rubies and items.
        static const int kPrizes[][3] = {{2, 0, 500},   {10, 1003, 2}, {4, 0, 1},   {2, 0, 1000},
                                         {10, 1001, 3}, {10, 5002, 1}, {2, 0, 300}, {4, 0, 2},
                                         {10, 1002, 1}, {2, 0, 800}};
        // Each entry is type, object and quantity. The ten of them match the "giftbox_max" of 10
        // that lotteryState() reports.
        for (const auto& p : kPrizes) {
            Json::Value prize(Json::objectValue);
            prize["type"] = testreply::intText(p[0]);
            prize["object"] = testreply::intText(p[1]);
            prize["qty"] = testreply::intText(p[2]);
            prize["obj_time"] = "0";
            prizes.push_back(prize);
        }
    }

    static std::vector<Json::Value> rowsOf(const std::string& script) {
        std::vector<Json::Value> rows;
        // Held in a local for the whole loop: a temporary passed to member() would be destroyed
        // before the first row was read, which matters if a reference comes back.
        const Json::Value stored = fileReply(script);
        for (const Json::Value& row : jsonval::member(stored, "msg_list")) rows.push_back(row);
        return rows;
    }

    // The order of the tests is the rule: a removal outweighs everything, then come the added ids,
    // then the starting friends 1 to 130. Whoever adds a friend must therefore clear the removal
    // first.
    bool isFriend(const std::string& id) const {
        if (removed.count(id)) return false;
        if (std::find(added.begin(), added.end(), id) != added.end()) return true;
        for (int n = 1; n <= kFriendCount; ++n)
            if (demoUserId(n) == id) return true;
        return false;
    }

    bool isFavourite(const std::string& id) const {
        return std::find(favourites.begin(), favourites.end(), id) != favourites.end();
    }

    // Holds no starting friend and no id twice, since addFriend() inserts only an id that
    // isFriend() denies. friendRows() relies on this to list nobody twice.
    std::vector<std::string> added;  // newest first
    // May also hold ids that never were friends; such an entry only makes isFriend() answer false.
    std::set<std::string> removed;
    std::vector<std::string> favourites;  // newest first
    // The orders differ: new guestbook rows go in at the front, new board posts at the back, and
    // prizes are taken from the front.
    std::vector<Json::Value> guestbook, inbox, board, prizes;
    std::map<std::string, std::vector<Json::Value>> talks;  // by partner, newest first
    int nextMessage = 1;
    int nextPost = 1;
    // Zero lies in the past, so the first free pick needs no waiting.
    int64_t freePickAt = 0;  // the clock time the free pick is open again
    int timesNo = 0;
    // Keyed by folder and name, "PS/" or "PB/" and then the "photo_name", the form pictureAt()
    // looks up.
    std::map<std::string, std::string> pictures;
    // Keyed by the names the profile reply uses, so profile() can lay the members over the
    // packaged reply without a mapping.
    Json::Value profileEdits = Json::Value(Json::objectValue);  // the own profile's stored members
};

SocialState& state() {
    return *SocialState::getInstance();
}

// The reverse of demoUserId(): "buddy_12" gives 12. An id without the prefix, or with no digits
// after it, gives 0, which callers take as "not a demo player" and then show the id itself as the
// name.
int numberOf(const std::string& id) {
    const std::string prefix = "buddy_";
    if (id.compare(0, prefix.size(), prefix) != 0) return 0;
    return std::atoi(id.c_str() + prefix.size());
}

// ----- Profiles -----

Json::Value profile(const std::string&, const Json::Value& request) {
    // Both editions' scripts start from this one packaged reply; members not set below keep their
    // packaged values, for other players too.
    Json::Value reply = fileReply("8_get_profile.php");
    const std::string id = argText(request, "buddy_id");
    // No id means the player's own profile, as does the player's id.
    if (id.empty() || id == kPlayerId) {
        const Json::Value& edits = state().profileEdits;
        // The edits go on first and the live values below after them, so an edit cannot hide the
        // current level, franchise or counters.
        for (const std::string& key : edits.getMemberNames()) reply[key] = edits[key];
        // The birth year the age gives, as long as no edit stored one.
        const int age = replyval::intOf(reply, "age");
        // With the clock in 2024 and an age of 30 the birth year becomes 1994. A stored "birth" of
        // 0 is the player's choice to give none, so it is not filled in again.
        if (replyval::intOf(reply, "birth") == 0 && !edits.isMember("birth") && age > 0)
            reply["birth"] = testreply::intText(clockYear() - age);
        reply["nickname"] = playerNickname();
        reply["level"] = testreply::intText(PlayerUser::getInstance()->getLevel());
        reply["frn_id"] = ownFranchiseId();
        reply["new_msg"] = state().inbox.empty() ? "0" : "1";
        reply["new_guest"] = state().guestbook.empty() ? "0" : "1";
        return reply;
    }
    // For an id that is not a demo player's, n is 0: the id serves as nickname, the level is 1,
    // "today" is 0 and "total" is 100.
    const int n = numberOf(id);
    reply["user_id"] = id;
    reply["nickname"] = n > 0 ? demoNickname(n) : id;
    reply["level"] = testreply::intText(demoLevel(n));
    reply["mention"] = "감자튀김 맛보러 오세요";
    reply["relation"] = state().isFriend(id) ? "3" : "0";
    reply["hotlist"] = state().isFavourite(id) ? "1" : "0";
    reply["today"] = testreply::intText(n % 10);
    reply["total"] = testreply::intText(100 + n);
    reply["new_msg"] = "0";
    reply["new_guest"] = "0";
    return reply;
}

// The editors' saves: the fields each edition's editor sends are kept for the own profile (the
// Japanese one's nickname too, when it sends one), a birth year with the age it gives this year on
// the clock; the picture flag ("update") is the image server's.
Json::Value profileEdit(const std::string& script, const Json::Value& request) {
    // Only the listed fields are kept, so other members of the request, the session or the picture
    // flag for example, do not end up in the profile.
    const std::vector<const char*> keys =
        script == "108_set_profile.php" ? std::vector<const char*>{"nickname", "mention"}
                                        : std::vector<const char*>{"gender", "birth", "location", "mention"};
    Json::Value& edits = state().profileEdits;
    // A field left out of the request keeps its earlier value; a field sent empty is stored empty,
    // which is how a text gets cleared.
    for (const char* key : keys)
        if (request.isObject() && request.isMember(key)) edits[key] = argText(request, key);
    // An empty nickname is dropped, not kept, so that playerNickname() falls back to the name of
    // the sign-up.
    if (argText(edits, "nickname").empty()) edits.removeMember("nickname");
    // No birth year, no age.
    if (edits.isMember("birth")) {
        // The birth year stays among the edits, so the age is worked out anew at each save, even
        // one that sends only a "mention". With the clock in 2024, 1990 gives 34; a year still to
        // come gives 0.
        const int birth = replyval::intOf(edits, "birth");
        edits["age"] = testreply::intText(birth > 0 ? std::max(0, clockYear() - birth) : 0);
    }
    return ok();
}

// ----- Friends -----

Json::Value buddyOf(const std::string& id) {
    const int n = numberOf(id);
    // An id that is not a demo player's borrows the figures of player 1, then gets its own id and
    // nickname below, so the row has all its members.
    Json::Value buddy = friendRow(n > 0 ? n : 1, 3);
    buddy["id"] = id;
    if (n == 0) buddy["nick"] = id;
    buddy["minigame"] = "0";
    buddy["login_time"] = "0";
    return buddy;
}

// Adding someone who is already a friend changes nothing and still answers with the row.
Json::Value addFriend(const std::string&, const Json::Value& request) {
    const std::string id = argText(request, "buddy_id");
    if (id.empty() || id == kPlayerId) return failed("1");
    SocialState& s = state();
    // Must come before the isFriend() test. While buddy_5 is marked removed, isFriend() denies it;
    // it would be inserted into the added ids and, once unmarked, be listed twice.
    s.removed.erase(id);
    if (!s.isFriend(id)) s.added.insert(s.added.begin(), id);
    Json::Value reply = ok();
    reply["buddy"] = buddyOf(id);
    return reply;
}

Json::Value removeFriend(const std::string&, const Json::Value& request) {
    const std::string id = argText(request, "buddy_id");
    SocialState& s = state();
    s.added.erase(std::remove(s.added.begin(), s.added.end(), id), s.added.end());
    // The mark is what hides a starting friend, who is in no list that could be erased from. The
    // favourites are left alone: a favourite who is no longer a friend stays there with relation
    // 0.
    s.removed.insert(id);
    return ok();
}

// The rows a friends list pages through: the favourites, newest first, for relation 4; otherwise
// the friends, added ones first.
std::vector<Json::Value> friendRows(int relation) {
    // Rows are built anew for each request from the ids and the removals, so no stored copy has to
    // follow a change.
    const SocialState& s = state();
    std::vector<Json::Value> all;
    if (relation == 4) {
        for (const std::string& id : s.favourites) {
            // A favourite need not be a friend, so the relation of 3 that buddyOf() sets is
            // corrected here.
            Json::Value row = buddyOf(id);
            row["relation"] = s.isFriend(id) ? "3" : "0";
            all.push_back(row);
        }
        return all;
    }
    // Added friends keep the relation of 3 whatever relation was asked; only the numbered friends
    // take the requested one.
    for (const std::string& id : s.added) {
        Json::Value row = buddyOf(id);
        row["visit"] = "0";
        all.push_back(row);
    }
    for (int n = 1; n <= kFriendCount; ++n)
        if (!s.removed.count(demoUserId(n))) all.push_back(friendRow(n, relation > 0 ? relation : 3));
    return all;
}

// The orders of the friends manager's sort codes the server sorts by: 3 by level, highest first;
// 4 by nickname. The others keep the list's own order (added friends first, then by points).
void sortFriends(int sort, std::vector<Json::Value>* rows) {
    // Levels are texts in the rows and are compared as numbers; as texts "9" would come before
    // "10" in a highest-first list. The sorts are stable, so friends of equal level keep the
    // list's own order.
    const auto level = [](const Json::Value& row) { return replyval::intOf(row, "level"); };
    if (sort == 3)
        std::stable_sort(rows->begin(), rows->end(),
                         [&](const Json::Value& a, const Json::Value& b) { return level(a) > level(b); });
    else if (sort == 4)
        std::stable_sort(rows->begin(), rows->end(), [](const Json::Value& a, const Json::Value& b) {
            return replyval::textOf(a, "nick") < replyval::textOf(b, "nick");
        });
}

// One page of a friends list in the order asked; `page_no` is the number already listed.
Json::Value friendsList(const std::string&, const Json::Value& request) {
    // The whole list is sorted before the page is cut, since sorting a page alone would give each
    // page an order of its own.
    std::vector<Json::Value> all = friendRows(argInt(request, "relation"));
    sortFriends(argInt(request, "sort"), &all);
    // An offset, not a page index. With the 130 starting friends, 0 and 60 give full pages, 120
    // gives the last ten and 130 an empty list. A negative value counts as 0.
    const int from = std::max(0, argInt(request, "page_no"));
    Json::Value reply = ok();
    reply["today_count"] = "3";
    // Set before the loop, so a page past the end still carries an empty array instead of lacking
    // the member.
    reply["buddy_list"] = Json::Value(Json::arrayValue);
    for (int i = from; i < static_cast<int>(all.size()) && i < from + kFriendPage; ++i)
        reply["buddy_list"].append(all[static_cast<size_t>(i)]);
    reply["new_list"] = Json::Value(Json::arrayValue);
    return reply;
}

Json::Value addFavourite(const std::string&, const Json::Value& request) {
    const std::string id = argText(request, "buddy_id");
    if (id.empty() || id == kPlayerId) return failed("1");
    // An id already listed keeps its place and is not moved to the front.
    if (!state().isFavourite(id)) state().favourites.insert(state().favourites.begin(), id);
    return ok();
}

Json::Value removeFavourite(const std::string&, const Json::Value& request) {
    std::vector<std::string>& list = state().favourites;
    list.erase(std::remove(list.begin(), list.end(), argText(request, "buddy_id")), list.end());
    return ok();
}

// Found by nickname: players whose nickname holds the text, after row `idx_key`, 20 a page.
Json::Value nickSearch(const std::string&, const Json::Value& request) {
    // An empty text is found in every nickname, so such a search pages through all 175 players.
    const std::string nick = argText(request, "nick");
    const int after = argInt(request, "idx_key");
    Json::Value reply = ok();
    reply["search_list"] = Json::Value(Json::arrayValue);
    const int last = kFriendCount + kStrangerCount;
    // The player number doubles as the row's "idx", which the client sends back as "idx_key". If
    // everybody matches, the first reply ends at 20, the next holds 21 to 40, and the ninth the
    // last 15. The limit counts matches, so a page fills up even when few names fit.
    for (int n = 1; n <= last && reply["search_list"].size() < kSearchPage; ++n) {
        if (n <= after || demoNickname(n).find(nick) == std::string::npos) continue;
        Json::Value row(Json::objectValue);
        row["idx"] = testreply::intText(n);
        row["id"] = demoUserId(n);
        row["nick"] = demoNickname(n);
        row["level"] = testreply::intText(demoLevel(n));
        row["buddy"] = state().isFriend(demoUserId(n)) ? "1" : "0";
        reply["search_list"].append(row);
    }
    return reply;
}

// Walks 131 to 175 and skips those befriended, so the result can be shorter than `count`. A
// starting friend who was removed does not turn up here, as the numbers begin after the friends.
Json::Value strangers(int count) {
    Json::Value list(Json::arrayValue);
    for (int n = kFriendCount + 1;
         n <= kFriendCount + kStrangerCount && static_cast<int>(list.size()) < count; ++n) {
        if (state().isFriend(demoUserId(n))) continue;
        Json::Value row(Json::objectValue);
        row["idx"] = testreply::intText(n);
        row["id"] = demoUserId(n);
        row["nick"] = demoNickname(n);
        row["level"] = testreply::intText(demoLevel(n));
        row["buddy"] = "0";
        list.append(row);
    }
    return list;
}

// Recommended strangers; type 3 ("similar level") those nearest the player's level first.
Json::Value recommend(const std::string&, const Json::Value& request) {
    // All strangers are fetched although ten are sent: the nearest in level can be anywhere among
    // them, so the cut has to follow the sort.
    const Json::Value all = strangers(kStrangerCount);
    std::vector<Json::Value> rows(all.begin(), all.end());
    if (argInt(request, "type") == 3) {
        const int own = PlayerUser::getInstance()->getLevel();
        const auto distance = [own](const Json::Value& row) {
            // A level 48 and a level 52 are equally near to 50; the stable sort then leaves the
            // lower number first.
            return std::abs(replyval::intOf(row, "level") - own);
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const Json::Value& a, const Json::Value& b) {
            return distance(a) < distance(b);
        });
    }
    Json::Value reply = ok();
    reply["buddy_list"] = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kRecommended); ++i)
        reply["buddy_list"].append(rows[i]);
    return reply;
}

// Each recommended player's row is its profile (the card reads the profile's keys, the login
// time and the counters among them), with the list's own keys.
Json::Value todayBuddy(const std::string& script, const Json::Value&) {
    Json::Value reply = ok();
    Json::Value list(Json::arrayValue);
    for (const Json::Value& row : strangers(3)) {
        // A request made up for profile(), so that the card comes from the same branch as a visit
        // to that player.
        Json::Value request(Json::objectValue);
        request["buddy_id"] = row["id"];
        Json::Value card = profile(script, request);
        // The result code belongs to the reply as a whole, not to a card in its list.
        card.removeMember("result");
        // Laid over last, which gives the card the list's "id", "nick", "idx" and "buddy" beside
        // the profile's "user_id" and "nickname".
        for (const std::string& key : row.getMemberNames()) card[key] = row[key];
        list.append(card);
    }
    reply["today_buddy"] = list;
    return reply;
}

// ----- Guestbook and inbox -----

Json::Value messageRow(int no, const std::string& id, const std::string& nick, const std::string& content) {
    // The date is time gone by in the layout of the board's posts, here one second.
    Json::Value row(Json::objectValue);
    row["msg_no"] = testreply::intText(no);
    row["id"] = id;
    row["nick"] = nick;
    row["content"] = content;
    row["isread"] = "0";
    row["date"] = "00:00:00:00:00:01";
    row["del_flag"] = "1";
    row["block_flag"] = "0";
    row["type"] = "0";
    return row;
}

Json::Value listReply(const std::vector<Json::Value>& rows) {
    Json::Value reply = ok();
    // Creates the array even for no rows, so an emptied guestbook or inbox answers with an empty
    // list.
    reply["msg_list"] = Json::Value(Json::arrayValue);
    for (const Json::Value& row : rows) reply["msg_list"].append(row);
    return reply;
}

// A number that matches no row leaves the list as it was, and the caller still answers ok.
void dropMessage(std::vector<Json::Value>& rows, int no) {
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [no](const Json::Value& row) { return replyval::intOf(row, "msg_no") == no; }),
               rows.end());
}

Json::Value guestbookList(const std::string&, const Json::Value&) {
    return listReply(state().guestbook);
}

Json::Value guestbookWrite(const std::string&, const Json::Value& request) {
    SocialState& s = state();
    // Goes in at the front to keep the newest first. The nickname is copied into the row, so a
    // later change of name does not reach messages already written.
    s.guestbook.insert(s.guestbook.begin(),
                       messageRow(s.nextMessage++, kPlayerId, playerNickname(), argText(request, "content")));
    return ok();
}

Json::Value guestbookDelete(const std::string&, const Json::Value& request) {
    // The client's "msg_key" is the "msg_no" of the row it was sent.
    dropMessage(state().guestbook, argInt(request, "msg_key"));
    return ok();
}

Json::Value guestbookDeleteAll(const std::string&, const Json::Value&) {
    state().guestbook.clear();
    return ok();
}

Json::Value inboxList(const std::string&, const Json::Value&) {
    Json::Value reply = listReply(state().inbox);
    reply["today_count"] = testreply::intText(static_cast<int64_t>(state().inbox.size()));
    return reply;
}

Json::Value inboxDeleteBuddy(const std::string&, const Json::Value& request) {
    const std::string id = argText(request, "buddy_id");
    std::vector<Json::Value>& rows = state().inbox;
    // Drops every message of that sender at once; the conversation kept in talks is a separate
    // store and stays.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&id](const Json::Value& row) { return replyval::textOf(row, "id") == id; }),
               rows.end());
    return ok();
}

Json::Value inboxDeleteAll(const std::string&, const Json::Value&) {
    state().inbox.clear();
    return ok();
}

Json::Value inboxClearNew(const std::string&, const Json::Value&) {
    // Marks the rows and keeps them. The profile's "new_msg" goes by whether the inbox is empty,
    // so it does not change here.
    for (Json::Value& row : state().inbox) row["isread"] = "1";
    return ok();
}

// The conversation with one partner, newest first, and a message sent to it (the player's own,
// "from_to" 0). The player can write to any partner ("type" 1 shows the send button).
Json::Value talkList(const std::string& script, const Json::Value& request) {
    const std::string id = argText(request, "buddy_id");
    const int n = numberOf(id);
    // The packaged reply supplies the members not set below; its message list is replaced by the
    // stored talk.
    Json::Value reply = fileReply(script);
    reply["buddy_id"] = id;
    reply["buddy_nick"] = n > 0 ? demoNickname(n) : id;
    reply["type"] = "1";
    reply["msg_list"] = Json::Value(Json::arrayValue);
    // A partner not talked with yet starts from the packaged conversation.
    std::map<std::string, std::vector<Json::Value>>& talks = state().talks;
    // Tests for the entry, not for an empty list, so the copy is made once per partner and later
    // messages are not overwritten. These rows have the packaged numbers the constructor already
    // counted past.
    if (!talks.count(id)) talks[id] = SocialState::rowsOf(script);
    for (const Json::Value& row : talks[id]) reply["msg_list"].append(row);
    return reply;
}

Json::Value talkWrite(const std::string&, const Json::Value& request) {
    const std::string content = argText(request, "content");
    if (content.empty()) return ok();  // nothing to keep
    SocialState& s = state();
    Json::Value row(Json::objectValue);
    row["msg_no"] = testreply::intText(s.nextMessage++);
    row["type"] = "0";
    row["content"] = content;
    row["date"] = "00:00:00:00:00:01";
    row["from_to"] = "0";
    // Creates the entry if there is none. A partner written to before being listed therefore has
    // only the written messages, as talkList() then finds an entry.
    std::vector<Json::Value>& talk = s.talks[argText(request, "buddy_id")];
    talk.insert(talk.begin(), row);
    return ok();
}

// ----- Rankings -----

// The ranking of the week, last week or all time: the demo players by points, `page_no` the rows
// already listed; the player's own place beside them.
Json::Value ranking(const std::string& script, const Json::Value& request) {
    // The factor sets the periods apart and keeps the order. The top place has 50 * 31 = 1550
    // times it: 15,500 for the week, 10,850 for last week and 155,000 for all time.
    const int64_t scale = script == "22_rank_total.php" ? 100 : script == "22_rank_lastweek.php" ? 7 : 10;
    const int from = std::max(0, argInt(request, "page_no"));
    Json::Value reply = ok();
    const std::string level = testreply::intText(PlayerUser::getInstance()->getLevel());
    reply["rank"] = "12";
    reply["nick"] = playerNickname();
    reply["level"] = level;
    // Must agree with the player's row in the list: 50 - 11 and 51 - 12 are both 39, so the week
    // shows 12,090 in both places.
    reply["point"] = testreply::intText(scale * (kRankCount - 11) * 31);
    reply["rank_list"] = Json::Value(Json::arrayValue);
    for (int r = from + 1; r <= kRankCount && r <= from + kRankPage; ++r) {
        // Place 12 is the player's own, marked by 0; demo player 12 therefore does not appear in
        // the rankings.
        const int n = r == 12 ? 0 : r;
        Json::Value row(Json::objectValue);
        row["rank"] = testreply::intText(r);
        row["id"] = n == 0 ? std::string(kPlayerId) : demoUserId(n);
        row["nick"] = n == 0 ? playerNickname() : demoNickname(n);
        row["level"] = n == 0 ? level : testreply::intText(demoLevel(n));
        row["point"] = testreply::intText(scale * (kRankCount + 1 - r) * 31);
        reply["rank_list"].append(row);
    }
    return reply;
}

// ----- The board -----

// Posts newest first; `idx_no` the last post listed (0: from the newest). The filter ("list_type"):
// 0 every post, 1 the player's own, 2 the notices (the demo board has none).
Json::Value boardList(const std::string&, const Json::Value& request) {
    const int before = argInt(request, "idx_no");
    const int filter = argInt(request, "list_type");
    const std::vector<Json::Value>& posts = state().board;
    Json::Value reply = ok();
    reply["msg_list"] = Json::Value(Json::arrayValue);
    // Read from the back because the newest post is last. The limit counts the rows taken, so a
    // filter thins out the posts and not the page. Unfiltered, the 45 starting posts give 45 to
    // 26, then 25 to 6 for an "idx_no" of 26, then 5 to 1.
    for (auto it = posts.rbegin(); it != posts.rend() && reply["msg_list"].size() < kBoardPage; ++it) {
        if (before > 0 && replyval::intOf(*it, "idx_no") >= before) continue;
        if (filter == 2 || (filter == 1 && replyval::textOf(*it, "id") != kPlayerId)) continue;
        reply["msg_list"].append(*it);
    }
    return reply;
}

Json::Value boardWrite(const std::string&, const Json::Value& request) {
    SocialState& s = state();
    if (argInt(request, "msg_main") > 0) return ok();  // a comment: kept with no post of its own
    Json::Value post(Json::objectValue);
    // The counter only goes up, so the number of a deleted post is not used again and the board
    // stays sorted by "idx_no", as the paging in boardList() needs.
    post["idx_no"] = testreply::intText(s.nextPost++);
    post["msg_count"] = "0";
    // The player's own posts carry 1 and the generated ones 0, in line with boardDelete(), which
    // removes only the player's.
    post["del_flag"] = "1";
    post["id"] = kPlayerId;
    post["nick"] = playerNickname();
    post["contents"] = argText(request, "contents");
    post["date"] = "00:00:00:00:00:01";
    s.board.push_back(post);
    return ok();
}

Json::Value boardDelete(const std::string&, const Json::Value& request) {
    const int idx = argInt(request, "idx_no");
    std::vector<Json::Value>& posts = state().board;
    posts.erase(std::remove_if(posts.begin(), posts.end(),
                               [idx](const Json::Value& post) {
                                   // Both number and author must match: a request for another
                                   // player's post removes nothing and still answers ok.
                                   return replyval::intOf(post, "idx_no") == idx &&
                                          replyval::textOf(post, "id") == kPlayerId;
                               }),
                posts.end());
    return ok();
}

Json::Value boardComments(const std::string&, const Json::Value& request) {
    const int main = argInt(request, "msg_main");
    Json::Value reply = ok();
    reply["msg_list"] = Json::Value(Json::arrayValue);
    for (const Json::Value& post : state().board) {
        if (replyval::intOf(post, "idx_no") != main) continue;
        // The post itself leads the list as type 0, followed by its comments as type 1. An unknown
        // number gives an empty list.
        Json::Value head = post;
        head["msg_type"] = "0";
        head["msg_main"] = testreply::intText(main);
        reply["msg_list"].append(head);
        for (int i = 1; i <= replyval::intOf(post, "msg_count"); ++i) {
            Json::Value comment(Json::objectValue);
            // Built from the post's number, so comments of different posts do not collide: the
            // second comment of post 7 is 702.
            comment["idx_no"] = testreply::intText(main * 100 + i);
            comment["msg_type"] = "1";
            comment["msg_main"] = testreply::intText(main);
            comment["del_flag"] = "0";
            comment["id"] = demoUserId(i);
            comment["nick"] = demoNickname(i);
            comment["contents"] = "저도 함께할래요";
            comment["date"] = "00:00:00:00:30:00";
            reply["msg_list"].append(comment);
        }
    }
    return reply;
}

// ----- The lottery machine -----

// The ribbons the ribbon shop takes: an item of the player's inventory.
constexpr int kRibbonItem = 5004;

// The machine's state; the ribbons, gold and rubies are the player's as the server holds them, with
// `gold` and `rubies` more (the price and prize of a pick, which the client charges and pays itself
// right after it shows the counters).
Json::Value lotteryState(int64_t gold = 0, int64_t rubies = 0) {
    const SocialState& s = state();
    const PlayerUser* player = PlayerUser::getInstance();
    Json::Value reply = ok();
    reply["ribbon"] = testreply::intText(InvenItemManager::getInstance()->getNum(kRibbonItem, 0));
    // The caller's change is added because the player object does not have it yet at this moment;
    // lotteryStart() passes none and reports the plain balances.
    reply["coin"] = testreply::intText(player->getGold() + gold);
    reply["cash"] = testreply::intText(player->getRuby() + rubies);
    reply["wating_ani"] = "1";
    reply["crane_ani"] = "1";
    reply["high_grade"] = "1";
    reply["giftbox_qty"] = testreply::intText(static_cast<int64_t>(s.prizes.size()));
    reply["giftbox_max"] = "10";
    reply["polling_time"] = "30";
    // Seconds left until the free pick: 600 right after one, and 0, never negative, once the time
    // has passed.
    reply["cool_time"] = testreply::intText(std::max<int64_t>(0, s.freePickAt - engine::Clock::now()));
    reply["move_time"] = "10";
    reply["gap_time"] = "5";
    reply["help_url"] = kLotteryHelpPage;
    return reply;
}

Json::Value lotteryStart(const std::string&, const Json::Value&) {
    return lotteryState();
}

// A pick takes the first prize left: gold 1,000 for kind 1, ruby 20 or 200 for kinds 2 and 3, free
// for kind 4 once its cool time has run (then it starts again).
Json::Value lotteryPick(const std::string&, const Json::Value& request) {
    SocialState& s = state();
    const int kind = argInt(request, "cost_type");
    // The checks all come before the first change, so a refused pick costs no prize and does not
    // restart the cool time. This one also keeps the index into kCosts within its four rows.
    if (kind < 1 || kind > 4) return failed("1");
    // The prizes are not refilled, so after ten picks each further one ends here.
    if (s.prizes.empty()) return failed("2301");
    const int64_t now = engine::Clock::now();
    if (kind == 4 && s.freePickAt > now) return failed("2302");
    // Copied before the erase, which would leave a reference pointing at the next prize.
    Json::Value prize = s.prizes.front();
    s.prizes.erase(s.prizes.begin());
    // Set before lotteryState() is called below, so the reply already carries the new cool time.
    if (kind == 4) s.freePickAt = now + kFreePickCoolSeconds;
    ++s.timesNo;
    // Price type, object and quantity for kinds 1 to 4; the last row is the free pick.
    static const int kCosts[][3] = {{2, 0, 1000}, {4, 0, 20}, {4, 0, 200}, {0, 0, 0}};
    const int* cost = kCosts[kind - 1];
    // Gold and ruby are kinds 2 and 4 of a price, 2 or 3 and 4 or 5 of a prize.
    const int prizeKind = replyval::intOf(prize, "type");
    const int64_t prizeQty = replyval::intOf(prize, "qty");
    // Prize less price. If the first prize, 500 gold, is drawn with kind 1, gold changes by 500 -
    // 1000 = -500 and rubies by 0; with kind 2 it is +500 gold and -20 rubies. An item prize
    // leaves only the price.
    const int64_t gold = (prizeKind == 2 || prizeKind == 3 ? prizeQty : 0) - (cost[0] == 2 ? cost[2] : 0);
    const int64_t rubies = (prizeKind == 4 || prizeKind == 5 ? prizeQty : 0) - (cost[0] == 4 ? cost[2] : 0);
    Json::Value reply = lotteryState(gold, rubies);
    reply["cost_type"] = testreply::intText(cost[0]);
    reply["cost_no"] = testreply::intText(cost[1]);
    reply["cost_qty"] = testreply::intText(cost[2]);
    reply["reward_list"] = Json::Value(Json::arrayValue);
    reply["reward_list"].append(prize);
    return reply;
}

Json::Value lotteryDisplay(const std::string&, const Json::Value&) {
    const SocialState& s = state();
    Json::Value reply = ok();
    reply["giftbox_qty"] = testreply::intText(static_cast<int64_t>(s.prizes.size()));
    reply["wating_ani"] = "1";
    reply["times_no"] = testreply::intText(s.timesNo);
    reply["display_list"] = Json::Value(Json::arrayValue);
    // Three sample winners, players 1 to 3; the lines do not depend on the picks made.
    for (int n = 1; n <= 3; ++n) {
        Json::Value line(Json::objectValue);
        line["message"] = demoNickname(n) + "님이 선물 상자를 받았어요";
        reply["display_list"].append(line);
    }
    return reply;
}

// ----- Pictures -----

// The upload: "photo_data" in the picture alphabet ("(" and ")" for "+" and "/"), under
// "photo_name"; the image server answers a non-zero result when it stored the picture.
Json::Value setPhoto(const std::string&, const Json::Value& request) {
    std::string data = argText(request, "photo_data");
    const std::string name = argText(request, "photo_name");
    // Returned as it is, this reply means that nothing was stored; only the end of the function
    // sets the result to 1.
    Json::Value reply = ok();
    if (data.empty() || name.empty()) return reply;
    // Has to be done before decoding, as the brackets are not part of the standard base64
    // alphabet.
    std::replace(data.begin(), data.end(), '(', '+');
    std::replace(data.begin(), data.end(), ')', '/');
    // Four characters decode to at most three bytes, so a buffer as long as the text is large
    // enough; one byte more leaves room for a terminator.
    std::vector<unsigned char> bytes(data.size() + 1);
    const int n = GCBase64P::base64_decode_default(data.c_str(), bytes.data());
    if (n <= 0) return reply;
    // Built with its length, since picture data can contain zero bytes that would cut a plain C
    // string short.
    const std::string picture(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(n));
    // The same bytes are stored under both folders; no second size is made. A later upload of the
    // same name replaces both.
    state().pictures["PS/" + name] = picture;
    state().pictures["PB/" + name] = picture;
    reply["result"] = "1";
    return reply;
}

// Several scripts share a handler. Of these, profileEdit() and ranking() tell their scripts apart
// by the name passed in, so a new script added to one of their rows takes the default branch
// there.
const Route kRoutes[] = {
    {"8_get_profile.php", &profile},
    {"108_get_profile.php", &profile},
    {"8_set_profile.php", &profileEdit},
    {"108_set_profile.php", &profileEdit},
    {"7_buddy_add.php", &addFriend},
    {"7_buddy_del.php", &removeFriend},
    {"7_buddy_list_type.php", &friendsList},
    {"107_buddy_list_type.php", &friendsList},
    {"7_nick_search.php", &nickSearch},
    {"107_hotlist_add.php", &addFavourite},
    {"107_hotlist_del.php", &removeFavourite},
    {"7_buddy_rc.php", &recommend},
    {"107_buddy_rc.php", &recommend},
    {"5_today_buddy.php", &todayBuddy},
    {"105_today_buddy.php", &todayBuddy},
    {"8_guestbook_list.php", &guestbookList},
    {"8_guestbook_add.php", &guestbookWrite},
    {"8_guestbook_del.php", &guestbookDelete},
    {"8_guestbook_del_all.php", &guestbookDeleteAll},
    {"8_msgbox_list.php", &inboxList},
    {"8_msgbox_del_buddy.php", &inboxDeleteBuddy},
    {"8_msgbox_del_all.php", &inboxDeleteAll},
    {"8_msgbox_del_new.php", &inboxClearNew},
    {"8_msgbox_list_buddy.php", &talkList},
    {"8_msgbox_add.php", &talkWrite},
    {"22_rank_week.php", &ranking},
    {"22_rank_lastweek.php", &ranking},
    {"22_rank_total.php", &ranking},
    {"21_board_list.php", &boardList},
    {"21_board_add.php", &boardWrite},
    {"21_board_del.php", &boardDelete},
    {"21_board_msg.php", &boardComments},
    {"23_start_giftbox.php", &lotteryStart},
    {"23_play_giftbox.php", &lotteryPick},
    {"23_get_giftbox_display.php", &lotteryDisplay},
    {"set_photo.php", &setPhoto},
};

}  // namespace

// Outside the unnamed namespace, and declared extern in DemoServerRoutes.h: without that
// declaration a const at this level would be private to this source file.
const Routes kSocialRoutes = routesOf(kRoutes);

// numberOf() undoes this, so the prefix must be changed in both places together.
std::string demoUserId(int n) {
    return "buddy_" + std::to_string(n);
}

// A given name and "네" ("…'s place"): 196 names, each told apart at a glance, and all of them
// found by a search for "네".
std::string demoNickname(int n) {
    static const char* const kFirst[] = {"민", "서", "지", "하", "도", "예", "수",
                                         "유", "주", "시", "은", "채", "윤", "다"};
    static const char* const kSecond[] = {"준", "아", "린", "우", "진", "현", "빈",
                                          "호", "연", "율", "원", "희", "솔", "온"};
    // Brings any number, zero and negatives included, into 0 to 195. The second syllable shifts by
    // one after each round of 14, so no pair repeats: 1 gives "민준네", 2 "서아네" and 15 "민아네". The 175
    // demo players therefore all have different names.
    const int i = ((n - 1) % 196 + 196) % 196;
    return std::string(kFirst[i % 14]) + kSecond[(i % 14 + i / 14) % 14] + "네";
}

// Spreads the levels over 1 to 99 for numbers from 0 up: 1 gives 38, 2 gives 75, 3 gives 13. As 37
// and 99 have no common factor, 99 numbers in a row have 99 different levels.
int demoLevel(int n) {
    return 1 + (n * 37) % 99;
}

std::string playerNickname() {
    // A name saved in the profile editor comes before the one chosen at the sign-up. Only without
    // it are the stored accounts read.
    const std::string edited = replyval::textOf(state().profileEdits, "nickname");
    if (!edited.empty()) return edited;
    const std::string chosen = login::chosenNickname();
    return chosen.empty() ? kDemoNick : chosen;
}

bool pictureAt(const std::string& path, std::string* bytes) {
    const auto& pictures = state().pictures;
    // Looked up with find(), so asking for a missing picture adds no entry; `bytes` then stays as
    // the caller left it.
    const auto found = pictures.find(path);
    if (found == pictures.end()) return false;
    *bytes = found->second;
    return true;
}

}  // namespace demoserver
