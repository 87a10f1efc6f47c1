// The account tab of the global and stand-alone settings windows: one body over the editions'
// differences (rows, tags, panel and list geometry, what turning the Game Center switch off does,
// the search and link requests and the account check's road), with the move of the device account
// to a platform account that the packet router starts and the device connect by code.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/ui/option/OptionKit.h"

class GCInfo;
class RequestHandler;

class OptionAccountPage : public engine::Layer {
public:
    // What one edition's account tab does otherwise.
    struct Edition {
        const char* name;
        bool global;  // rows, tags, geometry, the Game Center sign-out and the link by request
    };
    static constexpr int kGameCenterTag = 0, kFacebookTag = 1;

    using engine::Layer::init;
    bool init(const engine::Size& size);
    ~OptionAccountPage() override;
    void onEnter() override;

    void onCheckGameCenterLogin(const Json::Value& data);
    void onCheckFacebookLogin(const Json::Value& data);
    void menuToggleCallback(engine::Ref* sender);
    void menuButtonCallback(engine::Ref* sender);
    void gameCenterConnectOn();
    void gameCenterConnectOnCompleted(const Json::Value& data);
    void gameCenterConnectOff();
    void gameCenterConnectOffCompleted(const Json::Value& data);
    void facebookConnectOn();
    void facebookConnectOnCompleted(const Json::Value& data);
    void facebookConnectOff();
    void facebookConnectOffYes(engine::Ref* sender);
    void facebookConnectOffCompleted(const Json::Value& data);
    void sendDataFacebookConnect(bool connect);
    void onRecvDataFacebookConnect(RequestHandler* request);
    void sendDataLanguageCode(const std::string& code);
    void onRecvDataLanguageCode(RequestHandler* request);
    void setPlatformData(int type, const std::string& id);

    // The account move, started by the packet router's answer to the account search.
    virtual void deviceToPlatform();
    void deviceToPlatformYes(engine::Ref* sender);
    void deviceToPlatformNo(engine::Ref* sender);
    virtual void deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                                int level);
    void deviceToPlatformByPlatformUserYes();
    void deviceToPlatformByPlatformUserNo();
    virtual void deviceToPlatformFull();
    void deviceToPlatformFullOk(engine::Ref* sender);
    // The link's success: the user id it signs in with, the guest ids cleared, login when it changed.
    virtual void setJsonDeviceToPlatformData(const Json::Value& reply);
    void deviceToPlatformLogout();
    void deviceToPlatformLogoutCompleted(const Json::Value& data);

    // Device connect: old or new device, then how to carry the account or the new device's check.
    void deviceConnectSelect();
    void deviceConnectSelectPrev(engine::Ref* sender);
    void deviceConnectSelectNew(engine::Ref* sender);
    void deviceConnectTypeSelect();
    void deviceConnectTypeSelectPlatform(engine::Ref* sender);
    void deviceConnectTypeSelectAnother(engine::Ref* sender);
    void deviceConnectSelectNewCheck();
    void sendDataDeviceConnectSelectNewCheck();
    void onRecvDataDeviceConnectSelectNewCheck(RequestHandler* request);
    void deviceConnectSelectNewCheckCompleted();

    engine::Node* createListNodeGameCenterConnect(const engine::ccMenuCallback& callback);
    engine::Node* createListNodeFacebookConnect(const engine::ccMenuCallback& callback);
    engine::Node* createListNodePictureVisible(const engine::ccMenuCallback& callback);
    engine::Node* createListNodeLanguageSelect(const engine::ccMenuCallback& callback);
    engine::Node* createListNodeDeviceConnect(const engine::ccMenuCallback& callback);

    engine::MenuItemToggle* getGameCenterSwitch() const { return gameCenterSwitch; }
    engine::MenuItemToggle* getFacebookSwitch() const { return facebookSwitch; }
    engine::MenuItemToggle* getPictureSwitch() const { return pictureSwitch; }
    const std::string& getUserIdAtOpen() const { return userIdAtOpen; }

protected:
    virtual const Edition& edition() const = 0;

    bool platformChecked = false;
    GCInfo* gcInfo = nullptr;
    std::string userIdAtOpen;
    engine::MenuItemToggle* gameCenterSwitch = nullptr;
    engine::MenuItemToggle* facebookSwitch = nullptr;
    engine::MenuItemToggle* pictureSwitch = nullptr;

private:
    int deviceConnectTag() const { return edition().global ? 4 : 2; }
    // A row with an icon (or none), a title and a switch of that tag kept in `slot`.
    engine::Node* switchRow(const char* icon, const char* titleKey, int tag, bool on,
                            const engine::ccMenuCallback& callback, engine::MenuItemToggle** slot);
    void layOutList(const std::vector<engine::Node*>& rows, engine::Node* hidden);
    static void setSwitch(engine::MenuItemToggle* item, bool on);
    void facebookSignedInOrOut(const Json::Value& data, int expected, bool connect);
    void setFacebook(bool on);
    void undoFacebook(bool connect);
    // Keeps the link of the stored platform for `userId`; false when the type has nothing to link.
    bool sendLink(const std::string& userId);

    // The user id a link in flight signs in with once its reply arrives (empty when none is), and
    // the player's id on the platform that it carries.
    std::string linkUserId;
    std::string linkPlatformId;

    optionkit::Lifeline lifeline;
};
