// The three event bars of the own shop and their items: each adds only its filling to the events bar.
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "db/ShopRecords.h"
#include "engine/2d/Sprite.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/JpEventsBarItem.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/main/ShopEventsBarItem.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Two-phase creation of the items and bars, whose init is their own.
template <typename T, typename... Args>
T* make(Args&&... args) {
    // Gives the caller an autoreleased object, or null with the half-built one deleted.
    // Destructors therefore have to cope with an init that stopped part way, as ~JpEventsBarItem
    // does by testing its pictures for null.
    T* p = new T();
    if (!p->init(std::forward<Args>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// The edition's background with a picture file of the resource tree centred on it; a missing file
// leaves the background bare.
Node* iconOnBackground(const std::string& path) {
    Node* background = eventsbar::createBackground();
    if (!path.empty()) eventsbar::centreOn(background, Sprite::create(path));
    return background;
}

// The shop-offer icons by type; a type outside the table has none.
const char* shopEventIcon(int type) {
    static const char* const kIcons[] = {
        "shopevent_icon/icon_shopevent_cash.png",
        "shopevent_icon/icon_shopevent_happy.png",
        "shopevent_icon/icon_shopevent_package.png",
        "shopevent_icon/icon_shopevent_jpgacha.png",
        "shopevent_icon/icon_shopevent_package_jpinapp.png",
        "shopevent_icon/icon_shopevent_levelup.png",
        "shopevent_icon/icon_shopevent_package_n_levelup.png",
        "shopevent_icon/icon_shopevent_event.png",
    };
    // Types count from 1: 6 takes kIcons[5], the level-up icon, while 0 and 9 give null.
    if (type < 1 || type > static_cast<int>(sizeof(kIcons) / sizeof(kIcons[0]))) return nullptr;
    return kIcons[type - 1];
}

// The two offers that the shop managers' updates replace in the bar; the numbers must stay in step
// with the icon table above.
const int kLevelUpType = 6;
const int kPackageAndLevelUpType = 7;

}  // namespace

// ----- Bonus events -----

BonusEventsBarItem* BonusEventsBarItem::create(int type, int percent, const std::string& url, long startTime,
                                               long endTime, const ccMenuCallback& callback) {
    return make<BonusEventsBarItem>(type, percent, url, startTime, endTime, callback);
}

bool BonusEventsBarItem::init(int type, int percent, const std::string& url, long startTime, long endTime,
                              const ccMenuCallback& callback) {
    // Type 3 asks for "bonusevent_icon/icon_bonusevent_3.png". The path has to be ready before the
    // base init, which takes the finished picture.
    const std::string icon =
        DownFileUtils::getInstance()->getUiPath(fmtStr("bonusevent_icon/icon_bonusevent_%d.png", type));
    if (!EventsBarItem::init(iconOnBackground(icon), callback, endTime)) return false;
    setName("eventbar_bonus_" + std::to_string(type));
    _type = type;
    _percent = percent;
    _url = url;
    _startTime = startTime;
    _endTime = endTime;
    return true;
}

BonusEventsBar* BonusEventsBar::create(const ccMenuCallback& callback) {
    return make<BonusEventsBar>(callback);
}

bool BonusEventsBar::init(const ccMenuCallback& callback) {
    if (!EventsBar::init()) return false;
    _callback = callback;
    return true;
}

// The items are made anew on each call, so every countdown starts again from its record's end
// time. Until setList adds them to the menu, only the autorelease pool holds them. A record whose
// item can't be made is skipped.
void BonusEventsBar::setData(const std::vector<BonusEventData>& data) {
    std::vector<EventsBarItem*> items;
    for (const BonusEventData& d : data) {
        if (BonusEventsBarItem* item =
                BonusEventsBarItem::create(d.type, d.value, d.url, d.startTime, d.endTime, _callback))
            items.push_back(item);
    }
    setList(items);
}

// ----- Shop offers -----

ShopEventsBarItem* ShopEventsBarItem::create(int type, long endTime, const ccMenuCallback& callback) {
    return make<ShopEventsBarItem>(type, endTime, callback);
}

bool ShopEventsBarItem::init(int type, long endTime, const ccMenuCallback& callback) {
    // An unknown type still gives an item: the empty path leaves its background without a picture.
    const char* icon = shopEventIcon(type);
    const std::string path = icon ? DownFileUtils::getInstance()->getUiPath(icon) : std::string();
    if (!EventsBarItem::init(iconOnBackground(path), callback, endTime)) return false;
    setName("eventbar_shop_" + std::to_string(type));
    _type = type;
    _endTime = endTime;
    return true;
}

ShopEventsBar* ShopEventsBar::create(const ccMenuCallback& callback) {
    return make<ShopEventsBar>(callback);
}

ShopEventsBar::ShopEventsBar() {
    // Attached from construction, so the destructor's detach matches even when init fails and make
    // deletes the bar.
    LevelUpShopManager::getInstance()->attach(this);
    PackageAndLevelUpShopManager::getInstance()->attach(this);
}

ShopEventsBar::~ShopEventsBar() {
    if (LevelUpShopManager::hasInstance()) LevelUpShopManager::getInstance()->detach(this);
    if (PackageAndLevelUpShopManager::hasInstance())
        PackageAndLevelUpShopManager::getInstance()->detach(this);
}

bool ShopEventsBar::init(const ccMenuCallback& callback) {
    if (!EventsBar::init()) return false;
    _callback = callback;
    return true;
}

ShopEventsBarItem* ShopEventsBar::makeItem(const ShopEventData& data) const {
    return ShopEventsBarItem::create(data.type, data.endTime, _callback);
}

// A non-empty list also throws out the offers that the managers' updates put in; such a type
// remains only if the data has a record of it.
void ShopEventsBar::setData(const std::vector<ShopEventData>& data) {
    std::vector<EventsBarItem*> items;
    for (const ShopEventData& d : data) {
        if (ShopEventsBarItem* item = makeItem(d)) items.push_back(item);
    }
    setList(items);
}

void ShopEventsBar::addData(const ShopEventData& data) {
    addListItem(makeItem(data));
}

ShopEventsBarItem* ShopEventsBar::getItemByType(int type) const {
    for (int i = 0; i < getItemCount(); ++i) {
        auto* item = static_cast<ShopEventsBarItem*>(getItemAt(i));
        if (item->getType() == type) return item;
    }
    return nullptr;
}

// The offer of that type leaves and comes back at the end of the list.
void ShopEventsBar::replaceItem(int type, long endTime) {
    // A new item is needed because the countdown is set only in init. If the old offer was on
    // show, the next one takes its place and the new one waits hidden; if it was the only one, the
    // new one shows at once. The new mark isn't carried over, as each item starts with it hidden.
    if (ShopEventsBarItem* old = getItemByType(type)) removeListItem(old);
    addData(ShopEventData(type, endTime));
}

void ShopEventsBar::onLevelUpShopUpdate(int level, long levelUpTime) {
    ShopLevelUpKeepTimeData* row = DataDB::getInstance()->getShopLevelUpKeepTimeData(level);
    if (!row) return;
    const long keep = row->getKeepTimeSec();
    // The offer runs from the level-up for the row's keep time: a level-up at 10000 and 3600 s
    // give 13600. A keep time of 0 passes end time 0, which makes an offer without a countdown.
    replaceItem(kLevelUpType, keep != 0 ? levelUpTime + keep : 0);
}

void ShopEventsBar::onPackageAndLevelUpShopUpdate(bool packageEnable, bool levelUpEnable, int level,
                                                  long levelUpTime) {
    // The package case comes first and has no end time, so it wins when both are enabled, and
    // neither the level nor its row is looked at.
    if (packageEnable) {
        replaceItem(kPackageAndLevelUpType, 0);
        return;
    }
    if (!levelUpEnable) return;
    ShopPackageAndLevelUpKeepTimeData* row =
        DataDB::getInstance()->getShopPackageAndLevelUpKeepTimeData(level);
    if (!row) return;
    replaceItem(kPackageAndLevelUpType, levelUpTime + row->getKeepTimeSec());
}

void ShopEventsBar::onPackageAndLevelUpShopUpdateNewMark(bool newMark) {
    // The mark belongs to the item now in the bar: with no such offer the call does nothing, and a
    // replaced offer needs the call again to show it.
    if (ShopEventsBarItem* item = getItemByType(kPackageAndLevelUpType)) item->setNewMark(newMark);
}

// ----- Japan-edition events -----

JpEventsBarItem* JpEventsBarItem::create(int eventNo, int timeState, bool isNew,
                                         const ccMenuCallback& callback) {
    return make<JpEventsBarItem>(eventNo, timeState, isNew, callback);
}

JpEventsBarItem::~JpEventsBarItem() {
    if (_newImage) _newImage->release();
    if (_runImage) _runImage->release();
}

bool JpEventsBarItem::init(int eventNo, int timeState, bool isNew, const ccMenuCallback& callback) {
    // Only one picture is the item's normal image at a time, so the item holds a reference to
    // both; otherwise the one swapped out by setNormalImage could be freed. The destructor gives
    // the references back, also after a failed init.
    _newImage = eventsbar::createBackground();
    _newImage->retain();
    _runImage = eventsbar::createBackground();
    _runImage->retain();
    if (JpEventInfoData* info = DataDB::getInstance()->getJpEventInfoData(eventNo)) {
        if (!info->getNewMainIconFullPath().empty())
            eventsbar::centreOn(_newImage, Sprite::create(info->getNewMainIconFullPath()));
        if (!info->getRunMainIconFullPath().empty())
            eventsbar::centreOn(_runImage, Sprite::create(info->getRunMainIconFullPath()));
    }
    // End time 0 starts no countdown: the event leaves the bar when its manager reports it
    // removed.
    if (!EventsBarItem::init(_newImage, callback, 0)) return false;
    setName("eventbar_jpevent_" + std::to_string(eventNo));
    _eventNo = eventNo;
    _timeState = timeState;
    _isNew = isNew;
    // Needed once the fields are set, as the base init was given the new picture whatever the
    // state.
    refresh();
    return true;
}

void JpEventsBarItem::refresh() {
    // State 2 is the only one where the new flag decides. A state not listed, such as 1, keeps the
    // picture already set.
    switch (_timeState) {
        case 0:
            setNormalImage(_newImage);
            break;
        case 2:
            setNormalImage(_isNew ? _newImage : _runImage);
            break;
        case 3:
        case 4:
            setNormalImage(_runImage);
            break;
        default:
            break;
    }
}

void JpEventsBarItem::setTimeState(int timeState) {
    if (timeState == _timeState) return;
    _timeState = timeState;
    refresh();
}

void JpEventsBarItem::setNew(bool isNew) {
    if (isNew == _isNew) return;
    _isNew = isNew;
    refresh();
}

JpEventsBar* JpEventsBar::create(const ccMenuCallback& callback) {
    return make<JpEventsBar>(callback);
}

JpEventsBar::JpEventsBar() {
    JpEventManager::getInstance()->attach(this);
}

JpEventsBar::~JpEventsBar() {
    if (JpEventManager::hasInstance()) JpEventManager::getInstance()->detach(this);
}

bool JpEventsBar::init(const ccMenuCallback& callback) {
    if (!EventsBar::init()) return false;
    _callback = callback;
    return true;
}

// Searches by tag, which onJpEventUpdate sets to the event number before an item goes into either
// list.
JpEventsBarItem* JpEventsBar::waitingItem(int eventNo) const {
    for (JpEventsBarItem* item : _waiting) {
        if (item->getTag() == eventNo) return item;
    }
    return nullptr;
}

// Keeps an event's item in one of two places: _waiting while its time state is 0, the bar
// afterwards. Once in the bar it isn't put back into _waiting, even if its state returns to 0. The
// three arguments are handled independently, and null ones are skipped.
void JpEventsBar::onJpEventUpdate(JpEvent* added, JpEvent* removed, JpEvent* modified) {
    if (added) {
        if (JpEventsBarItem* item = JpEventsBarItem::create(added->getNo(), added->getTimeState(),
                                                            added->getIsNew(), _callback)) {
            item->setTag(added->getNo());
            if (added->getTimeState() != 0) {
                addListItem(item);
            } else {
                _waiting.pushBack(item);
            }
        }
    }
    if (removed) {
        if (JpEventsBarItem* item = waitingItem(removed->getNo())) _waiting.eraseObject(item);
        if (EventsBarItem* item = getListItemByTag(removed->getNo())) removeListItem(item);
    }
    if (modified) {
        auto* item = static_cast<JpEventsBarItem*>(getListItemByTag(modified->getNo()));
        // Only an event leaving state 0 moves. One still waiting gets no update here, since its
        // state and new flag are brought up to date when it moves.
        if (!item && modified->getTimeState() != 0) {
            if (JpEventsBarItem* waiting = waitingItem(modified->getNo())) {
                // Held across the move from the waiting list into the bar.
                Vector<JpEventsBarItem*> hold;
                hold.pushBack(waiting);
                _waiting.eraseObject(waiting);
                addListItem(waiting);
                item = waiting;
            }
        }
        if (item) {
            // Runs for a moved item too, which was made in state 0 and still shows the new
            // picture.
            item->setTimeState(modified->getTimeState());
            item->setNew(modified->getIsNew());
        }
    }
}
