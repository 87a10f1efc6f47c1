/*
 * Loads a data file into memory, answers queries from it and changes to a fallback file when the
 * first proves damaged. init calls load, which copies the file, reads it and puts the new
 * connection in place of the old. Queries share one statement slot: prepareStatement fills it, the
 * caller steps it, and stepEnded or notPrepared judges the outcome. Either may go through
 * takeAsDamaged, which closes the connection and raises _fallbacks, so that a reader knows to
 * start again.
 */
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
    // Must come first: sqlite3_close refuses a connection that still has an open statement, and
    // clearing the pointer would then leak it.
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
    // Can leave _connection null, which init and prepareStatement test for.
    _connection = sqliteOpenMemory(SqliteOrigin::Outside);
    _bytes = 0;
    _kept.restart(0);
}

void DB::setAside(const std::string& path) {
    const std::string aside = FileUtils::getInstance()->moveAsideDamaged(path);
    if (!aside.empty()) log("DB: the damaged data file %s is moved to %s", path.c_str(), aside.c_str());
}

bool DB::stepEnded(int result, const char* sql, const SqliteValueCount& values) {
    const std::string fault = sqliteReadFault(_connection, result, values);
    if (fault.empty()) return result == SQLITE_DONE;
    // The first two cases condemn even a file without a fallback. `values` may be _kept itself,
    // which a reload restarts, so it is tested before takeAsDamaged; afterwards the old statement
    // is gone too.
    if (values.passed() || sqlitePassedWorkBound(_connection) || canFallBack())
        takeAsDamaged(std::string(sql) + " " + fault);
    return false;
}

void DB::notPrepared(const char* sql) {
    if (!_connection || !canFallBack()) return;
    // Copied into a string because SQLite owns the message and it does not outlast the connection.
    const std::string why = sqlite3_errmsg(_connection);
    if (sqliteFileTakes(_fallback, sql)) takeAsDamaged(std::string(sql) + " does not prepare: " + why);
}

void DB::takeAsDamaged(const std::string& what) {
    // Taken before _source changes, since the answer depends on it.
    const bool fallBack = canFallBack();
    assertLog(false,
              ("data file " + _source + " damaged: " + what +
               (fallBack ? "; using " + _fallback : "; every table after it is empty"))
                  .c_str(),
              kPath, "stepEnded", __LINE__);
    std::string why;
    if (fallBack) {
        // Moved before loading: load names its copy after the file name alone, so a fallback of
        // the same name would overwrite a source that lies in the writable folder.
        setAside(_source);
        if (load(_fallback, why) == Loaded::Yes) {
            // Source and fallback are now equal, so canFallBack() turns false and further damage
            // ends in the empty database instead of loading the same file again.
            _source = _fallback;
            ++_fallbacks;
            return;
        }
        assertLog(false, ("data file " + _fallback + " refused: " + why).c_str(), kPath, "stepEnded",
                  __LINE__);
    }
    reopenEmpty();
    _source.clear();
}

bool DB::init(const std::string& path, bool replace, const std::string& fallback,
              const std::function<bool(std::string& why)>& accept) {
    (void)replace;  // the copy always replaces the old one, and only once it is whole
    reopenEmpty();
    _source.clear();
    _fallback.clear();
    _fallbacks = 0;
    if (!_connection) {
        assertLog(false, "", kPath, "init", __LINE__);
        return false;
    }
    std::string why;
    // Worked out from the arguments, because the method of the same name reads members that are
    // still empty here.
    const bool canFallBack = !fallback.empty() && fallback != path;
    Loaded loaded = load(path, why);
    if (loaded == Loaded::Yes) {
        if (!canFallBack || !accept || accept(why)) {
            _source = path;
            if (canFallBack) _fallback = fallback;
            return true;
        }
        reopenEmpty();
        // Refused rather than PastWorkBound, so a file turned down by `accept` is not moved aside
        // below.
        loaded = Loaded::Refused;
    }
    if (!canFallBack || loaded == Loaded::Stopped) {
        assertLog(false, ("data file " + path + " refused: " + why).c_str(), kPath, "init", __LINE__);
        return false;
    }
    assertLog(false, ("data file " + path + " refused (" + why + "); using " + fallback).c_str(), kPath,
              "init", __LINE__);
    if (loaded == Loaded::PastWorkBound) setAside(path);
    if (load(fallback, why) == Loaded::Yes) {
        // _fallback stays empty: the fallback itself has nothing to give way to.
        _source = fallback;
        return true;
    }
    assertLog(false, ("data file " + fallback + " refused: " + why).c_str(), kPath, "init", __LINE__);
    return false;
}

DB::Loaded DB::load(const std::string& path, std::string& why) {
    // "data/base.db" gives the name "base.db"; a path without a slash is used whole.
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string copyPath = FileManager::getInstance()->getWritablePath() + name;

    FileUtils* files = FileUtils::getInstance();
    std::string readPath = copyPath;
    // A source that already is the copy is opened as it stands.
    if (files->fullPathForFilename(path) != copyPath) {
        if (files->getFileSize(path) <= 0) {
            why = "missing or empty";
            return Loaded::Refused;
        }
        if (!FileManager::getInstance()->copyFile(path, copyPath)) {
            // A read-only or full writable folder: the content goes to memory all the same.
            readPath = files->fullPathForFilename(path);
            log("DB: the working copy %s cannot be written; %s is read in place", copyPath.c_str(),
                readPath.c_str());
        }
    } else if (files->getFileSize(copyPath) <= 0) {
        why = "empty";
        return Loaded::Refused;
    }

    // The file's bytes come in through the bounded read and are checked in memory.
    sqlite3* memory = nullptr;
    const SqliteReadResult read = sqliteReadFile(readPath, FileUtils::kMaxDataFileBytes,
                                                 SqliteOrigin::Outside, SqliteCheck::Quick, &memory);
    if (!read) {
        why = read.why;
        // Whatever a broken transfer left behind is not served: start from an empty database.
        reopenEmpty();
        if (read.status == SqliteRead::Stopped) return Loaded::Stopped;
        return read.pastWorkBound ? Loaded::PastWorkBound : Loaded::Refused;
    }
    // The old database is closed only once the new one has been read, and before its pointer is
    // overwritten.
    close();
    _connection = memory;
    _bytes = read.bytes;
    _kept.restart(read.bytes);
    return Loaded::Yes;
}

bool DB::prepareStatement(const std::string& sql, const char* path, const char* function, int line) {
    // Frees the slot first, as sqlite3_prepare_v2 would overwrite the old pointer.
    finalizeStatement();
    if (!_connection || sqlite3_prepare_v2(_connection, sql.c_str(), static_cast<int>(sql.size()),
                                           &_statement, nullptr) != SQLITE_OK) {
        finalizeStatement();
        assertLog(false, "", path, function, line);
        return false;
    }
    return true;
}

std::vector<int> DB::numbersOf(const std::string& sql, int perRow, const char* function, int line) {
    std::vector<int> list;
    sqliteReadAgainOnFallback(_fallbacks, [&] {
        // Drops rows from a run on the damaged file, so the two files' rows do not mix.
        list.clear();
        if (!prepareStatement(sql, kPath, function, line)) {
            notPrepared(sql.c_str());
            return;
        }
        const int columns = sqlite3_column_count(_statement);
        // Made inside the repeated body, because the bound follows the size of the file now
        // loaded.
        SqliteValueCount values = valuesOfARun();
        int result = SQLITE_DONE;
        // The bound is tested before stepping, so `result` may still be SQLITE_ROW at the end;
        // stepEnded learns the cause from `values`.
        while (!values.passed() && (result = sqlite3_step(_statement)) == SQLITE_ROW)
            for (int column = 0; column < perRow; ++column)
                list.push_back(columns > column && values.take(_statement, column)
                                   ? sqlite3_column_int(_statement, column)
                                   : 0);
        stepEnded(result, sql.c_str(), values);
    });
    return list;
}

std::vector<int> DB::getDataNoList(const std::string& sql) {
    return numbersOf(sql, 1, "getDataNoList", __LINE__);
}

std::vector<int> DB::getDataNoList2(const std::string& sql) {
    // Rows (3, 40) and (5, 60) give 3, 40, 5, 60. A query with one column gives 3, 0, 5, 0, so
    // pairs stay aligned.
    return numbersOf(sql, 2, "getDataNoList2", __LINE__);
}
