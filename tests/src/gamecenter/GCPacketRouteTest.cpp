// The router's rows over real HTTP: each request answered with result 0 reaches the member of the
// screen that asked, found again by its class; another class, a null target and a closed screen get
// nothing; the "always" steps run; the award check follows every successful reply.
#include <functional>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "GCRecordingFriends.h"
#include "GCRecordingSocialTabs.h"
#include "GCRecordingTabs.h"
#include "RecordingLoginLayer.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMapLayer.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "franchise/FranChiseShopHistory.h"
#include "franchise/FranChiseSignPopUp.h"
#include "franchise/FranChiseStoreLayer.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "miniGame/LotteryGame.h"
#include "platform/GuestManager.h"
#include "src/franchise/RecordingFranChise.h"
#include "src/franchise/RecordingFranChiseChat.h"
#include "src/franchise/RecordingFranChiseHistory.h"
#include "src/franchise/RecordingFranChiseLists.h"
#include "src/franchise/RecordingFranChiseStore.h"
#include "src/game/ui/option/RecordingAccountTabs.h"
#include "support/SeamLog.h"

namespace {

using gcpackettest::parse;
using Make = std::function<engine::Node*()>;
using Send = std::function<void(GCPacketUtil*, engine::Node*)>;

// Wraps T::create() in a factory instead of creating the node at once. The case table is built
// outside a running test, so no screen may be created while it is filled in; the test calls the
// factory when it needs a target. T needs a static create() that takes no arguments and returns
// something derived from engine::Node. Screens whose create() takes an argument have their own
// lambda in the table or use miniJp().
template <class T>
Make make() {
    // The cast turns the recorder's own pointer into the common base pointer that Make returns. A
    // T that does not derive from engine::Node fails to compile here.
    return [] { return static_cast<engine::Node*>(T::create()); };
}

// The lottery window with its reply members recorded; the start request its opening sends is
// dropped, so only the row's own request answers.
class RecordingLottery : public LotteryGame {
public:
    // The steps depend on their order. init() sends the start request, so clear() has to come
    // after it. clear() works on the shared client and not on this window alone, so build the
    // window before sending a request whose answer matters. EXPECT_TRUE does not stop the
    // function: a failed init() is reported and the window is still returned.
    static RecordingLottery* create() {
        auto* game = new RecordingLottery();
        EXPECT_TRUE(game->init());
        // After this the caller does not own the window. Adding it to the scene is what keeps it
        // alive while replies are delivered.
        game->autorelease();
        HttpClientHelper::getInstance()->clear();
        return game;
    }
    // Writes the parsed numbers into one string, so a row can check the reply's conversion as well
    // as the call. The first four fields are separated by commas and the three cost fields by
    // slashes. With the shared reply, ribbon "12" is read as 12 and the fields it lacks show as 0,
    // which gives "12,0,0,0,0/0/0". A changed field order or separator here must also be made in
    // both lottery rows.
    void refreshData(const LotteryData& data) override {
        replyseam::note("LotteryGame", "refreshData",
                        std::to_string(data.ribbon) + "," + std::to_string(data.coin) + "," +
                            std::to_string(data.cash) + "," + std::to_string(data.giftbox_qty) + "," +
                            std::to_string(data.cost_type) + "/" + std::to_string(data.cost_no) + "/" +
                            std::to_string(data.cost_qty));
    }
    // Like the other overrides here, this one leaves out the base method, so no animation runs and
    // only the log entry remains. With no argument text the entry reads
    // "LotteryGame::changeWaitAnimation()".
    void changeWaitAnimation() override { replyseam::note("LotteryGame", "changeWaitAnimation"); }
    void removeBlind() override { replyseam::note("LotteryGame", "removeBlind"); }
    // Notes the JSON value itself. The LotteryPick row expects just the reward_list part of the
    // reply here, not the whole reply.
    void setRewardJsonData(const Json::Value& list) override {
        replyseam::note("LotteryGame", "setRewardJsonData", list);
    }
    // Last of the four entries in the LotteryPick row, after removeBlind, refreshData and
    // setRewardJsonData. The lists are compared in order, so starting the pick before the rewards
    // are set would fail that row.
    void startPickAnimation() override { replyseam::note("LotteryGame", "startPickAnimation"); }
};

// Stands in for make<>() because this pop-up's create() takes an argument. Several rows share it.
Make miniJp() {
    return [] { return static_cast<engine::Node*>(RecordingMiniProfileJp::create("b")); };
}

// One row of the table: what to send, which screen sends it and what that screen must have
// recorded afterwards. It holds functions rather than ready objects, so a row can be copied into
// the test parameters before any scene exists.
struct RouteCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // ASCII letters and digits, as GoogleTest requires.
    const char* name;
    // Takes the target as a parameter because the test sends the same request for several targets:
    // the expected screen, a plain layer, null and a screen that gets closed.
    Send send;
    // Called twice in a test, once for the screen that stays open and once for the one that is
    // closed, so it has to give a new node on both calls.
    Make target;
    // Compared as a whole list, so order and number of entries count. With an empty list the test
    // expects the log to stay empty, as in FriendsListNotToJp.
    std::vector<std::string> calls;  // what the target records; {} = the reply's text in "%"
};

// Pastes the expression after "p->", so it must be a call on GCPacketUtil, and it refers to the
// target by the parameter name n. The lambda captures nothing, so the other arguments have to be
// literals or constants; a local variable of routeCases() would not compile. Commas inside the
// call's parentheses do not split the macro argument, which is why {"a"} can be passed in a list
// of arguments.
#define SEND(expr) [](GCPacketUtil* p, engine::Node* n) { p->expr; }

// One reply serves all rows, so it carries the keys that the different screens read side by side.
// whole() and member() follow a change made here, but some rows hold values typed by hand:
// setCount expects "4" from today_count, and the lottery rows expect 12 from ribbon.
const char kReply[] =
    R"({"result":"0","msg_list":[{"a":1}],"today_count":"4","buddy_list":[2],"reward_list":[3],"ribbon":"12"})";

// Expected argument for members that are handed the complete reply. The text is parsed and written
// again instead of being used as it stands, so spacing and key order come from the JSON writer and
// not from the literal above.
std::string whole() {
    return jsonwire::compact(parse(kReply));
}
// Expected argument for members that are handed one part of the reply. For example,
// member("reward_list") is the text of the array holding 3, and member("msg_list") that of the
// array with the single object.
std::string member(const char* key) {
    return jsonwire::compact(parse(kReply)[key]);
}

// Builds the table with strings and functions only, since it runs when the suite is instantiated
// and not inside a test. Some requests appear with two classes, to show that the class decides the
// outcome: requestFriendsManagerList reaches FriendsManagerLayerGl but leaves
// FriendsManagerLayerJp without a call, and requestFranChiseSignUp calls setSignJsonData on the
// profile but setJsonData on the sign pop-up.
std::vector<RouteCase> routeCases() {
    const std::string w = whole();
    // Spells an expected entry the way the log does. on("MessageBoxLayer", "setCount", "4") gives
    // "MessageBoxLayer::setCount(4)", and without an argument the parentheses stay empty. The
    // class is the name of the real screen, not that of its recording subclass.
    auto on = [](const char* cls, const char* call, const std::string& arg = "") {
        return std::string(cls) + "::" + call + "(" + arg + ")";
    };
    // Rows that expect a request method, such as requestResetList or requestFranChiseInfo, check
    // that the screen is told to load its data again; no reply text is expected in those entries.
    // Rows with w or member() check the data handed over. When one reply leads to several calls,
    // they are listed in the order in which they must happen.
    return {
        {"VisitListToVisitLayer",
         SEND(requestVisitList(n, "o", 0)),
         make<RecordingVisit>(),
         {on("VisitLayer", "setJsonDataList", member("msg_list"))}},
        {"MessageListToMessageBox",
         SEND(requestMessageList(n, 0)),
         make<RecordingInbox>(),
         {on("MessageBoxLayer", "setCount", "4"),
          on("MessageBoxLayer", "setJsonDataList", member("msg_list"))}},
        {"VisitBlockToVisitLayer",
         SEND(requestVisitBlock(n, "x")),
         make<RecordingVisit>(),
         {on("VisitLayer", "requestResetList")}},
        {"MessageUnBlockToMiniProfileJp",
         SEND(requestMessageUnBlock(n, "x")),
         miniJp(),
         {on("GCMiniProfilePopUpJp", "requestProfileInfo")}},
        {"VisitDeleteToMessageBox",
         SEND(requestVisitDelete(n, "o", 1)),
         make<RecordingInbox>(),
         {on("MessageBoxLayer", "requestResetList")}},
        {"VisitDeleteAll",
         SEND(requestVisitDeleteAll(n)),
         make<RecordingVisit>(),
         {on("VisitLayer", "clearList")}},
        {"VisitBlockListToFriendsManager",
         SEND(requestVisitBlockList(n, "o")),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "createFriendsBlockList", w)}},
        {"MessageDeleteAll",
         SEND(requestMessageDeleteAll(n)),
         make<RecordingInbox>(),
         {on("MessageBoxLayer", "clearList")}},
        {"MessageDeleteNewMarkAll",
         SEND(requestMessageDeleteNewMarkAll(n)),
         make<RecordingInbox>(),
         {on("MessageBoxLayer", "clearNewMark")}},
        {"MessageBlockListToMessageBox",
         SEND(requestMessageBlockList(n)),
         make<RecordingInbox>(),
         {on("MessageBoxLayer", "createMessageBlockList", w)}},
        {"FriendsListToGl",
         SEND(requestFriendsManagerList(n, 1, 1, 0)),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "setJsonFriendsListData", w)}},
        {"FriendsListNotToJp",
         SEND(requestFriendsManagerList(n, 1, 1, 0)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {}},
        {"FriendsUnBlockToVisit",
         SEND(requestFriendsUnBlock(n, "x")),
         make<RecordingVisit>(),
         {on("VisitLayer", "requestResetList")}},
        {"FriendsBlockListToGl",
         SEND(requestFriendsBlockList(n)),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "createFriendsBlockList", w)}},
        {"NewResetToJp",
         SEND(requestFreindsNewReset(n)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "resetNewList", w)}},
        {"AllNewRemoveListsAgainFirst",
         SEND(requestAllNewRemove(n, 1)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "requestFriendsList")}},
        {"NickSearchToJp",
         SEND(requestNickNameSearch(n, "k", 0)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "setJsonNickNameListData", w)}},
        {"RecommendToGl",
         SEND(requestRecommendSearch(n, 1)),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "setJsonRecommendListData", w)}},
        {"RecommendNotToJp",
         SEND(requestRecommendSearch(n, 1)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {}},
        {"LastWeekRank",
         SEND(requestLastWeekRank(n, 1, 1, 0)),
         make<RecordingRanking>(),
         {on("RankingLayer", "setJsonData", w)}},
        {"AccumulateRank",
         SEND(requestAccumulateRank(n, 1, 1, 0)),
         make<RecordingRanking>(),
         {on("RankingLayer", "setJsonData", w)}},
        {"RankingReward",
         SEND(requestRankingRewardView(n)),
         make<RecordingRanking>(),
         {on("RankingLayer", "setJsonRankingRewardData", w)}},
        {"BoardWriteReloadsTheBoard",
         SEND(requestBoardWrite(n, 1, 0, 0, "t")),
         make<RecordingBoard>(),
         {on("BoardLayer", "requestBoardList")}},
        {"BoardDeleteReloadsTheBoard",
         SEND(requestBoardDelete(n, 1, 0, 1)),
         make<RecordingBoard>(),
         {on("BoardLayer", "requestBoardList")}},
        {"LotteryStart",
         SEND(requestLotteryStart(n)),
         make<RecordingLottery>(),
         {on("LotteryGame", "refreshData", "12,0,0,0,0/0/0"), on("LotteryGame", "changeWaitAnimation")}},
        {"LotteryPick",
         SEND(requestLotteryPick(n, 1)),
         make<RecordingLottery>(),
         {on("LotteryGame", "removeBlind"), on("LotteryGame", "refreshData", "12,0,0,0,0/0/0"),
          on("LotteryGame", "setRewardJsonData", member("reward_list")),
          on("LotteryGame", "startPickAnimation")}},
        {"FranChiseRanking",
         SEND(requestFranChiseRankingList(n, 1)),
         [] {
             // This recorder is a template shared by several list screens and is given the class
             // name as text, so make<>() does not fit. The name has to match the one passed to
             // on() in the same row.
             return static_cast<engine::Node*>(
                 RecordingFranChiseList<FranChiseRankingLayer>::create("FranChiseRankingLayer"));
         },
         {on("FranChiseRankingLayer", "setJsonData", w)}},
        {"FranChiseRecommend",
         SEND(requestFranChiseRecommendList(n, 0)),
         [] {
             return static_cast<engine::Node*>(
                 RecordingFranChiseList<FranChiseRecommendLayer>::create("FranChiseRecommendLayer"));
         },
         {on("FranChiseRecommendLayer", "setJsonData", w)}},
        {"FranChiseSearch",
         SEND(requestFranChiseSearchList(n, "a", 0)),
         [] {
             return static_cast<engine::Node*>(
                 RecordingFranChiseList<FranChiseSearchLayer>::create("FranChiseSearchLayer"));
         },
         {on("FranChiseSearchLayer", "setJsonData", w)}},
        {"FranChiseProfile",
         SEND(requestFranChiseProfileInfo(n, "1")),
         [] { return static_cast<engine::Node*>(RecordingFranChiseProfile::create("1")); },
         {on("FranChiseProfileInfo", "setJsonData", w)}},
        {"FranChiseSignUpToProfile",
         SEND(requestFranChiseSignUp(n, "1", "m")),
         [] { return static_cast<engine::Node*>(RecordingFranChiseProfile::create("1")); },
         {on("FranChiseProfileInfo", "setSignJsonData", w)}},
        {"FranChiseSignUpToSignPopUp",
         SEND(requestFranChiseSignUp(n, "1", "m")),
         make<RecordingFranChiseSign>(),
         {on("FranChiseSignPopUp", "setJsonData", w)}},
        {"FranChiseInfo",
         SEND(requestFranChiseInfo(n)),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "setJsonData", w)}},
        {"FranChiseCreateAsksAgain",
         SEND(requestFranChiseCreate(n, "a", "b", 1, 1, 1, 1, 1)),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseEditAsksAgain",
         SEND(requestFranChiseEdit(n, "a", "b", 1, 1, 1, 1, 1)),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseBanAsksAgain",
         SEND(reuqestFranChiseBan(n, "m")),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseMembers",
         SEND(requestFranChiseMemberList(n)),
         make<RecordingFranChiseChangeMaster>(),
         {on("FranChiseChangeMasterPopUp", "setJsonData", w)}},
        {"FranChiseLeaveCompletesTheChangeMaster",
         SEND(requestFranChiseWithDraw(n, "m")),
         make<RecordingFranChiseChangeMaster>(),
         {on("FranChiseChangeMasterPopUp", "complete")}},
        {"FranChiseLeaveFromTheInfoAsksAgain",
         SEND(requestFranChiseWithDraw(n, "0")),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseAppointAsksAgain",
         SEND(requestFranChiseAppoint(n, "m", 0)),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseSignCancelAsksAgain",
         SEND(requestFranChiseSignCancel(n)),
         make<RecordingFranChiseInfo>(),
         {on("FranChiseInfoLayer", "requestFranChiseInfo")}},
        {"FranChiseShopHistory",
         SEND(requestFranChiseShopHistory(n, 0)),
         make<RecordingFranChiseShopHistory>(),
         {on("FranChiseShopHistory", "setJsonData", w)}},
        {"FranChiseDeliveHistory",
         SEND(requestFranChiseDeliveHistory(n, "1", "2")),
         make<RecordingFranChiseDeliveHistory>(),
         {on("FranChiseDeliveHistory", "setJsonData", w)}},
        {"FranChiseMapOnItsType", SEND(requestFranChiseMap(n)), make<RecordingFranChiseStore>(), {}},
        {"FranChiseStoreInfoOnItsType",
         SEND(requestFranChiseStoreInfo(n)),
         make<RecordingFranChiseStore>(),
         {on("FranChiseStoreLayer", "refreshData", w)}},
        {"FranChiseOrders",
         SEND(requestFranChiseOrderList(n, 1)),
         make<RecordingFranChiseStore>(),
         {on("FranChiseStoreLayer", "setOrderListJsonData", w)}},
        {"FranChiseDelive",
         SEND(requestFranChiseDelive(n, 1)),
         make<RecordingFranChiseStore>(),
         {on("FranChiseStoreLayer", "setCompleteQuestJsonData", w)}},
        {"FranChiseBoost",
         SEND(requestFranChiseBoost(n)),
         make<RecordingFranChiseStore>(),
         {on("FranChiseStoreLayer", "setBoostJsonData", w)}},
        {"FranChiseSendMsg",
         SEND(requestFranChiseSendMsg(n, "m")),
         make<RecordingFranChiseMessage>(),
         {on("FranChiseMessage", "startPollingWithSendMsg")}},
        {"FranChiseAddMsg",
         SEND(requestFranChiseAddMsg(n, 1)),
         make<RecordingFranChiseMessage>(),
         {on("FranChiseMessage", "setJsonData", w)}},
        {"FranChiseAcceptInfo",
         SEND(requestFranChiseAcceptInfo(n, "a")),
         make<RecordingFranChiseAccept>(),
         {on("FranChiseAccept", "setJsonData", w)}},
        {"FranChiseAccept",
         SEND(requestFranChiseAccept(n, "a", 1)),
         make<RecordingFranChiseAccept>(),
         {on("FranChiseAccept", "completeAcceptAndReject")}},
        {"WithDrawToLogin",
         SEND(requestWithDrawUser(n, "g")),
         make<RecordingLoginLayer>(),
         {on("LoginLayer", "setJsonGuestWithdrawData", w)}},
        {"AssignToLoginInKorea",
         SEND(requestAssignPlatform(n, "g", 4, "r")),
         make<RecordingLoginLayer>(),
         {on("LoginLayer", "setJsonGuestToPlatformData", w)}},
        {"AssignToOptionSocial",
         SEND(requestAssignPlatform(n, "g", 1, "f")),
         make<RecordingAccountTab<OptionSocialLayerGl>>(),
         {on("OptionSocialLayerGl", "setJsonDeviceToPlatformData", w)}},
        {"RemoveDeviceToOptionConnect",
         SEND(requestRemoveDevice(n, "d")),
         make<RecordingAccountTab<OptionConnectLayerKrFree>>(),
         {on("OptionConnectLayerKrFree", "setJsonDeviceToPlatformData", w)}},
        {"JpSignUpToNickName",
         SEND(requestJpSignUp(n, "n", 1, 1, "", "", nullptr, 0)),
         [] {
             // The account pop-ups follow the same pattern: a shared recorder that is told which
             // class name to log. Their rows expect successNetwork without an argument, so they
             // check that the success was passed on and not what the reply held.
             return static_cast<engine::Node*>(
                 RecordingAccountPopUp<NickNameLayerJp>::create("NickNameLayerJp"));
         },
         {on("NickNameLayerJp", "successNetwork")}},
        {"JpIdLogin",
         SEND(requestJpIdLogin(n, "i", "p")),
         [] {
             return static_cast<engine::Node*>(RecordingAccountPopUp<IdChangeLayer>::create("IdChangeLayer"));
         },
         {on("IdChangeLayer", "successNetwork")}},
        {"JpSetPassword",
         SEND(requestJpSetPassword(n, "u", "p")),
         [] {
             return static_cast<engine::Node*>(
                 RecordingAccountPopUp<PasswordEditLayer>::create("PasswordEditLayer"));
         },
         {on("PasswordEditLayer", "successNetwork")}},
        {"JpProfileEdit",
         SEND(requestJpProfileEdit(n, "n", "m", 0)),
         make<RecordingEditor<ProfileEditLayerJp>>(),
         {on("ProfileEditLayerJp", "successNetwork")}},
        {"JpFriendsList",
         SEND(requestJpFriendsManagerList(n, 4, 1, 0)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "setJsonFriendsListData", w)}},
        {"JpRecommend",
         SEND(requestJpRecommendSearch(n, 1)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "setJsonRecommendListData", w)}},
        {"Share",
         SEND(requestShare(n)),
         make<RecordingFriends<FriendsManagerLayerJp>>(),
         {on("FriendsManagerLayerJp", "setJsonShareData", w)}},
        {"AddFavorite",
         SEND(requestAddFavoriteFriend(n, "b")),
         miniJp(),
         {on("GCMiniProfilePopUpJp", "requestProfileInfo")}},
        {"RemoveFavorite",
         SEND(requestRemoveFavoriteFriend(n, "b")),
         miniJp(),
         {on("GCMiniProfilePopUpJp", "requestProfileInfo")}},
        {"SocialByServerToGl",
         SEND(requestSocialFriendListByServer(n, "t", 0)),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "setJsonSocialFriendsListDataByServer", w)}},
        {"SocialByClientToGl",
         SEND(requestSocialFriendListByClient(n, "t", {"a"}, 0)),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "setJsonSocialFriendsListDataByClient", w)}},
        {"ProfileEditDone",
         SEND(requestProfileEdit(n, 1, 1, "", "", 0)),
         make<RecordingEditor<ProfileEditLayer>>(),
         {on("ProfileEditLayer", "successNetwork")}},
        {"ProfileToInfoLayer",
         SEND(requestProfile(n, "b")),
         make<RecordingTab<ProfileInfoLayer>>(),
         {on("ProfileInfoLayer", "refreshData", ""), on("ProfileInfoLayer", "refreshButtonImage", "0,0")}},
        {"JpProfileToInfoLayerJp",
         SEND(requestJpProfile(n, "b")),
         make<RecordingTab<ProfileInfoLayerJp>>(),
         {on("ProfileInfoLayerJp", "refreshData", ""),
          on("ProfileInfoLayerJp", "refreshButtonImage", "0,0")}},
        {"JpProfileToMiniJp",
         SEND(requestJpProfile(n, "b")),
         miniJp(),
         {on("GCMiniProfilePopUpJp", "refreshData", ""),
          on("GCMiniProfilePopUpJp", "refreshButtonImage", "0,0,0,0")}},
        {"RemoveFriendRefreshesTheProfile",
         SEND(requestRemoveFriend(n, "b")),
         make<RecordingTab<ProfileInfoLayer>>(),
         {on("ProfileInfoLayer", "requestProfileInfo")}},
        {"AddFriendCompletesTheFriendsManager",
         SEND(requestAddFriend(n, "b")),
         make<RecordingFriends<FriendsManagerLayerGl>>(),
         {on("FriendsManagerLayerGl", "completeAddFriend")}},
        {"SignUpToNickName",
         SEND(requestSignUp(n, "n", 1, 1, "", "", nullptr, 0)),
         make<RecordingNickNameLayer>(),
         {on("NickNameLayer", "successNetwork")}},
    };
}

// Joins the packet test's scene, canned answers and deliver() with one RouteCase as parameter.
// GoogleTest makes a new fixture object for each row, so SetUp() runs again before each of them.
class GCPacketRouteTest : public GCPacketTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    // Answers all the router's scripts, not just the one the row under test uses, because screens
    // also send requests of their own when they open. Scripts are looked up for locales 1 to 4, so
    // a row gets its answer whichever of these is active.
    void SetUp() override {
        // The base class is set up first, so the answers below are added on top of what it
        // prepares.
        GCPacketTest::SetUp();
        // Every script answers the same successful reply.
        for (const gcpacket::Row& row : gcpacket::rows())
            for (int locale = 1; locale <= 4; ++locale) answerJson(row.script.at(locale), kReply);
    }
    // Sends one request and returns what was recorded for it. The result is a copy, so clearing
    // the log in a later run does not change a list already returned. The target may be null; it
    // is only passed on.
    std::vector<std::string> run(const RouteCase& c, engine::Node* target) {
        // Drops entries left by the screen's opening or by an earlier run, so the result belongs
        // to this request alone.
        SeamLog::getInstance()->clear();
        c.send(GCPacketUtil::getInstance(), target);
        // Replies are handed out here and not while sending. Without this step the log would be
        // read too early, and the checks for an empty log would pass without proving anything.
        deliver();
        return SeamLog::getInstance()->calls();
    }
};

// Runs four deliveries for each row: to the expected screen, to a plain layer, to a null target
// and to a screen closed before its reply comes in. The first screen stays in the scene
// throughout, so the later checks also show that a reply is not passed to an open screen of the
// right class that did not ask.
TEST_P(GCPacketRouteTest, TheReplyReachesTheClassThatAskedAndNoOther) {
    const RouteCase& c = GetParam();
    engine::Node* target = c.target();
    // The scene now holds the target, which has to stay alive until its reply has been delivered.
    scene->addChild(target);
    // If this were left out, replies to those opening requests would arrive inside run(), after it
    // has cleared the log, and their entries would mix with the ones the row expects.
    deliver();  // what the screen asks for itself on entering the scene
    EXPECT_EQ(run(c, target), c.calls);

    // A screen of another class, a null target and a closed screen get nothing.
    auto* other = engine::Layer::create();
    // The plain layer is in the scene like the real target, so an empty log comes from its class
    // and not from a target that has gone.
    scene->addChild(other);
    EXPECT_TRUE(run(c, other).empty());
    // Sending without a target must work as well: the request goes out, the reply comes in and
    // nothing is recorded.
    EXPECT_TRUE(run(c, nullptr).empty());
    // A second screen from the same factory. It is built before the request is sent, which matters
    // for the lottery window because its create() clears the shared client.
    engine::Node* closed = c.target();
    scene->addChild(closed);
    // run() cannot be used for this part, because it sends and delivers in one go and the screen
    // has to be removed between the two.
    SeamLog::getInstance()->clear();
    c.send(GCPacketUtil::getInstance(), closed);
    // Closes the screen while its request is still waiting. The pointer is not used after this,
    // since the scene no longer holds the node.
    closed->removeFromParent();
    deliver();
    // The first target is still open and of the same class, so the empty log shows that the late
    // reply did not go to it instead. There was no delivery between opening and closing this
    // screen, so replies to requests it sent on entering must leave no entry either.
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
}

// Turns each row into a test of its own, named after the row, so a failure points at one route and
// a single route can be picked with a filter such as *LotteryPick.
INSTANTIATE_TEST_SUITE_P(Rows, GCPacketRouteTest, ::testing::ValuesIn(routeCases()),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

}  // namespace
