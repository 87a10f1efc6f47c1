/*
 * Supplies the recommendation request to the paged list it inherits from FranChiseFindList. The
 * start call goes to the base's startList, and requestPage sends the server request with this
 * layer as its target.
 */
#include "franchise/FranChiseRecommendLayer.h"

#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"

FranChiseRecommendLayer* FranChiseRecommendLayer::create() {
    return engine::createWithInit<FranChiseRecommendLayer>();
}

bool FranChiseRecommendLayer::init() {
    if (!LayerColor::init()) return false;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void FranChiseRecommendLayer::setImage() {
    setContentSize(engine::Size(1920 + GCInfo::getInstance()->getAdditionalWidth(), 918));
    setListImage();
}

void FranChiseRecommendLayer::requestRecommendListdata() {
    startList();
}

engine::Node* FranChiseRecommendLayer::addRecommendListNode(const Json::Value& entry) {
    // Names the base explicitly: addListNode is overridden to call this method, so a plain virtual
    // call would recurse without end.
    return FranChiseFindList::addListNode(entry);
}

void FranChiseRecommendLayer::requestPage(int idxNo) {
    GCPacketUtil::getInstance()->requestFranChiseRecommendList(this, idxNo);
}
