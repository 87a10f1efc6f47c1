// Holds a reference-counted object for a scope, so that its memory, and with it its address,
// cannot be handed to another object while a test compares addresses.
#pragma once

template <class T>
class Retained {
public:
    explicit Retained(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    ~Retained() {
        if (_object) _object->release();
    }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    T* get() const { return _object; }

private:
    T* _object;
};
