// Drawing a rectangle of a texture (a sprite frame, a tile, a particle) with a tint and an opacity
// (internal to the tile map, armature and particle code).
#pragma once

#include "engine/Types.h"

namespace engine {

class Renderer;
class SpriteFrame;
class Texture2D;

namespace framedraw {

// Draws texRect of the texture (texture pixels, origin top-left; a rotated rect is stored turned 90
// degrees clockwise) so that it covers dest in node space. The tint multiplies the colours.
void drawTextureRect(Renderer* renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                     const Rect& texRect, bool rotated, const Rect& dest, const Color3B& tint, float opacity,
                     bool additive = false);

// Draws a sprite frame with its untrimmed box centred on the node-space origin.
void drawFrameCentred(Renderer* renderer, const AffineTransform& nodeToWorld, SpriteFrame* frame,
                      const Color3B& tint, float opacity);

}  // namespace framedraw
}  // namespace engine
