// The edition rows of the social hubs.
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layer/SocialLayerKrFree.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerGl/SocialLayerGl.h"

// Supplies each hub class with its edition row: a string, a function that makes its friends tab,
// and a flag that is true for SocialLayerJp alone. Each row is a function-local static, built on
// the first call and shared after that, so the returned reference stays valid for later callers.
const GCSocialHubEdition& SocialLayer::table() {
    static const GCSocialHubEdition t{
        "SocialLayer 1", [](int) -> GCFriendsManagerBody* { return FriendsManagerLayer::create(); }, false};
    return t;
}

// The maker ignores its argument and always passes tab 0.
const GCSocialHubEdition& SocialLayerKrFree::table() {
    static const GCSocialHubEdition t{
        "SocialLayerKrFree 1",
        [](int) -> GCFriendsManagerBody* { return FriendsManagerLayerKrFree::create(0); }, false};
    return t;
}

// 1 opens the Facebook side tab.
const GCSocialHubEdition& SocialLayerGl::table() {
    // Start 1 becomes side tab 5; other values, such as 0 or 2, become tab 0.
    static const GCSocialHubEdition t{
        "SocialLayerGl 1",
        [](int start) -> GCFriendsManagerBody* { return FriendsManagerLayerGl::create(start == 1 ? 5 : 0); },
        false};
    return t;
}

// 1 opens the share side tab, 2 the board.
const GCSocialHubEdition& SocialLayerJp::table() {
    // Start 1 becomes side tab 6. Starts 0 and 2 both become tab 0, so this maker does not tell
    // them apart.
    static const GCSocialHubEdition t{
        "SocialLayerJp 1",
        [](int start) -> GCFriendsManagerBody* { return FriendsManagerLayerJp::create(start == 1 ? 6 : 0); },
        true};
    return t;
}
