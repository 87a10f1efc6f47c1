// The tutorial row of the current level quest: which controls the screens point an arrow at, and the
// bobbing arrow itself. LevelMissionMenuManager relays icon highlights to the mission menu.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class LevelMissionTutorialData;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

class LevelMissionTutorialManager : public engine::Ref,
                                    public engine::Singleton<LevelMissionTutorialManager> {
    friend class engine::Singleton<LevelMissionTutorialManager>;

public:
    virtual bool init() { return true; }

    // The tutorial row of that quest becomes current; a quest without a row changes nothing.
    void setNo(int no);
    // The current row's quest number, 0 when there is none.
    int getNo() const;
    void clear() { _data = nullptr; }

    // Each answers false (0) when there is no current row.
    bool isDisableStorySkip() const;
    bool isFocusDescLink() const;
    bool isFocusDescStoryReplay() const;
    bool isFocusDescReward() const;
    int getFocusMaterialInvenItemNo() const;
    bool isFocusMaterialInvenItem() const { return getFocusMaterialInvenItemNo() > 0; }
    bool isFocusMaterialSell() const;
    bool isFocusMissionItemComplete() const;
    bool isFocusObjectMenuPlace() const;
    bool isFocusObjectStateBarInstantlyCompleteGrow() const;
    bool isFocusObjectStateBarInstantlyCompleteCook() const;
    bool isFocusProductSelectItem() const;
    bool isFocusReturnGame() const;

    // An arrow pointing at the target (direction 0 down, 1 up, 2 right, 3 left), placed in the holder's
    // coordinates 50 points off the matching edge and bobbing to it for ever (0.5 s each way). The
    // caller adds it to the holder. Null when the target is null. Needs no tutorial row, so it is
    // static: the popups point at their close button with it too.
    static engine::Sprite* createFocusArrow(engine::Node* target, engine::Node* holder, int direction);

private:
    LevelMissionTutorialManager() = default;
    template <typename T>
    T ask(T (LevelMissionTutorialData::*getter)() const) const;

    LevelMissionTutorialData* _data = nullptr;  // owned by the data store
};

class ILevelMissionMenuObserver {
public:
    virtual ~ILevelMissionMenuObserver() = default;
    virtual void onLevelMissionMenuUpdate(int no, bool focus) = 0;
};

class LevelMissionMenuManager : public engine::Ref, public engine::Singleton<LevelMissionMenuManager> {
    friend class engine::Singleton<LevelMissionMenuManager>;

public:
    virtual bool init() { return true; }
    void attach(ILevelMissionMenuObserver* observer) { _observers.push_back(observer); }
    // Removes the first equal entry.
    void detach(ILevelMissionMenuObserver* observer);
    // Tells every attached observer, in attachment order.
    void setFocus(int no, bool focus);

private:
    LevelMissionMenuManager() = default;
    std::vector<ILevelMissionMenuObserver*> _observers;
};
