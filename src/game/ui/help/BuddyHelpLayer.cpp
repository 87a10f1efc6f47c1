/*
 * Builds the buddy card and the window frame that both help windows share, and keeps the
 * bookkeeping of requests that are out. A tap on a card's button passes the card to helpCallback,
 * which calls the subclass's sendRequest. The subclass brackets each request with requestStarted
 * and requestEnded, whose counter hides and restores the buttons that leave or refresh the window.
 * Cards belong to _items, while the grid cells only borrow them as children. After changing the
 * list with replaceItems, a subclass calls reloadGrid to show it.
 */
#include "game/ui/help/BuddyHelpLayer.h"

#include <memory>

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/GridView.h"
#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "common/RewardInfoWidgets.h"
#include "common/UserInfo.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kBaseColumns = 4;

void report(const char* event) {
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);
}

Sprite* frameSprite(const char* name) {
    return Sprite::createWithSpriteFrameName(name);
}
}  // namespace

// ---- the card ----

bool BuddyHelpLayerItem::init(const BuddyHelpKind& kind, const std::string& userId,
                              const std::string& nickName, int userType, int relationType, int level,
                              bool completed, const ccMenuCallback& profileCallback,
                              const ccMenuCallback& helpCallback) {
    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("share_itemtable9.png");
    // The second factory is tried only when the frame lookup gives nothing; if both fail, the card
    // cannot be built, since the back is also the menu item's normal picture.
    if (!back) back = Scale9Sprite::createOrPlaceholder("share_itemtable9.png");
    if (!back) return false;
    back->setContentSize(GetSize());
    if (!MenuItemSprite::initWithNormalSprite(back, nullptr, nullptr, nullptr)) return false;
    NamedButton(this, "share_itemtable9.png", userId);
    _userId = userId;
    _profileCallback = profileCallback;
    _helpCallback = helpCallback;
    const Size size = GetSize();

    if (UserBar* bar = UserBar::create(UserInfo(userId, nickName, userType, relationType, level),
                                       [this](Ref* s) { menuProfileCallback(s); })) {
        FitNodeByWidth(bar, 204);
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(Vec2(117, 142));
        addChild(bar);
        _userBar = bar;
    }
    const std::string button = kind.helpButton;
    // The row holds the bare name: "autohelp_btn_help" gives "autohelp_btn_help.png" for the
    // normal state and "autohelp_btn_help_p.png" for the pressed one.
    _helpButton = NamedButton(MenuItemSprite::create(frameSprite((button + ".png").c_str()),
                                                     frameSprite((button + "_p.png").c_str()),
                                                     [this](Ref* s) { menuHelpCallback(s); }),
                              button);
    _helpButton->setPosition(Vec2(size.width - 96, 142));
    Menu* menu = Menu::createWithItem(_helpButton);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);

    _checkMark = frameSprite(kind.check);
    // An empty node stands in for a missing picture, so setHelpCompleted can use _checkMark
    // without a null check.
    if (!_checkMark) _checkMark = Node::create();
    _checkMark->setPosition(Vec2(size.width - 86, 142));
    _checkMark->setVisible(false);
    addChild(_checkMark);
    // Must come after both the button and the check mark exist, because it sets the visibility of
    // each.
    setHelpCompleted(completed);
    return true;
}

void BuddyHelpLayerItem::menuProfileCallback(Ref*) {
    if (_profileCallback) _profileCallback(this);
}

void BuddyHelpLayerItem::menuHelpCallback(Ref*) {
    if (_helpCallback) _helpCallback(this);
}

// Changes only whether the button reacts. Visibility belongs to setHelpCompleted, so a completed
// card stays without its button even when requestEnded enables it again.
void BuddyHelpLayerItem::setHelpEnabled(bool enabled) {
    _helpButton->setEnabled(enabled);
}

void BuddyHelpLayerItem::setHelpCompleted(bool completed) {
    _helpButton->setVisible(!completed);
    _checkMark->setVisible(completed);
}

// ---- the window ----

BuddyHelpLayer::BuddyHelpLayer(const BuddyHelpKind& kind) : _kind(kind) {
    // The hold is taken before init() and given back in the destructor, so the two stay paired
    // even when init() fails.
    fullscreen::SharedSheets::of(fullscreen::row(kind.frame).sheet).hold();
}

BuddyHelpLayer::~BuddyHelpLayer() {
    fullscreen::SharedSheets::of(fullscreen::row(_kind.frame).sheet).release();
}

int BuddyHelpLayer::columns() {
    // The cast drops the fraction: 421 points of extra width still give 4 columns, 422 give 5 and
    // 844 give 6.
    return kBaseColumns + static_cast<int>(GCInfo::getInstance()->getAdditionalWidth() /
                                           BuddyHelpLayerItem::GetSizeWithPadding().width);
}

bool BuddyHelpLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width;
    const int cols = columns();
    const float cell = BuddyHelpLayerItem::GetSizeWithPadding().width;
    const Rect inner(65, 34, W - 130, kPanelHeight - 158);
    // The columns are centred between side margins of 65. With W = 1920 and 4 columns the cells
    // take 1688 of 1790 points, so the grid starts at 65 + 51 = 116; its height is 914 - 158 - 28
    // = 728.
    const Rect grid(65 + ((W - 130) - cell * cols) / 2, 48, cell * cols, inner.size.height - 28);

    const fullscreen::FrameParts parts =
        fullscreen::build(this, fullscreen::row(_kind.frame), [this](Ref* s) { menuCloseCallback(s); });
    // The decoration, text and grid are added later, so the stacking of the close button is set by
    // z-order and not by the order of adding.
    if (parts.closeMenu) parts.closeMenu->setLocalZOrder(fullscreen::kCloseOnTop);
    _closeMenu = parts.closeMenu;
    if (Sprite* deco = frameSprite(_kind.decoration)) {
        deco->setPosition(Vec2(W - 333, kPanelHeight - 12));
        addChild(deco);
    }
    if (Label* desc = LabelFactory::createOld(113, DownDic::getInstance()->get(_kind.description))) {
        desc->setPosition(Vec2(W / 2, kPanelHeight - 69));
        addChild(desc);
    }

    _grid = GridView::create(this, grid.size);
    if (_grid) {
        _grid->setDirection(ScrollView::Direction::VERTICAL);
        _grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        _grid->setPosition(grid.origin);
        _grid->setColNum(cols);
        _grid->setDelegate(this);
        addChild(_grid);
        // The column count and fill order are set before this first load. The list is still empty
        // here; the subclasses fill it from onEnter().
        _grid->reloadData();
    }

    // On a kind without the button _refreshMenu stays null, which is why requestStarted and
    // requestEnded test it.
    if (_kind.refresh) {
        MenuItem* refresh =
            NamedButton(MenuItemSprite::create(frameSprite("buddymenuexpand_btn_refresh.png"),
                                               frameSprite("buddymenuexpand_btn_refresh_p.png"),
                                               [this](Ref* s) { refreshCallback(s); }),
                        "buddymenuexpand_btn_refresh.png");
        refresh->setPosition(Vec2(W - 67, kPanelHeight - 70));
        Menu* menu = Menu::createWithItem(refresh);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        _refreshMenu = menu;
    }
    report(_kind.openEvent);
    return true;
}

void BuddyHelpLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    // The back key follows the close button: while a request is out the button is hidden and the
    // key does nothing.
    if (_closeMenu && _closeMenu->isVisible()) removeFromParent();
}

Size BuddyHelpLayer::cellSizeForTable(TableView*) {
    return BuddyHelpLayerItem::GetSizeWithPadding();
}

ssize_t BuddyHelpLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(_items.size());
}

TableViewCell* BuddyHelpLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    // A reused cell still carries its former card. It is detached without cleanup because the card
    // lives on in _items and may be shown again.
    if (cell)
        cell->removeChildByTag(BuddyHelpLayerItem::kCellTag, false);
    else
        cell = TableViewCell::create();
    // An index outside the list gets an empty cell, not null.
    if (idx < 0 || static_cast<size_t>(idx) >= _items.size()) return cell;
    BuddyHelpLayerItem* card = _items.at(static_cast<size_t>(idx));
    // The card may still hang in another cell from an earlier load, and a node can have only one
    // parent, so it is detached before it is added here.
    card->removeFromParentAndCleanup(false);
    card->setAnchorPoint(Vec2::ZERO);
    card->setPosition(Vec2::ZERO);
    card->setTag(BuddyHelpLayerItem::kCellTag);
    cell->addChild(card);
    return cell;
}

void BuddyHelpLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}

void BuddyHelpLayer::profileCallback(Ref* sender) {
    // The sender is the card itself, since menuProfileCallback passes the card on and not the
    // tapped user bar.
    auto* card = dynamic_cast<BuddyHelpLayerItem*>(sender);
    if (!card) return;
    objmenu::addToRunningScene(GameCenterAdaptor::createMiniProfile(card->getUserId(), nullptr));
}

void BuddyHelpLayer::helpCallback(Ref* sender) {
    auto* card = dynamic_cast<BuddyHelpLayerItem*>(sender);
    if (!card) return;
    sendRequest(card->getUserId(), card);
    // Reported for each tap that reaches a card, without waiting for the reply.
    report(_kind.runEvent);
}

void BuddyHelpLayer::requestStarted(BuddyHelpLayerItem* card) {
    ++_pending;
    if (_closeMenu) _closeMenu->setVisible(false);
    if (_refreshMenu) _refreshMenu->setVisible(false);
    if (card) card->setHelpEnabled(false);
}

// Needs exactly one call for each requestStarted. With two cards tapped the count is 2; the first
// reply leaves 1 and the buttons stay hidden, the second leaves 0 and they return. It also enables
// the card, so a caller that wants the card disabled must do that afterwards.
void BuddyHelpLayer::requestEnded(BuddyHelpLayerItem* card) {
    --_pending;
    if (_pending < 1) {
        if (_closeMenu) _closeMenu->setVisible(true);
        if (_refreshMenu) _refreshMenu->setVisible(true);
    }
    if (card) card->setHelpEnabled(true);
}

RequestHandler::FailCallback BuddyHelpLayer::failHook(BuddyHelpLayerItem* card) {
    // The reference taken here is given back by the deleter when the last copy of the hook goes,
    // so the window outlives the wait even if it has left the scene. The card is captured as a
    // bare pointer, kept alive by the window's _items while the list is not replaced.
    retain();
    std::shared_ptr<BuddyHelpLayer> keep(this, [](BuddyHelpLayer* w) { w->release(); });
    return [keep, card](RequestHandler*, RequestHandler::FailReason reason) {
        if (reason != RequestHandler::FailReason::Stale) netFailPopup(1);
        keep->requestEnded(card);
    };
}

// Needs a card that is not null, as it is used without a check. The reward is handed to the player
// before the icon is considered, so a type of 0 skips only the animation.
void BuddyHelpLayer::paid(BuddyHelpLayerItem* card, const RewardInfo& reward, long endTime) {
    card->setHelpCompleted(true);
    bool leveledUp = false;
    PlayerUser* player = PlayerUser::getInstance();
    player->plusReward(reward, endTime, &leveledUp);
    if (leveledUp) objmenu::addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
    if (reward.type == 0) return;
    if (Sprite* icon = RewardInfoSprite::create(reward)) {
        icon->setName("reward_effect");
        // The start point is given in the card's coordinates, while the icon becomes a child of
        // the window; going through world coordinates takes the grid's scroll position into
        // account.
        icon->setPosition(
            convertToNodeSpace(card->convertToWorldSpace(BuddyHelpLayerItem::GetEffectPosition())));
        addChild(icon, 10);
        // Rises 160 points while growing to 1.5 times its size in 0.2 s, waits 0.1 s, fades for
        // 0.1 s and then removes itself, 0.4 s in all.
        icon->runAction(
            Sequence::create(Spawn::create(MoveBy::create(0.2f, Vec2(0, 160)), ScaleTo::create(0.2f, 1.5f)),
                             DelayTime::create(0.1f), FadeOut::create(0.1f), RemoveSelf::create()));
    }
}

void BuddyHelpLayer::replaceItems(const Vector<BuddyHelpLayerItem*>& items) {
    // Old cards leave their cells before _items lets go of them. The cells stay empty until
    // reloadGrid() runs.
    for (BuddyHelpLayerItem* card : _items) card->removeFromParentAndCleanup(false);
    _items = items;
}

void BuddyHelpLayer::reloadGrid() {
    if (_grid) _grid->reloadData();
}
