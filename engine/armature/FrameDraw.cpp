/*
 * Draws a piece of a texture through cairo, tinted and faded, under a node's transform.
 * drawFrameCentred() turns a sprite frame's trimming data into a node-space rectangle and hands it
 * to drawTextureRect(), which does the painting. The context's transform, clip and operator are
 * saved first and restored at the end, so a draw leaves no state behind.
 */
#include "engine/armature/FrameDraw.h"

#include <cairo.h>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/Renderer.h"

namespace engine {
namespace framedraw {

void drawTextureRect(Renderer* renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                     const Rect& r, bool rotated, const Rect& dest, const Color3B& tint, float opacity,
                     bool additive) {
    if (!renderer || !texture || !texture->getSurface() || opacity <= 0) return;
    float w = r.size.width, h = r.size.height;
    if (w <= 0 || h <= 0 || dest.size.width <= 0 || dest.size.height <= 0) return;
    cairo_t* cr = renderer->getContext();
    cairo_save(cr);
    renderer->applyTransform(nodeToWorld);
    // Frame space: (0,0) at the frame's top-left, y down, one unit per texture pixel.
    cairo_translate(cr, dest.origin.x, dest.origin.y + dest.size.height);
    // Node space has y up, so the vertical scale is negative: with a dest 10 high at y 0, frame
    // row 0 lands on node y 10 and row 10 on y 0.
    cairo_scale(cr, dest.size.width / w, -dest.size.height / h);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(texture->getSurface());
    cairo_matrix_t m;
    // The pattern matrix maps frame space to texture space. A turned 20x10 frame at (100,50) fills
    // 10x20 texture pixels: frame (0,0) reads (110,50) and frame (20,10) reads (100,70).
    if (rotated)
        cairo_matrix_init(&m, 0, 1, -1, 0, r.origin.x + h, r.origin.y);
    else
        cairo_matrix_init(&m, 1, 0, 0, 1, r.origin.x, r.origin.y);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, texture->isSmooth() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    bool tinted = !(tint == Color3B::WHITE);
    // Multiply with an opaque colour also fills the transparent pixels, so DEST_IN cuts the group
    // back to the texture's alpha. An opaque red of 200 under a tint of 128 gives about 100.
    if (tinted) {
        cairo_push_group(cr);
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
    } else {
        cairo_set_source(cr, pattern);
    }
    if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cr, opacity > 1 ? 1 : opacity);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void drawFrameCentred(Renderer* renderer, const AffineTransform& nodeToWorld, SpriteFrame* frame,
                      const Color3B& tint, float opacity) {
    if (!frame) return;
    const Size& orig = frame->getOriginalSize();
    const Rect& rect = frame->getRect();
    const Vec2& off = frame->getOffset();
    // The offset runs from the centre of the untrimmed box to the centre of the trimmed one. Box
    // 100x80, rect 60x40, offset (5,0): the origin is (-25,-20).
    Rect dest(-orig.width / 2 + (orig.width - rect.size.width) / 2 + off.x,
              -orig.height / 2 + (orig.height - rect.size.height) / 2 + off.y, rect.size.width,
              rect.size.height);
    drawTextureRect(renderer, nodeToWorld, frame->getTexture(), rect, frame->isRotated(), dest, tint,
                    opacity);
}

}  // namespace framedraw
}  // namespace engine
