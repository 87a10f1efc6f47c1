// The shrink-to-fit of the framework's captions, on a label given by three operations: its whole
// font size, setting a size (taken truncated) and measuring its content size.
#pragma once

#include "engine/Types.h"

namespace labelfit {

constexpr float kFloor = 9;

// w0 is the width noted before the fit. At most five single steps down while the text is wider
// than the box; then, when w0 was wider, a bisection between 9 and the size reached that stops
// once the text fills the box to within one font size; then single steps down while it is taller.
// Never below 9.
template <class GetSize, class SetSize, class Measure>
void shrink(float w0, const engine::Size& box, GetSize size, SetSize set, Measure measure) {
    for (int i = 0; i < 5 && measure().width > box.width && size() > kFloor; ++i) set(size() - 1);
    if (w0 > box.width && size() > kFloor) {
        float low = kFloor, high = size();
        while (low <= high && size() > kFloor) {
            const float mid = (low + high) / 2;
            set(mid);
            const float w = measure().width;
            if (box.width - size() < w && w < box.width) break;
            if (w > box.width)
                high = mid - 1;
            else if (w < box.width)
                low = mid + 1;
            else
                break;
        }
    }
    while (measure().height > box.height && size() > kFloor) set(size() - 1);
}

}  // namespace labelfit
