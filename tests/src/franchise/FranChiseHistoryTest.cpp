// The shop and delivery history popups over the loopback server: the pages of runs and the "more"
// row, a run listed once, the row's figures and stars against the quest data, the tap that opens a
// run's deliveries, the member rows and their gauges, failures, closing, and screenshots of both.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseShopHistory.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
// Handed straight to clickClose in the closing test, so no touch has to be simulated for it.
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

// One reply of the fixture file, as JSON text.
std::string fixture(const std::string& key) {
    // The file is opened and parsed again on each call, so a test may alter the reply it got
    // without touching what the next call returns.
    std::ifstream in(std::string(TEST_DATA_DIR) + "/franchise/history.json");
    std::stringstream all;
    all << in.rdbuf();
    Json::Value root;
    // EXPECT is used because gtest's ASSERT macros return without a value and so can't stand in a
    // function that returns a string.
    EXPECT_TRUE(engine::parseJson(all.str(), &root)) << "history.json";
    EXPECT_TRUE(root.isMember(key)) << key;
    // With an unknown key the check above has already failed the test; root[key] then adds a null
    // member and the text returned is "null".
    return Json::writeString(Json::StreamWriterBuilder(), root[key]);
}

// Walks depth first, a node before its children, so the texts come out in tree order. The tests
// index into that order: in a shop row 0 is the name, 1 the goal, 2 the points and 3 the time.
void collectLabels(engine::Node* node, std::vector<std::string>* out) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) out->push_back(label->getString());
    for (engine::Node* child : node->getChildren()) collectLabels(child, out);
}
// Visibility isn't looked at, so a hidden label's text is returned as well.
std::vector<std::string> labels(engine::Node* node) {
    std::vector<std::string> out;
    collectLabels(node, &out);
    return out;
}
// Compares whole strings, so "배달 : 45" has to be the complete text of one label and not a part of
// a longer one.
bool showsText(engine::Node* node, const std::string& s) {
    for (const std::string& l : labels(node))
        if (l == s) return true;
    return false;
}

// The stars a row shows, as "bsg" letters in bronze, silver, gold order.
void collectPictures(engine::Node* node, std::vector<std::string>* out) {
    // A sprite may have no texture, and getPath() is called through that pointer, hence the second
    // test.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        if (sprite->getTexture()) out->push_back(sprite->getTexture()->getPath());
    for (engine::Node* child : node->getChildren()) collectPictures(child, out);
}
// The outer loop over the kinds fixes the order of the letters, wherever the sprites sit in the
// tree. A star drawn twice gives its letter twice, such as "bbs", so comparing with "bs" also
// catches duplicates. A row without stars gives an empty string.
std::string stars(engine::Node* row) {
    std::vector<std::string> pictures;
    collectPictures(row, &pictures);
    std::string out;
    for (const char* kind : {"bronze", "silver", "gold"})
        for (const std::string& p : pictures)
            if (p.find(std::string("icon_ui_star_") + kind + ".png") != std::string::npos) out += kind[0];
    return out;
}

// The same depth-first walk as for the labels; a member row's gauges come out as deliveries first,
// points second.
void collectGauges(engine::Node* node, std::vector<engine::ProgressTimer*>* out) {
    if (auto* g = dynamic_cast<engine::ProgressTimer*>(node)) out->push_back(g);
    for (engine::Node* child : node->getChildren()) collectGauges(child, out);
}
// Returns plain percentages so that a row can be compared with a list such as {35, 75} in one
// check, which also fixes the number of gauges. An empty result means the row has no gauge.
std::vector<float> gauges(engine::Node* row) {
    std::vector<engine::ProgressTimer*> all;
    collectGauges(row, &all);
    std::vector<float> out;
    for (engine::ProgressTimer* g : all) out.push_back(g->getPercentage());
    return out;
}

// The member test relies on a null result here to show that the run row can't be tapped.
engine::MenuItem* rowItem(engine::Node* row) {
    return testsupport::findNode<engine::MenuItem>(row);
}

// Used in failure messages. std::to_string takes the channels as integers, so they print as
// numbers and not as raw characters; alpha is left out.
std::string rgb(const engine::Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The helpers share one order: register the server's answer, do what sends the request, then call
// deliver() so that the answer arrives. The answer has to come first because the popups already
// ask while create() runs.
class FranChiseHistoryTest : public GCPacketTest {
protected:
    void SetUp() override {
        // An ASSERT that fails in addQuest or setTexts leaves only that helper, but gtest then
        // skips the test body, so no test runs on half-prepared data.
        GCPacketTest::SetUp();
        // at() takes world coordinates as pixels without any scaling, so the pixel probes of the
        // screenshot test depend on this frame size.
        TestDriver::setFrameSize(1920, 1080);
        addQuest();
        // The expected labels are built on these texts: 507 filled with 7 and 20 begins "7/20 배달
        // (35%)", 527 begins "배달 : 7", and 88 wraps the time span. Changing one here means
        // changing the expectations with it.
        setTexts({{88, "%s 동안"},
                  {230, "가맹점 기록"},
                  {232, "배달 기록"},
                  {263, "멤버별 배달"},
                  {507, "%d/%d 배달"},
                  {527, "배달"}});
    }
    // Quest 11 (bronze 5, silver 10, gold 20, point goal 200) in a downloaded copy of the data file.
    static void addQuest() {
        // The packaged database is only read; the INSERT goes into the copy under the writable
        // path.
        engine::FileUtils* fu = engine::FileUtils::getInstance();
        const std::string copy = fu->getWritablePath() + "files/gm/code_fix/fran_db/fran_db.sqlite";
        const std::string packaged = fu->fullPathForFilename(
            DownFileUtils::getInstance()->getPackagedPath("code_fix/fran_db/fran_db.sqlite"));
        // The copy's path up to its last slash is its folder, which has to exist before the file
        // can be written.
        fu->createDirectory(copy.substr(0, copy.rfind('/')));
        ASSERT_TRUE(fu->writeDataToFile(fu->getDataFromFile(packaged), copy)) << packaged;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        // The result is kept in rc and checked only after sqlite3_close, since a failing ASSERT
        // returns at once and would leave the database open. The VALUES list names no columns, so
        // it depends on the column order and count of t_quest.
        const int rc = sqlite3_exec(
            db, "INSERT INTO t_quest VALUES (11, 1, 200, 5, 10, 20, 1, 2, 3, 0, '연습 배달', 1);", nullptr,
            nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
        // The instance is dropped so that the next getInstance() builds a new one after the row
        // was written. Reading quest 11 back with its gold count of 20 proves that the lookup sees
        // the new row, before any test builds on it.
        GCFranChiseDb::destroyInstance();
        FranChiseQuest q;
        GCFranChiseDb::getInstance()->getFranChiseQuest(q, 11);
        ASSERT_EQ(q.goldCount, 20);
    }
    // Sets downloaded texts in the working copy and reloads them.
    static void setTexts(const std::vector<std::pair<int, std::string>>& texts) {
        const std::string path = FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Each text gets its own statement. OR REPLACE lets a number that is already in the table
        // take the new text instead of failing on a unique key.
        for (const auto& t : texts) {
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO gameCenterText (no, text) VALUES (?, ?)",
                                         -1, &st, nullptr),
                      SQLITE_OK);
            sqlite3_bind_int(st, 1, t.first);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes during the bind.
            sqlite3_bind_text(st, 2, t.second.c_str(), -1, SQLITE_TRANSIENT);
            // EXPECT and not ASSERT, so that a failed step still reaches the finalize and the
            // close below.
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        // Reloading has to follow the close; the loop after it then confirms that each text comes
        // back through the same lookup, keyed by its number.
        GCTextDb::destroyInstance();
        for (const auto& t : texts) ASSERT_EQ(GCTextDb::getInstance()->getGameCenterText(t.first), t.second);
    }

    // Returns the popup with its first page already delivered, or null after a recorded failure.
    // Callers check with ASSERT_NE, as this function can't stop the test itself.
    FranChiseShopHistory* openShop(const std::string& firstPage) {
        answerJson("31_history_main.php", firstPage);
        FranChiseShopHistory* p = FranChiseShopHistory::create();
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        scene->addChild(p);
        GCSceneTest::deliver();
        return p;
    }
    // Taps "more" with this page as the answer; the "idx_no" it sent.
    int more(FranChiseShopHistory* p, const std::string& page) {
        // The new answer replaces the one for the first page before the tap, because both requests
        // go to the same script.
        answerJson("31_history_main.php", page);
        const size_t before = sent("31_history_main.php").size();
        // Calls the handler directly and without a sender; the button itself is covered by its own
        // test.
        p->clickAddList(nullptr);
        GCSceneTest::deliver();
        const auto all = sent("31_history_main.php");
        // One tap must send exactly one request. If none went out, -1 is returned, which matches
        // no expected "idx_no", so the caller's check fails too.
        EXPECT_EQ(all.size(), before + 1);
        return all.size() > before ? all.back().body["idx_no"].asInt() : -1;
    }
    static bool endsWithMore(FranChiseShopHistory* p) {
        // The size is tested first so that the last index is only used on a list that has items.
        // The comparison is by pointer: the last item must be the more row itself.
        GCScrollView* list = p->getList();
        return list->getItemSize() > 0 && list->getItemIndex(list->getLastIndex()) == p->getMoreRow();
    }
    // The quest number and start time are fixed, so the reply alone decides what the popup shows.
    // The request sent is the same for each reply.
    FranChiseDeliveHistory* openDeliveries(const std::string& reply) {
        answerJson("31_history_sub.php", reply);
        FranChiseDeliveHistory* d = FranChiseDeliveHistory::create("11", "2026-12-28 09:00");
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        scene->addChild(d);
        GCSceneTest::deliver();
        return d;
    }

    ::testing::AssertionResult shot(const std::string& name, engine::Image& image) {
        const std::string path = std::string(TEST_BUILD_DIR) + "/" + name;
        // One frame is run first so that changes made since the last one are drawn before the
        // capture. The picture is then read back from the saved file, so the probes judge the same
        // image that a person can open.
        TestDriver::step();
        if (!TestDriver::screenshot(path)) return ::testing::AssertionFailure() << "no screenshot " << path;
        if (!image.initWithImageFile(path)) return ::testing::AssertionFailure() << "unreadable " << path;
        return ::testing::AssertionSuccess();
    }
    // World y counts up from the bottom while image rows count down from the top, so y is flipped:
    // in an image 1080 high, world y 0 is row 1079. Fractions are cut off by the casts.
    static engine::Color4B at(const engine::Image& image, Vec2 world) {
        return image.getPixel(static_cast<int>(world.x), image.getHeight() - 1 - static_cast<int>(world.y));
    }
};

// Each popup asks for its rows while it is made, once only: the answer, which comes at a later
// frame, finds it shown, and shown again it asks for nothing more.
TEST_F(FranChiseHistoryTest, EachPopupAsksOnceWhileItIsMade) {
    // The two create() functions take different arguments, so each case wraps its own in a lambda
    // returning the common base type.
    const struct {
        const char* script;
        const char* function;
        std::function<GCPopUp*()> make;
    } cases[] = {
        {"31_history_main.php", "requestFranChiseShopHistory",
         [] { return static_cast<GCPopUp*>(FranChiseShopHistory::create()); }},
        {"31_history_sub.php", "requestFranChiseDeliveHistory",
         [] { return static_cast<GCPopUp*>(FranChiseDeliveHistory::create("11", "2026-12-28 09:00")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        answerJson(c.script, R"({"result":"0","main_list":[]})");
        // Requests are counted against this number, so the check doesn't depend on what was sent
        // earlier.
        const size_t before = sent(c.script).size();
        GCPopUp* popup = c.make();
        ASSERT_NE(popup, nullptr);
        // Taking the popup out of the scene drops the scene's reference. This extra one keeps it
        // alive until it is added again, and the release() at the end of the loop balances it.
        popup->retain();
        // Checked before the popup joins the scene and before deliver(), which pins the request to
        // create() rather than to the popup being shown.
        EXPECT_EQ(GCPacketUtil::getInstance()->requestsOf(c.function).size(), 1u) << "asked while made";
        scene->addChild(popup);
        GCSceneTest::deliver();
        EXPECT_EQ(sent(c.script).size(), before + 1);
        popup->removeFromParent();
        scene->addChild(popup);
        GCSceneTest::deliver();
        EXPECT_EQ(sent(c.script).size(), before + 1) << "asked again when shown again";
        popup->removeFromParent();
        popup->release();
    }
}

TEST_F(FranChiseHistoryTest, PagesOfTwentyEndWithTheMoreRow) {
    const struct {
        const char* name;
        const char* first;
        int rows;  // runs listed after the first page
        bool more;
    } cases[] = {
        {"20", "history_20", 20, true}, {"19", "history_19", 19, false}, {"0", "history_0", 0, false}};
    for (const auto& c : cases) {
        FranChiseShopHistory* p = openShop(fixture(c.first));
        ASSERT_NE(p, nullptr) << c.name;
        // A full page of 20 gives 21 items, the runs and the more row; a page of 19 gives just 19.
        EXPECT_EQ(p->getList()->getItemSize(), c.rows + (c.more ? 1 : 0)) << c.name;
        EXPECT_EQ(endsWithMore(p), c.more) << c.name;
        // Closed before the next case opens its own popup. The requests keep adding up over the
        // loop, which is why three are expected after it.
        p->close();
    }
    const auto asked = sent("31_history_main.php");
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& s : asked) {
        // A first page is asked with 0, not with -1 as "rows less one" would give for an empty
        // list.
        EXPECT_EQ(s.body["idx_no"].asInt(), 0);
        EXPECT_EQ(s.body["user_id"].asString(), "u-1");
        EXPECT_EQ(s.body["session"].asString(), "s-1");
    }
}

TEST_F(FranChiseHistoryTest, MoreSendsTheRowsShownLessOne) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    // 20 rows send 19; the next page of 20 appends below and brings the row back last.
    EXPECT_EQ(more(p, fixture("history_20_next")), 19);
    // 20 + 20 runs and one more row. The more row of the first page must have left its old place,
    // or there would be 42 items.
    EXPECT_EQ(p->getList()->getItemSize(), 41);
    EXPECT_TRUE(endsWithMore(p));
    EXPECT_TRUE(showsText(p->getList()->getItemIndex(0), "연습 배달")) << "the first page stays on top";
    // The list is at its top after each page.
    GCScrollView* list = p->getList();
    // An offset of 0 shows the bottom of the content, so the top is the view height less the
    // content height, a negative number once the content is taller than the view.
    EXPECT_FLOAT_EQ(list->getContentOffset().y,
                    list->getViewSize().height - list->getScrollContainer()->getContentSize().height);
    // 40 send 39; a page of 19 ends the paging.
    EXPECT_EQ(more(p, fixture("history_19")), 39);
    // 40 + 19 runs, with the more row gone.
    EXPECT_EQ(p->getList()->getItemSize(), 59);
    EXPECT_FALSE(endsWithMore(p));
    // One sound for each of the two taps; opening the popup plays none.
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 2u);
}

TEST_F(FranChiseHistoryTest, TheMoreButtonItselfAsksTheNextPage) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    // The pointer is kept over both taps, so this also checks that the more row is moved to the
    // end and not replaced by a new one.
    engine::MenuItem* button = testsupport::findNode<engine::MenuItem>(p->getMoreRow());
    ASSERT_NE(button, nullptr);
    answerJson("31_history_main.php", fixture("history_20_next"));
    button->activate();
    GCSceneTest::deliver();
    ASSERT_EQ(sent("31_history_main.php").size(), 2u);
    EXPECT_EQ(sent("31_history_main.php")[1].body["idx_no"].asInt(), 19);
    // Taken out and put back: the row answers again.
    answerJson("31_history_main.php", fixture("history_0"));
    button->activate();
    GCSceneTest::deliver();
    ASSERT_EQ(sent("31_history_main.php").size(), 3u);
    // 40 runs are listed by now; the more row isn't counted in the number sent.
    EXPECT_EQ(sent("31_history_main.php")[2].body["idx_no"].asInt(), 39);
    EXPECT_EQ(p->getList()->getItemSize(), 40) << "a more page of 0 removes the row";
}

TEST_F(FranChiseHistoryTest, ARunIsListedOnce) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    // A server counting from the 20th row repeats the last run first, or answers the same page.
    Json::Value first = gcpackettest::parse(fixture("history_20"));
    Json::Value overlap = gcpackettest::parse(fixture("history_19"));
    // Puts the twentieth run of the first page in front, which makes a page of 20 with only 19 new
    // runs. That separates the two rules: duplicates aren't listed, yet the page still counts as
    // full.
    overlap["main_list"].insert(0u, first["main_list"][19u]);
    EXPECT_EQ(more(p, Json::writeString(Json::StreamWriterBuilder(), overlap)), 19);
    EXPECT_EQ(p->getList()->getItemSize(), 40) << "19 new runs and the more row, the repeated run not again";
    EXPECT_TRUE(endsWithMore(p)) << "the page held 20";
    // 39 different runs are listed, so 38 is sent: the number follows the rows shown, not the 40
    // runs received.
    EXPECT_EQ(more(p, fixture("history_20")), 38);
    // The more row stays here too, since this page also held 20 runs although none was new.
    EXPECT_EQ(p->getList()->getItemSize(), 40) << "a page of runs all listed adds none";
    // Same quest and start, another count: still the same run.
    Json::Value again = gcpackettest::parse(fixture("history_0"));
    Json::Value run = first["main_list"][0u];
    // Only the count is changed; if it were part of a run's identity, the list would end with 40
    // items instead of 39.
    run["count"] = "19";
    again["main_list"].append(run);
    more(p, Json::writeString(Json::StreamWriterBuilder(), again));
    EXPECT_EQ(p->getList()->getItemSize(), 39) << "only the more row went";
    EXPECT_FALSE(endsWithMore(p));
}

TEST_F(FranChiseHistoryTest, TheRowFiguresAndStarsAgainstTheQuest) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    // The percentage is count over gold goal: 7/20 is 35 and 25/20 is 125, so it isn't capped at
    // 100. Row 3 has no quest data: its goals are 0, the percentage is given as 0 instead of
    // dividing by zero, and a count of 4 reaches all three goals, hence "bsg" beside 0%.
    const struct {
        int row;
        const char* name;
        const char* goal;
        const char* stars;
        const char* points;
    } cases[] = {
        {0, "연습 배달", "7/20 배달 (35%)", "b", "120"},      // between bronze and silver
        {1, "연습 배달", "20/20 배달 (100%)", "bsg", "250"},  // the goal itself
        {2, "연습 배달", "3/20 배달 (15%)", "", "30"},        // below bronze
        {3, "", "4/0 배달 (0%)", "bsg", "12"},                // a quest missing from the data
        {4, "연습 배달", "25/20 배달 (125%)", "bsg", "300"},  // above the goal
    };
    for (const auto& c : cases) {
        engine::Node* row = p->getList()->getItemIndex(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getContentSize().width, 1189);
        EXPECT_FLOAT_EQ(row->getContentSize().height, 147);
        const std::vector<std::string> shown = labels(row);
        // The exact number of labels is asserted first because the checks below, and the time
        // check after the loop, pick them by index.
        ASSERT_EQ(shown.size(), 4u) << c.row;
        EXPECT_EQ(shown[0], c.name) << c.row;
        EXPECT_EQ(shown[1], c.goal) << c.row;
        EXPECT_EQ(shown[2], c.points) << c.row;
        EXPECT_EQ(stars(row), c.stars) << c.row;
    }
    // The time span in its largest unit through text 88: 7260 s is 2 hours and 1 minute.
    std::string span;
    // The expected span is computed with the game's own function, so this checks that the row
    // passes 7260 seconds through it and wraps the result in text 88, not how the function splits
    // the time.
    GCCommonUtil::splitRemainTimeData(7260, span);
    EXPECT_FALSE(span.empty());
    EXPECT_EQ(labels(p->getList()->getItemIndex(0))[3], span + " 동안");
}

TEST_F(FranChiseHistoryTest, ATapOpensTheRunsDeliveriesWithItsStartTimeWhole) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    // Set before the tap because the deliveries popup asks while it is being made.
    answerJson("31_history_sub.php", fixture("delive"));
    engine::MenuItem* item = rowItem(p->getList()->getItemIndex(0));
    ASSERT_NE(item, nullptr);
    auto* carried = dynamic_cast<engine::RefString*>(item->getUserObject());
    ASSERT_NE(carried, nullptr);
    // The row carries the quest number and the start time joined by a slash, and this start time
    // has slashes of its own. Only the first one may split the text, giving "11" and "2026/12/28
    // 09:00"; splitting at each would cut the date down to "2026".
    EXPECT_EQ(carried->getString(), "11/2026/12/28 09:00");
    item->activate();
    GCSceneTest::deliver();
    EXPECT_TRUE(logged("click shop"));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    const auto asked = sent("31_history_sub.php");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body["main_no"].asString(), "11");
    EXPECT_EQ(asked[0].body["start_time"].asString(), "2026/12/28 09:00");
    FranChiseDeliveHistory* d = testsupport::findNode<FranChiseDeliveHistory>(scene);
    ASSERT_NE(d, nullptr);
    // The run's own row and three member rows.
    EXPECT_EQ(d->getList()->getItemSize(), 4);
    EXPECT_NE(p->getParent(), nullptr) << "the shop history stays open beneath";

    // The back key closes the deliveries first, then the shop history.
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    // One key press may close only the topmost popup, so the shop history must still be there
    // after the first.
    EXPECT_EQ(testsupport::findNode<FranChiseDeliveHistory>(scene), nullptr);
    EXPECT_NE(testsupport::findNode<FranChiseShopHistory>(scene), nullptr);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseShopHistory>(scene), nullptr);
}

TEST_F(FranChiseHistoryTest, ACarriedTextWithoutSlashOpensNothing) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    engine::MenuItem* item = rowItem(p->getList()->getItemIndex(0));
    ASSERT_NE(item, nullptr);
    // Without a slash there is no start time to ask with, so the tap must be dropped. The direct
    // call below covers a null sender in the same way.
    item->setUserObject(engine::RefString::create("11"));
    item->activate();
    p->clickShop(nullptr);
    // Delivered even though nothing is expected, so that a request sent by mistake would show up
    // in the check.
    GCSceneTest::deliver();
    EXPECT_TRUE(sent("31_history_sub.php").empty());
    EXPECT_EQ(testsupport::findNode<FranChiseDeliveHistory>(scene), nullptr);
}

TEST_F(FranChiseHistoryTest, AFailedPageKeepsTheRows) {
    // On opening: the list stays empty.
    FranChiseShopHistory* p = openShop(R"({"result":"1"})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getList()->getItemSize(), 0);
    p->close();
    // A failed "more": the rows and the more row stay, and it can be tapped again.
    p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(more(p, R"({"result":"1"})"), 19);
    // 20 runs and the more row, unchanged by the refused page.
    EXPECT_EQ(p->getList()->getItemSize(), 21);
    EXPECT_TRUE(endsWithMore(p));
    // The second kind of failure: an HTTP error whose body isn't JSON, where the one before was a
    // valid reply with a failing result.
    answerWith("31_history_main.php", Reply{500, "down"});
    p->clickAddList(nullptr);
    GCSceneTest::deliver();
    EXPECT_EQ(p->getList()->getItemSize(), 21);
    // Still 19, because the two failures added no rows; the retry then brings the list to 20 + 19
    // runs.
    EXPECT_EQ(more(p, fixture("history_19")), 19);
    EXPECT_EQ(p->getList()->getItemSize(), 39);
}

TEST_F(FranChiseHistoryTest, TheMemberRowsAndTheirGauges) {
    // Row counts are the members plus one run row. Without a run the list is empty. With a quest
    // missing from the data its goals are 0, and the member's gauges must read 0 rather than the
    // result of a division by zero.
    const struct {
        const char* reply;
        int rows;
        std::vector<std::vector<float>> memberGauges;  // deliveries, points of each member
        int gold;
    } cases[] = {
        // 7 of 20 deliveries; 150 points of 200, 20 and 10; 12 of 20 in the run row.
        {"delive", 4, {{35, 75}, {20, 10}, {5, 5}}, 20},
        {"delive_no_members", 1, {}, 20},
        {"delive_no_run", 0, {}, 0},
        {"delive_missing_quest", 2, {{0, 0}}, 0},
    };
    for (const auto& c : cases) {
        FranChiseDeliveHistory* d = openDeliveries(fixture(c.reply));
        ASSERT_NE(d, nullptr) << c.reply;
        ASSERT_EQ(d->getList()->getItemSize(), c.rows) << c.reply;
        EXPECT_EQ(d->getQuest().goldCount, c.gold) << c.reply;
        for (size_t m = 0; m < c.memberGauges.size(); ++m) {
            // Index 0 is the run row, so member m sits at m + 1.
            engine::Node* row = d->getList()->getItemIndex(static_cast<int>(m) + 1);
            // The vectors are compared exactly: 7 of 20 must give 35 and 150 of 200 must give 75,
            // in that order and with no third gauge.
            EXPECT_EQ(gauges(row), c.memberGauges[m]) << c.reply << " member " << m;
        }
        if (c.rows > 0) {
            engine::Node* run = d->getList()->getItemIndex(0);
            EXPECT_EQ(rowItem(run), nullptr) << "the run row is not a button";
            EXPECT_TRUE(gauges(run).empty());
        }
        d->close();
    }
    const auto asked = sent("31_history_sub.php");
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].body["main_no"].asString(), "11");
    EXPECT_EQ(asked[0].body["start_time"].asString(), "2026-12-28 09:00");
}

TEST_F(FranChiseHistoryTest, AMemberRowShowsNicknameCountAndPoints) {
    FranChiseDeliveHistory* d = openDeliveries(fixture("delive"));
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> shown = labels(d->getList()->getItemIndex(1));
    EXPECT_EQ(shown, (std::vector<std::string>{"바다", "배달 : 7", "150"}));
    // Points above the quest's goal fill the bar, never past it.
    Json::Value reply = gcpackettest::parse(fixture("delive"));
    // 900 points of 200 would be 450 % and 45 deliveries of 20 would be 225 %; both gauges must
    // stop at 100 while the label keeps the uncapped 45.
    reply["sub_list"][0u]["point"] = "900";
    reply["sub_list"][0u]["count"] = "45";
    d->setJsonData(reply);
    // Still 4 rows: a second reply rebuilds the list instead of adding to it.
    ASSERT_EQ(d->getList()->getItemSize(), 4);
    EXPECT_EQ(gauges(d->getList()->getItemIndex(1)), (std::vector<float>{100, 100}));
    EXPECT_TRUE(showsText(d->getList()->getItemIndex(1), "배달 : 45"));
    // A later reply for a quest missing from the data keeps none of the earlier goals.
    d->setJsonData(gcpackettest::parse(fixture("delive_missing_quest")));
    EXPECT_EQ(d->getQuest().goldCount, 0);
    EXPECT_EQ(d->getQuest().point, 0);
}

TEST_F(FranChiseHistoryTest, TheCloseButtonAndTheBackKey) {
    FranChiseShopHistory* p = openShop(fixture("history_19"));
    ASSERT_NE(p, nullptr);
    p->clickClose(p, kUp);
    // Checked without running a frame in between, so the close must take the popup out of the
    // scene at once.
    EXPECT_EQ(testsupport::findNode<FranChiseShopHistory>(scene), nullptr);
    FranChiseDeliveHistory* d = openDeliveries(fixture("delive"));
    ASSERT_NE(d, nullptr);
    // The open popup must be the one that the back key reaches. After it closes, the manager must
    // hold no layer at all, so the popup has to take itself out of there as well.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), d);
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseDeliveHistory>(scene), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), nullptr);
}

// The window as a player sees it: rows on the panel, the more row under the twentieth row, the star
// of a row against the row's background, the member gauges' filled left and empty right.
TEST_F(FranChiseHistoryTest, ScreenshotsOfBothPopups) {
    FranChiseShopHistory* p = openShop(fixture("history_20"));
    ASSERT_NE(p, nullptr);
    engine::Image image;
    ASSERT_TRUE(shot("franchise_shop_history.png", image));
    engine::Node* first = p->getList()->getItemIndex(0);
    // The row's cream face left of the name, the panel's picture never over it.
    const engine::Color4B face = at(image, first->convertToWorldSpace(Vec2(30, 20)));
    EXPECT_TRUE(face.r > 240 && face.g > 225 && face.b > 190 && face.b < 225) << "row face " << rgb(face);
    // Row 0 (7 of 20): the bronze star lit, no silver star beside it.
    const engine::Color4B bronze = at(image, first->convertToWorldSpace(Vec2(757, 73.5f + 39)));
    const engine::Color4B silver = at(image, first->convertToWorldSpace(Vec2(809, 73.5f + 39)));
    EXPECT_TRUE(bronze.r > 160 && bronze.r < 215 && bronze.b < 80) << "bronze " << rgb(bronze);
    EXPECT_TRUE(silver.r > 240 && silver.b > 190) << "no silver: the face " << rgb(silver);
    // The white time on its dark plate, which reaches well past the text's start (the round end's
    // room) and past its end, short of the row's edge.
    std::vector<engine::Label*> texts;
    // A std::function because a lambda can't call itself by name. It gathers the labels
    // themselves, since the probes below need the position and size of the time label and not only
    // its text.
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<engine::Label*>(n)) texts.push_back(l);
        for (engine::Node* c : n->getChildren()) collect(c);
    };
    collect(first);
    ASSERT_EQ(texts.size(), 4u);
    const engine::Size timeSize = texts[3]->getContentSize();
    // Starts at the brightest possible sum, 765, and keeps the darkest point found in the 30
    // pixels before the text. One dark pixel is enough for it, so the fixed points at -28 and past
    // the end check how far the plate reaches.
    int plate = 255 * 3;
    for (float x = -30; x < 0; x += 1) {
        const engine::Color4B c = at(image, texts[3]->convertToWorldSpace(Vec2(x, timeSize.height / 2)));
        plate = std::min(plate, c.r + c.g + c.b);
    }
    const engine::Color4B start = at(image, texts[3]->convertToWorldSpace(Vec2(-28, timeSize.height / 2)));
    const engine::Color4B end =
        at(image, texts[3]->convertToWorldSpace(Vec2(timeSize.width + 8, timeSize.height / 2)));
    // Twice as far left as the start probe, this point must already be the bright row, which
    // bounds the plate on that side.
    const engine::Color4B beside = at(image, texts[3]->convertToWorldSpace(Vec2(-56, timeSize.height / 2)));
    EXPECT_LT(plate, 260) << "the time's plate";
    EXPECT_LT(start.r + start.g + start.b, 260) << "the plate before the time " << rgb(start);
    EXPECT_LT(end.r + end.g + end.b, 260) << "the plate after the time " << rgb(end);
    EXPECT_LT(texts[3]->convertToWorldSpace(Vec2(timeSize.width + 17, 0)).x,
              first->convertToWorldSpace(Vec2(first->getContentSize().width, 0)).x)
        << "the plate ends on the row";
    EXPECT_GT(beside.r + beside.g + beside.b, 600) << "the row beside it " << rgb(beside);
    // Scrolled to the bottom, the more row sits under the twentieth row.
    GCScrollView* list = p->getList();
    // Offset 0 is the bottom of the list, the opposite end from where it stands after a page has
    // loaded.
    list->setContentOffset(Vec2(0, 0), false);
    ASSERT_TRUE(shot("franchise_shop_history_end.png", image));
    engine::Node* moreRow = p->getMoreRow();
    // Index 19 is the twentieth run; the more row follows it at index 20.
    engine::Node* last = list->getItemIndex(19);
    // World y grows upwards, so a smaller y than the last run's bottom edge means that the more
    // row is below it.
    EXPECT_LT(moreRow->convertToWorldSpace(Vec2(865, 79)).y, last->convertToWorldSpace(Vec2(0, 0)).y);
    const engine::Color4B button = at(image, moreRow->convertToWorldSpace(Vec2(865 - 100, 79)));
    EXPECT_TRUE(button.b > 230 && button.b > button.r + 40) << "more button " << rgb(button);

    answerJson("31_history_sub.php", fixture("delive"));
    // activate() needs no touch position, so row 0 can be opened although the list is scrolled to
    // its end.
    rowItem(list->getItemIndex(0))->activate();
    GCSceneTest::deliver();
    FranChiseDeliveHistory* d = testsupport::findNode<FranChiseDeliveHistory>(scene);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(shot("franchise_delive_history.png", image));
    // Member 0: 35 % of the green bar, 75 % of the yellow one.
    std::vector<engine::ProgressTimer*> bars;
    // Index 1 is the first member; the gauge order makes bars[0] the green deliveries bar and
    // bars[1] the yellow points bar.
    collectGauges(d->getList()->getItemIndex(1), &bars);
    ASSERT_EQ(bars.size(), 2u);
    // Each pair of points lies on either side of the bar's fill: 0.2 and 0.6 around 0.35, 0.6 and
    // 0.9 around 0.75. A bar filled from the right, or two bars with swapped values, would fail.
    const struct {
        engine::ProgressTimer* bar;
        bool green;
        float filledAt, emptyAt;
    } probes[] = {{bars[0], true, 0.2f, 0.6f}, {bars[1], false, 0.6f, 0.9f}};
    for (const auto& b : probes) {
        const engine::Size s = b.bar->getContentSize();
        const engine::Color4B on =
            at(image, b.bar->convertToWorldSpace(Vec2(s.width * b.filledAt, s.height / 2)));
        const engine::Color4B off =
            at(image, b.bar->convertToWorldSpace(Vec2(s.width * b.emptyAt, s.height / 2)));
        // The gtest macros contain an if and else of their own but are written to stand in
        // unbraced branches, so this else belongs to the if on b.green.
        if (b.green)
            EXPECT_TRUE(on.g > 170 && on.r < 80) << "green filled " << rgb(on);
        else
            EXPECT_TRUE(on.r > 220 && on.g > 180 && on.b < 80) << "yellow filled " << rgb(on);
        EXPECT_TRUE(off.r < 90 && off.g < 90) << "empty " << rgb(off);
    }
    // The member row's blue-white face beside the picture.
    engine::Node* member = d->getList()->getItemIndex(1);
    // Blue has to be above 240 while red stays between 200 and 240, which tells this face from the
    // cream one of a shop row, where red is the high channel.
    const engine::Color4B sub = at(image, member->convertToWorldSpace(Vec2(300, 20)));
    EXPECT_TRUE(sub.b > 240 && sub.r < 240 && sub.r > 200) << "member face " << rgb(sub);
}

}  // namespace
