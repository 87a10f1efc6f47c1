#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IBuddyFilterObserver {
public:
    virtual void onBuddyFilterUpdate(bool, bool, bool, bool) = 0;

protected:
    ~IBuddyFilterObserver() = default;
};

class BuddyFilterManager : public engine::Ref, public engine::Singleton<BuddyFilterManager> {
    friend class engine::Singleton<BuddyFilterManager>;

public:
    // Reads every flag from the settings store (false when absent).
    virtual bool init();

    // Writes the flags under their keys, stores them and notifies, also when nothing changed.
    void set(bool each, bool following, bool albaEnable, bool helpEnable);
    // No flag set: the list is unfiltered.
    bool isAll() const;
    bool isEach() const { return _each; }
    bool isFollowing() const { return _following; }
    bool isAlbaEnable() const { return _albaEnable; }
    bool isHelpEnable() const { return _helpEnable; }

    void attach(IBuddyFilterObserver* observer);
    // Removes the first equal entry.
    void detach(IBuddyFilterObserver* observer);
    void notify();

private:
    bool _each = false;
    bool _following = false;
    bool _albaEnable = false;
    bool _helpEnable = false;
    ObserverList<IBuddyFilterObserver> _observers;
};
