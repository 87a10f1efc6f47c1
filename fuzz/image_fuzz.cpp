// Pictures (PNG, PVR, ".ccz"): the decoder from bytes, every pixel corner read back, and the
// length of the picture the bytes start with, which decodes alone to the same picture. Run with a low
// RSS limit (scripts/fuzz.sh) so a picture past the size ceiling that is decoded all the same, or
// a claimed size allocated before it is checked, ends the run.
#include "FuzzSupport.h"
#include "engine/2d/Image.h"

#ifdef GAME_FUZZ_BUILD
// Freed memory held in AddressSanitizer's quarantine (256 MB by default) would count against the
// low RSS limit; a small quarantine leaves the limit to the pictures.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    auto* image = new engine::Image();
    const size_t length = engine::pictureLength(data, size);
    if (length > size || length > engine::Image::kMaxPictureBytes) __builtin_trap();
    if (image->initWithImageData(data, size)) {
        const int w = image->getWidth(), h = image->getHeight();
        if (w <= 0 || h <= 0 || w > engine::Image::kMaxSide || h > engine::Image::kMaxSide) __builtin_trap();
        (void)image->getPixel(0, 0);
        (void)image->getPixel(w - 1, h - 1);
        // The picture the bytes start with is the same picture without what follows it.
        if (length > 0) {
            auto* alone = new engine::Image();
            if (!alone->initWithImageData(data, length) || alone->getWidth() != w || alone->getHeight() != h)
                __builtin_trap();
            alone->release();
        }
    }
    image->release();
    fuzzsupport::tidy();
    return 0;
}
