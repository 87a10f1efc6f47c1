// The Japan-edition event, gacha, account-information and purchase-check rows, each sent to the
// loopback game server.
#include "RowTable.h"
#include "network/requests/JpDinnerEventRequests.h"
#include "network/requests/JpEventRequests.h"
#include "network/requests/JpGachaRequests.h"
#include "network/requests/JpQuestEventRequests.h"

namespace {

using namespace rowtable;
using JpRequestsTest = RowTableTest;

TEST_F(JpRequestsTest, EachQuestEventRowSendsItsScriptAndExactBody) {
    runRows({
        {"51_event_info.php", make<JpEventQuestInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventQuestInfoHandler::getEventNo>(), values(7)},
        {"51_event_quest_info.php", make<JpEventQuestQuestInfoHandler>(7, 3), R"("event_no":7,"quest_no":3)",
         reads<&JpEventQuestQuestInfoHandler::getEventNo, &JpEventQuestQuestInfoHandler::getQuestNo>(),
         values(7, 3)},
        {"51_event_quest_start.php", make<JpEventQuestQuestStartHandler>(7, 3),
         R"("event_no":7,"quest_no":3)",
         reads<&JpEventQuestQuestStartHandler::getEventNo, &JpEventQuestQuestStartHandler::getQuestNo>(),
         values(7, 3)},
        {"51_event_quest_pass.php", make<JpEventQuestQuestPassHandler>(7, 3), R"("event_no":7,"quest_no":3)",
         reads<&JpEventQuestQuestPassHandler::getEventNo, &JpEventQuestQuestPassHandler::getQuestNo>(),
         values(7, 3)},
        {"51_event_quest_clear.php", make<JpEventQuestQuestSubClearHandler>(7, 3, 2),
         R"("event_no":7,"main_no":3,"sub_no":2)",
         reads<&JpEventQuestQuestSubClearHandler::getEventNo, &JpEventQuestQuestSubClearHandler::getQuestNo,
               &JpEventQuestQuestSubClearHandler::getSubQuestNo>(),
         values(7, 3, 2)},
        {"51_event_quest_reward.php", make<JpEventQuestQuestRewardHandler>(7, 3),
         R"("event_no":7,"quest_no":3)",
         reads<&JpEventQuestQuestRewardHandler::getEventNo, &JpEventQuestQuestRewardHandler::getQuestNo>(),
         values(7, 3)},
        {"51_event_point_reward.php", make<JpEventQuestPointRewardHandler>(7, 3), R"("event_no":7,"point":3)",
         reads<&JpEventQuestPointRewardHandler::getEventNo, &JpEventQuestPointRewardHandler::getPoint>(),
         values(7, 3)},
        {"51_event_point_reward_all.php", make<JpEventQuestPointRewardAllHandler>(7), R"("event_no":7)",
         reads<&JpEventQuestPointRewardAllHandler::getEventNo>(), values(7)},
        {"51_event_rank.php", make<JpEventQuestRankHandler>(7, 3), R"("event_no":7,"page_no":3)",
         reads<&JpEventQuestRankHandler::getEventNo, &JpEventQuestRankHandler::getPageNo>(), values(7, 3)},
        {"51_event_rank_reward.php", make<JpEventQuestRankRewardHandler>(7), R"("event_no":7)",
         reads<&JpEventQuestRankRewardHandler::getEventNo>(), values(7)},
    });
}

TEST_F(JpRequestsTest, EachDinnerEventRowSendsItsScriptAndExactBody) {
    runRows({
        {"52_event_info.php", make<JpEventDinnerInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerInfoHandler::getEventNo>(), values(7)},
        {"52_dinner_reward.php", make<JpEventDinnerFoodRewardHandler>(7, 3), R"("event_no":7,"food_index":3)",
         reads<&JpEventDinnerFoodRewardHandler::getEventNo, &JpEventDinnerFoodRewardHandler::getFoodIndex>(),
         values(7, 3)},
        {"52_dinner_clear.php", make<JpEventDinnerFoodSkipHandler>(7, 3), R"("event_no":7,"food_index":3)",
         reads<&JpEventDinnerFoodSkipHandler::getEventNo, &JpEventDinnerFoodSkipHandler::getFoodIndex>(),
         values(7, 3)},
        {"52_char_reward.php", make<JpEventDinnerGuestRewardHandler>(7, 3, 2),
         R"("event_no":7,"char_day":3,"char_idx":2)",
         reads<&JpEventDinnerGuestRewardHandler::getEventNo, &JpEventDinnerGuestRewardHandler::getGuestDay,
               &JpEventDinnerGuestRewardHandler::getGuestIndex>(),
         values(7, 3, 2)},
        {"52_char_next.php", make<JpEventDinnerGuestNextHandler>(7, 3, 2),
         R"("event_no":7,"char_day":3,"char_idx":2)",
         reads<&JpEventDinnerGuestNextHandler::getEventNo, &JpEventDinnerGuestNextHandler::getGuestDay,
               &JpEventDinnerGuestNextHandler::getGuestIndex>(),
         values(7, 3, 2)},
        {"52_dinner_request.php", make<JpEventDinnerHelpRequestHandler>(7, 3),
         R"("event_no":7,"food_index":3)",
         reads<&JpEventDinnerHelpRequestHandler::getEventNo,
               &JpEventDinnerHelpRequestHandler::getFoodIndex>(),
         values(7, 3)},
        {"52_dinner_help_list.php", make<JpEventDinnerHelpListHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerHelpListHandler::getEventNo>(), values(7)},
        {"52_dinner_accept.php", make<JpEventDinnerHelpAcceptHandler>("buddy-9", 3, 2, 5, 1),
         R"("buddy_id":"buddy-9","event_no":3,"char_day":2,"char_idx":5,"food_index":1)",
         reads<&JpEventDinnerHelpAcceptHandler::getBuddyId, &JpEventDinnerHelpAcceptHandler::getEventNo,
               &JpEventDinnerHelpAcceptHandler::getGuestDay, &JpEventDinnerHelpAcceptHandler::getGuestIndex,
               &JpEventDinnerHelpAcceptHandler::getFoodIndex>(),
         values("buddy-9", 3, 2, 5, 1)},
        {"52_dinner_help_clear.php", make<JpEventDinnerHelpCoolTimeClearHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerHelpCoolTimeClearHandler::getEventNo>(), values(7)},
        {"52_dinner_accept_list.php", make<JpEventDinnerHelperListHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerHelperListHandler::getEventNo>(), values(7)},
        {"52_event_point_info.php", make<JpEventDinnerPointInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerPointInfoHandler::getEventNo>(), values(7)},
        {"52_event_point_reward.php", make<JpEventDinnerPointRewardHandler>(7, 3),
         R"("event_no":7,"point":3)",
         reads<&JpEventDinnerPointRewardHandler::getEventNo, &JpEventDinnerPointRewardHandler::getPoint>(),
         values(7, 3)},
        {"52_event_point_reward_all.php", make<JpEventDinnerPointRewardAllHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerPointRewardAllHandler::getEventNo>(), values(7)},
        {"52_event_rank.php", make<JpEventDinnerRankHandler>(7, 3), R"("event_no":7,"page_no":3)",
         reads<&JpEventDinnerRankHandler::getEventNo, &JpEventDinnerRankHandler::getPageNo>(), values(7, 3)},
        {"52_event_rank_reward.php", make<JpEventDinnerRankRewardHandler>(7), R"("event_no":7)",
         reads<&JpEventDinnerRankRewardHandler::getEventNo>(), values(7)},
    });
}

TEST_F(JpRequestsTest, EachThemeFranchiseAndGroupEventRowSendsItsScriptAndExactBody) {
    runRows({
        {"53_event_info.php", make<JpEventThemaInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventThemaInfoHandler::getEventNo>(), values(7)},
        {"53_event_point_reward.php", make<JpEventThemaPointRewardHandler>(7, 3), R"("event_no":7,"point":3)",
         reads<&JpEventThemaPointRewardHandler::getEventNo, &JpEventThemaPointRewardHandler::getPoint>(),
         values(7, 3)},
        {"53_event_point_reward_all.php", make<JpEventThemaPointRewardAllHandler>(7), R"("event_no":7)",
         reads<&JpEventThemaPointRewardAllHandler::getEventNo>(), values(7)},
        {"53_event_rank.php", make<JpEventThemaRankHandler>(7, 3), R"("event_no":7,"page_no":3)",
         reads<&JpEventThemaRankHandler::getEventNo, &JpEventThemaRankHandler::getPageNo>(), values(7, 3)},
        {"53_event_rank_reward.php", make<JpEventThemaRankRewardHandler>(7), R"("event_no":7)",
         reads<&JpEventThemaRankRewardHandler::getEventNo>(), values(7)},
        {"54_event_info.php", make<JpEventFranchiseInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventFranchiseInfoHandler::getEventNo>(), values(7)},
        {"54_event_point_info.php", make<JpEventFranchisePointInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventFranchisePointInfoHandler::getEventNo>(), values(7)},
        {"54_event_point_reward.php", make<JpEventFranchisePointRewardHandler>(7, 3),
         R"("event_no":7,"point":3)",
         reads<&JpEventFranchisePointRewardHandler::getEventNo,
               &JpEventFranchisePointRewardHandler::getPoint>(),
         values(7, 3)},
        {"54_event_point_reward_all.php", make<JpEventFranchisePointRewardAllHandler>(7), R"("event_no":7)",
         reads<&JpEventFranchisePointRewardAllHandler::getEventNo>(), values(7)},
        {"54_event_rank.php", make<JpEventFranchiseRankHandler>(7, 3), R"("event_no":7,"page_no":3)",
         reads<&JpEventFranchiseRankHandler::getEventNo, &JpEventFranchiseRankHandler::getPageNo>(),
         values(7, 3)},
        {"54_event_rank_reward.php", make<JpEventFranchiseRankRewardHandler>(7), R"("event_no":7)",
         reads<&JpEventFranchiseRankRewardHandler::getEventNo>(), values(7)},
        {"55_entry_info.php", make<JpEventGroupEntryInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventGroupEntryInfoHandler::getEventNo>(), values(7)},
        {"55_entry_join.php", make<JpEventGroupEntryJoinHandler>(7, 3), R"("event_no":7,"realm":3)",
         reads<&JpEventGroupEntryJoinHandler::getEventNo, &JpEventGroupEntryJoinHandler::getRealm>(),
         values(7, 3)},
        {"55_event_info.php", make<JpEventGroupInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventGroupInfoHandler::getEventNo>(), values(7)},
        {"55_event_point_info.php", make<JpEventGroupPointInfoHandler>(7), R"("event_no":7)",
         reads<&JpEventGroupPointInfoHandler::getEventNo>(), values(7)},
        {"55_event_point_reward.php", make<JpEventGroupPointRewardHandler>(7, 3), R"("event_no":7,"point":3)",
         reads<&JpEventGroupPointRewardHandler::getEventNo, &JpEventGroupPointRewardHandler::getPoint>(),
         values(7, 3)},
        {"55_event_point_reward_all.php", make<JpEventGroupPointRewardAllHandler>(7), R"("event_no":7)",
         reads<&JpEventGroupPointRewardAllHandler::getEventNo>(), values(7)},
        {"55_event_rank_reward.php", make<JpEventGroupMemberRankRewardHandler>(7), R"("event_no":7)",
         reads<&JpEventGroupMemberRankRewardHandler::getEventNo>(), values(7)},
        {"55_event_rank_total.php", make<JpEventGroupTotalRankHandler>(7, 3), R"("event_no":7,"page_no":3)",
         reads<&JpEventGroupTotalRankHandler::getEventNo, &JpEventGroupTotalRankHandler::getPageNo>(),
         values(7, 3)},
    });
}

TEST_F(JpRequestsTest, EachGachaInfoAndPurchaseCheckRowSendsItsScriptAndExactBody) {
    runRows({
        {"61_gacha_info.php", make<JpGachaInfoHandler>(), R"()", none(), ""},
        {"61_gacha_play.php", make<JpGachaPlayHandler>(7, 3), R"("gacha_no":7,"type":3)",
         reads<&JpGachaPlayHandler::getNo, &JpGachaPlayHandler::getBuyType>(), values(7, 3)},
        {"161_gacha_info.php", make<JpStepGachaInfoHandler>(), R"()", none(), ""},
        {"161_gacha_play.php", make<JpStepGachaPlayHandler>(7, 3, 2), R"("gacha_no":7,"step":3,"type":2)",
         reads<&JpStepGachaPlayHandler::getNo, &JpStepGachaPlayHandler::getStep,
               &JpStepGachaPlayHandler::getBuyType>(),
         values(7, 3, 2)},
        {"114_get_info.php", make<GetOptionInfoHandlerJp>(), R"()", none(), ""},
        {"118_check_inapp.php", make<CheckInappHandlerJp>(7, 3), R"("charge_no":7,"age_type":3)", none(), ""},
    });
}

TEST_F(JpRequestsTest, NamedCasesOfTheEventTables) {
    runRows({
        {"51_event_rank.php", make<JpEventQuestRankHandler>(7, 0), R"("event_no":7,"page_no":0)",
         reads<&JpEventQuestRankHandler::getEventNo, &JpEventQuestRankHandler::getPageNo>(), values(7, 0)},
        {"52_event_rank.php", make<JpEventDinnerRankHandler>(7, 20), R"("event_no":7,"page_no":20)",
         reads<&JpEventDinnerRankHandler::getEventNo, &JpEventDinnerRankHandler::getPageNo>(), values(7, 20)},
        {"55_entry_join.php", make<JpEventGroupEntryJoinHandler>(3, 2), R"("event_no":3,"realm":2)",
         reads<&JpEventGroupEntryJoinHandler::getEventNo, &JpEventGroupEntryJoinHandler::getRealm>(),
         values(3, 2)},
        {"53_event_point_reward.php", make<JpEventThemaPointRewardHandler>(4, 1500),
         R"("event_no":4,"point":1500)",
         reads<&JpEventThemaPointRewardHandler::getEventNo, &JpEventThemaPointRewardHandler::getPoint>(),
         values(4, 1500)},
        {"54_event_point_reward.php", make<JpEventFranchisePointRewardHandler>(4, 1500),
         R"("event_no":4,"point":1500)",
         reads<&JpEventFranchisePointRewardHandler::getEventNo,
               &JpEventFranchisePointRewardHandler::getPoint>(),
         values(4, 1500)},
        {"55_event_point_reward.php", make<JpEventGroupPointRewardHandler>(4, -1),
         R"("event_no":4,"point":-1)",
         reads<&JpEventGroupPointRewardHandler::getEventNo, &JpEventGroupPointRewardHandler::getPoint>(),
         values(4, -1)},
        {"52_dinner_accept.php", make<JpEventDinnerHelpAcceptHandler>("", 0, 0, 0, 0),
         R"("buddy_id":"","event_no":0,"char_day":0,"char_idx":0,"food_index":0)",
         reads<&JpEventDinnerHelpAcceptHandler::getBuddyId, &JpEventDinnerHelpAcceptHandler::getEventNo>(),
         values("", 0)},
        {"161_gacha_play.php", make<JpStepGachaPlayHandler>(4, 2, 3), R"("gacha_no":4,"step":2,"type":3)",
         reads<&JpStepGachaPlayHandler::getNo, &JpStepGachaPlayHandler::getStep,
               &JpStepGachaPlayHandler::getBuyType>(),
         values(4, 2, 3)},
        {"118_check_inapp.php", make<CheckInappHandlerJp>(1004, 0), R"("charge_no":1004,"age_type":0)"},
    });
}

TEST_F(JpRequestsTest, RowTablesNameEachClassOnce) {
    expectRowTable(kJpQuestEventRequestRows, 10, 0);
    expectRowTable(kJpDinnerEventRequestRows, 15, 0);
    expectRowTable(kJpEventRequestRows, 19, 0);
    expectRowTable(kJpGachaRequestRows, 6, 0);
}

}  // namespace
