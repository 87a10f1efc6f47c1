// Whole-database copies between SQLite connections (the online backup), and the write-back of an
// in-memory database to its file that never leaves a half-written file in place.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Opens the database file at `path` (sqlite3_open_v2 with `flags`) only when a regular file stands
// there, or nothing when `flags` create it, and never through a link (SQLITE_OPEN_NOFOLLOW): a
// pipe or a device never holds the open up, a link never takes a write elsewhere. What stands at
// the journal's and the log's names beside it and is no regular file is removed as itself first
// (in a writable folder; elsewhere the file is refused). A read-only open reads the file alone
// (immutable): nothing beside it is read, made or written. An open for writing, which only the
// write-back's temporary copy needs, refuses a file with more than one name (a hard link).
// Otherwise SQLITE_CANTOPEN, *db null and the reason in the log.
int sqliteOpenFile(const std::string& path, int flags, sqlite3** db);

// Copies every page of `from` into `to`; true when the copy finished.
bool sqliteCopyDatabase(sqlite3* to, sqlite3* from);

// True when SQLite's quick check of `db` finds nothing wrong; otherwise, when `why` is given, it
// says what the check found ("corrupt: ...") or why the check could not run.
bool sqliteQuickCheck(sqlite3* db, std::string* why = nullptr);
// The whole check, indexes against their tables too ("PRAGMA integrity_check"): for small files
// whose rows are found through their keys.
bool sqliteIntegrityCheck(sqlite3* db, std::string* why = nullptr);

// Prepares count statements of `sql` on `db` into `statements` (null where one fails); true when
// all were prepared.
bool sqlitePrepareAll(sqlite3* db, const char* const* sql, sqlite3_stmt** statements, int count);

// Writes `memory` to path + ".tmp", made anew (never through a link), and renames it over `path`;
// on any failure the old file stays whole and the temporary file is removed.
bool sqliteWriteBack(sqlite3* memory, const std::string& path);

// A database file worked on in memory: read whole when opened (its tables made in memory), written
// back when closed, and never written in place. A file that SQLite cannot read, whose pages fail the
// check, or whose table does not take the statements, is moved aside to the first free ".corrupt"
// name (the log names it, an earlier copy is never overwritten) and a fresh database is started;
// when it cannot be moved (every name taken) the fresh one replaces it at the write-back, with a
// log line. What is not a regular file is left alone.
class SqliteMemoryFile {
public:
    SqliteMemoryFile() = default;
    SqliteMemoryFile(const SqliteMemoryFile&) = delete;
    SqliteMemoryFile& operator=(const SqliteMemoryFile&) = delete;
    ~SqliteMemoryFile() { close(); }

    // Closes any open file first, then opens `path`, runs `createSql` and prepares the `count`
    // statements of `sql`. There is always an in-memory database afterwards; true when it came from
    // the file and every statement was prepared (only then is the file written back).
    bool open(const std::string& path, const char* createSql, const char* const* sql, int count);
    // Resets and finalizes the statements, writes the database back when it came from the file, and
    // closes it. False only when the write-back failed (the old file is then kept whole).
    bool close();

    sqlite3* db() const { return _memory; }
    // Null when the statement failed to prepare or nothing is open.
    sqlite3_stmt* statement(int index) const;
    bool isLoaded() const { return _loaded; }

private:
    std::string _path;
    sqlite3* _memory = nullptr;
    std::vector<sqlite3_stmt*> _statements;
    bool _loaded = false;
};
