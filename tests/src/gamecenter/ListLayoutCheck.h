// The layout one relayout of a vertical framework list gives its rows, checked from the rows alone.
#pragma once

#include <gtest/gtest.h>

#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"

namespace gctest {

// The row menus the container finds in a row: the row itself and the nodes with children below it.
inline size_t rowMenus(engine::Node* node, bool top = true) {
    if (!top && node->getChildrenCount() == 0) return 0;
    size_t n = dynamic_cast<GCMoveCheckManager*>(node) != nullptr;
    for (engine::Node* child : node->getChildren()) n += rowMenus(child, false);
    return n;
}

// A list not reversed, scrolled to its top: the vector's first row at the top, each row centred
// on the view's width with `padding` after it, every row in the container and each of its menus
// registered once.
inline void expectStackedFromTheTop(GCScrollView* v, float padding) {
    const auto& items = v->getItems();
    float height = 0;
    size_t menus = 0;
    for (size_t i = items.size(); i-- > 0;) {
        engine::Node* item = items.at(i);
        const float h = item->getContentSize().height;
        EXPECT_FLOAT_EQ(item->getPositionY(), height + h / 2) << "row " << i;
        EXPECT_FLOAT_EQ(item->getPositionX(), v->getViewSize().width / 2) << "row " << i;
        EXPECT_EQ(item->getParent(), v->getScrollContainer()) << "row " << i;
        height += h + padding;
        menus += rowMenus(item);
    }
    EXPECT_EQ(v->getScrollContainer()->getChildrenCount(), items.size());
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, height);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, v->getViewSize().height - height);
    EXPECT_EQ(v->getScrollContainer()->getMoveCheck().size(), menus);
}

}  // namespace gctest
