/*
 * Puts the engine's process-wide objects back to fixed starting values and drives them by hand
 * from a test. reset() builds the starting state and installs the view that the screen setters act
 * on. Touches and keys are only queued on the Director, so a test has to run frames through
 * step(), advance() or tap() before looking at their effect in the journal, a picture or a single
 * pixel. The path of the process folder and the list of kept folders are the state held here, and
 * both outlive a reset.
 */
#include "engine/TestDriver.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"
#include "engine/armature/ArmatureData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/network/AssetDownloader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/Unzip.h"
#include "engine/text/BMFont.h"
#include "engine/ui/EditBox.h"

namespace engine {

namespace {
std::string g_tempDir;
// Grows only through keepWritableFolder(); reset() reads it to register the folders again but
// never clears it.
std::vector<std::string> g_keptFolders;

void removeTempDir() {
    if (!g_tempDir.empty()) FileUtils::removeTemporaryFolder(g_tempDir);
}

// Never returns an empty string, which is what lets processFolder() use emptiness to mean "not
// made yet" and keeps the exit handler registered once.
std::string makeTempDir() {
    std::atexit(removeTempDir);
    const std::string dir = FileUtils::createTemporaryFolder("shopgame-test-");
    return dir.empty() ? std::string("/tmp/") : dir;
}
}  // namespace

std::string TestDriver::reset() {
    HttpClient::getInstance()->discardUnanswered();  // the previous test's senders are gone
    HttpClient::getInstance()->reset();
    AssetDownloader::cancelAll();
    AssetDownloader::setTestMode(false);
    AssetDownloader::clearLocalPackages();
    setUnzipFreeSpaceQuery(nullptr);
    FileUtils::forgetPreparedFolder();
    AudioEngine::getInstance()->reset();
    ArmatureDataManager::getInstance()->reset();
    Device::reset();
    auto* d = Director::getInstance();
    d->reset();
    GLView* view = GLView::create("My Game");
    view->setFrameSize(1920, 1080);
    view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::FIXED_WIDTH);
    view->setDPI(160);
    view->setBottomSafeInset(0);
    d->setOpenGLView(view);

    // One writable folder per process, emptied at every reset: game singletons that keep the
    // writable path from their first use stay valid across tests.
    auto* fu = FileUtils::getInstance();
    // Called for its effect: g_tempDir is read directly below and would still be empty on the
    // first reset.
    processFolder();
    fu->reset();
    fu->setWritablePath(g_tempDir);
    // Has to follow fu->reset(), so that the writable path and the kept folders are set on the
    // state the new test will use.
    for (const std::string& folder : g_keptFolders) fu->addWritableFolder(folder);
    for (const std::string& entry : fu->listFiles(g_tempDir)) {
        if (fu->entryAt(entry) == FileUtils::Entry::Folder)
            fu->removeDirectory(entry);
        else
            fu->removeFile(entry);
    }
    UserDefault::getInstance()->reset();
    Journal::instance().clear();
    setLogToStdout(true);
    setLogFile(nullptr);
    setMinLogLevel(LogLevel::Debug);
    // A fixed seed and a fixed clock give each test the same random sequence and the same starting
    // time, whatever ran before it.
    seedRandom(1);
    Clock::setFixed(1700000000);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->setKeyedTextureBudget(TextureCache::kNoBudget);
    BMFontConfiguration::purgeCache();
    // Undoes a setVideoDuration() made by the previous test.
    ui::VideoPlayer::setDuration(3.0f);
    return g_tempDir;
}

// Registers the folder at once as well as listing it, so it can be used without waiting for the
// next reset.
void TestDriver::keepWritableFolder(const std::string& folder) {
    g_keptFolders.push_back(folder);
    FileUtils::getInstance()->addWritableFolder(folder);
}

// Makes the folder on the first call; later calls return the same string, so the reference stays
// good and the path does not change between tests.
const std::string& TestDriver::processFolder() {
    if (g_tempDir.empty()) g_tempDir = makeTempDir();
    return g_tempDir;
}

void TestDriver::removeProcessFolder() {
    removeTempDir();
}

std::string TestDriver::writablePath() {
    return FileUtils::getInstance()->getWritablePath();
}

void TestDriver::step(int frames, float dt) {
    auto* d = Director::getInstance();
    for (int i = 0; i < frames; ++i) d->mainLoop(dt);
}

// The end time is compared with the Director's own clock, and the last frame may overshoot it: if
// each frame adds dt, 0.1 s at dt 0.03 takes four frames and ends at 0.12. The 1e-6 taken off
// absorbs rounding, so a sum that lands a hair short of the target does not cost an extra frame.
// With zero or negative seconds no frame runs.
void TestDriver::advance(float seconds, float dt) {
    double target = Director::getInstance()->getVirtualTime() + seconds - 1e-6;
    while (Director::getInstance()->getVirtualTime() < target) {
        uint64_t before = Director::getInstance()->getTotalFrames();
        step(1, dt);
        // Without this check a Director that no longer counts frames might never reach the target
        // time, and the loop would spin forever.
        if (Director::getInstance()->getTotalFrames() == before) break;  // loop stopped
    }
}

void TestDriver::touchDown(int id, const Vec2& p) {
    Director::getInstance()->queueTouch(EventTouch::EventCode::BEGAN, id, p);
}
void TestDriver::touchMove(int id, const Vec2& p) {
    Director::getInstance()->queueTouch(EventTouch::EventCode::MOVED, id, p);
}
void TestDriver::touchUp(int id, const Vec2& p) {
    Director::getInstance()->queueTouch(EventTouch::EventCode::ENDED, id, p);
}
void TestDriver::touchCancel(int id, const Vec2& p) {
    Director::getInstance()->queueTouch(EventTouch::EventCode::CANCELLED, id, p);
}

// The step between the two touches puts them in separate frames, so the press is handled, and a
// frame runs, before the release arrives. The second step means the release has been dispatched by
// the time this returns.
void TestDriver::tap(const Vec2& p, int id) {
    touchDown(id, p);
    step();
    touchUp(id, p);
    step();
}

void TestDriver::keyRelease(EventKeyboard::KeyCode code) {
    Director::getInstance()->queueKey(code, false);
}

// This and the two setters below do nothing when the Director has no view. Their values last until
// the next reset(), which installs a new view with the defaults.
void TestDriver::setFrameSize(float w, float h) {
    if (GLView* v = Director::getInstance()->getOpenGLView()) v->setFrameSize(w, h);
}
void TestDriver::setDPI(int dpi) {
    if (GLView* v = Director::getInstance()->getOpenGLView()) v->setDPI(dpi);
}
void TestDriver::setBottomInset(float inset) {
    if (GLView* v = Director::getInstance()->getOpenGLView()) v->setBottomSafeInset(inset);
}

void TestDriver::enterBackground() {
    if (Application* a = Application::getInstance()) a->enterBackground();
}
void TestDriver::enterForeground() {
    if (Application* a = Application::getInstance()) a->enterForeground();
}

std::vector<std::string> TestDriver::journal(const std::string& channel) {
    return Journal::instance().lines(channel);
}
bool TestDriver::journalContains(const std::string& channel, const std::string& needle) {
    return Journal::instance().contains(channel, needle);
}
void TestDriver::clearJournal() {
    Journal::instance().clear();
}

bool TestDriver::screenshot(const std::string& path) {
    return Director::getInstance()->saveScreenshot(path);
}

}  // namespace engine

namespace engine {

bool TestDriver::renderNodeToPNG(Node* node, const std::string& path) {
    if (!node) return false;
    std::unique_ptr<Renderer> r(Renderer::createForFrame());
    r->clear(Color4F(0, 0, 0, 0));
    Node* parent = node->getParent();
    // The node is drawn under its parent's world transform, not its own, which keeps it where it
    // stands in the scene; a node without a parent starts from the identity.
    r->drawNode(node, parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
    return r->writePNG(path);
}

Color4B TestDriver::pixelAt(const Vec2& worldPoint) {
    // The caller owns the renderer that renderScene() returns, so it is freed here once the pixel
    // is read. Each call renders the scene again, which adds up when many points are checked.
    std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
    return r->pixelAtPoint(worldPoint);
}

Color4B TestDriver::nodePixelAt(Node* node, const Vec2& worldPoint) {
    // A null node gives the same transparent black as a point where nothing was drawn, so the
    // result alone cannot tell the two apart.
    if (!node) return Color4B(0, 0, 0, 0);
    std::unique_ptr<Renderer> r(Renderer::createForFrame());
    r->clear(Color4F(0, 0, 0, 0));
    Node* parent = node->getParent();
    r->drawNode(node, parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
    return r->pixelAtPoint(worldPoint);
}

bool TestDriver::typeText(const std::string& text) {
    ui::EditBox* box = ui::EditBox::focused();
    if (!box) return false;
    box->typeText(text);
    return true;
}

void TestDriver::endVideo() {
    ui::VideoPlayer::completeAll();
}

void TestDriver::setVideoDuration(float seconds) {
    ui::VideoPlayer::setDuration(seconds);
}

void TestDriver::setHttpAnswerer(const std::string& url,
                                 std::function<void(HttpRequest*, HttpResponse*)> answerer) {
    HttpClient::getInstance()->setAnswerer(url, answerer);
}
void TestDriver::setHttpTestMode(bool on) {
    HttpClient::getInstance()->setTestMode(on);
}
// Lasts until the next reset(), which turns the mode off and also forgets the packages given to
// setLocalPackage(); a test sets both after resetting.
void TestDriver::setDownloaderTestMode(bool on) {
    AssetDownloader::setTestMode(on);
}
void TestDriver::setLocalPackage(const std::string& url, const std::string& path) {
    AssetDownloader::setLocalPackage(url, path);
}

}  // namespace engine
