/*
 * Shows a long list of rows or columns with cells only for those in view. Cell sizes from the data
 * source are summed into _vCellsPositions, and a binary search over that table turns an offset
 * into an index. The table is its own scroll delegate: container moves reported by the base class
 * reach scrollViewDidScroll, which retires cells that left the window and asks the data source for
 * those that entered. _cellsUsed, _indices and _cellsFreed must stay in step, with _indices
 * holding the index of each used cell. Positions have to be rebuilt before the content size, which
 * reads its total from them.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace extension {

TableViewCell* TableViewCell::create() {
    auto* c = new TableViewCell();
    c->init();
    c->autorelease();
    return c;
}

TableView::TableView() = default;

TableView::~TableView() {
    delete _indices;
}

TableView* TableView::create() {
    return create(nullptr, Size::ZERO);
}

TableView* TableView::create(TableViewDataSource* source, Size size) {
    return create(source, size, nullptr);
}

TableView* TableView::create(TableViewDataSource* source, Size size, Node* container) {
    auto* t = new TableView();
    if (!t->initWithViewSize(size, container)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    // The source has to be in place first, since both calls below ask it for the count; without
    // one, the count is taken as zero.
    t->setDataSource(source);
    t->_updateCellPositions();
    t->_updateContentSize();
    return t;
}

bool TableView::initWithViewSize(Size size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    // Drops the old set so that a repeated init does not leak it.
    delete _indices;
    _indices = new std::set<ssize_t>();
    _vordering = VerticalFillOrder::BOTTOM_UP;
    // Must follow the base init, which sets the direction to BOTH and clears the delegate set
    // below.
    setDirection(Direction::VERTICAL);
    // Takes the base class's delegate slot for the table itself; outside listeners are held
    // separately in _tableViewDelegate.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_vordering == order) return;
    _vordering = order;
    // With no cells on show there is nothing to rearrange.
    if (!_cellsUsed.empty()) reloadData();
}

void TableView::reloadData() {
    // No real direction equals NONE, so _updateContentSize sees a change and puts the list back at
    // its start.
    _oldDirection = Direction::NONE;
    for (TableViewCell* cell : _cellsUsed) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
        _cellsFreed.pushBack(cell);
        cell->reset();
        if (cell->getParent() == _container) _container->removeChild(cell, true);
    }
    _indices->clear();
    _cellsUsed.clear();
    _touchedCell = nullptr;
    _updateCellPositions();
    _updateContentSize();
    // Fills the window again; indices already present are skipped, so a repeated pass adds no
    // second cell.
    if (_dataSource && _dataSource->numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) {
    // The set answers for rows not on show without walking the used cells.
    if (_indices->find(idx) == _indices->end()) return nullptr;
    for (TableViewCell* c : _cellsUsed)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx == INVALID_INDEX || !_dataSource) return;
    long count = long(_dataSource->numberOfCellsInTableView(this));
    if (count == 0 || idx >= count) return;
    // Retiring the old cell before asking the source puts it in the freed list, where dequeueCell
    // can hand it straight back for this row.
    if (TableViewCell* cell = cellAtIndex(idx)) _moveCellOutOfSight(cell);
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    // A null cell leaves the row empty and its index out of _indices, so the next scroll pass asks
    // for it again.
    if (!cell) return;
    // Comes first because _addCellIfNecessary records the index that the cell carries by then.
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (idx == INVALID_INDEX || !_dataSource) return;
    long count = long(_dataSource->numberOfCellsInTableView(this));
    // The source must already count the new row: appending to five rows passes idx 5 and needs a
    // count of 6.
    if (count == 0 || idx >= count) return;
    long newIdx = 0;
    if (cellAtIndex(idx)) {
        // The loop below treats everything from newIdx to the end as later rows, which holds only
        // in sorted order.
        sortCellsUsed();
        for (size_t i = 0; i < _cellsUsed.size(); ++i)
            if (_cellsUsed.at(i)->getIdx() == idx) newIdx = long(i);
        for (size_t i = size_t(newIdx); i < _cellsUsed.size(); ++i) {
            TableViewCell* c = _cellsUsed.at(i);
            _setIndexForCell(c->getIdx() + 1, c);
        }
    }
    // Indices at and after idx move one on.
    std::set<ssize_t> moved;
    // Built as a second set because the elements of a std::set cannot be changed in place.
    // Inserting at 2 turns {0, 1, 2, 3} into {0, 1, 3, 4}, leaving 2 free for the new cell.
    for (ssize_t i : *_indices) moved.insert(i >= idx ? i + 1 : i);
    *_indices = moved;
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    if (cell) {
        _setIndexForCell(idx, cell);
        _addCellIfNecessary(cell);
    }
    _updateCellPositions();
    _updateContentSize();
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (idx == INVALID_INDEX || !_dataSource) return;
    long count = long(_dataSource->numberOfCellsInTableView(this));
    if (count == 0 || idx + 1 > count) return;
    TableViewCell* cell = cellAtIndex(idx);
    // A row that is not on show has no cell to remove, so nothing changes.
    if (!cell) return;
    sortCellsUsed();
    // Taken before the cell leaves the list; afterwards the same position holds the first later
    // cell. With cells 2, 3, 4, 5 in use, removing 3 gives newIdx 1, and cells 4 and 5 then become
    // 3 and 4.
    long newIdx = _cellsUsed.getIndex(cell);
    _moveCellOutOfSight(cell);
    _indices->erase(idx);
    // Needed before the loop below, which places the shifted cells from this table.
    _updateCellPositions();
    std::set<ssize_t> moved;
    for (ssize_t i : *_indices) moved.insert(i > idx ? i - 1 : i);
    *_indices = moved;
    for (long i = long(_cellsUsed.size()) - 1; i >= newIdx && i >= 0; --i) {
        TableViewCell* c = _cellsUsed.at(size_t(i));
        _setIndexForCell(c->getIdx() - 1, c);
    }
}

TableViewCell* TableView::dequeueCell() {
    // Null tells the caller to make a new cell.
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.at(0);
    // Holds the cell while the list lets go of it; the autorelease below then leaves the caller
    // time to attach it.
    cell->retain();
    _cellsFreed.erase(0);
    cell->autorelease();
    return cell;
}

void TableView::_addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != _container) _container->addChild(cell);
    _cellsUsed.pushBack(cell);
    _indices->insert(cell->getIdx());
    // The cell was added at the end whatever its index, so the order has to be restored before it
    // is next relied on.
    _isUsedCellsDirty = true;
}

void TableView::_updateContentSize() {
    Size size;
    long count = _dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0;
    if (count > 0) {
        // The entry after the last cell holds the total length.
        float maxPosition = _vCellsPositions[size_t(count)];
        if (_direction == Direction::HORIZONTAL)
            size = Size(maxPosition, _viewSize.height);
        else
            size = Size(_viewSize.width, maxPosition);
    }
    // Must precede the offset below, because minContainerOffset reads the container's new size.
    setContentSize(size);
    if (_oldDirection != _direction) {
        if (_direction == Direction::HORIZONTAL)
            setContentOffset(Vec2(0, 0));
        else
            setContentOffset(Vec2(0, minContainerOffset().y));
        _oldDirection = _direction;
    }
}

// Gives the cell's lower left corner. Top-down order mirrors it within the content height: in
// content of 500, row 0 of height 50 sits at 500 - 0 - 50 = 450. The container's height must
// therefore be current.
Vec2 TableView::_offsetFromIndex(ssize_t index) {
    Vec2 offset = __offsetFromIndex(index);
    const Size cellSize = _dataSource->tableCellSizeForIndex(this, index);
    if (_vordering == VerticalFillOrder::TOP_DOWN)
        offset.y = _container->getContentSize().height - offset.y - cellSize.height;
    return offset;
}

Vec2 TableView::__offsetFromIndex(ssize_t index) {
    // An index outside the table gives the origin rather than reading past the end.
    if (index < 0 || size_t(index) >= _vCellsPositions.size()) return Vec2::ZERO;
    if (_direction == Direction::HORIZONTAL) return Vec2(_vCellsPositions[size_t(index)], 0);
    return Vec2(0, _vCellsPositions[size_t(index)]);
}

long TableView::_indexFromOffset(Vec2 offset) {
    long maxIdx = long(_dataSource->numberOfCellsInTableView(this)) - 1;
    // Mirrors the point so that the search can count from the top: y 480 in content of 500 becomes
    // 20.
    if (_vordering == VerticalFillOrder::TOP_DOWN) offset.y = _container->getContentSize().height - offset.y;
    long index = __indexFromOffset(offset);
    if (index != -1) {
        index = std::max(0L, index);
        // Covers the empty table too: the search then returns 0, which is above a maxIdx of -1.
        if (index > maxIdx) index = INVALID_INDEX;
    }
    return index;
}

// Binary search for the cell that spans the offset. With positions 0, 50, 100, 150, an offset of
// 120 gives 2. Both ends count as inside, so 50 gives whichever neighbour is probed first, here 1.
// Before the start the answer is 0, past the end -1.
long TableView::__indexFromOffset(Vec2 offset) {
    long low = 0, high = long(_dataSource->numberOfCellsInTableView(this)) - 1;
    float search = _direction == Direction::HORIZONTAL ? offset.x : offset.y;
    while (high >= low) {
        long index = low + (high - low) / 2;
        float cellStart = _vCellsPositions[size_t(index)];
        // Reading index + 1 is valid for the last cell because the table has one entry more than
        // there are cells.
        float cellEnd = _vCellsPositions[size_t(index + 1)];
        if (search >= cellStart && search <= cellEnd)
            return index;
        else if (search < cellStart)
            high = index - 1;
        else
            low = index + 1;
    }
    if (low <= 0) return 0;
    return -1;
}

void TableView::_moveCellOutOfSight(TableViewCell* cell) {
    if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
    // Enters the freed list before leaving the container and the used list, so one of the lists
    // holds it throughout.
    _cellsFreed.pushBack(cell);
    // Done before reset, while the cell still carries the index it was shown under.
    _indices->erase(cell->getIdx());
    _isUsedCellsDirty = true;
    cell->reset();
    if (cell->getParent() == _container) _container->removeChild(cell, true);
    _cellsUsed.eraseObject(cell);
}

void TableView::_setIndexForCell(ssize_t index, TableViewCell* cell) {
    cell->setAnchorPoint(Vec2(0, 0));
    // Position and index are set together, so a used cell's place follows from the positions table
    // at that moment.
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void TableView::_updateCellPositions() {
    long count = _dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0;
    // One entry more than the count, so an empty list still has a total of 0.
    _vCellsPositions.assign(size_t(std::max(0L, count)) + 1, 0.0f);
    if (count > 0) {
        float current = 0;
        for (long i = 0; i < count; ++i) {
            // Stores the sum of the sizes before each cell: heights 50, 80 and 40 give 0, 50, 130
            // and a total of 170.
            _vCellsPositions[size_t(i)] = current;
            Size s = _dataSource->tableCellSizeForIndex(this, i);
            current += _direction == Direction::HORIZONTAL ? s.width : s.height;
        }
        _vCellsPositions[size_t(count)] = current;
    }
}

void TableView::sortCellsUsed() {
    // Sorting is put off until the order is needed, so a run of added cells costs one sort.
    if (!_isUsedCellsDirty) return;
    _isUsedCellsDirty = false;
    std::stable_sort(_cellsUsed.begin(), _cellsUsed.end(),
                     [](TableViewCell* a, TableViewCell* b) { return a->getIdx() < b->getIdx(); });
}

void TableView::scrollViewDidScroll(ScrollView*) {
    long count = _dataSource ? long(_dataSource->numberOfCellsInTableView(this)) : 0;
    if (count == 0) return;
    // The trimming loops below work inwards from both ends and stop at the first cell they keep,
    // which is right only for a sorted list.
    sortCellsUsed();
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);

    long startIdx = 0, endIdx = 0, idx = 0, maxIdx = std::max(count - 1, 0L);
    // The container moves opposite to the window, so the negated offset is the window's lower left
    // corner in the content.
    Vec2 offset = getContentOffset() * -1;
    float scale = getZoomScale();
    if (_vordering == VerticalFillOrder::TOP_DOWN)
        offset.y = offset.y + _viewSize.height / _container->getScaleY();
    startIdx = _indexFromOffset(offset);
    // An edge pulled past the last row counts as the last row, so the range stays usable during a
    // bounce.
    if (startIdx == INVALID_INDEX) startIdx = count - 1;
    if (_vordering == VerticalFillOrder::TOP_DOWN)
        offset.y -= _viewSize.height / _container->getScaleY();
    else
        offset.y += _viewSize.height / _container->getScaleY();
    offset.x += _viewSize.width / _container->getScaleX();
    endIdx = _indexFromOffset(offset);
    if (endIdx == INVALID_INDEX) endIdx = count - 1;
    (void)scale;

    while (!_cellsUsed.empty()) {
        TableViewCell* cell = _cellsUsed.at(0);
        idx = long(cell->getIdx());
        if (idx < startIdx) {
            _moveCellOutOfSight(cell);
        } else {
            break;
        }
    }
    while (!_cellsUsed.empty()) {
        TableViewCell* cell = _cellsUsed.back();
        idx = long(cell->getIdx());
        if (idx <= maxIdx && idx > endIdx) {
            _moveCellOutOfSight(cell);
        } else {
            break;
        }
    }
    for (long i = startIdx; i <= endIdx; ++i) {
        // Rows already on show keep their cells, so the source is asked only for new ones.
        if (_indices->find(i) != _indices->end()) continue;
        updateCellAtIndex(i);
    }
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    bool touchResult = ScrollView::onTouchBegan(touch, event);
    if (_touches.size() == 1) {
        // Container space is what the positions table is measured in, so scrolling and zoom are
        // already allowed for.
        Vec2 point = _container->convertTouchToNodeSpace(touch);
        long index = _indexFromOffset(point);
        _touchedCell = index == INVALID_INDEX ? nullptr : cellAtIndex(index);
        if (_touchedCell && _tableViewDelegate) _tableViewDelegate->tableCellHighlight(this, _touchedCell);
    } else if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
    return touchResult;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    // Runs first because it updates the moved flag tested below. Passing the slop turns the press
    // into a drag and cancels the tap.
    ScrollView::onTouchMoved(touch, event);
    if (_touchedCell && isTouchMoved()) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    // Still set only if no drag or second finger has cancelled the press.
    if (_touchedCell) {
        // Built from _viewSize, since the content size would cover the whole list. Lifting the
        // finger outside this window reports no touch.
        Rect bb = getNodeToParentTransform().applyToRect(Rect(Vec2(), _viewSize));
        if (_parent) bb.origin = _parent->convertToWorldSpace(bb.origin);
        if (bb.containsPoint(touch->getLocation()) && _tableViewDelegate) {
            _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
            _tableViewDelegate->tableCellTouched(this, _touchedCell);
        }
        _touchedCell = nullptr;
    }
    // Last, so the tap is settled before the base class forgets the finger and perhaps starts a
    // glide.
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (_touchedCell) {
        // The highlight is taken back, but the cell is not reported as touched.
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

}  // namespace extension
}  // namespace engine
