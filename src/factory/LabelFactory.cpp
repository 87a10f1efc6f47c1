/*
 * Builds labels by two routes. One looks the style number up in DataDB and takes font, size,
 * colour, outline and kerning from that row; the other picks a row of a fixed table in the code.
 * Only the second goes on through createWithNormal or createWithOutline, where outline width and
 * kerning are worked out from the font size. On both routes a label that cannot be created comes
 * back as null.
 */
#include "factory/LabelFactory.h"

#include <iterator>

#include "db/DataDB.h"
#include "engine/Log.h"
#include "engine/text/Label.h"

using namespace engine;

const char* const LabelFactory::kOldFontFile = "fonts/GodoB.ttf";

namespace {
constexpr float kFallbackSize = 24;
constexpr Color3B kBrown(132, 68, 0);
constexpr Color3B kWhite(255, 255, 255);
constexpr Color4B kBlack(0, 0, 0, 255);
// Fills the outline field of rows without an outline; createOld does not read it there.
constexpr Color4B kNone(0, 0, 0, 0);

// Rows are found by their style number, not by their index, and the first match wins, so each
// number must stand here once.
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
// Checks the number of rows, not the style numbers in them; a new row needs a new count here.
static_assert(std::size(kOldStyles) == 14, "the older screens use styles 100 to 113");
}  // namespace

const LabelFactory::OldStyle* LabelFactory::findOldStyle(int style) {
    for (const auto& row : kOldStyles) {
        if (row.style == style) return &row;
    }
    return nullptr;
}

Label* LabelFactory::create(int style, const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                            TextVAlignment vAlign) {
    TextStyleData* data = DataDB::getInstance()->getTextStyleData(style);
    // Without a row there is no colour, outline or kerning to apply, so the label keeps the
    // engine's defaults at size 24.
    if (!data) return Label::createWithTTF(text, kOldFontFile, kFallbackSize, dimensions, hAlign, vAlign);
    Label* label = Label::createWithTTF(text, data->getFontFullPath(),
                                        static_cast<float>(data->getFontSize()), dimensions, hAlign, vAlign);
    if (!label) return nullptr;
    label->setTextColor(data->getFontColor());
    // The outline width comes from the row as stored; the size / 8 rule is for the fixed styles.
    if (data->getIsOutline()) label->enableOutline(data->getOutlineColor(), data->getOutlineSize());
    label->setAdditionalKerning(static_cast<float>(data->getFontKerning()));
    return label;
}

Label* LabelFactory::createOld(int style, const std::string& text) {
    const OldStyle* row = findOldStyle(style);
    if (!row) {
        GAME_ASSERT(false, "no old label style with this number");
        return nullptr;
    }
    if (row->outlined) return createWithOutline(text, kOldFontFile, row->size, row->color, row->outline);
    return createWithNormal(text, kOldFontFile, row->size, row->color);
}

Label* LabelFactory::createWithNormal(const std::string& text, const std::string& fontFile, float size,
                                      const Color3B& color) {
    Label* label =
        Label::createWithTTF(text, fontFile, size, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (label) label->setColor(color);
    return label;
}

Label* LabelFactory::createWithOutline(const std::string& text, const std::string& fontFile, float size,
                                       const Color3B& color, const Color4B& outline) {
    Label* label = createWithNormal(text, fontFile, size, color);
    if (!label) return nullptr;
    // Both values are cut to whole numbers: size 79 gives width 9 (from 9.875) and kerning -15
    // (from -15.8).
    label->enableOutline(outline, outlineWidthFor(size));
    label->setAdditionalKerning(kerningFor(size));
    return label;
}
