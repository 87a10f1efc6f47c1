// Pieces shared by the buy and sell windows: the framed icon, a caption with its value to the right,
// and the reading of a buy or sell reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class RequestHandler;

namespace controlrow {

constexpr int kCaptionStyle = 39;
constexpr int kRowStyle = 47;
constexpr float kIconFrameSide = 242;
constexpr float kGap = 16;

// The 242 x 242 icon frame centred at `centre`, added to the parent.
engine::Scale9Sprite* addIconFrame(engine::Node* parent, const engine::Vec2& centre);
// A label of the style, anchored middle-left at `at`, added to the parent.
engine::Label* addLabel(engine::Node* parent, int style, const std::string& text, const engine::Vec2& at);
// Anchors `value` middle-left 16 points right of the caption's scaled width, on row y.
void placeRightOf(engine::Node* caption, engine::Node* value, float y);
// The text of a dictionary key.
std::string text(const std::string& key);
// "<text of key> <commified count>".
std::string countText(const std::string& key, int count);

// Allocates a window, builds it with init(args...) and marks it for release; null (the half-built
// window destroyed) when init fails.
template <class Window, class... Args>
Window* create(Args... args) {
    auto* window = new Window();
    if (!window->init(args...)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// The reply's "result" code; any code but 0 shows that code's error popup. True for 0.
bool accepted(RequestHandler* handler);

// A request callback that keeps the window alive until the request is done with it, so that a
// window taken off the scene meanwhile is still valid when its reply arrives.
template <class Window, class Handler>
std::function<void(RequestHandler*)> replyTo(Window* window, void (Window::*onReply)(Handler*)) {
    window->retain();
    std::shared_ptr<Window> keep(window, [](Window* w) { w->release(); });
    return [keep, onReply](RequestHandler* h) {
        if (auto* handler = dynamic_cast<Handler*>(h)) (keep.get()->*onReply)(handler);
    };
}

}  // namespace controlrow
