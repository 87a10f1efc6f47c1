// The settings store: an optional settings file as found on the device, then a run of sets and
// deletes; after a flush and a reload every value set must read back exactly and every deleted key
// must stay gone.
//
// Input: byte 0 bit 0 set: a 2-byte length L and L bytes written as the settings file first. Then
// records: op byte, key length byte, key, value length byte, value. Keys end at a NUL as the store's
// C-string keys do.
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace {

struct Reader {
    const uint8_t* p;
    size_t left;
    bool take(size_t n, std::string* out) {
        if (n > left) return false;
        if (out) out->assign(reinterpret_cast<const char*>(p), n);
        p += n;
        left -= n;
        return true;
    }
    bool byte(uint8_t* out) {
        if (!left) return false;
        *out = *p++;
        --left;
        return true;
    }
};

enum class Kind { Text, Int, Float, Double, Bool };
struct Expected {
    Kind kind;
    std::string text;
    int i = 0;
    float f = 0;
    double d = 0;
    bool b = false;
};

template <typename T>
T fromBytes(const std::string& bytes) {
    T v{};
    std::memcpy(&v, bytes.data(), std::min(sizeof v, bytes.size()));
    return v;
}

bool sameReal(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    auto* store = engine::UserDefault::getInstance();
    store->clearAll();
    Reader in{data, size};
    uint8_t flags = 0;
    if (!in.byte(&flags)) return 0;
    if (flags & 1) {
        uint8_t hi = 0, lo = 0;
        std::string file;
        if (!in.byte(&hi) || !in.byte(&lo) || !in.take(std::min<size_t>((hi << 8) | lo, in.left), &file))
            return 0;
        engine::FileUtils::getInstance()->writeStringToFile(file, store->getFilePath());
        store->reset();
    }

    std::map<std::string, std::optional<Expected>> expected;  // nullopt: deleted
    uint8_t op = 0, keyLength = 0, valueLength = 0;
    std::string key, value;
    while (in.byte(&op) && in.byte(&keyLength) && in.take(keyLength, &key) && in.byte(&valueLength) &&
           in.take(valueLength, &value)) {
        key = key.c_str();
        Expected e;
        switch (op % 7) {
            case 0:
                e.kind = Kind::Text;
                e.text = value;
                store->setStringForKey(key.c_str(), value);
                break;
            case 1:
                e.kind = Kind::Int;
                e.i = fromBytes<int>(value);
                store->setIntegerForKey(key.c_str(), e.i);
                break;
            case 2:
                e.kind = Kind::Float;
                e.f = fromBytes<float>(value);
                store->setFloatForKey(key.c_str(), e.f);
                break;
            case 3:
                e.kind = Kind::Double;
                e.d = fromBytes<double>(value);
                store->setDoubleForKey(key.c_str(), e.d);
                break;
            case 4:
                e.kind = Kind::Bool;
                e.b = !value.empty() && value[0] & 1;
                store->setBoolForKey(key.c_str(), e.b);
                break;
            case 5:
                store->deleteValueForKey(key.c_str());
                expected[key] = std::nullopt;
                continue;
            default:  // a flush and reload in the middle of the run
                if (!store->flush()) __builtin_trap();
                store->reset();
                continue;
        }
        expected[key] = e;
    }

    if (!store->flush()) __builtin_trap();
    store->reset();
    for (const auto& [k, e] : expected) {
        const char* name = k.c_str();
        if (!e) {
            if (store->hasKey(name)) __builtin_trap();
            continue;
        }
        if (!store->hasKey(name)) __builtin_trap();
        bool same = true;
        switch (e->kind) {
            case Kind::Text:
                same = store->getStringForKey(name,
                                              "\x01"
                                              "default") == e->text;
                break;
            case Kind::Int:
                same = store->getIntegerForKey(name, ~e->i) == e->i;
                break;
            case Kind::Float:
                same = sameReal(store->getFloatForKey(name, 0.5f), e->f);
                break;
            case Kind::Double:
                same = sameReal(store->getDoubleForKey(name, 0.5), e->d);
                break;
            case Kind::Bool:
                same = store->getBoolForKey(name, !e->b) == e->b;
                break;
        }
        if (!same) __builtin_trap();
        // Read as every other kind too, as a later version of the game may.
        (void)store->getBoolForKey(name);
        (void)store->getIntegerForKey(name);
        (void)store->getFloatForKey(name);
        (void)store->getDoubleForKey(name);
        (void)store->getStringForKey(name);
    }
    fuzzsupport::tidy();
    return 0;
}
