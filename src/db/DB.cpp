#include "db/DB.h"

#include <sqlite3.h>

#include <cstdio>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

namespace {
const char* const kPath = "jni/s/db/DB";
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
    FileUtils* files = FileUtils::getInstance();
    Data bytes = files->getDataFromFile(source);
    if (bytes.empty()) {
        assertLog(false, ("data file missing or empty: " + source).c_str(), kPath, "copyFile", __LINE__);
        return false;
    }
    FILE* out = fopen(destination.c_str(), "wb");
    if (!out) {
        assertLog(false, ("cannot write " + destination).c_str(), kPath, "copyFile", __LINE__);
        return false;
    }
    bool ok = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    ok = fclose(out) == 0 && ok;
    if (!ok) assertLog(false, ("short write to " + destination).c_str(), kPath, "copyFile", __LINE__);
    return ok;
}

bool DB::init(const std::string& path, bool replace) {
    close();

    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string copyPath = FileManager::getInstance()->getWritablePath() + name;

    FileUtils* files = FileUtils::getInstance();
    bool ok = true;
    // A source that already is the copy is opened as it stands; deleting it first would lose it.
    if (files->fullPathForFilename(path) != copyPath) {
        if (replace && files->isFileExist(copyPath)) files->removeFile(copyPath);
        ok = copyFile(path, copyPath);
    } else if (files->getFileSize(copyPath) <= 0) {
        assertLog(false, ("data file empty: " + path).c_str(), kPath, "init", __LINE__);
        ok = false;
    }

    if (sqlite3_open(":memory:", &_connection) != SQLITE_OK) {
        assertLog(false, "", kPath, "init", __LINE__);
        return false;
    }
    if (!ok) return false;

    // The copy is opened read-only: nothing but the backup reads it.
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(copyPath.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        assertLog(false, sqlite3_errmsg(file), kPath, "init", __LINE__);
        sqlite3_close(file);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(_connection, "main", file, "main");
    int stepResult = SQLITE_ERROR;
    if (backup) {
        stepResult = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    if (stepResult != SQLITE_DONE || sqlite3_errcode(_connection) != SQLITE_OK) {
        const char* message = sqlite3_errcode(_connection) != SQLITE_OK ? sqlite3_errmsg(_connection)
                                                                        : sqlite3_errstr(stepResult);
        assertLog(false, message, kPath, "init", __LINE__);
        ok = false;
    }
    sqlite3_close(file);
    if (!ok) {
        // Whatever a broken transfer left behind is not served: start from an empty database.
        sqlite3_close(_connection);
        _connection = nullptr;
        sqlite3_open(":memory:", &_connection);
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
