// Storage for many small engine records made and dropped in bulk (schedules, action lists): objects
// live in slabs and a dropped one's place is reused by the next, so building and tearing down a
// large area costs no heap call per record and leaves no scattered holes behind.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Memory for the scene's many small objects of varying type (nodes, actions), by size class: a
// dropped block goes on its class's free list and is handed to the next object of that size, so
// tearing down a large area writes one pointer per object instead of giving it back to the heap
// (whose merging of freed blocks walks memory the teardown no longer needs). Blocks up to one
// cache line come in 16-byte steps, larger ones in whole lines, and slabs start on a line, so a
// block never shares a line with a neighbour it does not need to. Sizes above kLargest go to the
// heap. Not thread-safe: for objects made and dropped on the game thread.
class SizeClassPool {
public:
    static constexpr size_t kLine = 64;
    static constexpr size_t kLargest = 1024;
    static constexpr size_t kSlabBytes = 32 * 1024;

    SizeClassPool() = default;
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;
    // Blocks still handed out then are lost with their slabs.
    ~SizeClassPool() {
        for (void* slab : _slabs) {
            ENGINE_POOL_UNPOISON(slab, kSlabBytes);
            ::operator delete(slab, std::align_val_t(kLine));
        }
    }

    void* allocate(size_t size) {
        if (size > kLargest) return allocateLarge(size);
        const size_t c = classOf(size);
        void* p;
        if (Block* b = _free[c]) {
            ENGINE_POOL_UNPOISON(b, blockBytesOfClass(c));
            _free[c] = b->next;
            p = b;
        } else {
            const size_t bytes = blockBytesOfClass(c);
            if (static_cast<size_t>(_bumpEnd[c] - _bump[c]) < bytes) {
                _slabs.reserve(_slabs.size() + 1);
                _slabs.push_back(::operator new(kSlabBytes, std::align_val_t(kLine)));
                _bump[c] = static_cast<unsigned char*>(_slabs.back());
                _bumpEnd[c] = _bump[c] + kSlabBytes / bytes * bytes;
            }
            p = _bump[c];
            _bump[c] += bytes;
        }
        ++_live;
        return p;
    }

    // `size` is the size given to allocate.
    void deallocate(void* p, size_t size) {
        if (!p) return;
        if (size > kLargest) {
            deallocateLarge(p);
            return;
        }
        const size_t c = classOf(size);
        // Most recently dropped is reused first: its memory is the likeliest to be in cache.
        Block* b = static_cast<Block*>(p);
        b->next = _free[c];
        _free[c] = b;
        ENGINE_POOL_POISON(b, blockBytesOfClass(c));
        --_live;
    }

    size_t live() const { return _live; }
    size_t slabCount() const { return _slabs.size(); }
    // The bytes a block for `size` takes (sizes up to kLargest).
    static size_t blockBytes(size_t size) { return blockBytesOfClass(classOf(size)); }

private:
    // Out of line: inlined into a class's own operator new, a plain heap allocation reads to the
    // compiler as a mismatch with that class's operator delete.
    static void* allocateLarge(size_t size);
    static void deallocateLarge(void* p);

    struct Block {
        Block* next;
    };
    // Classes 0-3: 16, 32, 48, 64 bytes; then one class per further line.
    static constexpr size_t kClasses = 4 + (kLargest - kLine) / kLine;
    static size_t classOf(size_t size) {
        if (size <= kLine) return size == 0 ? 0 : (size - 1) / 16;
        return 3 + (size - 1) / kLine;
    }
    static size_t blockBytesOfClass(size_t c) { return c < 4 ? (c + 1) * 16 : (c - 2) * kLine; }

    Block* _free[kClasses] = {};
    unsigned char* _bump[kClasses] = {};
    unsigned char* _bumpEnd[kClasses] = {};
    std::vector<void*> _slabs;
    size_t _live = 0;
};

// Class-wide allocation from one SizeClassPool: ENGINE_POOLED_ALLOCATION in a class with a virtual
// destructor serves it and every class derived from it (delete passes the real size). Under
// AddressSanitizer the heap serves them instead, so its use-after-free and leak checks still see
// each object.
SizeClassPool& scenePool();
void* scenePoolAllocate(size_t size, const std::nothrow_t&) noexcept;

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLED_ALLOCATION
#else
#define ENGINE_POOLED_ALLOCATION                                                \
    static void* operator new(size_t size) {                                    \
        return ::engine::scenePool().allocate(size);                            \
    }                                                                           \
    static void* operator new(size_t size, const std::nothrow_t& nt) noexcept { \
        return ::engine::scenePoolAllocate(size, nt);                           \
    }                                                                           \
    static void operator delete(void* p, size_t size) {                         \
        ::engine::scenePool().deallocate(p, size);                              \
    }
#endif

}  // namespace engine
