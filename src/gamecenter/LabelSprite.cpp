/*
 * Finds a cached sprite frame by name for the two label classes and instantiates their shared
 * template, which lets frameNamed be defined outside the header.
 */
#include "gamecenter/LabelSprite.h"

#include <cstdio>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"

template <class Derived, class Base>
engine::SpriteFrame* GCLabelImage<Derived, Base>::frameNamed(const char* name) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name ? name : "");
    // Where the assertion does not stop the program, null goes back and createWithSpriteFrame
    // fails.
    if (!frame) {
        char message[256];
        std::snprintf(message, sizeof message, "Invalid spriteFrameName: %s", name ? name : "");
        GAME_ASSERT(false, message);
    }
    return frame;
}

template class GCLabelImage<LabelSprite, engine::Sprite>;
template class GCLabelImage<LabelScale9Sprite, engine::Scale9Sprite>;
