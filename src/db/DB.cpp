#include "db/DB.h"

#include <sqlite3.h>

#include <cstdio>

#include "base/util/FileManager.h"
#include "base/util/SqliteFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

namespace {
const char* const kPath = engine::sourcePath(__FILE__);
}

DB::DB() = default;

DB::~DB() {
    close();
}

void DB::close() {
    finalizeStatement();
    if (_connection) {
        sqlite3_close(_connection);
        _connection = nullptr;
    }
}

void DB::finalizeStatement() {
    if (_statement) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
    }
}

bool DB::copyFile(const std::string& source, const std::string& destination) {
    // An empty data file is no database: refuse it before the working copy is replaced.
    if (FileUtils::getInstance()->getFileSize(source) <= 0) {
        assertLog(false, ("data file missing or empty: " + source).c_str(), kPath, "copyFile", __LINE__);
        return false;
    }
    if (!FileManager::getInstance()->copyFile(source, destination)) {
        assertLog(false, ("cannot copy " + source + " to " + destination).c_str(), kPath, "copyFile",
                  __LINE__);
        return false;
    }
    return true;
}

void DB::reopenEmpty() {
    close();
    _connection = sqliteOpenMemory(SqliteOrigin::Outside);
}

bool DB::stepEnded(int result, const char* sql) {
    if (result == SQLITE_DONE) return true;
    if (sqlitePassedWorkBound(_connection)) {
        log("DB: %s passed its bound of work: the data file is taken as damaged, every table after it empty",
            sql);
        reopenEmpty();
    }
    return false;
}

bool DB::init(const std::string& path, bool replace, const std::string& fallback,
              const std::function<bool(std::string& why)>& accept) {
    (void)replace;  // the copy always replaces the old one, and only once it is whole
    reopenEmpty();
    if (!_connection) {
        assertLog(false, "", kPath, "init", __LINE__);
        return false;
    }
    std::string why;
    const bool canFallBack = !fallback.empty() && fallback != path;
    if (load(path, why)) {
        if (!canFallBack || !accept || accept(why)) return true;
        reopenEmpty();
    }
    if (!canFallBack) {
        assertLog(false, ("data file " + path + " refused: " + why).c_str(), kPath, "init", __LINE__);
        return false;
    }
    assertLog(false, ("data file " + path + " refused (" + why + "); using " + fallback).c_str(), kPath,
              "init", __LINE__);
    if (load(fallback, why)) return true;
    assertLog(false, ("data file " + fallback + " refused: " + why).c_str(), kPath, "init", __LINE__);
    return false;
}

bool DB::load(const std::string& path, std::string& why) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string copyPath = FileManager::getInstance()->getWritablePath() + name;

    FileUtils* files = FileUtils::getInstance();
    std::string readPath = copyPath;
    // A source that already is the copy is opened as it stands.
    if (files->fullPathForFilename(path) != copyPath) {
        if (files->getFileSize(path) <= 0) {
            why = "missing or empty";
            return false;
        }
        if (!FileManager::getInstance()->copyFile(path, copyPath)) {
            // A read-only or full writable folder: the content goes to memory all the same.
            readPath = files->fullPathForFilename(path);
            log("DB: the working copy %s cannot be written; %s is read in place", copyPath.c_str(),
                readPath.c_str());
        }
    } else if (files->getFileSize(copyPath) <= 0) {
        why = "empty";
        return false;
    }

    // The file's bytes come in through the bounded read and are checked in memory.
    sqlite3* memory = nullptr;
    const SqliteReadResult read = sqliteReadFile(readPath, FileUtils::kMaxDataFileBytes,
                                                 SqliteOrigin::Outside, SqliteCheck::Quick, &memory);
    if (!read) {
        why = read.why;
        // Whatever a broken transfer left behind is not served: start from an empty database.
        reopenEmpty();
        return false;
    }
    close();
    _connection = memory;
    return true;
}

bool DB::prepareStatement(const std::string& sql, const char* path, const char* function, int line) {
    finalizeStatement();
    if (!_connection || sqlite3_prepare_v2(_connection, sql.c_str(), static_cast<int>(sql.size()),
                                           &_statement, nullptr) != SQLITE_OK) {
        finalizeStatement();
        assertLog(false, "", path, function, line);
        return false;
    }
    return true;
}

std::vector<int> DB::getDataNoList(const std::string& sql) {
    std::vector<int> list;
    if (!prepareStatement(sql, kPath, "getDataNoList", __LINE__)) return list;
    int columns = sqlite3_column_count(_statement);
    int result;
    while ((result = sqlite3_step(_statement)) == SQLITE_ROW)
        list.push_back(columns > 0 ? sqlite3_column_int(_statement, 0) : 0);
    stepEnded(result, sql.c_str());
    return list;
}

std::vector<int> DB::getDataNoList2(const std::string& sql) {
    std::vector<int> list;
    if (!prepareStatement(sql, kPath, "getDataNoList2", __LINE__)) return list;
    int columns = sqlite3_column_count(_statement);
    int result;
    while ((result = sqlite3_step(_statement)) == SQLITE_ROW) {
        list.push_back(columns > 0 ? sqlite3_column_int(_statement, 0) : 0);
        list.push_back(columns > 1 ? sqlite3_column_int(_statement, 1) : 0);
    }
    stepEnded(result, sql.c_str());
    return list;
}
