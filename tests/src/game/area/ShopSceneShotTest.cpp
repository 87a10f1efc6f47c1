// A store and a farm as a player sees them: the sample maps and data, sample objects placed through
// the factory and the area, guests and passers-by walking on the virtual clock, a screenshot of
// each; pixel probes on the written pictures find the floor, the walls, every kind's colour and the
// walkers, and no armature shows the red missing-movement label.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "engine/2d/Image.h"
#include "engine/text/Label.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/character/Character.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectSellStand.h"
#include "src/base/ui/UiFixture.h"
#include "src/game/area/AreaTestSupport.h"

using namespace engine;

namespace {

// A colour of the sample art and how far a drawn pixel may be from it (shading, outlines, shades of
// a design).
struct Swatch {
    const char* what;
    int r, g, b;
};

bool near(const Color4B& p, const Swatch& s, int tolerance) {
    return p.a > 200 && std::abs(p.r - s.r) <= tolerance && std::abs(p.g - s.g) <= tolerance &&
           std::abs(p.b - s.b) <= tolerance;
}

// Kinds' colours of the sample armatures (one family colour per object type).
const Swatch kFloor{"floor tile", 230, 219, 189};
const Swatch kOuterWall{"outer wall", 184, 87, 64};
const Swatch kPavement{"pavement", 158, 161, 168};
const Swatch kDoor{"door", 64, 89, 153};
const Swatch kGrill{"grill", 102, 102, 112};
const Swatch kFryer{"fryer", 199, 204, 214};
const Swatch kOven{"oven", 184, 82, 56};
const Swatch kStand{"sell stand", 224, 56, 64};
const Swatch kTable{"table", 179, 128, 77};
const Swatch kChair{"chair", 230, 158, 46};
const Swatch kSoil{"field soil", 133, 92, 56};
const Swatch kStorehouse{"storehouse", 184, 107, 66};
const Swatch kScarecrow{"scarecrow", 217, 179, 77};
const Swatch kFlowers{"flower bed", 242, 115, 166};

// The game type of the player's own shop (a buddy visit is 2): balloons show as the player sees them.
constexpr int kOwnShop = 1;

class ShopSceneShotTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        now = static_cast<long>(std::time(nullptr));
    }
    void TearDown() override {
        if (area) area->removeFromParent();
        for (Ref* r : held) r->release();
        if (area) area->release();
        UiFixture::TearDown();
    }

    template <class T>
    T* hold(T* r) {
        if (r) {
            r->retain();
            held.push_back(r);
        }
        return r;
    }

    void open(Area* a) {
        ASSERT_NE(a, nullptr);
        area = a;
        area->retain();
        scene->addChild(area);
        TestDriver::step();
        area->setScale(1.0f);
        TestDriver::step();
    }

    // A sample object made by the factory and placed at `tile` facing `direction`; null (with a
    // failure) when the factory or the area refuses it.
    FixedObject* put(int objectNo, const Vec2& tile, int direction = 1) {
        FixedObject* o = hold(FixedObjectFactory::create(objectNo, kOwnShop, false, 0));
        EXPECT_NE(o, nullptr) << objectNo;
        if (!o) return nullptr;
        o->setDirection(direction);
        if (!area->isPlaceObjectEnabledWithTileCoord(o, tile)) {
            ADD_FAILURE() << objectNo << " cannot stand at " << tile.x << "," << tile.y;
            return nullptr;
        }
        area->placeObjectWithTileCoord(o, tile);
        return o;
    }
    // Copies of a tile object on every free cell of its grid; how many were laid.
    int fill(int objectNo) {
        int n = 0;
        FixedObject* o = FixedObjectFactory::create(objectNo, kOwnShop, false, 0);
        for (int x = -2; x < 20 && o; ++x)
            for (int y = -2; y < 20 && o; ++y) {
                const Vec2 tile(x, y);
                if (area->isOutOfMap(tile, o->getFixedType(), o->getObjectSize()) ||
                    !area->isPlaceObjectEnabledWithTileCoord(o, tile))
                    continue;
                // As the scene does after creating an object: its direction brings the movement
                // of its state in place of the armature's first one.
                o->setDirection(o->getDirection());
                area->placeObjectWithTileCoord(hold(o), tile);
                ++n;
                o = FixedObjectFactory::create(objectNo, kOwnShop, false, 0);
            }
        return n;
    }

    template <class W>
    W* walker(W* w, const Vec2& tile) {
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        hold(w);
        w->setArea(area);
        w->setTileCoord(tile);
        w->setPosition(area->findTileCenterPosition(tile));
        area->getPasserbyLayer()->addChild(w);
        return w;
    }

    // A guest eating on the chair.
    void seat(FixedObjectChair* chair, Guest* guest) {
        chair->addGuest(guest);
        guest->setState(9);
    }

    // The written picture of the scene.
    Image* shot(const std::string& name) {
        screenshot(name);
        Image* image = new Image();
        if (!image->initWithImageFile(screenshotPath(name))) {
            image->release();
            ADD_FAILURE() << "cannot read " << name;
            return nullptr;
        }
        pictures.push_back(image);
        return image;
    }
    ~ShopSceneShotTest() override {
        for (Image* i : pictures) i->release();
    }

    // The screen box of a node (its drawn rectangle in world space), cut to the picture.
    static Rect screenBox(Node* node) {
        // Objects and characters draw through their armature.
        if (auto* o = dynamic_cast<FixedObject*>(node)) {
            if (o->getArmature()) node = o->getArmature();
        } else if (auto* c = dynamic_cast<Character*>(node)) {
            if (c->getArmature()) node = c->getArmature();
        }
        const Rect b = node->getBoundingBox();
        const Vec2 lo = node->getParent()->convertToWorldSpace(Vec2(b.getMinX(), b.getMinY()));
        const Vec2 hi = node->getParent()->convertToWorldSpace(Vec2(b.getMaxX(), b.getMaxY()));
        return Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
    }
    // Pixels of the picture inside `box` (world points, y up) within `tolerance` of the swatch.
    static int count(const Image* image, const Rect& box, const Swatch& s, int tolerance = 24) {
        int n = 0;
        const int h = image->getHeight();
        for (int x = std::max(0, static_cast<int>(box.getMinX()));
             x < std::min(image->getWidth(), static_cast<int>(box.getMaxX())); ++x)
            for (int y = std::max(0, static_cast<int>(box.getMinY()));
                 y < std::min(h, static_cast<int>(box.getMaxY())); ++y)
                n += near(image->getPixel(x, h - 1 - y), s, tolerance);
        return n;
    }
    static Rect whole(const Image* image) { return Rect(0, 0, image->getWidth(), image->getHeight()); }
    // A node of the scene whose box holds enough pixels of its kind's colour.
    void expectSeen(const Image* image, Node* node, const Swatch& s, int atLeast = 40) {
        ASSERT_NE(node, nullptr) << s.what;
        const Rect box = screenBox(node);
        EXPECT_TRUE(whole(image).intersectsRect(box)) << s.what << " off screen";
        EXPECT_GE(count(image, box, s), atLeast) << s.what;
    }
    // Walker colours: guests blue, store passers-by green, farm passers-by brown, staff red.
    static bool isBlue(const Color4B& p) {
        return p.a > 200 && p.b > 190 && p.b > p.r + 60 && p.b > p.g + 30;
    }
    static bool isGreen(const Color4B& p) { return p.a > 200 && p.g > p.r + 40 && p.g > p.b + 40; }
    static bool isBrown(const Color4B& p) {
        return p.a > 200 && p.r > p.b + 60 && p.g > p.b + 30 && p.r < 225;
    }
    // Staff wear red, as the sell stand is painted: they are told by their skin.
    static bool isSkin(const Color4B& p) { return near(p, Swatch{"skin", 250, 204, 166}, 16); }
    template <class Pred>
    static int countWhere(const Image* image, const Rect& box, Pred pred) {
        int n = 0;
        const int h = image->getHeight();
        for (int x = std::max(0, static_cast<int>(box.getMinX()));
             x < std::min(image->getWidth(), static_cast<int>(box.getMaxX())); ++x)
            for (int y = std::max(0, static_cast<int>(box.getMinY()));
                 y < std::min(h, static_cast<int>(box.getMaxY())); ++y)
                n += pred(image->getPixel(x, h - 1 - y));
        return n;
    }

    // Red labels hung on armatures: the engine's mark of a movement the armature lacks.
    static void missingMarks(Node* node, std::vector<std::string>* out) {
        if (auto* label = dynamic_cast<Label*>(node)) {
            const Color3B c = label->getColor();
            if (dynamic_cast<ArmatureEx*>(node->getParent()) && c.r == 255 && c.g == 0 && c.b == 0)
                out->push_back(label->getString());
        }
        for (Node* child : node->getChildren()) missingMarks(child, out);
    }
    void expectNoMissingMovement(const Image* image) {
        std::vector<std::string> marks;
        missingMarks(scene, &marks);
        for (const std::string& m : marks) ADD_FAILURE() << "missing movement " << m;
        // The label is pure red; no sample art uses it.
        const int pure = countWhere(image, whole(image), [](const Color4B& p) {
            return p.a == 255 && p.r == 255 && p.g == 0 && p.b == 0;
        });
        EXPECT_EQ(pure, 0);
    }

    long now = 0;
    Area* area = nullptr;
    std::vector<Ref*> held;
    std::vector<Image*> pictures;
};

TEST_F(ShopSceneShotTest, StoreShowsItsObjectsStatesAndWalkers) {
    open(StoreArea::create(nullptr, 2, 1, 0, 0));
    ASSERT_NE(area, nullptr);
    // Floors, walls and the street first, then the furniture on top.
    FixedObject* door = put(820010100, area->findTileCoordByTileCoord(Vec2(4, 4), 10, Size(4, 4)));
    EXPECT_GT(fill(740010100), 0) << "floor";
    EXPECT_GT(fill(750010100), 0) << "inner wall";
    EXPECT_GT(fill(780010100), 0) << "pavement";
    EXPECT_GT(fill(790010100), 0) << "outer wall";

    auto* cooking = dynamic_cast<FixedObjectCook*>(put(510010100, Vec2(1, 0)));
    auto* complete = dynamic_cast<FixedObjectCook*>(put(520010100, Vec2(3, 0)));
    auto* building = dynamic_cast<FixedObjectCook*>(put(540010100, Vec2(6, 1)));
    ASSERT_NE(cooking, nullptr);
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(building, nullptr);
    cooking->setProduce(2, now - 60, now + 540, 3, "", "", 0, 0, 0, "", 11001, now + 86400);
    complete->setProduce(2, now - 400, now + 1, 0, "", "", 0, 0, 0, "", 0, 0);
    complete->produceCompleteForced();
    building->setBuildCompleted(false);

    auto* burgers = dynamic_cast<FixedObjectKeep*>(put(610010100, Vec2(0, 3)));
    auto* drinks = dynamic_cast<FixedObjectKeep*>(put(630010100, Vec2(0, 4)));
    ASSERT_NE(burgers, nullptr);
    ASSERT_NE(drinks, nullptr);
    burgers->setFood(101, 20);
    drinks->setFood(105, 40);
    // The own shop shows the completed food and the stock above their objects.
    EXPECT_NE(complete->getCurrBalloon(), nullptr) << "cook complete";
    EXPECT_NE(burgers->getCurrBalloon(), nullptr) << "burger stock";
    EXPECT_NE(drinks->getCurrBalloon(), nullptr) << "drink stock";

    auto* stand = dynamic_cast<FixedObjectSellStand*>(put(710010100, Vec2(3, 3)));
    ASSERT_NE(stand, nullptr);
    stand->setEmployee(0, 0);

    FixedObject* table = put(720010100, Vec2(5, 5));
    auto* chair = dynamic_cast<FixedObjectChair*>(put(730010100, Vec2(5, 6), 0));
    FixedObject* chair2 = put(730010100, Vec2(6, 5), 2);
    ASSERT_NE(chair, nullptr);
    area->refreshArea();

    Guest* seated = hold(Guest::create(nullptr, 101));
    ASSERT_NE(seated, nullptr);
    seated->addFood(101);
    seat(chair, seated);

    // Guests walking in on the floor and two passers-by on the street.
    std::vector<Guest*> guests;
    const std::vector<std::vector<Vec2>> routes = {{Vec2(6, 7), Vec2(5, 7), Vec2(4, 7), Vec2(3, 7)},
                                                   {Vec2(2, 6), Vec2(2, 5), Vec2(2, 4)},
                                                   {Vec2(7, 3), Vec2(7, 4), Vec2(7, 5), Vec2(7, 6)}};
    for (size_t i = 0; i < routes.size(); ++i) {
        Guest* g = walker(Guest::create(nullptr, 101 + static_cast<int>(i)), routes[i].front());
        ASSERT_NE(g, nullptr);
        g->setState(1);
        g->move(routes[i]);
        guests.push_back(g);
    }
    StorePasserby* passer = hold(StorePasserby::create(201));
    ASSERT_NE(passer, nullptr);
    passer->setArea(area);
    passer->setPosition(area->findTileCenterPosition(Vec2(9, 0)));
    area->getPasserbyLayer()->addChild(passer);
    passer->move({area->findTileCenterPosition(Vec2(9, 0)), area->findTileCenterPosition(Vec2(9, 9)),
                  area->findTileCenterPosition(Vec2(0, 9))});
    const Vec2 guestStart = guests.front()->getPosition(), passerStart = passer->getPosition();
    TestDriver::advance(1.5f);
    EXPECT_NE(guests.front()->getPosition(), guestStart) << "guests walk on the clock";
    EXPECT_NE(passer->getPosition(), passerStart) << "passers-by walk on the clock";

    Image* image = shot("store_scene");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(count(image, whole(image), kFloor), 2000) << "floor";
    EXPECT_GT(count(image, whole(image), kOuterWall), 500) << "outer wall";
    EXPECT_GT(count(image, whole(image), kPavement), 1000) << "street";
    expectSeen(image, door, kDoor);
    expectSeen(image, cooking, kGrill);
    expectSeen(image, complete, kFryer);
    expectSeen(image, building, kOven, 10);
    expectSeen(image, stand, kStand);
    expectSeen(image, table, kTable, 20);
    expectSeen(image, chair2, kChair, 20);
    EXPECT_NE(burgers->getFoodNo(), 0);
    EXPECT_GE(countWhere(image, screenBox(burgers),
                         [](const Color4B& p) { return !near(p, kFloor, 24) && p.a > 200; }),
              200);
    for (Guest* g : guests) {
        EXPECT_GE(countWhere(image, screenBox(g), isBlue), 30) << "guest " << g->getNo();
        EXPECT_TRUE(area->getPasserbyLayer() == g->getParent());
    }
    EXPECT_GE(countWhere(image, screenBox(passer), isGreen), 30) << "passer-by";
    ASSERT_NE(cooking->getEmployeeNode(), nullptr) << "the cook at work";
    EXPECT_GE(countWhere(image, screenBox(cooking->getEmployeeNode()), isSkin), 20) << "cook";
    ASSERT_NE(stand->getEmployeeNode(), nullptr) << "the seller";
    EXPECT_GE(countWhere(image, screenBox(stand->getEmployeeNode()), isSkin), 20) << "seller";
    EXPECT_EQ(chair->getGuest(), static_cast<Guest*>(seated)) << "seated guest";
    expectNoMissingMovement(image);
}

TEST_F(ShopSceneShotTest, FarmShowsFieldsBuildingsDecorationsAndPassersby) {
    open(FarmArea::create(nullptr, 1, 1, 0, 0));
    ASSERT_NE(area, nullptr);
    FixedObject* wheat = put(110010100, Vec2(2, 2));
    FixedObject* potato = put(120010100, Vec2(2, 5));
    FixedObject* store = put(310010100, Vec2(7, 3));
    FixedObject* scarecrow = put(340010100, Vec2(5, 8));
    FixedObject* flowers = put(350010100, Vec2(8, 8));
    FixedObject* flowers2 = put(350010100, Vec2(9, 8));
    area->refreshArea();

    std::vector<FarmPasserby*> walkers;
    const std::vector<std::vector<Vec2>> routes = {{Vec2(10, 1), Vec2(10, 2), Vec2(10, 3), Vec2(10, 4)},
                                                   {Vec2(1, 9), Vec2(2, 9), Vec2(3, 9), Vec2(4, 9)}};
    for (size_t i = 0; i < routes.size(); ++i) {
        FarmPasserby* p = walker(FarmPasserby::create(nullptr, 301 + static_cast<int>(i)), routes[i].front());
        ASSERT_NE(p, nullptr);
        p->move(routes[i]);
        walkers.push_back(p);
    }
    const Vec2 start = walkers.front()->getPosition();
    TestDriver::advance(4.0f);
    EXPECT_NE(walkers.front()->getPosition(), start) << "passers-by walk on the clock";

    Image* image = shot("farm_scene");
    ASSERT_NE(image, nullptr);
    expectSeen(image, wheat, kSoil);
    expectSeen(image, potato, kSoil);
    expectSeen(image, store, kStorehouse);
    expectSeen(image, scarecrow, kScarecrow, 20);
    expectSeen(image, flowers, kFlowers, 20);
    expectSeen(image, flowers2, kFlowers, 20);
    for (FarmPasserby* p : walkers) EXPECT_GE(countWhere(image, screenBox(p), isBrown), 30) << p->getNo();
    expectNoMissingMovement(image);
}

}  // namespace
