/*
 * Runs PictureManager against a fake image server and follows a picture from the request to
 * PictureDB, the texture cache and the observers. The download tests share one rhythm: serve()
 * sets the answer, a request call goes out, TestDriver::step() runs the frame that delivers the
 * reply, and only then are results checked. Two records are kept apart on purpose: `_tags` grows
 * when the server is asked, `_recorder` when observers are told. Comparing them separates a
 * request that was never sent from a reply that was dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureManager.h"

namespace {

// Shared by all requests, whatever their key, so only the tag can tell one reply from another.
const char* kUrl = "http://img.test/profile/ps7.png";

// Keeps the calls in arrival order. The texture is a plain pointer that the recorder does not own,
// so it should be read before anything can drop the texture.
struct PictureRecorder : IPictureObserver {
    struct Update {
        std::string key;
        engine::Texture2D* texture;
        long time;
    };
    std::vector<Update> updates;
    std::vector<bool> visible;
    void onPictureUpdateTexture(const std::string& key, engine::Texture2D* texture,
                                long updateTime) override {
        updates.push_back({key, texture, updateTime});
    }
    void onPictureUpdateVisible(bool v) override { visible.push_back(v); }
};

class PictureManagerTest : public ::testing::Test {
protected:
    // The recorder is attached after the reset, so it sits on the manager the test will use;
    // TearDown goes the other way and detaches before resetting.
    void SetUp() override {
        gametest::resetManagers();
        engine::TestDriver::setHttpTestMode(true);
        mgr()->attach(&_recorder);
    }
    void TearDown() override {
        mgr()->detach(&_recorder);
        gametest::resetManagers();
    }
    // Fetched anew on each call, so no manager pointer is held across a reset.
    PictureManager* mgr() { return PictureManager::getInstance(); }
    // The image server answers with `body` (or fails) and records the tags it saw.
    void serve(const std::vector<unsigned char>& body, bool succeed = true) {
        // The answerer keeps its own copy of `body`, since it runs at a later step when the
        // caller's temporary vector is gone. It also captures `this` to reach `_tags`, so it must
        // not run after the fixture is destroyed. A later serve() takes over for the same URL.
        engine::TestDriver::setHttpAnswerer(
            kUrl, [this, body, succeed](engine::HttpRequest* req, engine::HttpResponse* res) {
                _tags.push_back(req->getTag());
                res->setSucceed(succeed);
                // The body is still filled in below, so a failed reply can carry a perfectly good
                // PNG.
                if (!succeed) res->setResponseCode(500);
                std::vector<char> bytes(body.begin(), body.end());
                res->setResponseData(std::move(bytes));
            });
    }
    PictureRecorder _recorder;
    std::vector<std::string> _tags;
};

TEST_F(PictureManagerTest, TagsCarryKeyAndUpdateTimeBackToTheObservers) {
    serve(gametest::pngBytes(4, 3, 50));
    mgr()->requestGetImage("PS7", kUrl, 1000);
    mgr()->requestGetImage("PS8", kUrl, 0);
    EXPECT_TRUE(_recorder.updates.empty()) << "replies come at the next frame";
    engine::TestDriver::step();
    // The tag is key, colon, update time. An update time of 0 is written out like any other
    // number, not left off.
    EXPECT_EQ(_tags, (std::vector<std::string>{"PS7:1000", "PS8:0"}));
    ASSERT_EQ(_recorder.updates.size(), 2u);
    EXPECT_EQ(_recorder.updates[0].key, "PS7");
    EXPECT_EQ(_recorder.updates[0].time, 1000);
    ASSERT_NE(_recorder.updates[0].texture, nullptr);
    EXPECT_EQ(_recorder.updates[0].texture->getPixelsWide(), 4);
    EXPECT_EQ(_recorder.updates[1].key, "PS8");
    EXPECT_EQ(_recorder.updates[1].time, 0);
    EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("PS7"), 1000);
    EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 2);
}

TEST_F(PictureManagerTest, AKeyHoldingAColonSurvivesTheTag) {
    serve(gametest::pngBytes(2, 2, 50));
    mgr()->requestGetImage("user:42", kUrl, 77);
    // The tag has to be cut at its last colon: "a:b:c:-3" gives key "a:b:c" and time -3, while a
    // cut at the first would give key "a". The minus sign must survive too.
    mgr()->requestGetImageWithoutDB("a:b:c", kUrl, -3);
    engine::TestDriver::step();
    ASSERT_EQ(_recorder.updates.size(), 2u);
    EXPECT_EQ(_recorder.updates[0].key, "user:42");
    EXPECT_EQ(_recorder.updates[0].time, 77);
    EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("user:42"), 77);
    EXPECT_EQ(_recorder.updates[1].key, "a:b:c");
    EXPECT_EQ(_recorder.updates[1].time, -3);

    std::string key;
    long time = 0;
    EXPECT_FALSE(PictureManager::splitTag("nocolon", key, time));
    // A colon with nothing behind it is still a valid tag and reads as time 0; only a tag with no
    // colon at all is refused.
    EXPECT_TRUE(PictureManager::splitTag("k:", key, time));
    EXPECT_EQ(key, "k");
    EXPECT_EQ(time, 0);
}

TEST_F(PictureManagerTest, NothingIsSentWhilePicturesAreSwitchedOff) {
    serve(gametest::pngBytes(2, 2, 50));
    ConfigManager::getInstance()->setPictureVisible(false);
    mgr()->requestGetImage("PS7", kUrl, 1);
    mgr()->requestGetImageWithoutDB("PS7", kUrl, 1);
    engine::TestDriver::step();
    EXPECT_TRUE(_tags.empty());
    ConfigManager::getInstance()->setPictureVisible(true);
    // A second frame gives a request held back during the off period its chance to show up; none
    // does, so callers must ask again.
    engine::TestDriver::step();
    EXPECT_TRUE(_tags.empty()) << "switching on resends nothing";
    EXPECT_TRUE(_recorder.updates.empty());
}

TEST_F(PictureManagerTest, RepeatedRequestsAllGoOutAndEachReplyIsStoredAndTold) {
    serve(gametest::pngBytes(2, 2, 50));
    mgr()->requestGetImage("PS7", kUrl, 1);
    // A request already on its way does not hold back a second one for the same key. Both replies
    // are stored in turn, so one item remains and it carries the later time, 2.
    mgr()->requestGetImage("PS7", kUrl, 2);
    engine::TestDriver::step();
    EXPECT_EQ(_tags.size(), 2u);
    ASSERT_EQ(_recorder.updates.size(), 2u);
    EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("PS7"), 2);
    EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 1);
}

TEST_F(PictureManagerTest, FailedEmptyAndUndecodableRepliesAreDropped) {
    struct Case {
        std::vector<unsigned char> body;
        bool succeed;
    };
    // One case for each way a reply can be useless: a valid PNG marked as failed, a success
    // without bytes, and a success whose bytes are no image. The first shows that the success flag
    // counts even when the body could be decoded.
    const Case cases[] = {{gametest::pngBytes(2, 2, 1), false}, {{}, true}, {{'j', 'u', 'n', 'k'}, true}};
    for (const auto& c : cases) {
        serve(c.body, c.succeed);
        mgr()->requestGetImage("PS7", kUrl, 1);
        mgr()->requestGetImageWithoutDB("PS8", kUrl, 1);
        engine::TestDriver::step();
    }
    // Three cases with two requests each: all six reached the server, so the empty results below
    // come from dropped replies and not from unsent requests.
    EXPECT_EQ(_tags.size(), 6u);
    EXPECT_TRUE(_recorder.updates.empty());
    EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 0);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("PS7"), nullptr);
}

TEST_F(PictureManagerTest, APictureTheCacheCouldNotStoreIsStillShown) {
    // The cache file cannot be opened: a folder is in its way (taken away again when the test ends).
    const std::string folder = gametest::writableDir() + "PictureDbNoFile/";
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
    struct RemoveFolder {
        // Cleans up in a destructor because a failing ASSERT returns from the test early.
        // PictureDB is destroyed before the folder goes, so the instance that met the blocked path
        // is not left for a later test.
        std::string path;
        ~RemoveFolder() {
            PictureDB::destroyInstance();
            engine::FileUtils::getInstance()->removeDirectory(path);
        }
    } removeFolder{folder};
    serve(gametest::pngBytes(3, 3, 50));
    mgr()->requestGetImage("PS7", kUrl, 9);
    engine::TestDriver::step();
    ASSERT_EQ(_recorder.updates.size(), 1u);
    EXPECT_NE(_recorder.updates[0].texture, nullptr);
    // 0 is the answer for a key without a stored item; the time 9 was not kept although the
    // observer got its picture.
    EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("PS7"), 0);
}

TEST_F(PictureManagerTest, PicturesWithoutTheCacheGoToTheTextureCacheOnly) {
    serve(gametest::pngBytes(6, 2, 50));
    mgr()->requestGetImageWithoutDB("PS9", kUrl, 5);
    engine::TestDriver::step();
    ASSERT_EQ(_recorder.updates.size(), 1u);
    EXPECT_EQ(_recorder.updates[0].texture, engine::TextureCache::getInstance()->getTextureForKey("PS9"));
    EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 0);
    EXPECT_EQ(mgr()->getTextureKeys(), std::vector<std::string>{"PS9"});
}

// A picture that came without the picture cache counts in the textures' budget as the others do
// and goes past it as they do; nothing can make it again, so it is asked of the server again, as
// its window does at every opening.
TEST_F(PictureManagerTest, APictureWithoutTheCacheCountsInTheBudgetAndIsAskedAgainOnceItWent) {
    auto* textures = engine::TextureCache::getInstance();
    // Each picture takes half the budget, so two fill it exactly and a third must push one out:
    // PB1 and PS2 fit, then PS3 would make one and a half budgets, and PB1 as the oldest goes.
    const size_t half = PictureManager::kTextureBudgetBytes / 2;
    serve(gametest::largePngBytes(2048, half, 70));
    mgr()->requestGetImageWithoutDB("PB1", kUrl, 1);
    engine::TestDriver::step();
    ASSERT_NE(textures->findTextureForKey("PB1"), nullptr);
    EXPECT_EQ(textures->keyedTextureBytes(), half);
    for (const char* key : {"PS2", "PS3"}) {
        mgr()->requestGetImage(key, kUrl, 2);
        engine::TestDriver::step();
    }
    EXPECT_EQ(textures->findTextureForKey("PB1"), nullptr) << "the oldest nothing shows";
    EXPECT_LE(textures->keyedTextureBytes(), PictureManager::kTextureBudgetBytes);
    EXPECT_EQ(PictureDB::getInstance()->getItemTexture("PB1"), nullptr) << "not in the picture cache";
    mgr()->requestGetImageWithoutDB("PB1", kUrl, 3);
    engine::TestDriver::step();
    // PB1, PS2, PS3 and PB1 again: the dropped picture is downloaded and told like a new one.
    ASSERT_EQ(_recorder.updates.size(), 4u);
    EXPECT_EQ(_recorder.updates.back().texture, textures->findTextureForKey("PB1"));
    EXPECT_NE(_recorder.updates.back().texture, nullptr);
}

TEST_F(PictureManagerTest, TextureKeysAreListedOnceAndDroppedTogether) {
    serve(gametest::pngBytes(2, 2, 50));
    mgr()->requestGetImage("A", kUrl, 1);
    engine::TestDriver::step();
    // "A" was already listed by its download, so adding it by hand must not list it twice.
    mgr()->addTextureKey("A");
    mgr()->addTextureKey("B");
    EXPECT_EQ(mgr()->getTextureKeys(), (std::vector<std::string>{"A", "B"}));
    // Empties the key list and drops the listed textures from the texture cache, but leaves
    // PictureDB alone, which can still supply the picture.
    mgr()->removeAllTexture();
    EXPECT_TRUE(mgr()->getTextureKeys().empty());
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("A"), nullptr);
    EXPECT_NE(PictureDB::getInstance()->getItemTexture("A"), nullptr) << "the cache still holds it";
}

TEST_F(PictureManagerTest, VisibilityReachesEveryEntryAndDoubleAttachIsToldTwice) {
    // SetUp attached the recorder once already. With two entries, `false` is heard twice; detach
    // takes away one entry, so `true` is heard once.
    mgr()->attach(&_recorder);
    mgr()->notifyUpdateVisible(false);
    mgr()->detach(&_recorder);
    mgr()->notifyUpdateVisible(true);
    EXPECT_EQ(_recorder.visible, (std::vector<bool>{false, false, true}));
}

TEST_F(PictureManagerTest, CharacterPicturesArePickedOncePerUser) {
    const std::string blank = "download/files/gc/img/profile/blank_picture_user.png";
    EXPECT_EQ(mgr()->getCharacterImageFilePath("u1"), blank) << "no character picture rows";
    gametest::execDataSql(
        "CREATE TABLE t_user_character_picture (no INTEGER, image TEXT, is_show INTEGER);"
        "INSERT INTO t_user_character_picture VALUES (1, 'pic/c1.png', 1), (2, 'pic/c2.png', 1);");
    // The rows exist by now, but u1's answer was fixed by the first call, even though that answer
    // was only the blank picture.
    EXPECT_EQ(mgr()->getCharacterImageFilePath("u1"), blank) << "kept from the first pick";
    const std::string u2 = mgr()->getCharacterImageFilePath("u2");
    EXPECT_NE(u2, blank);
    EXPECT_NE(u2.find("pic/c"), std::string::npos);
    // Either row may be picked for u2, so the test checks that the choice stays the same and not
    // which one it is.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mgr()->getCharacterImageFilePath("u2"), u2);
    // An empty user id gets the blank picture even with rows to pick from.
    EXPECT_EQ(mgr()->getCharacterImageFilePath(""), blank);
}

}  // namespace
