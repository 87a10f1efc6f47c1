// The engine's record storage: the slab pool hands out fresh objects and reuses dropped places; the
// size-class pool gives each size its class's block, lined up and apart, reuses dropped blocks only
// for their class, and serves nodes and actions of every type (outside AddressSanitizer); the
// address table agrees with a standard map under random inserts and erases (erasing moves later keys
// of a probe run back, which a missed case would lose).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Pool.h"
#include "engine/PtrMap.h"

using namespace engine;

namespace {

struct Counted {
    static int alive;
    std::string text;
    int value;
    Counted(std::string t, int v) : text(std::move(t)), value(v) { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}  // namespace

TEST(ObjectPoolTest, ObjectsAreBuiltAndDestroyedAndPlacesReused) {
    Counted::alive = 0;
    {
        ObjectPool<Counted, 4> pool;
        std::vector<Counted*> made;
        for (int i = 0; i < 10; ++i) made.push_back(pool.create("n" + std::to_string(i), i));
        EXPECT_EQ(Counted::alive, 10);
        EXPECT_EQ(pool.live(), 10u);
        EXPECT_EQ(pool.capacity(), 12u);  // three slabs of four
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(made[i]->value, i);
            EXPECT_EQ(made[i]->text, "n" + std::to_string(i));
            for (int k = 0; k < i; ++k) EXPECT_NE(made[i], made[k]);
        }

        // Dropped places are reused, most recent first, by fresh objects; no new slab is needed.
        Counted* third = made[3];
        Counted* seventh = made[7];
        pool.destroy(third);
        pool.destroy(seventh);
        EXPECT_EQ(Counted::alive, 8);
        Counted* a = pool.create("again", 70);
        Counted* b = pool.create("more", 30);
        EXPECT_EQ(a, seventh);
        EXPECT_EQ(b, third);
        EXPECT_EQ(a->text, "again");
        EXPECT_EQ(a->value, 70);
        EXPECT_EQ(b->text, "more");
        EXPECT_EQ(pool.capacity(), 12u);
        made[3] = b;
        made[7] = a;
        pool.destroy(nullptr);  // nothing
        EXPECT_EQ(pool.live(), 10u);
        for (Counted* c : made) pool.destroy(c);
        EXPECT_EQ(pool.live(), 0u);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SizeClassPoolTest, EachSizeGetsItsClassBlockLinedUpAndApart) {
    struct Case {
        size_t size;
        size_t block;
    };
    const Case cases[] = {{0, 16},    {1, 16},    {16, 16},   {17, 32},     {48, 48},
                          {63, 64},   {64, 64},   {65, 128},  {128, 128},   {129, 192},
                          {168, 192}, {192, 192}, {193, 256}, {1000, 1024}, {1024, 1024}};
    SizeClassPool pool;
    for (const Case& c : cases) {
        EXPECT_EQ(SizeClassPool::blockBytes(c.size), c.block) << c.size;
        // More blocks than one slab holds: none overlaps another, whole lines above one line.
        std::vector<unsigned char*> blocks;
        const size_t count = SizeClassPool::kSlabBytes / c.block + 3;
        for (size_t i = 0; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(pool.allocate(c.size));
            ASSERT_NE(p, nullptr);
            std::fill(p, p + c.block, static_cast<unsigned char>(i));
            if (c.block >= SizeClassPool::kLine) {
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % SizeClassPool::kLine, 0u) << c.size;
            } else {
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << c.size;
            }
            blocks.push_back(p);
        }
        std::sort(blocks.begin(), blocks.end());
        for (size_t i = 1; i < blocks.size(); ++i)
            EXPECT_GE(blocks[i] - blocks[i - 1], static_cast<ptrdiff_t>(c.block));
        EXPECT_EQ(pool.live(), count);
        for (unsigned char* p : blocks) pool.deallocate(p, c.size);
        EXPECT_EQ(pool.live(), 0u);
    }
}

TEST(SizeClassPoolTest, DroppedBlocksAreReusedByTheirClassOnly) {
    SizeClassPool pool;
    void* a = pool.allocate(100);  // 128-byte class
    void* b = pool.allocate(120);  // same class
    void* small = pool.allocate(24);
    const size_t slabs = pool.slabCount();
    pool.deallocate(a, 100);
    pool.deallocate(b, 120);
    // Another class never gets them; its own class does, the last dropped first.
    void* other = pool.allocate(200);
    EXPECT_NE(other, a);
    EXPECT_NE(other, b);
    EXPECT_EQ(pool.allocate(65), b);
    EXPECT_EQ(pool.allocate(128), a);
    EXPECT_EQ(pool.slabCount(), slabs + 1);  // the 256-byte class's first slab only
    pool.deallocate(small, 24);
    EXPECT_EQ(pool.allocate(17), small);

    // Above the largest class the heap serves: nothing is counted or kept.
    const size_t live = pool.live();
    void* big = pool.allocate(SizeClassPool::kLargest + 1);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(pool.live(), live);
    EXPECT_EQ(pool.slabCount(), slabs + 1);
    pool.deallocate(big, SizeClassPool::kLargest + 1);
    EXPECT_EQ(pool.live(), live);
}

namespace {
// A node type larger than Node, with its own members to destroy.
class WideNode : public Node {
public:
    static WideNode* make() {
        auto* n = new WideNode();
        n->init();
        n->autorelease();
        return n;
    }
    ~WideNode() override { ++gone; }
    static int gone;
    std::string label = std::string(40, 'w');
    double extra[24] = {};
};
int WideNode::gone = 0;
}  // namespace

TEST(SizeClassPoolTest, NodesAndActionsOfEveryTypeComeFromTheScenePool) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer nodes and actions come from the heap";
#else
    SizeClassPool& pool = scenePool();
    const size_t before = pool.live();
    {
        Node* plain = Node::create();
        plain->retain();
        WideNode::gone = 0;
        WideNode* wide = WideNode::make();
        wide->retain();
        auto* move = MoveBy::create(1.0f, Vec2(1, 0));
        auto* forever = RepeatForever::create(MoveBy::create(1.0f, Vec2(0, 1)));
        forever->retain();
        AutoreleasePool::instance().clear();
        EXPECT_EQ(pool.live(), before + 4);  // the first MoveBy went with the drain
        EXPECT_EQ(reinterpret_cast<uintptr_t>(plain) % SizeClassPool::kLine, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(wide) % SizeClassPool::kLine, 0u);
        (void)move;
        // Each is given back with its own type's size: a block of that size is what is reused.
        wide->release();
        EXPECT_EQ(WideNode::gone, 1);
        Node* again = WideNode::make();
        EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(wide));
        forever->release();
        plain->release();
        AutoreleasePool::instance().clear();
    }
    EXPECT_EQ(pool.live(), before);
#endif
}

TEST(PtrMapTest, AgreesWithAStandardMapUnderRandomChanges) {
    // Keys from a small range of addresses (many share a probe run), some of them null.
    std::vector<char> space(600);
    for (uint32_t seed : {1u, 7u, 1234u}) {
        PtrMap<int> map;
        std::unordered_map<const void*, int> ref;
        uint32_t state = seed;
        for (int step = 0; step < 20000; ++step) {
            uint32_t r = nextRandom(state);
            size_t i = r % (space.size() + 1);
            const void* key = i == space.size() ? nullptr : &space[i];
            switch ((r >> 12) % 4) {
                case 0:
                case 1: {
                    map[key] = step;
                    ref[key] = step;
                    break;
                }
                case 2: {
                    EXPECT_EQ(map.erase(key), ref.erase(key) == 1) << seed << " " << step;
                    break;
                }
                default: {
                    const int* v = map.find(key);
                    auto it = ref.find(key);
                    ASSERT_EQ(v != nullptr, it != ref.end()) << seed << " " << step;
                    if (v) {
                        EXPECT_EQ(*v, it->second);
                    }
                }
            }
            ASSERT_EQ(map.size(), ref.size()) << seed << " " << step;
        }
        for (auto& kv : ref) {
            const int* v = map.find(kv.first);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(*v, kv.second);
        }
        map.clear();
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.find(&space[0]), nullptr);
        EXPECT_EQ(map.find(nullptr), nullptr);
    }
}

TEST(PtrMapTest, NewKeysStartFromTheDefaultValue) {
    struct Entry {
        int count = 0;
        bool seen = false;
    };
    PtrMap<Entry> map;
    int a = 0, b = 0;
    EXPECT_FALSE(map.erase(&a));
    map[&a].count = 3;
    map[&a].seen = true;
    map[&b].count += 1;
    ASSERT_TRUE(map.erase(&a));
    EXPECT_EQ(map.find(&a), nullptr);
    Entry& again = map[&a];  // its old slot was cleared: nothing of the erased value is left
    EXPECT_EQ(again.count, 0);
    EXPECT_FALSE(again.seen);
    EXPECT_EQ(map.find(&b)->count, 1);
    EXPECT_EQ(map.size(), 2u);
}
