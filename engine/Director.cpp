/*
 * Maps a design resolution onto the frame and runs the game frame by frame. Input, draw requests
 * and scene changes are queued first and consumed by mainLoop at fixed points, so callbacks don't
 * switch scenes halfway through a frame. The director holds one reference each on the running and
 * the pending scene and owns the view. The autorelease pool is drained near the end of a frame,
 * and the picture caches are trimmed after that.
 */
#include "engine/Director.h"

#include <algorithm>
#include <memory>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/ActionManager.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
GLContextAttrs g_contextAttrs;
}

// ---------------------------------------------------------------- GL view

GLView* GLView::create(const std::string& name) {
    return new GLView(name);
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect) {
    GLView* v = new GLView(name);
    v->setFrameSize(rect.size.width, rect.size.height);
    return v;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _requestedDesign = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    float fw = _frameSize.width, fh = _frameSize.height;
    // A requested side of zero or less falls back to the frame's side, which makes that axis start
    // at scale 1.
    float dw = _requestedDesign.width > 0 ? _requestedDesign.width : fw;
    float dh = _requestedDesign.height > 0 ? _requestedDesign.height : fh;
    _scaleX = fw / dw;
    _scaleY = fh / dh;
    switch (_policy) {
        // Example: a 2400x1080 frame with a requested 1920x1080 gives scale 2400/1920 = 1.25 and a
        // design height of 1080/1.25 = 864.
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            dh = fh / _scaleX;
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            dw = fw / _scaleY;
            break;
        case ResolutionPolicy::SHOW_ALL:
            _scaleX = _scaleY = std::min(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::NO_BORDER:
            _scaleX = _scaleY = std::max(_scaleX, _scaleY);
            break;
        // The remaining policies keep separate scales per axis, so the picture may be stretched.
        default:
            break;
    }
    _designSize = Size(dw, dh);
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    // The larger scale crops one axis, and the origin centres what is left. A 2400x1080 frame with
    // a 1920x1080 design has scale 1.25, shows 1920x864 and starts at (0, 108).
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Vec2((_designSize.width - _frameSize.width / _scaleX) / 2,
                    (_designSize.height - _frameSize.height / _scaleY) / 2);
    return Vec2(0, 0);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    g_contextAttrs = attrs;
}
GLContextAttrs GLView::getGLContextAttrs() {
    return g_contextAttrs;
}

// ---------------------------------------------------------------- director

Director* Director::getInstance() {
    // Never destroyed: nodes released late in the process still unregister from it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()) {}

void Director::setOpenGLView(GLView* view) {
    // Setting the current view again must do nothing, or the delete below would destroy the view
    // being kept.
    if (view == _view) return;
    delete _view;
    _view = view;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retained before the old pending scene is released, so queuing the same scene twice can't
    // free it. If several are queued in one frame, the last one wins.
    scene->retain();
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : Size(1920, 1080);
}
Size Director::getWinSizeInPixels() const {
    return _view ? _view->getFrameSize() : getWinSize();
}
Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : getWinSize();
}
Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2();
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    // Cleared before the hooks run, so a scene that calls replaceScene from onExit or onEnter
    // queues a change for the next frame instead of having it overwritten.
    _nextScene = nullptr;
    Scene* old = _runningScene;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _runningScene = next;  // keeps the retain taken in replaceScene
    // Released only after _runningScene points to the new scene, so the running pointer doesn't
    // refer to a freed one.
    if (old) old->release();
    if (_runningScene) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

void Director::queueTouch(EventTouch::EventCode code, int id, const Vec2& p) {
    _input.push_back(InputEvent{false, code, id, p, EventKeyboard::KeyCode::KEY_NONE, false});
}

void Director::queueKey(EventKeyboard::KeyCode key, bool pressed) {
    _input.push_back(InputEvent{true, EventTouch::EventCode::BEGAN, 0, Vec2(), key, pressed});
}

void Director::dispatchTouchNow(EventTouch::EventCode code, int id, const Vec2& p) {
    Touch* touch = nullptr;
    for (Touch* t : _touches)
        if (t->getID() == id) touch = t;
    if (code == EventTouch::EventCode::BEGAN) {
        // A second BEGAN with an id still in use replaces the old touch without sending an end for
        // it.
        if (touch) _touches.eraseObject(touch);
        touch = new Touch();
        touch->setTouchInfo(id, p);
        _touches.pushBack(touch);
        // Drops the reference from new, leaving the list as the owner.
        touch->release();
    } else if (!touch) {
        return;  // moves and ends of a touch that never began are dropped
    } else {
        touch->setTouchInfo(id, p);
    }
    // Holds the touch through dispatch and the erase below, even if a listener empties the list by
    // calling reset.
    touch->retain();
    _eventDispatcher->dispatchTouch(code, touch);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        _touches.eraseObject(touch);
    touch->release();
}

void Director::processInput() {
    std::vector<InputEvent> input;
    // Takes the whole queue first, so input added by a listener waits for the next frame and can't
    // disturb this loop.
    input.swap(_input);
    for (auto& e : input) {
        if (e.isKey)
            _eventDispatcher->dispatchKey(e.key, e.pressed);
        else
            dispatchTouchNow(e.code, e.id, e.point);
    }
}

void Director::requestDraw(std::function<void(Renderer&)> callback) {
    _drawRequests.push_back(std::move(callback));
}

Renderer* Director::renderScene() {
    Renderer* r = Renderer::createForFrame();
    r->clear(Color4F(0, 0, 0, 1));
    if (_runningScene) r->drawNode(_runningScene, AffineTransform::IDENTITY);
    return r;
}

bool Director::saveScreenshot(const std::string& path) {
    std::unique_ptr<Renderer> r(renderScene());
    return r->writePNG(path);
}

void Director::mainLoop(float dt) {
    if (_ended || !_animating) return;
    ++_totalFrames;
    _virtualTime += dt;
    _lastDt = dt;
    Clock::advance(dt);
    // The order matters: listeners and worker results act before actions and schedules move on,
    // and a scene queued by any of them is switched in before drawing in the same frame.
    processInput();
    _scheduler->runFunctionsFromOtherThreads();
    _actionManager->update(dt);
    _scheduler->update(dt);
    if (_nextScene) setNextScene();
    if (!_drawRequests.empty()) {
        std::vector<std::function<void(Renderer&)>> requests;
        // Swapped out so that a callback may ask for another draw; that request is served in the
        // next frame. All callbacks of this frame share one rendering.
        requests.swap(_drawRequests);
        std::unique_ptr<Renderer> r(renderScene());
        for (auto& cb : requests) cb(*r);
    }
    // Draining comes before the cache trimming because autoreleased objects may be the last
    // holders of pictures.
    AutoreleasePool::instance().clear();
    // Pictures the frame let go of go with it, sheet pages that only idle frames still hold too.
    SpriteFrameCache::getInstance()->releaseIdlePages();
    TextureCache::getInstance()->removeUnusedFileTextures();
}

void Director::reset() {
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    if (_runningScene) {
        Scene* old = _runningScene;
        // Cleared before the exit hooks, so during teardown getRunningScene returns null.
        _runningScene = nullptr;
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
        old->release();
    }
    _input.clear();
    _touches.clear();
    _drawRequests.clear();
    AutoreleasePool::instance().clear();
    // Functions still waiting are run, not discarded. This comes before the removals below, so
    // schedules, actions and listeners they add are cleared too.
    _scheduler->runFunctionsFromOtherThreads();
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    // A second drain, for objects autoreleased since the first one.
    AutoreleasePool::instance().clear();
    _animationInterval = 1.0 / 60;
    _animating = true;
    _ended = false;
    _totalFrames = 0;
    _virtualTime = 0;
    _lastDt = 0;
    // Deletes the view; until a new one is set, getWinSize answers 1920x1080.
    setOpenGLView(nullptr);
}

}  // namespace engine
