// Test driver: steps frames on the virtual clock, injects touches and keys, sets the screen, and
// resets every engine singleton between tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Types.h"

namespace engine {

class Node;
class HttpRequest;
class HttpResponse;

class TestDriver {
public:
    // A fresh engine: director, scheduler, actions, listeners, pool, settings, files, journals; an
    // empty writable folder (the same folder for the whole process, emptied; returned); the GL view "My Game"
    // at 1920x1080, dpi 160, inset 0, design 1920x1080 fixed width; the random generator seeded with 1; the
    // clock fixed.
    static std::string reset();
    static std::string writablePath();
    // The process's temporary folder (ends with "/"), emptied at every reset and removed at exit.
    static const std::string& processFolder();
    // Removes that folder now, from any thread once processFolder() has made it: a stop signal's
    // way out, which runs no exit handlers.
    static void removeProcessFolder();
    // A folder the files may be written in besides the writable one, kept across resets (the tests'
    // screenshots).
    static void keepWritableFolder(const std::string& folder);

    static void step(int frames = 1, float dt = 1.0f / 60);
    // Steps whole frames of dt until at least `seconds` have passed.
    static void advance(float seconds, float dt = 1.0f / 60);

    // Touches are queued and dispatched at the start of the next frame.
    static void touchDown(int id, const Vec2& worldPoint);
    static void touchMove(int id, const Vec2& worldPoint);
    static void touchUp(int id, const Vec2& worldPoint);
    static void touchCancel(int id, const Vec2& worldPoint);
    // Down, one frame, up, one frame.
    static void tap(const Vec2& worldPoint, int id = 0);
    static void keyRelease(EventKeyboard::KeyCode code);

    static void setFrameSize(float width, float height);
    static void setDPI(int dpi);
    static void setBottomInset(float inset);
    // Calls the application's background and foreground handlers.
    static void enterBackground();
    static void enterForeground();

    static std::vector<std::string> journal(const std::string& channel);
    static bool journalContains(const std::string& channel, const std::string& needle);
    static void clearJournal();

    // Renders the running scene to a PNG file.
    static bool screenshot(const std::string& path);

    // HTTP answered in-process: the answerer fills the response (preset: succeeded, 200) for
    // requests to that URL; in test mode a request without an answerer fails.
    static void setHttpAnswerer(const std::string& url,
                                std::function<void(HttpRequest*, HttpResponse*)> answerer);
    static void setHttpTestMode(bool on);
    // The asset downloader takes packages from local files registered per URL.
    static void setDownloaderTestMode(bool on);
    static void setLocalPackage(const std::string& packageUrl, const std::string& localZipPath);
    // The same, by its other name.
    static bool renderSceneToPNG(const std::string& path) { return screenshot(path); }
    // Draws one node alone (where it stands in the world) on a transparent frame-sized image.
    static bool renderNodeToPNG(Node* node, const std::string& path);
    // Straight RGBA under a world point of the rendered scene, or of one node drawn alone.
    static Color4B pixelAt(const Vec2& worldPoint);
    static Color4B nodePixelAt(Node* node, const Vec2& worldPoint);

    // Types into the focused edit box (as a keyboard would, then "done"); false when none is focused.
    static bool typeText(const std::string& text);
    // Ends every playing video now; setVideoDuration sets how long videos play (default 3 s).
    static void endVideo();
    static void setVideoDuration(float seconds);
};

}  // namespace engine
