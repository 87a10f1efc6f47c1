// A data file copied into the writable folder and opened as a private in-memory SQLite database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/util/SqliteFile.h"
#include "engine/Ref.h"

struct sqlite3;
struct sqlite3_stmt;

class DB : public engine::Ref {
public:
    DB();
    ~DB() override;

    // Copies the file at `path` into the writable folder (through a temporary file, so a failed
    // copy leaves the old one whole), then reads the copy's bytes (at most
    // FileUtils::kMaxDataFileBytes) into an in-memory database of outside origin and checks its
    // structure. When the copy cannot be written (a read-only or full folder) the file
    // is read where it is, with one log line saying so. A file that is missing or empty, or cannot
    // be opened or transferred, or that is corrupt, is refused with a log naming it and why;
    // `fallback` (when given) is then loaded the same way. A file whose check passes its bound of
    // work, when it has a fallback, is also moved aside, so that the next launch reads the fallback
    // at once. A read a stop signal ended is refused without a
    // fallback: the run is ending. False when nothing could be loaded; the database is then empty.
    // `replace` is kept for the callers: the copy always replaces the old one once it is whole.
    // `accept` (when given) is asked, once `path` is loaded, whether the content is the file it
    // should be; refused (with the reason in its argument), `path` gives way to `fallback` as a
    // corrupt file does. It is asked nothing when there is no other file to fall back on.
    virtual bool init(const std::string& path, bool replace, const std::string& fallback = std::string(),
                      const std::function<bool(std::string& why)>& accept = nullptr);

    // Copy through FileManager; false (after an assertion log) when the source is missing, empty or
    // unreadable, or the destination cannot be written; the destination is then left as it was.
    bool copyFile(const std::string& source, const std::string& destination);

    // First column of every row of one SELECT, in row order; empty after an assertion log when the
    // statement does not prepare. A query that a downloaded file fails (see stepEnded and
    // notPrepared) takes the file as damaged and runs again on the fallback; its values are counted
    // for this run alone.
    std::vector<int> getDataNoList(const std::string& sql);
    // First and second column of every row, flattened (two entries per row).
    std::vector<int> getDataNoList2(const std::string& sql);

protected:
    // Finalizes the statement in the slot and prepares `sql` into it; on failure logs an assertion
    // naming `function` (with `path` as the source) and leaves the slot empty.
    bool prepareStatement(const std::string& sql, const char* path, const char* function, int line);
    void finalizeStatement();
    void close();
    // Replaces the in-memory database with a new empty one.
    void reopenEmpty();
    // After a query's last step, or the row at which `values` passed their bound: true when it ran
    // to its end. One past its bound of work or of values takes the file loaded as damaged as a whole
    // (logged): moved aside and replaced by the fallback when it has one (fallbacks() then counts one
    // more), otherwise by the empty database. Any other failure of a step (out of memory, a corrupt
    // page) does the same on a file that has a fallback; on the fallback itself it is only false (the
    // caller logs it). One a stop signal ended is only false.
    bool stepEnded(int result, const char* sql, const SqliteValueCount& values);
    // After `sql` failed to prepare on the file loaded (a table or a column it lacks): a file with a
    // fallback that takes the statement is damaged as stepEnded says; a statement the fallback does
    // not take either is no fault of the file, and only the caller's log line says it.
    void notPrepared(const char* sql);
    // The count of the values the tables read from the file keep, restarted for each file loaded.
    SqliteValueCount& valuesKept() { return _kept; }
    // A count for one run of a query that keeps nothing, with the bound of the file loaded.
    SqliteValueCount valuesOfARun() const { return SqliteValueCount(sqliteValueBound(_bytes)); }
    // How many times a damaged file gave way to the fallback since init: a reader that sees it change
    // across its reads reads again (sqliteReadAgainOnFallback).
    const unsigned& fallbacks() const { return _fallbacks; }

    sqlite3* _connection = nullptr;      // the in-memory database; null until init
    sqlite3_stmt* _statement = nullptr;  // the most recent query's statement (one slot)

private:
    enum class Loaded { Yes, Refused, PastWorkBound, Stopped };
    // One source into the in-memory database; the reason in `why` when it is not loaded.
    Loaded load(const std::string& path, std::string& why);
    // A damaged `path` with a fallback moved aside, with a log line.
    void setAside(const std::string& path);
    bool canFallBack() const { return !_source.empty() && !_fallback.empty() && _source != _fallback; }
    // The file loaded is damaged (`what` says how, after its statement): logged, moved aside and
    // replaced by the fallback when it has one, otherwise by the empty database.
    void takeAsDamaged(const std::string& what);
    // The first `perRow` columns of every row of `sql`, flattened; `function` and `line` name the
    // caller in the assertion line of a statement that does not prepare.
    std::vector<int> numbersOf(const std::string& sql, int perRow, const char* function, int line);

    std::string _source;    // the file loaded; empty when none is
    std::string _fallback;  // the file that serves when the source is refused; empty when none
    unsigned _fallbacks = 0;
    size_t _bytes = 0;  // the size of the file loaded
    SqliteValueCount _kept;
};
