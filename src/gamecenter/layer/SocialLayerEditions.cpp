// The edition rows of the social hubs.
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerKrFree.h"

const GCSocialHubEdition& SocialLayer::table() {
    static const GCSocialHubEdition t{
        "SocialLayer 1", [](int) -> GCFriendsManagerBody* { return FriendsManagerLayer::create(); }, false};
    return t;
}

const GCSocialHubEdition& SocialLayerKrFree::table() {
    static const GCSocialHubEdition t{
        "SocialLayerKrFree 1",
        [](int) -> GCFriendsManagerBody* { return FriendsManagerLayerKrFree::create(0); }, false};
    return t;
}
