// Definitions of the widget set; included (after the kind's InfoWidgetKind) by the kind's widget
// source, which instantiates them.
#pragma once

#include "base/util/NodeHelper.h"
#include "common/InfoWidgetSet.h"
#include "common/InfoWidgets.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

template <class Info>
engine::Sprite* InfoIcon<Info>::create(const Info& info) {
    using Kind = InfoWidgetKind<Info>;
    return infowidgets::iconOrPlaceholder(Kind::iconPath(info), Kind::kErrorTitle, info.type, info.no);
}

template <class Info>
engine::Sprite* InfoIcon<Info>::createWithSize(const Info& info, const engine::Size& size) {
    engine::Sprite* icon = create(info);
    infowidgets::applyScaleForSize(icon, size);
    return icon;
}

template <class Info>
engine::Sprite* InfoSprite<Info>::create(const Info& info) {
    engine::Sprite* icon = InfoIcon<Info>::create(info);
    infowidgets::attachSpriteLabel(icon, infowidgets::numberLabel(InfoWidgetKind<Info>::spriteText(info)));
    return icon;
}

template <class Info>
engine::Sprite* InfoSprite<Info>::createWithSize(const Info& info, const engine::Size& size) {
    engine::Sprite* sprite = create(info);
    infowidgets::applyScaleForSize(sprite, size);
    return sprite;
}

template <class Info, class Self>
Self* InfoBar<Info, Self>::create(const Info& info) {
    return createWithInit<Self>(info);
}

template <class Info, class Self>
bool InfoBar<Info, Self>::init(const Info& value) {
    using Kind = InfoWidgetKind<Info>;
    if (!Node::init()) return false;
    info = value;
    icon = InfoIcon<Info>::create(info);
    label = infowidgets::numberLabel(Kind::barText(info, info.count));
    if (!icon || !label) return false;
    FitNodeByHeight(icon, Kind::kBarIconHeight);
    icon->setAnchorPoint(engine::Vec2(0, Kind::kBarAnchorY));
    addChild(icon);
    label->setAnchorPoint(engine::Vec2(0, Kind::kBarAnchorY));
    addChild(label);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layoutDirty = true;
    return true;
}

template <class Info, class Self>
void InfoBar<Info, Self>::setNum(int value) {
    if (label) label->setString(InfoWidgetKind<Info>::barText(info, value));
    layoutDirty = true;
}

template <class Info, class Self>
engine::Size InfoBar<Info, Self>::layoutSize() const {
    return infowidgets::barSize(icon, label);
}

template <class Info, class Self>
void InfoBar<Info, Self>::layout() {
    engine::Size size = layoutSize();
    const float y = size.height * InfoWidgetKind<Info>::kBarAnchorY;
    if (icon) icon->setPosition(engine::Vec2(0, y));
    if (label) label->setPosition(engine::Vec2(size.width - label->getContentSize().width, y));
    Node::setContentSize(size);
}

template <class Info, class Self>
const engine::Size& InfoBar<Info, Self>::getContentSize() const {
    // Measured before the first draw, the bar already reports its laid-out size.
    const_cast<InfoBar*>(this)->_contentSize = layoutSize();
    return _contentSize;
}

template <class Info, class Self>
void InfoBar<Info, Self>::visit(engine::Renderer* renderer, const engine::AffineTransform& transform,
                                uint32_t flags) {
    if (layoutDirty) {
        layout();
        layoutDirty = false;
    }
    Node::visit(renderer, transform, flags);
}

template <class Info, class Self>
Self* InfoMenuItem<Info, Self>::create(const Info& info, const engine::ccMenuCallback& callback) {
    return createWithInit<Self>(info, callback);
}

template <class Info, class Self>
bool InfoMenuItem<Info, Self>::init(const Info& value, const engine::ccMenuCallback& callback) {
    if (!initWithNormalSprite(InfoSprite<Info>::create(value), nullptr, nullptr, callback)) return false;
    NamedButton(this, InfoWidgetKind<Info>::iconPath(value));
    info = value;
    return true;
}
