#include "base/util/AStar.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"

// The inner steps of a search, asked to be inlined into their callers (all are private and called
// from here only; the compiler may still keep a large one, such as expand, out of line).
#if defined(__GNUC__)
#define ASTAR_INLINE inline __attribute__((always_inline))
#else
#define ASTAR_INLINE inline
#endif

namespace {
const char* const kSource = engine::sourcePath(__FILE__);

// Copies `kBytes` bytes that may overlap: all are read before any is written.
template <size_t kBytes>
void moveWindow(void* to, const void* from) {
#if defined(__SSE2__)
    static_assert(kBytes % 16 == 0, "whole vectors");
    __m128i window[kBytes / 16];
    for (size_t i = 0; i < kBytes / 16; ++i)
        window[i] = _mm_loadu_si128(static_cast<const __m128i*>(from) + i);
    for (size_t i = 0; i < kBytes / 16; ++i) _mm_storeu_si128(static_cast<__m128i*>(to) + i, window[i]);
#else
    unsigned char window[kBytes];
    std::memcpy(window, from, kBytes);
    std::memcpy(to, window, kBytes);
#endif
}

// Moves the places [begin, end) one place down (to begin - 1) or up (to begin + 1). A run of at most
// `kWindow` moves a whole window of that many places ending (down) or starting (up) with the run, so
// that its length takes no branch: the caller keeps the places the window reaches beyond the run free
// (or, ahead of the list, stop marks, which move onto stop marks).
template <size_t kWindow, class T>
void shiftDown(T* begin, T* end) {
    if (end - begin <= static_cast<std::ptrdiff_t>(kWindow))
        moveWindow<kWindow * sizeof(T)>(end - kWindow - 1, end - kWindow);
    else
        std::memmove(begin - 1, begin, static_cast<size_t>(end - begin) * sizeof(T));
}

template <size_t kWindow, class T>
void shiftUp(T* begin, T* end) {
    if (end - begin <= static_cast<std::ptrdiff_t>(kWindow))
        moveWindow<kWindow * sizeof(T)>(begin + 1, begin);
    else
        std::memmove(begin + 1, begin, static_cast<size_t>(end - begin) * sizeof(T));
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
    // One more state than cells: the wide read of a cell's neighbours reads a pair of states past the
    // last inside cell's corner.
    cellState.assign(cells + 1, CellState{0, 0});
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
    copiesExact = true;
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

ASTAR_INLINE AStarNode* AStar::newNode() {
    if (poolUsed < pool.size()) return &pool[poolUsed++];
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
    copiesExact = false;
    openNode(node);
}

void AStar::layOutOpen(size_t room) {
    // More than a block of places on either side past the room (the window a shift moves, and
    // after the list the stop marks a walk reads).
    std::vector<AStarNode*> nodes(2 * room + 3 * kBlock, nullptr);
    std::vector<int> copies(nodes.size(), kStop);
    const size_t count = openEnd - openBegin;
    const size_t begin = kBlock + 1 + room - count / 2;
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

ASTAR_INLINE size_t AStar::skipBelow(size_t at, int f) const {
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

ASTAR_INLINE size_t AStar::place(AStarNode* node) {
    const int f = node->f;
    size_t at = skipBelow(openBegin, f);
    // A copy at or above f may be the old value of a handed-in node lowered since: the node decides.
    while (!copiesExact && at < openEnd) {
        const int current = openNodes[at]->f;
        if (current >= f) break;
        openF[at] = current;
        at = skipBelow(at + 1, f);
    }
    // Shift whichever side of the place is shorter (nothing for a new first node, the common case).
    const bool front = at - openBegin <= openEnd - at;
    if (front ? openBegin <= kBlock : openEnd + kBlock >= openF.size()) {
        const size_t offset = openBegin;
        layOutOpen(2 * (openEnd - openBegin + 1));  // only nodes handed in from outside get here
        at = at - offset + openBegin;
    }
    AStarNode** const nodes = openNodes.data();
    int* const copies = openF.data();
    if (front) {
        shiftDown<kBlock>(nodes + openBegin, nodes + at);
        shiftDown<kBlock>(copies + openBegin, copies + at);
        --openBegin;
        --at;
    } else {
        shiftUp<kBlock>(nodes + at, nodes + openEnd);
        shiftUp<kBlock>(copies + at, copies + openEnd);
        ++openEnd;
    }
    openNodes[at] = node;
    openF[at] = f;
    return at;
}

void AStar::openNode(AStarNode* node) {
    const size_t at = place(node);
    setMark(node, kOpen);
    node->next = at + 1 < openEnd ? openNodes[at + 1] : nullptr;
    if (at > openBegin)
        openNodes[at - 1]->next = node;
    else
        openList = node;
}

void AStar::linkOpen() {
    openList = openBegin < openEnd ? openNodes[openBegin] : nullptr;
    for (size_t at = openBegin; at < openEnd; ++at)
        openNodes[at]->next = at + 1 < openEnd ? openNodes[at + 1] : nullptr;
}

ASTAR_INLINE bool AStar::expandNode(AStarNode* node, int goalX, int goalY) {
    if (!map) return false;
    const int x = node->x, y = node->y;
    if (x > 0 && y > 0 && x < width - 1 && y < height - 1) return expand<true>(node, goalX, goalY);
    return expand<false>(node, goalX, goalY);
}

bool AStar::makeChild(AStarNode* node, int goalX, int goalY) {
    const bool offered = expandNode(node, goalX, goalY);
    linkOpen();
    return offered;
}

#if defined(__SSE2__)
namespace {
// For the four straight steps open (bits 0 left, 1 right, 2 up, 3 down): the diagonal steps beside an
// open one (bits 4 right-down, 5 left-up, 6 right-up, 7 left-down).
constexpr unsigned diagonalsBeside(unsigned s) {
    return ((s & 0xAu) ? 0x10u : 0u) | ((s & 0x5u) ? 0x20u : 0u) | ((s & 0x6u) ? 0x40u : 0u) |
           ((s & 0x9u) ? 0x80u : 0u);
}
constexpr unsigned char kDiagonalsBeside[16] = {
    diagonalsBeside(0),  diagonalsBeside(1),  diagonalsBeside(2),  diagonalsBeside(3),
    diagonalsBeside(4),  diagonalsBeside(5),  diagonalsBeside(6),  diagonalsBeside(7),
    diagonalsBeside(8),  diagonalsBeside(9),  diagonalsBeside(10), diagonalsBeside(11),
    diagonalsBeside(12), diagonalsBeside(13), diagonalsBeside(14), diagonalsBeside(15)};

// One bit per 32-bit lane: set where the lane is -1 or 2 (a blocked cell).
inline unsigned blockedLanes(__m128i values) {
    const __m128i blocked =
        _mm_or_si128(_mm_cmpeq_epi32(values, _mm_set1_epi32(-1)), _mm_cmpeq_epi32(values, _mm_set1_epi32(2)));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(blocked)));
}
}  // namespace
#endif

template <bool kInside>
ASTAR_INLINE bool AStar::expand(AStarNode* node, int goalX, int goalY) {
    static constexpr int kDx[8] = {-1, 1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDy[8] = {0, 0, -1, 1, 1, -1, -1, 1};
    const int x = node->x, y = node->y;
    // A step's cell from this one's (the offered cells all lie on the grid).
    const std::ptrdiff_t here = static_cast<std::ptrdiff_t>(x) * height + y;
    const std::ptrdiff_t column = height;
    const CellState* const states = cellState.data();
    const uint32_t current = searchMark;
    const int g = node->g + 1;
    // The steps offered, one bit each in the order they are offered (a diagonal step needs one of the
    // two straight steps beside it to be open); which of their cells are known in this search (open
    // or closed) and which of those this step improves. All are read before any step is taken, so that
    // only the steps with something to do are walked: opening or improving one cell changes no other
    // cell's state.
    unsigned steps = 0, known = 0, better = 0;
#if defined(__SSE2__)
    if (kInside) {
        const int* const left = map[x - 1];
        const int* const middle = map[x];
        const int* const right = map[x + 1];
        const unsigned open =
            ~(blockedLanes(_mm_setr_epi32(left[y], right[y], middle[y - 1], middle[y + 1])) |
              blockedLanes(_mm_setr_epi32(right[y + 1], left[y - 1], right[y - 1], left[y + 1])) << 4) &
            0xFFu;
        steps = (open & 0xFu) | (open & kDiagonalsBeside[open & 0xFu]);
        if (!steps) return false;
        // Each vector holds two cells' states, (mark, g) each, the cells in the order offered; a
        // vector read at a cell holds it and the cell below it.
        const CellState* const at = states + here;
        const auto pair = [](const CellState* p) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        };
        const __m128i leftColumn = pair(at - column - 1), leftBelow = pair(at - column + 1);
        const __m128i rightColumn = pair(at + column - 1), rightBelow = pair(at + column + 1);
        const __m128 steps01 = _mm_castsi128_ps(_mm_unpackhi_epi64(leftColumn, rightColumn));
        const __m128 steps23 = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(at - 1), pair(at + 1)));
        const __m128 steps45 = _mm_castsi128_ps(_mm_unpacklo_epi64(rightBelow, leftColumn));
        const __m128 steps67 = _mm_castsi128_ps(_mm_unpacklo_epi64(rightColumn, leftBelow));
        // Four marks, or four g, a vector. Marks compare unsigned: their top bit flipped, signed.
        const auto marksOf = [](__m128 a, __m128 b) {
            return _mm_xor_si128(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                                 _mm_set1_epi32(INT_MIN));
        };
        const auto gOf = [](__m128 a, __m128 b) {
            return _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        };
        const auto lanesAbove = [](__m128i values, __m128i bound) {
            return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(values, bound))));
        };
        const __m128i markBound = _mm_set1_epi32(static_cast<int>(current ^ 0x80000000u));
        const __m128i gBound = _mm_set1_epi32(g);
        known = lanesAbove(marksOf(steps01, steps23), markBound) |
                lanesAbove(marksOf(steps45, steps67), markBound) << 4;
        better = lanesAbove(gOf(steps01, steps23), gBound) | lanesAbove(gOf(steps45, steps67), gBound) << 4;
    } else
#endif
    {
        const auto move = [this](int cx, int cy) -> unsigned {
            return (kInside || onGrid(cx, cy)) && passable(cx, cy);
        };
        const unsigned left = move(x - 1, y), right = move(x + 1, y);
        const unsigned up = move(x, y - 1), down = move(x, y + 1);
        steps = left | right << 1 | up << 2 | down << 3;
        steps |= (move(x + 1, y + 1) & (right | down)) << 4;
        steps |= (move(x - 1, y - 1) & (left | up)) << 5;
        steps |= (move(x + 1, y - 1) & (up | right)) << 6;
        steps |= (move(x - 1, y + 1) & (down | left)) << 7;
        if (!steps) return false;
        for (unsigned rest = steps; rest; rest &= rest - 1) {
            const int step = __builtin_ctz(rest);
            const CellState& state = states[here + kDx[step] * column + kDy[step]];
            known |= static_cast<unsigned>(state.mark > current) << step;
            better |= static_cast<unsigned>(state.g > g) << step;
        }
    }
    // In the order offered: a new cell is opened, a known one improved (both change what a later
    // insertion compares against).
    for (unsigned todo = steps & (~known | better); todo; todo &= todo - 1) {
        const int step = __builtin_ctz(todo);
        const int dx = kDx[step], dy = kDy[step];
        const auto cell = static_cast<size_t>(here + dx * column + dy);
        if (known >> step & 1u)
            improve(cellNode[cell], node);
        else
            openNew(node, x + dx, y + dy, cell, goalX, goalY);
    }
    return true;
}

void AStar::makeChildSub(AStarNode* parent, int x, int y, int goalX, int goalY) {
    AStarNode* known = isOpen(x, y);
    if (!known) known = isClosed(x, y);
    if (known)
        improve(known, parent);
    else
        openNew(parent, x, y, onGrid(x, y) ? cellOf(x, y) : kOffGrid, goalX, goalY);
    linkOpen();
}

// Improved nodes keep their place: the open list is not re-sorted, closed nodes stay closed.
void AStar::improve(AStarNode* known, AStarNode* parent) {
    const int g = parent->g + 1;
    if (known->g > g) {
        known->parent = parent;
        known->g = g;
        known->f = known->h + g;
        if (!onGrid(known->x, known->y)) return;
        CellState& state = cellState[cellOf(known->x, known->y)];
        state.g = g;
        // An open node's copy of f follows it down.
        if (state.mark == searchMark + kOpen)
            for (size_t at = openBegin; at < openEnd; ++at)
                if (openNodes[at] == known) {
                    openF[at] = known->f;
                    break;
                }
    }
}

ASTAR_INLINE void AStar::openNew(AStarNode* parent, int x, int y, size_t cell, int goalX, int goalY) {
    AStarNode* node = newNode();
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->g = parent->g + 1;
    node->h = (x - goalX) * (x - goalX) + (y - goalY) * (y - goalY);
    node->f = node->h + node->g;
    place(node);
    if (cell == kOffGrid) return;
    cellNode[cell] = node;
    cellState[cell] = CellState{searchMark + kOpen, node->g};
}

AStarNode* AStar::findPath(int startX, int startY, int goalX, int goalY) {
    // Both ends must lie on the grid; otherwise the broken precondition is reported and there is no
    // route (a start beside the grid would begin one off it, a far-off end overflow the distance).
    const bool onGrid = startX >= 0 && startY >= 0 && startX < width && startY < height && goalX >= 0 &&
                        goalY >= 0 && goalX < width && goalY < height;
    if (!engine::assertLog(onGrid, "", kSource, "findPath", __LINE__)) return nullptr;
    resetPath();
    AStarNode* start = newNode();
    start->parent = nullptr;
    start->g = 0;
    start->x = startX;
    start->y = startY;
    start->h = (goalX - startX) * (goalX - startX) + (goalY - startY) * (goalY - startY);
    start->f = start->h;
    openNode(start);

    // The open nodes are linked once the search ends: while it runs, their order is the places'.
    AStarNode* taken = nullptr;
    for (int expanded = 0; expanded < kMaxExpansions && openBegin < openEnd; ++expanded) {
        taken = openNodes[openBegin];
        if (++openBegin == openEnd) clearOpen();
        taken->next = closedList;
        closedList = taken;
        // Its cell's node and g are already the cell's (the search's nodes all lie on the grid).
        cellState[cellOf(taken->x, taken->y)].mark = searchMark + kClosed;
        if (taken->x == goalX && taken->y == goalY) break;
        if (!expandNode(taken, goalX, goalY) && expanded == 0) {
            taken = nullptr;
            break;
        }
    }
    linkOpen();
    return taken;
}
