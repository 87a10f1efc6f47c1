// The beginner package window: when it shows (product, beginner time, own limit, the not-today box
// over device dates), its layout, the countdown from the time left now, and the buy on both roads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "PackageShopFixture.h"
#include "base/util/DayText.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/PackageShopLayerBeginner.h"
#include "gamecenter/GCInfo.h"
#include "src/support/LocalTime.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using host::PurchaseOutcome;
using host::ScriptedHost;
using testsupport::findInRunningScene;
using testsupport::localNoon;

namespace {

// The sample offer is 150002 (package 2, own limit 1, store row 8); the product-buy road prices it
// at 30 ruby.
const char* kRubyPrice =
    "UPDATE t_product_package SET cost_type = 4, cost_no = 0, cost_count = 30 WHERE no = 150002;";

// Both not-today keys live in the shared UserDefault, which outlasts a single window and a single
// test. They are therefore put back to unticked with an empty day before and after each test.
// Without that, a ticked box with today's date left by one test would make an unforced create in
// the next return null.
class PackageShopLayerBeginnerTest : public PackageShopFixture {
protected:
    void SetUp() override {
        PackageShopFixture::SetUp();
        setSkip(false, "");
    }
    // The keys are cleared while the base fixture is still up, the reverse of the order in SetUp.
    void TearDown() override {
        setSkip(false, "");
        PackageShopFixture::TearDown();
    }
    // The tick and the day are written as a pair because the showing rule reads them together: a
    // tick hides the window only on the day stored beside it. The flush writes both out at once.
    static void setSkip(bool ticked, const std::string& day) {
        UserDefault* store = UserDefault::getInstance();
        store->setBoolForKey(PackageShopLayerBeginner::kSkipKey, ticked);
        store->setStringForKey(PackageShopLayerBeginner::kSkipDayKey, day);
        store->flush();
    }
    static std::string storedDay() {
        return UserDefault::getInstance()->getStringForKey(PackageShopLayerBeginner::kSkipDayKey, "<none>");
    }
    static bool ticked() {
        return UserDefault::getInstance()->getBoolForKey(PackageShopLayerBeginner::kSkipKey);
    }
    // The create call returns null when there is nothing to show, and that null is passed on
    // without touching the scene. A test that goes on to use the window has to check the result
    // first.
    PackageShopLayerBeginner* open(int beginnerTime, bool forced) {
        PackageShopLayerBeginner* window = PackageShopLayerBeginner::create(beginnerTime, forced);
        if (window) show(window);
        return window;
    }
};

// Each refusal is set up alone, with the other conditions met, so a null result points to one
// cause. Most calls pass forced as true, which rules out the not-today box as the reason.
TEST_F(PackageShopLayerBeginnerTest, NothingToShow) {
    EXPECT_EQ(PackageShopLayerBeginner::create(0, true), nullptr) << "beginner time 0";
    EXPECT_EQ(PackageShopLayerBeginner::create(0, false), nullptr);
    // One second is the smallest time that still counts as something to show.
    EXPECT_NE(PackageShopLayerBeginner::create(1, false), nullptr);
    // Package 2 goes from 0 held to 1, which equals its own limit of 1.
    InvenPackageManager::getInstance()->addNum(2, 0, 1);
    EXPECT_EQ(PackageShopLayerBeginner::create(7200, true), nullptr) << "own limit reached";
    // The held count returns to 0 first, so the next null comes from the limit of 0 and not from
    // the package just added. The package list reads the same 0 the other way: there it means the
    // cell is never sold out.
    InvenPackageManager::getInstance()->clear();
    addDataRows("UPDATE t_product_package SET own_limit = 0 WHERE no = 150002;");
    EXPECT_EQ(PackageShopLayerBeginner::create(7200, true), nullptr) << "an own limit of 0 never shows";
    // The limit goes back to 1 before the shop table is emptied, which leaves the missing product
    // as the sole reason for the null.
    addDataRows(
        "UPDATE t_product_package SET own_limit = 1 WHERE no = 150002; DELETE FROM t_shop_package_beginner;");
    EXPECT_EQ(PackageShopLayerBeginner::create(7200, true), nullptr) << "no product";
}

TEST_F(PackageShopLayerBeginnerTest, NotTodayOverDeviceDates) {
    // The day is kept as eight digits with month and day padded. Unpadded parts can run together:
    // years since 1900, a zero-based month and the day give 124, 1, 12 for 12 February 2024 and
    // 124, 11, 2 for 2 December, both "124112". With padding they are "20240212" and "20241202". A
    // stored "124112" equals no eight-digit day, so that row shows the window and the text is
    // replaced.
    struct Case {
        const char* name;
        std::time_t now;
        bool ticked;
        const char* stored;
        bool forced;
        bool shows;
        // The stored day changes during create itself: a ticked box whose day has passed is
        // stamped with the new day. An unticked box leaves the text empty, and a forced showing on
        // the same day leaves it as it was.
        const char* storedAfter;
    } cases[] = {
        {"ticked, same day", localNoon(2024, 3, 5), true, "20240305", false, false, "20240305"},
        {"ticked, same day, forced", localNoon(2024, 3, 5), true, "20240305", true, true, "20240305"},
        {"ticked, a new day", localNoon(2024, 3, 6), true, "20240305", false, true, "20240306"},
        {"not ticked", localNoon(2024, 3, 6), false, "", false, true, ""},
        {"12 February against 2 December", localNoon(2024, 12, 2), true, "20240212", false, true, "20241202"},
        {"old-form text", localNoon(2024, 2, 12), true, "124112", false, true, "20240212"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock and the keys have to be in place before create, which compares the stored day
        // with the device's date and may rewrite it.
        Clock::setFixed(c.now);
        setSkip(c.ticked, c.stored);
        PackageShopLayerBeginner* window = PackageShopLayerBeginner::create(7200, c.forced);
        EXPECT_EQ(window != nullptr, c.shows);
        EXPECT_EQ(storedDay(), c.storedAfter);
        // Showing the window on a new day moves the date but keeps the tick, so the player's
        // choice carries on from day to day.
        EXPECT_EQ(ticked(), c.ticked);
        if (window) {
            // Index 1 of the toggle is the ticked picture and 0 the empty one, so the box opens in
            // the stored state.
            EXPECT_EQ(window->getCheckBox()->getSelectedIndex(), c.ticked ? 1u : 0u);
        }
    }
    // Shown once on the new day: the next automatic showing that day is skipped.
    Clock::setFixed(localNoon(2024, 3, 6));
    // The first create finds 5 March stored on 6 March, shows and stamps "20240306". The second
    // finds the tick with the current day and returns null, though nobody touched the box in
    // between.
    setSkip(true, "20240305");
    EXPECT_NE(PackageShopLayerBeginner::create(7200, false), nullptr);
    EXPECT_EQ(PackageShopLayerBeginner::create(7200, false), nullptr);
}

TEST_F(PackageShopLayerBeginnerTest, CheckBoxStoresTheDayOrClearsIt) {
    Clock::setFixed(localNoon(2024, 3, 5));
    PackageShopLayerBeginner* window = open(7200, false);
    ASSERT_NE(window, nullptr);
    MenuItemToggle* box = window->getCheckBox();
    // Activating a toggle item first moves it to its next picture and then runs its callback, so
    // the index is already 1 when the tick and the day are stored.
    box->activate();
    EXPECT_EQ(box->getSelectedIndex(), 1u);
    EXPECT_TRUE(ticked());
    EXPECT_EQ(storedDay(), "20240305");
    // The second activation brings the index back to 0. The day is emptied along with the tick, so
    // no stale date stays behind.
    box->activate();
    EXPECT_FALSE(ticked());
    EXPECT_EQ(storedDay(), "");
    EXPECT_NE(PackageShopLayerBeginner::create(7200, false), nullptr) << "unticked: shown again";
}

TEST_F(PackageShopLayerBeginnerTest, Layout) {
    PackageShopLayerBeginner* window = open(7200, false);
    ASSERT_NE(window, nullptr);
    const Rect r = window->getTableRect();
    // The table is built around the 900 by 600 picture: 30 on each of the four sides gives 960 by
    // 660. The positions below are measured from this rectangle's edges.
    EXPECT_EQ(r.size, Size(900 + 60, 600 + 60)) << "the reward picture with 30 around";
    EXPECT_EQ(window->getCheckBox()->getPosition(), Vec2(r.origin.x + 85, r.origin.y + 88));
    EXPECT_EQ(window->getCheckCaption()->getString(), DownDic::getInstance()->get("not_see_today"));
    EXPECT_EQ(window->getCheckCaption()->getPosition(), Vec2(r.origin.x + 132, r.origin.y + 88));
    // The width allowed to the caption is 960 / 2 - 293 = 187, cut to a whole number. The extra
    // 0.5 leaves room for rounding in the label's measured box, so a translated text may take up
    // to 187.5.
    EXPECT_LE(window->getCheckCaption()->getBoundingBox().size.width,
              static_cast<float>(static_cast<int>(r.size.width / 2 - 293)) + 0.5f);
    EXPECT_EQ(window->getBuyButton()->getPosition(), Vec2(r.getMidX(), r.origin.y + 92));
    // Anchored at its right edge, the label grows to the left. Its end stays 128 from the table's
    // right side whatever the length of the time text.
    EXPECT_EQ(window->getTimeLabel()->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(window->getTimeLabel()->getPosition(), Vec2(r.getMaxX() - 128, r.getMaxY() - 50));
    EXPECT_TRUE(window->getCloseItem()->isVisible());
}

TEST_F(PackageShopLayerBeginnerTest, CountdownFromTheBeginnerTime) {
    PackageShopLayerBeginner* window = PackageShopLayerBeginner::create(7200, true);
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    EXPECT_EQ(window->getTimeLabel()->getString(), "") << "empty until the first tick";
    // The extra 0.05 carries the clock safely past the first one-second tick. The next full second
    // then reaches 2.05 and so passes exactly one more tick.
    TestDriver::advance(1.05f);
    EXPECT_EQ(window->getTimeLabel()->getString(),
              std::string(DownDic::getInstance()->get("buy_enable")) + " : " + remainText(7199));
    TestDriver::advance(1.0f);
    EXPECT_EQ(window->getTimeLabel()->getString(),
              std::string(DownDic::getInstance()->get("buy_enable")) + " : " + remainText(7198));
}

// The beginner time is handed out at the login; a later opening counts down what is left of it.
TEST_F(PackageShopLayerBeginnerTest, CountdownFromTheTimeLeftSinceTheLogin) {
    // The cases hand out 7200 seconds and open later. An hour later 7200 - 3600 = 3600 are left
    // and the first tick shows 3599; after 7199 seconds 1 is left and the tick shows 0. With the
    // clock set back 600 seconds the count starts from 7200, not from 7800.
    const std::string title = std::string(DownDic::getInstance()->get("buy_enable")) + " : ";
    struct Case {
        const char* name;
        long openedAfter;  // device seconds from the login to the opening
        int shownAtFirstTick;
    } cases[] = {
        {"at the login", 0, 7199},
        {"an hour later", 3600, 3599},
        {"one second before the end", 7199, 0},
        {"after the end", 9000, 0},
        {"the device clock went back", -600, 7199},
    };
    for (const Case& c : cases) {
        const long login = now();
        // The time is handed over while the clock still stands at the login; moving the clock
        // first would make the opening look like the login itself. The login is read anew for each
        // case, because the case before has moved the clock.
        GCInfo::getInstance()->setBeginnerTime(7200);
        Clock::setFixed(login + c.openedAfter);
        PackageShopLayerBeginner* window =
            open(static_cast<int>(GCInfo::getInstance()->getBeginnerTime()), false);
        // A beginner time of 0 makes create return null, so even after the end getBeginnerTime has
        // to give something other than 0 for the window to open here.
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->getTimeLabel()->getString(), "") << c.name << ": empty until the first tick";
        TestDriver::advance(1.05f);
        EXPECT_EQ(window->getTimeLabel()->getString(), title + remainText(c.shownAtFirstTick)) << c.name;
        if (c.shownAtFirstTick == 0) {
            // Clearing the journal makes the count below that of this one tap.
            TestDriver::clearJournal();
            TestDriver::tap(centreOf(window->getBuyButton()));
            EXPECT_EQ(boxesShown(), 1) << c.name << ": still buyable at 0";
        }
        // The scene is emptied, box and window alike, so that the next case's tap cannot land on
        // what this one left behind.
        scene->removeAllChildren();
    }
}

TEST_F(PackageShopLayerBeginnerTest, AtZeroTheBuyButtonStillWorks) {
    PackageShopLayerBeginner* window = open(2, true);
    // Three seconds run past a time of two, so the count has to stop at 0 and not go on to -1.
    TestDriver::advance(3.0f);
    EXPECT_EQ(window->getRemainTime(), 0);
    EXPECT_EQ(window->getTimeLabel()->getString(),
              std::string(DownDic::getInstance()->get("buy_enable")) + " : " + remainText(0));
    TestDriver::clearJournal();
    TestDriver::tap(centreOf(window->getBuyButton()));
    EXPECT_EQ(boxesShown(), 1);
    EXPECT_EQ(sounds(32), 1);
    // The tap also records which product the box is about; the confirming callback takes no
    // product of its own.
    EXPECT_EQ(window->getSelectedProductNo(), 150002);
}

TEST_F(PackageShopLayerBeginnerTest, ProductBuyAddsOnePackageAndCloses) {
    // With a ruby price the confirmed buy goes to the product-buy request. The unchanged sample
    // offer takes the store purchase instead, as the store road test shows.
    addDataRows(kRubyPrice);
    struct Case {
        const char* result;
        bool bought;
    } cases[] = {{"3", false}, {"0", true}};
    // The refused buy has to come first. The successful one brings package 2 to its limit of 1,
    // after which create returns null and no further case could open the window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        PlayerUser::getInstance()->setRuby(40);
        PackageShopLayerBeginner* window = open(7200, true);
        ASSERT_NE(window, nullptr);
        TestDriver::clearJournal();
        Json::Value reply(Json::objectValue);
        reply["result"] = c.result;
        // The reply carries a rebuy time ten minutes ahead, and this window must not store it: the
        // check below expects 0 in both cases.
        reply["enable_time"] = std::to_string(now() + 600);
        answer(reply);
        // The two callbacks stand for the buy button and the box's yes, in that order, since the
        // first selects the product that the second buys.
        window->menuBuyCallback(nullptr);
        window->buyCheckYesCallback(nullptr);
        settle();
        TestDriver::advance(0.5f);
        // A successful buy takes 30 of the 40 ruby and leaves 10; a refused one leaves all 40.
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), c.bought ? 10 : 40);
        EXPECT_EQ(held(2), c.bought ? 1 : 0);
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(2), 0) << "no rebuy time here";
        EXPECT_EQ(sounds(37), c.bought ? 1 : 0);
        EXPECT_EQ(popupsShown(5104), c.bought ? 1 : 0);
        EXPECT_EQ(retentions() > 0, c.bought);
        EXPECT_EQ(onScene(window), !c.bought) << "closed after the buy";
        // After a refusal the window is still open and is taken away by hand, so the next case
        // starts without it.
        if (onScene(window)) window->removeFromParent();
    }
    EXPECT_EQ(PackageShopLayerBeginner::create(7200, true), nullptr) << "the limit is reached";
}

TEST_F(PackageShopLayerBeginnerTest, StoreRoadClosesItToo) {
    // The host's purchase answer is scripted before the buy starts. Its order number has to come
    // back unchanged in the body of the charge request.
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.3");
    PackageShopLayerBeginner* window = open(7200, true);
    window->menuBuyCallback(nullptr);
    window->buyCheckYesCallback(nullptr);
    settle();
    TestDriver::advance(0.5f);
    // The count is asserted before the first body is read, because indexing an empty list would be
    // undefined.
    ASSERT_EQ(bodies("18_charge_inapp.php").size(), 1u);
    EXPECT_EQ(bodies("18_charge_inapp.php")[0]["order_no"].asString(), "GPA.3");
    EXPECT_EQ(held(2), 1);
    EXPECT_EQ(popupsShown(5104), 1);
    EXPECT_EQ(popupsShown(5102), 1);
    EXPECT_EQ(sounds(37), 1);
    EXPECT_FALSE(onScene(window));
}

TEST_F(PackageShopLayerBeginnerTest, Screenshot) {
    PackageShopLayerBeginner* window = open(7200, true);
    ASSERT_NE(window, nullptr);
    // The time label stays empty until the first tick, so the picture is taken just after it.
    TestDriver::advance(1.05f);
    screenshot("package_shop_beginner");
    // The screen's pixel is compared with the one the node draws by itself. They agree when
    // nothing above the node changes that point.
    for (Node* part : {static_cast<Node*>(window->getBuyButton()), static_cast<Node*>(window->getCheckBox())})
        EXPECT_EQ(TestDriver::pixelAt(centreOf(part)), TestDriver::nodePixelAt(part, centreOf(part)));
    const Rect r = window->getTableRect();
    EXPECT_NE(TestDriver::pixelAt(Vec2(r.getMidX(), r.getMidY())),
              TestDriver::pixelAt(Vec2(r.origin.x - 40, r.getMidY())))
        << "the reward picture over the dimmed scene";
}

// The reward picture's pixels under the box of a node drawn over it that are not the picture's
// face (its commonest colour): what of the picture the node covers.
int coveredOfPicture(Node* picture, Node* over, const std::string& path) {
    Image image;
    // A failed drawing or reading gives -1. The callers expect exactly 0, so a broken picture
    // cannot pass for an uncovered one.
    if (!TestDriver::renderNodeToPNG(picture, path) || !image.initWithImageFile(path)) return -1;
    const int h = image.getHeight();
    // Both corners are taken to world space, so the parents' scale and offset are included. Two
    // opposite corners describe the box only while the node is not rotated.
    auto box = [](Node* n) {
        const Vec2 low = n->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = n->convertToWorldSpace(Vec2(n->getContentSize().width, n->getContentSize().height));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const Rect p = box(picture);
    std::map<unsigned, int> colours;
    for (int y = static_cast<int>(p.getMinY()); y < static_cast<int>(p.getMaxY()); ++y)
        for (int x = static_cast<int>(p.getMinX()); x < static_cast<int>(p.getMaxX()); ++x) {
            // World coordinates serve directly as pixel coordinates, one pixel to a unit. Image
            // rows count from the top and world y from the bottom, hence the flip: y = 0 reads row
            // h - 1.
            const Color4B c = image.getPixel(x, h - 1 - y);
            // Only opaque pixels vote for the face colour, packed as red, green and blue in one
            // key. Transparent edges could otherwise win the count.
            if (c.a == 255) ++colours[(unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b];
        }
    unsigned face = 0;
    int most = 0;
    for (const auto& c : colours)
        if (c.second > most) {
            face = c.first;
            most = c.second;
        }
    // Each channel may differ by up to 8, so slight shading of the face still counts as plain.
    auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    const Rect o = box(over);
    int covered = 0;
    // The loops cover the overlap of the two boxes. Boxes that do not meet give empty ranges and a
    // result of 0.
    for (int y = static_cast<int>(std::max(o.getMinY(), p.getMinY()));
         y < static_cast<int>(std::min(o.getMaxY(), p.getMaxY())); ++y)
        for (int x = static_cast<int>(std::max(o.getMinX(), p.getMinX()));
             x < static_cast<int>(std::min(o.getMaxX(), p.getMaxX())); ++x) {
            const Color4B c = image.getPixel(x, h - 1 - y);
            // A pixel adds 1 when at least one channel is further than 8 from the face.
            covered += !(near(c.r, int(face >> 16)) && near(c.g, int((face >> 8) & 0xFF)) &&
                         near(c.b, int(face & 0xFF)));
        }
    return covered;
}

// The packaged offer's picture, the one child of the window's table of its size.
Node* rewardPicture(Node* node) {
    // The search goes depth first and returns the first sprite of exactly 900 by 600, or null when
    // the tree has none. Its size is the only mark, so a second sprite of that size placed earlier
    // would be taken instead.
    for (Node* child : node->getChildren()) {
        if (dynamic_cast<Sprite*>(child) && child->getContentSize() == Size(900, 600)) return child;
        if (Node* found = rewardPicture(child)) return found;
    }
    return nullptr;
}

TEST_F(PackageShopLayerBeginnerTest, TheBuyButtonAndTheBoxCaptionStandOnThePicturesPlainFoot) {
    PackageShopLayerBeginner* window = open(7200, true);
    ASSERT_NE(window, nullptr);
    TestDriver::step();
    Node* picture = rewardPicture(window);
    ASSERT_NE(picture, nullptr);
    const std::string dir = std::string(TEST_BUILD_DIR) + "/";
    // The picture is drawn alone, without the button, so the pixels counted are the artwork
    // beneath and not the button's own. The two checks write to different files and neither
    // overwrites the other's picture.
    EXPECT_EQ(coveredOfPicture(picture, window->getBuyButton(), dir + "beginner_under_buy.png"), 0)
        << "the buy button covers the package's box or words";
    EXPECT_EQ(coveredOfPicture(picture, window->getCheckCaption(), dir + "beginner_under_caption.png"), 0)
        << "the not-today caption covers the package's box or words";
}

}  // namespace
