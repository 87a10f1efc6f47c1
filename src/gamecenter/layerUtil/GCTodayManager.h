// The chain of the day's entry popups after the first game login: comeback bonus, its note, daily
// bonus, the attendance note and today's recommended friend. Each popup's button runs `next`.
#pragma once

#include "engine/Node.h"
#include "engine/Singleton.h"

class GCTodayManager : public engine::Node, public engine::Singleton<GCTodayManager> {
    friend class engine::Singleton<GCTodayManager>;

public:
    void start();
    void next();
    void end();

    bool isRunning() const { return running; }
    int getStep() const { return step; }

private:
    // The popup goes on the running scene when there is one and `create` gave it.
    static void show(engine::Node* popup);
    // Keeps the daily count; true when the record has no daily reward.
    bool readDaily();

    bool running = false;
    int step = 0;
    int dailyCount = 0;
};
