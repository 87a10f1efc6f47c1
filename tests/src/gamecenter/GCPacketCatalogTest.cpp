// Every framework request function over real HTTP: the address, the body as the server decodes
// it, the request type, the loading settings, target or callback and the extra text.
#include <functional>
#include <set>
#include <string>

#include "GCPacketTestSupport.h"
#include "RecordingLoginLayer.h"
#include "engine/Ref.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/http/GCPacketRouter.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "platform/RidivManager.h"

namespace {

using gcpackettest::parse;

using Call = std::function<void(GCPacketUtil*, engine::Node*)>;

// One request and all that is expected of it. A row flows through both parameterized tests:
// prepare() sets the edition, call sends the request, and the remaining fields are compared with
// the client's state and with what the loopback server received. The members without a default
// must be given in every row; the last four can be left off by a request with no loading settings,
// no extra text and no callback.
struct CatalogCase {
    const char* name;
    // The edition, 1 to 4, handed to edition::set before the call. It can change the address, the
    // type and the body at once: requestSearchUserId goes to 2_search.php as type 45 in editions 1
    // and 2, to 202_search.php as type 103 in edition 3, and to 302_search.php as type 107 in
    // edition 4, the last two with an added device_id.
    int locale;
    // Receives the client and the screen of the test. Being stored as a function, it runs only
    // when the test calls it, after the edition and the login have been prepared.
    Call call;
    // The first folder tells which base address the request must use: /sys/ for the system server,
    // /game/ for the game server. The second parameterized test rewrites this part, so a new row
    // has to start with one of the bases exactly as written here.
    const char* path;  // under the loopback server
    // JSON with placeholders that expand() fills in. It is parsed before the comparison, so line
    // breaks and indentation between the fields of the longer rows don't count, while the JSON
    // type of a value does: "frn_id":"55" and "frn_id":55 are different expectations, and both
    // occur in the table.
    const char* body;  // @US@ stands for the user id and the session
    // The number under which the client files the request and its reply. The address alone can't
    // identify a request: requestFranChiseMap and requestFranChiseStoreInfo both post the same
    // body to 31_quest_info.php, and only types 66 and 68 keep them apart.
    int type;
    int loadingKind = 0;
    // Number of a text in GCClientTextDb, where 0 stands for an expected empty text. The version
    // check uses 4, the notice list 5 and the app login 6, each together with loading kind 1; the
    // callback form of the notice request has neither.
    int loadingText = 0;
    // The text the client keeps beside the request. In the rows that expect one it is the buddy
    // id, so that whoever handles the reply knows which friend it concerns. The two forms of a
    // request can differ: requestAddFriend with a screen leaves it empty, with a callback it holds
    // "b-2", while requestRemoveFriend sets it in both forms.
    const char* extra = "";
    // True for rows whose reply goes to a function. The test then expects no target node, since a
    // request is answered either through a screen or through a callback.
    bool callback = false;
};

// Makes a lambda out of a member call. The call counts as one macro argument in spite of its
// commas, even with a brace list such as {"f1", "f3", "f5"}, because they stand inside the call's
// own parentheses. The node is marked as possibly unused for requestJpEventNotice(), which takes
// none. The lambdas capture nothing, so a row can use only constants of namespace scope such as
// kFive and kPicture.
#define CALL(expr) [](GCPacketUtil* p, [[maybe_unused]] engine::Node* n) { p->expr; }
// For rows that pass a function instead of a node. The node parameter has no name here, so a row
// that tried to use n with this macro would not compile.
#define CALLBACK_CALL(expr) [](GCPacketUtil* p, engine::Node*) { p->expr; }

// The list for requestSocialFriendListByClient, whose last argument is the index of the first
// entry to send. Starting at 2 leaves "f3", "f4" and "f5"; starting at 5, the size of the list,
// must send an empty array instead of leaving the field out.
const std::vector<std::string> kFive = {"f1", "f2", "f3", "f4", "f5"};
// Two bytes chosen to reach the ends of the Base64 alphabet. Their bits split into the groups 62,
// 63 and 60, which the standard alphabet writes as "+/8=". The sign-up row expects "()8=", so the
// client must use ( and ) in place of + and /. The array also holds a closing zero, which is why
// the rows pass the length 2 themselves; with length 0 the photo must be empty although a pointer
// is given.
const char kPicture[] = "\xFB\xFF";

// Fills the placeholders of an expected body. For example {@US@,"msg_key":0} becomes
// {"user_id":"u-1","session":"s-1","msg_key":0}. Rows that send another user, such as
// requestWithDrawUser with "guest-9", write both fields out, because there the id is replaced
// while the session stays the stored one.
std::string expand(const std::string& body) {
    std::string out = body;
    // The text has no braces of its own, so it can stand anywhere among the fields of a row, at
    // the start as well as at the end.
    const std::string us = R"("user_id":"u-1","session":"s-1")";
    // Each round searches from the start again and replaces the four characters of the
    // placeholder. The loop ends because the inserted text doesn't contain the placeholder itself.
    for (size_t at; (at = out.find("@US@")) != std::string::npos;) out.replace(at, 4, us);
    // Asked from GCInfo when the test runs, so the table needs no change when the app's version
    // does.
    const std::string app = GCInfo::getInstance()->getAppVerSion();
    for (size_t at; (at = out.find("@APP@")) != std::string::npos;) out.replace(at, 5, app);
    return out;
}

// A new request gets a row here and thereby both parameterized tests. Its name becomes part of the
// test names, so it has to be unique and made of letters and digits. An argument that the server
// must not receive is covered by leaving it out of the body: requestMessageDelete is called with
// 9, yet its row lists just the session fields and the buddy id, and the comparison of whole
// bodies would fail on an extra field. Where editions differ, a request has one row for each
// variant.
const CatalogCase kCases[] = {
    // Account and login.
    {"AppVersionKorea", 1, CALL(requestAppVersion(n)), "/sys/1_update.php",
     R"({"store_no":1,"app_version":"@APP@"})", 1, 1, 4},
    {"AppVersionGlobal", 3, CALL(requestAppVersion(n)), "/sys/201_update.php",
     R"({"store_no":1,"app_version":"@APP@","lang_code":"ko"})", 1, 1, 4},
    {"AppVersionKoreaFree", 4, CALL(requestAppVersion(n)), "/sys/1_update.php",
     R"({"store_no":1,"app_version":"@APP@"})", 1, 1, 4},
    {"NoticeKorea", 1, CALL(requestNotice(n)), "/game/3_notify.php",
     R"({"store_no":1,"app_version":"@APP@"})", 3, 1, 5},
    {"NoticeGlobal", 3, CALL(requestNotice(n)), "/game/203_notify.php",
     R"({"store_no":1,"app_version":"@APP@","lang_code":"ko"})", 3, 1, 5},
    {"NoticeCallback", 2, CALLBACK_CALL(requestNotice([](engine::Ref*) {})), "/game/3_notify.php",
     R"({"store_no":1,"app_version":"@APP@"})", 3, 0, 0, "", true},
    {"SearchKorea", 1, CALL(requestSearchUserId(n, 4, "rid-1")), "/game/2_search.php",
     R"({"platform_id":"rid-1","platform_type":4})", 45},
    {"SearchJapan", 2, CALL(requestSearchUserId(n, 5, "jp-1")), "/game/2_search.php",
     R"({"platform_id":"jp-1","platform_type":5})", 45},
    {"SearchGlobal", 3, CALL(requestSearchUserId(n, 2, "g-1")), "/game/202_search.php",
     R"({"platform_id":"g-1","platform_type":2,"device_id":"uuid-9"})", 103},
    {"SearchKoreaFree", 4, CALL(requestSearchUserId(n, 6, "uuid-9")), "/game/302_search.php",
     R"({"platform_id":"uuid-9","platform_type":6,"device_id":"uuid-9"})", 107},
    {"SignUpKoreaNoPicture", 1, CALL(requestSignUp(n, "Kim", 1, 1990, "Seoul", "hi", nullptr, 0)),
     "/game/2_signup.php",
     R"({"store_no":1,"app_version":"@APP@","platform_id":"pid-3","platform_type":1,"nickname":"Kim","gender":1,
         "birth":1990,"location":"Seoul","mention":"hi","photo":""})",
     2},
    {"SignUpGlobalPicture", 3, CALL(requestSignUp(n, "Lee", 2, 2000, "Busan", "yo", kPicture, 2)),
     "/game/202_signup.php",
     R"({"store_no":1,"app_version":"@APP@","platform_id":"pid-3","platform_type":1,"nickname":"Lee","gender":2,
         "birth":2000,"location":"Busan","mention":"yo","photo":"()8=","lang_code":"ko","device_id":"uuid-9"})",
     2},
    {"SignUpKoreaFree", 4, CALL(requestSignUp(n, "Park", 1, 1, "", "", kPicture, 0)), "/game/302_signup.php",
     R"({"store_no":1,"app_version":"@APP@","platform_id":"pid-3","platform_type":1,"nickname":"Park","gender":1,
         "birth":1,"location":"","mention":"","photo":"","device_id":"uuid-9"})",
     2},
    {"PushConsentOn", 1, CALL(requestEventPushAccept(n, true)), "/game/4_set_option.php",
     R"({@US@,"push":[{"no":10,"state":1}]})", 46},
    {"PushConsentOff", 1, CALL(requestEventPushAccept(n, false)), "/game/4_set_option.php",
     R"({@US@,"push":[{"no":10,"state":0}]})", 46},
    {"AppLogin", 1, CALL(requestAppLogin(n)), "/game/4_app_login.php",
     R"({@US@,"push_id":"","push_type":1,"store_no":1,"app_version":"@APP@","db_version":0,"device_id":"dev-7",
         "lang_code":"ko"})",
     4, 1, 6},
    {"CerfityLogin", 1, CALL(requestCerfityLogin(n, 1, "fb-1")), "/game/14_platform.php",
     R"({"platform_type":1,"platform_id":"fb-1",@US@})", 47},
    {"ConnectPlatformId", 1, CALL(requestConnectPlatformId(n, 2, "g-2")), "/game/14_platform_assign.php",
     R"({"platform_type":2,"platform_id":"g-2",@US@})", 48},
    // Friends and profiles.
    {"TodayRecommendFriend", 1, CALL(requestTodayRecommendFriend(n)), "/game/5_today_buddy.php", R"({@US@})",
     5},
    {"AddFriend", 1, CALL(requestAddFriend(n, "b-1")), "/game/7_buddy_add.php", R"({@US@,"buddy_id":"b-1"})",
     6},
    {"AddFriendCallback", 1, CALLBACK_CALL(requestAddFriend([](engine::Ref*) {}, "b-2")),
     "/game/7_buddy_add.php", R"({@US@,"buddy_id":"b-2"})", 6, 0, 0, "b-2", true},
    {"RemoveFriend", 1, CALL(requestRemoveFriend(n, "b-3")), "/game/7_buddy_del.php",
     R"({@US@,"buddy_id":"b-3"})", 7, 0, 0, "b-3"},
    {"RemoveFriendCallback", 1, CALLBACK_CALL(requestRemoveFriend([](engine::Ref*) {}, "b-4")),
     "/game/7_buddy_del.php", R"({@US@,"buddy_id":"b-4"})", 7, 0, 0, "b-4", true},
    {"Profile", 1, CALL(requestProfile(n, "b-5")), "/game/8_get_profile.php", R"({@US@,"buddy_id":"b-5"})",
     8},
    {"SendMessage", 1, CALL(requestSendMessage(n, "b-6", "hello")), "/game/8_msgbox_add.php",
     R"({@US@,"buddy_id":"b-6","content":"hello"})", 9},
    {"SendMessageCallback", 1, CALLBACK_CALL(requestSendMessage([](engine::Ref*) {}, "b-7", "hey")),
     "/game/8_msgbox_add.php", R"({@US@,"buddy_id":"b-7","content":"hey"})", 9, 0, 0, "b-7", true},
    {"ProfileEdit", 1, CALL(requestProfileEdit(n, 2, 1999, "Jeju", "m", 0)), "/game/8_set_profile.php",
     R"({@US@,"gender":2,"birth":1999,"location":"Jeju","mention":"m","update":0})", 10},
    // Guestbook and inbox.
    {"VisitList", 1, CALL(requestVisitList(n, "o-1", 7)), "/game/8_guestbook_list.php",
     R"({@US@,"target_id":"o-1","msg_key":7})", 11},
    {"VisitBlock", 1, CALL(requestVisitBlock(n, "x-1")), "/game/8_guestbook_block.php",
     R"({@US@,"buddy_id":"x-1"})", 12},
    {"VisitUnBlock", 1, CALL(requestVisitUnBlock(n, "x-2")), "/game/8_guestbook_unblock.php",
     R"({@US@,"buddy_id":"x-2"})", 13},
    {"VisitDelete", 1, CALL(requestVisitDelete(n, "o-2", 44)), "/game/8_guestbook_del.php",
     R"({@US@,"target_id":"o-2","msg_key":44})", 14},
    {"VisitDeleteAll", 1, CALL(requestVisitDeleteAll(n)), "/game/8_guestbook_del_all.php", R"({@US@})", 15},
    {"VisitWrite", 1, CALL(requestVisitWrite(n, "o-3", "hi")), "/game/8_guestbook_add.php",
     R"({@US@,"target_id":"o-3","content":"hi"})", 16},
    {"VisitBlockList", 1, CALL(requestVisitBlockList(n, "o-4")), "/game/8_guestbook_block_list.php",
     R"({@US@,"target_id":"o-4"})", 17},
    {"MessageList", 1, CALL(requestMessageList(n, 0)), "/game/8_msgbox_list.php", R"({@US@,"msg_key":0})",
     18},
    {"MessageBlock", 1, CALL(requestMessageBlock(n, "x-3")), "/game/8_msgbox_block.php",
     R"({@US@,"buddy_id":"x-3"})", 19},
    {"MessageUnBlock", 1, CALL(requestMessageUnBlock(n, "x-4")), "/game/8_msgbox_unblock.php",
     R"({@US@,"buddy_id":"x-4"})", 20},
    {"MessageDeleteSendsNoNumber", 1, CALL(requestMessageDelete(n, "x-5", 9)), "/game/8_msgbox_del_buddy.php",
     R"({@US@,"buddy_id":"x-5"})", 21},
    {"MessageDeleteAllWithSession", 1, CALL(requestMessageDeleteAll(n)), "/game/8_msgbox_del_all.php",
     R"({@US@})", 22},
    {"MessageDeleteNewMarkAllWithSession", 1, CALL(requestMessageDeleteNewMarkAll(n)),
     "/game/8_msgbox_del_new.php", R"({@US@})", 23},
    {"MessageBlockList", 1, CALL(requestMessageBlockList(n)), "/game/8_msgbox_block_list.php", R"({@US@})",
     24},
    {"MessageTalkList", 1, CALL(requestMessageTalkList(n, "x-6", 12)), "/game/8_msgbox_list_buddy.php",
     R"({@US@,"buddy_id":"x-6","msg_key":12})", 25},
    {"GroupNoteList", 1, CALL(requestGroupNoteList(n)), "/game/8_msgbox_list_all.php", R"({@US@})", 27},
    {"GroupNoteThreeLeftOut", 1, CALL(requestGroupNoteSendMessage(n, {"f1", "f3", "f5"}, "note")),
     "/game/8_msgbox_add_all.php", R"({@US@,"reject_id":["f1","f3","f5"],"content":"note"})", 28},
    {"GroupNoteNoneLeftOut", 1, CALL(requestGroupNoteSendMessage(n, {}, "all")), "/game/8_msgbox_add_all.php",
     R"({@US@,"content":"all"})", 28},
    // Friend lists, search, rankings and the board.
    {"FriendsManagerList", 1, CALL(requestFriendsManagerList(n, 2, 1, 14)), "/game/7_buddy_list_type.php",
     R"({@US@,"relation":2,"sort":1,"page_no":14})", 29},
    {"FriendsBlock", 1, CALL(requestFriendsBlock(n, "y-1")), "/game/7_buddy_block.php",
     R"({@US@,"buddy_id":"y-1"})", 30, 0, 0, "y-1"},
    {"FriendsUnBlock", 1, CALL(requestFriendsUnBlock(n, "y-2")), "/game/7_buddy_unblock.php",
     R"({@US@,"buddy_id":"y-2"})", 31, 0, 0, "y-2"},
    {"FriendsBlockList", 1, CALL(requestFriendsBlockList(n)), "/game/7_buddy_block_list.php", R"({@US@})",
     32},
    {"FreindsNewReset", 1, CALL(requestFreindsNewReset(n)), "/game/7_tab_newbuddy.php", R"({@US@})", 33},
    {"AllNewRemove", 1, CALL(requestAllNewRemove(n, 3)), "/game/7_buddy_new_del.php",
     R"({@US@,"relation":3})", 34},
    {"NickNameSearch", 1, CALL(requestNickNameSearch(n, "Kim", 5)), "/game/7_nick_search.php",
     R"({@US@,"nick":"Kim","idx_key":5})", 35},
    {"RecommendSearch", 1, CALL(requestRecommendSearch(n, 1)), "/game/7_buddy_rc.php", R"({@US@,"type":1})",
     36},
    {"WeekRank", 1, CALL(requestWeekRank(n, 2, 1, 0)), "/game/22_rank_week.php",
     R"({@US@,"rank_type":2,"target":1,"page_no":0})", 37},
    {"LastWeekRank", 1, CALL(requestLastWeekRank(n, 1, 2, 20)), "/game/22_rank_lastweek.php",
     R"({@US@,"rank_type":1,"target":2,"page_no":20})", 38},
    {"AccumulateRank", 1, CALL(requestAccumulateRank(n, 3, 1, 5)), "/game/22_rank_total.php",
     R"({@US@,"rank_type":3,"target":1,"page_no":5})", 39},
    {"RankingRewardViewWithSession", 1, CALL(requestRankingRewardView(n)), "/game/22_rank_notify.php",
     R"({@US@})", 40},
    {"BoardList", 1, CALL(requestBoardList(n, 1, 2, 0)), "/game/21_board_list.php",
     R"({@US@,"board_type":1,"list_type":2,"idx_no":0})", 41},
    {"BoardWritePost", 1, CALL(requestBoardWrite(n, 1, 0, 0, "post")), "/game/21_board_add.php",
     R"({@US@,"board_type":1,"msg_type":0,"msg_main":0,"contents":"post"})", 42},
    {"BoardWriteComment", 1, CALL(requestBoardWrite(n, 1, 1, 77, "re")), "/game/21_board_add.php",
     R"({@US@,"board_type":1,"msg_type":1,"msg_main":77,"contents":"re"})", 42},
    {"BoardDelete", 1, CALL(requestBoardDelete(n, 1, 1, 78)), "/game/21_board_del.php",
     R"({@US@,"board_type":1,"msg_type":1,"idx_no":78})", 43},
    {"BoardComment", 1, CALL(requestBoardComment(n, 2, 77)), "/game/21_board_msg.php",
     R"({@US@,"board_type":2,"msg_main":77})", 44},
    // Lottery and franchise membership.
    {"LotteryStart", 1, CALL(requestLotteryStart(n)), "/game/23_start_giftbox.php", R"({@US@})", 49},
    {"LotteryPick", 1, CALL(requestLotteryPick(n, 3)), "/game/23_play_giftbox.php", R"({@US@,"cost_type":3})",
     50},
    {"FranChiseRankingList", 1, CALL(requestFranChiseRankingList(n, 2)), "/game/30_rank_list.php",
     R"({@US@,"size_type":2})", 51},
    {"FranChiseRecommendList", 1, CALL(requestFranChiseRecommendList(n, 10)), "/game/30_frn_rc.php",
     R"({@US@,"idx_no":10})", 52},
    {"FranChiseSearchList", 1, CALL(requestFranChiseSearchList(n, "Cafe", 0)), "/game/30_frn_serach.php",
     R"({@US@,"frn_name":"Cafe","idx_no":0})", 53},
    {"FranChiseProfileInfo", 1, CALL(requestFranChiseProfileInfo(n, "55")), "/game/30_frn_info_win.php",
     R"({@US@,"frn_id":"55"})", 54},
    {"FranChiseSignUp", 1, CALL(requestFranChiseSignUp(n, "55", "let me in")), "/game/30_frn_join.php",
     R"({@US@,"frn_id":"55","msg":"let me in"})", 55},
    {"FranChiseInfo", 1, CALL(requestFranChiseInfo(n)), "/game/30_frn_info.php", R"({@US@})", 56},
    {"FranChiseCreate", 1, CALL(requestFranChiseCreate(n, "Nm", "Mn", 1, 10, 3, 4, 5)),
     "/game/30_frn_setup.php",
     R"({@US@,"name":"Nm","mention":"Mn","join_way":1,"join_level":10,"signboard_base":3,"signboard_center":4,
         "signboard_border":5})",
     57},
    {"FranChiseEdit", 1, CALL(requestFranChiseEdit(n, "Nm", "Mn", 2, 11, 6, 7, 8)),
     "/game/30_frn_info_edit.php",
     R"({@US@,"name":"Nm","mention":"Mn","join_way":2,"join_level":11,"signboard_base":6,"signboard_center":7,
         "signboard_border":8})",
     58},
    {"FranChiseBan", 1, CALL(reuqestFranChiseBan(n, "m-1")), "/game/30_frn_ban.php",
     R"({@US@,"target_id":"m-1"})", 59},
    {"FranChiseMemberList", 1, CALL(requestFranChiseMemberList(n)), "/game/30_frn_member_list.php",
     R"({@US@})", 60},
    {"FranChiseWithDraw", 1, CALL(requestFranChiseWithDraw(n, "0")), "/game/30_frn_leave.php",
     R"({@US@,"target_id":"0"})", 61},
    {"FranChiseAppoint", 1, CALL(requestFranChiseAppoint(n, "m-2", 1)), "/game/30_frn_appoint.php",
     R"({@US@,"target_id":"m-2","type":1})", 62},
    {"FranChiseSignCancel", 1, CALL(requestFranChiseSignCancel(n)), "/game/30_frn_join_cancel.php",
     R"({@US@})", 63},
    // Franchise store, delivery and chat.
    {"FranChiseShopHistory", 1, CALL(requestFranChiseShopHistory(n, 18)), "/game/31_history_main.php",
     R"({@US@,"idx_no":18})", 64},
    {"FranChiseDeliveHistory", 1, CALL(requestFranChiseDeliveHistory(n, "12", "1700000000")),
     "/game/31_history_sub.php", R"({@US@,"main_no":"12","start_time":"1700000000"})", 65},
    {"FranChiseMap", 1, CALL(requestFranChiseMap(n)), "/game/31_quest_info.php", R"({@US@})", 66},
    {"FranChiseQuestStart", 1, CALL(requestFranChiseQuestStart(n, 4)), "/game/31_quest_start.php",
     R"({@US@,"main_quest":4})", 67},
    {"FranChiseStoreInfo", 1, CALL(requestFranChiseStoreInfo(n)), "/game/31_quest_info.php", R"({@US@})", 68},
    {"FranChiseOrderList", 1, CALL(requestFranChiseOrderList(n, 55)), "/game/31_quest_list.php",
     R"({@US@,"frn_id":55})", 69},
    {"FranChiseDelive", 1, CALL(requestFranChiseDelive(n, 8)), "/game/31_quest_play.php",
     R"({@US@,"sub_quest":8})", 70},
    {"FranChiseBoost", 1, CALL(requestFranChiseBoost(n)), "/game/31_quest_boost.php", R"({@US@})", 71},
    {"FranChiseSendMsg", 1, CALL(requestFranChiseSendMsg(n, "yo")), "/game/31_msg_write.php",
     R"({@US@,"msg":"yo"})", 72},
    {"FranChiseAddMsg", 1, CALL(requestFranChiseAddMsg(n, 300)), "/game/31_msg_read_add.php",
     R"({@US@,"idx_no":300})", 73},
    {"FranChiseAcceptInfo", 1, CALL(requestFranChiseAcceptInfo(n, "a-1")),
     "/game/30_frn_join_action_display.php", R"({@US@,"target_id":"a-1"})", 74},
    {"FranChiseAccept", 1, CALL(requestFranChiseAccept(n, "a-1", 2)), "/game/30_frn_join_action.php",
     R"({@US@,"target_id":"a-1","action_type":2})", 75},
    // Platform social and invitations.
    {"RidivFriendList", 1, CALL(requestRidivFriendList(n)), "/game/41_buddy_list.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1"})", 76},
    {"RidivInviteList", 1, CALL(requestRidivInviteList(n, 3)), "/game/41_invite_list.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","idx_no":3})", 77},
    {"RidivInviteSignUpList", 1, CALL(requestRidivInviteSignUpList(n, 4)), "/game/41_signup_list.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","idx_no":4})", 78},
    {"RidivGiftList", 1, CALL(requestRidivGiftList(n, 5)), "/game/41_gift_list.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","idx_no":5})", 79},
    {"RidivInvite", 1, CALL(requestRidivInvite(n, "uu-1", "imp-1")), "/game/41_invite.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","uuid":"uu-1","impression_id":"imp-1"})", 80},
    {"RidivInviteReward", 1, CALL(requestRidivInviteReward(n, 5)), "/game/41_reward.php",
     R"({@US@,"invite_count":5})", 81},
    {"RidivGift", 1, CALL(requestRidivGift(n, "uu-2", "bd-2")), "/game/41_gift.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","uuid":"uu-2","buddy_id":"bd-2"})", 82},
    {"RidivComeback", 1, CALL(requestRidivComeback(n, "uu-3", "bd-3")), "/game/41_comeback.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","uuid":"uu-3","buddy_id":"bd-3"})", 83},
    {"RidivStoryPost", 1, CALL(requestRidivStoryPost(n, 12, 3)), "/game/41_story.php",
     R"({@US@,"access_token":"tok-1","ridiv_header":"hdr-1","award_no":12,"award_step":3})", 84},
    {"SocialInviteInfo", 3, CALL(requestSocialInviteInfo(n)), "/game/43_invite_info.php", R"({@US@})", 85},
    {"SocialInviteSignUpList", 3, CALL(requestSocialInviteSignUpList(n, 6)), "/game/43_signup_list.php",
     R"({@US@,"idx_key":6})", 86},
    {"SocialInviteJoin", 3, CALL(requestSocialInviteJoin(n, "Inviter")), "/game/43_invite_join.php",
     R"({@US@,"device_id":"uuid-9","buddy_nick":"Inviter"})", 87},
    {"SocialInviteReward", 3, CALL(requestSocialInviteReward(n, 2)), "/game/43_reward.php",
     R"({@US@,"invite_count":2})", 88},
    // Accounts, platform links and the Japanese edition.
    {"WithDrawStored", 1, CALL(requestWithDrawUser(n)), "/game/2_leave.php", R"({@US@})", 89},
    {"WithDrawGiven", 1, CALL(requestWithDrawUser(n, "guest-9")), "/game/2_leave.php",
     R"({"user_id":"guest-9","session":"s-1"})", 89},
    {"AssignPlatformGlobal", 3, CALL(requestAssignPlatform(n, "g-7", 2, "gp-1")), "/game/202_assign.php",
     R"({"user_id":"g-7","session":"s-1","platform_type":2,"platform_id":"gp-1","device_id":"uuid-9"})", 90},
    {"AssignPlatformKorea", 1, CALL(requestAssignPlatform(n, "g-7", 4, "r-1")), "/game/2_assign.php",
     R"({"user_id":"g-7","session":"s-1","platform_type":4,"platform_id":"r-1"})", 90},
    {"AssignPlatformKoreaFree", 4, CALL(requestAssignPlatform(n, "g-7", 1, "fb-1")), "/game/2_assign.php",
     R"({"user_id":"g-7","session":"s-1","platform_type":1,"platform_id":"fb-1"})", 90},
    {"JpSignUp", 2, CALL(requestJpSignUp(n, "Taro", 1, 1985, "Tokyo", "m", nullptr, 0)),
     "/game/102_signup.php",
     R"({"store_no":1,"app_version":"@APP@","platform_id":"pid-3","platform_type":1,"nickname":"Taro","gender":1,
         "birth":1985,"location":"Tokyo","mention":"m","photo":""})",
     91},
    {"JpIdLogin", 2, CALL(requestJpIdLogin(n, "jp-id", "pw-secret")), "/game/102_login.php",
     R"({"platform_id":"jp-id","platform_pw":"pw-secret"})", 92},
    {"JpSetPassword", 2, CALL(requestJpSetPassword(n, "u-9", "pw-2")), "/game/114_set_passwd.php",
     R"({"user_id":"u-9","session":"s-1","passwd":"pw-2"})", 93},
    {"JpProfile", 2, CALL(requestJpProfile(n, "b-8")), "/game/108_get_profile.php",
     R"({@US@,"buddy_id":"b-8"})", 94},
    {"JpProfileEdit", 2, CALL(requestJpProfileEdit(n, "Taro", "mm", 1)), "/game/108_set_profile.php",
     R"({@US@,"nickname":"Taro","mention":"mm","update":1})", 95},
    {"JpEventNotice", 2, CALL(requestJpEventNotice()), "/game/105_app_notify_event.php", R"({@US@})", 96},
    {"JpTodayRecommendFriend", 2, CALL(requestJpTodayRecommendFriend(n)), "/game/105_today_buddy.php",
     R"({@US@})", 97},
    {"JpFriendsManagerList", 2, CALL(requestJpFriendsManagerList(n, 4, 2, 6)),
     "/game/107_buddy_list_type.php", R"({@US@,"relation":4,"sort":2,"page_no":6})", 98},
    {"JpRecommendSearch", 2, CALL(requestJpRecommendSearch(n, 2)), "/game/107_buddy_rc.php",
     R"({@US@,"type":2})", 99},
    {"Share", 2, CALL(requestShare(n)), "/game/6_share_buddy.php", R"({@US@})", 100},
    {"AddFavoriteFriend", 2, CALL(requestAddFavoriteFriend(n, "b-9")), "/game/107_hotlist_add.php",
     R"({@US@,"buddy_id":"b-9"})", 101},
    {"RemoveFavoriteFriend", 2, CALL(requestRemoveFavoriteFriend(n, "b-9")), "/game/107_hotlist_del.php",
     R"({@US@,"buddy_id":"b-9"})", 102},
    {"SocialFriendListByServer", 3, CALL(requestSocialFriendListByServer(n, "fbt-1", 40)),
     "/game/42_buddy_list_svr.php", R"({@US@,"fb_token":"fbt-1","fb_index":40})", 105},
    {"SocialFriendListByClientFromTwo", 3, CALL(requestSocialFriendListByClient(n, "fbt-1", kFive, 2)),
     "/game/42_buddy_list_cli.php", R"({@US@,"fb_token":"fbt-1","fb_list":["f3","f4","f5"]})", 106},
    {"SocialFriendListByClientFromEnd", 3, CALL(requestSocialFriendListByClient(n, "fbt-1", kFive, 5)),
     "/game/42_buddy_list_cli.php", R"({@US@,"fb_token":"fbt-1","fb_list":[]})", 106},
    {"AddPlatform", 4, CALL(requestAddPlatform(n, "d-1", 1, "fb-2")), "/game/302_add_platform.php",
     R"({"user_id":"d-1","session":"s-1","platform_type":1,"platform_id":"fb-2","device_id":"uuid-9"})", 108},
    {"RemoveDevice", 4, CALL(requestRemoveDevice(n, "d-2")), "/game/302_remove_device.php",
     R"({"user_id":"d-2","session":"s-1"})", 109},
};

// The base is already a complete fixture, so the row is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GCPacketCatalogTest : public GCPacketTest, public ::testing::WithParamInterface<CatalogCase> {
protected:
    // The row's edition, a signed-in platform account and the language.
    void prepare(const CatalogCase& c) {
        // Comes before the request is made, because the address, the type and the body follow from
        // the edition.
        edition::set(c.locale);
        // Scripts a successful platform login before it is asked for. The two tokens come back as
        // access_token and ridiv_header in the bodies of the Ridiv rows, so a changed value here
        // has to be changed in those rows as well.
        host::ScriptedHost::ridivLoginSucceeds("r-1",
                                               parse(R"({"accessToken":"tok-1","ridivHeader":"hdr-1"})"));
        RidivManager::getInstance()->login([](const Json::Value&) {}, [] {});
        // Gives the scripted login a frame to arrive. Without it, a request could be built before
        // the tokens are known.
        engine::TestDriver::step();
        // The rows that send lang_code expect "ko", so the language is set here instead of being
        // left to the machine's setting.
        ConfigManager::getInstance()->setLanguageCode("ko");
    }
};

TEST_P(GCPacketCatalogTest, TheServerReadsTheRowsRequest) {
    const CatalogCase& c = GetParam();
    prepare(c);
    // A plain layer is enough as the receiver: the test checks which node the client remembers,
    // not what a screen does with the reply.
    auto* screen = engine::Layer::create();
    scene->addChild(screen);
    GCPacketUtil* p = GCPacketUtil::getInstance();
    // From here until deliver() the request is pending. The type, loading settings, extra text and
    // target are read in that span, while they still belong to this request.
    c.call(p, screen);
    EXPECT_EQ(p->getRequestType(), c.type);
    EXPECT_EQ(p->getLoadingKind(), c.loadingKind);
    // Compared through the text table instead of a literal, so a reworded text doesn't break the
    // row. An index of 0 is not looked up at all.
    EXPECT_EQ(p->getLoadingText(),
              c.loadingText ? GCClientTextDb::getInstance()->getNetWorkText(c.loadingText) : std::string());
    EXPECT_EQ(p->getExtraText(), c.extra);
    EXPECT_EQ(p->hasCallback(), c.callback);
    // A row has the screen as its target unless it uses a callback. requestJpEventNotice is the
    // one exception: it takes neither a node nor a function, so both must be empty for it.
    const bool targeted = !c.callback && std::string(c.name) != "JpEventNotice";
    EXPECT_EQ(p->getTarget(), targeted ? screen : nullptr);
    // The loading display has to be up as soon as the request is made and gone once the reply has
    // been handled, even for rows that expect loading kind 0.
    EXPECT_TRUE(loadingShown());
    deliver();
    EXPECT_FALSE(loadingShown());
    const auto got = seen();
    // Fatal, because the lines below read the first entry. It also catches a request that is sent
    // twice.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, c.path);
    // The body means something only if the server could take the message apart; otherwise the raw
    // bytes are printed and the test stops here.
    ASSERT_TRUE(got[0].framed) << got[0].raw;
    // Both sides pass through the same compact form, so only the content is compared and not the
    // spacing. Since whole bodies are compared, a missing field fails the row just as an
    // additional one does.
    EXPECT_EQ(jsonwire::compact(got[0].body), jsonwire::compact(parse(expand(c.body))));
}

// A new packet client points the game server at the system server: until the version reply names
// one, every game-server row goes to the system base; the system and image rows keep theirs.
TEST_P(GCPacketCatalogTest, BeforeTheVersionReplyTheGameServerRowsGoToTheSystemServer) {
    const CatalogCase& c = GetParam();
    prepare(c);
    // The address is reset when the client is constructed, so an instance left from the fixture
    // has to go first; getInstance() then builds a new one.
    GCPacketUtil::destroyInstance();
    // Names the game server on purpose before the client exists. The equality checked below can
    // then only come from the constructor, not from a value that was the same all along.
    GCInfo::getInstance()->setLoginServer(server->url("/game/"));
    auto* screen = engine::Layer::create();
    scene->addChild(screen);
    GCPacketUtil* p = GCPacketUtil::getInstance();
    EXPECT_EQ(GCInfo::getInstance()->getLoginServer(), GCInfo::getInstance()->getSystemServer());
    c.call(p, screen);
    deliver();
    std::string expected = c.path;
    // rfind with position 0 is a test for the beginning of the text. The six characters of /game/
    // are swapped for /sys/, so /game/3_notify.php is expected as /sys/3_notify.php, while
    // /sys/1_update.php stays as it is.
    if (expected.rfind("/game/", 0) == 0) expected.replace(0, 6, "/sys/");
    const auto got = seen();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, expected);
}

// Runs each parameterized test once per row and uses the row's name instead of an index, so a
// failure reads .../AppVersionKorea. GoogleTest accepts only unique names of letters, digits and
// underscores here.
INSTANTIATE_TEST_SUITE_P(Rows, GCPacketCatalogTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CatalogCase>& info) { return info.param.name; });

// Looks at the router's own table instead of sending requests. It guards both directions: a type
// without a row and a row with an unexpected type each make the sets differ.
TEST_F(GCPacketTest, EveryRequestTypeHasItsRowAndTheUnusedNumbersNone) {
    std::set<int> types;
    // Each router row holds a type for each of the four editions. The set folds the repeats
    // together, as a request with the same type in several editions should count once.
    for (const gcpacket::Row& row : gcpacket::rows())
        for (int locale = 1; locale <= 4; ++locale) types.insert(row.type.at(locale));
    // -1 is a row's mark for having no type in an edition, so it is taken out before the
    // comparison.
    types.erase(-1);
    std::set<int> expected;
    // The expected set holds 107 numbers: 1 to 109 without 26 and 104. A new request type means
    // moving the upper limit here and in the loop below, and the check of 110 with it.
    for (int t = 1; t <= 109; ++t)
        if (t != 26 && t != 104) expected.insert(t);
    EXPECT_EQ(types, expected);
    // The lookup by number must agree with the table for each type, including the two gaps.
    for (int t = 1; t <= 109; ++t) EXPECT_EQ(gcpacket::hasRoute(t), t != 26 && t != 104) << t;
    // The numbers just outside the range, 0 and 110, must be answered with false as well.
    EXPECT_FALSE(gcpacket::hasRoute(0));
    EXPECT_FALSE(gcpacket::hasRoute(110));
}

TEST_F(GCPacketTest, TheAppLoginSendsTheStoredDataVersionAndNoKeyOfThatName) {
    // The data version is stored under one name and sent under another: 37 is saved as downLoadKey
    // and must arrive as db_version. The catalog row covers the other case, where nothing is
    // stored and 0 is sent.
    engine::UserDefault::getInstance()->setIntegerForKey("downLoadKey", 37);
    auto* screen = engine::Layer::create();
    scene->addChild(screen);
    GCPacketUtil::getInstance()->requestAppLogin(screen);
    deliver();
    const Json::Value body = last().body;
    // Compared as a JSON number, so a version sent as the text "37" would fail.
    EXPECT_EQ(body["db_version"], Json::Value(37));
    EXPECT_FALSE(body.isMember("downLoadKey"));
}

TEST_F(GCPacketTest, ANoticeOrSearchBeforeTheVersionReplyGoesToTheSystemBaseAfterItToTheGameServer) {
    // As at start-up: a new packet client, the game server not yet named.
    GCPacketUtil::destroyInstance();
    // A login layer stands in as the receiver, because the version reply is handled by the screen
    // that asked for it.
    auto* login = RecordingLoginLayer::create();
    scene->addChild(login);
    GCPacketUtil* p = GCPacketUtil::getInstance();
    // Each request is delivered before the next one is made, so the recorded order is the order of
    // the calls and one reply has been handled before the next address is chosen.
    p->requestNotice(login);
    deliver();
    p->requestSearchUserId(login, 4, "r-1");
    deliver();
    // The scripted answer names the game server by its /game/ address. The version request itself
    // still goes to /sys/; its reply is what changes the base for the calls after it.
    answerJson("1_update.php",
               R"({"result":"0","game_svr":")" + server->url("/game/") + R"(","img_svr":"i"})");
    p->requestAppVersion(login);
    deliver();
    // The same two calls as before the reply, with the same arguments, so a different address can
    // come only from the server named in between.
    p->requestNotice(login);
    deliver();
    p->requestSearchUserId(login, 4, "r-1");
    deliver();
    std::vector<std::string> paths;
    for (const auto& s : seen()) paths.push_back(s.path);
    // The first three paths use the system base and the last two the game base. The file names are
    // those of the catalog rows for edition 1, and comparing the whole list also rules out extra
    // requests.
    EXPECT_EQ(paths, (std::vector<std::string>{"/sys/3_notify.php", "/sys/2_search.php", "/sys/1_update.php",
                                               "/game/3_notify.php", "/game/2_search.php"}));
}

TEST_F(GCPacketTest, CreatingThePacketClientMakesTheGameServerTheSystemServer) {
    GCInfo* info = GCInfo::getInstance();
    // The order is essential: without an instance, the address set on the next line is still in
    // place when getInstance() constructs the client, and the test can see it being replaced.
    GCPacketUtil::destroyInstance();
    info->setLoginServer(server->url("/game/"));
    GCPacketUtil::getInstance();
    EXPECT_EQ(info->getLoginServer(), server->url("/sys/"));
    EXPECT_EQ(info->getSystemServer(), server->url("/sys/")) << "the system base stays";
    info->setLoginServer(server->url("/game/"));
    // The client exists by now, so this call merely returns it. If getInstance() reset the address
    // each time, the server named by the version reply would be lost at the next request.
    GCPacketUtil::getInstance();
    EXPECT_EQ(info->getLoginServer(), server->url("/game/")) << "only the construction resets it";
}

}  // namespace
