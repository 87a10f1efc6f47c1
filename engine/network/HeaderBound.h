// The header and trailer fields of one transfer, counted together across its responses (redirects,
// interim answers, the trailers after the last chunk): past the bound the transfer fails, its
// header callback returning 0.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class HeaderBound {
public:
    // A real server's header fields take a few KiB; cookies and up to five redirects a few more.
    static constexpr size_t kMaxBytes = 1024 * 1024;

    // Counts n more bytes; false, and nothing counted, once they would pass kMaxBytes.
    bool admit(size_t n) {
        if (n > kMaxBytes - _bytes) {
            _over = true;
            return false;
        }
        _bytes += n;
        return true;
    }
    bool over() const { return _over; }
    static std::string reason() {
        return "header and trailer fields past " + std::to_string(kMaxBytes) + " bytes";
    }

private:
    size_t _bytes = 0;
    bool _over = false;
};

}  // namespace engine
