// The payload encoding: lengths and pads, the decoder's malformed groups, and agreement with
// OpenSSL's Base64 (each symbol mapped to this alphabet) over random inputs.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "network/Base64P.h"

namespace {

std::string encode(const std::string& bytes) {
    char* out = nullptr;
    const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &out);
    if (n < 0) {
        EXPECT_EQ(out, nullptr);
        return "<-1>";
    }
    std::string text(out);
    EXPECT_EQ(static_cast<size_t>(n), text.size());
    delete[] out;
    return text;
}

// Bytes written and the bytes; the buffer is guarded past three quarters of the text.
std::pair<int, std::string> decode(const std::string& text) {
    const size_t room = text.size() * 3 / 4;
    std::vector<unsigned char> buffer(room + 16, 0xAB);
    const int n = Base64P::Decode(text.c_str(), buffer.data());
    for (size_t i = room; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xAB) << "wrote past 3/4 of \"" << text << "\"";
    return {n, n < 0 ? std::string() : std::string(buffer.begin(), buffer.begin() + n)};
}

std::string openssl(const std::string& bytes) {
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    std::string text(out.begin(), out.begin() + n);
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

TEST(Base64PTest, EncodesEachLengthWithItsPads) {
    struct Case {
        std::string in;
        const char* out;
    } cases[] = {
        {"", "<-1>"},           {"f", "Zg=="},        {"fo", "Zm8="},           {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8="}, {"\xff\xff\xff", "____"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode(c.in), c.out) << "input length " << c.in.size();
    char* out = reinterpret_cast<char*>(1);
    EXPECT_EQ(Base64P::Encode(reinterpret_cast<const unsigned char*>("x"), -3, &out), -1);
    EXPECT_EQ(out, nullptr);
}

TEST(Base64PTest, DecodesGroupsAndRefusesMalformedOnes) {
    struct Case {
        const char* in;
        int n;
        std::string out;
    } cases[] = {
        {"Zg==", 1, "f"},          {"Zm8=", 2, "fo"},    {"Zm9v", 3, "foo"},
        {"Zm9vYmFy", 6, "foobar"}, {"", 0, ""},          {"Zg=A", -1, ""},  // a pad then a symbol
        {"Zm9v\nZm9v", 3, "foo"},                     // a line feed first in a group ends the text quietly
        {"\nZm9v", 0, ""},         {"Z*9v", -1, ""},  // a bad second symbol
        {"Zm*v", -1, ""},                             // a bad third symbol
        {"Zm9*", -1, ""},                             // a bad fourth symbol
        {"Zm9vZm", -1, ""},                           // a cut group
        {"Zm9vZ", -1, ""},         {"Zg==Zm9v", 1, "f"},  // nothing is read after a pad
        {"-_8=", 2, "\xfb\xff"},   {"+/8=", 0, ""},  // the standard alphabet's symbols are outside this one
    };
    for (const auto& c : cases) {
        auto [n, bytes] = decode(c.in);
        EXPECT_EQ(n, c.n) << "\"" << c.in << "\"";
        if (n >= 0) {
            EXPECT_EQ(bytes, c.out) << "\"" << c.in << "\"";
        }
    }
}

TEST(Base64PTest, AgreesWithOpenSslOnRandomInputsAndRoundTrips) {
    std::mt19937 rng(15);
    std::vector<size_t> lengths;
    for (size_t n = 1; n <= 300; ++n) lengths.push_back(n);
    lengths.push_back(64 * 1024);
    for (size_t n : lengths) {
        std::string bytes(n, '\0');
        for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
        const std::string text = encode(bytes);
        ASSERT_EQ(text, openssl(bytes)) << "length " << n;
        auto [written, back] = decode(text);
        ASSERT_EQ(written, static_cast<int>(n));
        ASSERT_EQ(back, bytes) << "length " << n;
    }
}

}  // namespace
