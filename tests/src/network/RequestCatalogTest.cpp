// The whole catalogue of request rows: every class once, every script once and of the form
// "<module>_<action>.php" (the state check is "chk_service.php").
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "network/requests/LoginRequests.h"
#include "network/requests/MissionRequests.h"
#include "network/requests/SaleRequests.h"

namespace {

TEST(RequestCatalogTest, EveryRowHasAUniqueClassAndScript) {
    std::vector<request::RowInfo> rows;
    for (const auto& r : kLoginRequestRows) rows.push_back(r);
    for (const auto& r : kMissionRequestRows) rows.push_back(r);
    for (const auto& r : kSaleRequestRows) rows.push_back(r);
    const std::regex form("([0-9]+_[a-z0-9_]+|chk_service)\\.php");
    std::set<std::string> names, scripts;
    for (const auto& r : rows) {
        EXPECT_TRUE(names.insert(r.name).second) << "class twice: " << r.name;
        EXPECT_TRUE(scripts.insert(r.script).second) << "script twice: " << r.script;
        EXPECT_TRUE(std::regex_match(r.script, form)) << r.script;
    }
    EXPECT_EQ(rows.size(), 6u + 16u + 12u);
}

}  // namespace
