// The quest card of the delivery store: the running quest's name, licences, points and star bonuses
// from the franchise data over a twice-dimmed screen. Any tap or the back key closes it.
#pragma once

#include "engine/Layer.h"

class FranChiseStorInfoLayer : public engine::LayerColor {
public:
    static FranChiseStorInfoLayer* create(int questNo);
    ~FranChiseStorInfoLayer() override;

    void setImage(int questNo);
    void close();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    engine::Node* getCard() const { return card; }

private:
    void leaveKeyBackStack();

    engine::Node* card = nullptr;
    bool onKeyBackStack = false;
};
