#include "engine/Ref.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

Ref::Ref() = default;
Ref::~Ref() = default;

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    ENGINE_ASSERT(_referenceCount > 0, "reference count should be greater than 0");
    if (_referenceCount == 0) return;
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    if (_clearing) return;
    _clearing = true;
    // Releasing may autorelease more objects; those go to the next drain.
    std::vector<Ref*> objects;
    objects.swap(_objects);
    for (Ref* o : objects) o->release();
    // The drained buffer serves the next frame, so a frame that makes many objects grows it once.
    if (_objects.empty()) {
        objects.clear();
        objects.swap(_objects);
    }
    _clearing = false;
}

bool AutoreleasePool::contains(Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

RefString* RefString::create(const std::string& s) {
    auto* r = new RefString();
    r->_s = s;
    r->autorelease();
    return r;
}

RefString* RefString::createWithFormat(const char* format, ...) {
    va_list ap, copy;
    va_start(ap, format);
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) vsnprintf(&s[0], s.size() + 1, format, ap);
    va_end(ap);
    return create(s);
}

int RefString::intValue() const {
    return atoi(_s.c_str());
}
float RefString::floatValue() const {
    return static_cast<float>(atof(_s.c_str()));
}

}  // namespace engine
