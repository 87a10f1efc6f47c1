// Picture decoding and sheet plists fed truncated, hostile and wrong-type input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Every test starts from a reset driver and leaves the caches empty, so no picture or frame
// carries over into the next. Log output to stdout is off while a test runs, because refusals are
// logged on purpose and read back from the Journal. The setting outlives the fixture, so TearDown
// turns it on again.
class ImageMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
    }
    void TearDown() override {
        setLogToStdout(true);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::instance().clear();
    }
};

using Bytes = std::vector<unsigned char>;

// Lowest byte first: 0x01020304 is stored as 04 03 02 01. The four bytes from `at` must already
// exist, since the vector is indexed without a check.
void put32le(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
// Highest byte first, the order of PNG fields and of the size in a CCZ header.
void put32be(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * (3 - i)));
}

// A version 3 PVR header for 8-bit RGBA of w x h with `meta` bytes of metadata, then `pixels` bytes.
Bytes pvr3(uint32_t w, uint32_t h, uint32_t meta, size_t pixels) {
    // Metadata gets no room of its own here: `pixels` counts all bytes after the 52-byte header,
    // so a picture with metadata must include them in it.
    Bytes b(52 + pixels, 0x80);
    put32le(b, 0, 0x03525650);
    put32le(b, 8, 0x61626772);
    put32le(b, 12, 0x08080808);
    // The height comes before the width in this header.
    put32le(b, 24, h);
    put32le(b, 28, w);
    put32le(b, 48, meta);
    return b;
}

// A CCZ wrapper stating `declared` inflated bytes around the zlib stream of `inner`.
Bytes ccz(const Bytes& inner, uint32_t declared) {
    // `len` goes in as the upper bound and comes back as the real stream length, which sizes the
    // wrapper below. `declared` is written unchecked, so a case can state a size that is untrue.
    uLongf len = compressBound(inner.size());
    Bytes z(len);
    compress(z.data(), &len, inner.data(), inner.size());
    Bytes b(16 + len, 0);
    b[0] = 'C', b[1] = 'C', b[2] = 'Z', b[3] = '!';
    put32be(b, 12, declared);
    std::copy(z.begin(), z.begin() + static_cast<long>(len), b.begin() + 16);
    return b;
}

Bytes encodePng(cairo_surface_t* s) {
    Bytes out;
    // Cairo delivers the file in pieces, so the callback appends each one. It must be a plain C
    // function, which a lambda without captures converts to, and so the vector travels through the
    // closure pointer.
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int n) {
            auto* o = static_cast<Bytes*>(closure);
            o->insert(o->end(), data, data + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

Bytes pngBytes() {
    Image img;
    std::vector<unsigned char> rgba(4 * 4 * 4, 0xff);
    img.initWithRawData(rgba.data(), 4, 4);
    return encodePng(img.getSurface());
}
}  // namespace

// Each case must fail in full: a false result, no surface left behind, and a log line.
TEST_F(ImageMalformedInputTest, BytesThatAreNoPictureAreRefusedWithALogLine) {
    Bytes png = pngBytes();
    // The signature and header chunk of a PNG take 33 bytes, so the cut at 40 falls just inside
    // the next chunk, after a header that is still whole.
    ASSERT_GT(png.size(), 40u);
    Bytes truncatedPng(png.begin(), png.begin() + 40);
    Bytes corruptPng = png;
    // Byte 17 is the second of the width's four bytes, so the width 4 turns into 0x00ff0004, and
    // the checksum no longer matches.
    corruptPng[17] ^= 0xff;  // the width, under the header's checksum
    // The 16 bytes after the header are what 2 x 2 RGBA pixels need, so the size gives no reason
    // for a refusal.
    Bytes legacy(52 + 16, 0);
    std::memcpy(&legacy[44], "PVR!", 4);
    put32le(legacy, 0, 52);
    put32le(legacy, 4, 2);
    put32le(legacy, 8, 2);
    put32le(legacy, 16, 0x13);  // not RGBA8888
    put32le(legacy, 20, 32);
    // An old header whose pixels would start inside it, at its second byte.
    Bytes inside(52 + 16, 0);
    std::memcpy(&inside[44], "PVR!", 4);
    put32le(inside, 0, 1);
    put32le(inside, 4, 2);
    put32le(inside, 8, 2);
    put32le(inside, 16, 0x12);
    put32le(inside, 20, 32);
    Bytes wrongFormat = pvr3(2, 2, 0, 16);
    put32le(wrongFormat, 8, 0x00626772);
    // The sizes are picked to sit on an edge. 4 x 4 pixels need 64 bytes and get 63. 65536 x 65536
    // is 2^32, which is 0 in 32 bits. Metadata of 0xfffffff0 plus the 52-byte header wraps to 36
    // in 32 bits. The 20000 wide picture has all its 80000 bytes, so only its width can refuse it.
    // The PVR inside CCZ states its true 152 bytes but holds 100 of the 256 that 8 x 8 pixels
    // take.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"one byte", Bytes{0x89}},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"truncated PNG", truncatedPng},
        {"corrupt PNG", corruptPng},
        {"CCZ header only", Bytes{'C', 'C', 'Z', '!'}},
        {"CCZ stating nothing", ccz(png, 0)},
        {"CCZ stating more than allowed", ccz(png, 0xffffffffu)},
        {"CCZ stating too little", ccz(png, 10)},
        {"CCZ not zlib",
         [] {
             Bytes b = ccz(Bytes(64, 1), 64);
             b[5] = 1;
             return b;
         }()},
        {"CCZ damaged stream",
         [&] {
             Bytes b = ccz(png, static_cast<uint32_t>(png.size()));
             // The last four bytes of a zlib stream are its checksum, so cutting eight also takes
             // compressed data.
             b.resize(b.size() - 8);
             return b;
         }()},
        {"PVR of no size", pvr3(0, 2, 0, 16)},
        {"PVR too wide", pvr3(20000, 1, 0, 80000)},
        {"PVR pixels missing", pvr3(4, 4, 0, 63)},
        {"PVR metadata past the end", pvr3(1, 1, 0xfffffff0u, 4)},
        {"PVR width times height wraps", pvr3(65536, 65536, 0, 16)},
        {"PVR not RGBA", wrongFormat},
        {"old PVR not RGBA", legacy},
        {"old PVR whose pixels start inside its header", inside},
        {"PVR inside CCZ with pixels missing", ccz(pvr3(8, 8, 0, 100), 152)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the line found below was logged by this picture and not by an
        // earlier one.
        Journal::instance().clear("log");
        Image img;
        EXPECT_FALSE(img.initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(img.getSurface(), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", "Image: cannot decode"));
    }
    Image img;
    EXPECT_FALSE(img.initWithImageData(nullptr, 10));
    EXPECT_FALSE(img.initWithRawData(nullptr, 1, 1));
    EXPECT_FALSE(img.initWithRawData(png.data(), -1, 4));
    // The 72 bytes are the 52-byte header, 4 of metadata and 16 for 2 x 2 pixels. This must load,
    // and into an Image that has just refused three inputs.
    Bytes fits = ccz(pvr3(2, 2, 4, 20), 72);  // metadata skipped, exactly the pixels
    EXPECT_TRUE(img.initWithImageData(fits.data(), fits.size()));
    EXPECT_EQ(img.getWidth(), 2);
}

TEST_F(ImageMalformedInputTest, SheetsWithMissingOrWrongTypeEntriesLoadWhatIsWellFormed) {
    auto* image = new Image();
    std::vector<unsigned char> rgba(16 * 16 * 4, 0xff);
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 16, 16));
    Texture2D* tex = TextureCache::getInstance()->addImage(image, "sheet-texture");
    // This drops the reference that came with new; from here on the test uses only the texture.
    image->release();
    ASSERT_NE(tex, nullptr);
    auto* cache = SpriteFrameCache::getInstance();

    // Each body is set into a complete plist, so it is the sheet's content that is refused. -1e300
    // lies far outside the range of int, where a bare conversion would be undefined.
    const struct {
        const char* what;
        const char* body;
    } refused[] = {
        {"no frames", "<key>metadata</key><dict><key>format</key><integer>2</integer></dict>"},
        {"frames not a dictionary", "<key>frames</key><array/>"},
        {"unknown format",
         "<key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>9</integer></dict>"},
        {"negative format",
         "<key>frames</key><dict/><key>metadata</key><dict><key>format</key><real>-1e300</real></dict>"},
    };
    for (auto& c : refused) {
        SCOPED_TRACE(c.what);
        ValueMap d = parsePlistDict(std::string("<plist><dict>") + c.body + "</dict></plist>");
        EXPECT_FALSE(cache->addSpriteFramesWithDictionary(d, tex, c.what));
    }
    // Entry a is no dictionary and is left out, without failing the sheet. The others are
    // dictionaries, so each still yields a frame: b has a rectangle that breaks off and a boolean
    // offset, c has no digits, and d is empty. The format given as the string "2" is accepted.
    ValueMap d = parsePlistDict(
        "<plist><dict><key>frames</key><dict>"
        "<key>a</key><string>not a frame</string>"
        "<key>b</key><dict><key>frame</key><string>{{1,2},{3</string><key>offset</key><true/></dict>"
        "<key>c</key><dict><key>frame</key><string>{{+,-},{.,e}}</string></dict>"
        "<key>d</key><dict/>"
        "</dict><key>metadata</key><dict><key>format</key><string>2</string></dict></dict></plist>");
    ASSERT_TRUE(cache->addSpriteFramesWithDictionary(d, tex, "odd"));
    EXPECT_EQ(cache->getSpriteFrameByName("a"), nullptr);
    for (const char* name : {"b", "c", "d"}) {
        SCOPED_TRACE(name);
        SpriteFrame* f = cache->getSpriteFrameByName(name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getOffset(), Vec2());
    }
    // The same dictionary loaded a moment ago, so the null texture is what gets it refused.
    EXPECT_FALSE(cache->addSpriteFramesWithDictionary(d, nullptr, "no texture"));
}

namespace {
// PNG bytes of a w x h opaque picture.
Bytes pngOf(int w, int h) {
    // Nothing is drawn, since the cases built on this depend on the picture's size alone.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    Bytes out = encodePng(s);
    cairo_surface_destroy(s);
    return out;
}

// `png` with its header rewritten to claim w x h, checksum mended so only the size is wrong.
Bytes withClaimedSize(Bytes png, uint32_t w, uint32_t h) {
    put32be(png, 16, w);
    put32be(png, 20, h);
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right behind them at 29. It has to be computed after both sizes are written.
    put32be(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}
}  // namespace

TEST_F(ImageMalformedInputTest, PicturesLargerThanTheTextureLimitAreRefusedFromTheHeader) {
    const int side = Image::kMaxSide;
    Bytes small = pngOf(2, 2);
    // Sizes at the limit are paired with sizes one past it, in both directions. The PVR cases
    // carry all their pixels and the wrapped PNGs state their true length, so missing data cannot
    // be the cause of a refusal.
    const struct {
        const char* what;
        Bytes bytes;
        bool decoded;
    } cases[] = {
        {"widest PNG", pngOf(side, 1), true},
        {"tallest PNG", pngOf(1, side), true},
        {"PNG one too wide", pngOf(side + 1, 1), false},
        {"PNG one too tall", pngOf(1, side + 1), false},
        {"PNG header claiming 16000 x 16000", withClaimedSize(small, 16000, 16000), false},
        {"PNG header claiming 0 x 2", withClaimedSize(small, 0, 2), false},
        {"CCZ claiming 256 MiB", ccz(small, 256u << 20), false},
        {"CCZ around a PNG one too wide",
         [&] {
             Bytes inner = pngOf(side + 1, 1);
             return ccz(inner, static_cast<uint32_t>(inner.size()));
         }(),
         false},
        {"CCZ around a small PNG", ccz(small, static_cast<uint32_t>(small.size())), true},
        {"PVR at the limit", pvr3(side, 1, 0, size_t(side) * 4), true},
        {"PVR one too tall", pvr3(1, side + 1, 0, size_t(side + 1) * 4), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes& bytes = c.bytes;
        Journal::instance().clear("log");
        Image img;
        EXPECT_EQ(img.initWithImageData(bytes.data(), bytes.size()), c.decoded);
        if (c.decoded) {
            EXPECT_LE(img.getWidth(), side);
            EXPECT_LE(img.getHeight(), side);
        } else {
            EXPECT_EQ(img.getSurface(), nullptr);
            EXPECT_TRUE(Journal::instance().contains("log", "Image: cannot decode"));
        }
    }
    Journal::instance().clear("log");
    Bytes huge = withClaimedSize(small, 16000, 16000);
    Image img;
    EXPECT_FALSE(img.initWithImageData(huge.data(), huge.size()));
    // The message names the claimed size, which shows that the header was read and refused for it.
    // Decoding first would have meant 16000 x 16000 x 4 bytes, about a gigabyte, for a file of a
    // few dozen.
    EXPECT_TRUE(Journal::instance().contains("log", "refused a 16000x16000 picture"));
}
