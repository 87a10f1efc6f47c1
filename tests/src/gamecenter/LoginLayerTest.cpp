// The login scene over the loopback framework server: the terms, the system and version checks,
// the platform login, the account lookup, the sign-up or the purchase screen, the app login and
// the game.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GCPacketTestSupport.h"
#include "adaptor/GameAdaptor.h"
#include "adaptor/GameCenterAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Image.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/ui/Control.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PurchaseCompleteLayer.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/SplashLayer.h"
#include "gamecenter/layer/TermsLayer.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "gamecenter/util/GCTextRecords.h"
#include "network/HttpClientHelper.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/RidivManager.h"
#include "scene/Intro.h"
#include "src/support/InkColumns.h"
#include "src/support/LocalTime.h"
#include "src/support/SceneQuery.h"
#include "src/support/TestGame.h"
#include "support/GameServerStub.h"

namespace {

using engine::TestDriver;
using gcpackettest::parse;
using testsupport::findInRunningScene;
using testsupport::findNode;

// Writes the two consent flags that decide whether the login scene opens with the terms. Most
// tests store both as true to go straight to the network and system checks.
void storeTerms(bool left, bool right) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("terms_left", left);
    store->setBoolForKey("terms_right", right);
}

// Taps the middle of the node in world coordinates, so the real touch path is exercised. A null
// node is a fatal failure, but it leaves just this helper: the calling test runs on.
void tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    TestDriver::tap(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
}

// Whether the settings file, once written out, holds the text.
bool settingsHold(const std::string& text) {
    // Values set in the store may still be in memory, so they are flushed first. The search runs
    // over the raw file text, which finds a value under whichever key it was saved.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->flush();
    return engine::FileUtils::getInstance()->getStringFromFile(store->getFilePath()).find(text) !=
           std::string::npos;
}

// The texture's path includes its folder, so just the ending is compared with the file name. An
// icon without a texture counts as not showing the file.
bool iconShows(const LoginLayer* login, const std::string& file) {
    const engine::Sprite* icon = login->getNetworkIcon();
    if (!icon || !icon->getTexture()) return false;
    const std::string& path = icon->getTexture()->getPath();
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

}  // namespace

// Drives a login layer against the loopback server. SetUp scripts a reply for the usual requests
// of a first login, and a test replaces the replies it cares about before calling start(). Frames
// and deliveries are advanced by hand, so the order of requests is the same on each run.
class LoginLayerTest : public GCPacketTest {
protected:
    // Taps the name field, types into the text entry and confirms it; the entry's length in
    // `maxLength` when given.
    void typeName(NickNameLayer* nick, const std::string& name, int* maxLength = nullptr) {
        ASSERT_NE(nick, nullptr);
        // The tap opens the text entry as a layer of its own in the scene, and that is where the
        // typing goes, not into the name field itself.
        tapNode(nick->getNameField());
        GCEditBoxLayer* entry = findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        // Read while the entry is still open, since confirming closes it.
        if (maxLength) *maxLength = entry->getMaxLength();
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(name));
        // Confirms as the entry's own button would; the frame after it lets the entry hand its
        // text to the field and leave the scene.
        entry->complete(nullptr, GCEditBoxLayer::EventType::TOUCH_UP_INSIDE);
        TestDriver::step();
    }
    void SetUp() override {
        // Button positions, tap points and screenshot coordinates in these tests assume this frame
        // size, so it is set before the base class builds the scene.
        TestDriver::setFrameSize(1920, 1080);
        GCPacketTest::SetUp();
        GCInfo* info = GCInfo::getInstance();
        // No stored account to begin with. A test of a returning player sets the id and the
        // platform type itself, after this.
        info->setUserId("");
        info->setSession("");
        info->setPlatformId("");
        info->setPlatformType(0);
        // Result 101 means there is no system notice, so the chain goes on to the version check
        // without showing a page.
        answerJson("1_issue.php", R"({"result":"101"})");
        answerJson("1_update.php", versionReply());
        answerJson("3_notify.php", R"({"result":"0","notice":[]})");
        // An empty user id in the lookup's answer marks a new player and leads to the sign-up; a
        // test of a known player answers with an id instead.
        answerJson("2_search.php", R"({"result":"0","user_id":""})");
        answerJson("2_signup.php", R"({"result":"0","user_id":"new-7","platform_id":"r-1"})");
        answerJson("4_app_login.php", R"({"result":"0","session":"sess-1","user_type":"1","cfg_game":[]})");
    }

    std::string versionReply() const {
        // Both server addresses point back to the loopback server, so the requests sent after the
        // version check still arrive here, under /game/. The app version needs no update and the
        // data version is 0.
        return R"({"result":"0","app_type":"1","game_svr":")" + server->url("/game/") + R"(","img_svr":")" +
               server->url("/img/") + R"(","new_version":"1.0","new_url":"","db_version":"0"})";
    }

    LoginLayer* start() {
        // The scene owns the layer; the member is a plain pointer, good as long as the layer stays
        // in the scene. Tests that need a subclass or another scene set it themselves.
        login = LoginLayer::create();
        scene->addChild(login);
        return login;
    }
    // Frames and answers until nothing is in flight (platform answers come a frame later).
    void settle(int rounds = 6) {
        // One round is one frame and, if a request is waiting, one delivery. An answer that
        // triggers the next request is served in a later round, so six rounds carry the system
        // check, version check and notice with room for platform answers. The rounds all run, even
        // when nothing is waiting.
        for (int i = 0; i < rounds; ++i) {
            TestDriver::step();
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) deliver();
        }
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        // Keeps the part after the last slash, in the order sent: /game/202_search.php becomes
        // 202_search.php, so the edition's number prefix remains visible.
        for (const auto& s : seen()) out.push_back(s.path.substr(s.path.rfind('/') + 1));
        return out;
    }
    engine::Node* loginButton(const char* file) {
        // The buttons are children named after their image files. Null therefore has two readings:
        // the button layer is down, or this edition's layout lacks that button. Tests that need to
        // tell them apart look at getPlatformLoginLayer().
        engine::Layer* buttons = login ? login->getPlatformLoginLayer() : nullptr;
        return buttons ? buttons->getChildByName(file) : nullptr;
    }

    LoginLayer* login = nullptr;
};

// ----- Terms and network -----

struct TermsCase {
    // The name becomes the ending of the test's name, so a failure shows which case broke.
    const char* name;
    bool left, right, termsShown;
};

class LoginTermsTest : public LoginLayerTest, public ::testing::WithParamInterface<TermsCase> {};

// One consent is not enough: the terms show in three of the four combinations. While they are up
// the network icon is hidden and no request goes out, however long the wait.
TEST_P(LoginTermsTest, TheTermsShowUnlessBothConsentsAreStored) {
    const TermsCase& c = GetParam();
    storeTerms(c.left, c.right);
    start();
    TestDriver::step();
    EXPECT_EQ(findNode<TermsLayer>(login) != nullptr, c.termsShown);
    EXPECT_EQ(login->getNetworkIcon()->isVisible(), !c.termsShown);
    // A quarter second stays short of the 0.3 s wait and the next tenth passes it, so the pair of
    // checks fixes the delay from both sides.
    TestDriver::advance(0.25f);
    EXPECT_TRUE(seen().empty());
    TestDriver::advance(0.1f);
    settle(1);
    EXPECT_EQ(seen().empty(), c.termsShown) << "the system check follows the 0.3 s wait";
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginTermsTest,
                         ::testing::Values(TermsCase{"None", false, false, true},
                                           TermsCase{"LeftOnly", true, false, true},
                                           TermsCase{"RightOnly", false, true, true},
                                           TermsCase{"Both", true, true, false}),
                         [](const ::testing::TestParamInfo<TermsCase>& info) { return info.param.name; });

// State 0 is no network, 1 Wi-Fi and 2 mobile. Another number, here 7, is shown and treated as
// mobile, and no network also uses the mobile picture, so the picture alone does not tell the two
// apart.
struct NetworkCase {
    const char* name;
    int locale, state;
    const char* icon;
    bool iconVisible, sent;
};

class LoginNetworkTest : public LoginLayerTest, public ::testing::WithParamInterface<NetworkCase> {};

// The icon and the check are separate: the Japanese edition hides the icon, yet its request goes
// out just the same.
TEST_P(LoginNetworkTest, TheIconAndTheNetworkCheck) {
    const NetworkCase& c = GetParam();
    edition::set(c.locale);
    // Scripted before the layer is created, because the layer asks the device for the state as it
    // starts up.
    host::ScriptedHost::deviceInt("getNetworkState", c.state);
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle(1);
    EXPECT_TRUE(iconShows(login, c.icon));
    EXPECT_EQ(login->getNetworkIcon()->isVisible(), c.iconVisible);
    EXPECT_EQ(!seen().empty(), c.sent);
    // Exactly one of the two happens: either the first request goes out or the network popup
    // appears.
    EXPECT_EQ(popupShows(GCClientTextDb::getInstance()->getNetWorkText(1)), !c.sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginNetworkTest,
                         ::testing::Values(NetworkCase{"NoNetwork", 1, 0, "3G-LTE.png", true, false},
                                           NetworkCase{"WiFi", 1, 1, "Wi-Fi.png", true, true},
                                           NetworkCase{"Mobile", 1, 2, "3G-LTE.png", true, true},
                                           NetworkCase{"Other", 4, 7, "3G-LTE.png", true, true},
                                           NetworkCase{"JapanHidden", 2, 1, "Wi-Fi.png", false, true}),
                         [](const ::testing::TestParamInfo<NetworkCase>& info) { return info.param.name; });

// The pixels of a picture, drawn alone, that are not its face (the commonest colour inside its
// rounded edge): the words or marks it carries.
int markedPixels(engine::Node* picture, const std::string& path, float edge) {
    engine::Image image;
    // A picture that cannot be drawn or read back gives -1, which fails a caller asking for more
    // than some number of marks.
    if (!TestDriver::renderNodeToPNG(picture, path) || !image.initWithImageFile(path)) return -1;
    const engine::Size s = picture->getContentSize();
    // The corners are pulled in by the edge width, so the rounded border and the scene behind it
    // are not mistaken for marks.
    const engine::Vec2 low = picture->convertToWorldSpace(engine::Vec2(edge, edge));
    const engine::Vec2 high = picture->convertToWorldSpace(engine::Vec2(s.width - edge, s.height - edge));
    const int h = image.getHeight();
    std::map<unsigned, int> counts;
    std::vector<engine::Color4B> inside;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            // Image rows count from the top and world coordinates from the bottom, so the row is
            // turned over: in a picture 1080 high, world y 0 is row 1079.
            const engine::Color4B c = image.getPixel(x, h - 1 - y);
            inside.push_back(c);
            // The four channels are packed into one number to serve as the map's key: red 200,
            // green 40, blue 40, alpha 255 become 0xC82828FF. The shifts further down unpack the
            // face colour the same way.
            ++counts[(unsigned(c.r) << 24) | (unsigned(c.g) << 16) | (unsigned(c.b) << 8) | c.a];
        }
    // The face is the colour that occurs most often. This holds as long as the words cover less
    // area than the plain surface around them.
    unsigned face = 0;
    int most = 0;
    for (const auto& c : counts)
        if (c.second > most) {
            face = c.first;
            most = c.second;
        }
    int marked = 0;
    // A pixel counts as marked when its red, green and blue differ from the face by more than 90
    // in total. On a face of (200, 200, 200), white differs by 165 and counts, while (220, 220,
    // 220) differs by 60 and is taken for shading.
    for (const engine::Color4B& c : inside)
        marked += std::abs(int(c.r) - int(face >> 24)) + std::abs(int(c.g) - int((face >> 16) & 0xFF)) +
                      std::abs(int(c.b) - int((face >> 8) & 0xFF)) >
                  90;
    return marked;
}

// Each case pairs an edition with a platform type it can sign in to by itself: type 4 in Korea,
// type 6 in the stand-alone edition.
struct LostAccountCase {
    const char* name;
    int locale, state, platformType;
    const char* icon;
};

class LoginLostAccountTest : public LoginLayerTest, public ::testing::WithParamInterface<LostAccountCase> {};

// The sign-up of a player whose stored account the server no longer knows: the terms stored, so the
// network icon stays up beside the nickname window, and says its network.
TEST_P(LoginLostAccountTest, TheNicknameWindowShowsTheNetworkIconWithItsWord) {
    const LostAccountCase& c = GetParam();
    edition::set(c.locale);
    host::ScriptedHost::deviceInt("getNetworkState", c.state);
    storeTerms(true, true);
    // The platform login must succeed with a profile, otherwise the flow would stop at the buttons
    // and not reach the lookup.
    Json::Value ridivProfile(Json::objectValue);
    ridivProfile["accessToken"] = "rtok-5";
    host::ScriptedHost::ridivLoginSucceeds("r-1", ridivProfile);
    // The device remembers account u-9, but the lookup keeps its default answer with an empty user
    // id. That mismatch is what makes the account lost and opens the sign-up.
    GCInfo::getInstance()->setUserId("u-9");
    GCInfo::getInstance()->setPlatformType(c.platformType);
    start();
    // Waits in steps of a tenth for up to four seconds and stops as soon as the nickname window is
    // there, so the test does not depend on how many frames each platform needs.
    for (int i = 0; i < 40 && !findNode<NickNameLayer>(login); ++i) {
        TestDriver::advance(0.1f);
        settle(1);
    }
    ASSERT_NE(findNode<NickNameLayer>(login), nullptr)
        << "no sign-up for the lost account: " << ::testing::PrintToString(paths());
    EXPECT_TRUE(iconShows(login, c.icon));
    ASSERT_TRUE(login->getNetworkIcon()->isVisible());
    // Twelve units are cut from each side for the rounded edge. More than 100 marked pixels are
    // asked for so that a few stray ones do not pass for a word.
    EXPECT_GT(markedPixels(login->getNetworkIcon(), std::string(TEST_BUILD_DIR) + "/network_icon.png", 12),
              100)
        << c.icon << " is a plain face without its word";
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginLostAccountTest,
                         ::testing::Values(LostAccountCase{"KoreaWiFi", 1, 1, 4, "Wi-Fi.png"},
                                           LostAccountCase{"KoreaMobile", 1, 2, 4, "3G-LTE.png"},
                                           LostAccountCase{"StandAloneMobile", 4, 2, 6, "3G-LTE.png"}),
                         [](const ::testing::TestParamInfo<LostAccountCase>& info) {
                             return info.param.name;
                         });

// Without a network there is nothing to go back to: the OK of the popup ends the director instead
// of trying the check again.
TEST_F(LoginLayerTest, TheNetworkPopUpEndsTheApplication) {
    host::ScriptedHost::deviceInt("getNetworkState", 0);
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    GCPopUp* popup = findNode<GCPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

// ----- System check, version check, forced update -----

TEST_F(LoginLayerTest, TheSystemPageGoesOnOnlyThroughItsGoToGameButton) {
    // Result 0 with an address asks for a system page, and the two flags choose its buttons. The
    // chain stands still while the page is up, which is why just one request has been sent by
    // then.
    answerJson("1_issue.php", R"({"result":"0","url":"https://n/sys","btn_ok":"1","btn_game":"1"})");
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle();
    GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(login);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(paths(), std::vector<std::string>{"1_issue.php"});
    // Calls the handler the button would call. From here the version check and the notice follow,
    // and then the login buttons.
    page->goGame(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php"}));
    // The game server named in the version reply becomes the login server, so the requests that
    // follow depend on this reply having been read.
    EXPECT_EQ(GCInfo::getInstance()->getLoginServer(), server->url("/game/"));
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
}

// Tells apart keeping the address, which is done for all four cases, and opening it, which needs
// http or https at its front in either letter case.
struct StoreCase {
    const char* name;
    const char* url;
    bool opened;
};

class LoginStoreTest : public LoginLayerTest, public ::testing::WithParamInterface<StoreCase> {};

// A refused address is still stored, but instead of a call to the device the refusal is logged.
// After the popup no notice is requested: a forced update is the end of the chain.
TEST_P(LoginStoreTest, TheForcedUpdateKeepsTheAddressAndOpensOnlyAWebAddress) {
    const StoreCase& c = GetParam();
    // Result 102 is the reply that forces an update, with the address of the store beside it.
    answerJson("1_update.php", std::string(R"({"result":"102","app_url":")") + c.url + "\"}");
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getAppStoreUrl(), c.url);
    GCAppVersionPopUp* popup = findNode<GCAppVersionPopUp>(login);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 1);
    // Earlier calls to the device are forgotten, so an openUrl found below was caused by the close
    // button.
    host::ScriptedHost::clearCalls();
    popup->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(!host::ScriptedHost::callsTo(host::classes::kMyDevice, "openUrl").empty(), c.opened);
    EXPECT_EQ(logged("store address refused"), !c.opened);
    EXPECT_EQ(paths(), (std::vector<std::string>{"1_issue.php", "1_update.php"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginStoreTest,
                         ::testing::Values(StoreCase{"Https", "https://store/app", true},
                                           StoreCase{"UpperHttp", "HTTP://STORE/app", true},
                                           StoreCase{"Market", "market://details?id=x", false},
                                           StoreCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

TEST_F(LoginLayerTest, TheSheetsLoadWhenTheDataIsCurrentAndGoWithTheLayer) {
    storeTerms(true, true);
    start();
    // The test keeps its own reference, so that the layer outlives its removal from the scene
    // until the release a few lines on.
    login->retain();
    TestDriver::advance(0.35f);
    settle();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(
        cache->isSpriteFramesWithFileLoaded(DownFileUtils::getInstance()->getUiPath(LoginLayer::kSheets[1])));
    login->removeFromParent();
    login->release();
    login = nullptr;
    // The packet in flight keeps its target: a new request lets the layer go.
    GCPacketUtil::getInstance()->requestNotice([](engine::Ref*) {});
    // The last packet keeps its target alive until another request takes its place. Once that has
    // been delivered the layer can end, and the sheets are then checked one by one.
    deliver();
    TestDriver::step();
    for (const char* sheet : LoginLayer::kSheets)
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet;
}

// The sheets are released when the layer leaves the scene, not when it is destroyed. The
// difference matters because a packet may still hold the layer after the next scene has loaded the
// same sheet.
TEST_F(LoginLayerTest, TheSheetsGoWhenTheLayerLeavesSoTheGameSceneKeepsItsOwnLoad) {
    storeTerms(true, true);
    start();
    // Keeps the layer alive over its removal, as a packet in flight would; the sheets must be gone
    // even so.
    login->retain();
    TestDriver::advance(0.35f);
    settle();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const std::string popupSheet = DownFileUtils::getInstance()->getUiPath(LoginLayer::kSheets[1]);
    ASSERT_TRUE(cache->isSpriteFramesWithFileLoaded(popupSheet));
    login->removeFromParent();
    for (const char* sheet : LoginLayer::kSheets)
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet << " stays after the layer left";
    // The game scene loads the sheet again while the packet still holds the layer.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(popupSheet));
    // Now the layer really ends. If its end removed the sheets a second time, the copy just loaded
    // for the game scene would go with them.
    login->release();
    login = nullptr;
    GCPacketUtil::getInstance()->requestNotice([](engine::Ref*) {});
    deliver();
    TestDriver::step();
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(popupSheet)) << "the layer's end took the game's sheet";
    // Looks for a single frame as well, since a sheet can be marked as loaded while its frames
    // have been taken away.
    EXPECT_NE(cache->getSpriteFrameByName("popup_table9.png"), nullptr);
    // The cache is shared between tests, so the sheet loaded for this one is taken out again.
    cache->removeSpriteFramesFromFile(popupSheet);
}

// ----- Back key -----

TEST_F(LoginLayerTest, TheBackKeyOpensTheExitPopUpWhichTheNextPressCloses) {
    // No consent is stored here, so the terms are up; the back key reaches the login layer all the
    // same, because the terms screen does not handle it.
    start();
    TestDriver::step();
    // Codes 6 and 47 both count as back and 5 does not. The popup must not appear for 5, so the
    // check is made before the accepted key is sent.
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(5));
    TestDriver::step();
    EXPECT_EQ(findNode<GCPopUp>(scene), nullptr) << "another key is ignored";
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    GCPopUp* exitPopUp = findNode<GCPopUp>(scene);
    ASSERT_NE(exitPopUp, nullptr);
    // The order is set high enough to lie over whatever else the scene shows.
    EXPECT_EQ(exitPopUp->getLocalZOrder(), 9999999);
    EXPECT_TRUE(popupShows(GCClientTextDb::getInstance()->getGameCenterText(35)));
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_EQ(findNode<GCPopUp>(scene), nullptr) << "the popup took the key and closed";
    // The popup took the first place in the back key stack while it was open. After it closes the
    // login layer must be on top again, otherwise the next press would have no one to answer it.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), login);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_NE(findNode<GCPopUp>(scene), nullptr);
}

// ----- What the login screens say -----

enum class CaptionScreen { BackKey, Update, NoticePage, Busy };

// One case ties a text number to the screen where it is used and to words that must occur in it,
// so a shifted text table is noticed even though the screen would still show some text.
struct CaptionCase {
    const char* name;
    const char* meaning;  // what the screen says with it
    CaptionScreen screen;
    bool network;  // a network text, else a client text
    int no;
    std::vector<const char*> words;  // words the caption holds for that meaning
};

class LoginCaptionTest : public LoginLayerTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    // Brings the case's screen up and returns the node that carries the caption.
    engine::Node* bringUp(const CaptionCase& c) {
        // Each branch takes the shortest way to its screen and returns the node to search for the
        // caption. A screen that does not come up gives null, which the test reports.
        switch (c.screen) {
            case CaptionScreen::BackKey:
                start();
                TestDriver::step();
                TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
                TestDriver::step();
                return findNode<GCPopUp>(scene);
            case CaptionScreen::Update:
                answerJson("1_update.php", R"({"result":"102","app_url":"https://store/app"})");
                storeTerms(true, true);
                start();
                TestDriver::advance(0.35f);
                settle();
                return findNode<GCAppVersionPopUp>(login);
            case CaptionScreen::NoticePage: {
                answerJson("1_issue.php",
                           R"({"result":"0","url":"https://n/sys","btn_ok":"1","btn_game":"1"})");
                storeTerms(true, true);
                start();
                TestDriver::advance(0.35f);
                settle();
                GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(login);
                if (!page) return nullptr;
                // Both buttons are on the same page; text 6 belongs to the go-to-game button and
                // text 3 to the close button.
                return c.no == 6 ? page->getGoGameButton() : page->getCloseButton();
            }
            case CaptionScreen::Busy: {
                // The request is out, its reply held back: the indicator covers the scene.
                LoopbackServer::Reply held;
                // A held reply keeps the request in flight, so the busy indicator stays up long
                // enough to be looked at. All four scripts are held although a case sends just one
                // request.
                held.hang = true;
                for (const char* script : {"1_issue.php", "1_update.php", "3_notify.php", "4_app_login.php"})
                    answerWith(script, held);
                // A plain node serves as the request's target, so no login layer is needed and
                // nothing else is drawn over the indicator.
                engine::Node* target = engine::Node::create();
                scene->addChild(target);
                GCPacketUtil* p = GCPacketUtil::getInstance();
                // The text number selects the request: 3 the system check, 4 the version check, 5
                // the notice and 6 the app login.
                if (c.no == 3) p->requestCheckSystem(target);
                if (c.no == 4) p->requestAppVersion(target);
                if (c.no == 5) p->requestNotice(target);
                if (c.no == 6) p->requestAppLogin(target);
                TestDriver::step();
                return scene->getChildByTag(GCLoadingManager::kTag);
            }
        }
        return nullptr;
    }
};

// Works in three steps: the text table must hold the expected words, the screen must have a label
// with that text, and the label must really be visible in the screenshot, not just be present in
// the tree.
TEST_P(LoginCaptionTest, EachLoginScreenSaysWhatItsStepMeans) {
    const CaptionCase& c = GetParam();
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    const std::string caption = c.network ? texts->getNetWorkText(c.no) : texts->getGameCenterText(c.no);
    // Prints the meaning next to the text, so that someone who reads the run's output can compare
    // the two.
    std::printf("%-34s %s text %d: %s\n", c.meaning, c.network ? "network" : "client", c.no, caption.c_str());
    ASSERT_FALSE(caption.empty());
    for (const char* word : c.words)
        EXPECT_NE(caption.find(word), std::string::npos) << caption << " / " << word;
    engine::Node* screen = bringUp(c);
    ASSERT_NE(screen, nullptr);
    engine::Image shot;
    ASSERT_TRUE(shoot(std::string("login_caption_") + c.name + ".png", shot));
    engine::Label* label = testsupport::findLabel(screen, caption);
    ASSERT_NE(label, nullptr) << "the screen shows " << caption;
    // Some point along the caption's middle draws a glyph that nothing covers, inside the window.
    const engine::Size size = label->getContentSize();
    bool shows = false;
    // Looks at 23 points along the caption's middle line and stops at the first that passes. For a
    // caption 240 wide these lie at 10, 20 and so on up to 230; several are needed because a
    // single point may fall between two letters.
    for (int i = 1; i < 24 && !shows; ++i) {
        const engine::Vec2 at =
            label->convertToWorldSpace(engine::Vec2(size.width * i / 24, size.height / 2));
        // The label drawn alone gives the colour this point ought to have. Full alpha picks the
        // inside of a glyph, so a blended edge pixel is not compared; an equal colour in the
        // screenshot then means that nothing covers it.
        const engine::Color4B own = TestDriver::nodePixelAt(label, at);
        shows = at.x >= 0 && at.x < 1920 && at.y >= 0 && at.y < 1080 && own.a == 255 &&
                pixel(shot, static_cast<int>(at.x), static_cast<int>(at.y)) == own;
    }
    EXPECT_TRUE(shows) << caption << " is drawn on top";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginCaptionTest,
    ::testing::Values(
        CaptionCase{
            "QuitQuestion", "back key: the quit question", CaptionScreen::BackKey, false, 35, {"종료", "?"}},
        CaptionCase{
            "UpdateMessage", "forced update: the message", CaptionScreen::Update, false, 2, {"업데이트"}},
        CaptionCase{
            "UpdateStore", "forced update: the store button", CaptionScreen::Update, false, 5, {"업데이트"}},
        CaptionCase{"NoticeClose",
                    "notice page: the close-game button",
                    CaptionScreen::NoticePage,
                    false,
                    3,
                    {"확인"}},
        CaptionCase{"NoticeGoGame",
                    "notice page: the go-to-game button",
                    CaptionScreen::NoticePage,
                    false,
                    6,
                    {"게임"}},
        CaptionCase{"BusySystem", "busy: the system check", CaptionScreen::Busy, true, 3, {"점검", "확인"}},
        CaptionCase{"BusyVersion", "busy: the version check", CaptionScreen::Busy, true, 4, {"버전", "확인"}},
        CaptionCase{"BusyNotice", "busy: the notice", CaptionScreen::Busy, true, 5, {"공지"}},
        CaptionCase{"BusyAppLogin", "busy: the app login", CaptionScreen::Busy, true, 6, {"로그인"}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

// ----- Sign-in -----

struct SignInCase {
    // The starting situation is made up of the edition, the stored user id, whether a guest
    // account is cached, and the stored platform type; the button names the layout that should
    // result.
    const char* name;
    int locale;
    const char* storedUser;
    bool cachedGuest;
    int storedType;
    const char* button;  // the layout's button, or "" for an automatic sign-in
};

class LoginSignInTest : public LoginLayerTest, public ::testing::WithParamInterface<SignInCase> {};

// An automatic sign-in needs a stored account and a platform type the edition can sign in to. If
// either is lacking, the edition's own layout of buttons is shown.
TEST_P(LoginSignInTest, TheEditionAndTheStoredAccountChooseButtonsOrTheAutomaticSignIn) {
    const SignInCase& c = GetParam();
    edition::set(c.locale);
    GCInfo* info = GCInfo::getInstance();
    info->setUserId(c.storedUser);
    info->setPlatformType(c.storedType);
    if (c.cachedGuest) GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    start();
    TestDriver::step();
    // Called directly, so the decision is tested without the requests that come before it in the
    // chain.
    login->checkUserId();
    if (*c.button) {
        EXPECT_NE(loginButton(c.button), nullptr);
    } else {
        EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    }
}

// Three cases are easy to misread: the stored id user_is_key counts as no account; a cached guest
// brings up the buttons even with a known account; and type 1 in the global edition, like type 4
// in the stand-alone one, has no automatic route and falls back to the buttons.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginSignInTest,
    ::testing::Values(SignInCase{"KoreaFirst", 1, "", false, 0, "btn_ridivlogin.png"},
                      SignInCase{"KoreaWithdrawn", 1, "user_is_key", false, 4, "btn_ridivlogin.png"},
                      SignInCase{"KoreaGuestCached", 1, "u-9", true, 4, "btn_ridivlogin.png"},
                      SignInCase{"KoreaKnown", 1, "u-9", false, 4, ""},
                      SignInCase{"JapanKnown", 2, "u-9", false, 5, "btn_selflogin_startgame.png"},
                      SignInCase{"GlobalGoogle", 3, "u-9", false, 2, ""},
                      SignInCase{"GlobalFacebookHasNoRoute", 3, "u-9", false, 1,
                                 "btn_selflogin_startgame.png"},
                      SignInCase{"FreeDevice", 4, "u-9", false, 6, ""},
                      SignInCase{"FreeRidivHasNoRoute", 4, "u-9", false, 4, "btn_selflogin_startgame.png"}),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return info.param.name; });

// A player whose automatic sign-in fails must still have a way to continue, so the buttons appear
// then.
TEST_F(LoginLayerTest, AFailedAutomaticSignInShowsTheButtons) {
    edition::set(edition::Korea);
    GCInfo::getInstance()->setUserId("u-9");
    host::ScriptedHost::loginFails(host::classes::kRidiv);
    start();
    login->checkUserId();
    // The failure arrives a frame later. Right after the call the sign-in is still running and the
    // buttons must not be up yet.
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    settle(2);
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
    EXPECT_TRUE(seen().empty()) << "no lookup without a platform id";
}

// The two platforms treat a not-signed-in answer differently: Ridiv returns to the buttons, while
// the Google login goes on with the device's own id as platform type 6.
TEST_F(LoginLayerTest, ANotSignedInAnswerBringsTheButtonsBackAndTheGoogleOneFallsBackToTheDevice) {
    start();
    login->showPlatFormLogin();
    login->loginRidiv(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    settle(2);
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
    // The handlers play the confirm sound for a control that was pressed; a null sender means the
    // code called the handler itself.
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u) << "no sound without a control";

    // Type 3 in the answer means not signed in. The lookup that follows carries type 6 and the
    // device id uuid-9 in place of a Google id.
    login->completeGameCenterLogin(parse(R"({"type":3})"));
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "uuid-9");
    ASSERT_FALSE(seen().empty());
    EXPECT_EQ(last().path, "/game/2_search.php");
    EXPECT_EQ(last().body["platform_type"].asString(), "6");
    EXPECT_EQ(last().body["platform_id"].asString(), "uuid-9");
}

// With the connection option off the start button skips Google altogether and looks up the device
// account without waiting for a platform answer.
TEST_F(LoginLayerTest, TheGoogleConnectionOptionOffLooksUpTheDeviceAtOnce) {
    edition::set(edition::Global);
    ConfigManager::getInstance()->setGameCenterConnect(false);
    start();
    login->showPlatFormLogin();
    tapNode(loginButton("btn_selflogin_startgame.png"));
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    deliver();
    // The global edition puts 20 in front of the script's own number, so 2_search.php becomes
    // 202_search.php.
    EXPECT_EQ(last().path, "/game/202_search.php");
}

// ----- The whole road -----

TEST_F(LoginLayerTest, ANewPlayerGoesFromTheTermsToTheIntroAndComesBackThroughTheRidivSignIn) {
    // The profile carries the access token that is handed to the Ridiv manager. It is a
    // distinctive text, so that the end of the test can search the log and the settings for it.
    Json::Value ridivProfile(Json::objectValue);
    ridivProfile["accessToken"] = "rtok-991";
    host::ScriptedHost::ridivLoginSucceeds("r-1", ridivProfile);
    // The first start also passes a system page, so the road covers the terms, the page, the
    // buttons, the nickname, the welcome and the consent in one run.
    answerJson("1_issue.php", R"({"result":"0","url":"https://n/sys","btn_ok":"0","btn_game":"1"})");
    start();
    TestDriver::step();
    TermsLayer* terms = findNode<TermsLayer>(login);
    ASSERT_NE(terms, nullptr);
    engine::Image shot;
    ASSERT_TRUE(shoot("login_terms.png", shot));
    tapNode(terms->getLeftButton());
    EXPECT_TRUE(terms->getLeftMark()->isVisible());
    tapNode(terms->getRightButton());
    // Both boxes are ticked by now; the terms go on half a second later, so 0.6 s is enough for
    // them to leave and for the system check to be sent.
    TestDriver::advance(0.6f);
    settle();
    GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(login);
    ASSERT_NE(page, nullptr);
    page->goGame(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    engine::Node* ridiv = loginButton("btn_ridivlogin.png");
    ASSERT_NE(ridiv, nullptr);
    ASSERT_TRUE(shoot("login_button.png", shot));
    // Left of the caption, on the button's own face.
    const engine::Color4B button = TestDriver::pixelAt(ridiv->convertToWorldSpace(
        engine::Vec2(ridiv->getContentSize().width * 0.1f, ridiv->getContentSize().height / 2)));
    EXPECT_LT(button.r, 60);
    EXPECT_GT(button.b, 200) << "the Ridiv button's blue";
    const engine::Color4B bg = TestDriver::pixelAt(engine::Vec2(400, 600));
    EXPECT_GT(bg.g, 170);
    EXPECT_GT(bg.b, 210);
    EXPECT_GT(bg.r, 110) << "the login background's pale blue";
    tapNode(ridiv);
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 4);
    EXPECT_EQ(RidivManager::getInstance()->getAccessToken(), "rtok-991") << "the token was handed over";
    // The lookup answered with an empty user id, so the nickname window is the next step.
    NickNameLayer* nick = findNode<NickNameLayer>(login);
    ASSERT_NE(nick, nullptr);
    typeName(nick, "가나");
    ASSERT_TRUE(shoot("login_nickname.png", shot));
    const engine::Color4B field = TestDriver::pixelAt(nick->getNameField()->convertToWorldSpace(
        engine::Vec2(nick->getNameField()->getContentSize().width - 20,
                     nick->getNameField()->getContentSize().height / 2)));
    EXPECT_GT(field.r, 230);
    EXPECT_GT(field.g, 230);
    EXPECT_LT(field.b, 235) << "the name field's pale yellow";
    tapNode(nick->getSubmitButton());
    settle();
    EXPECT_EQ(last().body["nickname"].asString(), "가나");
    GCPopUp* welcome = findNode<GCPopUp>(scene);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(283)));
    // The order of the two popups is fixed: the consent for push messages opens when the welcome
    // is confirmed. Confirming the consent sends its answer and then the app login.
    welcome->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    GCEventPushAcceptPopUp* consent = findNode<GCEventPushAcceptPopUp>(login);
    ASSERT_NE(consent, nullptr);
    consent->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
    // The complete list fixes both the order and the number of requests, so one sent twice fails
    // here as well.
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php", "2_search.php",
                                        "2_signup.php", "4_set_option.php", "4_app_login.php"}));
    ASSERT_EQ(sent("2_search.php").size(), 1u);
    EXPECT_EQ(sent("2_search.php")[0].body["platform_type"].asString(), "4");
    EXPECT_EQ(sent("2_search.php")[0].body["platform_id"].asString(), "r-1");
    ASSERT_EQ(sent("4_app_login.php").size(), 1u);
    // The app login must use the id that the sign-up has just returned, not the empty one from the
    // lookup.
    EXPECT_EQ(sent("4_app_login.php")[0].body["user_id"].asString(), "new-7");
    GCInfo* info = GCInfo::getInstance();
    EXPECT_EQ(info->getUserId(), "new-7");
    EXPECT_EQ(info->getPlatformType(), 4);
    EXPECT_EQ(info->getSession(), "sess-1");

    // The second start: the stored account signs in to Ridiv by itself and passes the purchase screen.
    answerJson("1_issue.php", R"({"result":"101"})");
    // The lookup now knows the player, so the second start needs neither the nickname window nor
    // the consent.
    answerJson("2_search.php", R"({"result":"0","user_id":"new-7"})");
    answerJson("4_app_login.php", R"({"result":"0","session":"sess-2","user_type":"1","cfg_game":[]})");
    host::ScriptedHost::ridivLoginSucceeds("r-1", ridivProfile);
    // The scene comes from the adaptor this time, as it does in the game. The login pointer has to
    // be looked up anew, because the old layer belongs to the scene that was replaced.
    engine::Scene* again = GameCenterAdaptor::createLoginScene();
    engine::Director::getInstance()->replaceScene(again);
    TestDriver::step();
    login = findNode<LoginLayer>(again);
    ASSERT_NE(login, nullptr);
    // Both consents were stored during the first run, so the terms do not show again.
    EXPECT_EQ(findNode<TermsLayer>(login), nullptr);
    // The server's record still contains the first run. Its length is noted here so that the
    // second run's requests can be cut out of the list.
    const size_t before = seen().size();
    TestDriver::advance(0.35f);
    settle();
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr) << "no button on the way";
    ASSERT_NE(findNode<PurchaseCompleteLayer>(login), nullptr);
    // The purchase screen stays about 0.6 s for a player with nothing to deliver, and the app
    // login follows it.
    TestDriver::advance(0.65f);
    settle();
    std::vector<std::string> second = paths();
    second.erase(second.begin(), second.begin() + static_cast<long>(before));
    EXPECT_EQ(second, (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php", "2_search.php",
                                                "4_app_login.php"}));
    EXPECT_EQ(info->getSession(), "sess-2");
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
    // The two sessions and the access token must appear neither in the log nor in the settings
    // file, even after two complete logins.
    for (const char* secret : {"sess-1", "sess-2", "rtok-991"}) {
        EXPECT_FALSE(logged(secret)) << secret;
        EXPECT_FALSE(settingsHold(secret)) << secret;
    }
}

// The global edition's first sign-up passes the one-time invite-join screen, then the consent,
// which this edition declines by itself, then the app login.
enum class JoinWay { Submit, Skip, AlreadyPlayed };

struct GlobalSignUpCase {
    const char* name;
    JoinWay way;
};

class LoginGlobalSignUpTest : public LoginLayerTest,
                              public ::testing::WithParamInterface<GlobalSignUpCase> {};

// Submitting and skipping both mark the screen as played and both lead to the consent. They differ
// in one request, the one that names the inviter.
TEST_P(LoginGlobalSignUpTest, TheSignUpPassesTheInviteJoinScreenOnceThenTheConsentAndTheAppLogin) {
    const GlobalSignUpCase& c = GetParam();
    edition::set(edition::Global);
    storeTerms(true, true);
    // The flag is kept on the device and not with the account, so it is set by hand to stand for
    // an earlier sign-up.
    engine::UserDefault::getInstance()->setBoolForKey(SocialFriendsInviteJoinLayer::kPlayedKey,
                                                      c.way == JoinWay::AlreadyPlayed);
    host::ScriptedHost::googleSignInSucceeds("g-1");
    // The lookup, the sign-up, the notice, the system check and the version check have the
    // edition's prefix in this edition; the option, invite-join and app login scripts keep their
    // plain numbers.
    answerJson("201_issue.php", R"({"result":"101"})");
    answerJson("201_update.php", versionReply());
    answerJson("203_notify.php", R"({"result":"0","notice":[]})");
    // This edition's lookup returns two ids, one for the platform and one for the device. Both are
    // empty, so the player counts as new.
    answerJson("202_search.php", R"({"result":"0","puser_id":"","duser_id":""})");
    answerJson("202_signup.php", R"({"result":"0","user_id":"gl-4"})");
    answerJson("4_set_option.php", R"({"result":"0"})");
    answerJson("43_invite_join.php", R"({"result":"0"})");
    start();
    TestDriver::advance(0.35f);
    settle();
    tapNode(loginButton("btn_selflogin_startgame.png"));
    settle();
    ASSERT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
    NickNameLayer* nick = findNode<NickNameLayer>(login);
    ASSERT_NE(nick, nullptr);
    typeName(nick, "ab");
    tapNode(nick->getSubmitButton());
    settle();
    ASSERT_EQ(sent("202_signup.php").size(), 1u);
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "gl-4");
    SocialFriendsInviteJoinLayer* join = findNode<SocialFriendsInviteJoinLayer>(login);
    if (c.way == JoinWay::AlreadyPlayed) {
        EXPECT_EQ(join, nullptr) << "the screen is offered once per device";
    } else {
        ASSERT_NE(join, nullptr);
        // The steps come one after the other: as long as the invite-join screen is open the
        // consent must not have been sent.
        EXPECT_TRUE(sent("4_set_option.php").empty()) << "the consent waits for the invite-join screen";
        if (c.way == JoinWay::Submit) {
            // Passes the inviter's name in the way the edit box does when typing ends, and then
            // submits it.
            join->complete(0, "cd");
            join->clickSubMit(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
        } else {
            join->clickSkip(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
        }
        settle();
        EXPECT_EQ(findNode<SocialFriendsInviteJoinLayer>(login), nullptr);
        EXPECT_TRUE(SocialFriendsInviteJoinLayer::IsPlayed());
    }
    settle();
    // The list is put together per case, as the inviter's request has its place between the
    // sign-up and the consent and is sent in just one of the three.
    std::vector<std::string> expected{"201_issue.php", "201_update.php", "203_notify.php", "202_search.php",
                                      "202_signup.php"};
    if (c.way == JoinWay::Submit) expected.push_back("43_invite_join.php");
    expected.push_back("4_set_option.php");
    expected.push_back("4_app_login.php");
    EXPECT_EQ(paths(), expected);
    const auto consent = sent("4_set_option.php");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0].body["user_id"].asString(), "gl-4");
    ASSERT_EQ(consent[0].body["push"].size(), 1u);
    // State 0 is a refusal. It is sent without a tap by the player, since the test has confirmed
    // no popup up to this point.
    EXPECT_EQ(consent[0].body["push"][0]["state"].asInt(), 0) << "this edition declines for the player";
    if (c.way == JoinWay::Submit) {
        EXPECT_EQ(sent("43_invite_join.php")[0].body["buddy_nick"].asString(), "cd");
    }
    EXPECT_EQ(GCInfo::getInstance()->getSession(), "sess-1");
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginGlobalSignUpTest,
                         ::testing::Values(GlobalSignUpCase{"InviterNamed", JoinWay::Submit},
                                           GlobalSignUpCase{"Skipped", JoinWay::Skip},
                                           GlobalSignUpCase{"AlreadyPlayed", JoinWay::AlreadyPlayed}),
                         [](const ::testing::TestParamInfo<GlobalSignUpCase>& info) {
                             return info.param.name;
                         });

// The stand-alone edition's sign-up: the welcome, then the consent popup shown to the player,
// whose close button declines, then the app login.
TEST_F(LoginLayerTest, TheStandAloneSignUpShowsTheConsentAfterTheWelcome) {
    // The counterpart to the global sign-up: this edition waits for the player's own answer to the
    // consent, and the invite-join screen has no part in it.
    edition::set(edition::KoreaFree);
    answerJson("302_signup.php", R"({"result":"0","user_id":"kf-2"})");
    answerJson("4_set_option.php", R"({"result":"0"})");
    start();
    TestDriver::step();
    // Starts at the sign-up itself. The terms still cover the chain, so the list of requests
    // begins with the sign-up and holds nothing from the checks before it.
    login->createProfile();
    NickNameLayer* nick = findNode<NickNameLayer>(login);
    ASSERT_NE(nick, nullptr);
    typeName(nick, "ab");
    tapNode(nick->getSubmitButton());
    settle();
    ASSERT_EQ(sent("302_signup.php").size(), 1u);
    EXPECT_EQ(findNode<GCEventPushAcceptPopUp>(login), nullptr) << "the welcome comes first";
    GCPopUp* welcome = findNode<GCPopUp>(scene);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(283)));
    welcome->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    GCEventPushAcceptPopUp* consent = findNode<GCEventPushAcceptPopUp>(login);
    ASSERT_NE(consent, nullptr);
    EXPECT_TRUE(consent->isVisible()) << "shown to the player in this edition";
    EXPECT_TRUE(sent("4_set_option.php").empty()) << "nothing sent before the player answers";
    // Closing the popup is an answer too: it sends state 0 and the login goes on, so declining
    // does not hold the player up.
    consent->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"302_signup.php", "4_set_option.php", "4_app_login.php"}));
    const auto answer = sent("4_set_option.php");
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(answer[0].body["push"].size(), 1u);
    EXPECT_EQ(answer[0].body["push"][0]["state"].asInt(), 0) << "declined";
    // The id from the sign-up's reply must reach the app login here as well.
    EXPECT_EQ(sent("4_app_login.php")[0].body["user_id"].asString(), "kf-2");
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
}

// ----- The terms screen -----

class TermsLayerTest : public GCSceneTest {
protected:
    TermsLayer* open() {
        // The counter stands in for the login layer's next step, so a test can see both that the
        // screen went on and that it did so once.
        terms = TermsLayer::create([this] { ++nexts; });
        scene->addChild(terms);
        TestDriver::step();
        return terms;
    }
    static bool stored(const char* key) {
        // A key that was not written reads as false, the same as a consent taken back.
        return engine::UserDefault::getInstance()->getBoolForKey(key, false);
    }
    // A space of an agree caption leaves at least this many columns without ink; the gaps inside a
    // word (between a syllable's letters) are narrower.
    static constexpr int kWordGap = 7;
    TermsLayer* terms = nullptr;
    int nexts = 0;
};

// A tick is stored at the moment of the tap, not when the screen closes, so a consent given before
// the application ends is still there at the next start.
TEST_F(TermsLayerTest, EachTickStoresItsConsentAndBothGoOnOnceHalfASecondLater) {
    open();
    EXPECT_FALSE(terms->getLeftMark()->isVisible());
    EXPECT_FALSE(terms->getRightMark()->isVisible());
    tapNode(terms->getLeftButton());
    EXPECT_TRUE(stored("terms_left"));
    EXPECT_TRUE(terms->getLeftMark()->isVisible());
    EXPECT_EQ(sounds("fx_ui_button_03_checkbox.ogg"), 1u);
    tapNode(terms->getLeftButton());
    EXPECT_FALSE(stored("terms_left")) << "a second tap unticks";
    EXPECT_FALSE(terms->getLeftMark()->isVisible());
    tapNode(terms->getRightButton());
    // A full second is twice the delay used when both are ticked, so a timer started by a single
    // consent would have shown up by now.
    TestDriver::advance(1.0f);
    EXPECT_EQ(nexts, 0) << "one consent does not go on";
    EXPECT_TRUE(terms->getRightButton()->isEnabled());
    tapNode(terms->getLeftButton());
    // The buttons are locked as soon as both consents are given; otherwise a tap during the half
    // second could take one back while the screen is already on its way out.
    EXPECT_FALSE(terms->getLeftButton()->isEnabled());
    EXPECT_FALSE(terms->getRightButton()->isEnabled());
    // 0.4 s is still short of the delay and 0.2 s more passes it, which places the step between
    // the two checks. One more second then shows that it does not come again.
    TestDriver::advance(0.4f);
    EXPECT_EQ(nexts, 0);
    TestDriver::advance(0.2f);
    EXPECT_EQ(nexts, 1);
    TestDriver::advance(1.0f);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(findNode<TermsLayer>(scene), nullptr) << "the screen left";
}

// A consent stored earlier counts towards the two that are needed, so a single tap finishes the
// screen.
TEST_F(TermsLayerTest, AStoredConsentShowsItsMarkAtOnceAndTheOtherCompletes) {
    storeTerms(false, true);
    open();
    EXPECT_FALSE(terms->getLeftMark()->isVisible());
    EXPECT_TRUE(terms->getRightMark()->isVisible());
    tapNode(terms->getLeftButton());
    TestDriver::advance(0.6f);
    EXPECT_EQ(nexts, 1);
}

TEST_F(TermsLayerTest, LeftRowsAreTypeOneAndTheOthersRightInRowOrder) {
    // The expected texts are taken from the table and the shown ones from the labels on the
    // screen, so the test holds for whatever terms the table contains.
    open();
    std::vector<std::string> left, right;
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    ASSERT_GT(texts->getTemrsSize(), 2);
    // Rows are numbered from 1 up to and including the size. Type 1 goes to the left list, and any
    // other type to the right.
    for (int n = 1; n <= texts->getTemrsSize(); ++n) {
        GCTermsData* row = texts->getTermsData(n);
        ASSERT_NE(row, nullptr);
        (row->type == 1 ? left : right).push_back(row->text);
    }
    std::vector<GCScrollView*> lists;
    // Collects the two lists depth first. The comparison below takes the first one found as the
    // left side, so it also depends on the order in which the screen adds them.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* list = dynamic_cast<GCScrollView*>(n)) lists.push_back(list);
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(terms);
    ASSERT_EQ(lists.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        // Top to bottom on the screen.
        std::vector<std::pair<float, std::string>> found;
        // World y grows upwards, so it is negated: sorted in ascending order, the label highest on
        // the screen comes first and the texts can be compared in row order.
        std::function<void(engine::Node*)> labels = [&](engine::Node* n) {
            if (auto* l = dynamic_cast<engine::Label*>(n))
                found.emplace_back(-l->convertToWorldSpace(engine::Vec2::ZERO).y, l->getString());
            for (engine::Node* c : n->getChildren()) labels(c);
        };
        labels(lists[static_cast<size_t>(side)]);
        std::sort(found.begin(), found.end());
        std::vector<std::string> shown;
        for (const auto& f : found) shown.push_back(f.second);
        EXPECT_EQ(shown, side == 0 ? left : right) << side;
    }
}

TEST_F(TermsLayerTest, ScreenshotShowsTheFrameTheButtonsAndATickedMark) {
    TestDriver::setFrameSize(1920, 1080);
    open();
    tapNode(terms->getLeftButton());
    engine::Image shot;
    ASSERT_TRUE(shoot("terms_ticked.png", shot));
    // The middle of the mark in world coordinates, where the tick must show red. Reading a pixel
    // also catches a mark that is visible by its flag but covered.
    const engine::Vec2 mark = terms->getLeftMark()->convertToWorldSpace(engine::Vec2(
        terms->getLeftMark()->getContentSize().width / 2, terms->getLeftMark()->getContentSize().height / 2));
    const engine::Color4B red = TestDriver::pixelAt(mark);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 80) << "the tick's red";
    engine::Node* button = terms->getRightButton();
    // Thirty units in from the right edge there is no caption, so the pixel shows the button's own
    // face.
    const engine::Color4B blue = TestDriver::pixelAt(button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width - 30, button->getContentSize().height / 2)));
    // Pale blue, so the reddish agree label reads on it.
    EXPECT_GT(blue.b, 240);
    EXPECT_GT(blue.r, 190) << "the agree button's pale face";
    EXPECT_GT(blue.b - blue.r, 20) << "the agree button's blue";
}

// Each agree caption keeps the space between its words: drawn alone it has one gap a space wide per
// space of its text, the screenshot shows the button there, not the text; and it stands on its own
// button, right of the check box, clear of the other caption.
TEST_F(TermsLayerTest, TheAgreeCaptionsShowTheSpaceBetweenTheirWordsAndStandApart) {
    TestDriver::setFrameSize(1920, 1080);
    open();
    engine::Image shot;
    ASSERT_TRUE(shoot("terms_captions.png", shot));
    // The two buttons go through the same checks; the name of the side is part of the trace and of
    // the picture's file name, so a failure says which one is meant.
    const std::pair<engine::extension::ControlButton*, const char*> sides[] = {
        {terms->getLeftButton(), "left"}, {terms->getRightButton(), "right"}};
    std::vector<testsupport::ColumnRun> spans;
    for (const auto& side : sides) {
        SCOPED_TRACE(side.second);
        engine::Node* button = side.first;
        // The caption is not a direct child of the button: it is the label of the nine-slice
        // background, which has tag 0.
        auto* background = button->getChildByTag<LabelScale9Sprite*>(0);
        ASSERT_NE(background, nullptr);
        engine::Label* caption = background->getLabel();
        const std::string text = caption->getString();
        const testsupport::InkColumns ink = testsupport::InkColumns::of(
            caption, std::string(TEST_BUILD_DIR) + "/terms_caption_" + side.second + ".png");
        const testsupport::ColumnRun span = ink.span();
        // Requires a real caption. An empty or failed drawing would have no gaps either and could
        // agree with a text without spaces.
        ASSERT_GT(span.width(), 100) << text;
        spans.push_back(span);
        std::vector<testsupport::ColumnRun> wide;
        std::string widths;
        for (const testsupport::ColumnRun& gap : ink.gaps()) {
            widths += " " + std::to_string(gap.width());
            if (gap.width() >= kWordGap) wide.push_back(gap);
        }
        // Counts the gaps that are at least seven columns wide against the spaces in the text. The
        // message lists the widths found, which helps to choose the limit again if the font
        // changes.
        EXPECT_EQ(wide.size(), static_cast<size_t>(std::count(text.begin(), text.end(), ' ')))
            << text << ": gaps of" << widths;
        for (const testsupport::ColumnRun& gap : wide) {
            // Checks the middle column of the gap from the bottom to the top of the ink. In the
            // full screenshot the pale blue face has more blue than red there, while the reddish
            // text would have it the other way round.
            const int x = (gap.from + gap.to) / 2;
            for (int y = ink.bottom; y < ink.top; ++y) {
                const engine::Color4B c = pixel(shot, x, y);
                ASSERT_GT(c.b, c.r) << "text drawn in the space at (" << x << ", " << y << ")";
            }
        }
        // On its button, clear of its edge, and right of the check box.
        const float right = button->convertToWorldSpace(engine::Vec2(button->getContentSize().width, 0)).x;
        EXPECT_LE(span.to + 16, right) << text << " reaches the button's edge";
        // The check box has no name to look for, so it is recognised by the path of its texture
        // among the button's children.
        engine::Sprite* box = nullptr;
        for (engine::Node* child : button->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child))
                if (s->getTexture() &&
                    s->getTexture()->getPath().find("bg_btn_check.png") != std::string::npos)
                    box = s;
        ASSERT_NE(box, nullptr);
        EXPECT_GT(span.from, box->convertToWorldSpace(engine::Vec2(box->getContentSize().width, 0)).x);
    }
    ASSERT_EQ(spans.size(), 2u);
    // With both captions on their own buttons this also keeps them apart: the left one must end
    // before the right one begins.
    EXPECT_LT(spans[0].to, spans[1].from);
}

// ----- The pre-login cover -----

TEST_F(GCSceneTest, ThePreLoginCoverShowsTheLoginBackgroundAndItsEmptyCallbackDoesNothing) {
    // A second cover without a callback runs beside the first for the same half second, so a
    // missing null test would break the run when its delay ends.
    int calls = 0;
    PreLoginLayer* cover = PreLoginLayer::create(0.5f, [&calls] { ++calls; });
    scene->addChild(cover);
    // Without a callback the delay ends and nothing happens.
    scene->addChild(PreLoginLayer::create(0.5f, nullptr));
    engine::Sprite* bg = findNode<engine::Sprite>(cover);
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->getTexture(), nullptr);
    EXPECT_NE(bg->getTexture()->getPath().find("gamecenter/system/bg.png"), std::string::npos);
    TestDriver::advance(0.6f);
    EXPECT_EQ(calls, 1);
}

// ----- The nickname popup -----

struct NameCase {
    // The popup text tells the two refusals apart: 33 is shown for a name that is too short and 34
    // for one with characters that are not accepted.
    const char* name;
    const char* typed;
    int popupText;  // 0: sent
};

class NickNameSubmitTest : public LoginLayerTest, public ::testing::WithParamInterface<NameCase> {};

// Both checks are made before anything is sent. After a refusal the window stays open with its
// text, so the player can correct the name instead of typing it again.
TEST_P(NickNameSubmitTest, ShortAndUnusableNamesStayAndValidOnesAreSent) {
    const NameCase& c = GetParam();
    int nexts = 0;
    NickNameLayer* nick = NickNameLayer::create([&nexts] { ++nexts; }, nullptr);
    scene->addChild(nick);
    TestDriver::step();
    // An empty name is tested by not opening the entry at all.
    if (*c.typed) typeName(nick, c.typed);
    EXPECT_EQ(std::string(nick->getNameField()->getString()), c.typed);
    tapNode(nick->getSubmitButton());
    settle();
    if (c.popupText) {
        EXPECT_TRUE(seen().empty());
        EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(c.popupText)));
        EXPECT_EQ(std::string(nick->getNameField()->getString()), c.typed) << "the field keeps its text";
    } else {
        ASSERT_EQ(paths(), std::vector<std::string>{"2_signup.php"});
        EXPECT_EQ(last().body["nickname"].asString(), c.typed);
    }
}

// The length is counted in characters and tested first: a lone emoji takes four bytes but is one
// character, so it is refused as too short with text 33. A syllable and an emoji make two, pass
// the length and are refused for the emoji with text 34. Spaces, digits and an exclamation mark
// are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NickNameSubmitTest,
    ::testing::Values(NameCase{"Empty", "", 33}, NameCase{"OneSyllable", "가", 33},
                      NameCase{"TwoSyllables", "가나", 0}, NameCase{"LoneEmojiIsOneCharacter", "😀", 33},
                      NameCase{"SyllableAndEmoji", "가😀", 34}, NameCase{"LetterAndEmoji", "a 😀", 34},
                      NameCase{"SpacesAndDigits", "a 1!", 0},
                      NameCase{"ControlCharacters", "\x01\x07\x1b[31m가게\x7f", 34},
                      NameCase{"Tab", "가\t게", 34}, NameCase{"NextLineControl", "가게\xC2\x85", 34}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// Typed bytes that are not UTF-8 reach the field as U+FFFD, which the character check refuses; a
// long text with its bad byte past the box's length is cut to the box and sent.
TEST_F(LoginLayerTest, ANicknameWithBytesThatAreNotUtf8IsCutToItsBoxBeforeTheChecks) {
    // One Korean syllable in its three UTF-8 bytes, spelt out so that the broken sequences below
    // can be put together byte by byte.
    const std::string ga = "\xea\xb0\x80";
    std::string big;
    for (int i = 0; i < 34000; ++i) big += ga;  // 102 KB
    // The second case is a surrogate half encoded in three bytes. It is not valid UTF-8, and each
    // of its bytes becomes a replacement character of its own, which gives three of them. In the
    // third case the bad byte lies beyond the cut, so it no longer matters.
    struct Case {
        std::string typed, shown;  // shown empty: the entry's length of syllables
        int popupText;             // 0: sent
    } cases[] = {
        {ga + ga + "\xff", ga + ga + "\xef\xbf\xbd", 34},
        {ga + "\xed\xa0\x80", ga + "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", 34},
        {big + "\xff", "", 0},
    };
    for (const Case& c : cases) {
        // The first twelve bytes are four whole syllables of the long text, which keeps the trace
        // short enough to read.
        SCOPED_TRACE(c.typed.substr(0, 12));
        NickNameLayer* nick = NickNameLayer::create(nullptr, nullptr);
        scene->addChild(nick);
        TestDriver::step();
        int most = 0;
        typeName(nick, c.typed, &most);
        ASSERT_GT(most, 2);
        std::string shown = c.shown;
        // The expected text is built from the length the entry reports, so the test does not
        // contain the limit as a number of its own.
        if (shown.empty())
            for (int i = 0; i < most; ++i) shown += ga;
        EXPECT_EQ(std::string(nick->getNameField()->getString()), shown);
        // The server's record grows from case to case, so a new request is recognised by the
        // difference in length.
        const size_t before = seen().size();
        tapNode(nick->getSubmitButton());
        settle();
        if (c.popupText) {
            EXPECT_EQ(seen().size(), before);
            EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(c.popupText)));
        } else {
            ASSERT_EQ(seen().size(), before + 1);
            EXPECT_EQ(last().body["nickname"].asString(), shown);
        }
        // Clears the scene between cases. A window or popup left from the case before could
        // otherwise be the one the next search finds.
        scene->removeAllChildren();
    }
}

TEST_F(LoginLayerTest, TheNicknameEventsAndTheFailedReply) {
    // The flag marks a sign-up in progress. The failed reply must leave it set; the test of a
    // successful sign-up shows it being cleared.
    GCInfo::getInstance()->setLoginCreate(true);
    answerJson("2_signup.php", R"({"result":"3106"})");
    NickNameLayer* nick = NickNameLayer::create(nullptr, nullptr);
    scene->addChild(nick);
    TestDriver::step();
    // Counts the native calls whose description contains the event's name. The size_t result is
    // why the expectations are written as 1u.
    auto events = [](const char* name) {
        size_t n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "firstTimeExperience"))
            n += call.describe().find(name) != std::string::npos;
        return n;
    };
    EXPECT_EQ(events("join_try"), 1u);
    typeName(nick, "가나");
    tapNode(nick->getSubmitButton());
    settle();
    // The event belongs to the attempt and not to the reply, so it is counted even though the
    // server refuses the name.
    EXPECT_EQ(events("join_complete"), 1u) << "sent before the reply, which failed";
    EXPECT_EQ(nick->getParent(), scene) << "the popup stays";
    EXPECT_TRUE(GCInfo::getInstance()->isLoginCreate());
}

// The editions differ in what follows a successful sign-up: the global one goes on at once, while
// the two Korean ones wait for the welcome to be confirmed.
struct FinishCase {
    const char* name;
    int locale;
    bool welcome;
};

class NickNameFinishTest : public LoginLayerTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(NickNameFinishTest, ASuccessfulSignUpGoesOnAtOnceOrAfterTheWelcome) {
    const FinishCase& c = GetParam();
    edition::set(c.locale);
    GCInfo::getInstance()->setLoginCreate(true);
    int nexts = 0;
    NickNameLayer* nick = NickNameLayer::create([&nexts] { ++nexts; }, nullptr);
    scene->addChild(nick);
    TestDriver::step();
    // Called directly, as if the reply had just arrived, so the edition's request names play no
    // part in this test.
    nick->successNetwork();
    EXPECT_FALSE(GCInfo::getInstance()->isLoginCreate());
    if (c.welcome) {
        EXPECT_EQ(nexts, 0);
        GCPopUp* welcome = findNode<GCPopUp>(scene);
        ASSERT_NE(welcome, nullptr);
        welcome->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    }
    // Two frames give the window time to leave the scene, and a second call of the next step time
    // to show itself.
    TestDriver::step(2);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(findNode<NickNameLayer>(scene), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, NickNameFinishTest,
                         ::testing::Values(FinishCase{"Korea", 1, true}, FinishCase{"Global", 3, false},
                                           FinishCase{"KoreaFree", 4, true}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return info.param.name; });

// Both back codes are sent within one frame, while the window is still there. The cancel step must
// run once and not once for each key.
TEST_F(LoginLayerTest, TheBackKeysCancelOnceAndEmptyStepsOnlyClose) {
    int cancels = 0;
    NickNameLayer* nick = NickNameLayer::create(nullptr, [&cancels] { ++cancels; });
    scene->addChild(nick);
    TestDriver::step();
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(5));
    EXPECT_EQ(cancels, 0);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(findNode<NickNameLayer>(scene), nullptr);

    NickNameLayer* quiet = NickNameLayer::create(nullptr, nullptr);
    scene->addChild(quiet);
    TestDriver::step();
    // The close button goes through the same cancel path. With no step given the window has
    // nothing to call and just closes, with the negative sound.
    tapNode(quiet->getFrame()->getChildByName("btn_exit_normal.png"));
    TestDriver::step();
    EXPECT_EQ(findNode<NickNameLayer>(scene), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
}

// The sign-up is opened by the login layer itself here, so this tests the cancel step which the
// layer passes to the window.
TEST_F(LoginLayerTest, ACancelledSignUpBringsTheButtonsBack) {
    start();
    TestDriver::step();
    login->createProfile();
    NickNameLayer* nick = findNode<NickNameLayer>(login);
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    nick->cancel();
    // No frame lies between the two calls: the buttons return in the cancel itself, so the player
    // does not see a screen without a way on.
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
}

// ----- Account moves -----

class LoginMoveTest : public LoginLayerTest {
protected:
    // The moves need a login layer that is already running and a Ridiv manager that knows its
    // user. The login is therefore done here with empty callbacks; the id r-1 later appears as the
    // platform id in the requests.
    void SetUp() override {
        LoginLayerTest::SetUp();
        start();
        TestDriver::step();
        host::ScriptedHost::ridivLoginSucceeds("r-1");
        RidivManager::getInstance()->login(nullptr, nullptr);
        TestDriver::step();
    }
    // Answers the popup that is open and then serves the requests which the answer causes. If no
    // popup is found the helper ends early, and no delivery is made.
    void answerPopUp(bool yes) {
        GCPopUp* popup = findNode<GCPopUp>(scene);
        ASSERT_NE(popup, nullptr);
        if (yes)
            popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        else
            popup->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        settle();
    }
    // The purchase screen is the next step after an account has been settled, so its presence
    // serves as the sign that a move has succeeded.
    bool purchasesShown() { return findNode<PurchaseCompleteLayer>(login) != nullptr; }
};

// An empty script means that nothing is sent. That covers two different reasons: the player said
// no, or the platform type has no request for the move.
struct GuestMoveCase {
    const char* name;
    int platformType;
    bool yes;
    const char* script;  // "" = nothing sent
};

class LoginGuestMoveTest : public LoginMoveTest, public ::testing::WithParamInterface<GuestMoveCase> {};

// The cached guest account is given up when the move has been answered by the server. In the cases
// that send nothing the cache must still hold guest-1, so that the account is not lost.
TEST_P(LoginGuestMoveTest, TheGuestAccountMovesOntoThePlatformOrTheButtonsComeBack) {
    const GuestMoveCase& c = GetParam();
    GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    GCInfo::getInstance()->setPlatformType(c.platformType);
    login->guestToPlatform();
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(350)));
    answerPopUp(c.yes);
    if (!*c.script) {
        EXPECT_TRUE(seen().empty());
        EXPECT_EQ(GuestManager::getInstance()->getCachedGameId(), "guest-1");
        // Declining brings the buttons back. A yes for type 5 sends no request and leaves the
        // buttons down.
        EXPECT_EQ(loginButton("btn_ridivlogin.png") != nullptr, !c.yes);
        return;
    }
    ASSERT_EQ(paths(), std::vector<std::string>{c.script});
    // The request names the guest's game account together with the platform's own id, so the
    // server can attach one to the other.
    EXPECT_EQ(last().body["user_id"].asString(), "guest-1");
    EXPECT_EQ(last().body["platform_id"].asString(), "r-1");
    EXPECT_EQ(GuestManager::getInstance()->getCachedGameId(), "") << "the guest signed out";
    EXPECT_TRUE(purchasesShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginGuestMoveTest,
                         ::testing::Values(GuestMoveCase{"Assign", 4, true, "2_assign.php"},
                                           GuestMoveCase{"OwnIdSendsNothing", 5, true, ""},
                                           GuestMoveCase{"Declined", 4, false, ""}),
                         [](const ::testing::TestParamInfo<GuestMoveCase>& info) { return info.param.name; });

// The opposite choice to the move: the guest account is given up and the platform's account is
// kept. User id a-4 is set beforehand so that a mix-up of the two would be seen.
TEST_F(LoginMoveTest, TheGuestWithdrawalKeepsThePlatformAccount) {
    GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    GCInfo::getInstance()->setPlatformType(4);
    GCInfo::getInstance()->setUserId("a-4");
    login->guestWithdraw();
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(351)));
    answerPopUp(true);
    ASSERT_EQ(paths(), std::vector<std::string>{"2_leave.php"});
    EXPECT_EQ(GuestManager::getInstance()->getCachedGameId(), "");
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "a-4");
    EXPECT_TRUE(purchasesShown());
}

// The user id expected at the end depends on the reply: m-1 when the server names an account,
// otherwise the device's own d-1.
struct DeviceMoveCase {
    const char* name;
    int locale;
    const char* reply;
    const char* script;
    const char* userId;
};

class LoginDeviceMoveTest : public LoginMoveTest, public ::testing::WithParamInterface<DeviceMoveCase> {};

// The global edition assigns the account and the stand-alone one adds a platform to it; the two
// scripts get the same reply, so the path that was sent shows which way was taken.
TEST_P(LoginDeviceMoveTest, TheDeviceAccountTakesThePlatformId) {
    const DeviceMoveCase& c = GetParam();
    edition::set(c.locale);
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(4);
    info->setDeviceUserId("d-1");
    answerJson("202_assign.php", c.reply);
    answerJson("302_add_platform.php", c.reply);
    login->deviceToPlatform();
    // The question comes from the popup table of the game data, and the text shown is compared
    // with that row and not with a copy in the test.
    PopupData* row = DataDB::getInstance()->getPopupData(7011);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(popupShows(row->getMsg()));
    BasePopupLayer* box = findNode<BasePopupLayer>(scene);
    ASSERT_NE(box, nullptr);
    // The handler is called in place of a tap on the popup's button; a null sender is accepted
    // here.
    login->deviceToPlatformYes(nullptr);
    settle();
    ASSERT_EQ(paths(), std::vector<std::string>{c.script});
    EXPECT_EQ(last().body["user_id"].asString(), "d-1");
    EXPECT_EQ(info->getUserId(), c.userId);
    EXPECT_TRUE(purchasesShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginDeviceMoveTest,
    ::testing::Values(DeviceMoveCase{"GlobalReplyId", 3, R"({"result":"0","user_id":"m-1"})",
                                     "202_assign.php", "m-1"},
                      DeviceMoveCase{"GlobalNoId", 3, R"({"result":"0"})", "202_assign.php", "d-1"},
                      DeviceMoveCase{"FreeAdds", 4, R"({"result":"0"})", "302_add_platform.php", "d-1"}),
    [](const ::testing::TestParamInfo<DeviceMoveCase>& info) { return info.param.name; });

// An empty device user means that the device has no account yet, so declining the platform has to
// lead to a sign-up.
struct FallbackCase {
    const char* name;
    const char* deviceUser;
    bool logoutFails;
};

class LoginFallbackTest : public LoginMoveTest, public ::testing::WithParamInterface<FallbackCase> {};

// Declining is done in two stages: first the platform is signed out, and after its answer the
// login goes on with the device. The cases cover both outcomes of the first stage and both kinds
// of device.
TEST_P(LoginFallbackTest, DecliningSignsOutOfThePlatformAndPlaysOnTheDevice) {
    const FallbackCase& c = GetParam();
    edition::set(edition::Global);
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(4);
    info->setPlatformId("r-1");
    info->setPlatformUserId("p-1");
    info->setDeviceUserId(c.deviceUser);
    if (c.logoutFails) {
        // Scripts a logout answer with status 0, a failure, one frame after the call. It holds for
        // the next logOutRidiv call alone.
        host::Reply r;
        r.answers.push_back(host::Answer{
            host::NativeCall{host::natives::kRidivComplete, {host::HostValue::ofString(R"({"status":0})")}},
            1});
        host::ScriptedHost::onNextCall(host::classes::kRidiv, "logOutRidiv", r);
    }
    login->deviceToPlatformFull();
    PopupData* row = DataDB::getInstance()->getPopupData(7014);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(popupShows(row->getMsg()));
    login->deviceToPlatformFullOk(nullptr);
    settle(3);
    if (c.logoutFails) {
        // If the logout fails the platform type stays at 4 and the buttons come back, so the
        // player can try again.
        EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr) << "no dead end";
        EXPECT_EQ(info->getPlatformType(), 4);
        return;
    }
    EXPECT_EQ(info->getPlatformType(), 6);
    // The platform's ids must be emptied along with the type; if they stayed, a later request
    // could send the Ridiv id for a device account.
    EXPECT_EQ(info->getPlatformId(), "");
    EXPECT_EQ(info->getPlatformUserId(), "");
    // The connection option is switched off as well, so the next start does not lead the player
    // back to the platform that was just declined.
    EXPECT_FALSE(ConfigManager::getInstance()->isGameCenterConnect());
    if (*c.deviceUser) {
        EXPECT_EQ(info->getUserId(), c.deviceUser);
        EXPECT_TRUE(purchasesShown());
    } else {
        EXPECT_NE(findNode<NickNameLayer>(login), nullptr) << "the sign-up starts";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginFallbackTest,
                         ::testing::Values(FallbackCase{"DeviceAccount", "d-1", false},
                                           FallbackCase{"NoDeviceAccount", "", false},
                                           FallbackCase{"LogoutFails", "d-1", true}),
                         [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

// The account's id is already passed in with the question, so this edition can take it over
// without asking the server.
TEST_F(LoginMoveTest, TheStandAloneEditionLoadsThePlatformAccountWithoutARequest) {
    edition::set(edition::KoreaFree);
    GCInfo::getInstance()->setPlatformType(4);
    login->deviceToPlatformByPlatformUser("p-7", "Pn", 5);
    ASSERT_NE(findNode<UserLoadCheckPopupLayerGl>(scene), nullptr);
    login->deviceToPlatformByPlatformUserYes();
    settle();
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "p-7");
    EXPECT_TRUE(purchasesShown());
}

// ----- The Japanese layout and the handlers no layout has -----

TEST_F(LoginLayerTest, TheJapaneseLayoutShowsTheStoredIdAndItsFourButtonsInPlace) {
    edition::set(edition::Japan);
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformId("jp-7");
    info->setUserNickName("Hana");
    start();
    TestDriver::step();
    login->showPlatFormLogin();
    DownDic* dic = DownDic::getInstance();
    // The labels are put together from the dictionary's words and the stored values, so the
    // expected texts are built in the same way.
    EXPECT_TRUE(popupShows(std::string(dic->get("platform_id")) + ": jp-7"));
    EXPECT_TRUE(popupShows(std::string(dic->get("nickname")) + ": Hana"));
    // The positions are centres in a frame 1920 wide. The question button mirrors the change-user
    // button: 198 from the left edge becomes 1920 - 198 = 1722.
    const struct {
        const char* file;
        float x, y;
    } places[] = {{"btn_selflogin_resetdata.png", 198, 262},
                  {"btn_selflogin_changeuser.png", 198, 134},
                  {"btn_selflogin_question.png", 1920 - 198, 134},
                  {"btn_selflogin_startgame.png", 960, 143}};
    for (const auto& p : places) {
        engine::Node* button = loginButton(p.file);
        ASSERT_NE(button, nullptr) << p.file;
        EXPECT_FLOAT_EQ(button->getPositionX(), p.x) << p.file;
        EXPECT_FLOAT_EQ(button->getPositionY(), p.y) << p.file;
    }
    tapNode(loginButton("btn_selflogin_startgame.png"));
    // The start button takes the buttons away before the answer is there, so it cannot be pressed
    // a second time. In this edition it looks up the stored id as type 5.
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    EXPECT_EQ(info->getPlatformType(), 5);
    deliver();
    EXPECT_EQ(last().body["platform_id"].asString(), "jp-7");

    // The layout is shown again with no id but with the nickname still stored: both labels depend
    // on the id, so the nickname must not appear alone.
    info->setPlatformId("");
    login->showPlatFormLogin();
    EXPECT_FALSE(popupShows(std::string(dic->get("nickname")) + ": Hana")) << "no labels without an id";
    EXPECT_NE(loginButton("btn_selflogin_resetdata.png"), nullptr);
}

// These two handlers have no button in the layouts, so the test calls them directly. The guest
// login asks a question first; the Facebook login goes straight to its answer and the lookup.
TEST_F(LoginLayerTest, TheGuestQuestionAndTheFacebookLoginCalledDirectly) {
    start();
    TestDriver::step();
    login->loginGuest(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(349)));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
    host::ScriptedHost::facebookLoginSucceeds("fb-1", "tok", "");
    login->loginFaceBook(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 1);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "fb-1");
    ASSERT_FALSE(seen().empty());
    EXPECT_EQ(last().path, "/game/2_search.php");
}

// ----- First-run copy -----

struct CopyCase {
    // The key is the version recorded after the copy: the packaged one when all the files arrived,
    // and 0 when nothing was packaged or a file is lacking.
    const char* name;
    int packaged;
    bool oneFails;
    int key;  // "downLoadKey" afterwards
};

// A login layer with data files packaged at a version of the test's choosing.
class PackagedLoginLayer : public LoginLayer {
public:
    static PackagedLoginLayer* create(int version) {
        PackagedLoginLayer* layer = engine::createWithInit<PackagedLoginLayer>();
        // The version is set after init has run, so init still sees 0. The copy is started by the
        // test later on, through checkDataVersion, when the number is in place.
        if (layer) layer->version = version;
        return layer;
    }
    int packagedDataVersion() const override { return version; }

private:
    int version = 0;
};

class LoginCopyTest : public LoginLayerTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(LoginCopyTest, ThePackagedVersionIsRecordedOnlyWhenAllFourFilesWereCopied) {
    const CopyCase& c = GetParam();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = FileManager::getInstance()->getWritablePath() + "files/";
    // The second file is treated apart: it is not removed before the test and is expected to exist
    // in each case, also when nothing was packaged. The other three start out absent.
    const char* const copies[4] = {"downLoadDb/DataVersionDb", "gc/db/GCDownDb",
                                   "gm/code_fix/data_db/data_db.sqlite",
                                   "gm/code_fix/fran_db/fran_db.sqlite"};
    for (const char* file : {copies[0], copies[2], copies[3]}) files->removeFile(root + file);
    // A folder where the last file goes makes its copy fail.
    if (c.oneFails) {
        // The path ends in a slash, so a folder is made with the very name the file should have.
        // The copy to that place fails, while the first three copies still succeed.
        ASSERT_TRUE(files->createDirectory(root + copies[3] + "/"));
    }
    engine::UserDefault::getInstance()->setIntegerForKey("downLoadKey", 0);
    login = PackagedLoginLayer::create(c.packaged);
    scene->addChild(login);
    TestDriver::step();
    // The version reply is passed in directly, so the result does not depend on the terms, the
    // network or the server.
    login->checkDataVersion(parse(versionReply()));
    // Recording the version after a partial copy would make the next start take the data for
    // complete. With one failure the key must therefore stay at 0; the default of -1 would show a
    // key that is not there at all.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", -1), c.key);
    const bool copied = c.packaged > 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files->isFileExist(root + copies[i]), copied || i == 1) << copies[i];
    if (copied && !c.oneFails) {
        // The sizes are compared as well, because a file that exists may still be cut short.
        EXPECT_EQ(files->getFileSize(root + copies[3]),
                  files->getFileSize(files->fullPathForFilename(std::string("download/files/") + copies[3])));
    }
    EXPECT_EQ(logged("packaged data not copied"), c.oneFails);
    // The file manager's folder outlives the test: the copies go.
    for (const char* file : {copies[0], copies[2]}) files->removeFile(root + file);
    // The blocked case left a folder where the others left a file, so the two need different calls
    // to clear them away.
    if (c.oneFails)
        files->removeDirectory(root + copies[3] + "/");
    else
        files->removeFile(root + copies[3]);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginCopyTest,
                         ::testing::Values(CopyCase{"NothingPackaged", 0, false, 0},
                                           CopyCase{"AllFourCopied", 3, false, 3},
                                           CopyCase{"OneCopyFails", 3, true, 0}),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

// ----- The Japanese account popups -----

namespace {

std::string repeat(const std::string& unit, int n) {
    // Builds ids of an exact length, such as sixteen times the same letter, without long literals
    // in the cases.
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

std::string jpText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

int labelsWith(engine::Node* node, const std::string& text) {
    // Counts labels whose text is equal to the one given, not merely containing it. A count rather
    // than a yes or no also notices a message that is shown twice.
    int n = 0;
    if (auto* label = dynamic_cast<engine::Label*>(node)) n += label->getString() == text;
    for (engine::Node* child : node->getChildren()) n += labelsWith(child, text);
    return n;
}

}  // namespace

class JpAccountTest : public LoginLayerTest {
protected:
    void SetUp() override {
        LoginLayerTest::SetUp();
        // The edition is changed after the base set-up, so the replies scripted there keep the
        // plain script names. A test that sends an account request adds the one with this
        // edition's prefix, such as 102_login.php.
        edition::set(2);
        GCInfo::getInstance()->setPlatformId("");
        // The chain waits 0.3 s before its first request; these tests stay short of it.
        storeTerms(true, true);
    }
    // Taps a field, types into the text entry it opens and confirms it; returns the entry's
    // password form flag.
    bool enter(engine::Node* field, const std::string& text) {
        // Works like typeName, but for any field, and it checks the masking on the way: for a
        // password form the entry must show masks in place of the typed text.
        tapNode(field);
        TestDriver::step();
        GCEditBoxLayer* entry = findNode<GCEditBoxLayer>(scene);
        EXPECT_NE(entry, nullptr);
        // An expectation alone does not stop the helper, so it leaves by hand when no entry has
        // opened; going on would use a null pointer.
        if (!entry) return false;
        entry->getEditBox()->openKeyboard();
        EXPECT_TRUE(TestDriver::typeText(text));
        const bool password = entry->isPasswordForm();
        if (password) {
            EXPECT_EQ(entry->getShownString(), GCAccountFrame::maskOf(text));
        }
        entry->complete(nullptr, GCEditBoxLayer::EventType::TOUCH_UP_INSIDE);
        TestDriver::step();
        return password;
    }
};

// The id's length and the password are varied one at a time, and once together, so a refusal can
// be traced to its cause.
struct IdCase {
    const char* name;
    int idLength;
    const char* password;
    bool sent;
};

class IdChangeSubmitTest : public JpAccountTest, public ::testing::WithParamInterface<IdCase> {};

// An id has exactly sixteen characters and a password six to eight, each of a single byte. A
// refusal shows one common message and does not say which part was wrong.
TEST_P(IdChangeSubmitTest, OnlySixteenCharacterIdsAndSixToEightByteCharacterPasswordsAreSent) {
    const IdCase& c = GetParam();
    IdChangeLayer* popup = IdChangeLayer::create(nullptr, nullptr);
    scene->addChild(popup);
    TestDriver::step();
    // The id is typed in clear, so its entry must not report the password form; the password's
    // entry must.
    EXPECT_FALSE(enter(popup->getIdField(), repeat("a", c.idLength)));
    if (*c.password) {
        EXPECT_TRUE(enter(popup->getPwField(), c.password));
    }
    // The field shows masks whatever was typed, while the request further down carries the real
    // text. The two must be kept apart in the popup.
    EXPECT_EQ(std::string(popup->getPwField()->getString()), GCAccountFrame::maskOf(c.password));
    tapNode(popup->getSubmitButton());
    settle(2);
    EXPECT_EQ(sent("102_login.php").size(), c.sent ? 1u : 0u);
    EXPECT_EQ(labelsWith(scene, jpText(621)), c.sent ? 0 : 1) << "one refusal for any wrong part";
    if (c.sent) {
        EXPECT_EQ(last().body["platform_id"].asString(), repeat("a", 16));
        EXPECT_EQ(last().body["platform_pw"].asString(), c.password);
    }
    // The log check is made for the cases that send a request, since the request is where the
    // password could be written out.
    if (c.sent) {
        EXPECT_FALSE(logged(c.password)) << "the password is masked in the log";
    }
}

// The lengths 15, 16 and 17 and the passwords of 5, 8 and 9 lie on both sides of the limits. The
// full-width digit makes six characters, but it takes three bytes, so the password is refused in
// spite of its length.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdChangeSubmitTest,
    ::testing::Values(IdCase{"Id15", 15, "abcdef", false}, IdCase{"Id16", 16, "abcdef", true},
                      IdCase{"Id17", 17, "abcdef", false}, IdCase{"Pw5", 16, "abcde", false},
                      IdCase{"Pw8", 16, "abcdefgh", true}, IdCase{"Pw9", 16, "abcdefghi", false},
                      IdCase{"PwFullWidthDigit", 16, "abcde\xEF\xBC\x91", false},
                      IdCase{"BothWrong", 15, "abc", false}),
    [](const ::testing::TestParamInfo<IdCase>& info) { return info.param.name; });

// Signing in with an existing account leads straight to the next step. The welcome belongs to a
// new sign-up, so its text must not appear here.
TEST_F(JpAccountTest, TheIdLoginReopensTheMaskedPasswordAndSignsInWithoutAWelcome) {
    int nexts = 0, cancels = 0;
    IdChangeLayer* popup = IdChangeLayer::create([&nexts] { ++nexts; }, [&cancels] { ++cancels; });
    scene->addChild(popup);
    TestDriver::step();
    enter(popup->getIdField(), repeat("k", 16));
    enter(popup->getPwField(), "secret1");
    tapNode(popup->getPwField());
    TestDriver::step();
    GCEditBoxLayer* entry = findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(entry, nullptr);
    // The entry opens with the stored password behind its masks: what is shown and what is held
    // are different texts, and confirming must give back the held one.
    EXPECT_EQ(entry->getShownString(), GCAccountFrame::maskOf("secret1")) << "reopened with masks only";
    EXPECT_EQ(entry->getString(), "secret1");
    EXPECT_EQ(entry->getEditBox()->getInputFlag(), engine::ui::EditBox::InputFlag::PASSWORD);
    // Cancelling leaves the stored password as it was, which the successful login below relies on.
    entry->cancel(nullptr, GCEditBoxLayer::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("login_jp_idchange.png", shot));
    engine::Node* field = popup->getPwField();
    // Close to the field's left edge, ahead of the masks, so the pixel shows the field itself.
    const engine::Color4B inField = TestDriver::pixelAt(field->convertToWorldSpace(engine::Vec2(8, 40)));
    EXPECT_GT(inField.r, 200) << "the white field";
    answerJson("102_login.php", R"({"result":"0","platform_id":"kkkk","user_id":"u-77","nickname":"Aki"})");
    tapNode(popup->getSubmitButton());
    settle();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(cancels, 0);
    // An account with an id of its own is platform type 5, and the user id comes from the reply,
    // not from what was typed.
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 5);
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "u-77");
    EXPECT_FALSE(popupShows(jpText(283))) << "no welcome";
    EXPECT_EQ(findNode<IdChangeLayer>(scene), nullptr);
    EXPECT_FALSE(logged("secret1"));
    EXPECT_FALSE(settingsHold("secret1"));
}

TEST(NickNameLayerJpDate, LeapYearsMonthLengthsAndIncompleteDates) {
    struct Row {
        int y, m, d;
        bool ok;
    };
    // A zero in any part means that it was not chosen, and such a date passes, even 31 February
    // without a year. Among the full dates 2000 is a leap year because 400 divides it, while 1900,
    // divided by 100 but not by 400, is not.
    const Row rows[] = {{2000, 2, 29, true},  {2004, 2, 29, true}, {1900, 2, 29, false}, {2001, 2, 29, false},
                        {1990, 4, 31, false}, {1990, 4, 30, true}, {0, 2, 31, true},     {1990, 0, 31, true},
                        {1990, 2, 0, true},   {1990, 12, 31, true}};
    for (const Row& r : rows)
        EXPECT_EQ(NickNameLayerJp::checkDate(r.y, r.m, r.d), r.ok) << r.y << "-" << r.m << "-" << r.d;
}

class NickNameJpTest : public JpAccountTest {
protected:
    void pick(NickNameLayerJp* popup, int part, int value) {
        // Finds the row by its tag, which holds the value, and calls the handler for that part as
        // a tap would. Tag 0 is the dash, so a part can also be set back to not chosen. The rows
        // need not be scrolled into view.
        GCScrollView* list = popup->getPickerList(part);
        ASSERT_NE(list, nullptr);
        for (engine::Node* row : list->getItems())
            for (engine::Node* item : row->getChildren())
                if (item->getTag() == value) {
                    if (part == 0) popup->clickBirthYear(item);
                    if (part == 1) popup->clickBirthMonth(item);
                    if (part == 2) popup->clickBirthDay(item);
                    return;
                }
        // Reached when the list has no such value. Without it a wrong number in a case would go
        // unnoticed and the test would submit the date that was there before.
        FAIL() << "no value " << value << " in list " << part;
    }
};

// The birth date is expected as one number, year times 10000 plus month times 100 plus day: 7 May
// 1990 gives 19900507.
struct SignUpCase {
    const char* name;
    int y, m, d;
    const char* nick;
    int refusal;  // 0: sent
    int birth;
};

class NickNameJpSubmitTest : public NickNameJpTest, public ::testing::WithParamInterface<SignUpCase> {};

// The date is tested before the name. When both are wrong the player sees the date's message, 568,
// and the name's message, 619, comes once the date is right.
TEST_P(NickNameJpSubmitTest, TheDateIsTestedFirstThenTheName) {
    const SignUpCase& c = GetParam();
    NickNameLayerJp* popup = NickNameLayerJp::create(nullptr, nullptr);
    scene->addChild(popup);
    TestDriver::step();
    if (*c.nick) enter(popup->getNameField(), c.nick);
    pick(popup, 0, c.y);
    pick(popup, 1, c.m);
    pick(popup, 2, c.d);
    tapNode(popup->getSubmitButton());
    settle(2);
    EXPECT_EQ(sent("102_signup.php").size(), c.refusal ? 0u : 1u);
    if (c.refusal) {
        EXPECT_EQ(labelsWith(scene, jpText(c.refusal)), 1);
    } else {
        EXPECT_EQ(last().body["nickname"].asString(), c.nick);
        EXPECT_EQ(last().body["birth"].asString(), std::to_string(c.birth));
    }
}

// A date with a part left out is sent as 0 as a whole, not in pieces: 1990 and day 7 without a
// month give 0. For the name, one ASCII letter is refused but one three-byte character is
// accepted; seven letters pass and eight do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NickNameJpSubmitTest,
    ::testing::Values(SignUpCase{"Date19900507", 1990, 5, 7, "\xE3\x81\x82\xE3\x81\x84", 0, 19900507},
                      SignUpCase{"NoMonthSendsZero", 1990, 0, 7, "\xE3\x81\x82\xE3\x81\x84", 0, 0},
                      SignUpCase{"Feb29Of2000", 2000, 2, 29, "ab", 0, 20000229},
                      SignUpCase{"Feb29Of2001", 2001, 2, 29, "ab", 568, 0},
                      SignUpCase{"April31", 1990, 4, 31, "ab", 568, 0},
                      SignUpCase{"DateBeforeName", 2001, 2, 29, "a", 568, 0},
                      SignUpCase{"OneAsciiLetter", 0, 0, 0, "a", 619, 0},
                      SignUpCase{"OneThreeByteCharacter", 0, 0, 0, "\xE3\x81\x82", 0, 0},
                      SignUpCase{"SevenCharacters", 0, 0, 0, "abcdefg", 0, 0},
                      SignUpCase{"EightCharacters", 0, 0, 0, "abcdefgh", 619, 0}),
    [](const ::testing::TestParamInfo<SignUpCase>& info) { return info.param.name; });

TEST_F(NickNameJpTest, TheYearListThePlaceholderAndATapOutsideAPicker) {
    NickNameLayerJp* popup = NickNameLayerJp::create(nullptr, nullptr);
    scene->addChild(popup);
    TestDriver::step();
    // The list of years depends on the current date, so the expected values are worked out from
    // the local calendar and not written as numbers.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    GCScrollView* years = popup->getPickerList(0);
    // One row for the dash and a hundred for the years. They run downwards from last year to a
    // hundred years ago, so the current year is not offered.
    ASSERT_EQ(years->getItemSize(), 101);
    EXPECT_EQ(years->getItemIndex(0)->getChildren().at(0)->getTag(), 0);
    EXPECT_TRUE(gctest::hasLabel(years->getItemIndex(0), "-"));
    EXPECT_EQ(years->getItemIndex(1)->getChildren().at(0)->getTag(), year - 1);
    EXPECT_EQ(years->getItemIndex(100)->getChildren().at(0)->getTag(), year - 100);
    // Twelve months and thirty-one days, each with the dash in front. The days do not follow the
    // chosen month; an impossible date is caught on submitting.
    EXPECT_EQ(popup->getPickerList(1)->getItemSize(), 13);
    EXPECT_EQ(popup->getPickerList(2)->getItemSize(), 32);
    for (int part = 0; part < 3; ++part) {
        EXPECT_FALSE(popup->getPicker(part)->isVisible());
        EXPECT_EQ(popup->getDateLabel(part)->getString(), "-");
    }
    EXPECT_TRUE(popup->getPlaceholderLabel()->isVisible());
    enter(popup->getNameField(), "Hana");
    EXPECT_FALSE(popup->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(popup->getNameLabel()->getString(), "Hana");
    // An empty name brings the placeholder back, so the hint belongs to the empty field and not
    // just to the first opening.
    popup->complete(0, "");
    EXPECT_TRUE(popup->getPlaceholderLabel()->isVisible());
    pick(popup, 1, 5);
    EXPECT_EQ(popup->getDateLabel(1)->getString(), "5");
    // Opens the picker for the month, after a value has been chosen, so that the tap outside can
    // be seen to close it without changing that value.
    popup->clickVisibleBirthMonthList(nullptr);
    EXPECT_TRUE(popup->getPicker(1)->isVisible());
    TestDriver::tap(engine::Vec2(10, 10));
    TestDriver::step();
    EXPECT_FALSE(popup->getPicker(1)->isVisible()) << "a tap outside hides the picker";
    EXPECT_EQ(popup->getDateLabel(1)->getString(), "5") << "and keeps the value";
}

struct PasswordCase {
    const char* name;
    const char* password;
    bool sent;
};

class PasswordEditSubmitTest : public JpAccountTest, public ::testing::WithParamInterface<PasswordCase> {};

// The popup is used by a player who is signed in, so the request needs the user id and the session
// beside the new password.
TEST_P(PasswordEditSubmitTest, SixToEightSingleByteCharactersAreSentWithTheSession) {
    const PasswordCase& c = GetParam();
    GCInfo::getInstance()->setUserId("u-5");
    GCInfo::getInstance()->setSession("sess-5");
    PasswordEditLayer* popup = PasswordEditLayer::create(nullptr);
    scene->addChild(popup);
    TestDriver::step();
    if (*c.password) {
        EXPECT_TRUE(enter(popup->getPwField(), c.password));
    }
    tapNode(popup->getSubmitButton());
    settle(2);
    EXPECT_EQ(sent("114_set_passwd.php").size(), c.sent ? 1u : 0u);
    // A refusal shows its message once and sends nothing. An empty field is refused with the same
    // message.
    EXPECT_EQ(labelsWith(scene, jpText(620)), c.sent ? 0 : 1);
    if (c.sent) {
        EXPECT_EQ(last().body["user_id"].asString(), "u-5");
        EXPECT_EQ(last().body["passwd"].asString(), c.password);
        EXPECT_EQ(last().body["session"].asString(), "sess-5");
    }
}

// The last but one case has five characters in six bytes. Counting bytes would let it through, so
// the test for single-byte characters is what stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordEditSubmitTest,
    ::testing::Values(PasswordCase{"Five", "abcde", false}, PasswordCase{"Six", "abcdef", true},
                      PasswordCase{"Eight", "abcdefgh", true}, PasswordCase{"Nine", "abcdefghi", false},
                      PasswordCase{"MultiByte", "abcd\xC3\xA9", false}, PasswordCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

TEST_F(JpAccountTest, ThePasswordPopUpShowsTheIdClosesWithoutACallbackAndConfirmsASetPassword) {
    int nexts = 0;
    GCInfo::getInstance()->setPlatformId("");
    GCInfo::getInstance()->setSession("sess-5");
    PasswordEditLayer* bare = PasswordEditLayer::create([&nexts] { ++nexts; });
    scene->addChild(bare);
    TestDriver::step();
    // Without an id the label keeps its colon and space, and nothing is put in the place of the
    // id.
    EXPECT_EQ(bare->getIdLabel()->getString(), ": ");
    tapNode(bare->getCancelButton());
    TestDriver::step();
    EXPECT_EQ(findNode<PasswordEditLayer>(scene), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    // The callback stands for a password that was set, so neither the cancel button nor the close
    // button may call it.
    EXPECT_EQ(nexts, 0);

    GCInfo::getInstance()->setPlatformId("ABCD1234EFGH5678");
    PasswordEditLayer* popup = PasswordEditLayer::create([&nexts] { ++nexts; });
    scene->addChild(popup);
    TestDriver::step();
    EXPECT_EQ(popup->getIdLabel()->getString(), ": ABCD1234EFGH5678");
    popup->clickClose(nullptr, GCAccountFrame::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_EQ(findNode<PasswordEditLayer>(scene), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 2u);
    EXPECT_EQ(nexts, 0);

    popup = PasswordEditLayer::create([&nexts] { ++nexts; });
    scene->addChild(popup);
    TestDriver::step();
    enter(popup->getPwField(), "pass1234");
    answerJson("114_set_passwd.php", R"({"result":"0"})");
    tapNode(popup->getSubmitButton());
    settle();
    EXPECT_TRUE(popupShows(jpText(618)));
    // The popup and its callback wait for the confirmation to be closed. That way the player has
    // read the message before the next step begins.
    EXPECT_NE(findNode<PasswordEditLayer>(scene), nullptr) << "stays until the OK";
    GCPopUp* done = nullptr;
    // Goes through the scene's direct children and keeps the last GCPopUp among them, the one that
    // lies on top.
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<GCPopUp*>(child)) done = p;
    ASSERT_NE(done, nullptr);
    done->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(findNode<PasswordEditLayer>(scene), nullptr);
    EXPECT_FALSE(logged("pass1234"));
    EXPECT_FALSE(settingsHold("pass1234"));
    // The session travels in the same request as the password, so it is looked for in the log as
    // well.
    EXPECT_FALSE(logged("sess-5")) << "nor the session it went with";
}

// ----- Splash -----

TEST_F(GCSceneTest, TheSplashCrossFadesItsLogosAndOpensTheLoginSceneAtTwoSeconds) {
    SplashLayer* splash = SplashLayer::create();
    ASSERT_NE(splash, nullptr);
    scene->addChild(splash);
    TestDriver::step();
    const std::string first = splash->getBackSprite()->getTexture()->getPath();
    EXPECT_NE(first.find("logo_1.png"), std::string::npos);
    // The times add up from the start: 0.9 s here, then 1.25, 1.85 and 2.1. The scene must stay
    // until the fourth and has changed by then, which puts the switch at about two seconds.
    TestDriver::advance(0.9f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    TestDriver::advance(0.35f);
    EXPECT_NE(splash->getBackSprite()->getTexture()->getPath().find("logo_2.png"), std::string::npos);
    // Both pictures are up during the change: the second logo is already in the back sprite while
    // the front one with the first logo grows transparent above it.
    EXPECT_LT(splash->getFrontSprite()->getOpacity(), 255) << "the first logo fades out";
    TestDriver::advance(0.6f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "still the splash at 1.85 s";
    TestDriver::advance(0.25f);
    // One more frame, since a replaced scene takes its place at a frame's beginning.
    TestDriver::step();
    engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    EXPECT_NE(now, scene);
    EXPECT_NE(findNode<LoginLayer>(now), nullptr);
}

// The tap comes after a single frame, long before the two seconds are over, so the touch alone can
// have opened the login scene.
TEST_F(GCSceneTest, ATouchOnTheSplashOpensTheLoginSceneAtOnce) {
    SplashLayer* splash = SplashLayer::create();
    scene->addChild(splash);
    TestDriver::step();
    TestDriver::tap(engine::Vec2(300, 300));
    TestDriver::step();
    engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    EXPECT_NE(now, scene);
    EXPECT_NE(findNode<LoginLayer>(now), nullptr);
}

// ----- The Japanese own-ID tools -----

TEST_F(JpAccountTest, ChangeUserOpensTheIdLoginWhoseCancelBringsTheButtonsBack) {
    // The buttons make way for the popup and must return when it is cancelled; otherwise the
    // player would be left with the background alone.
    start();
    TestDriver::step();
    login->showPlatFormLogin();
    tapNode(loginButton("btn_selflogin_changeuser.png"));
    TestDriver::step();
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    IdChangeLayer* popup = findNode<IdChangeLayer>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    popup->cancel();
    TestDriver::step();
    EXPECT_NE(loginButton("btn_selflogin_startgame.png"), nullptr);
}

// The login with another id joins the usual road where a sign-up does, at the push consent.
TEST_F(JpAccountTest, ChangeUserSuccessGoesThroughTheConsentToTheAppLogin) {
    start();
    TestDriver::step();
    login->changeUser(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    IdChangeLayer* popup = findNode<IdChangeLayer>(scene);
    ASSERT_NE(popup, nullptr);
    answerJson("102_login.php", R"({"result":"0","platform_id":"kkkk","user_id":"u-77","nickname":"Aki"})");
    enter(popup->getIdField(), repeat("k", 16));
    enter(popup->getPwField(), "abcdef");
    tapNode(popup->getSubmitButton());
    settle();
    GCEventPushAcceptPopUp* consent = findNode<GCEventPushAcceptPopUp>(scene);
    ASSERT_NE(consent, nullptr) << "the push consent follows";
}

TEST_F(JpAccountTest, ResetAsksAndNoBringsTheButtonsBackYesForgetsTheDataAndLogsInAgain) {
    // A data version other than zero, so that keeping it and forgetting it give different values.
    engine::UserDefault::getInstance()->setIntegerForKey("downLoadKey", 4);
    start();
    TestDriver::step();
    login->showPlatFormLogin();
    tapNode(loginButton("btn_selflogin_resetdata.png"));
    TestDriver::step();
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    GCPopUp* ask = findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(popupShows(jpText(722)));
    // Answering no must leave the data alone and restore the buttons. The second half starts from
    // those buttons, so it depends on this one.
    ask->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_NE(loginButton("btn_selflogin_resetdata.png"), nullptr);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0), 4);

    tapNode(loginButton("btn_selflogin_resetdata.png"));
    TestDriver::step();
    ask = findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    ask->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    // Read with a default of -1, so that a stored 0 can be told from a key that was deleted.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", -1), 0);
    // Longer than the half second that the cover shows before the login scene opens again.
    TestDriver::advance(0.6f);
    TestDriver::step();
    engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    EXPECT_NE(now, scene) << "GoLogin replaced the scene";
}

TEST_F(JpAccountTest, TheQuestionMailCarriesTheStoredDetailsAndAnUnsubstitutedTitleOnAMismatch) {
    host::ScriptedHost::deviceText("getModel", "Pixel 9");
    host::ScriptedHost::deviceText("getAppName", "Shop");
    host::ScriptedHost::deviceText("getAppVersionName", "2.1");
    GCInfo::getInstance()->setUserNickName("Hana");
    GCInfo::getInstance()->setPlatformId("ID-1");
    start();
    TestDriver::step();
    // Calls made while the layer was starting are dropped, so the mail found below is the one from
    // this handler.
    host::ScriptedHost::clearCalls();
    login->question(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    auto mails = host::ScriptedHost::callsTo("gamecenter/jni/ShareJNI", "shareMail");
    ASSERT_EQ(mails.size(), 1u);
    DownDic* dic = DownDic::getInstance();
    ASSERT_EQ(mails[0].args.size(), 3u);
    EXPECT_EQ(mails[0].args[0].s, dic->get("mail_address"));
    // The mail gives the day as year, month and day without leading zeros, so the expected text is
    // put together from the numbers and not by a date format.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string date = std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) +
                             "/" + std::to_string(local.tm_mday);
    // The layout is fixed: a title, its value on the next line and an empty line between the
    // blocks. The two opening texts are followed by more room, in which the player can write.
    const std::string body =
        std::string(dic->get("mail_msg_desc")) + "\n\n\n" + dic->get("mail_msg_error_date") + "\n\n\n" +
        dic->get("mail_msg_nick") + "\nHana\n\n" + dic->get("mail_msg_platform_id") + "\nID-1\n\n" +
        dic->get("mail_msg_model") + "\nPixel 9\n\n" + dic->get("mail_msg_platform") + "\nAndroid\n\n" +
        dic->get("mail_msg_appversion") + "\n2.1\n\n" + dic->get("mail_msg_date") + "\n" + date;
    EXPECT_EQ(mails[0].args[2].s, body);
    // The app's name takes the place of the marker at the front of the subject. The first five
    // bytes of the dictionary's title, as long as "[%s] ", are cut off and the filled-in form is
    // put before the rest.
    EXPECT_EQ(mails[0].args[1].s, "[Shop] " + std::string(dic->get("mail_title")).substr(5));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
}

// ----- The system check's answers -----

struct SystemCase {
    // A page appears in two situations: the server asks for one, or the reply cannot be read. The
    // chain goes on by itself just for result 101.
    const char* name;
    const char* reply;  // nullptr: a reply that cannot be read
    bool page, closeButton, gameButton, versionSent, errorPopUp;
};

class LoginSystemTest : public LoginLayerTest, public ::testing::WithParamInterface<SystemCase> {};

// The cases differ in who moves next: the player through a button, the chain by itself, or no one,
// when a page has neither button or an error popup is up.
TEST_P(LoginSystemTest, TheSystemCheckShowsItsPageGoesOnOrStops) {
    const SystemCase& c = GetParam();
    if (c.reply)
        answerJson("1_issue.php", c.reply);
    else
        answerWith("1_issue.php", Reply{200, "not a reply"});
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle();
    GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(scene);
    EXPECT_EQ(page != nullptr, c.page);
    if (page) {
        EXPECT_EQ(page->getCloseButton() != nullptr, c.closeButton);
        EXPECT_EQ(page->getGoGameButton() != nullptr, c.gameButton);
        // The parent shows where the page came from: the login layer opens it for a proper reply,
        // while for an unreadable one it lies on the scene itself.
        EXPECT_EQ(page->getParent() == login, c.reply != nullptr)
            << "an unreadable reply's page is on the scene";
    }
    EXPECT_EQ(!sent("1_update.php").empty(), c.versionSent);
    EXPECT_EQ(findNode<GCPopUp>(scene) != nullptr, c.errorPopUp);
    EXPECT_EQ(login->getPlatformLoginLayer() != nullptr, c.versionSent) << "the buttons only past the check";
}

// Without either button the page stays and nothing more is sent, so the server can hold players
// out in this way. An unreadable reply gets a page with the close button and without the one that
// leads to the game.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginSystemTest,
    ::testing::Values(
        SystemCase{"CloseOnly", R"({"result":"0","url":"https://n/sys","btn_ok":"1","btn_game":"0"})", true,
                   true, false, false, false},
        SystemCase{"GameOnly", R"({"result":"0","url":"https://n/sys","btn_ok":"0","btn_game":"1"})", true,
                   false, true, false, false},
        SystemCase{"NeitherWaits", R"({"result":"0","url":"https://n/sys","btn_ok":"0","btn_game":"0"})",
                   true, false, false, false, false},
        SystemCase{"NoNotice", R"({"result":"101"})", false, false, false, true, false},
        SystemCase{"OtherCode", R"({"result":"3"})", false, false, false, false, true},
        SystemCase{"Unreadable", nullptr, true, true, false, false, false}),
    [](const ::testing::TestParamInfo<SystemCase>& info) { return info.param.name; });

// ----- Back to the login from a game scene -----

TEST_F(LoginLayerTest, AfterGoLoginFromAGameSceneTheChainsRequestsInTheClearsSecondAreAnswered) {
    // Leaving a game scene clears the transport and records the second in which it did so. The
    // login chain may send its first request within that same second, and it must not be taken for
    // one of the cleared requests.
    storeTerms(true, true);
    engine::Scene* gameScene = engine::Scene::create();
    TestGame* game = new TestGame();
    game->init();
    gameScene->addChild(game);
    // The scene took its own reference in addChild, so the one from new is given up here and the
    // game ends with its scene.
    game->release();
    engine::Director::getInstance()->replaceScene(gameScene);
    TestDriver::step();
    // A fresh second, so that the cover's 0.5 s and the chain's 0.3 s fall inside it.
    engine::Clock::setFixed(1700000100);
    GameAdaptor::GoLogin();
    TestDriver::step();
    const int cleared = HttpClientHelper::getInstance()->getClearTime();
    ASSERT_EQ(cleared, 1700000100) << "the game scene's exit cleared the transport";
    // Runs frame by frame for at most sixty frames and stops with the first request on its way. A
    // large jump in time would pass over the moment the test is about.
    for (int frame = 0; frame < 60 && engine::HttpClient::getInstance()->getPendingCount() == 0; ++frame)
        TestDriver::step();
    login = findInRunningScene<LoginLayer>();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(engine::HttpClient::getInstance()->getPendingCount() > 0) << "the system check is out";
    // Makes sure that the situation has really arisen: a later second on the clock would let the
    // test pass without showing anything.
    ASSERT_EQ(static_cast<int>(engine::Clock::now()), cleared)
        << "the system check went in the clear's second";
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php"}));
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr) << "the chain went on to the buttons";
}

// ----- Sign-in answers, handlers and their sounds -----

enum class Platform { Ridiv, Google, Facebook, Guest };

// The type is the platform's answer, 1 for signed in and 3 for not. The lookup type is the
// platform number that the request should carry, which for the Google login need not be Google's
// own.
struct AnswerCase {
    const char* name;
    Platform platform;
    int type;
    int lookupType;  // -1: the buttons, nothing sent
    const char* lookupId;
};

class LoginAnswerTest : public LoginLayerTest, public ::testing::WithParamInterface<AnswerCase> {};

// After a not-signed-in answer Ridiv and Facebook show the buttons, Google goes on with the device
// id, and a guest is looked up all the same, since the cached id is enough for it.
TEST_P(LoginAnswerTest, EachPlatformsAnswerLooksUpItsAccountOrBringsTheButtonsBack) {
    const AnswerCase& c = GetParam();
    host::ScriptedHost::ridivLoginSucceeds("r-1");
    host::ScriptedHost::googleSignInSucceeds("g-1");
    host::ScriptedHost::facebookLoginSucceeds("fb-1", "tok", "");
    GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    start();
    TestDriver::step();
    // The platform's own sign-in first, so that its manager knows the user id.
    RidivManager::getInstance()->login(nullptr, nullptr);
    GameCenterManager::getInstance()->login(nullptr, nullptr);
    FacebookManager::getInstance()->login(nullptr, nullptr);
    GuestManager::getInstance()->login(nullptr, nullptr);
    TestDriver::step(2);
    // Buttons are up before an answer that takes them away, and down before one that brings them.
    if (c.lookupType >= 0) login->showPlatFormLogin();
    // The buttons start out in the state opposite to the one expected at the end, so a handler
    // that does nothing cannot pass.
    ASSERT_EQ(login->getPlatformLoginLayer() != nullptr, c.lookupType >= 0);
    // Just the type is handed over. The ids in the request must therefore come from the platform
    // managers that were signed in above.
    Json::Value answer(Json::objectValue);
    answer["type"] = c.type;
    switch (c.platform) {
        case Platform::Ridiv:
            login->completeRidivLogin(answer);
            break;
        case Platform::Google:
            login->completeGameCenterLogin(answer);
            break;
        case Platform::Facebook:
            login->completeFacebookLogin(answer);
            break;
        case Platform::Guest:
            login->completeGuestLogin(answer);
            break;
    }
    settle();
    if (c.lookupType < 0) {
        EXPECT_TRUE(seen().empty());
        EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
        return;
    }
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    ASSERT_EQ(paths(), std::vector<std::string>{"2_search.php"});
    EXPECT_EQ(last().body["platform_type"].asString(), std::to_string(c.lookupType));
    EXPECT_EQ(last().body["platform_id"].asString(), c.lookupId);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), c.lookupType);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), c.lookupId);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginAnswerTest,
                         ::testing::Values(AnswerCase{"RidivNotSignedIn", Platform::Ridiv, 3, -1, ""},
                                           AnswerCase{"RidivSignedIn", Platform::Ridiv, 1, 4, "r-1"},
                                           AnswerCase{"GoogleNotSignedIn", Platform::Google, 3, 6, "uuid-9"},
                                           AnswerCase{"GoogleSignedIn", Platform::Google, 1, 2, "g-1"},
                                           AnswerCase{"FacebookNotSignedIn", Platform::Facebook, 3, -1, ""},
                                           AnswerCase{"FacebookSignedIn", Platform::Facebook, 1, 1, "fb-1"},
                                           AnswerCase{"GuestTypeThree", Platform::Guest, 3, 0, "gp-1"},
                                           AnswerCase{"GuestSignedIn", Platform::Guest, 1, 0, "gp-1"}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The sign-in was started by a button this time. A failure must leave the player with the buttons
// and send no lookup, as there is no platform id to look up.
TEST_F(LoginLayerTest, AFailedLoginFromAButtonKeepsTheButtons) {
    host::ScriptedHost::loginFails(host::classes::kRidiv);
    start();
    TestDriver::step();
    login->showPlatFormLogin();
    tapNode(loginButton("btn_ridivlogin.png"));
    settle(2);
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
    EXPECT_TRUE(seen().empty());
}

TEST_F(LoginLayerTest, ASecondLoginCallBeforeTheAnswerReplacesTheCallbacks) {
    host::ScriptedHost::ridivLoginSucceeds("r-1");
    start();
    TestDriver::step();
    int stale = 0;
    // Both callbacks of the first call raise the same counter, so neither its success nor its
    // failure may still be reported once the second call has been made.
    RidivManager::getInstance()->login([&stale](const Json::Value&) { ++stale; }, [&stale] { ++stale; });
    // The second call gets no answer of its own: the first one's answer reaches the layer.
    host::ScriptedHost::onNextCall(host::classes::kRidiv, "loginRidiv", host::Reply{});
    // This call sets the layer's own callbacks in the manager. The one answer on its way, asked
    // for by the first call, is then delivered to them and starts the lookup.
    login->loginRidiv(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(stale, 0);
    ASSERT_EQ(paths(), std::vector<std::string>{"2_search.php"});
    EXPECT_EQ(last().body["platform_id"].asString(), "r-1");
}

// A handler called as a button calls it.
#define HANDLER(name) \
    [](LoginLayer* l, engine::Ref* sender) { l->name(sender, LoginLayer::EventType::TOUCH_UP_INSIDE); }

struct HandlerCase {
    const char* name;
    // A plain function pointer: the lambdas made by HANDLER capture nothing, so they convert to it
    // and can stand in the table of cases.
    void (*handler)(LoginLayer*, engine::Ref*);
    bool withControl;
    size_t sounds;
};

class LoginHandlerSoundTest : public LoginLayerTest, public ::testing::WithParamInterface<HandlerCase> {};

// The platform handlers use the sender to tell a press from a call in code, and stay silent for
// the latter. The three own-ID handlers play the sound in either case.
TEST_P(LoginHandlerSoundTest, TheConfirmSoundPlaysForAControlAndAlwaysForTheOwnId) {
    const HandlerCase& c = GetParam();
    // Failing logins keep the platforms from going on to a lookup, so just the sound of the
    // handler itself is left to count.
    host::ScriptedHost::loginFails(host::classes::kRidiv);
    host::ScriptedHost::loginFails(host::classes::kFacebook);
    start();
    TestDriver::step();
    // Any object will do as the sender; the layer itself stands in for the button.
    c.handler(login, c.withControl ? login : nullptr);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginHandlerSoundTest,
                         ::testing::Values(HandlerCase{"RidivButton", HANDLER(loginRidiv), true, 1},
                                           HandlerCase{"RidivCalled", HANDLER(loginRidiv), false, 0},
                                           HandlerCase{"GoogleButton", HANDLER(loginGameCenter), true, 1},
                                           HandlerCase{"GoogleCalled", HANDLER(loginGameCenter), false, 0},
                                           HandlerCase{"GuestButton", HANDLER(loginGuest), true, 1},
                                           HandlerCase{"GuestCalled", HANDLER(loginGuest), false, 0},
                                           HandlerCase{"FacebookButton", HANDLER(loginFaceBook), true, 1},
                                           HandlerCase{"FacebookCalled", HANDLER(loginFaceBook), false, 0},
                                           HandlerCase{"OwnIdCalled", HANDLER(loginSelf), false, 1},
                                           HandlerCase{"ChangeUserCalled", HANDLER(changeUser), false, 1},
                                           HandlerCase{"ResetCalled", HANDLER(resetData), false, 1}),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) { return info.param.name; });

// The stored id is used as it is, without a sign-in at a platform, so the buttons are gone at once
// and the lookup is the first request.
TEST_F(LoginLayerTest, TheOwnIdLoginLooksUpTheStoredIdAsTypeFive) {
    edition::set(edition::Japan);
    GCInfo::getInstance()->setPlatformId("jp-3");
    start();
    TestDriver::step();
    login->showPlatFormLogin();
    login->loginSelf(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    settle();
    ASSERT_EQ(paths(), std::vector<std::string>{"2_search.php"});
    EXPECT_EQ(last().body["platform_type"].asString(), "5");
    EXPECT_EQ(last().body["platform_id"].asString(), "jp-3");
    // The device id is left out in this edition, and the check is for the member itself, because
    // reading a missing one would give an empty text just like an empty id.
    EXPECT_FALSE(last().body.isMember("device_id")) << "only editions 3 and 4 send the device";
}

// ----- New and known players -----

TEST_F(LoginLayerTest, TheJapaneseSignUpReplacesTheNicknamePopUpAndItsCancelBringsTheFourButtons) {
    // The Japanese edition asks for a birth date along with the name, so it has a window of its
    // own, and the common one must not open beside it.
    edition::set(edition::Japan);
    start();
    TestDriver::step();
    login->createProfile();
    EXPECT_EQ(findNode<NickNameLayer>(login), nullptr);
    NickNameLayerJp* jp = findNode<NickNameLayerJp>(login);
    ASSERT_NE(jp, nullptr);
    jp->cancel();
    TestDriver::step();
    // Cancelling shows this edition's complete layout again, not the single button of the Korean
    // one.
    for (const char* file : {"btn_selflogin_resetdata.png", "btn_selflogin_changeuser.png",
                             "btn_selflogin_question.png", "btn_selflogin_startgame.png"})
        EXPECT_NE(loginButton(file), nullptr) << file;
}

TEST_F(LoginLayerTest, AKnownPlayerReachesTheAppLoginSixTenthsOfASecondAfterThePurchaseScreen) {
    // With nothing owned the purchase screen has no delivery to wait for, so the time until the
    // app login is its fixed 0.6 s alone.
    host::ScriptedHost::ownList(Json::Value(Json::arrayValue));
    start();
    TestDriver::step();
    login->checkPurchaseComplete();
    ASSERT_NE(findNode<PurchaseCompleteLayer>(login), nullptr);
    // 0.55 s is still too early and a tenth more is past the mark. A change of the delay by more
    // than these margins fails one of the two checks.
    TestDriver::advance(0.55f);
    EXPECT_TRUE(sent("4_app_login.php").empty());
    TestDriver::advance(0.1f);
    settle();
    ASSERT_EQ(paths(), std::vector<std::string>{"4_app_login.php"});
    EXPECT_EQ(last().body["user_id"].asString(), "");
}

// A purchase that was paid for but not delivered, for example because the application ended in
// between, is handed to the server before the player enters the game.
TEST_F(LoginLayerTest, AnOwnedPurchaseIsDeliveredBeforeTheAppLogin) {
    Json::Value owned(Json::arrayValue);
    Json::Value p;
    p["pid"] = "ruby_1";
    p["orderId"] = "GPA.1";
    p["data"] = "data-1";
    p["sign"] = "sign-1";
    owned.append(p);
    host::ScriptedHost::ownList(owned);
    // The recharge reply goes through the game server's framing, unlike the framework scripts,
    // whose replies are written with answerJson.
    answerWith("3_recharge.php", Reply{200, GameServerStub::frame(R"({"result":"0"})")});
    GCInfo::getInstance()->setUserId("u-3");
    GCInfo::getInstance()->setSession("s-3");
    start();
    TestDriver::step();
    login->checkPurchaseComplete();
    // Delivers whatever is waiting every tenth of a second, for three seconds at most, and stops
    // once the app login has been sent.
    for (int i = 0; i < 30 && sent("4_app_login.php").empty(); ++i) {
        TestDriver::advance(0.1f);
        if (engine::HttpClient::getInstance()->getPendingCount() > 0) deliver();
    }
    EXPECT_EQ(paths(), (std::vector<std::string>{"3_recharge.php", "4_app_login.php"}));
    // The purchase is taken from the owned list after the server's answer. One left there would be
    // offered for delivery again at the next login.
    EXPECT_TRUE(host::ScriptedHost::owned().empty()) << "the delivered purchase was consumed";
}

TEST_F(LoginLayerTest, GoGameLeavesTheBackKeyStackWithTheSessionAlreadyStored) {
    storeTerms(true, true);
    GCInfo::getInstance()->setUserId("u-8");
    start();
    TestDriver::step();
    // Makes sure the layer holds the back key before the login, so that its absence afterwards
    // means something.
    ASSERT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), login);
    login->login();
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getSession(), "sess-1");
    // The session is stored and the layer has given up the back key while the change of scene may
    // still be going on, so a press in between does not open the exit popup over the game.
    EXPECT_NE(GCKeyBackManager::getInstance()->topKeyBackLayer(), login);
    TestDriver::step(2);
    EXPECT_EQ(findInRunningScene<LoginLayer>(), nullptr) << "the login scene was replaced";
}

// ----- The terms screen's edges -----

TEST_F(TermsLayerTest, AnEmptyTableLeavesBothListsEmptyAndTheButtonsStillWork) {
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    // Empties the table in the shared singleton itself, which is why it has to be loaded again at
    // the end.
    texts->releaseTermsData();
    ASSERT_EQ(texts->getTemrsSize(), 0);
    open();
    int labels = 0;
    // Counts labels that lie inside a list, passing the flag down the tree. The agree captions are
    // labels too, but they lie outside the lists and must not be counted.
    std::function<void(engine::Node*, bool)> walk = [&](engine::Node* n, bool inList) {
        inList = inList || dynamic_cast<GCScrollView*>(n) != nullptr;
        if (inList && dynamic_cast<engine::Label*>(n)) ++labels;
        for (engine::Node* c : n->getChildren()) walk(c, inList);
    };
    walk(terms, false);
    EXPECT_EQ(labels, 0);
    tapNode(terms->getLeftButton());
    tapNode(terms->getRightButton());
    TestDriver::advance(0.6f);
    EXPECT_EQ(nexts, 1);
    // Later tests read the same table, so the rows are put back before this one ends.
    texts->loadTermsData();
}

TEST_F(TermsLayerTest, TheBackKeyIsNotHandled) {
    open();
    // Both codes that count as back elsewhere are tried. The terms can be left by agreeing, not by
    // a key: the screen stays, its buttons stay usable and no consent is stored.
    for (int code : {6, 47}) {
        TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(code));
        TestDriver::step();
    }
    EXPECT_EQ(terms->getParent(), scene);
    EXPECT_TRUE(terms->getLeftButton()->isEnabled());
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(stored("terms_left"));
}

// ----- The question mail's date and subject -----

namespace {

// A login layer whose mails are dated on a day of the test's choosing.
class DatedLoginLayer : public LoginLayer {
public:
    static DatedLoginLayer* create() { return engine::createWithInit<DatedLoginLayer>(); }
    // A fixed day with a one-digit month and day, so that a leading zero in the mail would be
    // noticed. Noon keeps the local date clear of the change of day on either side.
    std::time_t mailTime() const override { return testsupport::localNoon(2026, 1, 5); }
};

}  // namespace

TEST_F(JpAccountTest, TheQuestionMailIsDatedByDayWithEmptyValuesAndAMismatchedTitleUnsubstituted) {
    // A downloaded dictionary whose subject asks for two values.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The place where downloaded texts are looked for. A file written here is used in place of the
    // packaged dictionary.
    const std::string folder = files->getWritablePath() + "files/gm/code_fix/text/";
    ASSERT_TRUE(files->createDirectory(folder));
    const std::string dictionary = folder + "text.plist";
    // Short, distinct words for each title, so the expected mail can be written out in full. The
    // subject has two markers, while the handler has one value to put in.
    const std::pair<const char*, const char*> texts[] = {
        {"mail_address", "help@shop.test"}, {"mail_title", "[%s] %s question"},
        {"mail_msg_desc", "DESC"},          {"mail_msg_error_date", "WHEN"},
        {"mail_msg_nick", "NICK"},          {"mail_msg_platform_id", "ID"},
        {"mail_msg_model", "MODEL"},        {"mail_msg_platform", "OS"},
        {"mail_msg_appversion", "VERSION"}, {"mail_msg_date", "DATE"}};
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& t : texts)
        body += std::string("<key>") + t.first + "</key><string>" + t.second + "</string>";
    body += "</dict></plist>\n";
    ASSERT_TRUE(files->writeStringToFile(body, dictionary));
    // The dictionary is kept in memory once it has been read. Dropping the instance makes the next
    // use read the file that was just written.
    DownDic::destroyInstance();
    host::ScriptedHost::deviceText("getModel", "Pixel 9");
    host::ScriptedHost::deviceText("getAppName", "Shop");
    host::ScriptedHost::deviceText("getAppVersionName", "2.1");
    GCInfo::getInstance()->setUserNickName("");
    GCInfo::getInstance()->setPlatformId("");
    login = DatedLoginLayer::create();
    scene->addChild(login);
    TestDriver::step();
    host::ScriptedHost::clearCalls();
    // Earlier log lines are removed, so the mismatch counted at the end comes from this one mail.
    engine::Journal::instance().clear("log");
    login->question(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    auto mails = host::ScriptedHost::callsTo("gamecenter/jni/ShareJNI", "shareMail");
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0].args.size(), 3u);
    EXPECT_EQ(mails[0].args[0].s, "help@shop.test");
    // With two markers and one value the subject is left exactly as the dictionary has it. Filling
    // in just the first would give a half-finished title.
    EXPECT_EQ(mails[0].args[1].s, "[%s] %s question");
    // An empty value keeps its line, so the nickname's and the id's titles are followed by three
    // line breaks where a filled block such as MODEL has one before its value and two after it.
    EXPECT_EQ(mails[0].args[2].s,
              "DESC\n\n\nWHEN\n\n\nNICK\n\n\nID\n\n\nMODEL\nPixel "
              "9\n\nOS\nAndroid\n\nVERSION\n2.1\n\nDATE\n2026/1/5");
    size_t mismatches = 0;
    for (const std::string& line : engine::Journal::instance().lines("log"))
        mismatches += line.find("does not match") != std::string::npos;
    EXPECT_EQ(mismatches, 1u);
    // The written dictionary and the instance that read it both go, so the tests that follow see
    // the packaged texts again.
    files->removeFile(dictionary);
    DownDic::destroyInstance();
}
