// A figure that stands or walks on an area: its armature by the row of the character table, its
// animation by state and direction, short speech balloons over its head and a pixel-exact touch test.
// Employees work at an object, as children of its armature at the bone "employee".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "game/object/TouchObject.h"

class Area;
class ArmatureEx;
class Balloon;
class CharacterData;

// How each kind of character shows its state and direction: one row per kind.
struct CharacterLook {
    enum Kind { Guest, FarmPasserby, StorePasserby, CookEmployee, SellEmployee };
    // Animation names by name index (the state, or the cook's tool); outside the list, the empty name.
    std::vector<std::string> names;
    // Walkers face four ways: directions 0 and 2 show the back ("_rb") and 2 and 3 are mirrored.
    // Employees only mirror direction 3.
    bool walker;
    // The anchor follows the mirror, so a mirrored figure keeps its foot point.
    bool anchorFollowsMirror;

    struct Choice {
        std::string name;
        bool mirrored;
        engine::Vec2 anchor;
    };
    static const CharacterLook& of(Kind kind);
    // The animation, mirror flag and node anchor for a name index and direction; `flipAllowed` false
    // keeps the figure unmirrored (a seated guest).
    Choice choose(int nameIndex, int direction, bool flipAllowed, const engine::Vec2& armatureAnchor) const;
};

class Character : public TouchObject {
public:
    ~Character() override;

    bool init(int no) override;
    using TouchObject::init;

    void onExit() override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void setOpacity(uint8_t opacity) override;
    bool containsTouch(engine::Touch* touch) override;

    virtual void refreshAnim() = 0;
    virtual void touchReaction() = 0;

    virtual Area* getArea() const { return area; }
    // Stores the area and takes its inner balloon layer (types 1, 3, 5) or outer one (type 4); another
    // type is logged and keeps the layer it had.
    virtual void setArea(Area* area);
    // A random word of the event over the head, with its sound when asked and the row has one.
    virtual void reaction(int event, bool withSound);
    virtual int getNo() const { return no; }
    virtual void setNo(int n) { no = n; }
    virtual CharacterData* getData() const { return data; }
    virtual void setData(CharacterData* d) { data = d; }
    virtual ArmatureEx* getArmature() const { return armature; }
    virtual int getState() const { return state; }
    virtual void setState(int s);
    virtual int getDirection() const { return direction; }
    virtual void setDirection(int d);

    // The row's type (1 seller and part-timers, 3 guest, 4 store passer-by, 5 farm passer-by).
    int getType() const;
    // 0 up-right, 1 down-left, 2 up-left, 3 down-right, from the screen angle of the step.
    static int calcDirection(const engine::Vec2& from, const engine::Vec2& to);

    // The head balloon: fades in over 0.2 s, stays 3.2 s in all, then grows to 1.1 while fading out
    // over 0.2 s and is removed. A new one replaces the one shown at once. Without a balloon layer
    // nothing is shown.
    void startBalloon(Balloon* balloon);
    void endBalloon();
    void endBalloonWithAnim();
    Balloon* getCurrBalloon() const { return currBalloon; }
    engine::Node* getBalloonLayer() const { return balloonLayer; }
    const std::string& getAnimName() const { return animName; }
    const engine::Vec2& getArmatureAnchor() const { return armatureAnchor; }
    const engine::Vec2& getBalloonPosition() const { return balloonPosition; }
    const std::string& getImageFullPath() const { return imageFullPath; }

protected:
    Character() = default;
    // Plays the look's choice for the name index at the present direction.
    void applyLook(CharacterLook::Kind kind, int nameIndex, bool flipAllowed = true);
    // Walking, shared by guests and passers-by: the step's duration for the distance at `secondsPerTile`
    // seconds per tile width, the turn to the step's direction, then a move to `to` followed by `then`.
    // A walk or pause replaces the one under way.
    void walkTo(const engine::Vec2& to, float secondsPerTile, const std::function<void()>& then);
    void pauseThen(float seconds, const std::function<void()>& then);
    // Walks a copy of the points in order (tile coordinates when `tiles`, each stepped to at its
    // centre and reported to `onTile` before the step; else positions), then calls `onEnd`.
    void walkPath(const std::vector<engine::Vec2>& points, bool tiles, float secondsPerTile,
                  const std::function<void(const engine::Vec2&)>& onTile, const std::function<void()>& onEnd);
    std::vector<engine::Vec2> path;
    int pathIndex = 0;
    static constexpr int kWalkActionTag = 0x57a1;

    int no = 0;
    CharacterData* data = nullptr;
    ArmatureEx* armature = nullptr;
    std::string imageFullPath;
    std::string animName;
    engine::Vec2 armatureAnchor;
    engine::Vec2 balloonPosition;
    Area* area = nullptr;
    engine::Node* balloonLayer = nullptr;
    int state = 0;
    int direction = 1;
    Balloon* currBalloon = nullptr;

private:
    void walkStep();

    bool registered = false;
    bool walkTiles = false;
    float walkSecondsPerTile = 1;
    std::function<void(const engine::Vec2&)> walkOnTile;
    std::function<void()> walkOnEnd;
};

class Employee : public Character {
public:
    virtual bool init(int no, long endTime);
    using Character::init;
    virtual long getEndTime() const { return endTime; }

protected:
    long endTime = 0;
};

// The part-timer cooking at a station: "ready" when idle, its tool's animation while cooking
// (animation type 1 hand, 2 turner, 3 tongs).
class CookEmployee : public Employee {
public:
    static CookEmployee* create(int no, int animType, long endTime);
    virtual bool init(int no, int animType, long endTime);
    using Employee::init;
    void refreshAnim() override;
    // While cooking: a word of event 101 with its sound.
    void touchReaction() override;
    int getAnimType() const { return animType; }

private:
    int animType = 0;
};

// The seller of a sell stand: 0 idle, 1 taking an order, 2 failed to sell, 3 sold.
class SellEmployee : public Employee {
public:
    static SellEmployee* create(int no, long endTime);
    bool init(int no, long endTime) override;
    using Employee::init;
    void refreshAnim() override;
    void touchReaction() override {}
    // Also says the state's word: 1 event 201, 2 event 203, 3 event 202, without sound.
    void setState(int s) override;
};
