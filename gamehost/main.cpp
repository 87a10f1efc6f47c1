// Desktop host program: creates the game's application object, launches it on the engine stand-in
// and runs frames (headless on the virtual clock, in real time, or in a window).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PlayFiles.h"
#include "app/AppDelegate.h"
#include "base/util/Edition.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/network/HttpClient.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "host/ScriptedHost.h"
#include "host/StopSignals.h"
#include "host/Window.h"
#include "network/HttpClientHelper.h"
#ifndef GAME_NO_TEST_SERVER
#include "Play.h"
#include "gamecenter/GCInfo.h"
#include "test/DemoServerLogin.h"
#include "test/PlayScript.h"
#include "test/TestServer.h"
#endif

using namespace engine;

namespace {
// Only the options this build takes: a build without the test server has no play.
const char kUsage[] =
    "usage: gamehost [options]\n"
    "  --frames N         frames to run (default 120; 0 runs until the game ends, real time only)\n"
    "  --frame-size WxH   the device frame in pixels (default 1920x1080)\n"
    "  --background F     send the application to the background at frame F\n"
    "  --foreground F     bring it back to the foreground at frame F\n"
    "  --realtime         pace frames at the animation interval instead of the virtual clock\n"
    "  --screenshot FILE  save the last frame as PNG\n"
    "  --window           show the frames in a desktop window (mouse = touch, Escape = back)\n"
#ifndef GAME_NO_TEST_SERVER
    "                     with --play it opens on the play's end, the play run at full speed before\n"
#endif
    "  --writable DIR     the writable folder, made when missing; one that cannot be written is\n"
    "                     refused (default under the user's data folder)\n"
    "  --tap X,Y@F        tap the design point (X, Y) at frame F (repeatable)\n"
    "  --key CODE@F       release key CODE (6 back, 47 F1) at frame F (repeatable)\n"
    "  --host-script FILE answers of the scripted host (JSON; see host/ScriptedHost.cpp)\n"
    "  --edition N        the edition: 1 Korea, 2 Japan, 3 Global, 4 Korea stand-alone (default the\n"
    "                     build's)\n"
#ifndef GAME_NO_TEST_SERVER
    "  --test-server      answer the game server's requests in the process (nothing reaches the\n"
    "                     network); the host answers from the packaged play/host.json unless\n"
    "                     --host-script is given\n"
    "  --play [FILE]      play a script on the test server (a regular file of at most 1 MiB; by\n"
    "                     default the edition's login road, play/login_editionN.txt, then the main\n"
    "                     road, play/main_road.txt; on a writable folder an earlier play signed up\n"
    "                     in, the known player's road, play/login_known.txt; at each window the\n"
    "                     game shows, the steps of either road for it); headless on a clock\n"
    "                     moved only by the frames, in a new temporary writable folder unless\n"
    "                     --writable is given\n"
    "  --shots DIR        with --play: the screenshots (NN-NAME.png, numbered in the order they\n"
    "                     are taken), summary.json and the game's log (game.log) go into DIR, an\n"
    "                     earlier play's files there removed first; the terminal shows a line a\n"
    "                     screenshot and the result\n"
#endif
    ;

void usage() {
    std::fputs(kUsage, stdout);
}

// Input scripted on the command line, keyed by frame number.
struct ScriptedInput {
    std::multimap<long, Vec2> taps;
    std::multimap<long, int> keys;
    void apply(long frame) {
        auto* d = Director::getInstance();
        auto t = taps.equal_range(frame);
        for (auto it = t.first; it != t.second; ++it)
            d->queueTouch(EventTouch::EventCode::BEGAN, 0, it->second);
        auto up = taps.equal_range(frame - 1);
        for (auto it = up.first; it != up.second; ++it)
            d->queueTouch(EventTouch::EventCode::ENDED, 0, it->second);
        auto k = keys.equal_range(frame);
        for (auto it = k.first; it != k.second; ++it)
            d->queueKey(static_cast<EventKeyboard::KeyCode>(it->second), false);
    }
};

// A whole number >= 0 and nothing else.
bool parseCount(const char* text, long* out) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || v < 0) return false;
    *out = v;
    return true;
}

// WxH in pixels, each side a finite number from 1 to the largest image side.
bool parseFrameSize(const char* text, float* w, float* h) {
    float x = 0, y = 0;
    char rest = 0;
    if (std::sscanf(text, "%fx%f%c", &x, &y, &rest) != 2) return false;
    auto ok = [](float v) {
        return std::isfinite(v) && v >= 1 && v <= static_cast<float>(Renderer::kMaxSide);
    };
    if (!ok(x) || !ok(y)) return false;
    *w = x;
    *h = y;
    return true;
}

// The folder, made when missing, takes a new file (made and removed again); false with the reason.
// It must be a writable folder of FileUtils already (the writable path or one added).
bool canWriteIn(const std::string& folder, std::string* why) {
    auto* fu = FileUtils::getInstance();
    const FileUtils::Entry entry = fu->entryAt(folder);
    if (entry != FileUtils::Entry::Missing && !fu->isDirectoryExist(folder)) {
        *why = entry == FileUtils::Entry::File ? "it is a file" : std::strerror(ENOTDIR);
        return false;
    }
    errno = 0;
    if (!fu->createDirectory(folder)) {
        *why = errno ? std::strerror(errno) : "it cannot be made";
        return false;
    }
    const std::string probe = (std::filesystem::path(folder) / ".gamehost-probe").string();
    std::FILE* made = fu->createNewFile(probe);
    if (!made) {
        *why = std::strerror(errno);
        return false;
    }
    std::fclose(made);
    fu->removeFile(probe);
    return true;
}

bool parseTap(const char* text, ScriptedInput& in) {
    float x = 0, y = 0;
    long f = 0;
    if (std::sscanf(text, "%f,%f@%ld", &x, &y, &f) != 3 || f < 0) return false;
    in.taps.emplace(f, Vec2(x, y));
    return true;
}

#ifndef GAME_NO_TEST_SERVER
// The most a play script may hold; the longest packaged tour is a hundredth of it.
constexpr size_t kMaxPlayScriptBytes = 1024 * 1024;

// The whole script, or false with the reason: the system's (missing, a folder, no permission, a read
// error), not a regular file (a device or a pipe, which may never end, is not read), or larger than
// kMaxPlayScriptBytes.
bool readPlayScript(const std::string& path, std::string* text, std::string* why) {
    return FileUtils::readFileAtMost(path, kMaxPlayScriptBytes, *text, *why);
}

// The steps of the scripts one after another, each named after its file when there are several (or
// when `named`); false with the message.
bool readPlay(const std::vector<std::string>& paths, std::vector<play::Step>* steps, std::string* message,
              bool named = false) {
    steps->clear();
    for (const std::string& path : paths) {
        std::string text, why;
        if (!readPlayScript(path, &text, &why)) {
            *message = "cannot read the play script " + path + ": " + why;
            return false;
        }
        std::vector<play::Step> part;
        if (!play::parseScript(text, &part, &why)) {
            *message = path + ": " + why;
            return false;
        }
        for (play::Step& step : part) {
            if (named || paths.size() > 1) step.script = std::filesystem::path(path).filename().string();
            steps->push_back(std::move(step));
        }
    }
    return true;
}

// The default play: the first launch's road (the edition's login road, then the main road) and the
// known player's road, each with its sections for the windows the game may show. It starts on the
// known player's road on a writable folder whose settings name the player an earlier play signed up,
// else on the first launch's; at a window the one has no section for, the other goes on.
struct DefaultPlay {
    std::vector<play::Step> steps;
    std::vector<play::Step> otherRoad;
};

// Without a writable folder (`settingsRead` false) no settings are read: the first launch's road.
bool readDefaultPlay(DefaultPlay* road, std::string* message, bool settingsRead) {
    const std::string dir = std::string(GAME_RES_DIR) + "/play/";
    const std::string login = dir + "login_edition" + std::to_string(edition::current()) + ".txt";
    std::vector<play::Step> firstLaunch, known;
    if (!readPlay({login, dir + "main_road.txt"}, &firstLaunch, message) ||
        !readPlay({dir + "login_known.txt"}, &known, message, true))
        return false;
    const std::string userId = settingsRead ? GCInfo::getInstance()->getUserId() : "";
    const bool signedUp = !userId.empty() && userId != "user_is_key";
    road->steps = std::move(signedUp ? known : firstLaunch);
    road->otherRoad = std::move(signedUp ? firstLaunch : known);
    return true;
}

// The shots folder of a play that is taken: the earlier play cleared from it, then the game's log
// opened there, what was logged until now (reading the settings: a damaged file moved aside) first,
// open to the end, so what the game logs on its way out goes there too. False with the reason said.
bool takeShotsFolder(const std::string& shotsDir) {
    std::string why;
    if (!playfiles::clearEarlierPlay(shotsDir, &why)) {
        std::fprintf(stderr, "gamehost: cannot clear the earlier play from %s: %s\n", shotsDir.c_str(),
                     why.c_str());
        return false;
    }
    const std::string logPath = shotsDir + "/game.log";
    std::FILE* logFile = playfiles::openNew(logPath, &why);
    if (!logFile) {
        std::fprintf(stderr, "gamehost: cannot write %s: %s\n", logPath.c_str(), why.c_str());
        return false;
    }
    for (const std::string& line : Journal::instance().lines("log"))
        std::fprintf(logFile, "%s\n", line.c_str());
    setLogFile(logFile);
    setLogToStdout(true);
    return true;
}

// Tests: with GAMEHOST_HOLD_AFTER_RESULT set, the run waits after its result line until its
// standard input ends, so that a signal can meet it there.
void holdAfterResult() {
    if (!std::getenv("GAMEHOST_HOLD_AFTER_RESULT")) return;
    char bytes[64];
    for (ssize_t got; (got = read(STDIN_FILENO, bytes, sizeof bytes)) != 0;)
        if (got < 0 && errno != EINTR) return;
}

// Every end of a play, once the game has written back what it keeps: a stop that came at any moment
// until now (at the start, in the launch, in a frame, in a window handed to the player, in the
// write-back) ends it as a stop does; else a play short of its last step is cut by --frames or the
// game's exit. The ending's lines, then the last frame (--screenshot), then the summary, then the
// result line, after which no signal changes anything; the exit code is the result's. `window` is
// how the window ended when it failed ("").
int endPlay(PlayRunner& play, long frames, bool gameEnded, const std::string& screenshot,
            const char* window) {
    auto* director = Director::getInstance();
    if (const int stop = host::stopsignals::requested()) {
        play.interrupt(stop);
        std::fprintf(stderr, "gamehost: the play was stopped by %s\n", host::stopsignals::nameOf(stop));
    } else if (!play.isDone()) {
        play.cut(gameEnded ? "the game's exit" : "--frames");
        if (gameEnded)
            std::fprintf(stderr, "gamehost: the game ended before the play's last step\n");
        else
            std::fprintf(stderr, "gamehost: --frames %ld ended the play before its last step\n", frames);
    }
    if (*window) play.windowEnded(window);
    if (!screenshot.empty() && !director->saveScreenshot(screenshot)) {
        std::fprintf(stderr, "gamehost: cannot write %s: %s\n", screenshot.c_str(),
                     playfiles::whyNotWritten(screenshot).c_str());
        play.lastFrameNotWritten(screenshot);
    }
    play.finish(static_cast<long>(director->getTotalFrames()));
    host::stopsignals::resultOut();
    play.printResult();
    holdAfterResult();
    return play.exitCode();
}
#endif

bool parseKey(const char* text, ScriptedInput& in) {
    int code = 0;
    long f = 0;
    if (std::sscanf(text, "%d@%ld", &code, &f) != 2 || f < 0) return false;
    in.keys.emplace(f, code);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    // A reader that went away or a file size limit fails a write, which says so, instead of ending
    // the program with its temporary files left.
    host::stopsignals::failWritesInsteadOfEnding();
    long frames = 120;
    bool realtime = false;
    bool windowed = false;
    bool framesGiven = false;
    [[maybe_unused]] bool testServer = false;
    [[maybe_unused]] bool playing = false;
    std::string screenshot, writable, hostScript, playFile, shotsDir;
    float frameW = 1920, frameH = 1080;
    long backgroundAt = -1, foregroundAt = -1;
    long editionType = 0;  // 0: the build's
    ScriptedInput input;
    // The options that take a value, and what the value is; a value never starts with "--".
    const std::map<std::string, const char*> wantsValue = {{"--frames", "a number of frames"},
                                                           {"--frame-size", "a size WxH"},
                                                           {"--background", "a frame number"},
                                                           {"--foreground", "a frame number"},
                                                           {"--edition", "1, 2, 3 or 4"},
                                                           {"--tap", "X,Y@FRAME"},
                                                           {"--key", "CODE@FRAME"},
                                                           {"--screenshot", "a file"},
                                                           {"--host-script", "a file"},
                                                           {"--shots", "a folder"},
                                                           {"--writable", "a folder"}};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const auto wanted = wantsValue.find(a);
        if (wanted != wantsValue.end() &&
            (i + 1 >= argc || !*argv[i + 1] || std::strncmp(argv[i + 1], "--", 2) == 0)) {
            std::fprintf(stderr, "gamehost: %s wants %s\n", a.c_str(), wanted->second);
            return 2;
        }
        if (a == "--frames") {
            if (!parseCount(argv[++i], &frames)) {
                std::fprintf(stderr, "gamehost: bad --frames %s (want a whole number >= 0)\n", argv[i]);
                return 2;
            }
            framesGiven = true;
        } else if (a == "--window") {
            windowed = true;
        } else if (a == "--frame-size") {
            if (!parseFrameSize(argv[++i], &frameW, &frameH)) {
                std::fprintf(stderr, "gamehost: bad --frame-size %s (want WxH, each from 1 to %d)\n", argv[i],
                             Renderer::kMaxSide);
                return 2;
            }
        } else if (a == "--background") {
            if (!parseCount(argv[++i], &backgroundAt)) {
                std::fprintf(stderr, "gamehost: bad --background %s (want a frame number)\n", argv[i]);
                return 2;
            }
        } else if (a == "--foreground") {
            if (!parseCount(argv[++i], &foregroundAt)) {
                std::fprintf(stderr, "gamehost: bad --foreground %s (want a frame number)\n", argv[i]);
                return 2;
            }
        } else if (a == "--edition") {
            if (!parseCount(argv[++i], &editionType) || editionType < edition::Korea ||
                editionType > edition::KoreaFree) {
                std::fprintf(stderr, "gamehost: bad --edition %s (want 1, 2, 3 or 4)\n", argv[i]);
                return 2;
            }
        } else if (a == "--realtime") {
            realtime = true;
        } else if (a == "--tap") {
            if (!parseTap(argv[++i], input)) {
                std::fprintf(stderr, "gamehost: bad --tap %s (want X,Y@FRAME)\n", argv[i]);
                return 2;
            }
        } else if (a == "--key") {
            if (!parseKey(argv[++i], input)) {
                std::fprintf(stderr, "gamehost: bad --key %s (want CODE@FRAME)\n", argv[i]);
                return 2;
            }
        } else if (a == "--screenshot") {
            screenshot = argv[++i];
        } else if (a == "--host-script") {
            hostScript = argv[++i];
        } else if (a == "--shots") {
            shotsDir = argv[++i];
        } else if (a == "--writable") {
            writable = argv[++i];
        } else if (a == "--test-server" || a == "--play") {
#ifndef GAME_NO_TEST_SERVER
            if (a == "--play") {
                playing = true;
                if (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) playFile = argv[++i];
            }
            testServer = true;
#else
            std::fprintf(stderr, "gamehost: %s needs the test server, which this build leaves out\n",
                         a.c_str());
            return 2;
#endif
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "gamehost: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    // Before anything reads it: the managers, the servers' addresses, the first scene.
    if (editionType) edition::set(static_cast<int>(editionType));
#ifndef GAME_NO_TEST_SERVER
    std::unique_ptr<PlayRunner> play;
    std::string tempWritable;
    // Why the play has no temporary writable folder: it ends failed once it is taken.
    std::string noFolder;
    // The platforms sign the demo player in unless the run scripts the host itself, in a play as
    // on the test server by hand.
    if (testServer && hostScript.empty()) hostScript = std::string(GAME_RES_DIR) + "/play/host.json";
    if (playing) {
        // A signal ends the play at the next frame, so the summary is written and the temporary
        // folder removed; its repeat within the grace period is absorbed. Caught before the folder
        // is made, so no stop meets the program between the two.
        host::stopsignals::catchStopSignals();
        if (writable.empty()) {
            // Every play without --writable is a first launch in a folder of its own, which a stop
            // that ends the program at once removes too.
            tempWritable = host::stopsignals::makeTemporaryFolder("gamehost-play-");
            if (tempWritable.empty()) {
                const int error = errno;
                const char* base = std::getenv("TMPDIR");
                noFolder = std::string("cannot make a temporary writable folder in ") +
                           (base && *base ? base : "/tmp") + ": " + std::strerror(error);
                std::fprintf(stderr, "gamehost: %s\n", noFolder.c_str());
            }
            writable = tempWritable;
        }
    } else if (!shotsDir.empty()) {
        std::fprintf(stderr, "gamehost: --shots goes with --play\n");
        return 2;
    }
    // Removes the temporary writable folder however main returns.
    struct TempFolder {
        std::string path;
        ~TempFolder() {
            if (!path.empty()) host::stopsignals::removeTemporaryFolder();
        }
    } tempFolder{tempWritable};
    // The shots folder a refused play made is removed again: a refused play writes nothing.
    struct ShotsFolder {
        std::string path;
        bool made = false;
        ~ShotsFolder() {
            if (!made) return;
            // The program's own, made above the shots folder too.
            FileUtils::getInstance()->addWritableFolder(path);
            FileUtils::getInstance()->removeDirectory(path);
        }
    } shotsFolder;
#else
    if (!shotsDir.empty()) {
        std::fprintf(stderr, "gamehost: --shots needs the test server, which this build leaves out\n");
        return 2;
    }
#endif
    auto* fu = FileUtils::getInstance();
    if (!writable.empty()) {
        fu->setWritablePath(writable);
        std::string why;
        if (!canWriteIn(writable, &why)) {
            std::fprintf(stderr, "gamehost: bad --writable %s (not a folder that can be written: %s)\n",
                         writable.c_str(), why.c_str());
            return 2;
        }
    }
#ifndef GAME_NO_TEST_SERVER
    if (noFolder.empty())
#endif
        fu->createDirectory(fu->getWritablePath());
    // The last frame's picture goes beside the file named, and nowhere else: a folder that takes a
    // new file, and no link, folder or pipe at its name.
    if (!screenshot.empty()) {
        std::string folder = std::filesystem::path(screenshot).parent_path().string();
        if (folder.empty()) folder = ".";
        fu->addWritableFolder(folder);
        std::string why = fu->entryAt(folder) == FileUtils::Entry::Missing ? std::strerror(ENOENT) : "";
        if (!why.empty() || !canWriteIn(folder, &why) || !playfiles::mayWrite(screenshot, &why)) {
            std::fprintf(stderr, "gamehost: cannot write %s: %s\n", screenshot.c_str(), why.c_str());
            return 2;
        }
    }
    fu->addSearchPath(GAME_RES_DIR);
#ifndef GAME_NO_TEST_SERVER
    // The script is read whole before the game starts: a bad line ends the run here.
    if (playing) {
        std::vector<play::Step> steps;
        std::string message;
        if (!playFile.empty() && !readPlay({playFile}, &steps, &message)) {
            std::fprintf(stderr, "gamehost: %s\n", message.c_str());
            return 2;
        }
        if (!shotsDir.empty()) {
            // The game's log goes to the shots folder once the play is taken (takeShotsFolder); until
            // then its lines are only kept (the journal). The terminal keeps the play's own lines.
            setLogToStdout(false);
            std::string why;
            fu->addWritableFolder(shotsDir);
            // The outermost of the folders canWriteIn makes, removed again should the play be refused.
            for (std::filesystem::path at = std::filesystem::path(shotsDir).lexically_normal();
                 !at.empty() && at != at.parent_path() &&
                 fu->entryAt(at.string()) == FileUtils::Entry::Missing;
                 at = at.parent_path()) {
                shotsFolder.path = at.string();
                shotsFolder.made = true;
            }
            if (!canWriteIn(shotsDir, &why)) {
                std::fprintf(stderr, "gamehost: cannot make %s: %s\n", shotsDir.c_str(), why.c_str());
                return 2;
            }
        }
        // The default play is chosen by the settings.
        DefaultPlay road;
        if (playFile.empty()) {
            if (!readDefaultPlay(&road, &message, noFolder.empty())) {
                std::fprintf(stderr, "gamehost: %s\n", message.c_str());
                return 2;
            }
            steps = std::move(road.steps);
        }
        Clock::setFixed(static_cast<int64_t>(std::time(nullptr)));
        play = std::make_unique<PlayRunner>(std::move(steps), shotsDir);
        if (!playFile.empty()) play->nameScript(std::filesystem::path(playFile).filename().string());
        if (playFile.empty()) {
            play->requireShop();
            play->addRoad(road.otherRoad);
        }
        // Every file the play may write is one it may write there, before it plays.
        for (const std::string& name : play->filesInShots()) {
            const std::string path = shotsDir + "/" + name;
            std::string why;
            if (!playfiles::mayWrite(path, &why)) {
                std::fprintf(stderr, "gamehost: cannot write %s: %s\n", path.c_str(), why.c_str());
                return 2;
            }
        }
    }
#endif

    auto* director = Director::getInstance();
    GLView* view = GLView::create("My Game");
    view->setFrameSize(frameW, frameH);
    director->setOpenGLView(view);
    {
        // The frame image is made every frame: refuse a size that cannot be allocated now.
        std::unique_ptr<Renderer> probe(Renderer::createForFrame());
        if (cairo_surface_status(probe->getSurface()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "gamehost: a %gx%g frame is too large to allocate\n", frameW, frameH);
            return 2;
        }
    }

    std::string hostError;
    if (!host::ScriptedHost::install(hostScript, &hostError)) {
        std::fprintf(stderr, "gamehost: host script: %s\n", hostError.c_str());
        return 2;
    }
#ifndef GAME_NO_TEST_SERVER
    // The play is taken: only now is its shots folder written.
    if (play && !shotsDir.empty()) {
        if (!takeShotsFolder(shotsDir)) return 2;
        shotsFolder.made = false;
    }
    // A play without a writable folder ends as a failed play, before the game launches.
    if (play && !noFolder.empty()) {
        play->failBeforeStart(noFolder);
        return endPlay(*play, frames, false, "", "");
    }
#endif

#ifndef GAME_NO_TEST_SERVER
    if (testServer) {
        HttpClientHelper::getInstance()->setTestMode(true);
        HttpClient::getInstance()->setTestMode(true);
        GCHttpClientHelper::setTestMode(true);
        TestServer::install();
        demoserver::login::servePackages();
    }
#endif

    // The game's application object: design resolution, random seed, first scene. Destroying it
    // at exit writes the picture cache back.
    std::unique_ptr<Application> app(createGameApplication());
    // A stop may cut the launch short: the play then ends as a stop ends it.
    if (!app->launch() && !host::stopsignals::requested()) {
        std::fprintf(stderr, "gamehost: the application did not launch\n");
        return 1;
    }
    host::Window window;
    // A window shows the frames in real time. With a play it opens on the play's end: the road
    // runs at full speed and hands the player the shop at once.
    bool windowRefused = false;
    auto openWindow = [&] {
        std::string why;
        if (!window.open("My Game", &why)) {
            std::fprintf(stderr, "gamehost: cannot open a window: %s\n", why.c_str());
            windowRefused = true;
            return false;
        }
        realtime = true;
        return true;
    };
    if (windowed) {
#ifndef GAME_NO_TEST_SERVER
        if (!play && !openWindow()) return 1;
#else
        if (!openWindow()) return 1;
#endif
        if (!framesGiven) frames = 0;
    }
    bool played = false;
#ifndef GAME_NO_TEST_SERVER
    // A play runs until its last step (then, in a window, until the window closes).
    played = play != nullptr;
    if (played && !framesGiven) frames = 0;
#endif
    if (frames <= 0 && !realtime && !played) frames = 120;
    auto next = std::chrono::steady_clock::now();
    // Without a window no frame is drawn, but what nodes do before they are drawn (an area
    // recounting its objects and finding its door, a list laying out its rows) must still happen
    // every frame, as on a device: the scene is visited onto a one-pixel image.
    Renderer unseen(1, 1, AffineTransform::IDENTITY);
    for (long i = 0; (frames <= 0 || i < frames) && !director->isEnded(); ++i) {
#ifndef GAME_NO_TEST_SERVER
        // A stop ends the run at the next frame, also in a window handed to the player; the play's
        // end says it.
        if (play && host::stopsignals::requested()) break;
        if (play) {
            play->frame(i, director->getAnimationInterval());
            if (play->isDone() && !windowed) break;
            if (play->isDone() && !window.isOpen()) {
                if (!openWindow()) break;
                next = std::chrono::steady_clock::now();
            }
        }
#endif
        input.apply(i);
        if (i == backgroundAt) app->enterBackground();
        if (i == foregroundAt) app->enterForeground();
        if (window.isOpen() && !window.pollEvents()) break;
        double interval = director->getAnimationInterval();
        director->mainLoop(static_cast<float>(interval));
        if (realtime) {
            next += std::chrono::microseconds(static_cast<long>(interval * 1e6));
            std::this_thread::sleep_until(next);
        }
        if (window.isOpen()) {
            window.present();
        } else if (Scene* scene = director->getRunningScene()) {
            unseen.drawNode(scene, AffineTransform::IDENTITY);
        }
    }
    log("gamehost: ran %ld frames", static_cast<long>(director->getTotalFrames()));
    // The window's display went away (its server ended): said, and the run ends as when the window
    // closes, with exit 1; a stop asked for at the same time (a terminal's Ctrl-C that ended the
    // display's server too) ends it as a stop does.
    const bool displayLost = window.lostDisplay() && !host::stopsignals::requested();
    if (displayLost) std::fprintf(stderr, "gamehost: the window's display was lost\n");
#ifndef GAME_NO_TEST_SERVER
    if (play) {
        const bool gameEnded = director->isEnded();
        // The game writes back what it keeps first, so the summary says what it could not.
        app.reset();
        return endPlay(*play, frames, gameEnded, screenshot,
                       windowRefused ? "window refused"
                       : displayLost ? "display lost"
                                     : "");
    }
#endif
    if (!screenshot.empty() && !director->saveScreenshot(screenshot)) {
        std::fprintf(stderr, "gamehost: cannot write %s: %s\n", screenshot.c_str(),
                     playfiles::whyNotWritten(screenshot).c_str());
        return 1;
    }
    app.reset();
    return displayLost ? 1 : 0;
}
