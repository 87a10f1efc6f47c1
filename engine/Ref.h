// Reference counting: retain/release/autorelease, the autorelease pool drained once per frame,
// and retaining containers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();

public:
    virtual ~Ref();

private:
    unsigned int _referenceCount = 1;
    friend class AutoreleasePool;
};

// Objects autoreleased during a frame are released at the frame's end.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void addObject(Ref* object);
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// Two-phase creation helper: allocate, init(args...), autorelease; null (and the object freed) when
// init fails.
template <typename T, typename... Args>
T* createWithInit(Args&&... args) {
    T* p = new (std::nothrow) T();
    if (p && p->init(std::forward<Args>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

#define ENGINE_CREATE_FUNC(T)          \
    static T* create() {               \
        T* p = new (std::nothrow) T(); \
        if (p && p->init()) {          \
            p->autorelease();          \
            return p;                  \
        }                              \
        delete p;                      \
        return nullptr;                \
    }

// A vector that retains what it holds.
template <class T>
class Vector {
public:
    Vector() = default;
    Vector(const Vector& o) : _data(o._data) {
        for (auto* p : _data) p->retain();
    }
    Vector(Vector&& o) noexcept : _data(std::move(o._data)) { o._data.clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            for (auto* p : o._data) p->retain();
            clear();
            _data = o._data;
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            _data = std::move(o._data);
            o._data.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T p) {
        if (!p) return;
        p->retain();
        _data.push_back(p);
    }
    void insert(size_t index, T p) {
        if (!p) return;
        p->retain();
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(std::min(index, _data.size())), p);
    }
    void eraseObject(T p) {
        auto it = std::find(_data.begin(), _data.end(), p);
        if (it != _data.end()) {
            _data.erase(it);
            p->release();
        }
    }
    void erase(size_t index) {
        if (index >= _data.size()) return;
        T p = _data[index];
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
        p->release();
    }
    void popBack() {
        if (_data.empty()) return;
        T p = _data.back();
        _data.pop_back();
        p->release();
    }
    void replace(size_t index, T p) {
        if (index >= _data.size() || !p) return;
        p->retain();
        _data[index]->release();
        _data[index] = p;
    }
    void clear() {
        auto old = std::move(_data);
        _data.clear();
        for (auto* p : old) p->release();
    }
    bool contains(T p) const { return std::find(_data.begin(), _data.end(), p) != _data.end(); }
    long getIndex(T p) const {
        auto it = std::find(_data.begin(), _data.end(), p);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }
    T at(size_t i) const { return i < _data.size() ? _data[i] : nullptr; }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t n) { _data.reserve(n); }
    const std::vector<T>& data() const { return _data; }
    std::vector<T>& mutableData() { return _data; }
    typename std::vector<T>::const_iterator begin() const { return _data.begin(); }
    typename std::vector<T>::const_iterator end() const { return _data.end(); }
    typename std::vector<T>::iterator begin() { return _data.begin(); }
    typename std::vector<T>::iterator end() { return _data.end(); }

private:
    std::vector<T> _data;
};

// A map whose values are retained.
template <class K, class V>
class Map {
public:
    Map() = default;
    Map(const Map& o) : _data(o._data) {
        for (auto& kv : _data) kv.second->retain();
    }
    Map& operator=(const Map& o) {
        if (this != &o) {
            for (auto& kv : o._data) kv.second->retain();
            clear();
            _data = o._data;
        }
        return *this;
    }
    ~Map() { clear(); }
    void insert(const K& key, V value) {
        if (!value) return;
        value->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            it->second->release();
            it->second = value;
        } else {
            _data.emplace(key, value);
        }
    }
    V at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it != _data.end()) {
            V v = it->second;
            _data.erase(it);
            v->release();
        }
    }
    void clear() {
        auto old = std::move(_data);
        _data.clear();
        for (auto& kv : old) kv.second->release();
    }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    std::vector<K> keys() const {
        std::vector<K> k;
        for (auto& kv : _data) k.push_back(kv.first);
        return k;
    }
    typename std::unordered_map<K, V>::const_iterator begin() const { return _data.begin(); }
    typename std::unordered_map<K, V>::const_iterator end() const { return _data.end(); }

private:
    std::unordered_map<K, V> _data;
};

// A reference-counted string, for user objects ("%s/%d" texts).
class RefString : public Ref {
public:
    static RefString* create(const std::string& s);
    static RefString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    const std::string& getString() const { return _s; }
    const char* getCString() const { return _s.c_str(); }
    int intValue() const;
    float floatValue() const;
    bool isEqual(const RefString* o) const { return o && o->_s == _s; }

private:
    std::string _s;
};

}  // namespace engine
