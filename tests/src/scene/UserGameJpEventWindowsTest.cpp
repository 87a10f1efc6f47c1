// The Japanese edition's own shop, built from a game-login reply holding a dinner (2), a franchise
// (4) and a group (5) event, opens each event's window through showJpEvent.
#include <gtest/gtest.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventLayerDinner.h"
#include "game/ui/jpevent/JpEventLayerFranchise.h"
#include "game/ui/jpevent/JpEventLayerGroup.h"
#include "src/scene/OwnShopShotFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Numbers go in as decimal text, the times included. The event opened 100 seconds before kNow,
// closes an hour after it and has its reward time an hour later still, so at kNow it lies between
// start and end.
Json::Value eventOf(int no, const char* state) {
    Json::Value e(Json::objectValue);
    e["event_no"] = std::to_string(no);
    e["state"] = state;
    e["start"] = std::to_string(logintest::kNow - 100);
    e["end"] = std::to_string(logintest::kNow + 3600);
    e["reward"] = std::to_string(logintest::kNow + 7200);
    return e;
}

class UserGameJpEventWindowsTest : public OwnShopShotFixture {
protected:
    void SetUp() override {
        OwnShopShotFixture::SetUp();
        useEdition(edition::Japan);
        // A reference into replies, so the lines below change the login reply itself; they must
        // run before comeUp logs in.
        Json::Value& login = replies["4_game_login.php"];
        Json::Value events(Json::arrayValue);
        events.append(eventOf(2, "1"));
        events.append(eventOf(4, "1"));
        login["jp_event"] = events;
        // The group event comes in a list of its own with longer key names. Its entry period runs
        // from kNow - 3700 to kNow - 100 and closes at the very second the event starts, so at
        // kNow entry is over and the event is on.
        Json::Value group(Json::objectValue);
        group["event_no"] = "5";
        group["state"] = "1";
        group["event_start"] = std::to_string(logintest::kNow - 100);
        group["event_end"] = std::to_string(logintest::kNow + 3600);
        group["event_reward"] = std::to_string(logintest::kNow + 7200);
        group["entry_start"] = std::to_string(logintest::kNow - 3700);
        group["entry_end"] = std::to_string(logintest::kNow - 100);
        Json::Value groups(Json::arrayValue);
        groups.append(group);
        login["jp_group"] = groups;
    }
};

TEST_F(UserGameJpEventWindowsTest, TheOwnShopOpensTheDinnerFranchiseAndGroupWindows) {
    ASSERT_NE(comeUp(), nullptr);
    for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"})
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet)));
    // Checked before a window is opened, so a reply that was not taken in fails here with the
    // event's number and not later as a missing window.
    for (int no : {2, 4, 5}) ASSERT_NE(JpEventManager::getInstance()->getJpEvent(no), nullptr) << no;

    game->showJpEvent(2);
    TestDriver::advance(0.5f);
    auto* dinner = testsupport::findInRunningScene<JpEventLayerDinner>();
    ASSERT_NE(dinner, nullptr);
    Image* shot = shoot("own_shop_jpevent_dinner");
    // The window covers the shop: its tab buttons stand at the top right.
    EXPECT_NE(pixel(shot, Vec2(1920 - 170 - 40, 894 + 40)), pixel(shot, Vec2(400, 1000)));
    // Taken off the scene before the next event opens, so that the next shot does not show two
    // windows.
    dinner->removeFromParent();

    game->showJpEvent(4);
    TestDriver::advance(0.5f);
    auto* franchise = testsupport::findInRunningScene<JpEventLayerFranchise>();
    ASSERT_NE(franchise, nullptr);
    shoot("own_shop_jpevent_franchise");
    franchise->removeFromParent();

    game->showJpEvent(5);
    TestDriver::advance(0.5f);
    auto* group = testsupport::findInRunningScene<JpEventLayerGroup>();
    ASSERT_NE(group, nullptr);
    shoot("own_shop_jpevent_group");
    // Entered on login (not new) and running: the group's rank tab shows.
    auto* rank = static_cast<MenuItemToggle*>(group->getTabMenu()->getChildren().at(1));
    EXPECT_TRUE(rank->isVisible());
    group->removeFromParent();
}

}  // namespace
