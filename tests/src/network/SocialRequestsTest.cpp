// The part-timer message, coupon, review, shop promotion, ad and buddy rows, each sent to the
// loopback game server.
#include "RowTable.h"
#include "network/requests/SocialRequests.h"

namespace {

using namespace rowtable;
using SocialRequestsTest = RowTableTest;

TEST_F(SocialRequestsTest, EachRowSendsItsScriptAndExactBody) {
    runRows({
        {"5_msg_alba.php", make<MsgAlbaHandler>(), ""},
        {"6_set_coupon.php", make<CouponHandler>("AB-12 cd+/="), R"("coupon_no":"AB-12 cd+/=")"},
        {"6_set_evaluate.php", make<EvaluateHandler>(3), R"("event_no":3)"},
        {"6_set_shop_pr.php", make<ShopPrHandler>(), ""},
        {"6_ad_video.php", make<AdVideoHandler>(41), R"("play_no":41)"},
        {"6_ad_main.php", make<AdMainHandler>(41), R"("play_no":41)"},
        {"7_buddy_list.php", make<BuddyListHandler>(), ""},
        {"7_buddy_add.php", make<BuddyAddHandler>("buddy-2"), R"("buddy_id":"buddy-2")"},
        {"7_buddy_del.php", make<BuddyDelHandler>("buddy-3"), R"("buddy_id":"buddy-3")"},
        {"7_buddy_visit.php", make<BuddyVisitHandler>("buddy-4"), R"("buddy_id":"buddy-4")"},
        {"8_alba_list.php", make<AlbaListHandler>(), ""},
    });
}

TEST_F(SocialRequestsTest, RowTableNamesElevenClassesOnce) {
    expectRowTable(kSocialRequestRows, 11, 0);
}

}  // namespace
