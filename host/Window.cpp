#include "host/Window.h"

#include <memory>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EditBox.h"

#if defined(HOST_HAS_SDL)
#include <SDL.h>
#endif

namespace host {

using namespace engine;

namespace keyboard {
void type(const std::string& text) {
    ui::EditBox* box = ui::EditBox::focused();
    if (box) box->setText((std::string(box->getText()) + StringUtils::validUTF8(text)).c_str());
}

void erase() {
    ui::EditBox* box = ui::EditBox::focused();
    if (!box) return;
    const std::string text = box->getText();
    const long count = StringUtils::getCharacterCountInUTF8String(text);
    if (count > 0) box->setText(StringUtils::utf8Prefix(text, count - 1).c_str());
}

void enter() {
    if (ui::EditBox* box = ui::EditBox::focused()) box->typeText(box->getText());
}
}  // namespace keyboard

#if defined(HOST_HAS_SDL)

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool mouseDown = false;
    bool displayGone = false;  // set when the display's connection broke
};

namespace {
// SDL's video drivers that show nothing: SDL falls back to the off-screen one where there is no
// display, and the dummy one is asked for by name.
bool showsNothing(const char* driver) {
    return !driver || SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// While the window is open, the loss of its display (an X server that ends) sets *gone and the
// program goes on, where Xlib would end it at once; the display's calls do nothing from then on.
void watchDisplay(SDL_Window* window, bool* gone);
void unwatchDisplay();

// Frame pixel (origin top-left) to engine space.
Vec2 toWorld(int x, int y) {
    GLView* view = Director::getInstance()->getOpenGLView();
    float sx = view ? view->getScaleX() : 1, sy = view ? view->getScaleY() : 1;
    float h = view ? view->getFrameSize().height : 0;
    return Vec2(float(x) / sx, (h - float(y)) / sy);
}
}  // namespace

Window::Window() : _impl(new Impl()) {}

Window::~Window() {
    close();
    delete _impl;
}

bool Window::isSupported() {
    return true;
}

bool Window::open(const std::string& title, std::string* why) {
    if (_open) return true;
    _lost = false;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *why = SDL_GetError();
        log("Window: cannot start the video system: %s", why->c_str());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (showsNothing(driver)) {
        log("Window: the video driver %s shows nothing", driver ? driver : "(none)");
        *why = "no display";
        SDL_Quit();
        return false;
    }
    GLView* view = Director::getInstance()->getOpenGLView();
    Size frame = view ? view->getFrameSize() : Size(1920, 1080);
    _impl->width = int(frame.width);
    _impl->height = int(frame.height);
    int w = _impl->width, h = _impl->height;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        double k = std::min(1.0, std::min(0.9 * mode.w / w, 0.9 * mode.h / h));
        w = int(w * k);
        h = int(h * k);
    }
    _impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!_impl->window) {
        *why = SDL_GetError();
        log("Window: cannot open a window: %s", why->c_str());
        SDL_Quit();
        return false;
    }
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer) {
        *why = SDL_GetError();
        log("Window: no renderer: %s", why->c_str());
        close();
        return false;
    }
    // Mouse coordinates then come in frame pixels whatever the window size.
    SDL_RenderSetLogicalSize(_impl->renderer, _impl->width, _impl->height);
    _impl->texture = SDL_CreateTexture(_impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       _impl->width, _impl->height);
    _open = _impl->texture != nullptr;
    if (!_open) {
        *why = SDL_GetError();
        close();
        return false;
    }
    // Watched once the window is whole: after a loss SDL is asked only what a frame asks (events, a
    // present), which do nothing on a broken connection; a loss while SDL builds the window still
    // ends the program, as Xlib does.
    _impl->displayGone = false;
    watchDisplay(_impl->window, &_impl->displayGone);
    // Typed characters come as text events (composed ones too).
    SDL_StartTextInput();
    log("Window: open, %dx%d on the video driver %s", w, h, driver);
    return true;
}

bool Window::pollEvents() {
    if (!_open) return false;
    auto* d = Director::getInstance();
    SDL_Event e;
    while (!_impl->displayGone && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                close();
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    _impl->mouseDown = true;
                    d->queueTouch(EventTouch::EventCode::BEGAN, 0, toWorld(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_impl->mouseDown)
                    d->queueTouch(EventTouch::EventCode::MOVED, 0, toWorld(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && _impl->mouseDown) {
                    _impl->mouseDown = false;
                    d->queueTouch(EventTouch::EventCode::ENDED, 0, toWorld(e.button.x, e.button.y));
                }
                break;
            case SDL_TEXTINPUT:
                keyboard::type(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    keyboard::erase();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    keyboard::enter();
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    d->queueKey(EventKeyboard::KeyCode::KEY_BACK, false);
                else if (e.key.keysym.sym == SDLK_F1)
                    d->queueKey(EventKeyboard::KeyCode::KEY_F1, false);
                break;
            default:
                break;
        }
    }
    if (_impl->displayGone) {
        log("Window: the display is gone");
        _lost = true;
        close();
    }
    return _open;
}

void Window::present() {
    if (!_open || _impl->displayGone) return;
    std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
    cairo_surface_t* s = frame->getSurface();
    cairo_surface_flush(s);
    int w = std::min(frame->getWidth(), _impl->width), h = std::min(frame->getHeight(), _impl->height);
    SDL_Rect rect{0, 0, w, h};
    SDL_UpdateTexture(_impl->texture, &rect, cairo_image_surface_get_data(s),
                      cairo_image_surface_get_stride(s));
    SDL_RenderClear(_impl->renderer);
    SDL_RenderCopy(_impl->renderer, _impl->texture, &rect, &rect);
    SDL_RenderPresent(_impl->renderer);
}

void Window::close() {
    if (!_impl) return;
    // Nothing more is asked of a display that is gone: closing the video system would, and each
    // of its connections would end the program on it. What SDL holds goes with the program.
    if (_impl->displayGone) {
        _impl->texture = nullptr;
        _impl->renderer = nullptr;
        _impl->window = nullptr;
        _open = false;
        return;
    }
    if (_impl->texture) SDL_DestroyTexture(_impl->texture);
    if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
    if (_impl->window) {
        SDL_DestroyWindow(_impl->window);
        unwatchDisplay();
        SDL_Quit();
    }
    _impl->texture = nullptr;
    _impl->renderer = nullptr;
    _impl->window = nullptr;
    _open = false;
}

#else  // built without SDL2

struct Window::Impl {};
Window::Window() = default;
Window::~Window() = default;
bool Window::isSupported() {
    return false;
}
bool Window::open(const std::string&, std::string* why) {
    log("Window: this build has no window support");
    *why = "this build has no window support";
    return false;
}
bool Window::pollEvents() {
    return false;
}
void Window::present() {}
void Window::close() {}

#endif

}  // namespace host

#if defined(HOST_HAS_SDL)
// Last, so that Xlib's names stay out of the code above.
#if defined(HOST_HAS_XLIB)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace host {
namespace {
#if defined(HOST_HAS_XLIB)
XIOErrorHandler g_brokenBefore = nullptr;
XErrorHandler g_errorBefore = nullptr;
bool g_watching = false;

// Xlib's own handler says the connection broke and its exit handler ends the program: the loss is
// said by the program, and the exit handler only records it.
int quietOnBrokenConnection(Display*) {
    return 0;
}

void displayGone(Display*, void* gone) {
    *static_cast<bool*>(gone) = true;
}

// A request the server refused (a drawable it destroyed while it ends) is logged, where Xlib would
// end the program.
int logRefusedRequest(Display* display, XErrorEvent* error) {
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    log("Window: the display refused a request: %s (request %d)", text, error->request_code);
    return 0;
}

void watchDisplay(SDL_Window* window, bool* gone) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorExitHandler(info.info.x11.display, displayGone, gone);
    g_brokenBefore = XSetIOErrorHandler(quietOnBrokenConnection);
    g_errorBefore = XSetErrorHandler(logRefusedRequest);
    g_watching = true;
}

void unwatchDisplay() {
    if (!g_watching) return;
    XSetIOErrorHandler(g_brokenBefore);
    XSetErrorHandler(g_errorBefore);
    g_watching = false;
}
#else
void watchDisplay(SDL_Window*, bool*) {}
void unwatchDisplay() {}
#endif
}  // namespace
}  // namespace host
#endif
