// The watchdog: while a game scene is on screen it checks every 60 s how long ago a game-server
// reply last succeeded, and at 1200 s shows popup row 99 once; checks stay off until the next reset.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class NetworkTimeoutManager : public engine::Ref, public engine::Singleton<NetworkTimeoutManager> {
public:
    static constexpr float kCheckPeriod = 60.0f;
    static constexpr int kThreshold = 1200;
    static constexpr int kPopupRow = 99;

    NetworkTimeoutManager() = default;
    ~NetworkTimeoutManager() override;
    bool init() { return true; }

    // Restarts the count from now and schedules the check (first one a period from now).
    void reset();
    void stop();
    // A successful reply: restamps the count, schedules nothing.
    void updateSuccessTime();
    void step(float dt);

    int getLastSuccessTime() const { return _lastSuccessTime; }
    bool isRunning() const;

private:
    int _lastSuccessTime = 0;
};
