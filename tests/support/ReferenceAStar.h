// The path finder as it was before the per-cell index (kept as the reference the tests compare
// routes and lists with, and the benchmarks time against): every lookup walks the open list, then
// the closed list, and every node is its own allocation.
#pragma once

#include <utility>
#include <vector>

#include "base/util/AStar.h"

// Searches a grid by taking the front of an open list, moving that node to the head of the closed
// list and offering its passable neighbours to the open list by ascending f. A map must be set
// first, or no cell counts as passable. The nodes stay in the two lists after findPath returns, so
// its result, followed through parent back to the start, and the link lists stay readable until
// the next findPath, setMap or destruction frees them.
class ReferenceAStar {
public:
    struct Node {
        int f = 0, h = 0, g = 0, x = 0, y = 0;
        Node* parent = nullptr;
        Node* next = nullptr;
    };
    ~ReferenceAStar() { reset(); }
    // The map is borrowed, not copied, so it must outlive the searches; x is the first index, so
    // it needs w pointers to h cells each.
    void setMap(int** m, int w, int h) {
        reset();
        map = m;
        width = w;
        height = h;
    }
    Node* findPath(int sx, int sy, int gx, int gy) {
        reset();
        auto* start = new Node();
        start->x = sx;
        start->y = sy;
        start->h = (gx - sx) * (gx - sx) + (gy - sy) * (gy - sy);
        start->f = start->h;
        open = start;
        Node* taken = nullptr;
        for (int expanded = 0; expanded < AStar::kMaxExpansions; ++expanded) {
            // With the open list empty the last cell expanded is returned, as it is at the
            // expansion limit, so a caller must compare the result's x and y with the goal.
            if (!open) return taken;
            taken = open;
            open = taken->next;
            taken->next = closed;
            closed = taken;
            if (taken->x == gx && taken->y == gy) return taken;
            if (!makeChild(taken, gx, gy) && expanded == 0) return nullptr;
        }
        return taken;
    }

    // Each listed cell and the cell listed after it ({-1, -1} at the end), in list order.
    using Links = std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>;
    static Links links(const Node* list) {
        Links out;
        for (const Node* n = list; n; n = n->next)
            out.push_back(
                {{n->x, n->y}, n->next ? std::make_pair(n->next->x, n->next->y) : std::make_pair(-1, -1)});
        return out;
    }
    Links openLinks() const { return links(open); }
    Links closedLinks() const { return links(closed); }

private:
    void reset() {
        for (Node** head : {&open, &closed})
            while (*head) {
                Node* next = (*head)->next;
                delete *head;
                *head = next;
            }
    }
    bool isMove(int x, int y) const {
        if (!map || x < 0 || y < 0 || x >= width || y >= height) return false;
        return map[x][y] != -1 && map[x][y] != 2;
    }
    static Node* find(Node* list, int x, int y) {
        for (Node* n = list; n; n = n->next)
            if (n->x == x && n->y == y) return n;
        return nullptr;
    }
    bool makeChild(Node* node, int gx, int gy) {
        const int x = node->x, y = node->y;
        const bool left = isMove(x - 1, y), right = isMove(x + 1, y);
        const bool up = isMove(x, y - 1), down = isMove(x, y + 1);
        const bool rightDown = isMove(x + 1, y + 1), leftUp = isMove(x - 1, y - 1);
        const bool rightUp = isMove(x + 1, y - 1), leftDown = isMove(x - 1, y + 1);
        bool offered = false;
        auto offer = [&](bool ok, int cx, int cy) {
            if (!ok) return;
            makeChildSub(node, cx, cy, gx, gy);
            offered = true;
        };
        offer(left, x - 1, y);
        offer(right, x + 1, y);
        offer(up, x, y - 1);
        offer(down, x, y + 1);
        // A diagonal step needs one of the two cells beside it passable, not both: (1,1) to (2,2)
        // needs (2,1) or (1,2).
        offer(rightDown && (right || down), x + 1, y + 1);
        offer(leftUp && (left || up), x - 1, y - 1);
        offer(rightUp && (up || right), x + 1, y - 1);
        offer(leftDown && (down || left), x - 1, y + 1);
        return offered;
    }
    void makeChildSub(Node* parent, int x, int y, int gx, int gy) {
        const int g = parent->g + 1;
        Node* known = find(open, x, y);
        if (!known) known = find(closed, x, y);
        if (known) {
            // A shorter way changes the node in place; it keeps its position in whichever list
            // holds it.
            if (known->g > g) {
                known->parent = parent;
                known->g = g;
                known->f = known->h + g;
            }
            return;
        }
        auto* node = new Node();
        node->parent = parent;
        node->x = x;
        node->y = y;
        node->g = g;
        node->h = (x - gx) * (x - gx) + (y - gy) * (y - gy);
        node->f = node->h + g;
        // Stops at the first f not below the new one, so among equals the newest comes first: 5
        // put into 3, 5, 8 lands right after 3. The order of the offers thus decides ties.
        Node** link = &open;
        while (*link && (*link)->f < node->f) link = &(*link)->next;
        node->next = *link;
        *link = node;
    }

    int** map = nullptr;
    int width = 0, height = 0;
    Node* open = nullptr;
    Node* closed = nullptr;
};
