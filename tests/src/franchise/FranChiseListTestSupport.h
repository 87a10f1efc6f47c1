// What the list tab tests share: the reply fixtures of tests/data/franchise/lists.json, the rows'
// labels and pictures, the list's scroll position and the screenshots' pixels.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/Json.h"
#include "engine/text/Label.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCTextDb.h"
#include "support/TestPaths.h"

namespace franchiselisttest {

inline std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// One reply of the fixture file, as JSON text.
inline std::string fixture(const std::string& key) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/franchise/lists.json");
    std::stringstream all;
    all << in.rdbuf();
    Json::Value root;
    EXPECT_TRUE(engine::parseJson(all.str(), &root)) << "lists.json";
    EXPECT_TRUE(root.isMember(key)) << key;
    return Json::writeString(Json::StreamWriterBuilder(), root[key]);
}

// The node's own labels (not those of its children's children), in child order.
inline std::vector<engine::Label*> labels(engine::Node* node) {
    std::vector<engine::Label*> out;
    for (engine::Node* child : node->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(child)) out.push_back(l);
    return out;
}
inline engine::Label* labelWith(engine::Node* node, const std::string& s) {
    for (engine::Label* l : labels(node))
        if (l->getString() == s) return l;
    return nullptr;
}

// The direct child sprite showing the picture whose path ends with `file`.
inline engine::Sprite* spriteOf(engine::Node* node, const std::string& file) {
    for (engine::Node* child : node->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(child);
        if (!s || !s->getTexture()) continue;
        const std::string& path = s->getTexture()->getPath();
        if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0)
            return s;
    }
    return nullptr;
}

// The invisible tap button of a row.
inline engine::MenuItemSprite* tapButtonOf(engine::Node* row) {
    for (engine::Node* child : row->getChildren())
        for (engine::Node* item : child->getChildren())
            if (auto* b = dynamic_cast<engine::MenuItemSprite*>(item)) return b;
    return nullptr;
}

// The list shows its first item at its top edge.
inline bool atTop(GCScrollView* list) {
    return list->getContentOffset().y ==
           list->getViewSize().height - list->getScrollContainer()->getContentSize().height;
}

inline engine::Color4B at(const engine::Image& image, engine::Vec2 world) {
    return image.getPixel(static_cast<int>(world.x), image.getHeight() - 1 - static_cast<int>(world.y));
}
inline std::string rgb(const engine::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

}  // namespace franchiselisttest
