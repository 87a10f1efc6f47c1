// Grid path finding for walkers: best-first search with the squared distance as the estimate, unit
// cost for straight and diagonal steps, and at most 1000 expansions.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

class AStarNode {
public:
    virtual ~AStarNode() = default;
    // Deletes the node; nothing for an empty pointer.
    static void release(AStarNode* node) { delete node; }
    void release() { delete this; }

    int f = 0;
    int h = 0;
    int g = 0;
    int x = 0;
    int y = 0;
    AStarNode* parent = nullptr;
    AStarNode* next = nullptr;
};

class AStar {
public:
    AStar() = default;
    virtual ~AStar();
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // The grid is borrowed: map[x][y] for 0 <= x < width, 0 <= y < height.
    void setMap(int** map, int width, int height);
    void resetPath();

    // The reached goal, or the last expanded node when the goal stays out of reach, or null when the
    // start has no walkable neighbour (or the arguments are out of range). Follow `parent` back to the
    // start. The nodes belong to the finder until its next search.
    AStarNode* findPath(int startX, int startY, int goalX, int goalY);

    bool isMove(int x, int y) const;
    AStarNode* isOpen(int x, int y) const;
    AStarNode* isClosed(int x, int y) const;
    void insertNode(AStarNode* node);
    bool makeChild(AStarNode* node, int goalX, int goalY);
    void makeChildSub(AStarNode* parent, int x, int y, int goalX, int goalY);

    static constexpr int kMaxExpansions = 1000;

private:
    enum : uint32_t { kOpen = 1, kClosed = 2, kSearchStep = 4 };
    static constexpr int kStop = INT_MAX;  // pads openF: no f is above it
    static constexpr size_t kBlock = 16;
    bool onGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    size_t cellOf(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    }
    bool passable(int x, int y) const {
        const int v = map[x][y];
        return v != -1 && v != 2;
    }
    AStarNode* marked(int x, int y, uint32_t mark) const;
    void setMark(const AStarNode* node, uint32_t mark);
    // A node from the pool (its fields as its last search left them) or, past the pool's end, a new one.
    AStarNode* newNode();
    bool fromPool(const AStarNode* node) const;
    // makeChild without linking the open nodes; kInside: every neighbour lies on the grid.
    bool expandNode(AStarNode* node, int goalX, int goalY);
    template <bool kInside>
    bool expand(AStarNode* node, int goalX, int goalY);
    void improve(AStarNode* known, AStarNode* parent);
    // A new open node on (x, y), whose cell is `cell` (kOffGrid: none).
    void openNew(AStarNode* parent, int x, int y, size_t cell, int goalX, int goalY);
    static constexpr size_t kOffGrid = SIZE_MAX;
    // Puts the node into the open places before the first node whose f is not below its own and
    // gives its place; the nodes' links and its cell's mark are left as they were.
    size_t place(AStarNode* node);
    // place, then marks the node's cell and links the node and the one before it.
    void openNode(AStarNode* node);
    // Links the open nodes in the order of their places, from openList.
    void linkOpen();
    // The first place from `at` on whose copy of f is not below f.
    size_t skipBelow(size_t at, int f) const;
    // Lays the open places out again with `room` free places and a block more before and after the
    // middle.
    void layOutOpen(size_t room);
    void clearOpen();

    int** map = nullptr;
    int width = 0;
    int height = 0;
    AStarNode* openList = nullptr;
    AStarNode* closedList = nullptr;
    // The open list once more, in its order, in openNodes[openBegin, openEnd), with each node's f in
    // openF: the walk for a place reads contiguous numbers, a block at a time, instead of a chain of
    // nodes. A new node shifts the shorter side. openF holds stop marks from openEnd on, at least a
    // block of them. An improvement updates the improved open node's copy; a node handed in from
    // outside may be lowered by its owner unseen (f only falls while open), so once one is in, a copy
    // is only an upper bound until the next reset and the walk asks the node (copiesExact false).
    std::vector<AStarNode*> openNodes;
    std::vector<int> openF;
    size_t openBegin = 0;
    size_t openEnd = 0;
    bool copiesExact = true;
    // Per cell (x * height + y): the node on that cell and, as searchMark + kOpen or + kClosed, whether
    // it is open or closed in this search (a smaller value: neither), with a copy of the node's g
    // beside the mark, so that a step onto a known cell reads one place unless it improves the node.
    // Each search steps searchMark on, so a new search clears nothing.
    struct CellState {
        uint32_t mark;
        int g;
    };
    std::vector<AStarNode*> cellNode;
    std::vector<CellState> cellState;
    uint32_t searchMark = 0;
    // Node storage reused from search to search; at most one node per cell.
    std::vector<AStarNode> pool;
    size_t poolUsed = 0;
    // Nodes not from the pool (handed in, or made past its end): deleted when the search is reset.
    std::vector<AStarNode*> foreign;
};
