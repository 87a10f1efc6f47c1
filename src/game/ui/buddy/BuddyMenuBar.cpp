/*
 * Switches between two states: folded, with the next-buddy card attached, and expanded, with the
 * list attached instead. The bar retains both the list and the card's menu, so either can be
 * detached and put back with its contents intact. A tap runs switchSub, which takes control among
 * the fold-outs and then slides the list in or out; control taken elsewhere arrives in
 * onControlUpdate and folds without a slide. When the list reports a new next buddy through its
 * delegate call, the card is rebuilt.
 */
#include "game/ui/buddy/BuddyMenuBar.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/NextBuddyManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/buddy/BuddyMenuItem.h"

using namespace engine;

namespace {
constexpr int kSwitchSound = 24;
// Both slides carry this tag, so stopSlide ends whichever is running.
constexpr int kSlideTag = 0x5b1d;
constexpr float kNextCardHeight = 177;

MenuItem* toggleState() {
    Sprite* normal = Sprite::createWithSpriteFrameName("buddymenu_btn.png");
    Sprite* pressed = Sprite::createWithSpriteFrameName("buddymenu_btn_p.png");
    return normal ? MenuItemSprite::create(normal, pressed) : nullptr;
}
}  // namespace

BuddyMenuBar* BuddyMenuBar::create(const std::string& id, const ccMenuCallback& buddyItemCallback,
                                   const ccMenuCallback& addCallback) {
    return createWithInit<BuddyMenuBar>(id, buddyItemCallback, addCallback);
}

BuddyMenuBar::BuddyMenuBar() = default;

BuddyMenuBar::~BuddyMenuBar() {
    // init can stop before the list or the menu is made, hence the null checks. The list may
    // outlive the bar if something else retains it, so its pointer back is cleared first.
    if (_listLayer) {
        _listLayer->setDelegate(nullptr);
        _listLayer->release();
    }
    if (_nextMenu) _nextMenu->release();
}

bool BuddyMenuBar::init(const std::string& id, const ccMenuCallback& buddyItemCallback,
                        const ccMenuCallback& addCallback) {
    if (!Layer::init()) return false;
    _buddyItemCallback = buddyItemCallback;

    MenuItem* folded = toggleState();
    MenuItem* expanded = toggleState();
    if (!folded || !expanded) return false;
    _toggle = MenuItemToggle::createWithCallback([this](Ref* s) { switchSub(s); }, folded, expanded, nullptr);
    if (!_toggle) return false;
    _toggle->setName("buddymenu_btn");
    _toggle->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _toggle->setPosition(Vec2::ZERO);
    _toggleMenu = Menu::createWithItem(_toggle);
    _toggleMenu->setPosition(Vec2::ZERO);
    addChild(_toggleMenu, 1);

    _listLayer = BuddyMenuLayer::create(this, id, buddyItemCallback, addCallback);
    if (!_listLayer) return false;
    // The bar starts folded and does not add the list yet; this retain keeps it alive until
    // expandSub does.
    _listLayer->retain();
    _listLayer->setPosition(Vec2::ZERO);
    // The list reports its scrolling with itself: not a reason to fold.
    _control.addOwnNode(_listLayer);

    _nextMenu = Menu::create();
    _nextMenu->retain();
    _nextMenu->setPosition(Vec2::ZERO);
    addChild(_nextMenu, 0);

    // Comes after _nextMenu is made, which setNextBuddy uses without a null check.
    setNextBuddy(NextBuddyManager::getInstance()->findNextBuddy(id));
    return true;
}

void BuddyMenuBar::switchSub(Ref* sender) {
    if (GameManager::getInstance()->isPlayerGame()) {
        ClientAwardManager* awards = ClientAwardManager::getInstance();
        if (!awards->isCompleted(kAwardNo)) awards->sendDataAwardComplete(kAwardNo);
    }
    _control.takeControl();
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) toggle = _toggle;
    // The toggle has already moved on when it calls back, so the index is the new state: a tap on
    // the folded bar arrives with 1 and expands.
    if (toggle->getSelectedIndex() == 0) {
        foldSub();
    } else {
        expandSub();
    }
    SoundManager::getInstance()->playSoundByNo(kSwitchSound, false);
}

void BuddyMenuBar::stopSlide() {
    _listLayer->stopActionByTag(kSlideTag);
}

void BuddyMenuBar::expandSub() {
    if (_expanded) return;
    _expanded = true;
    _toggle->setSelectedIndex(1);
    if (_nextMenu->getParent()) _nextMenu->removeFromParentAndCleanup(false);
    const float h = _listLayer->getContentSize().height;
    if (_listLayer->getParent() == this) {
        // Unfolded during the fold slide: the slide and its removal end, the list rises from where it is.
        stopSlide();
    } else {
        // Starts one list height below its resting place: a list 600 high starts at y -600.
        _listLayer->setPosition(Vec2(0, -h));
        addChild(_listLayer, 2);
    }
    // The full 0.2 seconds are used from wherever the list stands, so a rise from halfway is
    // slower.
    Action* slide = MoveTo::create(kSlideTime, Vec2::ZERO);
    slide->setTag(kSlideTag);
    _listLayer->runAction(slide);
}

void BuddyMenuBar::foldSub() {
    if (!_expanded) return;
    _expanded = false;
    _toggle->setSelectedIndex(0);
    if (!_nextMenu->getParent()) addChild(_nextMenu, 0);
    stopSlide();
    const float h = _listLayer->getContentSize().height;
    // An unfold cut short does not turn round where it is: the list jumps to its resting place and
    // slides down from there.
    _listLayer->setPosition(Vec2::ZERO);
    // The action runs on the list itself, so the plain pointer is valid whenever the callback
    // fires.
    BuddyMenuLayer* list = _listLayer;
    Action* slide =
        Sequence::createWithTwoActions(MoveTo::create(kSlideTime, Vec2(0, -h)),
                                       CallFunc::create([list] { list->removeFromParentAndCleanup(false); }));
    slide->setTag(kSlideTag);
    _listLayer->runAction(slide);
}

void BuddyMenuBar::foldSubNoAnim() {
    // A fold still sliding already counts as folded and is left to finish by itself.
    if (!_expanded) return;
    _expanded = false;
    _toggle->setSelectedIndex(0);
    // Stopping a slide does not detach the list, so that is done by hand next.
    stopSlide();
    if (_listLayer->getParent()) _listLayer->removeFromParentAndCleanup(false);
    if (!_nextMenu->getParent()) addChild(_nextMenu, 0);
}

void BuddyMenuBar::onControlUpdate(Node* source) {
    if (_control.foldsOn(source)) foldSubNoAnim();
}

void BuddyMenuBar::buddyMenuLayerNextBuddyUpdated(BuddyInfo* next) {
    setNextBuddy(next);
}

void BuddyMenuBar::setNextBuddy(BuddyInfo* info) {
    // The old card goes first, so a null info or a failed card leaves the menu empty rather than
    // showing the previous buddy.
    _nextMenu->removeAllChildren();
    if (!info) return;
    BuddyMenuItem* card = BuddyMenuItem::create(info, _buddyItemCallback);
    if (!card) return;
    FitNodeByHeight(card, kNextCardHeight);
    card->setPosition(Vec2(325, 100));
    if (Sprite* arrow = Sprite::createWithSpriteFrameName("ctrlicon_right.png")) {
        // The arrow is a child of the card, so it is placed in the card's unscaled size and
        // shrinks with it.
        const Size size = card->getContentSize();
        arrow->setPosition(Vec2(size.width + 34, size.height / 2));
        card->addChild(arrow);
    }
    _nextMenu->addChild(card);
}

BuddyMenuItem* BuddyMenuBar::getNextBuddyCard() const {
    for (Node* child : _nextMenu->getChildren())
        if (auto* card = dynamic_cast<BuddyMenuItem*>(child)) return card;
    return nullptr;
}
