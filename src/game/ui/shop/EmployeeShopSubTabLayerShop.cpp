/*
 * Connects a shop product list to the list frame and to the sort and filter managers. The first
 * onEnter picks the sub-tab's query and builds the cells from it, and later ones only refresh
 * them.
 */
#include "game/ui/shop/EmployeeShopSubTabLayerShop.h"

#include "base/util/StringUtil.h"
#include "engine/Log.h"

using namespace engine;

namespace {
struct SubTabQuery {
    int subTab;
    const char* sql;
};
// A sub-tab needs a row here to show products; the number is both the lookup key and the value put
// into the query.
constexpr SubTabQuery kQueries[] = {
    {20201, "SELECT product_no FROM t_shop_costume WHERE category_2=%d ORDER BY show_order"},
    {12305, "SELECT product_no FROM t_shop_area WHERE category_2=%d ORDER BY show_order"},
};
}  // namespace

EmployeeShopSubTabLayerShop* EmployeeShopSubTabLayerShop::create(int subTab, const ccMenuCallback& onCell) {
    return createWithInit<EmployeeShopSubTabLayerShop>(subTab, onCell);
}

EmployeeShopSubTabLayerShop::EmployeeShopSubTabLayerShop() {
    ShopSortManager::getInstance()->attach(this);
    ShopFilterManager::getInstance()->attach(this);
}

EmployeeShopSubTabLayerShop::~EmployeeShopSubTabLayerShop() {
    ShopSortManager::getInstance()->detach(this);
    ShopFilterManager::getInstance()->detach(this);
}

bool EmployeeShopSubTabLayerShop::init(int subTab, const ccMenuCallback& onCell) {
    if (!EmployeeShopSubTabLayer::init(subTab)) return false;
    // The list needs the frame and cell callback before onEnter builds it.
    _list.attach(&_frame, onCell);
    return true;
}

std::string EmployeeShopSubTabLayerShop::queryOf(int subTab) {
    // For 12305 the result selects from t_shop_area with category_2=12305.
    for (const SubTabQuery& q : kQueries)
        if (q.subTab == subTab) return fmtStr(q.sql, subTab);
    return std::string();
}

void EmployeeShopSubTabLayerShop::onEnter() {
    EmployeeShopSubTabLayer::onEnter();
    if (_list.isBuilt()) {
        _list.refreshCells();
    } else {
        // A sub-tab without a query stays empty.
        const std::string sql = queryOf(getCategory2No());
        GAME_ASSERT(!sql.empty(), "no query for this sub-tab");
        if (!sql.empty()) _list.build(sql, false);
    }
    _frame.updateInfo();
}
