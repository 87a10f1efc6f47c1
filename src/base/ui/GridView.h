// A table view laid out as a grid: cells of one size (the data source's size of cell 0) fill rows of
// a fixed column count, row after row. Data source, delegate, cell reuse and the touch handling are
// the table view's; the grid replaces its layout steps and its scroll step.
#pragma once

#include <vector>

#include "engine/ui/TableView.h"

class GridView : public engine::extension::TableView {
public:
    static GridView* create(engine::extension::TableViewDataSource* dataSource, engine::Size viewSize);
    static GridView* create(engine::extension::TableViewDataSource* dataSource, engine::Size viewSize,
                            engine::Node* container);
    // Bottom-up fill order and vertical direction, as the table view sets them.
    bool initWithViewSize(engine::Size viewSize, engine::Node* container = nullptr) override;

    // Nothing is laid out until the next reload.
    void setColNum(int colNum) { _colNum = colNum; }
    int getColNum() const { return _colNum; }
    const engine::Size& getCellSize() const { return _cellSize; }

    long rowOfIndex(long index) const;
    long colOfIndex(long index) const;
    long maxRowIdx() const;
    long maxColIdx() const;
    // The row counted from the top of the content under a point of the container, clamped to
    // 0 … maxRowIdx(); and the column, clamped to 0 … maxColIdx().
    long rowFromOffset(const engine::Vec2& offset) const;
    long colFromOffset(const engine::Vec2& offset) const;

    // The rows in sight picked for either fill order, then cells recycled and brought in per row.
    void scrollViewDidScroll(engine::extension::ScrollView* view) override;

protected:
    long _indexFromOffset(engine::Vec2 offset) override;
    engine::Vec2 __offsetFromIndex(ssize_t index) override;
    void _updateCellPositions() override;
    void _updateContentSize() override;

private:
    void refreshLayout();
    // Logs the zero-count assertion naming the step; false when the count needed is 0.
    bool checkCount(const char* step) const;
    // Row counted from the bottom of the content under a point, clamped as rowFromOffset.
    long rowFromBottom(const engine::Vec2& offset) const;

    std::vector<engine::Vec2> _cellPositions;
    engine::Size _cellSize;
    long _cellCount = 0;
    int _rowNum = 0;  // horizontal direction only; nothing sets it
    int _colNum = 0;
};
