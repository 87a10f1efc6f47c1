// The ".ExportJson" reader and the movement clock fed malformed and out-of-range input.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"

using namespace engine;

namespace {
// Each test starts from a reset driver with stdout logging switched off. Log lines still reach the
// "log" journal, which is where the tests look for them. TearDown switches stdout back on because
// that setting outlives the fixture.
class ArmatureMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
    }
    void TearDown() override { setLogToStdout(true); }
};

// One armature "a" with one bone "b" and one looping movement "m" of 10 frames at the given speed.
std::string fileWithSpeed(const std::string& speed) {
    // The speed goes in as raw JSON text, so the caller also picks its type: 1e30 makes a number,
    // while "inf" in its own quotes makes a string. The bone's x runs from 0 at frame 0 to 10 at
    // frame 10, so x follows the frame position and must stay within 0 and 10.
    return R"({"armature_data":[{"name":"a","bone_data":[{"name":"b","display_data":[{"name":"b.png"}]}]}],
               "animation_data":[{"name":"a","mov_data":[{"name":"m","dr":10,"lp":true,"sc":)" +
           speed + R"(,"mov_bone_data":[{"name":"b","frame_data":[{"fi":0,"x":0},{"fi":10,"x":10}]}]}]}]})";
}
}  // namespace

TEST_F(ArmatureMalformedInputTest, FilesThatAreNoArmatureAreRefusedWithALogLine) {
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"empty", ""},
        {"truncated", R"({"armature_data":[{"name":"a")"},
        {"an array", "[1, 2, 3]"},
        {"a number", "42"},
        {"no armature or animation", R"({"texture_data":[], "content_scale":2})"},
        {"sections of the wrong type", R"({"armature_data":"x", "animation_data":{"a":1}})"},
    };
    const std::string deep = "{\"armature_data\":" + std::string(5000, '[');  // the reader throws on it
    Journal::instance().clear("log");
    // The exception must not leave parseArmatureJson: it has to end like any other refusal, as a
    // null result and a log line naming the file.
    EXPECT_EQ(parseArmatureJson(deep, "", "bad.ExportJson"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "bad.ExportJson"));
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases use one file name, so without this clear the line logged for an earlier
        // case would satisfy the check below.
        Journal::instance().clear("log");
        EXPECT_EQ(parseArmatureJson(c.json, "", "bad.ExportJson"), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", "bad.ExportJson"));
    }
}

TEST_F(ArmatureMalformedInputTest, EntriesOfTheWrongTypeAreSkippedAndNumbersDefault) {
    // Entries of the wrong type stand in front of the good ones in most lists. The sizes of 1
    // checked below therefore show that a bad entry is dropped without leaving an empty
    // placeholder at index 0.
    auto file = parseArmatureJson(
        R"({"armature_data":[1, "x", {"name":"a","bone_data":[null, {"name":"b","x":"abc","z":"1e40",
            "display_data":[[], {"name":"d","skin_data":"none"}]}]}],
            "animation_data":[{"name":"a","mov_data":[{"name":"m","dr":-5,"to":-3,"sc":-2,
            "mov_bone_data":[{"name":"b","frame_data":[7, {"fi":-4,"color":{"r":900,"g":-9,"b":"x"}}]}]}]}],
            "config_file_path":[3, "", "sheet.plist"]})",
        "/res/", "odd.ExportJson");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->armatures.size(), 1u);
    ASSERT_EQ(file->armatures[0]->bones.size(), 1u);
    const BoneData& bone = file->armatures[0]->bones[0];
    // "abc" is a string that holds no number, so x falls back to 0.
    EXPECT_EQ(bone.x, 0.f);
    ASSERT_EQ(bone.displays.size(), 1u);
    // skin_data is a string rather than an object, which leaves the skin at its default scale of
    // 1.
    EXPECT_EQ(bone.displays[0].skin.scaleX, 1.f);
    const MovementData* m = file->animations[0]->getMovement("m");
    ASSERT_NE(m, nullptr);
    // A negative length becomes 0, for "dr" -5 and "to" -3 alike. A negative speed instead falls
    // back to 1, the normal rate.
    EXPECT_EQ(m->duration, 0);
    EXPECT_EQ(m->durationTo, 0);
    EXPECT_EQ(m->scale, 1.f);
    ASSERT_EQ(m->bones[0].frames.size(), 1u);
    EXPECT_EQ(m->bones[0].frames[0].frameIndex, 0);
    // Red 900 is cut to 255 and green -9 to 0. Blue is not a number and alpha is absent, so both
    // take the default 255.
    EXPECT_EQ(m->bones[0].frames[0].color, Color4B(255, 0, 255, 255));
    ASSERT_EQ(file->sheetPaths.size(), 1u);
    // The number and the empty string are dropped, and the path that is left gets the directory
    // passed to the parser in front of it.
    EXPECT_EQ(file->sheetPaths[0], "/res/sheet.plist");
}

TEST_F(ArmatureMalformedInputTest, IntegersOutOfRangeSaturateInsteadOfWrapping) {
    // Several values are chosen so that wrapping to 32 bits would give a believable result:
    // 4294967306 would become 10, 4294967296 would become 0 and -4294967286 would become 10. A
    // plain range check on the result would miss that, so the tests ask for the exact limits.
    auto file = parseArmatureJson(
        R"({"armature_data":[{"name":"a","bone_data":[{"name":"b","z":-3000000000,"display_data":[
            {"name":"d","displayType":"nan"}]}]}],
            "animation_data":[{"name":"a","mov_data":[{"name":"m","dr":5000000000,"to":"1e30",
            "mov_bone_data":[{"name":"b","frame_data":[{"fi":4294967306,"dI":4294967296,"z":1e300,
            "color":{"r":4294967306,"g":-4294967286}}]}]}]}]})",
        "", "wide.ExportJson");
    ASSERT_NE(file, nullptr);
    const BoneData& bone = file->armatures[0]->bones[0];
    EXPECT_EQ(bone.zOrder, INT_MIN);
    // "nan" has no integer value and no side to saturate to, so it reads as 0.
    EXPECT_EQ(bone.displays[0].displayType, 0);
    const MovementData* m = file->animations[0]->getMovement("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->duration, INT_MAX);
    EXPECT_EQ(m->durationTo, INT_MAX);
    const FrameData& f = m->bones[0].frames[0];
    EXPECT_EQ(f.frameIndex, INT_MAX);
    EXPECT_EQ(f.displayIndex, INT_MAX);
    EXPECT_EQ(f.zOrder, INT_MAX);
    // Color channels saturate at 0 and 255, not at the int limits. Wrapping first would have given
    // 10 for both red and green.
    EXPECT_EQ(f.color, Color4B(255, 0, 255, 255));
}

TEST_F(ArmatureMalformedInputTest, AHugeOrInfiniteSpeedKeepsALoopingMovementInItsFrames) {
    for (const char* speed : {"1e30", "3.4e38", "\"inf\""}) {
        SCOPED_TRACE(speed);
        auto file = parseArmatureJson(fileWithSpeed(speed), "", "fast.ExportJson");
        ASSERT_NE(file, nullptr);
        // The clock runs without an Armature here; the callback leaves its first argument unused.
        ArmatureAnimation anim(nullptr, file->armatures[0], file->animations[0]);
        int loops = 0;
        anim.setMovementEventCallFunc([&](Armature*, MovementEventType t, const std::string&) {
            if (t == MovementEventType::LOOP_COMPLETE) ++loops;
        });
        anim.play("m", 0);
        for (int i = 0; i < 3; ++i) anim.update(1.f / 60);
        EXPECT_TRUE(anim.isPlaying());
        EXPECT_GE(anim.getCurrentFrameIndex(), 0);
        EXPECT_LT(anim.getCurrentFrameIndex(), 10);
        EXPECT_GT(loops, 0);
        // Three updates of at most 16 loop events each give 48 at most, however many loops the
        // speed would cover.
        EXPECT_LE(loops, 3 * 16);  // events a step stay capped
        ASSERT_EQ(anim.getPoses().size(), 1u);
        EXPECT_GE(anim.getPoses()[0].x, 0.f);
        EXPECT_LE(anim.getPoses()[0].x, 10.f);
    }
}

TEST_F(ArmatureMalformedInputTest, ALongStepAtNormalSpeedStillLoops) {
    auto file = parseArmatureJson(fileWithSpeed("1"), "", "slow.ExportJson");
    ASSERT_NE(file, nullptr);
    ArmatureAnimation anim(nullptr, file->armatures[0], file->animations[0]);
    int loops = 0;
    anim.setMovementEventCallFunc([&](Armature*, MovementEventType t, const std::string&) {
        if (t == MovementEventType::LOOP_COMPLETE) ++loops;
    });
    anim.play("m", 0);
    anim.update(1e9f);  // e.g. the clock after a long suspension
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_LT(anim.getCurrentFrameIndex(), 10);
    // A billion seconds covers far more than 16 loops of a 10-frame movement, so a single step
    // reports exactly the cap and the movement goes on playing.
    EXPECT_EQ(loops, 16);
}
