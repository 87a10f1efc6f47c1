#include "engine/Pool.h"

namespace engine {

void* SizeClassPool::allocateLarge(size_t size) {
    return ::operator new(size);
}

void SizeClassPool::deallocateLarge(void* p) {
    ::operator delete(p);
}

SizeClassPool& scenePool() {
    // Never destroyed: objects may still be dropped while other statics are torn down at exit.
    static SizeClassPool* pool = new SizeClassPool();
    return *pool;
}

void* scenePoolAllocate(size_t size, const std::nothrow_t&) noexcept {
    try {
        return scenePool().allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace engine
