/*
 * Builds the nodes of the object buy windows and runs the paging between them. Pages keeps the
 * product nodes in a list and has one of them at a time as a child of the window; step swaps that
 * child and moves the index. attach must come first, because add, showEmpty and addControls use
 * the window and the point it stores. addControls must precede setArrowsFor and any step through a
 * filled list, which work on the arrows it makes.
 */
#include "game/ui/shop/ObjectBuyPages.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/ProductData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupLayer.h"

using namespace engine;

namespace objectbuy {

namespace {

constexpr float kNameX = 162;
constexpr float kNameY = 251;
constexpr float kIconY = 120;
constexpr float kIconHeight = 213;
constexpr float kRowX = 359;
constexpr float kEmptyMargin = 64;

Node* listTable() {
    Scale9Sprite* table = albapopup::table9("popup_listtable9.png", kNodeSize);
    if (table) {
        table->setAnchorPoint(Vec2::ZERO);
        table->setPosition(Vec2::ZERO);
    }
    return table;
}

// The centre anchor lets Pages place product and empty nodes at the same point. The table goes in
// first, so what the callers add later lies over it.
Node* sizedNode() {
    Node* node = Node::create();
    node->setContentSize(kNodeSize);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (Node* table = listTable()) node->addChild(table);
    return node;
}

}  // namespace

bool initFrame(PopupLayer* window) {
    return window->init(kWindowSize, DownDic::getInstance()->get("object_buy_title"), false);
}

// A null child is skipped, so productNode can pass the label straight from LabelFactory.
void addMidLeft(Node* node, Node* child, float x, float y, const char* name) {
    if (!child) return;
    child->setName(name);
    child->setAnchorPoint(Vec2(0, 0.5f));
    child->setPosition(Vec2(x, y));
    node->addChild(child);
}

// Name and icon share the centre line x 162, and the level row starts at 359, the middle of the
// 718 wide node. The icon, 213 high around y 120, reaches up to 226.5, below the name's centre at
// 251.
Node* productNode(ProductData& product, Sprite* icon, float levelY) {
    Node* node = sizedNode();
    node->setTag(product.getNo());
    if (Label* name = LabelFactory::create(kNameStyle, product.getName(), Size::ZERO, TextHAlignment::CENTER,
                                           TextVAlignment::CENTER)) {
        name->setName("name");
        name->setColor(kTextColour);
        name->setAnchorPoint(Vec2(0.5f, 0.5f));
        name->setPosition(Vec2(kNameX, kNameY));
        node->addChild(name);
    }
    if (icon) {
        icon->setName("icon");
        FitNodeByHeight(icon, kIconHeight);
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        icon->setPosition(Vec2(kNameX, kIconY));
        node->addChild(icon);
    }
    addMidLeft(node,
               LabelFactory::create(kLevelStyle, "Lv." + commifyStr(product.getUnlockLevel()), Size::ZERO,
                                    TextHAlignment::LEFT, TextVAlignment::CENTER),
               kRowX, levelY, "level");
    return node;
}

Node* emptyNode(int style, const Color3B* colour) {
    Node* node = sizedNode();
    // The text gets 718 - 64 = 654 of width, 32 free on each side.
    Label* label = LabelFactory::create(style, DownDic::getInstance()->get("object_buy_disabled"),
                                        Size(kNodeSize.width - kEmptyMargin, 0), TextHAlignment::CENTER,
                                        TextVAlignment::TOP);
    if (label) {
        label->setName("message");
        // A null colour leaves the label in the colour of its style.
        if (colour) label->setColor(*colour);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(kNodeSize.width / 2, kNodeSize.height / 2));
        node->addChild(label);
    }
    return node;
}

void Pages::attach(PopupLayer* window) {
    _window = window;
    const Rect t = window->getTableRect();
    // The middle of the window's table across, and kNodeY above the table's bottom edge; a node's
    // centre goes here.
    _at = Vec2(t.origin.x + t.size.width / 2, t.origin.y + kNodeY);
}

void Pages::add(Node* node) {
    if (!node) return;
    // Placed once here, since step adds nodes back without positioning them. Nodes after the first
    // wait in the list, outside the window.
    node->setPosition(_at);
    _nodes.pushBack(node);
    if (_nodes.size() == 1) {
        _index = 0;
        _selected = node;
        _window->addChild(node);
    }
}

void Pages::showEmpty(Node* node) {
    _empty = node;
    node->setPosition(_at);
    _window->addChild(node);
}

void Pages::addControls(const Callback& prev, const Callback& next, const Callback& cancel,
                        const Callback& ok) {
    const Rect t = _window->getTableRect();
    const float mid = t.origin.x + t.size.width / 2;
    auto placed = [](MenuItem* item, Vec2 anchor, Vec2 at) {
        if (item) {
            item->setAnchorPoint(anchor);
            item->setPosition(at);
        }
        return item;
    };
    // The arrows' inner edges stand 385 from the middle and a node reaches 718 / 2 = 359, which
    // leaves a gap of 26.
    _prev = placed(SpriteMenuItem("share_arrowbtn_red_l", prev), Vec2(1, 0.5f), Vec2(mid - kArrowDx, _at.y));
    _next = placed(SpriteMenuItem("share_arrowbtn_red_r", next), Vec2(0, 0.5f), Vec2(mid + kArrowDx, _at.y));
    Menu* arrows = Menu::create(_prev, _next, nullptr);
    arrows->setPosition(Vec2::ZERO);
    _window->addChild(arrows);
    const float y = t.origin.y + kButtonY;
    _cancel = placed(SpriteMenuItem("popup_btn_cancel", cancel), Vec2(0.5f, 0), Vec2(mid - kButtonDx, y));
    _ok = placed(SpriteMenuItemWithDisabled("popup_btn_ok", ok), Vec2(0.5f, 0), Vec2(mid + kButtonDx, y));
    Menu* buttons = Menu::create(_cancel, _ok, nullptr);
    buttons->setPosition(Vec2::ZERO);
    _window->addChild(buttons);
}

void Pages::setArrowsFor(int products) {
    _prev->setVisible(false);
    _next->setVisible(products >= 2);
}

void Pages::step(bool forward) {
    const int n = static_cast<int>(_nodes.size());
    if (n == 0) return;
    // Adding n first keeps the left side of % from going negative: with 3 nodes, back from 0 gives
    // (0 + 2) % 3 = 2, and forward from 2 gives 0.
    _index = forward ? (_index + 1) % n : (_index + n - 1) % n;
    // The old node leaves the window but stays in the list, so a later step can show it again.
    if (_selected) _selected->removeFromParent();
    _selected = _nodes.at(static_cast<size_t>(_index));
    _window->addChild(_selected);
    if (forward) {
        if (_index == n - 1)
            _next->setVisible(false);
        else if (!_prev->isVisible())
            _prev->setVisible(true);
    } else {
        if (_index == 0)
            _prev->setVisible(false);
        else if (!_next->isVisible())
            _next->setVisible(true);
    }
}

}  // namespace objectbuy
