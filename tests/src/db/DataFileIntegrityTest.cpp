// Integrity of the packaged static data file: every table the game reads exists with its column
// count and rows, every number that names a row of another table resolves, and the values that the
// loaders and screens rely on (composite key ranges, printf formats of popups, chains) hold.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "db/DataDB.h"
#include "support/TestPaths.h"

namespace {

// Same place below the resource root as the small files of the data file fixture, but this one is
// the real file that the build writes. The tests only read it.
const std::string kDataFile = GAME_RES_DIR + "/download/files/gm/code_fix/data_db/data_db.sqlite";

// Every product number, whichever of the twelve product tables holds it.
const char* const kAllProducts =
    "(SELECT no FROM t_product_adbrixofferwall UNION ALL SELECT no FROM t_product_background "
    "UNION ALL SELECT no FROM t_product_costume UNION ALL SELECT no FROM t_product_expand "
    "UNION ALL SELECT no FROM t_product_iap UNION ALL SELECT no FROM t_product_item "
    "UNION ALL SELECT no FROM t_product_object UNION ALL SELECT no FROM t_product_package "
    "UNION ALL SELECT no FROM t_product_package_area UNION ALL SELECT no FROM t_product_package_event "
    "UNION ALL SELECT no FROM t_product_package_levelup "
    "UNION ALL SELECT no FROM t_product_package_package_n_levelup)";

// Gives each test its own read-only connection. Most tests select the offending rows through
// column() and expect an empty list, so a failure message can show what is wrong. The class sits
// in an unnamed namespace, which keeps it apart from dbtest::DataFile.
class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Read-only without the create flag, so a missing file fails here instead of turning into
        // a new empty database. A fatal failure in SetUp makes googletest skip the test body,
        // which could do nothing with such a connection.
        ASSERT_EQ(sqlite3_open_v2(kDataFile.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << "the build writes " << kDataFile;
    }
    // Runs even when SetUp failed. SQLite normally hands out a handle for a failed open too, and
    // that handle has to be closed; closing null does nothing.
    void TearDown() override { sqlite3_close(_db); }

    // Column 0 of every row as text ("NULL" for a null cell); fails the test on an SQL error.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        // The recorded failure matters because most callers expect an empty result: a misspelt
        // column would otherwise return no rows and look like a pass.
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(_db) << " in: " << sql;
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            // SQLite owns this text and may reuse it at the next step, so it is copied into a
            // string at once. The pointer is null for a NULL cell.
            const unsigned char* text = sqlite3_column_text(st, 0);
            out.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        // A statement left open would make sqlite3_close refuse with a busy error and keep the
        // connection alive.
        sqlite3_finalize(st);
        return out;
    }
    // Reads the first row only. No row, or a query that does not compile, gives -1, which
    // satisfies neither the "> 0" checks nor a comparison with an expected count. A NULL result
    // arrives as the text "NULL", on which stoll throws, and that fails the test too.
    long long number(const std::string& sql) {
        const auto rows = column(sql);
        return rows.empty() ? -1 : std::stoll(rows[0]);
    }
    // Compiles a SELECT without stepping it: the number of columns is known as soon as the
    // statement is prepared. A missing table gives -1, which matches no expected count.
    int columnCount(const std::string& table) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT * FROM " + table + " LIMIT 0";
        // A failed prepare leaves the statement null, so there is nothing to finalize on this
        // path.
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return -1;
        const int n = sqlite3_column_count(st);
        sqlite3_finalize(st);
        return n;
    }
    // Shows at most ten values: twelve unresolved numbers print as the first ten followed by ",
    // ...". This keeps a widespread fault from filling the report.
    static std::string join(const std::vector<std::string>& values) {
        std::string s;
        for (size_t i = 0; i < values.size() && i < 10; ++i) s += (i ? ", " : "") + values[i];
        if (values.size() > 10) s += ", ...";
        return s;
    }

    sqlite3* _db = nullptr;
};

// Tables of the data file with the number of columns the readers take by position (for the list
// tables read by named columns, the columns of this file).
struct TableShape {
    const char* table;
    int columns;
};
// Every table that a registry loader reads must be listed here, or
// EveryLoaderOfTheRegistryReadsItsTableWithItsWidth fails. The count must match exactly, so adding
// a column to the data file means changing its row as well. t_object_food, for example, has
// property_no and 28 further columns, which makes 29.
const TableShape kTables[] = {
    {"t_area", 10},
    {"t_award", 17},
    {"t_background", 15},
    {"t_character", 4},
    {"t_character_reaction", 6},
    {"t_collection", 16},
    {"t_cooltimead_cookitem_reward", 5},
    {"t_costume", 14},
    {"t_expand", 10},
    {"t_food", 9},
    {"t_iap", 12},
    {"t_game_tip", 2},
    {"t_giftbox", 3},
    {"t_goods", 2},
    {"t_help", 3},
    {"t_ingredient", 8},
    {"t_inven_category", 6},
    {"t_item", 8},
    {"t_jpcookfast_multi", 3},
    {"t_jpevent_dinner_foods", 14},
    {"t_jpevent_dinner_guest", 13},
    {"t_jpevent_dinner_reward", 5},
    {"t_jpevent_end_dinner", 3},
    {"t_jpevent_end_noplay", 3},
    {"t_jpevent_group_end_noplay", 3},
    {"t_jpevent_group_mode", 4},
    {"t_jpevent_group_mode_selected", 3},
    {"t_jpevent_group_reward", 6},
    {"t_jpevent_group_story", 11},
    {"t_jpevent_info", 12},
    {"t_jpevent_group_info", 12},
    {"t_jpevent_quest_main", 14},
    {"t_jpevent_quest_sub", 9},
    {"t_jpevent_quest_reward", 5},
    {"t_jpevent_story", 11},
    {"t_jpevent_thema_reward", 5},
    {"t_jpevent_fran_nofran", 3},
    {"t_jpevent_fran_reward", 5},
    {"t_jpgacha", 16},
    {"t_jpstepgacha_step", 20},
    {"t_level", 5},
    {"t_language", 4},
    {"t_object", 7},
    {"t_object_enchant", 18},
    {"t_object_enchant_group", 6},
    {"t_object_property", 46},
    {"t_object_install_requirement", 10},
    {"t_object_ad_reward", 5},
    {"t_object_touch_reward", 3},
    {"t_object_ingredient", 6},
    {"t_object_food", 29},
    {"t_package", 5},
    {"t_package_etcshop", 5},
    {"t_particle", 2},
    {"t_popularity", 2},
    {"t_popup", 10},
    {"t_product_adbrixofferwall", 24},
    {"t_product_background", 24},
    {"t_product_costume", 24},
    {"t_product_expand", 24},
    {"t_product_iap", 24},
    {"t_product_item", 24},
    {"t_product_object", 25},
    {"t_product_package", 25},
    {"t_product_package_area", 25},
    {"t_product_package_event", 25},
    {"t_product_package_levelup", 25},
    {"t_product_package_package_n_levelup", 25},
    {"t_level_quest_story", 13},
    {"t_shop_area_category", 8},
    {"t_shop_costume_category", 8},
    {"t_shop_levelup_keeptime", 2},
    {"t_shop_package_n_levelup_keeptime", 2},
    {"t_sound", 2},
    {"t_staff_upgrade", 11},
    {"t_text_style", 13},
    {"t_user_character_picture", 3},
    {"t_level_quest", 19},
    {"t_level_sub_quest", 11},
    {"t_level_quest_tutorial", 13},
    {"t_daily_quest", 17},
    {"t_daily_sub_quest", 11},
    {"t_adjust_sdk_event", 2},
    {"t_rakuten_sdk_action", 2},
    // Read only by the list queries of the screens.
    {"t_shop_area", 8},
    {"t_shop_item", 6},
    {"t_shop_gift", 7},
    {"t_shop_vip", 6},
    {"t_shop_costume", 6},
    {"t_shop_package_beginner", 6},
    {"t_shop_package_n_levelup", 7},
    {"t_shop_popup_event", 6},
    {"t_jpevent_quest", 3},
    {"t_shop_popup_1", 6},
    {"t_shop_popup_2", 6},
    {"t_shop_popup_albaticket", 6},
    {"t_shop_popup_ribbon", 6},
    {"t_shop_levelup", 7},
    {"t_shop_package_normal", 6},
    {"t_shop_package_jpinapp", 6},
};

// Catches a table that was created but never filled, as well as one that is missing or has another
// shape.
TEST_F(DataFile, EveryTableExistsWithItsColumnsAndRows) {
    for (const auto& t : kTables) {
        // Names the table in every failure below. The checks are non-fatal, so one run reports all
        // the faulty tables.
        SCOPED_TRACE(t.table);
        EXPECT_EQ(columnCount(t.table), t.columns);
        EXPECT_GT(number(std::string("SELECT count(*) FROM ") + t.table), 0);
    }
}

// The table of a loader's SELECT (the word after FROM).
std::string tableOf(const char* sql) {
    // Skips the six characters of " FROM " and reads up to the next space. In "SELECT * FROM
    // t_sound" the keyword starts at 8, so the name starts at 14 and runs to the end, because no
    // space follows. The text must contain FROM in capitals with a space on both sides. Only the
    // first one counts, so a SELECT over several tables is represented by its first.
    std::string text = sql;
    size_t from = text.find(" FROM ") + 6;
    return text.substr(from, text.find(' ', from) - from);
}

// What is wrong with a loader's SELECT on `db`, empty when it yields exactly the columns its
// record reads by position: a column added to or dropped from a table fails here.
std::string widthFault(sqlite3* db, const DataDB::Loader& loader) {
    // Tested before the database is touched, so an undeclared width is reported as such even if
    // the SELECT itself would fail.
    if (loader.width <= 0) return "no width declared";
    sqlite3_stmt* st = nullptr;
    // Preparing is enough: SQLite resolves the tables and columns and knows the result width
    // without reading a row.
    if (sqlite3_prepare_v2(db, loader.sql, -1, &st, nullptr) != SQLITE_OK) {
        // The statement is null after a failed prepare, so this call does nothing and the error
        // message of the connection is still there for the next line.
        sqlite3_finalize(st);
        // SQLite owns the message and replaces it on later calls; returning a std::string copies
        // it in time, which lets a caller close the connection afterwards.
        return sqlite3_errmsg(db);
    }
    const int columns = sqlite3_column_count(st);
    sqlite3_finalize(st);
    // Only the number of columns is compared, in both directions. Names and order are not looked
    // at, so renaming a column or swapping two of them passes.
    if (columns == loader.width) return "";
    return std::to_string(columns) + " columns, the record reads " + std::to_string(loader.width);
}

TEST_F(DataFile, EveryLoaderOfTheRegistryReadsItsTableWithItsWidth) {
    std::set<std::string> listed;
    for (const auto& t : kTables) listed.insert(t.table);
    // An empty registry would let the loop below pass without checking anything.
    ASSERT_FALSE(DataDB::loaders().empty());
    for (const DataDB::Loader& loader : DataDB::loaders()) {
        SCOPED_TRACE(loader.name);
        EXPECT_EQ(listed.count(tableOf(loader.sql)), 1u)
            << tableOf(loader.sql) << " is not in the table list";
        // Comparing with an empty string, instead of testing a flag, makes the failure print the
        // reason that widthFault returned.
        EXPECT_EQ(widthFault(_db, loader), "") << loader.sql;
    }
}

// Returns null for an unknown name. The pointer refers to an element of what loaders() hands out,
// so it relies on that list outliving the call.
const DataDB::Loader* loaderNamed(const std::string& name) {
    for (const DataDB::Loader& loader : DataDB::loaders())
        if (name == loader.name) return &loader;
    return nullptr;
}

// Copies of tables of the content with a column more, fewer or in between: the width check that
// the data file passes fails on each of them.
TEST(DataFileWidth, AShiftedColumnFailsTheWidthCheck) {
    // One table definition and the exact text that widthFault must give for it; an empty fault
    // means that the definition is accepted.
    struct Case {
        const char* loader;
        const char* sql;
        const char* fault;
    };
    // For loadCharacterData the first case has the right four columns, the next two have five, one
    // added at the end and one in the middle, and the fourth has three. The event table passes
    // although its columns have other names than in the fixture schema, since only the count
    // matters. The product case creates just t_product_iap, so the SELECT fails on another product
    // table, and the fault is SQLite's own message.
    const Case cases[] = {
        {"loadCharacterData",
         "CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_resource TEXT)",
         ""},
        {"loadCharacterData",
         "CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_resource TEXT, "
         "voice_resource TEXT)",
         "5 columns, the record reads 4"},
        {"loadCharacterData",
         "CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, grade INTEGER, type INTEGER, "
         "image_resource TEXT)",
         "5 columns, the record reads 4"},
        {"loadCharacterData", "CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER)",
         "3 columns, the record reads 4"},
        {"loadAdjustSdkEventData",
         "CREATE TABLE t_adjust_sdk_event (event_name TEXT PRIMARY KEY, event_token TEXT)", ""},
        {"loadAdjustSdkEventData",
         "CREATE TABLE t_adjust_sdk_event (event_name TEXT PRIMARY KEY, platform TEXT, event_token TEXT)",
         "3 columns, the record reads 2"},
        {"loadDailyMissionData",
         "CREATE TABLE t_daily_quest (no INTEGER PRIMARY KEY, quest_type INTEGER, day_of_week INTEGER, name "
         "TEXT, "
         "reward_gold INTEGER, reward_xp INTEGER, reward_type_3 INTEGER, reward_no_3 INTEGER, "
         "reward_count_3 INTEGER, reward_type_4 INTEGER, reward_no_4 INTEGER, reward_count_4 INTEGER, "
         "reward_type_5 INTEGER, reward_no_5 INTEGER, reward_count_5 INTEGER, is_all_clear INTEGER, "
         "sort_order INTEGER, badge INTEGER)",
         "18 columns, the record reads 17"},
        {"loadProductData", "CREATE TABLE t_product_iap (no INTEGER PRIMARY KEY)",
         "no such table: t_product_adbrixofferwall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const DataDB::Loader* loader = loaderNamed(c.loader);
        // Fatal, because the loader is dereferenced further down.
        ASSERT_NE(loader, nullptr) << c.loader;
        sqlite3* db = nullptr;
        // Each case gets a private in-memory database that vanishes on close, so the several
        // definitions of t_character never meet.
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        // Fatal as well: if the CREATE failed, the check below would report a missing table and
        // hide the real cause.
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        EXPECT_EQ(widthFault(db, *loader), c.fault);
        sqlite3_close(db);
    }
}

// The table created here has both columns that t_sound has in the data file, which leaves the
// width of 0 as the only reason for a fault.
TEST(DataFileWidth, ALoaderWithoutAWidthFails) {
    // Works on a copy, so the registry entry that other tests read keeps its width.
    DataDB::Loader loader = *loaderNamed("loadSoundData");
    loader.width = 0;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t_sound (no INTEGER PRIMARY KEY, resource TEXT)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(widthFault(db, loader), "no width declared");
    sqlite3_close(db);
}

// A number column and the row it names: `where` narrows the rows that hold a reference (0 or
// less means none in most columns).
struct Reference {
    const char* table;
    // Usually a column name, but it is pasted into the SQL as it stands and may be an expression
    // such as event_no * 100 + mode.
    const char* column;
    // An SQL condition; "1" is true for every row and means that each row must hold a valid
    // reference.
    const char* where;
    std::string target;  // "table.column", or a subquery of numbers
};
// The text starts with a parenthesis, which is how EveryNumberNamesAnExistingRow tells a finished
// subquery from a "table.column" target.
std::string products() {
    return kAllProducts;
}
// Some numbers change their meaning with another column, so they appear once per meaning: link_no
// is a product for link_type 1 and a shop sub-tab for link_type 2. A subquery as target narrows
// the allowed rows, for instance to events of one type. The award_no of a food is matched with
// t_award.type, not no. Group rewards refer to a pair, folded into one number: event 5 with mode 1
// becomes 501, which is unambiguous while modes stay between 0 and 99.
const std::vector<Reference> kReferences = {
    {"t_area", "base_bg_no", "1", "t_background.no"},
    {"t_expand", "area_no", "1", "t_area.no"},
    {"t_background", "area_no", "1", "t_area.no"},
    {"t_background", "inven_category_2", "1", "t_inven_category.no"},
    {"t_object", "property_no", "1", "t_object_property.no"},
    {"t_object", "buy_particle_no", "buy_particle_no > 0", "t_particle.no"},
    {"t_object", "buy_sound_no", "buy_sound_no > 0", "t_sound.no"},
    {"t_object_property", "area_no", "1", "t_area.no"},
    {"t_object_property", "inven_category_2", "1", "t_inven_category.no"},
    {"t_object_property", "ingredient_no", "function_type = 1", "t_ingredient.no"},
    {"t_object_property", "food_no", "function_type = 2", "t_food.no"},
    {"t_object_food", "property_no", "1", "t_object_property.no"},
    {"t_object_food", "food_no", "1", "t_food.no"},
    {"t_object_food", "drop_item_no_1", "drop_item_no_1 > 0", "t_item.no"},
    {"t_object_food", "drop_item_no_2", "drop_item_no_2 > 0", "t_item.no"},
    {"t_object_food", "drop_item_no_3", "drop_item_no_3 > 0", "t_item.no"},
    {"t_object_food", "drop_item_no_4", "drop_item_no_4 > 0", "t_item.no"},
    {"t_object_ingredient", "property_no", "1", "t_object_property.no"},
    {"t_object_ingredient", "ingredient_no", "1", "t_ingredient.no"},
    {"t_object_install_requirement", "property_no", "1", "t_object_property.no"},
    {"t_object_touch_reward", "property_no", "1", "t_object_property.no"},
    {"t_object_enchant", "no", "1", "t_object.no"},
    {"t_object_enchant", "group_no", "1", "t_object_enchant_group.no"},
    {"t_food", "award_no", "award_no > 0", "t_award.type"},
    {"t_character_reaction", "char_no", "1", "t_character.no"},
    {"t_staff_upgrade", "no", "1", "t_object.no"},
    {"t_staff_upgrade", "next_object_no", "next_object_no > 0", "t_staff_upgrade.no"},
    {"t_iap", "product_no", "1", products()},
    {"t_shop_area_category", "area_no", "area_no > 0", "t_area.no"},
    {"t_inven_category", "area_no", "area_no > 0", "t_area.no"},
    {"t_shop_area", "category_2", "1", "t_shop_area_category.no"},
    {"t_shop_area", "product_no", "1", products()},
    {"t_shop_item", "product_no", "1", products()},
    {"t_shop_gift", "product_no", "1", products()},
    {"t_shop_vip", "product_no", "1", products()},
    {"t_shop_costume", "category_2", "1", "t_shop_costume_category.no"},
    {"t_shop_costume", "product_no", "1", products()},
    {"t_shop_package_beginner", "product_no", "1", products()},
    {"t_shop_package_normal", "product_no", "1", products()},
    {"t_shop_package_jpinapp", "product_no", "1", products()},
    {"t_shop_package_n_levelup", "product_no", "1", products()},
    {"t_shop_levelup", "product_no", "1", products()},
    {"t_shop_popup_1", "product_no", "1", products()},
    {"t_shop_popup_2", "product_no", "1", products()},
    {"t_shop_popup_albaticket", "product_no", "1", products()},
    {"t_shop_popup_ribbon", "product_no", "1", products()},
    {"t_shop_popup_event", "product_no", "1", products()},
    {"t_shop_levelup", "level", "1", "t_shop_levelup_keeptime.level"},
    {"t_shop_package_n_levelup", "level", "level > 0", "t_shop_package_n_levelup_keeptime.level"},
    {"t_shop_levelup_keeptime", "level", "1", "t_level.no"},
    {"t_shop_package_n_levelup_keeptime", "level", "1", "t_level.no"},
    {"t_product_object", "thema_no", "thema_no > 0", "t_shop_area_category.no"},
    // The reward of an object product names the property whose designs the buyer picks from; the
    // property carries the number of its first design, so the number names an object as well.
    {"t_product_object", "reward_no", "1", "t_object.property_no"},
    {"t_product_object", "reward_no", "1", "t_object.no"},
    {"t_collection", "item_no_1", "item_no_1 > 0", "t_item.no"},
    {"t_collection", "item_no_2", "item_no_2 > 0", "t_item.no"},
    {"t_collection", "item_no_3", "item_no_3 > 0", "t_item.no"},
    {"t_collection", "item_product_no_1", "item_product_no_1 > 0", products()},
    {"t_collection", "item_product_no_2", "item_product_no_2 > 0", products()},
    {"t_collection", "item_product_no_3", "item_product_no_3 > 0", products()},
    {"t_level_sub_quest", "level_quest_no", "1", "t_level_quest.no"},
    {"t_level_sub_quest", "link_no", "link_type = 1", products()},
    {"t_level_sub_quest", "link_no", "link_type = 2", "t_shop_area_category.no"},
    {"t_level_quest_tutorial", "no", "1", "t_level_quest.no"},
    {"t_level_quest_tutorial", "focus_material_inven_item_no", "focus_material_inven_item_no > 0",
     "t_ingredient.no"},
    {"t_daily_sub_quest", "daily_quest_no", "1", "t_daily_quest.no"},
    {"t_level_quest_story", "quest_no", "1", "t_level_quest.no"},
    {"t_level_quest", "next_quest_no", "next_quest_no > 0", "t_level_quest.no"},
    {"t_jpevent_info", "quest_no", "type = 1", "t_jpevent_quest_main.no"},
    {"t_jpevent_end_noplay", "event_no", "1", "t_jpevent_info.no"},
    {"t_jpevent_group_end_noplay", "event_no", "1", "t_jpevent_group_info.no"},
    {"t_jpevent_end_dinner", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 2)"},
    {"t_jpevent_fran_nofran", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 4)"},
    {"t_jpevent_group_mode", "event_no", "1", "(SELECT no FROM t_jpevent_group_info WHERE type = 5)"},
    {"t_jpevent_group_mode_selected", "event_no", "1", "t_jpevent_group_info.no"},
    {"t_jpevent_quest_reward", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 1)"},
    {"t_jpevent_dinner_reward", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 2)"},
    {"t_jpevent_thema_reward", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 3)"},
    {"t_jpevent_fran_reward", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 4)"},
    {"t_jpevent_group_reward", "event_no * 100 + mode", "1",
     "(SELECT event_no * 100 + mode FROM t_jpevent_group_mode)"},
    {"t_jpevent_quest_main", "next_quest_no", "next_quest_no > 0", "t_jpevent_quest_main.no"},
    {"t_jpevent_quest_sub", "main_quest_no", "1", "t_jpevent_quest_main.no"},
    {"t_jpevent_quest_sub", "link_no", "link_type = 1", products()},
    {"t_jpevent_quest_sub", "link_no", "link_type = 2", "t_shop_area_category.no"},
    {"t_jpevent_quest", "main_quest_no", "1", "t_jpevent_quest_main.no"},
    {"t_jpevent_quest", "sub_quest_no", "1", "t_jpevent_quest_sub.no"},
    {"t_jpevent_story", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type != 5)"},
    {"t_jpevent_group_story", "event_no", "1", "t_jpevent_group_info.no"},
    {"t_jpevent_dinner_guest", "event_no", "1", "(SELECT no FROM t_jpevent_info WHERE type = 2)"},
    {"t_jpevent_dinner_guest", "foods_type", "1", "t_jpevent_dinner_foods.food_type"},
    {"t_jpevent_dinner_foods", "food_no_1", "1", "t_food.no"},
    {"t_jpevent_dinner_foods", "food_no_2", "1", "t_food.no"},
    {"t_jpevent_dinner_foods", "food_no_3", "1", "t_food.no"},
    {"t_jpevent_dinner_foods", "food_no_4", "1", "t_food.no"},
    {"t_jpstepgacha_step", "next_no", "1", "t_jpstepgacha_step.no"},
    {"t_jpcookfast_multi", "item_no", "1", "t_item.no"},
};

// Runs two queries per reference: one collects the numbers without a target row, the other makes
// sure that the reference is used at all.
TEST_F(DataFile, EveryNumberNamesAnExistingRow) {
    for (const auto& r : kReferences) {
        std::string target = r.target;
        // A plain target is expanded here: "t_area.no" splits at the dot and becomes "(SELECT no
        // FROM t_area)".
        if (target[0] != '(') {
            const auto dot = target.find('.');
            target = "(SELECT " + target.substr(dot + 1) + " FROM " + target.substr(0, dot) + ")";
        }
        SCOPED_TRACE(std::string(r.table) + "." + r.column + " -> " + r.target);
        // The parentheses keep the condition together whatever it contains, so the AND applies to
        // all of it. In SQL, NOT IN is never true once the list holds a NULL, so target columns
        // must have none for missing numbers to show up.
        const auto missing = column("SELECT DISTINCT " + std::string(r.column) + " FROM " + r.table +
                                    " WHERE (" + r.where + ") AND " + r.column + " NOT IN " + target);
        EXPECT_TRUE(missing.empty()) << "unresolved: " << join(missing);
        // Without a single row to test, the first check would pass trivially, and a wrong
        // condition or an emptied table would go unnoticed.
        EXPECT_GT(number("SELECT count(*) FROM " + std::string(r.table) + " WHERE " + r.where), 0)
            << "no row holds this reference";
    }
}

// Prices and rewards: three columns (kind, number, count); the kinds that name a row.
struct Triple {
    // Names only the kind and number columns; the count that belongs to them is not checked.
    const char* table;
    const char* kind;
    const char* no;
};
// Filled by a function that runs once at start-up: 33 fixed entries, then two for each of the
// twelve product tables and five for the food costs, 62 in all.
const std::vector<Triple> kTriples = [] {
    std::vector<Triple> t = {
        {"t_item", "cost_type", "cost_no"},
        {"t_object_install_requirement", "cost_type_1", "cost_no_1"},
        {"t_object_install_requirement", "cost_type_2", "cost_no_2"},
        {"t_object_install_requirement", "cost_type_3", "cost_no_3"},
        {"t_object_enchant", "cost_type_1", "cost_no_1"},
        {"t_object_enchant", "cost_type_2", "cost_no_2"},
        {"t_object_enchant", "reward_type", "reward_no"},
        {"t_object_ad_reward", "reward_type", "reward_no"},
        {"t_cooltimead_cookitem_reward", "reward_type", "reward_no"},
        {"t_staff_upgrade", "cost_type_1", "cost_no_1"},
        {"t_staff_upgrade", "cost_type_2", "cost_no_2"},
        {"t_award", "reward_type", "reward_no"},
        {"t_award", "post_reward_type", "post_reward_no"},
        {"t_collection", "reward_type", "reward_no"},
        {"t_level_quest", "reward_type_3", "reward_no_3"},
        {"t_level_quest", "reward_type_4", "reward_no_4"},
        {"t_level_quest", "reward_type_5", "reward_no_5"},
        {"t_daily_quest", "reward_type_3", "reward_no_3"},
        {"t_daily_quest", "reward_type_4", "reward_no_4"},
        {"t_daily_quest", "reward_type_5", "reward_no_5"},
        {"t_daily_sub_quest", "reward_type", "reward_no"},
        {"t_jpevent_quest_reward", "reward_type", "reward_no"},
        {"t_jpevent_dinner_reward", "reward_type", "reward_no"},
        {"t_jpevent_thema_reward", "reward_type", "reward_no"},
        {"t_jpevent_fran_reward", "reward_type", "reward_no"},
        {"t_jpevent_group_reward", "reward_type", "reward_no"},
        {"t_jpevent_quest_main", "reward_type_1", "reward_no_1"},
        {"t_jpevent_quest_main", "reward_type_2", "reward_no_2"},
        {"t_jpevent_quest_main", "reward_type_3", "reward_no_3"},
        {"t_jpgacha", "cost_type_1", "cost_no_1"},
        {"t_jpgacha", "cost_type_2", "cost_no_2"},
        {"t_jpstepgacha_step", "cost_type_1", "cost_no_1"},
        {"t_jpstepgacha_step", "cost_type_2", "cost_no_2"},
    };
    for (const char* p : {"t_product_adbrixofferwall", "t_product_background", "t_product_costume",
                          "t_product_expand", "t_product_iap", "t_product_item", "t_product_object",
                          "t_product_package", "t_product_package_area", "t_product_package_event",
                          "t_product_package_levelup", "t_product_package_package_n_levelup"}) {
        // Each product table has both a price and a reward, so each adds two entries. A new
        // product table has to be added to this loop and to kAllProducts.
        t.push_back({p, "cost_type", "cost_no"});
        t.push_back({p, "reward_type", "reward_no"});
    }
    t.push_back({"t_object_food", "cost_type_1", "cost_no_1"});
    t.push_back({"t_object_food", "cost_type_2", "cost_no_2"});
    t.push_back({"t_object_food", "cost_type_3", "cost_no_3"});
    t.push_back({"t_object_food", "cost_type_4", "cost_no_4"});
    t.push_back({"t_object_food", "cost_type_5", "cost_no_5"});
    return t;
}();
struct KindTarget {
    int kind;
    const char* target;  // subquery of the numbers a price or reward of this kind may name
};
// Kinds that name a row, each with the table to look in. Kind 15 accepts a number from either
// package table. Kinds that are known but not listed here, such as 1 to 5, have their numbers left
// unchecked.
const KindTarget kKinds[] = {
    {6, "(SELECT no FROM t_expand)"},
    {7, "(SELECT no FROM t_object)"},
    {8, "(SELECT no FROM t_ingredient)"},
    {10, "(SELECT no FROM t_item)"},
    {11, "(SELECT no FROM t_background)"},
    {12, "(SELECT no FROM t_costume)"},
    {13, "(SELECT no FROM t_iap)"},
    {14, "(SELECT no FROM t_giftbox)"},
    {15, "(SELECT no FROM t_package UNION SELECT no FROM t_package_etcshop)"},
};
// A kind outside this set fails the test, and 9 is not in it. A new kind belongs here and, if its
// number names a row, in kKinds too.
const std::set<int> kKnownKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

TEST_F(DataFile, EveryPriceAndRewardNamesAnExistingThing) {
    for (const auto& t : kTriples) {
        SCOPED_TRACE(std::string(t.table) + "." + t.kind + "/" + t.no);
        // DISTINCT lets each kind be judged once per table, however many rows use it.
        for (const auto& kind : column(std::string("SELECT DISTINCT ") + t.kind + " FROM " + t.table))
            EXPECT_TRUE(kKnownKinds.count(std::stoi(kind))) << "unknown kind " << kind;
        // The reward of an object product names the property whose designs the buyer picks from.
        const bool product = std::string(t.table).rfind("t_product_", 0) == 0;
        // The product flag is a prefix test, as rfind with position 0 can only match at the start.
        // It changes the lookup for kind 7 alone: a product is resolved in t_object_property,
        // while an award with the same kind is resolved in t_object.
        for (const auto& k : kKinds) {
            const std::string target =
                product && k.kind == 7 ? std::string("(SELECT no FROM t_object_property)") : k.target;
            // Only rows of the current kind are read, since the same number column points to
            // different tables from row to row. With kind 10, for example, it must name a row of
            // t_item.
            const auto missing =
                column(std::string("SELECT DISTINCT ") + t.no + " FROM " + t.table + " WHERE " + t.kind +
                       " = " + std::to_string(k.kind) + " AND " + t.no + " NOT IN " + target);
            EXPECT_TRUE(missing.empty()) << "kind " << k.kind << " unresolved: " << join(missing);
        }
    }
}

// Depends on kAllProducts being joined with UNION ALL. A plain UNION would merge equal numbers,
// and a number held by two tables would no longer be counted twice.
TEST_F(DataFile, ProductNumbersAreUniqueAcrossTheProductTables) {
    EXPECT_TRUE(
        column(std::string("SELECT no FROM ") + kAllProducts + " GROUP BY no HAVING count(*) > 1").empty());
    // A property has at most one product of purpose 1 (the one its edit menu buys).
    EXPECT_TRUE(column("SELECT reward_no FROM t_product_object WHERE product_purpose = 1 GROUP BY reward_no "
                       "HAVING count(*) > 1")
                    .empty());
}

// Follows the link both ways: from the product to the store record through cost_no, and back
// through product_no. A product P with cost_no 7 passes only if row 7 of t_iap has product_no P.
TEST_F(DataFile, RealMoneyProductsAndStoreRecordsPointAtEachOther) {
    std::string sql;
    for (const char* p : {"t_product_iap", "t_product_package", "t_product_package_event",
                          "t_product_package_package_n_levelup"}) {
        // The separator is added only when there is already a part in front, which leaves none at
        // the start of the query.
        if (!sql.empty()) sql += " UNION ALL ";
        sql += std::string("SELECT no, cost_no FROM ") + p + " WHERE cost_type = 13";
    }
    // The LEFT JOIN keeps products whose store record is missing, with NULL in its columns. They
    // need the IS NULL test, because comparing NULL with != is never true and would let them slip
    // through.
    EXPECT_TRUE(column("SELECT p.no FROM (" + sql +
                       ") AS p LEFT JOIN t_iap AS i ON i.no = p.cost_no "
                       "WHERE i.product_no IS NULL OR i.product_no != p.no")
                    .empty());
    // Two records with the same pid_google would make a purchase reported under that identifier
    // ambiguous.
    EXPECT_TRUE(column("SELECT pid_google FROM t_iap GROUP BY pid_google HAVING count(*) > 1").empty());
    // Product types and the reward kinds they deliver.
    EXPECT_TRUE(column("SELECT no FROM t_product_iap WHERE NOT ((type = 3 AND reward_type IN (2, 3)) OR "
                       "(type = 5 AND reward_type IN (4, 5)))")
                    .empty());
    // Selects the rows where either value differs, so both type and reward_type must be 7 in every
    // row; the next check asks the same of 6 for expansions.
    EXPECT_TRUE(column("SELECT no FROM t_product_object WHERE type != 7 OR reward_type != 7").empty());
    EXPECT_TRUE(column("SELECT no FROM t_product_expand WHERE type != 6 OR reward_type != 6").empty());
}

// Composite keys of the loaders are computed in int arithmetic: the parts must stay in the ranges
// where two rows never share a key.
TEST_F(DataFile, CompositeKeysStayInTheirRanges) {
    // Each query selects the rows outside the allowed range and must find none. With two digits
    // for the mode, event 5 with mode 100 would give 600, the key of event 6 with mode 0. With two
    // digits for the guest day and three for the index, event 20000 packs to at most 2000099999,
    // still below the int limit of 2147483647. For awards the number itself is the key: type 12,
    // step 3 must be 1203.
    const char* const checks[] = {
        "SELECT event_no FROM t_jpevent_group_mode WHERE mode NOT BETWEEN 0 AND 99",
        "SELECT event_no FROM t_jpevent_story WHERE show_order NOT BETWEEN 0 AND 99",
        "SELECT event_no FROM t_jpevent_group_story WHERE show_order NOT BETWEEN 0 AND 99",
        "SELECT event_no FROM t_jpevent_dinner_guest WHERE guest_day NOT BETWEEN 0 AND 99 OR "
        "guest_index NOT BETWEEN 0 AND 999 OR event_no > 20000",
        "SELECT food_type FROM t_jpevent_dinner_foods WHERE food_index NOT BETWEEN 0 AND 99",
        "SELECT no FROM t_award WHERE no != type * 100 + step OR step NOT BETWEEN 1 AND total_step",
    };
    for (const char* sql : checks) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(column(sql).empty());
    }
}

TEST_F(DataFile, ObjectsCoverEveryKindAndTheirRecordsAgree) {
    // Tells whether at least one object has a property that meets the condition. The kind columns
    // live in t_object_property, so a property that no object uses does not count.
    const auto has = [&](const std::string& where) {
        return number(
                   "SELECT count(*) FROM t_object AS o JOIN t_object_property AS p ON p.no = o.property_no "
                   "WHERE " +
                   where) > 0;
    };
    // Every value from 1 to 12 needs an object; the checks are non-fatal and print each one that
    // is missing.
    for (int fixed = 1; fixed <= 12; ++fixed)
        EXPECT_TRUE(has("p.fixed_type = " + std::to_string(fixed))) << fixed;
    for (int function : {1, 2, 3, 5, 15})
        EXPECT_TRUE(has("p.function_type = " + std::to_string(function))) << function;
    // Each entry completes the condition "p.type ...". Where one covers several types, a single
    // object of the group is enough, so not every type within a range is guaranteed to exist.
    for (const char* type : {"BETWEEN 11 AND 22",
                             "= 31",
                             "= 32",
                             "= 33",
                             "IN (34, 35, 76, 80)",
                             "IN (36, 37)",
                             "IN (74, 78)",
                             "= 38",
                             "BETWEEN 83 AND 85",
                             "= 51",
                             "= 52",
                             "= 53",
                             "= 54",
                             "= 61",
                             "= 62",
                             "= 63",
                             "= 64",
                             "= 71",
                             "= 72",
                             "= 73",
                             "= 75",
                             "= 77",
                             "= 79",
                             "= 81",
                             "= 82"})
        EXPECT_TRUE(has(std::string("p.type ") + type)) << type;
    EXPECT_GE(number("SELECT count(*) FROM t_object"), 40);

    // Every cook station has its recipe, every field its harvest, every touch object its reward,
    // every installation its costs, and the property's own columns say the same.
    EXPECT_TRUE(
        column("SELECT p.no FROM t_object_property AS p LEFT JOIN t_object_food AS f ON f.property_no = "
               "p.no WHERE p.type BETWEEN 51 AND 54 AND (f.food_no IS NULL OR f.food_no != p.food_no OR "
               "f.produce_time != p.food_produce_time OR f.output != p.food_output)")
            .empty());
    // The LEFT JOIN makes a field without a harvest row appear with NULL, which the IS NULL test
    // catches. The other comparisons keep the copies in both tables equal: changing the ingredient
    // or the output in one of them means changing the other.
    EXPECT_TRUE(column("SELECT p.no FROM t_object_property AS p LEFT JOIN t_object_ingredient AS i ON "
                       "i.property_no = p.no WHERE p.type BETWEEN 11 AND 22 AND (i.ingredient_no IS NULL OR "
                       "i.ingredient_no != p.ingredient_no OR i.max_output != p.ingredient_output)")
                    .empty());
    // Works in one direction only: a touch reward row whose property has another function type is
    // not reported here.
    EXPECT_TRUE(column("SELECT no FROM t_object_property WHERE function_type = 3 AND no NOT IN (SELECT "
                       "property_no FROM t_object_touch_reward)")
                    .empty());
    // Both sides are truth values of 0 or 1, so != finds a mismatch either way: a property marked
    // as needing installation without a cost row, and a cost row for a property that is not
    // marked.
    EXPECT_TRUE(column("SELECT no FROM t_object_property WHERE (is_install_required > 0) != (no IN (SELECT "
                       "property_no FROM t_object_install_requirement))")
                    .empty());
    // Objects and backgrounds sit in a storage sub-tab of their own storage tab and area type.
    for (const char* table : {"t_object_property", "t_background"})
        EXPECT_TRUE(column(std::string("SELECT t.no FROM ") + table +
                           " AS t JOIN t_inven_category AS c ON c.no = t.inven_category_2 JOIN t_area AS a "
                           "ON a.no = t.area_no "
                           "JOIN t_area AS ca ON ca.no = c.area_no WHERE c.category != t.inven_category_1 OR "
                           "ca.type != a.type")
                        .empty())
            << table;
    // The placement rules the resource check warns about.
    EXPECT_TRUE(column("SELECT no FROM t_object_property WHERE type = 73 AND is_collision > 0").empty());
    EXPECT_TRUE(column("SELECT no FROM t_object_property WHERE type = 82 AND is_sell > 0").empty());
    // Every food has a keep stand of its type to stand on.
    EXPECT_TRUE(column("SELECT no FROM t_food WHERE object_type_keepstand NOT IN (SELECT type FROM "
                       "t_object_property)")
                    .empty());
    // Staff upgrades climb one level at a time within their group.
    EXPECT_TRUE(column("SELECT a.no FROM t_staff_upgrade AS a JOIN t_staff_upgrade AS b ON b.no = "
                       "a.next_object_no WHERE b.level != a.level + 1 OR b.upgrade_group != a.upgrade_group")
                    .empty());
}

TEST_F(DataFile, LevelsAndPopularityCoverTheirWholeRange) {
    // Together with the smallest number 1 and the largest 100, a count of 100 means that every
    // level from 1 to 100 exists, as long as no number is repeated.
    EXPECT_EQ(number("SELECT count(*) FROM t_level"), 100);
    EXPECT_EQ(number("SELECT min(no) FROM t_level"), 1);
    EXPECT_EQ(number("SELECT max(no) FROM t_level"), 100);
    // Pairs each level with the next one. The required experience must rise strictly, so two
    // neighbouring levels with equal values fail too.
    EXPECT_TRUE(
        column("SELECT a.no FROM t_level AS a JOIN t_level AS b ON b.no = a.no + 1 WHERE b.required_xp "
               "<= a.required_xp")
            .empty());
    // The popularity lookup is exact and clamps at 10000.
    EXPECT_EQ(number("SELECT count(*) FROM t_popularity WHERE popularity BETWEEN 0 AND 10000"), 10001);
    // Every area has a first expansion step and one step per level without gaps.
    EXPECT_TRUE(column("SELECT no FROM t_area WHERE no NOT IN (SELECT area_no FROM t_expand WHERE level = 1)")
                    .empty());
    // An area with levels 1, 2 and 4 has a highest level of 4 but only 3 rows, so the gap shows.
    // This relies on no level being repeated within an area.
    EXPECT_TRUE(
        column("SELECT area_no FROM t_expand GROUP BY area_no HAVING max(level) != count(*)").empty());
}

// The popup rows that screens use as printf formats, with the conversions their callers pass; all
// other rows must hold no '%'.
TEST_F(DataFile, PopupFormatsMatchWhatTheirCallersPass) {
    // The conversions stand in the order in which the message uses them, because printf matches
    // its arguments by position: 5902 needs a number, a text and a number.
    const struct {
        int no;
        const char* conversions;
    } formats[] = {
        {5003, "%d"}, {5102, "%s"}, {5103, "%s"}, {5106, "%s"}, {5201, "%s"}, {5202, "%s"},
        {5203, "%s"}, {5302, "%s"}, {5501, "%s"}, {5701, "%s"}, {5901, "%s"}, {5902, "%d%s%d"},
        {5903, "%s"}, {6001, "%d"}, {6003, "%s"}, {6006, "%s"}, {6102, "%s"},
    };
    std::string formatRows;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.no);
        const auto msg = column("SELECT msg FROM t_popup WHERE no = " + std::to_string(f.no));
        // Fatal, because the message is read from the first row below.
        ASSERT_EQ(msg.size(), 1u);
        std::string found;
        // Collects the two characters at each '%' and goes on behind them, so "%%" counts as one
        // item and its second sign does not start another. A conversion with a width, such as
        // "%02d", is collected as "%0" and does not match the expected text.
        for (size_t i = msg[0].find('%'); i != std::string::npos; i = msg[0].find('%', i + 2))
            found += msg[0].substr(i, 2);
        EXPECT_EQ(found, f.conversions) << msg[0];
        // Gathers the numbers that the query after the loop leaves out.
        formatRows += (formatRows.empty() ? "" : ", ") + std::to_string(f.no);
    }
    // Looks at titles as well as messages. Rows in the format list are exempt as a whole, so their
    // titles are not examined.
    EXPECT_TRUE(
        column("SELECT no FROM t_popup WHERE (instr(msg, '%') > 0 OR instr(title, '%') > 0) AND no NOT IN (" +
               formatRows + ")")
            .empty());
}

// The group entry fills each mode-chosen text with the mode's name.
TEST_F(DataFile, ModeChosenTextsTakeTheModeNameOnce) {
    const auto texts = column("SELECT text FROM t_jpevent_group_mode_selected");
    // With no texts the loop would check nothing and still pass.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        std::string found;
        for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 2))
            found += text.substr(i, 2);
        EXPECT_EQ(found, "%s") << text;
    }
}

// The list queries of the screens and managers, with the arguments a fresh game passes: each must
// prepare on this file and find something to show.
TEST_F(DataFile, ListQueriesOfTheScreensFindRows) {
    // Many of these name fixed rows, such as property 510010100 or quest 110001, so the data file
    // must keep those rows with something listed under them. The runs of tabs are plain whitespace
    // to SQL. A query that no longer compiles fails inside column() as well as through its empty
    // result.
    std::vector<std::string> queries = {
        "SELECT no FROM t_character WHERE type=3 ORDER BY no",
        "SELECT no FROM t_character WHERE type=4 ORDER BY no",
        "SELECT no FROM t_character WHERE type=5 ORDER BY no",
        "SELECT no FROM t_ingredient WHERE is_show > 0 ORDER BY show_order",
        "SELECT no FROM t_costume WHERE is_default=1 ORDER BY no",
        "SELECT no FROM t_expand WHERE area_no=1 ORDER BY no LIMIT 1",
        "SELECT no FROM t_expand WHERE area_no=2 ORDER BY no LIMIT 1",
        "SELECT no FROM t_object WHERE property_no=510010100 ORDER BY no",
        "SELECT no FROM t_product_object WHERE reward_no = 510010100 AND product_purpose=1",
        "SELECT no FROM t_product_background WHERE reward_no = 202",
        "SELECT no FROM t_product_costume WHERE reward_no = 11002",
        "SELECT no FROM t_product_item WHERE reward_no = 1001",
        "SELECT category_1, category_2 FROM t_shop_area WHERE product_no=5100101",
        "SELECT prodT.no FROM t_product_object AS prodT \t\t\t\t\t\t\t INNER JOIN t_shop_area AS shopT "
        "\t\t\t\t\t\t\t "
        "ON prodT.reward_no = 510010100 AND prodT.no = shopT.product_no \t\t\t\t\t\t\t ORDER BY prodT.no",
        "SELECT DISTINCT category_2 FROM t_shop_item ORDER BY category_2",
        "SELECT DISTINCT category_2 FROM t_shop_gift WHERE category_1=300 ORDER BY category_2",
        "SELECT product_no FROM t_shop_gift WHERE category_2=30001 AND cash_bonus_type=0 ORDER BY show_order",
        "SELECT product_no FROM t_shop_costume WHERE category_2=20201 ORDER BY show_order",
        "SELECT product_no FROM t_shop_package_beginner ORDER BY show_order",
        "SELECT product_no FROM t_shop_package_normal ORDER BY show_order",
        "SELECT product_no FROM t_shop_package_jpinapp ORDER BY show_order",
        "SELECT product_no FROM t_shop_package_n_levelup WHERE level = 0",
        "SELECT product_no FROM t_shop_package_n_levelup WHERE level!=0 AND level=5 ORDER BY show_order",
        "SELECT product_no FROM t_shop_levelup WHERE level = 10 ORDER BY show_order",
        "SELECT product_no FROM t_shop_popup_1 ORDER BY show_order",
        "SELECT product_no FROM t_shop_popup_2 ORDER BY show_order",
        "SELECT product_no FROM t_shop_popup_albaticket ORDER BY show_order",
        "SELECT product_no FROM t_shop_popup_ribbon ORDER BY show_order",
        "SELECT product_no FROM t_shop_popup_event ORDER BY show_order",
        "SELECT no FROM t_level_sub_quest WHERE level_quest_no=110001 ORDER BY show_order",
        "SELECT no FROM t_daily_sub_quest WHERE daily_quest_no=310001 ORDER BY show_order",
        "SELECT no FROM t_level_quest_story WHERE quest_no=110001 AND type=1",
        "SELECT no FROM t_collection WHERE is_show=1 ORDER BY show_order",
        "SELECT type FROM t_award WHERE [group]=1 ORDER BY show_order",
        "SELECT no FROM t_language ORDER BY show_order",
        "SELECT no FROM t_jpcookfast_multi ORDER BY no",
        "SELECT mode FROM t_jpevent_group_mode WHERE event_no=5 ORDER BY mode",
        "SELECT point FROM t_jpevent_quest_reward WHERE event_no=1 ORDER BY point",
        "SELECT point FROM t_jpevent_dinner_reward WHERE event_no=2 ORDER BY point",
        "SELECT point FROM t_jpevent_thema_reward WHERE event_no=3 ORDER BY point",
        "SELECT point FROM t_jpevent_fran_reward WHERE event_no=4 ORDER BY point",
        "SELECT point FROM t_jpevent_group_reward WHERE event_no=5 AND mode=1 ORDER BY point",
        "SELECT show_order FROM t_jpevent_story WHERE event_no=1",
        "SELECT show_order FROM t_jpevent_group_story WHERE event_no=5",
        "SELECT sub_quest_no FROM t_jpevent_quest WHERE main_quest_no=1 ORDER BY quest_index",
    };
    // The level-up offers of a level: expansions, objects, backgrounds and costumes unlocked there.
    for (const char* table :
         {"t_product_expand", "t_product_object", "t_product_background", "t_product_costume"})
        queries.push_back(std::string("SELECT no FROM ") + table +
                          " WHERE unlock_level=" + (std::string(table) == "t_product_object" ? "1" : "5") +
                          " AND is_purchase>0 ORDER BY no");
    // Every sub-tab of every main tab of the area shop lists products: the special sub-tabs (main tab
    // 100 and 120) and the theme sub-tabs (151 and 152) through their own joins, the cash sub-tabs
    // 18101 and 18103 by bonus type, the rest by their rows.
    for (const auto& tab : column("SELECT no FROM t_shop_area_category ORDER BY no")) {
        // A sub-tab number holds its main tab in front of the last two digits: 14101 / 100 is 141.
        const int subTab = std::stoi(tab);
        const int mainTab = subTab / 100;
        // The shop rows are split in two, area 1 and every other area, and a sub-tab is tested on
        // the side its own area belongs to.
        const std::string area = number("SELECT area_no FROM t_shop_area_category WHERE no = " + tab) == 1
                                     ? "shopT.area_no = 1"
                                     : "shopT.area_no != 1";
        // Ends inside the join condition, so each branch below can add one more AND and its ORDER
        // BY. Product type 7 limits the join to object products, the only table joined here.
        const std::string join =
            "SELECT shopT.product_no FROM t_shop_area AS shopT \t\t\t\t\t\t\t INNER JOIN t_product_object AS "
            "prodT "
            "\t\t\t\t\t\t\t ON shopT.product_no = prodT.no AND shopT.product_type = 7 AND " +
            area;
        // These tabs gather products by badge and not by sub-tab, so the sub-tab's number does not
        // appear in the query.
        if (mainTab == 100 || mainTab == 120) {
            queries.push_back(join + " AND prodT.badge_type != 0 \t\t\t\t\t\t\t ORDER BY show_order");
        } else if (mainTab == 151 || mainTab == 152) {
            queries.push_back(join + " AND prodT.thema_no = " + tab + " \t\t\t\t\t\t\t ORDER BY show_order");
        } else if (subTab == 18101 || subTab == 18103) {
            // Adds one query per bonus type, so both cash sub-tabs need at least one row of each.
            for (const char* bonus : {"0", "1"})
                queries.push_back("SELECT product_no FROM t_shop_area WHERE category_2=" + tab +
                                  " AND cash_bonus_type=" + bonus + " ORDER BY show_order");
        } else {
            queries.push_back("SELECT product_no FROM t_shop_area WHERE category_2=" + tab +
                              " ORDER BY show_order");
        }
    }
    for (const char* mainTab : {"600", "620", "640"})
        queries.push_back(std::string("SELECT DISTINCT category_2 FROM t_shop_vip WHERE category_1=") +
                          mainTab + " ORDER BY category_2");
    // All collected queries run here with a non-fatal check, so one run lists every screen that
    // would come up empty.
    for (const auto& sql : queries) EXPECT_FALSE(column(sql).empty()) << sql;
    // The storage window's tabs of both area types have their sub-tabs.
    for (int tab : {101, 102, 103, 141, 121, 122, 123, 124, 142})
        EXPECT_FALSE(
            column("SELECT no FROM t_inven_category WHERE category=" + std::to_string(tab) + " ORDER BY no")
                .empty())
            << tab;
    // The main tabs of both area types have their sub-tabs.
    for (int mainTab : {100, 101, 102, 103, 141, 151, 181, 120, 121, 122, 123, 124, 142, 152, 181})
        EXPECT_FALSE(column("SELECT no FROM t_shop_area_category WHERE category=" + std::to_string(mainTab) +
                            " ORDER BY no")
                         .empty())
            << mainTab;
}

// Characters are built from the character table by number: the seller without costume (0), one
// part-timer per costume, the guests and passers-by by type; each says the words of the reaction
// events its kind raises.
TEST_F(DataFile, EveryCharacterTheGameBuildsHasItsWords) {
    // Number 0 is a real row here, not a marker for "none" as in most reference columns.
    EXPECT_EQ(number("SELECT count(*) FROM t_character WHERE no = 0"), 1);
    // A costume and the part-timer wearing it share one number, so a new costume needs a row in
    // t_character under the same number.
    EXPECT_TRUE(column("SELECT no FROM t_costume WHERE no NOT IN (SELECT no FROM t_character)").empty());
    const struct {
        const char* characters;  // a subquery of character numbers
        // The states in t_character_reaction that every character of this group must have at least
        // one row for.
        std::vector<int> events;
    } kinds[] = {
        {"SELECT 0 UNION SELECT no FROM t_costume", {101, 201, 202, 203}},
        {"SELECT no FROM t_character WHERE type = 3", {301, 302, 303, 304, 305, 306, 307}},
        {"SELECT no FROM t_character WHERE type = 4", {401}},
        {"SELECT no FROM t_character WHERE type = 5", {501, 502}},
    };
    // Checks each character against each event of its group: costume 11001 needs rows for 101,
    // 201, 202 and 203. A group without characters would pass here, but
    // ListQueriesOfTheScreensFindRows already demands characters of types 3, 4 and 5.
    for (const auto& k : kinds) {
        for (const auto& character : column(k.characters)) {
            for (int event : k.events) {
                EXPECT_FALSE(column("SELECT no FROM t_character_reaction WHERE char_no=" + character +
                                    " AND state=" + std::to_string(event) + " ORDER BY no")
                                 .empty())
                    << "character " << character << ", event " << event;
            }
        }
    }
}

// A placed store object of function type 12 opens the lottery, and the ribbon shop spends ribbons
// (item 5004): the lottery takes what it pays off its ribbon counter.
TEST_F(DataFile, TheLotteryMachineExistsAndTheRibbonShopIsPricedInRibbons) {
    // Joins the object with its property, so a property with this function is not enough: an
    // object has to use it, in area 2 and with fixed type 8.
    EXPECT_GE(number("SELECT count(*) FROM t_object AS o JOIN t_object_property AS p ON p.no = o.property_no "
                     "WHERE p.function_type = 12 AND p.area_no = 2 AND p.fixed_type = 8"),
              1);
    const std::vector<std::string> ribbon = column("SELECT product_no FROM t_shop_popup_ribbon");
    // Exactly two offers are expected, so adding one to the ribbon shop means updating this
    // number.
    EXPECT_EQ(ribbon.size(), 2u);
    for (const std::string& no : ribbon) {
        // Cost type 10 is the kind whose number names an item. The two tables are searched
        // together because the shop may sell items and objects, and the count of exactly 1 also
        // fails for a number that both tables hold.
        EXPECT_EQ(number("SELECT count(*) FROM (SELECT no, cost_type, cost_no FROM t_product_item UNION ALL "
                         "SELECT no, cost_type, cost_no FROM t_product_object) WHERE no = " +
                         no + " AND cost_type = 10 AND cost_no = 5004"),
                  1)
            << no;
    }
    // One gacha ticket: the shop's ticket 5007, and no other ticket item.
    EXPECT_EQ(number("SELECT count(*) FROM t_item WHERE no = 4991"), 0);
    // Closes the other route: no item product may hand out number 4991 either.
    EXPECT_EQ(number("SELECT count(*) FROM t_product_item WHERE reward_type = 10 AND reward_no = 4991"), 0);
}

// The store objects that open a window by their function type (11 the franchise window, 14 the
// enchant window): the area shop sells each, in the store's list of its kind, as an object product
// whose reward is its property.
TEST_F(DataFile, TheAreaShopSellsTheFranchiseOfficeAndTheEnchantWorkshopForTheStore) {
    // Follows the chain from the shop row to its product, from the product's reward to the
    // property, and on to the object with the same number. The last join means that the property's
    // first design has to exist as an object. A break anywhere in the chain gives a count of 0.
    for (int function : {11, 14}) {
        SCOPED_TRACE(function);
        EXPECT_GE(
            number(
                "SELECT count(*) FROM t_shop_area AS s JOIN t_product_object AS pr ON pr.no = s.product_no "
                "JOIN t_object_property AS p ON p.no = pr.reward_no JOIN t_object AS o ON o.no = p.no "
                "WHERE s.product_type = 7 AND s.cash_bonus_type = 0 AND s.area_no = 2 "
                "AND p.function_type = " +
                std::to_string(function) + " AND p.area_no = 2 AND p.fixed_type = 8"),
            1);
    }
}

// Rows that the game asks for by fixed numbers.
TEST_F(DataFile, FixedRowsThatTheScreensAskForExist) {
    // Every number must occur exactly once in its table. A table may appear in several entries, as
    // t_popup and t_background do, and each entry is checked on its own.
    const struct {
        const char* table;
        std::vector<int> numbers;
    } fixed[] = {
        {"t_popup",
         {1,    3,    5,    7,    22,   23,   25,   31,   32,   41,   42,   43,   95,   98,   99,   221,
          301,  503,  505,  507,  600,  905,  5001, 5003, 5004, 5102, 5103, 5104, 5105, 5106, 5201, 5202,
          5203, 5302, 5501, 5502, 5503, 5504, 5505, 5506, 5507, 5508, 5509, 5510, 5602, 5603, 5701, 5801,
          5802, 5901, 5902, 5903, 5904, 5905, 5906, 6001, 6002, 6003, 6004, 6005, 6006, 6101, 6102, 7001,
          7002, 7003, 7004, 7005, 7007, 7008, 7009, 7010, 7011, 7014, 7016, 8001, 8002}},
        {"t_sound", {19, 21, 23, 24, 28, 29, 30, 32, 37, 40, 41, 46, 47, 48,
                     49, 50, 51, 52, 53, 55, 56, 58, 59, 60, 63, 70, 71, 72}},
        {"t_particle", {103, 200, 201, 202, 301, 304, 305, 306, 400, 401, 402, 403, 500, 502, 503, 504}},
        {"t_help", {1, 2, 3, 4, 5, 6}},
        {"t_text_style", {1, 2, 3, 4, 5, 25, 50, 77, 105, 113}},
        {"t_shop_area_category", {14101, 14102, 14201, 14202, 18101, 18103, 12305}},
        {"t_shop_costume_category", {20201}},
        {"t_product_adbrixofferwall", {160001}},
        {"t_area", {1, 2, 3}},
        {"t_popup", {1701}},
        // The demonstration player and shop of the in-app test server, and the items and objects
        // that screens name by number (part-timer ticket 5002, hearts 5003, ribbons 5004, cook fast
        // 5006, gacha-shop ticket 5007, the catalogue's placeholder object 110010101).
        {"t_costume", {11001}},
        {"t_ingredient", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"t_background", {101, 102, 202, 301}},
        {"t_object", {110010100, 110010101, 310010100, 350330100, 710040100, 720040100, 730040100}},
        {"t_item", {1001, 5002, 5003, 5004, 5006, 5007}},
        {"t_background", {201}},
        {"t_level", {88}},
        {"t_level_quest", {110001}},
        {"t_daily_quest", {310001}},
    };
    for (const auto& f : fixed) {
        for (int n : f.numbers) {
            // The message adds the table and the number, since the compared counts alone would not
            // tell which row is missing.
            EXPECT_EQ(
                number(std::string("SELECT count(*) FROM ") + f.table + " WHERE no = " + std::to_string(n)),
                1)
                << f.table << " " << n;
        }
    }
    // Both area types open their area shop tabs; the farm is area type 1, the store type 2.
    EXPECT_EQ(number("SELECT type FROM t_area WHERE no = 1"), 1);
    EXPECT_EQ(number("SELECT type FROM t_area WHERE no = 2"), 2);
    EXPECT_EQ(number("SELECT type FROM t_area WHERE no = 3"), 2);
    // The demonstration shop's placed objects are of the kinds its lists file them under: farm
    // objects outside the fields and ground tiles, store floor tiles.
    EXPECT_EQ(
        number("SELECT count(*) FROM t_object AS o JOIN t_object_property AS p ON p.no = o.property_no "
               "WHERE o.no IN (310010100, 350330100) AND p.area_no = 1 AND p.type NOT BETWEEN 11 AND 22 AND "
               "p.type NOT IN (36, 37)"),
        2);
    // Three numbers are asked for and 3 is expected, so every one of them has to meet all the
    // conditions; the count drops if a single floor tile has the wrong area or type.
    EXPECT_EQ(
        number("SELECT count(*) FROM t_object AS o JOIN t_object_property AS p ON p.no = o.property_no "
               "WHERE o.no IN (710040100, 720040100, 730040100) AND p.area_no = 2 AND p.type IN (74, 78)"),
        3);
    // The demonstration areas stand at expansion level 3 on the backgrounds of their own area.
    EXPECT_EQ(number("SELECT count(*) FROM t_expand WHERE level = 3 AND area_no IN (1, 2, 3)"), 3);
    // Uses integer division: 102 / 100 is 1, 202 / 100 is 2 and 301 / 100 is 3, so each background
    // must belong to the area its number starts with.
    EXPECT_EQ(number("SELECT count(*) FROM t_background WHERE no IN (102, 202, 301) AND area_no = no / 100"),
              3);
    // One event of every kind.
    EXPECT_EQ(
        number("SELECT count(DISTINCT type) FROM (SELECT type FROM t_jpevent_info UNION ALL SELECT type "
               "FROM t_jpevent_group_info) WHERE type BETWEEN 1 AND 5"),
        5);
}

}  // namespace

// The fonts the text styles name are in the packaged tree, so styled labels get their faces.
TEST_F(DataFile, TextStyleFontsArePackaged) {
    // Styles with an empty font path name no file and are left out; DISTINCT opens each font once,
    // however many styles share it.
    const auto fonts = column("SELECT DISTINCT font_path FROM t_text_style WHERE font_path <> ''");
    // If no style named a font, the loop would have nothing to look for and the test would pass
    // without meaning.
    ASSERT_FALSE(fonts.empty());
    for (const auto& font : fonts) {
        // The table stores the path relative to download/files/gm/, the folder below which the
        // data file itself is packaged.
        const std::string path = std::string(GAME_RES_DIR) + "/download/files/gm/" + font;
        // Opening the file shows that it exists and can be read; its content is not checked for
        // being a usable font.
        FILE* f = fopen(path.c_str(), "rb");
        EXPECT_NE(f, nullptr) << "missing font " << path;
        // Guarded because the check above is non-fatal and execution goes on with a null pointer,
        // which fclose must not be given.
        if (f) fclose(f);
    }
}

// A toast's message (style 56) stands alone in the toast's 938-wide panel: written large enough to read.
TEST_F(DataFile, TheToastMessageStyleIsLargeEnoughToRead) {
    const auto sizes = column("SELECT font_size FROM t_text_style WHERE no = 56");
    // Fatal, since the size is read from the first row next; a missing style 56 stops the test
    // here with a clear message.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_GE(std::stoi(sizes[0]), 30);
}
