// A map from object addresses to small records, kept in one flat table (open addressing, linear
// probing): a look-up reads one or two neighbouring slots instead of chasing a heap node, and
// adding or dropping a key allocates nothing until the table grows. References to values stay
// valid only until the next insert or erase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class V>
class PtrMap {
public:
    V* find(const void* p) {
        if (_size == 0) return nullptr;
        const uintptr_t key = reinterpret_cast<uintptr_t>(p);
        for (size_t i = home(key);; i = (i + 1) & _mask) {
            Slot& s = _slots[i];
            if (s.key == key) return &s.value;
            if (s.key == kEmpty) return nullptr;
        }
    }
    const V* find(const void* key) const { return const_cast<PtrMap*>(this)->find(key); }

    // The key's value, made default when the key is new.
    V& operator[](const void* p) {
        if ((_size + 1) * 2 > _slots.size()) rehash(_slots.empty() ? 16 : _slots.size() * 2);
        const uintptr_t key = reinterpret_cast<uintptr_t>(p);
        for (size_t i = home(key);; i = (i + 1) & _mask) {
            Slot& s = _slots[i];
            if (s.key == key) return s.value;
            if (s.key == kEmpty) {
                s.key = key;
                s.value = V();
                ++_size;
                return s.value;
            }
        }
    }

    bool erase(const void* p) {
        if (_size == 0) return false;
        const uintptr_t key = reinterpret_cast<uintptr_t>(p);
        size_t i = home(key);
        for (;; i = (i + 1) & _mask) {
            if (_slots[i].key == key) break;
            if (_slots[i].key == kEmpty) return false;
        }
        // Backward shift: pull later keys of the same run into the hole so no marker is needed.
        for (size_t j = (i + 1) & _mask;; j = (j + 1) & _mask) {
            Slot& s = _slots[j];
            if (s.key == kEmpty) break;
            size_t h = home(s.key);
            // s may move to the hole at i when its home is not within (i, j].
            bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (stays) continue;
            _slots[i].key = s.key;
            _slots[i].value = std::move(s.value);
            i = j;
        }
        _slots[i].key = kEmpty;
        _slots[i].value = V();
        --_size;
        return true;
    }

    void clear() {
        for (Slot& s : _slots) {
            s.key = kEmpty;
            s.value = V();
        }
        _size = 0;
    }

    // Calls f(value) for every key, in table order.
    template <class F>
    void forEach(F&& f) {
        for (Slot& s : _slots)
            if (s.key != kEmpty) f(s.value);
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

private:
    // No object lives at the last address (a null key is an ordinary key).
    static constexpr uintptr_t kEmpty = ~uintptr_t(0);
    struct Slot {
        uintptr_t key = kEmpty;
        V value{};
    };

    // Fibonacci hashing: the product's top bits, so aligned addresses spread over the table.
    size_t home(uintptr_t key) const {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> _shift) & _mask;
    }

    void rehash(size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(_slots);
        _mask = capacity - 1;
        _shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --_shift;
        _size = 0;
        for (Slot& s : old)
            if (s.key != kEmpty) {
                for (size_t i = home(s.key);; i = (i + 1) & _mask)
                    if (_slots[i].key == kEmpty) {
                        _slots[i].key = s.key;
                        _slots[i].value = std::move(s.value);
                        ++_size;
                        break;
                    }
            }
    }

    std::vector<Slot> _slots;
    size_t _mask = 0;
    unsigned _shift = 64;
    size_t _size = 0;
};

}  // namespace engine
