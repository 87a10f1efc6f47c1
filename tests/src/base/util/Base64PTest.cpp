// The shared payload codec over its three tables.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/util/Base64P.h"
#include "network/Base64P.h"

namespace {

// Encodes and returns the text, freeing the array that encode allocates with new[]. A negative
// result allocates nothing, so it returns early with the number as text, such as "<-1>", which
// then shows up in the caller's comparison.
std::string encodeWith(const base64p::Alphabet& a, const std::string& bytes) {
    char* out = nullptr;
    const int n = base64p::encode(a, bytes.data(), static_cast<int>(bytes.size()), &out);
    if (n < 0) return "<" + std::to_string(n) + ">";
    std::string text(out, static_cast<size_t>(n));
    EXPECT_EQ(std::strlen(out), static_cast<size_t>(n));  // NUL-terminated
    delete[] out;
    return text;
}

// Decoded bytes, or "<-1>".
std::string decodeWith(const base64p::Alphabet& a, const std::string& text) {
    // Four characters give at most three bytes, so this has room to spare, also for an empty text
    // or one that ends inside a group.
    std::vector<unsigned char> buf(text.size() + 3);
    const int n = base64p::decode(a, text.c_str(), buf.data());
    if (n < 0) return "<" + std::to_string(n) + ">";
    return std::string(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(n));
}

// Each table is 65 characters long: 64 digits whose position is their value, then '=' at position
// 64. The set has 65 members only if no character repeats, the pad sign included.
TEST(Base64P, TablesAreSixtyFourDistinctDigitsAndThePadSign) {
    for (const char* table : {base64p::kOwnTable, base64p::kStandardTable, base64p::kPhotoTable}) {
        ASSERT_EQ(std::strlen(table), 65u);
        EXPECT_EQ(table[64], '=');
        EXPECT_EQ(std::set<char>(table, table + 65).size(), 65u) << table;
    }
    EXPECT_NE(std::string(base64p::kOwnTable), base64p::kStandardTable);
    // The reverse lookup gives each character's position; foreign characters -1.
    const base64p::Alphabet& own = base64p::own();
    for (int i = 0; i < 65; ++i) EXPECT_EQ(own.indexOf(base64p::kOwnTable[i]), i);
    // The terminator after the pad sign must not count as a position, or the end of a text would
    // look like a digit.
    EXPECT_EQ(own.indexOf('\0'), -1);
    EXPECT_EQ(own.indexOf('*'), -1);
    EXPECT_EQ(base64p::photo().indexOf('('), 62);
    EXPECT_EQ(base64p::photo().indexOf('+'), -1);
}

TEST(Base64P, EncodingLengthsAndPadding) {
    const base64p::Alphabet& s = base64p::standard();
    // A marker address, compared but never dereferenced, that shows whether encode wrote to the
    // pointer.
    char* untouched = reinterpret_cast<char*>(0x1);
    EXPECT_EQ(base64p::encode(s, "x", 0, &untouched), -1);
    EXPECT_EQ(base64p::encode(s, "x", -3, &untouched), -1);
    EXPECT_EQ(untouched, reinterpret_cast<char*>(0x1));  // nothing allocated, pointer left
    struct Case {
        std::string in, out;
    } cases[] = {{"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
    for (const Case& c : cases) EXPECT_EQ(encodeWith(s, c.in), c.out) << c.in;
    // The bits of FB FF split into 62, 63 and 60, with two zero bits filling the last. Position 60
    // is '8' in both tables, while 62 and 63 are '(' and ')' here and '+' and '/' in the standard
    // one.
    EXPECT_EQ(encodeWith(base64p::photo(), "\xFB\xFF"), "()8=");
    EXPECT_EQ(encodeWith(s, "\xFB\xFF"), "+/8=");
}

TEST(Base64P, TheStandardTableMatchesOpenSsl) {
    // A fixed seed gives the same bytes on each run. Lengths grow by 7, which leaves 1 over a
    // multiple of 3, so they cycle through no, one and two pad signs.
    std::mt19937 rng(7);
    for (int len = 1; len < 200; len += 7) {
        std::string bytes(static_cast<size_t>(len), '\0');
        for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
        // Four characters for each started group of three bytes, plus the NUL that OpenSSL writes:
        // 8 bytes need 12 + 1. The returned n leaves the NUL out.
        std::vector<unsigned char> ref(4 * ((bytes.size() + 2) / 3) + 1);
        const int n = EVP_EncodeBlock(ref.data(), reinterpret_cast<const unsigned char*>(bytes.data()), len);
        const std::string expected(reinterpret_cast<const char*>(ref.data()), static_cast<size_t>(n));
        EXPECT_EQ(encodeWith(base64p::standard(), bytes), expected) << len;
        EXPECT_EQ(decodeWith(base64p::standard(), expected), bytes) << len;
        // The own table round-trips the same bytes.
        EXPECT_EQ(decodeWith(base64p::own(), encodeWith(base64p::own(), bytes)), bytes) << len;
    }
}

// Texts are read in groups of four, and the place of an odd character decides the outcome: at the
// first place it ends decoding normally, later in the group it is an error. An error also discards
// the groups already decoded, so "Zm9vZ" gives -1 and not "foo".
TEST(Base64P, DecodingRules) {
    const base64p::Alphabet& s = base64p::standard();
    struct Case {
        const char* text;
        std::string out;
    } cases[] = {
        {"", ""},
        {"Zm9v", "foo"},
        {"Zg==Zm9v", "f"},  // ends after the first group with a pad sign
        {"Zm8=Zm9v", "fo"},
        {"Zm9vZ", "<-1>"},    // NUL at the second place
        {"Zm9vZm", "<-1>"},   // NUL at the third place
        {"Zm9vZm9", "<-1>"},  // NUL at the fourth place
        {"Zm9v*m9v", "foo"},  // a foreign first character only ends decoding
        {"Z*9v", "<-1>"},
        {"Zm*v", "<-1>"},
        {"Zm9*", "<-1>"},
        {"Zg=v", "<-1>"},  // a digit after a pad sign
    };
    for (const Case& c : cases) EXPECT_EQ(decodeWith(s, c.text), c.out) << c.text;
}

// The game transport's fast codec and the shared one over the own table give the same texts, and
// each decodes the other's.
TEST(Base64P, TheGameTransportCodecMatchesTheOwnTable) {
    std::mt19937 rng(7);
    for (int length = 1; length <= 300; ++length) {
        std::string bytes(static_cast<size_t>(length), '\0');
        for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
        char* fast = nullptr;
        const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(bytes.data()), length, &fast);
        // Stops the test here, because n is used as a size below and a negative one would turn
        // into a huge value.
        ASSERT_GT(n, 0);
        EXPECT_EQ(std::string(fast, static_cast<size_t>(n)), encodeWith(base64p::own(), bytes)) << length;
        std::vector<unsigned char> buf(static_cast<size_t>(n));
        const int back = Base64P::Decode(fast, buf.data());
        // A failed decode counts as zero bytes; since length starts at 1, that still differs from
        // the input and is reported.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(back > 0 ? back : 0)),
                  bytes);
        // The two encoders' texts were just compared, so decoding this one also covers the shared
        // codec's own.
        EXPECT_EQ(decodeWith(base64p::own(), std::string(fast, static_cast<size_t>(n))), bytes);
        delete[] fast;
    }
}

}  // namespace
