/*
 * Turns a list of order keys into a popup column of buttons and hands the tapped one to a sort
 * manager. Each window's init passes its keys to initWithKeys, which makes the buttons and gives
 * them to the shared init. A tap comes back through menuItemCallback, where choose passes the
 * button's tag to the manager's setType. The tag is the key's position in the list, so reordering
 * the keys changes the number that is stored.
 */
#include "base/ui/SortLayer.h"

#include "base/ui/ListOptionMenuItem.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr int kButtonStyle = 30;
constexpr int kBuddyChoiceSound = 32;
}  // namespace

SortLayerListItem* SortLayerListItem::create(const std::string& text, int order,
                                             const ccMenuCallback& callback) {
    return createWithInit<SortLayerListItem>(text, order, callback);
}

bool SortLayerListItem::init(const std::string& text, int order, const ccMenuCallback& callback) {
    Sprite* normal = Sprite::createWithSpriteFrameName("popup_textbtn.png");
    Sprite* selected = Sprite::createWithSpriteFrameName("popup_textbtn_p.png");
    if (!normal || !selected || !initWithNormalSprite(normal, selected, nullptr, callback)) return false;
    setTag(order);
    NamedButton(this, "popup_textbtn.png", std::to_string(order));
    // The label is centred by the content size, which is known only once the sprites are set. If
    // it cannot be made, the button is kept without text.
    if (Label* label =
            LabelFactory::create(kButtonStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
        label->setColor(Color3B(127, 61, 43));
        label->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(label);
    }
    return true;
}

bool SortLayer::init(const std::vector<SortLayerListItem*>& items, std::string title) {
    if (!GAME_ASSERT(!items.empty(), "items.size() > 0")) return false;
    const float n = static_cast<float>(items.size());
    // The first button's height stands for all of them. Four buttons 100 high give 4 * 112 - 12 +
    // 203 = 639: 163 above the column, 436 for buttons and gaps, 40 below.
    const float h = items.front()->getContentSize().height;
    if (!PopupLayer::init(Size(664, n * (h + 12) - 12 + 203), title, true)) return false;
    const Rect r = getTableRect();
    float y = r.origin.y + r.size.height - 163;
    Vector<MenuItem*> menuItems;
    for (SortLayerListItem* item : items) {
        // Anchored at the top centre, so y is the button's upper edge and drops by one height and
        // one gap each time.
        item->setAnchorPoint(Vec2(0.5f, 1));
        item->setPosition(Vec2(r.origin.x + r.size.width / 2, y));
        menuItems.pushBack(item);
        y -= h + 12;
    }
    Menu* menu = Menu::createWithArray(menuItems);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

bool SortLayer::initWithKeys(const std::vector<const char*>& keys) {
    std::vector<SortLayerListItem*> items;
    for (size_t order = 0; order < keys.size(); ++order) {
        SortLayerListItem* item =
            SortLayerListItem::create(DownDic::getInstance()->get(keys[order]), static_cast<int>(order),
                                      [this](Ref* sender) { menuItemCallback(sender); });
        // A button that could not be made is left out, while the others keep their key's position
        // as tag: if the second of three fails, the tags are 0 and 2.
        if (item) items.push_back(item);
    }
    return init(items, DownDic::getInstance()->get("sort"));
}

template <typename Manager>
void SortLayer::choose(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is not a node stores nothing; the callbacks still close the window.
    if (!item) return;
    Manager::getInstance()->setType(item->getTag());
}

bool BuddySortLayer::init() {
    return initWithKeys(buddySortKeys());
}
void BuddySortLayer::menuItemCallback(Ref* sender) {
    choose<BuddySortManager>(sender);
    SoundManager::getInstance()->playSoundByNo(kBuddyChoiceSound, false);
    // Removal comes last because it can free this window, so no member may be used after it.
    removeFromParentAndCleanup(true);
}

bool InvenSortLayer::init() {
    return initWithKeys(invenSortKeys());
}
void InvenSortLayer::menuItemCallback(Ref* sender) {
    choose<InvenSortManager>(sender);
    removeFromParentAndCleanup(true);
}

bool ShopSortLayer::init() {
    return initWithKeys(shopSortKeys());
}
void ShopSortLayer::menuItemCallback(Ref* sender) {
    choose<ShopSortManager>(sender);
    removeFromParentAndCleanup(true);
}
