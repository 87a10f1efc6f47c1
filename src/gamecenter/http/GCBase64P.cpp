/*
 * Binds the static calls to three Base64 tables by passing the chosen table to one shared encoder
 * and decoder. Text has to be decoded with the table that encoded it. The photo table has an
 * encoder here but no decoder, and the two index calls search a single table.
 */
#include "gamecenter/http/GCBase64P.h"

#include "base/util/Base64P.h"

int GCBase64P::base64_encode(const void* bytes, int length, char** out) {
    return base64p::encode(base64p::own(), bytes, length, out);
}
int GCBase64P::base64_decode(const char* text, unsigned char* out) {
    return base64p::decode(base64p::own(), text, out);
}
int GCBase64P::base64_encode_default(const void* bytes, int length, char** out) {
    return base64p::encode(base64p::standard(), bytes, length, out);
}
int GCBase64P::base64_decode_default(const char* text, unsigned char* out) {
    return base64p::decode(base64p::standard(), text, out);
}
int GCBase64P::base64_encode_photo(const void* bytes, int length, char** out) {
    return base64p::encode(base64p::photo(), bytes, length, out);
}
int GCBase64P::indexOfGCBase64PChar(char c) {
    return base64p::own().indexOf(c);
}
int GCBase64P::indexOfStdBase64Char(char c) {
    return base64p::standard().indexOf(c);
}
