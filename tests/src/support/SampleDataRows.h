// Rows added to the sample data for one test: SQL run on a downloaded copy of the packaged data
// file, which takes the packaged file's place, and the static data reloaded.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"

namespace testsupport {

inline void addSampleDataRows(const std::string& sql) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string copy = fu->getWritablePath() + "files/gm/code_fix/data_db/data_db.sqlite";
    if (!fu->isFileExist(copy)) {
        const std::string packaged = fu->fullPathForFilename(
            DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite"));
        fu->createDirectory(copy.substr(0, copy.rfind('/')));
        ASSERT_TRUE(fu->writeDataToFile(fu->getDataFromFile(packaged), copy)) << packaged;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
    DataDB::destroyInstance();
}

}  // namespace testsupport
