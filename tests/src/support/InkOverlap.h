// Where nodes draw, pixel by pixel: each node drawn alone where it stands and read back, so a test
// can ask whether two texts (or a text and a picture) print over each other, and whether a text
// stands out from the ground it is drawn on.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"

namespace testsupport {

// The pixels a node draws alone (alpha above `alpha`), rows from the top of the frame, and the box
// around them ([left, right) x [top, bottom); empty when nothing is drawn).
struct Ink {
    int w = 0, h = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x]; }
    int count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }

    static Ink of(engine::Node* node, const std::string& path, int alpha = 64) {
        return where(node, path, [alpha](engine::Color4B c) { return c.a > alpha; });
    }
    // The pixels of the node drawn alone that pass the test, e.g. a caption's white letters.
    static Ink where(engine::Node* node, const std::string& path,
                     const std::function<bool(engine::Color4B)>& keep) {
        Ink ink;
        engine::Image image;
        if (!node || !engine::TestDriver::renderNodeToPNG(node, path) || !image.initWithImageFile(path))
            return ink;
        ink.w = image.getWidth();
        ink.h = image.getHeight();
        ink.on.assign(size_t(ink.w) * ink.h, false);
        ink.left = ink.w;
        ink.top = ink.h;
        for (int y = 0; y < ink.h; ++y)
            for (int x = 0; x < ink.w; ++x) {
                if (!keep(image.getPixel(x, y))) continue;
                ink.on[size_t(y) * ink.w + x] = true;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        return ink;
    }
};

// The pixels both inks cover.
inline int sharedPixels(const Ink& a, const Ink& b) {
    int shared = 0;
    for (int y = std::max(a.top, b.top); y < std::min(a.bottom, b.bottom); ++y)
        for (int x = std::max(a.left, b.left); x < std::min(a.right, b.right); ++x)
            shared += a.at(x, y) && b.at(x, y);
    return shared;
}

// The first pair of the named nodes whose inks share a pixel, as "A over B (N pixels)"; empty when
// no two touch. A node that draws nothing is reported too, since it cannot show. Pictures go to
// `dir` (a writable folder ending with "/").
inline std::string inkOverlaps(const std::vector<std::pair<std::string, engine::Node*>>& nodes,
                               const std::string& dir) {
    std::vector<Ink> inks;
    for (size_t i = 0; i < nodes.size(); ++i) {
        inks.push_back(Ink::of(nodes[i].second, dir + "ink" + std::to_string(i) + ".png"));
        if (inks.back().count() == 0) return nodes[i].first + " draws nothing";
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (int n = sharedPixels(inks[i], inks[j]))
                return nodes[i].first + " over " + nodes[j].first + " (" + std::to_string(n) + " pixels)";
    return "";
}

// The share of the pixels a node fills alone that the running scene shows unchanged: near 1 when
// nothing covers it, near 0 when something is drawn over it.
inline double shownShare(engine::Node* node, const std::string& dir) {
    engine::Image own, scene;
    if (!node || !engine::TestDriver::renderNodeToPNG(node, dir + "node_alone.png") ||
        !engine::TestDriver::renderSceneToPNG(dir + "node_scene.png") ||
        !own.initWithImageFile(dir + "node_alone.png") || !scene.initWithImageFile(dir + "node_scene.png"))
        return 0;
    int solid = 0, shown = 0;
    for (int y = 0; y < own.getHeight(); ++y)
        for (int x = 0; x < own.getWidth(); ++x) {
            const engine::Color4B c = own.getPixel(x, y);
            if (c.a != 255) continue;
            ++solid;
            const engine::Color4B s = scene.getPixel(x, y);
            shown += std::abs(c.r - s.r) + std::abs(c.g - s.g) + std::abs(c.b - s.b) < 12;
        }
    return solid ? double(shown) / solid : 0;
}

// The contrast ratio of two colours (1 to 21), by their relative luminance.
inline double contrastRatio(engine::Color4B a, engine::Color4B b) {
    auto lum = [](engine::Color4B c) {
        auto lin = [](unsigned char v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a text stands out from the ground: over the pixels the text fills alone, the contrast
// with the ground picture (the scene drawn without it), taken at the ninetieth percentile, so that
// an outline that stands out counts as much as a fill that does. Below 3 a person cannot read it.
inline double contrastOn(engine::Node* text, const engine::Image& ground, const std::string& dir) {
    engine::Image own;
    if (!text || !engine::TestDriver::renderNodeToPNG(text, dir + "text_alone.png") ||
        !own.initWithImageFile(dir + "text_alone.png"))
        return 0;
    std::vector<double> ratios;
    for (int y = 0; y < own.getHeight(); ++y)
        for (int x = 0; x < own.getWidth(); ++x) {
            const engine::Color4B c = own.getPixel(x, y);
            if (c.a == 255) ratios.push_back(contrastRatio(c, ground.getPixel(x, y)));
        }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() * 9 / 10];
}

// The same for one text on the running scene.
inline double textContrast(engine::Node* text, const std::string& dir) {
    if (!text) return 0;
    engine::Image ground;
    const bool shown = text->isVisible();
    text->setVisible(false);
    const bool drawn = engine::TestDriver::renderSceneToPNG(dir + "text_ground.png");
    text->setVisible(shown);
    if (!drawn || !ground.initWithImageFile(dir + "text_ground.png")) return 0;
    return contrastOn(text, ground, dir);
}

// Every shown text at or below `root` that does not stand out from its ground (a contrast under
// `least`), as "TEXT (contrast C)" lines; empty when all read. The ground is the scene with all of
// them hidden.
inline std::string illegibleTexts(engine::Node* root, const std::string& dir, double least = 3) {
    std::vector<engine::Label*> texts;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (!n->isVisible()) return;
        if (auto* l = dynamic_cast<engine::Label*>(n); l && !l->getString().empty()) texts.push_back(l);
        for (engine::Node* child : n->getChildren()) walk(child);
    };
    if (root) walk(root);
    for (engine::Label* l : texts) l->setVisible(false);
    engine::Image ground;
    const bool drawn = engine::TestDriver::renderSceneToPNG(dir + "texts_ground.png");
    for (engine::Label* l : texts) l->setVisible(true);
    if (!drawn || !ground.initWithImageFile(dir + "texts_ground.png")) return "no ground drawn";
    std::string out;
    for (engine::Label* l : texts) {
        const double c = contrastOn(l, ground, dir);
        if (c < least) out += l->getString() + " (contrast " + std::to_string(c).substr(0, 4) + ")\n";
    }
    return out;
}

}  // namespace testsupport
