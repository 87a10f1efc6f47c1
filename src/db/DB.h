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
    // `fallback` (when given) is then loaded the same way. False when nothing could be loaded; the
    // database is then empty. `replace` is kept for the callers: the copy always replaces the old
    // one once it is whole.
    // `accept` (when given) is asked, once `path` is loaded, whether the content is the file it
    // should be; refused (with the reason in its argument), `path` gives way to `fallback` as a
    // corrupt file does. It is asked nothing when there is no other file to fall back on.
    virtual bool init(const std::string& path, bool replace, const std::string& fallback = std::string(),
                      const std::function<bool(std::string& why)>& accept = nullptr);

    // Copy through FileManager; false (after an assertion log) when the source is missing, empty or
    // unreadable, or the destination cannot be written; the destination is then left as it was.
    bool copyFile(const std::string& source, const std::string& destination);

    // First column of every row of one SELECT, in row order; empty after an assertion log when the
    // statement does not prepare.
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
    // takes the data file as damaged (logged): the database becomes the empty one.
    bool stepEnded(int result, const char* sql);
    // One source into the in-memory database; false with the reason in `why`.
    bool load(const std::string& path, std::string& why);

    sqlite3* _connection = nullptr;      // the in-memory database; null until init
    sqlite3_stmt* _statement = nullptr;  // the most recent query's statement (one slot)
};
