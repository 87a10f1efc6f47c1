// The login scene's only layer: it runs the way in from the terms through the system and version
// checks, the data files and the notice list to the platform login, the account lookup, the
// sign-up or the purchase delivery, the app login and the hand-over to the game. Every step is a
// direct call or the reply of one framework request whose target is this layer.
#pragma once

#include <json/json.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class Sprite;
}
class GCInfo;

class LoginLayer : public engine::LayerColor {
public:
    using EventType = engine::extension::Control::EventType;

    static LoginLayer* create();
    ~LoginLayer() override;

    void onEnterTransitionDidFinish() override;
    // A layer that leaves its scene still on the back-key stack comes off it.
    void onExit() override;
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // Start-up chain.
    virtual void setImage();
    virtual void netWorkImage();
    virtual void checkTerms();
    virtual void showTerms();
    virtual void checkNetwork();
    virtual void checkSystemNotice();
    virtual void showSystem(const std::string& url, int okButton, int gameButton);
    virtual void checkAppVersion();
    virtual void needUpdateAppVersion(const std::string& url);
    virtual void goAppStore();
    virtual void exitGame();
    virtual void checkDataVersion(const Json::Value& reply);
    // The version of the data files packaged with the app (0 in this build).
    virtual int packagedDataVersion() const;
    virtual void completeDataVersion();
    virtual void checkNoticeData();

    // Platform login and account lookup.
    virtual void checkUserId();
    virtual void showPlatFormLogin();
    void showPlatFormDefaultImage();
    void showPlatFormRiDivImage();
    void showPlatFormSelfImage();
    void removePlatFormLogin();
    void loginRidiv(engine::Ref* sender, EventType event);
    void loginGameCenter(engine::Ref* sender, EventType event);
    void loginGuest(engine::Ref* sender, EventType event);
    void loginFaceBook(engine::Ref* sender, EventType event);
    void loginSelf(engine::Ref* sender, EventType event);
    void loginGuestYes();
    void completeRidivLogin(const Json::Value& data);
    void completeGameCenterLogin(const Json::Value& data);
    void completeFacebookLogin(const Json::Value& data);
    void completeGuestLogin(const Json::Value& data);
    void setPlatformData(int platformType, const std::string& platformId);
    void userPlatformLogin();
    void completePlatformLogin(const Json::Value& data);

    // New player, pending purchases, the app login and the game.
    virtual void createProfile();
    virtual void checkInviteJosin();
    virtual void checkEventPushAccept();
    virtual void checkPurchaseComplete();
    virtual void login();
    virtual void goGame();

    // Account moves: a guest or device account meets a platform account.
    virtual void guestToPlatform();
    void guestToPlatformYes();
    void guestToPlatformNo();
    virtual void setJsonGuestToPlatformData(const Json::Value& reply);
    virtual void guestWithdraw();
    void guestWithdrawYes();
    void guestWithdrawNo();
    virtual void setJsonGuestWithdrawData(const Json::Value& reply);
    virtual void deviceToPlatform();
    void deviceToPlatformYes(engine::Ref* sender);
    void deviceToPlatformNo(engine::Ref* sender);
    virtual void deviceToPlatformFull();
    void deviceToPlatformFullOk(engine::Ref* sender);
    virtual void deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                                int level);
    void deviceToPlatformByPlatformUserYes();
    void deviceToPlatformByPlatformUserNo();
    virtual void setJsonDeviceToPlatformData(const Json::Value& reply);
    void deviceToPlatformLogout();
    void deviceToPlatformLogoutCompleted(const Json::Value& data);
    // The Japanese edition's own-ID tools: reset the data files, sign in with another ID, write to
    // support.
    void resetData(engine::Ref* sender, EventType event);
    void resetDataYes();
    void changeUser(engine::Ref* sender, EventType event);
    void question(engine::Ref* sender, EventType event);
    // The time the question mail is dated with (now).
    virtual std::time_t mailTime() const;

    int getLoginMode() const { return loginMode; }
    engine::Sprite* getNetworkIcon() const { return networkIcon; }
    engine::Layer* getPlatformLoginLayer() const { return platformLoginLayer; }

    // The sprite sheets loaded once the data files are current, dropped with the layer.
    static const char* const kSheets[3];

private:
    // The four packaged data files into the writable folder; false when any copy failed.
    bool copyPackagedData();
    // The account lookup of a platform login.
    void searchUser(int platformType, const std::string& platformId);
    // The device UUID as platform id, type 6.
    void deviceLogin();
    void leaveKeyBackStack();
    void dropSheets();
    // Assign (add, in the stand-alone edition) the current platform to this account; nothing for a
    // platform type outside 1 to 4.
    void assignPlatform(const std::string& userId);

    engine::Sprite* networkIcon = nullptr;
    GCInfo* gcInfo = nullptr;
    engine::Layer* platformLoginLayer = nullptr;
    int loginMode = 0;
    bool sheetsLoaded = false;
    bool onKeyBackStack = false;
    std::string platformUserToLoad;
    std::vector<std::string> sheetPaths;
};
