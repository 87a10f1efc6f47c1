#include "game/ui/ObjectProgress.h"

#include "base/util/StringUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {
const char* const kStartStep = "ObjectProgress::startStep";
const char* const kCancelStep = "ObjectProgress::cancelStep";
}  // namespace

ObjectProgress* ObjectProgress::create() {
    auto* p = new ObjectProgress();
    if (!p->initProgress()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ObjectProgress::initProgress() {
    if (!Sprite::initWithSpriteFrameName("objectprogress_table.png")) return false;
    const Size dial = getContentSize();
    const Vec2 centre(dial.width / 2, dial.height / 2 + 12);
    Sprite* ring = Sprite::createWithSpriteFrameName("objectprogress_gauge.png");
    _gauge = ring ? ProgressTimer::create(ring) : nullptr;
    if (_gauge) {
        _gauge->setType(ProgressTimer::Type::RADIAL);
        _gauge->setPosition(centre);
        addChild(_gauge);
    }
    _percentLabel =
        LabelFactory::create(2, fmtStr("%d%%", 0), Size(0, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (_percentLabel) {
        _percentLabel->setColor(Color3B(127, 61, 43));
        _percentLabel->setPosition(centre);
        addChild(_percentLabel);
    }
    return true;
}

void ObjectProgress::showPercent(int percent) {
    if (_percentLabel) _percentLabel->setString(fmtStr("%d%%", percent));
}

void ObjectProgress::start(float seconds) {
    if (_gauge) {
        _gauge->setPercentage(0);
        _gauge->runAction(ProgressTo::create(seconds, 100));
    }
    schedule([this](float dt) { startStep(dt); }, kStartStep);
}

void ObjectProgress::cancel(float seconds) {
    if (_gauge) {
        _gauge->stopAllActions();
        _gauge->setPercentage(100);
        _gauge->runAction(ProgressTo::create(seconds, 0));
    }
    unschedule(kStartStep);
    schedule([this](float dt) { cancelStep(dt); }, kCancelStep);
}

void ObjectProgress::startStep(float) {
    const int percent = _gauge ? static_cast<int>(_gauge->getPercentage()) : 100;
    showPercent(percent);
    if (percent >= 100) unschedule(kStartStep);
}

void ObjectProgress::cancelStep(float) {
    const int percent = _gauge ? static_cast<int>(_gauge->getPercentage()) : 0;
    showPercent(percent);
    if (percent <= 0) {
        unschedule(kCancelStep);
        removeFromParent();
    }
}
