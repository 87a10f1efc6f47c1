// The framework's one packet client: each request function is one line over the one builder and
// its row of GCPacketRequests.def; the reply comes back through the intake (stale drop, parse,
// result code), the router (by request type to the screen that asked) and the award check.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketTable.h"

// Popups appear here only as returned pointers, so this declaration is enough; code that calls
// methods on one needs the full type.
class GCPopUp;

// Nearly all request functions only choose a row id and list their arguments; building, recording
// and sending happen behind the private send overloads. The reply side takes a Packet as a
// parameter, because _current describes the latest request and may already have changed when an
// earlier reply arrives. A new reply method should likewise read its packet and not the
// current-request getters.
class GCPacketUtil : public engine::Node, public engine::Singleton<GCPacketUtil> {
    // The constructor is private, so the singleton base needs this friendship to create the one
    // instance.
    friend class engine::Singleton<GCPacketUtil>;

public:
    using Callback = std::function<void(engine::Ref*)>;
    using Handler = engine::HttpResponseCallback;

    // One request as it was handed over; the reply is read with this copy, not the current state.
    struct Packet {
        // Selects the screen that gets the reply when checkRequestType routes it, so it has to
        // travel with the packet; the type in _current may belong to a later request.
        int requestType = 0;
        std::string url;
        Json::Value body;
        engine::Node* target = nullptr;  // retained while the packet lives
        Callback callback;
        std::string extraText;
        int loadingKind = 0;
        std::string loadingText;
        // Set when the request is sent and copied with the packet, so that a reply can be matched
        // to its own sending. It is zero until then.
        uint64_t stamp = 0;
        bool wheel = false;
        // Names the method that takes this packet's reply; responseData, responseCheckSystem and
        // responseSetImageData all have the matching signature. It is called on the client object,
        // as in (this->*packet.reply)(packet, client, response), so it must be set before the
        // reply arrives, since calling through a null member pointer is undefined.
        void (GCPacketUtil::*reply)(const Packet&, engine::HttpClient*, engine::HttpResponse*) = nullptr;

        Packet() = default;
        // The copy operations and the destructor are written out because target is a counted hold
        // kept in a raw pointer: a memberwise copy would release one retain twice. Declaring them
        // also means there is no implicit move, so std::move on a Packet still makes a full copy,
        // JSON body included.
        Packet(const Packet& o);
        // Both sides may hold the same node, so the incoming target has to be retained before the
        // old one is released; in the other order the last hold could go and the node be destroyed
        // in between.
        Packet& operator=(const Packet& o);
        ~Packet();
        // Use this to change the target. The field is public, but a plain assignment to it leaves
        // the retain counts of the old and the new node untouched, and the destructor would then
        // release the wrong one.
        void setTarget(engine::Node* node);
        // The target while it still runs in a scene; null once it was closed or left with its scene.
        engine::Node* liveTarget() const;
    };

    // One request as it was asked: the function, its arguments as text (numbers in decimal,
    // booleans as "1"/"0"), the items of a list argument, and the asking node or the callback.
    struct Request {
        // This is the key that requestsOf looks up, so a caller has to pass the same text as was
        // recorded.
        std::string function;
        // Types are lost in this form: requestWeekRank(n, 1, 0, 2) reads as "1", "0", "2", and a
        // true flag also reads as "1". Compare entries as text and by position.
        std::vector<std::string> args;
        // There is one flat list per request, so a request function can carry at most one list
        // argument without the items of two lists running together.
        std::vector<std::string> items;
        // Request has no copy operations or destructor of its own, so unlike Packet::target this
        // pointer is not a hold on the node. An entry can outlast the node it names; use the
        // pointer to tell askers apart, not to call them.
        engine::Node* target = nullptr;
        // Copying a std::function copies what it captured, so objects that a callback holds by
        // value stay alive as long as its journal entry does.
        Callback callback;
    };
    // Returns the live vector. A further request may make it reallocate and clearJournal empties
    // it, so don't keep references or iterators into it across either.
    const std::vector<Request>& journal() const { return _journal; }
    // Returns copies, so the result stays valid after clearJournal and after further requests,
    // unlike a reference obtained from journal().
    std::vector<Request> requestsOf(const std::string& function) const;
    void clearJournal() { _journal.clear(); }

    // ----- Side channels -----
    void requestCheckSystem(engine::Node* node);
    // The length is passed separately because image bytes may contain zeros, which would end a C
    // string early. It must not exceed the buffer behind the pointer.
    void requestSetImage(engine::Node* node, const char* bytes, int length);
    void requestGetImageByUrl(const std::string& url, const Handler& handler, const std::string& tag);
    // This and requestFranChiseNewMsg take a raw HTTP response handler in place of a node or
    // Callback, so the caller receives the HttpClient layer's response and not a routed reply.
    void requestLotteryDisplay(int timesNo, const Handler& handler) {
        innerRequestLotteryDisplay(timesNo, handler);
    }
    void requestFranChiseNewMsg(int idxNo, const Handler& handler) {
        innerRequestFranChiseNewMsg(idxNo, handler);
    }
    void innerRequestLotteryDisplay(int timesNo, const Handler& handler);
    void innerRequestFranChiseNewMsg(int idxNo, const Handler& handler);

    // ----- Account and login -----
    void requestAppVersion(engine::Node* n) { send(gcpacket::R::AppVersion, n, {}); }
    void requestNotice(engine::Node* n) { send(gcpacket::R::Notice, n, {}); }
    // The callback form has a row id of its own, NoticeCb and not Notice. The same split holds for
    // AddFriend, RemoveFriend and SendMessage, so a change to one row of a pair usually has to be
    // made to the other as well.
    void requestNotice(const Callback& c) { send(gcpacket::R::NoticeCb, c, {}); }
    // The values go into the braces without field names, so position alone ties them to the row:
    // the platform type is first and the id second. Changing the order here means changing the row
    // with it.
    void requestSearchUserId(engine::Node* n, int platformType, const std::string& platformId) {
        send(gcpacket::R::SearchUserId, n, {platformType, platformId});
    }
    void requestSignUp(engine::Node* n, const std::string& nickname, int gender, int birth,
                       const std::string& location, const std::string& mention, const char* photo,
                       int photoLength) {
        // The explicit Arg joins the photo pointer and its length into one element, so seven
        // values become six arguments. Written as two bare entries, the length would count as an
        // argument of its own and the photo would lose its size. requestJpSignUp does the same.
        send(gcpacket::R::SignUp, n,
             {nickname, gender, birth, location, mention, gcpacket::Arg(photo, photoLength)});
    }
    // The flag stays a bool up to Arg, which lets it be told apart from a number; the journal
    // shows it as "1" or "0".
    void requestEventPushAccept(engine::Node* n, bool accept) {
        send(gcpacket::R::EventPushAccept, n, {accept});
    }
    void requestAppLogin(engine::Node* n) { send(gcpacket::R::AppLogin, n, {}); }
    void requestCerfityLogin(engine::Node* n, int platformType, const std::string& platformId) {
        send(gcpacket::R::CerfityLogin, n, {platformType, platformId});
    }
    void requestConnectPlatformId(engine::Node* n, int platformType, const std::string& platformId) {
        send(gcpacket::R::ConnectPlatformId, n, {platformType, platformId});
    }

    // ----- Friends and profiles -----
    void requestTodayRecommendFriend(engine::Node* n) { send(gcpacket::R::TodayRecommendFriend, n, {}); }
    void requestAddFriend(engine::Node* n, const std::string& buddyId) {
        send(gcpacket::R::AddFriend, n, {buddyId});
    }
    void requestAddFriend(const Callback& c, const std::string& buddyId) {
        send(gcpacket::R::AddFriendCb, c, {buddyId});
    }
    void requestRemoveFriend(engine::Node* n, const std::string& buddyId);
    void requestRemoveFriend(const Callback& c, const std::string& buddyId) {
        send(gcpacket::R::RemoveFriendCb, c, {buddyId});
    }
    void requestProfile(engine::Node* n, const std::string& buddyId) {
        send(gcpacket::R::Profile, n, {buddyId});
    }
    void requestSendMessage(engine::Node* n, const std::string& buddyId, const std::string& content) {
        send(gcpacket::R::SendMessage, n, {buddyId, content});
    }
    void requestSendMessage(const Callback& c, const std::string& buddyId, const std::string& content) {
        send(gcpacket::R::SendMessageCb, c, {buddyId, content});
    }
    void requestProfileEdit(engine::Node* n, int gender, int birth, const std::string& location,
                            const std::string& mention, int update) {
        send(gcpacket::R::ProfileEdit, n, {gender, birth, location, mention, update});
    }

    // ----- Guestbook and inbox -----
    void requestVisitList(engine::Node* n, const std::string& ownerId, int key) {
        send(gcpacket::R::VisitList, n, {ownerId, key});
    }
    void requestVisitBlock(engine::Node* n, const std::string& id) { send(gcpacket::R::VisitBlock, n, {id}); }
    void requestVisitUnBlock(engine::Node* n, const std::string& id) {
        send(gcpacket::R::VisitUnBlock, n, {id});
    }
    void requestVisitDelete(engine::Node* n, const std::string& ownerId, int msgNo) {
        send(gcpacket::R::VisitDelete, n, {ownerId, msgNo});
    }
    void requestVisitDeleteAll(engine::Node* n) { send(gcpacket::R::VisitDeleteAll, n, {}); }
    void requestVisitWrite(engine::Node* n, const std::string& ownerId, const std::string& text) {
        send(gcpacket::R::VisitWrite, n, {ownerId, text});
    }
    void requestVisitBlockList(engine::Node* n, const std::string& ownerId) {
        send(gcpacket::R::VisitBlockList, n, {ownerId});
    }
    void requestMessageList(engine::Node* n, int key) { send(gcpacket::R::MessageList, n, {key}); }
    void requestMessageBlock(engine::Node* n, const std::string& id) {
        send(gcpacket::R::MessageBlock, n, {id});
    }
    void requestMessageUnBlock(engine::Node* n, const std::string& id) {
        send(gcpacket::R::MessageUnBlock, n, {id});
    }
    void requestMessageDelete(engine::Node* n, const std::string& partnerId, int msgNo) {
        send(gcpacket::R::MessageDelete, n, {partnerId, msgNo});
    }
    void requestMessageDeleteAll(engine::Node* n) { send(gcpacket::R::MessageDeleteAll, n, {}); }
    void requestMessageDeleteNewMarkAll(engine::Node* n) {
        send(gcpacket::R::MessageDeleteNewMarkAll, n, {});
    }
    void requestMessageBlockList(engine::Node* n) { send(gcpacket::R::MessageBlockList, n, {}); }
    void requestMessageTalkList(engine::Node* n, const std::string& partnerId, int key) {
        send(gcpacket::R::MessageTalkList, n, {partnerId, key});
    }
    void requestGroupNoteList(engine::Node* n) { send(gcpacket::R::GroupNoteList, n, {}); }
    // The ids are the friends left out.
    void requestGroupNoteSendMessage(engine::Node* n, const std::vector<std::string>& rejectIds,
                                     const std::string& content) {
        send(gcpacket::R::GroupNoteSendMessage, n, {rejectIds, content});
    }

    // ----- Friend lists, search, rankings and the board -----
    void requestFriendsManagerList(engine::Node* n, int relation, int sort, int pageNo) {
        send(gcpacket::R::FriendsManagerList, n, {relation, sort, pageNo});
    }
    void requestFriendsBlock(engine::Node* n, const std::string& id) {
        send(gcpacket::R::FriendsBlock, n, {id});
    }
    void requestFriendsUnBlock(engine::Node* n, const std::string& id) {
        send(gcpacket::R::FriendsUnBlock, n, {id});
    }
    void requestFriendsBlockList(engine::Node* n) { send(gcpacket::R::FriendsBlockList, n, {}); }
    void requestFreindsNewReset(engine::Node* n) { send(gcpacket::R::FreindsNewReset, n, {}); }
    void requestAllNewRemove(engine::Node* n, int relation) {
        send(gcpacket::R::AllNewRemove, n, {relation});
    }
    void requestNickNameSearch(engine::Node* n, const std::string& nick, int key) {
        send(gcpacket::R::NickNameSearch, n, {nick, key});
    }
    void requestRecommendSearch(engine::Node* n, int type) { send(gcpacket::R::RecommendSearch, n, {type}); }
    // The three ranking requests take the same arguments and differ only in the row. All three
    // values are ints, so swapping kind and audience, say, still compiles and simply asks for
    // another list.
    void requestWeekRank(engine::Node* n, int kind, int audience, int pageNo) {
        send(gcpacket::R::WeekRank, n, {kind, audience, pageNo});
    }
    void requestLastWeekRank(engine::Node* n, int kind, int audience, int pageNo) {
        send(gcpacket::R::LastWeekRank, n, {kind, audience, pageNo});
    }
    void requestAccumulateRank(engine::Node* n, int kind, int audience, int pageNo) {
        send(gcpacket::R::AccumulateRank, n, {kind, audience, pageNo});
    }
    void requestRankingRewardView(engine::Node* n) { send(gcpacket::R::RankingRewardView, n, {}); }
    void requestBoardList(engine::Node* n, int boardType, int filter, int key) {
        send(gcpacket::R::BoardList, n, {boardType, filter, key});
    }
    void requestBoardWrite(engine::Node* n, int boardType, int itemKind, int postNumber,
                           const std::string& text) {
        send(gcpacket::R::BoardWrite, n, {boardType, itemKind, postNumber, text});
    }
    void requestBoardDelete(engine::Node* n, int boardType, int itemKind, int itemNumber) {
        send(gcpacket::R::BoardDelete, n, {boardType, itemKind, itemNumber});
    }
    void requestBoardComment(engine::Node* n, int boardType, int postNumber) {
        send(gcpacket::R::BoardComment, n, {boardType, postNumber});
    }

    // ----- Lottery and franchise membership -----
    void requestLotteryStart(engine::Node* n) { send(gcpacket::R::LotteryStart, n, {}); }
    void requestLotteryPick(engine::Node* n, int costType) { send(gcpacket::R::LotteryPick, n, {costType}); }
    void requestFranChiseRankingList(engine::Node* n, int sizeType) {
        send(gcpacket::R::FranChiseRankingList, n, {sizeType});
    }
    void requestFranChiseRecommendList(engine::Node* n, int idxNo) {
        send(gcpacket::R::FranChiseRecommendList, n, {idxNo});
    }
    void requestFranChiseSearchList(engine::Node* n, const std::string& name, int idxNo) {
        send(gcpacket::R::FranChiseSearchList, n, {name, idxNo});
    }
    void requestFranChiseProfileInfo(engine::Node* n, const std::string& frnId) {
        send(gcpacket::R::FranChiseProfileInfo, n, {frnId});
    }
    void requestFranChiseSignUp(engine::Node* n, const std::string& frnId, const std::string& msg) {
        send(gcpacket::R::FranChiseSignUp, n, {frnId, msg});
    }
    void requestFranChiseInfo(engine::Node* n) { send(gcpacket::R::FranChiseInfo, n, {}); }
    // Five ints follow one another here, and the compiler can't catch two of them being swapped.
    // requestFranChiseEdit uses the same order, so keep the two lists in step when a field is
    // added.
    void requestFranChiseCreate(engine::Node* n, const std::string& name, const std::string& mention,
                                int joinWay, int joinLevel, int bottom, int middle, int top) {
        send(gcpacket::R::FranChiseCreate, n, {name, mention, joinWay, joinLevel, bottom, middle, top});
    }
    void requestFranChiseEdit(engine::Node* n, const std::string& name, const std::string& mention,
                              int joinWay, int joinLevel, int bottom, int middle, int top) {
        send(gcpacket::R::FranChiseEdit, n, {name, mention, joinWay, joinLevel, bottom, middle, top});
    }
    void reuqestFranChiseBan(engine::Node* n, const std::string& memberId) {
        send(gcpacket::R::FranChiseBan, n, {memberId});
    }
    void requestFranChiseMemberList(engine::Node* n) { send(gcpacket::R::FranChiseMemberList, n, {}); }
    void requestFranChiseWithDraw(engine::Node* n, const std::string& successorId) {
        send(gcpacket::R::FranChiseWithDraw, n, {successorId});
    }
    void requestFranChiseAppoint(engine::Node* n, const std::string& memberId, int kind) {
        send(gcpacket::R::FranChiseAppoint, n, {memberId, kind});
    }
    void requestFranChiseSignCancel(engine::Node* n) { send(gcpacket::R::FranChiseSignCancel, n, {}); }

    // ----- Franchise store, delivery and chat -----
    void requestFranChiseShopHistory(engine::Node* n, int idxNo) {
        send(gcpacket::R::FranChiseShopHistory, n, {idxNo});
    }
    void requestFranChiseDeliveHistory(engine::Node* n, const std::string& mainNo,
                                       const std::string& startTime) {
        send(gcpacket::R::FranChiseDeliveHistory, n, {mainNo, startTime});
    }
    void requestFranChiseMap(engine::Node* n) { send(gcpacket::R::FranChiseMap, n, {}); }
    void requestFranChiseQuestStart(engine::Node* n, int mainQuest) {
        send(gcpacket::R::FranChiseQuestStart, n, {mainQuest});
    }
    void requestFranChiseStoreInfo(engine::Node* n) { send(gcpacket::R::FranChiseStoreInfo, n, {}); }
    // frnId is an int here but a string in requestFranChiseProfileInfo and requestFranChiseSignUp,
    // so the argument is handed over as a number. A caller that holds the text form has to convert
    // it first.
    void requestFranChiseOrderList(engine::Node* n, int frnId) {
        send(gcpacket::R::FranChiseOrderList, n, {frnId});
    }
    void requestFranChiseDelive(engine::Node* n, int subQuest) {
        send(gcpacket::R::FranChiseDelive, n, {subQuest});
    }
    void requestFranChiseBoost(engine::Node* n) { send(gcpacket::R::FranChiseBoost, n, {}); }
    void requestFranChiseSendMsg(engine::Node* n, const std::string& msg) {
        send(gcpacket::R::FranChiseSendMsg, n, {msg});
    }
    void requestFranChiseAddMsg(engine::Node* n, int idxNo) {
        send(gcpacket::R::FranChiseAddMsg, n, {idxNo});
    }
    void requestFranChiseAcceptInfo(engine::Node* n, const std::string& userId) {
        send(gcpacket::R::FranChiseAcceptInfo, n, {userId});
    }
    void requestFranChiseAccept(engine::Node* n, const std::string& userId, int action) {
        send(gcpacket::R::FranChiseAccept, n, {userId, action});
    }

    // ----- Platform social and invitations -----
    void requestRidivFriendList(engine::Node* n) { send(gcpacket::R::RidivFriendList, n, {}); }
    void requestRidivInviteList(engine::Node* n, int idxNo) {
        send(gcpacket::R::RidivInviteList, n, {idxNo});
    }
    void requestRidivInviteSignUpList(engine::Node* n, int idxNo) {
        send(gcpacket::R::RidivInviteSignUpList, n, {idxNo});
    }
    void requestRidivGiftList(engine::Node* n, int idxNo) { send(gcpacket::R::RidivGiftList, n, {idxNo}); }
    void requestRidivInvite(engine::Node* n, const std::string& uuid, const std::string& impressionId) {
        send(gcpacket::R::RidivInvite, n, {uuid, impressionId});
    }
    void requestRidivInviteReward(engine::Node* n, int count) {
        send(gcpacket::R::RidivInviteReward, n, {count});
    }
    void requestRidivGift(engine::Node* n, const std::string& uuid, const std::string& buddyId) {
        send(gcpacket::R::RidivGift, n, {uuid, buddyId});
    }
    void requestRidivComeback(engine::Node* n, const std::string& uuid, const std::string& buddyId) {
        send(gcpacket::R::RidivComeback, n, {uuid, buddyId});
    }
    void requestRidivStoryPost(engine::Node* n, int awardNo, int awardStep) {
        send(gcpacket::R::RidivStoryPost, n, {awardNo, awardStep});
    }
    void requestSocialInviteInfo(engine::Node* n) { send(gcpacket::R::SocialInviteInfo, n, {}); }
    void requestSocialInviteSignUpList(engine::Node* n, int idxKey) {
        send(gcpacket::R::SocialInviteSignUpList, n, {idxKey});
    }
    void requestSocialInviteJoin(engine::Node* n, const std::string& nick) {
        send(gcpacket::R::SocialInviteJoin, n, {nick});
    }
    void requestSocialInviteReward(engine::Node* n, int count) {
        send(gcpacket::R::SocialInviteReward, n, {count});
    }

    // ----- Accounts, platform links and the Japanese edition -----
    void requestWithDrawUser(engine::Node* n);
    // Only the number of arguments separates this from the overload above, so leaving out the id
    // still compiles but calls a different function.
    void requestWithDrawUser(engine::Node* n, const std::string& userId) {
        send(gcpacket::R::WithDrawUser, n, {userId});
    }
    void requestAssignPlatform(engine::Node* n, const std::string& userId, int platformType,
                               const std::string& platformId) {
        send(gcpacket::R::AssignPlatform, n, {userId, platformType, platformId});
    }
    void requestJpSignUp(engine::Node* n, const std::string& nickname, int gender, int birth,
                         const std::string& location, const std::string& mention, const char* photo,
                         int photoLength) {
        send(gcpacket::R::JpSignUp, n,
             {nickname, gender, birth, location, mention, gcpacket::Arg(photo, photoLength)});
    }
    void requestJpIdLogin(engine::Node* n, const std::string& platformId, const std::string& password) {
        send(gcpacket::R::JpIdLogin, n, {platformId, password});
    }
    void requestJpSetPassword(engine::Node* n, const std::string& userId, const std::string& password) {
        send(gcpacket::R::JpSetPassword, n, {userId, password});
    }
    void requestJpProfile(engine::Node* n, const std::string& buddyId) {
        send(gcpacket::R::JpProfile, n, {buddyId});
    }
    void requestJpProfileEdit(engine::Node* n, const std::string& nickname, const std::string& mention,
                              int update) {
        send(gcpacket::R::JpProfileEdit, n, {nickname, mention, update});
    }
    // No screen asks for this one. The cast gives the null a node type and so names the node
    // overload openly; the request goes out with neither a node nor a callback to hand the reply
    // to.
    void requestJpEventNotice() { send(gcpacket::R::JpEventNotice, static_cast<engine::Node*>(nullptr), {}); }
    void requestJpTodayRecommendFriend(engine::Node* n) { send(gcpacket::R::JpTodayRecommendFriend, n, {}); }
    void requestJpFriendsManagerList(engine::Node* n, int relation, int sort, int pageNo) {
        send(gcpacket::R::JpFriendsManagerList, n, {relation, sort, pageNo});
    }
    void requestJpRecommendSearch(engine::Node* n, int type) {
        send(gcpacket::R::JpRecommendSearch, n, {type});
    }
    void requestShare(engine::Node* n) { send(gcpacket::R::Share, n, {}); }
    void requestAddFavoriteFriend(engine::Node* n, const std::string& buddyId) {
        send(gcpacket::R::AddFavoriteFriend, n, {buddyId});
    }
    void requestRemoveFavoriteFriend(engine::Node* n, const std::string& buddyId) {
        send(gcpacket::R::RemoveFavoriteFriend, n, {buddyId});
    }
    void requestSocialFriendListByServer(engine::Node* n, const std::string& fbToken, int fbIndex) {
        send(gcpacket::R::SocialFriendListByServer, n, {fbToken, fbIndex});
    }
    // friendIds fills a single slot, so with 50 ids there are still three arguments: the token,
    // the list and start. Passing the ids one by one would move start out of its place.
    void requestSocialFriendListByClient(engine::Node* n, const std::string& fbToken,
                                         const std::vector<std::string>& friendIds, int start) {
        send(gcpacket::R::SocialFriendListByClient, n, {fbToken, friendIds, start});
    }
    void requestAddPlatform(engine::Node* n, const std::string& userId, int platformType,
                            const std::string& platformId) {
        send(gcpacket::R::AddPlatform, n, {userId, platformType, platformId});
    }
    void requestRemoveDevice(engine::Node* n, const std::string& userId) {
        send(gcpacket::R::RemoveDevice, n, {userId});
    }

    // ----- The frame -----
    using ReplyMember = void (GCPacketUtil::*)(const Packet&, engine::HttpClient*, engine::HttpResponse*);
    // Fills the current request and is followed by tryNetwork, which sends whatever is in place at
    // that moment. The URL, loading text and extra text are all strings, so a swap of the last two
    // compiles unnoticed. There is no parameter for the request type.
    void setPacketInfo(const std::string& url, const Json::Value& body, engine::Node* target,
                       ReplyMember reply, int loadingKind, const std::string& loadingText,
                       const std::string& extraText, const Callback& callback);
    // Stamps and sends the current request.
    void tryNetwork();

    // The current-request state.
    engine::Node* getTarget() const { return _current.target; }
    int getRequestType() const { return _current.requestType; }
    // The references returned here and by the text getters point into _current, so their contents
    // change when the next request is set. Copy a value that has to last longer.
    const Json::Value& getBody() const { return _current.body; }
    const std::string& getUrl() const { return _current.url; }
    int getLoadingKind() const { return _current.loadingKind; }
    const std::string& getLoadingText() const { return _current.loadingText; }
    const std::string& getExtraText() const { return _current.extraText; }
    // True only if the std::function holds something to call. A Callback built from nullptr counts
    // as none, and calling such an empty one would throw std::bad_function_call.
    bool hasCallback() const { return static_cast<bool>(_current.callback); }
    int getSendTime() const { return _sendTime; }
    int getLastErrorCode() const { return _lastErrorCode; }

    // ----- The reply side -----
    void responseData(const Packet& packet, engine::HttpClient* client, engine::HttpResponse* response);
    void responseCheckSystem(const Packet& packet, engine::HttpClient* client,
                             engine::HttpResponse* response);
    void responseSetImageData(const Packet& packet, engine::HttpClient* client,
                              engine::HttpResponse* response);
    // The result comes back in two parts: the bool gives the verdict and reply receives the parsed
    // JSON. The packet is not passed in, so anything that depends on the request's type or target
    // has to be done by the caller.
    bool checkData(engine::HttpResponse* response, Json::Value& reply, bool systemCheck);
    // Routes a successful reply by its packet's type.
    void checkRequestType(const Packet& packet, const Json::Value& reply);
    // The framework popup of network text 1, whose button ends the game.
    void netWorkError();
    // This overload also knows which request failed, so it can draw on that packet's own target
    // and settings; the one without a parameter has no such context.
    void netWorkError(const Packet& packet);

    // ----- Result codes -----
    void handleResultCode(const Packet& packet, int code, const Json::Value& reply);
    // Takes the code alone, for errors that belong to no particular request. The overload below
    // adds the packet, and createPopUpErrorWithParam adds a text to it as well.
    GCPopUp* createPopUpError(int code);
    GCPopUp* createPopUpError(const Packet& packet, int code);
    GCPopUp* createPopUpErrorWithParam(const Packet& packet, int code, const std::string& param);
    void createToastError(int code);
    // The returned function may run long after this call, for instance from a popup button, when
    // the packet reference is no longer valid. Whatever it needs from the packet has to be
    // captured by value, and copying the Packet also keeps its target retained.
    std::function<void()> getErrorFunction(const Packet& packet, int type);

    ~GCPacketUtil() override;

private:
    GCPacketUtil();

    // The one builder: the row's body from the arguments, its type, address and settings, sent.
    void send(gcpacket::R id, engine::Node* target, std::initializer_list<gcpacket::Arg> args);
    void send(gcpacket::R id, const Callback& callback, std::initializer_list<gcpacket::Arg> args);
    // Takes both kinds of asker, so one body can serve the node form and the callback form; the
    // side that isn't used is a null node or an empty Callback.
    void send(const gcpacket::Row& row, engine::Node* target, const Callback& callback,
              std::initializer_list<gcpacket::Arg> args);
    void record(const gcpacket::Row& row, engine::Node* target, const Callback& callback,
                std::initializer_list<gcpacket::Arg> args);
    std::string addressOf(const gcpacket::Row& row, int localeType) const;
    // Shared ownership lets the packet outlive this call: a reply handler that captures the
    // pointer keeps the packet, and through it the retained target, until the last holder lets go.
    void post(const std::shared_ptr<Packet>& packet);
    // The member pointers let one function serve both polls. Handler and stamp must come from the
    // same pair, such as _lotteryDisplayFunc with _lotteryDisplayStamp; the compiler would also
    // accept a mix of the two polls, and a reply would then be checked against the wrong stamp.
    void sendPoll(gcpacket::R id, int arg, Handler GCPacketUtil::*slot, uint64_t GCPacketUtil::*stamp,
                  const Handler& handler);
    // The text is passed by pointer so that null can mean no parameter, which a reference could
    // not tell apart from an empty string.
    GCPopUp* showError(const Packet& packet, int code, const std::string* param);

    // This packet lives as long as the client does, so its target stays retained after the reply,
    // until another target replaces it or the client is destroyed.
    Packet _current;
    int _sendTime = 0;
    int _lastErrorCode = 0;
    // Each poll has a single slot, so storing a new handler drops the one before it. The slot
    // starts empty and must be tested before it is called.
    Handler _lotteryDisplayFunc;
    Handler _franChiseNewMsgFunc;
    // Kept apart from _franChiseNewMsgStamp so that a new request on one poll doesn't make an
    // outstanding reply on the other look stale.
    uint64_t _lotteryDisplayStamp = 0;
    uint64_t _franChiseNewMsgStamp = 0;
    // Entries stay in place until clearJournal, along with the callbacks they hold.
    std::vector<Request> _journal;
};
