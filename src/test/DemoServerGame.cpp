// The demo server's game-server scripts: the fixed replies live in testserver/game.json; the
// routes here add what a play changes (gifts taken, promotion touches, gacha steps, claimed event
// points, the dinner guest round, ranking pages, enchanted objects).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/CharacterRecords.h"
#include "db/DataDB.h"
#include "db/EnchantRecords.h"
#include "db/GachaRecords.h"
#include "db/JpDinnerRecords.h"
#include "db/JpEventDinnerFoodsData.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/user/PlayerUser.h"
#include "test/DemoServerLogin.h"
#include "test/DemoServerRoutes.h"
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"

namespace demoserver {

namespace {

// The dinner as the play has played it: the guest at the table with the food set its record names,
// each food's state, and the event points earned.
struct Dinner {
    int day = 0;  // 0: the first guest has not come yet
    int index = 0;
    long end = 0;        // the guest's deadline on the clock
    int guestState = 1;  // "char_state": above 2 once the guest's reward is taken
    int foodType = 0;
    int foodIndex = 0;
    Json::Value foods;  // "food": the four foods, "food_index" 1 to 4
    int64_t points = 0;
};

// What the play has changed on the game server; cleared with the other singletons.
class GameState : public engine::Singleton<GameState> {
    friend class engine::Singleton<GameState>;

public:
    bool giftsTaken = false;
    std::set<std::string> touched;                 // promotion objects rewarded, by script and place
    std::map<int, int> steps;                      // step gacha: gacha number -> current step
    std::map<std::string, std::set<int>> claimed;  // "<module>:<event>" -> point rewards taken
    Dinner dinner;
};

constexpr int kRankRows = 45;
constexpr int kRankPage = 20;
constexpr long kFirstGuestWait = 600;
constexpr long kNextGuestWait = 1800;
constexpr int kServed = 4;  // a food's state once served or skipped

// "51" of "51_event_rank.php".
std::string moduleOf(const std::string& script) {
    return script.substr(0, script.find('_'));
}

std::string eventKey(const std::string& script, const Json::Value& request) {
    return moduleOf(script) + ":" + testreply::intText(replyval::intOf(request, "event_no"));
}

// ----- gifts -----

// Receive-all takes every gift of the box once; the box is then empty.
Json::Value giftReceiveAll(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
    GameState* state = GameState::getInstance();
    if (state->giftsTaken) reply["reward"] = Json::Value(Json::arrayValue);
    state->giftsTaken = true;
    return reply;
}

// ----- the promotion shop -----

const char* const kTouchScripts[] = {"19_farm_touch.php", "19_cooker_touch.php", "19_gacha_touch.php"};
// The visit reply's offer counts, one per touch script.
const char* const kOfferCounts[] = {"help", "alba", "gacha"};

std::string placeKey(const std::string& script, const Json::Value& request) {
    return script + ":" + replyval::textOf(request, "buddy_id") + ":" + replyval::textOf(request, "area_no") +
           ":" + replyval::textOf(request, "x_no") + ":" + replyval::textOf(request, "y_no") + ":" +
           replyval::textOf(request, "obj_no");
}

// An object rewards once; a touch of one already rewarded is refused.
Json::Value promoTouch(const std::string& script, const Json::Value& request) {
    if (!GameState::getInstance()->touched.insert(placeKey(script, request)).second) return failed("1");
    Json::Value reply = fileReply(script);
    reply["drop_time"] = testreply::clockText(0);
    return reply;
}

// The shop offers as many rewards of a kind as are left untouched.
Json::Value promoVisit(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
    const std::set<std::string>& touched = GameState::getInstance()->touched;
    for (size_t kind = 0; kind < std::size(kTouchScripts); ++kind) {
        const std::string prefix = std::string(kTouchScripts[kind]) + ":";
        long left = replyval::intOf(reply, kOfferCounts[kind]);
        for (const std::string& key : touched) left -= key.compare(0, prefix.size(), prefix) == 0;
        reply[kOfferCounts[kind]] = testreply::intText(left > 0 ? left : 0);
    }
    return reply;
}

// ----- the step gacha -----

int currentStep(int gachaNo) {
    const std::map<int, int>& steps = GameState::getInstance()->steps;
    const auto found = steps.find(gachaNo);
    return found == steps.end() ? 1 : found->second;
}

Json::Value stepGachaInfo(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
    for (Json::Value& entry : reply["gacha_list"])
        entry["step"] = testreply::intText(currentStep(replyval::intOf(entry, "no")));
    return reply;
}

// A play of the current step moves the gacha to the step its row names next; the rewards are as
// many cards as the price plays, the file's in turn.
Json::Value stepGachaPlay(const std::string& script, const Json::Value& request) {
    const int gachaNo = replyval::intOf(request, "gacha_no");
    const int step = replyval::intOf(request, "step");
    JpStepGachaStepData* row = DataDB::getInstance()->getJpStepGachaStepData(gachaNo * 100 + step);
    if (!row || step != currentStep(gachaNo)) return failed("1");
    const int type = replyval::intOf(request, "type");
    const int plays = type == 2   ? row->getPlayCount2()
                      : type == 3 ? row->getPlayCountTicket()
                                  : row->getPlayCount1();
    const int next = row->getNextNo() % 100;
    GameState::getInstance()->steps[gachaNo] = next;
    Json::Value reply = fileReply(script);
    const Json::Value cards = reply["reward"];
    reply["reward"] = Json::Value(Json::arrayValue);
    for (Json::ArrayIndex i = 0; !cards.empty() && i < static_cast<Json::ArrayIndex>(plays); ++i)
        reply["reward"].append(cards[i % cards.size()]);
    reply["next_step"] = testreply::intText(next);
    return reply;
}

// ----- the events' points and rankings -----

struct EventModule {
    const char* module;
    const char* info;    // the point-reward tab's reply: the player's points, rank and claimed rewards
    const char* points;  // its member of the player's points; the reply file's are those of the start
    const char* rank;    // its member of the player's rank; null where the tab shows none
    const char* ladder;  // the table of the point rewards
};

const EventModule kEventModules[] = {
    {"51", "51_event_info.php", "event_point", "event_rank", "t_jpevent_quest_reward"},
    {"52", "52_event_point_info.php", "event_point", "event_rank", "t_jpevent_dinner_reward"},
    {"53", "53_event_info.php", "event_point", "event_rank", "t_jpevent_thema_reward"},
    {"54", "54_event_point_info.php", "event_point", nullptr, "t_jpevent_fran_reward"},
    {"55", "55_event_point_info.php", "point", "rank", "t_jpevent_group_reward"},
};

const EventModule* eventModuleOf(const std::string& script) {
    const std::string module = moduleOf(script);
    for (const EventModule& row : kEventModules)
        if (module == row.module) return &row;
    return nullptr;
}

int64_t startPoints(const EventModule& row) {
    return replyval::int64Of(fileReply(row.info), row.points);
}

bool isDinner(const EventModule& row) {
    return std::string(row.module) == "52";
}

// The dinner, its first guest seated at the first look: the reply file's, with its foods' states.
Dinner& dinner(const Json::Value& request);

// The player's points in the event: the dinner's as its rounds earn them, the others' fixed.
int64_t playerPoints(const EventModule& row, const Json::Value& request) {
    return isDinner(row) ? dinner(request).points : startPoints(row);
}

// A ranking's other entries, `count` of them, from three times the points the own entry starts the
// play with down to a share of them, so the own entry's rank follows the points it earns.
struct Ladder {
    int64_t start;
    int count;
    int64_t pointsOf(int other) const {  // other from 1, the first the highest
        return 3 * start * (count + 1 - other) / count;
    }
    int rankOf(int64_t points) const {
        int rank = 1;
        for (int other = 1; other <= count; ++other) rank += pointsOf(other) > points;
        return rank;
    }
};

Ladder playerLadder(const EventModule& row) {
    return Ladder{startPoints(row), kRankRows};
}

int playerRank(const EventModule& row, const Json::Value& request) {
    return playerLadder(row).rankOf(playerPoints(row, request));
}

// The player's row of an event: its name, level and points.
void fillPlayerRow(Json::Value& row, const EventModule& module, const Json::Value& request) {
    row["nick"] = playerNickname();
    row["level"] = testreply::intText(PlayerUser::getInstance()->getLevel());
    row["point"] = testreply::intText(playerPoints(module, request));
}

// One page of a ranking: the entries ranked after the `from` already listed, 20 at most; the own
// entry at `own`, the others in ladder order around it; an `own` of 0 lists the others alone.
Json::Value rankRows(const Ladder& ladder, int own, int from, const Json::Value& ownRow,
                     const std::function<Json::Value(int other, int64_t points)>& otherRow) {
    Json::Value list(Json::arrayValue);
    const int last = ladder.count + (own > 0 ? 1 : 0);
    for (int rank = std::max(from, 0) + 1; rank <= last && list.size() < kRankPage; ++rank) {
        const int other = own <= 0 || rank < own ? rank : rank - 1;
        Json::Value entry = rank == own ? ownRow : otherRow(other, ladder.pointsOf(other));
        entry["rank"] = testreply::intText(rank);
        list.append(entry);
    }
    return list;
}

// The reward points of the ladder the player's points reach and has not claimed.
std::vector<int> claimable(const EventModule& row, const Json::Value& request) {
    const int eventNo = replyval::intOf(request, "event_no");
    const int64_t points = playerPoints(row, request);
    const std::set<int>& taken = GameState::getInstance()->claimed[eventKey(row.info, request)];
    std::vector<int> open;
    const std::string sql =
        fmtStr("SELECT point FROM %s WHERE event_no=%d ORDER BY point", row.ladder, eventNo);
    for (int point : DataDB::getInstance()->getDataNoList(sql))
        if (point <= points && !taken.count(point)) open.push_back(point);
    return open;
}

Json::Value claimedList(const std::set<int>& points) {
    Json::Value list(Json::arrayValue);
    for (int point : points) list.append(testreply::intText(point));
    return list;
}

// The point-reward tab: the player's points and rank, the rewards claimed.
Json::Value eventInfo(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    Json::Value reply = fileReply(script);
    reply["reward_point"] = claimedList(GameState::getInstance()->claimed[eventKey(script, request)]);
    reply[row->points] = testreply::intText(playerPoints(*row, request));
    if (row->rank) reply[row->rank] = testreply::intText(playerRank(*row, request));
    return reply;
}

// One reward once, and only one the points reach.
Json::Value pointReward(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    const int point = replyval::intOf(request, "point");
    bool open = false;
    for (int p : claimable(*row, request)) open = open || p == point;
    if (!open) return failed("1");
    GameState::getInstance()->claimed[eventKey(script, request)].insert(point);
    Json::Value reply = fileReply(script);
    reply["reward_point"] = claimedList({point});
    return reply;
}

Json::Value pointRewardAll(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    const std::vector<int> open = claimable(*row, request);
    std::set<int>& taken = GameState::getInstance()->claimed[eventKey(script, request)];
    taken.insert(open.begin(), open.end());
    Json::Value reply = fileReply(script);
    reply["reward_point"] = claimedList(std::set<int>(open.begin(), open.end()));
    return reply;
}

// The ranking of the players: the player among the demo players, each with its own level.
Json::Value rankPage(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    Json::Value reply = fileReply(script);
    const Ladder ladder = playerLadder(*row);
    const int own = playerRank(*row, request);
    fillPlayerRow(reply, *row, request);
    reply["rank"] = testreply::intText(own);
    Json::Value ownRow(Json::objectValue);
    ownRow["id"] = login::kDemoUserId;
    fillPlayerRow(ownRow, *row, request);
    for (const char* key : {"realm", "group"})
        ownRow[key] = reply.isMember(key) ? reply[key] : Json::Value("1");
    reply["rank_list"] =
        rankRows(ladder, own, replyval::intOf(request, "page_no"), ownRow, [](int other, int64_t points) {
            Json::Value entry(Json::objectValue);
            entry["id"] = demoUserId(other);
            entry["nick"] = demoNickname(other);
            entry["level"] = testreply::intText(demoLevel(other));
            entry["point"] = testreply::intText(points);
            // The group event's rivals play on either team of its two, in groups 1 to 3.
            entry["realm"] = testreply::intText(1 + other % 2);
            entry["group"] = testreply::intText(1 + other / 2 % 3);
            return entry;
        });
    reply["rank_total"] = testreply::intText(ladder.count + 1);
    return reply;
}

// ----- the franchise event -----

// The franchise event's info names the player's franchise with its points; its ranking ranks it
// among the franchises of the franchise lists.
Json::Value franchiseEventInfo() {
    return fileReply("54_event_info.php");
}

Ladder franchiseLadder() {
    return Ladder{replyval::int64Of(franchiseEventInfo(), "event_point"),
                  static_cast<int>(fileReply("30_frn_rc.php")["rc_list"].size())};
}

int franchiseRank() {
    const Ladder ladder = franchiseLadder();
    return ladder.rankOf(ladder.start);
}

// The play-info tab: the franchise's points and rank, the members with the player among them.
Json::Value franchiseInfo(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    Json::Value reply = fileReply(script);
    reply["event_rank"] = testreply::intText(franchiseRank());
    fillPlayerRow(reply, *row, request);
    for (Json::Value& member : reply["rank_list"])
        if (replyval::textOf(member, "id") == login::kDemoUserId) fillPlayerRow(member, *row, request);
    return reply;
}

// The ranking of the franchises; a player in none (the event's info tab shows it the notice) has an
// own row that says so, unranked, without points or emblem, and is not among the list's rows.
Json::Value franchiseRankPage(const std::string& script, const Json::Value& request) {
    const Json::Value info = franchiseEventInfo();
    const Json::Value others = fileReply("30_frn_rc.php")["rc_list"];
    const Ladder ladder = franchiseLadder();
    const bool member = !PlayerUser::getInstance()->getFranchiseId().empty();
    const int own = member ? franchiseRank() : 0;
    Json::Value reply = fileReply(script);
    for (const char* key : {"frn_name", "frn_base", "frn_center", "frn_border"}) reply[key] = info[key];
    reply["frn_point"] = testreply::intText(ladder.start);
    reply["frn_rank"] = testreply::intText(own);
    if (!member) {
        reply["frn_id"] = "";
        reply["frn_level"] = "0";
        reply["frn_point"] = "0";
        reply["frn_name"] = reply["no_frn_name"];
        for (const char* key : {"frn_base", "frn_center", "frn_border"}) reply[key] = "0";
    }
    reply.removeMember("no_frn_name");
    Json::Value ownRow(Json::objectValue);
    ownRow["id"] = reply["frn_id"];
    ownRow["nick"] = reply["frn_name"];
    ownRow["level"] = reply["frn_level"];
    ownRow["point"] = reply["frn_point"];
    for (const char* key : {"base", "center", "border"}) ownRow[key] = reply[std::string("frn_") + key];
    reply["rank_list"] = rankRows(ladder, own, replyval::intOf(request, "page_no"), ownRow,
                                  [&others](int other, int64_t points) {
                                      const Json::Value& franchise = others[other - 1];
                                      Json::Value entry(Json::objectValue);
                                      entry["id"] = franchise["frn_id"];
                                      entry["nick"] = franchise["name"];
                                      entry["level"] = franchise["level"];
                                      entry["point"] = testreply::intText(points);
                                      for (const char* key : {"base", "center", "border"})
                                          entry[key] = franchise[std::string("signboard_") + key];
                                      return entry;
                                  });
    reply["rank_total"] = testreply::intText(ladder.count + (member ? 1 : 0));
    return reply;
}

// The group's play list: the player among its group.
Json::Value groupInfo(const std::string& script, const Json::Value& request) {
    const EventModule* row = eventModuleOf(script);
    Json::Value reply = fileReply(script);
    fillPlayerRow(reply, *row, request);
    for (Json::Value& mate : reply["rank_list"])
        if (replyval::textOf(mate, "id") == login::kDemoUserId) fillPlayerRow(mate, *row, request);
    return reply;
}

// ----- the dinner -----

// The first food set of a type (a guest's record names only the type).
const JpEventDinnerFoodsData* foodSetOf(int type) {
    DataDB* db = DataDB::getInstance();
    const std::vector<int> sets = db->getDataNoList(
        fmtStr("SELECT food_index FROM t_jpevent_dinner_foods WHERE food_type=%d ORDER BY food_index", type));
    return sets.empty() ? nullptr : db->getJpEventDinnerFoodsData(type, sets.front());
}

// Seats the guest (day, index) of the event: the food set of its record, every food still to serve.
void seatGuest(Dinner& d, int eventNo, int day, int index, long wait) {
    d.day = day;
    d.index = index;
    d.end = static_cast<long>(engine::Clock::now()) + wait;
    d.guestState = 1;
    JpEventDinnerGuestData* guest = DataDB::getInstance()->getJpEventDinnerGuestData(eventNo, day, index);
    const JpEventDinnerFoodsData* set = guest ? foodSetOf(guest->getFoodsType()) : nullptr;
    d.foodType = set ? set->getType() : 0;
    d.foodIndex = set ? set->getIndex() : 0;
    d.foods = Json::Value(Json::arrayValue);
    for (int slot = 0; slot < JpEventDinnerFoodsData::kSlotCount; ++slot) {
        Json::Value food(Json::objectValue);
        food["food_index"] = testreply::intText(slot + 1);
        food["food_no"] = testreply::intText(set ? set->getFoodNo(slot) : 0);
        food["help_id"] = "";
        food["state"] = "1";
        d.foods.append(food);
    }
}

Dinner& dinner(const Json::Value& request) {
    Dinner& d = GameState::getInstance()->dinner;
    if (d.day != 0) return d;
    const Json::Value first = fileReply("52_event_info.php");
    seatGuest(d, replyval::intOf(request, "event_no"), replyval::intOf(first, "char_day"),
              replyval::intOf(first, "char_idx"), kFirstGuestWait);
    d.guestState = replyval::intOf(first, "char_state");
    for (const Json::Value& food : first["food"]) {
        const int slot = replyval::intOf(food, "food_index") - 1;
        if (slot < 0 || slot >= JpEventDinnerFoodsData::kSlotCount) continue;
        for (const char* key : {"state", "help_id"}) d.foods[slot][key] = food[key];
    }
    d.points = startPoints(*eventModuleOf("52_event_point_info.php"));
    return d;
}

void guestOf(Json::Value& reply, const Dinner& d) {
    reply["char_day"] = testreply::intText(d.day);
    reply["char_idx"] = testreply::intText(d.index);
    reply["char_time"] = testreply::intText(d.end);
    reply["food_type"] = testreply::intText(d.foodType);
    reply["food_idx"] = testreply::intText(d.foodIndex);
}

Json::Value dinnerInfo(const std::string& script, const Json::Value& request) {
    const Dinner& d = dinner(request);
    Json::Value reply = fileReply(script);
    guestOf(reply, d);
    reply["char_state"] = testreply::intText(d.guestState);
    reply["food"] = d.foods;
    reply["event_point"] = testreply::intText(d.points);
    return reply;
}

// The event's guests in their order (by day, then by place in the day); after the last, the first.
Json::Value dinnerGuestNext(const std::string& script, const Json::Value& request) {
    Dinner& d = dinner(request);
    const int eventNo = replyval::intOf(request, "event_no");
    const std::vector<int> guests = DataDB::getInstance()->getDataNoList(
        fmtStr("SELECT guest_day * 1000 + guest_index FROM t_jpevent_dinner_guest WHERE event_no=%d "
               "ORDER BY guest_day, guest_index",
               eventNo));
    if (guests.empty()) return failed("1");
    const auto next = std::upper_bound(guests.begin(), guests.end(), d.day * 1000 + d.index);
    const int guest = next == guests.end() ? guests.front() : *next;
    seatGuest(d, eventNo, guest / 1000, guest % 1000, kNextGuestWait);
    Json::Value reply = fileReply(script);
    guestOf(reply, d);
    return reply;
}

// A food of the guest asked of buddies, served or skipped ("food_index" its slot from 0): its
// state; serving and skipping earn the reply's points.
Json::Value dinnerFood(const std::string& script, const Json::Value& request) {
    Dinner& d = dinner(request);
    const int slot = replyval::intOf(request, "food_index");
    if (slot < 0 || slot >= JpEventDinnerFoodsData::kSlotCount) return failed("1");
    const bool help = script == "52_dinner_request.php";
    d.foods[slot]["state"] = testreply::intText(help ? 2 : kServed);
    Json::Value reply = fileReply(script);
    if (!help) d.points += replyval::int64Of(reply, "point");
    return reply;
}

// The guest's reward: its points, and the guest marked rewarded.
Json::Value dinnerGuestReward(const std::string& script, const Json::Value& request) {
    Dinner& d = dinner(request);
    d.guestState = 3;
    Json::Value reply = fileReply(script);
    d.points += replyval::int64Of(reply, "point");
    return reply;
}

// A food given to a buddy who asked: the reply's points, and the next help after a cool time.
Json::Value dinnerHelpAccept(const std::string& script, const Json::Value& request) {
    Json::Value reply = fileReply(script);
    dinner(request).points += replyval::int64Of(reply, "point");
    reply["next_help"] = testreply::clockText(300);
    return reply;
}

// ----- staff -----

// The upgraded staff is the next object its record names; a staff without one is refused.
Json::Value staffUpgrade(const std::string& script, const Json::Value& request) {
    const StaffUpgradeData* record =
        DataDB::getInstance()->getStaffUpgradeData(replyval::intOf(request, "obj_no"));
    if (!record || record->getNextObjectNo() == 0) return failed("1");
    Json::Value reply = fileReply(script);
    reply["object_no"] = testreply::intText(record->getNextObjectNo());
    return reply;
}

// ----- enchanting -----

// An enchant succeeds when the object's record gives a next object (an object reward): the reply
// names it. Any other object stays as it was, as a failed enchant ("obj_no" 0).
Json::Value objectEnchant(const std::string& script, const Json::Value& request) {
    constexpr int kObjectReward = 7;
    const ObjectEnchantData* record =
        DataDB::getInstance()->getObjectEnchantData(replyval::intOf(request, "obj_no"));
    const bool next = record && record->getRewardInfo().type == kObjectReward;
    Json::Value reply = fileReply(script);
    reply["obj_no"] = testreply::intText(next ? record->getRewardInfo().no : 0);
    return reply;
}

// ----- the rubies of the app-info page -----

// The player's rubies split into those bought and those won: the won ones the file's count at most,
// the rest bought, so the two add up to the rubies the HUD shows.
Json::Value rubyInfo(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
    const int rubies = std::max(PlayerUser::getInstance()->getRuby(), 0);
    const int acquired = std::min(replyval::intOf(reply, "r_cash"), rubies);
    reply["c_cash"] = testreply::intText(rubies - acquired);
    reply["r_cash"] = testreply::intText(acquired);
    return reply;
}

const Route kRows[] = {
    {"114_get_info.php", &rubyInfo},
    {"17_staff_upgrade.php", &staffUpgrade},
    {"11_enchant_farm.php", &objectEnchant},
    {"11_enchant_store.php", &objectEnchant},
    {"11_enchant_inven.php", &objectEnchant},
    {"12_inven_gift_rcv_all.php", &giftReceiveAll},
    {"19_buddy_visit.php", &promoVisit},
    {"19_farm_touch.php", &promoTouch},
    {"19_cooker_touch.php", &promoTouch},
    {"19_gacha_touch.php", &promoTouch},
    {"161_gacha_info.php", &stepGachaInfo},
    {"161_gacha_play.php", &stepGachaPlay},
    {"51_event_info.php", &eventInfo},
    {"52_event_point_info.php", &eventInfo},
    {"53_event_info.php", &eventInfo},
    {"54_event_point_info.php", &eventInfo},
    {"55_event_point_info.php", &eventInfo},
    {"51_event_point_reward.php", &pointReward},
    {"52_event_point_reward.php", &pointReward},
    {"53_event_point_reward.php", &pointReward},
    {"54_event_point_reward.php", &pointReward},
    {"55_event_point_reward.php", &pointReward},
    {"51_event_point_reward_all.php", &pointRewardAll},
    {"52_event_point_reward_all.php", &pointRewardAll},
    {"53_event_point_reward_all.php", &pointRewardAll},
    {"54_event_point_reward_all.php", &pointRewardAll},
    {"55_event_point_reward_all.php", &pointRewardAll},
    {"51_event_rank.php", &rankPage},
    {"52_event_rank.php", &rankPage},
    {"53_event_rank.php", &rankPage},
    {"54_event_rank.php", &franchiseRankPage},
    {"55_event_rank_total.php", &rankPage},
    {"54_event_info.php", &franchiseInfo},
    {"55_event_info.php", &groupInfo},
    {"52_event_info.php", &dinnerInfo},
    {"52_char_next.php", &dinnerGuestNext},
    {"52_dinner_request.php", &dinnerFood},
    {"52_dinner_reward.php", &dinnerFood},
    {"52_dinner_clear.php", &dinnerFood},
    {"52_char_reward.php", &dinnerGuestReward},
    {"52_dinner_accept.php", &dinnerHelpAccept},
};

}  // namespace

const Routes kGameRoutes = routesOf(kRows);

}  // namespace demoserver
