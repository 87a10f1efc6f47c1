/*
 * Feeds a table view from cellNodes, which keeps the row nodes alive while the cells only borrow
 * them. A caller adds nodes and reloads; the table then asks for the count, the common cell size
 * and the cells, and a node moves into whichever cell is free. A tap comes back through the
 * delegate and is passed on to a menu item inside the cell.
 */
#include "gamecenter/layerUtil/GCTableViewLayer.h"

#include "engine/2d/MenuItem.h"

GCTableViewLayer::~GCTableViewLayer() {
    cellNodes.clear();
}

GCTableViewLayer* GCTableViewLayer::create(engine::Size size, float padding) {
    auto* layer = new GCTableViewLayer();
    if (!layer->initWithColor(engine::Color4B(50, 150, 97, 0), size.width, size.height)) {
        delete layer;
        return nullptr;
    }
    layer->padding = padding;
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setImage(size);
    layer->autorelease();
    return layer;
}

void GCTableViewLayer::setImage(engine::Size size) {
    tableView = TableView::create(this, size);
    tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    addChild(tableView);
}

// Passing false for reload lets a run of nodes go in with a single reloadCellNode call after the
// last.
void GCTableViewLayer::addCellNode(engine::Node* node, bool reload) {
    cellNodes.pushBack(node);
    if (reload) reloadCellNode();
}

void GCTableViewLayer::reloadCellNode() {
    tableView->reloadData();
}

ssize_t GCTableViewLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(cellNodes.size());
}

engine::Size GCTableViewLayer::cellSizeForTable(TableView*) {
    engine::Size size(0, 0);
    for (engine::Node* node : cellNodes) {
        const engine::Size s = node->getContentSize();
        if (s.width > size.width) size.width = s.width;
        if (s.height > size.height) size.height = s.height + padding;
    }
    return size;
}

GCTableViewLayer::TableViewCell* GCTableViewLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildrenWithCleanup(true);
    else
        cell = TableViewCell::create();
    if (idx >= 0 && idx < static_cast<ssize_t>(cellNodes.size())) {
        engine::Node* node = cellNodes.at(static_cast<size_t>(idx));
        // Anchored at its bottom centre, the row leaves the spare cell height above it.
        node->setAnchorPoint(engine::Vec2(0.5f, 0));
        node->setPosition(getContentSize().width / 2, 0);
        // The node may still sit in a cell that showed it earlier, and a node can have only one
        // parent; cellNodes keeps it alive in between.
        if (node->getParent()) node->removeFromParentAndCleanup(true);
        cell->addChild(node);
    }
    return cell;
}

namespace {
// The first menu item at or below the node, depth first in child order.
engine::MenuItem* firstMenuItem(engine::Node* node) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item;
    for (engine::Node* child : node->getChildren())
        if (engine::MenuItem* item = firstMenuItem(child)) return item;
    return nullptr;
}
}  // namespace

// A row without a menu item ignores the tap, and a second item in a row is not reached.
void GCTableViewLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    for (engine::Node* child : cell->getChildren())
        if (engine::MenuItem* item = firstMenuItem(child)) {
            item->activate();
            return;
        }
}
