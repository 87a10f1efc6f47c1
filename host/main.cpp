// Desktop host program: starts the engine headless, runs frames on the virtual clock and exits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"

using namespace engine;

namespace {
void usage() {
    std::printf(
        "usage: gamehost [--frames N] [--screenshot FILE] [--writable DIR]\n"
        "  --frames N         frames to run on the virtual clock (default 120)\n"
        "  --screenshot FILE  save the last frame as PNG\n"
        "  --writable DIR     the writable folder (default under the user's data folder)\n");
}
}  // namespace

int main(int argc, char** argv) {
    long frames = 120;
    std::string screenshot, writable;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that takes a value matches only when another argument follows it. As the last
        // argument, "--frames" drops through to the unknown-option branch and the program exits
        // with 2.
        if (a == "--frames" && i + 1 < argc) {
            // Text that is not a number gives 0 here, and with 0 or a negative count the frame
            // loop below runs no frame at all.
            frames = std::atol(argv[++i]);
        } else if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (a == "--writable" && i + 1 < argc) {
            writable = argv[++i];
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "gamehost: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    auto* fu = FileUtils::getInstance();
    // Set before the folder is created, as createDirectory acts on whatever getWritablePath
    // returns by then.
    if (!writable.empty()) fu->setWritablePath(writable);
    fu->createDirectory(fu->getWritablePath());
    fu->addSearchPath(GAME_RES_DIR);

    auto* director = Director::getInstance();
    GLView* view = GLView::create("My Game");
    view->setFrameSize(1920, 1080);
    view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255)));
    director->runWithScene(scene);
    // Each frame advances the engine by a fixed 1/60 s however long it really took, so the default
    // 120 frames make 2 s of virtual time. The loop stops early once the director has ended, which
    // is why the log line reports the director's own count and not the number asked for.
    for (long i = 0; i < frames && !director->isEnded(); ++i) director->mainLoop(1.0f / 60);
    log("gamehost: ran %ld frames", static_cast<long>(director->getTotalFrames()));
    if (!screenshot.empty() && !director->saveScreenshot(screenshot)) {
        std::fprintf(stderr, "gamehost: cannot write %s\n", screenshot.c_str());
        return 1;
    }
    return 0;
}
