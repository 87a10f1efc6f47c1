// The loading screens. PreLoadingLayer is the short black screen of a scene change: it shows the
// picture the next loading screen of its kind will show and calls back after the given time.
// LoadingLayer covers a game scene while its state is fetched: a picture of its kind in turn, the
// corner marks and version on the first own-shop screen of the process, a random game tip in a box,
// and the host's progress bar; the back key opens the host's exit dialog.
//
// Both take every touch and stand on the back-key stack while they are in the running scene.
#pragma once

#include <functional>

#include "base/ui/TouchBlockLayer.h"

class LoadingBaseLayer : public TouchBlockLayer {
public:
    // Picture numbers shown last per kind (0 own shop, 1 visits) and whether the marks were shown;
    // process-wide. resetCounters is for tests.
    static int pictureCounter(int kind);
    static void resetCounters();

protected:
    // Adds the kind's picture after the counter (wrapping to 1 when that file is missing), fitted to
    // the window width and centred; advances the counter only when `advance`.
    void addPicture(int kind, bool advance);
};

class PreLoadingLayer : public LoadingBaseLayer {
public:
    static PreLoadingLayer* create(int kind, float seconds, const std::function<void()>& callback);
    bool init(int kind, float seconds, const std::function<void()>& callback);
    using TouchBlockLayer::init;
    // Calls the callback, if any; run by the timer.
    void next();

private:
    std::function<void()> _callback;
};

class LoadingLayer : public LoadingBaseLayer {
public:
    static LoadingLayer* create(int kind);
    virtual bool init(int kind);
    using TouchBlockLayer::init;
    ~LoadingLayer() override;

    // The host progress bar, truncated to an int.
    void setProgressPercentage(float percentage);
    void hideProgress();
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
};
