#include "base/util/SqliteFile.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"

bool sqliteCopyDatabase(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE && finished == SQLITE_OK;
}

bool sqliteWriteBack(sqlite3* memory, const std::string& path) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string temp = path + ".tmp";
    // A leftover of an interrupted write, with its journal, is never reused.
    if (fu->isFileExist(temp)) fu->removeFile(temp);
    if (fu->isFileExist(temp + "-journal")) fu->removeFile(temp + "-journal");
    sqlite3* file = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    ok = ok && sqliteCopyDatabase(file, memory);
    if (file && sqlite3_close(file) != SQLITE_OK) ok = false;
    // Only a whole copy replaces the file; the rename is atomic on one file system.
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok && fu->isFileExist(temp)) fu->removeFile(temp);
    return ok;
}

bool sqliteOpenIntoMemory(const std::string& path, const char* createSql, sqlite3** memory) {
    bool fileRead = false;
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        if (sqlite3_exec(file, createSql, nullptr, nullptr, nullptr) != SQLITE_OK)
            engine::log("Error in CREATE TABLE");
        if (sqlite3_open(":memory:", memory) == SQLITE_OK) fileRead = sqliteCopyDatabase(*memory, file);
    } else {
        engine::log("Error in CREATE TABLE");
    }
    if (file) sqlite3_close(file);
    if (!*memory) sqlite3_open(":memory:", memory);
    return fileRead;
}

bool sqlitePrepareAll(sqlite3* db, const char* const* sql, sqlite3_stmt** statements, int count) {
    bool prepared = db != nullptr;
    for (int i = 0; i < count && db; ++i) {
        if (sqlite3_prepare_v2(db, sql[i], -1, &statements[i], nullptr) != SQLITE_OK) {
            statements[i] = nullptr;
            prepared = false;
        }
    }
    return prepared;
}
