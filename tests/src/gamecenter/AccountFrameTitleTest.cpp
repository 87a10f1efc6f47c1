// The account windows' titles (the nickname sign-up, the Japanese sign-up, ID login and password
// windows, the invite-join screen): at their layout's place in their frame, the title's box lies
// inside the frame and inside the screen in every edition.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <tuple>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Rect;
using engine::Vec2;

// The title is given as a text number and not as a string, so the test looks up the same wording
// the game would use in the edition being run.
struct AccountWindow {
    const char* name;
    int titleText;
    std::function<engine::Node*()> create;
};

// Creation is wrapped in functions so that a window is built inside the test, after the scene and
// edition are set, and not when this table is initialised.
const AccountWindow kWindows[] = {
    {"NickName", 268, [] { return NickNameLayer::create(); }},
    {"SignUpJp", 601, [] { return NickNameLayerJp::create(); }},
    {"IdLogin", 610, [] { return IdChangeLayer::create(); }},
    {"Password", 614, [] { return PasswordEditLayer::create(nullptr); }},
    {"InviteJoin", 718, [] { return SocialFriendsInviteJoinLayer::create(nullptr); }},
};

// A node's box in world coordinates.
Rect worldBox(engine::Node* node) {
    // Converting two opposite corners, not just the origin, takes the scale of the parents into
    // account. The result is a true bounding box only for nodes that are not rotated.
    const engine::Size s = node->getContentSize();
    const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
    const Vec2 high = node->convertToWorldSpace(Vec2(s.width, s.height));
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Edges count as inside, so a title that just touches its frame or the screen border passes.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

// The parameter pair is an index into kWindows and an edition number.
class AccountFrameTitleTest : public GCSceneTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        // The frame size is set before the base set-up, so the scene is built at that size. The
        // edition follows it but still precedes the creation of the window.
        engine::TestDriver::setFrameSize(1920, 1080);
        GCSceneTest::SetUp();
        edition::set(std::get<1>(GetParam()));
    }
};

TEST_P(AccountFrameTitleTest, TheTitleStandsAtItsPlaceInsideItsFrameAndTheScreen) {
    const AccountWindow& w = kWindows[std::get<0>(GetParam())];
    engine::Node* window = w.create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    // One step runs after the window joins the scene and before any position is read.
    engine::TestDriver::step();
    const std::string title = GCTextDb::getInstance()->getGameCenterText(w.titleText);
    // The label is searched for by its text, so an empty title could not identify it.
    ASSERT_FALSE(title.empty());
    engine::Label* label = testsupport::findLabel(window, title);
    ASSERT_NE(label, nullptr) << "no title " << title;
    engine::Node* frame = label->getParent();
    ASSERT_NE(frame, nullptr);
    // The position is in the frame's coordinates; 657 is half the frame width of 1315, rounded
    // down, so the title is centred across it.
    EXPECT_EQ(label->getPosition(), Vec2(657, 1023)) << "the title at its layout's place in the frame";
    EXPECT_EQ(frame->getContentSize().width, 1315);
    // Both boxes are taken to world coordinates, since a label's own position cannot be compared
    // with the screen.
    const Rect box = worldBox(label);
    const Rect framed = worldBox(frame);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(contains(framed, box)) << "title " << describe(box) << ", frame " << describe(framed);
    EXPECT_TRUE(contains(Rect(0, 0, screen.width, screen.height), box))
        << "title " << describe(box) << ", screen " << screen.width << " x " << screen.height;
    const Vec2 middle = window->convertToWorldSpace(
        Vec2(window->getContentSize().width / 2, window->getContentSize().height / 2));
    EXPECT_EQ(Vec2(framed.getMidX(), framed.getMidY()), middle) << "the frame centred on its window";
}

// Range excludes its end, so editions 1 to 4 are crossed with the five windows, giving 20 tests.
INSTANTIATE_TEST_SUITE_P(Windows, AccountFrameTitleTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kWindows))),
                                            ::testing::Range(1, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // Yields names such as "NickNameInEdition1"; window names must
                             // therefore be unique and free of spaces.
                             return std::string(kWindows[std::get<0>(info.param)].name) + "InEdition" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
