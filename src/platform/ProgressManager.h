// The host's progress wheel and progress bar ("util/progress/ProgressJNI"); every call is passed
// on at once; only whether the wheel is up is kept.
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
    // Whether the wheel was shown and not hidden since.
    bool isProgressWheelShown() const { return _wheelShown; }

private:
    ProgressManager() = default;
    bool _wheelShown = false;
};
