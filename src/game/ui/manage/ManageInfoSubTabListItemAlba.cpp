/*
 * Lays out one part-timer row of the management window. The base init does the shared work: it
 * looks up the buddy, the object and the costume by number and turns them into a user bar, icons,
 * a time line and three reward lines. The Send kind adds a cancel button that reports to its
 * creator's callback; the Recv kind is the base row with no button. The lookups may find nothing,
 * and the row is then built with blanks and zeros instead of failing.
 */
#include "game/ui/manage/ManageInfoSubTabListItemAlba.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/UserInfo.h"
#include "db/CharacterRecords.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "db/ObjectRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/object/ObjectMenuCheck.h"

using namespace engine;

namespace {

constexpr int kWaiting = 2;
constexpr int kWorking = 3;
// Reads the same in the row as kWorking, but doesn't hide the cancel button of a sent row.
constexpr int kWorkingToo = 4;
constexpr float kIconSize = 186;

// Anchored at the middle of its left edge, so the text starts at the given x whatever its length.
// The label is returned so that the caller can colour or keep it.
Label* leftLabel(Node* parent, int style, const std::string& text, const Vec2& at) {
    Label* l = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    l->setAnchorPoint(Vec2(0, 0.5f));
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// An empty path or a picture that can't be loaded leaves the place empty.
void addIcon(Node* parent, const std::string& path, const Vec2& at) {
    if (path.empty()) return;
    if (Sprite* icon = Sprite::create(path)) {
        FitNode(icon, Size(kIconSize, kIconSize));
        icon->setPosition(at);
        parent->addChild(icon);
    }
}

// The base plus its bonus share, in 32-bit integers.
int withRate(int base, int rate) {
    // Base 200 at rate 15 gives 200 * 15 / 100 = 30, plus 200 = 230. Multiplying first matters: 15
    // / 100 alone would be 0. The share is rounded down, so base 7 at rate 10 stays 7, and a rate
    // of 0 leaves the base as it is. The product of base and rate must fit an int.
    return base * rate / 100 + base;
}

}  // namespace

// Static, so a list can size its cells before any row exists. A window 1920 wide gives rows 1706
// wide.
Size ManageInfoSubTabListItemAlba::rowSize() {
    return Size(Director::getInstance()->getWinSize().width - 214, kHeight);
}

// The worker is known by the costume: its number is kept as _employeeNo and its time as
// _employeeEndTime, apart from _endTime, which is the end of the job and the one counted down
// here. Only a failing Node::init makes this return false.
bool ManageInfoSubTabListItemAlba::init(const std::string& buddyId, const std::string& nickName, int level,
                                        int albaKind, int state, int objNo, int costume, int64_t costumeTime,
                                        int64_t endTime) {
    if (!Node::init()) return false;
    _buddyId = buddyId;
    _albaKind = albaKind;
    _employeeNo = costume;
    _employeeEndTime = costumeTime;
    _state = state;
    _endTime = endTime;
    const Size size = rowSize();
    const float w = size.width, h = size.height;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("manageinfo_alba_listtable.png");
    // The second try makes sure there is a background, as the next lines use it without a test.
    if (!back) back = Scale9Sprite::createOrPlaceholder("manageinfo_alba_listtable.png");
    back->setContentSize(size);
    back->setAnchorPoint(Vec2::ZERO);
    addChild(back);

    // These values stand when the user isn't among the buddies.
    int userType = 1, relation = 2;
    if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(buddyId)) {
        userType = buddy->getUserType();
        relation = buddy->getRelationType();
    }
    if (UserBar* bar = UserBar::create(UserInfo(buddyId, nickName, userType, relation, level),
                                       [this](Ref* sender) { menuBuddyCallback(sender); })) {
        // Scaled to leave 16 free above and below, the same as the margin on its left.
        FitNodeByHeight(bar, h - 32);
        bar->setAnchorPoint(Vec2(0, 0.5f));
        bar->setPosition(Vec2(16, h / 2));
        addChild(bar);
        _userBar = bar;
    }

    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objNo);
    // The name and base rewards hang on the object's property record, reached only through the
    // object. An unknown objNo therefore leaves both pointers null, which gives no object icon, an
    // empty name and base rewards of 0.
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    CostumeData* wear = db->getCostumeData(costume);
    if (Sprite* table = Sprite::createWithSpriteFrameName("manageinfo_alba_icontable.png")) {
        table->setPosition(Vec2(374, h / 2));
        addChild(table);
    }
    if (object) addIcon(this, object->getIconFullPath(), Vec2(374, h / 2));
    _nameLabel = leftLabel(this, 48, property ? property->getName() : std::string(), Vec2(504, h / 2 + 32));

    // The difference is taken in 64 bits and floored at 0: an end of 1000 gives 60 at 940, and 0
    // at 1000 or later, so an overdue job never shows a negative time.
    const int64_t left = endTime - static_cast<int64_t>(Clock::now());
    const long remaining = left < 1 ? 0 : static_cast<long>(left);
    std::string stateText;
    // A state other than these three leaves the text empty, and the line then shows the time
    // alone.
    if (state == kWaiting) stateText = fmtStr("- %s", DownDic::getInstance()->get("accept_waiting"));
    if (state == kWorking || state == kWorkingToo)
        stateText = fmtStr("- %s", DownDic::getInstance()->get("alba_ing"));
    _timeLabel = leftLabel(this, 49, fmtStr("%s %s", timeStr(remaining).c_str(), stateText.c_str()),
                           Vec2(504, h / 2 - 32));
    _timeLabel->setColor(Color3B::WHITE);

    if (wear) addIcon(this, wear->getIconFullPath(), Vec2(w - 673, h / 2));

    struct Line {
        const char* key;
        const char* icon;
        int base;
        int rate;
    };
    // Two lines for the part-time job and one for cooking, each pairing a base from the object
    // with a bonus rate from the costume. Without a costume the rate is 0 and the plain base is
    // shown; without a property the line reads "+ 0".
    const Line lines[] = {
        {"alba", "ui_icon/icon_ui_xp.png", property ? property->getAlbaRewardXp() : 0,
         wear ? wear->getAlbaXpRate() : 0},
        {"alba", "ui_icon/icon_ui_gold.png", property ? property->getAlbaRewardGold() : 0,
         wear ? wear->getAlbaGoldRate() : 0},
        {"cook", "ui_icon/icon_ui_xp.png", property ? property->getFoodProduceRewardXp() : 0,
         wear ? wear->getFoodHarvestXpRate() : 0},
    };
    for (int i = 0; i < 3; ++i) {
        // The lines are centred on the row: 38 above the middle, on it, and 38 below.
        const float y = h / 2 + 38 - 38 * static_cast<float>(i);
        leftLabel(this, 8, DownDic::getInstance()->get(lines[i].key), Vec2(w - 559, y))
            ->setColor(Color3B::WHITE);
        if (Sprite* icon = Sprite::create(DownFileUtils::getInstance()->getUiPath(lines[i].icon))) {
            icon->setScale(0.3f);
            icon->setPosition(Vec2(w - 471, y));
            addChild(icon);
        }
        // Base 1200 at rate 50 gives 600 + 1200 and reads "+ 1,800". The text is also kept in
        // _rewardTexts, in line order.
        _rewardTexts[i] = fmtStr("+ %s", commifyStr(withRate(lines[i].base, lines[i].rate)).c_str());
        leftLabel(this, 8, _rewardTexts[i], Vec2(w - 424, y))->setColor(Color3B::WHITE);
    }
    return true;
}

// The profile is added to the running scene, not to the row, so it doesn't go away with the row.
void ManageInfoSubTabListItemAlba::menuBuddyCallback(Ref*) {
    objmenu::addToRunningScene(GameCenterAdaptor::createMiniProfile(_buddyId, nullptr));
}

// ---- the two kinds ----

ManageInfoSubTabListItemAlbaSend* ManageInfoSubTabListItemAlbaSend::create(
    const std::string& buddyId, const std::string& nickName, int level, int albaKind, int state, int objNo,
    int costume, int64_t costumeTime, int64_t endTime, const ccMenuCallback& cancelCallback) {
    return createWithInit<ManageInfoSubTabListItemAlbaSend>(buddyId, nickName, level, albaKind, state, objNo,
                                                            costume, costumeTime, endTime, cancelCallback);
}

bool ManageInfoSubTabListItemAlbaSend::init(const std::string& buddyId, const std::string& nickName,
                                            int level, int albaKind, int state, int objNo, int costume,
                                            int64_t costumeTime, int64_t endTime,
                                            const ccMenuCallback& cancelCallback) {
    // The shared part comes first; if it fails, no button is made and the callback isn't stored.
    if (!ManageInfoSubTabListItemAlba::init(buddyId, nickName, level, albaKind, state, objNo, costume,
                                            costumeTime, endTime))
        return false;
    _cancelCallback = cancelCallback;
    const Size size = rowSize();
    _cancelButton =
        SpriteMenuItem("manageinfo_alba_btn_albacancel", [this](Ref* sender) { menuCancelCallback(sender); });
    // A row whose button can't be made is still valid, just without a way to cancel.
    if (_cancelButton) {
        _cancelButton->setAnchorPoint(Vec2(1, 0.5f));
        _cancelButton->setPosition(Vec2(size.width - 30, size.height / 2));
        Menu* menu = Menu::createWithItem(_cancelButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        // A working part-timer with time left cannot be called back from here.
        _cancelButton->setVisible(!(state == kWorking && endTime - static_cast<int64_t>(Clock::now()) > 0));
    }
    return true;
}

// The callback gets the row as its sender, not the button, so the receiver can tell which
// part-timer is meant. Without a callback a tap does nothing.
void ManageInfoSubTabListItemAlbaSend::menuCancelCallback(Ref*) {
    if (_cancelCallback) _cancelCallback(this);
}

// Calls the base init by its qualified name and passes -1 as albaKind, since the caller supplies
// none for a received row. Until autorelease the row belongs to this function, so a failed init
// has to delete it; afterwards the caller must add or retain the row to keep it.
ManageInfoSubTabListItemAlbaRecv* ManageInfoSubTabListItemAlbaRecv::create(const std::string& buddyId,
                                                                           const std::string& nickName,
                                                                           int level, int state, int objNo,
                                                                           int costume, int64_t costumeTime,
                                                                           int64_t endTime) {
    auto* row = new ManageInfoSubTabListItemAlbaRecv();
    if (!row->ManageInfoSubTabListItemAlba::init(buddyId, nickName, level, -1, state, objNo, costume,
                                                 costumeTime, endTime)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}
