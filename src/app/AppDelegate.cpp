#include "app/AppDelegate.h"

engine::Size designResolutionForFrame(const engine::Size& frame) {
    float fw = frame.width;
    float fh = frame.height;
    float w = fw * 1080.0f / fh;
    if (!(w > 1920.0f)) w = 1920.0f;
    float h = fh * w / fw;
    if (h > 1080.0f) h = 1080.0f;
    return engine::Size(w, h);
}
