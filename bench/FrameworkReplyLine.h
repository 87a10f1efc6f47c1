// The framework server's reply line for a JSON text, as the benchmarks' servers send it:
// "ret=0,size=<n>,data=<the text in the framework's base64>".
#pragma once

#include <string>

#include "gamecenter/http/GCBase64P.h"

namespace benchsupport {

inline std::string frameworkReplyLine(const std::string& json) {
    char* out = nullptr;
    const int n = GCBase64P::base64_encode(json.data(), static_cast<int>(json.size()), &out);
    const std::string e = n > 0 ? std::string(out, static_cast<size_t>(n)) : std::string();
    delete[] out;
    return "ret=0,size=" + std::to_string(e.size()) + ",data=" + e;
}

}  // namespace benchsupport
