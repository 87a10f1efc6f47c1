/*
 * Fills a fixed-size popup with a table row's message, a mute check and one button, and carries
 * the press through to the delegate. Toggle events go to _mute, which holds the check; pressing
 * the button stores it, calls the delegate with this popup and the building, and then starts the
 * close.
 */
#include "game/ui/popup/BatchHarvestCheckPopupLayer.h"

#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kMessageStyle = 41;
constexpr float kMessageMargin = 140;
constexpr float kButtonFromBottom = 26;
constexpr int kSoundButton = 32;

}  // namespace

BatchHarvestCheckPopupLayer* BatchHarvestCheckPopupLayer::create(
    BatchHarvestCheckPopupLayerDelegate* delegate, FixedObject* object) {
    return createWithInit<BatchHarvestCheckPopupLayer>(delegate, object);
}

bool BatchHarvestCheckPopupLayer::init(BatchHarvestCheckPopupLayerDelegate* delegate, FixedObject* object) {
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!row) return false;
    if (!PopupLayer::init(kPopupSize, row->getTitle(), true)) return false;
    // Tested here rather than left to callers, so whoever calls create() must expect null.
    if (IsNotSeeAgain()) return false;
    _popupNo = kRow;
    _delegate = delegate;
    _object = object;

    const Rect t = getTableRect();
    const float midX = t.origin.x + t.size.width / 2;
    _msgLabel = popupkit::wrappedLabel(kMessageStyle, row->getMsg(), t, kMessageMargin);
    _msgLabel->setPosition(Vec2(midX, t.origin.y + popupkit::MuteLine::kMessageY));
    addChild(_msgLabel);

    _mute.add(this, t, [this](Ref* sender) { menuCheckCallback(sender); });

    _okItem =
        popupart::frameButton("popup_btn_harvestall.png", [this](Ref* sender) { menuOkCallback(sender); });
    _okItem->setAnchorPoint(popupkit::anchor::kMidBottom);
    _okItem->setPosition(Vec2(midX, t.origin.y + kButtonFromBottom));
    Menu* menu = Menu::createWithItem(_okItem);
    // At the origin, so that the button's position, worked out in popup coordinates, needs no
    // conversion inside the menu.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void BatchHarvestCheckPopupLayer::menuCheckCallback(Ref* sender) {
    _mute.toggled(sender);
}

void BatchHarvestCheckPopupLayer::menuOkCallback(Ref*) {
    retain();  // the delegate may take the popup out of the scene
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    // Stored ahead of the delegate call, and also when there is no delegate, so the harvest code
    // already finds the new mute setting.
    _mute.confirmed();
    if (_delegate) _delegate->batchHarvestCheckPopupLayerHarvest(this, _object);
    closeWithAnim();
    release();
}
