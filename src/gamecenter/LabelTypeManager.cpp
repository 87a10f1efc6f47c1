/*
 * Turns a fixed table of text styles into font definitions that labels share. The constructor asks
 * for the edition once, takes the matching value set of each row, fills one GCFontDefinition per
 * preset and keeps it both as a child and in an array. preset then hands out those same objects,
 * which GCLabelImage::setDefinition reads to style a label. Presets are numbered from 1 while
 * table and array are indexed from 0, so the row order is the numbering: inserting or removing a
 * row in the middle renumbers those that follow.
 */
#include "gamecenter/LabelTypeManager.h"

#include "base/util/Edition.h"

namespace {

// The rows point at these paths, so changing one changes the font of each preset that names it, in
// both value sets: a row has a single font, text colour and shadow flag, and just size, outline
// and kerning can differ by edition.
const char* const kGB = "fonts/GodoB.ttf";
const char* const kGM = "fonts/GodoM.ttf";
const char* const kNR = "fonts/NanumBarunGothic.ttf";
const char* const kNRB = "fonts/NanumBarunGothicBold.ttf";

// Font, colour; size, outline colour, outline width (0: none), kerning (0: not set) for locale
// type 3, then the same for the other locale types; shadow.
const LabelTypeManager::Row kRows[LabelTypeManager::kPresetCount] = {
    {kGB, 0x4F3E1A, {48, 0xFFF1C5, 5, -9}, {48, 0xFFF1C5, 5, -5}, false},    // 1
    {kGB, 0x4F3E1A, {52, 0x000000, 0, 0}, {52, 0xFFF3C3, 5, -10}, false},    // 2
    {kGB, 0xFFD467, {70, 0x744024, 7, -13}, {70, 0x744024, 7, -10}, false},  // 3
    {kGB, 0xFFFFFF, {40, 0x572B00, 3, -6}, {40, 0x572B00, 3, 0}, false},     // 4
    {kGB, 0x4F3E1A, {43, 0xFFF3C3, 5, -3}, {43, 0xFFF3C3, 5, 0}, false},     // 5
    {kGB, 0x4F3E1A, {48, 0xFFF2D3, 5, -9}, {48, 0xFFF2D3, 5, 0}, false},     // 6
    {kNR, 0x47230B, {34, 0x000000, 0, -2}, {34, 0x000000, 0, 0}, false},     // 7
    {kGM, 0xA05733, {38, 0x000000, 0, -2}, {38, 0x000000, 0, -6}, false},    // 8
    {kGB, 0x4F3E1A, {60, 0xFFFFFF, 5, -10}, {60, 0xFFFFFF, 5, 0}, false},    // 9
    {kGB, 0xFFFFFF, {40, 0x96815F, 5, -8}, {40, 0x96815F, 5, 0}, false},     // 10
    {kGM, 0xA05733, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 11
    {kNR, 0x2B93C7, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 12
    {kNR, 0x12283D, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 13
    {kGB, 0x2D1B07, {48, 0x000000, 0, -2}, {48, 0x000000, 0, 0}, false},     // 14
    {kGB, 0x4F3E1A, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 15
    {kGB, 0xFFFFFF, {41, 0x572B00, 3, -6}, {41, 0x572B00, 3, 0}, false},     // 16
    {kGB, 0xFFFFFF, {41, 0x572B00, 3, -6}, {41, 0x572B00, 3, -8}, false},    // 17
    {kNRB, 0xFFFFFF, {36, 0x0A9A00, 5, -8}, {36, 0x0A9A00, 5, 0}, false},    // 18
    {kNRB, 0xFFFFFF, {36, 0x1B4CA2, 5, -8}, {36, 0x1B4CA2, 5, -8}, false},   // 19
    {kNRB, 0xFFFFFF, {36, 0xA43D13, 5, -8}, {36, 0xA43D13, 5, -8}, false},   // 20
    {kNRB, 0xFFFFFF, {36, 0x735100, 5, -8}, {36, 0x735100, 5, -8}, false},   // 21
    {kGB, 0xBCFFEB, {70, 0x093B55, 7, -13}, {70, 0x093B55, 7, -8}, false},   // 22
    {kNRB, 0x4F3E1A, {52, 0x000000, 0, -3}, {52, 0x000000, 0, 0}, false},    // 23
    {kNR, 0x4F3E1A, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},     // 24
    {kGB, 0xD9BF9A, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 25
    {kGB, 0x4F3E1A, {56, 0xFFFFFF, 5, -9}, {56, 0xFFFFFF, 5, -8}, false},    // 26
    {kNR, 0x4F3E1A, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 27
    {kGB, 0xBDE9EB, {46, 0x2B93C7, 5, -9}, {46, 0x2B93C7, 5, -8}, false},    // 28
    {kGM, 0x2B93C7, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 29
    {kGB, 0xFFF440, {42, 0x264900, 3, -6}, {42, 0x264900, 3, 0}, false},     // 30
    {kNRB, 0x4F3E1A, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},    // 31
    {kGB, 0x4F3E1A, {36, 0xFFFFFF, 3, -6}, {36, 0xFFFFFF, 3, 0}, false},     // 32
    {kNR, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 33
    {kNR, 0x2B93C7, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 34
    {kGB, 0xBDE9FF, {46, 0x006394, 5, -9}, {46, 0x006394, 5, 0}, false},     // 35
    {kGM, 0xFFFFFF, {46, 0x000000, 0, -3}, {46, 0x000000, 0, 0}, false},     // 36
    {kNR, 0x2B93C7, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 37
    {kNR, 0x96815F, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 38
    {kGB, 0xFFC58C, {70, 0x5E2D14, 7, -13}, {70, 0x5E2D14, 7, 0}, false},    // 39
    {kGB, 0x5F4339, {48, 0x000000, 0, 0}, {48, 0xFFEEB9, 5, 0}, false},      // 40
    {kGB, 0xC4871E, {40, 0x000000, 0, 0}, {40, 0xFFE29A, 3, 0}, false},      // 41
    {kGB, 0x5F4339, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 42
    {kNRB, 0x004567, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},    // 43
    {kGM, 0xA05733, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 44
    {kGM, 0xFFFFFF, {32, 0x000000, 0, -2}, {32, 0x000000, 0, 0}, false},     // 45
    {kNR, 0xC75F2B, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 46
    {kGM, 0xFFFFFF, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 47
    {kNRB, 0x4F3E1A, {40, 0x000000, 0, -2}, {40, 0x000000, 0, 0}, false},    // 48
    {kGB, 0xA05733, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 49
    {kGB, 0xFFFEFE, {28, 0xA14B1F, 3, -5}, {32, 0xA14B1F, 4, -10}, false},   // 50
    {kGB, 0xFFFFFF, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 51
    {kGB, 0x4F3E1A, {52, 0x000000, 0, -3}, {52, 0x000000, 0, 0}, false},     // 52
    {kGB, 0xFFFFFF, {31, 0x000000, 0, -2}, {31, 0x000000, 0, 0}, false},     // 53
    {kNRB, 0xFFFFFF, {35, 0x000000, 0, -2}, {35, 0x000000, 0, 0}, false},    // 54
    {kNRB, 0x664A40, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},    // 55
    {kNRB, 0x652200, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},    // 56
    {kGB, 0xA05733, {32, 0x000000, 0, -2}, {32, 0x000000, 0, -3}, false},    // 57
    {kGB, 0xFFFFFF, {25, 0x93024C, 3, -5}, {25, 0x93024C, 3, -3}, true},     // 58
    {kGB, 0xFFFFFF, {37, 0x000000, 0, -2}, {37, 0x000000, 0, -3}, true},     // 59
    {kGB, 0xFFFFFF, {35, 0x000000, 3, -6}, {35, 0x000000, 3, 0}, false},     // 60
    {kGB, 0xFFF9B7, {50, 0x702D00, 3, -7}, {50, 0x702D00, 3, 0}, false},     // 61
    {kGB, 0xFFFFE2, {33, 0x652F13, 5, -8}, {33, 0x652F13, 5, -8}, false},    // 62
    {kGB, 0xA05733, {24, 0x000000, 0, -1}, {24, 0x000000, 0, 0}, false},     // 63
    {kGB, 0xFFE8C7, {28, 0x000000, 0, -2}, {28, 0x000000, 0, 0}, false},     // 64
    {kGB, 0x3B1F15, {32, 0x000000, 0, -2}, {32, 0x000000, 0, 0}, false},     // 65
    {kGB, 0xCEFFF5, {70, 0x496E05, 7, -13}, {70, 0x496E05, 7, -10}, false},  // 66
    {kGB, 0xBCFFEB, {70, 0x155262, 7, -13}, {70, 0x155262, 7, -10}, false},  // 67
    {kGM, 0x29431F, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},     // 68
    {kGB, 0xFFC58C, {70, 0x6E0500, 7, -13}, {70, 0x6E0500, 7, -10}, false},  // 69
    {kGB, 0xA05733, {52, 0x000000, 0, -3}, {52, 0x000000, 0, 0}, false},     // 70
    {kNR, 0xFFFFFF, {35, 0x000000, 0, -2}, {35, 0x000000, 0, 0}, false},     // 71
    {kGB, 0xFFFFFF, {40, 0x000000, 0, -2}, {40, 0x000000, 0, 0}, false},     // 72
    {kGB, 0xFFFFFF, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 73
    {kGM, 0xA05733, {32, 0x000000, 0, -2}, {32, 0x000000, 0, 0}, false},     // 74
    {kGM, 0xFFFFFF, {46, 0x000000, 0, -3}, {46, 0x000000, 0, 0}, false},     // 75
    {kGM, 0xA05733, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 76
    {kNR, 0x664A40, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 77
    {kNR, 0x4F3E1A, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 78
    {kGB, 0xFFFFFF, {30, 0x2B3725, 5, -7}, {30, 0x2B3725, 5, -10}, false},   // 79
    {kGB, 0x8AFF00, {38, 0x2B3725, 5, -8}, {38, 0x2B3725, 5, -10}, false},   // 80
    {kGB, 0xFFFF00, {38, 0x2B3725, 5, -8}, {38, 0x2B3725, 5, -10}, false},   // 81
    {kGB, 0xFF0000, {38, 0x2B3725, 5, -8}, {38, 0x2B3725, 5, -10}, false},   // 82
    {kGB, 0xFBFFC0, {46, 0x2B3725, 5, -9}, {46, 0x2B3725, 5, -10}, false},   // 83
    {kGB, 0xFFFFFF, {53, 0x2B3725, 5, -9}, {53, 0x2B3725, 5, 0}, false},     // 84
    {kGB, 0x4F3E1A, {30, 0xFFF3C3, 3, -5}, {30, 0xFFF3C3, 3, 0}, false},     // 85
    {kGB, 0xFFFFFF, {40, 0x000000, 0, -2}, {40, 0x000000, 0, 0}, false},     // 86
    {kNRB, 0x00516F, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},    // 87
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -3}, {38, 0x000000, 0, 0}, false},     // 88
    {kGB, 0xFFFFFF, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 89
    {kGB, 0x664A40, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 90
    {kGB, 0x4F3E1A, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},     // 91
    {kGB, 0x4F3E1A, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 92
    {kNRB, 0x4F3E1A, {52, 0x000000, 0, -3}, {52, 0x000000, 0, 0}, false},    // 93
    {kGB, 0xFFF5FB, {70, 0xAA3C8F, 7, -13}, {70, 0xAA3C8F, 7, 0}, false},    // 94
    {kGB, 0x4F3E1A, {48, 0xFFFFFF, 3, -7}, {48, 0xFFFFFF, 3, -7}, false},    // 95
    {kGB, 0xFFFFFF, {75, 0x000000, 0, -5}, {75, 0x000000, 0, 0}, false},     // 96
    {kGB, 0xFFFFFF, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 97
    {kGB, 0x4F3E1A, {32, 0x000000, 0, -2}, {32, 0x000000, 0, 0}, false},     // 98
    {kGB, 0xFFFFFF, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},     // 99
    {kNR, 0x4F3E1A, {42, 0xFFFFFF, 3, -6}, {42, 0xFFFFFF, 3, 0}, false},     // 100
    {kNR, 0xFFFFFF, {56, 0x000000, 0, -3}, {56, 0x000000, 0, 0}, false},     // 101
    {kGM, 0xFFFFFF, {31, 0x000000, 0, -2}, {31, 0x000000, 0, 0}, false},     // 102
    {kGM, 0xFFFFFF, {31, 0x000000, 0, -2}, {31, 0x000000, 0, 0}, false},     // 103
    {kNR, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 104
    {kGB, 0xFFFFFF, {55, 0x000000, 5, -9}, {55, 0x000000, 5, -10}, false},   // 105
    {kGB, 0xFFF7D7, {50, 0x000000, 0, -3}, {50, 0x000000, 0, 0}, false},     // 106
    {kGB, 0xF0385B, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 107
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 108
    {kGB, 0x4F3E1A, {55, 0x000000, 0, -3}, {55, 0x000000, 0, 0}, false},     // 109
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 110
    {kGB, 0xFFFFFF, {38, 0xE89245, 4, -7}, {38, 0xE89245, 4, 0}, false},     // 111
    {kNR, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 112
    {kGB, 0xFFFFFF, {55, 0x000000, 5, -9}, {55, 0x000000, 5, -10}, false},   // 113
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 114
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 115
    {kGB, 0x000000, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 116
    {kGB, 0xFFFFFF, {30, 0x000000, 3, -5}, {30, 0x000000, 3, 0}, false},     // 117
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 118
    {kGB, 0x000000, {38, 0xFFFFFF, 4, -7}, {38, 0xFFFFFF, 4, -8}, false},    // 119
    {kGB, 0xB725D6, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 120
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 121
    {kGB, 0x4F3E1A, {50, 0x000000, 0, -3}, {50, 0x000000, 0, 0}, false},     // 122
    {kGB, 0x4F3E1A, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 123
    {kGB, 0xFFFFFF, {32, 0x000000, 0, -2}, {32, 0x000000, 0, 0}, false},     // 124
    {kGB, 0x4F3E1A, {40, 0x000000, 0, -2}, {40, 0x000000, 0, 0}, false},     // 125
    {kGB, 0x4F3E1A, {40, 0x000000, 0, -2}, {40, 0x000000, 0, 0}, false},     // 126
    {kGB, 0x381F1E, {70, 0xFFFFFF, 7, -13}, {70, 0xFFFFFF, 7, 0}, false},    // 127
    {kGB, 0x4F3E1A, {50, 0x000000, 0, -3}, {50, 0x000000, 0, 0}, false},     // 128
    {kGB, 0x4F3E1A, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 129
    {kGB, 0x664A40, {42, 0x000000, 0, -3}, {42, 0x000000, 0, 0}, false},     // 130
    {kGB, 0x4F3E1A, {38, 0x000000, 0, -2}, {38, 0x000000, 0, 0}, false},     // 131
    {kGB, 0x004567, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 132
    {kGB, 0xFFFFFF, {36, 0x000000, 0, -2}, {36, 0x000000, 0, 0}, false},     // 133
    {kGB, 0x4F3E1A, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 134
    {kGB, 0x4F3E1A, {48, 0x000000, 0, -3}, {48, 0x000000, 0, 0}, false},     // 135
    {kGB, 0xFF571D, {30, 0x000000, 0, -2}, {30, 0x000000, 0, 0}, false},     // 136
};

// Splits a 0xRRGGBB number into its bytes. 0x4F3E1A gives red 0x4F = 79, green 0x3E = 62 and blue
// 0x1A = 26; bits above the low 24 are dropped by the masks, so an alpha put there would be lost.
engine::Color3B rgb3(unsigned v) {
    return engine::Color3B((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

}  // namespace

// n must lie between 1 and kPresetCount; nothing is checked here, unlike in preset. Preset 1 is
// kRows[0] and preset 136 is kRows[135].
const LabelTypeManager::Row& LabelTypeManager::row(int n) {
    return kRows[n - 1];
}

// Builds the presets once. Their values are fixed by the edition in force at this moment; a later
// change of edition would not reach definitions already built. The rows themselves stay unchanged
// and can still be read through row.
LabelTypeManager::LabelTypeManager() {
    const bool global = edition::is(edition::Global);
    // n is the preset number, hence the start at 1 and the inclusive end; row and the array slot
    // each subtract 1. Raising kPresetCount without adding a row leaves a zeroed last row whose
    // null font cannot be assigned to a string.
    for (int n = 1; n <= kPresetCount; ++n) {
        const Row& r = row(n);
        // One choice covers size, outline and kerning together, so values of the two sets never
        // mix. Preset 50 becomes size 28, outline 3, kerning -5 for the global edition and size
        // 32, outline 4, kerning -10 for the rest.
        const Values& v = global ? r.global : r.others;
        // Each preset needs a definition of its own, and fields not assigned below keep what
        // create gave them.
        GCFontDefinition* d = GCFontDefinition::create();
        d->fontName = r.font;
        // Table sizes run from 24 (preset 63) to 75 (preset 96), above the 9 point floor of the
        // fit, so a label has room to shrink. Being whole numbers they also pass setFontSize's
        // truncation unchanged.
        d->fontSize = v.size;
        d->fontColor = rgb3(r.rgb);
        // The width decides, not the colour: black with width 0 means no outline in preset 7,
        // while preset 60 has a real black outline of width 3. Preset 2 has none in the global
        // edition and one of width 5 elsewhere.
        if (v.outlineWidth > 0) {
            const engine::Color3B o = rgb3(v.outlineRgb);
            // The table has no alpha, so the outline is made fully opaque. Preset 1's 0xFFF1C5
            // becomes (255, 241, 197, 255).
            d->outlineColor = engine::Color4B(o.r, o.g, o.b, 255);
            // Has to be above 0 for setDefinition to enable the outline; enableOutline cuts it to
            // an integer, which loses nothing for table widths.
            d->outlineWidth = static_cast<float>(v.outlineWidth);
        }
        // Set for presets 58 and 59. The shadow has no values per edition: both sets share the
        // look below.
        if (r.shadow) {
            d->shadowEnabled = true;
            d->shadowBlur = 0;
            d->shadowOffset = engine::Size(4, -4);
            // Black at alpha 64 of 255, about a quarter opaque.
            d->shadowColor = engine::Color4B(0, 0, 0, 64);
        }
        // 0 keeps the definition's own default instead of overwriting it. Negative values pull the
        // letters together: preset 1 uses -9 for the global edition and -5 for the others, so the
        // same text is narrower in the global one before any fit.
        if (v.kerning != 0) d->additionalKerning = static_cast<float>(v.kerning);
        // Being a child is what keeps the definition alive; the array below holds a plain pointer
        // and owns nothing.
        addChild(d);
        // Filled for each n from 1 to 136, so no slot is left unassigned once the constructor is
        // done.
        _presets[static_cast<size_t>(n - 1)] = d;
    }
}

GCFontDefinition* LabelTypeManager::preset(int n) const {
    // Rejects 0, negatives and 137 upward before the subtraction, so the cast to an unsigned index
    // below never sees a negative number. Callers have to test for null before use, as
    // GCLabelImage::setDefinition does not.
    if (n < 1 || n > kPresetCount) return nullptr;
    // The same object each time: a change made to it shows in labels styled later, while those
    // already styled through setDefinition keep the values they were given.
    return _presets[static_cast<size_t>(n - 1)];
}
