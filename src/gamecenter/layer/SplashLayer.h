// A cover that shows the two logos in turn, cross-faded, and then opens the login scene; a touch
// opens it at once.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class SplashLayer : public engine::Layer {
public:
    static constexpr float kDisplayTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;

    static SplashLayer* create();
    bool init() override;

    void setImage();
    void nextLogo();
    void nextScene();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getBackSprite() const { return backSprite; }
    engine::Sprite* getFrontSprite() const { return frontSprite; }

private:
    void waitThenNextLogo();

    std::vector<std::string> logos;
    size_t index = 0;
    engine::Sprite* backSprite = nullptr;
    engine::Sprite* frontSprite = nullptr;
    bool leaving = false;
};
