// Storage for many small engine records made and dropped in bulk (schedules, action lists): objects
// live in slabs and a dropped one's place is reused by the next, so building and tearing down a
// large area costs no heap call per record and leaves no scattered holes behind.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define ENGINE_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ENGINE_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

template <class T, size_t SlabSize = 256>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    // Every object must have been destroyed by then.
    ~ObjectPool() {
        for (auto& slab : _slabs) ENGINE_POOL_UNPOISON(slab.get(), sizeof(Cell) * SlabSize);
    }

    template <class... Args>
    T* create(Args&&... args) {
        if (!_free) grow();
        Cell* c = _free;
        ENGINE_POOL_UNPOISON(c, sizeof(Cell));
        _free = c->next;
        T* p = new (c->storage) T{std::forward<Args>(args)...};
        ++_live;
        return p;
    }

    void destroy(T* p) {
        if (!p) return;
        p->~T();
        // Most recently dropped is reused first: its memory is the likeliest to be in cache.
        Cell* c = reinterpret_cast<Cell*>(p);
        c->next = _free;
        _free = c;
        ENGINE_POOL_POISON(c, sizeof(Cell));
        --_live;
    }

    size_t live() const { return _live; }
    size_t capacity() const { return _slabs.size() * SlabSize; }

private:
    union Cell {
        Cell* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };

    void grow() {
        _slabs.emplace_back(new Cell[SlabSize]);
        Cell* slab = _slabs.back().get();
        // Threaded so the slab is handed out front to back.
        for (size_t i = SlabSize; i-- > 0;) {
            slab[i].next = _free;
            _free = &slab[i];
        }
        ENGINE_POOL_POISON(slab, sizeof(Cell) * SlabSize);
    }

    std::vector<std::unique_ptr<Cell[]>> _slabs;
    Cell* _free = nullptr;
    size_t _live = 0;
};

}  // namespace engine
