/*
 * Gives characters their armature, walk, speech balloon and touch test. A state or direction
 * change reaches refreshAnim, which goes through applyLook to the CharacterLook table and from
 * there to the armature. Walks run as one tagged action per step, each step's end starting the
 * next, until the owner's end callback runs. The balloon is a child of an area layer, not of the
 * character, so visit moves it along, and onExit and the destructor take it down. init has to
 * succeed before setArea, because the balloon layer is picked by the type in the character row.
 */
#include "game/character/Character.h"

#include <cmath>

#include "base/ui/ArmatureEx.h"
#include "base/util/MyUtil.h"
#include "db/DataDB.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/balloon/Balloon.h"

using namespace engine;

namespace {

constexpr float kBalloonFade = 0.2f;
constexpr float kBalloonHold = 3.0f;

// Over the character: anchor middle-bottom, its head point taken through world space into the layer,
// at its own z-order.
void placeBalloon(Balloon* b, Node* owner, const Vec2& ownerPoint, Node* layer, float scale) {
    b->setScale(scale);
    b->setAnchorPoint(Vec2(0.5f, 0));
    b->setPosition(layer->convertToNodeSpace(owner->convertToWorldSpace(ownerPoint)));
    layer->addChild(b, owner->getLocalZOrder());
}

}  // namespace

// The rows are read by the numeric value of Kind, so they must stay in the enum's order, and a new
// kind needs its row at the matching place. The table is built once, on the first call.
const CharacterLook& CharacterLook::of(Kind kind) {
    static const CharacterLook looks[] = {
        // Guest: by guest state 0 to 10.
        {{"ready", "move", "move_table", "move_angry", "move_takeout", "move", "ready", "ready", "ready",
          "table_eat", "table_eat"},
         true,
         true},
        // Farm passer-by: standing, walking.
        {{"ready", "move"}, true, true},
        // Store passer-by: the same, the anchor left alone.
        {{"ready", "move"}, true, false},
        // Cook: idle, then the tool of animation types 1 to 3.
        {{"ready", "cook_hand", "cook_turner", "cook_tongs"}, false, true},
        // Seller: idle, taking an order, failed, sold.
        {{"ready", "ready", "nosell", "sell"}, false, false},
    };
    return looks[kind];
}

// A guest in state 2 facing direction 2 gets "move_table_rb", mirrored if flipping is allowed; an
// armature anchor of (0.3, 0.1) then becomes (0.7, 0.1). An index out of range, such as -1, leaves
// the name empty, without the suffix.
CharacterLook::Choice CharacterLook::choose(int nameIndex, int dir, bool flipAllowed,
                                            const Vec2& anchor) const {
    Choice c;
    if (nameIndex >= 0 && nameIndex < static_cast<int>(names.size())) c.name = names[nameIndex];
    if (walker && !c.name.empty() && (dir == 0 || dir == 2)) c.name += "_rb";
    c.mirrored = flipAllowed && (dir == 3 || (walker && dir == 2));
    c.anchor = anchorFollowsMirror && c.mirrored ? Vec2(1 - anchor.x, anchor.y) : anchor;
    return c;
}

Character::~Character() {
    endBalloon();
    // An init that failed before registering the file has nothing to give back, so each add is
    // matched by one remove.
    if (registered) ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(imageFullPath);
}

bool Character::init(int n) {
    if (!TouchObject::init(kCharacter)) return false;
    no = n;
    data = DataDB::getInstance()->getCharacterData(n);
    if (!data) return false;
    imageFullPath = data->getImageFullPath();
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(imageFullPath);
    registered = true;
    armature = ArmatureEx::create(armatureNameOf(imageFullPath));
    GAME_ASSERT(armature, "character armature missing");
    if (!armature) return false;
    // Saved before the armature's own anchor is overwritten with its centre below. applyLook
    // mirrors from this value and not from the node's present anchor, so repeated turns do not add
    // up.
    armatureAnchor = armature->getAnchorPoint();
    setAnchorPoint(armatureAnchor);
    const Size size = armature->getContentSize();
    setContentSize(size);
    armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    armature->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(armature);
    // animName stays empty here, so the first look with a name still starts its animation.
    armature->animationPlayWithIndex(0, -1, -1);
    balloonPosition = Vec2(size.width / 2, size.height);
    return true;
}

int Character::getType() const {
    return data ? data->getType() : 0;
}

void Character::setArea(Area* a) {
    area = a;
    if (!a) return;
    switch (getType()) {
        case 1:
        case 3:
        case 5:
            balloonLayer = a->getBalloonLayerInner();
            break;
        case 4:
            balloonLayer = a->getBalloonLayerOuter();
            break;
        default:
            GAME_ASSERT(false, "character type without a balloon layer");
            break;
    }
}

void Character::setState(int s) {
    state = s;
    refreshAnim();
}

void Character::setDirection(int d) {
    direction = d;
    refreshAnim();
}

void Character::applyLook(CharacterLook::Kind kind, int nameIndex, bool flipAllowed) {
    const CharacterLook::Choice c =
        CharacterLook::of(kind).choose(nameIndex, direction, flipAllowed, armatureAnchor);
    if (!armature) return;
    // Turning from direction 0 to 2 keeps the same "_rb" name, so the figure is flipped without
    // its animation starting over.
    if (c.name != animName) {
        animName = c.name;
        armature->animationPlay(c.name, -1, -1);
    }
    armature->setFlippedX(c.mirrored);
    if (CharacterLook::of(kind).anchorFollowsMirror) setAnchorPoint(c.anchor);
}

// Each bound belongs to the range above it: -90 gives 3, 0 gives 0 and 90 gives 2.
int Character::calcDirection(const Vec2& from, const Vec2& to) {
    const float angle = MyUtil::getDegree(from, to);
    if (angle < -90) return 1;
    if (angle < 0) return 3;
    if (angle < 90) return 0;
    return 2;
}

// With a tile width of 100, a step of 50 at 2 seconds per tile lasts 1 second, so the speed does
// not depend on the step's length. Without an area or a tile width the duration is 0, which also
// keeps the division from running on zero.
void Character::walkTo(const Vec2& to, float secondsPerTile, const std::function<void()>& then) {
    const Vec2 from = getPosition();
    const float tileWidth = area ? area->getTmxMapTileSize().width : 0;
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const float duration = tileWidth > 0 ? distance / tileWidth * secondsPerTile : 0;
    setDirection(calcDirection(from, to));
    stopActionByTag(kWalkActionTag);
    Action* walk = Sequence::create(MoveTo::create(duration, to), CallFunc::create(then));
    walk->setTag(kWalkActionTag);
    runAction(walk);
}

void Character::walkPath(const std::vector<Vec2>& points, bool tiles, float secondsPerTile,
                         const std::function<void(const Vec2&)>& onTile, const std::function<void()>& onEnd) {
    // Subclasses can fill the protected path and pass it in directly; then there is nothing to
    // copy.
    if (&points != &path) path = points;
    pathIndex = 0;
    walkTiles = tiles;
    walkSecondsPerTile = secondsPerTile;
    walkOnTile = onTile;
    walkOnEnd = onEnd;
    walkStep();
}

// For a path of three points this runs four times: three calls each start a move, and the fourth
// finds pathIndex at 3 and reports the end. An empty path reports the end at once, before walkPath
// returns. Tile walks without an area stay on the spot but still report their tiles.
void Character::walkStep() {
    if (pathIndex >= static_cast<int>(path.size())) {
        // A copy: the owner told here may start the next walk, which replaces the callback.
        const std::function<void()> end = walkOnEnd;
        if (end) end();
        return;
    }
    const Vec2 p = path[pathIndex++];
    if (walkTiles && walkOnTile) walkOnTile(p);
    const Vec2 to = !walkTiles ? p : area ? area->findTileCenterPosition(p) : getPosition();
    walkTo(to, walkSecondsPerTile, [this] { walkStep(); });
}

// Uses the same tag as walkTo, so the figure has at most one walk or pause pending and the
// callback of the replaced one is not reached.
void Character::pauseThen(float seconds, const std::function<void()>& then) {
    stopActionByTag(kWalkActionTag);
    Action* pause = Sequence::create(DelayTime::create(seconds), CallFunc::create(then));
    pause->setTag(kWalkActionTag);
    runAction(pause);
}

// The old balloon goes first, so a null balloon or a missing layer still clears what was shown.
void Character::startBalloon(Balloon* b) {
    endBalloon();
    if (!b || !balloonLayer) return;
    placeBalloon(b, this, balloonPosition, balloonLayer, area ? area->getReverseScale() : 1);
    // This reference is the character's own, besides the layer's, and is given back in endBalloon.
    b->retain();
    currBalloon = b;
    b->setOpacity(0);
    // The closing animation starts after 0.2 + 3.0 + 0.2 = 3.4 seconds. The callback holds a bare
    // this, so the balloon must not outlast the character.
    b->runAction(Sequence::create(FadeIn::create(kBalloonFade), DelayTime::create(kBalloonHold),
                                  FadeIn::create(kBalloonFade),
                                  CallFunc::create([this] { endBalloonWithAnim(); })));
}

// currBalloon stays set until the fade is over, so visit keeps the shrinking time covered and a
// new balloon can cut it short.
void Character::endBalloonWithAnim() {
    if (!currBalloon) return;
    currBalloon->runAction(Sequence::create(
        Spawn::create(EaseOut::create(ScaleTo::create(kBalloonFade, 1.1f), 3), FadeOut::create(kBalloonFade)),
        CallFunc::create([this] { endBalloon(); })));
}

// The member is cleared before the removal, so a nested call finds nothing to do, and the retained
// reference keeps the balloon alive until the release. Calling this with no balloon shown does
// nothing.
void Character::endBalloon() {
    if (!currBalloon) return;
    Balloon* b = currBalloon;
    currBalloon = nullptr;
    b->removeFromParent();
    b->release();
}

void Character::onExit() {
    endBalloon();
    TouchObject::onExit();
}

void Character::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (currBalloon) {
        if (Node* parent = currBalloon->getParent()) {
            // The balloon and the character have different parents, so the head point goes through
            // world space on each visit, which covers walking as well as a moved area. The z-order
            // is synced only when it differs, to spare needless reordering.
            currBalloon->setPosition(parent->convertToNodeSpace(convertToWorldSpace(balloonPosition)));
            if (currBalloon->getLocalZOrder() != getLocalZOrder())
                parent->reorderChild(currBalloon, getLocalZOrder());
        }
    }
    TouchObject::visit(renderer, parentTransform, parentFlags);
}

void Character::setOpacity(uint8_t opacity) {
    TouchObject::setOpacity(opacity);
    if (armature) armature->setOpacity(opacity);
}

// A touch on the balloon counts as one on the character. Elsewhere the pixel under the touch
// decides, so a spot in the figure's box with pixel value 0 is a miss.
bool Character::containsTouch(Touch* touch) {
    if (!touch || !isVisible()) return false;
    if (currBalloon && currBalloon->isVisible()) {
        if (currBalloon->containsTouch(touch)) return true;
    }
    return armature && MyUtil::getPixelColorAtArmature(armature, touch->getLocation()) != 0;
}

// Without a row for the event, a balloon already on show is left alone. The sound does not depend
// on the balloon, so it plays even when there is no layer to show the word on.
void Character::reaction(int event, bool withSound) {
    CharacterReactionData* row = DataDB::getInstance()->getCharacterReactionDataRandByCharacter(no, event);
    if (!row) return;
    startBalloon(TextBalloon::create(1, 50, row->getWord(), Size(0, 0), Size(24, 8), Balloon::kTailBottom,
                                     0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER));
    const std::string& sound = row->getSoundFullPath();
    if (withSound && !sound.empty()) SoundManager::getInstance()->playSound(sound.c_str(), false);
}

bool Employee::init(int n, long end) {
    if (!Character::init(n)) return false;
    endTime = end;
    return true;
}

CookEmployee* CookEmployee::create(int n, int type, long end) {
    return createWithInit<CookEmployee>(n, type, end);
}

bool CookEmployee::init(int n, int type, long end) {
    if (!Employee::init(n, end)) return false;
    animType = type;
    return true;
}

// Type 2 gives index 2, "cook_turner", in state 1 and index 0, "ready", in state 0.
void CookEmployee::refreshAnim() {
    // State 1 shows the tool of the animation type; an unknown type or state gives the empty name.
    const int index = state == 0 ? 0 : state == 1 && animType >= 1 && animType <= 3 ? animType : -1;
    applyLook(CharacterLook::CookEmployee, index);
}

void CookEmployee::touchReaction() {
    if (state == 1) reaction(101, true);
}

SellEmployee* SellEmployee::create(int n, long end) {
    return createWithInit<SellEmployee>(n, end);
}

bool SellEmployee::init(int n, long end) {
    return Employee::init(n, end);
}

// The state is itself the name index. States 0 and 1 share "ready", so taking an order does not
// restart the idle animation.
void SellEmployee::refreshAnim() {
    applyLook(CharacterLook::SellEmployee, state);
}

void SellEmployee::setState(int s) {
    Character::setState(s);
    // Indexed by state, with slot 0 unused; states 2 and 3 map to 203 and 202, not in rising
    // order. Setting the same state again says a word again.
    static const int events[] = {0, 201, 203, 202};
    if (s >= 1 && s <= 3) reaction(events[s], false);
}
