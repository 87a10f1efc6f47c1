// The settings window's app information tab: customer service, the player's ids, the app and data
// versions and the edition's account buttons (logout and withdraw; the Japanese copy the password
// edit and the player's rubies, asked from the game server each time the tab shows).
#pragma once

#include "engine/Layer.h"
#include "game/ui/option/OptionKit.h"

class RequestHandler;
namespace engine {
class Label;
namespace extension {
class ScrollView;
}
}  // namespace engine

class OptionAppInfoLayer : public engine::Layer {
public:
    static OptionAppInfoLayer* create(const engine::Size& size);
    using engine::Layer::init;
    bool init(const engine::Size& size);
    void menuCallback(engine::Ref* sender);
};

class OptionAppInfoLayerJp : public engine::Layer {
public:
    static OptionAppInfoLayerJp* create(const engine::Size& size);
    using engine::Layer::init;
    bool init(const engine::Size& size);
    void onEnter() override;
    void menuCallback(engine::Ref* sender);
    void sendDataGetInfo();
    void onRecvDataGetInfo(RequestHandler* handler);

    engine::Label* getRubyBoughtLabel() const { return rubyBoughtLabel; }
    engine::Label* getRubyAcquiredLabel() const { return rubyAcquiredLabel; }
    engine::extension::ScrollView* getScrollView() const { return scrollView; }

private:
    engine::Label* rubyBoughtLabel = nullptr;
    engine::Label* rubyAcquiredLabel = nullptr;
    engine::extension::ScrollView* scrollView = nullptr;
    optionkit::Lifeline lifeline;
};
