// The host's progress wheel and progress bar ("util/progress/ProgressJNI"); every call is passed
// on at once, nothing is counted here.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ProgressManager : public engine::Ref, public engine::Singleton<ProgressManager> {
    friend class engine::Singleton<ProgressManager>;

public:
    void showProgressWheel();
    void hideProgressWheel();
    void showProgressBar();
    void hideProgressBar();
    void setProgressBarPercentage(int percent);

private:
    ProgressManager() = default;
};
