#include "base/util/AStar.h"

#include <functional>

#include "engine/Log.h"

namespace {
const char* const kSource = engine::sourcePath(__FILE__);
}  // namespace

AStar::~AStar() {
    resetPath();
}

void AStar::setMap(int** map_, int width_, int height_) {
    resetPath();
    map = map_;
    width = width_;
    height = height_;
    const size_t cells =
        width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    cellNode.assign(cells, nullptr);
    cellMark.assign(cells, kNone);
    pool.clear();
    pool.shrink_to_fit();
    pool.resize(cells);
}

void AStar::resetPath() {
    // Pool nodes are recycled; nodes handed in from outside (insertNode) are deleted as before.
    const AStarNode* first = pool.data();
    const AStarNode* last = first + pool.size();
    for (AStarNode** head : {&openList, &closedList}) {
        while (*head) {
            AStarNode* next = (*head)->next;
            setMark(*head, kNone);
            if (std::less<const AStarNode*>()(*head, first) || !std::less<const AStarNode*>()(*head, last))
                AStarNode::release(*head);
            *head = next;
        }
    }
    poolUsed = 0;
}

bool AStar::isMove(int x, int y) const {
    if (!map || x < 0 || y < 0 || x >= width || y >= height) return false;
    int v = map[x][y];
    return v != -1 && v != 2;
}

AStarNode* AStar::marked(int x, int y, uint8_t mark) const {
    if (!onGrid(x, y)) {
        // Only nodes handed in from outside can lie off the grid.
        for (AStarNode* n = mark == kOpen ? openList : closedList; n; n = n->next)
            if (n->x == x && n->y == y) return n;
        return nullptr;
    }
    const size_t i = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    return cellMark[i] == mark ? cellNode[i] : nullptr;
}

void AStar::setMark(const AStarNode* node, uint8_t mark) {
    if (!onGrid(node->x, node->y)) return;
    const size_t i =
        static_cast<size_t>(node->x) * static_cast<size_t>(height) + static_cast<size_t>(node->y);
    if (mark == kNone) {
        // Only the cell's own node clears it (a second node on a cell can come in from outside).
        if (cellNode[i] != node) return;
        cellNode[i] = nullptr;
    } else {
        cellNode[i] = const_cast<AStarNode*>(node);
    }
    cellMark[i] = mark;
}

AStarNode* AStar::newNode() {
    if (poolUsed < pool.size()) {
        AStarNode* node = &pool[poolUsed++];
        *node = AStarNode();
        return node;
    }
    return new AStarNode();
}

AStarNode* AStar::isOpen(int x, int y) const {
    return marked(x, y, kOpen);
}

AStarNode* AStar::isClosed(int x, int y) const {
    return marked(x, y, kClosed);
}

void AStar::insertNode(AStarNode* node) {
    AStarNode** link = &openList;
    while (*link && (*link)->f < node->f) link = &(*link)->next;
    node->next = *link;
    *link = node;
    setMark(node, kOpen);
}

bool AStar::makeChild(AStarNode* node, int goalX, int goalY) {
    const int x = node->x, y = node->y;
    const bool left = isMove(x - 1, y), right = isMove(x + 1, y);
    const bool up = isMove(x, y - 1), down = isMove(x, y + 1);
    const bool rightDown = isMove(x + 1, y + 1), leftUp = isMove(x - 1, y - 1);
    const bool rightUp = isMove(x + 1, y - 1), leftDown = isMove(x - 1, y + 1);
    bool offered = false;
    auto offer = [&](bool ok, int cx, int cy) {
        if (!ok) return;
        makeChildSub(node, cx, cy, goalX, goalY);
        offered = true;
    };
    offer(left, x - 1, y);
    offer(right, x + 1, y);
    offer(up, x, y - 1);
    offer(down, x, y + 1);
    // A diagonal step needs one of the two straight steps beside it to be open.
    offer(rightDown && (right || down), x + 1, y + 1);
    offer(leftUp && (left || up), x - 1, y - 1);
    offer(rightUp && (up || right), x + 1, y - 1);
    offer(leftDown && (down || left), x - 1, y + 1);
    return offered;
}

void AStar::makeChildSub(AStarNode* parent, int x, int y, int goalX, int goalY) {
    const int g = parent->g + 1;
    AStarNode* known = isOpen(x, y);
    if (!known) known = isClosed(x, y);
    if (known) {
        // Improved nodes keep their place: the open list is not re-sorted, closed nodes stay closed.
        if (known->g > g) {
            known->parent = parent;
            known->g = g;
            known->f = known->h + g;
        }
        return;
    }
    AStarNode* node = newNode();
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->g = g;
    node->h = (x - goalX) * (x - goalX) + (y - goalY) * (y - goalY);
    node->f = node->h + g;
    insertNode(node);
}

AStarNode* AStar::findPath(int startX, int startY, int goalX, int goalY) {
    // Both ends must lie on the grid; otherwise the broken precondition is reported and there is no
    // route (a start beside the grid would begin one off it, a far-off end overflow the distance).
    const bool onGrid = startX >= 0 && startY >= 0 && startX < width && startY < height && goalX >= 0 &&
                        goalY >= 0 && goalX < width && goalY < height;
    if (!engine::assertLog(onGrid, "", kSource, "findPath", __LINE__)) return nullptr;
    resetPath();
    AStarNode* start = newNode();
    start->x = startX;
    start->y = startY;
    start->h = (goalX - startX) * (goalX - startX) + (goalY - startY) * (goalY - startY);
    start->f = start->h;
    openList = start;
    setMark(start, kOpen);

    AStarNode* taken = nullptr;
    for (int expanded = 0; expanded < kMaxExpansions; ++expanded) {
        if (!openList) return taken;
        taken = openList;
        openList = taken->next;
        taken->next = closedList;
        closedList = taken;
        setMark(taken, kClosed);
        if (taken->x == goalX && taken->y == goalY) return taken;
        if (!makeChild(taken, goalX, goalY) && expanded == 0) return nullptr;
    }
    return taken;
}
