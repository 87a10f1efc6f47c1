/*
 * Holds back a purchase behind a touch-blocking layer until the server has accepted it. Entering
 * the scene calls check, which each variant implements: the Japanese one needs a stored age group
 * first, the global one sends at once. Both send through sendCheck, and a result of 0 runs the
 * resume action. The layer then removes itself, whatever the outcome.
 */
#include "game/ui/popup/PurchaseCheckLayerJp.h"

#include <memory>

#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/PurchaseAgeSelectPopupLayerJp.h"
#include "network/requests/JpGachaRequests.h"

using namespace engine;

namespace {
// The Japanese variant treats the same value as \"no group chosen\" and asks the player instead of
// sending it.
constexpr int kAgeTypeGlobal = 0;
}  // namespace

// ---- the shared check ----

bool PurchaseCheckLayer::init(int inappNo, const std::function<void()>& resume) {
    if (!TouchBlockLayer::init()) return false;
    _inappNo = inappNo;
    _resume = resume;
    return true;
}

void PurchaseCheckLayer::onEnter() {
    TouchBlockLayer::onEnter();
    // Started from here, after the base class has entered, because check may close the layer at
    // once and that means leaving its parent.
    check();
}

void PurchaseCheckLayer::close() {
    removeFromParent();
}

void PurchaseCheckLayer::sendCheck(int inappNo, int ageType) {
    // The reply and the failure hook keep the layer alive until the request is done with it.
    retain();
    // Both callbacks copy this pointer and so share the one retain above. The release happens when
    // the last copy goes, whichever callback ran.
    std::shared_ptr<PurchaseCheckLayer> self(this, [](PurchaseCheckLayer* l) { l->release(); });
    CheckInappHandlerJp* handler =
        CheckInappHandlerJp::create(inappNo, ageType, [self](RequestHandler* h) { self->onRecvCheck(h); });
    // With no request there will be no reply to close the layer, so it is closed here and the
    // purchase is not resumed.
    if (!handler) {
        close();
        return;
    }
    handler->setFailCallback(
        [self](RequestHandler*, RequestHandler::FailReason r) { self->onCheckFailed(r); });
    handler->requestWithBlock();
}

void PurchaseCheckLayer::onRecvCheck(RequestHandler* sender) {
    const int code = replyval::resultOf(sender->getResponseData());
    // Any code other than 0 shows its failure popup and skips the resume action.
    if (code != 0) {
        netFailPopup(code);
    } else if (_resume) {
        _resume();
    }
    close();
}

void PurchaseCheckLayer::onCheckFailed(RequestHandler::FailReason reason) {
    // The purchase is not resumed; the layer must not stay up swallowing touches.
    if (reason != RequestHandler::FailReason::Stale) netFailPopup(1);
    close();
}

// ---- the Japanese screen ----

PurchaseCheckLayerJp* PurchaseCheckLayerJp::create(int inappNo, const std::function<void()>& resume) {
    return createWithInit<PurchaseCheckLayerJp>(inappNo, resume);
}

void PurchaseCheckLayerJp::check() {
    // The default 0 stands for a group not yet stored. With a stored 2, for example, the question
    // is skipped and 2 is sent.
    const int ageType = UserDefault::getInstance()->getIntegerForKey(kAgeTypeKey, 0);
    if (ageType != 0) {
        sendDataJpCheckInapp(getInappNo(), ageType);
        return;
    }
    // The popup's actions keep the layer alive while the popup is up.
    retain();
    std::shared_ptr<PurchaseCheckLayerJp> self(this, [](PurchaseCheckLayerJp* l) { l->release(); });
    // Each action holds the layer through the shared pointer, and the popup empties both after an
    // answer, which lets the layer go. The layer keeps no pointer to the popup, so the two do not
    // hold each other.
    auto* popup = PurchaseAgeSelectPopupLayerJp::create([self](int type) { self->ageSelectCompleted(type); },
                                                        [self]() { self->ageSelectCanceled(); });
    Scene* scene = Director::getInstance()->getRunningScene();
    if (popup && scene) {
        scene->addChild(popup);
    } else {
        close();
    }
}

void PurchaseCheckLayerJp::sendDataJpCheckInapp(int inappNo, int ageType) {
    sendCheck(inappNo, ageType);
}

void PurchaseCheckLayerJp::ageSelectCompleted(int ageType) {
    log("====> Jp inapp ageType selected - count:%d", ageType);
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kAgeTypeKey, ageType);
    // Written out before the layer closes, so the choice does not wait for a later save.
    settings->flush();
    // The player starts the purchase again; the next check finds the stored group.
    close();
}

void PurchaseCheckLayerJp::ageSelectCanceled() {
    close();
}

// ---- the global screen ----

PurchaseCheckLayerGl* PurchaseCheckLayerGl::create(int inappNo, const std::function<void()>& resume) {
    return createWithInit<PurchaseCheckLayerGl>(inappNo, resume);
}

void PurchaseCheckLayerGl::check() {
    // There is no age question here, so the request goes out as soon as the layer enters.
    sendDataGlCheckInapp(getInappNo());
}

void PurchaseCheckLayerGl::sendDataGlCheckInapp(int inappNo) {
    sendCheck(inappNo, kAgeTypeGlobal);
}
