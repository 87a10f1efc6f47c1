// A data file copied into the writable folder and opened as a private in-memory SQLite database.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

struct sqlite3;
struct sqlite3_stmt;

class DB : public engine::Ref {
public:
    DB();
    ~DB() override;

    // Copies the file at `path` into the writable folder (deleting an old copy first when
    // `replace`), then moves the copy's whole content into ":memory:". False (after an assertion
    // log) when the copy, the open or the transfer fails; the database is then empty.
    virtual bool init(const std::string& path, bool replace);

    // Byte copy through the engine's file utilities; false when the source is missing or empty, or
    // the destination cannot be written.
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

    sqlite3* _connection = nullptr;      // the in-memory database; null until init
    sqlite3_stmt* _statement = nullptr;  // the most recent query's statement (one slot)
};
