#include "base/util/AStar.h"

#include "engine/Log.h"

namespace {
const char* kSource = "base/util/AStar";

void releaseList(AStarNode*& head) {
    while (head) {
        AStarNode* next = head->next;
        AStarNode::release(head);
        head = next;
    }
}
}  // namespace

AStar::~AStar() {
    resetPath();
}

void AStar::setMap(int** map_, int width_, int height_) {
    resetPath();
    map = map_;
    width = width_;
    height = height_;
}

void AStar::resetPath() {
    releaseList(openList);
    releaseList(closedList);
}

bool AStar::isMove(int x, int y) const {
    if (!map || x < 0 || y < 0 || x >= width || y >= height) return false;
    int v = map[x][y];
    return v != -1 && v != 2;
}

AStarNode* AStar::isOpen(int x, int y) const {
    for (AStarNode* n = openList; n; n = n->next)
        if (n->x == x && n->y == y) return n;
    return nullptr;
}

AStarNode* AStar::isClosed(int x, int y) const {
    for (AStarNode* n = closedList; n; n = n->next)
        if (n->x == x && n->y == y) return n;
    return nullptr;
}

void AStar::insertNode(AStarNode* node) {
    AStarNode** link = &openList;
    while (*link && (*link)->f < node->f) link = &(*link)->next;
    node->next = *link;
    *link = node;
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
    auto* node = new AStarNode();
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
    auto* start = new AStarNode();
    start->x = startX;
    start->y = startY;
    start->h = (goalX - startX) * (goalX - startX) + (goalY - startY) * (goalY - startY);
    start->f = start->h;
    openList = start;

    AStarNode* taken = nullptr;
    for (int expanded = 0; expanded < kMaxExpansions; ++expanded) {
        if (!openList) return taken;
        taken = openList;
        openList = taken->next;
        taken->next = closedList;
        closedList = taken;
        if (taken->x == goalX && taken->y == goalY) return taken;
        if (!makeChild(taken, goalX, goalY) && expanded == 0) return nullptr;
    }
    return taken;
}
