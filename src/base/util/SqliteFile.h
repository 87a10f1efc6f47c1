// Whole-database copies between SQLite connections (the online backup), and the write-back of an
// in-memory database to its file that never leaves a half-written file in place.
#pragma once

#include <sqlite3.h>

#include <string>

// Copies every page of `from` into `to`; true when the copy finished.
bool sqliteCopyDatabase(sqlite3* to, sqlite3* from);

// Opens the file at `path` (creating it when absent), runs `createSql` on it and copies it into a
// new in-memory database in *memory (an empty one when the file cannot be read). True when the
// file was read.
bool sqliteOpenIntoMemory(const std::string& path, const char* createSql, sqlite3** memory);

// Prepares count statements of `sql` on `db` into `statements` (null where one fails); true when
// all were prepared.
bool sqlitePrepareAll(sqlite3* db, const char* const* sql, sqlite3_stmt** statements, int count);

// Writes `memory` to path + ".tmp" and renames it over `path`; on any failure the old file stays
// whole and the temporary file is removed.
bool sqliteWriteBack(sqlite3* memory, const std::string& path);
