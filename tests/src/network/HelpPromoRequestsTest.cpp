// The help, part-timer, manito and staff rows, the purchase delivery rows and the promotion-visit,
// time-over and franchise-quest rows, each sent to the loopback game server.
#include "RowTable.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/InappRequests.h"
#include "network/requests/PromoRequests.h"

namespace {

using namespace rowtable;

class HelpPromoRequestsTest : public RowTableTest {
protected:
    void SetUp() override {
        RowTableTest::SetUp();
        item = engine::Node::create();
        item->retain();
    }
    void TearDown() override {
        RowTableTest::TearDown();
        item->release();
    }
    engine::Node* item = nullptr;
};

TEST_F(HelpPromoRequestsTest, EachHelpRowSendsItsScriptAndExactBody) {
    FixedObject* o = object;
    engine::Node* n = item;
    const std::string keys = kObjectKeys;
    runRows({
        {"16_help_request.php", make<HelpRequestHandler>("buddy-2", o), R"("buddy_id":"buddy-2",)" + keys,
         none(), "", o},
        {"16_help_auto.php", make<AutoHelpRequestHandler>("buddy-3", n), R"("buddy_id":"buddy-3")",
         reads<&AutoHelpRequestHandler::getBuddyId, &AutoHelpRequestHandler::getListItem>(),
         values("buddy-3", static_cast<const void*>(n))},
        {"16_help_accept.php", make<HelpAcceptHandler>(o), keys, none(), "", o},
        {"17_alba_assign.php", make<AlbaAssignHandler>(o, 2, "buddy-4"),
         keys + R"(,"type":2,"assign_id":"buddy-4")",
         reads<&AlbaAssignHandler::getObject, &AlbaAssignHandler::getAssignType,
               &AlbaAssignHandler::getAssignId>(),
         values(static_cast<const void*>(o), 2, "buddy-4")},
        {"17_alba_request.php", make<AlbaRequestHandler>("buddy-5", o, 1, 1203, 1700000000LL),
         keys + R"(,"buddy_id":"buddy-5","type":1,"costume":1203,"costume_time":1700005000)",
         reads<&AlbaRequestHandler::getBuddyId, &AlbaRequestHandler::getAlbaType,
               &AlbaRequestHandler::getEmployeeNo, &AlbaRequestHandler::getEmployeeEndTime>(),
         values("buddy-5", 1, 1203, 1700000000LL), o},
        {"17_alba_request.php", make<AlbaRequestHandler>("", o, 0, 1203, 0LL),
         keys + R"(,"buddy_id":"","type":0,"costume":1203,"costume_time":0)",
         reads<&AlbaRequestHandler::getBuddyId, &AlbaRequestHandler::getAlbaType,
               &AlbaRequestHandler::getEmployeeNo, &AlbaRequestHandler::getEmployeeEndTime>(),
         values("", 0, 1203, 0LL), o},
        {"17_alba_cancel.php", make<AlbaCancelHandler>(5, "buddy-6"), R"("buddy_id":"buddy-6")",
         reads<&AlbaCancelHandler::getIndex>(), values(5)},
        {"17_alba_accept.php", make<AlbaAcceptHandler>(o), keys, none(), "", o},
        {"17_alba_reject.php", make<AlbaRejectHandler>(o, "busy today"), keys + R"(,"alba_msg":"busy today")",
         none(), "", o},
        {"17_alba_info.php", make<AlbaInfoHandler>(), ""},
        {"17_manito_list.php", make<ManitoListHandler>(), ""},
        {"17_manito_request.php", make<ManitoRequestHandler>("buddy-7", nullptr), R"("buddy_id":"buddy-7")",
         reads<&ManitoRequestHandler::getBuddyId, &ManitoRequestHandler::getListItem>(),
         values("buddy-7", static_cast<const void*>(nullptr))},
        {"17_staff_upgrade.php", make<StaffUpgradeHandler>(o, 2), keys + R"(,"cost_no":2)",
         reads<&StaffUpgradeHandler::getObject, &StaffUpgradeHandler::getCostIndex>(),
         values(static_cast<const void*>(o), 2)},
    });
}

TEST_F(HelpPromoRequestsTest, PurchaseDeliveryPutsTheDataArgumentUnderPaymentData) {
    // The store's record as the shops read it; they pass its "sign" as data and its "data" as
    // signature, and the server takes them so.
    const std::string storeData = R"({"orderId":"GPA.7","purchaseToken":"t+/="})";
    const std::string storeSign = "c2ln+/=&x";
    runRows({
        {"18_charge_inapp.php", make<ChargeInappHandler>(1004, "", storeSign, storeData),
         R"("charge_no":1004,"payment":1,"order_no":"","payment_data":"c2ln+/=&x","payment_sign":)" +
             Json::Value(storeData).toStyledString(),
         reads<&ChargeInappHandler::getInappNo, &ChargeInappHandler::getOrderNo>(), values(1004, "")},
        {"18_gift_inapp.php", make<GiftInappHandler>("buddy-8", 1005, "GPA.7", storeSign, storeData),
         R"("buddy_id":"buddy-8","charge_no":1005,"payment":1,"order_no":"GPA.7","payment_data":"c2ln+/=&x","payment_sign":)" +
             Json::Value(storeData).toStyledString(),
         reads<&GiftInappHandler::getBuddyId, &GiftInappHandler::getInappNo, &GiftInappHandler::getOrderNo>(),
         values("buddy-8", 1005, "GPA.7")},
    });
}

TEST_F(HelpPromoRequestsTest, EachPromoRowSendsItsScriptAndExactBody) {
    FixedObject* o = object;
    const std::string keys = kObjectKeys;
    const Read inven =
        reads<&TimeOverRebuyInvenObjectHandler::getType, &TimeOverRebuyInvenObjectHandler::getNo,
              &TimeOverRebuyInvenObjectHandler::getEndTime>();
    const Read removeInven =
        reads<&TimeOverRemoveInvenObjectHandler::getType, &TimeOverRemoveInvenObjectHandler::getNo,
              &TimeOverRemoveInvenObjectHandler::getEndTime>();
    runRows({
        {"19_buddy_visit.php", make<PromoVisitHandler>("promo-1"), R"("buddy_id":"promo-1")"},
        {"19_farm_touch.php", make<PromoTouchRewardHandlerMaterial>("promo-1", o),
         R"("buddy_id":"promo-1",)" + keys, none(), "", o},
        {"19_cooker_touch.php", make<PromoTouchRewardHandlerCookStand>("promo-1", o),
         R"("buddy_id":"promo-1",)" + keys, none(), "", o},
        {"19_gacha_touch.php", make<PromoTouchRewardHandlerAdGacha>("promo-1", o),
         R"("buddy_id":"promo-1",)" + keys, none(), "", o},
        {"20_rebuy_object.php", make<TimeOverRebuyObjectHandler>(o),
         R"("type":2,)" + keys + R"(,"obj_dir":1)", reads<&TimeOverRebuyObjectHandler::getObject>(),
         values(static_cast<const void*>(o))},
        {"20_remove_object.php", make<TimeOverRemoveObjectHandler>(o),
         R"("type":2,)" + keys + R"(,"obj_dir":1)", reads<&TimeOverRemoveObjectHandler::getObject>(),
         values(static_cast<const void*>(o))},
        {"20_rebuy_inven.php", make<TimeOverRebuyInvenObjectHandler>(12, 5, 0LL),
         R"("type":2,"obj_no":5,"obj_time":0)", inven, values(12, 5, 0LL)},
        {"20_rebuy_inven.php", make<TimeOverRebuyInvenObjectHandler>(11, 31, 1700000000LL),
         R"("type":1,"obj_no":31,"obj_time":1700005000)", inven, values(11, 31, 1700000000LL)},
        {"20_remove_inven.php", make<TimeOverRemoveInvenObjectHandler>(7, 3201, 4102444800LL),
         R"("type":3,"obj_no":3201,"obj_time":4102449800)", removeInven, values(7, 3201, 4102444800LL)},
        {"31_quest_reward.php", make<FranQuestRewardHandler>("frn-9", "2026-12-27 10:00", 2),
         R"("frn_id":"frn-9","quest_time":"2026-12-27 10:00","type":2)"},
    });
}

TEST_F(HelpPromoRequestsTest, TimeOverTypesFollowWhenTheTimeRanOutAndTheItemKind) {
    object->v.timeOverLogin = true;
    TimeOverRebuyObjectHandler::create(object, [](RequestHandler*) {})->request();
    pump();
    EXPECT_EQ(lastBody()["type"], 1) << "over already at login";

    struct Case {
        int kind;
        int sent;
        int assertLines;
    } cases[] = {{11, 1, 0}, {12, 2, 0}, {7, 3, 0}, {8, 0, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::TestDriver::clearJournal();
        TimeOverRemoveInvenObjectHandler* r =
            TimeOverRemoveInvenObjectHandler::create(c.kind, 5, 0, [](RequestHandler*) {});
        ASSERT_NE(r, nullptr) << "an unknown kind is sent all the same";
        EXPECT_EQ(r->getType(), c.kind);
        EXPECT_EQ(static_cast<int>(engine::TestDriver::journal("assert").size()) > 0, c.assertLines > 0);
        r->request();
        pump();
        EXPECT_EQ(lastBody()["type"], c.sent);
        EXPECT_FALSE(lastBody().isMember("area_no")) << "no object keys";
    }
}

TEST_F(HelpPromoRequestsTest, ObjectsThatAreNullOrInNoAreaAreRefusedWithOneLine) {
    Owned<FakeObject> homeless(new FakeObject());
    expectRefusals({
        {"Request refused: 16_help_request.php, the object is null",
         [] { return HelpRequestHandler::create("b", nullptr, [](RequestHandler*) {}); }},
        {"Request refused: 17_alba_request.php, the object is in no area",
         [&] { return AlbaRequestHandler::create("b", homeless.get(), 1, 2, 3, [](RequestHandler*) {}); }},
        {"Request refused: 17_staff_upgrade.php, the object is null",
         [] { return StaffUpgradeHandler::create(nullptr, 1, [](RequestHandler*) {}); }},
        {"Request refused: 19_farm_touch.php, the object is in no area",
         [&] {
             return PromoTouchRewardHandlerMaterial::create("p", homeless.get(), [](RequestHandler*) {});
         }},
        {"Request refused: 20_rebuy_object.php, the object is null",
         [] { return TimeOverRebuyObjectHandler::create(nullptr, [](RequestHandler*) {}); }},
    });
}

TEST_F(HelpPromoRequestsTest, RowTablesNameEachClassOnce) {
    expectRowTable(kHelpRequestRows, 12, 5);
    expectRowTable(kInappRequestRows, 2, 0);
    expectRowTable(kPromoRequestRows, 9, 3);
}

}  // namespace
