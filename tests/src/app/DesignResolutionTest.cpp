// The fixed-width design resolution chosen at launch for the usual frame sizes.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"

namespace {

struct ResolutionCase {
    float fw, fh;
    float w, h;
};

class DesignResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(DesignResolution, WidthAtLeast1920HeightAtMost1080) {
    const auto& c = GetParam();
    engine::Size s = designResolutionForFrame(engine::Size(c.fw, c.fh));
    EXPECT_FLOAT_EQ(s.width, c.w) << c.fw << "x" << c.fh;
    EXPECT_FLOAT_EQ(s.height, c.h) << c.fw << "x" << c.fh;
}

INSTANTIATE_TEST_SUITE_P(Frames, DesignResolution,
                         ::testing::Values(ResolutionCase{1920, 1080, 1920, 1080},
                                           ResolutionCase{2560, 1080, 2560, 1080},
                                           ResolutionCase{2960, 1440, 2220, 1080},
                                           // computed height 1200 is cut to 1080
                                           ResolutionCase{1280, 800, 1920, 1080},
                                           // width 1440 raised to 1920, height 1440 cut to 1080
                                           ResolutionCase{1024, 768, 1920, 1080}));

}  // namespace
