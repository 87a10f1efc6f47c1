/*
 * Connects a host to the application's life cycle hooks and drives the Director's main loop. The
 * most recently constructed Application is the one getInstance returns. Both run functions pass
 * the animation interval as dt, so game time advances equally per frame whether frames are paced
 * or run back to back.
 */
#include "engine/Application.h"

#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
Application* g_app = nullptr;
}

Application::Application() {
    g_app = this;
}

Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() {
    return g_app;
}

void Application::setAnimationInterval(float interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::enterBackground() {
    _background = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    _background = false;
    applicationWillEnterForeground();
}

long Application::runRealTime(long maxFrames) {
    auto* d = Director::getInstance();
    long frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (!d->isEnded() && (maxFrames <= 0 || frames < maxFrames)) {
        double interval = d->getAnimationInterval();
        d->mainLoop(static_cast<float>(interval));
        ++frames;
        // The deadline advances from the previous deadline, not from the current time, so a slow
        // frame is made up by shorter sleeps. The cast drops fractions: 1/60 s becomes 16666
        // microseconds.
        next += std::chrono::microseconds(static_cast<long>(interval * 1e6));
        std::this_thread::sleep_until(next);
    }
    return frames;
}

void Application::runVirtual(long frames) {
    auto* d = Director::getInstance();
    for (long i = 0; i < frames && !d->isEnded(); ++i)
        d->mainLoop(static_cast<float>(d->getAnimationInterval()));
}

bool Application::openURL(const std::string& url) {
    Journal::instance().record("url", url);
    log("openURL: %s", url.c_str());
    return true;
}

}  // namespace engine
