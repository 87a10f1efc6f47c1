// The framework's Base64 codecs: the servers' own table (shared with the game transport), the
// standard table and the picture-upload table.
#pragma once

class GCBase64P {
public:
    static int base64_encode(const void* bytes, int length, char** out);
    static int base64_decode(const char* text, unsigned char* out);
    static int base64_encode_default(const void* bytes, int length, char** out);
    static int base64_decode_default(const char* text, unsigned char* out);
    static int base64_encode_photo(const void* bytes, int length, char** out);

    // Position of c in the own or the standard table (pad sign included), or -1.
    static int indexOfGCBase64PChar(char c);
    static int indexOfStdBase64Char(char c);
};
