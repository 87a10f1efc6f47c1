// Whole-database copies between SQLite connections (the online backup), and the write-back of an
// in-memory database to its file that never leaves a half-written file in place.
#pragma once

#include <sqlite3.h>

#include <string>

// Copies every page of `from` into `to`; true when the copy finished.
bool sqliteCopyDatabase(sqlite3* to, sqlite3* from);

// Writes `memory` to path + ".tmp" and renames it over `path`; on any failure the old file stays
// whole and the temporary file is removed.
bool sqliteWriteBack(sqlite3* memory, const std::string& path);
