/*
 * Shows a staff object beside its next step and sells that step at one of two prices. init reads
 * the upgrade row and builds either the last-step layout, without buttons, or the effect, the next
 * object and two price buttons. A press goes through buy, which opens a confirmation box, opens a
 * lack-of-cost box or goes straight to carryOut; Yes in the confirmation box leads there too.
 * carryOut runs the caller's callback for that price and closes the popup, so the upgrade itself
 * is left to the callback.
 */
#include "game/ui/popup/StaffUpgradePopupLayer.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr float kMaxLabelWidth = 400;
constexpr float kIconHeight = 246;
constexpr float kMaxDescMargin = 112;
constexpr int kKindRuby = 4;
constexpr int kKindItem = 10;
constexpr int kSoundButton = 32;
constexpr int kSoundUpgrade = 40;
// The effect and the next icon share one spot; the higher order keeps the icon in front of the
// effect.
constexpr int kEffectZ = 1;
constexpr int kIconZ = 2;

using popupkit::fromMid;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

// Left the current object, right the next one, the arrow between.
const Placement kCurrentName{"current_name", 32, anchor::kCentre, fromMid(-250, 568)};
const Placement kCurrentIcon{"current_icon", 0, anchor::kCentre, fromMid(-250, 396)};
const Placement kArrow{"arrow", 0, anchor::kCentre, fromMid(0, 396)};
const Placement kNextName{"next_name", 32, anchor::kCentre, fromMid(250, 568)};
const Placement kNextIcon{"next_icon", 0, anchor::kCentre, fromMid(250, 396)};
const Placement kEffect{"effect", 0, anchor::kCentre, fromMid(250, 396)};
const Placement kStepDesc{"step_desc", 32, anchor::kCentre, fromMid(250, 233)};
const Placement kComingSoon{"coming_soon", 0, anchor::kCentre, fromMid(250, 396)};
// Lies at the height of the two buttons, which is possible because init places either this text or
// the buttons, never both.
const Placement kMaxDesc{"max_desc", 25, anchor::kCentre, fromMid(0, 115)};
const Placement kButton1{"upgrade_1", 0, anchor::kCentre, fromMid(-250, 115)};
const Placement kButton2{"upgrade_2", 0, anchor::kCentre, fromMid(250, 115)};

popupkit::SharedFile& effectFile() {
    static popupkit::SharedFile file(popupkit::SharedFile::Kind::Armature,
                                     StaffUpgradePopupLayer::kEffectFile);
    return file;
}

// Shrinks and never enlarges: a label 500 wide is fitted to 400, one 300 wide is left alone. The
// width is compared after scaling, and null is ignored.
void fitWidth(Node* node) {
    if (node && node->getContentSize().width * node->getScaleX() > kMaxLabelWidth)
        FitNodeByWidth(node, kMaxLabelWidth);
}

// Fits the picture to the common height of 246 before placing it, so that icons of different sizes
// line up. A missing file gives a placeholder square of that height.
Node* icon(Node* popup, const Rect& t, const Placement& p, const std::string& file, int z = 0) {
    Sprite* sprite = Sprite::createOrPlaceholder(file, Size(kIconHeight, kIconHeight));
    FitNodeByHeight(sprite, kIconHeight);
    return popupkit::place(popup, t, p, sprite, z);
}

// The boxes go into the running scene and not under this popup. Without a scene, or when the box
// could not be made, nothing is added.
void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

}  // namespace

const char* const StaffUpgradePopupLayer::kEffectFile = "effect_anim/Manager_Effect.ExportJson";

StaffUpgradePopupLayer::StaffUpgradePopupLayer() {
    // Held from construction, so the armature file is there when init creates the effect; the
    // destructor gives the hold back, also after a failed init.
    effectFile().hold();
}

StaffUpgradePopupLayer::~StaffUpgradePopupLayer() {
    effectFile().release();
}

StaffUpgradePopupLayer* StaffUpgradePopupLayer::create(FixedObject* object, const ccMenuCallback& callback1,
                                                       const ccMenuCallback& callback2) {
    return createWithInit<StaffUpgradePopupLayer>(object, callback1, callback2);
}

bool StaffUpgradePopupLayer::init(FixedObject* object, const ccMenuCallback& callback1,
                                  const ccMenuCallback& callback2) {
    if (!object || !object->getData() || !object->getPropertyData()) return false;
    DataDB* db = DataDB::getInstance();
    StaffUpgradeData* upgrade = db->getStaffUpgradeData(object->getNo());
    if (!upgrade) return false;
    // A next number below 1 marks the last step. From 1 upwards both the object and its property
    // row must exist, otherwise the popup is refused before anything is built; the code further
    // down relies on this when it uses nextData and nextProperty.
    const int next = upgrade->getNextObjectNo();
    ObjectData* nextData = next >= 1 ? db->getObjectData(next) : nullptr;
    ObjectPropertyData* nextProperty =
        nextData ? db->getObjectPropertyData(nextData->getPropertyNo()) : nullptr;
    if (next >= 1 && !nextProperty) return false;

    const char* title = DownDic::getInstance()->get("staffupgrade_title");
    if (!PopupLayer::init(kPopupSize, title ? title : "", true)) return false;
    _object = object;
    _callback1 = callback1;
    _callback2 = callback2;
    const Rect t = getTableRect();

    fitWidth(popupkit::placeLabel(this, t, kCurrentName, object->getPropertyData()->getName()));
    icon(this, t, kCurrentIcon, object->getData()->getIconFullPath());
    popupkit::placeFrame(this, t, kArrow, "popup_arrow_upgrade.png", Size(120, 100));

    // Last step: question marks and a picture stand in for the next object, and a text takes the
    // place of the buttons. Returning here leaves the price buttons unmade.
    if (next < 1) {
        popupkit::placeLabel(this, t, kNextName, "???");
        FitNodeByHeight(
            popupkit::placeFrame(this, t, kComingSoon, "popup_mark_commingsoon.png", Size(200, 246)),
            kIconHeight);
        const char* max = DownDic::getInstance()->get("staffupgrade_max_desc");
        popupkit::placeLabel(this, t, kMaxDesc, max ? max : "", t.size.width - kMaxDescMargin);
        return true;
    }

    // The effect is decoration; without it the popup is still complete.
    if (ArmatureEx* effect = ArmatureEx::create("Manager_Effect")) {
        popupkit::place(this, t, kEffect, effect, kEffectZ);
        effect->animationPlayWithIndex(0);
    }
    fitWidth(popupkit::placeLabel(this, t, kNextName, nextProperty->getName()));
    icon(this, t, kNextIcon, nextData->getIconFullPath(), kIconZ);
    fitWidth(popupkit::placeLabel(this, t, kStepDesc, upgrade->getDesc()));

    // Three lists read by the same index: entry 0 is the first price with the left spot and
    // _button1, entry 1 the second price with the right spot and _button2. Their order must agree
    // with the callbacks chosen below.
    const CostInfo* costs[] = {&upgrade->getCostInfo1(), &upgrade->getCostInfo2()};
    const Placement* spots[] = {&kButton1, &kButton2};
    MenuItem** buttons[] = {&_button1, &_button2};
    Vector<MenuItem*> items;
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, because the loop is long over when the button is
        // pressed.
        MenuItemSprite* button = popupart::frameButton("popup_btn.png", [this, i](Ref* sender) {
            if (i == 0)
                menuUpgradeCallback1(sender);
            else
                menuUpgradeCallback2(sender);
        });
        // Given no parent here, as the menu made after the loop takes both buttons.
        popupkit::place(nullptr, t, *spots[i], button);
        if (CostInfoBar* price = CostInfoBar::create(*costs[i])) {
            price->setName("price");
            price->setAnchorPoint(anchor::kCentre);
            // Counted in the button's own coordinates: half its width and height puts the price in
            // its middle.
            price->setPosition(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
            button->addChild(price);
        }
        *buttons[i] = button;
        items.pushBack(button);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void StaffUpgradePopupLayer::menuUpgradeCallback1(Ref*) {
    buy(1);
}

void StaffUpgradePopupLayer::menuUpgradeCallback2(Ref*) {
    buy(2);
}

// n is 1 for the first price; any other value is taken as the second. The upgrade row is read
// again from the object's number at the press, and without it the press does nothing.
void StaffUpgradePopupLayer::buy(int n) {
    StaffUpgradeData* upgrade =
        _object ? DataDB::getInstance()->getStaffUpgradeData(_object->getNo()) : nullptr;
    if (!upgrade) return;
    const CostInfo& cost = n == 1 ? upgrade->getCostInfo1() : upgrade->getCostInfo2();
    // Rubies, and the heart item among the items, ask for confirmation first. A cost of kind 10
    // with another item number gives 0 and goes on to the lack check, like the remaining kinds.
    const int checkRow = cost.type == kKindRuby                              ? kRowRubyCheck
                         : cost.type == kKindItem && cost.no == kHeartItemNo ? kRowHeartCheck
                                                                             : 0;
    if (checkRow) {
        PopupData* row = popupkit::rowOf(checkRow, __func__);
        // Without its row the question cannot be asked, so nothing is bought.
        if (!row) return;
        BasePopupLayer* box = BasePopupLayer::createWithYesNo(
            row->getTitle(), fmtChecked(row->getMsg(), commifyStr(cost.count).c_str()),
            row->getIconFullPath(),
            [this, n](Ref* sender) {
                if (n == 1)
                    menuUpgradeCheckYesCallback1(sender);
                else
                    menuUpgradeCheckYesCallback2(sender);
            },
            nullptr);
        addToRunningScene(box);
        SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
        return;
    }
    // Reached by costs that need no confirmation. When the player has too little, the lack box
    // opens and this popup stays as it was.
    if (PlayerUser::getInstance()->isCostLack(cost)) {
        addToRunningScene(BasePopupLayer::createWithCostLack(cost, nullptr));
        return;
    }
    carryOut(n);
}

void StaffUpgradePopupLayer::menuUpgradeCheckYesCallback1(Ref*) {
    carryOut(1);
}

void StaffUpgradePopupLayer::menuUpgradeCheckYesCallback2(Ref*) {
    carryOut(2);
}

void StaffUpgradePopupLayer::carryOut(int n) {
    retain();  // the callback may take the popup out of the scene
    // Copied to a local, so the call does not depend on the member while it runs.
    const ccMenuCallback callback = n == 1 ? _callback1 : _callback2;
    if (callback) {
        // The callback receives the popup as its sender, not the button pressed. The upgrade sound
        // belongs to a callback that was run; without one the popup just closes.
        callback(this);
        SoundManager::getInstance()->playSoundByNo(kSoundUpgrade, false);
    }
    closeWithAnim();
    // Gives back the reference taken at the top. It must stay last, since it may destroy the
    // popup.
    release();
}
