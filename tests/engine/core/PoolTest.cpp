// The engine's record storage: the slab pool hands out fresh objects and reuses dropped places; the
// address table agrees with a standard map under random inserts and erases (erasing moves later keys
// of a probe run back, which a missed case would lose).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
