// The payload encoding of the game-server exchange: Base64 over the letters, the digits, "-" and
// "_" ("+" would read as a space in a form decoder), with "=" as the pad and no line breaks.
#pragma once

namespace base64p {
// The 64 symbols in value order; the framework's copy of the encoder uses the same table.
inline constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
inline constexpr char kPad = '=';
}  // namespace base64p

class Base64P {
public:
    // A zero-terminated text in a new buffer (*out, released by the caller with delete[]); returns
    // its length (a multiple of 4), or -1 for a length of 0 or less (nothing allocated, *out null).
    static int Encode(const unsigned char* bytes, int length, char** out);
    // Decodes into buffer, which holds at least three quarters of the text's length; returns the
    // bytes written, or -1 for a malformed group. A group whose first symbol is outside the
    // alphabet ends the text quietly. No terminator is written.
    static int Decode(const char* text, unsigned char* buffer);
};
