// Records of objects, enchants, foods and goods, products, in-app products, shops and packages.
#include "DataFileFixture.h"
#include "db/DataDB.h"

namespace {

// The tests install rows, open a DataDB over them in load and compare what the getters return.
// propertyRow and product write the long INSERT statements, so that a test names only the columns
// it cares about. _db holds the database until TearDown releases it.
class GoodsRecordsTest : public dbtest::DataFileTest {
protected:
    // The database reads the rows during initForLocale, so they must be in place by then. One call
    // per test is expected: a second would overwrite _db and lose the first object.
    DataDB* load(const std::string& sql, int locale = 1) {
        installData(sql);
        _db = new DataDB();
        EXPECT_TRUE(_db->initForLocale(locale));
        return _db;
    }
    void TearDown() override {
        if (_db) _db->release();
        dbtest::DataFileTest::TearDown();
    }
    // Builds one complete t_object_property statement from the few values a test varies. The
    // closing semicolon lets callers append several results to one another or to other SQL.
    static std::string propertyRow(int no, int type, int fixedType, int isSell, int isCollision,
                                   int foodTime) {
        // 46 columns: no, name, type, then 43 more; column 7 is_sell, 16 fixed type, 21 is_collision, 36 food
        // time.
        std::vector<std::string> c(46, "0");
        // The values are pasted into the SQL as they are, so a text has to bring its own quotes,
        // as 'prop' does, while NULL is left bare to be read as a real null.
        c[0] = std::to_string(no);
        c[1] = "'prop'";
        c[2] = std::to_string(type);
        c[7] = std::to_string(isSell);
        c[16] = std::to_string(fixedType);
        c[21] = std::to_string(isCollision);
        c[24] = "NULL";
        c[36] = std::to_string(foodTime);
        // The last column is the area number, which is why getAreaNo answers 2 for a property made
        // here.
        c[45] = "2";
        std::string row;
        // The row is empty only before the first value, so the comma goes between values and never
        // in front. This relies on the first value, the number, not being an empty text.
        for (auto& v : c) row += (row.empty() ? "" : ", ") + v;
        return "INSERT INTO t_object_property VALUES (" + row + ");";
    }
    DataDB* _db = nullptr;
};

// An object points to its property by the second column: object 30011 leads to property 3001.
// Looking up a property by object number therefore takes two steps, first the object and then the
// property it names.
TEST_F(GoodsRecordsTest, ObjectAndItsPropertyByObjectNumber) {
    DataDB* db =
        load("INSERT INTO t_object VALUES (30011, 3001, 'icon/o.png', 'anim/o.ExportJson', 'null', 4, 0);" +
             propertyRow(3001, 51, 3, 1, 0, 7200));
    ObjectPropertyData* p = db->getObjectPropertyDataByObjectNo(30011);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getNo(), 3001);
    EXPECT_EQ(p->getAreaNo(), 2);
    // Column 24 is NULL in the built row and is read as empty text.
    EXPECT_EQ(p->getInfoDesc(), "");
    EXPECT_TRUE(p->getIsSellEnable());
    ObjectData* o = db->getObjectData(30011);
    EXPECT_EQ(o->getBuyParticleNo(), 4);
    EXPECT_EQ(o->getSoundFullPath(), "");
    // Replacing the image path must leave the icon path alone; the icon is still built from its
    // own column.
    o->setImageFullPath("placeholder.ExportJson");
    EXPECT_EQ(o->getImageFullPath(), "placeholder.ExportJson");
    EXPECT_EQ(o->getIconFullPath(), "download/files/gm/icon/o.png");
    clearLog();
    // With no object the search ends at the first step, so the assert line comes from
    // getObjectData and the property step is not reached with a made-up number.
    EXPECT_EQ(db->getObjectPropertyDataByObjectNo(1), nullptr);
    EXPECT_EQ(countAsserts("function:getObjectData"), 1);
}

// The three numbers go into the row; the three flags and accept are the answers expected back.
// batch and overlap go with type, outer with fixedType, and accept with foodTime.
struct PropertyCase {
    int type, fixedType, foodTime;
    bool outer, overlap, batch;
    int accept;
};

// Outer is true for the fixed types 9, 11 and 12 and false for 1, 8 and 13, so both sides of the
// range are covered. Of the types listed, only 76 forbids overlapping, and only 74, 75 and 79
// allow batch work.
TEST_F(GoodsRecordsTest, PropertyRulesByTypeFixedTypeAndCookingTime) {
    const PropertyCase cases[] = {
        {82, 8, 7200, false, true, false, 2},  {74, 9, 3599, true, true, true, 0},
        {37, 12, 5400, true, true, false, 1},  {76, 13, 0, false, false, false, 0},
        {75, 1, 86400, false, true, true, 24}, {79, 11, 90000, true, true, true, 25},
    };
    std::string sql;
    // Case i becomes property 100 + i, which lets the second loop find its expected values again.
    // Both loops count to 6, so a new case needs both limits raised.
    for (int i = 0; i < 6; ++i)
        sql += propertyRow(100 + i, cases[i].type, cases[i].fixedType, 0, 0, cases[i].foodTime);
    DataDB* db = load(sql);
    for (int i = 0; i < 6; ++i) {
        ObjectPropertyData* p = db->getObjectPropertyData(100 + i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->isOuter(), cases[i].outer) << "fixed type " << cases[i].fixedType;
        EXPECT_EQ(p->isOverlapEnable(), cases[i].overlap) << "type " << cases[i].type;
        EXPECT_EQ(p->isBatchEnable(), cases[i].batch) << "type " << cases[i].type;
        // Closeness is the cooking time in whole hours, rounded down: 3599 s gives 0, 5400 s gives
        // 1 and 90000 s gives 25, so there is no limit at one day. A rejection costs exactly what
        // an acceptance earns.
        EXPECT_EQ(p->getAlbaClosenessAccept(), cases[i].accept) << cases[i].foodTime << " s";
        EXPECT_EQ(p->getAlbaClosenessReject(), -cases[i].accept);
    }
}

TEST_F(GoodsRecordsTest, CookRecipeDropListAndPricesByIndex) {
    // The recipe row carries five price triples in a row, from 2, 0, 100 to 10, 5, 1, with the
    // fourth left at zero. It ends with the four drop slots 0, 12, -1 and 7.
    DataDB* db = load(
        "INSERT INTO t_object_food VALUES (3001, 11, 5, 600, 20, 1, 300, 40, 8, 2, 2, 0, 100, 8, 101, 3, 8, "
        "102, 1, 0, 0, 0, 10, 5, 1, 0, 12, -1, 7);"
        "INSERT INTO t_object_ingredient VALUES (1101, 21, 10, 2, 60, 1);"
        "INSERT INTO t_object_install_requirement VALUES (3001, 2, 0, 100, 4, 0, 2, 0, 0, 0);"
        "INSERT INTO t_object_touch_reward VALUES (3101, 3600, 'icon/touch.png')");
    ObjectCookData* c = db->getObjectCookData(3001);
    ASSERT_NE(c, nullptr);
    // Slots holding 0 or -1 are dropped and the others keep their order, so the list can be
    // shorter than four.
    EXPECT_EQ(c->getDropItemNoList(), (std::vector<int>{12, 7}));
    EXPECT_TRUE(c->getIsAlba());
    EXPECT_EQ(c->getEmployeeAnimType(), 2);
    // The index counts from 0 while the getter names count from 1. Equal addresses show that both
    // give the same stored price and not a copy.
    EXPECT_EQ(&c->getCostInfo(0), &c->getCostInfo1());
    EXPECT_EQ(c->getCostInfo(1).no, 101);
    EXPECT_EQ(c->getCostInfo(4).type, 10);
    for (int bad : {5, -1}) {
        // The valid indexes are 0 to 4. Outside them the function returns the shared ZERO, so the
        // reference is valid and has type 0, and callers need no range check of their own.
        EXPECT_EQ(&c->getCostInfo(bad), &CostInfo::ZERO);
        EXPECT_EQ(c->getCostInfo(bad).type, 0);
    }
    EXPECT_EQ(db->getObjectIngredientData(1101)->getUnitProduceTime(), 60);
    EXPECT_EQ(db->getObjectInstallRequireData(3001)->getCostInfo2().type, 4);
    EXPECT_EQ(db->getObjectTouchRewardData(3101)->getDelayTimeSec(), 3600);
    EXPECT_EQ(db->getObjectTouchRewardData(3101)->getIconFullPath(), "download/files/gm/icon/touch.png");
}

TEST_F(GoodsRecordsTest, EnchantAdRewardAndParticleRecords) {
    // The enchant row has two price triples, 2,0,100 and 4,0,3, before the reward 2,0,500. Price
    // and reward share type 2, so only the count shows that the reward was read from the right
    // place.
    DataDB* db = load(
        "INSERT INTO t_object_enchant VALUES (30011, 'step', 2, 2,0,100, 4,0,3, 2,0,500, 35, 'ok', 'before', "
        "'after', 'icon/e.png', 6);"
        "INSERT INTO t_object_ad_reward VALUES (2, 1800, 4, 0, 3);"
        "INSERT INTO t_particle VALUES (4, NULL), (5, 'particle/buy.plist')",
        4);
    ObjectEnchantData* e = db->getObjectEnchantData(30011);
    ASSERT_NE(e, nullptr);
    // This question takes no number: it asks about the enchant table as a whole.
    EXPECT_TRUE(db->isObjectEnchantExist());
    EXPECT_EQ(e->getRewardInfo().type, 2);
    EXPECT_EQ(e->getRewardInfo().count, 500);
    EXPECT_EQ(e->getSuccessProbability(), 35);
    // Only the "after" text may change; the "before" text is checked next to it.
    e->setAbilityAfter("better");
    EXPECT_EQ(e->getAbilityAfter(), "better");
    EXPECT_EQ(e->getAbilityBefore(), "before");
    EXPECT_EQ(e->getSuccessDesc(), "ok");
    EXPECT_EQ(e->getGroupNo(), 6);
    EXPECT_EQ(db->getObjectAdRewardData(2)->getRewardInfo().type, 4);
    EXPECT_EQ(db->getParticleDBData(4)->getFullPath(), "");
    // The path is asked for twice on purpose. An empty stored path counts as not yet resolved, so
    // the second call goes through the work again and must not turn the NULL into a prefix.
    EXPECT_EQ(db->getParticleDBData(4)->getFullPath(), "");
    EXPECT_EQ(db->getParticleDBData(5)->getFullPath(), "download/files/gm/particle/buy.plist");
}

TEST_F(GoodsRecordsTest, FoodsIngredientsItemsAndGiftBoxes) {
    DataDB* db = load(
        "INSERT INTO t_food VALUES (11, 'burger', 2, 61, 30, NULL, 'icon/k.png', 'icon/ke.png', 0);"
        "INSERT INTO t_ingredient VALUES (1, 'a', 1, 5, 'i/1.png', 1, 3, -1), (2, 'b', 1, 5, '', 1, 1, 2),"
        " (3, 'c', 1, 5, '', 1, 2, 0), (4, 'd', 1, 5, '', 1, 4, 1), (5, 'e', 1, 5, '', 1, 5, 1);"
        "INSERT INTO t_item VALUES (8, 'ticket', 3, 0, 13, 7, 1, 'i/t.png');"
        "INSERT INTO t_giftbox VALUES (2, 'box', 'i/box.png')");
    FoodData* f = db->getFoodData(11);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getIconFullPath(), "");
    // The second call repeats the search for the missing icon and has to end with the same empty
    // text.
    EXPECT_EQ(f->getIconFullPath(), "");
    f->setIconFullPathKeepStand("x.png");
    EXPECT_EQ(f->getIconFullPathKeepStand(), "x.png");
    EXPECT_EQ(f->getIconFullPathKeepStandEmpty(), "download/files/gm/icon/ke.png");
    EXPECT_EQ(f->getObjectTypeKeepStand(), 61);
    // The show flag is the last column. -1 means hidden, although a plain test for non-zero would
    // take it as true, and 2 means shown.
    EXPECT_FALSE(db->getIngredientData(1)->getIsShow());
    EXPECT_TRUE(db->getIngredientData(2)->getIsShow());
    // The total counts the loaded rows, hidden ones included: ingredient 1 is not shown and is
    // still one of the five.
    EXPECT_EQ(db->getIngredientTotal(), 5);
    ItemData* item = db->getItemData(8);
    EXPECT_FALSE(item->getIsPurchase());
    // The price is the triple 13, 7, 1 that follows the purchase flag.
    EXPECT_EQ(item->getCostInfo().type, 13);
    EXPECT_EQ(item->getCostInfo().no, 7);
    EXPECT_EQ(item->getCostInfo().count, 1);
    clearLog();
    EXPECT_EQ(db->getGiftboxData(3), nullptr);
    EXPECT_EQ(countAsserts("function:getGiftboxData"), 1);
}

// Writes one product row for whichever table is named. The fixed part fills columns 0 to 23, the
// layout the product tables share; extra adds column 24 and has to bring its own comma, as in ",
// 55". The returned string is a copy, so the local buffer may go out of scope.
std::string product(const char* table, int no, int unlock, int updateOrder, int costOrder,
                    const char* extra = "") {
    char buf[512];
    // The number is passed twice, once as the key and once for the name "p%d". A statement longer
    // than the buffer would be cut off and fail as SQL, so a long extra needs a larger buffer.
    snprintf(buf, sizeof buf,
             "INSERT INTO %s VALUES (%d, 'p%d', 7, 1, -1, 1, 0, 2, 0, 100, 7, 30011, 1, %d, 0, 'd', '1', "
             "'2', '3', "
             "'icon/p.png', 1, 'new', %d, %d%s);",
             table, no, no, unlock, updateOrder, costOrder, extra);
    return buf;
}

// Column 24 means something different in each table. For objects it is the theme, for event
// packages the highest unlock level, for items it is ignored, and the in-app table has none. Where
// no highest level is read the record uses 999, and where no theme is read it uses 0.
TEST_F(GoodsRecordsTest, ProductsReadColumnTwentyFourOnlyWhereTheTableHasIt) {
    DataDB* db =
        load(product("t_product_item", 1, 1, 0, 0, ", 55") + product("t_product_object", 2, 1, 0, 0, ", 3") +
             product("t_product_package_event", 3, 1, 0, 0, ", 40") + product("t_product_iap", 4, 1, 0, 0) +
             product("t_product_item", 9, 1, 0, 0, ", 0") + product("t_product_object", 9, 5, 0, 0, ", 8"));
    ASSERT_NE(db->getProductData(1), nullptr);
    // The item row holds 55 in column 24, and neither getter may return it.
    EXPECT_EQ(db->getProductData(1)->getMaxUnlockLevel(), 999);
    EXPECT_EQ(db->getProductData(1)->getThemaNo(), 0);
    EXPECT_EQ(db->getProductData(2)->getThemaNo(), 3);
    EXPECT_EQ(db->getProductData(2)->getMaxUnlockLevel(), 999);
    EXPECT_EQ(db->getProductData(3)->getMaxUnlockLevel(), 40);
    EXPECT_EQ(db->getProductData(3)->getThemaNo(), 0);
    EXPECT_EQ(db->getProductData(4)->getMaxUnlockLevel(), 999);
    EXPECT_FALSE(db->getProductData(4)->getIsPurchase()) << "column 4 holds -1";
    EXPECT_EQ(db->getProductData(4)->getRewardInfo().no, 30011);
    EXPECT_EQ(db->getProductData(4)->getInfoNum3(), "3");
    // Number 9 exists in both tables with unlock levels 1 and 5. Products share one set of
    // numbers, so the table read later replaces the earlier record.
    EXPECT_EQ(db->getProductData(9)->getUnlockLevel(), 5) << "the object table loads after the item table";
}

TEST_F(GoodsRecordsTest, ProductOrderings) {
    // Each product has its own rank in each order: update orders 5, 9, 7, unlock levels 10, 30, 20
    // and cost orders 300, 100, 200 for the numbers 1, 2, 3.
    DataDB* db = load(product("t_product_iap", 1, 10, 5, 300) + product("t_product_iap", 2, 30, 9, 100) +
                      product("t_product_iap", 3, 20, 7, 200));
    std::vector<int> list = {1, 2, 3};
    // The sorts rearrange the caller's list in place, so each call starts from the order the
    // previous one left. Newest first means the highest update order first: 9, 7, 5 gives 2, 3, 1.
    db->productSortNew(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    db->productSortOld(list);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    db->productSortLevelHigh(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    db->productSortLevelLow(list);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    db->productSortPriceHigh(list);
    // Prices are compared by the cost order column; the price count is 100 in all three rows and
    // could not separate them.
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    db->productSortPriceLow(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    std::vector<int> withMissing = {77, 1, 2};
    // 77 starts at the front and has to move behind both real products, so a list with an unknown
    // number can still be sorted.
    db->productSortNew(withMissing);
    EXPECT_EQ(withMissing, (std::vector<int>{2, 1, 77})) << "a number without a product sorts lowest";
    // Lists of no and of one element have nothing to compare and must come back unchanged.
    std::vector<int> empty, one = {3};
    db->productSortPriceLow(empty);
    db->productSortPriceLow(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, (std::vector<int>{3}));
}

TEST_F(GoodsRecordsTest, InappRecordsAndTheReverseSearchByGoogleIdentifier) {
    // Rows 1 and 4 share an identifier, and row 3 has none. Row 4 also holds -1 in the floating
    // price flag.
    DataDB* db = load(
        "INSERT INTO t_iap VALUES (1, 501, 'gem_small', 'apple.gem', 1099, 999, 'USD', 'USD', '$', '$', 1, "
        "0),"
        " (4, 502, 'gem_small', '', 500, 500, 'KRW', 'KRW', 'W', 'W', -1, 1),"
        " (2, 503, 'gem_large', '', 100, 100, NULL, NULL, NULL, NULL, 0, 0),"
        " (3, 504, NULL, 'apple.only', 1, 1, '', '', '', '', 0, 0)");
    // The search needs the whole text in the same case, and it answers 0 when nothing matches.
    EXPECT_EQ(db->getInappNoByPid("gem_small"), 4) << "the highest matching number";
    EXPECT_EQ(db->getInappNoByPid("GEM_SMALL"), 0);
    EXPECT_EQ(db->getInappNoByPid("gem"), 0) << "a prefix does not match";
    EXPECT_EQ(db->getInappNoByPid("apple.gem"), 0) << "Apple identifiers are never compared";
    // Row 3 therefore matches an empty search text, so a caller holding no identifier gets record
    // 3 and not 0.
    EXPECT_EQ(db->getInappNoByPid(""), 3) << "a NULL identifier is the empty text";
    InappData* a = db->getInappData(1);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isFloatCost());
    // The row holds two prices, 1099 and 999; getCost returns the first.
    EXPECT_EQ(a->getCost(), 1099);
    EXPECT_EQ(a->getPid(), "gem_small");
    EXPECT_EQ(a->getCurrencyUnit(), "$");
    EXPECT_FALSE(a->getIsFloatCostApple());
    // -1 in the flag column means no, as it does for the other flags.
    EXPECT_FALSE(db->getInappData(4)->isFloatCost());
    EXPECT_EQ(db->getInappData(2)->getCurrency(), "");
}

TEST_F(GoodsRecordsTest, PackagesCategoriesAndKeepTimes) {
    // Package 7 stands in two package tables and category 3 in two category tables. Category 4 is
    // found in the area table alone.
    DataDB* db = load(
        "INSERT INTO t_package VALUES (7, 'first', 'p/i.png', 'p/f.png', NULL);"
        "INSERT INTO t_package_etcshop VALUES (7, 'etc', 'p/i2.png', '', '');"
        "INSERT INTO t_shop_area_category VALUES (3, 'area tab', 1, 2, 0, 1, -1, 1);"
        "INSERT INTO t_shop_costume_category VALUES (3, 'costume tab', 2, 2, 1, 1, 1, 0);"
        "INSERT INTO t_shop_area_category VALUES (4, 'area 4', 1, 2, 0, 1, -1, 1);"
        "INSERT INTO t_inven_category VALUES (9, 'inv', 3, 1, 1, 2);"
        "INSERT INTO t_shop_levelup_keeptime VALUES (10, 3600);"
        "INSERT INTO t_shop_package_n_levelup_keeptime VALUES (20, 7200)");
    ASSERT_NE(db->getPackageData(7), nullptr);
    EXPECT_EQ(db->getPackageData(7)->getName(), "etc") << "t_package_etcshop is read second";
    EXPECT_EQ(db->getPackageData(7)->getRewardFullPath(), "");
    // Area and costume categories are kept under one set of numbers, and for number 3 the costume
    // row has replaced the area row.
    EXPECT_EQ(db->getShopCategory2Data(3)->getName(), "costume tab");
    ShopCategory2Data* area = db->getShopCategory2Data(4);
    // The three flags follow one another in the row as 0, 1 and -1; only the 1 counts as yes.
    EXPECT_FALSE(area->getIsFilter());
    EXPECT_TRUE(area->getIsSort());
    EXPECT_FALSE(area->getIsInven());
    EXPECT_EQ(db->getInvenCategory2Data(9)->getAreaNo(), 2);
    EXPECT_EQ(db->getShopLevelUpKeepTimeData(10)->getKeepTimeSec(), 3600);
    EXPECT_EQ(db->getShopPackageAndLevelUpKeepTimeData(20)->getKeepTimeSec(), 7200);
    // A level without a keep time is a normal case: the getter returns nullptr and writes no
    // assert line, so callers test the pointer.
    clearLog();
    EXPECT_EQ(db->getShopLevelUpKeepTimeData(11), nullptr);
    EXPECT_TRUE(assertLines().empty());
}

}  // namespace
