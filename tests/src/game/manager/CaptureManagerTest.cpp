/*
 * Drives screen captures through a running scene: a request is queued, one step of the test driver
 * delivers the frame, and the callback's result is checked against the files on disk. A capture
 * passes through two files, screenshot.png in the writable folder and then a copy in its
 * screenshot/ folder under the requested name, and the tests block one or the other to see how a
 * failure is reported. The first getInstance() of a test clears the screenshot/ folder, so
 * leftovers are planted before that call and whatever must stay is created after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "game/manager/CaptureManager.h"
#include "support/LinkedFolder.h"

namespace {

using gametest::writableDir;

// One callback result. On success path is the full path of the named copy, on failure it is empty.
struct Answer {
    bool ok;
    std::string path;
};

class CaptureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count on their getInstance() being a first use, so managers left from an
        // earlier test have to go before anything else.
        gametest::resetManagers();
        engine::Director::getInstance()->runWithScene(makeScene());
        // One step ahead of the test body, so that the scene is already running when a capture is
        // asked for.
        engine::TestDriver::step();
    }
    void TearDown() override { gametest::resetManagers(); }
    static engine::Scene* makeScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(200, 0, 0, 255)));
        return scene;
    }
    // The callback holds this, so it must not run after the fixture is gone. Results pile up in
    // order of arrival until a test clears them.
    std::function<void(bool, const std::string&)> recorder() {
        return [this](bool ok, const std::string& path) { answers.push_back({ok, path}); };
    }
    engine::FileUtils* fu() { return engine::FileUtils::getInstance(); }
    std::vector<Answer> answers;
};

TEST_F(CaptureManagerTest, TheNextFrameIsCopiedUnderTheGivenName) {
    fu()->createDirectory(writableDir() + "screenshot/");
    fu()->writeStringToFile("old", writableDir() + "screenshot/earlier.png");
    CaptureManager* m = CaptureManager::getInstance();
    // The folder itself is gone, not merely its content, so the capture below has to create it
    // again.
    EXPECT_FALSE(fu()->isDirectoryExist(writableDir() + "screenshot/")) << "the first use empties the folder";

    m->captureScreen(recorder(), "share_1.png");
    EXPECT_TRUE(answers.empty()) << "the capture waits for the next frame";
    engine::TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].path, writableDir() + "screenshot/share_1.png");
    EXPECT_GT(fu()->getFileSize(answers[0].path), 0);
    // Equal sizes tie the named copy to the capture file it is made from.
    EXPECT_EQ(fu()->getFileSize(answers[0].path), fu()->getFileSize(writableDir() + "screenshot.png"));

    m->captureScreen(recorder(), "share_2.png");
    engine::TestDriver::step();
    EXPECT_TRUE(fu()->isFileExist(writableDir() + "screenshot/share_1.png"))
        << "later captures keep earlier ones";
    EXPECT_TRUE(fu()->isFileExist(writableDir() + "screenshot/share_2.png"));
}

// A "screenshot" that is a link to a folder elsewhere goes as a link at the first use, and the
// captures go into a folder of the writable folder's own.
TEST_F(CaptureManagerTest, ALinkedFolderIsRemovedAsALinkAndCapturesStayInside) {
    // The link has to stand before the manager's first use, because that is the moment it gets
    // removed.
    LinkedFolder outside(writableDir() + "screenshot/");
    CaptureManager* m = CaptureManager::getInstance();
    EXPECT_FALSE(outside.linkStands());
    EXPECT_TRUE(outside.filesSurvive());
    m->captureScreen(recorder(), "share_1.png");
    engine::TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_TRUE(fu()->isFileExist(writableDir() + "screenshot/share_1.png"));
    EXPECT_TRUE(outside.filesSurvive());
}

TEST_F(CaptureManagerTest, ASecondRequestBeforeTheFrameTakesOverBoth) {
    std::vector<Answer> first;
    CaptureManager::getInstance()->captureScreen(
        [&first](bool ok, const std::string& p) {
            first.push_back({ok, p});
        },
        "a.png");
    CaptureManager::getInstance()->captureScreen(recorder(), "b.png");
    engine::TestDriver::step();
    EXPECT_TRUE(first.empty());
    // One frame answers both requests, and both answers go to the callback of the second one under
    // its name: answers[0] already carries b.png, while the first callback stays silent.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].path, writableDir() + "screenshot/b.png");
    EXPECT_FALSE(fu()->isFileExist(writableDir() + "screenshot/a.png"));
    EXPECT_EQ(fu()->listFiles(writableDir() + "screenshot/").size(), 1u);
}

TEST_F(CaptureManagerTest, AFailedCaptureOrCopyIsReportedAsAFailure) {
    CaptureManager* m = CaptureManager::getInstance();
    // The capture file cannot be written: a folder is in its way.
    ASSERT_TRUE(fu()->createDirectory(writableDir() + "screenshot.png"));
    m->captureScreen(recorder(), "x.png");
    engine::TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].path, "");
    EXPECT_FALSE(fu()->isFileExist(writableDir() + "screenshot/x.png"));
    // With the obstacle gone the capture file can be written again, so the failure below comes
    // from the copy alone.
    fu()->removeDirectory(writableDir() + "screenshot.png");

    // The copy cannot be written.
    ASSERT_TRUE(fu()->createDirectory(writableDir() + "screenshot/y.png"));
    m->captureScreen(recorder(), "y.png");
    engine::TestDriver::step();
    // answers was not cleared in between, so the second result sits at index 1.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].ok);
    EXPECT_EQ(answers[1].path, "");
}

TEST_F(CaptureManagerTest, ANameOutsideTheFolderIsRefusedAndNothingIsTouched) {
    CaptureManager* m = CaptureManager::getInstance();
    // Created after getInstance(), whose first use would have removed it.
    fu()->createDirectory(writableDir() + "screenshot/");
    fu()->writeStringToFile("keep", writableDir() + "keep.png");
    // The count of 7 keeps the null byte inside the last name; built from the bare literal the
    // string would end after "a". Seen from screenshot/, "../keep.png" leads to the file written
    // above.
    const std::string names[] = {"", "../keep.png", "a/b.png", "a\\b.png", "..", std::string("a\0b.png", 7)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        answers.clear();
        m->captureScreen(recorder(), name);
        ASSERT_EQ(answers.size(), 1u) << "told at once";
        EXPECT_FALSE(answers[0].ok);
        EXPECT_EQ(answers[0].path, "");
        // A refused request must leave nothing pending that this frame could still complete.
        engine::TestDriver::step();
        EXPECT_EQ(answers.size(), 1u) << "no capture follows";
    }
    EXPECT_EQ(fu()->getStringFromFile(writableDir() + "keep.png"), "keep");
    EXPECT_FALSE(fu()->isFileExist(writableDir() + "screenshot.png"));
    // A plain name still works.
    answers.clear();
    m->captureScreen(recorder(), "share_3.png");
    engine::TestDriver::step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
}

}  // namespace
