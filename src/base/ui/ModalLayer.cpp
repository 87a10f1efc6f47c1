/*
 * Runs the opening and closing zooms as action sequences, whose last step shows the backdrop or
 * removes the window; the backdrop is optional, so each use checks it for null.
 */
#include "base/ui/ModalLayer.h"

#include "engine/Actions.h"

void ModalLayer::onEnter() {
    TouchBlockLayer::onEnter();
    enterWithAnim();
}

void ModalLayer::enterWithAnim() {
    if (_background) _background->setVisible(false);
    setScale(kEnterScale);
    runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kEnterSeconds, 1.0f), kElasticPeriod),
        engine::CallFunc::create([this] { enterWithAnimEnd(); })));
}

void ModalLayer::enterWithAnimEnd() {
    if (_background) _background->setVisible(true);
}

void ModalLayer::closeWithAnim() {
    if (_background) _background->setVisible(false);
    runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kCloseSeconds, kEnterScale), kElasticPeriod),
        engine::RemoveSelf::create(true)));
}

// A key release, the back key included, leaves the window open.
void ModalLayer::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}
