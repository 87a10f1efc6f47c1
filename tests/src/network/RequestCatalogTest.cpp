// The whole catalogue of request rows: every class once, every script once and of the form
// "<module>_<action>.php" (the state check is "chk_service.php").
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

// Every module's header and REQUEST_MODULE_TABLES, generated from src/network/requests/*.def.
#include "RequestModules.inc"

namespace {

// "<digits>_<lower-case letters, digits and _>.php", or the server check "chk_service.php".
bool isScriptName(const std::string& s) {
    const std::string ext = ".php";
    if (s == "chk_service" + ext) return true;
    if (s.size() <= ext.size() || s.compare(s.size() - ext.size(), ext.size(), ext) != 0) return false;
    const std::string stem = s.substr(0, s.size() - ext.size());
    size_t i = 0;
    while (i < stem.size() && stem[i] >= '0' && stem[i] <= '9') ++i;
    if (i == 0 || i + 1 >= stem.size() || stem[i] != '_') return false;
    for (++i; i < stem.size(); ++i) {
        char c = stem[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

TEST(RequestCatalogTest, ScriptNameForm) {
    for (const char* good : {"1_login.php", "16_batch_harvest.php", "chk_service.php", "9_a1.php"})
        EXPECT_TRUE(isScriptName(good)) << good;
    for (const char* bad :
         {"login.php", "_x.php", "1_.php", "1_Login.php", "1_login.PHP", "1_login", "1-x.php"})
        EXPECT_FALSE(isScriptName(bad)) << bad;
}

TEST(RequestCatalogTest, EveryRowHasAUniqueClassAndScript) {
    std::vector<request::RowInfo> rows;
#define ADD_MODULE_ROWS(table) rows.insert(rows.end(), std::begin(table), std::end(table));
    REQUEST_MODULE_TABLES(ADD_MODULE_ROWS)
#undef ADD_MODULE_ROWS
    std::set<std::string> names, scripts;
    for (const auto& r : rows) {
        EXPECT_TRUE(names.insert(r.name).second) << "class twice: " << r.name;
        EXPECT_TRUE(scripts.insert(r.script).second) << "script twice: " << r.script;
        EXPECT_TRUE(isScriptName(r.script)) << r.script;
    }
    EXPECT_EQ(rows.size(), 162u) << "the whole catalogue";
}

}  // namespace
