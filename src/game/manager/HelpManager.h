#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IHelpObserver {
public:
    virtual void onHelpUpdate(bool enable) = 0;

protected:
    ~IHelpObserver() = default;
};

// Whether the player may still offer help in the visited shop.
class HelpManager : public engine::Ref, public engine::Singleton<HelpManager> {
    friend class engine::Singleton<HelpManager>;

public:
    virtual bool init();

    // False, telling nobody.
    void clear();
    bool isRequestEnable() const { return _requestEnable; }
    // Stores and notifies, also when the value did not change.
    void setRequestEnable(bool enable);

    void attach(IHelpObserver* observer);
    // Removes the first equal entry.
    void detach(IHelpObserver* observer);
    void notify();

private:
    bool _requestEnable = false;
    ObserverList<IHelpObserver> _observers;
};
