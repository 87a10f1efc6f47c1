#include "franchise/FranChiseRecommendLayer.h"

#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"

FranChiseRecommendLayer* FranChiseRecommendLayer::create() {
    auto* layer = new FranChiseRecommendLayer();
    if (!layer->initWithColor(engine::Color4B(0, 0, 0, 0))) {
        delete layer;
        return nullptr;
    }
    layer->setImage();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->autorelease();
    return layer;
}

void FranChiseRecommendLayer::setImage() {
    setContentSize(engine::Size(1920 + GCInfo::getInstance()->getAdditionalWidth(), 918));
    setListImage();
}

void FranChiseRecommendLayer::requestRecommendListdata() {
    startList();
}

engine::Node* FranChiseRecommendLayer::addRecommendListNode(const Json::Value& entry) {
    return FranChiseFindList::addListNode(entry);
}

void FranChiseRecommendLayer::requestPage(int idxNo) {
    GCPacketUtil::getInstance()->requestFranChiseRecommendList(this, idxNo);
}
