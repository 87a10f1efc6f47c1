// The application object: the one object through which the engine hands control to the game at
// launch, on entering the background and on returning to the foreground.
#pragma once

#include <cstdint>

#include "engine/Application.h"
#include "engine/Types.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Sets up the display, seeds the random generator, runs the logo scene and starts the outside
    // services. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and the music and notes when the player left.
    void applicationDidEnterBackground() override;
    // Restarts them and hands the seconds away to the running game scene.
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Process-wide: set between a background and the next foreground, and the clock at that
    // background (Unix seconds).
    static bool wentToBackground;
    static int32_t backgroundTime;
};

// Fixed-width design resolution for a frame size in pixels: the width is frame width x 1080 /
// frame height but at least 1920; the height follows the frame's aspect ratio but is at most 1080.
engine::Size designResolutionForFrame(const engine::Size& frame);

// The host program's entry into the game: a new application object (the caller owns it); the host
// then calls its launch and runs the frame loop.
engine::Application* createGameApplication();
