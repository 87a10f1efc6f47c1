// The login scene over the loopback framework server: the terms, the system and version checks,
// the platform login, the account lookup, the sign-up or the purchase screen, the app login and
// the game.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GCPacketTestSupport.h"
#include "adaptor/GameCenterAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/ui/Control.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PurchaseCompleteLayer.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/TermsLayer.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "gamecenter/util/GCTextRecords.h"
#include "platform/GuestManager.h"
#include "platform/RidivManager.h"
#include "scene/Intro.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using gcpackettest::parse;
using testsupport::findInRunningScene;
using testsupport::findNode;

void storeTerms(bool left, bool right) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("terms_left", left);
    store->setBoolForKey("terms_right", right);
}

void tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    TestDriver::tap(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
}

bool iconShows(const LoginLayer* login, const std::string& file) {
    const engine::Sprite* icon = login->getNetworkIcon();
    if (!icon || !icon->getTexture()) return false;
    const std::string& path = icon->getTexture()->getPath();
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

}  // namespace

class LoginLayerTest : public GCPacketTest {
protected:
    // Taps the name field, types into the text entry and confirms it.
    void typeName(NickNameLayer* nick, const std::string& name) {
        ASSERT_NE(nick, nullptr);
        tapNode(nick->getNameField());
        GCEditBoxLayer* entry = findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(name));
        entry->complete(nullptr, GCEditBoxLayer::EventType::TOUCH_UP_INSIDE);
        TestDriver::step();
    }
    void SetUp() override {
        TestDriver::setFrameSize(1920, 1080);
        GCPacketTest::SetUp();
        GCInfo* info = GCInfo::getInstance();
        info->setUserId("");
        info->setSession("");
        info->setPlatformId("");
        info->setPlatformType(0);
        answerJson("1_issue.php", R"({"result":"101"})");
        answerJson("1_update.php", versionReply());
        answerJson("3_notify.php", R"({"result":"0","notice":[]})");
        answerJson("2_search.php", R"({"result":"0","user_id":""})");
        answerJson("2_signup.php", R"({"result":"0","user_id":"new-7","platform_id":"r-1"})");
        answerJson("4_app_login.php", R"({"result":"0","session":"sess-1","user_type":"1","cfg_game":[]})");
    }

    std::string versionReply() const {
        return R"({"result":"0","app_type":"1","game_svr":")" + server->url("/game/") + R"(","img_svr":")" +
               server->url("/img/") + R"(","new_version":"1.0","new_url":"","db_version":"0"})";
    }

    LoginLayer* start() {
        login = LoginLayer::create();
        scene->addChild(login);
        return login;
    }
    // Frames and answers until nothing is in flight (platform answers come a frame later).
    void settle(int rounds = 6) {
        for (int i = 0; i < rounds; ++i) {
            TestDriver::step();
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) deliver();
        }
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& s : seen()) out.push_back(s.path.substr(s.path.rfind('/') + 1));
        return out;
    }
    engine::Node* loginButton(const char* file) {
        engine::Layer* buttons = login ? login->getPlatformLoginLayer() : nullptr;
        return buttons ? buttons->getChildByName(file) : nullptr;
    }

    LoginLayer* login = nullptr;
};

// ----- Terms and network -----

struct TermsCase {
    const char* name;
    bool left, right, termsShown;
};

class LoginTermsTest : public LoginLayerTest, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(LoginTermsTest, TheTermsShowUnlessBothConsentsAreStored) {
    const TermsCase& c = GetParam();
    storeTerms(c.left, c.right);
    start();
    TestDriver::step();
    EXPECT_EQ(findNode<TermsLayer>(login) != nullptr, c.termsShown);
    EXPECT_EQ(login->getNetworkIcon()->isVisible(), !c.termsShown);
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

struct NetworkCase {
    const char* name;
    int locale, state;
    const char* icon;
    bool iconVisible, sent;
};

class LoginNetworkTest : public LoginLayerTest, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(LoginNetworkTest, TheIconAndTheNetworkCheck) {
    const NetworkCase& c = GetParam();
    edition::set(c.locale);
    host::ScriptedHost::deviceInt("getNetworkState", c.state);
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle(1);
    EXPECT_TRUE(iconShows(login, c.icon));
    EXPECT_EQ(login->getNetworkIcon()->isVisible(), c.iconVisible);
    EXPECT_EQ(!seen().empty(), c.sent);
    EXPECT_EQ(popupShows(GCClientTextDb::getInstance()->getNetWorkText(1)), !c.sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginNetworkTest,
                         ::testing::Values(NetworkCase{"NoNetwork", 1, 0, "3G-LTE.png", true, false},
                                           NetworkCase{"WiFi", 1, 1, "Wi-Fi.png", true, true},
                                           NetworkCase{"Mobile", 1, 2, "3G-LTE.png", true, true},
                                           NetworkCase{"Other", 4, 7, "3G-LTE.png", true, true},
                                           NetworkCase{"JapanHidden", 2, 1, "Wi-Fi.png", false, true}),
                         [](const ::testing::TestParamInfo<NetworkCase>& info) { return info.param.name; });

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
    answerJson("1_issue.php", R"({"result":"0","url":"https://n/sys","btn_ok":"1","btn_game":"1"})");
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle();
    GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(login);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(paths(), std::vector<std::string>{"1_issue.php"});
    page->goGame(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php"}));
    EXPECT_EQ(GCInfo::getInstance()->getLoginServer(), server->url("/game/"));
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
}

struct StoreCase {
    const char* name;
    const char* url;
    bool opened;
};

class LoginStoreTest : public LoginLayerTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(LoginStoreTest, TheForcedUpdateKeepsTheAddressAndOpensOnlyAWebAddress) {
    const StoreCase& c = GetParam();
    answerJson("1_update.php", std::string(R"({"result":"102","app_url":")") + c.url + "\"}");
    storeTerms(true, true);
    start();
    TestDriver::advance(0.35f);
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getAppStoreUrl(), c.url);
    GCAppVersionPopUp* popup = findNode<GCAppVersionPopUp>(login);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 1);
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
    deliver();
    TestDriver::step();
    for (const char* sheet : LoginLayer::kSheets)
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet;
}

// ----- Back key -----

TEST_F(LoginLayerTest, TheBackKeyOpensTheExitPopUpWhichTheNextPressCloses) {
    start();
    TestDriver::step();
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(5));
    TestDriver::step();
    EXPECT_EQ(findNode<GCPopUp>(scene), nullptr) << "another key is ignored";
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    GCPopUp* exitPopUp = findNode<GCPopUp>(scene);
    ASSERT_NE(exitPopUp, nullptr);
    EXPECT_EQ(exitPopUp->getLocalZOrder(), 9999999);
    EXPECT_TRUE(popupShows(GCClientTextDb::getInstance()->getGameCenterText(35)));
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_EQ(findNode<GCPopUp>(scene), nullptr) << "the popup took the key and closed";
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), login);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_NE(findNode<GCPopUp>(scene), nullptr);
}

// ----- Sign-in -----

struct SignInCase {
    const char* name;
    int locale;
    const char* storedUser;
    bool cachedGuest;
    int storedType;
    const char* button;  // the layout's button, or "" for an automatic sign-in
};

class LoginSignInTest : public LoginLayerTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(LoginSignInTest, TheEditionAndTheStoredAccountChooseButtonsOrTheAutomaticSignIn) {
    const SignInCase& c = GetParam();
    edition::set(c.locale);
    GCInfo* info = GCInfo::getInstance();
    info->setUserId(c.storedUser);
    info->setPlatformType(c.storedType);
    if (c.cachedGuest) GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    start();
    TestDriver::step();
    login->checkUserId();
    if (*c.button) {
        EXPECT_NE(loginButton(c.button), nullptr);
    } else {
        EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    }
}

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

TEST_F(LoginLayerTest, AFailedAutomaticSignInShowsTheButtons) {
    edition::set(edition::Korea);
    GCInfo::getInstance()->setUserId("u-9");
    host::ScriptedHost::loginFails(host::classes::kRidiv);
    start();
    login->checkUserId();
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    settle(2);
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
    EXPECT_TRUE(seen().empty()) << "no lookup without a platform id";
}

TEST_F(LoginLayerTest, ANotSignedInAnswerBringsTheButtonsBackAndTheGoogleOneFallsBackToTheDevice) {
    start();
    login->showPlatFormLogin();
    login->loginRidiv(nullptr, LoginLayer::EventType::TOUCH_UP_INSIDE);
    settle(2);
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u) << "no sound without a control";

    login->completeGameCenterLogin(parse(R"({"type":3})"));
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "uuid-9");
    ASSERT_FALSE(seen().empty());
    EXPECT_EQ(last().path, "/game/2_search.php");
    EXPECT_EQ(last().body["platform_type"].asString(), "6");
    EXPECT_EQ(last().body["platform_id"].asString(), "uuid-9");
}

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
    EXPECT_EQ(last().path, "/game/202_search.php");
}

// ----- The whole road -----

TEST_F(LoginLayerTest, ANewPlayerGoesFromTheTermsToTheIntroAndComesBackThroughTheRidivSignIn) {
    host::ScriptedHost::ridivLoginSucceeds("r-1");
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
    TestDriver::advance(0.6f);
    settle();
    GCSystemWebViewLayer* page = findNode<GCSystemWebViewLayer>(login);
    ASSERT_NE(page, nullptr);
    page->goGame(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    settle();
    engine::Node* ridiv = loginButton("btn_ridivlogin.png");
    ASSERT_NE(ridiv, nullptr);
    ASSERT_TRUE(shoot("login_button.png", shot));
    tapNode(ridiv);
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 4);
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
    welcome->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    GCEventPushAcceptPopUp* consent = findNode<GCEventPushAcceptPopUp>(login);
    ASSERT_NE(consent, nullptr);
    consent->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php", "2_search.php",
                                        "2_signup.php", "4_set_option.php", "4_app_login.php"}));
    GCInfo* info = GCInfo::getInstance();
    EXPECT_EQ(info->getUserId(), "new-7");
    EXPECT_EQ(info->getPlatformType(), 4);
    EXPECT_EQ(info->getSession(), "sess-1");

    // The second start: the stored account signs in to Ridiv by itself and passes the purchase screen.
    answerJson("1_issue.php", R"({"result":"101"})");
    answerJson("2_search.php", R"({"result":"0","user_id":"new-7"})");
    answerJson("4_app_login.php", R"({"result":"0","session":"sess-2","user_type":"1","cfg_game":[]})");
    host::ScriptedHost::ridivLoginSucceeds("r-1");
    engine::Scene* again = GameCenterAdaptor::createLoginScene();
    engine::Director::getInstance()->replaceScene(again);
    TestDriver::step();
    login = findNode<LoginLayer>(again);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(findNode<TermsLayer>(login), nullptr);
    const size_t before = seen().size();
    TestDriver::advance(0.35f);
    settle();
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr) << "no button on the way";
    ASSERT_NE(findNode<PurchaseCompleteLayer>(login), nullptr);
    TestDriver::advance(0.65f);
    settle();
    std::vector<std::string> second = paths();
    second.erase(second.begin(), second.begin() + static_cast<long>(before));
    EXPECT_EQ(second, (std::vector<std::string>{"1_issue.php", "1_update.php", "3_notify.php", "2_search.php",
                                                "4_app_login.php"}));
    EXPECT_EQ(info->getSession(), "sess-2");
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
}

// ----- The terms screen -----

class TermsLayerTest : public GCSceneTest {
protected:
    TermsLayer* open() {
        terms = TermsLayer::create([this] { ++nexts; });
        scene->addChild(terms);
        TestDriver::step();
        return terms;
    }
    static bool stored(const char* key) {
        return engine::UserDefault::getInstance()->getBoolForKey(key, false);
    }
    TermsLayer* terms = nullptr;
    int nexts = 0;
};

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
    TestDriver::advance(1.0f);
    EXPECT_EQ(nexts, 0) << "one consent does not go on";
    EXPECT_TRUE(terms->getRightButton()->isEnabled());
    tapNode(terms->getLeftButton());
    EXPECT_FALSE(terms->getLeftButton()->isEnabled());
    EXPECT_FALSE(terms->getRightButton()->isEnabled());
    TestDriver::advance(0.4f);
    EXPECT_EQ(nexts, 0);
    TestDriver::advance(0.2f);
    EXPECT_EQ(nexts, 1);
    TestDriver::advance(1.0f);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(findNode<TermsLayer>(scene), nullptr) << "the screen left";
}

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
    open();
    std::vector<std::string> left, right;
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    ASSERT_GT(texts->getTemrsSize(), 2);
    for (int n = 1; n <= texts->getTemrsSize(); ++n) {
        GCTermsData* row = texts->getTermsData(n);
        ASSERT_NE(row, nullptr);
        (row->type == 1 ? left : right).push_back(row->text);
    }
    std::vector<GCScrollView*> lists;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* list = dynamic_cast<GCScrollView*>(n)) lists.push_back(list);
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(terms);
    ASSERT_EQ(lists.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        // Top to bottom on the screen.
        std::vector<std::pair<float, std::string>> found;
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
    const engine::Vec2 mark = terms->getLeftMark()->convertToWorldSpace(engine::Vec2(
        terms->getLeftMark()->getContentSize().width / 2, terms->getLeftMark()->getContentSize().height / 2));
    const engine::Color4B red = TestDriver::pixelAt(mark);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 80) << "the tick's red";
    engine::Node* button = terms->getRightButton();
    const engine::Color4B blue = TestDriver::pixelAt(button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width - 30, button->getContentSize().height / 2)));
    EXPECT_GT(blue.b, 180);
    EXPECT_LT(blue.r, 140) << "the agree button's blue";
}

// ----- The pre-login cover -----

TEST_F(GCSceneTest, ThePreLoginCoverShowsTheLoginBackgroundAndItsEmptyCallbackDoesNothing) {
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
    const char* name;
    const char* typed;
    int popupText;  // 0: sent
};

class NickNameSubmitTest : public LoginLayerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NickNameSubmitTest, ShortAndUnusableNamesStayAndValidOnesAreSent) {
    const NameCase& c = GetParam();
    int nexts = 0;
    NickNameLayer* nick = NickNameLayer::create([&nexts] { ++nexts; }, nullptr);
    scene->addChild(nick);
    TestDriver::step();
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

INSTANTIATE_TEST_SUITE_P(Cases, NickNameSubmitTest,
                         ::testing::Values(NameCase{"Empty", "", 33}, NameCase{"OneSyllable", "가", 33},
                                           NameCase{"TwoSyllables", "가나", 0},
                                           NameCase{"LoneEmojiIsOneCharacter", "😀", 33},
                                           NameCase{"SyllableAndEmoji", "가😀", 34},
                                           NameCase{"LetterAndEmoji", "a 😀", 34},
                                           NameCase{"SpacesAndDigits", "a 1!", 0}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(LoginLayerTest, TheNicknameEventsAndTheFailedReply) {
    GCInfo::getInstance()->setLoginCreate(true);
    answerJson("2_signup.php", R"({"result":"3106"})");
    NickNameLayer* nick = NickNameLayer::create(nullptr, nullptr);
    scene->addChild(nick);
    TestDriver::step();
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
    EXPECT_EQ(events("join_complete"), 1u) << "sent before the reply, which failed";
    EXPECT_EQ(nick->getParent(), scene) << "the popup stays";
    EXPECT_TRUE(GCInfo::getInstance()->isLoginCreate());
}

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
    nick->successNetwork();
    EXPECT_FALSE(GCInfo::getInstance()->isLoginCreate());
    if (c.welcome) {
        EXPECT_EQ(nexts, 0);
        GCPopUp* welcome = findNode<GCPopUp>(scene);
        ASSERT_NE(welcome, nullptr);
        welcome->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    }
    TestDriver::step(2);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(findNode<NickNameLayer>(scene), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, NickNameFinishTest,
                         ::testing::Values(FinishCase{"Korea", 1, true}, FinishCase{"Global", 3, false},
                                           FinishCase{"KoreaFree", 4, true}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return info.param.name; });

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
    tapNode(quiet->getFrame()->getChildByName("btn_exit_normal.png"));
    TestDriver::step();
    EXPECT_EQ(findNode<NickNameLayer>(scene), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
}

TEST_F(LoginLayerTest, ACancelledSignUpBringsTheButtonsBack) {
    start();
    TestDriver::step();
    login->createProfile();
    NickNameLayer* nick = findNode<NickNameLayer>(login);
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    nick->cancel();
    EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr);
}

// ----- Account moves -----

class LoginMoveTest : public LoginLayerTest {
protected:
    void SetUp() override {
        LoginLayerTest::SetUp();
        start();
        TestDriver::step();
        host::ScriptedHost::ridivLoginSucceeds("r-1");
        RidivManager::getInstance()->login(nullptr, nullptr);
        TestDriver::step();
    }
    void answerPopUp(bool yes) {
        GCPopUp* popup = findNode<GCPopUp>(scene);
        ASSERT_NE(popup, nullptr);
        if (yes)
            popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        else
            popup->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        settle();
    }
    bool purchasesShown() { return findNode<PurchaseCompleteLayer>(login) != nullptr; }
};

struct GuestMoveCase {
    const char* name;
    int platformType;
    bool yes;
    const char* script;  // "" = nothing sent
};

class LoginGuestMoveTest : public LoginMoveTest, public ::testing::WithParamInterface<GuestMoveCase> {};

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
        EXPECT_EQ(loginButton("btn_ridivlogin.png") != nullptr, !c.yes);
        return;
    }
    ASSERT_EQ(paths(), std::vector<std::string>{c.script});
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

struct DeviceMoveCase {
    const char* name;
    int locale;
    const char* reply;
    const char* script;
    const char* userId;
};

class LoginDeviceMoveTest : public LoginMoveTest, public ::testing::WithParamInterface<DeviceMoveCase> {};

TEST_P(LoginDeviceMoveTest, TheDeviceAccountTakesThePlatformId) {
    const DeviceMoveCase& c = GetParam();
    edition::set(c.locale);
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(4);
    info->setDeviceUserId("d-1");
    answerJson("202_assign.php", c.reply);
    answerJson("302_add_platform.php", c.reply);
    login->deviceToPlatform();
    PopupData* row = DataDB::getInstance()->getPopupData(7011);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(popupShows(row->getMsg()));
    BasePopupLayer* box = findNode<BasePopupLayer>(scene);
    ASSERT_NE(box, nullptr);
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

struct FallbackCase {
    const char* name;
    const char* deviceUser;
    bool logoutFails;
};

class LoginFallbackTest : public LoginMoveTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LoginFallbackTest, DecliningSignsOutOfThePlatformAndPlaysOnTheDevice) {
    const FallbackCase& c = GetParam();
    edition::set(edition::Global);
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(4);
    info->setPlatformId("r-1");
    info->setPlatformUserId("p-1");
    info->setDeviceUserId(c.deviceUser);
    if (c.logoutFails) {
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
        EXPECT_NE(loginButton("btn_ridivlogin.png"), nullptr) << "no dead end";
        EXPECT_EQ(info->getPlatformType(), 4);
        return;
    }
    EXPECT_EQ(info->getPlatformType(), 6);
    EXPECT_EQ(info->getPlatformId(), "");
    EXPECT_EQ(info->getPlatformUserId(), "");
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
    EXPECT_TRUE(popupShows(std::string(dic->get("platform_id")) + ": jp-7"));
    EXPECT_TRUE(popupShows(std::string(dic->get("nickname")) + ": Hana"));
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
    EXPECT_EQ(login->getPlatformLoginLayer(), nullptr);
    EXPECT_EQ(info->getPlatformType(), 5);
    deliver();
    EXPECT_EQ(last().body["platform_id"].asString(), "jp-7");

    info->setPlatformId("");
    login->showPlatFormLogin();
    EXPECT_FALSE(popupShows(std::string(dic->get("nickname")) + ": Hana")) << "no labels without an id";
    EXPECT_NE(loginButton("btn_selflogin_resetdata.png"), nullptr);
}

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
