// Desktop window for gamehost --window: shows each drawn frame (the cairo image uploaded as a
// texture), turns the mouse into touch 0 and Escape into the back key.
#pragma once

#include <string>

namespace host {

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when the program was built without window support or no display can be opened.
    static bool isSupported();
    // A window of the GL view's frame size (shrunk to fit the screen, keeping the aspect).
    bool open(const std::string& title);
    bool isOpen() const { return _open; }
    // Queues mouse and key input for the next frame; false once the window was closed.
    bool pollEvents();
    // Draws the running scene and shows it.
    void present();
    void close();

private:
    struct Impl;
    Impl* _impl = nullptr;
    bool _open = false;
};

}  // namespace host
