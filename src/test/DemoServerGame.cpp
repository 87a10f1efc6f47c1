// The demo server's game-server scripts: the fixed replies live in testserver/game.json; the
// routes here add what a play changes (gifts taken, promotion touches, gacha steps, claimed event
// points, the dinner guest round, ranking pages, enchanted objects).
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
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "test/DemoServerRoutes.h"
#include "test/TestHttpResponseDataFactory.h"

namespace demoserver {

namespace {

// What the play has changed on the game server; cleared with the other singletons.
class GameState : public engine::Singleton<GameState> {
    friend class engine::Singleton<GameState>;

public:
    bool giftsTaken = false;
    std::set<std::string> touched;                 // promotion objects rewarded, by script and place
    std::map<int, int> steps;                      // step gacha: gacha number -> current step
    std::map<std::string, std::set<int>> claimed;  // "<module>:<event>" -> point rewards taken
    int guestDay = 1;
    int guestIndex = 1;
};

constexpr int kGuestsPerDay = 3;
constexpr int kRankRows = 45;
constexpr int kRankPage = 20;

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

// ----- event point rewards -----

struct EventModule {
    const char* module;
    const char* info;    // the reply that carries the player's points and the claimed rewards
    const char* points;  // its member of the player's points
    const char* ladder;  // the table of the point rewards
};

const EventModule kEventModules[] = {
    {"51", "51_event_info.php", "event_point", "t_jpevent_quest_reward"},
    {"52", "52_event_point_info.php", "event_point", "t_jpevent_dinner_reward"},
    {"53", "53_event_info.php", "event_point", "t_jpevent_thema_reward"},
    {"54", "54_event_point_info.php", "event_point", "t_jpevent_fran_reward"},
    {"55", "55_event_point_info.php", "point", "t_jpevent_group_reward"},
};

const EventModule* eventModuleOf(const std::string& script) {
    const std::string module = moduleOf(script);
    for (const EventModule& row : kEventModules)
        if (module == row.module) return &row;
    return nullptr;
}

// The reward points of the ladder the player's points reach and has not claimed.
std::vector<int> claimable(const EventModule& row, const Json::Value& request) {
    const int eventNo = replyval::intOf(request, "event_no");
    const int points = replyval::intOf(fileReply(row.info), row.points);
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

Json::Value eventInfo(const std::string& script, const Json::Value& request) {
    Json::Value reply = fileReply(script);
    reply["reward_point"] = claimedList(GameState::getInstance()->claimed[eventKey(script, request)]);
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

// ----- rankings -----

// Pages of 20 from 1 of 45 ranked demo shops; the player's own row is the file's.
Json::Value rankPage(const std::string& script, const Json::Value& request) {
    Json::Value reply = fileReply(script);
    const int page = replyval::intOf(request, "page_no") > 0 ? replyval::intOf(request, "page_no") : 1;
    Json::Value list(Json::arrayValue);
    for (int rank = (page - 1) * kRankPage + 1; rank <= kRankRows && rank <= page * kRankPage; ++rank) {
        Json::Value entry(Json::objectValue);
        entry["rank"] = testreply::intText(rank);
        entry["id"] = fmtStr("buddy_%d", rank);
        entry["nick"] = fmtStr("buddynick_%d", rank);
        entry["level"] = testreply::intText(60 - rank);
        entry["point"] = testreply::intText(100000 - rank * 100);
        for (const char* key : {"base", "center", "border", "realm", "group"}) entry[key] = "1";
        list.append(entry);
    }
    reply["rank_list"] = list;
    reply["rank_total"] = testreply::intText(kRankRows);
    return reply;
}

// ----- the dinner -----

void guestOf(Json::Value& reply, long wait) {
    const GameState* state = GameState::getInstance();
    reply["char_day"] = testreply::intText(state->guestDay);
    reply["char_idx"] = testreply::intText(state->guestIndex);
    reply["char_time"] = testreply::clockText(wait);
}

Json::Value dinnerInfo(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
    guestOf(reply, 600);
    return reply;
}

// The next guest of the day, and the next day after its last guest.
Json::Value dinnerGuestNext(const std::string& script, const Json::Value&) {
    GameState* state = GameState::getInstance();
    if (++state->guestIndex > kGuestsPerDay) {
        state->guestIndex = 1;
        ++state->guestDay;
    }
    Json::Value reply = fileReply(script);
    guestOf(reply, 1800);
    return reply;
}

Json::Value dinnerHelpAccept(const std::string& script, const Json::Value&) {
    Json::Value reply = fileReply(script);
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

const Route kRows[] = {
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
    {"54_event_rank.php", &rankPage},
    {"55_event_rank_total.php", &rankPage},
    {"52_event_info.php", &dinnerInfo},
    {"52_char_next.php", &dinnerGuestNext},
    {"52_dinner_accept.php", &dinnerHelpAccept},
};

}  // namespace

const Routes kGameRoutes = routesOf(kRows);

}  // namespace demoserver
