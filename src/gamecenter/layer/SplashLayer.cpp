/*
 * Shows the logos one after another with two stacked sprites, then replaces the scene with the
 * login. Each wait ends in nextLogo, which cross-fades and waits again until the last file has
 * been shown. A touch goes straight to nextScene, and the leaving flag lets only one of the two
 * routes through.
 */
#include "gamecenter/layer/SplashLayer.h"

#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

SplashLayer* SplashLayer::create() {
    return engine::createWithInit<SplashLayer>();
}

bool SplashLayer::init() {
    if (!engine::Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    // Must be filled before setImage, which reads logos[index] at once.
    logos = {"images/logo_1.png", "images/logo_2.png"};
    setImage();
    return true;
}

namespace {

engine::Sprite* fittedLogo(const std::string& file, const engine::Size& visible) {
    engine::Sprite* logo = engine::Sprite::create(file);
    if (!logo) return nullptr;
    GCCommonUtil::fitNode(logo, visible);
    logo->setPosition(visible.width / 2, visible.height / 2);
    return logo;
}

}  // namespace

void SplashLayer::setImage() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Both sprites start with the same logo; the front one, added second, covers the back one
    // until it fades out.
    if ((backSprite = fittedLogo(logos[index], visible))) addChild(backSprite);
    if ((frontSprite = fittedLogo(logos[index], visible))) addChild(frontSprite);
    waitThenNextLogo();
}

void SplashLayer::waitThenNextLogo() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kDisplayTime),
                                       engine::CallFunc::create([this] { nextLogo(); })));
}

void SplashLayer::nextLogo() {
    // With two logos, the first call at index 0 fades to index 1; the second finds 1 + 1 >= 2 and
    // leaves.
    if (index + 1 >= logos.size()) {
        nextScene();
        return;
    }
    if (frontSprite) frontSprite->runAction(engine::FadeOut::create(kFadeTime));
    ++index;
    if (backSprite) {
        // The display frame of a fresh sprite of the next file.
        if (engine::Sprite* fresh = engine::Sprite::create(logos[index]))
            backSprite->setSpriteFrame(fresh->getSpriteFrame());
        // The new picture may differ in size, so the scale is worked out again.
        GCCommonUtil::fitNode(backSprite, engine::Director::getInstance()->getVisibleSize());
        backSprite->runAction(engine::FadeIn::create(kFadeTime));
    }
    waitThenNextLogo();
}

void SplashLayer::nextScene() {
    // A touch and the timer may both come: the login scene opens once.
    if (leaving) return;
    leaving = true;
    // Drops the pending wait, so nextLogo does not fire after a touch.
    stopAllActions();
    engine::Scene* scene = engine::Scene::create();
    if (LoginLayer* login = LoginLayer::create()) scene->addChild(login);
    engine::Director::getInstance()->replaceScene(scene);
}

bool SplashLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    nextScene();
    return true;
}
