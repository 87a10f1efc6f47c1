#include "base/util/AStar.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"

namespace {
const char* const kSource = engine::sourcePath(__FILE__);

// Moves `count` values from `from` one place up (by 1) or down (by -1); a few without a call.
template <class T>
void shift(T* from, size_t count, int by) {
    if (count > 4) {
        std::memmove(from + by, from, count * sizeof(T));
    } else if (by > 0) {
        for (size_t i = count; i-- > 0;) from[i + 1] = from[i];
    } else {
        // A signed index: from[i - 1] with an unsigned 0 - 1 would step the pointer out of range.
        for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(count); ++i) from[i - 1] = from[i];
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
    const size_t cells =
        width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    cellNode.assign(cells, nullptr);
    cellState.assign(cells, CellState{0, 0});
    searchMark = kSearchStep;
    pool.clear();
    pool.shrink_to_fit();
    pool.resize(cells);
    // Room for every cell's node on either side of the middle, where each search starts its list.
    layOutOpen(cells + 1);
}

void AStar::resetPath() {
    // Pool nodes are recycled; nodes handed in from outside (insertNode) are deleted as before.
    for (AStarNode* node : foreign) AStarNode::release(node);
    foreign.clear();
    openList = nullptr;
    closedList = nullptr;
    clearOpen();
    searchMark += kSearchStep;
    if (searchMark == 0) {  // wrapped: older marks would read as current
        std::fill(cellState.begin(), cellState.end(), CellState{0, 0});
        searchMark = kSearchStep;
    }
    poolUsed = 0;
}

bool AStar::isMove(int x, int y) const {
    return map && onGrid(x, y) && passable(x, y);
}

AStarNode* AStar::marked(int x, int y, uint32_t mark) const {
    if (!onGrid(x, y)) {
        // Only nodes handed in from outside can lie off the grid.
        for (AStarNode* n = mark == kOpen ? openList : closedList; n; n = n->next)
            if (n->x == x && n->y == y) return n;
        return nullptr;
    }
    const size_t i = cellOf(x, y);
    return cellState[i].mark == searchMark + mark ? cellNode[i] : nullptr;
}

void AStar::setMark(const AStarNode* node, uint32_t mark) {
    if (!onGrid(node->x, node->y)) return;
    const size_t i = cellOf(node->x, node->y);
    cellNode[i] = const_cast<AStarNode*>(node);
    cellState[i] = CellState{searchMark + mark, node->g};
}

bool AStar::fromPool(const AStarNode* node) const {
    const std::less<const AStarNode*> before;
    return !before(node, pool.data()) && before(node, pool.data() + pool.size());
}

AStarNode* AStar::newNode() {
    if (poolUsed < pool.size()) {
        AStarNode* node = &pool[poolUsed++];
        *node = AStarNode();
        return node;
    }
    auto* node = new AStarNode();
    foreign.push_back(node);
    return node;
}

AStarNode* AStar::isOpen(int x, int y) const {
    return marked(x, y, kOpen);
}

AStarNode* AStar::isClosed(int x, int y) const {
    return marked(x, y, kClosed);
}

void AStar::insertNode(AStarNode* node) {
    if (openF.empty()) layOutOpen(kBlock);  // no map yet
    if (!fromPool(node)) foreign.push_back(node);
    openNode(node);
}

void AStar::layOutOpen(size_t room) {
    std::vector<AStarNode*> nodes(2 * room + kBlock, nullptr);
    std::vector<int> copies(nodes.size(), kStop);
    const size_t count = openEnd - openBegin;
    const size_t begin = room - count / 2;
    std::copy(openNodes.begin() + static_cast<std::ptrdiff_t>(openBegin),
              openNodes.begin() + static_cast<std::ptrdiff_t>(openEnd),
              nodes.begin() + static_cast<std::ptrdiff_t>(begin));
    std::copy(openF.begin() + static_cast<std::ptrdiff_t>(openBegin),
              openF.begin() + static_cast<std::ptrdiff_t>(openEnd),
              copies.begin() + static_cast<std::ptrdiff_t>(begin));
    openNodes.swap(nodes);
    openF.swap(copies);
    openBegin = begin;
    openEnd = begin + count;
}

void AStar::clearOpen() {
    // The list starts again in the middle; what lay after it becomes stop marks again (places before
    // the list are written before they are read).
    const size_t middle = openF.size() / 2;
    if (openEnd > middle)
        std::fill(openF.begin() + static_cast<std::ptrdiff_t>(middle),
                  openF.begin() + static_cast<std::ptrdiff_t>(openEnd), kStop);
    openBegin = openEnd = middle;
}

size_t AStar::skipBelow(size_t at, int f) const {
    const int* copies = openF.data();
#if defined(__SSE2__)
    // The first few one by one: they are the likeliest just written, which a wide read would wait for.
    for (const size_t first = at + kBlock / 2; at < first; ++at)
        if (copies[at] >= f) return at;
    // A block at a time (the stop marks pad the end): the first copy in it that is not below f.
    const __m128i bound = _mm_set1_epi32(f);
    for (;; at += kBlock) {
        const auto* block = reinterpret_cast<const __m128i*>(copies + at);
        const __m128i b0 = _mm_cmpgt_epi32(bound, _mm_loadu_si128(block));
        const __m128i b1 = _mm_cmpgt_epi32(bound, _mm_loadu_si128(block + 1));
        const __m128i b2 = _mm_cmpgt_epi32(bound, _mm_loadu_si128(block + 2));
        const __m128i b3 = _mm_cmpgt_epi32(bound, _mm_loadu_si128(block + 3));
        if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(b0, b1), _mm_and_si128(b2, b3))) == 0xFFFF)
            continue;
        // Four mask bits per copy, set where it is below f.
        const uint64_t below = static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(b0))) |
                               static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(b1))) << 16 |
                               static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(b2))) << 32 |
                               static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(b3))) << 48;
        return at + static_cast<size_t>(__builtin_ctzll(~below)) / 4;
    }
#else
    while (copies[at] < f) ++at;
    return at;
#endif
}

void AStar::openNode(AStarNode* node) {
    const int f = node->f;
    size_t at = openBegin;
    for (;; ++at) {
        at = skipBelow(at, f);
        if (at == openEnd) break;
        // A copy at or above f may be an improved node's old value: the node itself decides.
        const int current = openNodes[at]->f;
        if (current >= f) break;
        openF[at] = current;
    }
    node->next = at < openEnd ? openNodes[at] : nullptr;
    if (at > openBegin)
        openNodes[at - 1]->next = node;
    else
        openList = node;
    // Shift whichever side of the place is shorter (nothing for a new first node, the common case).
    const bool front = at - openBegin <= openEnd - at;
    if (front ? openBegin == 0 : openEnd + kBlock == openF.size()) {
        const size_t offset = openBegin;
        layOutOpen(2 * (openEnd - openBegin + 1));  // only nodes handed in from outside get here
        at = at - offset + openBegin;
    }
    if (front) {
        shift(&openNodes[openBegin], at - openBegin, -1);
        shift(&openF[openBegin], at - openBegin, -1);
        --openBegin;
        --at;
    } else {
        shift(&openNodes[at], openEnd - at, 1);
        shift(&openF[at], openEnd - at, 1);
        ++openEnd;
    }
    openNodes[at] = node;
    openF[at] = f;
    setMark(node, kOpen);
}

AStarNode* AStar::takeFirstOpen() {
    AStarNode* node = openList;
    if (!node) return nullptr;
    openList = node->next;
    if (++openBegin == openEnd) clearOpen();
    return node;
}

bool AStar::makeChild(AStarNode* node, int goalX, int goalY) {
    if (!map) return false;
    const int x = node->x, y = node->y;
    if (x > 0 && y > 0 && x < width - 1 && y < height - 1) return expand<true>(node, goalX, goalY);
    return expand<false>(node, goalX, goalY);
}

template <bool kInside>
bool AStar::expand(AStarNode* node, int goalX, int goalY) {
    const int x = node->x, y = node->y;
    const auto move = [this](int cx, int cy) -> unsigned {
        return (kInside || onGrid(cx, cy)) && passable(cx, cy);
    };
    const unsigned left = move(x - 1, y), right = move(x + 1, y);
    const unsigned up = move(x, y - 1), down = move(x, y + 1);
    // The steps offered, one bit each in the order they are offered. A diagonal step needs one of the
    // two straight steps beside it to be open.
    unsigned steps = left | right << 1 | up << 2 | down << 3;
    steps |= (move(x + 1, y + 1) & (right | down)) << 4;
    steps |= (move(x - 1, y - 1) & (left | up)) << 5;
    steps |= (move(x + 1, y - 1) & (up | right)) << 6;
    steps |= (move(x - 1, y + 1) & (down | left)) << 7;
    if (!steps) return false;
    static constexpr int kDx[8] = {-1, 1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDy[8] = {0, 0, -1, 1, 1, -1, -1, 1};
    // A step's cell from this one's (the offered cells all lie on the grid).
    const std::ptrdiff_t here = static_cast<std::ptrdiff_t>(x) * height + y;
    const std::ptrdiff_t column = height;
    const CellState* const states = cellState.data();
    AStarNode* const* const nodes = cellNode.data();
    const uint32_t current = searchMark;
    const int g = node->g + 1;
    do {
        const int step = __builtin_ctz(steps);
        steps &= steps - 1;
        const int dx = kDx[step], dy = kDy[step];
        const std::ptrdiff_t i = here + dx * column + dy;
        if (states[i].mark <= current)
            openNew(node, x + dx, y + dy, goalX, goalY);
        else if (states[i].g > g)
            improve(nodes[i], node);
    } while (steps);
    return true;
}

void AStar::makeChildSub(AStarNode* parent, int x, int y, int goalX, int goalY) {
    AStarNode* known = isOpen(x, y);
    if (!known) known = isClosed(x, y);
    if (known)
        improve(known, parent);
    else
        openNew(parent, x, y, goalX, goalY);
}

// Improved nodes keep their place: the open list is not re-sorted, closed nodes stay closed.
void AStar::improve(AStarNode* known, AStarNode* parent) {
    const int g = parent->g + 1;
    if (known->g > g) {
        known->parent = parent;
        known->g = g;
        known->f = known->h + g;
        if (onGrid(known->x, known->y)) cellState[cellOf(known->x, known->y)].g = g;
    }
}

void AStar::openNew(AStarNode* parent, int x, int y, int goalX, int goalY) {
    AStarNode* node = newNode();
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->g = parent->g + 1;
    node->h = (x - goalX) * (x - goalX) + (y - goalY) * (y - goalY);
    node->f = node->h + node->g;
    openNode(node);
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
    openNode(start);

    AStarNode* taken = nullptr;
    for (int expanded = 0; expanded < kMaxExpansions; ++expanded) {
        AStarNode* first = takeFirstOpen();
        if (!first) return taken;
        taken = first;
        taken->next = closedList;
        closedList = taken;
        setMark(taken, kClosed);
        if (taken->x == goalX && taken->y == goalY) return taken;
        if (!makeChild(taken, goalX, goalY) && expanded == 0) return nullptr;
    }
    return taken;
}
