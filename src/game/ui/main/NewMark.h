// The new marks of the main screen: a mark sprite added to a button (or any node) as a child with a
// tag of its own, at most once, anchored by its style against the node's top-right corner. The menu
// buttons, the franchise-map button, the profile bar, the buddy cards and the event items use it,
// each with its style.
#pragma once

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class NewMark {
public:
    struct Style {
        const char* frame;
        int tag;
        int z;
        engine::Vec2 anchor;
        // Added to the node's top-right corner (width, height).
        engine::Vec2 offset;
    };
    // "newmark_btn.png" on menu buttons: z and tag 100, top right at (w + 4, h + 4).
    static const Style kButton;
    // "share_mark_new.png" on the franchise-map button: z and tag 1000, top right at (w + 16, h + 16).
    static const Style kFranchise;

    // The mark sprite of a style, anchored and placed for a node of `hostSize`; null (logged) when
    // its frame is missing. For a node that keeps a mark of its own and only shows or hides it.
    static engine::Sprite* createMark(const Style& style, const engine::Size& hostSize);
    // Adds the mark when on and the node has none, removes it when off and the node has one.
    // A null node does nothing.
    static void set(engine::Node* node, bool on, const Style& style);
    static bool has(const engine::Node* node, const Style& style);
};
