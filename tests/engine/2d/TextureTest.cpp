#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "DrawTestUtil.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        dir = drawtest::makeTempDir();
        FileUtils::getInstance()->setSearchPaths({dir});
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::getInstance()->setKeyedTextureBudget(TextureCache::kNoBudget);
        AutoreleasePool::instance().clear();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>red.png</key><dict>
    <key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{1,-1}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
  <key>green.png</key><dict>
    <key>frame</key><string>{{8,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{8,8}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>%TEX%</dict>
</dict></plist>)";

std::string sheetWith(const std::string& textureName) {
    std::string s = kSheet;
    std::string tex =
        textureName.empty() ? "" : "<key>textureFileName</key><string>" + textureName + "</string>";
    s.replace(s.find("%TEX%"), 5, tex);
    return s;
}

// The four-colour "ui.png" and its sheet "ui.plist" (frames red.png and green.png) in `dir`.
void writeUiSheet(const std::string& dir) {
    drawtest::writeQuadPng(dir + "ui.png", 16, 16);
    drawtest::writeText(dir + "ui.plist", sheetWith(""));
}

}  // namespace

TEST_F(TextureTest, DecodesPngBytesAndReportsFailure) {
    drawtest::writeQuadPng(dir + "quad.png", 16, 16);
    auto bytes = drawtest::readBytes(dir + "quad.png");
    Image* img = new Image();
    ASSERT_TRUE(img->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(img->getWidth(), 16);
    EXPECT_EQ(img->getPixel(1, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(img->getPixel(14, 1), Color4B(0, 255, 0, 255));
    EXPECT_EQ(img->getPixel(1, 14), Color4B(0, 0, 255, 255));
    img->release();

    Image* bad = new Image();
    std::vector<unsigned char> junk(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(bad->initWithImageData(junk.data(), junk.size()));
    EXPECT_FALSE(bad->initWithImageData(nullptr, 0));
    EXPECT_FALSE(bad->initWithImageFile("missing.png"));
    bad->release();
}

TEST_F(TextureTest, DecodesCczHoldingPngOrRgba) {
    drawtest::writeSolidPng(dir + "g.png", 4, 4, 0, 1, 0);
    drawtest::writeBytes(dir + "png.pvr.ccz", drawtest::cczWrap(drawtest::readBytes(dir + "g.png")));
    // Version-3 header, RGBA8888, 2×1 pixels.
    std::vector<unsigned char> pvr(52 + 8, 0);
    pvr[0] = 'P';
    pvr[1] = 'V';
    pvr[2] = 'R';
    pvr[3] = 3;
    const unsigned char fmt[8] = {'r', 'g', 'b', 'a', 8, 8, 8, 8};
    std::copy(fmt, fmt + 8, pvr.begin() + 8);
    pvr[24] = 1;  // height
    pvr[28] = 2;  // width
    const unsigned char pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::copy(pixels, pixels + 8, pvr.begin() + 52);
    drawtest::writeBytes(dir + "raw.pvr.ccz", drawtest::cczWrap(pvr));

    Texture2D* a = TextureCache::getInstance()->addImage("png.pvr.ccz");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPixel(2, 2), Color4B(0, 255, 0, 255));
    Texture2D* b = TextureCache::getInstance()->addImage("raw.pvr.ccz");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPixelsWide(), 2);
    EXPECT_EQ(b->getPixel(0, 0), Color4B(255, 0, 0, 255));
    Color4B half = b->getPixel(1, 0);
    EXPECT_EQ(half.a, 128);
    EXPECT_NEAR(half.b, 255, 2);

    auto broken = drawtest::cczWrap(std::vector<unsigned char>(30, 7));
    drawtest::writeBytes(dir + "bad.pvr.ccz", broken);
    EXPECT_EQ(TextureCache::getInstance()->addImage("bad.pvr.ccz"), nullptr);
}

TEST_F(TextureTest, CacheAddsGetsAndRemoves) {
    drawtest::writeSolidPng(dir + "a.png", 4, 4, 1, 0, 0);
    auto* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage("a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->addImage("a.png"), t);
    EXPECT_EQ(cache->addImage(dir + "a.png"), t);
    EXPECT_EQ(cache->getTextureForKey("a.png"), t);
    EXPECT_EQ(cache->addImage("nope.png"), nullptr);

    auto bytes = drawtest::readBytes(dir + "a.png");
    Image* img = new Image();
    ASSERT_TRUE(img->initWithImageData(bytes.data(), bytes.size()));
    Texture2D* keyed = cache->addImage(img, "picture-7");
    img->release();
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->getTextureForKey("picture-7"), keyed);
    EXPECT_EQ(keyed->getContentSize(), Size(4, 4));

    keyed->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("picture-7"), keyed);
    cache->removeTextureForKey("picture-7");
    EXPECT_EQ(cache->getTextureForKey("picture-7"), nullptr);
    keyed->release();
}

TEST_F(TextureTest, AtTheFrameEndFileTexturesNothingHoldsGoAndKeyedOnesStay) {
    TestDriver::reset();
    FileUtils::getInstance()->setSearchPaths({dir});
    writeUiSheet(dir);
    auto* cache = TextureCache::getInstance();
    const struct {
        const char* key;
        bool stays;
    } cases[] = {
        {"ui.png", true},       // the sheet's frames hold it
        {"held.png", true},     // a sprite in the scene shows it
        {"let_go.png", false},  // its sprite was dropped during the frame
        {"loaded.png", false},  // loaded, never shown
        {"picture-7", true},    // made from bytes under a key: cannot be loaded again
    };
    for (const char* file : {"held.png", "let_go.png", "loaded.png"})
        drawtest::writeSolidPng(dir + file, 4, 4, 0, 1, 0);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui.plist"));
    scene->addChild(Sprite::create("held.png"));
    Sprite* dropped = Sprite::create("let_go.png");
    scene->addChild(dropped);
    ASSERT_NE(cache->addImage("loaded.png"), nullptr);
    auto bytes = drawtest::readBytes(dir + "held.png");
    Image* img = new Image();
    ASSERT_TRUE(img->initWithImageData(bytes.data(), bytes.size()));
    ASSERT_NE(cache->addImage(img, "picture-7"), nullptr);
    img->release();
    dropped->removeFromParent();
    for (const auto& c : cases)
        EXPECT_NE(cache->getTextureForKey(c.key), nullptr) << c.key << " within the frame";

    TestDriver::step();
    for (const auto& c : cases) EXPECT_EQ(cache->getTextureForKey(c.key) != nullptr, c.stays) << c.key;
    // A file texture that went is decoded again when asked for.
    drawtest::writeSolidPng(dir + "let_go.png", 4, 4, 0, 0, 1);
    Texture2D* again = cache->addImage("let_go.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixel(0, 0), Color4B(0, 0, 255, 255));
    TestDriver::reset();
}

// An 8x8 picture (256 bytes decoded) of its own colour under a key; the image is released.
Texture2D* addKeyed(const std::string& dir, const std::string& key, double red) {
    drawtest::writeSolidPng(dir + "keyed.png", 8, 8, red, 0, 0);
    const auto bytes = drawtest::readBytes(dir + "keyed.png");
    Image* image = new Image();
    Texture2D* t = image->initWithImageData(bytes.data(), bytes.size())
                       ? TextureCache::getInstance()->addImage(image, key)
                       : nullptr;
    image->release();
    return t;
}

// Which of the keys the cache holds, as "a b d"; its keyed bytes must be those of as many pictures.
std::string cachedKeys(const std::vector<std::string>& keys) {
    auto* cache = TextureCache::getInstance();
    std::string out;
    size_t n = 0;
    for (const std::string& key : keys)
        if (cache->findTextureForKey(key)) {
            out += (out.empty() ? "" : " ") + key;
            ++n;
        }
    EXPECT_EQ(cache->keyedTextureBytes(), n * 256) << out;
    return out;
}

// Pictures a, b and c added in a frame of their own within a budget of three; then a frame of
// uses, and a frame where some are used and held by sprites and d is added past the budget.
TEST_F(TextureTest, KeyedTexturesPastTheBudgetThatNothingHoldsGoOldestUseFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> usedBefore;  // in a frame between
        std::vector<std::string> usedNow;     // in d's frame, before d
        bool useByAdding;                     // a use by adding the key again, not by asking for it
        std::vector<std::string> held;        // by sprites from d's addition, let go later
        const char* afterAdd;
        const char* afterFrame;
        const char* afterLetGo;
    } const cases[] = {
        {"nothing held: the oldest goes at once", {}, {}, false, {}, "b c d", "b c d", "b c d"},
        {"a use in an earlier frame renews", {"a"}, {}, false, {}, "a c d", "a c d", "a c d"},
        {"adding under the key again is a use", {"a", "b"}, {}, true, {}, "a b d", "a b d", "a b d"},
        {"the oldest held stays", {}, {}, false, {"a"}, "a c d", "a c d", "a c d"},
        // Used in this frame a sprite may still take them: they go at its end, the oldest use first.
        {"all used in d's frame", {}, {"c", "a", "b"}, false, {}, "a b c d", "a b d", "a b d"},
        {"held past the budget until let go",
         {},
         {},
         false,
         {"a", "b", "c", "d"},
         "a b c d",
         "a b c d",
         "b c d"},
        {"held ones fill the budget: the newest goes at the frame's end",
         {},
         {},
         false,
         {"a", "b", "c"},
         "a b c d",
         "a b c",
         "a b c"},
    };
    const std::vector<std::string> keys = {"a", "b", "c", "d"};
    auto* cache = TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache->removeAllTextures();
        cache->setKeyedTextureBudget(3 * 256);
        for (int i = 0; i < 3; ++i) ASSERT_NE(addKeyed(dir, keys[size_t(i)], 0.25 * i), nullptr);
        TestDriver::step();
        ASSERT_EQ(cachedKeys(keys), "a b c");
        auto use = [&](const std::vector<std::string>& used) {
            for (const std::string& key : used) {
                Texture2D* before = cache->findTextureForKey(key);
                EXPECT_EQ(c.useByAdding ? addKeyed(dir, key, 1) : cache->getTextureForKey(key), before)
                    << key;
            }
        };
        use(c.usedBefore);
        TestDriver::step();
        use(c.usedNow);
        std::vector<Sprite*> sprites;
        auto hold = [&](const std::string& key) {
            sprites.push_back(Sprite::createWithTexture(cache->findTextureForKey(key)));
            sprites.back()->retain();
        };
        for (const std::string& key : c.held)
            if (key != "d") hold(key);
        ASSERT_NE(addKeyed(dir, "d", 1), nullptr);
        if (std::find(c.held.begin(), c.held.end(), "d") != c.held.end()) hold("d");
        EXPECT_EQ(cachedKeys(keys), c.afterAdd);
        TestDriver::step();
        EXPECT_EQ(cachedKeys(keys), c.afterFrame);
        for (Sprite* s : sprites) {
            EXPECT_EQ(s->getTexture(), cache->findTextureForKey(s->getTexture()->getPath()))
                << "a held picture stays the one its sprite shows";
            s->release();
        }
        TestDriver::step();
        EXPECT_EQ(cachedKeys(keys), c.afterLetGo);
    }
}

// Removing by key or all still works with a budget, and files are not counted in it; a budget
// lowered drops at once what nothing holds and no use of the frame spares.
TEST_F(TextureTest, KeyedTexturesWithinABudgetAreStillRemovedByKeyAndAll) {
    const std::vector<std::string> keys = {"a", "b", "c", "d"};
    auto* cache = TextureCache::getInstance();
    cache->setKeyedTextureBudget(3 * 256);
    for (int i = 0; i < 3; ++i) ASSERT_NE(addKeyed(dir, keys[size_t(i)], 0.25 * i), nullptr);
    drawtest::writeSolidPng(dir + "file.png", 64, 64, 0, 1, 0);
    Sprite* file = Sprite::create("file.png");
    ASSERT_NE(file, nullptr);
    file->retain();
    cache->removeTextureForKey("b");
    EXPECT_EQ(cachedKeys(keys), "a c");
    TestDriver::step();
    ASSERT_NE(addKeyed(dir, "d", 1), nullptr);
    EXPECT_EQ(cachedKeys(keys), "a c d") << "a removed picture still counted";
    TestDriver::step();
    cache->setKeyedTextureBudget(256);
    EXPECT_EQ(cachedKeys(keys), "d");
    cache->removeAllTextures();
    EXPECT_EQ(cachedKeys(keys), "");
    EXPECT_EQ(cache->count(), 0u);
    ASSERT_NE(addKeyed(dir, "a", 0), nullptr);
    EXPECT_EQ(cachedKeys(keys), "a");
    file->release();
}

TEST_F(TextureTest, ASheetTrimmedAndReloadedInOneFrameIsDecodedOnce) {
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    auto* cache = TextureCache::getInstance();
    struct Step {
        const char* name;
        bool drainBetween;  // the frame ends between the trim and the reload
        bool removeAllBetween;
        bool decodedAgain;
    } const steps[] = {
        {"same frame", false, false, false},
        {"after the frame's end", true, false, true},
        {"after removing every texture", false, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        AutoreleasePool::instance().clear();
        drawtest::writeQuadPng(dir + "ui.png", 16, 16);
        frames->removeSpriteFrames();
        cache->removeAllTextures();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
        Texture2D* before = cache->getTextureForKey("ui.png");
        AutoreleasePool::instance().clear();  // the frame that loaded the sheet ends
        // From here a decode of the file gives blue.
        drawtest::writeSolidPng(dir + "ui.png", 16, 16, 0, 0, 1);

        frames->removeUnusedSpriteFrames();
        cache->removeUnusedTextures();
        EXPECT_EQ(cache->getTextureForKey("ui.png"), nullptr);
        EXPECT_EQ(cache->count(), 0u);
        if (s.drainBetween) AutoreleasePool::instance().clear();
        if (s.removeAllBetween) cache->removeAllTextures();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
        Texture2D* after = cache->getTextureForKey("ui.png");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(frames->getSpriteFrameByName("red.png")->getTexture(), after);
        EXPECT_EQ(after->getPixel(0, 0), s.decodedAgain ? Color4B(0, 0, 255, 255) : Color4B(255, 0, 0, 255));
        if (!s.decodedAgain) {
            EXPECT_EQ(after, before);
        }
        // Taken back, it belongs to the cache again: the frame's end does not drop it.
        AutoreleasePool::instance().clear();
        EXPECT_EQ(cache->getTextureForKey("ui.png"), after);
    }
}

TEST_F(TextureTest, SheetFramesBesideTheSheetAndNamed) {
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("ui.plist"));
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(red->getOffset(), Vec2(1, -1));
    EXPECT_EQ(red->getOriginalSize(), Size(10, 10));
    EXPECT_FALSE(red->isRotated());
    SpriteFrame* green = frames->getSpriteFrameByName("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_TRUE(green->isRotated());
    EXPECT_EQ(green->getTexture(), red->getTexture());
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("blue.png"));

    frames->removeSpriteFramesFromFile("ui.plist");
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("ui.plist"));

    // Texture named in the sheet, in a ".pvr.ccz".
    drawtest::writeBytes(dir + "packed.pvr.ccz", drawtest::cczWrap(drawtest::readBytes(dir + "ui.png")));
    drawtest::writeText(dir + "packed.plist", sheetWith("packed.pvr.ccz"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("packed.plist"));
    ASSERT_TRUE(frames->hasSpriteFrame("red.png"));
    EXPECT_EQ(frames->getSpriteFrameByName("red.png")->getTexture()->getPixel(1, 1), Color4B(255, 0, 0, 255));

    // Explicit texture file.
    frames->removeSpriteFrames();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist", "packed.pvr.ccz"));
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));

    EXPECT_FALSE(frames->addSpriteFramesWithFile("missing.plist"));
    drawtest::writeText(dir + "orphan.plist", sheetWith("gone.png"));
    EXPECT_FALSE(frames->addSpriteFramesWithFile("orphan.plist"));
}

// A paged sheet: "red.png" on page 0 (no "page" key), "green.png" on page 1, "stray.png" on a page
// the sheet does not list.
const char* kPagedSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>red.png</key><dict>
    <key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
  <key>green.png</key><dict>
    <key>frame</key><string>{{2,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string><key>page</key><integer>1</integer></dict>
  <key>stray.png</key><dict>
    <key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string><key>page</key><integer>2</integer></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>paged.png</string>
<key>pages</key><array><string>paged.png</string><string>paged_page1.png</string></array></dict>
</dict></plist>)";

// A fresh engine on `dir` with the paged sheet and its two pages written there (red page 0, green
// page 1), a scene running; the sheet itself is not added yet.
Scene* runWithPagedSheet(const std::string& dir) {
    TestDriver::reset();
    FileUtils::getInstance()->setSearchPaths({dir});
    drawtest::writeSolidPng(dir + "paged.png", 8, 8, 1, 0, 0);
    drawtest::writeSolidPng(dir + "paged_page1.png", 8, 4, 0, 1, 0);
    drawtest::writeText(dir + "paged.plist", kPagedSheet);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

TEST_F(TextureTest, APagedSheetLoadsEachPageWhenAFrameOfItIsFirstUsed) {
    Scene* scene = runWithPagedSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    auto* cache = TextureCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("paged.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("paged.plist"));
    EXPECT_EQ(cache->count(), 0u) << "no page is loaded with the sheet";
    EXPECT_FALSE(frames->hasSpriteFrame("stray.png"));
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    SpriteFrame* green = frames->getSpriteFrameByName("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect(), Rect(2, 0, 4, 4));
    EXPECT_EQ(green->getOriginalSize(), Size(4, 4));
    // Dropping the frames of another texture loads no page and keeps them.
    drawtest::writeSolidPng(dir + "other.png", 4, 4, 0, 0, 1);
    Texture2D* other = cache->addImage("other.png");
    ASSERT_NE(other, nullptr);
    frames->removeSpriteFramesFromTexture(other);
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_TRUE(frames->hasSpriteFrame("red.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));
    cache->removeTexture(other);

    // A sprite of the green frame loads page 1 alone.
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    ASSERT_NE(green->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture(), green->getTexture());
    EXPECT_EQ(green->getTexture()->getPixelsHigh(), 4);
    EXPECT_EQ(green->getTexture()->getPixel(3, 1), Color4B(0, 255, 0, 255));
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_EQ(cache->getTextureForKey("paged.png"), nullptr);
    // A copy of a frame not used yet is not loaded either, and finds the same page when used.
    SpriteFrame* copy = red->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_EQ(copy->getTexture(), red->getTexture());
    EXPECT_EQ(red->getTexture()->getPixel(1, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(cache->count(), 2u);

    // The frames of a page, used or not, go with it; the page a sprite shows stays to the frame end
    // and after it.
    frames->removeSpriteFramesFromTexture(cache->getTextureForKey("paged.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));
    TestDriver::step();
    EXPECT_EQ(cache->getTextureForKey("paged.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("paged_page1.png"), nullptr);

    // A listed page that is missing fails the sheet.
    std::string gap = kPagedSheet;
    gap.replace(gap.find("paged_page1.png"), std::strlen("paged_page1.png"), "missing.png");
    drawtest::writeText(dir + "gap.plist", gap);
    EXPECT_FALSE(frames->addSpriteFramesWithFile("gap.plist"));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("gap.plist"));

    // A page that is there but no picture leaves its frames without a texture; it is tried once.
    frames->removeSpriteFrames();
    std::string junk = kPagedSheet;
    junk.replace(junk.find("paged_page1.png"), std::strlen("paged_page1.png"), "junk.png");
    drawtest::writeText(dir + "junk.plist", junk);
    drawtest::writeText(dir + "junk.png", "not a picture");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("junk.plist"));
    SpriteFrame* broken = frames->getSpriteFrameByName("green.png");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getTexture(), nullptr);
    drawtest::writeSolidPng(dir + "junk.png", 8, 4, 0, 1, 0);
    EXPECT_EQ(broken->getTexture(), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("red.png")->getTexture(), nullptr);
}

TEST_F(TextureTest, APageOnlyIdleFramesHoldGoesAtTheFrameEndAndComesBackWhenUsed) {
    Scene* scene = runWithPagedSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    auto* cache = TextureCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("paged.plist"));
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    SpriteFrame* green = frames->getSpriteFrameByName("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);

    // Shown by a sprite, the page stays over frame ends.
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // A frame held outside the cache keeps its page too.
    ASSERT_NE(red->getTexture(), nullptr);
    red->retain();
    TestDriver::step();
    EXPECT_NE(cache->getTextureForKey("paged_page1.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("paged.png"), nullptr);
    EXPECT_NE(red->getLoadedTexture(), nullptr);

    // Once only the cache's frames hold them, both pages go at the next frame end; the frames stay.
    sprite->removeFromParent();
    red->release();
    TestDriver::step();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("paged.plist"));
    EXPECT_EQ(green->getLoadedTexture(), nullptr);

    // Used again, a frame loads its page anew with the same pixels.
    Sprite* again = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(again, nullptr);
    scene->addChild(again);
    ASSERT_NE(again->getTexture(), nullptr);
    EXPECT_EQ(again->getTexture(), green->getTexture());
    EXPECT_EQ(again->getTexture()->getPixel(3, 1), Color4B(0, 255, 0, 255));
    EXPECT_TRUE(green->usesTexture(cache->getTextureForKey("paged_page1.png")));
    EXPECT_EQ(cache->count(), 1u);
    TestDriver::step();
    EXPECT_EQ(cache->count(), 1u);
    TestDriver::reset();
}

// Only the cache's own idle frames let their page go: a frame taken out of the cache and held
// elsewhere alone keeps it (else each use would load the page again), as does one the cache holds
// under a second name.
TEST_F(TextureTest, AFrameTheCacheNoLongerHoldsKeepsItsPage) {
    runWithPagedSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("paged.plist"));
    AutoreleasePool::instance().clear();  // the frame end
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    SpriteFrame* green = frames->getSpriteFrameByName("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    ASSERT_NE(red->getTexture(), nullptr);
    ASSERT_NE(green->getTexture(), nullptr);
    red->retain();
    frames->addSpriteFrame(green, "green_again.png");
    frames->removeSpriteFramesFromFile("paged.plist");
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    EXPECT_EQ(red->getReferenceCount(), 1u);
    EXPECT_EQ(green->getReferenceCount(), 1u);
    TestDriver::step();
    EXPECT_NE(red->getLoadedTexture(), nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("paged.png"), nullptr);
    // Held by the cache alone under its second name, green is idle again.
    EXPECT_EQ(green->getLoadedTexture(), nullptr);
    red->release();
    TestDriver::reset();
}

// A frame made from a texture keeps it: only frames of a picture file can load theirs again.
TEST_F(TextureTest, AFrameOfATextureKeepsItWhenIdle) {
    TestDriver::reset();
    FileUtils::getInstance()->setSearchPaths({dir});
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    Director::getInstance()->runWithScene(Scene::create());
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    TestDriver::step();
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->isFromPictureFile());
    ASSERT_NE(red->getLoadedTexture(), nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("ui.png"), nullptr);
    red->releasePicture();
    EXPECT_NE(red->getLoadedTexture(), nullptr);
    TestDriver::reset();
}

TEST_F(TextureTest, RemoveUnusedFramesKeepsHeldOnes) {
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    AutoreleasePool::instance().clear();  // the frame end
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    red->retain();
    frames->removeUnusedSpriteFrames();
    EXPECT_TRUE(frames->hasSpriteFrame("red.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("green.png"));
    red->release();
    frames->removeUnusedSpriteFrames();
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("ui.plist"));
}

TEST_F(TextureTest, ASheetAddedAgainIsReadAgainOnlyWhenItChangedOnDisk) {
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    const std::string sheet = dir + "ui.plist";
    // The sheet with "red.png" renamed "pur.png" in place: the same size.
    const std::string text = sheetWith("");
    std::string renamed = text;
    renamed.replace(renamed.find("red.png"), 7, "pur.png");
    ASSERT_EQ(renamed.size(), text.size());
    struct stat written;
    ASSERT_EQ(stat(sheet.c_str(), &written), 0);

    // Unchanged: taken out and added again, it has its frames back.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    frames->removeSpriteFramesFromFile("ui.plist");
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("red.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("green.png"));

    // Rewritten: read again.
    frames->removeSpriteFramesFromFile("ui.plist");
    drawtest::writeText(sheet, renamed);
    struct timespec later[2] = {written.st_atim, written.st_mtim};
    later[1].tv_sec += 5;
    ASSERT_EQ(utimensat(AT_FDCWD, sheet.c_str(), later, 0), 0);
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("pur.png"));

    // The size and the time are what tell a change: the first text again, dated as the rewrite
    // was, is taken for the rewrite.
    frames->removeSpriteFramesFromFile("ui.plist");
    drawtest::writeText(sheet, text);
    ASSERT_EQ(utimensat(AT_FDCWD, sheet.c_str(), later, 0), 0);
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("pur.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("red.png"));

    // Nothing is kept across a purge of the cache; a sheet with its texture named reads the same way.
    frames->removeSpriteFrames();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist", "ui.png"));
    EXPECT_TRUE(frames->hasSpriteFrame("red.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("pur.png"));
}

TEST_F(TextureTest, ASheetAddedAgainGetsBackTheFramesRemovedSinceAndKeepsTheOthers) {
    writeUiSheet(dir);
    auto* frames = SpriteFrameCache::getInstance();
    struct Case {
        const char* name;
        void (*remove)(SpriteFrameCache*);
    } const cases[] = {
        {"unused ones trimmed", [](SpriteFrameCache* c) { c->removeUnusedSpriteFrames(); }},
        {"one removed by name", [](SpriteFrameCache* c) { c->removeSpriteFrameByName("green.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frames->removeSpriteFrames();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
        AutoreleasePool::instance().clear();  // the frame end
        SpriteFrame* red = frames->getSpriteFrameByName("red.png");
        ASSERT_NE(red, nullptr);
        red->retain();
        const uint64_t removals = frames->removals();
        c.remove(frames);
        ASSERT_FALSE(frames->hasSpriteFrame("green.png"));
        // Counted: a sheet found whole before is looked at again.
        EXPECT_GT(frames->removals(), removals);
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("ui.plist"));

        ASSERT_TRUE(frames->addSpriteFramesWithFile("ui.plist"));
        EXPECT_EQ(frames->getSpriteFrameByName("red.png"), red);
        SpriteFrame* green = frames->getSpriteFrameByName("green.png");
        ASSERT_NE(green, nullptr);
        EXPECT_EQ(green->getRect(), Rect(8, 0, 8, 8));
        EXPECT_TRUE(green->isRotated());
        EXPECT_EQ(green->getTexture(), red->getTexture());
        red->release();
    }
}
