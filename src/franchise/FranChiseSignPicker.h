// The founding form's two pickers (minimum level and join way): a small titled popup whose option
// taps hand their value to the opener once and close it.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class FranChiseSignPicker : public GCPopUp {
public:
    using Selected = std::function<void(int)>;

    // The value of the tapped option, once: later taps are ignored (the OK counter is the lock).
    void choose(int value);

protected:
    template <class T>
    static T* make(const Selected& selected) {
        auto* popup = new T();
        if (!popup->GCPopUp::init("", "", "", Callback(), Callback())) {
            delete popup;
            return nullptr;
        }
        popup->selectedCallback = selected;
        popup->autorelease();
        return popup;
    }
    // The frame (width × height) with the title bar, its title text and the close button; the
    // frame is this popup's background.
    engine::Node* makeFrame(float width, float height, int titleText);

    Selected selectedCallback;
};
