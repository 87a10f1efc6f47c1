/*
 * Converts bytes to four-symbol groups and back with two tables built at compile time from the
 * alphabet: symbol pairs for encoding, symbol values for decoding. Both directions work group by
 * group, and padding occurs only in the last group, after which decoding stops. The tables are
 * constant, so calls share no changing state.
 */
#include "network/Base64P.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

// Symbol to value; -1 for every byte outside the alphabet (the pad included).
constexpr std::array<signed char, 256> makeValues() {
    std::array<signed char, 256> v{};
    for (auto& x : v) x = -1;
    for (int i = 0; i < 64; ++i)
        v[static_cast<unsigned char>(base64p::kAlphabet[i])] = static_cast<signed char>(i);
    return v;
}
constexpr std::array<signed char, 256> kValues = makeValues();

// Every 12-bit value as its two symbols, so a group is written with two lookups.
struct Pairs {
    char v[4096][2];
};
constexpr Pairs makePairs() {
    Pairs p{};
    // The upper six bits pick the first symbol, the lower six the second: 1238 is 19 * 64 + 22, so
    // its entry is "TW".
    for (int i = 0; i < 4096; ++i) {
        p.v[i][0] = base64p::kAlphabet[i >> 6];
        p.v[i][1] = base64p::kAlphabet[i & 63];
    }
    return p;
}
constexpr Pairs kPairs = makePairs();

inline int valueOf(char c) {
    return kValues[static_cast<unsigned char>(c)];
}

}  // namespace

int Base64P::Encode(const unsigned char* bytes, int length, char** out) {
    if (out) *out = nullptr;
    if (length <= 0 || !bytes || !out) return -1;
    const long groups = (static_cast<long>(length) + 2) / 3;
    // The division rounds down and the added 4 covers a padded last group: 4 bytes get 5 + 4 + 1 =
    // 10 chars, where 8 symbols and the terminator need 9.
    char* text = new char[4 * static_cast<size_t>(length) / 3 + 4 + 1];
    char* p = text;
    const char* a = base64p::kAlphabet;
    int i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned g =
            (unsigned(bytes[i]) << 16) | (unsigned(bytes[i + 1]) << 8) | unsigned(bytes[i + 2]);
        std::memcpy(p, kPairs.v[g >> 12], 2);
        std::memcpy(p + 2, kPairs.v[g & 4095], 2);
        p += 4;
    }
    // One byte left over gives two symbols and two pads, so 0x4D becomes "TQ=="; two bytes give
    // three symbols and one pad.
    const int rest = length - i;
    if (rest > 0) {
        unsigned g = unsigned(bytes[i]) << 16;
        if (rest == 2) g |= unsigned(bytes[i + 1]) << 8;
        p[0] = a[g >> 18];
        p[1] = a[(g >> 12) & 63];
        p[2] = rest == 2 ? a[(g >> 6) & 63] : base64p::kPad;
        p[3] = base64p::kPad;
        p += 4;
    }
    *p = '\0';
    *out = text;
    return static_cast<int>(groups * 4);
}

int Base64P::Decode(const char* text, unsigned char* buffer) {
    if (!text || !buffer) return -1;
    int written = 0;
    int pads = 0;
    const char* p = text;
    while (*p && pads == 0) {
        const int v0 = valueOf(p[0]);
        if (v0 < 0) break;
        const int v1 = valueOf(p[1]);  // p[1] is the terminator at worst
        if (v1 < 0) return -1;
        int v2 = 0;
        if (p[2] == base64p::kPad) {
            ++pads;
        } else {
            // The terminator has value -1, so a text that ends here fails before p[3] is read.
            v2 = valueOf(p[2]);
            if (v2 < 0) return -1;
        }
        int v3 = 0;
        if (p[2] != '\0' && p[3] == base64p::kPad) {
            ++pads;
        } else {
            // A pad in third place must be followed by one in fourth.
            if (pads > 0) return -1;
            v3 = p[2] == '\0' ? -1 : valueOf(p[3]);
            if (v3 < 0) return -1;
        }
        const unsigned g = (unsigned(v0) << 18) | (unsigned(v1) << 12) | (unsigned(v2) << 6) | unsigned(v3);
        buffer[written++] = static_cast<unsigned char>(g >> 16);
        if (pads <= 1) buffer[written++] = static_cast<unsigned char>((g >> 8) & 0xff);
        if (pads == 0) buffer[written++] = static_cast<unsigned char>(g & 0xff);
        p += 4;
    }
    return written;
}
