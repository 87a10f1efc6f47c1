// Particle effects by row number.
#include <gtest/gtest.h>

#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "src/support/DataFolder.h"

using namespace engine;

namespace {

class ParticleFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = TestDriver::reset();
        testsupport::keepFileManagerFolder();
        FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        FileUtils::getInstance()->addSearchPath(dir + "pkg/");
        DataDB::destroyInstance();
        // Row 100 names "particle/buy_object.plist": a packaged copy under a search path.
        std::string folder = dir + "pkg/download/files/gm/particle/";
        FileUtils::getInstance()->createDirectory(folder);
        ValueMap dict;
        dict["maxParticles"] = Value(20);
        dict["duration"] = Value(0.5f);
        dict["particleLifespan"] = Value(1.0f);
        ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(dict, folder + "buy_object.plist"));
    }
    void TearDown() override { DataDB::destroyInstance(); }
};

TEST_F(ParticleFactoryTest, BuildsTheRowsFileWithParticlesMovingWithTheEmitter) {
    ParticleSystemQuad* p = ParticleFactory::create(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPositionType(), ParticlePositionType::GROUPED);
    EXPECT_EQ(p->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
}

TEST_F(ParticleFactoryTest, ANumberWithoutARowOrAMissingFileGivesNull) {
    EXPECT_EQ(ParticleFactory::create(987654), nullptr);
    EXPECT_EQ(ParticleFactory::create(101), nullptr) << "row 101's file is not in the tree";
}

}  // namespace
