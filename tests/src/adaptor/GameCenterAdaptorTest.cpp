// The framework adaptor in the build's edition (1): which screens it builds and what it reads from
// the session store.
#include <gtest/gtest.h>

#include "adaptor/GameCenterAdaptor.h"
#include "adaptor/MiniGameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/manager/GameManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/GCAddJpFavoriteFriendsPopUp.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layer/SocialLayerKrFree.h"
#include "gamecenter/layerGl/SocialLayerGl.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"
#include "gamecenter/layerUtil/GCLogOutPopUp.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "miniGame/LotteryGame.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Checks which screens GameCenterAdaptor builds and that its getters pass on what GCInfo holds.
// Makers are judged by the runtime type of the node they return, by nullptr where an edition has
// no such screen, and by the node having no parent yet. GCInfo is shared between tests, so several
// of them write empty values back when done. This fixture works in edition 1 only; a second one
// further down switches editions and restores Korea afterwards.
class GameCenterAdaptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        // A fatal failure in SetUp keeps the test body from running, so a wrong edition is
        // reported once here and not as a row of wrong screen types.
        ASSERT_EQ(GameManager::getInstance()->getLocaleType(), 1) << "these cases are those of edition 1";
    }
};

// True if the node is a T or derives from it. A null node gives false, so a maker that returned
// nothing fails the type check without a crash.
template <typename T>
bool isA(Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

TEST_F(GameCenterAdaptorTest, EditionOneBuildsTheBaseScreensAndNoLinkScreens) {
    EXPECT_TRUE(isA<SocialLayer>(GameCenterAdaptor::createSocial()));
    EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkShare(), nullptr);
    EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkBoard(), nullptr);
    EXPECT_EQ(GameCenterAdaptor::createSocialFriendsInvite(), nullptr);
    Node* mini = GameCenterAdaptor::createMiniProfile("u1", [](Ref*) {});
    EXPECT_TRUE(isA<GCMiniProfilePopUp>(mini));
    // The plain type is not enough proof, since isA also accepts derived classes, so the Japanese
    // variant is ruled out by name.
    EXPECT_FALSE(isA<GCMiniProfilePopUpJp>(mini));
}

TEST_F(GameCenterAdaptorTest, ScreenMakersReturnUnshownScreensOfTheirKind) {
    // Taken before any screen is made, because making one can put it on the back-key stack.
    const size_t stackBefore = GCKeyBackManager::getInstance()->size();
    // The initialisers run from top to bottom, so the lottery is made last. The checks below go by
    // position, so a new row belongs before the lottery only if the indexes are moved along with
    // it.
    const struct {
        const char* what;
        Node* node;
    } rows[] = {
        {"notice", GameCenterAdaptor::createNotice([] {}, true)},
        {"profile", GameCenterAdaptor::createProfile("u1", false)},
        {"come-back", GameCenterAdaptor::createComeBackBonuse([] {})},
        {"password", GameCenterAdaptor::createPasswordEdit([] {})},
        {"logout", GameCenterAdaptor::createLogOut()},
        {"withdraw", GameCenterAdaptor::createWithDraw()},
        {"friends", GameCenterAdaptor::createAddFriendList(Json::Value(Json::arrayValue), [] {})},
        {"favourites",
         GameCenterAdaptor::createAddJpFavoriteFriendList(Json::Value(Json::arrayValue), [] {})},
        {"lottery", MiniGameAdaptor::createMiniGame(nullptr)},
    };
    // The types are checked before the frame is stepped, while the nodes are still alive; they
    // have no parent to keep them.
    EXPECT_TRUE(isA<GCNoticeWebViewLayer>(rows[0].node));
    EXPECT_TRUE(isA<InfoLayer>(rows[1].node));
    EXPECT_TRUE(isA<GCCombackBonusPopUp>(rows[2].node));
    EXPECT_TRUE(isA<PasswordEditLayer>(rows[3].node));
    EXPECT_TRUE(isA<GCLogOutPopUp>(rows[4].node));
    EXPECT_TRUE(isA<GCWithDrawPopUp>(rows[5].node));
    EXPECT_TRUE(isA<GCAddFriendsPopUp>(rows[6].node));
    EXPECT_TRUE(isA<GCAddJpFavoriteFriendsPopUp>(rows[7].node));
    EXPECT_TRUE(isA<LotteryGame>(rows[8].node));
    for (const auto& r : rows) {
        ASSERT_NE(r.node, nullptr) << r.what;
        EXPECT_EQ(r.node->getParent(), nullptr) << r.what << " must not be shown by the maker";
    }
    // Never shown, they go with the frame's pool and leave the back-key stack; only the lottery,
    // made last and held by its start request until the reply, may still be on it.
    engine::TestDriver::step();
    GCKeyBackManager* keys = GCKeyBackManager::getInstance();
    // If the stack held 2 layers before, 3 are accepted only with the lottery on top, and
    // otherwise it must be back to exactly 2. After the step the lottery's pointer is only
    // compared, not followed, since the node may be gone.
    if (keys->size() == stackBefore + 1)
        EXPECT_EQ(keys->topKeyBackLayer(), rows[8].node);
    else
        EXPECT_EQ(keys->size(), stackBefore);
}

// An empty partner id is no reason to refuse: the caller gets a popup and not nullptr.
TEST_F(GameCenterAdaptorTest, MessageTalkIsBuiltAlsoForAnEmptyId) {
    EXPECT_TRUE(isA<GCMessageTalkPopUp>(GameCenterAdaptor::createMessageTalk("", [] {})));
    EXPECT_TRUE(isA<GCMessageTalkPopUp>(GameCenterAdaptor::createMessageTalk("partner", [] {})));
}

// The scene is searched without being run, so the login layer has to be in it as soon as the maker
// returns.
TEST_F(GameCenterAdaptorTest, LoginSceneHoldsTheLoginLayer) {
    Scene* scene = GameCenterAdaptor::createLoginScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(testsupport::findNode<LoginLayer>(scene), nullptr);
}

// The delay is 0.5 seconds. After 0.4 nothing has been called, after 0.6 in all the callback has
// run once, and 2 more seconds bring no second call.
TEST_F(GameCenterAdaptorTest, PreLoginLayerCallsBackOnceAfterItsDelay) {
    int calls = 0;
    Node* layer = GameCenterAdaptor::createPreLoginLayer(0.5f, [&calls] { ++calls; });
    ASSERT_TRUE(isA<PreLoginLayer>(layer));
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::getInstance()->runWithScene(scene);
    // One frame puts the scene in place before time is advanced, so that the layer is running when
    // its delay is measured.
    TestDriver::step();
    TestDriver::advance(0.4f);
    EXPECT_EQ(calls, 0);
    TestDriver::advance(0.2f);
    EXPECT_EQ(calls, 1);
    TestDriver::advance(2.0f);
    EXPECT_EQ(calls, 1);
}

// Both ids are read from the store on each call, so a change there shows at once, and an unset id
// is empty text.
TEST_F(GameCenterAdaptorTest, IdentityComesFromTheSessionStoreAndIsNeverNull) {
    GCInfo::getInstance()->setUserId("");
    GCInfo::getInstance()->setPlatformId("");
    EXPECT_EQ(GameCenterAdaptor::getUserId(), "");
    EXPECT_EQ(GameCenterAdaptor::getPlatformId(), "");
    GCInfo::getInstance()->setUserId("u-123");
    GCInfo::getInstance()->setPlatformId("p-9");
    EXPECT_EQ(GameCenterAdaptor::getUserId(), "u-123");
    EXPECT_EQ(GameCenterAdaptor::getPlatformId(), "p-9");
    // The user counts as a guest although a user id is set, so a non-empty id must not be taken as
    // a sign of a full account.
    EXPECT_TRUE(GameCenterAdaptor::isGuestUser());
    GCInfo::getInstance()->setUserId("");
    GCInfo::getInstance()->setPlatformId("");
}

// The address comes back exactly as it was stored, final slash included; nothing is added or cut
// off.
TEST_F(GameCenterAdaptorTest, GameServerUrlIsTheSessionStoresGameServerBase) {
    GCInfo::getInstance()->setLoginServer("http://game.test/base/");
    EXPECT_EQ(GameCenterAdaptor::getGameServerUrl(), "http://game.test/base/");
}

TEST_F(GameCenterAdaptorTest, NoticeIsFalseUntilTheNoticeReplyHasEntries) {
    // An object without a "notify" list stands for a reply with no notices.
    GCInfo::getInstance()->setNoticeInfo(Json::Value(Json::objectValue));
    EXPECT_FALSE(GameCenterAdaptor::isNotice());
    Json::Value reply;
    // Indexing a null value creates the object, the list and its first entry on the way, so no
    // separate setup is needed.
    reply["notify"][0]["notify_no"] = "1";
    reply["notify"][0]["notify_url"] = "http://notice.test/1.htm";
    GCInfo::getInstance()->setNoticeInfo(reply);
    EXPECT_TRUE(GameCenterAdaptor::isNotice());
    // Each reply replaces the one before, so an empty one turns the answer back to false.
    GCInfo::getInstance()->setNoticeInfo(Json::Value(Json::objectValue));
    EXPECT_FALSE(GameCenterAdaptor::isNotice());
}

// The getters return references into GCInfo, so a caller sees later changes to the store and must
// not keep a reference as if it were a snapshot.
TEST_F(GameCenterAdaptorTest, ConfigurationListsAreTheStoresOwnNotCopies) {
    Json::Value rows(Json::arrayValue);
    rows[0]["type"] = "3";
    rows[0]["value"] = "70";
    GCInfo::getInstance()->setCFGGameInfo(rows);
    // The reference matters: without it the list would be copied here and the address check below
    // would fail.
    const auto& list = GameCenterAdaptor::getCFGGameInfo();
    EXPECT_EQ(&list, &GCInfo::getInstance()->getCFGGameInfo());
    ASSERT_EQ(list.size(), 1u);
    // The row's text values "3" and "70" have been turned into numbers by the time they are read.
    EXPECT_EQ(list[0].type, 3);
    EXPECT_EQ(list[0].value, 70);
    EXPECT_EQ(&GameCenterAdaptor::getCFGDateInfo(), &GCInfo::getInstance()->getCFGDateInfo());
    EXPECT_EQ(&GameCenterAdaptor::getCFGServerDateInfo(), &GCInfo::getInstance()->getCFGServerDateInfo());
    EXPECT_EQ(&GameCenterAdaptor::getCFGPopUpInfo(), &GCInfo::getInstance()->getCFGPopUpInfo());
    // Empties the list again for later tests; from here on the reference above no longer shows the
    // row.
    GCInfo::getInstance()->setCFGGameInfo(Json::Value(Json::arrayValue));
}

// Kept apart from the first fixture because its tests change the edition. The return to Korea is
// in TearDown, which runs even when a test stops at a fatal failure.
class GameCenterAdaptorEdition : public ::testing::Test {
protected:
    void SetUp() override { TestDriver::reset(); }
    void TearDown() override { edition::set(edition::Korea); }
};

// The edition is looked up at each call, so switching it between calls is enough to get other
// screens. Japan is the one with link screens, which are the same class as its social hub, opened
// by other makers. A caller has to expect nullptr for a screen its edition lacks.
TEST_F(GameCenterAdaptorEdition, EachEditionBuildsItsOwnSocialHubAndLinkScreens) {
    edition::set(edition::Japan);
    EXPECT_TRUE(isA<SocialLayerJp>(GameCenterAdaptor::createSocial()));
    EXPECT_TRUE(isA<SocialLayerJp>(GameCenterAdaptor::createSocialWithLinkShare()));
    EXPECT_TRUE(isA<SocialLayerJp>(GameCenterAdaptor::createSocialWithLinkBoard()));
    EXPECT_EQ(GameCenterAdaptor::createSocialFriendsInvite(), nullptr);
    EXPECT_TRUE(isA<GCMiniProfilePopUpJp>(GameCenterAdaptor::createMiniProfile("u", [](Ref*) {})));

    edition::set(edition::Global);
    EXPECT_TRUE(isA<SocialLayerGl>(GameCenterAdaptor::createSocial()));
    EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkShare(), nullptr);
    EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkBoard(), nullptr);
    EXPECT_TRUE(isA<SocialFriendsInviteLayer>(GameCenterAdaptor::createSocialFriendsInvite()))
        << "only the global edition has the friend invite";
    // The global edition has a social hub of its own but shares the base mini profile with edition
    // 1.
    Node* mini = GameCenterAdaptor::createMiniProfile("u", [](Ref*) {});
    EXPECT_TRUE(isA<GCMiniProfilePopUp>(mini));
    EXPECT_FALSE(isA<GCMiniProfilePopUpJp>(mini));

    // The free Korean edition differs from edition 1 in its hub, and like it has neither the link
    // share screen nor the friend invite.
    edition::set(edition::KoreaFree);
    EXPECT_TRUE(isA<SocialLayerKrFree>(GameCenterAdaptor::createSocial()));
    EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkShare(), nullptr);
    EXPECT_EQ(GameCenterAdaptor::createSocialFriendsInvite(), nullptr);
}

}  // namespace
