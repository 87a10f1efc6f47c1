// Tells interested objects that the player is going back to the login scene.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class ILogoutObserver {
public:
    virtual void onLogout() = 0;

protected:
    ~ILogoutObserver() = default;
};

class LogoutManager : public engine::Ref, public engine::Singleton<LogoutManager> {
    friend class engine::Singleton<LogoutManager>;

public:
    virtual bool init();
    void attach(ILogoutObserver* observer);
    // Removes the first equal entry.
    void detach(ILogoutObserver* observer);
    void notifyLogout();

private:
    ObserverList<ILogoutObserver> _observers;
};
