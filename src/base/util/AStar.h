// Grid path finding for walkers: best-first search with the squared distance as the estimate, unit
// cost for straight and diagonal steps, and at most 1000 expansions.
#pragma once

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
    enum : uint8_t { kNone = 0, kOpen = 1, kClosed = 2 };
    bool onGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    AStarNode* marked(int x, int y, uint8_t mark) const;
    void setMark(const AStarNode* node, uint8_t mark);
    AStarNode* newNode();

    int** map = nullptr;
    int width = 0;
    int height = 0;
    AStarNode* openList = nullptr;
    AStarNode* closedList = nullptr;
    // Per cell (x * height + y): the node on that cell and whether it is open or closed.
    std::vector<AStarNode*> cellNode;
    std::vector<uint8_t> cellMark;
    // Node storage reused from search to search; at most one node per cell.
    std::vector<AStarNode> pool;
    size_t poolUsed = 0;
};
