// A fixed list of row nodes in the engine's cell-reusing table view, top to bottom; a tap on a row
// fires the first menu item in it.
#pragma once

#include "engine/Layer.h"
#include "engine/ui/TableView.h"

class GCTableViewLayer : public engine::LayerColor,
                         public engine::extension::TableViewDataSource,
                         public engine::extension::TableViewDelegate {
public:
    using TableView = engine::extension::TableView;
    using TableViewCell = engine::extension::TableViewCell;

    ~GCTableViewLayer() override;
    static GCTableViewLayer* create(engine::Size size, float padding);
    void setImage(engine::Size size);
    void addCellNode(engine::Node* node, bool reload);
    void reloadCellNode();

    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(TableView* table) override;
    // One size for every row: the widest node, the tallest node plus the padding.
    engine::Size cellSizeForTable(TableView* table) override;

    TableView* getTableView() const { return tableView; }

private:
    TableView* tableView = nullptr;
    engine::Vector<engine::Node*> cellNodes;
    float padding = 0;
};
