#include "factory/LabelFactory.h"

#include <iterator>

using engine::Color3B;
using engine::Color4B;

const char* const LabelFactory::kOldFontFile = "fonts/GodoB.ttf";

namespace {
constexpr Color3B kBrown(132, 68, 0);
constexpr Color3B kWhite(255, 255, 255);
constexpr Color4B kBlack(0, 0, 0, 255);
constexpr Color4B kNone(0, 0, 0, 0);

const LabelFactory::OldStyle kOldStyles[] = {
    {100, false, 36, kBrown, kNone},
    {101, true, 28, kWhite, kBlack},
    {102, true, 24, kWhite, kBlack},
    {103, false, 38, kBrown, kNone},
    {104, false, 36, kBrown, kNone},
    {105, false, 40, kBrown, kNone},
    {106, true, 79, Color3B(255, 212, 103), Color4B(108, 57, 29, 255)},
    {107, true, 41, Color3B(255, 212, 103), Color4B(108, 57, 29, 255)},
    {108, true, 65, Color3B(255, 197, 140), Color4B(100, 49, 22, 255)},
    {109, false, 37, Color3B(255, 232, 200), kNone},
    {110, true, 65, kWhite, kBlack},
    {111, false, 35, kBrown, kNone},
    {112, true, 65, kWhite, kBlack},
    {113, false, 35, kBrown, kNone},
};
static_assert(std::size(kOldStyles) == 14, "the older screens use styles 100 to 113");
}  // namespace

const LabelFactory::OldStyle* LabelFactory::findOldStyle(int style) {
    for (const auto& row : kOldStyles) {
        if (row.style == style) return &row;
    }
    return nullptr;
}
