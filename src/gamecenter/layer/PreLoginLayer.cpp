/*
 * Covers the screen with black and a fitted picture, then runs the stored step once after the
 * given number of seconds.
 */
#include "gamecenter/layer/PreLoginLayer.h"

#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "gamecenter/util/GCCommonUtil.h"

PreLoginLayer* PreLoginLayer::create(float seconds, const std::function<void()>& next) {
    return engine::createWithInit<PreLoginLayer>(seconds, next);
}

bool PreLoginLayer::init(float seconds, const std::function<void()>& next) {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255))) return false;
    nextCallback = next;
    if (engine::Sprite* bg = engine::Sprite::create(GCCommonUtil::gcImageFilePath(1, "bg.png"))) {
        GCCommonUtil::fitNode(bg, engine::Director::getInstance()->getVisibleSize());
        bg->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(bg);
    }
    // The parameter `next` hides the method of that name, so the lambda has to write
    // `this->next()`; the method then skips an empty callback.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { this->next(); })));
    return true;
}

void PreLoginLayer::next() {
    if (nextCallback) nextCallback();
}
