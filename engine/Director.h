// The director (scene switching, frame loop on the virtual clock) and the GL view stand-in
// (frame size, design resolution, dpi, safe inset).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect);
    ~GLView() = default;

    const std::string& getViewName() const { return _name; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    // The fixed-width policy: the design width spans the frame width; the design height follows
    // the frame's aspect ratio.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getViewPortRect() const { return Rect(0, 0, _frameSize.width, _frameSize.height); }

    void setDPI(int dpi) { _dpi = dpi; }
    int getDPI() const { return _dpi; }
    void setBottomSafeInset(float inset) { _bottomInset = inset; }
    float getBottomSafeInset() const { return _bottomInset; }
    Vec2 getWindowOffset() const { return Vec2(0, 0); }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    bool isOpenGLReady() const { return true; }
    void end() {}

private:
    explicit GLView(const std::string& name) : _name(name) {}
    void updateDesignResolution();
    std::string _name;
    Size _frameSize{1920, 1080};
    Size _requestedDesign{1920, 1080};
    Size _designSize{1920, 1080};
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
    float _scaleX = 1, _scaleY = 1;
    int _dpi = 160;
    float _bottomInset = 0;
};

class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return _view; }
    // The director owns the view from here on.
    void setOpenGLView(GLView* view);

    // Scene changes take effect at the end of the frame's schedules (no transitions).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    bool hasPendingScene() const { return _nextScene != nullptr; }

    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    // A stopped loop does nothing until started again.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // One frame: input, worker results, actions, schedules, scene switch, drawing (only when a
    // draw request is pending), autorelease drain.
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return _totalFrames; }
    double getVirtualTime() const { return _virtualTime; }
    float getDeltaTime() const { return _lastDt; }

    // Input waiting for the next frame (the host program and the test driver add to it).
    void queueTouch(EventTouch::EventCode code, int id, const Vec2& worldPoint);
    void queueKey(EventKeyboard::KeyCode code, bool pressed);
    // Dispatched immediately, for callers that manage frames themselves.
    void dispatchTouchNow(EventTouch::EventCode code, int id, const Vec2& worldPoint);

    // A callback that receives the rendered frame at step 6 of the next frame.
    void requestDraw(std::function<void(Renderer&)> callback);
    // Renders the running scene now (caller owns the result).
    Renderer* renderScene();
    bool saveScreenshot(const std::string& path);

    // Back to the state of a fresh process (test driver use).
    void reset();

private:
    Director();
    void setNextScene();
    void processInput();

    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;
    double _animationInterval = 1.0 / 60;
    bool _animating = true;
    bool _ended = false;
    uint64_t _totalFrames = 0;
    double _virtualTime = 0;
    float _lastDt = 0;

    struct InputEvent {
        bool isKey;
        EventTouch::EventCode code;
        int id;
        Vec2 point;
        EventKeyboard::KeyCode key;
        bool pressed;
    };
    std::vector<InputEvent> _input;
    Vector<Touch*> _touches;
    std::vector<std::function<void(Renderer&)>> _drawRequests;
};

}  // namespace engine
