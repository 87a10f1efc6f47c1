/*
 * Turns a table view into a grid with a fixed number of columns when it scrolls vertically, or of
 * rows when it scrolls horizontally. Cell size and count are read from the data source; from them
 * come the table of cell positions, the content size and the mapping between points and cell
 * indices. On each scroll the visible range of rows or columns is worked out, cells outside it are
 * retired and missing ones requested. The count across the scroll direction is a divisor
 * throughout, so it has to be nonzero, and checkCount guards it.
 */
#include "base/ui/GridView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

using namespace engine;
using namespace engine::extension;

namespace {
// Rounds up for a >= 0 and b > 0: 7 cells in lines of 3 give (7 + 2) / 3 = 3 lines.
long ceilDiv(long a, long b) {
    return (a + b - 1) / b;
}
}  // namespace

GridView* GridView::create(TableViewDataSource* dataSource, Size viewSize) {
    return create(dataSource, viewSize, nullptr);
}

GridView* GridView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
    GridView* grid = new GridView();
    if (!grid->initWithViewSize(viewSize, container)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    // The layout calls below ask the data source for size and count, so it has to be set first.
    grid->setDataSource(dataSource);
    grid->_updateCellPositions();
    grid->_updateContentSize();
    return grid;
}

bool GridView::initWithViewSize(Size viewSize, Node* container) {
    return TableView::initWithViewSize(viewSize, container);
}

// Tests the count that the current direction divides by: columns, or rows when horizontal. On zero
// it asserts with the caller's name and returns false, and the callers then return a neutral
// result instead of dividing.
bool GridView::checkCount(const char* step) const {
    const bool vertical = _direction != Direction::HORIZONTAL;
    const bool ok = vertical ? _colNum != 0 : _rowNum != 0;
    if (!ok) {
        const std::string text = std::string(vertical ? "_colNum != 0" : "_rowNum != 0") + " in " + step;
        GAME_ASSERT(false, text.c_str());
    }
    return ok;
}

void GridView::refreshLayout() {
    // The size of cell 0 is used for the whole grid; cells of differing sizes are not supported.
    _cellSize = _dataSource ? _dataSource->tableCellSizeForIndex(this, 0) : Size::ZERO;
    _cellCount = _dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0;
}

// Cells fill across the scroll direction first. With 3 columns, index 7 is row 2, column 1; in a
// horizontal grid with 3 rows it is row 1, column 2.
long GridView::rowOfIndex(long index) const {
    if (!checkCount(__func__)) return 0;
    return _direction == Direction::HORIZONTAL ? index % _rowNum : index / _colNum;
}

long GridView::colOfIndex(long index) const {
    if (!checkCount(__func__)) return 0;
    return _direction == Direction::HORIZONTAL ? index / _rowNum : index % _colNum;
}

long GridView::maxRowIdx() const {
    if (_direction == Direction::HORIZONTAL) return _rowNum - 1;
    if (!checkCount(__func__)) return 0;
    // Less than one full line gives 0, which also keeps an empty grid from yielding -1.
    return _cellCount < _colNum ? 0 : ceilDiv(_cellCount, _colNum) - 1;
}

long GridView::maxColIdx() const {
    if (_direction != Direction::HORIZONTAL) return _colNum - 1;
    if (!checkCount(__func__)) return 0;
    return _cellCount < _rowNum ? 0 : ceilDiv(_cellCount, _rowNum) - 1;
}

// Row at a height measured from the content's bottom, counted from the top; for vertical grids.
// With 10 cells in 3 columns, 100 high, the content is 400 high, and y = 150 gives (400 - 150) /
// 100, so row 2. The view height is the lower limit here as in _updateContentSize, so a short grid
// still counts from the top of the view.
long GridView::rowFromOffset(const Vec2& offset) const {
    if (!checkCount(__func__) || _cellSize.height <= 0) return 0;
    const float height = std::max(ceilDiv(_cellCount, _colNum) * _cellSize.height, _viewSize.height);
    const long row = long((long(height) - offset.y) / _cellSize.height);
    return std::clamp(row, 0L, std::max(0L, maxRowIdx()));
}

long GridView::rowFromBottom(const Vec2& offset) const {
    if (!checkCount(__func__) || _cellSize.height <= 0) return 0;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(long(offset.y / _cellSize.height), 0L, std::max(0L, maxRowIdx()));
}

long GridView::colFromOffset(const Vec2& offset) const {
    if (_cellSize.width <= 0) return 0;
    return std::clamp(long(offset.x / _cellSize.width), 0L, std::max(0L, maxColIdx()));
}

void GridView::_updateCellPositions() {
    refreshLayout();
    _cellPositions.assign(size_t(std::max(0L, _cellCount)), Vec2::ZERO);
    // With neither count set there is no layout yet, and the positions stay zero.
    if ((_rowNum == 0 && _colNum == 0) || _cellCount < 1) return;
    if (!checkCount(__func__)) return;
    const bool vertical = _direction != Direction::HORIZONTAL;
    // Walks the cells in index order, starting a new line whenever one is full. With 3 columns of
    // 100 by 80 cells, index 4 lands at (100, 80). The vertical fill order is not applied here.
    float x = 0, y = 0;
    for (long i = 0; i < _cellCount; ++i) {
        if (i > 0) {
            if (vertical) {
                if (i % _colNum == 0) {
                    x = 0;
                    y += _cellSize.height;
                } else {
                    x += _cellSize.width;
                }
            } else if (i % _rowNum == 0) {
                y = 0;
                x += _cellSize.width;
            } else {
                y += _cellSize.height;
            }
        }
        _cellPositions[size_t(i)] = Vec2(x, y);
    }
}

void GridView::_updateContentSize() {
    refreshLayout();
    if (_rowNum == 0 && _colNum == 0) return;
    Size size;
    if (_cellCount >= 1 && checkCount(__func__)) {
        if (_direction != Direction::HORIZONTAL) {
            const long rows = ceilDiv(_cellCount, _colNum);
            // Never shorter than the view along the scroll direction, so a grid with few cells
            // still fills it.
            size = Size(_cellSize.width * _colNum, std::max(rows * _cellSize.height, _viewSize.height));
        } else {
            const long cols = ceilDiv(_cellCount, _rowNum);
            size = Size(std::max(cols * _cellSize.width, _viewSize.width), _cellSize.height * _rowNum);
        }
    }
    setContentSize(size);
    // The offset is reset only when the direction changed, so other updates do not jump back to
    // the start. The new content size has to be in place first, because the minimum offset, which
    // brings the top of a vertical grid into view, depends on it.
    if (_oldDirection != _direction) {
        setContentOffset(_direction == Direction::HORIZONTAL ? Vec2(0, 0) : Vec2(0, minContainerOffset().y));
        _oldDirection = _direction;
    }
}

Vec2 GridView::__offsetFromIndex(ssize_t index) {
    if (index < 0 || size_t(index) >= _cellPositions.size()) return Vec2::ZERO;
    return _cellPositions[size_t(index)];
}

long GridView::_indexFromOffset(Vec2 offset) {
    const long maxIdx = (_dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0) - 1;
    // Points are measured from the bottom, top-down rows from the top, hence the flip.
    if (_vordering == VerticalFillOrder::TOP_DOWN) offset.y = _container->getContentSize().height - offset.y;
    refreshLayout();
    if (!checkCount(__func__) || _cellSize.width <= 0 || _cellSize.height <= 0) return INVALID_INDEX;
    // With 3 columns of 100 by 80 cells, the point (150, 90) gives 3 * 1 + 1 = 4. A point on an
    // empty place after the last cell gives INVALID_INDEX.
    long index;
    if (_direction != Direction::HORIZONTAL)
        index = _colNum * long(offset.y / _cellSize.height) + long(offset.x / _cellSize.width);
    else
        index = long(offset.y / _cellSize.height) + _rowNum * long(offset.x / _cellSize.width);
    index = std::max(0L, index);
    return index > maxIdx ? INVALID_INDEX : index;
}

void GridView::scrollViewDidScroll(ScrollView*) {
    const long count = _dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0;
    if (count <= 0) return;
    // The loops below retire cells from both ends of _cellsUsed, which works only while it is
    // sorted by index.
    sortCellsUsed();
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
    if (!checkCount(__func__)) return;
    // The negated offset is the lower left corner of the visible area in content coordinates;
    // adding the view size divided by the scale gives the opposite edge.
    Vec2 point = getContentOffset() * -1;
    const bool vertical = _direction != Direction::HORIZONTAL;
    if (vertical) {
        // Top-down rows are counted from the top, bottom-up ones from the bottom of the content.
        const bool topDown = _vordering == VerticalFillOrder::TOP_DOWN;
        const long lowEdge = topDown ? rowFromOffset(point) : rowFromBottom(point);
        point.y += _viewSize.height / _container->getScaleY();
        const long highEdge = topDown ? rowFromOffset(point) : rowFromBottom(point);
        // Top-down, the upper edge has the smaller row number, so the edges change places. With
        // content 400 high, rows of 100 and a view of 250 at offset -150, y runs from 150 to 400:
        // rows 0 to 2 top-down, 1 to 3 bottom-up.
        const long first = topDown ? highEdge : lowEdge;
        const long last = topDown ? lowEdge : highEdge;
        // Cells that left are retired before new ones are requested, so they can be reused. The
        // loop relies on _moveCellOutOfSight taking the cell off _cellsUsed.
        while (!_cellsUsed.empty() && rowOfIndex(long(_cellsUsed.at(0)->getIdx())) < first)
            _moveCellOutOfSight(_cellsUsed.at(0));
        while (!_cellsUsed.empty()) {
            const long row = rowOfIndex(long(_cellsUsed.back()->getIdx()));
            if (row <= maxRowIdx() && row > last)
                _moveCellOutOfSight(_cellsUsed.back());
            else
                break;
        }
        for (long row = first; row <= last; ++row) {
            for (long col = 0; col < _colNum; ++col) {
                const long index = _colNum * row + col;
                // _indices holds the cells already on show, so only missing ones are requested. In
                // an incomplete last row the index runs past the last cell: with 10 cells and 3
                // columns, row 3 covers 9, 10 and 11.
                if (_indices->find(index) == _indices->end()) updateCellAtIndex(index);
            }
        }
        return;
    }
    // The horizontal case does the same with columns; the fill order plays no part here.
    const long first = colFromOffset(point);
    point.x += _viewSize.width / _container->getScaleX();
    const long last = colFromOffset(point);
    while (!_cellsUsed.empty() && colOfIndex(long(_cellsUsed.at(0)->getIdx())) < first)
        _moveCellOutOfSight(_cellsUsed.at(0));
    while (!_cellsUsed.empty()) {
        const long col = colOfIndex(long(_cellsUsed.back()->getIdx()));
        if (col <= maxColIdx() && col > last)
            _moveCellOutOfSight(_cellsUsed.back());
        else
            break;
    }
    for (long row = 0; row < _rowNum; ++row) {
        for (long col = first; col <= last; ++col) {
            // Columns are the lines here, so the index advances by _rowNum for each column.
            const long index = _rowNum * col + row;
            if (_indices->find(index) == _indices->end()) updateCellAtIndex(index);
        }
    }
}
