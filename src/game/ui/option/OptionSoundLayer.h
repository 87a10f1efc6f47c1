// The settings window's sound tab: the music and effect switches, stored the moment they are tapped.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Menu;
}

class OptionSoundLayer : public engine::Layer {
public:
    static OptionSoundLayer* create(const engine::Size& size);
    using engine::Layer::init;
    bool init(const engine::Size& size);
    void menuCallback(engine::Ref* sender);

    engine::Menu* getToggleMenu() const { return toggleMenu; }

private:
    engine::Menu* toggleMenu = nullptr;
};
