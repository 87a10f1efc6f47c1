// Prints the colour of a screenshot at points given as fractions of its width and height from the
// top-left, one "R G B" line a point, for the play's end-to-end check:
//     shot_probe FILE FX,FY [FX,FY ...]
// Exit 2 when the file cannot be read or a point does not parse.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/2d/Image.h"

namespace {

bool parseFraction(const char* text, double* fx, double* fy) {
    char* end = nullptr;
    *fx = std::strtod(text, &end);
    if (end == text || *end != ',') return false;
    const char* second = end + 1;
    *fy = std::strtod(second, &end);
    if (end == second || *end != '\0') return false;
    return *fx >= 0 && *fx <= 1 && *fy >= 0 && *fy <= 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE FX,FY [FX,FY ...]\n", argv[0]);
        return 2;
    }
    engine::Image image;
    if (!image.initWithImageFile(argv[1]) || image.getWidth() <= 0 || image.getHeight() <= 0) {
        std::fprintf(stderr, "shot_probe: cannot read %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        double fx = 0, fy = 0;
        if (!parseFraction(argv[i], &fx, &fy)) {
            std::fprintf(stderr, "shot_probe: bad point %s\n", argv[i]);
            return 2;
        }
        const int x = static_cast<int>(fx * (image.getWidth() - 1));
        const int y = static_cast<int>(fy * (image.getHeight() - 1));
        const engine::Color4B c = image.getPixel(x, y);
        std::printf("%d %d %d\n", c.r, c.g, c.b);
    }
    return 0;
}
