// The shot writer: what it writes reads back as the pixels cairo's own writer gives (straight
// colours from premultiplied ones, opaque for RGB24), and a file that cannot be written is a failure
// with nothing left behind.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/PngFile.h"
#include "engine/TestDriver.h"

namespace {

// path stays empty unless this object made the folder itself. mkdir also fails when the folder
// already exists, and then the destructor touches nothing.
struct TempFolder {
    std::string path;
    // In the writable folder: the program writes nowhere else.
    TempFolder() {
        const std::string folder = engine::TestDriver::writablePath() + "pngfile";
        if (mkdir(folder.c_str(), 0755) == 0) path = folder;
    }
    ~TempFolder() {
        if (path.empty()) return;
        // rmdir removes only an empty folder, so both files have to go first. Unlinking one that
        // was not written just fails and is ignored.
        for (const char* name : {"/ours.png", "/cairo.png"}) unlink((path + name).c_str());
        rmdir(path.c_str());
    }
};

// Gives the pixels row by row as cairo holds them. When the file cannot be loaded the result is
// empty and *format keeps the caller's value.
std::vector<uint32_t> pixelsOf(const std::string& file, cairo_format_t* format) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    std::vector<uint32_t> out;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        *format = cairo_image_surface_get_format(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // Rows start stride bytes apart, which may be more than w * 4, so the row offset is added
        // in bytes before indexing by pixel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(s);
    return out;
}

// A 7 x 5 surface of every alpha kind: clear, opaque and translucent colours.
cairo_surface_t* sample(cairo_format_t format) {
    cairo_surface_t* s = cairo_image_surface_create(format, 7, 5);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint32_t alphas[] = {0, 1, 37, 128, 200, 254, 255};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const uint32_t a = alphas[x];
            // Each channel is scaled by alpha, so none exceeds it, as premultiplied pixels
            // require. At x = 3, y = 2: a = 128, r = 128 * 90 / 255 = 45, g = 128 * 165 / 255 =
            // 82, b = 49.
            const uint32_t r = (a * (40u * y + 10)) / 255, g = (a * (255u - 30 * x)) / 255,
                           b = (a * 99u) / 255;
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_mark_dirty(s);
    return s;
}

TEST(PngFileTest, ReadsBackAsCairosOwnWriterGives) {
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        SCOPED_TRACE(format == CAIRO_FORMAT_ARGB32 ? "ARGB32" : "RGB24");
        // Made anew for each format: the destructor clears the folder at the end of a pass, so the
        // next mkdir can succeed.
        TempFolder dir;
        ASSERT_FALSE(dir.path.empty());
        cairo_surface_t* s = sample(format);
        ASSERT_TRUE(engine::writePngFile(s, dir.path + "/ours.png"));
        ASSERT_EQ(cairo_surface_write_to_png(s, (dir.path + "/cairo.png").c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
        cairo_format_t ours = CAIRO_FORMAT_INVALID, theirs = CAIRO_FORMAT_INVALID;
        const std::vector<uint32_t> a = pixelsOf(dir.path + "/ours.png", &ours);
        const std::vector<uint32_t> b = pixelsOf(dir.path + "/cairo.png", &theirs);
        // 7 * 5 pixels. A failed load gives an empty vector, so these checks also keep the
        // indexing below in range.
        ASSERT_EQ(a.size(), 35u);
        ASSERT_EQ(b.size(), 35u);
        for (size_t i = 0; i < a.size(); ++i) {
            // Alpha is compared only when the source has alpha and both files load in the same
            // format; otherwise the top byte is masked off and just the colours must match.
            const uint32_t alphaMask =
                format == CAIRO_FORMAT_RGB24 || ours != theirs ? 0x00ffffffu : 0xffffffffu;
            EXPECT_EQ(a[i] & alphaMask, b[i] & alphaMask) << "pixel " << i;
            if (format == CAIRO_FORMAT_RGB24 && ours == CAIRO_FORMAT_ARGB32) {
                EXPECT_EQ(a[i] >> 24, 255u) << "opaque " << i;
            }
        }
    }
}

TEST(PngFileTest, AFileThatCannotBeWrittenFailsAndLeavesNothing) {
    cairo_surface_t* s = sample(CAIRO_FORMAT_ARGB32);
    EXPECT_FALSE(engine::writePngFile(s, "/nonexistent-folder/shot.png"));
    EXPECT_NE(access("/nonexistent-folder/shot.png", F_OK), 0);
    EXPECT_FALSE(engine::writePngFile(nullptr, "/tmp/never.png"));
    cairo_surface_destroy(s);
}

}  // namespace
