// The ranking tab over the loopback server: the request of each selection, the pages and their
// "more" item, the own row, the rank marks, the score formats, the reward pages and the screen.
#include <cstdlib>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/InkOverlap.h"
#include "support/Retained.h"

namespace {

using E = RankingLayer::EventType;

// Expected captions are read from the same text table by number, so the checks hold whatever
// wording the table carries.
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

// Depth-first search that tests the node itself before its children and returns the first match in
// child order. A null node gives null, so a missing row can be passed straight in.
engine::Node* named(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = named(child, name)) return found;
    return nullptr;
}

std::string labelOf(engine::Node* row, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(named(row, name));
    return label ? label->getString() : std::string("<none>");
}

// A list reply of `rows` entries ranked from `firstRank`, with the player's own values.
std::string listReply(int rows, int firstRank = 1,
                      const char* own = R"("rank":"7","nick":"me","level":"12","point":"5000000000",)") {
    // The entries are joined by hand, with a comma before each one but the first, so zero rows
    // give an empty but present rank_list.
    std::string list;
    for (int i = 0; i < rows; ++i) {
        if (i) list += ",";
        // Ranks run on from firstRank: listReply(20, 21) yields p21 to p40, which lets a test tell
        // a second page's rows from the first's. The points are 1000 times the rank, so rank 1 has
        // 1000.
        const int rank = firstRank + i;
        list += R"({"rank":")" + std::to_string(rank) + R"(","id":"r-)" + std::to_string(rank) +
                R"(","nick":"p)" + std::to_string(rank) + R"(","level":"3","point":")" +
                std::to_string(1000 * rank) + R"("})";
    }
    // The own values are pasted in directly before rank_list, so a non-empty `own` must end in a
    // comma, while an empty one still leaves valid JSON.
    return std::string(R"({"result":"0",)") + own + R"("rank_list":[)" + list + "]}";
}

}  // namespace

// Opens the layer in the test scene and drives it by its own handlers. The pattern in the tests is
// to set the answer, make the selection, then call deliver() so that the reply has been handled
// before the rows are read.
class RankingLayerTest : public GCPacketTest {
protected:
    // The layer is put into the scene but asks for nothing yet; a test that wants rows has to call
    // requestRankingList() or make a selection.
    RankingLayer* open() {
        RankingLayer* layer = RankingLayer::create();
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        return layer;
    }
    // The weekly script is the one answered because a new layer starts on the weekly period. The
    // answer is set before the request goes out, and on return the rows are in place.
    RankingLayer* openWithPage(const std::string& reply) {
        answerJson("22_rank_week.php", reply);
        RankingLayer* layer = open();
        layer->requestRankingList();
        GCSceneTest::deliver();
        return layer;
    }
    // Looks for the button by address among the scroll view's items. The button object exists even
    // while it is not listed, so a null check on it would not tell whether more rows are offered.
    static bool moreListed(RankingLayer* r) {
        for (engine::Node* item : r->getScrollView()->getItems())
            if (item == r->getAddListButton()) return true;
        return false;
    }
    // Hands the tab's toggle item to the tab bar's click handler, so the bar's selection and the
    // layer's request both come from one call, as they do for a press.
    static void tapTab(RankingLayer* r, int tab) {
        r->getTapLayer()->clickTap(r->getTapLayer()->getToggleLayerIndex(tab)->getToggleItem());
    }
};

TEST_F(RankingLayerTest, CreationReportsTheVisitAndSendsNothingTheFirstPageIsThisWeeksCareer) {
    RankingLayer* r = open();
    // One frame passes before the requests are counted, so that a request started by creation
    // would have had a chance to show.
    engine::TestDriver::step();
    const std::vector<host::HostCall> reports =
        host::ScriptedHost::callsTo(host::classes::kIgaw, "retention");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_FALSE(reports[0].args.empty());
    EXPECT_EQ(reports[0].args[0].s, "rank_visit");
    EXPECT_TRUE(seen().empty());
    r->requestRankingList();
    GCSceneTest::deliver();
    const auto week = sent("22_rank_week.php");
    ASSERT_EQ(week.size(), 1u);
    // rank_type counts from 1 while the tabs count from 0, so the first tab sends 1.
    EXPECT_EQ(week[0].body["rank_type"], Json::Value(1));
    EXPECT_EQ(week[0].body["target"], Json::Value(0));
    EXPECT_EQ(week[0].body["page_no"], Json::Value(0));
    EXPECT_EQ(week[0].body["user_id"], Json::Value("u-1"));
    EXPECT_EQ(week[0].body["session"], Json::Value("s-1"));
}

TEST_F(RankingLayerTest, EachSelectionSendsItsRequest) {
    // One selection and what it must lead to: the script asked, the kind sent and whether the
    // target button stays on show.
    struct Case {
        int tab, period, target;
        const char* script;
        int rankType;
        bool targetShown;
    };
    // The kind sent is the tab plus one, so tab 5 sends 6. Period 1 asks the weekly script and 3
    // last week's; 2 asks the total, and so does 9, which stands for a value outside the usual
    // three. The target button is hidden for period 3 alone.
    const Case cases[] = {
        {5, 1, 0, "22_rank_week.php", 6, true},  {0, 3, 0, "22_rank_lastweek.php", 1, false},
        {2, 2, 1, "22_rank_total.php", 3, true}, {4, 1, 1, "22_rank_week.php", 5, true},
        {1, 9, 0, "22_rank_total.php", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + std::to_string(c.tab));
        // The weekly and total scripts each serve two of the cases, so the requests of earlier
        // cases are counted first and skipped in the search below.
        const size_t before = sent(c.script).size();
        RankingLayer* r = open();
        // Tab 0 is already selected on a new layer, so it is not tapped.
        if (c.tab) tapTab(r, c.tab);
        // The target comes before the period so that the period's request has to carry the stored
        // target along. The tab and target steps may send requests of their own, to the script of
        // the period still selected.
        r->requestTarget(c.target);
        r->requestPeriod(c.period);
        GCSceneTest::deliver();
        // Requests of one frame go out over several connections and may arrive in any order.
        const auto asked = sent(c.script);
        // At least one new request is required rather than exactly one, because the steps before
        // the period can reach the same script.
        ASSERT_GT(asked.size(), before);
        bool found = false;
        for (size_t i = before; i < asked.size(); ++i) {
            const Json::Value& body = asked[i].body;
            found = found || (body["rank_type"] == Json::Value(c.rankType) &&
                              body["target"] == Json::Value(c.target) && body["page_no"] == Json::Value(0));
        }
        EXPECT_TRUE(found) << "the chosen kind with the stored target, from the first page";
        EXPECT_EQ(r->getTargetButton()->isVisible(), c.targetShown);
        // Each case gets a new layer, so no tab, target or period carries over from the case
        // before.
        r->removeFromParent();
    }
    RankingLayer* r = open();
    // The captions are compared without delivering a reply: they must change with the selection
    // itself. Period 3 goes first because it hides the target button, which period 2 then has to
    // bring back.
    r->requestPeriod(3);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(r->getPeriodButton()), text(570));
    r->requestPeriod(2);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(r->getPeriodButton()), text(146));
    EXPECT_TRUE(r->getTargetButton()->isVisible()) << "shown again after last week";
    r->requestTarget(1);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(r->getTargetButton()), text(148));
}

TEST_F(RankingLayerTest, FullPagesEndInTheMoreItemWhichAsksForTheRowsShown) {
    RankingLayer* r = openWithPage(listReply(20));
    // Twenty entries make a full page, and the "more" item counts as one item on top of them: 20 +
    // 1 = 21.
    EXPECT_EQ(r->getScrollView()->getItemSize(), 21);
    ASSERT_TRUE(moreListed(r));
    // The next page's answer replaces the previous one before the click that asks for it;
    // otherwise the first page would be served again.
    answerJson("22_rank_week.php", listReply(20, 21));
    r->clickAddList(nullptr);
    GCSceneTest::deliver();
    answerJson("22_rank_week.php", listReply(19, 41));
    r->clickAddList(nullptr);
    GCSceneTest::deliver();
    const auto week = sent("22_rank_week.php");
    ASSERT_EQ(week.size(), 3u);
    // page_no is the number of rows already listed and not a page index: 20 after the first page,
    // 40 after the second. The "more" item must not be counted in it.
    EXPECT_EQ(week[1].body["page_no"], Json::Value(20));
    EXPECT_EQ(week[2].body["page_no"], Json::Value(40));
    // The item is taken out when a page is added and comes back only after a full one: 20 + 20 +
    // 19 = 59 items.
    EXPECT_EQ(r->getScrollView()->getItemSize(), 59) << "19 rows: no more item";
    EXPECT_FALSE(moreListed(r));
    // The last page starts at rank 41, so its nineteenth row, at index 58, is p59. This shows that
    // the pages are appended in order.
    EXPECT_EQ(labelOf(r->getScrollView()->getItemIndex(58), "nick"), "p59");
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 2u);
}

TEST_F(RankingLayerTest, AnEmptyListSaysSoUnderTheOwnRowAndATabChangeClearsIt) {
    RankingLayer* r = openWithPage(listReply(0));
    EXPECT_EQ(r->getInfoLabel()->getString(), text(123));
    EXPECT_EQ(r->getScrollView()->getItemSize(), 0);
    EXPECT_FALSE(moreListed(r));
    ASSERT_NE(r->getMyRankNode(), nullptr);
    // The own row hangs on the layer itself and not in the scroll view, so it can be shown while
    // the list holds no items.
    EXPECT_EQ(r->getMyRankNode()->getParent(), r);
    answerJson("22_rank_week.php", listReply(2));
    tapTab(r, 3);
    // Read before the reply is delivered: the tab change itself must clear the message, without
    // waiting for new rows.
    EXPECT_EQ(r->getInfoLabel()->getString(), "");
    GCSceneTest::deliver();
    EXPECT_EQ(r->getScrollView()->getItemSize(), 2);
    EXPECT_EQ(r->getInfoLabel()->getString(), "");
    // Tab 3 sends kind 4.
    EXPECT_EQ(sent("22_rank_week.php").back().body["rank_type"], Json::Value(4));
}

TEST_F(RankingLayerTest, TheOwnRowIsRebuiltByEveryReply) {
    RankingLayer* r = openWithPage(listReply(20));
    engine::Node* first = r->getMyRankNode();
    ASSERT_NE(first, nullptr);
    // Held, so that the rebuilt row cannot come back at the same address.
    Retained<engine::Node> keep(first);
    EXPECT_EQ(labelOf(first, "rank"), fmtChecked(text(138), 7));
    EXPECT_EQ(labelOf(first, "nick"), "me");
    EXPECT_NE(named(first, "mark"), nullptr) << "the own row's mark";
    EXPECT_FLOAT_EQ(first->getPositionX(), 1088);
    EXPECT_FLOAT_EQ(first->getPositionY(), 661);
    // A short second page with changed own values: the own row must follow the latest reply even
    // when that reply only adds rows to the list. Rank 0 has a text of its own in place of the
    // formatted number.
    answerJson("22_rank_week.php", listReply(1, 21, R"("rank":"0","nick":"again","level":"1","point":"3",)"));
    r->clickAddList(nullptr);
    GCSceneTest::deliver();
    engine::Node* second = r->getMyRankNode();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr) << "the old row is taken off";
    EXPECT_EQ(labelOf(second, "rank"), text(152)) << "rank 0";
    EXPECT_EQ(labelOf(second, "nick"), "again");
    // Counts how often the new row occurs among the layer's children, which would show a row added
    // twice.
    int own = 0;
    for (engine::Node* child : r->getChildren()) own += child == second;
    EXPECT_EQ(own, 1);
    // A reply without the player's values reads 0 and empty.
    answerJson("22_rank_week.php", listReply(1, 1, ""));
    // A fresh request for the first page, this time answered without any own values. The missing
    // rank must read as 0 and take the same text as a rank of 0 that was sent.
    r->requestRankingList();
    GCSceneTest::deliver();
    EXPECT_EQ(labelOf(r->getMyRankNode(), "rank"), text(152));
    EXPECT_EQ(labelOf(r->getMyRankNode(), "nick"), "");
    EXPECT_EQ(labelOf(r->getMyRankNode(), "score"), fmtChecked(text(139), 0LL));
}

TEST_F(RankingLayerTest, RanksOneToFiveCarryTheirMarksAndScoresTakeTheTabsFormat) {
    // Seven rows, so that the two after the fifth show where the marks stop.
    RankingLayer* r = openWithPage(listReply(7));
    for (int i = 0; i < 7; ++i) {
        engine::Node* row = r->getScrollView()->getItemIndex(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(labelOf(row, "rank"), fmtChecked(text(138), i + 1));
        EXPECT_EQ(named(row, "mark") != nullptr, i < 5);
    }
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a point narrowed
    // anywhere between the reply and the label would show another number.
    EXPECT_EQ(labelOf(r->getMyRankNode(), "score"), fmtChecked(text(139), 5000000000LL)) << "64-bit point";
    struct Case {
        int tab, period, format;
    };
    // On tab 0 the total (period 2) takes format 140 and last week 139. The other tabs keep one
    // format for the periods tried here: 141 for tab 1, 142 for tabs 2 and 3, 143 for tabs 4 and
    // 5.
    const Case cases[] = {{0, 2, 140}, {0, 3, 139}, {1, 1, 141}, {2, 1, 142},
                          {3, 2, 142}, {4, 1, 143}, {5, 3, 143}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.period));
        // All three scripts are answered, since a case can leave one period for another and either
        // script may be asked on the way.
        answerJson("22_rank_week.php", listReply(1));
        answerJson("22_rank_lastweek.php", listReply(1));
        answerJson("22_rank_total.php", listReply(1));
        // The tag of the "more" item is read as the tab now shown. The first two cases stay on tab
        // 0 and ask for a period; for the others the period is set first, so that the tap already
        // uses it.
        if (r->getAddListButton()->getTag() != c.tab) {
            r->resetPeriod(c.period);
            tapTab(r, c.tab);
        } else {
            r->requestPeriod(c.period);
        }
        GCSceneTest::deliver();
        // A single item proves that the previous case's row was replaced and not added to. Its
        // rank is 1, hence the 1000 points expected below.
        ASSERT_EQ(r->getScrollView()->getItemSize(), 1);
        EXPECT_EQ(labelOf(r->getScrollView()->getItemIndex(0), "score"), fmtChecked(text(c.format), 1000LL));
    }
}

TEST_F(RankingLayerTest, TheRewardButtonExistsOnlyWithTheFlagAndOpensOnlyWebPages) {
    // This layer is created before the flag is set and must have no button; the one opened after
    // it must have one.
    EXPECT_EQ(open()->getRewardButton(), nullptr);
    GCInfo::getInstance()->setRankingRewardInfoButton(true);
    RankingLayer* r = open();
    ASSERT_NE(r->getRewardButton(), nullptr);
    // Creating a layer reports a visit through the same host call, so the record is emptied for
    // the count below to cover the click alone.
    host::ScriptedHost::clearCalls();
    // One address of each sort in a single reply: the script address must never reach the web
    // view, and must not keep the web address beside it from opening.
    answerJson("22_rank_notify.php", R"({"result":"0","notify":["javascript:alert","https://r.example/1"]})");
    r->clickRankingRewardView(nullptr, E::TOUCH_UP_INSIDE);
    const std::vector<host::HostCall> reports =
        host::ScriptedHost::callsTo(host::classes::kIgaw, "retention");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_FALSE(reports[0].args.empty());
    EXPECT_EQ(reports[0].args[0].s, "rank_reward_visit");
    GCSceneTest::deliver();
    engine::TestDriver::step(2);
    EXPECT_EQ(sent("22_rank_notify.php").size(), 1u);
    for (const std::string& line : engine::TestDriver::journal("webview"))
        EXPECT_EQ(line.find("javascript:"), std::string::npos) << line;
    EXPECT_TRUE(engine::Journal::instance().contains("webview", "https://r.example/1"));
}

// The ranking as the player sees it: the own row's background apart from the others, the first
// rank's mark in its corner.
TEST_F(RankingLayerTest, TheRankingOnScreen) {
    RankingLayer* r = openWithPage(listReply(5));
    r->setPosition(engine::Vec2(960, 459));
    engine::TestDriver::step(2);
    engine::Image image;
    ASSERT_TRUE(shoot("social_ranking.png", image));
    // Takes a point in the node's own coordinates, so the probes stay on the same part of a row
    // wherever the row lands on the screen.
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The differences of the three channels are added up and must stay below 30 together: 10 + 10
    // + 9 passes, 10 + 10 + 10 does not.
    auto near = [](const engine::Color4B& c, int red, int green, int blue) {
        return std::abs(c.r - red) + std::abs(c.g - green) + std::abs(c.b - blue) < 30;
    };
    engine::Node* own = r->getMyRankNode();
    engine::Node* slot = named(own, "slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(near(at(slot, 700, 20), 77, 140, 77)) << "the own row's background";
    // The second listed row, compared with the own row at the same local point (700, 20), so that
    // only the background can differ.
    engine::Node* row = r->getScrollView()->getItemIndex(1);
    engine::Node* otherSlot = named(row, "slot");
    ASSERT_NE(otherSlot, nullptr);
    const engine::Vec2 probe = otherSlot->convertToWorldSpace(engine::Vec2(700, 20));
    const engine::Color4B other = at(otherSlot, 700, 20);
    EXPECT_TRUE(near(other, 140, 102, 64))
        << "another row's background at " << probe.x << "," << probe.y << ": " << int(other.r) << ","
        << int(other.g) << "," << int(other.b);
    // The rank, nickname, level and score of both rows read on their grounds.
    EXPECT_EQ(testsupport::illegibleTexts(own, engine::TestDriver::writablePath()), "");
    EXPECT_EQ(testsupport::illegibleTexts(row, engine::TestDriver::writablePath()), "");
    // So do the side tabs' captions, on the chosen tab and on the others.
    EXPECT_EQ(testsupport::illegibleTexts(r->getTapLayer(), engine::TestDriver::writablePath()), "");
    engine::Node* mark = named(r->getScrollView()->getItemIndex(0), "mark");
    ASSERT_NE(mark, nullptr);
    // Probed at 18% of the mark's width, to the left of the rank number drawn over its middle.
    EXPECT_TRUE(
        near(at(mark, mark->getContentSize().width * 0.18f, mark->getContentSize().height / 2), 255, 217, 0))
        << "the first rank's mark, beside the rank on it";
}

// Ranking runs name no player in the log: the own and the listed nicknames and ids stay out of
// every line but the transport's own.
TEST_F(RankingLayerTest, TheLogNamesNoPlayer) {
    // Every nickname and id in the reply contains "Zq7", so one search per log line covers them
    // all. Twenty entries make a full page and bring the "more" item into the run.
    std::string list;
    for (int i = 1; i <= 20; ++i) {
        if (i > 1) list += ",";
        list += R"({"rank":")" + std::to_string(i) + R"(","id":"Zq7Id)" + std::to_string(i) +
                R"(","nick":"Zq7Nick)" + std::to_string(i) + R"(","level":"3","point":"10"})";
    }
    const std::string reply =
        R"({"result":"0","rank":"4","nick":"Zq7Own","level":"2","point":"9","rank_list":[)" + list + "]}";
    // The other two periods get the same reply, so the names come back whichever script a step
    // asks.
    answerJson("22_rank_lastweek.php", reply);
    answerJson("22_rank_total.php", reply);
    RankingLayer* r = openWithPage(reply);
    ASSERT_TRUE(moreListed(r));
    r->clickAddList(nullptr);
    GCSceneTest::deliver();
    tapTab(r, 2);
    GCSceneTest::deliver();
    r->resetPeriod(3);
    r->requestPeriod(3);
    GCSceneTest::deliver();
    // The first page, the "more" click, the tab and the period each send at least one request,
    // which makes four. Fewer would mean that part of the run had not taken place.
    EXPECT_GE(seen().size(), 4u);
    // Counts the lines really examined; without it an empty log would pass the loop unnoticed.
    size_t lines = 0;
    for (const std::string& line : engine::TestDriver::journal("log")) {
        if (line.rfind("HTTP - ", 0) == 0) continue;
        ++lines;
        EXPECT_EQ(line.find("Zq7"), std::string::npos) << line;
    }
    EXPECT_GT(lines, 0u) << "the run logged lines of its own";
}
