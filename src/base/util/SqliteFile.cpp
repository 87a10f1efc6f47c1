#include "base/util/SqliteFile.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// The path as a URI path: every byte but the unreserved ones and "/" as %XX, so "?", "#" and "%"
// in a name stay part of it.
std::string uriPath(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const unsigned char b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '/' ||
            b == '-' || b == '.' || b == '_' || b == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

// SQLite looks for its journal and write-ahead log beside a file it opens to write and opens them
// when they are there, as any other reader of the file would: what is not a regular file at those
// names is none of them. In a writable folder it is removed as itself; elsewhere the file is not
// opened (false, with the log line).
bool clearBeside(const std::string& path) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    using Entry = engine::FileUtils::Entry;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string beside = path + suffix;
        const Entry found = fu->entryAt(beside);
        if (found == Entry::Missing || found == Entry::File) continue;
        const bool removed = found == Entry::Folder ? fu->removeDirectory(beside) : fu->removeFile(beside);
        if (!removed) {
            engine::log("database file %s not opened: %s is not a regular file", path.c_str(),
                        beside.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int sqliteOpenFile(const std::string& path, int flags, sqlite3** db) {
    *db = nullptr;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    using Entry = engine::FileUtils::Entry;
    const bool writes = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (!clearBeside(path)) return SQLITE_CANTOPEN;
    const Entry entry = fu->entryAt(path);
    const bool fits = entry == Entry::File || (entry == Entry::Missing && (flags & SQLITE_OPEN_CREATE));
    const std::string direct = fits ? fu->linkFreePath(path) : std::string();
    if (direct.empty()) {
        engine::log(
            "database file %s not opened: %s", path.c_str(),
            entry == engine::FileUtils::Entry::Missing ? "it is not there" : "it is not a regular file");
        return SQLITE_CANTOPEN;
    }
    // A file written on disk has no other name: through a hard link the pages would reach a file
    // elsewhere, which a link in a writable folder may be.
    if (writes && fu->linkCount(path) > 1) {
        engine::log("database file %s not opened for writing: it has more than one name (a hard link)",
                    path.c_str());
        return SQLITE_CANTOPEN;
    }
    // Read-only, the file is read alone (immutable): SQLite neither reads nor makes a journal, a
    // log or the log's shared memory beside it, which it writes even for a reader of a logged file.
    const std::string name = writes ? direct : "file:" + uriPath(direct) + "?immutable=1";
    const int uri = writes ? 0 : SQLITE_OPEN_URI;
    const int rc = sqlite3_open_v2(name.c_str(), db, flags | uri | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) engine::log("database file %s not opened: %s", path.c_str(), sqlite3_errmsg(*db));
    return rc;
}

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
    // Whatever an interrupted write left at the temporary names goes as itself.
    fu->removeFile(temp + "-journal");
    std::FILE* made = fu->createNewFile(temp, true);
    if (!made) return false;
    std::fclose(made);
    sqlite3* file = nullptr;
    bool ok = sqliteOpenFile(temp, SQLITE_OPEN_READWRITE, &file) == SQLITE_OK;
    // Only a whole copy replaces the file, so the copy keeps no journal of its own.
    ok = ok && sqlite3_exec(file, "PRAGMA journal_mode=OFF;", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqliteCopyDatabase(file, memory);
    // What SQLite says of the copy that failed (a full disk, a file past the size limit).
    const std::string why = file ? sqlite3_errmsg(file) : "the database cannot be opened";
    if (file && sqlite3_close(file) != SQLITE_OK) ok = false;
    // The rename is atomic on one file system.
    const bool copied = ok;
    ok = ok && fu->renameFile(temp, path);
    if (!ok) {
        fu->removeFile(temp);
        fu->noteFailedWrite(path, copied ? "the copy cannot be renamed over it" : why);
    }
    return ok;
}

namespace {
bool sqliteCheck(sqlite3* db, const char* pragma, std::string* why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) != SQLITE_OK) {
        if (why) *why = sqlite3_errmsg(db);
        return false;
    }
    bool ok = false;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        const std::string first = text ? reinterpret_cast<const char*>(text) : "";
        ok = first == "ok";
        if (!ok && why) *why = "corrupt: " + first;
    } else if (why) {
        *why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return ok;
}
}  // namespace

bool sqliteQuickCheck(sqlite3* db, std::string* why) {
    return sqliteCheck(db, "PRAGMA quick_check;", why);
}

bool sqliteIntegrityCheck(sqlite3* db, std::string* why) {
    return sqliteCheck(db, "PRAGMA integrity_check;", why);
}

namespace {

enum class FileRead { Read, CannotOpen, Unreadable };

// Runs createSql on the in-memory database; false (with the log line) when it fails.
bool makeTables(sqlite3* memory, const char* createSql) {
    const bool created = sqlite3_exec(memory, createSql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!created) engine::log("Error in CREATE TABLE");
    return created;
}

// Copies the file, opened read-only, into a new in-memory database in *memory and runs createSql
// there: the file is never written. Nothing at the path gives the empty database with its tables
// (Read); a file that cannot be copied or checked gives whatever was copied (Unreadable).
FileRead openIntoMemory(const std::string& path, const char* createSql, sqlite3** memory) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    FileRead result = FileRead::CannotOpen;
    const bool absent =
        fu->entryAt(path) == engine::FileUtils::Entry::Missing && !fu->linkFreePath(path).empty();
    sqlite3* file = nullptr;
    if (sqlite3_open(":memory:", memory) != SQLITE_OK) {
        engine::log("Error in CREATE TABLE");
    } else if (absent) {
        result = makeTables(*memory, createSql) ? FileRead::Read : FileRead::Unreadable;
    } else if (sqliteOpenFile(path, SQLITE_OPEN_READONLY, &file) == SQLITE_OK) {
        const bool read = sqliteCopyDatabase(*memory, file) && sqliteIntegrityCheck(*memory);
        result = read && makeTables(*memory, createSql) ? FileRead::Read : FileRead::Unreadable;
    } else {
        engine::log("Error in CREATE TABLE");
    }
    if (file) sqlite3_close(file);
    if (!*memory) sqlite3_open(":memory:", memory);
    return result;
}

}  // namespace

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

bool SqliteMemoryFile::open(const std::string& path, const char* createSql, const char* const* sql,
                            int count) {
    close();
    _path = path;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // A file that cannot be opened at all (no room, a folder in its way) is left alone.
    const FileRead first = openIntoMemory(path, createSql, &_memory);
    bool fileRead = first == FileRead::Read;
    _statements.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
    bool prepared = sqlitePrepareAll(_memory, sql, _statements.data(), count);
    // A sound file whose table does not take the statements (another layout of it) could never be
    // written back: it goes aside like a corrupt one.
    const bool misfit = fileRead && !prepared;
    if (first == FileRead::Unreadable || misfit) {
        close();
        const char* what = misfit ? "does not fit the statements" : "is corrupt";
        const std::string aside = fu->moveAsideDamaged(path);
        if (!aside.empty()) {
            engine::logLevel(engine::LogLevel::Error, "database file %s %s, moved to %s and started afresh",
                             path.c_str(), what, aside.c_str());
            if (fu->entryAt(path + "-journal") != engine::FileUtils::Entry::Missing)
                fu->renameFile(path + "-journal", aside + "-journal");
            fileRead = openIntoMemory(path, createSql, &_memory) == FileRead::Read;
        } else {
            // Every damaged name taken, or the move failed: a fresh database replaces the file at the
            // write-back, as the settings store replaces its damaged file at its next write.
            engine::logLevel(engine::LogLevel::Error,
                             "database file %s %s and cannot be moved aside: started afresh, the file is "
                             "replaced when written back",
                             path.c_str(), what);
            fileRead = sqlite3_open(":memory:", &_memory) == SQLITE_OK && makeTables(_memory, createSql);
        }
        _path = path;
        _statements.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
        prepared = sqlitePrepareAll(_memory, sql, _statements.data(), count);
    }
    if (!prepared) engine::log("Error preparing the statements of %s", path.c_str());
    _loaded = fileRead && prepared;
    return _loaded;
}

bool SqliteMemoryFile::close() {
    for (sqlite3_stmt* st : _statements) {
        if (st) sqlite3_reset(st);
    }
    const bool written = !_loaded || !_memory || sqliteWriteBack(_memory, _path);
    for (sqlite3_stmt*& st : _statements) {
        if (st) sqlite3_finalize(st);
        st = nullptr;
    }
    _statements.clear();
    if (_memory) sqlite3_close(_memory);
    _memory = nullptr;
    _loaded = false;
    return written;
}

sqlite3_stmt* SqliteMemoryFile::statement(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _statements.size() ? _statements[index] : nullptr;
}
