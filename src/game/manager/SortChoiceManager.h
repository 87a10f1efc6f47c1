// The one body of the sort-option managers: the chosen option, kept in the settings store under the
// manager's key (0 when absent), and the observers told of it. Any number is kept as given.
#pragma once

#include "engine/Ref.h"
#include "engine/UserDefault.h"
#include "game/manager/ObserverList.h"

template <class Observer, void (Observer::*Update)(int)>
class SortChoiceManager : public engine::Ref {
public:
    int getType() const { return _type; }
    // Writes and flushes the store, stores the number and notifies, also when it did not change.
    void setType(int type) {
        engine::UserDefault* ud = engine::UserDefault::getInstance();
        ud->setIntegerForKey(_key, type);
        ud->flush();
        _type = type;
        notify();
    }

    void attach(Observer* observer) { _observers.attach(observer); }
    // Removes the first equal entry.
    void detach(Observer* observer) { _observers.detachFirst(observer); }
    void notify() {
        _observers.notify([this](Observer* o) { (o->*Update)(_type); });
    }

protected:
    explicit SortChoiceManager(const char* key) : _key(key) {}
    // Reads the stored option.
    bool load() {
        _type = engine::UserDefault::getInstance()->getIntegerForKey(_key, 0);
        return true;
    }

private:
    const char* _key;
    int _type = 0;
    ObserverList<Observer> _observers;
};
