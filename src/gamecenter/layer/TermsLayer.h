// The consent screen before the login: two documents side by side, each in its own scrolling list
// with an agree button and its check box. Each consent is stored the moment it is ticked; the
// screen goes on once both are given.
#pragma once

#include <functional>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class Sprite;
namespace extension {
class ControlButton;
}
}  // namespace engine

class TermsLayer : public engine::Layer {
public:
    using EventType = engine::extension::Control::EventType;
    static constexpr float kNextDelay = 0.5f;

    static TermsLayer* create(const std::function<void()>& next);
    bool init() override;

    void setImage();
    void clickLeft(engine::Ref* sender, EventType event);
    void clickRight(engine::Ref* sender, EventType event);
    // Runs the next step and leaves the parent after this frame.
    void next();

    engine::extension::ControlButton* getLeftButton() const { return leftButton; }
    engine::extension::ControlButton* getRightButton() const { return rightButton; }
    engine::Sprite* getLeftMark() const { return leftMark; }
    engine::Sprite* getRightMark() const { return rightMark; }

private:
    // One tap on an agree button: toggles its own consent, and goes on when both are given.
    void agree(bool left);

    std::function<void()> nextCallback;
    engine::extension::ControlButton* leftButton = nullptr;
    engine::extension::ControlButton* rightButton = nullptr;
    engine::Sprite* leftMark = nullptr;
    engine::Sprite* rightMark = nullptr;
};
