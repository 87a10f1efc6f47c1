/*
 * Builds a layer that swallows touches and decides from its flags whether a tap removes it, hides
 * it or is merely absorbed, and uses such a layer to carry the busy spinner. The constructor
 * registers the touch listener, and create sets the flags once the fill is initialised. The busy
 * indicator keeps no pointer to its layer: showing and removing both look it up by tag in the
 * scene running at that moment.
 */
#include "gamecenter/layerUtil/GCModalLayer.h"

#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

GCModalLayer::GCModalLayer() {
    setValue();
}

void GCModalLayer::setValue() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Through the virtual slot, so subclasses that override the handler still get the taps.
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    setContentSize(engine::Director::getInstance()->getVisibleSize());
}

GCModalLayer* GCModalLayer::create(bool clickRemove, bool clickVisible) {
    auto* layer = new GCModalLayer();
    if (!layer->initWithColor(engine::Color4B(0, 0, 0, 150))) {
        delete layer;
        return nullptr;
    }
    layer->setClickRemove(clickRemove);
    layer->setClickVisible(clickVisible);
    layer->autorelease();
    return layer;
}

bool GCModalLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    // The listener stays registered while the layer is hidden, so it must decline here, or a layer
    // hidden by clickVisible would go on blocking what lies behind it.
    if (!isVisible() || (getParent() && !getParent()->isVisible())) return false;
    // clickAllRemove ignores where the tap fell, and removal wins over hiding when both flags are
    // set. Removal runs as an action, so the layer is not torn down inside its own touch handler.
    if (clickAllRemove || (clickRemove && checkChildNode(point)))
        runAction(engine::RemoveSelf::create(true));
    else if (clickVisible && checkChildNode(point))
        setVisible(false);
    return true;
}

bool GCModalLayer::checkChildNode(const engine::Vec2& point) const {
    const engine::Vector<engine::Node*> children = getChildren();
    // A layer without children yields false, so clickRemove and clickVisible have no effect on it.
    // The boxes are in this layer's coordinates while the handler passes a screen location, so the
    // layer has to sit unscaled at the origin.
    for (engine::Node* child : children)
        if (!child->getBoundingBox().containsPoint(point)) return true;
    return false;
}

void GCLoadingManager::showLoadingImage(int mode, const std::string& caption) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A second call while the indicator is up changes neither mode nor caption, and a single
    // removal ends it however many calls came before.
    if (!scene || scene->getChildByTag(kTag)) return;
    GCModalLayer* layer = GCModalLayer::create(false, false);
    // No dimming is wanted here, yet the transparent layer still swallows touches.
    layer->setOpacity(0);
    scene->addChild(layer, kZOrder, kTag);
    engine::Sprite* spinner =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(7, "progressbar_circular.png"));
    // An empty sprite stands in for a missing picture, so the placing below still has a node to
    // work with.
    if (!spinner) spinner = engine::Sprite::create();
    const engine::Size size = layer->getContentSize();
    if (mode == 0)
        spinner->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    else if (mode == 1)
        spinner->setPosition(engine::Vec2(size.width / 2, 98));
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.4f, 360)));
    layer->addChild(spinner);
    // The caption hangs on this still box of the spinner's size and place, because as a child of
    // the spinner it would turn with it.
    engine::LayerColor* box = engine::LayerColor::create();
    box->setIgnoreAnchorPointForPosition(false);
    box->setContentSize(spinner->getContentSize());
    box->setPosition(spinner->getPosition());
    layer->addChild(box);
    if (caption.empty()) return;
    engine::Label* label =
        engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48, engine::Size::ZERO,
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(15));
    const engine::Size b = box->getContentSize();
    // Leaves a gap of 10 above the box: with a box 100 high and a label 60 high the centre is at
    // 140 and the lower edge at 110.
    label->setPosition(engine::Vec2(b.width / 2, b.height + label->getContentSize().height / 2 + 10));
    box->addChild(label, kZOrder, kTag);
}

void GCLoadingManager::removeLoadingImage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (engine::Node* layer = scene->getChildByTag(kTag)) layer->removeFromParentAndCleanup(true);
}
