// One reader for the framework's reply records: each record lists its fields once (key, member,
// conversion, absent rule) and `jsonrecord::read` fills the record from one JSON object.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace jsonrecord {

// What a field holds when the object has no member of its key.
enum class Absent { Default, One, Unchanged };

template <class R>
struct Field {
    const char* key;
    std::string R::*text;
    int R::*int32;  // leading decimal digits, clamped to 32 bits
    int64_t R::*int64;
    bool R::*flag;  // leading decimal digits above 0
    Absent absent;
};

template <class R>
constexpr Field<R> text(const char* key, std::string R::*m, Absent a = Absent::Default) {
    return {key, m, nullptr, nullptr, nullptr, a};
}
template <class R>
constexpr Field<R> int32(const char* key, int R::*m, Absent a = Absent::Default) {
    return {key, nullptr, m, nullptr, nullptr, a};
}
template <class R>
constexpr Field<R> int64(const char* key, int64_t R::*m, Absent a = Absent::Default) {
    return {key, nullptr, nullptr, m, nullptr, a};
}
template <class R>
constexpr Field<R> flag(const char* key, bool R::*m, Absent a = Absent::Default) {
    return {key, nullptr, nullptr, nullptr, m, a};
}

// The member under key, or null when the object lacks it (or is no object).
const Json::Value* find(const Json::Value& object, const char* key);
std::string textOf(const Json::Value* v, Absent a);
int64_t int64Of(const Json::Value* v, Absent a);
int int32Of(const Json::Value* v, Absent a);

template <class R, size_t N>
void read(R& record, const Json::Value& object, const Field<R> (&fields)[N]) {
    for (const Field<R>& f : fields) {
        const Json::Value* v = find(object, f.key);
        if (!v && f.absent == Absent::Unchanged) continue;
        if (f.text)
            record.*f.text = textOf(v, f.absent);
        else if (f.int32)
            record.*f.int32 = int32Of(v, f.absent);
        else if (f.int64)
            record.*f.int64 = int64Of(v, f.absent);
        else if (f.flag)
            record.*f.flag = int32Of(v, f.absent) > 0;
    }
}

}  // namespace jsonrecord
