#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupActionFrames() {
    static const std::vector<SheetFrame> kFrames = {};
    return kFrames;
}

}  // namespace assets
