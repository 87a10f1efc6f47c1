#include "engine/Pool.h"

namespace engine {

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
