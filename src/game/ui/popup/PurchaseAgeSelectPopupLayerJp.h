// The age-group question of the Japanese purchase check: three groups, each a caption and a button;
// a choice is handed to the select action, the close button and the back key to the cancel action.
#pragma once

#include <functional>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class PurchaseAgeSelectPopupLayerJp : public PopupLayer {
public:
    static PurchaseAgeSelectPopupLayerJp* create(const std::function<void(int)>& onSelect,
                                                 const std::function<void()>& onCancel);

    using PopupLayer::init;
    virtual bool init(const std::function<void(int)>& onSelect, const std::function<void()>& onCancel);

    // The cancel action, then the frame's close.
    void menuCloseCallback(engine::Ref* sender) override;
    // The sender's tag is the age type.
    void menuSelectCallback(engine::Ref* sender);
    // The back key cancels as the close button does.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // The buttons of age types 1, 2 and 3.
    const std::vector<engine::MenuItem*>& getButtons() const { return _buttons; }

private:
    void cancelOnce();

    std::function<void(int)> _onSelect;
    std::function<void()> _onCancel;
    std::vector<engine::MenuItem*> _buttons;
};
