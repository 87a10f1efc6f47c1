// Shared set-up of the player-state and manager tests: a private writable folder, an empty settings
// store, a small static data file, fresh singletons and a fixed clock.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gametest {

// The process's temporary writable folder (ends with "/"), emptied by every reset.
const std::string& writableDir();

// Forgets every singleton of the player model and the managers, empties the settings store and the
// journals, fixes the clock at the given Unix time and writes the static data file built from the
// given SQL (run after the standard tables are created).
void resetState(int64_t clockNow = 1700000000, const std::string& extraSql = std::string());

// Runs SQL on the static data file and reloads the static data.
void execDataSql(const std::string& sql);

std::vector<std::string> journal(const std::string& channel);

}  // namespace gametest
