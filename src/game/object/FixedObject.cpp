/*
 * Runs one object of an area: its armature, placement, timers, balloons, effects and the gauge of
 * a network request. init loads the data rows and the armature; setArea must follow before the
 * object enters the scene, as it supplies the layers. setState and setSubState choose the movement
 * through refreshAnim. Balloons share one sorted list whose front entry is shown, and setPosition
 * brings along the nodes that live in other layers. A request begins in startProgressBar, and
 * timed steps then look for the reply that setRecvData stores.
 */
#include "game/object/FixedObject.h"

#include <algorithm>

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/MyUtil.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Types.h"
#include "engine/device/Device.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "game/area/Area.h"
#include "game/area/FixedObjectDelegate.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenu.h"
#include "game/object/ObjectMotion.h"
#include "game/object/ObjectPlaceArea.h"
#include "game/ui/ObjectProgress.h"

using namespace engine;

namespace {

// Keys of the scheduled steps; a step can be unscheduled only under the key it was scheduled with.
const char* const kRecvStep = "FixedObject::netRecvStep";
const char* const kWaitStep = "FixedObject::netWaitStep";
const char* const kCancelStep = "FixedObject::netCancelStep";
const char* const kFogFile = "effect_anim/object-place2.ExportJson";
const char* const kEnchantFile = "effect_anim/obj_enchant.ExportJson";

std::string uiPath(const char* name) {
    return DownFileUtils::getInstance()->getUiPath(name);
}

// A point of `from`'s content space in the space of `to`.
Vec2 convertBetween(Node* from, const Vec2& p, Node* to) {
    return to->convertToNodeSpace(from->convertToWorldSpace(p));
}

}  // namespace

FixedObject* FixedObject::create(int objectNo, int gameType, bool isFromStorage, long endTime) {
    return make<FixedObject>(objectNo, gameType, isFromStorage, endTime);
}

// Builds an object from plain values, without data rows or an armature; refreshAnim, playSound and
// playTouchAnim then return without doing anything.
FixedObject* FixedObject::create(int no, int type, int fixedType, int width, int height, bool collision) {
    auto* o = new FixedObject();
    o->TouchObject::init(kFixedObject);
    o->_no = no;
    o->_type = type;
    o->_fixedType = fixedType;
    o->_width = width;
    o->_height = height;
    o->_collision = collision;
    o->_direction = 0;
    o->_objectSize = Size(static_cast<float>(width), static_cast<float>(height));
    o->autorelease();
    return o;
}

FixedObject::~FixedObject() {
    if (_currBalloon && _currBalloon->getParent()) _currBalloon->removeFromParent();
    // Balances the retain addBalloon made for each entry. The shown balloon was taken off first
    // because its layer is no child of this object and would keep it on screen.
    for (Node* b : _balloons) b->release();
    _balloons.clear();
    if (_holeSprite) {
        _holeSprite->removeFromParent();
        _holeSprite->release();
    }
    removeFog();
    // The armature, with the enchant effect inside it, goes before the file info it was built from
    // is given back.
    if (_armature) {
        removeChild(_armature);
        _armature = nullptr;
    }
    // init can fail before either file is registered; the flags keep each remove call paired with
    // an add.
    if (_enchantRegistered)
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(uiPath(kEnchantFile));
    if (_armatureRegistered)
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(_armatureFilePath);
}

// Returns false when the object row, the property row or the armature is missing.
bool FixedObject::init(int objectNo, int gameType, bool isFromStorage, long) {
    if (!TouchObject::init(kFixedObject)) return false;
    DataDB* db = DataDB::getInstance();
    _data = db->getObjectData(objectNo);
    if (!_data) return false;
    _propertyData = db->getObjectPropertyData(_data->getPropertyNo());
    if (!_propertyData) return false;
    const ObjectPropertyData* p = _propertyData;
    _no = _data->getNo();
    _propertyNo = p->getNo();
    _type = p->getType();
    _fixedType = p->getFixedType();
    _groupNo = p->getGroupNo();
    _width = p->getWidth();
    _height = p->getHeight();
    _directionNum = p->getDirectionNum();
    _directionImageNum = p->getDirectionImageNum();
    _collision = p->getIsCollision();
    _values.purify = p->getPurify();
    _values.popularity = p->getPopularity();
    _values.abilityType = p->getAbilityType();
    _values.abilityValue = p->getAbilityValue();
    _values.functionType = p->getFunctionType();
    // The enchant row is looked up by object number, the touch reward row by property number;
    // other function types load neither.
    if (_values.functionType == 1 || _values.functionType == 2)
        _enchantData = db->getObjectEnchantData(objectNo);
    else if (_values.functionType == 3)
        _touchRewardData = db->getObjectTouchRewardData(_propertyNo);
    _objectSize = Size(static_cast<float>(_width), static_cast<float>(_height));
    _gameType = gameType;
    _fromStorage = isFromStorage;
    // An object that must be installed starts unbuilt in state 0, any other starts built in state
    // 1.
    _state = p->getIsInstallRequired() ? 0 : 1;

    _armatureFilePath = _data->getImageFullPath();
    // The file is registered before create, which finds the armature by name. The flag is set
    // before create can fail, so the destructor undoes the registration in that case too.
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(_armatureFilePath);
    _armatureRegistered = true;
    _armature = ArmatureEx::create(armatureNameOf(_armatureFilePath));
    if (!_armature) return false;
    // This node takes over the armature's anchor and size, and the armature is centred inside it.
    // The first anchor is kept because refreshAnim derives the mirrored one from it.
    _armatureAnchorPoint = _armature->getAnchorPoint();
    setAnchorPoint(_armatureAnchorPoint);
    setContentSize(_armature->getContentSize());
    _armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    _armature->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    _armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* a, MovementEventType t, const std::string& n) { onAnimationEvent(a, t, n); });
    _armature->animationPlayWithIndex(0);
    addChild(_armature);

    if (_enchantData && _enchantData->getLevel() > 0) {
        // The effect needs a level above 0 and a bone called enchant, whose data gives its
        // position and depth. The level chooses the movement: level 3 plays rank3.
        if (Bone* bone = _armature->getBone("enchant")) {
            ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(uiPath(kEnchantFile));
            _enchantRegistered = true;
            if (Armature* effect = Armature::create("obj_enchant")) {
                const BoneData* d = bone->getBoneData();
                effect->setPosition(Vec2(d->x, d->y));
                effect->getAnimation()->play(fmtStr("rank%d", _enchantData->getLevel()));
                _armature->addChild(effect, d->zOrder);
            }
        }
    }

    const Size c = getContentSize();
    const float ox = static_cast<float>(p->getBalloonOffsetX());
    const float oy = static_cast<float>(p->getBalloonOffsetY());
    // The balloon point is the top middle shifted by the row's offsets: a 200 by 150 object with
    // offsets 10 and -20 gives (110, 130). The menu point takes only the horizontal offset and
    // lies at half the height, here (110, 75).
    _balloonPosition = Vec2(c.width / 2 + ox, c.height + oy);
    _menuPosition = Vec2(c.width / 2 + ox, c.height / 2);
    return true;
}

bool FixedObject::isTile() const {
    return _fixedType == 1 || _fixedType == 2 || _fixedType == 5 || _fixedType == 7 || _fixedType == 9 ||
           _fixedType == 11;
}

// --- placement ---

void FixedObject::setArea(Area* area) {
    GAME_ASSERT(area, "setArea");
    _area = area;
    if (!area) return;
    _balloonLayer = isOuter() ? area->getBalloonLayerOuter() : area->getBalloonLayerInner();
    _progressLayer = isOuter() ? area->getProgressLayerOuter() : area->getProgressLayerInner();
    const bool walled = _type == 77 || _type == 81 || _type == 82;
    // The hole picture comes from the frame shown by the bone called hole. It is built once and
    // retained, because it leaves the stencil in onExit and comes back in onEnter.
    if (walled && !_holeSprite && _armature) {
        if (Bone* bone = _armature->getBone("hole")) {
            const std::string frame = bone->getDisplayName();
            _holeSprite = frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
            if (_holeSprite) {
                _holeSprite->retain();
                _holePosition = Vec2(bone->getBoneData()->x, bone->getBoneData()->y);
            }
        }
    }
    // Chosen again on each call, so the hole goes to the stencil of the area given last; onEnter
    // does the adding.
    if (_holeSprite)
        _holesStencil =
            _type == 77 ? area->getInnerWallObjectHolesStencil() : area->getOuterWallObjectHolesStencil();
}

// Packs area and tile into one number: area 3 with tile (12, 7) gives 30000 + 1200 + 7 = 31207.
// Numbers stay distinct only while both tile coordinates are below 100. Without an area the area
// part is 0.
int FixedObject::getLocalPushId() const {
    const float areaNo = _area ? static_cast<float>(_area->getNo()) : 0.0f;
    return static_cast<int>(areaNo * 10000.0f + _tile.x * 100.0f + _tile.y);
}

// The same formula on the tile kept by backupForEdit, which gives the number the object had before
// it was moved.
int FixedObject::getPrevLocalPushId() const {
    const float areaNo = _area ? static_cast<float>(_area->getNo()) : 0.0f;
    return static_cast<int>(areaNo * 10000.0f + _prevTile.x * 100.0f + _prevTile.y);
}

// Directions 2 and 3 swap the sides, so a 2 by 3 object measures 3 by 2; a value outside 0 to 3
// keeps the size it had.
void FixedObject::setDirection(int direction) {
    _direction = direction;
    if (direction == 0 || direction == 1)
        _objectSize = Size(static_cast<float>(_width), static_cast<float>(_height));
    else if (direction == 2 || direction == 3)
        _objectSize = Size(static_cast<float>(_height), static_cast<float>(_width));
    refreshAnim();
    // The markers are refreshed by an action, so on a later step of the node, when the caller has
    // finished its other changes.
    runAction(CallFunc::create([this] { refreshPlaceArea(); }));
}

void FixedObject::rotate() {
    // -1 means no turn. Two-way objects alternate between 1 and 3; four-way ones go 0, 2, 1, 3 and
    // back to 0. With any other direction count nothing happens.
    int next = -1;
    if (_directionNum == 2) {
        if (_direction == 1) next = 3;
        if (_direction == 3) next = 1;
    } else if (_directionNum == 4) {
        static const int four[4] = {2, 3, 1, 0};
        if (_direction >= 0 && _direction <= 3) next = four[_direction];
    }
    if (next >= 0) setDirection(next);
}

// The snapshot that restoreFromEdit puts back and isModifiedByEdit compares with, so it has to be
// taken before the first change of an edit.
void FixedObject::backupForEdit() {
    _prevTile = _tile;
    _prevTileNet = _tileNet;
    _prevPosition = getPosition();
    _prevDirection = _direction;
}

void FixedObject::restoreFromEdit() {
    setTileCoord(_prevTile);
    setTileCoordNet(_prevTileNet);
    setPosition(_prevPosition);
    // Goes through the setter so that size, movement and markers return along with the direction.
    setDirection(_prevDirection);
}

// The server tile follows the tile, so only the tile and the direction are compared.
bool FixedObject::isModifiedByEdit() const {
    return _tile != _prevTile || _direction != _prevDirection;
}

void FixedObject::setRunEnabled(bool e) {
    _runEnabled = e;
    ObjectMenu::colourRun(this, e);
}

void FixedObject::setBuyEnabled(bool e) {
    // Recolours only on a change, while setRunEnabled recolours on each call.
    if (e == _buyEnabled) return;
    _buyEnabled = e;
    ObjectMenu::colourBuy(this, e);
}

void FixedObject::showInsertMenu(int networking, bool focusOk, bool focusCancel) {
    // _menu is 1 for the insert menu, 2 for the edit menu and 0 for none. It and the flags are set
    // before ObjectMenu is called, since that receives the object itself.
    _menu = 1;
    _menuNetworking = networking;
    _focusOk = focusOk;
    _focusCancel = focusCancel;
    ObjectMenu::showInsertMenu(this, networking, focusOk, focusCancel);
}

void FixedObject::showEditMenu(int networking) {
    _menu = 2;
    _menuNetworking = networking;
    ObjectMenu::showEditMenu(this, networking);
}

void FixedObject::hideInsertMenu() {
    _menu = 0;
    ObjectMenu::hideMenu(this);
}

void FixedObject::hideEditMenu() {
    hideInsertMenu();
}

void FixedObject::menuCallback(Node* sender) {
    ObjectMenu::menuCallback(this, sender);
}

void FixedObject::sellCallback(Node* sender) {
    (void)sender;
    ObjectMenu::sellCallback(this);
}

void FixedObject::storeAllCallback(Node* sender) {
    (void)sender;
    ObjectMenu::storeAllCallback(this);
}

// --- markers ---

void FixedObject::showFlat() {
    ObjectPlaceArea::of(this)->showFlat();
}

void FixedObject::hideFlat() {
    ObjectPlaceArea::of(this)->hideFlat();
}

void FixedObject::showPlaceArea() {
    ObjectPlaceArea::of(this)->showPlaceArea();
}

// The holder is made only when markers are first shown.
void FixedObject::hidePlaceArea() {
    if (ObjectPlaceArea* p = ObjectPlaceArea::find(this)) p->hidePlaceArea();
}

void FixedObject::refreshPlaceArea() {
    if (ObjectPlaceArea* p = ObjectPlaceArea::find(this)) p->refreshPlaceArea();
}

bool FixedObject::isPlaceAreaShown() const {
    const ObjectPlaceArea* p = ObjectPlaceArea::find(this);
    return p && p->isPlaceAreaShown();
}

// --- state and timers ---

void FixedObject::setState(int state) {
    _state = state;
    // Every state change resets the sub-state, so a caller that wants one must call setSubState
    // afterwards.
    _subState = 0;
    refreshAnim();
    // Only function type 3 carries a touch reward balloon. The old one leaves first, and a new one
    // comes only in state 3 with game type 1 and a reward row, so setting state 3 again replaces
    // the balloon.
    if (getFunctionType() != 3) return;
    if (_touchRewardBalloon) {
        removeBalloonWithAnim(_touchRewardBalloon);
        _touchRewardBalloon = nullptr;
    }
    if (state == 3 && _gameType == 1 && _touchRewardData) {
        _touchRewardBalloon = createTouchRewardBalloon(_touchRewardData->getIconFullPath());
        if (_touchRewardBalloon) addBalloon(_touchRewardBalloon, kTagTouchReward);
    }
}

void FixedObject::setSubState(int subState) {
    _subState = subState;
    refreshAnim();
}

void FixedObject::setBuildCompleted(bool b) {
    // Skipped when nothing changes, because setState would also reset the sub-state.
    if (b != isBuildCompleted()) setState(b ? 1 : 0);
}

// Remaining times are worked out from the absolute end times, not counted down, so late or skipped
// calls cause no drift. An end of 1000 leaves 60 at 940 and is held at 0 from 1000 on.
void FixedObject::process(long now) {
    _processedAt = now;
    const int64_t t = static_cast<int64_t>(now);
    if (_endTime >= 1) {
        _remainTime = std::max<int64_t>(0, _endTime - t);
        if (_remainTime == 0) setTimeOver(true);
    }
    // Tests the remaining time, not the end time: once it reaches 0 this block stays shut until
    // the next production, so state 3 is set here once.
    if (_produceRemainTime >= 1) {
        _produceRemainTime = std::max<int64_t>(0, _produceEndTime - t);
        if (_produceRemainTime == 0 && getFunctionType() == 3) setState(3);
    }
}

void FixedObject::setEndTime(int64_t endTime) {
    // Only an object whose property row has a day limit takes an end time; for others a positive
    // value is reported and dropped. On a limited object an end time of 0 counts as already over.
    if (_propertyData && _propertyData->getLimitDays() > 0) {
        _endTime = endTime;
        const int64_t now = static_cast<int64_t>(Clock::now());
        _remainTime = endTime > now ? endTime - now : 0;
        setTimeOver(_remainTime == 0);
        setTimeOverLogin(_remainTime == 0);
        return;
    }
    if (endTime > 0)
        Device::messageBox(fmtStr("%d object can't set endTime %ld", _no, static_cast<long>(endTime)).c_str(),
                           "");
}

void FixedObject::setTimeOver(bool over) {
    // process calls this again on each run after the time is up; returning here keeps the balloon
    // from being rebuilt.
    if (over == _timeOver) return;
    _timeOver = over;
    removeBalloonByTag(kTagTimeOver);
    if (!over || _gameType != 1) return;
    Node* balloon = createTimeOverBalloon();
    if (!balloon) return;
    // In the Global edition the balloon is listed but hidden, so it still takes its place by tag;
    // containsTouch ignores a hidden front balloon.
    if (edition::is(edition::Global)) balloon->setVisible(false);
    addBalloon(balloon, kTagTimeOver);
}

void FixedObject::setTouchProduce(long produceEndTime) {
    const int64_t now = static_cast<int64_t>(Clock::now());
    _produceEndTime = produceEndTime;
    // May be negative: an end of 1000 at 1010 stores -10 and goes straight to state 3. process
    // then leaves it alone, as it acts only on 1 or more.
    _produceRemainTime = _produceEndTime - now;
    setState(now >= _produceEndTime ? 3 : 2);
}

// --- presentation ---

void FixedObject::refreshAnim() {
    if (!_armature) return;
    const ObjectMotion m =
        objectMotion(_state, _subState, getFunctionType(), _directionNum, _directionImageNum, _direction);
    GAME_ASSERT(m.known, "refreshAnim");
    // A movement already playing goes on: only a new name restarts.
    if (m.name != _armature->getAnimation()->getCurrentMovementID()) _armature->animationPlay(m.name);
    // Such a motion leaves the picture, the anchor and the hole as the last motion set them.
    if (m.keepsMirror) return;
    _armature->setFlippedX(m.mirrored);
    // The flip turns the picture about its own middle, so the anchor is reflected too, 0.3
    // becoming 0.7, and the object keeps standing on the same spot.
    setAnchorPoint(m.mirrored ? Vec2(1 - _armatureAnchorPoint.x, _armatureAnchorPoint.y)
                              : _armatureAnchorPoint);
    if (_holeSprite) _holeSprite->setScaleX(m.mirrored ? -1.0f : 1.0f);
}

void FixedObject::playTouchAnim() {
    if (_armature && _propertyData && _propertyData->getIsTouchAnim()) _armature->animationPlay("touch");
}

void FixedObject::playSound() {
    if (!_data) return;
    const std::string& path = _data->getSoundFullPath();
    if (!path.empty()) SoundManager::getInstance()->playSound(path.c_str(), false);
}

void FixedObject::onAnimationEvent(Armature*, MovementEventType type, const std::string& name) {
    // The movement started by playTouchAnim hands over to ready when it completes; the ends of
    // other movements are ignored.
    if (type == MovementEventType::COMPLETE && name == "touch" && _armature)
        _armature->animationPlay("ready");
}

// A number of 0 or below skips its half: (0, 19) plays only the sound, (304, 0) only the particle.
void FixedObject::playEffect(int particleNo, int soundNo) {
    if (particleNo > 0) {
        if (ParticleSystemQuad* particle = ParticleFactory::create(particleNo)) {
            particle->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
            addChild(particle);
        }
    }
    if (soundNo > 0) SoundManager::getInstance()->playSoundByNo(soundNo, false);
}

void FixedObject::effectBuy() {
    _effects += 'b';
    if (_data) playEffect(_data->getBuyParticleNo(), _data->getBuySoundNo());
}

void FixedObject::effectSelect() {
    _effects += 's';
    playEffect(200, 19);
}

void FixedObject::effectPlace() {
    _effects += 'p';
    effectFog();
    playEffect(0, 19);
}

void FixedObject::effectBuildComplete() {
    effectFog();
    playEffect(0, 19);
}

void FixedObject::effectKeep() {
    playEffect(202, 19);
}
void FixedObject::effectSell() {
    playEffect(201, 19);
}
void FixedObject::effectUseRuby() {
    playEffect(103, 37);
}
void FixedObject::effectCostumeEquip() {
    playEffect(503, 37);
}
void FixedObject::effectHarvest() {
    playEffect(304, 0);
}
void FixedObject::effectUpgrade() {
    playEffect(503, 37);
}

void FixedObject::effectFog() {
    // The dust becomes a child of the parent, not of this object, so without a parent there is
    // nowhere to show it.
    Node* parent = getParent();
    if (!parent) return;
    // At most one dust effect exists at a time; the old one gives back its file registration
    // before the new one adds its own.
    removeFog();
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(uiPath(kFogFile));
    _fog = Armature::create("object-place2");
    if (!_fog) {
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(uiPath(kFogFile));
        return;
    }
    // This retain keeps _fog valid whatever the parent does, until the animation's end or
    // removeFog gives it up.
    _fog->retain();
    const Vec2 anchor(getAnchorPointInPoints());
    _fog->setPosition(convertBetween(this, anchor, parent));
    _fog->getAnimation()->playWithIndex(0);
    _fog->getAnimation()->setMovementEventCallFunc(
        [this](Armature* a, MovementEventType t, const std::string& n) {
            onEffectFogAnimationEvent(a, t, n);
        });
    parent->addChild(_fog);
}

void FixedObject::onEffectFogAnimationEvent(Armature* armature, MovementEventType type, const std::string&) {
    // Any event other than START ends the dust. The pointer test ignores an armature that is no
    // longer the current one.
    if (armature != _fog || type == MovementEventType::START) return;
    // The dust may be inside its own update: it is freed when the frame's pool drains.
    _fog->autorelease();
    _fog->getAnimation()->setMovementEventCallFunc(nullptr);
    _fog->removeFromParent();
    _fog = nullptr;
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(uiPath(kFogFile));
}

void FixedObject::removeFog() {
    if (!_fog) return;
    // Its parent may be detaching this object right now: the dust hides and leaves on its next step.
    _fog->getAnimation()->setMovementEventCallFunc(nullptr);
    _fog->setVisible(false);
    _fog->runAction(RemoveSelf::create());
    // While the parent still holds the node, this release does not free it; that happens after
    // RemoveSelf has run.
    _fog->release();
    _fog = nullptr;
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(uiPath(kFogFile));
}

// --- balloons ---

void FixedObject::showBalloon(Node* balloon) {
    Node* layer = balloon->getTag() == kTagProgress ? _progressLayer : _balloonLayer;
    balloon->setScale(_area ? _area->getReverseScale() : 1.0f);
    balloon->setAnchorPoint(Vec2(0.5f, 0.0f));
    // The balloon becomes current even when there is no layer; it then has no parent, and
    // followPosition passes over it.
    _currBalloon = balloon;
    if (!layer) return;
    balloon->setPosition(convertBetween(this, _balloonPosition, layer));
    layer->addChild(balloon, getLocalZOrder());
}

void FixedObject::addBalloon(Node* balloon, int tag) {
    if (!balloon) return;
    balloon->setTag(tag);
    // One retain for each list entry, given back in takeOutBalloon or the destructor, so a balloon
    // survives off its layer while another is shown.
    balloon->retain();
    _balloons.push_back(balloon);
    // Highest tag first. The sort is stable, so among equal tags the earlier one stays in front:
    // adding a second 5 to 5, 3 gives 5, new 5, 3.
    std::stable_sort(_balloons.begin(), _balloons.end(),
                     [](Node* a, Node* b) { return a->getTag() > b->getTag(); });
    Node* first = _balloons.front();
    // The new balloon was sorted behind the shown one and waits in the list without a parent.
    if (first == _currBalloon) return;
    // Taken off without cleanup, so its actions are kept for when it comes forward again.
    if (_currBalloon && _currBalloon->getParent()) _currBalloon->removeFromParentAndCleanup(false);
    showBalloon(first);
}

// Shows the front entry once the former one has left. A waiting balloon is expected to have no
// parent, as a node can be added only to one.
void FixedObject::bringFirstBalloonForward() {
    if (_balloons.empty()) {
        _currBalloon = nullptr;
        return;
    }
    Node* first = _balloons.front();
    GAME_ASSERT(!first->getParent(), "removeBalloon");
    if (first->getParent()) first->removeFromParentAndCleanup(false);
    showBalloon(first);
}

void FixedObject::removeBalloon(Node* balloon) {
    takeOutBalloon(balloon, false);
}

void FixedObject::removeBalloonWithAnim(Node* balloon) {
    takeOutBalloon(balloon, true);
}

// Common path of both removals. A plain one takes the balloon off its layer at once. An animated
// one leaves it there to scale to 1.1 and fade for 0.2 seconds before it removes itself, while the
// list drops it immediately.
void FixedObject::takeOutBalloon(Node* balloon, bool animated) {
    if (!balloon) return;
    if (balloon->getParent() && !animated) balloon->removeFromParent();
    if (balloon->getParent()) {
        balloon->stopAllActions();
        balloon->runAction(Sequence::create(
            Spawn::create(EaseOut::create(ScaleTo::create(0.2f, 1.1f), 3.0f), FadeOut::create(0.2f)),
            RemoveSelf::create()));
    }
    auto it = std::find(_balloons.begin(), _balloons.end(), balloon);
    // A balloon that is not in the list is not released, since the list holds no retain for it.
    if (it == _balloons.end()) return;
    const bool wasFirst = it == _balloons.begin();
    _balloons.erase(it);
    if (_currBalloon == balloon) _currBalloon = nullptr;
    // Only the loss of the front entry brings the next one forward; removing a waiting balloon
    // leaves the shown one alone.
    if (_balloons.empty() || wasFirst) {
        // After an animated removal the balloon coming forward is first taken off any parent.
        if (animated && !_balloons.empty() && _balloons.front()->getParent())
            _balloons.front()->removeFromParentAndCleanup(false);
        bringFirstBalloonForward();
    }
    // Gives back addBalloon's retain, last because the balloon may be freed here. During an
    // animated removal its layer still holds it.
    balloon->release();
}

Node* FixedObject::getBalloonByTag(int tag) const {
    for (Node* b : _balloons)
        if (b->getTag() == tag) return b;
    return nullptr;
}

void FixedObject::removeBalloonByTag(int tag) {
    if (Node* b = getBalloonByTag(tag)) removeBalloon(b);
}

void FixedObject::removeBalloonWithAnimByTag(int tag) {
    if (Node* b = getBalloonByTag(tag)) removeBalloonWithAnim(b);
}

// --- focus ---

void FixedObject::focus() {
    GAME_ASSERT(!_focusArrow, "focus");
    if (_focusArrow) return;
    _focusArrow = Sprite::createWithSpriteFrameName("shop_itemfocus.png");
    if (!_focusArrow) return;
    const Size c = getContentSize();
    // The arrow bobs between the top edge and 50 points above it. As a child it moves with the
    // object and needs no help from followPosition.
    const Vec2 low(c.width / 2, c.height), high(c.width / 2, c.height + 50);
    _focusArrow->setAnchorPoint(Vec2(0.5f, 0.0f));
    _focusArrow->setPosition(low);
    _focusArrow->setScale(0.5f);
    addChild(_focusArrow);
    _focusArrow->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(0.5f, high), MoveTo::create(0.5f, low))));
}

void FixedObject::unfocus() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    _focusArrow = nullptr;
}

// --- node ---

void FixedObject::followPosition() {
    // The hole, balloon and menus live under other nodes and do not move with this one, so their
    // places are worked out again. Without a parent there is no space to convert into. The hole
    // point is in the armature's space and goes through the armature's world transform.
    if (_holeSprite && _area && _area->getPositionner() && _armature)
        _holeSprite->setPosition(_area->getPositionner()->convertToNodeSpace(
            _armature->getArmatureToWorldTransform().apply(_holePosition)));
    if (_currBalloon && _currBalloon->getParent())
        _currBalloon->setPosition(convertBetween(this, _balloonPosition, _currBalloon->getParent()));
    if (_menuBar && _menuBar->getParent())
        _menuBar->setPosition(convertBetween(this, _menuPosition, _menuBar->getParent()));
    if (_menuNode && _menuNode->getParent())
        _menuNode->setPosition(convertBetween(this, _menuPosition, _menuNode->getParent()));
}

// Moving a parent node does not come through here, so the nodes in other layers are not updated by
// that.
void FixedObject::setPosition(const Vec2& position) {
    Node::setPosition(position);
    followPosition();
}

void FixedObject::onEnter() {
    TouchObject::onEnter();
    GAME_ASSERT(_area, "onEnter");
    // Added on each entry because onExit takes it out again; directions 2 and 3 show the hole
    // mirrored.
    if (_holeSprite && _holesStencil && !_holeSprite->getParent()) {
        _holeSprite->setScaleX(_direction == 2 || _direction == 3 ? -1.0f : 1.0f);
        _holesStencil->addChild(_holeSprite);
    }
    // World positions depend on the parent just entered, so places worked out earlier may no
    // longer fit.
    followPosition();
}

void FixedObject::onExit() {
    // Otherwise the wall would keep a hole with no object in it; the retain from setArea keeps the
    // sprite for the next entry.
    if (_holeSprite) _holeSprite->removeFromParent();
    removeFog();
    TouchObject::onExit();
}

void FixedObject::setOpacity(uint8_t opacity) {
    TouchObject::setOpacity(opacity);
    if (_armature) _armature->setOpacity(opacity);
    if (ObjectPlaceArea* p = ObjectPlaceArea::find(this)) p->setFlatOpacity(opacity);
}

bool FixedObject::armatureHit(const Vec2& worldPoint) {
    // A pixel value of 0 counts as a miss, so touches on empty parts of the armature's box do not
    // hit the object.
    return _armature && MyUtil::getPixelColorAtArmature(_armature, worldPoint) != 0;
}

bool FixedObject::containsTouch(Touch* touch) {
    // The order of the tests decides. A hidden object, or one showing its flat marker or a gauge,
    // takes no touch. An open menu bar then decides alone. After that come the front balloon's
    // box, edges included, and the armature's pixels.
    if (!touch || !isVisible() || _flatShown || _progressBar) return false;
    const Vec2 location = touch->getLocation();
    if (_menuBar) return MyUtil::getPixelColorAt(_menuBar, location) != 0;
    if (!_balloons.empty() && _balloons.front()->isVisible()) {
        Node* balloon = _balloons.front();
        const Vec2 p = balloon->convertToNodeSpace(location);
        const Size s = balloon->getContentSize();
        if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) return true;
    }
    return armatureHit(location);
}

// --- network progress ---

void FixedObject::startProgressBar(const NodeCallback& recv, const NodeCallback& cancel) {
    GAME_ASSERT(!_progressBar, "startProgressBar");
    if (_progressBar) {
        removeBalloon(_progressBar);
        _progressBar = nullptr;
    }
    // Steps left from an earlier request must not fire into this one.
    unschedule(kRecvStep);
    unschedule(kWaitStep);
    unschedule(kCancelStep);
    _networking = true;
    if (_delegate) _delegate->fixedObjectNetworkStart();
    _recvCallback = recv;
    _cancelCallback = cancel;
    // An empty reply is how the steps know that nothing has arrived yet, so the old one must go.
    _recvData = Json::Value();
    _netWaitTime = 0;
    _timedOut = false;
    _lateReported = false;
    _progressBar = ObjectProgress::create();
    if (_progressBar) {
        addBalloon(_progressBar, kTagProgress);
        _progressBar->start(kProgressMinTime);
    }
    // The reply is first looked at after kProgressMinTime, so the gauge stays up that long even
    // when the answer comes at once.
    scheduleOnce([this](float dt) { netRecvStep(dt); }, kProgressMinTime, kRecvStep);
}

void FixedObject::endProgressBar() {
    if (_progressBar) {
        ObjectProgress* gauge = _progressBar;
        // Cleared before the removal, which may free the gauge, so the member never points at a
        // dead node.
        _progressBar = nullptr;
        removeBalloon(gauge);
    }
    _networking = false;
    if (_delegate) _delegate->fixedObjectNetworkEnd();
}

void FixedObject::cancelProgressBar() {
    // With both steps stopped, a reply arriving now no longer reaches the receive callback;
    // netCancelStep closes the gauge once its cancel time has passed.
    unschedule(kRecvStep);
    unschedule(kWaitStep);
    if (_progressBar) _progressBar->cancel(kProgressCancelTime);
    scheduleOnce([this](float dt) { netCancelStep(dt); }, kProgressCancelTime, kCancelStep);
}

void FixedObject::netRecvStep(float) {
    if (!_recvData.empty()) {
        // Called through a copy, because the callback may start a new request and so replace
        // _recvCallback while it runs. The gauge is not closed here; it stays until endProgressBar
        // is called.
        NodeCallback recv = _recvCallback;
        if (recv) recv(this);
        return;
    }
    _netWaitTime = 0;
    schedule([this](float dt) { netWaitStep(dt); }, kWaitStep);
}

void FixedObject::netWaitStep(float dt) {
    // Counted from the end of the minimum time, so a request times out after kProgressMinTime plus
    // kProgressTimeout. The reply is tested before the limit, so one that arrives for the last
    // frame still counts.
    _netWaitTime += dt;
    if (!_recvData.empty()) {
        unschedule(kWaitStep);
        NodeCallback recv = _recvCallback;
        if (recv) recv(this);
        return;
    }
    if (_netWaitTime >= kProgressTimeout) {
        unschedule(kWaitStep);
        _timedOut = true;
        if (_progressBar) _progressBar->cancel(kProgressCancelTime);
        scheduleOnce([this](float d) { netCancelStep(d); }, kProgressCancelTime, kCancelStep);
    }
}

void FixedObject::netCancelStep(float) {
    NodeCallback cancel = _cancelCallback;
    // The gauge is closed before the callback runs, so the callback finds the object idle and can
    // start another request.
    endProgressBar();
    if (cancel) cancel(this);
}

void FixedObject::setRecvData(const Json::Value& reply) {
    // Only stores the reply; the receive and wait steps fetch it in their own time. After a
    // timeout they have stopped, so the delegate is told instead, at most once until
    // startProgressBar resets the flags.
    _recvData = reply;
    if (_timedOut && !_lateReported) {
        _lateReported = true;
        if (_delegate) _delegate->fixedObjectLateReply(this);
    }
}
