// A blocking window that opens with a short elastic zoom and closes with a shorter one before it
// removes itself. The backdrop shows only while the window stands at full size.
#pragma once

#include "base/ui/TouchBlockLayer.h"

class ModalLayer : public TouchBlockLayer {
public:
    ModalLayer() = default;

    static constexpr float kEnterScale = 0.8f;
    static constexpr float kEnterSeconds = 0.1f;
    static constexpr float kCloseSeconds = 0.05f;
    static constexpr float kElasticPeriod = 0.3f;

    // Backdrop hidden, scale 0.8 to 1 over 0.1 s, then enterWithAnimEnd.
    virtual void enterWithAnim();
    // Shows the backdrop.
    virtual void enterWithAnimEnd();
    // Backdrop hidden at once, scale to 0.8 over 0.05 s, then removed from the parent with cleanup.
    virtual void closeWithAnim();

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
};
