// The databases of the program's folders, only ever held in memory: a file's bytes come in through
// the engine's one bounded read and reach SQLite as an in-memory database (sqlite3_deserialize); the
// in-memory database goes back out as bytes (sqlite3_serialize) through the engine's one way of
// writing. SQLite itself opens no file of a folder.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <vector>

// Who made a database file. The program's own (its caches) hold what it wrote; any other (the data
// file, the framework's text and version databases, anything downloaded or packaged) is read as
// SQLite advises for a file of unknown origin: defensive, its schema not trusted, no views and no
// triggers, SQLite's limits lowered to what the game's data needs, SQLite's heap bounded, and an
// authorizer that lets a statement do only what the game's queries of such a file do (select, read
// tables, check pages: no function, no write). Of either, what the program reads is data alone: a
// file whose schema holds SQL to run on its rows is damaged (see sqliteReadFile).
enum class SqliteOrigin { Own, Outside };

// The bound of work of one run of a statement, in steps of SQLite's machine, grows with the
// database: kBaseSqliteQuerySteps and kSqliteStepsPerByte for each byte of the file it was read
// from. The base is ample for the queries of a fresh or small database (the largest of the sample
// data takes 40,000 steps). The ratio is what a read of each row costs at most, with room: a data
// file of the sample's tables, one of them filled with as many rows as its bytes hold (each column
// its smallest value), takes at most 1.42 steps a byte in the largest loader's query (a product
// table of 25 columns read in an order its key does not give, so sorted) and 0.86 in the check of
// its pages; at the size bound (FileUtils::kMaxDataFileBytes) that is 95 M of the 278 M steps
// allowed. Work that grows faster than the file (a join of hostile rows, rows that cost more steps
// than their bytes: columns the rows do not hold, read all the same) stops at the bound with
// SQLITE_INTERRUPT. A statement also stops once a stop signal has asked the run to end.
constexpr long long kBaseSqliteQuerySteps = 10'000'000;
constexpr long long kSqliteStepsPerByte = 4;
long long sqliteWorkBound(size_t bytes);

// The bound of the values the game's readers take of a database of outside origin, in bytes
// (SqliteValueCount), grows with the file as the bound of work does: kBaseSqliteValueBytes and
// kSqliteValueBytesPerByte for each byte of the file. A value the file stores counts at most 8 for
// each byte it takes there (a number of 0 or 1 holds one byte of its row's header and counts 8; a
// text or a blob counts less than it holds), so no file of stored values passes the ratio; values the
// rows do not hold (a column's default, given again by every row made before its column) do. Measured
// as SqliteValueCount counts: every table of the sample data file read whole takes 313 KB, 0.47 a
// byte of its 668 KB; each of its tables filled with its own rows to 1 MB, at most 5.2 (a table of
// small numbers); the framework's files so filled, at most 3.0. The base is ample for a small file.
// What a store keeps is counted as a whole: every loader of one file counts into one count, so that a
// hundred loaders cannot each take the bound; a query run later for a screen counts on its own.
constexpr long long kBaseSqliteValueBytes = 4'000'000;
constexpr long long kSqliteValueBytesPerByte = 8;
long long sqliteValueBound(size_t bytes);

// The value bytes a reader of a database of outside origin has taken, against a bound: a text or a
// blob counts its bytes (sqlite3_column_bytes, asked before anything copies or converts it), a number
// the 8 bytes it is, NULL nothing. Past the bound a value is not taken, and the file is damaged.
class SqliteValueCount {
public:
    explicit SqliteValueCount(long long bound = sqliteValueBound(0)) : _bound(bound) {}
    // Counts the value of `column` of the row `statement` stands on; false, the value not to be
    // read, once the count passes the bound.
    bool take(sqlite3_stmt* statement, int column);
    bool passed() const { return _taken > _bound; }
    long long taken() const { return _taken; }
    long long bound() const { return _bound; }
    // What the log says of a count past its bound.
    std::string why() const;
    // Starts again from nothing, with the bound of a file of `bytes`.
    void restart(size_t bytes);

private:
    long long _bound;
    long long _taken = 0;
};

// A new in-memory connection, set up as its origin asks (see SqliteOrigin); every query on it is
// bounded by sqliteWorkBound(0) until a file's bytes are read into it, and it keeps its temporary
// tables in memory, never in a file of the system's. Null when none can be opened.
sqlite3* sqliteOpenMemory(SqliteOrigin origin);

// How a read of a database file ended.
enum class SqliteRead {
    Done,
    Missing,     // nothing at the path
    CannotRead,  // there but not readable (no permission, an I/O error, not a regular file)
    TooLarge,    // past the bound: damaged (a file of a writable folder already moved aside)
    Damaged,     // not a database, pages failing the check (or its check past its bound of work), or
                 // a schema holding more than data
    Stopped,     // a stop signal ended the check: not damage, the file is left as it is
};
struct SqliteReadResult {
    SqliteRead status = SqliteRead::Missing;
    std::string why;
    bool pastWorkBound = false;  // damaged because its check passed its bound of work
    size_t bytes = 0;            // the file's size, once read
    explicit operator bool() const { return status == SqliteRead::Done; }
};
enum class SqliteCheck { Quick, Whole };

// Reads the database file at `path` (as given) whole, at most `maxBytes` of it, through the engine's
// bounded read (readStoredFile for a file of the writable folder, which moves one past the bound
// aside), into a new connection of sqliteOpenMemory in *memory: the bytes are read once, straight
// into the buffer the database keeps, and an empty file gives the empty database. The database never
// grows past `maxBytes`: a write that would pass it fails with SQLITE_FULL. Its statements are then
// bounded by sqliteWorkBound(the file's size). The schema must be data alone: nothing but tables (no
// virtual ones) and their indexes, no generated column, CHECK constraint or default that is an
// expression, no index on an expression and no partial one, and, of a file of outside origin, no
// default longer than a value of the game's data (1 KiB); then SQLite's check (quick or whole) runs
// on it, and one whose program passes SQLite's limit of operations is damaged, said so. On any outcome but
// Done *memory is null and nothing is logged.
SqliteReadResult sqliteReadFile(const std::string& path, size_t maxBytes, SqliteOrigin origin,
                                SqliteCheck check, sqlite3** memory);

// True when the last step on `db` failed because its statement passed its bound of work (not
// because a stop signal asked the run to end).
bool sqlitePassedWorkBound(sqlite3* db);

// Why a read of a database of outside origin that ended with `result` on `db` (its last step, or
// SQLITE_DONE) failed, with `values` its count: empty when it ran to its end, or when a stop signal
// ended it (that is no damage). Otherwise the words that follow its statement in the log: "passed
// its bound of work", "took values past ...", "failed: " and SQLite's message (out of memory, a
// corrupt page).
std::string sqliteReadFault(sqlite3* db, int result, const SqliteValueCount& values);

// True when `sql` prepares on the database file at `path` (found through the search paths), read
// as a file of outside origin: whether a statement that a downloaded copy does not take is the
// packaged file's too. A file that cannot be read takes nothing.
bool sqliteFileTakes(const std::string& path, const char* sql);

// Runs `read` over a store's database; when a file it read was found damaged meanwhile and gave way
// to the store's fallback (`fallbacks` counts those), runs it once more, on the fallback.
template <class Read>
void sqliteReadAgainOnFallback(const unsigned& fallbacks, Read&& read) {
    const unsigned before = fallbacks;
    read();
    if (fallbacks != before) read();
}

// True when SQLite's quick check of `db` finds nothing wrong; otherwise, when `why` is given, it
// says what the check found ("corrupt: ...") or why the check could not run.
bool sqliteQuickCheck(sqlite3* db, std::string* why = nullptr);
// The whole check, indexes against their tables too ("PRAGMA integrity_check"): for small files
// whose rows are found through their keys.
bool sqliteIntegrityCheck(sqlite3* db, std::string* why = nullptr);

// Prepares count statements of `sql` on `db` into `statements` (null where one fails); true when
// all were prepared.
bool sqlitePrepareAll(sqlite3* db, const char* const* sql, sqlite3_stmt** statements, int count);

// Writes the bytes of `memory` to `path` through the engine's one way (a temporary file made anew
// and written through the descriptor that made it, then renamed over the name); on any failure the
// old file stays whole, the temporary file is removed and the log says so. The pages the database no
// longer uses are given back first, so the file holds what the database holds. An empty database
// gives an empty file.
bool sqliteWriteBack(sqlite3* memory, const std::string& path);

// A database file of the program's own worked on in memory: read whole when opened (its tables made
// in memory), written back when closed, and never written in place. In memory it stays within the
// bound it is read with, as a fresh one does; it keeps its free pages apart (auto-vacuum incremental)
// and gives them back at the write-back. A file past its bound, one that
// is not a database, whose pages fail the check, or whose table does not take the statements, is
// moved aside to the first free ".corrupt" name (the log names it, an earlier copy is never
// overwritten) and a fresh database is started; when it cannot be moved (every name taken) the fresh
// one replaces it at the write-back, with a log line. What cannot be read is left alone.
class SqliteMemoryFile {
public:
    SqliteMemoryFile() = default;
    SqliteMemoryFile(const SqliteMemoryFile&) = delete;
    SqliteMemoryFile& operator=(const SqliteMemoryFile&) = delete;
    ~SqliteMemoryFile() { close(); }

    // Closes any open file first, then reads `path` (at most `maxBytes` of it), runs `createSql` and
    // prepares the `count` statements of `sql`. There is always an in-memory database afterwards;
    // true when it came from the file and every statement was prepared (only then is the file
    // written back).
    bool open(const std::string& path, size_t maxBytes, const char* createSql, const char* const* sql,
              int count);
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
