/*
 * Builds and fills the screens of object enchanting: choosing an object, showing its levels and
 * prices, playing the animation and reporting success or failure. Small helpers place frames,
 * labels, armatures and buttons, and a picture or armature that cannot be made is skipped or
 * replaced by an empty sprite, so the rest of the screen still appears. The main screen is built
 * once with placeholder texts and disabled buttons; setObject then fills it from the object tables
 * and has to run again for each object shown. Taps on the two in-window screens go out through
 * callbacks. The dimmed screens remove themselves, and the animation screen first reports its end.
 */
#include "game/ui/inven/ObjectEnchantScreens.h"

#include <cstdint>

#include "base/ui/ArmatureEx.h"
#include "base/ui/Bar.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/user/PlayerUser.h"

using namespace engine;
using namespace engine::extension;

namespace enchantscreen {
TextHAlignment wrapAlignment() {
    return edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
}
}  // namespace enchantscreen

namespace {
using enchantscreen::kTapSound;

// Out of 255, so about three quarters of the scene behind the dimmed screens is darkened away.
constexpr uint8_t kDimAlpha = 192;
// The panel's bottom-left corner. With kPanelSize it covers x 66 to 1220 and y 45 to 847, and the
// select screen's background is set against the same right edge.
constexpr float kPanelX = 66, kPanelY = 45;
const Size kPanelSize{1154, 802};
// Centre of the top level row and the step down to the next: the five rows stand at y 744, 592,
// 440, 288 and 136.
constexpr float kRowX = 646, kRowTopY = 744, kRowPitch = 152;
// Measured inside a row, from its left edge, to the middle of each text, because addLabel anchors
// labels at their centre.
constexpr float kRowTitleX = 151, kRowDescX = 689;
constexpr float kCostBarX = 14;
constexpr float kIconHeight = 275;
constexpr float kSkipInset = 16;
const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kMiddleLeft{0, 0.5f};

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

Size winSize() {
    return Director::getInstance()->getVisibleSize();
}

// A frame of the loaded sheets; an empty sprite (logged) when the frame is missing, so that what
// stands on it still has a parent.
Sprite* addFrame(Node* parent, const std::string& frame, const Vec2& at, const Vec2& anchor = kCentre) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        log("[ObjectEnchant] no frame %s", frame.c_str());
        sprite = Sprite::create();
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// `at` is the middle of the label whatever the text alignment, so a caller that needs a fixed edge
// changes the anchor afterwards. Returns null when the factory makes no label; a stored result has
// to be tested before use.
Label* addLabel(Node* parent, int style, const std::string& text, const Vec2& at,
                const Size& width = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                TextVAlignment v = TextVAlignment::TOP) {
    Label* label = LabelFactory::create(style, text, width, h, v);
    if (!label) return nullptr;
    label->setAnchorPoint(kCentre);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A wrapped label of the edition's alignment, `width` wide.
Label* addWrapped(Node* parent, int style, const std::string& text, const Vec2& at, float width) {
    return addLabel(parent, style, text, at, Size(width, 0), enchantscreen::wrapAlignment(),
                    TextVAlignment::CENTER);
}

// An armature playing its first movement with the duration and loop of its data.
ArmatureEx* addArmature(Node* parent, const char* name, const Vec2& at) {
    // Unlike addFrame this returns null when the armature is missing, since nothing is placed on
    // top of it. Callers test the result before they set a listener or an anchor.
    ArmatureEx* armature = ArmatureEx::create(name);
    if (!armature) {
        log("[ObjectEnchant] no armature %s", name);
        return nullptr;
    }
    armature->setPosition(at);
    parent->addChild(armature);
    armature->animationPlayWithIndex(0);
    return armature;
}

// The speech balloon of the select and failure screens, anchored middle-left.
TextBalloon* addBalloon(Node* parent, const char* key, const Vec2& at) {
    // With the tail on the left and the middle-left anchor, `at` marks the speaker's side of the
    // balloon. Its width extends to the right and its height is shared evenly above and below that
    // point.
    TextBalloon* balloon =
        TextBalloon::create(0, 20, DownDic::getInstance()->get(key), Size(618, 0), Size(32, 32),
                            Balloon::kTailLeft, 0.5f, enchantscreen::wrapAlignment(), TextVAlignment::CENTER);
    if (!balloon) return nullptr;
    balloon->setAnchorPoint(kMiddleLeft);
    balloon->setPosition(at);
    parent->addChild(balloon);
    return balloon;
}

// Goes in before the other children of the in-window screens: siblings of equal order are drawn in
// the order they were added, so the panel lies beneath them.
void addPanel(Node* parent) {
    if (Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("share_listtableinner9_2.png")) {
        panel->setContentSize(kPanelSize);
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(Vec2(kPanelX, kPanelY));
        parent->addChild(panel);
    }
}

// A cost bar standing middle-left on the left of its button.
CostInfoBar* addCostBar(Node* button, const CostInfo& cost) {
    // The bar becomes a child of the button and so moves, shows and hides with it. `button` must
    // not be null and must already have its size, as the bar is centred on its height. Both plain
    // sprites and menu items are accepted.
    CostInfoBar* bar = CostInfoBar::create(cost);
    if (!bar) return nullptr;
    bar->setAnchorPoint(kMiddleLeft);
    bar->setPosition(Vec2(kCostBarX, button->getContentSize().height / 2));
    button->addChild(bar);
    return bar;
}

// The top-right close or skip button of the screens over the scene.
MenuItemSprite* addSkipButton(Node* screen, const ccMenuCallback& callback) {
    MenuItemSprite* item = SpriteMenuItem("share_btn_skip", callback);
    if (!item) return nullptr;
    const Size win = winSize();
    item->setAnchorPoint(Vec2(1, 1));
    // The anchor is the top-right corner, so the inset is the gap to both edges: a visible size of
    // 1920 x 1080 puts that corner at (1904, 1064).
    item->setPosition(Vec2(win.width - kSkipInset, win.height - kSkipInset));
    Menu* menu = Menu::createWithItem(item);
    // A menu does not start at the origin by default. Moving it there makes the item's position
    // count in the screen's own coordinates, which the other menus here rely on too.
    menu->setPosition(Vec2::ZERO);
    screen->addChild(menu);
    return item;
}

bool isBack(EventKeyboard::KeyCode code) {
    return code == EventKeyboard::KeyCode::KEY_BACK;
}

// Takes levels counted from 1; 5 and any number outside 1 to 4 end in the default branch. `group`
// must not be null, which setObject tests before calling. The text is returned by reference and
// belongs to the record.
const std::string& levelDesc(ObjectEnchantGroupData* group, int level) {
    switch (level) {
        case 1:
            return group->getDescLevel1();
        case 2:
            return group->getDescLevel2();
        case 3:
            return group->getDescLevel3();
        case 4:
            return group->getDescLevel4();
        default:
            return group->getDescLevel5();
    }
}
}  // namespace

// ---- select screen ----

ObjectEnchantSelectLayer* ObjectEnchantSelectLayer::create(const Callback& selectCallback) {
    return createWithInit<ObjectEnchantSelectLayer>(selectCallback);
}

bool ObjectEnchantSelectLayer::init(const Callback& selectCallback) {
    if (!Layer::init()) return false;
    _selectCallback = selectCallback;
    addPanel(this);
    // Anchored at its bottom-right corner and placed on that of the panel: 66 + 1154 = 1220.
    addFrame(this, "objectenchant_select_bg.png", Vec2(1220, kPanelY), Vec2(1, 0));
    addFrame(this, "objectenchant_select_character.png", Vec2(298, kPanelY), Vec2(0.5f, 0));
    _balloon = addBalloon(this, "enchant_select", Vec2(551, 591));

    Sprite* empty = Sprite::createWithSpriteFrameName("objectenchant_slot_empty.png");
    // The slot is the one thing to tap on this screen. Without its frame no menu is made and
    // getSlot() stays null.
    if (empty) {
        _slot = NamedButton(
            MenuItemSprite::create(empty, nullptr, [this](Ref* sender) { menuSelectCallback(sender); }),
            "objectenchant_slot_empty.png");
        _slot->setPosition(enchantscreen::kSlotAt);
        Menu* menu = Menu::createWithItem(_slot);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    // Added after the slot at the same point, so the touch hint is drawn over it.
    _touch = addArmature(this, "touchanimation", enchantscreen::kSlotAt);

    // Plain sprites instead of menu items: no object is chosen yet, so the cost buttons are just
    // pictures and take no taps. Their cost bars are made from constants, not from a record.
    _cost1 = addFrame(this, "objectenchant_btn_ehcnat_d.png", enchantscreen::kButton1At);
    addCostBar(_cost1, CostInfo(2, 0, 0));
    _cost2 = addFrame(this, "objectenchant_btn_ehcnat_d.png", enchantscreen::kButton2At);
    addCostBar(_cost2, CostInfo(4, 0, 0));
    return true;
}

void ObjectEnchantSelectLayer::menuSelectCallback(Ref*) {
    playSound(kTapSound);
    // The last step on purpose of order: the callback may switch to another screen, and nothing
    // here uses the layer after it.
    if (_selectCallback) _selectCallback();
}

// ---- main screen ----

ObjectEnchantMainLayer* ObjectEnchantMainLayer::create(const Callback& buyCallback1,
                                                       const Callback& buyCallback2) {
    return createWithInit<ObjectEnchantMainLayer>(buyCallback1, buyCallback2);
}

// Lays out every part once, with "empty" and "0%" as placeholders. No object is known yet, so the
// buy buttons start disabled and cannot be tapped until setObject has found an affordable cost.
bool ObjectEnchantMainLayer::init(const Callback& buyCallback1, const Callback& buyCallback2) {
    if (!Layer::init()) return false;
    _buyCallback1 = buyCallback1;
    _buyCallback2 = buyCallback2;
    addPanel(this);

    const std::string word = DownDic::getInstance()->get("enchant");
    for (int i = 0; i < enchantscreen::kLevels; ++i) {
        const std::string title = fmtStr("%s +%d", word.c_str(), i + 1);
        const Vec2 at(kRowX, kRowTopY - kRowPitch * static_cast<float>(i));
        // Not reached: title style 76, description 77; reached: 23 and 9, hidden until reached.
        const struct {
            const char* frame;
            int titleStyle, descStyle;
        } kLooks[2] = {{"objectenchant_desctable_incompleted.png", 76, 77},
                       {"objectenchant_desctable_completed.png", 23, 9}};
        // Both looks of a level are built on the same spot with index 0 for not reached and 1 for
        // reached. setObject then only has to flip their visibility, and getLevelRow and
        // getLevelDescLabel depend on the same index order.
        for (int reached = 0; reached < 2; ++reached) {
            Sprite* row = addFrame(this, kLooks[reached].frame, at);
            const float mid = row->getContentSize().height / 2;
            addLabel(row, kLooks[reached].titleStyle, title, Vec2(kRowTitleX, mid));
            _levelDescLabels[i][reached] =
                addLabel(row, kLooks[reached].descStyle, "empty", Vec2(kRowDescX, mid));
            row->setVisible(reached == 0);
            _levelRows[i][reached] = row;
        }
    }

    Sprite* slot = addFrame(this, "objectenchant_slot_selected.png", enchantscreen::kSlotAt);
    const Size s = slot->getContentSize();
    _objectNameLabel = addLabel(slot, 37, "empty", Vec2(s.width / 2, s.height - 59));
    // Starts without a picture. setObject swaps the frame inside this one sprite, so the pointer
    // from getIconSprite() stays the same from object to object.
    _iconSprite = Sprite::create();
    _iconSprite->setPosition(Vec2(s.width / 2, s.height / 2));
    slot->addChild(_iconSprite);
    _chanceTitleLabel = addLabel(slot, 57, DownDic::getInstance()->get("enchant_probability"), Vec2(162, 54));
    // Pins the right end of the title at x 162, so a longer word in another language grows to the
    // left, away from the gauge.
    if (_chanceTitleLabel) _chanceTitleLabel->setAnchorPoint(Vec2(1, 0.5f));
    // Built with 0 and 100 as its limits, which lets setObject pass the success percentage on
    // unchanged.
    _chanceGauge = GaugeBar::create("objectenchant_probabilitybar_table.png",
                                    "objectenchant_probabilitybar_gauge.png", 0, 100, nullptr);
    if (_chanceGauge) {
        _chanceGauge->setPosition(Vec2(371, 54));
        slot->addChild(_chanceGauge);
        const Size g = _chanceGauge->getContentSize();
        _chanceLabel = addLabel(_chanceGauge, 57, "0%", Vec2(g.width / 2, g.height / 2));
    }

    Vector<MenuItem*> items;
    // Makes a disabled button and collects it for the shared menu. A button that cannot be made is
    // returned as null and kept out of `items`, because the menu is built from every entry of that
    // list.
    auto makeButton = [&items](const Vec2& at, const ccMenuCallback& callback) {
        MenuItemSprite* button = SpriteMenuItemWithDisabled("objectenchant_btn_ehcnat", callback);
        if (!button) return button;
        button->setPosition(at);
        button->setEnabled(false);
        items.pushBack(button);
        return button;
    };
    _buyButton1 = makeButton(enchantscreen::kButton1At, [this](Ref* sender) { menuBuyCallback1(sender); });
    _buyButton2 = makeButton(enchantscreen::kButton2At, [this](Ref* sender) { menuBuyCallback2(sender); });
    NamedButton(_buyButton1, "objectenchant_btn_ehcnat.png", "1");
    NamedButton(_buyButton2, "objectenchant_btn_ehcnat.png", "2");
    if (_buyButton1) _costBar1 = addCostBar(_buyButton1, CostInfo(2, 0, 0));
    if (_buyButton2) _costBar2 = addCostBar(_buyButton2, CostInfo(4, 0, 0));
    if (Sprite* max = Sprite::createWithSpriteFrameName("objectenchant_btn_ehcnat_max.png")) {
        _maxButton = NamedButton(MenuItemSprite::create(max, nullptr), "objectenchant_btn_ehcnat_max.png");
        // Half way between the two buy buttons, whose heights are 202 and 92: (202 + 92) / 2 =
        // 147. The sign has no callback and takes the buttons' place at the top level.
        _maxButton->setPosition(Vec2(1556, 147));
        _maxButton->setVisible(false);
        items.pushBack(_maxButton);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

// A cost bar is built for one cost, so a new object gets new bars instead of changed ones. The old
// bar is taken off the button first, or both would be drawn on top of each other. The result must
// be stored, and a pointer got earlier from getCostBar1() or getCostBar2() must not be used after
// setObject.
CostInfoBar* ObjectEnchantMainLayer::replaceCostBar(MenuItemSprite* button, CostInfoBar* old,
                                                    const CostInfo& cost) {
    if (old) old->removeFromParent();
    return button ? addCostBar(button, cost) : nullptr;
}

// Two chains of lookups start from the object number: object to property for the name and icon,
// and enchant record to group for the level texts. Each link may be missing. Without an enchant
// record the level, chance and costs count as zero, and the buy buttons, the chance and the top
// level sign are all hidden.
void ObjectEnchantMainLayer::setObject(int objectNo) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    ObjectEnchantData* enchant = db->getObjectEnchantData(objectNo);
    ObjectEnchantGroupData* group = enchant ? db->getObjectEnchantGroupData(enchant->getGroupNo()) : nullptr;
    if (!enchant) log("[ObjectEnchantMainLayer] no enchant record of %d", objectNo);
    const int level = enchant ? enchant->getLevel() : 0;

    for (int i = 0; i < enchantscreen::kLevels; ++i) {
        // Both looks get the text, whichever is showing. Without a group the labels keep what they
        // had.
        for (int reached = 0; reached < 2; ++reached)
            if (group && _levelDescLabels[i][reached])
                _levelDescLabels[i][reached]->setString(levelDesc(group, i + 1));
        // Rows count from 1 and `level` is the last one reached: at level 3 rows 1 to 3 show the
        // reached look and rows 4 and 5 the other; at level 0 none is reached.
        const bool isReached = i + 1 <= level;
        _levelRows[i][1]->setVisible(isReached);
        _levelRows[i][0]->setVisible(!isReached);
    }
    if (_objectNameLabel) _objectNameLabel->setString(property ? property->getName() : std::string());
    // This sprite is never added to the screen; it serves to load the picture and hand over its
    // frame. If the picture cannot be loaded, the icon is left as it was.
    if (Sprite* icon = object ? Sprite::create(object->getIconFullPath()) : nullptr) {
        _iconSprite->setSpriteFrame(icon->getSpriteFrame());
        // Has to follow the new frame, because the scale is worked out from the picture's own
        // height.
        FitNodeByHeight(_iconSprite, kIconHeight);
    }

    const int chance = enchant ? enchant->getSuccessProbability() : 0;
    if (_chanceGauge) _chanceGauge->setValue(chance);
    if (_chanceLabel) _chanceLabel->setString(fmtStr("%d%%", chance));
    const CostInfo cost1 = enchant ? enchant->getCostInfo1() : CostInfo::ZERO;
    const CostInfo cost2 = enchant ? enchant->getCostInfo2() : CostInfo::ZERO;
    _costBar1 = replaceCostBar(_buyButton1, _costBar1, cost1);
    _costBar2 = replaceCostBar(_buyButton2, _costBar2, cost2);

    // Without a record there is nothing to offer; at the top level only the sign shows.
    const bool offered = enchant && level <= 4;
    if (_chanceTitleLabel) _chanceTitleLabel->setVisible(offered);
    // The percent label is a child of the gauge and is hidden along with it.
    if (_chanceGauge) _chanceGauge->setVisible(offered);
    // Needs a record, like `offered`, but the opposite level range, so the sign and the buy
    // buttons never show together.
    if (_maxButton) _maxButton->setVisible(enchant && level > 4);
    PlayerUser* player = PlayerUser::getInstance();
    // The costs are references to the two locals above, which outlive this table.
    const struct {
        MenuItemSprite* button;
        const CostInfo& cost;
    } kButtons[2] = {{_buyButton1, cost1}, {_buyButton2, cost2}};
    for (const auto& b : kButtons) {
        if (!b.button) continue;
        // A cost of type 0 means the enchant is not sold that way, and its button disappears. A
        // cost the player cannot pay leaves the button visible but disabled. The player's money is
        // read at this moment, so after it changes setObject has to run again.
        b.button->setVisible(offered && b.cost.type != 0);
        b.button->setEnabled(offered && b.cost.type != 0 && !player->isCostLack(b.cost));
    }
}

// Turns the level counted from 1 into an array index: (3, true) gives _levelRows[2][1]. Levels
// such as 0 or 6 give null.
Sprite* ObjectEnchantMainLayer::getLevelRow(int level, bool reached) const {
    return level >= 1 && level <= enchantscreen::kLevels ? _levelRows[level - 1][reached ? 1 : 0] : nullptr;
}

Label* ObjectEnchantMainLayer::getLevelDescLabel(int level, bool reached) const {
    return level >= 1 && level <= enchantscreen::kLevels ? _levelDescLabels[level - 1][reached ? 1 : 0]
                                                         : nullptr;
}

// Neither the object nor the cost is passed on, so the receiver has to know which object is shown.
// The check of the cost lies in the button's enabled state, set by setObject, as a disabled item
// takes no taps.
void ObjectEnchantMainLayer::menuBuyCallback1(Ref*) {
    playSound(kTapSound);
    if (_buyCallback1) _buyCallback1();
}

void ObjectEnchantMainLayer::menuBuyCallback2(Ref*) {
    playSound(kTapSound);
    if (_buyCallback2) _buyCallback2();
}

// ---- animation screen ----

ObjectEnchantShuffleLayer* ObjectEnchantShuffleLayer::create(const Callback& endCallback) {
    return createWithInit<ObjectEnchantShuffleLayer>(endCallback);
}

bool ObjectEnchantShuffleLayer::init(const Callback& endCallback) {
    if (!initWithColor(Color4B(0, 0, 0, kDimAlpha))) return false;
    _endCallback = endCallback;
    const Size win = winSize();
    // The listener is attached within the same init that starts the movement. If the armature is
    // missing no end event arrives, and the skip button or the back key has to end the screen.
    if ((_armature = addArmature(this, "enchant", Vec2(win.width / 2, win.height / 2))))
        _armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature* armature, MovementEventType type, const std::string& id) {
                onOpenAnimationEvent(armature, type, id);
            });
    _skip = addSkipButton(this, [this](Ref* sender) { menuSkipCallback(sender); });
    playSound(70);
    return true;
}

void ObjectEnchantShuffleLayer::onOpenAnimationEvent(Armature*, MovementEventType type, const std::string&) {
    // Other events, such as the start of a movement, must not end the screen.
    if (type == MovementEventType::COMPLETE) close();
}

void ObjectEnchantShuffleLayer::menuSkipCallback(Ref*) {
    close();
}

void ObjectEnchantShuffleLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (isBack(code)) close();
}

void ObjectEnchantShuffleLayer::close() {
    // The end of the animation, the skip button and the back key all lead here, and two of them
    // can come close together. The flag is set before the callback runs, so a call that comes back
    // from inside it does nothing.
    if (_closed) return;
    _closed = true;
    // Called from the armature's own event: the screen outlives the frame it is removed in.
    retain();
    // Balances the retain above, but only when the pool is emptied, so the layer still exists when
    // removeFromParent and the caller's event code return.
    autorelease();
    // Has to come before the callback: if that opens the success or failure screen, the sound
    // started in its init would otherwise be cut off as well.
    SoundManager::getInstance()->stopSound();
    if (_endCallback) _endCallback();
    removeFromParent();
}

// ---- success screen ----

ObjectEnchantSuccessLayer* ObjectEnchantSuccessLayer::create(int oldObjectNo, int newObjectNo) {
    return createWithInit<ObjectEnchantSuccessLayer>(oldObjectNo, newObjectNo);
}

// The texts of the step come from the enchant record of the old object, while the name and icon
// are those of the new one. Missing records are logged and leave their texts empty; the screen
// still opens and can be closed.
bool ObjectEnchantSuccessLayer::init(int oldObjectNo, int newObjectNo) {
    if (!initWithColor(Color4B(0, 0, 0, kDimAlpha))) return false;
    constexpr float kW = 1000, kH = 767;
    const Size win = winSize();
    // Bottom-left corner of the centred popup, from which the parts below are measured: a visible
    // size of 1920 x 1080 gives (460, 156.5).
    const float x0 = (win.width - kW) / 2, y0 = (win.height - kH) / 2;
    DataDB* db = DataDB::getInstance();
    ObjectEnchantData* step = db->getObjectEnchantData(oldObjectNo);
    ObjectData* object = db->getObjectData(newObjectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!step || !property)
        log("[ObjectEnchantSuccessLayer] records of %d -> %d missing", oldObjectNo, newObjectNo);
    const std::string none;

    if (Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName("popup_table9.png")) {
        table->setContentSize(Size(kW, kH));
        table->setAnchorPoint(Vec2::ZERO);
        table->setPosition(Vec2(x0, y0));
        addChild(table);
    }
    if (Scale9Sprite* title = Scale9Sprite::createWithSpriteFrameName("popup_titletable_star_1000.png")) {
        title->setAnchorPoint(Vec2(0.5f, 0));
        title->setPosition(Vec2(x0 + kW / 2, y0 + kH - 129));
        addChild(title);
    }
    addLabel(this, 51, DownDic::getInstance()->get("enchant_success"), Vec2(x0 + kW / 2, y0 + kH - 27));
    // Wraps at 1000 - 168 = 832, which leaves 84 free on each side of the popup.
    _desc =
        addWrapped(this, 4, step ? step->getSuccessDesc() : none, Vec2(x0 + kW / 2, y0 + kH - 185), kW - 168);

    Sprite* item = addFrame(this, "objectenchant_success_itemtable.png", Vec2(x0 + 205, y0 + 360));
    const Size t = item->getContentSize();
    // The icon is made only for a known object whose picture loads; otherwise getIcon() returns
    // null.
    if (object && (_icon = Sprite::create(object->getIconFullPath()))) {
        FitNodeByHeight(_icon, 184);
        _icon->setPosition(Vec2(t.width / 2, 145));
        item->addChild(_icon);
    }
    _name = addWrapped(item, 61, property ? property->getName() : none, Vec2(t.width / 2, t.height - 56),
                       t.width - 32);

    Sprite* before = addFrame(this, "objectenchant_success_desctable_before.png", Vec2(x0 + 660, y0 + 446));
    const Size b = before->getContentSize();
    _before = addWrapped(before, 57, step ? step->getAbilityBefore() : none, Vec2(b.width / 2, b.height / 2),
                         b.width - 64);
    Sprite* after = addFrame(this, "objectenchant_success_desctable_after.png", Vec2(x0 + 660, y0 + 275));
    const Size a = after->getContentSize();
    _after = addWrapped(after, 57, step ? step->getAbilityAfter() : none, Vec2(a.width / 2, a.height / 2),
                        a.width - 64);
    // Sits between the two tables, whose centres are at 446 and 275 above the popup's lower edge;
    // the middle is 360.5.
    addFrame(this, "objectenchant_success_desctable_arrow.png", Vec2(x0 + 660, y0 + 360));

    // The helper leaves the anchor alone, so it is changed here: the figure's left edge then
    // starts 75 inside the popup's right edge and extends beyond it.
    if ((_armature = addArmature(this, "engineer_suc", Vec2(x0 + kW - 75, y0 + 338))))
        _armature->setAnchorPoint(kMiddleLeft);
    addFrame(this, "objectenchant_succ_text.png", Vec2(x0 + kW - 121, y0 + 43), Vec2::ZERO);
    if ((_ok = SpriteMenuItem("popup_btn_ok", [this](Ref* sender) { menuOkCallback(sender); }))) {
        _ok->setPosition(Vec2(x0 + kW / 2, y0 + 86));
        Menu* menu = Menu::createWithItem(_ok);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    playSound(71);
    return true;
}

void ObjectEnchantSuccessLayer::menuOkCallback(Ref*) {
    playSound(kTapSound);
    // Must stay the last statement, since leaving the parent can free the layer. No callback
    // exists here, so nobody is told that the screen has closed.
    removeFromParent();
}

void ObjectEnchantSuccessLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Closes like the OK button but without the tap sound.
    if (isBack(code)) removeFromParent();
}

// ---- failure screen ----

ObjectEnchantFailLayer* ObjectEnchantFailLayer::create() {
    return createWithInit<ObjectEnchantFailLayer>();
}

// Takes no arguments and therefore overrides the base init, where the other screens add an
// overload. The figure, balloon and caption have fixed places; only the close button follows the
// visible size.
bool ObjectEnchantFailLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, kDimAlpha))) return false;
    _armature = addArmature(this, "engineer_fail", Vec2(520, 0));
    _balloon = addBalloon(this, "enchant_fail", Vec2(768, 825));
    addFrame(this, "objectenchant_fail_text.png", Vec2(699, 223), kMiddleLeft);
    // The skip button's picture serves as the close button here, since there is no animation end
    // to wait for.
    _close = addSkipButton(this, [this](Ref* sender) { menuOkCallback(sender); });
    playSound(72);
    return true;
}

void ObjectEnchantFailLayer::menuOkCallback(Ref*) {
    playSound(kTapSound);
    removeFromParent();
}

void ObjectEnchantFailLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (isBack(code)) removeFromParent();
}
