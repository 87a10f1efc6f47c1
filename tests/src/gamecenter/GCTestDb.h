// Writes a small SQLite file from SQL text for the framework tests.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/FileUtils.h"

namespace gctest {

// The tables of the packaged framework texts ("GameCenterDb"), without rows.
inline constexpr const char* kClientTextTables = R"(
CREATE TABLE gameCenterText (no INTEGER, text TEXT);
CREATE TABLE netWorkErrorText (no INTEGER, text TEXT);
CREATE TABLE terms (no INTEGER, type INTEGER, text TEXT);
CREATE TABLE netWorkErrorCode (no INTEGER, errorContent INTEGER, errorCode INTEGER, errorOkButtonMsg INTEGER,
  errorCancelButtonMsg INTEGER, okButtonType INTEGER, cancelButtonType INTEGER);
)";

// The invite tables of the downloaded framework texts ("GCDownDb"), without rows: a download that
// lacks a table the packaged file holds gives way to it.
inline constexpr const char* kDownInviteTables = R"(
CREATE TABLE ridiv_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
CREATE TABLE social_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
)";

inline void writeDb(const std::string& path, const std::string& sql) {
    engine::FileUtils::getInstance()->removeFile(path);
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

}  // namespace gctest
