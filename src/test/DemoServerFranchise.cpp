// The demo server's franchise: the player's own franchise once founded (info, members, emblem), its
// delivery quest with the store's orders, the chat, the lists of other franchises and the histories.
// Fixed rows (other franchises, rankings, past deliveries) come from "testserver/franchise.json";
// what the play changes lives in FranchiseState.
#include "test/DemoServerFranchise.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/util/JsonValue.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/manager/ServerManager.h"
#include "game/user/PlayerUser.h"
#include "test/DemoServerRoutes.h"
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"

namespace demoserver {
namespace {

// Shared by the paged lists and the chat: one reply carries at most this many rows.
constexpr int kPageSize = 20;
constexpr int kCoolSeconds = 30;
constexpr int kQuestSeconds = 3 * 3600;
constexpr int kOrderSeconds = 1800;
constexpr int kDeliveryPoint = 50;
// The id the own franchise goes by in replies; profile compares the requested id with it to tell
// the own franchise from those of the reply file.
constexpr const char* kOwnId = "1001";

// Applicants sit in the same list as real members, told apart only by type 3, so code that counts
// or offers members has to leave that type out.
struct Member {
    std::string userId, nickname;
    int level = 1;
    int point = 0;
    int type = 2;  // 0 master, 1 sub-master, 2 member, 3 applicant
};

// A delivered order stays in the list with state 1 until the quest ends or a new one starts;
// questInfo sends both states, questList only the waiting ones.
struct Order {
    int idx = 0;
    int subNo = 0;
    int state = 0;  // 0 waiting, 1 delivered
    long time = 0;  // server time it runs out
};

// The numbers rise by one with each message, and messages relies on that order to stop early.
struct Message {
    int no = 0;
    std::string userId, nickname, text;
    bool joinRequest = false;
};

// What a play changes; the test driver's reset makes it afresh.
class FranchiseState : public engine::Singleton<FranchiseState> {
public:
    bool founded = false;
    // Set by join and cleared by joinCancel or by founding; nothing here turns it into a
    // membership, so an application stays pending until then.
    std::string appliedTo;  // a franchise the player applied to, while pending
    std::string name, mention;
    int joinWay = 0, joinLevel = 0, base = 1, center = 1, border = 1;
    std::vector<Member> members;
    // 0 means that no quest runs; questPlay and questInfo both go by this rather than by questEnd.
    int mainQuest = 0;
    long questEnd = 0;
    // Points and deliveries of the latest quest. They outlive its end and go back to 0 at the next
    // start, while nextIdx runs on, so an order's idx does not repeat across quests.
    int point = 0, count = 0, nextIdx = 1;
    long coolEnd = 0;
    std::vector<Order> orders;
    std::vector<Message> chat;
    int nextMessage = 1;
    std::vector<Json::Value> finished;  // own history rows, newest first
};

// The clock in server time. The quest's end, the orders' times and the cool-down are all stored
// and compared in it, so a value from another clock must not be mixed in.
long serverNow() {
    return ServerManager::getInstance()->getTimeForServer(static_cast<long>(engine::Clock::now()));
}

// The id in the request wins; the local player's id stands in when the request carries none.
std::string playerId(const Json::Value& request) {
    const std::string id = replyval::textOf(request, "user_id");
    return id.empty() ? PlayerUser::getInstance()->getID() : id;
}

// The button is 0 unless the master looks at somebody else: then an applicant (type 3) gets 2 and
// a member or sub-master 1. The master's own row keeps 0.
Json::Value memberRow(const Member& m, bool masterViews, const std::string& self) {
    Json::Value r(Json::objectValue);
    r["user_id"] = m.userId;
    r["nickname"] = m.userId == self ? playerNickname() : m.nickname;  // after a rename too
    r["level"] = testreply::intText(m.level);
    r["frn_point"] = testreply::intText(m.point);
    r["member_type"] = testreply::intText(m.type);
    int button = 0;
    if (masterViews && m.userId != self) button = m.type == 3 ? 2 : 1;
    r["button_type"] = testreply::intText(button);
    return r;
}

// The pointer leads into the members vector, so it is good only until a member is added or
// removed; null when the id is unknown.
Member* findMember(FranchiseState* s, const std::string& id) {
    for (Member& m : s->members)
        if (m.userId == id) return &m;
    return nullptr;
}

// Somebody who is not in the list counts as an applicant (3), so the test for the master (0) fails
// for strangers too.
int ownType(FranchiseState* s, const std::string& self) {
    const Member* m = findMember(s, self);
    return m ? m->type : 3;
}

// The rows of the other franchises (the recommendation list of the reply file).
Json::Value pool() {
    // Read straight from the reply file, so rows that a scenario adds to the recommendation reply
    // are not seen by profile, search or ranking. Without the file's entry the result is null and
    // loops over it do nothing.
    return fileReply("30_frn_rc.php")["rc_list"];
}

// The members a franchise of the lists shows: as many of the sample members as its count says.
Json::Value membersOf(const Json::Value& franchise) {
    const Json::Value all = fileReply("30_frn_info_win.php")["user_list"];
    // The count is raised to 0 before the cast, since a negative number would become a huge
    // unsigned one. A now_size of 3 gives the first three sample members; one above the sample
    // gives them all.
    const Json::ArrayIndex count =
        static_cast<Json::ArrayIndex>(std::max(replyval::intOf(franchise, "now_size"), 0));
    Json::Value out(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < all.size() && i < count; ++i) out.append(all[i]);
    return out;
}

// `from` is a row offset, not a page number: with 45 rows, 20 gives rows 20 to 39 and 40 gives the
// last five. A negative offset starts at 0, and one past the end gives an empty list.
Json::Value page(const Json::Value& rows, int from) {
    Json::Value out(Json::arrayValue);
    for (Json::ArrayIndex i = static_cast<Json::ArrayIndex>(std::max(from, 0));
         i < rows.size() && out.size() < static_cast<Json::ArrayIndex>(kPageSize); ++i)
        out.append(rows[i]);
    return out;
}

Json::Value ownListRow(FranchiseState* s) {
    Json::Value r(Json::objectValue);
    r["frn_id"] = kOwnId;
    r["name"] = s->name;
    // Applicants are not counted: right after founding the size is 1 although the list holds two
    // entries, and it becomes 2 once the applicant is accepted.
    r["now_size"] = testreply::intText(static_cast<long>(
        std::count_if(s->members.begin(), s->members.end(), [](const Member& m) { return m.type != 3; })));
    r["max_size"] = "20";
    r["join_way"] = testreply::intText(s->joinWay);
    r["level"] = "1";
    // The experience is the points of the latest quest, so it falls back to 0 when a new quest
    // starts; ranking compares the same number.
    r["exp"] = testreply::intText(s->point);
    r["signboard_base"] = testreply::intText(s->base);
    r["signboard_center"] = testreply::intText(s->center);
    r["signboard_border"] = testreply::intText(s->border);
    return r;
}

// Numbering starts at 1, which leaves 0 free to mean "no limit" in messages.
void addMessage(FranchiseState* s, const std::string& id, const std::string& nick, const std::string& msg,
                bool joinRequest) {
    s->chat.push_back(Message{s->nextMessage++, id, nick, msg, joinRequest});
}

Json::Value messageRow(const Message& m) {
    Json::Value r(Json::objectValue);
    r["no"] = testreply::intText(m.no);
    r["user_id"] = m.userId;
    r["nickname"] = m.nickname;
    r["msg"] = m.text;
    // "0" marks a join request still open; joinAction clears the mark and the row then reads "1"
    // like an ordinary message.
    r["button_flag"] = m.joinRequest ? "0" : "1";
    r["regdate"] = "00:00:00:00:01:00";
    return r;
}

// Chat rows newest first: those after `after` (0: the newest page), or those before `before`.
Json::Value messages(FranchiseState* s, int after, int before) {
    Json::Value r = ok();
    Json::Value& list = r["msg_list"] = Json::Value(Json::arrayValue);
    // Walking from the back, the numbers fall. The first one at or below `after` ends the loop,
    // since the rest are older still, while those at or above `before` are only skipped on the way
    // to older ones. With 25 messages and both limits 0 the reply holds 25 down to 6; `before` 6
    // then gives 5 down to 1.
    for (auto it = s->chat.rbegin(); it != s->chat.rend(); ++it) {
        if (list.size() >= static_cast<Json::ArrayIndex>(kPageSize)) break;
        if (after > 0 && it->no <= after) break;
        if (before > 0 && it->no >= before) continue;
        list.append(messageRow(*it));
    }
    return r;
}

Json::Value orderRow(const Order& o) {
    Json::Value r(Json::objectValue);
    r["idx"] = testreply::intText(o.idx);
    r["sub_no"] = testreply::intText(o.subNo);
    r["state"] = testreply::intText(o.state);
    r["time"] = testreply::intText(o.time);
    return r;
}

// The order starts waiting (state 0), with its run-out time 1800 seconds from now.
void addOrder(FranchiseState* s, int subNo) {
    s->orders.push_back(Order{s->nextIdx++, subNo, 0, serverNow() + kOrderSeconds});
}

// The quest map's and the store's reply: the running quest with its orders.
Json::Value questInfo(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    if (!s->founded) return failed("3101");
    const long now = serverNow();
    // No timer ends a quest: the first info request at or after questEnd does. It files the result
    // at the front of the own history before the quest number is cleared, because the row needs
    // that number.
    if (s->mainQuest != 0 && s->questEnd <= now) {
        Json::Value row(Json::objectValue);
        row["main_no"] = testreply::intText(s->mainQuest);
        row["count"] = testreply::intText(s->count);
        row["point"] = testreply::intText(s->point);
        row["time"] = testreply::intText(kQuestSeconds);
        row["start_time"] = "2026-12-28 09:00";
        s->finished.insert(s->finished.begin(), row);
        s->mainQuest = 0;
        s->orders.clear();
    }
    Json::Value r = ok();
    r["frn_id"] = kOwnId;
    r["license"] = "5";
    r["frn_level"] = "1";
    r["member_type"] = testreply::intText(ownType(s, playerId(request)));
    r["msg_new"] = "1";
    r["history_new"] = "1";
    // After the end handled above this is 0 and run_flag "0", while point and count still tell the
    // finished quest's totals.
    r["main_no"] = testreply::intText(s->mainQuest);
    r["run_flag"] = s->mainQuest != 0 ? "1" : "0";
    r["end_time"] = testreply::intText(s->questEnd);
    r["point"] = testreply::intText(s->point);
    r["count"] = testreply::intText(s->count);
    r["next_time"] = "0";
    r["cool_max"] = testreply::intText(kCoolSeconds);
    // Held at 0 from below, because coolEnd lies in the past once the store has cooled down. With
    // coolEnd 12 seconds ahead the reply says "12".
    r["cool_time"] = testreply::intText(std::max(0L, s->coolEnd - now));
    Json::Value& list = r["sub_list"] = Json::Value(Json::arrayValue);
    for (const Order& o : s->orders) list.append(orderRow(o));
    return r;
}

// Starting replaces whatever quest was running without filing it in the history. The franchise's
// points and count begin again at 0, but the members keep their own points and a running cool-down
// goes on.
Json::Value questStart(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const int quest = replyval::intOf(request, "main_quest");
    if (!s->founded || quest <= 0) return failed("3102");
    s->mainQuest = quest;
    s->questEnd = serverNow() + kQuestSeconds;
    s->point = s->count = 0;
    s->orders.clear();
    // Three orders wait from the start, of kinds 3, 1 and 5 in that sequence.
    for (int subNo : {3, 1, 5}) addOrder(s, subNo);
    return ok();
}

Json::Value questList(const std::string&, const Json::Value&) {
    FranchiseState* s = FranchiseState::getInstance();
    Json::Value r = ok();
    r["point"] = testreply::intText(s->point);
    r["count"] = testreply::intText(s->count);
    r["next_time"] = "0";
    Json::Value& list = r["sub_list"] = Json::Value(Json::arrayValue);
    // Delivered orders are left out here, unlike in questInfo.
    for (const Order& o : s->orders)
        if (o.state == 0) list.append(orderRow(o));
    return r;
}

// A delivery: the first waiting order of the kind is done, a new one takes its slot, the store
// cools down.
Json::Value questPlay(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const int subNo = replyval::intOf(request, "sub_quest");
    const long now = serverNow();
    if (s->mainQuest == 0) return failed("3106");
    // Only a cool-down still ahead refuses; at the very second of coolEnd the delivery goes
    // through.
    if (s->coolEnd > now) return failed("3105");
    for (Order& o : s->orders) {
        // Two waiting orders can be of the same kind; only the first in the list is delivered.
        if (o.state != 0 || o.subNo != subNo) continue;
        o.state = 1;
        s->point += kDeliveryPoint;
        ++s->count;
        // The player's own points grow along with the franchise's. If the id is not among the
        // members, only the franchise gets them.
        if (Member* m = findMember(s, playerId(request))) m->point += kDeliveryPoint;
        s->coolEnd = now + kCoolSeconds;
        // The next kind follows the delivered one and wraps after 7: 3 gives 4, 7 gives 1, so
        // kinds stay within 1 to 7. The push may move the vector's storage, so neither `o` nor the
        // loop may be used after it; the method returns straight away.
        addOrder(s, subNo % 7 + 1);
        Json::Value r = ok();
        r["point"] = testreply::intText(s->point);
        return r;
    }
    return failed("3106");
}

// Zero lies before any present server time, so the next questPlay is not refused and questInfo
// reports a cool_time of 0. The reply itself comes from the reply files.
Json::Value questBoost(const std::string& script, const Json::Value&) {
    FranchiseState::getInstance()->coolEnd = 0;
    return fileReply(script);
}

// Type 1 answers with 3 cash, any other type with 300 gold; the amount not chosen is sent as "0".
Json::Value questReward(const std::string&, const Json::Value& request) {
    Json::Value r = ok();
    const bool ruby = replyval::intOf(request, "type") == 1;
    r["gold"] = ruby ? "0" : "300";
    r["cash"] = ruby ? "3" : "0";
    return r;
}

// Three cases: neither founded nor applied gives frn_create "0"; a pending application shows the
// other franchise; a founded one is built from the state. The profile of the own franchise uses
// this reply too.
Json::Value info(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string self = playerId(request);
    Json::Value r = ok();
    if (!s->founded) {
        r["frn_join_flag"] = "1";
        if (s->appliedTo.empty()) {
            r["frn_create"] = "0";
            return r;
        }
        // A pending application shows the franchise applied to and its members, as its profile lists
        // them, with points by their level; the applicant acts on none of them.
        r["user_list"] = Json::Value(Json::arrayValue);
        // If no row carries the applied id, the loop copies nothing and the member list stays the
        // empty one set before it.
        for (const Json::Value& row : pool()) {
            if (replyval::textOf(row, "frn_id") != s->appliedTo) continue;
            for (const char* key :
                 {"name", "mention", "level", "exp", "license", "tag", "now_size", "max_size", "join_level",
                  "join_way", "signboard_base", "signboard_center", "signboard_border"})
                r[key] = row[key];
            r["user_list"] = membersOf(row);
        }
        r["frn_create"] = "1";
        r["button_type"] = "2";
        for (Json::Value& row : r["user_list"]) {
            // The points are made up from the level, so a level 12 member shows 120.
            row["frn_point"] = testreply::intText(replyval::intOf(row, "level") * 10);
            row["button_type"] = "0";
        }
        return r;
    }
    const int type = ownType(s, self);
    // The player's type is looked up once and serves both the button and the member rows: only the
    // master (0) gets rows with buttons.
    r["frn_create"] = "1";
    r["frn_join_flag"] = "0";
    r["button_type"] = type == 0 ? "0" : "1";
    r["name"] = s->name;
    r["mention"] = s->mention;
    r["level"] = "1";
    r["exp"] = testreply::intText(s->point);
    r["license"] = "5";
    r["tag"] = std::string("#") + kOwnId;
    const Json::Value row = ownListRow(s);
    r["now_size"] = row["now_size"];
    r["max_size"] = row["max_size"];
    r["join_level"] = testreply::intText(s->joinLevel);
    r["join_way"] = testreply::intText(s->joinWay);
    r["signboard_base"] = testreply::intText(s->base);
    r["signboard_center"] = testreply::intText(s->center);
    r["signboard_border"] = testreply::intText(s->border);
    Json::Value& list = r["user_list"] = Json::Value(Json::arrayValue);
    // Applicants are listed here along with the members, since this is where the master sees the
    // button that answers them.
    for (const Member& m : s->members) list.append(memberRow(m, type == 0, self));
    return r;
}

// Founding and editing share this. It overwrites all seven form fields, so the request has to
// carry the whole form and not just what changed.
void readForm(FranchiseState* s, const Json::Value& request) {
    s->name = replyval::textOf(request, "name");
    s->mention = replyval::textOf(request, "mention");
    s->joinWay = replyval::intOf(request, "join_way");
    s->joinLevel = replyval::intOf(request, "join_level");
    s->base = replyval::intOf(request, "signboard_base");
    s->center = replyval::intOf(request, "signboard_center");
    s->border = replyval::intOf(request, "signboard_border");
}

// Founding: the player is its master; the demo buddy has asked to join (the chat shows it).
Json::Value setup(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    // Both refusals come before the first change, so a failed founding leaves a pending
    // application as it was.
    if (s->founded) return failed("3001");
    if (replyval::textOf(request, "name").empty()) return failed("3002");
    s->founded = true;
    s->appliedTo.clear();
    readForm(s, request);
    s->members.clear();
    // The master goes in first with type 0, the level of the moment and no points.
    s->members.push_back(
        Member{playerId(request), playerNickname(), PlayerUser::getInstance()->getLevel(), 0, 0});
    // The applicant is the one of the join display's reply entry, so the member row, the chat line
    // and that display speak of the same player.
    const Json::Value applicant = fileReply("30_frn_join_action_display.php");
    const std::string id = replyval::textOf(applicant, "user_id");
    s->members.push_back(
        Member{id, replyval::textOf(applicant, "nickname"), replyval::intOf(applicant, "level"), 0, 3});
    addMessage(s, id, replyval::textOf(applicant, "nickname"), replyval::textOf(applicant, "msg"), true);
    return ok();
}

Json::Value edit(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    // Only the master may edit; ownType gives 3 for an unknown id, so that is refused too.
    if (!s->founded || ownType(s, playerId(request)) != 0) return failed("3003");
    readForm(s, request);
    return ok();
}

// Removing shifts the vector's elements, so a Member pointer taken earlier must not be used
// afterwards. An id that is not there changes nothing.
void removeMember(FranchiseState* s, const std::string& id) {
    s->members.erase(
        std::remove_if(s->members.begin(), s->members.end(), [&](const Member& m) { return m.userId == id; }),
        s->members.end());
}

Json::Value ban(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string target = replyval::textOf(request, "target_id");
    // The player cannot remove themselves this way; leave is the way out.
    if (target == playerId(request) || !findMember(s, target)) return failed("3004");
    removeMember(s, target);
    return ok();
}

// The members the master can hand over to.
Json::Value memberList(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string self = playerId(request);
    Json::Value r = ok();
    Json::Value& list = r["user_list"] = Json::Value(Json::arrayValue);
    // The player and the applicants are left out, as appoint refuses both. The rows are made
    // without the master's view, so each button is 0.
    for (const Member& m : s->members)
        if (m.userId != self && m.type != 3) list.append(memberRow(m, false, self));
    return r;
}

// Leaving ends the demo franchise: the player is back at the founding form.
Json::Value leave(const std::string&, const Json::Value&) {
    FranchiseState* s = FranchiseState::getInstance();
    // A mere application does not count as membership and needs joinCancel. Past this check the
    // whole state is replaced by a fresh one, so chat, quest, members and the own history go
    // together.
    if (!s->founded) return failed("3005");
    *s = FranchiseState();
    return ok();
}

Json::Value appoint(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    Member* target = findMember(s, replyval::textOf(request, "target_id"));
    Member* self = findMember(s, playerId(request));
    // Both pointers are taken before anything changes and no member is added or removed below, so
    // they stay good. An applicant has to be accepted before being given a rank.
    if (!target || !self || target == self || target->type == 3) return failed("3006");
    // Type 0 hands the franchise over: the target becomes master and the old master a plain
    // member, so one master remains. Any other type switches the target between sub-master and
    // member, so the same request twice undoes itself.
    if (replyval::intOf(request, "type") == 0) {
        target->type = 0;
        self->type = 2;
    } else {
        target->type = target->type == 1 ? 2 : 1;
    }
    return ok();
}

Json::Value join(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    // One application at a time, and none by a player who has a franchise.
    if (s->founded || !s->appliedTo.empty()) return failed("3007");
    s->appliedTo = replyval::textOf(request, "frn_id");
    return ok();
}

Json::Value joinCancel(const std::string&, const Json::Value&) {
    FranchiseState* s = FranchiseState::getInstance();
    if (s->appliedTo.empty()) return failed("3008");
    s->appliedTo.clear();
    return ok();
}

Json::Value joinAction(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string target = replyval::textOf(request, "target_id");
    Member* m = findMember(s, target);
    // Answering a request twice is refused: after the first answer the player is either a member
    // of type 2 or gone from the list.
    if (!m || m->type != 3) return failed("3009");
    if (replyval::intOf(request, "action_type") == 1)
        m->type = 2;
    else
        removeMember(s, target);
    // The text stays in the chat whichever way it was answered; only its request mark goes. The
    // comparison uses the id from the request, because `m` may no longer be good after the
    // removal.
    for (Message& msg : s->chat)
        if (msg.userId == target) msg.joinRequest = false;
    return ok();
}

// The reply file supplies the rest of the reply, while id and nickname come from the applicant in
// the state.
Json::Value joinActionDisplay(const std::string& script, const Json::Value& request) {
    Json::Value r = fileReply(script);
    Member* m = findMember(FranchiseState::getInstance(), replyval::textOf(request, "target_id"));
    if (!m || m->type != 3) return failed("3009");
    r["user_id"] = m->userId;
    r["nickname"] = m->nickname;
    return r;
}

Json::Value profile(const std::string& script, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string id = replyval::textOf(request, "frn_id");
    // The own franchise is not among the reply file's rows, so it is answered from the state
    // before they are searched.
    if (s->founded && id == kOwnId) {
        Json::Value r = info(script, request);
        r["join_flag"] = "1";
        return r;
    }
    for (const Json::Value& row : pool()) {
        if (replyval::textOf(row, "frn_id") != id) continue;
        Json::Value r = fileReply(script);
        // The stored reply serves as a base and the list row is laid over it, so a key in both
        // takes the row's value. The member list is set after that and replaces either.
        for (const std::string& key : row.getMemberNames()) r[key] = row[key];
        r["user_list"] = membersOf(row);
        r["frn_join_flag"] = s->founded ? "0" : "1";
        // Any pending application sets this, not only one to the franchise being shown.
        r["join_flag"] = s->founded || !s->appliedTo.empty() ? "1" : "0";
        return r;
    }
    return failed("3010");
}

// The own franchise ranks after every other one with more points (the list's "exp").
Json::Value ranking(const std::string& script, const Json::Value&) {
    FranchiseState* s = FranchiseState::getInstance();
    Json::Value r = fileReply(script);
    if (s->founded) {
        Json::Value own = ownListRow(s);
        long rank = 1;
        // Each comparison adds 1 or 0, and a tie does not push the own franchise down: with 150
        // points against 300, 150 and 100 its rank is 2.
        for (const Json::Value& row : pool()) rank += replyval::intOf(row, "exp") > s->point;
        own["rank"] = testreply::intText(rank);
        r["own_rank"].append(own);
    }
    return r;
}

Json::Value recommend(const std::string&, const Json::Value& request) {
    Json::Value r = ok();
    r["rc_list"] = page(pool(), replyval::intOf(request, "idx_no"));
    return r;
}

// Franchises whose name holds the text; an empty text finds them all.
Json::Value search(const std::string&, const Json::Value& request) {
    // The match is by exact characters, so upper and lower case differ. Filtering comes before
    // paging, which makes idx_no an offset into the matches. The own franchise is not in the
    // searched rows.
    const std::string wanted = replyval::textOf(request, "frn_name");
    Json::Value found(Json::arrayValue);
    for (const Json::Value& row : pool())
        if (replyval::textOf(row, "name").find(wanted) != std::string::npos) found.append(row);
    Json::Value r = ok();
    r["frn_list"] = page(found, replyval::intOf(request, "idx_no"));
    return r;
}

// The finished quests, the play's own first, then the reply file's.
Json::Value historyRows() {
    // questInfo puts new rows at the front of `finished`, so the own part is already newest first
    // and needs no sorting.
    Json::Value rows(Json::arrayValue);
    for (const Json::Value& row : FranchiseState::getInstance()->finished) rows.append(row);
    const Json::Value past = fileReply("31_history_main.php");
    for (const Json::Value& row : past["main_list"]) rows.append(row);
    return rows;
}

Json::Value historyMain(const std::string&, const Json::Value& request) {
    Json::Value r = ok();
    r["main_list"] = page(historyRows(), replyval::intOf(request, "idx_no"));
    return r;
}

Json::Value historySub(const std::string& script, const Json::Value& request) {
    const std::string mainNo = replyval::textOf(request, "main_no");
    const std::string start = replyval::textOf(request, "start_time");
    Json::Value r = fileReply(script);
    r["main_list"] = Json::Value(Json::arrayValue);
    // The quest number alone may occur several times in the history, so the start time has to
    // agree as well; both are compared as text. With no match main_list stays an empty list.
    for (const Json::Value& row : historyRows())
        if (replyval::textOf(row, "main_no") == mainNo && replyval::textOf(row, "start_time") == start)
            r["main_list"].append(row);
    return r;
}

// idx_no is the last number the caller already has: 23 out of 25 brings 25 and 24. With 0 it gets
// the newest page.
Json::Value chatPoll(const std::string&, const Json::Value& request) {
    return messages(FranchiseState::getInstance(), replyval::intOf(request, "idx_no"), 0);
}

Json::Value chatOlder(const std::string&, const Json::Value& request) {
    const int before = replyval::intOf(request, "idx_no");
    // 0 would mean "no limit" to messages and bring the newest page instead of an older one.
    if (before <= 0) return failed("3012");
    return messages(FranchiseState::getInstance(), 0, before);
}

Json::Value chatWrite(const std::string&, const Json::Value& request) {
    FranchiseState* s = FranchiseState::getInstance();
    const std::string msg = replyval::textOf(request, "msg");
    if (!s->founded || msg.empty()) return failed("3012");
    // The reply carries only the result; the new line reaches the chat through the next poll.
    addMessage(s, playerId(request), playerNickname(), msg, false);
    return ok();
}

// Scripts are compared letter for letter, so a name here must be spelled just as it is requested.
// A script missing from this table can still be answered from the reply files.
const Route kRows[] = {
    {"polling_31_frn_msg_read.php", &chatPoll},
    {"30_rank_list.php", &ranking},
    {"30_frn_rc.php", &recommend},
    {"30_frn_serach.php", &search},
    {"30_frn_info_win.php", &profile},
    {"30_frn_join.php", &join},
    {"30_frn_info.php", &info},
    {"30_frn_setup.php", &setup},
    {"30_frn_info_edit.php", &edit},
    {"30_frn_ban.php", &ban},
    {"30_frn_member_list.php", &memberList},
    {"30_frn_leave.php", &leave},
    {"30_frn_appoint.php", &appoint},
    {"30_frn_join_cancel.php", &joinCancel},
    {"31_history_main.php", &historyMain},
    {"31_history_sub.php", &historySub},
    {"31_quest_info.php", &questInfo},
    {"31_quest_start.php", &questStart},
    {"31_quest_list.php", &questList},
    {"31_quest_play.php", &questPlay},
    {"31_quest_boost.php", &questBoost},
    {"31_quest_reward.php", &questReward},
    {"31_msg_write.php", &chatWrite},
    {"31_msg_read_add.php", &chatOlder},
    {"30_frn_join_action_display.php", &joinActionDisplay},
    {"30_frn_join_action.php", &joinAction},
};

}  // namespace

// Holds a pointer to kRows and its length rather than a copy. It stands outside the unnamed
// namespace because DemoServer.cpp takes its address for kDomains.
const Routes kFranchiseRoutes = routesOf(kRows);

// Empty until the player has founded a franchise; a pending application gives no id either.
std::string ownFranchiseId() {
    return FranchiseState::getInstance()->founded ? kOwnId : std::string();
}

}  // namespace demoserver
