/*
 * Takes the log-out and withdrawal dialogs from the OK tap to the app's exit. Both pass takeOk,
 * then signOut, and end in resetAccount; withdrawal adds a second question before and a server
 * request after the sign-out. The shared alive flag lets a platform's answer arrive after the
 * popup is gone without touching it.
 */
#include "gamecenter/layerUtil/GCAccountPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCLogOutPopUp.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/MyDevice.h"
#include "platform/RidivManager.h"

// Types 2, 3 and 6 share one sign-out. A type not listed, such as 5, gives None, which means there
// is no platform to ask.
GCSignOut gcSignOutFor(int platformType) {
    switch (platformType) {
        case 0:
            return GCSignOut::Guest;
        case 1:
            return GCSignOut::Facebook;
        case 2:
        case 3:
        case 6:
            return GCSignOut::Google;
        case 4:
            return GCSignOut::Ridiv;
        default:
            return GCSignOut::None;
    }
}

// Returns whether a platform manager was asked. On false neither callback will run, so the caller
// has to carry on by itself.
bool gcSignOut(GCSignOut platform, const std::function<void(const Json::Value&)>& success,
               const std::function<void()>& failure) {
    switch (platform) {
        case GCSignOut::Guest:
            GuestManager::getInstance()->logOut(success, failure);
            return true;
        case GCSignOut::Facebook:
            FacebookManager::getInstance()->logOut(success, failure);
            return true;
        case GCSignOut::Google:
            GameCenterManager::getInstance()->logOut(success, failure);
            return true;
        case GCSignOut::Ridiv:
            RidivManager::getInstance()->logOut(success, failure);
            return true;
        case GCSignOut::None:
            break;
    }
    return false;
}

// The callbacks in signOut hold only a weak reference to this flag. Clearing it also covers the
// case where one of them has it locked at that moment.
GCAccountPopUp::~GCAccountPopUp() {
    *alive = false;
}

std::string GCAccountPopUp::gcText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

void GCAccountPopUp::setAccountImage(const std::string& message, const std::string& caption1,
                                     const std::string& caption2, int title) {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    setBaseImage(message, styles->preset(2), GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"),
                 caption1, caption2);
    // Shifts the message down from where setBaseImage put it, so the base call has to come first.
    if (messageLabelSprite) messageLabelSprite->setPositionY(messageLabelSprite->getPositionY() - 32.25f);
    LabelSprite* label =
        LabelSprite::create("", gcText(title).c_str(), styles->preset(3), true, engine::Size(0, 0));
    if (label && background) {
        label->setPosition(engine::Vec2(501, 747));
        background->addChild(label);
    }
}

// Lets one tap through: the first raises the count and returns true, later ones return false until
// freeOk sets it back to 0.
bool GCAccountPopUp::takeOk() {
    if (okClickCount > 0) return false;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    ++okClickCount;
    return true;
}

// The way back after a failed sign-out: the loading image goes and OK can be tapped again.
void GCAccountPopUp::freeOk() {
    GCLoadingManager::getInstance()->removeLoadingImage();
    okClickCount = 0;
}

void GCAccountPopUp::signOut(GCSignOut platform, const std::function<void(GCAccountPopUp*)>& signedOut) {
    GCLoadingManager::getInstance()->showLoadingImage(0, "");
    // Weak, so a callback kept by a platform manager does not keep the flag alive. Each callback
    // calls live() before it uses the raw this pointer.
    std::weak_ptr<bool> guard = alive;
    auto live = [guard]() {
        std::shared_ptr<bool> flag = guard.lock();
        return flag && *flag;
    };
    const bool asked = gcSignOut(
        platform,
        [this, live, signedOut](const Json::Value&) {
            if (live()) signedOut(this);
        },
        [this, live]() {
            if (live()) freeOk();
        });
    // With None there is no answer to wait for, so the next step runs at once.
    if (!asked) signedOut(this);
}

// Last step of both dialogs. After close() it works only through singletons and no longer touches
// members.
void GCAccountPopUp::resetAccount() {
    GCLoadingManager::getInstance()->removeLoadingImage();
    close();
    // The popup may be gone from here on.
    MyDevice::getInstance()->unsetLocalPushAll();
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformId("");
    info->setPlatformType(info->getDefaultPlatformType());
    info->setUserId("user_is_key");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Clears both consents, so TermsLayer shows them unticked the next time it opens.
    store->setBoolForKey("terms_left", false);
    store->setBoolForKey("terms_right", false);
    // Has to come before the exit, so the cleared consents are written out.
    store->flush();
    GameAdaptor::Exit();
}

GCLogOutPopUp* GCLogOutPopUp::create() {
    return make<GCLogOutPopUp>(281);
}

void GCLogOutPopUp::setImage(const std::string& message, const std::string& caption1,
                             const std::string& caption2) {
    setAccountImage(message, caption1, caption2, 262);
}

void GCLogOutPopUp::clickOk(engine::Ref*, EventType) {
    if (takeOk()) clickLogOutOk();
}

// Only type 4 is signed out at its platform; any other type, such as 1, passes None and goes
// straight to the local reset.
void GCLogOutPopUp::clickLogOutOk() {
    const GCSignOut platform =
        GCInfo::getInstance()->getPlatformType() == 4 ? GCSignOut::Ridiv : GCSignOut::None;
    // The cast holds because signOut hands back the same popup it was called on.
    signOut(platform,
            [](GCAccountPopUp* p) { static_cast<GCLogOutPopUp*>(p)->setJsonLogoutData(Json::Value()); });
}

void GCLogOutPopUp::setJsonLogoutData(const Json::Value&) {
    resetAccount();
}

GCWithDrawPopUp* GCWithDrawPopUp::create() {
    return make<GCWithDrawPopUp>(259);
}

void GCWithDrawPopUp::setImage(const std::string& message, const std::string& caption1,
                               const std::string& caption2) {
    setAccountImage(message, caption1, caption2, 258);
}

void GCWithDrawPopUp::clickOk(engine::Ref*, EventType) {
    // The tap is taken before the second question, so OK cannot open that question twice. The
    // first callback goes on with the withdrawal; the second closes this popup, so the count need
    // not be freed.
    if (!takeOk()) return;
    GCPopUp* again = GCPopUp::create(
        gcText(551), [this]() { clickWithDrawOk(); }, [this]() { close(); });
    gcShowPopUp(again);
}

void GCWithDrawPopUp::clickWithDrawOk() {
    // Unlike the log-out, this signs out of whichever platform the account type maps to.
    signOut(gcSignOutFor(GCInfo::getInstance()->getPlatformType()),
            [](GCAccountPopUp* p) { static_cast<GCWithDrawPopUp*>(p)->setJsonLogoutData(Json::Value()); });
}

// Reached once the platform sign-out is done or not needed. The local reset waits for the server's
// reply in setJsonWithDrawData.
void GCWithDrawPopUp::setJsonLogoutData(const Json::Value&) {
    GCPacketUtil::getInstance()->requestWithDrawUser(this);
}

void GCWithDrawPopUp::setJsonWithDrawData(const Json::Value&) {
    resetAccount();
}
