#include "base/util/SqliteFile.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/2d/Image.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/PictureDB.h"
#include "host/StopSignals.h"

namespace {

// The ceiling of SQLite's heap, for the whole program: what may be open at once, each database held
// once in memory and never past its read bound (a write that would pass it fails, so SQLite's
// doubling of a growing buffer stops there). The data file and the framework's four text and version
// databases, only ever read, at most FileUtils::kMaxDataFileBytes each; the picture cache at most its
// file's bound, and beside it at most what it keeps once more: the pages of a picture stored, until
// its transaction ends, or, once for a file made before it kept its free pages apart, its copy
// rebuilt at the write-back; and room for the queries' work (each connection's page cache of 2 MB, a
// sort or two). The real databases hold a few MB together.
constexpr long long kOpenOutsideDatabases = 5;
constexpr long long kQueryWorkBytes = 32ll * 1024 * 1024;
constexpr long long kSqliteHeapBytes =
    kOpenOutsideDatabases * engine::FileUtils::kMaxDataFileBytes + PictureDB::kMaxFileBytes +
    std::max<long long>(engine::Image::kMaxPictureBytes, PictureDB::kMaxCacheBytes / 64 * 65) +
    kQueryWorkBytes;

// SQLite's limits for a database of outside origin, each well above what the game's data needs: its
// longest value holds 232 bytes, its widest table 46 columns (a join of two, 92), its longest query
// a few hundred bytes with one parameter; no query attaches a file or calls for a trigger.
struct Limit {
    int id, value;
};
constexpr int kOutsideProgramOps = 250000;
constexpr Limit kOutsideLimits[] = {
    {SQLITE_LIMIT_LENGTH, 1000000},
    {SQLITE_LIMIT_SQL_LENGTH, 100000},
    {SQLITE_LIMIT_COLUMN, 128},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 10},
    {SQLITE_LIMIT_VDBE_OP, kOutsideProgramOps},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 100},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

// The steps of the statement that started last on this thread, in ticks of the progress handler:
// SQLite adds a statement's own count of steps only when its step returns.
constexpr int kStepsPerTick = 1000;
thread_local long long t_ticks = 0;

// Each run of a statement starts with its count at zero.
int startRun(unsigned, void*, void*, void*) {
    t_ticks = 0;
    return 0;
}

// Called every kStepsPerTick steps, with the connection's bound in ticks as its argument: past the
// bound, or once a stop signal has asked the run to end, the statement stops (SQLITE_INTERRUPT).
int pastWorkBound(void* boundTicks) {
    if (host::stopsignals::requested()) return 1;
    return ++t_ticks > static_cast<long long>(reinterpret_cast<uintptr_t>(boundTicks)) ? 1 : 0;
}

void setWorkBound(sqlite3* db, long long steps) {
    const uintptr_t ticks = static_cast<uintptr_t>(steps / kStepsPerTick);
    sqlite3_progress_handler(db, kStepsPerTick, pastWorkBound, reinterpret_cast<void*>(ticks));
}

std::string columnText(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Whether the SQL text holds the keyword `word` outside its strings, quoted names and comments, as
// SQLite's tokenizer takes the text apart; like SQLite's, the text ends at its first NUL.
bool holdsKeyword(const char* sql, const char* word) {
    const size_t length = std::strlen(word);
    const auto wordChar = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '$' || c >= 0x80;
    };
    for (const char* at = sql; *at;) {
        const char c = *at;
        if (c == '-' && at[1] == '-') {
            while (*at && *at != '\n') ++at;
        } else if (c == '/' && at[1] == '*') {
            const char* end = std::strstr(at + 2, "*/");
            at = end ? end + 2 : at + std::strlen(at);
        } else if (c == '\'' || c == '"' || c == '`') {
            // A quote doubled inside stands for itself.
            for (++at; *at; ++at) {
                if (*at != c) continue;
                if (at[1] != c) break;
                ++at;
            }
            if (*at) ++at;
        } else if (c == '[') {
            const char* end = std::strchr(at, ']');
            at = end ? end + 1 : at + std::strlen(at);
        } else if (wordChar(static_cast<unsigned char>(c))) {
            const char* start = at;
            while (*at && wordChar(static_cast<unsigned char>(*at))) ++at;
            if (static_cast<size_t>(at - start) == length && strncasecmp(start, word, length) == 0)
                return true;
        } else {
            ++at;
        }
    }
    return false;
}

// Whether a column's default, as SQLite gives its text, is a value written out (a number, a string,
// a blob, NULL, TRUE, FALSE or the current time) rather than an expression to compute.
bool literalDefault(const char* text) {
    for (const char* word : {"NULL", "TRUE", "FALSE", "CURRENT_TIME", "CURRENT_DATE", "CURRENT_TIMESTAMP"})
        if (strcasecmp(text, word) == 0) return true;
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = text;
    if ((*at == 'x' || *at == 'X') && at[1] == '\'') {
        for (at += 2; hex(*at); ++at) {
        }
        return *at == '\'' && at[1] == 0 && (at - text) % 2 == 0;
    }
    if (*at == '\'') {
        for (++at; *at; ++at) {
            if (*at != '\'') continue;
            if (at[1] != '\'') return at[1] == 0;
            ++at;
        }
        return false;
    }
    if (*at == '+' || *at == '-') ++at;
    if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X') && hex(at[2])) {
        for (at += 2; hex(*at); ++at) {
        }
        return *at == 0;
    }
    const char* digits = at;
    while (digit(*at)) ++at;
    if (*at == '.')
        for (++at; digit(*at); ++at) {
        }
    if (at == digits || (at == digits + 1 && *digits == '.')) return false;
    if (*at == 'e' || *at == 'E') {
        ++at;
        if (*at == '+' || *at == '-') ++at;
        if (!digit(*at)) return false;
        while (digit(*at)) ++at;
    }
    return *at == 0;
}

// The longest default a column of a file of outside origin may have, as SQLite gives its text: every
// row made before its column was added gives it again, at no cost to the file, so it is held to what a
// value of the game's data is, with room (the longest value of the sample data holds 572 bytes, the
// longest default 2).
constexpr size_t kMaxDefaultBytes = 1024;

// Runs `sql` and hands each row to `row` until it gives a fault; the fault, SQLite's message when
// the query fails, or empty.
template <class Row>
std::string firstFault(sqlite3* db, const char* sql, Row row) {
    std::string found;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (rc == SQLITE_OK && found.empty()) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            found = row(st);
            rc = SQLITE_OK;
        }
    }
    if (found.empty() && rc != SQLITE_DONE) found = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return found;
}

// Empty when the database is data alone: tables (no virtual ones) and their indexes, whose every
// part is a stored value. Otherwise what else it holds: a view, a trigger or a virtual table; a
// generated column, a CHECK constraint or a default that is an expression; an index on an
// expression or a partial one. Each of those is SQL the file brings, which a read would run on its
// rows (the checks evaluate CHECK constraints and generated columns, a SELECT the generated columns);
// views and triggers are off on every connection, and nothing of the rest runs if it is not there.
// Of a file of outside origin, a default longer than kMaxDefaultBytes is damage too.
std::string schemaFault(sqlite3* db, SqliteOrigin origin) {
    std::string found =
        firstFault(db,
                   "SELECT type, name FROM main.sqlite_schema WHERE type NOT IN ('table','index') UNION ALL "
                   "SELECT type, name FROM pragma_table_list WHERE schema = 'main' AND type <> 'table';",
                   [](sqlite3_stmt* st) {
                       return "it holds the " + columnText(st, 0) + " " + columnText(st, 1) +
                              " where only tables are read";
                   });
    if (!found.empty()) return found;
    const auto computed = [](const std::string& what) {
        return "it holds " + what + " where only stored values are read";
    };
    found =
        firstFault(db,
                   "SELECT t.name, c.name, c.hidden, c.dflt_value FROM pragma_table_list AS t, "
                   "pragma_table_xinfo(t.name, 'main') AS c WHERE t.schema = 'main' AND t.type = 'table';",
                   [&](sqlite3_stmt* st) {
                       const std::string column = columnText(st, 0) + "." + columnText(st, 1);
                       const int hidden = sqlite3_column_int(st, 2);
                       if (hidden == 2 || hidden == 3) return computed("the generated column " + column);
                       const unsigned char* value = sqlite3_column_text(st, 3);
                       if (value && !literalDefault(reinterpret_cast<const char*>(value)))
                           return computed("the default of " + column + ", an expression");
                       const size_t bytes = static_cast<size_t>(sqlite3_column_bytes(st, 3));
                       if (origin == SqliteOrigin::Outside && bytes > kMaxDefaultBytes)
                           return "the default of " + column + ", " + std::to_string(bytes) +
                                  " bytes, longer than the " + std::to_string(kMaxDefaultBytes) +
                                  " a value of the game's data may hold";
                       return std::string();
                   });
    if (!found.empty()) return found;
    found = firstFault(db, "SELECT name, sql FROM main.sqlite_schema WHERE type = 'table';",
                       [&](sqlite3_stmt* st) {
                           const unsigned char* sql = sqlite3_column_text(st, 1);
                           return sql && holdsKeyword(reinterpret_cast<const char*>(sql), "CHECK")
                                      ? computed("a CHECK constraint on " + columnText(st, 0))
                                      : std::string();
                       });
    if (!found.empty()) return found;
    return firstFault(db,
                      "SELECT i.name, i.partial, (SELECT count(*) FROM pragma_index_xinfo(i.name, 'main') "
                      "WHERE cid = -2) FROM pragma_table_list AS t, pragma_index_list(t.name, 'main') AS i "
                      "WHERE t.schema = 'main' AND t.type = 'table';",
                      [&](sqlite3_stmt* st) {
                          if (sqlite3_column_int(st, 1) != 0)
                              return computed("the partial index " + columnText(st, 0));
                          if (sqlite3_column_int(st, 2) != 0)
                              return computed("the index " + columnText(st, 0) + " on an expression");
                          return std::string();
                      });
}

// What the game's queries of a file of outside origin do, and all they may: select, read its
// tables, and run the checks of its pages. None of them calls a function, so none may be called;
// nor may anything be written, attached or recursed.
int outsideAuthorizer(void*, int action, const char* name, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
            return SQLITE_OK;
        case SQLITE_PRAGMA:
            for (const char* pragma : {"quick_check", "integrity_check", "page_count"})
                if (name && strcasecmp(name, pragma) == 0) return SQLITE_OK;
            return SQLITE_DENY;
        default:
            return SQLITE_DENY;
    }
}

bool inWritableFolder(const std::string& path) {
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    return !writable.empty() && path.compare(0, writable.size(), writable) == 0;
}

// SQLite's heap as the memory of a read, so that a file's bytes are read once, into the buffer
// the database then keeps.
void* growInSqliteHeap(void* block, size_t bytes) {
    return sqlite3_realloc64(block, bytes);
}
void releaseToSqliteHeap(void* block) {
    sqlite3_free(block);
}
constexpr engine::FileUtils::ReadMemory kSqliteHeap{growInSqliteHeap, releaseToSqliteHeap};

// The block as the main database of `db`, which takes it (freed when the database closes, or at
// once when it is refused); nothing (an empty file) gives the empty database. The database never
// grows past `maxBytes`, the most its file may hold when read again: a write that would pass it
// fails as on a full disk, and SQLite's doubling of the buffer stops there.
int deserialize(sqlite3* db, const engine::FileUtils::ReadBlock& block, size_t maxBytes) {
    unsigned char* bytes = static_cast<unsigned char*>(block.bytes);
    if (!bytes) bytes = static_cast<unsigned char*>(sqlite3_malloc64(1));
    if (!bytes) return SQLITE_NOMEM;
    // The file is read alone: a header asking for a write-ahead log beside it (read and write
    // versions 2) is taken as a file without one, as SQLite itself takes such a file read alone.
    if (block.size >= 20 && bytes[18] == 2 && bytes[19] == 2) bytes[18] = bytes[19] = 1;
    const int rc = sqlite3_deserialize(db, "main", bytes, static_cast<sqlite3_int64>(block.size),
                                       static_cast<sqlite3_int64>(std::max<size_t>(block.capacity, 1)),
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    sqlite3_int64 limit = static_cast<sqlite3_int64>(std::max(maxBytes, block.size));
    return rc == SQLITE_OK ? sqlite3_file_control(db, "main", SQLITE_FCNTL_SIZE_LIMIT, &limit) : rc;
}

}  // namespace

sqlite3* sqliteOpenMemory(SqliteOrigin origin) {
    sqlite3_hard_heap_limit64(kSqliteHeapBytes);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // Nothing of a schema runs: a view or a trigger is SQL that the file brings.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    if (origin == SqliteOrigin::Outside) {
        for (const Limit& limit : kOutsideLimits) sqlite3_limit(db, limit.id, limit.value);
    }
    // The bytes are in memory, so nothing is mapped; nor is a temporary file made outside the folders.
    sqlite3_exec(db, "PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, startRun, nullptr);
    setWorkBound(db, sqliteWorkBound(0));
    if (origin == SqliteOrigin::Outside) sqlite3_set_authorizer(db, outsideAuthorizer, nullptr);
    return db;
}

long long sqliteWorkBound(size_t bytes) {
    return kBaseSqliteQuerySteps + kSqliteStepsPerByte * static_cast<long long>(bytes);
}

bool sqlitePassedWorkBound(sqlite3* db) {
    return db && sqlite3_errcode(db) == SQLITE_INTERRUPT && !host::stopsignals::requested();
}

long long sqliteValueBound(size_t bytes) {
    return kBaseSqliteValueBytes + kSqliteValueBytesPerByte * static_cast<long long>(bytes);
}

bool SqliteValueCount::take(sqlite3_stmt* statement, int column) {
    if (passed()) return false;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            _taken += 8;
            break;
        default:
            _taken += sqlite3_column_bytes(statement, column);
            break;
    }
    return !passed();
}

std::string SqliteValueCount::why() const {
    return "took values past their bound of " + std::to_string(_bound) + " bytes";
}

void SqliteValueCount::restart(size_t bytes) {
    _bound = sqliteValueBound(bytes);
    _taken = 0;
}

std::string sqliteReadFault(sqlite3* db, int result, const SqliteValueCount& values) {
    if (values.passed()) return values.why();
    if (result == SQLITE_DONE || host::stopsignals::requested()) return std::string();
    if (sqlitePassedWorkBound(db)) return "passed its bound of work";
    return std::string("failed: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
}

bool sqliteFileTakes(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    const std::string found = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (found.empty() || !sqliteReadFile(found, engine::FileUtils::kMaxDataFileBytes, SqliteOrigin::Outside,
                                         SqliteCheck::Quick, &db))
        return false;
    sqlite3_stmt* st = nullptr;
    const bool takes = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return takes;
}

SqliteReadResult sqliteReadFile(const std::string& path, size_t maxBytes, SqliteOrigin origin,
                                SqliteCheck check, sqlite3** memory) {
    using engine::FileUtils;
    *memory = nullptr;
    FileUtils* fu = FileUtils::getInstance();
    // The connection first: it sets SQLite's heap ceiling, which the read's buffer counts against.
    sqlite3* db = sqliteOpenMemory(origin);
    FileUtils::ReadBlock bytes;
    FileUtils::ReadResult read{FileUtils::Read::CannotRead,
                               "no room in memory: " + std::string(sqlite3_errstr(SQLITE_NOMEM))};
    if (db)
        read = inWritableFolder(path) ? fu->readStoredFile(path, maxBytes, kSqliteHeap, bytes, "database")
                                      : fu->readFile(path, maxBytes, kSqliteHeap, bytes);
    SqliteReadResult result;
    result.why = read.why;
    switch (read.status) {
        case FileUtils::Read::Done:
            break;
        case FileUtils::Read::Missing:
            result.status = SqliteRead::Missing;
            break;
        case FileUtils::Read::CannotRead:
            result.status = SqliteRead::CannotRead;
            break;
        case FileUtils::Read::TooLarge:
            result.status = SqliteRead::TooLarge;
            break;
    }
    if (read.status != FileUtils::Read::Done) {
        sqlite3_close(db);
        return result;
    }
    const size_t size = bytes.size;
    result.bytes = size;
    // The bytes go in, and the schema is looked at, by the program's own statements, before the
    // authorizer holds.
    sqlite3_set_authorizer(db, nullptr, nullptr);
    const int rc = deserialize(db, bytes, maxBytes);
    if (rc != SQLITE_OK) {
        result.status = SqliteRead::CannotRead;
        result.why = std::string("no room in memory: ") + sqlite3_errstr(rc);
    } else {
        setWorkBound(db, sqliteWorkBound(size));
        result.why = schemaFault(db, origin);
        if (origin == SqliteOrigin::Outside) sqlite3_set_authorizer(db, outsideAuthorizer, nullptr);
        const bool checked =
            result.why.empty() && (check == SqliteCheck::Whole ? sqliteIntegrityCheck(db, &result.why)
                                                               : sqliteQuickCheck(db, &result.why));
        if (checked) {
            result.status = SqliteRead::Done;
        } else if (host::stopsignals::requested()) {
            // Ended by the stop, not by what the file holds: it is not damage.
            result.status = SqliteRead::Stopped;
            result.why =
                std::string("stopped by ") + host::stopsignals::nameOf(host::stopsignals::requested());
        } else {
            result.status = SqliteRead::Damaged;
            result.pastWorkBound = sqlitePassedWorkBound(db);
            if (result.pastWorkBound)
                result.why = "its check passed its bound of work of " +
                             std::to_string(sqliteWorkBound(size)) + " steps";
        }
    }
    if (result.status == SqliteRead::Done)
        *memory = db;
    else
        sqlite3_close(db);
    return result;
}

namespace {

long long pragmaNumber(sqlite3* db, const char* pragma) {
    sqlite3_stmt* st = nullptr;
    const long long n =
        sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW
            ? sqlite3_column_int64(st, 0)
            : -1;
    sqlite3_finalize(st);
    return n;
}

// The pages a database no longer uses go before it is written, so that its file holds what the
// database holds. One that keeps them for that (auto_vacuum incremental, as every own database is
// made) gives them back a megabyte of pages a transaction, so that no more than that is held beside
// the database while they move. One made without it is rebuilt with it once, by a VACUUM without a
// rollback journal, which holds the rebuilt copy beside the database and no journal of it; should
// the VACUUM fail, the database is written only when SQLite's check finds it sound (false
// otherwise).
bool giveBackFreePages(sqlite3* db) {
    constexpr long long kStepBytes = 1 << 20;
    if (pragmaNumber(db, "PRAGMA freelist_count;") <= 0) return true;
    if (pragmaNumber(db, "PRAGMA auto_vacuum;") != 2) {
        // The defensive setting keeps the journal on; it is set back before anything else runs.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
        const bool rebuilt = sqlite3_exec(db, "PRAGMA auto_vacuum=INCREMENTAL; PRAGMA journal_mode=OFF;",
                                          nullptr, nullptr, nullptr) == SQLITE_OK &&
                             sqlite3_exec(db, "VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
        const std::string why = rebuilt ? std::string() : sqlite3_errmsg(db);
        sqlite3_exec(db, "PRAGMA journal_mode=MEMORY;", nullptr, nullptr, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        if (rebuilt) return true;
        engine::log("database: its free pages cannot be given back (%s)", why.c_str());
        return sqliteQuickCheck(db);
    }
    const std::string step =
        "PRAGMA incremental_vacuum(" +
        std::to_string(std::max(1ll, kStepBytes / pragmaNumber(db, "PRAGMA page_size;"))) + ");";
    for (long long left = pragmaNumber(db, "PRAGMA freelist_count;"), before = left + 1;
         left > 0 && left < before; before = left, left = pragmaNumber(db, "PRAGMA freelist_count;")) {
        if (sqlite3_exec(db, step.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) break;
    }
    return true;
}

}  // namespace

bool sqliteWriteBack(sqlite3* memory, const std::string& path) {
    if (!giveBackFreePages(memory)) {
        engine::FileUtils::getInstance()->noteFailedWrite(path, "the database failed its check");
        return false;
    }
    sqlite3_int64 size = 0;
    // A database read from its bytes gives them as they are; another (a fresh one) a copy.
    unsigned char* bytes = sqlite3_serialize(memory, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    unsigned char* copy = bytes ? nullptr : sqlite3_serialize(memory, "main", &size, 0);
    // An empty database has no page to give.
    bool ok = bytes || copy || size == 0;
    if (!ok) engine::FileUtils::getInstance()->noteFailedWrite(path, sqlite3_errmsg(memory));
    ok = ok && engine::FileUtils::getInstance()->writeBytesToFile(bytes ? bytes : copy,
                                                                  static_cast<size_t>(size), path);
    sqlite3_free(copy);
    return ok;
}

namespace {
// The program of a check grows with the schema (some eight operations a column); one past what
// SQLite's machine is allowed fails as if memory ran out. Memory did run out only if the heap's peak,
// with the largest block ever asked, reached its ceiling.
bool sqliteCheck(sqlite3* db, const char* pragma, std::string* why) {
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_int64 used = 0, peak = 0, largest = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &used, &peak, 0);
        sqlite3_status64(SQLITE_STATUS_MALLOC_SIZE, &used, &largest, 0);
        const int ops = sqlite3_limit(db, SQLITE_LIMIT_VDBE_OP, -1);
        const bool pastOps =
            rc == SQLITE_NOMEM && ops == kOutsideProgramOps && peak + largest < sqlite3_hard_heap_limit64(-1);
        if (why)
            *why = pastOps ? "its check needs more than the " + std::to_string(ops) +
                                 " operations SQLite's machine is allowed"
                           : std::string(sqlite3_errmsg(db));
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

// Runs createSql on the in-memory database; false (with the log line) when it fails.
bool makeTables(sqlite3* memory, const char* createSql) {
    const bool created = sqlite3_exec(memory, createSql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!created) engine::log("Error in CREATE TABLE");
    return created;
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

bool SqliteMemoryFile::open(const std::string& path, size_t maxBytes, const char* createSql,
                            const char* const* sql, int count) {
    close();
    _path = path;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // The empty database with its tables, as for a file that is not there yet: within the bound as a
    // database read from its file, and keeping its free pages apart to give them back.
    const auto startAfresh = [&] {
        _memory = sqliteOpenMemory(SqliteOrigin::Own);
        if (_memory && deserialize(_memory, engine::FileUtils::ReadBlock(), maxBytes) != SQLITE_OK) {
            sqlite3_close(_memory);
            _memory = nullptr;
        }
        return _memory &&
               sqlite3_exec(_memory, "PRAGMA auto_vacuum=INCREMENTAL;", nullptr, nullptr, nullptr) ==
                   SQLITE_OK &&
               makeTables(_memory, createSql);
    };
    const auto prepareAll = [&] {
        _statements.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
        return sqlitePrepareAll(_memory, sql, _statements.data(), count);
    };
    const SqliteReadResult read =
        sqliteReadFile(path, maxBytes, SqliteOrigin::Own, SqliteCheck::Whole, &_memory);
    bool fileRead = false;
    if (read) {
        fileRead = makeTables(_memory, createSql);
    } else if (read.status == SqliteRead::Missing && !fu->linkFreePath(path).empty()) {
        fileRead = startAfresh();
    } else if (read.status == SqliteRead::TooLarge) {
        // The read moved it aside (or, every name taken, left it to be replaced at the write-back).
        engine::logLevel(engine::LogLevel::Error, "database file %s is damaged (%s): started afresh",
                         path.c_str(), read.why.c_str());
        fileRead = startAfresh();
    } else if (read.status == SqliteRead::CannotRead || read.status == SqliteRead::Stopped) {
        // A file that cannot be read at all (no permission, a pipe in its way), or whose read a stop
        // ended, is left alone.
        // The database stays without its tables, so nothing is kept that could not be written back.
        engine::log("database file %s cannot be read (%s): left where it is", path.c_str(), read.why.c_str());
        _memory = sqliteOpenMemory(SqliteOrigin::Own);
    }
    bool prepared = prepareAll();
    // A sound file whose table does not take the statements (another layout of it) could never be
    // written back: it goes aside like a corrupt one.
    const bool misfit = read && !(fileRead && prepared);
    if (read.status == SqliteRead::Damaged || misfit) {
        close();
        const char* what = misfit ? "does not fit the statements" : "is corrupt";
        if (!misfit) engine::log("database file %s: %s", path.c_str(), read.why.c_str());
        const std::string aside = fu->moveAsideDamaged(path);
        if (!aside.empty()) {
            engine::logLevel(engine::LogLevel::Error, "database file %s %s, moved to %s and started afresh",
                             path.c_str(), what, aside.c_str());
            if (fu->entryAt(path + "-journal") != engine::FileUtils::Entry::Missing)
                fu->renameFile(path + "-journal", aside + "-journal");
        } else {
            // Every damaged name taken, or the move failed: a fresh database replaces the file at the
            // write-back, as the settings store replaces its damaged file at its next write.
            engine::logLevel(engine::LogLevel::Error,
                             "database file %s %s and cannot be moved aside: started afresh, the file is "
                             "replaced when written back",
                             path.c_str(), what);
        }
        fileRead = startAfresh();
        _path = path;
        prepared = prepareAll();
    }
    if (!prepared) engine::log("Error preparing the statements of %s", path.c_str());
    // A row deleted is not zeroed first: that would hold its pages again, in the journal, for the
    // moment; and nothing of it reaches the file, whose free pages are given back before it is written.
    if (_memory) sqlite3_exec(_memory, "PRAGMA secure_delete=OFF;", nullptr, nullptr, nullptr);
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
