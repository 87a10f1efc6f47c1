// The language choice: the rows of t_language in show order, the current language closing without a
// question, No keeping the list, and the change told to the game server: stored with every data file
// outdated and the login scene on success, nothing changed on a failure, applied after a late reply.
#include <gtest/gtest.h>

#include "EditionPopupFixture.h"
#include "db/InterfaceRecords.h"
#include "engine/UserDefault.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LanguageSelectPopupLayerGl.h"
#include "src/gamecenter/GCTestDb.h"

using engine::TestDriver;

namespace {

// Follows a language change from the tap on a row through the Yes/No question to the server's
// answer. SetUp() stores English and non-zero data versions, so a test can tell kept values from
// reset ones. choose() taps a row by its label, and changeToKorean() adds the check of the
// question and the Yes. The reply has to be scripted before Yes is pressed, and pump() then
// delivers it. The outcome is read from ConfigManager and UserDefault, which outlive the window.
const char* const kScript = "214_language.php";

class LanguageSelectTest : public EditionPopupFixture {
protected:
    void SetUp() override {
        EditionPopupFixture::SetUp();
        // Two downloaded data files with their versions, and the download key.
        gctest::writeDb(FileManager::getInstance()->getWritablePath() + "files/downLoadDb/DataVersionDb",
                        "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version "
                        "INTEGER, url TEXT, versionKey TEXT, folder TEXT);"
                        "INSERT INTO dataVersionDb VALUES (1, 'data', 10, 7, 'http://h/d.zip', 'ver_data', "
                        "'gm/code_fix/data_db/');"
                        "INSERT INTO dataVersionDb VALUES (2, 'text', 5, 4, 'http://h/t.zip', 'ver_text', "
                        "'gm/code_fix/text/');");
        // The keys are the versionKey values of the two rows above, and 7 and 4 repeat their
        // version column, so table and store agree at the start.
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("ver_data", 7);
        store->setIntegerForKey("ver_text", 4);
        store->setIntegerForKey("downLoadKey", 5);
        // Makes English the current language, which is why choosing it asks nothing and choosing
        // Korean or Japanese does.
        store->setStringForKey("gm_conf_lang_code", "en");
    }

    LanguageSelectPopupLayerGl* open() { return show(LanguageSelectPopupLayerGl::create()); }
    // The button is the first child of the list item's widget. An index without an item, or a
    // child of another type, gives null.
    static engine::MenuItem* row(LanguageSelectPopupLayerGl* window, int index) {
        engine::ui::Widget* item = window->getListView()->getItem(index);
        return item ? dynamic_cast<engine::MenuItem*>(item->getChildren().at(0)) : nullptr;
    }
    // The fallback text matches no language, so a button without a label is passed over by
    // choose() and readable in a failed comparison.
    static std::string nameOf(engine::MenuItem* button) {
        auto* label = dynamic_cast<engine::Label*>(named(button, "name"));
        return label ? label->getString() : "<no name>";
    }
    // Taps the row of that language name as the player does.
    static void choose(LanguageSelectPopupLayerGl* window, const std::string& name) {
        for (int i = 0; i < static_cast<int>(window->getListView()->getItems().size()); ++i)
            if (nameOf(row(window, i)) == name) {
                // A real touch at the row's centre, so the row has to be visible and reachable,
                // not just present in the list.
                TestDriver::tap(centreOf(row(window, i)));
                TestDriver::step();
                // Returns at once, since the tap may already be closing the window whose list the
                // loop reads.
                return;
            }
        ADD_FAILURE() << "no row " << name;
    }
    // Null when no question shows. The language window is not found by this search: one test
    // expects null while that window is still on the scene.
    static BasePopupLayer* confirmation() { return inScene<BasePopupLayer>(); }
    // The confirmation of row 7016 shows.
    static void expectConfirmation() {
        BasePopupLayer* box = confirmation();
        // ASSERT leaves just this helper, not the calling test, so callers that go on to press a
        // button check confirmation() again.
        ASSERT_NE(box, nullptr);
        // The expected texts come from the table row, so a change of wording in the data does not
        // break the tests.
        PopupData* row = DataDB::getInstance()->getPopupData(7016);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(box->getTitleLabel()->getString(), row->getTitle());
        EXPECT_EQ(box->getMsgLabel()->getString(), row->getMsg());
        EXPECT_NE(named(box, "popup_btn_yes"), nullptr);
        EXPECT_NE(named(box, "popup_btn_no"), nullptr);
    }
    // Compares with the numbers stored by SetUp(); a reset would leave 0 in their place.
    static void expectVersionsKept() {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        EXPECT_EQ(store->getIntegerForKey("ver_data"), 7);
        EXPECT_EQ(store->getIntegerForKey("ver_text"), 4);
        EXPECT_EQ(store->getIntegerForKey("downLoadKey"), 5);
    }
    // Chooses Korean and answers Yes.
    void changeToKorean(LanguageSelectPopupLayerGl* window) {
        choose(window, "한국어");
        expectConfirmation();
        ASSERT_NE(confirmation(), nullptr);
        press(confirmation(), "popup_btn_yes");
    }
};

TEST_F(LanguageSelectTest, TheRowsFollowTheShowOrder) {
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTitleLabel()->getString(), DownDic::getInstance()->get("language_change"));
    engine::ui::ListView* list = window->getListView();
    ASSERT_EQ(list->getItems().size(), 4u);
    // Number 4 stands before 3, so a list sorted by number would fail here.
    const struct {
        int no;
        const char* name;
    } expected[] = {{1, "한국어"}, {2, "English"}, {4, "中文"}, {3, "日本語"}};
    // Starts above any screen position so that the first row passes; y grows upwards, so each
    // later row must be lower.
    float above = 1e9f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* button = row(window, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), expected[i].no);
        EXPECT_EQ(nameOf(button), expected[i].name);
        const float y = centreOf(button).y;
        EXPECT_LT(y, above) << "from the top down";
        above = y;
    }
    const engine::Rect t = window->getTableRect();
    const float width = list->getContentSize().width;
    EXPECT_EQ(width, row(window, 0)->getContentSize().width);
    EXPECT_EQ(list->getContentSize().height, 702);
    // The list is placed by its left edge, so half its width is taken off the table's middle to
    // centre it.
    EXPECT_EQ(list->getPosition(), engine::Vec2(t.getMidX() - width / 2, t.origin.y + 41));
}

TEST_F(LanguageSelectTest, AnEmptyTableGivesAListThatCanOnlyBeClosed) {
    // The rows are deleted before the window is created, so its list is built from an empty table.
    addDataRows("DELETE FROM t_language;");
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getListView()->getItems().empty());
    press(window, "btn_close");
    settle();
    EXPECT_FALSE(onScene(window));
}

TEST_F(LanguageSelectTest, TheCurrentLanguageClosesWithoutAQuestion) {
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    choose(window, "English");
    settle();
    EXPECT_FALSE(onScene(window));
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(confirmation(), nullptr) << "no question";
    EXPECT_TRUE(server->received().empty());
}

TEST_F(LanguageSelectTest, NoKeepsTheListAndAnotherChoiceAsksAgain) {
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    choose(window, "한국어");
    settle();
    expectConfirmation();
    ASSERT_NE(confirmation(), nullptr);
    // The code is recorded on the tap, before the question is answered, and No does not have to
    // clear it.
    EXPECT_EQ(window->getChosenCode(), "ko");
    press(confirmation(), "popup_btn_no");
    settle();
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(onScene(window));
    EXPECT_EQ(window->getListView()->getItems().size(), 4u);
    choose(window, "日本語");
    settle();
    expectConfirmation();
    EXPECT_EQ(window->getChosenCode(), "ja") << "the later choice replaces the code";
    EXPECT_TRUE(server->received().empty());
    expectVersionsKept();
}

TEST_F(LanguageSelectTest, ASuccessStoresTheCodeOutdatesTheDataAndGoesToLogin) {
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    answerScripts({{kScript, result("0")}});
    changeToKorean(window);
    pump();
    const std::vector<Json::Value> sent = bodies(kScript);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["lang_code"].asString(), "ko");
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    EXPECT_EQ(ConfigManager::getInstance()->getLanguageCode(), "ko");
    // The default of -1 separates a stored 0 from a missing key: the versions must be written as
    // 0, not removed.
    EXPECT_EQ(store->getIntegerForKey("ver_data", -1), 0);
    EXPECT_EQ(store->getIntegerForKey("ver_text", -1), 0);
    EXPECT_EQ(store->getIntegerForKey("downLoadKey", -1), 0);
    EXPECT_TRUE(wentToLogin());
}

TEST_F(LanguageSelectTest, AFailureKeepsTheLanguageAndTheData) {
    // Code "9" is reported with popup row 9, a reply without a result with row 1.
    for (const char* code : {"9", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no result");
        TestDriver::clearJournal();
        LanguageSelectPopupLayerGl* window = open();
        ASSERT_NE(window, nullptr);
        answerScripts({{kScript, result(code)}});
        changeToKorean(window);
        pump();
        settle();
        EXPECT_EQ(popupsShown(code ? 9 : 1), 1);
        EXPECT_TRUE(onScene(window));
        EXPECT_EQ(ConfigManager::getInstance()->getLanguageCode(), "en");
        expectVersionsKept();
        EXPECT_FALSE(wentToLogin());
        // A failure leaves the window open, so it and any remaining box are removed by hand;
        // otherwise the next round's confirmation() could find an old box.
        window->removeFromParent();
        while (BasePopupLayer* box = confirmation()) box->removeFromParent();
    }
}

TEST_F(LanguageSelectTest, AnAcceptedChangeStillAppliesAfterTheWindowClosed) {
    LanguageSelectPopupLayerGl* window = open();
    ASSERT_NE(window, nullptr);
    answerScripts({{kScript, result("0")}});
    // The server holds its answer back, which opens the gap in which the window can be closed
    // while the request is still under way.
    server->hold();
    changeToKorean(window);
    settle();
    backKey(window);
    settle();
    EXPECT_FALSE(onScene(window));
    // Released after the window has been seen to be gone, so the code, the versions and the scene
    // change below cannot depend on it still being there.
    server->release();
    pump();
    EXPECT_EQ(ConfigManager::getInstance()->getLanguageCode(), "ko");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("ver_data", -1), 0);
    EXPECT_TRUE(wentToLogin());
}

}  // namespace
