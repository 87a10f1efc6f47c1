// The one life of the framework's SQLite stores: a fresh working copy of the source file, read
// whole into an in-memory database, a list of loads, release.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/util/SqliteFile.h"
#include "db/DataColumns.h"
#include "engine/FileUtils.h"

class GCTextData;

class GCSqliteStore {
public:
    GCSqliteStore() = default;
    GCSqliteStore(const GCSqliteStore&) = delete;
    GCSqliteStore& operator=(const GCSqliteStore&) = delete;

    // The statement slot after a reset; null between loads.
    sqlite3_stmt* getStmt();
    sqlite3* database() const { return _db; }

protected:
    ~GCSqliteStore();

    // Replaces `workingCopy` with a copy of `source`, then reads it into memory; when the copy
    // cannot be written, `source` is read in place, with one log line. False (with its log line)
    // when the in-memory or the file connection cannot be opened: nothing is loaded then. A copy
    // into memory that fails leaves no connection; the loads then find nothing.
    bool openWorkingCopy(const std::string& source, const std::string& workingCopy);
    // The same (read in place too) for a copy that is taken only whole: true (with "DB OPEN COMPLETE") when
    // the file opens, its pages all reach memory, it holds at least one page and SQLite's quick check passes;
    // otherwise nothing is kept, and only a damaged file is logged (*pastWorkBound, when given, tells
    // whether its check passed its bound of work).
    bool openWholeCopy(const std::string& source, const std::string& workingCopy,
                       bool* pastWorkBound = nullptr);
    // Reads the file into memory, with the same log lines and results; the file is only read. A
    // missing file gives an empty database (no file is made) only when `create` is set.
    bool openInMemory(const std::string& path, bool create);
    // A downloaded copy with the packaged one to fall back on: `downloaded` is taken whole
    // (openWholeCopy), or `packaged` is read (openWorkingCopy) when it is not whole, with a log line;
    // a download whose check passes its bound of work is also moved aside, so that the next launch
    // reads the packaged copy at once.
    // Once open, a query that the downloaded copy fails takes it as damaged as a whole: past its
    // bound of work or of values, a step that fails (out of memory, a corrupt page), or a statement
    // that does not prepare on it but does on the packaged copy (a table or column it lacks). It is
    // moved aside (the next launch reads the packaged copy at once), the packaged copy is read in its
    // place and the query runs again there.
    bool openDownloaded(const std::string& downloaded, const std::string& packaged,
                        const std::string& workingCopy, const char* store);
    // Runs the loads, and all of them again when one gave way to the packaged copy. The values the
    // loads take are counted together against the bound of the file (sqliteValueBound); a query run
    // later counts its own.
    template <class F>
    void loadAll(F&& loads) {
        _loading = true;
        sqliteReadAgainOnFallback(_fallbacks, [&] {
            _kept.restart(_bytes);
            loads();
        });
        _loading = false;
    }

    // Runs a query and builds one R per row into a map keyed by the first column (a repeated
    // number replaces the earlier row). False when the query does not prepare. Read again from the
    // packaged copy, the map holds only its rows.
    template <class R>
    bool loadRows(const char* sql, std::map<unsigned, R*>& rows) {
        return eachRow(
            sql,
            [&](const dbcol::Row& row) {
                R* record = dbcol::build<R>(row);
                auto& slot = rows[static_cast<unsigned>(record->no)];
                if (slot) slot->release();
                slot = record;
            },
            [&] { releaseRows(rows); });
    }
    // The same into a list of values, in query order.
    template <class R>
    bool loadList(const char* sql, std::vector<R>& list) {
        list.clear();
        return eachRow(
            sql,
            [&](const dbcol::Row& row) { list.push_back(std::make_from_tuple<R>(R::Columns::read(row))); },
            [&] { list.clear(); });
    }
    // The same into a map of values keyed by the record's `no` (a repeated number replaces).
    template <class R>
    bool loadValues(const char* sql, std::map<int, R>& rows) {
        rows.clear();
        return eachRow(
            sql,
            [&](const dbcol::Row& row) {
                R record = std::make_from_tuple<R>(R::Columns::read(row));
                rows[record.no] = record;
            },
            [&] { rows.clear(); });
    }
    // The first row into `out`; `out` stays as it was without a row. With `no` given, the query's
    // one parameter is bound to it.
    template <class R>
    bool loadFirst(const char* sql, R& out, const int* no = nullptr) {
        const R before = out;
        bool first = true;
        return eachRow(
            sql,
            [&](const dbcol::Row& row) {
                if (first) out = std::make_from_tuple<R>(R::Columns::read(row));
                first = false;
            },
            [&] {
                out = before;
                first = true;
            },
            no);
    }
    template <class R>
    static void releaseRows(std::map<unsigned, R*>& rows) {
        for (auto& entry : rows) entry.second->release();
        rows.clear();
    }
    template <class R>
    static R* find(const std::map<unsigned, R*>& rows, int no) {
        auto it = rows.find(static_cast<unsigned>(no));
        return it == rows.end() ? nullptr : it->second;
    }
    static std::string textOf(const std::map<unsigned, GCTextData*>& rows, int no);

private:
    // Each store is a database of the game's data.
    static constexpr size_t kMaxStoreBytes = engine::FileUtils::kMaxDataFileBytes;

    // Removes `workingCopy` and copies `source` there (an empty file when there is no source): the
    // path to read, `workingCopy`, or the source found by the search paths when it is there but the
    // copy cannot be written.
    static std::string installWorkingCopy(const std::string& source, const std::string& workingCopy);
    // Reads the file into a new in-memory database, as a file of outside origin (sqliteReadFile); an
    // empty path gives the empty database. A damaged file gives no connection ("DB ERROR").
    bool readIntoMemory(const std::string& path);

    // Each row of the query to onRow, its values counted (see loadAll); false when it does not
    // prepare or does not run to its end. A query that damages its copy (see openDownloaded) runs
    // again when the copy gave way to the packaged one, after `restart` has undone what onRow made of
    // the damaged copy's rows.
    template <class F, class Restart>
    bool eachRow(const char* sql, F&& onRow, Restart&& restart, const int* no = nullptr) {
        bool ended = false, again = false;
        sqliteReadAgainOnFallback(_fallbacks, [&] {
            if (again) restart();
            again = true;
            ended = false;
            if (!_db || sqlite3_prepare_v2(_db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
                finalizeStmt();
                notPrepared(sql);
                return;
            }
            if (no && sqlite3_bind_int(_stmt, 1, *no) != SQLITE_OK) {
                finalizeStmt();
                return;
            }
            SqliteValueCount run(sqliteValueBound(_bytes));
            SqliteValueCount& values = _loading ? _kept : run;
            const dbcol::Row row{_stmt, sqlite3_column_count(_stmt), &values};
            int result = SQLITE_DONE;
            while (!values.passed() && (result = sqlite3_step(_stmt)) == SQLITE_ROW) onRow(row);
            const std::string fault = sqliteReadFault(_db, result, values);
            const bool pastABound = values.passed() || sqlitePassedWorkBound(_db);
            ended = result == SQLITE_DONE && fault.empty();
            finalizeStmt();
            if (!fault.empty() && (pastABound || !_downloaded.empty())) takeAsDamaged(sql, fault);
        });
        return ended;
    }
    void finalizeStmt();
    // A statement that does not prepare on the downloaded copy but does on the packaged one: the
    // copy is damaged (takeAsDamaged). Otherwise nothing: the caller's log line says it.
    void notPrepared(const char* sql);
    // A query that found the database damaged as a whole (`fault` says how, after its statement):
    // past a bound on any copy, or failing on a downloaded one. It gives way to the packaged copy
    // when it has one (_fallbacks counts one more, and the query runs again); otherwise it is
    // dropped, and the loads after it find nothing.
    void takeAsDamaged(const char* sql, const std::string& fault);
    // The damaged download moved aside, with a log line.
    static void setAside(const std::string& downloaded, const char* store);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
    // Of openDownloaded: the downloaded file read, the packaged one and the working copy.
    std::string _downloaded, _packaged, _workingCopy;
    const char* _store = "";
    unsigned _fallbacks = 0;
    size_t _bytes = 0;  // the size of the file read
    SqliteValueCount _kept;
    bool _loading = false;
};
