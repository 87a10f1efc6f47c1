/*
 * Builds the window, its tabs, their lists and the cards by passing one callback downward: the
 * window wraps menuEnchantCallback in a lambda, and tab, list and card hand it on until it sits on
 * a button. The answer travels back up through the button's name, which createMenuNode fills with
 * the unit's id and menuEnchantCallback reads. The list watches the inventory and sort managers
 * from construction to destruction.
 */
#include "game/ui/inven/EnchantObjectInvenItemLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr int kTapSound = 32;
constexpr float kMenuEdge = 24;
const InvenStorageListKind kEnchantStorage{
    true, false, Vec2(EnchantObjectInvenItemLayer::kSortX, EnchantObjectInvenItemLayer::kSortY)};
}  // namespace

// ---- the window ----

EnchantObjectInvenLayer* EnchantObjectInvenLayer::create(EnchantObjectInvenDelegate* delegate) {
    return createWithInit<EnchantObjectInvenLayer>(delegate);
}

bool EnchantObjectInvenLayer::init(EnchantObjectInvenDelegate* delegate) {
    const ccMenuCallback enchant = [this](Ref* sender) { menuEnchantCallback(sender); };
    // The factory holds the local callback by reference, so it may run only before init returns;
    // the tab gets the callback as an argument.
    if (!invenstorage::initWindow(this, {{0, 101}, {4, 121}}, [&](int category) -> ProductListTabLayer* {
            return EnchantObjectInvenTabLayer::create(category, enchant);
        }))
        return false;
    _delegate = delegate;
    return true;
}

void EnchantObjectInvenLayer::menuEnchantCallback(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    // The id is copied out of the button before anyone is told; a sender that is no node gives an
    // empty id, which still reaches the delegate.
    const std::string id = button ? button->getName() : std::string();
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    if (_delegate) _delegate->enchantObjectInvenItemEnchant(this, id);
    // Comes last because leaving the parent can release this window, so no member may be used
    // after it; the delegate still gets a live list.
    removeFromParent();
}

// ---- the tab ----

EnchantObjectInvenTabLayer* EnchantObjectInvenTabLayer::create(int category, const ccMenuCallback& enchant) {
    return createWithInit<EnchantObjectInvenTabLayer>(category, enchant);
}

bool EnchantObjectInvenTabLayer::init(int category, const ccMenuCallback& enchant) {
    return invenstorage::initTabLayer(
        this, category, [this](Ref* sender) { menuTabCallback(sender); },
        [&](int no) -> Layer* { return EnchantObjectInvenItemLayer::create(no, enchant); });
}

void EnchantObjectInvenTabLayer::menuTabCallback(Ref* sender) {
    ProductListTabLayer::menuTabCallback(sender);
}

// ---- the list ----

EnchantObjectInvenItemLayer* EnchantObjectInvenItemLayer::create(int subCategory,
                                                                 const ccMenuCallback& enchant) {
    return createWithInit<EnchantObjectInvenItemLayer>(subCategory, enchant);
}

EnchantObjectInvenItemLayer::EnchantObjectInvenItemLayer() {
    // Paired with the destructor rather than with init, so a list whose init fails is detached as
    // well when it is deleted.
    InvenObjectManager::getInstance()->attach(this);
    InvenSortManager::getInstance()->attach(this);
}

EnchantObjectInvenItemLayer::~EnchantObjectInvenItemLayer() {
    InvenObjectManager::getInstance()->detach(this);
    InvenSortManager::getInstance()->detach(this);
}

bool EnchantObjectInvenItemLayer::init(int subCategory, const ccMenuCallback& enchant) {
    if (!initList(subCategory, kEnchantStorage)) return false;
    _enchantCallback = enchant;
    return true;
}

ui::Layout* EnchantObjectInvenItemLayer::createListItem(InvenObject* unit) {
    return wrap(EnchantObjectInvenMenuItem::create(unit, cardCallback(), _enchantCallback));
}

// ---- the card ----

EnchantObjectInvenMenuItem* EnchantObjectInvenMenuItem::create(InvenObject* unit,
                                                               const ccMenuCallback& select,
                                                               const ccMenuCallback& enchant) {
    return createWithInit<EnchantObjectInvenMenuItem>(unit, select, enchant);
}

bool EnchantObjectInvenMenuItem::init(InvenObject* unit, const ccMenuCallback& select,
                                      const ccMenuCallback& enchant) {
    return ObjectInvenMenuItemObject::init(unit, select, nullptr, enchant, nullptr);
}

void EnchantObjectInvenMenuItem::setMenuVisible(bool visible) {
    showMenuNode(
        _menuNode, [this] { return createMenuNode(getNo(), getEndTime(), _enchantCallback); }, visible);
}

Node* EnchantObjectInvenMenuItem::createMenuNode(int no, long endTime, const ccMenuCallback& callback) {
    Node* node = Node::create();
    MenuItemSprite* button = SpriteMenuItem("inven_btn_enchant", callback);
    const float buttonHeight = button ? button->getContentSize().height : 0;
    // The button's height sets the node's: a button 80 high gives 80 + 2 * 24 = 128 with its
    // centre at 24 + 40 = 64. Without a button an empty node 48 high is returned, not null.
    node->setContentSize(Size(ObjectInvenMenuItemMenuNode::kWidth, buttonHeight + 2 * kMenuEdge));
    if (button) {
        button->setPosition(Vec2(ObjectInvenMenuItemMenuNode::kWidth / 2, kMenuEdge + buttonHeight / 2));
        button->setTag(no);
        // Number 12 with end time 1700 is named "12:1700", which tells apart units that share a
        // number but end at different times; the tag alone cannot.
        button->setName(fmtStr("%d:%ld", no, endTime));
        Menu* menu = Menu::createWithItem(button);
        menu->setPosition(Vec2::ZERO);
        node->addChild(menu);
    }
    return node;
}
