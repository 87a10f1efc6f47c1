// The enchant, inventory, gift and collection rows and the buy, sell and equip rows, each sent to
// the loopback game server.
#include "RowTable.h"
#include "network/requests/ItemRequests.h"
#include "network/requests/ShopRequests.h"

namespace {

using namespace rowtable;

constexpr int64_t kEndTime = 1700000000;

class ItemShopRequestsTest : public RowTableTest {
protected:
    void SetUp() override {
        RowTableTest::SetUp();
        stand = new FakeObjectOf<FixedObjectSellStand>();
        stand->v = object->v;
        stand->v.no = 9101;
    }
    void TearDown() override {
        RowTableTest::TearDown();
        stand->release();
    }
    FakeObjectOf<FixedObjectSellStand>* stand = nullptr;
};

TEST_F(ItemShopRequestsTest, EachItemRowSendsItsScriptAndExactBody) {
    FixedObject* o = object;
    const int64_t t = kEndTime;
    runRows({
        {"11_enchant_farm.php", make<ObjectEnchantHandlerFarm>(o, 1),
         std::string(kObjectKeys) + R"(,"cost_no":1)", reads<&ObjectEnchantHandlerFarm::getCostIndex>(),
         values(1), o},
        {"11_enchant_store.php", make<ObjectEnchantHandlerStore>(o, 2),
         std::string(kObjectKeys) + R"(,"cost_no":2)", reads<&ObjectEnchantHandlerStore::getCostIndex>(),
         values(2), o},
        {"11_enchant_inven.php", make<ObjectEnchantHandlerInven>(3201, t, 2),
         R"("obj_no":3201,"obj_time":1700005000,"cost_no":2)",
         reads<&ObjectEnchantHandlerInven::getNo, &ObjectEnchantHandlerInven::getEndTime,
               &ObjectEnchantHandlerInven::getCostIndex>(),
         values(3201, t, 2)},
        {"12_inven_object.php", make<InvenObjectHandler>(), ""},
        {"12_inven_costume.php", make<InvenCostumeHandler>(), ""},
        {"12_inven_item.php", make<InvenItemHandler>(), ""},
        {"12_inven_ingredient.php", make<InvenIngredientHandler>(), ""},
        {"12_inven_gift.php", make<InvenGiftHandler>(), ""},
        {"12_inven_gift_rcv.php", make<InvenGiftRcvHandler>(88), R"("msg_no":88)",
         reads<&InvenGiftRcvHandler::getId>(), values(88)},
        {"12_inven_gift_rcv_all.php", make<InvenGiftRcvAllHandler>(), ""},
        {"13_collection.php", make<CollectionRewardHandler>(-3), R"("collection":-3)",
         reads<&CollectionRewardHandler::getNo>(), values(-3)},
    });
}

TEST_F(ItemShopRequestsTest, EachShopRowSendsItsScriptAndExactBody) {
    const int64_t t = kEndTime;
    FixedObjectSellStand* s = stand;
    FixedObject* o = object;
    const std::string standKeys = R"("area_no":4,"x_no":3,"y_no":7,"obj_no":9101)";
    runRows({
        {"13_product_buy.php", make<ProductBuyHandler>(501, 3, 0), R"("product":501,"count":3,"obj_no":0)",
         reads<&ProductBuyHandler::getNo, &ProductBuyHandler::getCount, &ProductBuyHandler::getObjectNo>(),
         values(501, 3, 0)},
        {"13_costume_sell.php", make<InvenEmployeeSellHandler>(12, t, 2),
         R"("costume_no":12,"limit_time":1700005000,"count":2)",
         reads<&InvenEmployeeSellHandler::getNo, &InvenEmployeeSellHandler::getEndTime,
               &InvenEmployeeSellHandler::getCount>(),
         values(12, t, 2)},
        {"13_costume_equip.php", make<InvenEmployeeEquipHandler>(12, int64_t(0), s),
         R"("costume_no":12,"limit_time":0,)" + standKeys,
         reads<&InvenEmployeeEquipHandler::getNo, &InvenEmployeeEquipHandler::getEndTime,
               &InvenEmployeeEquipHandler::getObject>(),
         values(12, int64_t(0), static_cast<const void*>(s))},
        {"13_costume_del_all.php", make<InvenEmployeeRemoveTimeOverAllHandler>(), ""},
        {"13_bgimg_buy.php", make<BackgroundBuyHandler>(701, 2, false),
         R"("product":701,"area_no":2,"equip":0)",
         reads<&BackgroundBuyHandler::getProductNo, &BackgroundBuyHandler::getAreaNo,
               &BackgroundBuyHandler::getIsEquip>(),
         values(701, 2, false)},
        {"13_bgimg_buy.php", make<BackgroundBuyHandler>(701, 2, true),
         R"("product":701,"area_no":2,"equip":1)",
         reads<&BackgroundBuyHandler::getProductNo, &BackgroundBuyHandler::getAreaNo,
               &BackgroundBuyHandler::getIsEquip>(),
         values(701, 2, true)},
        {"13_bgimg_sell.php", make<BackgroundSellHandler>(31, t, 1),
         R"("bgimg_no":31,"limit_time":1700005000,"count":1)",
         reads<&BackgroundSellHandler::getNo, &BackgroundSellHandler::getEndTime,
               &BackgroundSellHandler::getCount>(),
         values(31, t, 1)},
        {"13_bgimg_equip.php", make<BackgroundEquipHandler>(31, t, 3),
         R"("area_no":3,"bgimg_no":31,"limit_time":1700005000)",
         reads<&BackgroundEquipHandler::getNo, &BackgroundEquipHandler::getEndTime,
               &BackgroundEquipHandler::getAreaNo>(),
         values(31, t, 3)},
        {"15_sell_object_inven.php", make<SellObjectInvenHandler>(3201, int64_t(0), 4),
         R"("obj_no":3201,"obj_count":4,"obj_time":0)",
         reads<&SellObjectInvenHandler::getNo, &SellObjectInvenHandler::getEndTime,
               &SellObjectInvenHandler::getCount>(),
         values(3201, int64_t(0), 4)},
        {"15_sell_ingredient.php", make<InvenMaterialSellHandler>(1101, 0), R"("obj_no":1101,"obj_count":0)",
         reads<&InvenMaterialSellHandler::getNo, &InvenMaterialSellHandler::getCount>(), values(1101, 0)},
        {"15_sell_food.php", make<InstantlySellFoodHandler>(o), kObjectKeys, none(), "", o},
        {"15_sell_food_ad.php", make<InstantlySellFoodByAdHandler>(o), kObjectKeys, none(), "", o},
    });
}

TEST_F(ItemShopRequestsTest, ObjectsThatAreNullOrInNoAreaAreRefusedWithOneLine) {
    Owned<FakeObjectOf<FixedObjectSellStand>> homeless(new FakeObjectOf<FixedObjectSellStand>());
    expectRefusals({
        {"Request refused: 11_enchant_farm.php, the object is null",
         [] { return ObjectEnchantHandlerFarm::create(nullptr, 1, [](RequestHandler*) {}); }},
        {"Request refused: 13_costume_equip.php, the object is in no area",
         [&] { return InvenEmployeeEquipHandler::create(1, 0, homeless.get(), [](RequestHandler*) {}); }},
        {"Request refused: 15_sell_food.php, the object is in no area",
         [&] { return InstantlySellFoodHandler::create(homeless.get(), [](RequestHandler*) {}); }},
    });
}

TEST_F(ItemShopRequestsTest, RowTablesNameElevenClassesEachOnce) {
    expectRowTable(kItemRequestRows, 11, 2);
    expectRowTable(kShopRequestRows, 11, 2);
}

}  // namespace
