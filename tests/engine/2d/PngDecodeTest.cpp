// The PNG decoder: good pictures of every kind come out with the pixels cairo's own reader gives,
// compressed data that is not the picture's rows is never inflated, and the length of the picture a
// buffer starts with.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "support/PngChunks.h"

using namespace engine;

namespace {

using namespace testsupport::pngchunks;
namespace fs = std::filesystem;

class PngDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
    }
    void TearDown() override { setLogToStdout(true); }
};

// A 1x1 RGBA PNG of (200, 100, 50, 255) whose IDAT stream holds `extraZeros` zero bytes after the
// row, with `ancillary` chunks between IHDR and IDAT.
Bytes onePixel(size_t extraZeros, const std::vector<std::pair<const char*, Bytes>>& ancillary = {}) {
    return rgba(1, 1, zlibOf({0, 200, 100, 50, 255}, extraZeros), ancillary);
}

// A zTXt or compressed iTXt chunk's data holding `zeros` zero bytes of text.
Bytes compressedText(bool international, size_t zeros) {
    Bytes b = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    if (international)
        b.insert(b.end(), {1, 0, 0, 0});  // compressed, method 0, no language or key
    else
        b.push_back(0);
    const Bytes z = zlibOf({}, zeros);
    b.insert(b.end(), z.begin(), z.end());
    return b;
}

// Inflates a zlib stream to its end, the bytes thrown away; what it came to.
uint64_t inflateAll(const unsigned char* data, size_t size) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    inflateInit(&zs);
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    Bytes window(1u << 16);
    uint64_t out = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = window.data();
        zs.avail_out = static_cast<uInt>(window.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        out += window.size() - zs.avail_out;
    }
    inflateEnd(&zs);
    return out;
}

// What every compressed stream of the PNG inflates to: its IDAT data and its zTXt and compressed
// iTXt texts, as a decoder that inflates all of them makes.
uint64_t inflateEverything(const Bytes& png) {
    uint64_t inflated = 0;
    for (size_t pos = 8; pos + 12 <= png.size();) {
        uint32_t len = 0;
        for (int i = 0; i < 4; ++i) len = (len << 8) | png[pos + i];
        const unsigned char* type = &png[pos + 4];
        const unsigned char* data = &png[pos + 8];
        if (std::memcmp(type, "IDAT", 4) == 0) inflated += inflateAll(data, len);
        if (std::memcmp(type, "zTXt", 4) == 0) inflated += inflateAll(data + 9, len - 9);
        if (std::memcmp(type, "iTXt", 4) == 0) inflated += inflateAll(data + 12, len - 12);
        pos += 12 + len;
    }
    return inflated;
}

// A picture written by libpng itself: w x h of the colour type and depth, Adam7 when `interlaced`,
// its pixels a pattern of every sample value; `extras` adds ancillary chunks, `tinyIdat` splits the
// rows into IDAT chunks of 64 bytes.
struct Kind {
    const char* what;
    int w, h, depth, colour;
    bool interlaced;
    bool trns;
    bool extras;
    bool tinyIdat;
};

Bytes writeWithLibpng(const Kind& k) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write " << k.what;
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    if (k.tinyIdat) png_set_compression_buffer_size(png, 64);
    png_set_IHDR(png, info, png_uint_32(k.w), png_uint_32(k.h), k.depth, k.colour,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int entries = k.colour == PNG_COLOR_TYPE_PALETTE ? 1 << k.depth : 0;
    std::vector<png_color> palette(size_t(entries > 0 ? entries : 1));
    std::vector<png_byte> alphas(palette.size());
    for (int i = 0; i < entries; ++i) {
        palette[size_t(i)] = {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5 + 3)};
        alphas[size_t(i)] = png_byte(i * 29);
    }
    if (entries > 0) png_set_PLTE(png, info, palette.data(), entries);
    png_color_16 key{};
    key.index = 1;
    key.red = key.gray = 1;
    key.green = 2;
    key.blue = 3;
    if (k.trns)
        png_set_tRNS(png, info, alphas.data(), entries > 0 ? entries : 0, entries > 0 ? nullptr : &key);
    png_text texts[3] = {};
    char keyword[] = "Comment", text[] = "a picture for the decoder's test", title[] = "Title";
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].compression = PNG_TEXT_COMPRESSION_zTXt;
    texts[2].compression = PNG_ITXT_COMPRESSION_zTXt;
    texts[0].key = texts[1].key = keyword;
    texts[2].key = title;
    for (auto& t : texts) t.text = text;
    if (k.extras) {
        png_set_text(png, info, texts, 3);
        png_set_gAMA(png, info, 0.8);
        png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
        png_color_16 background{};
        background.red = background.gray = 7;
        if (k.colour != PNG_COLOR_TYPE_PALETTE) png_set_bKGD(png, info, &background);
        png_color_8 bits{};
        bits.red = bits.green = bits.blue = bits.gray = bits.alpha = png_byte(k.depth == 16 ? 12
                                                                              : k.depth > 2 ? k.depth - 1
                                                                                            : k.depth);
        if (k.colour != PNG_COLOR_TYPE_PALETTE) png_set_sBIT(png, info, &bits);
        png_unknown_chunk own{};
        std::memcpy(own.name, "prVt", 5);
        png_byte ownData[] = {1, 2, 3};
        own.data = ownData;
        own.size = sizeof ownData;
        own.location = PNG_HAVE_IHDR;
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, nullptr, 0);
        png_set_unknown_chunks(png, info, &own, 1);
    }
    png_write_info(png, info);
    const int channels = k.colour == 0 || k.colour == 3 ? 1 : k.colour == 4 ? 2 : k.colour == 2 ? 3 : 4;
    const size_t rowBytes = (size_t(k.w) * channels * k.depth + 7) / 8;
    std::vector<Bytes> rows(size_t(k.h), Bytes(rowBytes));
    std::vector<png_bytep> pointers;
    uint32_t seed = uint32_t(k.w * 131 + k.h * 7 + k.depth + k.colour * 1000);
    for (auto& row : rows) {
        for (auto& b : row) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<unsigned char>(seed >> 16);
        }
        if (entries > 0 && k.depth == 8) {
            for (auto& b : row) b = static_cast<unsigned char>(b % entries);
        }
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// cairo's own reading of the bytes, turned to ARGB32 as the engine keeps every picture.
cairo_surface_t* cairoReads(const Bytes& bytes) {
    struct Cursor {
        const Bytes* b;
        size_t pos;
    } cur{&bytes, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int n) {
            auto* c = static_cast<Cursor*>(closure);
            if (c->b->size() - c->pos < n) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(out, c->b->data() + c->pos, n);
            c->pos += n;
            return CAIRO_STATUS_SUCCESS;
        },
        &cur);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                       cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return argb;
}

}  // namespace

TEST_F(PngDecodeTest, EveryKindOfPictureDecodesToThePixelsOfCairosReader) {
    const Kind kinds[] = {
        {"RGBA 8", 13, 7, 8, PNG_COLOR_TYPE_RGB_ALPHA},
        {"RGBA 16", 5, 9, 16, PNG_COLOR_TYPE_RGB_ALPHA},
        {"RGB 8", 17, 3, 8, PNG_COLOR_TYPE_RGB},
        {"RGB 16 with a transparent colour", 6, 6, 16, PNG_COLOR_TYPE_RGB, false, true},
        {"RGB 8 with a transparent colour", 6, 6, 8, PNG_COLOR_TYPE_RGB, false, true},
        {"grey 1", 19, 4, 1, PNG_COLOR_TYPE_GRAY},
        {"grey 2", 9, 4, 2, PNG_COLOR_TYPE_GRAY},
        {"grey 4 with a transparent level", 9, 4, 4, PNG_COLOR_TYPE_GRAY, false, true},
        {"grey 8", 3, 5, 8, PNG_COLOR_TYPE_GRAY},
        {"grey 16", 3, 5, 16, PNG_COLOR_TYPE_GRAY},
        {"grey and alpha 8", 4, 4, 8, PNG_COLOR_TYPE_GRAY_ALPHA},
        {"grey and alpha 16", 4, 4, 16, PNG_COLOR_TYPE_GRAY_ALPHA},
        {"palette 1", 11, 3, 1, PNG_COLOR_TYPE_PALETTE},
        {"palette 2 with alphas", 11, 3, 2, PNG_COLOR_TYPE_PALETTE, false, true},
        {"palette 4", 7, 7, 4, PNG_COLOR_TYPE_PALETTE},
        {"palette 8 with alphas", 7, 7, 8, PNG_COLOR_TYPE_PALETTE, false, true},
        {"interlaced 1x1", 1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, true},
        {"interlaced 2x3", 2, 3, 8, PNG_COLOR_TYPE_RGB_ALPHA, true},
        {"interlaced RGBA 33x17", 33, 17, 8, PNG_COLOR_TYPE_RGB_ALPHA, true},
        {"interlaced grey 1", 9, 10, 1, PNG_COLOR_TYPE_GRAY, true},
        {"interlaced palette 4 with alphas", 10, 9, 4, PNG_COLOR_TYPE_PALETTE, true, true},
        {"interlaced RGB 16", 6, 5, 16, PNG_COLOR_TYPE_RGB, true},
        {"text, gamma, background, bits, size and an own chunk", 12, 6, 8, PNG_COLOR_TYPE_RGB_ALPHA, false,
         false, true},
        {"palette with text and the rest", 12, 6, 8, PNG_COLOR_TYPE_PALETTE, true, true, true},
        {"grey and alpha with text and the rest", 12, 6, 16, PNG_COLOR_TYPE_GRAY_ALPHA, false, false, true},
        {"rows in IDAT chunks of 64 bytes", 40, 30, 8, PNG_COLOR_TYPE_RGB_ALPHA, false, false, false, true},
        {"interlaced in IDAT chunks of 64 bytes", 40, 30, 8, PNG_COLOR_TYPE_RGB, true, false, true, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        const Bytes bytes = writeWithLibpng(k);
        ASSERT_FALSE(bytes.empty());
        cairo_surface_t* expected = cairoReads(bytes);
        ASSERT_NE(expected, nullptr);
        Image image;
        EXPECT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
        EXPECT_EQ(image.getWidth(), k.w);
        EXPECT_EQ(image.getHeight(), k.h);
        int differing = 0;
        for (int y = 0; y < k.h; ++y) {
            for (int x = 0; x < k.w; ++x) {
                const Color4B a = image.getPixel(x, y), b = surfacePixel(expected, x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(pictureLength(bytes.data(), bytes.size()), bytes.size());
        cairo_surface_destroy(expected);
    }
}

// A picture costs what its pixels cost: compressed data past its last row, and compressed text
// chunks, are not inflated. What the decoder could inflate is what it was handed of the file's
// streams, set against the compressed bytes that inflate to at least 96 MiB: a decoder that inflates
// every stream is handed them all.
TEST_F(PngDecodeTest, CompressedDataThatIsNotThePicturesRowsIsNotInflated) {
    const size_t mib = size_t(1) << 20;
    std::vector<std::pair<const char*, Bytes>> texts, itexts;
    for (int i = 0; i < 24; ++i) texts.push_back({"zTXt", compressedText(false, 4 * mib)});
    for (int i = 0; i < 24; ++i) itexts.push_back({"iTXt", compressedText(true, 4 * mib)});
    const struct {
        const char* what;
        Bytes png;
    } cases[] = {
        {"1x1 whose IDAT holds 96 MiB of zeros after its row", onePixel(96 * mib)},
        {"1x1 with 24 zTXt chunks of 4 MiB each", onePixel(0, texts)},
        {"1x1 with 24 compressed iTXt chunks of 4 MiB each", onePixel(0, itexts)},
    };
    const uint64_t picture = onePixel(0).size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(inflateEverything(c.png), 96 * mib);
        const uint64_t before = Image::pngBytesDecoded();
        Image image;
        const bool decoded = image.initWithImageData(c.png.data(), c.png.size());
        const uint64_t handed = Image::pngBytesDecoded() - before;
        ASSERT_TRUE(decoded);
        const Color4B p = image.getPixel(0, 0);
        EXPECT_EQ(p.r, 200);
        EXPECT_EQ(p.g, 100);
        EXPECT_EQ(p.b, 50);
        EXPECT_EQ(p.a, 255);
        // The picture's own chunks and at most two reads ahead of 1 KiB, of a file of about 100 KB.
        EXPECT_LE(handed, picture + 2048)
            << "the decoder was handed " << handed << " of " << c.png.size() << " bytes";
        EXPECT_LT(handed * 16, c.png.size());
    }
}

TEST_F(PngDecodeTest, ThePictureLengthEndsAtIendAndRefusesWhatIsNoWholePicture) {
    const Bytes png = onePixel(0);
    Bytes padded = png;
    padded.resize(png.size() + 1000, 0x55);
    Bytes noEnd(png.begin(), png.end() - 12);
    Bytes pastEnd = png;
    pastEnd[33 + 3] = 0xff;  // the IDAT's length
    Bytes unknownCritical = signature();
    addChunk(unknownCritical, "IHDR", header(1, 1, 8, 6));
    addChunk(unknownCritical, "ABCD", {1});
    addChunk(unknownCritical, "IEND", {});
    Bytes damagedIdat = png;
    damagedIdat[png.size() - 13] ^= 1;  // the last byte of the IDAT's CRC
    Bytes twoRuns = signature();        // a second run of IDAT after a text chunk is not the picture's
    addChunk(twoRuns, "IHDR", header(1, 1, 8, 6));
    addChunk(twoRuns, "IDAT", zlibOf({0, 200, 100, 50, 255}, 0));
    addChunk(twoRuns, "tEXt", {'a', 0, 'b'});
    addChunk(twoRuns, "IDAT", zlibOf({}, 64));
    addChunk(twoRuns, "IEND", {});
    Bytes badKind = signature();
    addChunk(badKind, "IHDR", header(1, 1, 3, 6));
    addChunk(badKind, "IEND", {});
    // A .ccz around the PNG, then junk; a PVR of 2x2, then junk.
    const Bytes z = zlibOf(png, 0);
    Bytes ccz = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    put32(ccz, static_cast<uint32_t>(png.size()));
    ccz.insert(ccz.end(), z.begin(), z.end());
    Bytes cczPadded = ccz;
    cczPadded.resize(ccz.size() + 99, 0x55);
    Bytes cczCut(ccz.begin(), ccz.end() - 3);
    Bytes pvr(52 + 16 + 7, 0x80);
    const uint32_t pvrWords[] = {0x03525650, 0, 0x61626772, 0x08080808, 0, 0, 2, 2};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            pvr[size_t(4 * i + j)] = static_cast<unsigned char>(pvrWords[i] >> (8 * j));
    std::fill(pvr.begin() + 32, pvr.begin() + 52, 0);
    const struct {
        const char* what;
        Bytes bytes;
        size_t length;  // 0: refused
        std::string why;
    } cases[] = {
        {"PNG", png, png.size(), ""},
        {"PNG with 1000 bytes after IEND", padded, png.size(), ""},
        {"PNG without IEND", noEnd, 0, "cut short before its IEND chunk"},
        {"PNG whose IDAT runs past the end", pastEnd, 0, "a chunk that runs past the end"},
        {"PNG with an unknown critical chunk", unknownCritical, 0, "the critical chunk ABCD"},
        {"PNG with a damaged IDAT", damagedIdat, 0, "a damaged IDAT chunk"},
        {"PNG with a second run of IDAT", twoRuns, twoRuns.size(), ""},
        {"PNG of 3-bit RGBA", badKind, 0, "a PNG header of no PNG kind"},
        {"CCZ", ccz, ccz.size(), ""},
        {"CCZ with 99 bytes after its stream", cczPadded, ccz.size(), ""},
        {"CCZ cut short", cczCut, 0,
         "a .ccz whose stream is damaged or cut short after " + std::to_string(png.size()) + " of the " +
             std::to_string(png.size()) + " bytes it states"},
        {"PVR with 7 bytes after its pixels", pvr, 52 + 16, ""},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, 0, "no picture format"},
        {"nothing", Bytes{}, 0, "no bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(pictureLength(c.bytes.data(), c.bytes.size(), &why), c.length);
        EXPECT_EQ(why, c.why);
        Image image;
        EXPECT_EQ(image.initWithImageData(c.bytes.data(), c.bytes.size()), c.length > 0);
        if (c.length > 0) {
            Image cut;
            ASSERT_TRUE(cut.initWithImageData(c.bytes.data(), c.length)) << "the picture alone decodes";
            EXPECT_EQ(cut.getWidth(), image.getWidth());
        }
    }
}

// No picture is longer than kMaxPictureBytes: one that is has no length, and a file that holds
// more is not read.
TEST_F(PngDecodeTest, APictureLongerThanTheLargestOneDecodedIsRefused) {
    const size_t most = Image::kMaxPictureBytes;
    const Bytes atTheLimit = largestPicture(most);
    ASSERT_EQ(atTheLimit.size(), most);
    EXPECT_EQ(pictureLength(atTheLimit.data(), atTheLimit.size()), most);
    const Bytes over = largestPicture(most + 1);
    std::string why;
    EXPECT_EQ(pictureLength(over.data(), over.size(), &why), 0u);
    EXPECT_EQ(why,
              "a picture of " + std::to_string(most + 1) + " bytes (at most " + std::to_string(most) + ")");

    // A file of a small picture and then zeros up to one byte past the limit (sparse, so nothing
    // is written for them).
    const fs::path folder = fs::temp_directory_path() / ("png-decode-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const Bytes png = onePixel(0);
    for (size_t size : {most, most + 1}) {
        SCOPED_TRACE(size);
        const fs::path path = folder / "padded.png";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        fs::resize_file(path, size);
        Journal::instance().clear("log");
        Image image;
        EXPECT_EQ(image.initWithImageFile(path.string()), size == most);
        EXPECT_EQ(Journal::instance().contains("log", "larger than " + std::to_string(most) + " bytes"),
                  size > most);
    }
    fs::remove_all(folder);
}

// A .ccz's stream gives the bytes it states and ends there: one that gives fewer or more, or whose
// stream is damaged, is refused with its reason, by its length as by the decoder; one that gives
// them decodes, a large one too.
TEST_F(PngDecodeTest, ACczStreamGivesExactlyTheBytesItStates) {
    auto ccz = [](const Bytes& inner, uint32_t stated) {
        Bytes b = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
        put32(b, stated);
        const Bytes z = zlibOf(inner, 0);
        b.insert(b.end(), z.begin(), z.end());
        return b;
    };
    const Bytes png = onePixel(0);
    const Bytes large =
        rgba(1, 1, zlibOf({0, 200, 100, 50, 255}, 0), {{"prVt", Bytes((3u << 20) + 123, 0x55)}});
    const uint32_t n = static_cast<uint32_t>(png.size());
    Bytes damaged = ccz(png, n);
    damaged.back() ^= 1;  // the stream's check
    const std::string states = " bytes it states";
    const struct {
        const char* what;
        Bytes bytes;
        bool decoded;
        std::string why;
    } cases[] = {
        {"the bytes it states", ccz(png, n), true, ""},
        {"3 MiB, the bytes it states", ccz(large, static_cast<uint32_t>(large.size())), true, ""},
        {"one byte fewer than it states", ccz(png, n + 1), false,
         "a .ccz whose stream gives " + std::to_string(n) + " of the " + std::to_string(n + 1) + states},
        {"one byte more than it states", ccz(png, n - 1), false,
         "a .ccz whose stream gives more than the " + std::to_string(n - 1) + states},
        {"one byte, stating 64 MiB", ccz({'x'}, 64u << 20), false,
         "a .ccz whose stream gives 1 of the " + std::to_string(64u << 20) + states},
        {"a damaged stream", damaged, false,
         "a .ccz whose stream is damaged or cut short after " + std::to_string(n) + " of the " +
             std::to_string(n) + states},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(pictureLength(c.bytes.data(), c.bytes.size(), &why), c.decoded ? c.bytes.size() : 0u);
        EXPECT_EQ(why, c.why);
        Journal::instance().clear("log");
        Image image;
        ASSERT_EQ(image.initWithImageData(c.bytes.data(), c.bytes.size()), c.decoded);
        if (c.decoded) {
            const Color4B p = image.getPixel(0, 0);
            EXPECT_EQ(std::vector<int>({p.r, p.g, p.b, p.a}), std::vector<int>({200, 100, 50, 255}));
        } else {
            EXPECT_TRUE(Journal::instance().contains("log", c.why));
        }
    }
}

// A picture has at most one chunk for every 256 bytes of its rows uncompressed and 1024 besides,
// whatever their kind: at the bound it decodes to the pixels it has without them; one more is
// refused, by its length as by the decoder, with the reason.
TEST_F(PngDecodeTest, APictureOfMoreChunksThanItsPixelsNeedIsRefused) {
    const struct { uint32_t w, h; } sizes[] = {{1, 1}, {512, 512}, {4096, 3}};
    for (const auto& size : sizes) {
        const size_t rowBytes = size_t(size.h) * (1 + size_t(size.w) * 4);
        const size_t most = rowBytes / 256 + 1024;
        const Bytes stream = zlibOf({}, rowBytes);
        // IHDR, ten text chunks, empty IDAT chunks, the rows' IDAT, IEND.
        auto withChunks = [&](size_t chunks) {
            Bytes png = signature();
            addChunk(png, "IHDR", header(size.w, size.h, 8, 6));
            for (int i = 0; i < 10; ++i) addChunk(png, "tEXt", {'a', 0, 'b'});
            for (size_t i = 13; i < chunks; ++i) addChunk(png, "IDAT", {});
            addChunk(png, "IDAT", stream);
            addChunk(png, "IEND", {});
            return png;
        };
        for (size_t chunks : {most, most + 1}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + ", " +
                         std::to_string(chunks) + " chunks");
            const Bytes png = withChunks(chunks);
            const std::string reason = "more chunks than its " + std::to_string(size.w) + "x" +
                                       std::to_string(size.h) + " pixels need (at most " +
                                       std::to_string(most) + ")";
            std::string why;
            EXPECT_EQ(pictureLength(png.data(), png.size(), &why), chunks == most ? png.size() : 0u);
            EXPECT_EQ(why, chunks == most ? "" : reason);
            Journal::instance().clear("log");
            Image image;
            ASSERT_EQ(image.initWithImageData(png.data(), png.size()), chunks == most);
            if (chunks == most) {
                EXPECT_EQ(image.getWidth(), static_cast<int>(size.w));
                EXPECT_EQ(image.getPixel(static_cast<int>(size.w) - 1, static_cast<int>(size.h) - 1).a, 0);
            } else {
                EXPECT_TRUE(Journal::instance().contains("log", reason));
            }
        }
    }
}
