// The join-request popup over the loopback server: the placeholders and the applicant's display,
// the awning by relation, accept and reject with their callback, the franchise event's guard, error
// replies, closing without an answer and the screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FranChiseChatTestSupport.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseAccept.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
// The tests call the popup's click handlers directly with this event, so they don't depend on
// where a button lies on the screen.
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;
constexpr const char* kDisplay = "30_frn_join_action_display.php";
constexpr const char* kAnswer = "30_frn_join_action.php";

std::string rgb(const engine::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Adds the popup to the scripted server of FranChiseChatTest. A test sets the replies, opens the
// popup, calls a handler, lets the replies arrive with deliver() and then compares the bodies the
// server read with what the callback recorded.
class FranChiseAcceptTest : public FranChiseChatTest {
protected:
    // A popup in the running scene with its display request answered by `display`.
    FranChiseAccept* open(const std::string& display, int value = 12) {
        // The reply is set before the popup exists, because the server answers a script it has no
        // rule for with a bare result of 0.
        answerText(kDisplay, display);
        // The callback records the number it is handed, so a test sees whether it ran, how often
        // and with what.
        FranChiseAccept* popup =
            FranChiseAccept::create("w57", value, [this](int v) { called.push_back(v); });
        EXPECT_NE(popup, nullptr);
        scene->addChild(popup);
        GCSceneTest::deliver();
        return popup;
    }
    bool shown() { return testsupport::findNode<FranChiseAccept>(scene) != nullptr; }
    static bool showsAwning(FranChiseAccept* popup, const char* file) {
        // The expected file is loaded as a second sprite and the texture pointers are compared,
        // which relies on two sprites of one file sharing their texture. A file that can't be
        // loaded counts as not shown.
        engine::Sprite* source = engine::Sprite::create(GCCommonUtil::gcImageFilePath(11, file));
        return source && popup->getAwningSprite()->getTexture() == source->getTexture();
    }
    // Numbers passed to the callback, in call order. A test that opens several popups has to clear
    // it between them.
    std::vector<int> called;
};

TEST_F(FranChiseAcceptTest, PlaceholdersUntilTheApplicantsDisplay) {
    // Holding starts before the popup is created, so the display reply can't overtake the
    // placeholder checks. The server waits at most 5 seconds for the release.
    hold();
    answer(kDisplay, "applicant");
    // Created by hand and not through open(), which would already wait for the reply that is being
    // held here. The null callback is fine because nothing is answered in this test.
    FranChiseAccept* popup = FranChiseAccept::create("w57", 12, nullptr);
    scene->addChild(popup);
    TestDriver::step();
    EXPECT_EQ(popup->getNicknameLabel()->getString(), "TEST");
    EXPECT_EQ(popup->getMessageLabel()->getString(), "TEST");
    EXPECT_EQ(popup->getLevelBadge()->getLevelLabel()->getString(), "0");
    EXPECT_TRUE(showsAwning(popup, "awning_middle_red.png"));
    // The release wakes the waiting server thread, and deliver() then brings its reply to the
    // popup. The other way round there would be no reply to deliver.
    release();
    GCSceneTest::deliver();
    const std::vector<Json::Value> asked = bodies(kDisplay);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["target_id"].asString(), "w57");
    EXPECT_EQ(asked[0]["user_id"].asString(), "u-1");
    EXPECT_EQ(asked[0]["session"].asString(), "s-1");
    EXPECT_EQ(popup->getNicknameLabel()->getString(), "Mina");
    EXPECT_EQ(popup->getMessageLabel()->getString(), "함께 장사하고 싶어요!");
    EXPECT_EQ(popup->getLevelBadge()->getLevelLabel()->getString(), "23");
    EXPECT_EQ(popup->getPictureButton()->getPicture()->getUserId(), "w57");
    // The awning was red as a placeholder, so the change to orange shows that the reply's relation
    // was applied.
    EXPECT_TRUE(showsAwning(popup, "awning_middle_orange.png"));
}

// "2" gives orange, "0" and a missing relation give grey, and both "4" and "7" give red, so red is
// not tied to one number.
TEST_F(FranChiseAcceptTest, TheAwningByRelation) {
    const struct {
        const char* relation;  // null: no "relation" in the reply
        const char* awning;
    } cases[] = {{"0", "awning_middle_grey.png"},
                 {"2", "awning_middle_orange.png"},
                 {"4", "awning_middle_red.png"},
                 {"7", "awning_middle_red.png"},
                 {nullptr, "awning_middle_grey.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relation ? c.relation : "missing");
        // A fresh copy of the fixture for each case, so that a changed or removed relation doesn't
        // carry over into the next one.
        Json::Value display = franchisechattest::fixtureValue("applicant");
        if (c.relation)
            display["relation"] = c.relation;
        else
            display.removeMember("relation");
        FranChiseAccept* popup = open(jsonwire::compact(display));
        EXPECT_TRUE(showsAwning(popup, c.awning));
        // Each awning lies along the applicant panel's top edge, no wider than the panel.
        const engine::Rect awning = popup->getAwningSprite()->getBoundingBox();
        const engine::Size panel = popup->getAwningSprite()->getParent()->getContentSize();
        // The bounding box is in the panel's own coordinates, where the left edge is 0 and the top
        // edge is the panel's height. Half a unit is allowed for rounding.
        EXPECT_GE(awning.getMinX(), -0.5f);
        EXPECT_LE(awning.getMaxX(), panel.width + 0.5f);
        EXPECT_NEAR(awning.getMaxY(), panel.height, 0.5f);
        // Closed before the next case opens its own popup, so that they don't pile up in the
        // scene.
        popup->close();
    }
}

TEST_F(FranChiseAcceptTest, AcceptAndRejectCallBackTheNumberAndClose) {
    answer(kAnswer, "answered");
    const struct {
        bool accept;
        // The action_type the request must carry: 1 for accept, 2 for reject.
        int action;
        int value;
    } cases[] = {{true, 1, 12}, {false, 2, 12}, {true, 1, 0}};
    // The third case passes 0 as the number, which must reach the callback like any other value
    // and not be taken for "none".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        called.clear();
        FranChiseAccept* popup = open(franchisechattest::fixture("applicant"), c.value);
        c.accept ? popup->clickAccept(nullptr, kUp) : popup->clickReject(nullptr, kUp);
        GCSceneTest::deliver();
        // 12 and 0 both differ from the actions 1 and 2, so handing back the action by mistake
        // would show. Comparing the whole vector also fails on a second call.
        EXPECT_EQ(called, std::vector<int>{c.value}) << "the number given, not the action";
        EXPECT_FALSE(shown());
        // The server keeps the bodies of the earlier cases too, so this case's request is the last
        // one.
        const Json::Value last = bodies(kAnswer).back();
        EXPECT_EQ(last["target_id"].asString(), "w57");
        // Comparing Json values checks the type as well: the action must be sent as a number, and
        // the string "1" would fail.
        EXPECT_EQ(last["action_type"], Json::Value(c.action));
        EXPECT_EQ(last["session"].asString(), "s-1");
    }
    // After three popups have closed, none of them may be left on the back-key stack.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
}

TEST_F(FranChiseAcceptTest, TheFranchiseEventOnlyShowsItsNotice) {
    edition::set(edition::Japan);
    // The clock is fixed at a moment inside the event, which begins 10 seconds earlier, so the
    // test doesn't depend on the real time. The fixture's TearDown puts the edition back.
    engine::Clock::setFixed(1700000000);
    JpEventManager::getInstance()->addJpEvent(
        JpEvent::create(4, 1700000000 - 10, 1700000000 + 100, 1700000000 + 200, false));
    FranChiseAccept* popup = open(franchisechattest::fixture("applicant"));
    // The accept tap leaves the popup open, so the reject tap goes to the same one.
    for (bool accept : {true, false}) {
        accept ? popup->clickAccept(nullptr, kUp) : popup->clickReject(nullptr, kUp);
        GCSceneTest::deliver();
    }
    EXPECT_TRUE(bodies(kAnswer).empty());
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(shown());
    // Adds one for each direct child of the scene that is a BasePopupLayer. The two taps must
    // leave exactly two, so the join popup itself is not among them.
    size_t notices = 0;
    for (engine::Node* child : scene->getChildren())
        notices += dynamic_cast<BasePopupLayer*>(child) != nullptr;
    EXPECT_EQ(notices, 2u) << "one notice per tap, nothing else";
}

// "3012" closes the popup and "1" leaves it open for another try. In neither case may the callback
// run, since the request was not carried out.
TEST_F(FranChiseAcceptTest, AnErrorReplyClosesThePopupTheNetworkCodeDoesNot) {
    const struct {
        const char* result;
        bool stays;
    } cases[] = {{"3012", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        answerText(kAnswer, std::string(R"({"result":")") + c.result + "\"}");
        FranChiseAccept* popup = open(franchisechattest::fixture("applicant"));
        popup->clickAccept(nullptr, kUp);
        GCSceneTest::deliver();
        EXPECT_EQ(shown(), c.stays);
        EXPECT_TRUE(called.empty());
        for (engine::Node* child : scene->getChildren())
            if (child != popup) child->removeFromParent();
        // The pointer is used again only in the case that left the popup in the scene. In the
        // other case the popup has already been removed.
        if (c.stays) popup->close();
    }
}

// Neither way out may send an answer or call back. The key needs a step before the check, while
// the close handler takes effect within the call.
TEST_F(FranChiseAcceptTest, CloseAndBackKeyCallNothing) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        FranChiseAccept* popup = open(franchisechattest::fixture("applicant"));
        if (backKey) {
            TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
            TestDriver::step();
        } else {
            popup->clickClose(popup, kUp);
        }
        EXPECT_FALSE(shown());
    }
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(bodies(kAnswer).empty());
}

TEST_F(FranChiseAcceptTest, AnAnswerAfterTheCloseReachesNothing) {
    // Opened before hold(), so that the display reply arrives normally and just the answer is kept
    // back.
    FranChiseAccept* popup = open(franchisechattest::fixture("applicant"));
    answer(kAnswer, "answered");
    hold();
    popup->clickAccept(nullptr, kUp);
    // Waits until the server has read the request. Without this the popup could close before
    // anything was under way, and the test would pass without a late reply.
    ASSERT_TRUE(waitForRequests(kAnswer, 1));
    popup->close();
    release();
    // The reply now arrives for a popup that has closed. It must neither crash nor run the
    // callback.
    GCSceneTest::deliver();
    EXPECT_TRUE(called.empty());
}

TEST_F(FranChiseAcceptTest, Screenshot) {
    FranChiseAccept* popup = open(franchisechattest::fixture("applicant"));
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_accept.png", image));

    // The light orange awning of relation 2, beside the level badge.
    engine::Sprite* awning = popup->getAwningSprite();
    // A point 20 in from the awning's left end at half its height, converted from the awning's
    // coordinates to the screen's.
    const Vec2 awningAt = awning->convertToWorldSpace(Vec2(20, awning->getContentSize().height / 2));
    const engine::Color4B a = pixel(image, static_cast<int>(awningAt.x), static_cast<int>(awningAt.y));
    // Ranges and not exact values, so that slight differences in drawing don't fail the test. The
    // upper limits on green and blue still tell this orange from cream or white.
    EXPECT_TRUE(a.r > 240 && a.g > 170 && a.g < 215 && a.b > 95 && a.b < 150) << "awning " << rgb(a);
    // The message panel's cream inside, near its left edge, clear of the text.
    engine::Node* panel = popup->getMessageLabel()->getParent();
    const Vec2 panelAt = panel->convertToWorldSpace(Vec2(30, 30));
    const engine::Color4B m = pixel(image, static_cast<int>(panelAt.x), static_cast<int>(panelAt.y));
    EXPECT_TRUE(m.r > 240 && m.g > 230 && m.b > 200) << "message panel " << rgb(m);
    // The two answers on their orange buttons, reject left of accept.
    std::vector<engine::extension::ControlButton*> answers;
    // The background has other children as well, so the two answers are picked out as the control
    // buttons at height 88. Moving them in the layout means changing the number here.
    for (engine::Node* child : popup->getBackground()->getChildren())
        if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child))
            if (b->getPositionY() == 88) answers.push_back(b);
    ASSERT_EQ(answers.size(), 2u);
    // The buttons are collected in child order, so this checks that the first of the two children
    // stands to the left.
    EXPECT_LT(answers[0]->getPositionX(), answers[1]->getPositionX());
    for (engine::extension::ControlButton* b : answers) {
        // Sampled 14 in from the button's left end, away from its middle.
        const Vec2 at = b->convertToWorldSpace(Vec2(14, b->getContentSize().height / 2));
        const engine::Color4B c = pixel(image, static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_TRUE(c.r > 200 && c.g > 120 && c.b < 80) << "answer button " << rgb(c);
    }
}

}  // namespace
