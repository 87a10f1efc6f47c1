/*
 * Lays out the update question and runs the push consent question. For the consent, both buttons
 * and the automatic refusal of the global edition meet in answer, which sends the choice to the
 * server and passes it to Adjust and Igaw. The popup then waits: only completeAcceptAndReject runs
 * the stored callback and closes it.
 */
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/2d/Sprite.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

GCAppVersionPopUp* GCAppVersionPopUp::create(const std::string& message, const std::string& caption1,
                                             const std::string& caption2, const Callback& ok,
                                             const Callback& close) {
    return engine::createWithInit<GCAppVersionPopUp>(message, caption1, caption2, ok, close);
}

void GCAppVersionPopUp::setImage(const std::string& message, const std::string& caption1,
                                 const std::string& caption2) {
    setBaseImage(message, nullptr, GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"), caption1,
                 caption2);
    if (engine::Sprite* woman = engine::Sprite::create(GCCommonUtil::gcImageFilePath(0, "woman.png"))) {
        woman->setPosition(819, 708);
        background->addChild(woman);
    }
    LabelSprite* heading = LabelSprite::create(
        "", caption2.c_str(), LabelTypeManager::getInstance()->preset(3), true, engine::Size(0, 0));
    heading->setPosition(501, 747);
    background->addChild(heading);
}

GCEventPushAcceptPopUp* GCEventPushAcceptPopUp::create(const Callback& complete) {
    GCClientTextDb* client = GCClientTextDb::getInstance();
    // The frame gets empty callbacks because clickOk and clickClose are overridden and do not use
    // them; `complete` is kept apart in completeCallback.
    GCEventPushAcceptPopUp* popup = engine::createWithInit<GCEventPushAcceptPopUp>(
        GCTextDb::getInstance()->getGameCenterText(290), client->getGameCenterText(3),
        client->getGameCenterText(4), Callback(), Callback());
    if (popup) {
        popup->completeCallback = complete;
        // The back key declines: consent is the player's tap.
        popup->setBackKeyCancel(true);
    }
    return popup;
}

void GCEventPushAcceptPopUp::onEnter() {
    GCPopUp::onEnter();
    if (!edition::is(edition::Global)) return;
    // Hidden but not removed: the popup is the target of the request and must still be there for
    // completeAcceptAndReject to continue the chain.
    setVisible(false);
    answer(false);
}

// The two managers are told at once, without waiting for the server's reply.
void GCEventPushAcceptPopUp::answer(bool accept) {
    GCPacketUtil::getInstance()->requestEventPushAccept(this, accept);
    AdjustManager::getInstance()->enablePushService(accept);
    IgawManager::getInstance()->enablePushService(accept);
}

void GCEventPushAcceptPopUp::clickOk(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    answer(true);
}

// Like clickOk, this does not close the popup; closing here would skip completeCallback.
void GCEventPushAcceptPopUp::clickClose(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    answer(false);
}

void GCEventPushAcceptPopUp::completeAcceptAndReject() {
    // Runs before close, while the popup that owns the callback is certain to exist.
    if (completeCallback) completeCallback();
    close();
}
