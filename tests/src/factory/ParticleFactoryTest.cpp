// Particle effects by row number.
#include <gtest/gtest.h>

#include <filesystem>

#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// SetUp lays out a small packaged tree in the test's own folder and puts it on the search path, so
// whether a row's particle file is found is decided by what SetUp wrote there.
class ParticleFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = TestDriver::reset();
        testsupport::keepFileManagerFolder();
        // A packaged tree of the sample data file alone: the real tree has a file for every row.
        FileUtils::getInstance()->addSearchPath(dir + "pkg/");
        const std::string data = "download/files/gm/code_fix/data_db/";
        FileUtils::getInstance()->createDirectory(dir + "pkg/" + data);
        std::error_code ec;
        // The error_code overload reports a failed copy through ec, so the assertion below fails
        // with a message instead of an exception escaping SetUp.
        std::filesystem::copy_file(std::string(GAME_RES_DIR) + "/" + data + "data_db.sqlite",
                                   dir + "pkg/" + data + "data_db.sqlite", ec);
        ASSERT_FALSE(ec) << ec.message();
        // A DataDB left over from an earlier test is dropped after the copy is in place, so that
        // the next use starts from this tree's file.
        DataDB::destroyInstance();
        // Row 100 names "particle/buy_object.plist": a packaged copy under a search path.
        std::string folder = dir + "pkg/download/files/gm/particle/";
        FileUtils::getInstance()->createDirectory(folder);
        // 20 particles and a duration of 0.5 are the values the first test reads back, which shows
        // that the system was built from this file.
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
    // The plist written in SetUp names no position type, so GROUPED has to come from the factory.
    EXPECT_EQ(p->getPositionType(), ParticlePositionType::GROUPED);
    EXPECT_EQ(p->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
}

TEST_F(ParticleFactoryTest, ANumberWithoutARowOrAMissingFileGivesNull) {
    // The two nulls come from different steps: 987654 has no row at all, while 101 has a row whose
    // file was not put in the tree.
    EXPECT_EQ(ParticleFactory::create(987654), nullptr);
    EXPECT_EQ(ParticleFactory::create(101), nullptr) << "row 101's file is not in the tree";
}

}  // namespace
