// A data file copied into the writable folder and opened as a private in-memory SQLite database.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // statement does not prepare. A query past its bound of work takes the file as damaged (see
    // stepEnded) and runs again on the fallback.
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
    // After a query's last step: true when it ran to its end. One stopped past its bound of work
    // takes the file loaded as damaged as a whole (logged): moved aside and replaced by the fallback
    // when it has one (fallbacks() then counts one more), otherwise by the empty database. One a stop
    // signal ended is only false.
    bool stepEnded(int result, const char* sql);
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
    // The first `perRow` columns of every row of `sql`, flattened; `function` and `line` name the
    // caller in the assertion line of a statement that does not prepare.
    std::vector<int> numbersOf(const std::string& sql, int perRow, const char* function, int line);

    std::string _source;    // the file loaded; empty when none is
    std::string _fallback;  // the file that serves when the source is refused; empty when none
    unsigned _fallbacks = 0;
};
