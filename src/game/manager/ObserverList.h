// Observer lists of the player model and the managers. Observers are not owned and are told in
// attach order; an observer attached twice is told twice.
//
// Changes during a notification are safe: an entry detached while a notification runs is blanked
// and skipped (and dropped once the outermost notification ends), and an entry attached while a
// notification runs is told from the next notification on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class ObserverList {
public:
    void attach(T* observer) { _entries.push_back(observer); }

    // Vector subjects: removes the first equal entry.
    void detachFirst(T* observer) {
        auto it = std::find(_entries.begin(), _entries.end(), observer);
        if (it != _entries.end()) erase(it);
    }

    // List subjects: removes every equal entry.
    void detachAll(T* observer) {
        if (_depth > 0) {
            for (auto& e : _entries) {
                if (e == observer) {
                    e = nullptr;
                    _dirty = true;
                }
            }
        } else {
            _entries.erase(std::remove(_entries.begin(), _entries.end(), observer), _entries.end());
        }
    }

    void clear() {
        if (_depth > 0) {
            std::fill(_entries.begin(), _entries.end(), nullptr);
            _dirty = true;
        } else {
            _entries.clear();
        }
    }

    template <class Fn>
    void notify(Fn&& fn) {
        ++_depth;
        const size_t n = _entries.size();
        for (size_t i = 0; i < n; ++i) {
            T* o = _entries[i];
            if (o) fn(o);
        }
        --_depth;
        compact();
    }

    size_t size() const {
        return static_cast<size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](T* p) { return p != nullptr; }));
    }
    bool empty() const { return size() == 0; }

private:
    void erase(typename std::vector<T*>::iterator it) {
        if (_depth > 0) {
            *it = nullptr;
            _dirty = true;
        } else {
            _entries.erase(it);
        }
    }
    void compact() {
        if (_depth > 0 || !_dirty) return;
        _entries.erase(std::remove(_entries.begin(), _entries.end(), nullptr), _entries.end());
        _dirty = false;
    }

    std::vector<T*> _entries;
    int _depth = 0;
    bool _dirty = false;
};
