/*
 * Builds menu items out of sprite frames and scales nodes to a wanted size. The sprite builders
 * turn names into sprites through one local helper, pass them to the engine's create call and give
 * the result to NamedButton, which names it by way of ButtonName. The fitting functions divide the
 * wanted size by the node's own content size, which its scale does not affect, and replace the old
 * scale, so fitting twice changes nothing.
 */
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

std::string ButtonName(const std::string& frame) {
    const size_t slash = frame.find_last_of('/');
    std::string name = slash == std::string::npos ? frame : frame.substr(slash + 1);
    const std::string png = ".png";
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than ".png". "ui/ok.png" ends up as "ok".
    if (name.size() >= png.size() && name.compare(name.size() - png.size(), png.size(), png) == 0)
        name.resize(name.size() - png.size());
    return name;
}

MenuItemSprite* FramePairMenuItem(const std::string& normal, const std::string& pressed,
                                  const ccMenuCallback& callback) {
    Sprite* up = frame(normal);
    if (!up) return nullptr;
    // An empty pressed name skips the frame lookup and leaves the item without a pressed picture.
    return NamedButton(MenuItemSprite::create(up, pressed.empty() ? nullptr : frame(pressed), callback),
                       normal);
}

MenuItemSprite* SpriteMenuItem(const std::string& name, const ccMenuCallback& callback) {
    // The name comes without ".png", so "ok" loads "ok.png" and "ok_p.png" and the button is
    // called "ok".
    return NamedButton(MenuItemSprite::create(frame(name + ".png"), frame(name + "_p.png"), callback), name);
}

MenuItemSprite* SpriteMenuItemWithDisabled(const std::string& name, const ccMenuCallback& callback) {
    return NamedButton(MenuItemSprite::create(frame(name + ".png"), frame(name + "_p.png"),
                                              frame(name + "_d.png"), callback),
                       name);
}

MenuItemToggle* ToggleMenuItem(const std::string& first, const std::string& second,
                               const ccMenuCallback& callback) {
    Vector<MenuItem*> items;
    // The state items have neither a pressed picture nor a callback; the one callback sits on the
    // toggle. The order of the pushes is the order of the states.
    items.pushBack(MenuItemSprite::create(frame(first + ".png"), nullptr));
    items.pushBack(MenuItemSprite::create(frame(second + ".png"), nullptr));
    return NamedButton(MenuItemToggle::createWithCallback(callback, items), first);
}

MenuItemSprite* EmptyMenuItem(const std::string& name, const Size& size, const ccMenuCallback& callback) {
    const Color4B clear(0, 0, 0, 0);
    MenuItemSprite* item =
        MenuItemSprite::create(LayerColor::create(clear, size.width, size.height),
                               LayerColor::create(clear, size.width, size.height), callback);
    // Set as given, not through ButtonName, so a folder or ".png" in it would stay.
    if (item) item->setName(name);
    return item;
}

void FitNode(Node* node, const Size& size) {
    if (!node) {
        log("game: cc_helper: FitNode: node is null");
        return;
    }
    const Size& c = node->getContentSize();
    // A 200x100 node fitted to 100x100 gets scales 0.5 and 1. Both content sides are divisors and
    // must not be 0.
    node->setScale(size.width / c.width, size.height / c.height);
}

void FitNodeRelative(Node* node, const Size& size) {
    if (!node) {
        log("game: cc_helper: FitNodeRelative: node is null");
        return;
    }
    const Size& c = node->getContentSize();
    // The same node gets 0.5 on both axes and covers 100x50, keeping its proportions.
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
