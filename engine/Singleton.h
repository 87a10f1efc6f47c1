// One life for process-wide instances: `Singleton<Derived>` creates the instance on first use and
// registers it in one destroy list; `destroyAllSingletons` (run by the tests before every test)
// destroys every live one, newest first. Derived may define `bool init()` (called after
// construction; when it returns false the instance stays and Derived's `initFailed()`, if any, is
// called); instances that are `engine::Ref` are released, others deleted.
#pragma once

#include <type_traits>

#include "engine/Ref.h"

namespace engine {

using SingletonDestroyer = void (*)();
// Adds a destroyer to the list (once per live instance) and removes it.
void registerSingleton(SingletonDestroyer destroyer);
void unregisterSingleton(SingletonDestroyer destroyer);
// Destroys every registered instance, newest first, until none is left (a destructor that
// recreates one gets it destroyed too).
void destroyAllSingletons();

template <class Derived>
class Singleton {
public:
    static Derived* getInstance() {
        if (!s_instance) {
            s_instance = new Derived();
            registerSingleton(&Singleton::destroyInstance);
            // A failed init keeps the instance: its members keep their empty defaults.
            callInit(s_instance, 0);
        }
        return s_instance;
    }
    static bool hasInstance() { return s_instance != nullptr; }
    // The pointer is cleared first, so nothing reaches a half-destroyed instance.
    static void destroyInstance() {
        Derived* instance = s_instance;
        if (!instance) return;
        s_instance = nullptr;
        unregisterSingleton(&Singleton::destroyInstance);
        if constexpr (std::is_base_of<Ref, Derived>::value)
            instance->release();
        else
            delete instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    // Tests install an instance of their own subclass (replacing and destroying the current one).
    static void setInstance(Derived* instance) {
        if (instance == s_instance) return;
        destroyInstance();
        s_instance = instance;
        if (instance) registerSingleton(&Singleton::destroyInstance);
    }

    // For a destructor reached other than through destroyInstance: forgets the instance if it is this.
    static void forgetInstance(const Derived* instance) {
        if (!instance || instance != s_instance) return;
        s_instance = nullptr;
        unregisterSingleton(&Singleton::destroyInstance);
    }

private:
    // Members of the base, so the friend grant of a Derived with a private init reaches them.
    template <class T>
    static auto callInit(T* t, int) -> decltype(t->init(), void()) {
        if constexpr (std::is_same<decltype(t->init()), bool>::value) {
            if (!t->init()) callInitFailed(t, 0);
        } else {
            t->init();
        }
    }
    template <class T>
    static auto callInitFailed(T* t, int) -> decltype(t->initFailed(), void()) {
        t->initFailed();
    }
    template <class T>
    static void callInitFailed(T*, long) {}
    template <class T>
    static void callInit(T*, long) {}

    static inline Derived* s_instance = nullptr;
};

}  // namespace engine
