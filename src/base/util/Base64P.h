// The payload codec of the game's and the framework's servers: Base64 over a table of 64 digit
// characters followed by the pad sign "=". The servers' own table, the standard table and the
// picture-upload table run through the same encoder and decoder.
#pragma once

#include <cstdint>

namespace base64p {

// One table: 64 digits in value order, then "=", NUL-terminated; with its reverse lookup.
class Alphabet {
public:
    explicit Alphabet(const char* table);
    const char* table() const { return _table; }
    // Position of c in the table (the pad sign included, at 64), or -1.
    int indexOf(char c) const { return _index[static_cast<unsigned char>(c)]; }

private:
    const char* _table;
    int8_t _index[256];
};

// The servers' own table: letters, digits, "-" and "_" ("+" would read as a space in a form
// decoder), then the pad sign. One constant for the game's and the framework's transports.
inline constexpr char kOwnTable[66] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=";
// Its 64 digits in value order, and the pad.
inline constexpr const char* kAlphabet = kOwnTable;
inline constexpr char kPad = kOwnTable[64];
// RFC 4648.
extern const char kStandardTable[66];
// The standard table with "(" for "+" and ")" for "/".
extern const char kPhotoTable[66];

const Alphabet& own();
const Alphabet& standard();
const Alphabet& photo();

// Encodes length bytes into a new text in *out (freed by the caller with delete[]); returns its
// length, 4 x ceil(length / 3). length 0 or less: -1, nothing allocated, *out untouched.
int encode(const Alphabet& alphabet, const void* bytes, int length, char** out);

// Decodes groups of four characters until a NUL, a character outside the table at the first place
// of a group, or the end of a group holding a pad sign. Returns the bytes written (no NUL added),
// or -1 for a character outside the table at the second to fourth place or a digit after a pad.
int decode(const Alphabet& alphabet, const char* text, unsigned char* out);

}  // namespace base64p
