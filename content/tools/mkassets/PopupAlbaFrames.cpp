#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupAlbaFrames() {
    static const std::vector<SheetFrame> kFrames = {};
    return kFrames;
}

}  // namespace assets
