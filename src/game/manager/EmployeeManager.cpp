/*
 * Reads the default costume number once, at init, from the static data.
 */
#include "game/manager/EmployeeManager.h"

#include <cstdio>
#include <vector>

#include "db/DataDB.h"
#include "engine/Log.h"

bool EmployeeManager::init() {
    char sql[96];
    snprintf(sql, sizeof(sql), "SELECT no FROM t_costume WHERE is_default=%d ORDER BY no", 1);
    std::vector<int> numbers = DataDB::getInstance()->getDataNoList(sql);
    if (!GAME_ASSERT(!numbers.empty(), "no default costume")) {
        _defaultEmployeeNo = 0;
        return true;
    }
    // The query sorts ascending: with 7 and 3 marked default, 3 is kept.
    _defaultEmployeeNo = numbers.front();
    return true;
}
