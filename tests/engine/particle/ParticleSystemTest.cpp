/*
 * Checks that particle systems load, emit, age, move and draw as their settings say. A system
 * comes from a plist or from a dictionary built in the test, and most tests add it to the running
 * scene and let frames pass before reading its particles, its place in the scene or its pixels.
 * The fixture supplies that scene, already one frame old, and keeps the log off stdout until the
 * test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {
const std::string kDir = std::string(TEST_DATA_DIR) + "/particle/";

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        setLogToStdout(true);
        AutoreleasePool::instance().clear();
    }
    // Seeds before creating the system, so that any random draw made in creation or emission comes
    // from the same sequence. Positions are copied out before the system is removed, as it may not
    // outlive that, and removal leaves the scene empty for the next call.
    std::vector<Vec2> positionsAfter(long seed, int frames) {
        seedRandom(seed);
        ParticleSystem* ps = ParticleSystem::create(kDir + "burst_kept.plist");
        scene->addChild(ps);
        TestDriver::step(frames);
        std::vector<Vec2> out;
        for (auto& p : ps->getEmitter().getParticles()) out.push_back(p.pos);
        ps->removeFromParent();
        return out;
    }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(ParticleSystemTest, ReadsTheEmitterValues) {
    ParticleSystem* ps = ParticleSystem::create(kDir + "burst.plist");
    ASSERT_NE(ps, nullptr);
    // The values fit together: 100 particles a second for 0.2 s makes the full 20.
    EXPECT_EQ(ps->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(ps->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 100.f);
    EXPECT_EQ(ps->getPositionType(), ParticlePositionType::GROUPED);
    EXPECT_TRUE(ps->isAutoRemoveOnFinish());
    EXPECT_NE(ps->getTexture(), nullptr);
    // Without an emission rate the file's particles last one life.
    ParticleSystem* fountain = ParticleSystem::create(kDir + "fountain.plist");
    ASSERT_NE(fountain, nullptr);
    // The rate is derived as particles over lifetime: 20 / 0.5 s = 40 a second, which replaces
    // particles as fast as they die.
    EXPECT_FLOAT_EQ(fountain->getEmissionRate(), 20 / 0.5f);
    EXPECT_EQ(fountain->getPositionType(), ParticlePositionType::FREE);
    EXPECT_FALSE(fountain->isAutoRemoveOnFinish());
}

TEST_F(ParticleSystemTest, UnreadableFilesGiveNull) {
    // One clearing serves both files, because the two messages differ.
    Journal::instance().clear("log");
    EXPECT_EQ(ParticleSystem::create(kDir + "missing.plist"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "file not found"));
    EXPECT_EQ(ParticleSystem::create(kDir + "not_emitter.plist"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "lack maxParticles"));
}

TEST_F(ParticleSystemTest, ABurstFinishesAndRemovesItself) {
    ParticleSystem* ps = ParticleSystem::create(kDir + "burst.plist");
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    // At 100 a second about 10 particles are out by now; asking for more than 5 leaves room for
    // frame rounding.
    TestDriver::advance(0.1f);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 5u);
    // Now at 0.25 s: emission is over but particles still live, so the system must stay in the
    // scene.
    TestDriver::advance(0.15f);
    EXPECT_FALSE(ps->isActive());  // emission ended at 0.2 s
    EXPECT_GT(ps->getParticleCount(), 0u);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The last particle is born by 0.2 s and dead by 0.8 s, and this brings the clock to 0.85 s.
    TestDriver::advance(0.6f);  // every life is at most 0.6 s
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
    ParticleSystem* ps = ParticleSystem::create(kDir + "burst_kept.plist");
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    TestDriver::advance(1.0f);
    EXPECT_TRUE(ps->isFinished());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    // Finishing alone must not detach the system.
    EXPECT_EQ(ps->getParent(), scene);
}

TEST_F(ParticleSystemTest, AnEndlessSystemNeverExceedsItsParticles) {
    ParticleSystem* ps = ParticleSystem::create(kDir + "fountain.plist");
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    // Ten rounds of one lifetime each: at 40 a second some 200 particles are due in 5 s, yet no
    // more than 20 may live at once.
    for (int i = 0; i < 10; ++i) {
        TestDriver::advance(0.5f);
        EXPECT_LE(ps->getParticleCount(), 20u);
    }
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto a = positionsAfter(7, 12);
    auto b = positionsAfter(7, 12);
    // A different seed has to give other positions; otherwise a and b could match merely because
    // nothing is random.
    auto c = positionsAfter(8, 12);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, GravityAcceleratesAParticle) {
    ValueMap d;
    d["maxParticles"] = Value(1);
    // The rate fills the single slot in the first frame (1000 / 60 is about 16), so all 60 steps
    // act on the same particle. Its life of 10 s outlasts the test, and with speed 0 only gravity
    // moves it.
    d["emissionRate"] = Value(1000.0);
    d["particleLifespan"] = Value(10.0);
    d["angle"] = Value(0.0);
    d["speed"] = Value(0.0);
    d["gravityy"] = Value(-100.0);
    d["startParticleSize"] = Value(4.0);
    d["positionType"] = Value(2);
    ParticleSystem* ps = ParticleSystem::createWithDictionary(d);
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    TestDriver::step(60);
    ASSERT_EQ(ps->getParticleCount(), 1u);
    // Step by step: v += g dt, p += v dt, 60 times: -100 dt^2 (1 + ... + 60).
    const Particle& p = ps->getEmitter().getParticles()[0];
    // 1 + ... + 60 = 1830, so y is about -50.83. The continuous formula gives -50, which the
    // tolerance rejects, so the order of velocity first and position second is tested too.
    EXPECT_NEAR(p.pos.y, -100.0 / 3600 * 1830, 0.01);
    EXPECT_NEAR(p.pos.x, 0, 1e-4);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawn) {
    ParticleSystem* ps = ParticleSystem::create(kDir + "burst_kept.plist");
    ASSERT_NE(ps, nullptr);
    ps->setPosition(100, 100);
    scene->addChild(ps);
    TestDriver::step(2);
    ASSERT_GT(ps->getParticleCount(), 0u);
    // Flips y, as y' = 200 - y, because scene y grows upwards and image rows grow downwards.
    Renderer r(200, 200, AffineTransform{1, 0, 0, -1, 0, 200});
    r.drawNode(ps, AffineTransform::IDENTITY);
    Color4B c = r.pixelAtPoint(Vec2(100, 102));
    EXPECT_GT(c.a, 0);
    EXPECT_GT(c.r, c.b);  // orange-red start colour
    // After two frames the particles are still near the emitter, so a far corner must be
    // untouched.
    EXPECT_EQ(r.pixelAtPoint(Vec2(20, 20)).a, 0);
}
