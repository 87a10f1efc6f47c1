#include "scene/ReplyBounds.h"

#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "game/area/Area.h"
#include "scene/GameLoginObjects.h"

namespace replybound {
namespace {

using Table = DataDB::Table;

// Every tile of one area's grid: no map holds more, so no list of one area's pieces is longer.
constexpr std::size_t kGridTiles = static_cast<std::size_t>(Area::kGridSize) * Area::kGridSize;
// Time-limited pieces of one inventory, one row each (a few dozen in real replies).
constexpr std::size_t kDatedPieces = 5000;
// Notification option rows: 13 options known, rows of later ones are skipped.
constexpr std::size_t kPushRows = 64;
// Event missions, which have no data table (a handful run at a time).
constexpr std::size_t kEventMissions = 1000;
// Franchise rewards: each opens its own popup at once.
constexpr std::size_t kFranchiseRewards = 100;
// Players of the follower and favourite lists, a window row each.
constexpr std::size_t kListedPlayers = 1000;

enum class Kind {
    Cap,   // the stated cap
    Rows,  // the records of a data table: one row per record at most
};

struct Row {
    const char* key;
    unsigned replies;
    Kind kind;
    Table table;
    std::size_t cap;
};

// The award and mission lists: the game login applies them, and the other replies with result 0
// forward them to the awards and missions.
constexpr unsigned kForwarded = BeforeLogin | GameLogin | Visit;

const Row kRows[] = {
    {"push", BeforeLogin, Kind::Cap, Table::None, kPushRows},
    {"object", BeforeLogin, Kind::Rows, Table::ObjectData, 0},
    {"object_date", BeforeLogin, Kind::Cap, Table::None, kDatedPieces},
    {"package", BeforeLogin, Kind::Rows, Table::PackageData, 0},
    {"award_client", BeforeLogin, Kind::Rows, Table::AwardStepData, 0},
    {"award_list", kForwarded, Kind::Rows, Table::AwardStepData, 0},
    {"costume", GameLogin, Kind::Rows, Table::CostumeData, 0},
    {"costume_date", GameLogin, Kind::Cap, Table::None, kDatedPieces},
    {"bgimg", GameLogin, Kind::Rows, Table::BackgroundData, 0},
    {"bgimg_date", GameLogin, Kind::Cap, Table::None, kDatedPieces},
    {"item", GameLogin, Kind::Rows, Table::ItemData, 0},
    {"ingredient", GameLogin, Kind::Rows, Table::IngredientData, 0},
    {"to_costume", GameLogin, Kind::Cap, Table::None, kDatedPieces},
    {"to_bgimg", GameLogin, Kind::Cap, Table::None, kDatedPieces},
    {"level_quest", kForwarded, Kind::Rows, Table::LevelMissionData, 0},
    {"daily_quest", kForwarded, Kind::Rows, Table::DailyMissionData, 0},
    {"event_quest", kForwarded, Kind::Cap, Table::None, kEventMissions},
    {"jp_quest", kForwarded, Kind::Rows, Table::JpEventQuestMainData, 0},
    {"jp_event", GameLogin, Kind::Rows, Table::JpEventInfoData, 0},
    {"jp_group", GameLogin, Kind::Rows, Table::JpEventInfoData, 0},
    {"frn_reward", GameLogin, Kind::Cap, Table::None, kFranchiseRewards},
    {"follower", GameLogin, Kind::Cap, Table::None, kListedPlayers},
    {"hotlist", GameLogin, Kind::Cap, Table::None, kListedPlayers},
    {"farm_info", GameLogin | Visit, Kind::Rows, Table::AreaData, 0},
    {"store_info", GameLogin | Visit, Kind::Rows, Table::AreaData, 0},
};

std::size_t boundOfRow(const Row& row) {
    switch (row.kind) {
        case Kind::Cap:
            return row.cap;
        case Kind::Rows:
            return DataDB::getInstance()->getRowCount(row.table);
    }
    return 0;
}

std::size_t rowsOf(const Json::Value& reply, const char* key) {
    const Json::Value& list = jsonval::member(reply, key);
    return list.isArray() ? list.size() : 0;
}

// The placed-piece lists: the farm's pieces lie on its grid, a store list's on the grids of the
// reply's stores (a record naming another store is skipped).
std::size_t piecesBound(const placedobj::ListRule& rule, const Json::Value& reply) {
    return rule.farm ? kGridTiles : kGridTiles * rowsOf(reply, "store_info");
}

}  // namespace

std::size_t boundOf(Reply reply, const std::string& key, const Json::Value& replyValue) {
    for (const Row& row : kRows)
        if ((row.replies & reply) && key == row.key) return boundOfRow(row);
    if (reply & (GameLogin | Visit)) {
        if (const placedobj::ListRule* rule = placedobj::ruleOf(key)) return piecesBound(*rule, replyValue);
    }
    return kUnbounded;
}

std::string check(Reply reply, const Json::Value& replyValue) {
    auto over = [](const char* key, std::size_t rows, std::size_t bound) {
        return std::string(key) + ": " + std::to_string(rows) + " rows, at most " + std::to_string(bound);
    };
    for (const Row& row : kRows) {
        if (!(row.replies & reply)) continue;
        const std::size_t rows = rowsOf(replyValue, row.key);
        if (rows == 0) continue;
        const std::size_t bound = boundOfRow(row);
        if (rows > bound) return over(row.key, rows, bound);
    }
    if (reply & (GameLogin | Visit)) {
        for (std::size_t i = 0; i < placedobj::kListCount; ++i) {
            const placedobj::ListRule& rule = placedobj::lists()[i];
            const std::size_t rows = rowsOf(replyValue, rule.key);
            const std::size_t bound = piecesBound(rule, replyValue);
            if (rows > bound) return over(rule.key, rows, bound);
        }
    }
    return std::string();
}

}  // namespace replybound
