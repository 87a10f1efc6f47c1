// The extended armature on the generated "ui_runner" (movements idle and run): checked play by name
// and by index, one red label per missing movement, the flip replacing any horizontal scale, and
// the armature name of a file.
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "base/ui/ArmatureEx.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Each test starts with the armature in the scene and "idle" playing. Play calls go to the runner
// and leave two traces to check: the id of the current movement, and label children that mark a
// movement which could not be played. The armature is rebuilt for every test, so markers do not
// carry over between tests.
class ArmatureExTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The armature's data must be loaded first, as create looks it up by name and gives null
        // for a name it does not find.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
            DownFileUtils::getInstance()->getUiPath("ui_anim/ui_runner.ExportJson")));
        runner = ArmatureEx::create("ui_runner");
        ASSERT_NE(runner, nullptr);
        runner->setPosition(Vec2(960, 540));
        scene->addChild(runner);
        runner->animationPlay("idle");
        TestDriver::step(3);
    }
    // Returns a separate list of the label children, so a caller may remove the labels from the
    // runner while going through it.
    std::vector<Label*> markers() const {
        std::vector<Label*> out;
        for (Node* child : runner->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) out.push_back(l);
        return out;
    }
    ArmatureEx* runner = nullptr;
};

// The folder part is cut off before the dot is looked for, so "dir.v2/name" gives "name" and not
// "dir". Of several dots the first one counts: "x/a.b.ExportJson" gives "a". A path that ends in a
// slash gives an empty name.
TEST(ArmatureNameTest, TheFileNameAfterTheLastSlashUpToItsFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/obj_1201.ExportJson", "obj_1201"},
        {"/a/b/char_0.ExportJson", "char_0"},
        {"char_guest_01.ExportJson", "char_guest_01"},
        {"x/a.b.ExportJson", "a"},
        {"npc.x.y", "npc"},
        {"dir.v2/x.y.ExportJson", "x"},
        {"dir.v2/name", "name"},
        {"a/b/plain", "plain"},
        {"noext", "noext"},
        {"a/b/", ""},
        {"a/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(armatureNameOf(c.first), c.second) << c.first;
}

TEST_F(ArmatureExTest, MissingArmatureGivesNull) {
    // An unknown name must be reported by a null pointer, which callers have to check before use.
    EXPECT_EQ(ArmatureEx::create("no_such_armature"), nullptr);
}

TEST_F(ArmatureExTest, FoundMovementPlaysWithoutMarker) {
    runner->animationPlay("run");
    TestDriver::step(2);
    EXPECT_EQ(runner->getAnimation()->getCurrentMovementID(), "run");
    EXPECT_TRUE(markers().empty());
}

TEST_F(ArmatureExTest, MissingMovementShowsOneRedLabelPerCallAndKeepsTheCurrentOne) {
    runner->animationPlay("walk");
    // The repeated call shows that markers add up: the second neither replaces the first nor is
    // swallowed as a duplicate.
    runner->animationPlay("walk");
    TestDriver::step();
    EXPECT_EQ(runner->getAnimation()->getCurrentMovementID(), "idle");
    ASSERT_EQ(markers().size(), 2u);
    // The markers sit at the centre of the armature's own content size, in its local coordinates.
    const Size size = runner->getContentSize();
    for (Label* l : markers()) {
        EXPECT_EQ(l->getString(), "walk");
        EXPECT_EQ(l->getColor().r, 255);
        EXPECT_EQ(l->getColor().g, 0);
        EXPECT_EQ(l->getColor().b, 0);
        EXPECT_FLOAT_EQ(l->getPosition().x, size.width * 0.5f);
        EXPECT_FLOAT_EQ(l->getPosition().y, size.height * 0.5f);
    }
}

// The index picks a movement of the armature (0 is idle, 1 is run), and the list says only which
// names are allowed. Index 0 with {"run", "idle"} therefore plays idle, although "run" comes first
// in the list. A movement whose name is not listed is marked with that name, and an index out of
// range with its number.
TEST_F(ArmatureExTest, PlayByIndexChecksTheNameList) {
    struct Case {
        int index;
        std::vector<std::string> names;
        std::string playing;  // movement running afterwards
        std::string marker;   // text of the one marker, empty for none
    };
    const Case cases[] = {
        {1, {"idle", "run"}, "run", ""},
        {1, {"idle"}, "idle", "run"},
        {1, {"Run"}, "idle", "run"},  // exact, case-sensitive
        {0, {"run", "idle"}, "idle", ""},
        {2, {"idle", "run"}, "idle", "2"},  // past the movement list: marked, nothing read
        {-1, {"idle", "run"}, "idle", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // The rows share one runner, so markers left by the previous row would upset the count.
        for (Label* l : markers()) l->removeFromParent();
        // Goes back to idle, because a row that expects idle to keep playing would fail after one
        // that started run.
        runner->animationPlay("idle");
        runner->animationPlayWithIndexWithCheck(c.index, c.names);
        TestDriver::step();
        EXPECT_EQ(runner->getAnimation()->getCurrentMovementID(), c.playing);
        auto m = markers();
        if (c.marker.empty()) {
            EXPECT_TRUE(m.empty());
        } else {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0]->getString(), c.marker);
        }
    }
}

TEST_F(ArmatureExTest, UncheckedIndexPlaysTheMovementAtThatIndex) {
    // No list is given here, so index 1 plays run without a check of its name.
    runner->animationPlayWithIndex(1);
    TestDriver::step();
    EXPECT_EQ(runner->getAnimation()->getCurrentMovementID(), "run");
}

TEST_F(ArmatureExTest, FlipReplacesTheHorizontalScale) {
    EXPECT_FALSE(runner->isFlippedX());
    runner->setFlippedX(true);
    // The second call must leave the flag as it is; a toggle would turn the armature back.
    runner->setFlippedX(true);
    EXPECT_TRUE(runner->isFlippedX());
    EXPECT_FLOAT_EQ(runner->getScaleX(), -1.0f);
    runner->setScaleX(2);
    // A change of the flag writes plain 1 or -1, so the 2 set just before is lost and not merely
    // given a new sign.
    runner->setFlippedX(false);
    EXPECT_FALSE(runner->isFlippedX());
    EXPECT_FLOAT_EQ(runner->getScaleX(), 1.0f);
    // Unchanged flag: the scale set since is kept.
    runner->setScaleX(2);
    runner->setFlippedX(false);
    EXPECT_FLOAT_EQ(runner->getScaleX(), 2.0f);
}

}  // namespace
