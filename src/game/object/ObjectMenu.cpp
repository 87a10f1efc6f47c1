#include "game/object/ObjectMenu.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "db/ObjectRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/area/FixedObjectDelegate.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectMenuTable.h"
#include "game/ui/control/ObjectSellLayerArea.h"
#include "game/ui/popup/BasePopupLayer.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

engine::Node* defaultSellWindow(int objectNo, long endTime, const engine::ccMenuCallback& callback) {
    return ObjectSellLayerArea::create(objectNo, endTime, callback);
}

ObjectMenu::SellWindowMaker& sellWindowMaker() {
    static ObjectMenu::SellWindowMaker maker = defaultSellWindow;
    return maker;
}

objectmenu::Conditions conditionsOf(FixedObject* object, int networkingNum) {
    objectmenu::Conditions c;
    c.directionNum = object->getDirectionNum();
    if (ObjectPropertyData* p = object->getPropertyData()) {
        c.batchEnable = p->isBatchEnable();
        c.keepEnable = p->getIsKeepEnable();
        c.sellEnable = p->getIsSellEnable();
    }
    c.state = object->getState();
    c.networkingNum = networkingNum;
    return c;
}

void findProductNo(FixedObject* object) {
    if (object->getProductNo() != 0 || !object->getPropertyData()) return;
    const std::vector<int> nos = DataDB::getInstance()->getDataNoList(
        fmtStr("SELECT no FROM t_product_object WHERE reward_no = %d AND product_purpose=1",
               object->getPropertyData()->getNo()));
    if (!nos.empty()) object->setProductNo(nos.front());
}

struct OpenedMenu {
    Sprite* bar = nullptr;
    Node* holder = nullptr;
    std::vector<engine::MenuItem*> items;
};

// Builds the bar and the buttons of one menu; null items (a missing picture) are left out.
OpenedMenu openMenu(FixedObject* object, objectmenu::Menu kind, int networkingNum) {
    OpenedMenu made;
    Area* area = object->getArea();
    GAME_ASSERT(!object->getMenuBar(), "showMenu");
    GAME_ASSERT(area, "showMenu");
    if (object->getMenuBar() || !area || !area->getMenuLayerBack() || !area->getMenuLayerFront()) return made;
    findProductNo(object);
    const float s = area->getReverseScale();
    const Vec2 world = object->convertToWorldSpace(object->getMenuPosition());

    Sprite* bar = Sprite::createWithSpriteFrameName(objectmenu::barFrame());
    if (!bar) bar = Sprite::create();
    bar->setScale(s);
    bar->setPosition(area->getMenuLayerBack()->convertToNodeSpace(world));
    area->getMenuLayerBack()->addChild(bar);
    Node* holder = Node::create();
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->setContentSize(bar->getContentSize());
    holder->setScale(s);
    holder->setPosition(area->getMenuLayerFront()->convertToNodeSpace(world));
    area->getMenuLayerFront()->addChild(holder);
    made.bar = bar;
    made.holder = holder;

    engine::Vector<engine::MenuItem*> items;
    for (const objectmenu::Button& b : objectmenu::buttonsFor(kind, conditionsOf(object, networkingNum))) {
        engine::MenuItem* item = SpriteMenuItem(
            b.frame, [object](engine::Ref* sender) { object->menuCallback(static_cast<Node*>(sender)); });
        if (!item) continue;
        item->setPosition(b.offset);
        item->setTag(b.tag);
        item->setVisible(b.shown);
        items.pushBack(item);
        made.items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    const engine::Size size = holder->getContentSize();
    menu->setPosition(Vec2(size.width / 2, size.height / 2));
    holder->addChild(menu);
    return made;
}

engine::MenuItem* withTag(const std::vector<engine::MenuItem*>& items, int tag) {
    for (engine::MenuItem* i : items)
        if (i->getTag() == tag) return i;
    return nullptr;
}

void tellDelegate(FixedObject* object, int tag) {
    if (FixedObjectDelegate* d = object->getDelegate()) d->fixedObjectMenuCallback(object, tag);
}

void addToScene(Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GAME_ASSERT(scene, "menuCallback");
    if (scene) scene->addChild(node);
}

}  // namespace

void ObjectMenu::showInsertMenu(FixedObject* object, int networkingNum, bool focusOk, bool focusCancel) {
    const OpenedMenu made = openMenu(object, objectmenu::Menu::Insert, networkingNum);
    if (!made.bar) return;
    keepOpen(object, made.bar, made.holder);
    const std::vector<engine::MenuItem*>& items = made.items;
    auto arrowOn = [](engine::MenuItem* button, int side) {
        if (!button) return;
        if (Sprite* arrow = LevelMissionTutorialManager::createFocusArrow(button, button, side))
            button->addChild(arrow);
    };
    if (focusOk) arrowOn(withTag(items, objectmenu::kInsertOk), 3);
    if (focusCancel) arrowOn(withTag(items, objectmenu::kInsertClose), 2);
}

void ObjectMenu::showEditMenu(FixedObject* object, int networkingNum) {
    const OpenedMenu made = openMenu(object, objectmenu::Menu::Edit, networkingNum);
    if (made.bar) keepOpen(object, made.bar, made.holder);
}

void ObjectMenu::hideMenu(FixedObject* object) {
    if (Sprite* bar = object->_menuBar) bar->removeFromParent();
    if (Node* node = object->_menuNode) node->removeFromParent();
    keepOpen(object, nullptr, nullptr);
}

void ObjectMenu::keepOpen(FixedObject* object, Sprite* bar, Node* holder) {
    object->_menuBar = bar;
    object->_menuNode = holder;
}

Sprite* ObjectMenu::getMenuBar(FixedObject* object) {
    return object->getMenuBar();
}

Node* ObjectMenu::getMenuNode(FixedObject* object) {
    return object->getMenuNode();
}

void ObjectMenu::menuCallback(FixedObject* object, engine::Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag == objectmenu::kEditSell) {
        const SellWindowMaker& maker = sellWindowMaker();
        Node* window = maker
                           ? maker(object->getNo(), static_cast<long>(object->getEndTime()),
                                   [object](engine::Ref* s) { object->sellCallback(dynamic_cast<Node*>(s)); })
                           : nullptr;
        GAME_ASSERT(window, "menuCallback: no sell window, nothing sold");
        if (window) addToScene(window);
        return;
    }
    if (tag == objectmenu::kEditStoreAll) {
        const std::string key = objectmenu::storeAllMessageKey(object->getFixedType());
        const std::string message = key.empty() ? std::string() : DownDic::getInstance()->get(key);
        if (message.empty()) {
            tellDelegate(object, tag);
            return;
        }
        BasePopupLayer* box = BasePopupLayer::createWithOkCancel(
            DownDic::getInstance()->get(objectmenu::storeAllTitleKey()), message, "",
            [object](engine::Ref* s) { object->storeAllCallback(dynamic_cast<Node*>(s)); }, nullptr);
        GAME_ASSERT(box, "menuCallback: no store-all box, nothing stored");
        if (box) addToScene(box);
        return;
    }
    tellDelegate(object, tag);
}

void ObjectMenu::sellCallback(FixedObject* object) {
    tellDelegate(object, objectmenu::kEditSell);
}

void ObjectMenu::storeAllCallback(FixedObject* object) {
    tellDelegate(object, objectmenu::kEditStoreAll);
}

void ObjectMenu::colourRun(FixedObject* object, bool enabled) {
    if (ArmatureEx* a = object->getArmature())
        a->setColor(enabled ? engine::Color3B(255, 255, 255) : engine::Color3B(166, 166, 166));
}

void ObjectMenu::colourBuy(FixedObject* object, bool enabled) {
    if (ArmatureEx* a = object->getArmature())
        a->setColor(enabled ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
}

void ObjectMenu::setSellWindowMaker(const SellWindowMaker& maker) {
    sellWindowMaker() = maker ? maker : ObjectMenu::SellWindowMaker(defaultSellWindow);
}
