/*
 * Builds throwaway SQLite files and places them at a fixed path below a package root that is
 * registered as a search path, where the code under test can look its data up. SetUp resets the
 * engine and the singletons first and then works out _dataPath, so the install helpers may run
 * only after it. installData goes through DataFile, whose constructor starts a new file and can
 * lay out every table of schemaTables(), and whose destructor closes the connection before the
 * helper returns. TearDown drops the DataDB instance again, so that one test's rows do not stay
 * loaded for the next.
 */
#include "DataFileFixture.h"

#include <cstdio>
#include <sstream>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"

namespace dbtest {

namespace {
// Puts the space before each name, so the result can be appended straight to a list: "food_type
// food_idx" + numbered("f", 1, 12) gives 14 names ending in f12. Both ends are included, and from
// > to yields an empty string.
std::string numbered(const char* prefix, int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) out += std::string(" ") + prefix + std::to_string(i);
    return out;
}
// The 24 columns that the product tables share; tables with one more append it, as in " thema_no".
// The literal pieces are joined by the compiler, so the space that ends each piece is what keeps
// reward_type and reward_no apart.
const std::string kProductColumns =
    "no name type product_purpose is_purchase area_no own_limit cost_type cost_no cost_count reward_type "
    "reward_no "
    "reward_count unlock_level unlock_extra_type info_desc info_num_1 info_num_2 info_num_3 icon_resource "
    "badge_type "
    "badge_desc update_order cost_order";
// Shared by the two event story tables. t_level_quest_story spells out its own list because it
// starts with no, quest_no and type instead of event_no.
const std::string kStoryColumns =
    "event_no show_order npc_resource npc_position npc_play_name npc_enter_type image_resource "
    "image_position "
    "sound_resource description desc_align";
const std::string kNoticeColumns = "event_no icon_path text";
// Four reward tables use this list as it stands; t_jpevent_group_reward needs its own because a
// mode column sits between event_no and point.
const std::string kLadderColumns = "event_no point reward_type reward_no reward_count";
const std::string kEventInfoColumns =
    "no title type quest_no new_main_icon_path run_main_icon_path event_main_icon_path start_banner_path "
    "end_banner_path comment_url reward_url is_rank";
}  // namespace

// Pairs a table name with its column names, separated by spaces; DataFile splits them at
// whitespace, so a name cannot contain any. The order is the order of the created columns, which
// matters to code that reads by position. GROUP is an SQL keyword, so that column of t_award is
// written [group], and the brackets pass through the split unchanged into the CREATE statement.
std::vector<std::pair<std::string, std::string>> schemaTables() {
    return {
        {"t_area",
         "no name type max_width max_height base_bg_no is_opened sound_resource rate_view rate_real"},
        {"t_award",
         "no name type step total_step [group] target_count rt rn rc description hint show_order prt prn prc "
         "is_cook_table"},
        {"t_background",
         "no name area_no is_default is_keep is_sell sell_gold limit_days image_resource_top "
         "image_resource_bottom image_scale icon_resource inven1 inven2 sort_level"},
        {"t_character", "no name type image_resource"},
        {"t_character_reaction", "no char_no state delay word sound_resource"},
        {"t_collection",
         "no name is_show unlock_type unlock_level i1 i2 i3 p1 p2 p3 rt rn rc show_order icon_resource"},
        {"t_cooltimead_cookitem_reward", "ad_no delay rt rn rc"},
        {"t_costume",
         "no name is_default is_keep is_sell sell_gold limit_days alba_xp alba_gold harvest_xp "
         "icon_resource image_resource sort_level type"},
        {"t_expand", "no name area_no level width height passerby alba cookware keepstand"},
        {"t_food",
         "no name type keep_type sell_gold icon_resource icon_resource_keepstand "
         "icon_resource_keepstand_empty award_no"},
        {"t_iap",
         "no product_no pid_google pid_apple cost_google cost_apple currency_google currency_apple "
         "currencyUnit_google currencyUnit_apple isFloatCost_google isFloatCost_apple"},
        {"t_game_tip", "no name"},
        {"t_giftbox", "no name icon_resource"},
        {"t_goods", "no name"},
        {"t_help", "no name description"},
        {"t_ingredient", "no name type sell_gold icon_resource unlock_level show_order is_show"},
        {"t_inven_category", "no name category info_type is_sort area_no"},
        {"t_item", "no name type is_purchase ct cn cc icon_resource"},
        {"t_jpcookfast_multi", "no name item_no"},
        {"t_jpevent_dinner_foods", "food_type food_idx" + numbered("f", 1, 12)},
        {"t_jpevent_dinner_guest",
         "event_no guest_day guest_index name foods_type reward_point cook_time "
         "base_icon_path succ_icon_path fail_icon_path base_comment succ_comment "
         "fail_comment"},
        {"t_jpevent_dinner_reward", kLadderColumns},
        {"t_jpevent_end_dinner", kNoticeColumns},
        {"t_jpevent_end_noplay", kNoticeColumns},
        {"t_jpevent_group_end_noplay", kNoticeColumns},
        {"t_jpevent_group_mode", "event_no mode name fullicon_path"},
        {"t_jpevent_group_mode_selected", kNoticeColumns},
        {"t_jpevent_group_reward", "event_no mode point reward_type reward_no reward_count"},
        {"t_jpevent_group_story", kStoryColumns},
        {"t_jpevent_info", kEventInfoColumns},
        {"t_jpevent_group_info", kEventInfoColumns},
        {"t_jpevent_quest_main", "no title next_quest_no pass_time" + numbered("r", 1, 9) + " icon_path"},
        {"t_jpevent_quest_sub",
         "no main_quest_no title target_no target_count skip_cost link_type link_no icon_path"},
        {"t_jpevent_quest_reward", kLadderColumns},
        {"t_jpevent_story", kStoryColumns},
        {"t_jpevent_thema_reward", kLadderColumns},
        {"t_jpevent_fran_nofran", kNoticeColumns},
        {"t_jpevent_fran_reward", kLadderColumns},
        {"t_jpgacha",
         "no name fullicon_resource_prev fullicon_resource_run prev_url run_url" + numbered("g", 6, 15)},
        {"t_jpstepgacha_step",
         "no name type next_no description bonus_name fullicon_resource_prev fullicon_resource_run "
         "prev_url run_url" +
             numbered("g", 10, 19)},
        {"t_level", "no required_xp bonus_rate reward_gold reward_ruby"},
        {"t_language", "no name code show_order"},
        {"t_object",
         "no property_no icon_resource image_resource sound_resource buy_particle_no buy_sound_no"},
        {"t_object_enchant", "no name level" + numbered("e", 3, 12) +
                                 " success_desc ability_before ability_after "
                                 "icon_resource group_no"},
        {"t_object_enchant_group", "no d1 d2 d3 d4 d5"},
        {"t_object_property", "no name type" + numbered("p", 3, 6) + " is_sell" + numbered("p", 8, 20) +
                                  " is_collision" + numbered("p", 22, 45)},
        {"t_object_install_requirement", "property_no" + numbered("c", 1, 9)},
        {"t_object_ad_reward", "ad_no delay rt rn rc"},
        {"t_object_touch_reward", "property_no delay_time icon_resource"},
        {"t_object_ingredient", "property_no ingredient_no max_output help_bonus unit_time unit_xp"},
        {"t_object_food", "property_no" + numbered("f", 1, 28)},
        {"t_package", "no name icon_resource fullicon_resource reward_resource"},
        {"t_package_etcshop", "no name icon_resource fullicon_resource reward_resource"},
        {"t_particle", "no resource"},
        {"t_popularity", "popularity customer_interval"},
        {"t_popup", "no output_type title msg icon_resource b1 b2 f1 f2 is_close_limit"},
        {"t_product_adbrixofferwall", kProductColumns},
        {"t_product_background", kProductColumns},
        {"t_product_costume", kProductColumns},
        {"t_product_expand", kProductColumns},
        {"t_product_iap", kProductColumns},
        {"t_product_item", kProductColumns + " extra"},
        {"t_product_object", kProductColumns + " thema_no"},
        {"t_product_package", kProductColumns + " max_unlock_level"},
        {"t_product_package_area", kProductColumns + " max_unlock_level"},
        {"t_product_package_event", kProductColumns + " max_unlock_level"},
        {"t_product_package_levelup", kProductColumns + " max_unlock_level"},
        {"t_product_package_package_n_levelup", kProductColumns + " max_unlock_level"},
        {"t_level_quest_story",
         "no quest_no type show_order npc_resource npc_position npc_play_name npc_enter_type "
         "image_resource image_position sound_resource description desc_align"},
        {"t_shop_area_category", "no name category info_type is_filter is_sort is_inven area_no"},
        {"t_shop_costume_category", "no name category info_type is_filter is_sort is_inven area_no"},
        {"t_shop_levelup_keeptime", "level keep_time"},
        {"t_shop_package_n_levelup_keeptime", "level keep_time"},
        {"t_sound", "no resource"},
        {"t_staff_upgrade", "no upgrade_group level description" + numbered("c", 1, 6) + " next_object_no"},
        {"t_text_style", "no font_path font_size kerning r g b is_outline outline_size o_r o_g o_b o_a"},
        {"t_user_character_picture", "no image_resource is_show"},
        {"t_level_quest", "no c1 c2 unlock_level name gold xp" + numbered("r", 3, 11) +
                              " c16 icon_resource "
                              "icon_replay_resource"},
        {"t_level_sub_quest",
         "no level_quest_no c2 description show_order target_no target_count skip_cost link_type "
         "link_no icon_resource"},
        {"t_level_quest_tutorial", "no" + numbered("t", 1, 12)},
        {"t_daily_quest", "no c1 c2 name gold xp" + numbered("r", 3, 11)},
        {"t_daily_sub_quest",
         "no daily_quest_no c2 description show_order target_no target_count rt rn rc icon_resource"},
        {"t_adjust_sdk_event", "name token"},
        {"t_rakuten_sdk_action", "name token"},
    };
}

// The path must contain a slash: the folder is whatever stands before the last one, and without a
// slash the whole path would be taken for a folder. Failures are recorded as non-fatal, because
// googletest's fatal assertions cannot be used in a constructor.
DataFile::DataFile(const std::string& path, bool withSchema) {
    // An earlier install in the same test may have left a file here, and its tables would make the
    // CREATE statements fail. The result is ignored because the file is usually absent.
    remove(path.c_str());
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    EXPECT_EQ(sqlite3_open(path.c_str(), &_db), SQLITE_OK);
    // Without the schema the database stays empty, and the caller's own SQL has to create the
    // tables it needs.
    if (!withSchema) return;
    // One transaction round all the CREATE statements; otherwise SQLite would commit, and sync to
    // disk, once per table.
    exec("BEGIN");
    for (auto& table : schemaTables()) {
        std::istringstream names(table.second);
        std::string name, columns;
        while (names >> name) columns += (columns.empty() ? "" : ", ") + name;
        // Turns "popularity customer_interval" into "(popularity, customer_interval)". The columns
        // carry no type and no key, so SQLite keeps each value in the type it was inserted with
        // and accepts repeated numbers.
        exec("CREATE TABLE " + table.first + " (" + columns + ")");
    }
    // Needed before the connection closes: an open transaction is rolled back, and the tables
    // would be lost.
    exec("COMMIT");
}

DataFile::~DataFile() {
    close();
}

// Runs one or several statements separated by semicolons. SQLite stops at the first that fails,
// and the failure is recorded without ending the test.
void DataFile::exec(const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    // The message pointer stays null on success, hence the fallback to an empty string. The SQL is
    // cut to 200 characters so that a long insert script does not flood the report.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in: " << sql.substr(0, 200);
    // SQLite allocates the message and the caller must release it; passing null does nothing.
    sqlite3_free(error);
}

// Can be called more than once: the handle is cleared after the first call, so an explicit close
// followed by the destructor closes it once. No exec may follow.
void DataFile::close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

// Order matters here: the writable path is asked for after the reset, and everything below is
// derived from that path.
void DataFileTest::SetUp() {
    engine::TestDriver::reset();
    // Keeps the log off standard output while a test runs; TearDown turns it back on. The
    // assertion lines that tests count are read from the journal instead.
    engine::setLogToStdout(false);
    DataDB::destroyInstance();
    auto* files = engine::FileUtils::getInstance();
    _writable = files->getWritablePath();
    // The file manager and the resource tree keep the folder they saw first: point them here.
    FileManager::getInstance()->init();
    DownFileUtils::getInstance()->init();
    // The trailing slash is part of the value, since the paths below are made by plain
    // concatenation.
    _packageRoot = _writable + "pkg/";
    // installBytes does not create folders, so the one for the data file has to exist before a
    // test starts.
    files->createDirectory(_packageRoot + "download/files/gm/code_fix/data_db");
    files->addSearchPath(_packageRoot, true);
    _dataPath = _packageRoot + "download/files/gm/code_fix/data_db/data_db.sqlite";
}

// The instance goes first, while logging to standard output is still off, so nothing logged by its
// destruction shows up there.
void DataFileTest::TearDown() {
    DataDB::destroyInstance();
    engine::setLogToStdout(true);
}

// Replaces the whole file on every call, so a second call does not add to the first. The local
// DataFile closes the database on return, which leaves a finished file for the next reader.
void DataFileTest::installData(const std::string& sql, bool withSchema) {
    DataFile file(_dataPath, withSchema);
    if (!sql.empty()) file.exec(sql);
}

// For content that need not be a database at all. A failed write ends only this helper, not the
// calling test, because the fatal assertion just returns from the current function.
void DataFileTest::installBytes(const std::string& bytes) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, _dataPath));
}

// Writes a one-character placeholder, enough for code that only asks whether the file exists.
// Missing parent folders are created first: "a/b.png" gets its folder a below download/files/gm/.
void DataFileTest::addPackagedFile(const std::string& relative) {
    std::string path = _packageRoot + "download/files/gm/" + relative;
    auto* files = engine::FileUtils::getInstance();
    files->createDirectory(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(files->writeStringToFile("x", path));
}

// Counts lines, not occurrences: a line holding the text twice adds one. The match is
// case-sensitive, and an empty needle matches every line. Only lines since the last clearLog() are
// in the journal.
int DataFileTest::countAsserts(const std::string& needle) {
    int n = 0;
    for (auto& line : assertLines())
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace dbtest
