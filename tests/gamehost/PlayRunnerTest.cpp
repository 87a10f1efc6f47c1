// The play runner against a scene of its own: a window step chooses its section only once no reply
// is in flight, so a window a reply is about to show is not passed over for one already up.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Play.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "test/PlayScript.h"

using namespace engine;

namespace {

// The story's section, then the shop's: the story shows over the shop once its reply is in.
const char kScript[] =
    "window story_layer\n"
    "screenshot story\n"
    "window shop_window\n"
    "screenshot shop\n";

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

TEST(PlayRunnerTest, AWindowStepWaitsForTheRepliesInFlight) {
    struct Case {
        const char* name;
        bool storyOnItsWay;  // a reply in flight brings the story window
        std::set<std::string> shots;
    };
    const std::vector<Case> cases = {
        {"the story's reply in flight", true, {"01-story.png", "02-shop.png"}},
        {"no reply coming: the story passed over", false, {"01-shop.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shots = TestDriver::reset() + "shots";
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(shots));
        Scene* scene = Scene::create();
        Node* shop = Node::create();
        shop->setName("shop_window");
        scene->addChild(shop);
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        if (c.storyOnItsWay) {
            TestDriver::setHttpTestMode(true);
            TestDriver::setHttpAnswerer("http://game.test/story.php", [](HttpRequest*, HttpResponse*) {});
            auto* request = new HttpRequest();
            request->setUrl("http://game.test/story.php");
            request->setResponseCallback([scene](HttpClient*, HttpResponse*) {
                Node* story = Node::create();
                story->setName("story_layer");
                scene->addChild(story);
            });
            HttpClient::getInstance()->send(request);
            request->release();
            ASSERT_EQ(HttpClient::getInstance()->getPendingCount(), 1u) << "the reply is not in flight";
        }
        std::vector<play::Step> steps;
        std::string why;
        ASSERT_TRUE(play::parseScript(kScript, &steps, &why)) << why;
        PlayRunner play(steps, shots);
        for (long frame = 0; frame < 10 && !play.isDone(); ++frame) {
            play.frame(frame, 1.0 / 60);
            TestDriver::step();
        }
        EXPECT_TRUE(play.isDone());
        EXPECT_EQ(filesIn(shots), c.shots);
    }
}

}  // namespace
