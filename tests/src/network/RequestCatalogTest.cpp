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
#include "network/requests/GlOptionRequests.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/InappRequests.h"
#include "network/requests/ItemRequests.h"
#include "network/requests/JpDinnerEventRequests.h"
#include "network/requests/JpEventRequests.h"
#include "network/requests/JpGachaRequests.h"
#include "network/requests/JpQuestEventRequests.h"
#include "network/requests/PlacementRequests.h"
#include "network/requests/PromoRequests.h"
#include "network/requests/ShopRequests.h"
#include "network/requests/SocialRequests.h"

namespace {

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
    const std::regex form("([0-9]+_[a-z0-9_]+|chk_service)\\.php");
    std::set<std::string> names, scripts;
    for (const auto& r : rows) {
        EXPECT_TRUE(names.insert(r.name).second) << "class twice: " << r.name;
        EXPECT_TRUE(scripts.insert(r.script).second) << "script twice: " << r.script;
        EXPECT_TRUE(std::regex_match(r.script, form)) << r.script;
    }
    EXPECT_EQ(rows.size(), 162u) << "the whole catalogue";
}

}  // namespace
