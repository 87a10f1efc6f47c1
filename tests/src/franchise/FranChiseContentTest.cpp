// The packaged franchise data file as built: its tables and columns in the order the loaders read
// them, part numbers without gaps, part pictures that are packaged under safe paths, order kinds of
// existing foods and quests whose goals climb.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "engine/FileUtils.h"
#include "gamecenter/franchise/GCFranChiseRecords.h"
#include "src/support/ReadOnlyDb.h"
#include "support/TestPaths.h"

namespace {

const std::string kFranFile = GAME_RES_DIR + "/download/files/gm/code_fix/fran_db/fran_db.sqlite";
const std::string kDataFile = GAME_RES_DIR + "/download/files/gm/code_fix/data_db/data_db.sqlite";

using Db = testsupport::ReadOnlyDb;

// Names and types are compared as whole lists, so a column that is added, missing, renamed or
// moved fails, and not just one with a wrong type.
TEST(FranChiseContent, TablesAndColumnsInTheirOrder) {
    Db db(kFranFile);
    ASSERT_NE(db.handle, nullptr) << kFranFile;
    struct Table {
        const char* name;
        std::vector<std::string> columns;
        std::vector<std::string> types;
    } tables[] = {
        {"t_mark_info", {"order_no", "type", "path"}, {"INTEGER", "INTEGER", "TEXT"}},
        {"t_quest",
         {"no", "license", "point", "bronzeCount", "silverCount", "goldCount", "bronzeBonus", "silverBonus",
          "goldBonus", "extra", "name", "openLevel"},
         {"INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER",
          "INTEGER", "TEXT", "INTEGER"}},
        {"t_subquest", {"no", "foodNo", "extra1", "extra2"}, {"INTEGER", "INTEGER", "INTEGER", "INTEGER"}},
        {"t_ingredient", {"no", "name", "path"}, {"INTEGER", "TEXT", "TEXT"}},
        {"t_map_info", {"no", "name"}, {"INTEGER", "TEXT"}},
    };
    for (const Table& t : tables) {
        std::vector<std::string> names, types;
        // Each row of SQLite's table_info describes one column: field 1 is its name and field 2
        // its declared type. A table that doesn't exist gives no rows and so fails the comparison
        // below.
        for (auto& r : db.rows(std::string("PRAGMA table_info(") + t.name + ")")) {
            names.push_back(r[1]);
            types.push_back(r[2]);
        }
        EXPECT_EQ(names, t.columns) << t.name;
        EXPECT_EQ(types, t.types) << t.name;
        EXPECT_FALSE(db.rows(std::string("SELECT * FROM ") + t.name).empty()) << t.name;
    }
    // Entries 1 and 2 of the table list are t_quest with 12 columns and t_subquest with 4. Their
    // widths must match what the record classes expect, so a table inserted before them shifts
    // these indices.
    EXPECT_EQ(static_cast<int>(tables[1].columns.size()), FranChiseQuest::Columns::width);
    EXPECT_EQ(static_cast<int>(tables[2].columns.size()), FranChiseSubQuest::Columns::width);
}

TEST(FranChiseContent, PartsAreNumberedWithoutGapsAndTheirPicturesArePackaged) {
    Db db(kFranFile);
    ASSERT_NE(db.handle, nullptr);
    std::map<int, std::vector<int>> numbers;
    // The order by number within each type is what lets the loop at the end compare a list with
    // its own positions.
    for (auto& r : db.rows("SELECT type, order_no, path FROM t_mark_info ORDER BY type, order_no")) {
        numbers[std::stoi(r[0])].push_back(std::stoi(r[1]));
        EXPECT_TRUE(isSafeRelativePath(r[2])) << r[2];
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(r[2].rfind("gc/img/franchise/mark/", 0), 0u) << r[2];
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(std::string(GAME_RES_DIR) +
                                                                  "/download/files/" + r[2]))
            << r[2];
    }
    // Checked before the loop, because numbers[type] would add an empty entry for a type that is
    // missing.
    EXPECT_EQ(numbers.size(), 3u);
    for (int type : {1, 2, 3}) {
        const std::vector<int>& list = numbers[type];
        ASSERT_FALSE(list.empty()) << type;
        // Numbering starts at 1 for each type. With 1, 2, 4 the third entry fails, as 3 is
        // expected there, and a number given twice fails in the same way.
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], static_cast<int>(i) + 1) << type;
    }
}

TEST(FranChiseContent, QuestsAndOrderKinds) {
    Db db(kFranFile);
    Db data(kDataFile);
    ASSERT_NE(db.handle, nullptr);
    ASSERT_NE(data.handle, nullptr);
    std::set<std::string> quests;
    for (auto& r : db.rows("SELECT no, bronzeCount, silverCount, goldCount, name, openLevel FROM t_quest")) {
        // insert() reports false for a number already in the set, which catches a repeated quest.
        EXPECT_TRUE(quests.insert(r[0]).second) << "quest " << r[0] << " twice";
        // The three goals may be equal but never fall: 5, 5, 10 passes, and 5, 4, 10 does not.
        EXPECT_LE(std::stoi(r[1]), std::stoi(r[2])) << r[0];
        EXPECT_LE(std::stoi(r[2]), std::stoi(r[3])) << r[0];
        EXPECT_FALSE(r[4].empty()) << r[0];
        EXPECT_GE(std::stoi(r[5]), 1) << r[0];
    }
    std::set<std::string> foods;
    // Food numbers live in the other database, so they are gathered first. Both sides stay text,
    // and the order kinds are looked up without converting them.
    for (auto& r : data.rows("SELECT no FROM t_food")) foods.insert(r[0]);
    std::set<std::string> kinds;
    for (auto& r : db.rows("SELECT no, foodNo FROM t_subquest")) {
        EXPECT_TRUE(kinds.insert(r[0]).second) << "order kind " << r[0] << " twice";
        EXPECT_TRUE(foods.count(r[1])) << "order kind " << r[0] << " names food " << r[1];
    }
}

}  // namespace
