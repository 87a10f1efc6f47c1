// Texts and replies across the franchise screens: downloaded formats that do not match their
// arguments, names and mentions holding conversions, windows closed while their request is out,
// and a profile whose first request fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMapLayer.h"
#include "franchise/FranChiseSignConditionPopUp.h"
#include "franchise/FranChiseStoreLayer.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

namespace {

using engine::TestDriver;
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;
// Each conversion would read an argument that was not passed, and %n would even write through one.
// The string needs no JSON escaping, so it can be pasted into the replies below as it is.
const char kHostile[] = "%s%n%x";

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Texts are changed in the database file itself, so the screens read them the usual way through
// GCTextDb. Replies go in either through answerJson or, for the info tab, directly as parsed JSON.
class FranChiseRepliesTest : public GCPacketTest {
protected:
    // Replaces downloaded texts in the working copy and reloads them.
    void setTexts(const std::vector<std::pair<int, std::string>>& texts) {
        // Returns void because the fatal assertions require it. A failed one leaves just this
        // helper, and the calling test goes on.
        const std::string path = FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        for (const auto& t : texts) {
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(
                sqlite3_prepare_v2(db, "UPDATE gameCenterText SET text = ? WHERE no = ?", -1, &st, nullptr),
                SQLITE_OK);
            sqlite3_bind_text(st, 1, t.second.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, t.first);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
            // An UPDATE that matches no row also ends in SQLITE_DONE. The change count tells the
            // two apart, so a text number missing from the table is reported here.
            EXPECT_EQ(sqlite3_changes(db), 1) << t.first;
        }
        sqlite3_close(db);
        // The instance is dropped after the database is closed, and the next text() call creates a
        // new one that reads the edited rows. The loop below reads each text back to prove it.
        GCTextDb::destroyInstance();
        for (const auto& t : texts) ASSERT_EQ(text(t.first), t.second);
    }
    // Counts matching lines over the whole journal, so callers take a count first and compare with
    // it plus the number they expect.
    static size_t mismatches() {
        size_t n = 0;
        for (const std::string& l : engine::Journal::instance().lines("log"))
            n += l.find("format does not match") != std::string::npos;
        return n;
    }
    FranChiseInfoLayer* infoTab(const std::string& reply) {
        FranChiseInfoLayer* tab = FranChiseInfoLayer::create();
        EXPECT_NE(tab, nullptr);
        scene->addChild(tab);
        tab->setJsonData(gcpackettest::parse(reply));
        return tab;
    }
    // Looks at direct children only and returns the first button with that caption, or nullptr if
    // the row has none.
    static engine::extension::ControlButton* button(engine::Node* row, const std::string& label) {
        for (engine::Node* child : row->getChildren())
            if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child))
                if (GCCommonUtil::getControlButtonLabelName(b) == label) return b;
        return nullptr;
    }
};

TEST_F(FranChiseRepliesTest, AFormatThatDoesNotMatchIsShownAsItStandsWithOneLogLine) {
    // Both formats are wrong in different ways. Text 193 asks for two strings where the caption
    // has a level to show, and text 224 asks for a number where a nickname is passed.
    setTexts({{193, "Lv.%s %s"}, {224, "%d 님을 추방할까요?"}});
    const size_t before = mismatches();
    FranChiseInfoLayer* tab = infoTab(
        R"({"frn_create":"1","level":"3","button_type":"0","user_list":[)"
        R"({"user_id":"a0","nickname":"Boss","member_type":"0"},{"user_id":"a1","nickname":"Ann","member_type":"1","button_type":"1"}]})");
    EXPECT_EQ(tab->getCaptionColumn()->getString(), "Lv.%s %s");
    EXPECT_EQ(mismatches(), before + 1);

    engine::extension::ControlButton* ban = button(tab->getMemberList()->getItemIndex(1), text(221));
    ASSERT_NE(ban, nullptr);
    tab->clickMemberBan(ban, kUp);
    EXPECT_TRUE(gctest::hasLabel(scene, "%d 님을 추방할까요?"));
    // Two in total since the start: one from the caption column and one from the question about
    // the ban. A format logged again on each use or redraw would push the count higher.
    EXPECT_EQ(mismatches(), before + 2);
}

TEST_F(FranChiseRepliesTest, NamesMentionsAndNicknamesAreShownAsSent) {
    const std::string hostile = kHostile;
    FranChiseInfoLayer* tab =
        infoTab(R"({"frn_create":"1","button_type":"0","name":")" + hostile + R"(","mention":")" + hostile +
                R"(","tag":")" + hostile +
                R"(","user_list":[{"user_id":"a0","nickname":"Boss","member_type":"0"},)"
                R"({"user_id":"a1","nickname":")" +
                hostile + R"(","member_type":"1","button_type":"1"}]})");
    EXPECT_EQ(tab->getInfoNameLabel()->getString(), hostile);
    EXPECT_EQ(tab->getInfoMentionLabel()->getString(), hostile);
    // The column holds several values, so the tag is searched for within the text, while the name
    // and mention labels must match in full.
    EXPECT_NE(tab->getValueColumn()->getString().find(hostile), std::string::npos);
    engine::Node* row = tab->getMemberList()->getItemIndex(1);
    EXPECT_TRUE(gctest::hasLabel(row, hostile));
    tab->clickMemberBan(button(row, text(221)), kUp);
    EXPECT_TRUE(gctest::hasLabel(scene, fmtChecked(text(224), hostile)));
    // Guards the line above. If the formatter gave back the raw text 224, both sides there would
    // still agree, so this makes sure that the nickname really is in the result.
    EXPECT_NE(fmtChecked(text(224), hostile).find(hostile), std::string::npos);

    // The profile popup of another franchise too.
    answerJson("30_frn_info_win.php", R"({"result":"0","name":")" + hostile + R"(","mention":")" + hostile +
                                          R"(","user_list":[{"user_id":"p","nickname":")" + hostile +
                                          R"("}]})");
    FranChiseProfileInfo* p = FranChiseProfileInfo::create("F1", {});
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    GCSceneTest::deliver();
    EXPECT_EQ(p->getNameLabel()->getString(), hostile);
    EXPECT_EQ(p->getMentionLabel()->getString(), hostile);
    EXPECT_TRUE(gctest::hasLabel(p->getMemberList()->getItemIndex(0), hostile));
}

TEST_F(FranChiseRepliesTest, ALevelTextWithoutANumberOffersLevelZero) {
    // The replacement text has no digits, so the number read from it is 0. Item 1 then shows "Lv
    // 0", while item 2 keeps the unchanged text 554.
    setTexts({{553, "다섯"}});
    std::vector<int> chosen;
    FranChiseSignConditionPopUp* levels =
        FranChiseSignConditionPopUp::create([&](int v) { chosen.push_back(v); });
    ASSERT_NE(levels, nullptr);
    scene->addChild(levels);
    GCScrollView* list = testsupport::findNode<GCScrollView>(levels);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(gctest::hasLabel(list->getItemIndex(1), "Lv 0"));
    EXPECT_TRUE(gctest::hasLabel(list->getItemIndex(2), "Lv " + text(554)));
    engine::Node* item = testsupport::findNode<engine::MenuItemImage>(list->getItemIndex(1));
    ASSERT_NE(item, nullptr);
    levels->clickSelect(item);
    // The callback must run exactly once, and with the same 0 that the row shows.
    EXPECT_EQ(chosen, std::vector<int>{0});
}

// Each window closed by the back key before its reply came; the reply would have changed it.
TEST_F(FranChiseRepliesTest, AWindowClosedWhileItsRequestIsOutGetsNoReply) {
    // Each case pairs a window with its script, a reply that would visibly alter it, and a test
    // for that alteration. The map case searches the running scene, because its change would be a
    // new layer and not something inside the window.
    const struct {
        const char* name;
        const char* script;
        const char* reply;
        std::function<engine::Node*()> open;
        std::function<bool(engine::Node*)> changed;
    } cases[] = {
        {"map", "31_quest_info.php", R"({"result":"0","main_no":"4","run_flag":"1"})",
         [] { return static_cast<engine::Node*>(FranChiseMapLayer::create()); },
         [](engine::Node*) {
             return testsupport::findNode<FranChiseStoreLayer>(
                        engine::Director::getInstance()->getRunningScene()) != nullptr;
         }},
        {"profile", "30_frn_info_win.php", R"({"result":"0","name":"Late","user_list":[{"user_id":"x"}]})",
         [] { return static_cast<engine::Node*>(FranChiseProfileInfo::create("F2", {})); },
         [](engine::Node* n) {
             auto* p = static_cast<FranChiseProfileInfo*>(n);
             return p->getNameLabel()->getString() == "Late" || p->getMemberList()->getItemSize() > 0;
         }},
        {"hand-over", "30_frn_member_list.php", R"({"result":"0","user_list":[{"user_id":"m"}]})",
         [] { return static_cast<engine::Node*>(FranChiseChangeMasterPopUp::create({})); },
         [](engine::Node* n) {
             return static_cast<FranChiseChangeMasterPopUp*>(n)->getMemberList()->getItemSize() > 0;
         }},
    };
    for (const auto& c : cases) {
        SeamLog::getInstance()->clear();
        answerJson(c.script, c.reply);
        engine::Node* w = c.open();
        ASSERT_NE(w, nullptr) << c.name;
        // The back key takes the window out of the scene, which could destroy it. The extra
        // reference keeps it readable for the checks after the late reply, and the release at the
        // end of the round gives it back.
        w->retain();
        scene->addChild(w);
        TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
        // The window has to be gone before deliver runs. The step lets the close take effect, so
        // the reply arrives at a window that is already detached.
        TestDriver::step();
        EXPECT_EQ(w->getParent(), nullptr) << c.name;
        GCSceneTest::deliver();
        // Without this, a window that had sent no request would pass the next check for the wrong
        // reason.
        EXPECT_FALSE(sent(c.script).empty()) << c.name << ": the request went out";
        EXPECT_FALSE(c.changed(w)) << c.name;
        // A closed window must also take itself off the back key list, or the next press would be
        // sent to something no longer on screen.
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u) << c.name;
        w->release();
    }
}

TEST_F(FranChiseRepliesTest, AProfileWhoseFirstRequestFailsKeepsItsJoinButtonHidden) {
    answerJson("30_frn_info_win.php", R"({"result":"1"})");
    bool closed = false;
    FranChiseProfileInfo* p = FranChiseProfileInfo::create("F3", [&] { closed = true; });
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    GCSceneTest::deliver();
    EXPECT_FALSE(p->getSignButton()->isVisible());
    // The failure's own popup goes; the profile's close button still works.
    for (GCPopUp* other = testsupport::findNode<GCPopUp>(scene); other && other != p;
         other = testsupport::findNode<GCPopUp>(scene)) {
        // The step after close lets the popup leave the scene, so the next search finds a
        // different one. The loop ends once the search returns the profile itself, which is a
        // GCPopUp too.
        other->close();
        TestDriver::step();
    }
    p->clickClose(nullptr, kUp);
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseProfileInfo>(scene), nullptr);
    EXPECT_FALSE(closed) << "join way 0: the opener's callback is not run";
}

}  // namespace
