// The level-quest tutorial focus on the sample rows 110001 and 110002 (global edition): the current
// row through setNo and clear, every question with and without a row, the focus arrow's rest and tip,
// and the menu manager's relay.
#include <string>
#include <utility>
#include <vector>

#include "../../base/ui/UiFixture.h"
#include "engine/2d/Sprite.h"
#include "game/mission/LevelMissionTutorialManager.h"

using namespace engine;

namespace {

// The edition is set before the manager is fetched, because the sample rows are found only in the
// global edition. Tests that need another edition switch it themselves.
class LevelMissionTutorialManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useEdition(edition::Global);
        tutorial = LevelMissionTutorialManager::getInstance();
    }
    LevelMissionTutorialManager* tutorial = nullptr;
};

// Every question, in the row's column order, as (name, answer as int).
std::vector<std::pair<std::string, int>> answers(const LevelMissionTutorialManager* t) {
    // The bool answers become 0 or 1 so they fit in one list with the item number. Pairing each
    // with a name lets a failed comparison show which question went wrong.
    return {{"storySkip", t->isDisableStorySkip()},
            {"descLink", t->isFocusDescLink()},
            {"storyReplay", t->isFocusDescStoryReplay()},
            {"descReward", t->isFocusDescReward()},
            {"materialNo", t->getFocusMaterialInvenItemNo()},
            {"materialItem", t->isFocusMaterialInvenItem()},
            {"materialSell", t->isFocusMaterialSell()},
            {"itemComplete", t->isFocusMissionItemComplete()},
            {"objectPlace", t->isFocusObjectMenuPlace()},
            {"grow", t->isFocusObjectStateBarInstantlyCompleteGrow()},
            {"cook", t->isFocusObjectStateBarInstantlyCompleteCook()},
            {"productItem", t->isFocusProductSelectItem()},
            {"returnGame", t->isFocusReturnGame()}};
}

TEST_F(LevelMissionTutorialManagerTest, QuestionsAnswerTheCurrentRowOrNothing) {
    // The answers without a current row: 0 for each question, so callers need not check for a row
    // before asking. It is compared again after clear().
    const std::vector<std::pair<std::string, int>> none = {
        {"storySkip", 0},    {"descLink", 0},     {"storyReplay", 0},  {"descReward", 0},  {"materialNo", 0},
        {"materialItem", 0}, {"materialSell", 0}, {"itemComplete", 0}, {"objectPlace", 0}, {"grow", 0},
        {"cook", 0},         {"productItem", 0},  {"returnGame", 0}};
    EXPECT_EQ(tutorial->getNo(), 0);
    EXPECT_EQ(answers(tutorial), none);
    // 110001: 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1.
    tutorial->setNo(110001);
    EXPECT_EQ(tutorial->getNo(), 110001);
    // The row lists twelve values but there are thirteen answers: "materialItem" has no value of
    // its own and follows "materialNo", being 1 when an item number is set. That shifts the later
    // answers by one against the list above.
    EXPECT_EQ(answers(tutorial), (std::vector<std::pair<std::string, int>>{{"storySkip", 1},
                                                                           {"descLink", 1},
                                                                           {"storyReplay", 0},
                                                                           {"descReward", 1},
                                                                           {"materialNo", 0},
                                                                           {"materialItem", 0},
                                                                           {"materialSell", 0},
                                                                           {"itemComplete", 1},
                                                                           {"objectPlace", 1},
                                                                           {"grow", 0},
                                                                           {"cook", 1},
                                                                           {"productItem", 1},
                                                                           {"returnGame", 1}}));
    // 110002: 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 1.
    tutorial->setNo(110002);
    // Set directly over 110001 without a clear() between, so an answer left from the old row would
    // show here; "storySkip", for one, must fall from 1 to 0. Item number 1 also turns
    // "materialItem" on.
    EXPECT_EQ(answers(tutorial), (std::vector<std::pair<std::string, int>>{{"storySkip", 0},
                                                                           {"descLink", 1},
                                                                           {"storyReplay", 0},
                                                                           {"descReward", 1},
                                                                           {"materialNo", 1},
                                                                           {"materialItem", 1},
                                                                           {"materialSell", 1},
                                                                           {"itemComplete", 1},
                                                                           {"objectPlace", 0},
                                                                           {"grow", 1},
                                                                           {"cook", 0},
                                                                           {"productItem", 0},
                                                                           {"returnGame", 1}}));
    tutorial->clear();
    EXPECT_EQ(tutorial->getNo(), 0);
    EXPECT_EQ(answers(tutorial), none);
}

TEST_F(LevelMissionTutorialManagerTest, QuestWithoutRowKeepsTheCurrentOne) {
    tutorial->setNo(110001);
    // A number without a row changes nothing: it neither clears the current row nor becomes the
    // number that getNo() returns. Ending a focus therefore takes clear(), not setNo() with an
    // unknown quest.
    tutorial->setNo(424242);
    EXPECT_EQ(tutorial->getNo(), 110001);
}

TEST_F(LevelMissionTutorialManagerTest, NoRowsOutsideTheGlobalEdition) {
    // The same number that works in the global edition finds no row here. As no row was set
    // before, the number stays 0 and the questions answer as if nothing was asked.
    useEdition(edition::Korea);
    tutorial->setNo(110001);
    EXPECT_EQ(tutorial->getNo(), 0);
    EXPECT_FALSE(tutorial->isFocusMaterialSell());
}

TEST_F(LevelMissionTutorialManagerTest, ArrowRestsFiftyAwayAndBobsToTheEdge) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Node* target = Node::create();
    target->setContentSize(Size(100, 60));
    // Position is the lower left corner here, so the target spans x 200 to 300 and y 300 to 360,
    // with its centre at (250, 330). The expected points below follow from these edges.
    target->setPosition(Vec2(200, 300));
    holder->addChild(target);
    // `rest` is where the arrow starts, 50 units off the target's edge, and `tip` is the middle of
    // that edge. For direction 0 the top edge is at y 360, so the arrow rests at 410. Directions
    // 1, 2 and 3 do the same below, left and right. The anchor lies on the arrow's side facing the
    // target, so that side, not the arrow's middle, touches the edge.
    struct Case {
        int direction;
        Vec2 rest, tip, anchor;
    };
    const Case cases[] = {
        {0, {250, 410}, {250, 360}, {0.5f, 0}},
        {1, {250, 250}, {250, 300}, {0.5f, 1}},
        {2, {150, 330}, {200, 330}, {1, 0.5f}},
        {3, {350, 330}, {300, 330}, {0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Sprite* arrow = tutorial->createFocusArrow(target, holder, c.direction);
        ASSERT_NE(arrow, nullptr);
        // createFocusArrow() only builds and places the arrow; the caller has to add it to the
        // holder. Its position is in the holder's coordinates, so it belongs under that same node.
        holder->addChild(arrow);
        EXPECT_EQ(arrow->getAnchorPoint(), c.anchor);
        EXPECT_EQ(arrow->getPosition(), c.rest);
        // Half a second takes the arrow to the edge and another half brings it back, one full bob
        // per second. The tolerance of 0.5 allows for the arrow not landing exactly on the point
        // at a frame's end.
        TestDriver::advance(0.5f);
        EXPECT_NEAR(arrow->getPosition().x, c.tip.x, 0.5f);
        EXPECT_NEAR(arrow->getPosition().y, c.tip.y, 0.5f);
        TestDriver::advance(0.5f);
        EXPECT_NEAR(arrow->getPosition().x, c.rest.x, 0.5f);
        EXPECT_NEAR(arrow->getPosition().y, c.rest.y, 0.5f);
        // Each direction gets a new arrow, so the old one is taken out first; this also leaves
        // only the target in the holder for the child count below.
        arrow->removeFromParent();
    }
    const size_t children = holder->getChildren().size();
    // Without a target there is no arrow, and the holder is left as it was, so callers must be
    // ready for a null result.
    EXPECT_EQ(tutorial->createFocusArrow(nullptr, holder, 0), nullptr);
    EXPECT_EQ(holder->getChildren().size(), children);
}

TEST_F(LevelMissionTutorialManagerTest, MenuManagerRelaysInAttachmentOrder) {
    // Writes to a log shared by both spies, which is what makes the order between them visible. An
    // entry such as "a:110001+" gives the spy, the quest number and the focus, "+" for on and "-"
    // for off.
    struct Spy : ILevelMissionMenuObserver {
        Spy(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void onLevelMissionMenuUpdate(int no, bool focus) override {
            log.push_back(name + ":" + std::to_string(no) + (focus ? "+" : "-"));
        }
        // A reference, so the log must outlive the spies; it is declared before them in the test
        // for that reason.
        std::vector<std::string>& log;
        std::string name;
    };
    std::vector<std::string> log;
    Spy a(log, "a"), b(log, "b");
    LevelMissionMenuManager* menu = LevelMissionMenuManager::getInstance();
    menu->setFocus(1, true);  // nobody attached
    EXPECT_TRUE(log.empty());
    // The earlier setFocus(1, true) is not repeated to an observer that attaches later: the final
    // log holds no entry for quest 1.
    menu->attach(&a);
    menu->attach(&b);
    menu->setFocus(110001, true);
    // Removes only this observer; the second one still hears the next change.
    menu->detach(&a);
    menu->setFocus(110001, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a:110001+", "b:110001+", "b:110001-"}));
}

}  // namespace
