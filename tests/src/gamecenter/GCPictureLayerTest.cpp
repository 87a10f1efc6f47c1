// Profile picture frames: the cache look-up, requests to the image server over loopback, every
// layer of a key changing together, the picture setting, the button's mini-profile, and a
// screenshot of a photo against the placeholder inside the frame.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GCSceneTest.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/network/HttpClient.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/game/manager/ManagerTestSupport.h"
#include "support/LoopbackServer.h"

using engine::Size;
using engine::Vec2;

namespace {

// Runs profile picture layers against a loopback HTTP server, so a request goes out through the
// real client and its answer comes back through the picture cache to the layers. The server gives
// an 80-wide picture for paths under /PB/ and a 40-wide one for the rest, while the placeholder is
// 104 wide, so the texture width tells what a layer is showing. Tests ask, call deliver() and then
// check; sent() tells whether the cache or the server supplied the picture.
class GCPictureLayerTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        // The two pictures differ in width and in red: 40 wide with red 200, 80 wide with red 30.
        // The screenshot test looks for that 200. Both are made before the server starts, because
        // its handler reads them.
        small = png(40, 200);
        big = png(80, 30);
        // The setting lives in a singleton and could carry over from another test, so each test
        // starts with pictures on.
        ConfigManager::getInstance()->setPictureVisible(true);
        server = std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) {
            LoopbackServer::Reply reply;
            // Two client workers can have requests under way at once, so the handler takes turns
            // on the shared pictures.
            std::lock_guard<std::mutex> lock(mutex);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. Both /PS/ paths and the /thumb/u3 path of the URL test get the small
            // picture.
            reply.body = r.path.rfind("/PB/", 0) == 0 ? big : small;
            return reply;
        });
        // The address is taken from the running server, so this has to follow its construction.
        // Picture URLs are this address plus PS/ or PB/ and the md5 of the user id.
        GCInfo::getInstance()->setImageServer(server->url("/"));
    }
    void TearDown() override {
        GCSceneTest::TearDown();
        // Stopped here and not left to the destructor: members are destroyed in reverse order, so
        // the mutex and the pictures would go before the server whose handler uses them.
        server.reset();
    }
    // Counts from the start of the test, since each test has its own server; the expected numbers
    // are therefore running totals.
    size_t sent() const { return server->requests().size(); }
    static std::string png(int w, unsigned char red) {
        const std::vector<unsigned char> bytes = gametest::pngBytes(w, w, red);
        return std::string(bytes.begin(), bytes.end());
    }
    // Width of the texture the photo sprite shows (the placeholder is 104 wide).
    static float photoWidth(GCPictureLayer* layer) {
        return layer->getPhotoSprite()->getTexture()->getContentSize().width;
    }

    std::unique_ptr<LoopbackServer> server;
    std::mutex mutex;
    std::string small, big;
};

TEST_F(GCPictureLayerTest, BuildsPlaceholderUnderTheFrame) {
    GCPictureLayer* layer = GCPictureLayer::create("u1");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isEmpty());
    EXPECT_EQ(layer->getContentSize(), Size(120, 120));
    EXPECT_EQ(photoWidth(layer), 104);
    EXPECT_TRUE(layer->getPhotoSprite()->isVisible());
    EXPECT_FALSE(layer->getCharacterSprite()->isVisible());
    ASSERT_EQ(layer->getChildren().size(), 3u);
    // The frame is the last child, so it is drawn over the photo and the character.
    EXPECT_EQ(layer->getChildren().at(2), layer->getFrameSprite());
    EXPECT_EQ(GCPictureLayer::makeTextureKey("u1", true), "PSu1");
    EXPECT_EQ(GCPictureLayer::makeTextureKey("u1", false), "PBu1");
    EXPECT_EQ(GCPictureLayer::makeUrl("u1", false), server->url("/PB/" + GCCommonUtil::md5("u1")));
    // Fitted to 240 x 60: the frame doubles across and halves down, the photo fills the inside.
    layer->fitSize(Size(240, 60));
    // The layer starts at 120 x 120, so the scales are 240 / 120 = 2 and 60 / 120 = 0.5.
    EXPECT_FLOAT_EQ(layer->getFrameSprite()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(layer->getFrameSprite()->getScaleY(), 0.5f);
    // The border takes 16 per axis at scale 1 and stretches with the frame: 240 - 32 = 208 across
    // and 60 - 8 = 52 down.
    const Size inner(240 - 16 * 2.0f, 60 - 16 * 0.5f);
    EXPECT_FLOAT_EQ(layer->getPhotoSprite()->getBoundingBox().size.width, inner.width);
    EXPECT_FLOAT_EQ(layer->getPhotoSprite()->getBoundingBox().size.height, inner.height);
    EXPECT_EQ(layer->getPhotoSprite()->getPosition(), Vec2(120, 30));
}

TEST_F(GCPictureLayerTest, FreshLayerSendsOneRequestAndEveryLayerOfTheKeyShowsThePhoto) {
    GCPictureLayer* first = GCPictureLayer::create("u1");
    GCPictureLayer* second = GCPictureLayer::create("u1");
    GCPictureLayer* bigOne = GCPictureLayer::create("u1");
    for (GCPictureLayer* l : {first, second, bigOne}) scene->addChild(l);
    first->requestGetPicture(true);
    // The same user in the other size is a separate key, PBu1 beside PSu1, so it costs a request
    // of its own.
    bigOne->requestGetPicture(false);
    EXPECT_TRUE(first->isEmpty()) << "nothing shown before the answer";
    deliver();
    // Fatal because the next lines index both requests.
    ASSERT_EQ(sent(), 2u);
    // Two workers carry the two requests: they reach the server in either order.
    std::vector<std::string> paths = {server->requests()[0].path, server->requests()[1].path};
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/PB/" + GCCommonUtil::md5("u1"), "/PS/" + GCCommonUtil::md5("u1")}));
    EXPECT_FALSE(first->isEmpty());
    EXPECT_EQ(photoWidth(first), 40);
    EXPECT_EQ(photoWidth(bigOne), 80) << "a PS arrival leaves a PB layer alone";
    // The second layer never asked: it has no key yet, so no announcement is its.
    EXPECT_TRUE(second->isEmpty());
    // The first layer's answer has put PSu1 in the cache, so this call shows the photo before it
    // returns and the count stays at 2.
    second->requestGetPicture(true);
    EXPECT_FALSE(second->isEmpty()) << "found in the cache";
    engine::TestDriver::step();
    EXPECT_EQ(sent(), 2u);
}

TEST_F(GCPictureLayerTest, CachedKeyShowsAtOnceWithItsUpdateTimeAndSendsNothing) {
    const std::vector<unsigned char> bytes = gametest::pngBytes(24, 24, 90);
    // Puts the picture straight into the cache under the key a small request for u2 looks up. Its
    // width of 24 matches neither server picture nor the placeholder, so it can only have come
    // from here.
    ASSERT_TRUE(PictureDB::getInstance()->setItem("PSu2", bytes.data(), int(bytes.size()), 777));
    GCPictureLayer* layer = GCPictureLayer::create("u2");
    scene->addChild(layer);
    layer->requestGetPicture(true);
    EXPECT_FALSE(layer->isEmpty());
    EXPECT_EQ(layer->getUpdateTime(), 777);
    EXPECT_EQ(photoWidth(layer), 24);
    // An update goes out although cached, and records the time it asked with.
    layer->requestGetPictureUpdate(900);
    deliver();
    // Just the update was sent, which also proves that the cached look-up above sent nothing. The
    // width going from 24 to 40 shows the answer replacing the cached picture.
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(layer->getUpdateTime(), 900);
    EXPECT_EQ(photoWidth(layer), 40);
    // The URL form asks with the small key at the given address.
    GCPictureLayer* byUrl = GCPictureLayer::create("u3");
    scene->addChild(byUrl);
    // The key still comes from the user id, not from the address, so the result is stored as PSu3
    // although the path names neither the size nor an md5.
    byUrl->requestGetPictureByUrl(server->url("/thumb/u3"));
    deliver();
    EXPECT_EQ(byUrl->getTextureKey(), "PSu3");
    EXPECT_EQ(server->requests().back().path, "/thumb/u3");
    EXPECT_FALSE(byUrl->isEmpty());
}

TEST_F(GCPictureLayerTest, TwoArgumentRequestShowsThePlaceholderFirst) {
    const std::vector<unsigned char> bytes = gametest::pngBytes(24, 24, 90);
    ASSERT_TRUE(PictureDB::getInstance()->setItem("PSa", bytes.data(), int(bytes.size()), 5));
    GCPictureLayer* layer = GCPictureLayer::create("a");
    scene->addChild(layer);
    layer->requestGetPicture(true);
    // The photo has to be showing first, or the placeholder check below would prove nothing.
    ASSERT_FALSE(layer->isEmpty());
    // Changes the user as well. b is not in the cache, and until its answer comes the layer must
    // not go on showing a's photo under b's id.
    layer->requestGetPicture("b", true);
    EXPECT_EQ(layer->getUserId(), "b");
    EXPECT_TRUE(layer->isEmpty());
    EXPECT_EQ(photoWidth(layer), 104);
    EXPECT_FALSE(layer->getCharacterSprite()->isVisible());
    deliver();
    EXPECT_EQ(sent(), 1u);
    EXPECT_FALSE(layer->isEmpty());
}

TEST_F(GCPictureLayerTest, PictureSettingSwitchesToTheCharacterWithoutRequests) {
    const std::vector<unsigned char> bytes = gametest::pngBytes(24, 24, 90);
    ASSERT_TRUE(PictureDB::getInstance()->setItem("PScached", bytes.data(), int(bytes.size()), 5));
    // Set before the layers are created, because they already show the character before anything
    // is requested.
    ConfigManager::getInstance()->setPictureVisible(false);
    GCPictureLayer* cached = GCPictureLayer::create("cached");
    GCPictureLayer* fresh = GCPictureLayer::create("fresh");
    for (GCPictureLayer* l : {cached, fresh}) {
        scene->addChild(l);
        EXPECT_FALSE(l->getPhotoSprite()->isVisible());
        EXPECT_TRUE(l->getCharacterSprite()->isVisible());
        l->requestGetPicture(true);
    }
    EXPECT_FALSE(cached->isEmpty()) << "the cache look-up still runs";
    PictureManager::getInstance()->notifyUpdateVisible(true);
    engine::TestDriver::step();
    for (GCPictureLayer* l : {cached, fresh}) {
        EXPECT_TRUE(l->getPhotoSprite()->isVisible());
        EXPECT_FALSE(l->getCharacterSprite()->isVisible());
    }
    EXPECT_TRUE(fresh->isEmpty());
    // With pictures off the request for fresh was not sent, and switching them on does not send it
    // afterwards: that layer shows its photo sprite with the placeholder still in it.
    EXPECT_EQ(sent(), 0u);
}

TEST_F(GCPictureLayerTest, TapOpensTheMiniProfileOfTheEdition) {
    struct Case {
        edition::Type edition;
        bool japanese;
    };
    size_t taps = 0;
    for (const Case& c :
         {Case{edition::Global, false}, Case{edition::Japan, true}, Case{edition::Korea, false}}) {
        SCOPED_TRACE(c.edition);
        edition::set(c.edition);
        // The profile the popup of the case before asked for is never answered: the request is
        // dropped with it.
        engine::HttpClient::getInstance()->reset();
        engine::TestDriver::step();
        // Clears away the button and popup of the case before, which would otherwise be counted
        // again below.
        scene->removeAllChildren();
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        int called = 0;
        GCPictureButtonLayer* button = GCPictureButtonLayer::create("u9", [&](engine::Ref*) { ++called; });
        ASSERT_NE(button, nullptr);
        button->fitSize(Size(200, 200));
        button->setPosition(Vec2(960, 540));
        scene->addChild(button);
        engine::TestDriver::step();
        engine::TestDriver::tap(Vec2(960, 540));
        int common = 0, japanese = 0;
        for (engine::Node* n : scene->getChildren()) {
            // Each comparison adds 0 or 1. Japan expects 0 here, so the Japanese popup must not
            // derive from the common one, or the cast would count it in both.
            common += dynamic_cast<GCMiniProfilePopUp*>(n) != nullptr;
            japanese += dynamic_cast<GCMiniProfilePopUpJp*>(n) != nullptr;
        }
        EXPECT_EQ(common, c.japanese ? 0 : 1);
        EXPECT_EQ(japanese, c.japanese ? 1 : 0);
        EXPECT_EQ(called, 0) << "the callback goes to the popup";
        // Sounds add up over the three cases, so the expected count rises with them: 1, 2, 3.
        EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), ++taps);
    }
}

TEST_F(GCPictureLayerTest, ScreenshotPhotoAgainstPlaceholderInsideTheFrame) {
    GCPictureLayer* photo = GCPictureLayer::create("p1");
    GCPictureLayer* blank = GCPictureLayer::create("p2");
    photo->fitSize(Size(300, 300));
    blank->fitSize(Size(300, 300));
    photo->setPosition(Vec2(600, 540));
    blank->setPosition(Vec2(1320, 540));
    scene->addChild(photo);
    scene->addChild(blank);
    // Only this layer asks; the other keeps its placeholder for the comparison.
    photo->requestGetPicture(true);
    deliver();
    ASSERT_FALSE(photo->isEmpty());
    engine::Image image;
    ASSERT_TRUE(shoot("gc_picture_frames.png", image));
    const engine::Color4B inPhoto = pixel(image, 600, 540), inBlank = pixel(image, 1320, 540);
    // At 300 the frame is scaled by 2.5, so its border is 16 * 2.5 / 2 = 20 wide on each side. The
    // edge lies 150 from the centre, and 146 is 4 inside it, on the border.
    const engine::Color4B onFrame = pixel(image, 600 - 146, 540);
    // The red value the small picture was made with in SetUp.
    EXPECT_EQ(inPhoto.r, 200);
    EXPECT_NE(inPhoto.r, inBlank.r);
    // Compared with the blank layer's own sprite at the same point instead of a fixed colour, so
    // the placeholder image may change without touching this line.
    EXPECT_EQ(inBlank, engine::TestDriver::nodePixelAt(blank->getPhotoSprite(), Vec2(1320, 540)));
    EXPECT_EQ(onFrame, pixel(image, 1320 - 146, 540)) << "the frame border over both";
    EXPECT_NE(onFrame, inPhoto);
}

}  // namespace
