// A dimmed full-screen window on the back-key stack: keys 6 and 47 run backKey() (close by default),
// close() takes it off the stack and out of its parent, and a window that leaves the scene or is
// destroyed in another way leaves the stack too. Also the frame, top strip and close button its
// windows are built of.
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCKeyBackModal : public GCModalLayer, public GCCloseDelegate {
public:
    ~GCKeyBackModal() override;
    void close() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

protected:
    // Allocates, runs init(), then `prepare` on the new window; null when init fails.
    template <class T, class Prepare>
    static T* make(Prepare prepare) {
        auto* window = new T();
        if (!window->init()) {
            delete window;
            return nullptr;
        }
        prepare(window);
        window->autorelease();
        return window;
    }

    void joinKeyBackStack();
    void leaveKeyBackStack();
    virtual void backKey() { close(); }

    // The stretched "popup_regular.png" frame of this size, centred on the window.
    engine::Node* addFrame(const engine::Size& size);
    // A stretched picture across the frame's top, its top edge on the frame's.
    static void addTopStrip(engine::Node* frame, const std::string& picture, const engine::Size& size);
    // A caption-less button (preset 1) calling `handler` on this window.
    void addCloseButton(engine::Node* frame, const std::string& picture, const engine::Vec2& at,
                        engine::extension::Control::Handler handler);

private:
    bool onKeyBackStack = false;
};
