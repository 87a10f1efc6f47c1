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
    sqlite3_open_v2(":memory:", &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
}

bool DB::init(const std::string& path, bool replace, const std::string& fallback,
              const std::function<bool(std::string& why)>& accept) {
    (void)replace;  // the copy always replaces the old one, and only once it is whole
    close();
    if (sqlite3_open_v2(":memory:", &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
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

    // The file is opened read-only: nothing but the backup reads it.
    sqlite3* file = nullptr;
    bool ok = sqliteOpenFile(readPath, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &file) == SQLITE_OK;
    if (!ok) why = file ? sqlite3_errmsg(file) : "not a regular file";
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(_connection, "main", file, "main");
        int stepResult = SQLITE_ERROR;
        if (backup) {
            stepResult = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        if (stepResult != SQLITE_DONE || sqlite3_errcode(_connection) != SQLITE_OK) {
            why = sqlite3_errcode(_connection) != SQLITE_OK ? sqlite3_errmsg(_connection)
                                                            : sqlite3_errstr(stepResult);
            ok = false;
        }
    }
    sqlite3_close(file);
    // A truncated file copies without error (missing pages read as zeros): check the structure.
    if (ok) ok = sqliteQuickCheck(_connection, &why);
    if (!ok) {
        // Whatever a broken transfer left behind is not served: start from an empty database.
        reopenEmpty();
    }
    return ok;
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
    while (sqlite3_step(_statement) == SQLITE_ROW)
        list.push_back(columns > 0 ? sqlite3_column_int(_statement, 0) : 0);
    return list;
}

std::vector<int> DB::getDataNoList2(const std::string& sql) {
    std::vector<int> list;
    if (!prepareStatement(sql, kPath, "getDataNoList2", __LINE__)) return list;
    int columns = sqlite3_column_count(_statement);
    while (sqlite3_step(_statement) == SQLITE_ROW) {
        list.push_back(columns > 0 ? sqlite3_column_int(_statement, 0) : 0);
        list.push_back(columns > 1 ? sqlite3_column_int(_statement, 1) : 0);
    }
    return list;
}
