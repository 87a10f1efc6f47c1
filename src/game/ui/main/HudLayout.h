// Layout values the main screen's bars share.
#pragma once

#include "engine/Director.h"

namespace hud {

// The height of the window's home-indicator area as the engine reports it, 0 without one.
inline float homeIndicatorHeight() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getBottomSafeInset() : 0;
}

}  // namespace hud
