// The shop-management window over the logged-in own shop: the remembered tabs, the area figures,
// the part-timer lists and their cancel, the time-limit collection and countdown, the back key and
// the sheets, and a screenshot of each tab.
#include <gtest/gtest.h>

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/AreaRecords.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "game/area/Area.h"
#include "game/character/Character.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/ui/manage/ManageInfoSubTabListItemAlba.h"
#include "game/ui/manage/ManageInfoTabLayerAlba.h"
#include "game/ui/manage/ManageInfoTabLayerArea.h"
#include "game/ui/manage/ManageInfoTabLayerTerm.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/game/ui/manage/ManageInfoTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using namespace managetest;

namespace {

// Opens the shop-management window over the areas and inventories of the fixture and drives it
// with tab taps, direct calls to its callbacks and an advancing clock. Server answers come from
// the replies map by script name and must be filled in before the tap that sends the request;
// sentCount, body and popups then tell what was sent and shown. Dates in replies are written in
// server time, while expectations use device time. The chosen tab and area sub-tab are remembered
// beyond a window's life, so a reopened window starts from the last choice.
constexpr int kCounter = 710010100;

// Looks the text up in the loaded dictionary, so the expectations follow its wording and hold
// keys, not phrases.
std::string dic(const char* key) {
    return DownDic::getInstance()->get(key);
}

// The tab getters rely on the fixed order area, part-timers, time limits, and give null when the
// layer at that index has another type. Callers that go on to use the result check it first or
// depend on the window having opened.
class ManageInfoLayerTest : public ManageFixture {
protected:
    ManageInfoTabLayerArea* areaTab(ManageInfoLayer* w) {
        return dynamic_cast<ManageInfoTabLayerArea*>(w->getTabs().getLayers().at(0));
    }
    ManageInfoTabLayerAlba* albaTab(ManageInfoLayer* w) {
        return dynamic_cast<ManageInfoTabLayerAlba*>(w->getTabs().getLayers().at(1));
    }
    ManageInfoTabLayerTerm* termTab(ManageInfoLayer* w) {
        return dynamic_cast<ManageInfoTabLayerTerm*>(w->getTabs().getLayers().at(2));
    }
    // Null when no sub-tab is shown, which is the case for a shop without an area.
    static ManageInfoSubTabLayerArea* shownArea(ManageInfoLayer* w, ManageInfoTabLayerArea* tab) {
        (void)w;
        return dynamic_cast<ManageInfoSubTabLayerArea*>(tab->getTabs().getShown());
    }
    // Joins each row to "name=figure", so one vector comparison covers the names, the figures and
    // the order of the rows.
    static std::vector<std::string> values(ManageInfoSubTabLayerArea* sub) {
        std::vector<std::string> out;
        for (const auto& row : sub->getRows())
            out.push_back(row.first->getString() + "=" + row.second->getString());
        return out;
    }
    // The window on its part-timer tab, the lists from the fixture reply.
    ManageInfoTabLayerAlba* openAlbaTab() {
        // Set before the window opens: with the part-timer tab remembered, opening alone already
        // sends the request.
        replies["17_alba_info.php"] = reply("17_alba_info.json", serverNow());
        ManageInfoLayer* w = open();
        tapTab(w, 1);
        return albaTab(w);
    }
    // The buddy ids in row order, which the cancel tests rely on to know who stands at which row.
    static std::vector<std::string> buddies(ManageInfoSubTabLayerAlba* list) {
        std::vector<std::string> out;
        for (size_t i = 0; i < list->getListView()->getItems().size(); ++i)
            out.push_back(list->rowAt(static_cast<int>(i))->getBuddyId());
        return out;
    }
};

// ---- the window ----

TEST_F(ManageInfoLayerTest, OpensOnTheRememberedTabAndAsksOnlyWhenATabWantsIt) {
    ManageInfoLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getTabs().getShown(), w->getTabs().getLayers().at(0)) << "the first window of a run";
    EXPECT_EQ(w->getTabs().getSelected()->getSelectedIndex(), 1u);
    // Adding both counts checks in one go that the area tab asks the server for neither list.
    EXPECT_EQ(sentCount("17_alba_info.php") + sentCount("8_alba_list.php"), 0);

    tapTab(w, 1);
    EXPECT_EQ(sentCount("17_alba_info.php"), 1);
    EXPECT_EQ(sounds(24), 1);
    tapTab(w, 2);
    EXPECT_EQ(sentCount("8_alba_list.php"), 1);
    tapTab(w, 1);
    tapTab(w, 2);
    tapTab(w, 2);
    EXPECT_EQ(sentCount("17_alba_info.php"), 1) << "once per window";
    EXPECT_EQ(sentCount("8_alba_list.php"), 1);
    // Five taps so far, on tabs 1, 2, 1, 2 and 2, and each plays sound 24, including the tap on
    // the tab already shown.
    EXPECT_EQ(sounds(24), 5);
    // Leaves the part-timer tab selected before closing, so that it is the one remembered for the
    // next window.
    tapTab(w, 1);
    w->menuCloseCallback(nullptr);

    ManageInfoLayer* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTabs().getShown(), again->getTabs().getLayers().at(1));
    // The count runs on across windows: one request from the first window and one from this
    // window, which nobody tapped.
    EXPECT_EQ(sentCount("17_alba_info.php"), 2) << "the remembered part-timer tab asks at once";
}

TEST_F(ManageInfoLayerTest, BackKeyOnlyWhileTopmostAndTheSheets) {
    ManageInfoLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The back key takes the window off its parent, which may hold the last reference. The extra
    // one keeps the object alive for the getParent check after it.
    w->retain();
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("manageinfo_tap_0.png"), nullptr);
    // Another key must leave the window open, so that the close below is down to the back key.
    w->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
    EXPECT_NE(w->getParent(), nullptr);
    w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(w->getParent(), nullptr);
    // With the test's reference given up and a frame run, the window is gone and its sheet has
    // left the cache. The second window then has to load the sheet anew.
    w->release();
    TestDriver::step();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("manageinfo_tap_0.png"), nullptr);
    ManageInfoLayer* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("manageinfo_tap_0.png"), nullptr);
    second->removeFromParent();
}

// ---- the area tab ----

TEST_F(ManageInfoLayerTest, AreaFiguresByType) {
    ManageInfoLayer* w = open();
    ASSERT_NE(w, nullptr);
    ManageInfoTabLayerArea* tab = areaTab(w);
    const int areas = AreaManager::getInstance()->getAreaCount();
    ASSERT_EQ(tab->getTabs().getLayers().size(), static_cast<size_t>(areas));
    const Rect row = tab->getTabs().getMenu()->getBoundingBox();
    (void)row;
    MenuItem* last = nullptr;
    // The sub-tab items carry their area index as local z-order, so the last one is found by areas
    // - 1, whatever the order of the children.
    for (Node* c : tab->getTabs().getMenu()->getChildren())
        if (c->getLocalZOrder() == areas - 1) last = dynamic_cast<MenuItem*>(c);
    ASSERT_NE(last, nullptr);
    // The item's box is relative to the menu, so the menu's x is added to get the edge in window
    // coordinates: 1870 for a width of 1920.
    const float right = tab->getTabs().getMenu()->getPositionX() + last->getBoundingBox().getMaxX();
    EXPECT_FLOAT_EQ(right, 1920 - 50) << "the row ends 50 from the right edge";

    // Builds the expected size text from the level and the expansion's width and height. An area
    // without expand data reads "0 x 0".
    auto size = [](Area* a) {
        ExpandData* e = a->getExpandData();
        return fmtStr("%s %d%s %d x %d", dic("expand").c_str(), a->getLevel(), dic("level").c_str(),
                      e ? e->getWidth() : 0, e ? e->getHeight() : 0);
    };
    // The count in use, then the normal and extra limits: 5, 12 and 3 give "5 / 12+3". The extra
    // part is written even when it is zero, as in "5 / 12+0".
    auto stands = [](int a, int b, int c) {
        return fmtStr("%s / %s+%s", commifyStr(a).c_str(), commifyStr(b).c_str(), commifyStr(c).c_str());
    };
    ManageInfoSubTabLayerArea* farmTable = shownArea(w, tab);
    ASSERT_NE(farmTable, nullptr);
    EXPECT_EQ(farmTable->getAreaNo(), farm->getNo());
    // The farm has three rows: size, objects and purity. The store compared below has five, with
    // popularity and two kinds of stands in place of purity.
    EXPECT_EQ(
        values(farmTable),
        (std::vector<std::string>{dic("mnginfo_size") + "=" + size(farm),
                                  dic("mnginfo_object") + "=" +
                                      commifyStr(static_cast<int>(farm->getObjectList().size())) + dic("num"),
                                  dic("mnginfo_purify") + "=" + commifyStr(farm->getPurify())}));

    // Picks the second sub-tab by its z-order 1 and calls the callback directly, with the item as
    // sender just as a tap would pass it.
    for (Node* c : tab->getTabs().getMenu()->getChildren())
        if (c->getLocalZOrder() == 1) tab->menuTabCallback(c);
    ManageInfoSubTabLayerArea* storeTable = shownArea(w, tab);
    ASSERT_NE(storeTable, nullptr);
    EXPECT_EQ(storeTable->getAreaNo(), store->getNo());
    const auto v = values(storeTable);
    // An ASSERT, because the lines below index up to v[4] and rows up to 4.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[2], dic("mnginfo_popular") + "=" + commifyStr(store->getPopular()));
    EXPECT_EQ(v[3], dic("mnginfo_cooktable") + "=" +
                        stands(store->getCookStandNum(), store->getMaxCookStandNumNormal(),
                               store->getMaxCookStandNumExtra()));
    EXPECT_EQ(v[4], dic("mnginfo_keeptable") + "=" +
                        stands(store->getKeepStandNum(), store->getMaxKeepStandNumNormal(),
                               store->getMaxKeepStandNumExtra()));
    // The rows stand 111 apart, from 612 down to 168. Names start 170 from the left edge and
    // figures are placed 170 from the right.
    const float ys[] = {612, 501, 390, 279, 168};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(storeTable->getRows()[i].first->getPositionY(), ys[i]);
        EXPECT_FLOAT_EQ(storeTable->getRows()[i].first->getPositionX(), 170);
        EXPECT_FLOAT_EQ(storeTable->getRows()[i].second->getPositionX(), 1920 - 170);
    }
    // The blue names and dark blue figures read on the window's panel.
    TestDriver::step();
    // The helper returns the texts it finds hard to read, so an empty string is a pass and a
    // failure names them. The step before it gives the table a drawn frame.
    EXPECT_EQ(testsupport::illegibleTexts(storeTable, TestDriver::writablePath()), "");

    // Figures stay as first read until a new window.
    const std::string count = v[1];
    // Adds an object to the store while its table is open. Row 1 must keep the old count even
    // after the window's tab callback runs again, and differ once a new window reads the area
    // afresh.
    placeRow(store, kCounter);
    w->menuTabCallback(nullptr);
    EXPECT_EQ(values(storeTable)[1], count);
    w->removeFromParent();
    ManageInfoLayer* again = open();
    ManageInfoSubTabLayerArea* fresh = shownArea(again, areaTab(again));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getAreaNo(), store->getNo()) << "the remembered sub-tab";
    EXPECT_NE(values(fresh)[1], count);
}

TEST_F(ManageInfoLayerTest, ASubTabIndexPastTheAreasFallsBackToTheFirst) {
    // remembered returns a reference, so a test can plant an index directly. 7 is beyond the areas
    // here; the window shows the first one and writes 0 back.
    ManageInfoTabRow::remembered(ManageInfoTabRow::kAreaSubTab) = 7;
    ManageInfoLayer* w = open();
    ASSERT_NE(w, nullptr);
    ManageInfoSubTabLayerArea* shown = shownArea(w, areaTab(w));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getAreaNo(), AreaManager::getInstance()->getAreaByIndex(0)->getNo());
    EXPECT_EQ(ManageInfoTabRow::remembered(ManageInfoTabRow::kAreaSubTab), 0);
}

TEST_F(ManageInfoLayerTest, AShopWithOneAreaOrNone) {
    // The order matters: areas are taken from the end and not put back, so the pass for 0 goes on
    // from the single area left by the pass for 1.
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        AreaManager* areas = AreaManager::getInstance();
        while (areas->getAreaCount() > keep)
            areas->removeArea(areas->getAreaByIndex(areas->getAreaCount() - 1));
        // Set anew in each pass, since opening the window can write it back. With one area left,
        // index 1 is just past the end.
        ManageInfoTabRow::remembered(ManageInfoTabRow::kAreaSubTab) = 1;
        ManageInfoLayer* w = open();
        ASSERT_NE(w, nullptr);
        ManageInfoTabLayerArea* tab = areaTab(w);
        // The tab itself exists in both passes; without areas it merely has no menu and no sub-tab
        // layers.
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTabs().getLayers().size(), static_cast<size_t>(keep));
        if (keep == 1) {
            Menu* menu = tab->getTabs().getMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->getChildrenCount(), 1u);
            EXPECT_FLOAT_EQ(menu->getPositionX() + menu->getChildren().at(0)->getBoundingBox().getMaxX(),
                            1920 - 50)
                << "the one sub-tab ends 50 from the right edge";
            ManageInfoSubTabLayerArea* shown = shownArea(w, tab);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getAreaNo(), areas->getAreaByIndex(0)->getNo());
            EXPECT_EQ(ManageInfoTabRow::remembered(ManageInfoTabRow::kAreaSubTab), 0)
                << "an index past the one area falls back to it";
        } else {
            EXPECT_EQ(tab->getTabs().getMenu(), nullptr) << "no sub-tab without an area";
            EXPECT_EQ(shownArea(w, tab), nullptr);
            EXPECT_GT(tab->getChildrenCount(), 0u) << "the empty panel stays";
        }
        // Closes this window and lets the removal run through before the next pass changes the
        // areas and opens another.
        w->removeFromParent();
        settle();
    }
}

// ---- the part-timer tab ----

TEST_F(ManageInfoLayerTest, PartTimerListsAndTheirRows) {
    ManageInfoTabLayerAlba* tab = openAlbaTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(buddies(tab->getList(0)), (std::vector<std::string>{"buddy-a", "buddy-b", "buddy-c"}));
    EXPECT_EQ(buddies(tab->getList(1)), (std::vector<std::string>{"buddy-d"}));
    EXPECT_EQ(tab->getAlbaInfoBar()->getPosition(), Vec2(552, 842));

    // For rows 0 and 2 time holds the whole expected text. For row 1 it is just the ending, as the
    // time left in front of it depends on the clock.
    struct Case {
        int row;
        std::string time;
        bool cancel;
        int kind;
    };
    const Case cases[] = {
        {0, timeStr(0) + " - " + dic("accept_waiting"), true, 0},
        {1, " - " + dic("alba_ing"), false, 1},
        {2, timeStr(0) + " - " + dic("alba_ing"), true, 2},
    };
    auto* sent = dynamic_cast<ManageInfoSubTabLayerAlbaSend*>(tab->getList(0));
    for (const Case& c : cases) {
        auto* row = dynamic_cast<ManageInfoSubTabListItemAlbaSend*>(sent->rowAt(c.row));
        ASSERT_NE(row, nullptr);
        const std::string time = row->getTimeLabel()->getString();
        // Guards the subtraction in the substr below: with a label shorter than the ending, the
        // unsigned difference would wrap round.
        ASSERT_GE(time.size(), c.time.size());
        if (c.row == 1) {
            EXPECT_EQ(time.substr(time.size() - c.time.size()), c.time) << "time left, then the state";
            // The front part must not be the zero time, which tells the running job of row 1 from
            // the two rows that have no time to count.
            EXPECT_NE(time.substr(0, timeStr(0).size()), timeStr(0));
        } else {
            EXPECT_EQ(time, c.time) << c.row;
        }
        EXPECT_EQ(row->getCancelButton()->isVisible(), c.cancel) << c.row;
        EXPECT_EQ(row->getAlbaKind(), c.kind);
    }
    // The end lies exactly one day after the fixture's device time, although the reply gives it in
    // server time.
    EXPECT_EQ(sent->rowAt(1)->getEmployeeEndTime(), now + 86400) << "server time turned into device time";
    // Rows of the second list have no kind; -1 keeps them apart from the kinds 0, 1 and 2 of the
    // first.
    EXPECT_EQ(tab->getList(1)->rowAt(0)->getAlbaKind(), -1);
}

// A part-timer row's three reward lines, name, icon and figure each, in the sample's text styles:
// nothing of one line prints over another line or over its own icon.
TEST_F(ManageInfoLayerTest, PartTimerRewardLinesStandApart) {
    ManageInfoTabLayerAlba* tab = openAlbaTab();
    ASSERT_NE(tab, nullptr);
    ManageInfoSubTabListItemAlba* row = tab->getList(0)->rowAt(0);
    ASSERT_NE(row, nullptr);
    std::vector<std::pair<std::string, Node*>> parts;
    for (Node* child : row->getChildren()) {
        const auto* label = dynamic_cast<Label*>(child);
        // The row's children are not labelled by purpose, so the parts are told by content: a name
        // by its dictionary text, a figure by matching one of the row's three reward texts, an
        // icon by its scale of exactly 0.3.
        const bool name = label && (label->getString() == dic("alba") || label->getString() == dic("cook"));
        bool figure = false;
        for (int i = 0; i < 3; ++i) figure = figure || (label && label->getString() == row->getRewardText(i));
        const bool icon = dynamic_cast<Sprite*>(child) && child->getScale() == 0.3f;
        if (name || figure || icon)
            parts.emplace_back(
                (label ? label->getString() : std::string("icon")) + " #" + std::to_string(parts.size()),
                child);
    }
    // Three lines of three parts each. Without this count a filter that matched nothing would let
    // the overlap check pass on an empty list.
    ASSERT_EQ(parts.size(), 9u) << "three names, icons and figures";
    EXPECT_EQ(testsupport::inkOverlaps(parts, TestDriver::writablePath()), "");
}

TEST_F(ManageInfoLayerTest, CancellingTheSecondOfThree) {
    replies["17_alba_info.php"] = reply("17_alba_info.json", serverNow());
    ManageInfoLayer* w = open();
    tapTab(w, 1);
    auto* sent = dynamic_cast<ManageInfoSubTabLayerAlbaSend*>(albaTab(w)->getList(0));
    ASSERT_NE(sent, nullptr);
    // Stock before any cancel. The later checks compare against these numbers plus or minus one,
    // so they don't depend on what the login brings along.
    const int tickets = InvenItemManager::getInstance()->getNum(5002, 0);
    const int costumes = InvenEmployeeManager::getInstance()->getNum(11003, now + 86400);
    const int albas = PlayerUser::getInstance()->getAlba();

    // A refusal keeps everything.
    replies["17_alba_cancel.php"]["result"] = "507";
    // Forgets the requests and popups of the opening, so the checks after it see just what the
    // cancel causes.
    clearRecords();
    // The button opens a question first; the request goes out from the yes callback, which takes
    // the row to cancel from this call.
    sent->menuAlbaCancelCallback(sent->rowAt(1));
    EXPECT_EQ(sounds(28), 1);
    auto* question = testsupport::findInRunningScene<BasePopupLayer>();
    ASSERT_NE(question, nullptr);
    sent->popupAlbaCancelYesCallback(nullptr);
    // The yes callback is called directly and not through the popup's button, so the test takes
    // the question away itself.
    question->removeFromParent();
    settle();
    EXPECT_EQ(body("17_alba_cancel.php")["buddy_id"].asString(), "buddy-b");
    EXPECT_FALSE(body("17_alba_cancel.php").isMember("index"));
    EXPECT_EQ(popups(507), 1);
    EXPECT_EQ(buddies(sent).size(), 3u);

    replies["17_alba_cancel.php"]["result"] = "0";
    // Row 1 is still buddy-b, because the refusal left the list as it was.
    sent->menuAlbaCancelCallback(sent->rowAt(1));
    sent->popupAlbaCancelYesCallback(nullptr);
    settle();
    EXPECT_EQ(buddies(sent), (std::vector<std::string>{"buddy-a", "buddy-c"}));
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5002, 0), tickets + 1)
        << "kind 1 gives the ticket back";
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11003, now + 86400), costumes + 1);
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), albas) << "kind 1 leaves the count";

    // Kind 0 lowers the count and gives the costume back; kind 2 gives nothing back.
    const int chefs = InvenEmployeeManager::getInstance()->getNum(11002, 0);
    // Sends the cancel without the question. Both calls pass 0, because buddy-c moves up to the
    // first row once buddy-a is gone.
    sent->sendDataAlbaCancel(0, "buddy-a");
    settle();
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), albas - 1);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11002, 0), chefs + 1);
    // Read after buddy-a's cancel has settled, so the comparison covers buddy-c's cancel alone.
    const int before = InvenEmployeeManager::getInstance()->getNum(11004, 0);
    sent->sendDataAlbaCancel(0, "buddy-c");
    settle();
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11004, 0), before);
    EXPECT_TRUE(buddies(sent).empty());
}

TEST_F(ManageInfoLayerTest, AMissingCurShowsZeroAndAnEmptySentList) {
    Json::Value r = reply("17_alba_info.json", serverNow());
    r.removeMember("cur");
    // An empty array and not a removed member, so the reply still names the sent list while it has
    // no rows.
    r["snd_alba"] = Json::Value(Json::arrayValue);
    replies["17_alba_info.php"] = r;
    ManageInfoLayer* w = open();
    tapTab(w, 1);
    EXPECT_TRUE(buddies(albaTab(w)->getList(0)).empty());
    // The received list is untouched in this reply and must still show its one row beside the
    // empty sent list.
    EXPECT_EQ(buddies(albaTab(w)->getList(1)).size(), 1u);
    const std::string shown = albaTab(w)->getAlbaInfoBar()->getAlbaLabel()->getString();
    EXPECT_EQ(shown.substr(0, 1), "0") << shown;
}

// ---- the time-limit tab ----

TEST_F(ManageInfoLayerTest, TheTimeLimitCollectionOrder) {
    replies["8_alba_list.php"] = reply("8_alba_list.json", serverNow());
    // The same object is stored twice, once ending in 500 s and three times with end time 0. The
    // first gets a row and the others none, as checked at the end.
    InvenObjectManager::getInstance()->setNum(110010100, now + 500, 1);
    InvenObjectManager::getInstance()->setNum(110010100, 0, 3);
    InvenEmployeeManager::getInstance()->setNum(11005, now + 900, 1);
    InvenBackgroundManager::getInstance()->setNum(102, now + 1200, 1);
    ManageInfoLayer* w = open();
    tapTab(w, 2);
    const std::vector<ManageInfoTermData>& list = termTab(w)->getTermDataList();
    ASSERT_GE(list.size(), 6u);
    // The two borrowed costumes from the reply lead the list. Their server dates have become
    // device time, so the first ends at now + 7200.
    EXPECT_TRUE(list[0] == ManageInfoTermData(3, 0, 12, 11003, now + 7200));
    // 4102444800 is above 2147483647, the largest signed 32-bit number, so an end time squeezed
    // into such an int would not compare equal.
    EXPECT_TRUE(list[1] == ManageInfoTermData(3, 0, 12, 11004, 4102444800LL - kServerAhead))
        << "past 2038, kept whole: " << list[1].endTime;
    // Then the areas (objects of every area, employees, backgrounds), then storage by kind 7, 12, 11.
    auto rank = [](const ManageInfoTermData& d) {
        if (d.location == 3) return 0;
        if (d.location == 1) return d.rewardType == 7 ? 1 : d.rewardType == 12 ? 2 : 3;
        return d.rewardType == 7 ? 4 : d.rewardType == 12 ? 5 : 6;
    };
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(rank(list[i - 1]), rank(list[i])) << i;
    for (const ManageInfoTermData& d : list) EXPECT_GT(d.endTime, 0) << "nothing without a time limit";
    auto has = [&](const ManageInfoTermData& want) {
        for (const ManageInfoTermData& d : list)
            if (d == want) return true;
        return false;
    };
    int working = 0;
    // The && yields 0 or 1, so this counts the employees at work in the areas.
    for (const ManageInfoTermData& d : list) working += d.location == 1 && d.rewardType == 12;
    EXPECT_GE(working, 1) << "the login's employee with a time limit at a placed object";
    // Storage rows carry area number 0, as they belong to no area.
    EXPECT_TRUE(has(ManageInfoTermData(2, 0, 7, 110010100, now + 500)));
    EXPECT_FALSE(has(ManageInfoTermData(2, 0, 7, 110010100, 0)));
    EXPECT_TRUE(has(ManageInfoTermData(2, 0, 12, 11005, now + 900)));
    EXPECT_TRUE(has(ManageInfoTermData(2, 0, 11, 102, now + 1200)));
    // One visible row for each collected entry, so nothing is dropped between the data and the
    // list view.
    EXPECT_EQ(termTab(w)->getListView()->getItems().size(), list.size());
}

TEST_F(ManageInfoLayerTest, AnEmployeeAtAFunctionTypeTwoObjectIsNotListed) {
    replies["8_alba_list.php"] = reply("8_alba_list.json", serverNow());
    FixedObject* host = nullptr;
    Employee* worker = nullptr;
    for (Area* area : AreaManager::getInstance()->getList())
        for (FixedObject* object : area->getObjectList())
            if (!host && object->getEmployee() && object->getEmployee()->getEndTime() > 0) {
                host = object;
                worker = object->getEmployee();
            }
    ASSERT_NE(host, nullptr) << "the login places an employee with a time limit";
    // Built before the function type changes, so both windows are searched for the very same row.
    const ManageInfoTermData row(1, host->getArea()->getNo(), 12, worker->getNo(), worker->getEndTime());
    // Opens a new window for each look, since an open one would not show whether the changed
    // object is collected again.
    auto listed = [&]() {
        ManageInfoLayer* w = open();
        tapTab(w, 2);
        bool found = false;
        for (const ManageInfoTermData& d : termTab(w)->getTermDataList()) found = found || d == row;
        w->removeFromParent();
        settle();
        return found;
    };
    // The control run: the row must be there first, or its absence after the change would prove
    // nothing.
    EXPECT_TRUE(listed());
    // Copies the values, changes one and sets them back, so the object differs in its function
    // type alone.
    FixedObject::Values v = host->getValues();
    v.functionType = 2;
    host->setValues(v);
    EXPECT_FALSE(listed()) << "an employee at a function-type-2 object has no row";
}

TEST_F(ManageInfoLayerTest, CountdownExpiryAndRestart) {
    Json::Value r;
    r["result"] = "0";
    r["costume_alba"][0]["obj_no"] = "11003";
    // The first costume runs out 3 s from now and the second after two hours, so a short advance
    // expires one and leaves the other counting. Being costumes from the reply, they take rows 0
    // and 1.
    r["costume_alba"][0]["date"] = std::to_string(serverNow() + 3);
    r["costume_alba"][1]["obj_no"] = "11004";
    r["costume_alba"][1]["date"] = std::to_string(serverNow() + 7200);
    replies["8_alba_list.php"] = r;
    ManageInfoLayer* w = open();
    tapTab(w, 2);
    // Fetches the row afresh at each call and gives null if the item holds another type.
    auto row = [&](int i) {
        return dynamic_cast<ManageInfoTabLayerTermListItem*>(
            manageinfo::rowIn(termTab(w)->getListView()->getItem(i)));
    };
    ASSERT_NE(row(1), nullptr);
    const size_t rows = termTab(w)->getListView()->getItems().size();
    std::string caption;
    GCCommonUtil::splitRemainTimeData(7200 - 1, caption);
    EXPECT_EQ(row(1)->getPlaceLabel()->getString(), dic("alba_ing"));
    EXPECT_EQ(row(1)->getStateLabel()->getString(), dic("use_ing"));
    // 4 s is past the 3 s of the first costume: its time text empties and the expiry label takes
    // the place of the state label.
    TestDriver::advance(4.0f);
    EXPECT_EQ(row(0)->getTimeLabel()->getString(), "");
    EXPECT_FALSE(row(0)->getStateLabel()->isVisible());
    EXPECT_TRUE(row(0)->getExpireLabel()->isVisible());
    EXPECT_EQ(termTab(w)->getListView()->getItems().size(), rows) << "an expired row stays";
    // The expected caption comes from the row's own remaining time, so the text check does not
    // depend on how many frames the advance ran.
    GCCommonUtil::splitRemainTimeData(static_cast<int>(row(1)->getRemainTime()), caption);
    EXPECT_EQ(row(1)->getTimeLabel()->getString(), caption);
    // 7200 less 4 s is 7196. The margin of 3 s leaves room for the frames run while opening and
    // tapping.
    EXPECT_NEAR(row(1)->getRemainTime(), 7195, 3.0f);

    tapTab(w, 0);
    // 10 s pass while another tab is shown. The countdown must come back at about 7186 and not
    // where it stood, which a count that merely paused would show.
    TestDriver::advance(10.0f);
    tapTab(w, 2);
    EXPECT_NEAR(row(1)->getRemainTime(), static_cast<float>(now + 7200 - Clock::now()), 1.0f)
        << "restarted from the clock";
    // Coming back to the tab restarts the countdown from the data at hand, without a second
    // request.
    EXPECT_EQ(sentCount("8_alba_list.php"), 1);
}

TEST_F(ManageInfoLayerTest, AFailedTimeLimitReplyShowsItsCode) {
    replies["8_alba_list.php"]["result"] = "3";
    ManageInfoLayer* w = open();
    tapTab(w, 2);
    EXPECT_EQ(popups(3), 1);
    // The login has an employee with a time limit in an area, so an empty list means that a failed
    // reply also keeps out the rows that need no server data.
    EXPECT_TRUE(termTab(w)->getTermDataList().empty());
}

// ---- screenshots ----

TEST_F(ManageInfoLayerTest, Screenshots) {
    replies["17_alba_info.php"] = reply("17_alba_info.json", serverNow());
    Json::Value r;
    r["result"] = "0";
    r["costume_alba"][0]["obj_no"] = "11003";
    r["costume_alba"][0]["date"] = std::to_string(serverNow() + 7200);
    r["costume_alba"][1]["obj_no"] = "11004";
    // Already 10 s past its end, so the picture shows an expired row beside a running one.
    r["costume_alba"][1]["date"] = std::to_string(serverNow() - 10);
    replies["8_alba_list.php"] = r;
    // Opens the area tab on the store, whose table is the longer one with five rows.
    ManageInfoTabRow::remembered(ManageInfoTabRow::kAreaSubTab) = 1;
    ManageInfoLayer* w = open();
    const char* names[] = {"manage_area", "manage_alba", "manage_term"};
    for (int tab = 0; tab < 3; ++tab) {
        tapTab(w, tab);
        TestDriver::advance(0.3f);
        const std::string path = std::string(GAME_RES_DIR) + "/../screenshots/" + names[tab] + ".png";
        FileUtils::getInstance()->createDirectory(std::string(GAME_RES_DIR) + "/../screenshots");
        TestDriver::step();
        ASSERT_TRUE(TestDriver::screenshot(path));
        auto* image = new Image();
        ASSERT_TRUE(image->initWithImageFile(path));
        // Positions count y from the bottom and picture rows count from the top, hence the flip: y
        // 908 in a picture 1080 high is row 171.
        auto pixel = [&](const Vec2& p) {
            const Color4B c =
                image->getPixel(static_cast<int>(p.x), image->getHeight() - 1 - static_cast<int>(p.y));
            return Color3B(c.r, c.g, c.b);
        };
        // The selected tab shows its lighter face: tabs are bottom-right anchored at y 894; the faces
        // are probed in a corner clear of their captions.
        const float rights[] = {1920 - 170 - 368, 1920 - 170 - 184, 1920 - 170};
        const Color3B chosen = pixel(Vec2(rights[tab] - 14, 894 + 14));
        // Compares with the next tab, wrapping round so that tab 2 is held against tab 0. The
        // colours themselves are not fixed, just that the chosen face differs from an unchosen
        // one.
        const Color3B other = pixel(Vec2(rights[(tab + 1) % 3] - 14, 894 + 14));
        EXPECT_NE(chosen, other) << names[tab];
        // Made with new, so the reference belongs to this loop and is given back in each pass.
        image->release();
    }
}

}  // namespace
