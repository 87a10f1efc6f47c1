// The recommendation and search tabs over the loopback server, one table for the twins: pages of
// 0, 20, 7 and 20 again, the "more" row and the count it sends, the empty message, the list at its
// top after every page and a failed "more"; the search's name entry, its hint that sends nothing,
// a new name then "more", and the tabs kept or reloaded across switches; both screenshots.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "franchise/FranChiseMainLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/franchise/FranChiseListTestSupport.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using franchiselisttest::atTop;
using franchiselisttest::fixture;
using franchiselisttest::text;
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

// One of the twins: its script, how it is made and how its first page is asked for.
struct Twin {
    // Also serves as the ending of the test names, so it may hold only letters and digits.
    const char* name;
    const char* script;
    std::function<FranChiseFindList*()> make;
    // Asks for a first page the way the player would. It can be called again on the same tab to
    // start over.
    std::function<void(FranChiseFindList*)> first;
};

// GoogleTest finds this function through Twin's namespace and uses it to print the parameter by
// name. Without it the struct would be printed as raw bytes.
void PrintTo(const Twin& twin, std::ostream* os) {
    *os << twin.name;
}

// Calls the function the name entry reports to, so a test can set a name without opening the box.
void enterName(FranChiseSearchLayer* tab, const std::string& name) {
    tab->complete(0, name);
}

const Twin kTwins[] = {
    {"Recommend", "30_frn_rc.php",
     [] { return static_cast<FranChiseFindList*>(FranChiseRecommendLayer::create()); },
     [](FranChiseFindList* t) { static_cast<FranChiseRecommendLayer*>(t)->requestRecommendListdata(); }},
    {"Search", "30_frn_serach.php",
     [] { return static_cast<FranChiseFindList*>(FranChiseSearchLayer::create()); },
     [](FranChiseFindList* t) {
         // The cast is sound because this entry's own make function created the tab.
         auto* search = static_cast<FranChiseSearchLayer*>(t);
         // A search without a name sends nothing, so one is entered the first time. Later calls
         // keep the name already there.
         if (!search->hasName()) enterName(search, "바다");
         search->clickSearch(nullptr, kUp);
     }},
};

// Runs each test below once for either tab. They work through the common base class and reach what
// differs through the Twin parameter.
class FranChiseFindListTest : public GCPacketTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
        tab = GetParam().make();
        ASSERT_NE(tab, nullptr);
        tab->setPosition(Vec2(960, 459));
        scene->addChild(tab);
    }
    void page(const char* key, const std::function<void()>& ask) {
        // The reply is in place before the request goes out, and the delivery afterwards means
        // that the page is on show when this returns.
        answerJson(GetParam().script, fixture(key));
        ask();
        GCSceneTest::deliver();
    }
    void firstPage(const char* key) {
        page(key, [this] { GetParam().first(tab); });
    }
    void more(const char* key) {
        page(key, [this] { tab->clickAddList(nullptr); });
    }
    // The bodies this tab's script has received since the test began, oldest first, so index n
    // belongs to the n-th page asked for, counting from 0.
    std::vector<Json::Value> bodies() {
        std::vector<Json::Value> out;
        for (const auto& s : sent(GetParam().script)) out.push_back(s.body);
        return out;
    }
    GCScrollView* list() { return tab->getListScrollView(); }
    // Franchise rows on show (the "more" row not counted).
    int rows() { return list()->getItemSize() - (tab->showsMore() ? 1 : 0); }

    FranChiseFindList* tab = nullptr;
};

TEST_P(FranChiseFindListTest, AnEmptyFirstPageShowsTheEmptyMessage) {
    firstPage("page_0");
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0]["idx_no"], Json::Value(0));
    EXPECT_EQ(bodies()[0]["user_id"].asString(), "u-1");
    EXPECT_EQ(list()->getItemSize(), 0);
    EXPECT_FALSE(tab->showsMore());
    EXPECT_EQ(tab->getEmptyLabel()->getString(), text(123));
    // An empty page is still a successful one, so no scroll to the top is left pending.
    EXPECT_FALSE(tab->getNeedScrollTop());
}

// The counts sent are 0, 20 and 40, and the rows grow from 20 to 40 to 47. A page of 20 brings the
// "more" row back, while the page of 7 ends the list.
TEST_P(FranChiseFindListTest, FullPagesBringTheMoreRowWhichAsksFromTheCountOnShow) {
    firstPage("page_20");
    ASSERT_EQ(rows(), 20);
    // Tags number the rows from 1 in list order, so they show a row that is lost, doubled or out
    // of place.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list()->getItemIndex(i)->getTag(), i + 1);
    EXPECT_TRUE(tab->showsMore());
    EXPECT_EQ(tab->getEmptyLabel()->getString(), "");
    EXPECT_TRUE(atTop(list()));

    // Moves the list to its end first, so that finding it at the top afterwards proves that the
    // new page scrolled it.
    list()->setContentOffset(Vec2(0, 0), false);
    more("page_20_more");
    ASSERT_EQ(bodies().size(), 2u);
    EXPECT_EQ(bodies()[1]["idx_no"], Json::Value(20));
    ASSERT_EQ(rows(), 40);
    EXPECT_EQ(list()->getItemIndex(39)->getTag(), 40);
    EXPECT_TRUE(tab->showsMore());
    EXPECT_TRUE(atTop(list())) << "taking the more row out scrolls to the top";

    more("page_7");
    EXPECT_EQ(bodies()[2]["idx_no"], Json::Value(40));
    EXPECT_EQ(rows(), 47);
    EXPECT_FALSE(tab->showsMore());
    EXPECT_EQ(tab->getEmptyLabel()->getString(), "");
}

TEST_P(FranChiseFindListTest, AShortSecondPageEndsTheList) {
    firstPage("page_20");
    more("page_7");
    EXPECT_EQ(rows(), 27);
    // Rows and items are equal now, so the "more" row is gone. Tag 27 on the last item shows that
    // the second page took its place without a gap.
    EXPECT_EQ(list()->getItemSize(), 27);
    EXPECT_EQ(list()->getItemIndex(26)->getTag(), 27);
    EXPECT_EQ(tab->getEmptyLabel()->getString(), "");
    EXPECT_TRUE(atTop(list()));
}

// This is how a list ends whose length is an exact multiple of 20: the full page offered more, and
// there was none. The empty message stays away because there are rows on show.
TEST_P(FranChiseFindListTest, AnEmptyMorePageTakesTheMoreRowAwayAndKeepsTheRows) {
    firstPage("page_20");
    more("page_0");
    EXPECT_EQ(list()->getItemSize(), 20);
    EXPECT_FALSE(tab->showsMore());
    EXPECT_EQ(tab->getEmptyLabel()->getString(), "");
}

TEST_P(FranChiseFindListTest, AFailedMoreKeepsTheMoreRowToTapAgain) {
    firstPage("page_20");
    answerJson(GetParam().script, R"({"result":"3001"})");
    tab->clickAddList(nullptr);
    GCSceneTest::deliver();
    EXPECT_EQ(rows(), 20);
    EXPECT_TRUE(tab->showsMore());
    more("page_7");
    // The failed request didn't move the count on, so the second try asks from 20 again and no
    // page is skipped.
    EXPECT_EQ(bodies().back()["idx_no"], Json::Value(20));
    EXPECT_EQ(rows(), 27);
}

// The page of 7 is cleared by the empty one, which puts the message up. The failure after it finds
// no rows and leaves that message standing.
TEST_P(FranChiseFindListTest, AFailedFirstPageLeavesTheListEmptyAndTheLastMessage) {
    firstPage("page_7");
    firstPage("page_0");
    answerJson(GetParam().script, R"({"result":"3001"})");
    GetParam().first(tab);
    GCSceneTest::deliver();
    EXPECT_EQ(list()->getItemSize(), 0);
    EXPECT_EQ(tab->getEmptyLabel()->getString(), text(123));
    // The scroll to the top asked for by the failed page is still pending. The next page that
    // succeeds carries it out and clears the flag.
    EXPECT_TRUE(tab->getNeedScrollTop());
    firstPage("page_7");
    EXPECT_EQ(list()->getItemSize(), 7);
    EXPECT_EQ(tab->getEmptyLabel()->getString(), "");
    EXPECT_FALSE(tab->getNeedScrollTop());
}

TEST_P(FranChiseFindListTest, AFirstPageAgainStartsOverAtTheTop) {
    firstPage("page_20");
    more("page_7");
    // Scrolled away from the top, so that the check at the end can't pass just because the list
    // never moved.
    list()->setContentOffset(Vec2(0, 0), false);
    firstPage("page_7");
    EXPECT_EQ(bodies().back()["idx_no"], Json::Value(0));
    // The 27 rows from before are replaced and not added to, and the tags start at 1 again.
    EXPECT_EQ(list()->getItemSize(), 7);
    EXPECT_EQ(list()->getItemIndex(0)->getTag(), 1);
    EXPECT_TRUE(atTop(list()));
}

TEST_P(FranChiseFindListTest, ARowOpensItsProfileAndNothingIsAskedOnClose) {
    firstPage("page_7");
    answerJson("30_frn_info_win.php", R"({"result":"0","name":"n","user_list":[],"join_way":"2"})");
    // The search button plays the same sound when the first page is asked for, so the tap is
    // measured against the count before it.
    const size_t sounded = sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    tab->clickFranChise(franchiselisttest::tapButtonOf(list()->getItemIndex(3)));
    GCSceneTest::deliver();
    auto* popup = testsupport::findNode<FranChiseProfileInfo>(scene);
    ASSERT_NE(popup, nullptr);
    // Item 3 is the fourth row, and its id in the fixture is B4.
    EXPECT_EQ(popup->getFranchiseId(), "B4");
    EXPECT_EQ(sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg"), sounded + 1);
    const size_t before = bodies().size();
    popup->clickClose(popup, kUp);
    GCSceneTest::deliver();
    // Closing the profile must not reload the list, which would throw away the pages loaded so
    // far.
    EXPECT_EQ(bodies().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Twins, FranChiseFindListTest, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) {
                             // The names come out as Recommend and Search, so a failure shows
                             // which tab it belongs to.
                             return std::string(info.param.name);
                         });

// ---- The search tab's own parts ----

class FranChiseSearchLayerTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
        tab = FranChiseSearchLayer::create();
        ASSERT_NE(tab, nullptr);
        tab->setPosition(Vec2(960, 459));
        scene->addChild(tab);
    }
    // The name-length test goes through several editions, and the last one set would otherwise
    // stay for later tests.
    void TearDown() override {
        edition::set(edition::Korea);
        GCPacketTest::TearDown();
    }
    std::vector<Json::Value> bodies() {
        // Delivers first, unlike the function of the same name in the fixture above, so an empty
        // result also covers a request that was still on its way.
        GCSceneTest::deliver();
        std::vector<Json::Value> out;
        for (const auto& s : sent("30_frn_serach.php")) out.push_back(s.body);
        return out;
    }
    std::string caption() { return GCCommonUtil::getControlButtonLabelName(tab->getInputButton()); }

    FranChiseSearchLayer* tab = nullptr;
};

// The caption shows the hint, text 190, until a name is entered. The tab must not take that text
// for a name and search for it.
TEST_F(FranChiseSearchLayerTest, TheHintIsNoNameAndSendsNothing) {
    EXPECT_EQ(caption(), text(190));
    tab->clickSearch(nullptr, kUp);
    EXPECT_TRUE(bodies().empty());
    // The tap still sounds, although it sends nothing.
    EXPECT_EQ(sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg"), 1u);
    tab->complete(0, "숲속");
    EXPECT_EQ(caption(), "숲속");
    EXPECT_TRUE(bodies().empty()) << "entering a name sends nothing by itself";
    answerJson("30_frn_serach.php", fixture("page_7"));
    tab->clickSearch(nullptr, kUp);
    const auto sentBodies = bodies();
    ASSERT_EQ(sentBodies.size(), 1u);
    EXPECT_EQ(sentBodies[0]["frn_name"].asString(), "숲속");
    EXPECT_EQ(sentBodies[0]["idx_no"], Json::Value(0));
    EXPECT_EQ(sentBodies[0]["session"].asString(), "s-1");
    EXPECT_EQ(tab->getListScrollView()->getItemSize(), 7);
}

// The first 20 rows belong to one name and the 7 added to another. The request carries the new
// name with the count on show, 20, and a new search from 0 starts only with the search button.
TEST_F(FranChiseSearchLayerTest, ANewNameThenMoreAsksItsNextPageFromTheOldCount) {
    tab->complete(0, "바다");
    answerJson("30_frn_serach.php", fixture("page_20"));
    tab->clickSearch(nullptr, kUp);
    // Called for its delivery alone, so that the first page and its "more" row are there before
    // the name changes. The result is not needed.
    bodies();
    tab->complete(0, "하늘");
    answerJson("30_frn_serach.php", fixture("page_7"));
    tab->clickAddList(nullptr);
    const auto sentBodies = bodies();
    ASSERT_EQ(sentBodies.size(), 2u);
    EXPECT_EQ(sentBodies[1]["frn_name"].asString(), "하늘");
    EXPECT_EQ(sentBodies[1]["idx_no"], Json::Value(20));
    EXPECT_EQ(tab->getListScrollView()->getItemSize(), 27);
}

// One letter is enough in Japan, and the other editions need two. "가" takes three bytes in UTF-8
// and is still refused in Korea, so the limit counts letters and not bytes.
TEST_F(FranChiseSearchLayerTest, NameLengthsByEdition) {
    const struct {
        edition::Type edition;
        const char* name;
        bool accepted;
    } cases[] = {
        {edition::Japan, "가", true},      {edition::Korea, "가", false},  {edition::Global, "a", false},
        {edition::KoreaFree, "가", false}, {edition::Korea, "가나", true}, {edition::Global, "ab", true},
        {edition::Japan, "가나", true},
    };
    for (const auto& c : cases) {
        edition::set(c.edition);
        // Two letters, so every edition accepts it. If it is still the caption after the next
        // call, the short name was refused and the old one kept.
        tab->complete(0, "이전");
        tab->complete(0, c.name);
        EXPECT_EQ(caption(), c.accepted ? c.name : "이전") << c.edition << " " << c.name;
        GCPopUp* refusal = testsupport::findNode<GCPopUp>(scene);
        EXPECT_EQ(refusal != nullptr, !c.accepted) << c.edition << " " << c.name;
        if (refusal) {
            EXPECT_TRUE(gctest::hasLabel(refusal, text(33)));
            // The message of one case would otherwise be found in the next and look like a refusal
            // there.
            refusal->removeFromParent();
        }
    }
    EXPECT_TRUE(bodies().empty());
}

TEST_F(FranChiseSearchLayerTest, TheInputBarOpensAnEmptyEntryWhoseOkSetsTheName) {
    tab->complete(0, "바다");
    tab->clickInputNickName(nullptr, kUp);
    GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(box, nullptr);
    // The entry opens empty even though a name is already set.
    EXPECT_EQ(box->getString(), "");
    // The typing needs a field that has the keyboard, so it is opened before the text is sent.
    box->getEditBox()->openKeyboard();
    ASSERT_TRUE(TestDriver::typeText("골목 카페"));
    box->complete(nullptr, kUp);
    TestDriver::step();
    EXPECT_EQ(caption(), "골목 카페");
    EXPECT_TRUE(bodies().empty());
}

TEST_F(FranChiseSearchLayerTest, AnEntryOpenWhenTheTabGoesReportsToNobody) {
    tab->clickInputNickName(nullptr, kUp);
    GCEditBoxLayer* box = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(box, nullptr);
    // Keeps the box usable until the test has completed it, whatever the removal of the tab does
    // to it.
    box->retain();
    tab->removeFromParent();
    // The scene may have held the last reference to the tab, so the fixture's pointer must not be
    // used from here on.
    tab = nullptr;
    TestDriver::step();
    box->getEditBox()->openKeyboard();
    ASSERT_TRUE(TestDriver::typeText("바다"));
    // With its tab gone the box has nobody to report to. OK must neither reach the removed tab nor
    // send a request.
    box->complete(nullptr, kUp);
    box->release();
    EXPECT_TRUE(bodies().empty());
}

// ---- In the franchise window ----

class FranChiseFindTabsWindowTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
        // Set before the window is created, so that the ranking has its reply ready when the
        // window opens.
        answerJson("30_rank_list.php", fixture("ranking_plain"));
        window = FranChiseMainLayer::create("u-1");
        ASSERT_NE(window, nullptr);
        window->setPosition(Vec2(960, 540));
        scene->addChild(window);
        GCSceneTest::deliver();
    }
    void tapTab(int index) {
        GCToggleLayer* toggle = window->getTapLayer()->getToggleLayerIndex(index);
        // Calls the toggle's own handler and then delivers, so a list that reloads on the switch
        // is complete when this returns.
        toggle->clickToggle(toggle->getToggleItem());
        GCSceneTest::deliver();
    }
    // The "more" row stands right under the twentieth row: its button's blue over there, the
    // row's green slot above the gap.
    void expectMoreUnderTwentieth(const std::string& file, FranChiseFindList* tab) {
        GCScrollView* list = tab->getListScrollView();
        ASSERT_TRUE(tab->showsMore());
        engine::Node* twentieth = list->getItemIndex(19);
        list->setContentOffset(Vec2(0, 0), false);  // the list's end in view
        TestDriver::step();
        engine::Image image;
        ASSERT_TRUE(shoot(file, image));
        // The middle of the "more" button in its own coordinates, converted to the screen's for
        // sampling the picture.
        const Vec2 moreCentre = tab->getMoreMenu()->convertToWorldSpace(Vec2(
            tab->getMoreMenu()->getContentSize().width / 2, tab->getMoreMenu()->getContentSize().height / 2));
        const Vec2 rowBottom = twentieth->convertToWorldSpace(Vec2(twentieth->getContentSize().width / 2, 0));
        // The "more" row's top is taken as 79 above its centre, and the twentieth row must end 20
        // above that. Other heights or gaps in the layout need these numbers changed.
        EXPECT_NEAR(rowBottom.y - (moreCentre.y + 79), 20, 0.5) << "one gap between them";
        const engine::Color4B button = franchiselisttest::at(image, moreCentre + Vec2(-110, 32));
        EXPECT_TRUE(button.b > 180 && button.r < 110) << franchiselisttest::rgb(button);
        const engine::Color4B slot = franchiselisttest::at(image, rowBottom + Vec2(-500, 30));
        // Green has to lead red and blue by more than 30, which recognises the slot without fixing
        // its exact shade.
        EXPECT_TRUE(slot.g > slot.r + 30 && slot.g > slot.b + 30) << franchiselisttest::rgb(slot);
        const engine::Color4B gap = franchiselisttest::at(image, rowBottom + Vec2(-500, -10));
        // The same measure must fail 10 below the row's edge. Otherwise the slot would run on into
        // the gap.
        EXPECT_FALSE(gap.g > gap.r + 30 && gap.g > gap.b + 30)
            << "no slot in the gap " << franchiselisttest::rgb(gap);
        EXPECT_EQ(testsupport::illegibleTexts(twentieth, TestDriver::writablePath()), "");
    }
    FranChiseMainLayer* window = nullptr;
};

// The recommendations ask again whenever their tab is chosen, while the search keeps its name,
// rows and "more" row across the switches.
TEST_F(FranChiseFindTabsWindowTest, TheSearchKeepsItsResultsWhileTheRecommendationsReload) {
    answerJson("30_frn_rc.php", fixture("page_7"));
    tapTab(1);
    ASSERT_EQ(sent("30_frn_rc.php").size(), 1u);
    EXPECT_EQ(window->getRecommendLayer()->getListScrollView()->getItemSize(), 7);

    FranChiseSearchLayer* search = window->getSearchLayer();
    tapTab(2);
    search->complete(0, "바다");
    answerJson("30_frn_serach.php", fixture("page_20"));
    search->clickSearch(nullptr, kUp);
    GCSceneTest::deliver();
    // 20 rows and the "more" row.
    ASSERT_EQ(search->getListScrollView()->getItemSize(), 21);

    // The first visit got 7 rows, so a reload shows in the item count as well as in the number of
    // requests.
    answerJson("30_frn_rc.php", fixture("page_20"));
    // Goes over the other tabs and ends on the search. The recommendations are passed once, which
    // makes two requests for them in all.
    for (int tab : {0, 1, 3, 2}) tapTab(tab);
    EXPECT_EQ(sent("30_frn_serach.php").size(), 1u);
    EXPECT_EQ(search->getListScrollView()->getItemSize(), 21);
    EXPECT_TRUE(search->showsMore());
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(search->getInputButton()), "바다");
    const auto rc = sent("30_frn_rc.php");
    ASSERT_EQ(rc.size(), 2u);
    EXPECT_EQ(rc[1].body["idx_no"], Json::Value(0));
    EXPECT_EQ(window->getRecommendLayer()->getListScrollView()->getItemSize(), 21)
        << "from the first page again";
}

TEST_F(FranChiseFindTabsWindowTest, ScreenshotOfTheRecommendationsWithTheMoreRow) {
    answerJson("30_frn_rc.php", fixture("page_20"));
    tapTab(1);
    expectMoreUnderTwentieth("franchise_recommend.png", window->getRecommendLayer());
}

TEST_F(FranChiseFindTabsWindowTest, ScreenshotOfTheSearchWithTheMoreRow) {
    tapTab(2);
    FranChiseSearchLayer* search = window->getSearchLayer();
    search->complete(0, "바다");
    answerJson("30_frn_serach.php", fixture("page_20"));
    search->clickSearch(nullptr, kUp);
    GCSceneTest::deliver();
    expectMoreUnderTwentieth("franchise_search.png", search);
    // The search button's orange right of the input bar, whose white name reads on it.
    engine::Image image;
    // The helper keeps its picture to itself, so the same view is taken again for the checks on
    // the search bar.
    ASSERT_TRUE(shoot("franchise_search.png", image));
    const Vec2 button = search->getSearchButton()->convertToWorldSpace(
        Vec2(search->getSearchButton()->getContentSize().width / 2,
             search->getSearchButton()->getContentSize().height / 2));
    const engine::Color4B orange = franchiselisttest::at(image, button + Vec2(0, 30));
    EXPECT_TRUE(orange.r > 200 && orange.g > 120 && orange.b < 80) << franchiselisttest::rgb(orange);
    // The button's caption is its child with tag 0. The cast fails the test if that child is of
    // another kind.
    auto* name = dynamic_cast<LabelScale9Sprite*>(search->getInputButton()->getChildByTag(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name->getString()), "바다");
    // Reads the caption's contrast against what is drawn behind it, so a name that is set but
    // can't be read fails too.
    EXPECT_GE(testsupport::textContrast(name->getLabel(), TestDriver::writablePath()), 3);
}

}  // namespace
