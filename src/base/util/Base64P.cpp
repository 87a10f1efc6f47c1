/*
 * Turns bytes into four-character text groups and back, with the digit table passed in as an
 * Alphabet. Each Alphabet pairs its table with a reverse index, so encoding reads the table by
 * value and decoding looks characters up without a search. The three shared alphabets are built on
 * first use and then kept.
 */
#include "base/util/Base64P.h"

#include <cstddef>

namespace base64p {

const char kStandardTable[66] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
const char kPhotoTable[66] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()=";

// Keeps the pointer, not a copy, so the table must outlive the Alphabet.
Alphabet::Alphabet(const char* table) : _table(table) {
    for (int8_t& i : _index) i = -1;
    // Searched from the start: the first position of a character wins.
    for (int pos = 64; pos >= 0; --pos)
        _index[static_cast<unsigned char>(table[pos])] = static_cast<int8_t>(pos);
}

const Alphabet& own() {
    static const Alphabet a(kOwnTable);
    return a;
}
const Alphabet& standard() {
    static const Alphabet a(kStandardTable);
    return a;
}
const Alphabet& photo() {
    static const Alphabet a(kPhotoTable);
    return a;
}

int encode(const Alphabet& alphabet, const void* bytes, int length, char** out) {
    if (length <= 0) return -1;
    const char* table = alphabet.table();
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    // Room for the last partial group and the NUL: 4 bytes give 5 + 4 = 9, exactly 8 characters
    // and the NUL.
    char* text = new char[static_cast<size_t>(length) * 4 / 3 + 4];
    int n = 0;
    for (int i = 0; i < length; i += 3) {
        const int left = length - i;
        // Bytes past the end count as zero: the single byte 0x4D gives values 19 and 16, "TQ==" in
        // the standard table.
        const uint32_t v = (uint32_t(in[i]) << 16) | (left > 1 ? uint32_t(in[i + 1]) << 8 : 0) |
                           (left > 2 ? uint32_t(in[i + 2]) : 0);
        text[n++] = table[(v >> 18) & 63];
        text[n++] = table[(v >> 12) & 63];
        text[n++] = left > 1 ? table[(v >> 6) & 63] : '=';
        text[n++] = left > 2 ? table[v & 63] : '=';
    }
    text[n] = '\0';
    *out = text;
    return n;
}

int decode(const Alphabet& alphabet, const char* text, unsigned char* out) {
    int written = 0;
    int pads = 0;
    // The pad sign is in the table (value 64): at the first two places of a group it is read as
    // a digit, as the table search gives it.
    const char* p = text;
    while (*p && pads == 0) {
        const int a = alphabet.indexOf(p[0]);
        if (a < 0) break;
        const int b = alphabet.indexOf(p[1]);
        // A NUL has index -1, so a cut-off group fails here or below before anything past the
        // terminator is read.
        if (b < 0) return -1;
        int c = 0, d = 0;
        if (p[2] == '=') {
            ++pads;
        } else {
            c = alphabet.indexOf(p[2]);
            if (c < 0) return -1;
        }
        if (p[3] == '=') {
            ++pads;
        } else {
            if (pads) return -1;
            d = alphabet.indexOf(p[3]);
            if (d < 0) return -1;
        }
        const uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        out[written++] = static_cast<unsigned char>(v >> 16);
        // Each pad drops one byte: "TQ==" yields only 0x4D. The caller's buffer needs up to three
        // bytes per group.
        if (pads < 2) out[written++] = static_cast<unsigned char>(v >> 8);
        if (pads < 1) out[written++] = static_cast<unsigned char>(v);
        p += 4;
    }
    return written;
}

}  // namespace base64p
