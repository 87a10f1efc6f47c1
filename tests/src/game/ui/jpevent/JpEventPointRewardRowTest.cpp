// The point-reward rows of the five event kinds, one table over the classes: reward states, the
// threshold text under the quest flag, the wide-screen layout and both taps.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "engine/text/Label.h"
#include "game/ui/jpevent/JpEventPointRewardRow.h"
#include "gamecenter/GCInfo.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using jpevent::PointRewardRow;
using jpevent::RowCallback;

namespace {

// One line of the table the tests loop over. It hides the differing create() signatures behind a
// common make, so each check is written once for all five row classes.
struct Kind {
    const char* name;
    int eventNo;
    int point;       // a threshold of the sample ladder
    bool questFlag;  // the unit follows the quest flag
    // Takes the threshold, the callback for a tap on the reward and the callback for the claim
    // button, in that order. The event number is fixed inside each lambda, and so is the extra
    // argument of the group row, 2.
    std::function<PointRewardRow*(int point, const RowCallback&, const RowCallback&)> make;
};

// Built on first use and then shared, so the order stays the same between calls; the layout test
// depends on that when it matches measurements by index.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"dinner", 2, 500, false,
         [](int p, const RowCallback& i, const RowCallback& r) {
             return JpEventSubTabLayerDinnerAchieveInfoListNode::create(2, p, i, r);
         }},
        {"franchise", 4, 5000, false,
         [](int p, const RowCallback& i, const RowCallback& r) {
             return JpEventSubTabLayerFranchiseAchieveInfoListNode::create(4, p, i, r);
         }},
        {"group", 5, 500, false,
         [](int p, const RowCallback& i, const RowCallback& r) {
             return JpEventSubTabLayerGroupAchieveInfoListNode::create(5, 2, p, i, r);
         }},
        {"quest", 1, 300, true,
         [](int p, const RowCallback& i, const RowCallback& r) {
             return JpEventTabLayerQuestInfoListNode::create(1, p, i, r);
         }},
        {"theme", 3, 200, true,
         [](int p, const RowCallback& i, const RowCallback& r) {
             return JpEventTabLayerThemaInfoListNode::create(3, p, i, r);
         }},
    };
    return k;
}

class JpEventPointRewardRowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useEdition(edition::Japan);
        // The sheets must be loaded before a row is made, because the rows take their sprite
        // frames from the cache. A missing sheet ends the setup with its name instead of failing
        // later inside a row.
        for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"}) {
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        }
    }
    void TearDown() override {
        // The path is set only by useFlag(). Removing the file keeps its words and flag from
        // reaching later tests, which would otherwise read the same download folder.
        if (!dictionary.empty()) std::remove(dictionary.c_str());
        UiFixture::TearDown();
    }
    // A downloaded dictionary with the two unit words and, unless null, the quest flag.
    void useFlag(const char* flag) {
        const std::string folder = FileUtils::getInstance()->getWritablePath() + "files/gm/code_fix/text/";
        FileUtils::getInstance()->createDirectory(folder);
        dictionary = folder + "text.plist";
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>point_simple</key><string>pt</string><key>num</key><string>pcs</string>";
        // A null flag leaves the key out entirely, which is a different case from a key with the
        // value "0", although both are expected to give the same unit.
        if (flag)
            text += std::string("<key>is_jpevent_quest_achievetype_point</key><string>") + flag + "</string>";
        FileUtils::getInstance()->writeStringToFile(text + "</dict></plist>\n", dictionary);
        // The dictionary is a singleton that may already have been read; dropping it makes the
        // next lookup load the file just written.
        DownDic::destroyInstance();
    }
    // Returns a visible placeholder when a row has no label, so the comparison fails with a
    // readable text instead of a null access.
    static std::string pointText(PointRewardRow* row) {
        Label* label = testsupport::findNode<Label>(row);
        return label ? label->getString() : std::string("(no label)");
    }
    // A node that does not exist counts as not shown, so the tests do not care whether a row
    // creates its button and mark early or late.
    static bool shown(Node* n) { return n && n->isVisible(); }
    std::string dictionary;
};

TEST_F(JpEventPointRewardRowTest, TheRewardStateShowsTheButtonOrTheMark) {
    for (const Kind& k : kinds()) {
        // Null callbacks are fine here, since no tap is made in this test.
        PointRewardRow* row = k.make(k.point, nullptr, nullptr);
        ASSERT_NE(row, nullptr) << k.name;
        EXPECT_EQ(row->getRewardState(), 0) << k.name;
        EXPECT_FALSE(shown(row->getRewardMenu())) << k.name;
        EXPECT_FALSE(shown(row->getClearMark())) << k.name;
        struct Step {
            int state;
            bool button, mark;
        } steps[] = {{1, true, false},  {2, false, true}, {1, true, false}, {2, false, true},
                     {0, false, false}, {2, false, true}, {3, false, true}, {-1, false, true}};
        // The sequence runs on one row, so each look depends on the steps before it. State 0
        // clears both parts after a 2. The values 3 and -1 come right after a 2 and are stored,
        // but the mark stays, which shows that unknown states leave the look alone.
        for (const Step& s : steps) {
            row->setRewardState(s.state);
            EXPECT_EQ(row->getRewardState(), s.state) << k.name;
            EXPECT_EQ(shown(row->getRewardMenu()), s.button) << k.name << " state " << s.state;
            EXPECT_EQ(shown(row->getClearMark()), s.mark) << k.name << " state " << s.state;
        }
    }
}

TEST_F(JpEventPointRewardRowTest, TheThresholdIsCommifiedAndFollowedByItsUnit) {
    // The outcomes match reading the leading digits as a number, with anything but 0 choosing
    // points: "2x" gives 2 and so "pt", while "x" and a missing key give 0 and so "pcs".
    struct Flag {
        const char* value;  // null: missing
        const char* questUnit;
    } flags[] = {{"1", "pt"}, {"0", "pcs"}, {nullptr, "pcs"}, {"2x", "pt"}, {"x", "pcs"}};
    for (const Flag& f : flags) {
        // Has to come before the rows are made, since the text is composed at creation; a row from
        // an earlier pass would keep its old unit.
        useFlag(f.value);
        for (const Kind& k : kinds()) {
            PointRewardRow* row = k.make(1000, nullptr, nullptr);
            ASSERT_NE(row, nullptr) << k.name;
            // Dinner, franchise and group rows ignore the flag and stay with "pt" in all five
            // cases; quest and theme rows switch. With the flag at "0", a quest row for 1000 reads
            // "1,000pcs".
            const std::string unit = k.questFlag ? f.questUnit : "pt";
            EXPECT_EQ(pointText(row), "1,000" + unit)
                << k.name << " flag " << (f.value ? f.value : "missing");
        }
    }
}

TEST_F(JpEventPointRewardRowTest, AWiderScreenMovesTheRewardHalfAndKeepsTheButtonFromTheRight) {
    // Filled by both passes in turn: with five kinds, entries 0 to 4 belong to the 1920 frame and
    // 5 to 9 to the 2120 frame, so n + i is the wide counterpart of i.
    std::vector<float> widths, rewardX, buttonFromRight;
    for (float frame : {1920.0f, 2120.0f}) {
        TestDriver::setFrameSize(frame, 1080);
        // The design width follows the frame width, so one design unit stays one pixel and the
        // differences below can be given as plain numbers.
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(frame, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
        // The extra width is taken when the store is made.
        GCInfo::destroyInstance();
        ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), frame - 1920);
        for (const Kind& k : kinds()) {
            PointRewardRow* row = k.make(k.point, nullptr, nullptr);
            ASSERT_NE(row, nullptr) << k.name;
            widths.push_back(row->getContentSize().width);
            rewardX.push_back(row->getRewardItem()->getPosition().x);
            // The menu exists even in state 0, where it is merely hidden, so its button can be
            // measured without setting a state first.
            MenuItem* button = static_cast<MenuItem*>(row->getRewardMenu()->getChildren().at(0));
            buttonFromRight.push_back(row->getContentSize().width - button->getPosition().x);
            // The mark sits exactly where the button does, since one replaces the other when the
            // reward is claimed.
            EXPECT_EQ(row->getClearMark()->getPosition(), button->getPosition()) << k.name;
            EXPECT_FLOAT_EQ(testsupport::findNode<Label>(row)->getPosition().x, 159) << k.name;
        }
    }
    const size_t n = kinds().size();
    for (size_t i = 0; i < n; ++i) {
        // The row takes the full extra 200, the reward moves by half of it, from 603 to 703, and
        // the button keeps 128 from the right edge. The threshold text stays at 159 from the left
        // in both passes.
        EXPECT_FLOAT_EQ(widths[n + i] - widths[i], 200) << kinds()[i].name;
        EXPECT_FLOAT_EQ(rewardX[i], 603) << kinds()[i].name;
        EXPECT_FLOAT_EQ(rewardX[n + i] - rewardX[i], 100) << kinds()[i].name;
        EXPECT_FLOAT_EQ(buttonFromRight[i], 128) << kinds()[i].name;
        EXPECT_FLOAT_EQ(buttonFromRight[n + i], 128) << kinds()[i].name;
    }
}

TEST_F(JpEventPointRewardRowTest, BothTapsHandOverAnItemTaggedWithThePoint) {
    for (const Kind& k : kinds()) {
        std::vector<std::string> taps;
        // Makes a callback that logs its name and the sender's tag. It keeps taps by reference, so
        // the row holding it must not be tapped once this pass of the loop is over.
        auto record = [&taps](const char* what) {
            return [&taps, what](Ref* sender) {
                // A null sender or one that is not a node is logged as "?", which fails the
                // comparison instead of crashing.
                auto* node = dynamic_cast<Node*>(sender);
                taps.push_back(std::string(what) + " " + (node ? std::to_string(node->getTag()) : "?"));
            };
        };
        PointRewardRow* row = k.make(k.point, record("info"), record("reward"));
        ASSERT_NE(row, nullptr) << k.name;
        // Checked before tapping, because the tap aims at the centre of this item and needs it to
        // have a real extent.
        EXPECT_GT(row->getRewardItem()->getContentSize().width, 0) << k.name << ": the reward bar is drawn";
        row->setPosition(Vec2(100, 300));
        scene->addChild(row);
        // The claim button is hidden in state 0, so the second tap would find nothing without
        // this.
        row->setRewardState(1);
        // Lets the scene run once with the new row in it before touches are sent.
        TestDriver::step();
        TestDriver::tap(centreOf(row->getRewardItem()));
        TestDriver::tap(centreOf(row->getRewardMenu()->getChildren().at(0)));
        const std::string p = std::to_string(k.point);
        EXPECT_EQ(taps, (std::vector<std::string>{"info " + p, "reward " + p})) << k.name;
        row->setRewardState(2);
        taps.clear();
        TestDriver::tap(centreOf(row->getRewardMenu()->getChildren().at(0)));
        // The tap may still land on something else in the row, such as the reward area, so an
        // "info" entry is accepted; what must not happen is a claim.
        EXPECT_TRUE(taps.empty() || taps[0] != "reward " + p) << k.name << ": the hidden button takes no tap";
        // Takes the row out of the scene before the next kind is placed at the same position and
        // before taps, which its callbacks refer to, goes away.
        row->removeFromParent();
    }
}

}  // namespace
