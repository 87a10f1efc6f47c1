/*
 * Builds the fold-out buddy panel and keeps its grid in step with the buddy, filter and sort
 * managers it observes. Cards are made on the first entry and held in _allCards; updateList
 * derives _shownCards from them, and the grid's data source methods read just that second list.
 * Manager notices and the refresh reply end in updateList, except a changed record, which redraws
 * its card in place. Grid touches split into a tap, which activates the card, and a hold, which
 * opens the mini profile. The scroll offset is shared by all panels through one static, read on
 * entry and written on exit.
 */
#include "game/ui/buddy/BuddyMenuLayer.h"

#include <json/json.h>

#include <algorithm>

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/FilterLayer.h"
#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "game/manager/GameManager.h"
#include "game/manager/NextBuddyManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "network/requests/SocialRequests.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kButtonSound = 32;
// Records of this type skip the filters and the sort in updateList; the refresh gives it to new
// records from the reply's "promotion" array.
constexpr int kPromotionType = 8;
constexpr int kRidivPlatform = 4;
const Vec2 kNoOffset(-1, -1);

// The one variable behind onEnter, onExit and the reset, handed out by reference so that all of
// them write to the same place.
Vec2& savedOffset() {
    static Vec2 offset = kNoOffset;
    return offset;
}

void playButtonSound() {
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// Callers pass the result of a create call straight in, so a null node, or no running scene,
// simply adds nothing.
void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

// The reply carries flags as numbers: 1 or more reads as true, 0 or less as false.
bool positive(const Json::Value& entry, const char* key) {
    return replyval::intOf(entry, key) > 0;
}

// Sets a record's value through its setter when it differs; true when it did.
template <class T, class U>
bool changeField(BuddyInfo* info, T (BuddyInfo::*get)() const, void (BuddyInfo::*set)(U), const T& value) {
    if ((info->*get)() == value) return false;
    (info->*set)(value);
    return true;
}
// Needed for getters that return a string reference: the template above deduces T from both the
// getter and the value, and for these the two deductions would disagree (const std::string&
// against std::string). For the same reason the value passed to the other overload must have
// exactly the getter's return type.
template <class U>
bool changeField(BuddyInfo* info, const std::string& (BuddyInfo::*get)() const, void (BuddyInfo::*set)(U),
                 const std::string& value) {
    if ((info->*get)() == value) return false;
    (info->*set)(value);
    return true;
}
}  // namespace

const Vec2& BuddyMenuLayer::getSavedOffset() {
    return savedOffset();
}

// The next panel to enter then starts from its grid's own offset. A panel still on screen stores
// its offset again in onExit, so the reset lasts only if none is showing.
void BuddyMenuLayer::resetSavedOffset() {
    savedOffset() = kNoOffset;
}

BuddyMenuLayer* BuddyMenuLayer::create(BuddyMenuLayerDelegate* delegate, const std::string& id,
                                       const ccMenuCallback& buddyItemCallback,
                                       const ccMenuCallback& addCallback) {
    return createWithInit<BuddyMenuLayer>(delegate, id, buddyItemCallback, addCallback);
}

// Attaching happens before init has made the grid, so a notice can arrive while _grid is still
// null. The observer methods therefore check _built, which onEnter sets.
BuddyMenuLayer::BuddyMenuLayer() {
    BuddyManager::getInstance()->attach(this);
    BuddyFilterManager::getInstance()->attach(this);
    BuddySortManager::getInstance()->attach(this);
}

// Undoes the three attaches of the constructor, which handed the managers a plain this pointer;
// one left attached would be called after the panel is gone.
BuddyMenuLayer::~BuddyMenuLayer() {
    BuddyManager::getInstance()->detach(this);
    BuddyFilterManager::getInstance()->detach(this);
    BuddySortManager::getInstance()->detach(this);
}

// Fails only when the base layer or the grid can't be made. Frames, icon, header bar and buttons
// are each skipped when their create returns null, so their members may stay null. The delegate
// may be null too.
bool BuddyMenuLayer::init(BuddyMenuLayerDelegate* delegate, const std::string& id,
                          const ccMenuCallback& buddyItemCallback, const ccMenuCallback& addCallback) {
    if (!Layer::init()) return false;
    _delegate = delegate;
    _id = id;
    _buddyItemCallback = buddyItemCallback;
    _addCallback = addCallback;

    // With H = 857 the inner table is 693 high and starts at y = 36, so its centre lies at y =
    // 382.5. A window 1920 wide gives an inner width of 1830.
    const float W = Director::getInstance()->getWinSize().width, H = kPanelHeight;
    _panelRect = Rect(0, 0, W, H);
    const Rect inner(45, 36, W - 90, H - 164);
    // The whole window, so the panel slides in from wholly below the screen.
    setContentSize(Director::getInstance()->getWinSize());

    if (Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("share_listtable9.png")) {
        frame->setContentSize(_panelRect.size);
        frame->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        frame->setPosition(Vec2::ZERO);
        addChild(frame);
    }
    if (Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName("share_listtableinner9.png")) {
        table->setContentSize(inner.size);
        table->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        table->setPosition(inner.origin);
        addChild(table);
    }
    const Vec2 innerCentre(inner.getMidX(), inner.getMidY());
    // Added before the grid, so it lies behind the cards.
    if (Sprite* icon = Sprite::create(
            DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_friendlist.png"))) {
        icon->setPosition(innerCentre);
        addChild(icon);
    }

    const Size cell = BuddyMenuItem::GetSize();
    // Seven columns, plus one for each whole cell width of additional width, as the cast drops the
    // fraction: 258 extra still gives 7, 300 extra gives 8. Seven columns make a view of 1813 by
    // 664, which shows two full rows.
    const int columns = 7 + static_cast<int>(GCInfo::getInstance()->getAdditionalWidth() / cell.width);
    const Size view(columns * cell.width, 2 * cell.height);
    _grid = GridView::create(this, view);
    if (!_grid) return false;
    _grid->setDirection(ScrollView::Direction::VERTICAL);
    _grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    _grid->setPosition(innerCentre - Vec2(view.width / 2, view.height / 2));
    _grid->setColNum(columns);
    _grid->setDelegate(this);
    addChild(_grid);
    // Loads an empty grid, as _shownCards has no entries yet; the cards come in onEnter. It runs
    // after the column count, fill order and delegate are set.
    _grid->reloadData();

    if (AlbaInfoBar* alba = AlbaInfoBar::create()) {
        alba->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        alba->setPosition(Vec2(45, H - 26));
        addChild(alba);
        _albaInfoBar = alba;
    }
    _sortButton = BuddySortMenuItem::create([this](Ref* s) { menuSortBarCallback(s); });
    addPanelItem(_sortButton, Vec2::ANCHOR_TOP_RIGHT, Vec2(W - 936, H - 26));
    _filterButton = BuddyFilterMenuItem::create([this](Ref* s) { menuFilterBarCallback(s); });
    addPanelItem(_filterButton, Vec2::ANCHOR_TOP_RIGHT, Vec2(W - 608, H - 26));

    const Vec2 social(W - 425, H - 26);
    // The platform is checked before the edition, so it wins when both would match. When no branch
    // applies, _socialButton stays null.
    if (GCInfo::getInstance()->getPlatformType() == kRidivPlatform) {
        _socialButton = addButton("buddymenuexpand_btn_ridiv", Vec2::ANCHOR_TOP_RIGHT, social,
                                  &BuddyMenuLayer::menuRidivFriendsManagerCallback);
    } else if (edition::is(edition::Japan)) {
        _socialButton = addButton("buddymenuexpand_btn_share", Vec2::ANCHOR_TOP_RIGHT, social,
                                  &BuddyMenuLayer::menuShareManagerCallback);
    } else if (edition::is(edition::Global)) {
        _socialButton = addButton("buddymenuexpand_btn_social_invite", Vec2::ANCHOR_TOP_RIGHT, social,
                                  &BuddyMenuLayer::menuSocialFriendsInviteCallback);
    }
    _addButton = addButton("buddymenuexpand_btn_add", Vec2::ANCHOR_TOP_RIGHT, Vec2(W - 149, H - 26),
                           &BuddyMenuLayer::menuAddCallback);
    _refreshButton = addButton("buddymenuexpand_btn_refresh", Vec2::ANCHOR_MIDDLE, Vec2(W - 67, H - 70),
                               &BuddyMenuLayer::menuRefreshCallback);

    // Swallowing keeps a touch that onTouchBegan claims from reaching layers below the panel.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Each item gets a menu of its own. The menu is moved to zero so that the item's position counts
// in the panel's coordinates.
void BuddyMenuLayer::addPanelItem(MenuItem* item, const Vec2& anchor, const Vec2& position) {
    if (!item) return;
    item->setAnchorPoint(anchor);
    item->setPosition(position);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
}

MenuItem* BuddyMenuLayer::addButton(const char* frame, const Vec2& anchor, const Vec2& position,
                                    void (BuddyMenuLayer::*handler)(Ref*)) {
    // Named after its frame, as the interface's buttons are.
    MenuItem* item = SpriteMenuItem(frame, [this, handler](Ref* s) { (this->*handler)(s); });
    // A null item is ignored here and still returned, so the stored button member may be null.
    addPanelItem(item, anchor, position);
    return item;
}

// ----- scene entry and exit -----

void BuddyMenuLayer::onEnter() {
    Layer::onEnter();
    // The cards are built once; a later entry reuses them and only restores the scroll position.
    // With an empty buddy list updateList is skipped, so the delegate hears nothing at this point.
    if (!_built) {
        _grid->setTouchEnabled(false);
        for (BuddyInfo* info : BuddyManager::getInstance()->getList()) _allCards.pushBack(makeCard(info));
        if (!_allCards.empty()) updateList();
        _grid->setTouchEnabled(true);
        _built = true;
    }
    Vec2& saved = savedOffset();
    // Without a kept offset the grid stays where the reload put it, and that position becomes the
    // kept one.
    if (saved == kNoOffset) {
        saved = _grid->getContentOffset();
    } else {
        // The list may have become shorter since the offset was stored, so y is held at or above
        // the grid's present minimum: a saved -900 against a minimum of -664 becomes -664. Moving
        // the container directly doesn't refresh the cells, hence the explicit scroll call after
        // it.
        _grid->getContainer()->setPosition(Vec2(saved.x, std::max(saved.y, _grid->minContainerOffset().y)));
        _grid->scrollViewDidScroll(_grid);
    }
}

void BuddyMenuLayer::onExit() {
    // Also ends a hold in progress, so that one cut short by leaving can't complete after the
    // panel enters again.
    savedOffset() = _grid->getContentOffset();
    stopLongPress();
    Layer::onExit();
}

// ----- touches -----

bool BuddyMenuLayer::containsTouch(Touch* touch) {
    // Tests the panel rectangle and not the content size, which spans the whole window; a touch
    // above y = 857 is left to what lies beneath.
    return _panelRect.containsPoint(convertTouchToNodeSpace(touch));
}

bool BuddyMenuLayer::onTouchBegan(Touch* touch, Event*) {
    // A node's own visible flag says nothing about its parents, so the whole chain is walked; one
    // hidden ancestor is enough to refuse the touch.
    for (Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return _built && containsTouch(touch);
}

// Nothing to do once the touch is claimed: claiming it is what shields the layers below.
void BuddyMenuLayer::onTouchMoved(Touch*, Event*) {}
void BuddyMenuLayer::onTouchEnded(Touch*, Event*) {}
void BuddyMenuLayer::onTouchCancelled(Touch*, Event*) {}

// ----- grid -----

void BuddyMenuLayer::scrollViewDidScroll(ScrollView*) {
    // Only a panel on screen speaks for the screen's fold-outs; a reload while folded says nothing.
    if (isRunning()) GameManager::getInstance()->notifyControl(this);
}

void BuddyMenuLayer::scrollViewDidZoom(ScrollView*) {}

Size BuddyMenuLayer::cellSizeForTable(TableView*) {
    return BuddyMenuItem::GetSize();
}

ssize_t BuddyMenuLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(_shownCards.size());
}

// Cells are recycled while cards live on in _allCards, so a card is moved between cells rather
// than made anew. An index outside _shownCards yields an empty cell, not null.
TableViewCell* BuddyMenuLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // Detached without cleanup, because the card may be shown again and should keep its
        // running actions and timers.
        cell->removeChildByTag(kCardTag, false);
    } else {
        cell = TableViewCell::create();
    }
    if (idx < 0 || static_cast<size_t>(idx) >= _shownCards.size()) return cell;
    BuddyMenuItem* card = _shownCards[static_cast<size_t>(idx)];
    // The card may still sit in another cell, and a node can have only one parent, so it must
    // leave that cell before addChild.
    card->removeFromParentAndCleanup(false);
    card->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    card->setPosition(Vec2::ZERO);
    card->setTag(kCardTag);
    cell->addChild(card);
    return cell;
}

// Starts a possible hold: remembers the card itself rather than its index, since the list can be
// reordered under the finger, and clears the mark of an earlier long press that would block this
// tap.
void BuddyMenuLayer::tableCellHighlight(TableView*, TableViewCell* cell) {
    const ssize_t i = cell->getIdx();
    _longPressFired = false;
    _selected =
        i >= 0 && static_cast<size_t>(i) < _shownCards.size() ? _shownCards[static_cast<size_t>(i)] : nullptr;
    _holdTime = 0;
    if (_selected) schedule([this](float dt) { selectedStep(dt); }, "buddymenu.longpress");
}

// Stops the timer but leaves _selected, which tableCellTouched still needs when the finger lifts
// on the cell.
void BuddyMenuLayer::tableCellUnhighlight(TableView*, TableViewCell*) {
    unschedule("buddymenu.longpress");
}

void BuddyMenuLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    // After a long press has fired, lifting the finger must not count as a tap as well.
    if (_longPressFired || !_selected) return;
    // The card under the finger when it went down, if it still stands in this cell.
    if (cell->getChildByTag(kCardTag) != _selected) return;
    BuddyMenuItem* card = _selected;
    // Cleared before activate, so no selection is left behind whatever the callback does to the
    // list.
    _selected = nullptr;
    card->activate();
}

// Runs every frame while the finger is down and sums the frame times: with steps of 0.2 s it fires
// on the third, at 0.6. The timer is removed first, so one hold opens one profile.
void BuddyMenuLayer::selectedStep(float dt) {
    _holdTime += dt;
    if (_holdTime < kLongPress) return;
    unschedule("buddymenu.longpress");
    if (!_selected) return;
    addToRunningScene(GameCenterAdaptor::createMiniProfile(_selected->getId(), nullptr));
    _longPressFired = true;
}

void BuddyMenuLayer::stopLongPress() {
    // Must use the same key as the schedule call in tableCellHighlight.
    unschedule("buddymenu.longpress");
}

// ----- cards -----

BuddyMenuItem* BuddyMenuLayer::makeCard(BuddyInfo* info) {
    return BuddyMenuItem::create(info, [this](Ref* s) { menuListItemCallback(s); });
}

// _selected and _shownCards hold plain pointers, so both are cleared of the card before _allCards
// gives up its reference. The caller must run updateList afterwards to reload the grid.
void BuddyMenuLayer::dropCard(BuddyMenuItem* card) {
    if (card == _selected) {
        stopLongPress();
        _selected = nullptr;
    }
    _shownCards.erase(std::remove(_shownCards.begin(), _shownCards.end(), card), _shownCards.end());
    // Keeps the card alive across both removals, either of which could drop its last reference.
    card->retain();
    card->removeFromParentAndCleanup(true);
    _allCards.eraseObject(card);
    card->release();
}

// Reads the filter and sort managers afresh on each call, so it can be run after any change. It
// judges cards by their records, not by the values the cards display.
void BuddyMenuLayer::updateList() {
    const int sortType = BuddySortManager::getInstance()->getType();
    BuddyFilterManager* filter = BuddyFilterManager::getInstance();
    const bool each = filter->isEach(), following = filter->isFollowing();
    const bool albaEnable = filter->isAlbaEnable(), helpEnable = filter->isHelpEnable();
    const bool relationFilter = each || following, stateFilter = albaEnable || helpEnable;

    std::vector<BuddyMenuItem*> promotion, kept;
    for (BuddyMenuItem* card : _allCards) {
        BuddyInfo* info = card->getBuddyInfo();
        if (info->getUserType() == kPromotionType) {
            promotion.push_back(card);
            continue;
        }
        const int relation = info->getRelationType();
        // Within each pair the filters add up, and the two pairs must both be met. With each and
        // helpEnable on, a card of relation 3 passes only if its record has help set. A pair with
        // both switches off lets everything through.
        if (relationFilter && !((each && relation == 3) || (following && relation == 1))) continue;
        if (stateFilter && !((albaEnable && info->getIsAlba()) || (helpEnable && info->getIsHelp())))
            continue;
        kept.push_back(card);
    }
    // Indexed by the stored sort type, so the order of entries must match the type numbers: type 2
    // picks SortLoginHigh. A type outside 0 to 5 leaves the cards in the order of _allCards.
    static void (*const kOrders[])(std::vector<BuddyMenuItem*>&) = {
        BuddyMenuItem::SortClosenessHigh, BuddyMenuItem::SortClosenessLow, BuddyMenuItem::SortLoginHigh,
        BuddyMenuItem::SortLoginLow,      BuddyMenuItem::SortLevelHigh,    BuddyMenuItem::SortLevelLow,
    };
    if (sortType >= 0 && sortType < static_cast<int>(std::size(kOrders))) kOrders[sortType](kept);

    // The split comes after the sort, so both parts keep the sorted order. Sorted as A (visited),
    // B (not visited), C (visited), the result is B, A, C, with A ranked 1 and C ranked 2. Ranks
    // thus follow the chosen sort.
    std::vector<BuddyMenuItem*> visited;
    _shownCards = promotion;
    for (BuddyMenuItem* card : kept) {
        if (card->getBuddyInfo()->getIsVisit()) {
            visited.push_back(card);
        } else {
            _shownCards.push_back(card);
        }
    }
    int rank = 0;
    for (BuddyMenuItem* card : visited) {
        ++rank;
        // From the fourth visited card on, 0 takes away a mark left from an earlier order.
        card->setRank(rank <= 3 ? rank : 0);
        _shownCards.push_back(card);
    }
    // Comes only once _shownCards is complete, since the grid asks for its count and cells from
    // that list.
    _grid->reloadData();

    // The next-buddy list gets records of its own in the shown order, so the next buddy follows
    // the player's filter and sort. The help, part-timer and mini-game flags are passed as false.
    std::vector<BuddyInfo*> copies;
    copies.reserve(_shownCards.size());
    for (BuddyMenuItem* card : _shownCards) {
        BuddyInfo* info = card->getBuddyInfo();
        if (BuddyInfo* copy =
                BuddyInfo::create(info->getId(), info->getNickName(), info->getUserType(),
                                  info->getRelationType(), info->getLevel(), false, false, false, "",
                                  info->getCloseness(), static_cast<int>(info->getLoginTime()),
                                  static_cast<int>(info->getPictureTime()), info->getIsVisit()))
            copies.push_back(copy);
    }
    NextBuddyManager* next = NextBuddyManager::getInstance();
    // The list must be set before the search, which otherwise would run on the previous order.
    next->setNextBuddyList(copies);
    BuddyInfo* nextBuddy = next->findNextBuddy(_id);
    if (_delegate) _delegate->buddyMenuLayerNextBuddyUpdated(nextBuddy);
}

// ----- observers -----

void BuddyMenuLayer::onBuddyListSet(std::vector<BuddyInfo*> list) {
    // Nothing is lost by ignoring notices before the first entry, as onEnter reads the manager's
    // whole list.
    if (!_built) return;
    stopLongPress();
    _selected = nullptr;
    // Cards leave their cells first, then the plain pointers are cleared, and only then does
    // _allCards release the cards.
    for (BuddyMenuItem* card : _allCards) card->removeFromParentAndCleanup(true);
    _shownCards.clear();
    _allCards.clear();
    for (BuddyInfo* info : list) _allCards.pushBack(makeCard(info));
    updateList();
}

void BuddyMenuLayer::onBuddyUpdate(BuddyInfo* added, BuddyInfo* removed, BuddyInfo* modified) {
    // Each of the three records may be null, and each one given is handled on its own.
    if (!_built) return;
    if (added) {
        _allCards.pushBack(makeCard(added));
        updateList();
    }
    if (removed) {
        for (BuddyMenuItem* card : _allCards) {
            if (card->getId() == removed->getId()) {
                dropCard(card);
                // The loop must stop here: dropCard has just erased from the vector being walked.
                break;
            }
        }
        updateList();
    }
    if (modified) {
        for (BuddyMenuItem* card : _allCards) {
            if (card->getId() == modified->getId()) {
                // Redraws this card only; its place, and whether the filters still admit it, are
                // settled at the next updateList.
                card->updateBuddyInfo(modified);
                break;
            }
        }
    }
}

void BuddyMenuLayer::onBuddyUpdate() {
    if (_built) updateList();
}

void BuddyMenuLayer::onBuddySortUpdate(int) {
    // The argument is ignored, here and in the filter notice, because updateList asks the managers
    // itself; they must hold the new choice before they notify.
    if (_built) updateList();
}

void BuddyMenuLayer::onBuddyFilterUpdate(bool, bool, bool, bool) {
    if (_built) updateList();
}

// ----- refresh -----

void BuddyMenuLayer::sendDataRefreshBuddy() {
    // The panel may be closed while the request is out. This reference is owned by the shared
    // pointer captured in the callback and is released when the last copy goes, or at the end of
    // this method if no handler was made.
    retain();
    auto keep = std::shared_ptr<BuddyMenuLayer>(this, [](BuddyMenuLayer* l) { l->release(); });
    if (RequestHandler* handler =
            BuddyListHandler::create([keep](RequestHandler* r) { keep->onRecvDataRefreshBuddy(r); }))
        handler->requestWithBlock();
}

void BuddyMenuLayer::onRecvDataRefreshBuddy(RequestHandler* request) {
    static const Json::Value kNone;
    // A null request is read as an empty reply; kNone is static so that the reference stays valid.
    const Json::Value& reply = request ? request->getResponseData() : kNone;
    const int result = replyval::resultOf(reply);
    // A failed reply leaves the buddy list untouched.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    BuddyManager* buddies = BuddyManager::getInstance();
    const Json::Value& promotion = jsonval::member(reply, "promotion");
    // The isArray test in the condition makes a missing or differently typed member give no
    // rounds.
    for (Json::ArrayIndex i = 0; promotion.isArray() && i < promotion.size(); ++i) {
        const Json::Value& e = promotion[i];
        const std::string id = replyval::textOf(e, "id");
        const std::string nick = replyval::textOf(e, "nick");
        const int level = replyval::intOf(e, "level");
        const bool help = positive(e, "help"), alba = positive(e, "alba");
        const int64_t photoTime = replyval::int64Of(e, "photo_time");
        if (BuddyInfo* known = buddies->getBuddy(id)) {
            bool changed = changeField(known, &BuddyInfo::getNickName, &BuddyInfo::setNickName, nick);
            // The changes are joined with |= and not ||, which would stop calling setters after
            // the first difference.
            changed |= changeField(known, &BuddyInfo::getLevel, &BuddyInfo::setLevel, level);
            changed |= changeField(known, &BuddyInfo::getIsHelp, &BuddyInfo::setIsHelp, help);
            changed |= changeField(known, &BuddyInfo::getIsAlba, &BuddyInfo::setIsAlba, alba);
            changed |= changeField(known, &BuddyInfo::getPictureTime, &BuddyInfo::setPictureTime, photoTime);
            // Sent once, after all fields are set, and not at all for an unchanged buddy.
            if (changed) buddies->notifyModify(known);
        } else if (BuddyInfo* info = BuddyInfo::create(id, nick, kPromotionType, 0, level, help, alba, false,
                                                       "", 0, 0, static_cast<int>(photoTime), true)) {
            buddies->addBuddy(info);
        }
    }
    const Json::Value& list = jsonval::member(reply, "buddy_list");
    for (Json::ArrayIndex i = 0; list.isArray() && i < list.size(); ++i) {
        const Json::Value& e = list[i];
        const std::string id = replyval::textOf(e, "id");
        const std::string nick = replyval::textOf(e, "nick");
        const int type = replyval::intOf(e, "type"), level = replyval::intOf(e, "level");
        const int relation = replyval::intOf(e, "relation");
        // Converted before the comparison, so that the value compared is the one that would be
        // stored.
        const int64_t loginTime =
            ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(e, "login_time")));
        const bool help = positive(e, "help"), alba = positive(e, "alba"), mini = positive(e, "minigame");
        const int64_t photoTime = replyval::int64Of(e, "photo_time");
        if (BuddyInfo* known = buddies->getBuddy(id)) {
            bool changed = changeField(known, &BuddyInfo::getNickName, &BuddyInfo::setNickName, nick);
            changed |= changeField(known, &BuddyInfo::getUserType, &BuddyInfo::setUserType, type);
            changed |= changeField(known, &BuddyInfo::getLevel, &BuddyInfo::setLevel, level);
            changed |= changeField(known, &BuddyInfo::getRelationType, &BuddyInfo::setRelationType, relation);
            changed |= changeField(known, &BuddyInfo::getLoginTime, &BuddyInfo::setLoginTime, loginTime);
            changed |= changeField(known, &BuddyInfo::getIsHelp, &BuddyInfo::setIsHelp, help);
            changed |= changeField(known, &BuddyInfo::getIsAlba, &BuddyInfo::setIsAlba, alba);
            changed |= changeField(known, &BuddyInfo::getIsMini, &BuddyInfo::setIsMini, mini);
            changed |= changeField(known, &BuddyInfo::getPictureTime, &BuddyInfo::setPictureTime, photoTime);
            if (changed) buddies->notifyModify(known);
        } else if (BuddyInfo* info = BuddyInfo::create(
                       id, nick, type, relation, level, help, alba, mini, "", replyval::intOf(e, "point"),
                       static_cast<int>(loginTime), static_cast<int>(photoTime), positive(e, "visit"))) {
            buddies->addBuddy(info);
        }
    }
    // Needed even when each change was notified, because a modified record only redraws its card;
    // this pass filters, sorts and ranks again and renews the next buddy.
    updateList();
}

// ----- buttons -----

void BuddyMenuLayer::menuListItemCallback(Ref* sender) {
    playButtonSound();
    // The sender passed on is the tapped card, from which the receiver can get the buddy.
    if (_buddyItemCallback) _buddyItemCallback(sender);
}

void BuddyMenuLayer::menuSortBarCallback(Ref*) {
    playButtonSound();
    addToRunningScene(BuddySortLayer::create());
}

void BuddyMenuLayer::menuFilterBarCallback(Ref*) {
    playButtonSound();
    addToRunningScene(BuddyFilterLayer::create());
}

// Plays no sound here, unlike the sort and filter buttons.
void BuddyMenuLayer::menuAddCallback(Ref* sender) {
    if (_addCallback) _addCallback(sender);
}

void BuddyMenuLayer::menuRefreshCallback(Ref*) {
    sendDataRefreshBuddy();
}

void BuddyMenuLayer::menuRidivFriendsManagerCallback(Ref*) {
    playButtonSound();
    addToRunningScene(RidivFriendsManagerLayer::create());
}

void BuddyMenuLayer::menuShareManagerCallback(Ref*) {
    playButtonSound();
    addToRunningScene(GameCenterAdaptor::createSocialWithLinkShare());
}

void BuddyMenuLayer::menuSocialFriendsInviteCallback(Ref*) {
    playButtonSound();
    addToRunningScene(GameCenterAdaptor::createSocialFriendsInvite());
}
