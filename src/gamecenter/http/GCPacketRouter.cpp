/*
 * Carries a server reply to the screen that asked for it. A table built once holds a route for
 * each request type, a list of steps that either look for one screen class or run regardless of
 * the screen. routeReply takes the packet's live target and runs the steps in order, so stored
 * account data is in place before a screen reads it. Error codes take a separate path through
 * afterErrorCode, which acts on the target directly. Several types share a route, because the
 * class of the target decides what happens.
 */
#include "gamecenter/http/GCPacketRouter.h"

#include <functional>
#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/OutsideUrl.h"
#include "base/util/SecretMask.h"
#include "engine/Director.h"
#include "engine/Log.h"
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
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/GCAddJpFavoriteFreindsNode.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layer/RidivFriendsGiftLayer.h"
#include "gamecenter/layer/RidivFriendsInviteLayer.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCCompleteFriend.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCPlatformPopUp.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUpJp.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/LotteryData.h"
#include "miniGame/LotteryGame.h"
#include "platform/GuestManager.h"
#include "platform/ToastManager.h"

namespace gcpacket {

namespace {

using Packet = GCPacketUtil::Packet;

// Passed by reference through the steps of one reply. It holds references to the caller's packet
// and JSON, so a step must not keep it for later use.
struct Ctx {
    GCPacketUtil& util;
    const Packet& packet;
    engine::Node* target;  // null once the asking screen has gone
    const Json::Value& reply;
};

// A class step serves the first matching class of its route only; an "always" step always runs.
struct Step {
    // Decides how routeReply treats the step: the result of an "always" step is ignored, while a
    // true from a class step closes the search for a screen.
    bool always;
    std::function<bool(Ctx&)> run;
};
using Route = std::vector<Step>;

// Wraps a function for one screen class. The cast gives null for a gone target as well as for
// another class, and the step then reports false so that the next one is tried. Derived classes
// match too, so a derived class has to be listed before its base if it needs its own action.
template <class C, class F>
Step on(F f) {
    return {false, [f](Ctx& c) {
                auto* screen = dynamic_cast<C*>(c.target);
                if (!screen) return false;
                f(*screen, c);
                return true;
            }};
}
// For work that doesn't depend on the screen; it also runs when the target is null, so the
// function must not use the target unchecked.
template <class F>
Step always(F f) {
    return {true, [f](Ctx& c) {
                f(c);
                return true;
            }};
}
// The same member of each class, tried in order.
template <class... C, class F>
Route onEach(F f) {
    // Expands to one step per class in the order written. The function is usually a generic
    // lambda, compiled for each class, so each listed class needs the member it calls.
    return Route{on<C>(f)...};
}
// Puts the second route's steps behind the first's. Class steps from both sides still form one
// search: a match on the left keeps the right ones from running.
Route operator+(Route a, const Route& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string text(const Ctx& c, const char* key) {
    return replyval::textOf(c.reply, key);
}
int number(const Ctx& c, const char* key) {
    return replyval::intOf(c.reply, key);
}
// The value is wrapped in a RefString because the callback takes an engine object. A packet
// without a callback is passed over.
void callBack(const Ctx& c, const std::string& value) {
    if (c.packet.callback) c.packet.callback(engine::RefString::create(value));
}

// The screen's member takes the whole reply.
#define WHOLE(C, member) on<C>([](C& s, Ctx& c) { s.member(c.reply); })
// The screen's member takes nothing.
#define CALL(C, member) on<C>([](C& s, Ctx&) { s.member(); })

// Shared by blocking (true) and unblocking (false). The lists and mini profiles ask the server
// again, so they don't need the flag; the two pop-ups just redraw their button from it. The flag
// is captured by value, since the table outlives this call.
Route blockRoute(bool flag) {
    return Route{CALL(VisitLayer, requestResetList),
                 CALL(MessageBoxLayer, requestResetList),
                 CALL(GCMiniProfilePopUp, requestProfileInfo),
                 CALL(GCMiniProfilePopUpJp, requestProfileInfo),
                 on<GCInfoBlockListPopUp>([flag](GCInfoBlockListPopUp& s, Ctx&) { s.refreshButton(flag); }),
                 on<GCMessageTalkPopUp>([flag](GCMessageTalkPopUp& s, Ctx&) { s.refreshButton(flag); })};
}

// Both screens read "msg_list", but the message box also takes the day's count, and takes it
// before the list.
Route listDelivery() {
    return Route{on<VisitLayer>(
                     [](VisitLayer& s, Ctx& c) { s.setJsonDataList(jsonval::member(c.reply, "msg_list")); }),
                 on<MessageBoxLayer>([](MessageBoxLayer& s, Ctx& c) {
                     s.setCount(number(c, "today_count"));
                     s.setJsonDataList(jsonval::member(c.reply, "msg_list"));
                 })};
}

// After a change to the entries the screen loads its list again instead of editing it from the
// reply.
Route listReset() {
    return Route{CALL(VisitLayer, requestResetList), CALL(MessageBoxLayer, requestResetList)};
}

// Whichever of these screens asked gets the whole reply to build its own block list; at most one
// of them is served.
Route blockListOpening() {
    return Route{WHOLE(VisitLayer, createVisitBlockList),
                 WHOLE(MessageBoxLayer, createMessageBlockList),
                 WHOLE(FriendsManagerLayer, createFriendsBlockList),
                 WHOLE(FriendsManagerLayerGl, createFriendsBlockList),
                 WHOLE(FriendsManagerLayerJp, createFriendsBlockList),
                 WHOLE(FriendsManagerLayerKrFree, createFriendsBlockList)};
}

// The replies that use this change the shop's state, and the info screen fetches it anew rather
// than reading it from them.
Route franchiseInfoAgain() {
    return Route{CALL(FranChiseInfoLayer, requestFranChiseInfo)};
}

// The profile record of the reply, to the first screen that shows it.
template <class Mini, class Edit, class Info, class MiniButtons>
Route profileRoute(MiniButtons miniButtons) {
    // The mini pop-up's buttons differ between the two uses, so their refresh comes in as a
    // function: type 8 passes the block state, type 94 also the hotlist state. The profile is a
    // local record that ends with the step.
    return Route{on<Mini>([miniButtons](Mini& s, Ctx& c) {
                     ProfileData profile;
                     profile.setJsonData(c.reply);
                     s.refreshData(profile);
                     miniButtons(s, profile);
                 }),
                 on<Edit>([](Edit& s, Ctx& c) {
                     ProfileData profile;
                     profile.setJsonData(c.reply);
                     s.refreshData(profile);
                 }),
                 on<Info>([](Info& s, Ctx& c) {
                     ProfileData profile;
                     profile.setJsonData(c.reply);
                     s.refreshData(profile);
                     s.refreshButtonImage(profile.relation, profile.user_type);
                 })};
}

// The device and platform lookup on the asking screen: the login screen or a settings screen.
template <class F>
void onLinkScreen(const Ctx& c, F f) {
    // Tries the three screens in turn and does nothing on another one or on a gone target. The
    // function is compiled for all three classes, so what it calls must exist in each.
    if (auto* s = dynamic_cast<LoginLayer*>(c.target))
        f(*s);
    else if (auto* s = dynamic_cast<OptionSocialLayerGl*>(c.target))
        f(*s);
    else if (auto* s = dynamic_cast<OptionConnectLayerKrFree*>(c.target))
        f(*s);
}
template <class F>
void onLogin(const Ctx& c, F f) {
    // Profile creation and entering the game belong to the login screen; on a settings screen
    // these outcomes do nothing.
    if (auto* s = dynamic_cast<LoginLayer*>(c.target)) f(*s);
}

// Decides between the account found for the platform (puser_id) and the one found for the device
// (duser_id). Types 103 and 107 share all of it except the case where just the platform account
// exists. Example: type 107, platform type 3, puser_id "A7" and no duser_id makes A7 the user and
// hands the screen an empty link result; type 103 would call deviceToPlatformByPlatformUser
// instead and leave the user id alone.
void deviceAndPlatformLookup(Ctx& c, int type) {
    GCInfo* info = GCInfo::getInstance();
    const int chkPlatform = number(c, "chk_platform");
    const std::string puser = text(c, "puser_id");
    const std::string pnick = text(c, "pnickname");
    const int plevel = number(c, "plevel");
    const std::string duser = text(c, "duser_id");
    // Both ids are stored before any branch, even when empty, so an id from an earlier lookup
    // doesn't stay behind.
    info->setPlatformUserId(puser);
    info->setDeviceUserId(duser);
    const int platformType = info->getPlatformType();
    // For platform types 0 and 6 the device account alone counts; a platform account in the reply
    // is stored but doesn't affect the choice.
    if (platformType == 0 || platformType == 6) {
        if (!duser.empty()) {
            info->setUserId(duser);
            onLogin(c, [](LoginLayer& l) { l.checkPurchaseComplete(); });
        } else {
            onLogin(c, [](LoginLayer& l) { l.createProfile(); });
        }
    } else if (!puser.empty() && !duser.empty()) {
        // Both lookups found the same account, so there is nothing to link and login goes on. With
        // two different accounts the user id isn't set here; the screen gets the platform
        // account's id, nickname and level.
        if (puser == duser) {
            info->setUserId(puser);
            onLogin(c, [](LoginLayer& l) { l.checkPurchaseComplete(); });
        } else {
            onLinkScreen(c, [&](auto& s) { s.deviceToPlatformByPlatformUser(puser, pnick, plevel); });
        }
    } else if (!puser.empty()) {
        if (type == 103) {
            onLinkScreen(c, [&](auto& s) { s.deviceToPlatformByPlatformUser(puser, pnick, plevel); });
        } else {
            info->setUserId(puser);
            // A null value stands in for the link reply, so the screen goes through the same
            // member that platformLink feeds.
            onLinkScreen(c, [](auto& s) { s.setJsonDeviceToPlatformData(Json::Value()); });
        }
    } else if (duser.empty()) {
        // Neither account exists at this point, because the branches above took every case with a
        // platform account.
        onLogin(c, [](LoginLayer& l) { l.createProfile(); });
    } else if (chkPlatform < 1) {
        // Just the device account exists. chk_platform picks the call: 0 or less takes
        // deviceToPlatform, 1 or more deviceToPlatformFull. The user id isn't set in either case.
        onLinkScreen(c, [](auto& s) { s.deviceToPlatform(); });
    } else {
        onLinkScreen(c, [](auto& s) { s.deviceToPlatformFull(); });
    }
}

// Stores the account named by the reply with platform type 5, whatever type was set before. Routes
// 91 and 92 run it ahead of their screen step, so the screen finds the new account in place.
void japaneseAccount(Ctx& c) {
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(5);
    info->setPlatformId(text(c, "platform_id"));
    info->setUserId(text(c, "user_id"));
    info->setUserNickName(text(c, "nickname"));
}

Route platformLink() {
    return Route{on<LoginLayer>([](LoginLayer& s, Ctx& c) {
                     // The edition is asked when a reply arrives, not while the table is built.
                     // The login screen has a separate member for each kind of link; the two
                     // settings screens have one.
                     if (edition::is(edition::Global) || edition::is(edition::KoreaFree))
                         s.setJsonDeviceToPlatformData(c.reply);
                     else
                         s.setJsonGuestToPlatformData(c.reply);
                 }),
                 WHOLE(OptionSocialLayerGl, setJsonDeviceToPlatformData),
                 WHOLE(OptionConnectLayerKrFree, setJsonDeviceToPlatformData)};
}

// The index is the request type. Slots 0, 26 and 104 stay empty and count as no route. A type
// above 109 needs a larger table here and a higher limit in hasRoute.
std::vector<Route> buildRoutes() {
    std::vector<Route> r(110);
    // The servers and version are stored before checkDataVersion runs. All of it hangs on the
    // login screen: if that has gone, nothing from this reply is kept.
    r[1] = {on<LoginLayer>([](LoginLayer& s, Ctx& c) {
        GCInfo* info = GCInfo::getInstance();
        info->setAppType(number(c, "app_type"));
        info->setLoginServer(text(c, "game_svr"));
        info->setImageServer(text(c, "img_svr"));
        info->setLastAppVersion(text(c, "new_version"));
        info->setLastAppStoreUrl(text(c, "new_url"));
        s.checkDataVersion(c.reply);
    })};
    // The new user id is stored even if the screen has closed. With platform type 0 the guest
    // cache also gets the pair of platform id and user id, which the lookup of type 45 relies on
    // later.
    r[2] = Route{always([](Ctx& c) {
               GCInfo* info = GCInfo::getInstance();
               info->setUserId(text(c, "user_id"));
               if (info->getPlatformType() == 0)
                   GuestManager::getInstance()->updateCache(text(c, "platform_id"), text(c, "user_id"));
           })} +
           onEach<ProfileEditLayer, NickNameLayer>([](auto& s, Ctx&) { s.successNetwork(); });
    // The notice is stored first, then the login screen goes on, and the callback comes last, with
    // or without a login screen.
    r[3] = {always([](Ctx& c) { GCInfo::getInstance()->setNoticeInfo(c.reply); }),
            CALL(LoginLayer, checkUserId), always([](Ctx& c) { callBack(c, ""); })};
    // The session and the configuration are complete before goGame starts the game, so the order
    // of these two steps matters.
    r[4] = {always([](Ctx& c) {
                GCInfo* info = GCInfo::getInstance();
                info->setSession(text(c, "session"));
                info->setUserType(number(c, "user_type"));
                info->setBeginnerTime(number(c, "beginner_time"));
                info->setCFGGameInfo(jsonval::member(c.reply, "cfg_game"));
                info->setCFGDateInfo(jsonval::member(c.reply, "cfg_date"));
                info->setCFGServerDateInfo(jsonval::member(c.reply, "cfg_svr_date"));
                info->setCFGPopUpInfo(jsonval::member(c.reply, "cfg_popup"));
                info->setComeBackInfo(jsonval::member(c.reply, "comeback"));
                info->setDailyData(c.reply);
            }),
            CALL(LoginLayer, goGame)};
    r[5] = {on<GCTodayRecommendFriendPopUp>(
        [](GCTodayRecommendFriendPopUp& s, Ctx& c) { s.setData(jsonval::member(c.reply, "today_buddy")); })};
    // Takes the common base of both recommendation pop-ups. It shows the new friend if that pop-up
    // could be created, then closes the asking one through its own close handler, as if its button
    // had been released.
    const auto friendAdded = [](GCPopUp& recommend, Ctx& c) {
        if (GCCompleteFriend* done = GCCompleteFriend::create()) {
            done->setData(jsonval::member(c.reply, "buddy"));
            gcShowPopUp(done);
        }
        recommend.clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    };
    // Four groups of classes form one search, so a single screen reacts. The two steps at the end
    // run in any case: the callback gets the text sent along with the request, and the game gets
    // the new friend as compact JSON even when the screen has gone.
    r[6] =
        Route{on<GCTodayRecommendFriendPopUp>(friendAdded), on<GCTodayRecommendFriendPopUpJp>(friendAdded)} +
        onEach<GCMiniProfilePopUp, GCMiniProfilePopUpJp, ProfileInfoLayer, ProfileInfoLayerJp>(
            [](auto& s, Ctx&) { s.requestProfileInfo(); }) +
        onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerJp, FriendsManagerLayerKrFree>(
            [](auto& s, Ctx&) { s.completeAddFriend(); }) +
        onEach<GCAddFreindsNode, GCAddJpFavoriteFreindsNode>([](auto& s, Ctx&) { s.refreshButton(3); }) +
        Route{always([](Ctx& c) { callBack(c, c.packet.extraText); }), always([](Ctx& c) {
                  GameAdaptor::AddBuddy(jsonwire::compact(jsonval::member(c.reply, "buddy")));
              })};
    // The friend to remove is named by the request's extra text, not by the reply. The game's list
    // drops it before the profile is loaded again.
    r[7] = Route{always([](Ctx& c) { GameAdaptor::RemoveBuddy(c.packet.extraText); }),
                 always([](Ctx& c) { callBack(c, c.packet.extraText); })} +
           onEach<GCMiniProfilePopUp, GCMiniProfilePopUpJp, ProfileInfoLayer, ProfileInfoLayerJp>(
               [](auto& s, Ctx&) { s.requestProfileInfo(); });
    r[8] = profileRoute<GCMiniProfilePopUp, ProfileEditLayer, ProfileInfoLayer>(
        [](GCMiniProfilePopUp& s, ProfileData& p) {
            s.refreshButtonImage(p.relation, p.user_type, p.block);
        });
    // The notice shows even if the talk window has closed; the list reload needs that window.
    r[9] = {always([](Ctx&) {
                ToastManager::getInstance()->showToast("", GCTextDb::getInstance()->getGameCenterText(549));
            }),
            CALL(GCMessageTalkPopUp, requestTalkList), always([](Ctx& c) { callBack(c, ""); })};
    r[10] = {CALL(ProfileEditLayer, successNetwork)};
    // The route is copied into both slots. Visit and message box types can share it because the
    // target's class picks the step.
    r[11] = r[18] = listDelivery();
    r[12] = r[19] = blockRoute(true);
    r[13] = r[20] = r[31] = blockRoute(false);
    r[14] = r[16] = r[21] = listReset();
    r[15] = {CALL(VisitLayer, clearList)};
    r[17] = r[24] = r[32] = blockListOpening();
    r[22] = {CALL(MessageBoxLayer, clearList)};
    r[23] = {CALL(MessageBoxLayer, clearNewMark)};
    r[25] = {WHOLE(GCMessageTalkPopUp, setJsonDataList)};
    r[27] = {on<GCGroupNoteListPopUp>(
        [](GCGroupNoteListPopUp& s, Ctx& c) { s.setJsonData(jsonval::member(c.reply, "buddy_list")); })};
    r[28] = {CALL(GCGroupNoteListPopUp, successMessage)};
    r[29] = onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerKrFree>(
        [](auto& s, Ctx& c) { s.setJsonFriendsListData(c.reply); });
    // Blocking here also drops the friend from the game's own list, which types 12 and 19 don't
    // do; after that it is the common blocking route.
    r[30] = Route{always([](Ctx& c) { GameAdaptor::RemoveBuddy(c.packet.extraText); })} + blockRoute(true);
    r[33] =
        onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerJp, FriendsManagerLayerKrFree>(
            [](auto& s, Ctx& c) { s.resetNewList(c.reply); });
    // The list is asked for again first; then the game clears its new marks for the kind of
    // friends that the screen reports.
    r[34] =
        onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerJp, FriendsManagerLayerKrFree>(
            [](auto& s, Ctx&) {
                s.requestFriendsList();
                GameAdaptor::RemoveBuddyNewMarkAll(s.getNetWorkFriendsType());
            });
    r[35] =
        onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerJp, FriendsManagerLayerKrFree>(
            [](auto& s, Ctx& c) { s.setJsonNickNameListData(c.reply); });
    r[36] = onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerKrFree>(
        [](auto& s, Ctx& c) { s.setJsonRecommendListData(c.reply); });
    // Three ranking requests end in the same member, which gets the whole reply and no request
    // type.
    r[37] = r[38] = r[39] = {WHOLE(RankingLayer, setJsonData)};
    r[40] = {WHOLE(RankingLayer, setJsonRankingRewardData)};
    r[41] = {WHOLE(BoardLayer, setJsonData)};
    r[42] = r[43] = {CALL(BoardLayer, requestBoardList), CALL(GCBoardCommentPopUp, requestCommentData)};
    r[44] = {WHOLE(GCBoardCommentPopUp, setJsonData)};
    // Chooses the login screen's next move from two facts: whether the reply has an account, and
    // whether a guest account is cached beside a real platform. Without such a guest, the login
    // goes on or a profile is created. With one, an existing account leads to guestWithdraw, a
    // missing one to guestToPlatform. Example: platform type 5, a cached guest id and an empty
    // user_id lead to guestToPlatform.
    r[45] = {always([](Ctx& c) {
        GCInfo* info = GCInfo::getInstance();
        const std::string id = text(c, "user_id");
        const int platformType = info->getPlatformType();
        const bool own =
            platformType == 0 || platformType == 6 || GuestManager::getInstance()->getCachedGameId().empty();
        // An empty id leaves the current user id as it is, unlike types 2 and 91, which store what
        // the reply gives.
        if (!id.empty()) info->setUserId(id);
        onLogin(c, [&](LoginLayer& l) {
            if (own && !id.empty())
                l.checkPurchaseComplete();
            else if (own)
                l.createProfile();
            else if (!id.empty())
                l.guestWithdraw();
            else
                l.guestToPlatform();
        });
    })};
    r[46] = {CALL(GCEventPushAcceptPopUp, completeAcceptAndReject)};
    // The result code picks the follow-up: 1, 3 and 4 open a pop-up for the platform account, 2
    // refreshes the option menu, and other codes do nothing more. A user id in the reply is stored
    // before that, whatever the code. No step depends on the screen, so this also works after it
    // has closed.
    r[47] = {always([](Ctx& c) {
        const std::string id = text(c, "user_id");
        if (!id.empty()) GCInfo::getInstance()->setUserId(id);
        const int platformType = number(c, "platform_type");
        const std::string platformId = text(c, "platform_id");
        switch (number(c, "result_code")) {
            case 1:
                gcShowPopUp(GCCertifyPopUp::create(platformType, platformId));
                break;
            case 2:
                GameAdaptor::RefreshOptionMenu();
                break;
            case 3:
                gcShowPopUp(GCLoadPlatformPopUp::create(platformType, platformId));
                break;
            case 4:
                gcShowPopUp(GCCreatePlatformPopUp::create(platformType, platformId));
                break;
            default:
                break;
        }
    })};
    r[48] = {always([](Ctx&) { GameAdaptor::RefreshOptionMenu(); })};
    // The waiting animation changes after the new data is in the game.
    r[49] = {on<LotteryGame>([](LotteryGame& s, Ctx& c) {
        LotteryData data;
        data.setJsonData(c.reply);
        s.refreshData(data);
        s.changeWaitAnimation();
    })};
    // The data and the reward list are handed over before the pick animation starts, and the crane
    // sound begins with it.
    r[50] = {on<LotteryGame>([](LotteryGame& s, Ctx& c) {
        LotteryData data;
        data.setJsonData(c.reply);
        s.removeBlind();
        s.refreshData(data);
        s.setRewardJsonData(jsonval::member(c.reply, "reward_list"));
        s.startPickAnimation();
        GameAdaptor::playEffectSound("gamecenter/sound/fx_minigame_crane.ogg");
    })};
    r[51] = {WHOLE(FranChiseRankingLayer, setJsonData)};
    r[52] = {WHOLE(FranChiseRecommendLayer, setJsonData)};
    r[53] = {WHOLE(FranChiseSearchLayer, setJsonData)};
    r[54] = {WHOLE(FranChiseProfileInfo, setJsonData)};
    r[55] = {WHOLE(FranChiseProfileInfo, setSignJsonData), WHOLE(FranChiseSignPopUp, setJsonData)};
    r[56] = {WHOLE(FranChiseInfoLayer, setJsonData)};
    // Five different requests end the same way: the info screen loads itself again.
    r[57] = r[58] = r[59] = r[62] = r[63] = franchiseInfoAgain();
    r[60] = {WHOLE(FranChiseChangeMasterPopUp, setJsonData)};
    // One search over two classes: the pop-up completes if it asked, and the info screen reloads
    // if it was the target. Never both for one reply.
    r[61] = Route{CALL(FranChiseChangeMasterPopUp, complete)} + franchiseInfoAgain();
    r[64] = {WHOLE(FranChiseShopHistory, setJsonData)};
    r[65] = {WHOLE(FranChiseDeliveHistory, setJsonData)};
    r[66] = {WHOLE(FranChiseMapLayer, setJsonData)};
    r[67] = {CALL(FranChiseMapLayer, requestMapInfo)};
    r[68] = {WHOLE(FranChiseStoreLayer, refreshData)};
    r[69] = {WHOLE(FranChiseStoreLayer, setOrderListJsonData)};
    r[70] = {WHOLE(FranChiseStoreLayer, setCompleteQuestJsonData)};
    r[71] = {WHOLE(FranChiseStoreLayer, setBoostJsonData)};
    r[72] = {CALL(FranChiseMessage, startPollingWithSendMsg)};
    r[73] = {WHOLE(FranChiseMessage, setJsonData)};
    r[74] = {WHOLE(FranChiseAccept, setJsonData)};
    r[75] = {CALL(FranChiseAccept, completeAcceptAndReject)};
    r[76] = {WHOLE(RidivFriendsManagerLayer, setJsonData)};
    r[77] = {WHOLE(RidivFriendsInviteLayer, setJsonInviteListData)};
    r[78] = {WHOLE(GCInviteSignUpFriendsPopUp, setJsonListData)};
    r[79] = {WHOLE(RidivFriendsGiftLayer, setJsonGiftListData)};
    r[80] = {WHOLE(RidivFriendsInviteLayer, setJsonInviteData)};
    r[81] = {WHOLE(RidivFriendsInviteLayer, setJsonRewardData)};
    r[82] = {WHOLE(RidivFriendsGiftLayer, setJsonGiftData)};
    r[83] = {WHOLE(RidivFriendsGiftLayer, setJsonComebackData)};
    r[84] = {WHOLE(AwardRewardLayer, setJsonPostData)};
    r[85] = {WHOLE(SocialFriendsInviteLayer, setJsonDataInviteInfo)};
    r[86] = {WHOLE(GCSocialInviteSignUpFriendsPopUp, setJsonListData)};
    r[87] = {CALL(SocialFriendsInviteJoinLayer, successNetwork)};
    r[88] = {WHOLE(SocialFriendsInviteLayer, setJsonDataInviteReward)};
    // The same kind of reply can answer two screens, and each reads it through its own member.
    r[89] = {WHOLE(GCWithDrawPopUp, setJsonWithDrawData), WHOLE(LoginLayer, setJsonGuestWithdrawData)};
    // Each slot gets its own copy of the link route.
    r[90] = r[108] = r[109] = platformLink();
    r[91] = Route{always(&japaneseAccount)} +
            onEach<ProfileEditLayerJp, NickNameLayerJp>([](auto& s, Ctx&) { s.successNetwork(); });
    r[92] = {always(&japaneseAccount), CALL(IdChangeLayer, successNetwork)};
    r[93] = {CALL(PasswordEditLayer, successNetwork)};
    r[94] = profileRoute<GCMiniProfilePopUpJp, ProfileEditLayerJp, ProfileInfoLayerJp>(
        [](GCMiniProfilePopUpJp& s, ProfileData& p) {
            s.refreshButtonImage(p.relation, p.user_type, p.block, p.hotlist);
        });
    r[95] = {CALL(ProfileEditLayerJp, successNetwork)};
    r[96] = {always([](Ctx& c) {
        // Only web addresses are opened.
        std::vector<std::string> pages;
        const Json::Value& list = jsonval::member(c.reply, "noti_list");
        // A missing list or one of another kind gives no pages, so no pop-up opens.
        if (list.isArray()) {
            for (const Json::Value& entry : list) {
                const std::string page = replyval::toText(entry);
                if (outsideurl::isWebAddress(page))
                    pages.push_back(page);
                else
                    engine::log("GCPacketUtil: event notice address refused: %s", page.c_str());
            }
        }
        // The pop-up opens for whatever is left, in the reply's order: with three entries and one
        // refused it shows two pages.
        if (!pages.empty()) gcShowPopUp(GCEventNoticeWebViewLayer::create(pages));
    })};
    r[97] = {on<GCTodayRecommendFriendPopUpJp>([](GCTodayRecommendFriendPopUpJp& s, Ctx& c) {
        s.setData(jsonval::member(c.reply, "today_buddy"));
    })};
    r[98] = {WHOLE(FriendsManagerLayerJp, setJsonFriendsListData)};
    r[99] = {WHOLE(FriendsManagerLayerJp, setJsonRecommendListData)};
    r[100] = {WHOLE(FriendsManagerLayerJp, setJsonShareData)};
    r[101] = r[102] = {CALL(GCMiniProfilePopUpJp, requestProfileInfo)};
    // The type is passed as a fixed number because the lookup branches on it; it has to match the
    // slot.
    r[103] = {always([](Ctx& c) { deviceAndPlatformLookup(c, 103); })};
    r[105] = {WHOLE(FriendsManagerLayerGl, setJsonSocialFriendsListDataByServer),
              WHOLE(FriendsManagerLayerKrFree, setJsonSocialFriendsListDataByServer)};
    r[106] = {WHOLE(FriendsManagerLayerGl, setJsonSocialFriendsListDataByClient),
              WHOLE(FriendsManagerLayerKrFree, setJsonSocialFriendsListDataByClient)};
    r[107] = {always([](Ctx& c) { deviceAndPlatformLookup(c, 107); })};
    return r;
}

// Built on first use and kept for the rest of the run. Since all replies share it, steps must take
// what belongs to one reply from Ctx and not capture it.
const std::vector<Route>& routes() {
    static const std::vector<Route> table = buildRoutes();
    return table;
}

}  // namespace

// The range is tested before the table is read, so 0, negative numbers and 110 are refused without
// an access. 104 is in range but has an empty route, so it gives false too.
bool hasRoute(int type) {
    return type >= 1 && type <= 109 && !routes()[static_cast<size_t>(type)].empty();
}

// True means that the type has a route, not that a screen was served: with a gone target the class
// steps all report false, yet the result is still true.
bool routeReply(GCPacketUtil& util, const Packet& packet, const Json::Value& reply) {
    const int type = packet.requestType;
    if (!hasRoute(type)) return false;
    // The target is looked up once, so all steps of this reply see the same screen or the same
    // null.
    Ctx c{util, packet, packet.liveTarget(), reply};
    bool served = false;
    // For type 6 on a mini profile, the steps for the two recommendation pop-ups report false, the
    // profile's step reports true, the remaining class steps are skipped, and the two "always"
    // steps at the end still run.
    for (const Step& step : routes()[static_cast<size_t>(type)]) {
        if (step.always)
            step.run(c);
        else if (!served)
            served = step.run(c);
    }
    return true;
}

// Called with the asking screen and the server's error code. A gone screen ends it at once, as
// each action here works on the screen.
void afterErrorCode(engine::Node* target, int code) {
    if (!target) return;
    switch (code) {
        // These codes leave the screen as it is; returning here also keeps them from the friends
        // list reset below.
        case 1:
        case 45:
        case 102:
        case 4113:
            return;
        // Closes the mini profile, in whichever of its two forms, and leaves other screens alone.
        case 43:
            if (auto* mini = dynamic_cast<GCMiniProfilePopUp*>(target))
                mini->close();
            else if (auto* jp = dynamic_cast<GCMiniProfilePopUpJp*>(target))
                jp->close();
            return;
        // The store loads its state again, so that it shows what the server has now.
        case 3106:
            if (auto* store = dynamic_cast<FranChiseStoreLayer*>(target)) store->requestStoreInfo();
            return;
        default:
            break;
    }
    // 111 and every code without an action of its own.
    const GCPacketUtil::Packet none;
    // The empty packet and the null reply just fill the context so that the step helpers can be
    // reused; clearReset needs neither of them.
    Ctx c{*GCPacketUtil::getInstance(), none, target, Json::Value::nullSingleton()};
    // This route is built for the one call and walked by hand, stopping at the first screen that
    // matches, the same rule routeReply applies to class steps.
    for (const Step& step :
         onEach<FriendsManagerLayer, FriendsManagerLayerGl, FriendsManagerLayerJp, FriendsManagerLayerKrFree>(
             [](auto&s, Ctx&) { s.clearReset(); }))
        if (step.run(c)) break;
    // Comes after the reset, so the two friends screens that have this logout are cleared first
    // and then logged out. The return keeps this code from closing an accept window.
    if (code == 111) {
        if (auto* gl = dynamic_cast<FriendsManagerLayerGl*>(target))
            gl->facebookLogout();
        else if (auto* kr = dynamic_cast<FriendsManagerLayerKrFree*>(target))
            kr->facebookLogout();
        return;
    }
    // For the remaining codes an open accept window closes; the friends reset above has no effect
    // on it, as it looks for other classes.
    if (auto* accept = dynamic_cast<FranChiseAccept*>(target)) accept->close();
}

}  // namespace gcpacket
