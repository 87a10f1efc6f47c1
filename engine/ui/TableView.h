// Table view: a scroll view whose cells come from a data source, only the cells in sight exist,
// and cells leaving the view are kept for reuse (dequeueCell). Every layout step is virtual so a
// subclass can lay cells out differently (a grid, for example).
#pragma once

#include <set>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace extension {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell() = default;
    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Back to the unused state (no index).
    virtual void reset() { _idx = -1; }
    ssize_t getObjectID() const { return _idx; }
    void setObjectID(ssize_t idx) { _idx = idx; }

protected:
    ssize_t _idx = -1;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    static const ssize_t INVALID_INDEX = -1;

    static TableView* create();
    static TableView* create(TableViewDataSource* dataSource, Size size);
    static TableView* create(TableViewDataSource* dataSource, Size size, Node* container);
    TableView();
    ~TableView() override;
    bool initWithViewSize(Size size, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() { return _dataSource; }
    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDelegate* getDelegate() { return _tableViewDelegate; }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate = delegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() { return _vordering; }

    virtual void updateCellAtIndex(ssize_t idx);
    virtual void insertCellAtIndex(ssize_t idx);
    virtual void removeCellAtIndex(ssize_t idx);
    // Drops every cell (kept for reuse) and asks the data source again.
    virtual void reloadData();
    // A free cell, or null.
    TableViewCell* dequeueCell();
    TableViewCell* cellAtIndex(ssize_t idx);
    const Vector<TableViewCell*>& getCellsUsed() const { return _cellsUsed; }
    const Vector<TableViewCell*>& getCellsFreed() const { return _cellsFreed; }

    // The scroll step: recycles cells that left the view and asks for the ones that came in.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView*) override {}

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    virtual long __indexFromOffset(Vec2 offset);
    virtual long _indexFromOffset(Vec2 offset);
    virtual Vec2 __offsetFromIndex(ssize_t index);
    virtual Vec2 _offsetFromIndex(ssize_t index);
    virtual void _moveCellOutOfSight(TableViewCell* cell);
    virtual void _setIndexForCell(ssize_t index, TableViewCell* cell);
    virtual void _addCellIfNecessary(TableViewCell* cell);
    virtual void _updateCellPositions();
    virtual void _updateContentSize();
    void sortCellsUsed();

    TableViewCell* _touchedCell = nullptr;
    VerticalFillOrder _vordering = VerticalFillOrder::BOTTOM_UP;
    std::set<ssize_t>* _indices = nullptr;
    std::vector<float> _vCellsPositions;
    Vector<TableViewCell*> _cellsUsed;
    Vector<TableViewCell*> _cellsFreed;
    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableViewDelegate = nullptr;
    Direction _oldDirection = Direction::NONE;
    bool _isUsedCellsDirty = false;
};

}  // namespace extension
}  // namespace engine
