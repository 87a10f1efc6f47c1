// The edition rows of the friends screens.
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"

namespace {

using Tab = GCFriendsManagerEdition::Tab;
using Page = GCFriendsManagerEdition::Page;

// Friends, following, followers, search, recommendations.
std::vector<Tab> fiveTabs() {
    // Each row gives caption text, icon, page and relation. The order matters: setImage tags the
    // tabs by position, and relationTab expects relation 1 at index 1, relation 2 at index 2 and
    // friends at index 0.
    return {{65, "icon_friend.png", Page::Friends, 3},
            {66, "icon_following.png", Page::Friends, 1},
            {67, "icon_follower.png", Page::Friends, 2},
            {111, "icon_search.png", Page::Search, 0},
            {112, "icon_recommend.png", Page::Recommend, 0}};
}

std::vector<Tab> facebookTabs() {
    std::vector<Tab> tabs = fiveTabs();
    // Added at the end so that the first five keep their indices and relationTab still fits.
    tabs.push_back({702, "icon_social.png", Page::Facebook, 3});
    return tabs;
}

std::vector<Tab> japaneseTabs() {
    // Favourites in front push the other tabs down by one, hence the separate japaneseRelationTab.
    // The share tab has caption 0 and an empty icon, so setImage gives it neither and its own face
    // picture has to say it all.
    return {{625, "icon_favorite.png", Page::Friends, 4, nullptr, true},
            {65, "icon_friend.png", Page::Friends, 3},
            {66, "icon_following.png", Page::Friends, 1},
            {67, "icon_follower.png", Page::Friends, 2},
            {111, "icon_search.png", Page::Search, 0},
            {112, "icon_recommend.png", Page::Recommend, 0},
            {0, "", Page::Share, 3, "sidetab_share"}};
}

// "buddy_relation" 1 and 2 mark their own tabs, every other value the friends tab.
int relationTab(int relation) {
    return relation == 1 || relation == 2 ? relation : 0;
}

// Following, followers and friends sit one tab lower; favourites and the rest mark nothing.
int japaneseRelationTab(int relation) {
    switch (relation) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 1;
        default:
            // resetNewList skips a negative tab, so such an entry changes no mark.
            return -1;
    }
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

const GCFriendsManagerEdition& FriendsManagerLayerGl::table() {
    static const GCFriendsManagerEdition t{"FriendsManagerLayerGl", facebookTabs(), relationTab, false,
                                           false};
    return t;
}

// The one row that fills the last two members; the other editions leave them at their defaults.
const GCFriendsManagerEdition& FriendsManagerLayerJp::table() {
    static const GCFriendsManagerEdition t{
        "FriendsManagerLayerJp", japaneseTabs(), japaneseRelationTab, true, true, true, true};
    return t;
}
