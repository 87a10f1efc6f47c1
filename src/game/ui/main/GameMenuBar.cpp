/*
 * Runs a fold-out menu in which two retained menus take turns under one layer: the sub buttons
 * while open, a short extra row while folded. A tap on the main toggle reaches switchSub, which
 * opens or folds and then tells the other fold-outs; their notices come back through
 * onControlUpdate and fold without animation. Sub button taps find their callback by tag. New
 * marks are set on sub buttons first, and the main button's mark is worked out from them. The
 * extra row's item redraws itself from its manager's state and counts down once a second.
 */
#include "game/ui/main/GameMenuBar.h"

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/main/HudLayout.h"
#include "game/ui/main/NewMark.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {
constexpr int kSwitchSound = 24;
constexpr int kButtonSound = 32;
constexpr float kSlideTime = 0.2f;
constexpr int kCookFastItemNo = 5006;
// One key for schedule and unschedule, so stopCountdown ends exactly the timer that refresh
// started.
constexpr const char* kCountdownKey = "GameMenuBarMenuItemCoolTimeAdCookItem::remainTimeStep";

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}
}  // namespace

// GameMenuBar

GameMenuBar* GameMenuBar::create(const ccMenuCallback& shop, const ccMenuCallback& inven,
                                 const ccMenuCallback& edit, const ccMenuCallback& costume,
                                 const ccMenuCallback& collection, const ccMenuCallback& award,
                                 const ccMenuCallback& notice, const ccMenuCallback& giftMailbox,
                                 const ccMenuCallback& option, const ccMenuCallback& coolTimeAdCookItem) {
    const std::array<ccMenuCallback, 10> callbacks = {
        shop, inven, edit, costume, collection, award, notice, giftMailbox, option, coolTimeAdCookItem};
    return createWithInit<GameMenuBar>(callbacks);
}

GameMenuBar::GameMenuBar() {
    AwardManager::getInstance()->attach(this);
}

GameMenuBar::~GameMenuBar() {
    // hasInstance is asked first so that tearing down the bar does not call on a manager that no
    // longer exists.
    if (AwardManager::hasInstance()) AwardManager::getInstance()->detach(this);
    // Gives back the retain from init; the pointer is still null when init failed before making
    // the menu.
    if (_subMenu) _subMenu->release();
    if (_foldedMenu) _foldedMenu->release();
}

bool GameMenuBar::init(const std::array<ccMenuCallback, 10>& callbacks) {
    if (!Layer::init()) return false;
    _callbacks = callbacks;
    const float w = getContentSize().width;
    const float bottom = hud::homeIndicatorHeight();

    MenuItem* folded = SpriteMenuItem("gamemenu_btn", nullptr);
    MenuItem* open = SpriteMenuItem("gamemenu_btn", nullptr);
    GAME_ASSERT(folded && open, "game menu button frames missing");
    if (!folded || !open) return false;
    Vector<MenuItem*> states;
    states.pushBack(folded);
    states.pushBack(open);
    _mainButton = MenuItemToggle::createWithCallback([this](Ref* s) { switchSub(s); }, states);
    if (!_mainButton) return false;
    _mainButton->setName("gamemenu_btn");
    _mainButton->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    _mainButton->setPosition(Vec2(w, 0));
    _mainMenu = Menu::createWithItem(_mainButton);
    _mainMenu->setPosition(Vec2::ZERO);
    addChild(_mainMenu, 1);
    const Size main = _mainButton->getContentSize();
    // The middle of the main button's top edge: the button is anchored bottom-right at (w, 0), so
    // half its width is taken off w.
    _dropPosition = Vec2(w - main.width / 2, main.height);

    _subMenu = Menu::create();
    _subMenu->retain();
    _subMenu->setPosition(Vec2::ZERO);
    // The loop number serves as frame suffix, draw order, child tag and index into _callbacks: tag
    // 5 is gamemenu_subbtn5, carries the award mark and runs callback 5. Changing the order of one
    // means changing all.
    for (int tag = 0; tag < kSubButtons; ++tag) {
        MenuItem* item =
            SpriteMenuItem(fmtStr("gamemenu_subbtn%d", tag), [this](Ref* s) { subMenuCallbackExpand(s); });
        GAME_ASSERT(item, "game menu sub button frame missing");
        if (!item) return false;
        item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        // Right edges step left by 149: tag 0 ends at w - 174, tag 1 at w - 323, tag 8 at w -
        // 1366.
        item->setPosition(Vec2(w - 174 - 149 * static_cast<float>(tag), bottom));
        _subMenu->addChild(item, tag, tag);
    }

    _foldedMenu = Menu::create();
    // Retained because expandSub takes this menu off the layer, and without a second reference it
    // would be freed before foldSub adds it back.
    _foldedMenu->retain();
    _foldedMenu->setPosition(Vec2::ZERO);
    addChild(_foldedMenu, 0);
    if (edition::is(edition::KoreaFree)) {
        Vector<MenuItem*> row;
        if (MenuItem* item =
                GameMenuBarMenuItemCoolTimeAdCookItem::create([this](Ref* s) { subMenuCallbackFold(s); }))
            row.pushBack(item);
        for (size_t j = 0; j < row.size(); ++j) {
            MenuItem* item = row.at(j);
            const int index = static_cast<int>(j);
            item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
            item->setPosition(Vec2(w - 214 - 149 * static_cast<float>(index), 0));
            _foldedMenu->addChild(item, index, index);
        }
    }
    return true;
}

// Null before init has made the sub menu and for a tag without a child, such as 9.
MenuItem* GameMenuBar::getSubButton(int tag) const {
    return _subMenu ? dynamic_cast<MenuItem*>(_subMenu->getChildByTag(tag)) : nullptr;
}

void GameMenuBar::switchSub(Ref*) {
    // The toggle has advanced before this runs, so the index is the state asked for: 0 means the
    // menu was open and must fold, 1 that it must open.
    if (_mainButton->getSelectedIndex() == 0)
        foldSub();
    else
        expandSub();
    playSound(kSwitchSound);
    // The notice also comes back to this bar, where foldsOn ignores it as its own; otherwise the
    // menu would fold right after opening.
    _control.takeControl();
}

void GameMenuBar::expandSub() {
    // The _open guards here and in both fold methods keep the two menus in step: _foldedMenu is
    // off the layer exactly while _open is true, so it is not added twice.
    if (_open) return;
    _open = true;
    _mainButton->setSelectedIndex(1);
    _foldedMenu->removeFromParentAndCleanup(true);
    // A parent here means that foldSub's slide is still running. Stopping it also drops the
    // RemoveSelf at its end, which would otherwise take the reopened menu away.
    if (_subMenu->getParent())
        _subMenu->stopAllActions();  // still sliding away: it turns back from one height below
    else
        addChild(_subMenu, 0);
    _subMenu->setPosition(Vec2(0, -_subMenu->getContentSize().height));
    _subMenu->runAction(MoveTo::create(kSlideTime, Vec2::ZERO));
}

void GameMenuBar::foldSub() {
    if (!_open) return;
    _open = false;
    _mainButton->setSelectedIndex(0);
    // The extra row returns at once, while the sub menu is still sliding out. On entering the
    // running scene its item refreshes itself in onEnter, which sets its countdown going again.
    addChild(_foldedMenu, 0);
    // An opening slide may still be running and would pull against the one down. The menu is put
    // at its full position first, so folding starts from there even when it was half-way up.
    _subMenu->stopAllActions();
    _subMenu->setPosition(Vec2::ZERO);
    // RemoveSelf runs after the move, and the reference held since init keeps the menu alive for
    // the next opening.
    _subMenu->runAction(
        Sequence::create(MoveTo::create(kSlideTime, Vec2(0, -_subMenu->getContentSize().height)),
                         RemoveSelf::create(true), nullptr));
}

void GameMenuBar::foldSubNoAnim() {
    if (!_open) return;
    _open = false;
    _mainButton->setSelectedIndex(0);
    // The position may be left in mid-slide, since expandSub sets it anew before showing the menu.
    _subMenu->removeFromParentAndCleanup(true);
    addChild(_foldedMenu, 0);
}

void GameMenuBar::onControlUpdate(Node* control) {
    // No pinned argument is passed, so this menu folds on each notice that is not its own.
    if (_control.foldsOn(control)) foldSubNoAnim();
}

void GameMenuBar::subMenuCallbackExpand(Ref* sender) {
    Node* item = dynamic_cast<Node*>(sender);
    const int tag = item ? item->getTag() : -1;
    if (tag < 0 || tag >= kSubButtons) return;
    retain();  // the callback may take the bar off the screen
    // Folding comes before the callback, so whatever the callback opens finds the menu already
    // marked as folded.
    foldSub();
    const ccMenuCallback callback = _callbacks[static_cast<size_t>(tag)];
    if (callback) callback(sender);
    playSound(kButtonSound);
    release();
}

void GameMenuBar::subMenuCallbackFold(Ref* sender) {
    Node* item = dynamic_cast<Node*>(sender);
    // Folded row tags continue after the nine sub buttons: tag 0 becomes callback 9. A sender that
    // is no node gives -1, and a tag of -1 gives 8; both are turned away by the lower bound.
    const int index = item ? item->getTag() + kSubButtons : -1;
    if (index < kSubButtons || index >= static_cast<int>(_callbacks.size())) return;
    const ccMenuCallback callback = _callbacks[static_cast<size_t>(index)];
    if (callback) callback(sender);
    playSound(kButtonSound);
}

void GameMenuBar::onAwardUpdate(bool rewardWaiting) {
    // A false notice leaves the mark as it is; taking it off goes through setNewAward(false).
    if (rewardWaiting) setNewAward(true);
}

void GameMenuBar::setNewAward(bool on) {
    internalSetNewMark(getSubButton(kAwardTag), on);
    refreshMainNew();
}

void GameMenuBar::setNewGift(bool on) {
    internalSetNewMark(getSubButton(kGiftTag), on);
    refreshMainNew();
}

void GameMenuBar::internalSetNewMark(Node* node, bool on) {
    NewMark::set(node, on, NewMark::kButton);
}

// Must run after a sub button's mark has changed, as it reads the marks from the buttons
// themselves. With award and gift both marked, clearing award leaves the main mark on; clearing
// gift as well takes it off.
void GameMenuBar::refreshMainNew() {
    bool any = false;
    for (int tag = 0; tag < kSubButtons; ++tag)
        any = any || NewMark::has(getSubButton(tag), NewMark::kButton);
    internalSetNewMark(_mainButton, any);
}

// GameMenuBarMenuItemCoolTimeAdCookItem

GameMenuBarMenuItemCoolTimeAdCookItem* GameMenuBarMenuItemCoolTimeAdCookItem::create(
    const ccMenuCallback& callback) {
    return createWithInit<GameMenuBarMenuItemCoolTimeAdCookItem>(callback);
}

GameMenuBarMenuItemCoolTimeAdCookItem::GameMenuBarMenuItemCoolTimeAdCookItem() {
    CoolTimeAdCookItemManager::getInstance()->attach(this);
}

GameMenuBarMenuItemCoolTimeAdCookItem::~GameMenuBarMenuItemCoolTimeAdCookItem() {
    if (CoolTimeAdCookItemManager::hasInstance()) CoolTimeAdCookItemManager::getInstance()->detach(this);
}

bool GameMenuBarMenuItemCoolTimeAdCookItem::init(const ccMenuCallback& callback) {
    const Size size(160, 160);
    // A bare node of fixed size is the button's image, and the picture hangs inside it. When the
    // item has no data row the button is built all the same, just without a picture.
    Node* image = Node::create();
    image->setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    ItemData* item = DataDB::getInstance()->getItemData(kCookFastItemNo);
    if (item) {
        Sprite* picture = Sprite::createOrPlaceholder(item->getIconFullPath());
        picture->setPosition(centre);
        FitNodeByWidth(picture, 112);
        image->addChild(picture);
    }
    if (!initWithNormalSprite(image, nullptr, nullptr, callback)) return false;
    setName("gamemenu_cooltimead_cookitem");

    _playIcon = Sprite::createWithSpriteFrameName("share_icon_play.png");
    GAME_ASSERT(_playIcon, "play icon frame missing");
    if (_playIcon) {
        _playIcon->setPosition(centre);
        _playIcon->setVisible(false);
        addChild(_playIcon);
    }
    _countLabel = LabelFactory::create(12, "x0", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_countLabel) {
        _countLabel->setPosition(Vec2(centre.x + 34, centre.y + 40));
        addChild(_countLabel);
    }
    _timeLabel =
        LabelFactory::create(6, "00:00:00", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_timeLabel) {
        _timeLabel->setPosition(Vec2(centre.x, centre.y - 50));
        addChild(_timeLabel);
    }
    // Hidden until refresh finds a state to show. While the manager is not enabled refresh returns
    // at once, so a new button stays hidden.
    setVisible(false);
    return true;
}

void GameMenuBarMenuItemCoolTimeAdCookItem::onEnter() {
    MenuItemSprite::onEnter();
    refresh();
}

void GameMenuBarMenuItemCoolTimeAdCookItem::onCoolTimeAdCookItemUpdate(int) {
    refresh();
}

void GameMenuBarMenuItemCoolTimeAdCookItem::stopCountdown() {
    unschedule(kCountdownKey);
    _counting = false;
}

// Rebuilds the whole look from the manager: state 1 shows the countdown and cannot be tapped,
// state 2 shows zero time with the play icon and can be tapped, and other states stay hidden.
void GameMenuBarMenuItemCoolTimeAdCookItem::refresh() {
    CoolTimeAdCookItemManager* manager = CoolTimeAdCookItemManager::getInstance();
    if (!manager->isEnable()) return;
    // Everything is switched off first, including a running timer, so each state below turns on
    // just what it needs and nothing is left over from the previous one.
    setVisible(false);
    setEnabled(false);
    if (_playIcon) _playIcon->setVisible(false);
    stopCountdown();
    const int state = manager->getState();
    if (state != 1 && state != 2) return;

    setVisible(true);
    CoolTimeAdCookItemRewardData* row =
        DataDB::getInstance()->getCoolTimeAdCookItemRewardData(manager->getAdNo());
    if (_countLabel) _countLabel->setString(fmtStr("x%d", row ? row->getRewardInfo().count : 0));
    if (state == 1) {
        const int remain = static_cast<int>(manager->getRemainTime());
        if (_timeLabel) _timeLabel->setString(getRemainTimeString(remain));
        // With no time left no timer starts; the button then waits for the next refresh to find
        // state 2.
        if (remain > 0) {
            schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
            _counting = true;
        }
        return;
    }
    if (_timeLabel) _timeLabel->setString(getRemainTimeString(0));
    setEnabled(true);
    if (_playIcon) _playIcon->setVisible(true);
}

void GameMenuBarMenuItemCoolTimeAdCookItem::remainTimeStep(float) {
    // The time is read from the manager at each step instead of being counted down here, so late
    // or skipped steps do not add up to an error.
    const int remain = static_cast<int>(CoolTimeAdCookItemManager::getInstance()->getRemainTime());
    if (_timeLabel) _timeLabel->setString(getRemainTimeString(remain));
    // Reaching zero ends the ticking but does not enable the button; that is done by refresh, on
    // the manager's update or on entering the scene.
    if (remain <= 0) stopCountdown();
}

std::string GameMenuBarMenuItemCoolTimeAdCookItem::getRemainTimeString(int seconds) {
    std::string caption;
    GCCommonUtil::splitRemainTimeData(seconds, caption);
    // The caption is passed as an argument, not as the format, so a percent sign in it would be
    // plain text.
    return fmtStr("%s", caption.c_str());
}
