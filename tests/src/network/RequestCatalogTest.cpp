// The whole catalogue of request rows: every class once, every script once and of the form
// "<module>_<action>.php" (the state check is "chk_service.php").
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "network/requests/GlOptionRequests.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/InappRequests.h"
#include "network/requests/ItemRequests.h"
#include "network/requests/JpDinnerEventRequests.h"
#include "network/requests/JpEventRequests.h"
#include "network/requests/JpGachaRequests.h"
#include "network/requests/JpQuestEventRequests.h"
#include "network/requests/LoginRequests.h"
#include "network/requests/MissionRequests.h"
#include "network/requests/PlacementRequests.h"
#include "network/requests/PromoRequests.h"
#include "network/requests/SaleRequests.h"
#include "network/requests/ShopRequests.h"
#include "network/requests/SocialRequests.h"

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
    for (const auto& r : kLoginRequestRows) rows.push_back(r);
    for (const auto& r : kMissionRequestRows) rows.push_back(r);
    for (const auto& r : kSaleRequestRows) rows.push_back(r);
    for (const auto& r : kSocialRequestRows) rows.push_back(r);
    for (const auto& r : kPlacementRequestRows) rows.push_back(r);
    for (const auto& r : kItemRequestRows) rows.push_back(r);
    for (const auto& r : kShopRequestRows) rows.push_back(r);
    for (const auto& r : kHelpRequestRows) rows.push_back(r);
    for (const auto& r : kInappRequestRows) rows.push_back(r);
    for (const auto& r : kPromoRequestRows) rows.push_back(r);
    for (const auto& r : kGlOptionRequestRows) rows.push_back(r);
    for (const auto& r : kJpQuestEventRequestRows) rows.push_back(r);
    for (const auto& r : kJpDinnerEventRequestRows) rows.push_back(r);
    for (const auto& r : kJpEventRequestRows) rows.push_back(r);
    for (const auto& r : kJpGachaRequestRows) rows.push_back(r);
    std::set<std::string> names, scripts;
    for (const auto& r : rows) {
        EXPECT_TRUE(names.insert(r.name).second) << "class twice: " << r.name;
        EXPECT_TRUE(scripts.insert(r.script).second) << "script twice: " << r.script;
        EXPECT_TRUE(isScriptName(r.script)) << r.script;
    }
    EXPECT_EQ(rows.size(), 162u) << "the whole catalogue";
}

}  // namespace
