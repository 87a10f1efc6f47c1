/*
 * Builds the sell popup from two database rows, the object for its icon and the object's property
 * for title and price, and turns a tap on the sell button into one run of the opener's callback.
 * Everything is laid out from the table rectangle, after the base popup has been built. The
 * callback runs before the close starts, so the opener still gets a whole popup.
 */
#include "game/ui/control/ObjectSellLayerArea.h"

#include "base/util/NodeHelper.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"

using namespace engine;

namespace {
constexpr int kSellSound = 28;
}  // namespace

ObjectSellLayerArea* ObjectSellLayerArea::create(int objectNo, long endTime, const ccMenuCallback& callback) {
    return controlrow::create<ObjectSellLayerArea>(objectNo, endTime, callback);
}

bool ObjectSellLayerArea::init(int objectNo, long, const ccMenuCallback& callback) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    // A missing object leaves the property null too, so the single check below covers both lookups
    // before anything is built.
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!property) return false;
    if (!PopupLayer::init(Size(1000, 766), nullptr, property->getName(), true)) return false;
    _callback = callback;

    const Rect t = getTableRect();
    // The frame is centred across the table; the icon is then scaled to fit 230 by 230 and centred
    // inside the frame.
    Scale9Sprite* frame = controlrow::addIconFrame(this, Vec2(t.getMidX(), t.getMinY() + 444));
    Sprite* icon = Sprite::createOrPlaceholder(object->getIconFullPath());
    FitNode(icon, Size(kIconSide, kIconSide));
    icon->setPosition(Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    frame->addChild(icon);
    _icon = icon;

    const float priceY = t.getMinY() + 270;
    Label* caption =
        controlrow::addLabel(this, controlrow::kCaptionStyle, controlrow::text("control_sell_cost"),
                             Vec2(t.getMinX() + 356, priceY));
    // When no bar can be made, the caption stands alone and getPriceBar() returns null.
    if ((_priceBar = CostInfoBar::create(CostInfo(2, -1, property->getSellCostGold())))) {
        controlrow::placeRightOf(caption, _priceBar, priceY);
        addChild(_priceBar);
    }

    _sellItem = SpriteMenuItem("popup_btn_sell", [this](Ref* s) { okCallback(s); });
    if (_sellItem) {
        _sellItem->setAnchorPoint(Vec2(0.5f, 0));
        _sellItem->setPosition(Vec2(t.getMidX(), t.getMinY() + 24));
        Menu* menu = Menu::createWithItem(_sellItem);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    return true;
}

void ObjectSellLayerArea::okCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSellSound, false);
    retain();  // the callback may take the popup off the scene
    // The callback receives the popup, not the tapped button, as its sender.
    if (_callback) _callback(this);
    closeWithAnim();
    release();
}
