/*
 * Answers the screens' tutorial questions from one current data row, builds the bobbing focus
 * arrow and relays menu highlights to observers. setNo picks the row, and the getters go through
 * ask, so the case of no row is handled in one place. The arrow builder needs no row, and the menu
 * relay shares no state with the tutorial.
 */
#include "game/mission/LevelMissionTutorialManager.h"

#include <algorithm>

#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"

using namespace engine;

void LevelMissionTutorialManager::setNo(int no) {
    if (LevelMissionTutorialData* row = DataDB::getInstance()->getLevelMissionTutorialData(no)) _data = row;
}

template <typename T>
T LevelMissionTutorialManager::ask(T (LevelMissionTutorialData::*getter)() const) const {
    // T() is value-initialised, which gives 0 for int and false for bool.
    return _data ? (_data->*getter)() : T();
}

int LevelMissionTutorialManager::getNo() const {
    return ask(&LevelMissionTutorialData::getNo);
}
bool LevelMissionTutorialManager::isDisableStorySkip() const {
    return ask(&LevelMissionTutorialData::getIsDisableStorySkip);
}
bool LevelMissionTutorialManager::isFocusDescLink() const {
    return ask(&LevelMissionTutorialData::getIsFocusDescLink);
}
bool LevelMissionTutorialManager::isFocusDescStoryReplay() const {
    return ask(&LevelMissionTutorialData::getIsFocusDescStoryReplay);
}
bool LevelMissionTutorialManager::isFocusDescReward() const {
    return ask(&LevelMissionTutorialData::getIsFocusDescReward);
}
int LevelMissionTutorialManager::getFocusMaterialInvenItemNo() const {
    return ask(&LevelMissionTutorialData::getFocusMaterialInvenItemNo);
}
bool LevelMissionTutorialManager::isFocusMaterialSell() const {
    return ask(&LevelMissionTutorialData::getIsFocusMaterialSell);
}
bool LevelMissionTutorialManager::isFocusMissionItemComplete() const {
    return ask(&LevelMissionTutorialData::getIsFocusMissionItemComplete);
}
bool LevelMissionTutorialManager::isFocusObjectMenuPlace() const {
    return ask(&LevelMissionTutorialData::getIsFocusObjectMenuPlace);
}
bool LevelMissionTutorialManager::isFocusObjectStateBarInstantlyCompleteGrow() const {
    return ask(&LevelMissionTutorialData::getIsFocusInstantlyCompleteGrow);
}
bool LevelMissionTutorialManager::isFocusObjectStateBarInstantlyCompleteCook() const {
    return ask(&LevelMissionTutorialData::getIsFocusInstantlyCompleteCook);
}
bool LevelMissionTutorialManager::isFocusProductSelectItem() const {
    return ask(&LevelMissionTutorialData::getIsFocusProductSelectItem);
}
bool LevelMissionTutorialManager::isFocusReturnGame() const {
    return ask(&LevelMissionTutorialData::getIsFocusReturnGame);
}

Sprite* LevelMissionTutorialManager::createFocusArrow(Node* target, Node* holder, int direction) {
    if (!target) return nullptr;
    struct Way {
        float px, py;  // point of the target, as fractions of its size
        const char* frame;
        float ax, ay;  // anchor of the arrow
        float ox, oy;  // rest offset from the point
    };
    static const Way kWays[4] = {
        {0.5f, 1.0f, "share_tutoarrow_d.png", 0.5f, 0.0f, 0, 50},
        {0.5f, 0.0f, "share_tutoarrow_u.png", 0.5f, 1.0f, 0, -50},
        {0.0f, 0.5f, "share_tutoarrow_r.png", 1.0f, 0.5f, -50, 0},
        {1.0f, 0.5f, "share_tutoarrow_l.png", 0.0f, 0.5f, 50, 0},
    };
    // An out-of-range direction is clamped, not refused: -1 acts as 0 and 9 as 3.
    const Way& way = kWays[std::clamp(direction, 0, 3)];
    const Size size = target->getContentSize();
    // For direction 0 on a 100 by 40 target the point is (50, 40), the middle of the top edge. It
    // goes through world space because target and holder may have different parents; without a
    // holder the result stays in world coordinates.
    const Vec2 world = target->convertToWorldSpace(Vec2(size.width * way.px, size.height * way.py));
    const Vec2 point = holder ? holder->convertToNodeSpace(world) : world;
    const Vec2 rest = point + Vec2(way.ox, way.oy);
    Sprite* arrow = Sprite::createWithSpriteFrameName(way.frame);
    if (!arrow) arrow = Sprite::createOrPlaceholder(way.frame);
    if (!arrow) return nullptr;
    // The anchor is the middle of the arrow's edge nearest the target, so that edge, not the
    // arrow's centre, touches the point.
    arrow->setAnchorPoint(Vec2(way.ax, way.ay));
    arrow->setPosition(rest);
    arrow->runAction(RepeatForever::create(
        Sequence::createWithTwoActions(MoveTo::create(0.5f, point), MoveTo::create(0.5f, rest))));
    return arrow;
}

// An observer that is not attached is ignored; one attached twice stays attached once.
void LevelMissionMenuManager::detach(ILevelMissionMenuObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it != _observers.end()) _observers.erase(it);
}

void LevelMissionMenuManager::setFocus(int no, bool focus) {
    // Works on a copy, because an observer may attach or detach during its call and that would
    // invalidate the loop's iterators. One detached midway is still told in this round.
    const std::vector<ILevelMissionMenuObserver*> observers = _observers;
    for (ILevelMissionMenuObserver* o : observers) o->onLevelMissionMenuUpdate(no, focus);
}
