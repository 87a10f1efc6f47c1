// The game's way into the platform framework: its screens, a few of its requests, the platform
// login checks and the session store's identity and configuration lists. Static operations only;
// the screen makers return new autoreleased nodes without showing them, or null where the running
// edition has no such screen.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
class Scene;
}  // namespace engine
class CFGGameData;
class CFGDateData;
class CFGServerDateData;
class CFGPopUpData;

class GameCenterAdaptor {
public:
    using ObjectCallback = std::function<void(engine::Ref*)>;
    using AnswerCallback = std::function<void(const Json::Value&)>;

    GameCenterAdaptor() = delete;

    // Screens.
    static engine::Scene* createLoginScene();
    static engine::Node* createPreLoginLayer(float delay, const std::function<void()>& next);
    static engine::Node* createNotice(const std::function<void()>& onClose, bool flag);
    static engine::Node* createProfile(const std::string& id, bool flag);
    static engine::Node* createSocial();
    static engine::Node* createSocialWithLinkShare();
    static engine::Node* createSocialWithLinkBoard();
    static engine::Node* createSocialFriendsInvite();
    static engine::Node* createMiniProfile(const std::string& id, const ObjectCallback& onClose);
    static engine::Node* createComeBackBonuse(const std::function<void()>& onClose);
    static engine::Node* createPasswordEdit(const std::function<void()>& onDone);
    static engine::Node* createLogOut();
    static engine::Node* createWithDraw();
    static engine::Node* createMessageTalk(const std::string& id, const std::function<void()>& onClose);
    static engine::Node* createAddFriendList(const Json::Value& list, const std::function<void()>& onClose);
    static engine::Node* createAddJpFavoriteFriendList(const Json::Value& list,
                                                       const std::function<void()>& onClose);

    // Framework requests and sequences; replies reach the callbacks through the packet router.
    static void requestEventNotice();
    static void requestNotice(const ObjectCallback& done);
    static void addFriend(const std::string& id, const ObjectCallback& done);
    static void deleteFriend(const std::string& id, const ObjectCallback& done);
    static void sendMessage(const std::string& id, const ObjectCallback& done);
    static void createToday();

    // Platform accounts.
    static void checkFacebookLogin(AnswerCallback answer);
    static void checkRidivLogin(AnswerCallback answer);
    static void checkGameCenterLogin(AnswerCallback answer);
    static void certifyPlatformFacebook();
    static void certifyPlatformRidiv();
    static void certifyPlatformGamecenter();
    static void facebookLogOut();
    static void ridivLogOut();
    static void gameCenterLogOut();

    // Identity and configuration of the session store.
    static std::string getPlatformId();
    static std::string getUserId();
    static std::string getGameServerUrl();
    static bool isGuestUser() { return true; }
    static bool isNotice();
    static const std::vector<CFGGameData>& getCFGGameInfo();
    static const std::vector<CFGDateData>& getCFGDateInfo();
    static const std::vector<CFGServerDateData>& getCFGServerDateInfo();
    static const std::vector<CFGPopUpData>& getCFGPopUpInfo();
};
