#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IAwardFilterObserver {
public:
    virtual void onAwardFilterUpdate(bool, bool, bool, bool) = 0;

protected:
    ~IAwardFilterObserver() = default;
};

class AwardFilterManager : public engine::Ref, public engine::Singleton<AwardFilterManager> {
    friend class engine::Singleton<AwardFilterManager>;

public:
    // Reads every flag from the settings store (false when absent).
    virtual bool init();

    // Writes the flags under their keys, stores them and notifies, also when nothing changed.
    void set(bool run, bool complete, bool rewarded, bool cookTable);
    // No flag set: the list is unfiltered.
    bool isAll() const;
    bool isRun() const { return _run; }
    bool isComplete() const { return _complete; }
    bool isRewarded() const { return _rewarded; }
    bool isCookTable() const { return _cookTable; }

    void attach(IAwardFilterObserver* observer);
    // Removes the first equal entry.
    void detach(IAwardFilterObserver* observer);
    void notify();

private:
    bool _run = false;
    bool _complete = false;
    bool _rewarded = false;
    bool _cookTable = false;
    ObserverList<IAwardFilterObserver> _observers;
};
