#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& hudBuddyFrames() {
    static const std::vector<SheetFrame> kFrames = {};
    return kFrames;
}

}  // namespace assets
