/*
 * Checks that skeletal armatures load from a file, play their movements, report events and draw,
 * with results compared as exact frame numbers and exact pixel colours. The fixture loads one
 * armature file, puts an empty scene on the Director and steps it, and tests then advance time by
 * hand with TestDriver::step. Movement callbacks append to one shared event list, counted from the
 * frame at which the armature was set up, so a timeline can be compared as a whole. Data caches,
 * sprite frames, textures and the log journal are singletons shared by the tests, so a test that
 * brings its own copy of the file resets the armature cache first. Drawing tests render a node or
 * the scene off screen and read single pixels back.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/armature/Armature.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {
// The same string must be used to load, query and remove the file, since the cache is asked about
// it by this name.
const std::string kFile = std::string(TEST_DATA_DIR) + "/armature/hero.ExportJson";

// One recorded movement event. The frame counts from the fixture's startFrame, and the type is the
// enum's number: in the timelines below 0 comes when a movement starts, 1 when it completes and 2
// at the end of a round of a looping one.
struct Fired {
    uint64_t frame;
    int type;
    std::string name;
    // Equality over the three fields lets a whole vector be compared at once, so an extra,
    // missing, late or reordered event fails the test.
    bool operator==(const Fired& o) const { return frame == o.frame && type == o.type && name == o.name; }
};
// Googletest prints a failed comparison through this operator. It is found by argument-dependent
// lookup, so it has to stay in the same namespace as Fired.
std::ostream& operator<<(std::ostream& os, const Fired& e) {
    return os << "{" << e.frame << "," << e.type << "," << e.name << "}";
}

class ArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
        // A fatal failure in SetUp makes googletest skip the test body, so tests can rely on the
        // file being loaded and on scene being set.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(kFile));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        setLogToStdout(true);
        // Lets go of the autoreleased objects a test made, so that they do not live on into the
        // next test.
        AutoreleasePool::instance().clear();
    }
    // An armature in the running scene whose movement events are recorded with the frame number.
    Armature* running(const std::string& name) {
        // Null for an unknown name, which callers check with ASSERT_NE. The event list is not
        // cleared here, so a test that calls this in a loop must clear it itself.
        Armature* a = Armature::create(name);
        if (!a) return nullptr;
        scene->addChild(a);
        a->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType t, const std::string& n) {
                // The callback captures the fixture and reads startFrame when it fires, not when
                // it is set. A later call of running() therefore also moves the zero point for
                // armatures made earlier.
                events.push_back(
                    {Director::getInstance()->getTotalFrames() - startFrame, static_cast<int>(t), n});
            });
        // Taken before the caller plays anything, so the first step after play() is recorded as
        // frame 1.
        startFrame = Director::getInstance()->getTotalFrames();
        return a;
    }
    // The named armature fixture files copied into `folder`, made first; false when one is not.
    static bool copyFixtures(const std::string& folder, std::initializer_list<const char*> files) {
        // The folder must end with a slash, because file names are appended to it directly.
        // Copying stops at the first failure and leaves the files already written in place.
        auto* fu = FileUtils::getInstance();
        if (!fu->createDirectory(folder)) return false;
        for (const char* f : files)
            if (!fu->writeDataToFile(fu->getDataFromFile(std::string(TEST_DATA_DIR) + "/armature/" + f),
                                     folder + f))
                return false;
        return true;
    }
    // Googletest builds a new fixture object for each test, so these three fields start out null,
    // zero and empty every time.
    Scene* scene = nullptr;
    uint64_t startFrame = 0;
    std::vector<Fired> events;
};
}  // namespace

TEST_F(ArmatureTest, TheDataCacheHoldsEveryArmatureOfTheFile) {
    auto* cache = ArmatureDataManager::getInstance();
    EXPECT_TRUE(cache->isArmatureFileLoaded(kFile));
    ASSERT_NE(cache->getArmatureData("hero"), nullptr);
    ASSERT_NE(cache->getArmatureData("dust"), nullptr);
    auto anim = cache->getAnimationData("hero");
    ASSERT_NE(anim, nullptr);
    // The order matters as well as the names: it is the order playWithIndex() counts in, where
    // index 1 is "ready".
    EXPECT_EQ(anim->movementNames, (std::vector<std::string>{"touch", "ready", "idle"}));
    EXPECT_EQ(anim->getMovementCount(), 3);
    ASSERT_NE(anim->getMovement("idle"), nullptr);
    // This is the blend length used when play() is given -1 for durationTo.
    EXPECT_EQ(anim->getMovement("idle")->durationTo, 5);
    EXPECT_TRUE(anim->getMovement("ready")->loop);
    EXPECT_FALSE(anim->getMovement("touch")->loop);
    // The sheet it names is loaded.
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("hero_body.png"));

    // Removal has to take the armature data and the sprite frames of the sheet with it, not just
    // the record that the file was loaded.
    cache->removeArmatureFileInfo(kFile);
    EXPECT_FALSE(cache->isArmatureFileLoaded(kFile));
    EXPECT_EQ(cache->getArmatureData("hero"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("hero_body.png"));
    // Emptied so that the message found below can only come from the create() that follows.
    Journal::instance().clear("log");
    EXPECT_EQ(Armature::create("hero"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "no armature named 'hero'"));
}

// A missing file, a file that is not a JSON object and an unknown armature name must each end in
// false or null, with a log message checked for the two file cases.
TEST_F(ArmatureTest, MissingAndBrokenFilesAreReportedNotFatal) {
    auto* cache = ArmatureDataManager::getInstance();
    Journal::instance().clear("log");
    EXPECT_FALSE(cache->addArmatureFileInfo("no/such/file.ExportJson"));
    EXPECT_TRUE(Journal::instance().contains("log", "file not found: no/such/file.ExportJson"));
    EXPECT_FALSE(cache->addArmatureFileInfo(std::string(TEST_DATA_DIR) + "/armature/broken.ExportJson"));
    EXPECT_TRUE(Journal::instance().contains("log", "is not a JSON object"));
    EXPECT_EQ(Armature::create("unknown"), nullptr);
}

TEST_F(ArmatureTest, AnArmatureCreatedBeforeItsFileIsRemovedKeepsItsData) {
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    // The cache gives up its data here, while the armature must still answer for its movements and
    // bones from what it holds itself.
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(kFile);
    EXPECT_EQ(a->getAnimation()->getMovementCount(), 3);
    EXPECT_NE(a->getBone("hole"), nullptr);
}

TEST_F(ArmatureTest, MovementEventsComeInOrderOnTheVirtualClock) {
    Armature* a = running("hero");
    ASSERT_NE(a, nullptr);
    // "touch" lasts 10 frames and plays once; on completion "ready" (20 frames, looping) follows.
    a->getAnimation()->setMovementEventCallFunc([this](Armature* arm, MovementEventType t,
                                                       const std::string& n) {
        events.push_back({Director::getInstance()->getTotalFrames() - startFrame, static_cast<int>(t), n});
        // Playing from inside the callback takes effect on the next frame: "touch" completes at 10
        // and "ready" starts at 11. Its rounds still count from 10, ending at 10 + 20 = 30, then
        // 50 and 70.
        if (t == MovementEventType::COMPLETE && n == "touch") arm->getAnimation()->play("ready");
    });
    a->getAnimation()->play("touch");
    TestDriver::step(9);
    // Nine steps show just the start, which proves that completion does not come a frame early.
    EXPECT_EQ(events, (std::vector<Fired>{{1, 0, "touch"}}));
    TestDriver::step(1);
    EXPECT_EQ(events.back(), (Fired{10, 1, "touch"}));
    TestDriver::step(60);
    EXPECT_EQ(events, (std::vector<Fired>{{1, 0, "touch"},
                                          {10, 1, "touch"},
                                          {11, 0, "ready"},
                                          {30, 2, "ready"},
                                          {50, 2, "ready"},
                                          {70, 2, "ready"}}));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "ready");
    EXPECT_TRUE(a->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, LoopArgumentOverridesTheMovementAndDurationToDelaysTheStart) {
    struct Case {
        const char* movement;
        // For both numbers -1 means the movement's own setting. A loop of 0 plays once and 1
        // repeats, whatever the data says: "ready" loops by its data yet completes here at 20, and
        // "touch" does the reverse.
        int durationTo, loop;
        std::vector<Fired> expected;  // within 25 frames
    } cases[] = {
        {"ready", 0, 0, {{1, 0, "ready"}, {20, 1, "ready"}}},
        {"touch", 0, 1, {{1, 0, "touch"}, {10, 2, "touch"}, {20, 2, "touch"}}},
        {"touch", 4, -1, {{4, 0, "touch"}, {14, 1, "touch"}}},
        {"idle", -1, -1, {{5, 0, "idle"}}},  // the movement's own 5 blend frames
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.movement);
        // The list is shared by the cases, so the events of the previous one have to go before the
        // next armature starts.
        events.clear();
        Armature* a = running("hero");
        ASSERT_NE(a, nullptr);
        // With a durationTo of 4 the start of "touch" moves from frame 1 to 4, and its ten frames
        // run from there to complete at 4 + 10 = 14.
        a->getAnimation()->play(c.movement, c.durationTo, c.loop);
        TestDriver::step(25);
        EXPECT_EQ(events, c.expected);
        // Taken out of the scene so that its clock stops and adds nothing to the events of the
        // next case.
        a->removeFromParent();
    }
}

TEST_F(ArmatureTest, PlayByIndexStopPauseAndUnknownNames) {
    Armature* a = running("hero");
    ASSERT_NE(a, nullptr);
    ArmatureAnimation* anim = a->getAnimation();
    anim->playWithIndex(1);
    TestDriver::step(1);
    EXPECT_EQ(anim->getCurrentMovementID(), "ready");

    Journal::instance().clear("log");
    // A name or index that does not exist is logged and ignored; the movement already playing
    // stays current.
    anim->play("walk");
    EXPECT_TRUE(Journal::instance().contains("log", "no movement 'walk'"));
    anim->playWithIndex(7);
    EXPECT_TRUE(Journal::instance().contains("log", "no movement at index 7"));
    EXPECT_EQ(anim->getCurrentMovementID(), "ready");

    // Paused one frame into "ready". The 40 steps would cover two whole rounds, so an empty list
    // shows that time stands still for the animation.
    anim->pause();
    events.clear();
    TestDriver::step(40);
    EXPECT_TRUE(events.empty());
    anim->resume();
    // The frame played before the pause still counts: 1 + 19 = 20, exactly the end of the first
    // round, so one event of type 2 is due.
    TestDriver::step(19);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, 2);

    anim->stop();
    events.clear();
    // Sixty frames would hold three ends of a 20-frame round, so silence here means that stop()
    // really ended the loop and sent no event of its own.
    TestDriver::step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ArmatureTest, AnArmatureTakenOffWithCleanupAndAddedAgainKeepsPlaying) {
    Armature* a = running("hero");
    ASSERT_NE(a, nullptr);
    // Holds the armature while it has no parent; the scene holds it again by the time of the
    // release() below.
    a->retain();
    a->removeFromParent();  // with cleanup: its clock leaves the scheduler
    scene->addChild(a);
    a->release();
    a->getAnimation()->play("idle", 0);
    // By this frame "idle" has switched the hole's display on, so the name below is right only if
    // the clock was scheduled again when the armature was added back. The single start event also
    // shows that it is not ticked twice.
    TestDriver::step(17);
    EXPECT_EQ(a->getBone("hole")->getCurrentDisplayName(), "hole");
    EXPECT_EQ(events, (std::vector<Fired>{{1, 0, "idle"}}));
}

TEST_F(ArmatureTest, AnArmatureMayRemoveItselfFromItsEventCallback) {
    Armature* dust = Armature::create("dust");
    ASSERT_NE(dust, nullptr);
    scene->addChild(dust);
    int completes = 0;
    dust->getAnimation()->setMovementEventCallFunc(
        [&](Armature* arm, MovementEventType t, const std::string&) {
            if (t == MovementEventType::COMPLETE) {
                ++completes;
                // The armature leaves its parent while its own update is still on the stack, so
                // the animation must survive its callback. The remaining steps then check that
                // nothing fires again.
                arm->removeFromParent();
            }
        });
    dust->getAnimation()->play("puff");
    TestDriver::step(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The armature is neither added to a scene nor stepped, so the pose and displays checked here must
// already be in place after create().
TEST_F(ArmatureTest, BonesGiveTheirDataPoseAndFirstDisplay) {
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    Bone* hole = a->getBone("hole");
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getBoneData()->x, 10);
    EXPECT_EQ(hole->getBoneData()->y, 10);
    EXPECT_EQ(hole->getBoneData()->zOrder, 2);
    EXPECT_EQ(hole->getDisplayName(), "hole");
    EXPECT_EQ(hole->getParentBone(), a->getBone("body"));
    // Bone data is relative to the parent: the hole's own (10, 10) on top of the body at (0, 30)
    // gives (10, 40) in armature space.
    EXPECT_EQ(hole->getNodeToArmatureTransform().apply(Vec2()), Vec2(10, 40));
    Bone* food = a->getBone("food1");
    ASSERT_NE(food, nullptr);
    // A bone without a display gives an empty name, while a bone that does not exist gives a null
    // pointer.
    EXPECT_EQ(food->getDisplayName(), "");
    EXPECT_EQ(a->getBone("employee"), nullptr);
}

TEST_F(ArmatureTest, KeyFramesMoveBonesAndSwitchDisplays) {
    Armature* a = running("hero");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("touch");
    TestDriver::step(5);  // frame 5 of 0..9: x from 0 to 18 → 10
    EXPECT_NEAR(a->getBone("body")->getPositionX(), 10.f, 1e-3);
    // Fifteen frames in all, five past the end of the ten-frame "touch".
    TestDriver::step(10);
    EXPECT_NEAR(a->getBone("body")->getPositionX(), 18.f, 1e-3);  // held at the last key after completing

    // A durationTo of 0 skips the movement's own five blend frames, so the display changes below
    // can be counted from the play() call.
    a->getAnimation()->play("idle", 0);
    TestDriver::step(2);
    EXPECT_EQ(a->getBone("hole")->getCurrentDisplayName(), "");
    TestDriver::step(15);
    EXPECT_EQ(a->getBone("hole")->getCurrentDisplayName(), "hole");
}

TEST_F(ArmatureTest, ContentSizeAnchorAndOffsetComeFromTheDisplays) {
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    // Body 40x60 centred on (0, 30); the hole 20x20 on (10, 40) lies inside it.
    EXPECT_EQ(a->getContentSize(), Size(40, 60));
    // The box spans x from -20 to 20 and y from 0 to 60, so the offset that moves its lower left
    // corner to zero is (20, 0). The anchor is that offset over the size: 20/40 = 0.5 and 0/60 =
    // 0.
    EXPECT_EQ(a->getOffsetPoints(), Vec2(20, 0));
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0));
    // The armature's origin sits at its position; content space is armature space moved by the offset.
    a->setPosition(100, 50);
    // World (110, 90) less the position (100, 50) is (10, 40) in armature space; adding the offset
    // (20, 0) gives (30, 40) in content space.
    EXPECT_EQ(a->convertToArmatureSpace(Vec2(110, 90)), Vec2(10, 40));
    EXPECT_EQ(a->convertToNodeSpace(Vec2(110, 90)), Vec2(30, 40));
}

TEST_F(ArmatureTest, DrawsItsDisplaysWithColourOpacityMirroringAndChildren) {
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    a->setPosition(100, 100);
    // Draws the armature afresh into a new renderer on each call, so a change of colour, opacity
    // or scale shows in the next pixel read. The transform flips y (y becomes 200 - y), and the
    // points passed in are given with y upwards.
    auto render = [&](const Vec2& p) {
        Renderer r(200, 200, AffineTransform{1, 0, 0, -1, 0, 200});
        r.drawNode(a, AffineTransform::IDENTITY);
        return r.pixelAtPoint(p);
    };
    // At position (100, 100) the body covers x 80 to 120 and y 100 to 160, and the hole covers x
    // 100 to 120 and y 130 to 150. The three points lie on the body alone, on the hole and outside
    // both.
    EXPECT_EQ(render(Vec2(90, 110)), Color4B(255, 0, 0, 255));   // body
    EXPECT_EQ(render(Vec2(110, 140)), Color4B(0, 0, 255, 255));  // hole, above the body
    EXPECT_EQ(render(Vec2(130, 140)).a, 0);

    // The colour multiplies the display's own: red 255 * 166 / 255 = 166, and the zero green and
    // blue stay zero.
    a->setColor(Color3B(166, 166, 166));
    EXPECT_EQ(render(Vec2(90, 110)), Color4B(166, 0, 0, 255));
    a->setColor(Color3B::WHITE);

    a->setOpacity(0);
    EXPECT_EQ(render(Vec2(90, 110)).a, 0);
    a->setOpacity(255);

    // Mirrored about the armature's origin at x = 100, the hole moves to x 80 to 100. The point at
    // 110 now shows the body and the one at 90 the hole.
    a->setScaleX(-1);
    EXPECT_EQ(render(Vec2(90, 140)), Color4B(0, 0, 255, 255));
    EXPECT_EQ(render(Vec2(110, 140)), Color4B(255, 0, 0, 255));
    a->setScaleX(1);

    // A child at the "food1" bone's data position, at its z-order, in armature space.
    auto* child = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    ASSERT_NE(child, nullptr);
    const BoneData* food = a->getBone("food1")->getBoneData();
    child->setPosition(food->x, food->y);
    a->addChild(child, food->zOrder);
    EXPECT_EQ(render(Vec2(100, 175)), Color4B(0, 255, 0, 255));

    // A node on a bone follows the bone.
    auto* onHole = LayerColor::create(Color4B(255, 255, 0, 255), 4, 4);
    a->getBone("hole")->addChildNode(onHole, 10);
    // The bone's origin is at (110, 140) in the world, from (100, 100) + (10, 40), so this point
    // is one unit inside the yellow square on each axis.
    EXPECT_EQ(render(Vec2(111, 141)), Color4B(255, 255, 0, 255));
}

TEST_F(ArmatureTest, DrawsIntoARenderTexture) {
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    a->setPosition(32, 10);
    RenderTexture* rt = RenderTexture::create(64, 80);
    ASSERT_NE(rt, nullptr);
    // Drawing goes between begin and end, and the pixels are read after end(). The clear to
    // transparent is what makes the empty corner below read as alpha 0.
    rt->beginWithClear(0, 0, 0, 0);
    rt->visitNode(a);
    rt->end();
    // At (32, 10) the body covers x 12 to 52 and y 10 to 70, and the hole x 32 to 52 and y 40 to
    // 60.
    EXPECT_EQ(rt->readPixel(20, 20), Color4B(255, 0, 0, 255));  // body
    EXPECT_EQ(rt->readPixel(40, 50), Color4B(0, 0, 255, 255));  // hole
    EXPECT_EQ(rt->readPixel(60, 75).a, 0);
}

namespace {
// A game-style subclass with its own init(name).
class MarkedArmature : public Armature {
public:
    // Hides the base class's create() so that the object made is the derived type. It joins the
    // autorelease pool only once init() has succeeded; on failure nothing else holds it, so it is
    // deleted here.
    static MarkedArmature* create(const std::string& name) {
        auto* a = new MarkedArmature();
        if (a->init(name)) {
            a->autorelease();
            return a;
        }
        delete a;
        return nullptr;
    }
    // The base must go first: it looks up the armature by name, and on failure the flag stays
    // false and create() returns null.
    bool init(const std::string& name) override {
        if (!Armature::init(name)) return false;
        initialised = true;
        return true;
    }
    bool initialised = false;
};
}  // namespace

TEST_F(ArmatureTest, SubclassesInitialiseThroughTheirOwnInit) {
    MarkedArmature* a = MarkedArmature::create("hero");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->initialised);
    EXPECT_EQ(a->getArmatureName(), "hero");
    EXPECT_EQ(MarkedArmature::create("nobody"), nullptr);
}

TEST_F(ArmatureTest, AFileGoneFromDiskCanStillBeRemoved) {
    std::string copy = TestDriver::writablePath() + "copy/";
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(copyFixtures(copy, {"hero.ExportJson", "hero_sheet.plist", "hero_sheet.png"}));
    auto* cache = ArmatureDataManager::getInstance();
    // SetUp has already loaded the same armature names from another path, and they must be gone
    // for the checks at the end to speak of this copy alone.
    cache->reset();
    fu->addSearchPath(copy, true);
    ASSERT_TRUE(cache->addArmatureFileInfo("hero.ExportJson"));  // found through the search path
    EXPECT_TRUE(cache->isArmatureFileLoaded("hero.ExportJson"));
    // The directory goes before the removal, so the cache has to work from what it remembered at
    // load time: neither the JSON, the sheet nor the path behind the short name can be found on
    // disk any more.
    ASSERT_TRUE(fu->removeDirectory(copy));
    cache->removeArmatureFileInfo("hero.ExportJson");
    EXPECT_TRUE(cache->getLoadedFiles().empty());
    EXPECT_EQ(cache->getArmatureData("hero"), nullptr);
}

TEST_F(ArmatureTest, AFileLoadedAgainIsReadAgainOnlyWhenItChangedOnDisk) {
    // A copy whose armature names can be changed in place: "hero" and "hera" have the same length.
    std::string copy = TestDriver::writablePath() + "again/";
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(copyFixtures(copy, {"hero_sheet.plist", "hero_sheet.png"}));
    const std::string text = fu->getStringFromFile(kFile);
    std::string renamed = text;
    // Searching with both quotes leaves names such as "hero_body.png" alone. Replacement starts
    // one past the opening quote, and the search can resume at the same place because "hera" no
    // longer matches.
    for (size_t at = renamed.find("\"hero\""); at != std::string::npos; at = renamed.find("\"hero\"", at))
        renamed.replace(at + 1, 4, "hera");
    ASSERT_NE(renamed, text);
    // With equal sizes, only the modification time can reveal the rewrite below.
    ASSERT_EQ(renamed.size(), text.size());
    const std::string file = copy + "hero.ExportJson";
    auto* cache = ArmatureDataManager::getInstance();
    cache->reset();
    ASSERT_TRUE(fu->writeStringToFile(text, file));
    struct stat written;
    // The first file's times are kept, so the rewritten one can be dated relative to them.
    ASSERT_EQ(stat(file.c_str(), &written), 0);

    // Unchanged: loaded again whole, sheets too.
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    cache->removeArmatureFileInfo(file);
    EXPECT_EQ(cache->getArmatureData("hero"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("hero_body.png"));
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    EXPECT_TRUE(cache->isArmatureFileLoaded(file));
    ASSERT_NE(cache->getArmatureData("hero"), nullptr);
    EXPECT_EQ(cache->getAnimationData("hero")->movementNames,
              (std::vector<std::string>{"touch", "ready", "idle"}));
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("hero_body.png"));
    EXPECT_NE(Armature::create("hero"), nullptr);

    // Rewritten: read again.
    cache->removeArmatureFileInfo(file);
    ASSERT_TRUE(fu->writeStringToFile(renamed, file));
    struct timespec later[2] = {written.st_atim, written.st_mtim};
    // Index 1 is the modification time, index 0 the access time. It is moved five seconds on
    // explicitly, as two quick writes could otherwise carry the same time and look unchanged.
    later[1].tv_sec += 5;
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    EXPECT_EQ(cache->getArmatureData("hero"), nullptr);
    EXPECT_NE(cache->getArmatureData("hera"), nullptr);

    // The size and the time are what tell a change: the same text again, dated as the renamed
    // one was, is taken for the renamed one.
    cache->removeArmatureFileInfo(file);
    ASSERT_TRUE(fu->writeStringToFile(text, file));
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    // The disk says "hero" again, yet "hera" comes back: what was read before is reused, because
    // size and time match.
    EXPECT_NE(cache->getArmatureData("hera"), nullptr);

    // Forgotten across a reset.
    cache->reset();
    // The file is untouched since the last load, so getting "hero" now shows that reset() dropped
    // the remembered contents and the file was read anew.
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    EXPECT_NE(cache->getArmatureData("hero"), nullptr);
    cache->reset();
    ASSERT_TRUE(fu->removeDirectory(copy));
}

TEST_F(ArmatureTest, AnArmatureMadeAfterATrimOfTheFrameCacheDrawsItsDisplays) {
    // The trim of a new scene drops the frames nothing holds while the armature file stays loaded;
    // an armature shown through it holds only the frames it shows.
    struct Case {
        const char* name;
        bool heroShownThroughTheTrim;
        const char* made;
        const char* frame;
    } const cases[] = {
        {"nothing shown", false, "hero", "hero_body.png"},
        {"another armature of the file shown", true, "dust", "dust.png"},
    };
    // Reads the pixel at the centre of the content box, which works for both armatures although
    // their sizes differ.
    auto render = [](Armature* a) {
        Renderer r(200, 200, AffineTransform{1, 0, 0, -1, 0, 200});
        r.drawNode(a, AffineTransform::IDENTITY);
        const Size size = a->getContentSize();
        return r.pixelAtPoint(a->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    };
    auto* frames = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Armature* before = Armature::create(c.made);
        ASSERT_NE(before, nullptr);
        before->setPosition(100, 100);
        // The colour before the trim is the measure for the one after it; the alpha check rules
        // out comparing two empty pixels.
        const Color4B shown = render(before);
        ASSERT_EQ(shown.a, 255);

        Armature* hero = nullptr;
        Color4B heroShown;
        if (c.heroShownThroughTheTrim) {
            // Being in the scene, this one outlives the pool clearing below and keeps its own
            // frames in use, but not those of the other armature.
            hero = running("hero");
            ASSERT_NE(hero, nullptr);
            hero->setPosition(100, 100);
            heroShown = render(hero);
        }
        AutoreleasePool::instance().clear();  // the frame end: `before` is gone
        frames->removeUnusedSpriteFrames();
        // Confirms the situation under test: the frame is gone although the file still counts as
        // loaded, so create() below has to bring the frame back.
        ASSERT_FALSE(frames->hasSpriteFrame(c.frame));
        ASSERT_TRUE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(kFile));

        Armature* after = Armature::create(c.made);
        ASSERT_NE(after, nullptr);
        after->setPosition(100, 100);
        EXPECT_TRUE(frames->hasSpriteFrame(c.frame));
        EXPECT_EQ(render(after), shown);
        if (hero) {
            // Bringing frames back for one armature must not disturb another that is already
            // shown.
            EXPECT_EQ(render(hero), heroShown);
            hero->removeFromParent();
        }
        // Releases the armatures of this case, so that they hold no frames when the next case
        // trims.
        AutoreleasePool::instance().clear();
    }
}

TEST_F(ArmatureTest, TheSheetPageOfAShownArmatureStaysLoadedUntilTheArmatureGoes) {
    // The test sheet again, as a sheet of one page: its picture loads when a frame is first drawn.
    std::string copy = TestDriver::writablePath() + "paged/";
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(copyFixtures(copy, {"hero.ExportJson", "hero_sheet.png"}));
    std::string sheet = fu->getStringFromFile(std::string(TEST_DATA_DIR) + "/armature/hero_sheet.plist");
    const std::string meta = "<key>textureFileName</key><string>hero_sheet.png</string>";
    // Checked first, because replacing at npos would throw instead of failing the test with a
    // clear message.
    ASSERT_NE(sheet.find(meta), std::string::npos);
    sheet.replace(sheet.find(meta), meta.size(),
                  meta + "<key>pages</key><array><string>hero_sheet.png</string></array>");
    ASSERT_TRUE(fu->writeStringToFile(sheet, copy + "hero_sheet.plist"));
    auto* data = ArmatureDataManager::getInstance();
    // Drops the file loaded by SetUp, whose armatures have the same names as those of the paged
    // copy.
    data->reset();
    ASSERT_TRUE(data->addArmatureFileInfo(copy + "hero.ExportJson"));
    auto* textures = TextureCache::getInstance();
    const std::string page = copy + "hero_sheet.png";
    // Loading the armature file alone must not load the page's picture.
    EXPECT_EQ(textures->getTextureForKey(page), nullptr);

    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    a->setPosition(100, 100);
    scene->addChild(a);
    auto bodyPixel = [] {
        // renderScene() hands over a raw pointer that the caller has to free, so it goes straight
        // into a unique_ptr.
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        return r->pixelAtPoint(Vec2(90, 110));
    };
    EXPECT_EQ(bodyPixel(), Color4B(255, 0, 0, 255));
    // Several frames pass to show that the page is not let go while the armature is still on
    // screen.
    TestDriver::step(3);
    EXPECT_NE(textures->getTextureForKey(page), nullptr);
    EXPECT_EQ(bodyPixel(), Color4B(255, 0, 0, 255));

    a->removeFromParent();
    // The page is let go once the armature is out of the scene and a frame has passed, even though
    // the armature file itself is still loaded.
    TestDriver::step();
    EXPECT_EQ(textures->getTextureForKey(page), nullptr);

    data->reset();
    ASSERT_TRUE(fu->removeDirectory(copy));
}
