// Desktop window for gamehost --window: shows each drawn frame (the cairo image uploaded as a
// texture), turns the mouse into touch 0, Escape into the back key and typing into the focused
// text field.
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
    // A window of the GL view's frame size (shrunk to fit the screen, keeping the aspect); false
    // with the reason when none can be shown: "no display" when the video driver shows nothing (SDL
    // falls back to its off-screen driver where there is no display), else the video system's.
    bool open(const std::string& title, std::string* why);
    bool isOpen() const { return _open; }
    // Queues mouse and key input for the next frame; false once the window was closed, by the
    // player or by the loss of its display.
    bool pollEvents();
    // The display went away under the open window (its server ended): the window is closed and the
    // program goes on without it.
    bool lostDisplay() const { return _lost; }
    // Draws the running scene and shows it.
    void present();
    void close();

private:
    struct Impl;
    Impl* _impl = nullptr;
    bool _open = false;
    bool _lost = false;
};

// The desktop's keyboard on the focused text field, as a platform's keyboard edits it: the text
// changes as typed, the field's delegate hears of it when the entry ends. With no field focused
// each does nothing.
namespace keyboard {
// Adds the text (UTF-8; a bad byte becomes U+FFFD) at the field's end, within its length.
void type(const std::string& text);
// Takes the last character off.
void erase();
// Ends the entry: the delegate hears the text, the end of editing and the return.
void enter();
}  // namespace keyboard

}  // namespace host
