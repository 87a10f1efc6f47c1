/*
 * Builds and updates the icon of a single mission, for four kinds that differ only in the
 * MissionItemKind entry they refer to. A kind's init picks the picture through createNormalSprite,
 * then the base init adds the overlays, hidden. Later changes come in through modify or the
 * setters, which only record the values and set _dirty; visit then calls refreshMissionItem to
 * choose what is shown. The event kind also runs its own countdown label, which does not depend on
 * _dirty.
 */
#include "game/ui/mission/MissionItem.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/JpQuestRecords.h"
#include "db/MissionRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/mission/Mission.h"

using namespace engine;

namespace {

// The count and the new mark are drawn over the armature; the event countdown, added at 1, lies
// under all three.
constexpr int kZArmature = 10000, kZCount = 10001, kZNew = 10002;
const char* const kStepKey = "MissionItem::step";

// The picture comes from the table row for this number. A missing row gives an empty path, which
// createNormalSprite answers with the placeholder.
std::string levelPicture(int no, const std::string&) {
    LevelMissionData* row = DataDB::getInstance()->getLevelMissionData(no);
    return row ? row->getIconFullPath() : std::string();
}
std::string eventPicture(int, const std::string& iconPath) {
    return iconPath;
}
// Always empty, so a daily mission shows its placeholder in every state. That is why its entry
// below can have freshPicture false.
std::string dailyPicture(int, const std::string&) {
    return std::string();
}
std::string jpEventPicture(int no, const std::string&) {
    JpEventQuestMainData* row = DataDB::getInstance()->getJpEventQuestMainData(no);
    return row ? row->getIconFullPath() : std::string();
}

long deviceNow() {
    return static_cast<long>(Clock::now());
}

}  // namespace

const MissionItemKind MissionItemKind::kLevel{1, "quest_icon/lmsicon_0.png", true, levelPicture};
const MissionItemKind MissionItemKind::kEvent{2, "quest_icon/emsicon_0.png", true, eventPicture};
const MissionItemKind MissionItemKind::kDaily{3, "quest_icon/dmsicon.png", false, dailyPicture};
const MissionItemKind MissionItemKind::kJpEvent{4, "quest_icon/jemsicon_0.png", true, jpEventPicture};

const char* const MissionItem::kArmatureFile = "quest_anim/icon_quest_progress.ExportJson";

// Undoes the registration made in init, with the same path. The flag keeps an item whose init
// stopped early from removing a registration it never made.
MissionItem::~MissionItem() {
    if (_armatureRegistered) {
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(
            DownFileUtils::getInstance()->getQuestPath(kArmatureFile));
    }
}

// Two failures lead to the placeholder: an empty path and a picture that does not load. A level
// mission in state 2 without a table row therefore shows "quest_icon/lmsicon_0.png".
Node* MissionItem::createNormalSprite(int no, int state, const std::string& iconPath) const {
    if (state != 0) {
        const std::string started = _kind.startedPicture(no, iconPath);
        if (!started.empty()) {
            if (Sprite* picture = Sprite::create(started)) return picture;
        }
    }
    return Sprite::create(DownFileUtils::getInstance()->getQuestPath(_kind.placeholder));
}

bool MissionItem::initKind(int no, int state, int rateNo, int rewardEnableNum, const std::string& iconPath,
                           const ccMenuCallback& callback) {
    Node* picture = createNormalSprite(no, state, iconPath);
    if (!GAME_ASSERT(picture, "mission item without a picture")) return false;
    return MissionItem::init(picture, callback, _kind.type, no, state, rateNo, rewardEnableNum);
}

bool MissionItem::init(Node* normalSprite, const ccMenuCallback& callback, int type, int no, int state,
                       int rateNo, int rewardEnableNum) {
    // This has to come first: the content size read below places every overlay.
    if (!initWithNormalSprite(normalSprite, nullptr, nullptr, callback)) return false;
    setName("missionitem_" + std::to_string(type) + "_" + std::to_string(no));
    _type = type;
    _no = no;
    _state = state;
    _rateNo = rateNo;
    _rewardEnableNum = rewardEnableNum;
    const Size size = getContentSize();

    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(
        DownFileUtils::getInstance()->getQuestPath(kArmatureFile));
    // Set before the armature is created, so the destructor removes the file info even if that
    // creation fails.
    _armatureRegistered = true;
    _armature = ArmatureEx::create("icon_quest_progress");
    if (_armature) {
        _armature->setPosition(size.width / 2, size.height / 2);
        addChild(_armature, kZArmature);
        _armature->setVisible(false);
    }
    _countLabel =
        Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"), "0/0");
    if (_countLabel) {
        _countLabel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        _countLabel->setPosition(size.width - 16, 16);
        addChild(_countLabel, kZCount);
        _countLabel->setVisible(false);
    }
    _newMark = Sprite::createWithSpriteFrameName("share_mark_new.png");
    if (_newMark) {
        _newMark->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        // Shares the count's right edge but sits 39 higher (55 against 16), so both can show at
        // once.
        _newMark->setPosition(size.width - 16, 55);
        addChild(_newMark, kZNew);
        _newMark->setVisible(false);
    }
    // Every overlay starts hidden, so the first visible draw has to run a refresh.
    _dirty = true;
    return true;
}

void MissionItem::modify(Mission* mission) {
    if (!mission) return;
    GAME_ASSERT(mission->getNo() == _no, "modify");
    setState(mission->getState());
    setRateNo(mission->getRateNo());
    setRewardEnableNum(mission->getRewardEnableNum());
}

// Only a real change drops the tutorial arrow and asks for a refresh. The picture step is outside
// that test, so for kinds with freshPicture it runs on each call, even with the same state. If no
// picture can be made, the old one stays.
void MissionItem::setState(int state) {
    if (state != _state) {
        _state = state;
        _dirty = true;
        unfocus();
    }
    if (!_kind.freshPicture) return;
    if (Node* picture = createNormalSprite(_no, _state, pictureIconPath())) setNormalImage(picture);
}

void MissionItem::setRateNo(int rateNo) {
    if (rateNo == _rateNo) return;
    _rateNo = rateNo;
    _dirty = true;
}

void MissionItem::setRewardEnableNum(int count) {
    if (count == _rewardEnableNum) return;
    _rewardEnableNum = count;
    _dirty = true;
}

// Starts from everything hidden, because the branches below only switch things on. States 0 and 4
// play "0" and state 5 shows nothing; both return early, so the new mark stays hidden there even
// if rewards wait.
void MissionItem::refreshMissionItem() {
    if (_armature) _armature->setVisible(false);
    if (_countLabel) _countLabel->setVisible(false);
    if (_newMark) _newMark->setVisible(false);
    auto play = [this](const std::string& movement) {
        if (!_armature) return;
        _armature->setVisible(true);
        _armature->animationPlay(movement, -1, -1);
    };
    if (_state == 0 || _state == 4) {
        play("0");
        return;
    }
    if (_state == 5) return;
    // A rate that is not a count names its own movement, so a _rateNo of 3 would play "3". A count
    // with 2 of 5 done shows "2/5", and a reached count plays "11" in place of the numbers.
    if (!MissionRate::isCount(_rateNo)) {
        play(std::to_string(_rateNo));
    } else if (!MissionRate::reached(_rateNo)) {
        if (_countLabel) {
            _countLabel->setString(
                fmtStr("%d/%d", MissionRate::current(_rateNo), MissionRate::target(_rateNo)));
            _countLabel->setVisible(true);
        }
    } else {
        play("11");
    }
    if (_rewardEnableNum > 0 && _newMark) _newMark->setVisible(true);
}

void MissionItem::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    // A hidden item keeps its flag and refreshes once it is visible again. The flag is cleared
    // before the call, so a setter used during the refresh can still ask for another one.
    if (isVisible() && _dirty) {
        _dirty = false;
        refreshMissionItem();
    }
    MenuItemSprite::visit(renderer, parentTransform, flags);
}

void MissionItem::effectNew() {
    setScale(0.5f);
    runAction(EaseElasticInOut::create(ScaleTo::create(0.5f, 1.0f)));
    SoundManager::getInstance()->playSoundByNo(40, false);
}

// The pointer doubles as the focus flag: a second call adds no second arrow, and unfocus must null
// it before a new one can be made.
void MissionItem::focus() {
    if (_focusArrow) return;
    _focusArrow = LevelMissionTutorialManager::createFocusArrow(this, this, 1);
    if (_focusArrow) addChild(_focusArrow);
}

void MissionItem::unfocus() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    _focusArrow = nullptr;
}

// The arrow goes before the base class runs the callback, so the callback already finds hasFocus()
// false.
void MissionItem::activate() {
    unfocus();
    MenuItemSprite::activate();
}

JpEventMissionItem* JpEventMissionItem::create(int eventNo, int no, int state, int rateNo,
                                               int rewardEnableNum, const ccMenuCallback& callback) {
    return createWithInit<JpEventMissionItem>(eventNo, no, state, rateNo, rewardEnableNum, callback);
}
bool JpEventMissionItem::init(int eventNo, int no, int state, int rateNo, int rewardEnableNum,
                              const ccMenuCallback& callback) {
    // The picture is looked up by the mission number, not the event number, and needs no icon
    // path.
    if (!initKind(no, state, rateNo, rewardEnableNum, "", callback)) return false;
    _eventNo = eventNo;
    return true;
}

EventMissionItem* EventMissionItem::create(int no, int state, int rateNo, int rewardEnableNum, int endTime,
                                           const std::string& iconPath, const ccMenuCallback& callback) {
    return createWithInit<EventMissionItem>(no, state, rateNo, rewardEnableNum, endTime, iconPath, callback);
}
bool EventMissionItem::init(int no, int state, int rateNo, int rewardEnableNum, int endTime,
                            const std::string& iconPath, const ccMenuCallback& callback) {
    // Kept for later state changes: setState fetches it through pictureIconPath when it remakes
    // the picture.
    _iconPath = iconPath;
    if (!initKind(no, state, rateNo, rewardEnableNum, iconPath, callback)) return false;
    _endTime = endTime;
    const long remaining = _endTime - deviceNow();
    _timeLabel = LabelFactory::create(6, timeStr_simple(remaining), Size::ZERO, TextHAlignment::CENTER,
                                      TextVAlignment::CENTER);
    if (_timeLabel) {
        const Size size = getContentSize();
        _timeLabel->setPosition(size.width / 2 - 30, size.height / 2 - 51);
        addChild(_timeLabel, 1);
    }
    // Without time left no timer is started, and the label keeps its first text.
    if (remaining > 0) schedule([this](float dt) { step(dt); }, 1.0f, kStepKey);
    return true;
}

// Works from the clock and not from the elapsed time passed in, so late or skipped ticks add no
// drift: with an end time of 1000 and a clock at 940 it shows 60. At zero it writes the final text
// once and stops its own timer, using the key it was scheduled with.
void EventMissionItem::step(float) {
    const long remaining = _endTime - deviceNow();
    if (remaining > 0) {
        if (_timeLabel) _timeLabel->setString(timeStr_simple(remaining));
        return;
    }
    if (_timeLabel) _timeLabel->setString(timeStr_simple(0));
    unschedule(kStepKey);
}
