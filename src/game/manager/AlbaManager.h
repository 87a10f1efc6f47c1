#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IAlbaObserver {
public:
    virtual void onAlbaUpdate(bool enable) = 0;

protected:
    ~IAlbaObserver() = default;
};

// Whether the player may still offer part-time work in the visited shop.
class AlbaManager : public engine::Ref, public engine::Singleton<AlbaManager> {
    friend class engine::Singleton<AlbaManager>;

public:
    virtual bool init();

    // False, telling nobody.
    void clear();
    bool isRequestEnable() const { return _requestEnable; }
    // Stores and notifies, also when the value did not change.
    void setRequestEnable(bool enable);

    void attach(IAlbaObserver* observer);
    // Removes the first equal entry.
    void detach(IAlbaObserver* observer);
    void notify();

private:
    bool _requestEnable = false;
    ObserverList<IAlbaObserver> _observers;
};
