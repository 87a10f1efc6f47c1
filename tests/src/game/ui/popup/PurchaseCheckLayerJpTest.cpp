// The purchase pre-check: the age group asked once in the Japanese edition (stored, the attempt ended
// without the store), the check sent at once afterwards with the stored group, the reply resuming the
// purchase only on result 0, the back key and close button of the age popup taking the check layer
// away, a failed exchange closing it with row 1 once, the global screen's age type 0, and a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/ui/popup/PurchaseAgeSelectPopupLayerJp.h"
#include "game/ui/popup/PurchaseCheckLayerJp.h"
#include "src/game/ui/popup/AlbaPopupTestSupport.h"
#include "support/GameServerBase.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

constexpr int kInappNo = 7;

// Each test starts as the Japanese edition with no stored age group and a server that answers
// result 0. A test changes one of these before it creates a layer, then reads the outcome from the
// sent bodies, the popup journal, the stored group and the resumed counter.
class PurchaseCheckLayerJpTest : public albapopuptest::AlbaPopupFixture {
protected:
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        // The age buttons' sheet.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
        useEdition(edition::Japan);
        // The settings store is a singleton that outlives a test, so a group stored by an earlier
        // one would keep the age popup from opening. 0 is the value that makes the layer ask.
        UserDefault::getInstance()->setIntegerForKey(PurchaseCheckLayer::kAgeTypeKey, 0);
        answerResult("0");
    }
    // A template so that the caller gets its own layer type back, for the Japanese and the global
    // layer alike. A null layer is recorded as a failure, but the test goes on and receives null.
    template <class L>
    L* start(L* layer) {
        EXPECT_NE(layer, nullptr);
        if (layer) scene->addChild(layer);
        // Tests look for the age popup right after this returns, so the half second has to cover
        // its opening.
        TestDriver::advance(0.5f);
        return layer;
    }
    PurchaseCheckLayerJp* startJp() {
        return start(PurchaseCheckLayerJp::create(kInappNo, [this] { ++resumed; }));
    }
    static int storedAge() {
        return UserDefault::getInstance()->getIntegerForKey(PurchaseCheckLayer::kAgeTypeKey, 0);
    }
    // Counts the popups of every row, where popupsShown counts those of one row. Comparing the two
    // shows whether some other popup came up as well.
    static int allPopups() { return static_cast<int>(TestDriver::journal("popup").size()); }
    int checksSent() const { return static_cast<int>(bodies("118_check_inapp.php").size()); }
    int blocks() const {
        int n = 0;
        // typeid compares the exact class, so a child of a class derived from TouchBlockLayer does
        // not count. Only direct children of the scene are looked at.
        for (Node* child : scene->getChildren()) n += typeid(*child) == typeid(TouchBlockLayer);
        return n;
    }

    // GoogleTest builds a new fixture for each test, so this starts at 0 there. A loop inside one
    // test has to reset it by hand.
    int resumed = 0;
};

TEST_F(PurchaseCheckLayerJpTest, TheFirstPurchaseAsksTheAgeGroupAndEndsWithoutTheStore) {
    PurchaseCheckLayerJp* layer = startJp();
    PurchaseAgeSelectPopupLayerJp* age = top<PurchaseAgeSelectPopupLayerJp>();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(checksSent(), 0);
    ASSERT_EQ(age->getButtons().size(), 3u);
    // The tag is the value that gets stored: the button at index 1 has tag 2, storedAge() then
    // gives 2, and the next purchase sends age_type 2.
    EXPECT_EQ(age->getButtons()[1]->getTag(), 2);
    tap(age->getButtons()[1]);
    settle();
    EXPECT_EQ(storedAge(), 2);
    EXPECT_FALSE(onScene(layer)) << "the attempt ends";
    EXPECT_EQ(top<PurchaseAgeSelectPopupLayerJp>(), nullptr);
    EXPECT_EQ(resumed, 0) << "no store dialog";
    EXPECT_EQ(checksSent(), 0);
    EXPECT_EQ(sounds(32), 1);

    // The next purchase sends the stored group at once.
    PurchaseCheckLayerJp* next = startJp();
    EXPECT_EQ(top<PurchaseAgeSelectPopupLayerJp>(), nullptr);
    pump();
    const std::vector<Json::Value> sent = bodies("118_check_inapp.php");
    // The first attempt's requests would be in this list too, so a size of 1 covers both attempts.
    // It also has to hold before sent[0] is read.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["charge_no"].asInt(), kInappNo);
    EXPECT_EQ(sent[0]["age_type"].asInt(), 2);
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(onScene(next));
}

TEST_F(PurchaseCheckLayerJpTest, TheReplyResumesOnlyOnResultZeroAndTheLayerClosesEitherWay) {
    struct Case {
        const char* name;
        Json::Value result;
        int resumed;
        // The popup row expected for the reply; 0 means that no popup may appear.
        int row;
    } cases[] = {
        {"allowed", "0", 1, 0},
        {"refused", "1203", 0, 1203},
        {"no result", Json::Value(), 0, 1},
    };
    // With a group already stored the age popup is skipped, so each case goes straight to the
    // check and its reply.
    UserDefault::getInstance()->setIntegerForKey(PurchaseCheckLayer::kAgeTypeKey, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the popups of an earlier case would be counted again in the next one.
        TestDriver::clearJournal();
        resumed = 0;
        answerResult(c.result);
        PurchaseCheckLayerJp* layer = startJp();
        pump();
        EXPECT_EQ(resumed, c.resumed);
        // An allowed purchase must show no popup of any row. For 1203 the sum is that row plus row
        // 1, so an extra general error would make it 2. When the expected row is 1 itself, the
        // second term is 0 so that it isn't counted twice.
        EXPECT_EQ(c.row == 0 ? allPopups() : popupsShown(c.row) + (c.row == 1 ? 0 : popupsShown(1)),
                  c.row == 0 ? 0 : 1);
        EXPECT_FALSE(onScene(layer));
        EXPECT_EQ(blocks(), 0) << "nothing left swallowing touches";
    }
}

TEST_F(PurchaseCheckLayerJpTest, LeavingTheAgePopupTakesTheCheckLayerAway) {
    for (const char* way : {"back key", "close button"}) {
        SCOPED_TRACE(way);
        PurchaseCheckLayerJp* layer = startJp();
        PurchaseAgeSelectPopupLayerJp* age = top<PurchaseAgeSelectPopupLayerJp>();
        ASSERT_NE(age, nullptr);
        // Made a std::string because == on two const char pointers would compare addresses, not
        // text.
        if (std::string(way) == "back key")
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        else
            tap(age->getCloseItem());
        settle();
        EXPECT_FALSE(onScene(layer));
        EXPECT_FALSE(onScene(age));
        // This is also what the second pass relies on: the group is still 0, so the age popup
        // opens again without a reset.
        EXPECT_EQ(storedAge(), 0);
        EXPECT_EQ(checksSent(), 0);
        EXPECT_EQ(resumed, 0);
    }
}

TEST_F(PurchaseCheckLayerJpTest, AFailedExchangeShowsRowOneOnceAndCloses) {
    UserDefault::getInstance()->setIntegerForKey(PurchaseCheckLayer::kAgeTypeKey, 1);
    // Set before the layer starts, because with group 1 stored the check goes out without waiting
    // for any input.
    gametest::nameGameServer("http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/gs/");
    PurchaseCheckLayerJp* layer = startJp();
    pump();
    EXPECT_EQ(popupsShown(1), 1);
    // Together with the line above, this rules out a second popup of a different row.
    EXPECT_EQ(allPopups(), 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(onScene(layer));
    EXPECT_EQ(blocks(), 0);
}

TEST_F(PurchaseCheckLayerJpTest, TheGlobalScreenSendsAgeTypeZeroAtOnce) {
    // A stored group other than 0 on purpose: the 0 expected in the request then shows that the
    // global layer does not read the stored value.
    UserDefault::getInstance()->setIntegerForKey(PurchaseCheckLayer::kAgeTypeKey, 2);
    useEdition(edition::Global);
    PurchaseCheckLayerGl* layer = start(PurchaseCheckLayerGl::create(kInappNo, [this] { ++resumed; }));
    EXPECT_EQ(top<PurchaseAgeSelectPopupLayerJp>(), nullptr);
    pump();
    const std::vector<Json::Value> sent = bodies("118_check_inapp.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["age_type"].asInt(), 0);
    EXPECT_EQ(sent[0]["charge_no"].asInt(), kInappNo);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(onScene(layer));
}

TEST_F(PurchaseCheckLayerJpTest, Screenshot) {
    startJp();
    PurchaseAgeSelectPopupLayerJp* age = top<PurchaseAgeSelectPopupLayerJp>();
    ASSERT_NE(age, nullptr);
    shoot("purchase_age_select_popup");
    Node* list = age->getChildByName("list_table");
    ASSERT_NE(list, nullptr);
    // The list table left of the captions, and each age button's face (beside its caption) over it.
    const Vec2 tableEdge = list->convertToWorldSpace(Vec2(40, 20));
    // The pixel in the full screenshot has to match the one from the node drawn alone, so anything
    // covering the node at that point shows up as a difference.
    EXPECT_EQ(shotAt(tableEdge), alone(list, tableEdge));
    for (MenuItem* button : age->getButtons())
        EXPECT_EQ(shotAt(faceOf(button)), alone(button, faceOf(button)));
}

}  // namespace
