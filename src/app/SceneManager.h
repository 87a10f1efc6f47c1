// The one place that replaces the running scene after launch. The moves to login, to the own shop
// and to a visit take two steps: an empty scene with a pre-login or pre-loading layer for 0.5 s,
// then the target scene, built only when that layer's timer fires.
#pragma once

#include <string>

#include "engine/Singleton.h"

class SceneManager : public engine::Singleton<SceneManager> {
    friend class engine::Singleton<SceneManager>;

public:
    virtual ~SceneManager();

    bool init() { return true; }

    void goLogo();
    void goLogin();
    void goIntro();
    void goUserGame();
    void goBuddyGame(const std::string& id);

    // Halves of the two-step moves; the second halves run from the first halves' timers.
    void innerGoLogin1();
    void innerGoLogin2();
    void innerGoUserGame1();
    void innerGoUserGame2();
    void innerGoBuddyGame1(const std::string& id);
    void innerGoBuddyGame2Normal();
    void innerGoBuddyGame2Promtion();

private:
    SceneManager() = default;
    // Clears the back-key stack and the current game scene before every move.
    void prepare();
};
