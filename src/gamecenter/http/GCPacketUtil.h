// Stand-in: GCPacketUtil of the framework server packets, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/http/GCHttpClientHelper.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class GCPacketUtil : public engine::Singleton<GCPacketUtil> {
    friend class engine::Singleton<GCPacketUtil>;

public:
    using Callback = std::function<void(engine::Ref*)>;

    // One request as it was asked: the function, its arguments as text (numbers in decimal, booleans
    // as "1"/"0"), the items of a list argument, and the asking node or the callback. Nothing is sent
    // until the framework packets are built.
    struct Request {
        std::string function;
        std::vector<std::string> args;
        std::vector<std::string> items;
        engine::Node* target = nullptr;
        Callback callback;
    };
    const std::vector<Request>& journal() const { return _journal; }
    // The requests of one function, in the order asked.
    std::vector<Request> requestsOf(const std::string& function) const {
        std::vector<Request> found;
        for (const Request& r : _journal)
            if (r.function == function) found.push_back(r);
        return found;
    }
    void clearJournal() { _journal.clear(); }

    // Account and login.
    void requestCerfityLogin(engine::Node* node, int platformType, const std::string& platformId) {
        record(node, "requestCerfityLogin", {num(platformType), platformId});
    }
    void requestEventPushAccept(engine::Node* node, bool accept) {
        record(node, "requestEventPushAccept", {accept ? "1" : "0"});
    }
    void requestConnectPlatformId(engine::Node* node, int platformType, const std::string& platformId) {
        record(node, "requestConnectPlatformId", {num(platformType), platformId});
    }
    void requestWithDrawUser(engine::Node* node) { record(node, "requestWithDrawUser", {}); }
    void requestJpEventNotice() { record(nullptr, "requestJpEventNotice", {}); }
    void requestNotice(const Callback& callback) { record(callback, "requestNotice", {}); }

    // Friends and profiles.
    void requestTodayRecommendFriend(engine::Node* node) { record(node, "requestTodayRecommendFriend", {}); }
    void requestProfile(engine::Node* node, const std::string& buddyId) {
        record(node, "requestProfile", {buddyId});
    }
    void requestAddFriend(engine::Node* node, const std::string& buddyId) {
        record(node, "requestAddFriend", {buddyId});
    }
    void requestAddFriend(const Callback& callback, const std::string& buddyId) {
        record(callback, "requestAddFriend", {buddyId});
    }
    void requestRemoveFriend(engine::Node* node, const std::string& buddyId) {
        record(node, "requestRemoveFriend", {buddyId});
    }
    void requestRemoveFriend(const Callback& callback, const std::string& buddyId) {
        record(callback, "requestRemoveFriend", {buddyId});
    }
    void requestFriendsBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestFriendsBlock", {userId});
    }
    void requestFriendsUnBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestFriendsUnBlock", {userId});
    }

    // Guestbook and inbox.
    void requestVisitBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestVisitBlock", {userId});
    }
    void requestVisitUnBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestVisitUnBlock", {userId});
    }
    void requestMessageBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestMessageBlock", {userId});
    }
    void requestMessageUnBlock(engine::Node* node, const std::string& userId) {
        record(node, "requestMessageUnBlock", {userId});
    }
    void requestMessageTalkList(engine::Node* node, const std::string& partnerId, int pagingKey) {
        record(node, "requestMessageTalkList", {partnerId, num(pagingKey)});
    }
    void requestSendMessage(engine::Node* node, const std::string& buddyId, const std::string& content) {
        record(node, "requestSendMessage", {buddyId, content});
    }
    void requestSendMessage(const Callback& callback, const std::string& buddyId,
                            const std::string& content) {
        record(callback, "requestSendMessage", {buddyId, content});
    }
    void requestGroupNoteList(engine::Node* node) { record(node, "requestGroupNoteList", {}); }
    // The ids are the friends left out; recorded as the entry's items.
    void requestGroupNoteSendMessage(engine::Node* node, const std::vector<std::string>& rejectIds,
                                     const std::string& content) {
        record(node, "requestGroupNoteSendMessage", {content});
        _journal.back().items = rejectIds;
    }

    // Board comments.
    void requestBoardWrite(engine::Node* node, int boardType, int itemKind, int postNumber,
                           const std::string& text) {
        record(node, "requestBoardWrite", {num(boardType), num(itemKind), num(postNumber), text});
    }
    void requestBoardDelete(engine::Node* node, int boardType, int itemKind, int itemNumber) {
        record(node, "requestBoardDelete", {num(boardType), num(itemKind), num(itemNumber)});
    }
    void requestBoardComment(engine::Node* node, int boardType, int postNumber) {
        record(node, "requestBoardComment", {num(boardType), num(postNumber)});
    }

    // The award story post ("41_story.php"); the node is the target of its reply.
    void requestRidivStoryPost(engine::Node* node, int awardNo, int awardStep) {
        record(node, "requestRidivStoryPost", {num(awardNo), num(awardStep)});
    }

    // Invite sign-up pages.
    void requestRidivInviteSignUpList(engine::Node* node, int index) {
        record(node, "requestRidivInviteSignUpList", {num(index)});
    }
    void requestSocialInviteSignUpList(engine::Node* node, int index) {
        record(node, "requestSocialInviteSignUpList", {num(index)});
    }

    void requestGetImageByUrl(const std::string& url, const engine::HttpResponseCallback& completion,
                              const std::string& tag) {
        GCHttpClientHelper::getPhoto(url, completion, tag);
    }

    // Posts the picture bytes to the image server's "set_photo.php" as the player's picture and keeps
    // the node (holding a reference) as the target of the answer.
    void requestSetImage(engine::Node* node, const char* bytes, int length);
    // The image server's answer: a non-zero "result" means stored. Only a picture-change popup still
    // in the running scene is told; an unreadable answer shows the network error popup.
    void responseSetImageData(engine::HttpClient* client, engine::HttpResponse* response);
    // The framework popup of network text 1, whose button ends the game.
    void netWorkError();
    engine::Node* getTarget() const { return _target; }

    ~GCPacketUtil();

private:
    static std::string num(int value) { return std::to_string(value); }
    void record(engine::Node* node, const char* function, std::vector<std::string> args) {
        Request r;
        r.function = function;
        r.args = std::move(args);
        r.target = node;
        _journal.push_back(std::move(r));
    }
    void record(const Callback& callback, const char* function, std::vector<std::string> args) {
        record(static_cast<engine::Node*>(nullptr), function, std::move(args));
        _journal.back().callback = callback;
    }

    void setTarget(engine::Node* node);

    std::vector<Request> _journal;
    engine::Node* _target = nullptr;
};
