// The edition rows of the friends screens.
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/FacebookManager.h"

namespace {

using Tab = GCFriendsManagerEdition::Tab;
using Page = GCFriendsManagerEdition::Page;

// Friends, following, followers, search, recommendations.
std::vector<Tab> fiveTabs() {
    return {{65, "icon_friend.png", Page::Friends, 3},
            {66, "icon_following.png", Page::Friends, 1},
            {67, "icon_follower.png", Page::Friends, 2},
            {111, "icon_search.png", Page::Search, 0},
            {112, "icon_recommend.png", Page::Recommend, 0}};
}

// "buddy_relation" 1 and 2 mark their own tabs, every other value the friends tab.
int relationTab(int relation) {
    return relation == 1 || relation == 2 ? relation : 0;
}

}  // namespace

const GCFriendsManagerEdition& FriendsManagerLayer::table() {
    static const GCFriendsManagerEdition t{"FriendsManagerLayer", fiveTabs(), relationTab, false, true};
    return t;
}

const GCFriendsManagerEdition& FriendsManagerLayerKrFree::table() {
    static const GCFriendsManagerEdition t{"FriendsManagerLayerKrFree", fiveTabs(), relationTab, false,
                                           false};
    return t;
}

FriendsManagerLayerKrFree::FriendsManagerLayerKrFree() : alive(std::make_shared<bool>(true)) {}

FriendsManagerLayerKrFree::~FriendsManagerLayerKrFree() {
    *alive = false;
}

void FriendsManagerLayerKrFree::facebookLogout() {
    std::weak_ptr<bool> guard = alive;
    FacebookManager::getInstance()->logOut(
        [this, guard](const Json::Value& result) {
            const std::shared_ptr<bool> live = guard.lock();
            if (live && *live)
                facebookLogoutCompleted(result);
            else
                ConfigManager::getInstance()->setFacebookConnect(false);
        },
        FacebookManager::Failure());
}

void FriendsManagerLayerKrFree::facebookLogoutCompleted(const Json::Value&) {
    ConfigManager::getInstance()->setFacebookConnect(false);
    messageLabel->setString(GCTextDb::getInstance()->getGameCenterText(703));
}
