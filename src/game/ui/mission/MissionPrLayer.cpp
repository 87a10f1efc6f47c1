/*
 * Sends one request when the layer enters a scene and removes the layer once the answer is
 * handled. A result of 0 opens the address held in the dictionary, another result shows the
 * failure popup. A failure marked stale returns early and leaves the layer where it is.
 */
#include "game/ui/mission/MissionPrLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/OutsideUrl.h"
#include "common/DownDic.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/SocialRequests.h"

using namespace engine;

MissionPrLayer* MissionPrLayer::create() {
    return createWithInit<MissionPrLayer>();
}

bool MissionPrLayer::init() {
    return TouchBlockLayer::init();
}

void MissionPrLayer::onEnter() {
    TouchBlockLayer::onEnter();
    sendDataPr();
}

void MissionPrLayer::sendDataPr() {
    ShopPrHandler* handler = ShopPrHandler::create(controlrow::replyTo(this, &MissionPrLayer::onRecvDataPr));
    if (!handler) {
        close();
        return;
    }
    // A failed exchange ends the layer too, or its touch block would stay for good.
    retain();
    // The failure callback shares this reference, so the layer outlives its removal from the scene
    // for as long as the callback exists; the deleter balances the retain above.
    std::shared_ptr<MissionPrLayer> self(this, [](MissionPrLayer* l) { l->release(); });
    handler->setFailCallback([self](RequestHandler*, RequestHandler::FailReason reason) {
        if (reason == RequestHandler::FailReason::Stale) return;
        netFailPopup(1);
        self->close();
    });
    handler->requestWithBlock();
}

void MissionPrLayer::onRecvDataPr(RequestHandler* sender) {
    const int result = replyval::resultOf(sender->getResponseData());
    if (result != 0) {
        netFailPopup(result);
    } else {
        outsideurl::open(DownDic::getInstance()->get("krfree_mission_pr_url"));
    }
    close();
}

void MissionPrLayer::close() {
    removeFromParent();
}
