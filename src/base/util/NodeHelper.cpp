#include "base/util/NodeHelper.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/Layer.h"
#include "engine/Log.h"

using namespace engine;

namespace {
Sprite* frame(const std::string& name) {
    return Sprite::createWithSpriteFrameName(name);
}
}  // namespace

// Buttons are named after their frame, so a play script can tap them by name.
MenuItemSprite* SpriteMenuItem(const std::string& name, const ccMenuCallback& callback) {
    MenuItemSprite* item = MenuItemSprite::create(frame(name + ".png"), frame(name + "_p.png"), callback);
    if (item) item->setName(name);
    return item;
}

MenuItemSprite* SpriteMenuItemWithDisabled(const std::string& name, const ccMenuCallback& callback) {
    MenuItemSprite* item = MenuItemSprite::create(frame(name + ".png"), frame(name + "_p.png"),
                                                  frame(name + "_d.png"), callback);
    if (item) item->setName(name);
    return item;
}

MenuItemToggle* ToggleMenuItem(const std::string& first, const std::string& second,
                               const ccMenuCallback& callback) {
    Vector<MenuItem*> items;
    items.pushBack(MenuItemSprite::create(frame(first + ".png"), nullptr));
    items.pushBack(MenuItemSprite::create(frame(second + ".png"), nullptr));
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(callback, items);
    if (toggle) toggle->setName(first);
    return toggle;
}

MenuItemSprite* EmptyMenuItem(const Size& size, const ccMenuCallback& callback) {
    const Color4B clear(0, 0, 0, 0);
    return MenuItemSprite::create(LayerColor::create(clear, size.width, size.height),
                                  LayerColor::create(clear, size.width, size.height), callback);
}

void FitNode(Node* node, const Size& size) {
    if (!node) {
        log("game: cc_helper: FitNode: node is null");
        return;
    }
    const Size& c = node->getContentSize();
    node->setScale(size.width / c.width, size.height / c.height);
}

void FitNodeRelative(Node* node, const Size& size) {
    if (!node) {
        log("game: cc_helper: FitNodeRelative: node is null");
        return;
    }
    const Size& c = node->getContentSize();
    node->setScale(std::min(size.width / c.width, size.height / c.height));
}

void FitNodeByWidth(Node* node, float width) {
    if (!node) {
        log("game: cc_helper: FitNodeByWidth: node is null");
        return;
    }
    node->setScale(width / node->getContentSize().width);
}

void FitNodeByHeight(Node* node, float height) {
    if (!node) {
        log("game: cc_helper: FitNodeByHeight: node is null");
        return;
    }
    node->setScale(height / node->getContentSize().height);
}
