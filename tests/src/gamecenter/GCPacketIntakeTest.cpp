// The reply side over real HTTP: the intake (stale drop, parse, result), the result codes and their
// popups, the router's rows and the side channels.
#include <algorithm>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "GCRecordingFriends.h"
#include "GCRecordingSocialTabs.h"
#include "GCRecordingTabs.h"
#include "RecordingLoginLayer.h"
#include "adaptor/GameAdaptor.h"
#include "base/util/FileManager.h"
#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseStoreLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "platform/ToastManager.h"
#include "src/franchise/RecordingFranChiseChat.h"
#include "src/franchise/RecordingFranChiseStore.h"
#include "src/gamecenter/GCTestDb.h"
#include "support/GameServerBase.h"
#include "support/TestPaths.h"

namespace {

using gcpackettest::replyLine;

std::string netText(int n) {
    return GCClientTextDb::getInstance()->getNetWorkText(n);
}

// The message of a code's packaged error row; empty without a row.
std::string rowMessage(int code) {
    // Two lookups are needed: the row's errorContent is the number of a text, and that text lives
    // in another table. In the fixture rows below, 905 gives errorContent 5, which gives "row
    // message".
    const GCNetWorkErrorCodeData* row = GCClientTextDb::getInstance()->getNetWorkErrorData(code);
    return row ? netText(row->errorContent) : std::string();
}

// The framework popups of the running scene.
std::vector<GCPopUp*> popups(engine::Node* scene) {
    std::vector<GCPopUp*> found;
    // Looks at direct children only, so a popup nested inside another screen is not counted.
    // Callers index the result and expect the popup that was added later to come later.
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<GCPopUp*>(child)) found.push_back(p);
    return found;
}

// The three ends a reply can have in this suite: handed to the ranking screen, answered with the
// popup of text 1, or handled as result code 3012.
enum class Outcome { Routed, NetworkPopup, Code3012 };

// One row of the intake table. The name becomes the last part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct IntakeCase {
    const char* name;
    LoopbackServer::Reply reply;
    Outcome outcome;
    // When true the request goes to a port that refuses connections, so the row's reply is never
    // served.
    bool refused = false;
};

// Each failing row breaks one stage. Http500 carries a body that would otherwise succeed, so the
// status alone must stop it; the payload rows fail in decoding or parsing; the Result rows fix
// which JSON types count as a code. Text and numbers do, and text without digits such as "abc"
// reads as 0 and is routed; a missing, null, boolean, list or object result ends in the network
// popup.
const IntakeCase kIntake[] = {
    {"Success", {200, replyLine(R"({"result":"0","rank":[1]})")}, Outcome::Routed},
    {"Refused", {200, ""}, Outcome::NetworkPopup, true},
    {"Http500", {500, replyLine(R"({"result":"0"})")}, Outcome::NetworkPopup},
    {"TimeOut", {0, "", true}, Outcome::NetworkPopup},
    {"NoRet", {200, "size=4,data=abcd"}, Outcome::NetworkPopup},
    {"CutPayload", {200, replyLine(R"({"result":"0","a":"bbbbbbbb"})").substr(0, 30)}, Outcome::NetworkPopup},
    {"ForeignSymbol", {200, "ret=0,size=4,data=ab*!"}, Outcome::NetworkPopup},
    {"InvalidJson", {200, replyLine(R"({"result":"0",)")}, Outcome::NetworkPopup},
    {"NotAnObject", {200, replyLine(R"([{"result":"0"}])")}, Outcome::NetworkPopup},
    {"ResultMissing", {200, replyLine(R"({"rank":[]})")}, Outcome::NetworkPopup},
    {"ResultNull", {200, replyLine(R"({"result":null})")}, Outcome::NetworkPopup},
    {"ResultTrue", {200, replyLine(R"({"result":true})")}, Outcome::NetworkPopup},
    {"ResultList", {200, replyLine(R"({"result":[]})")}, Outcome::NetworkPopup},
    {"ResultObject", {200, replyLine(R"({"result":{}})")}, Outcome::NetworkPopup},
    {"ResultTextZero", {200, replyLine(R"({"result":"0"})")}, Outcome::Routed},
    {"ResultText3012", {200, replyLine(R"({"result":"3012"})")}, Outcome::Code3012},
    {"ResultTextAbcIsZero", {200, replyLine(R"({"result":"abc"})")}, Outcome::Routed},
    {"ResultNumberZero", {200, replyLine(R"({"result":0})")}, Outcome::Routed},
    {"ResultNumber3012", {200, replyLine(R"({"result":3012})")}, Outcome::Code3012},
};

class GCPacketIntakeTest : public GCPacketTest, public ::testing::WithParamInterface<IntakeCase> {};

// Sends one real ranking request per row and compares what the screen received, which popups
// appeared and which error code was kept.
TEST_P(GCPacketIntakeTest, EachReplyEndsInTheRouteTheNetworkPopupOrItsCode) {
    const IntakeCase& c = GetParam();
    // The server address has to change before the request is sent.
    if (c.refused)
        gametest::nameGameServer("http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/");
    answerWith("22_rank_week.php", c.reply);
    auto* ranking = shown(RecordingRanking::create());
    GCPacketUtil::getInstance()->requestWeekRank(ranking, 1, 1, 0);
    // Checked before delivery because the later check that the indicator is gone would also pass
    // if it had never been shown.
    ASSERT_TRUE(loadingShown());
    deliver();
    EXPECT_FALSE(loadingShown()) << "the indicator goes with every reply";
    // The expected call is built from the reply itself: the text after "data=" (5 characters) is
    // decoded, parsed and written compactly. For "ret=0,size=4,data=abcd" the data is "abcd"; a
    // body without the marker gives an empty string.
    const size_t at = c.reply.body.find("data=");
    const std::string data = at == std::string::npos ? std::string() : c.reply.body.substr(at + 5);
    Json::Value sent;
    engine::parseJson(gcpackettest::decodeOwn(data), &sent);
    // Exactly one call with this very content counts as routed. The value is only tested for the
    // Routed rows, so it does not matter what a broken payload leaves in it.
    const bool routed =
        SeamLog::getInstance()->count("RankingLayer::setJsonData(" + jsonwire::compact(sent) + ")") == 1;
    const std::vector<GCPopUp*> shownPopups = popups(scene);
    switch (c.outcome) {
        case Outcome::Routed:
            EXPECT_TRUE(routed);
            EXPECT_TRUE(shownPopups.empty());
            break;
        case Outcome::NetworkPopup:
            EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
            // Must be a fatal check, since the next line indexes the first popup.
            ASSERT_EQ(shownPopups.size(), 1u);
            EXPECT_TRUE(gctest::hasLabel(shownPopups[0], netText(1)));
            // The network popup is not a result code: the last error code stays 0 here, while the
            // 3012 rows expect it to be set.
            EXPECT_EQ(GCPacketUtil::getInstance()->getLastErrorCode(), 0);
            break;
        case Outcome::Code3012:
            EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
            EXPECT_EQ(GCPacketUtil::getInstance()->getLastErrorCode(), 3012);
            ASSERT_EQ(shownPopups.size(), 1u);
            // rowMessage gives an empty string when the row is missing, so this makes sure that
            // the label check below compares against a real message.
            ASSERT_FALSE(rowMessage(3012).empty());
            EXPECT_TRUE(gctest::hasLabel(shownPopups[0], rowMessage(3012)));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, GCPacketIntakeTest, ::testing::ValuesIn(kIntake),
                         [](const ::testing::TestParamInfo<IntakeCase>& info) { return info.param.name; });

// Two failures in the same scene, first for a ranking screen and then for the login screen. The
// first popup is left open on purpose, so that the back key stack has a known top to compare with.
TEST_F(GCPacketTest, TheNetworkPopupsButtonEndsTheGameAndOverTheLoginScreenIsOffTheBackKeyStack) {
    // Over another screen the popup stays on the stack.
    answerWith("22_rank_week.php", {500, ""});
    GCPacketUtil::getInstance()->requestWeekRank(shown(RecordingRanking::create()), 1, 1, 0);
    deliver();
    const auto first = popups(scene);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), first[0]);

    answerWith("3_notify.php", {500, ""});
    auto* login = shown(RecordingLoginLayer::create());
    GCPacketUtil::getInstance()->requestNotice(login);
    deliver();
    const auto both = popups(scene);
    ASSERT_EQ(both.size(), 2u);
    // The top is still the first popup although a second one is showing, which is how the test
    // sees that the login screen's popup is not on the stack.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), first[0]);
    // The handler is called directly with the touch-up event, so no touch has to be aimed at the
    // button.
    both[1]->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GCPacketTest, TheBackKeyOnTheNetworkPopupEndsTheGameAsItsButtonDoes) {
    answerWith("22_rank_week.php", {500, ""});
    GCPacketUtil::getInstance()->requestWeekRank(shown(RecordingRanking::create()), 1, 1, 0);
    deliver();
    ASSERT_EQ(popups(scene).size(), 1u);
    engine::TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
    // One step runs before the checks, which expect the popup to be gone as well as the game
    // ended.
    engine::TestDriver::step();
    EXPECT_TRUE(popups(scene).empty());
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

// ----- Stale and overlap -----

TEST_F(GCPacketTest, AReplyToARequestSentBeforeTheLastClearIsDroppedButTheIndicatorGoes) {
    auto* ranking = shown(RecordingRanking::create());
    GCPacketUtil::getInstance()->requestWeekRank(ranking, 1, 1, 0);
    // The clear falls between sending and delivery, which makes the outstanding reply stale.
    HttpClientHelper::getInstance()->clear();
    deliver();
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_TRUE(popups(scene).empty());

    // Sent after the clear, in the same second: delivered.
    GCPacketUtil::getInstance()->requestWeekRank(ranking, 1, 1, 0);
    deliver();
    // One call in total: the second request's. A count of 2 would mean the dropped reply had
    // reached the screen after all.
    EXPECT_EQ(SeamLog::getInstance()->calls().size(), 1u);
}

// Both requests are sent before the single deliver(). The "which" field differs per path, so a
// reply handed to the wrong screen would show up in the logged content.
TEST_F(GCPacketTest, TwoRequestsInFlightAreEachRoutedByTheirOwnTypeAndTarget) {
    auto* ranking = shown(RecordingRanking::create());
    auto* board = shown(RecordingBoard::create());
    answerJson("22_rank_week.php", R"({"result":"0","which":"rank"})");
    answerJson("21_board_list.php", R"({"result":"0","which":"board"})");
    GCPacketUtil::getInstance()->requestWeekRank(ranking, 1, 1, 0);
    GCPacketUtil::getInstance()->requestBoardList(board, 1, 1, 0);
    deliver();
    // The line break before the closing parentheses is inside the raw string and belongs to the
    // expected text. Joining or indenting these lines changes what is compared.
    EXPECT_TRUE(seamCalled(R"(RankingLayer::setJsonData({"result":"0","which":"rank"}
))"));
    EXPECT_TRUE(seamCalled(R"(BoardLayer::setJsonData({"result":"0","which":"board"}
))"));
    // The total rules out extra calls, such as one reply reaching both screens.
    EXPECT_EQ(SeamLog::getInstance()->calls().size(), 2u);
}

TEST_F(GCPacketTest, AScreenClosedWhileItsRequestWasOutGetsNothingButTheAlwaysStepsRun) {
    auto* login = shown(RecordingLoginLayer::create());
    answerJson("3_notify.php", R"({"result":"0","notify":[{"no":"1","title":"t","url":"https://n/1"}]})");
    GCPacketUtil::getInstance()->requestNotice(login);
    // Removed while the request is out. The test keeps no reference of its own, so it must not use
    // login after this line.
    login->removeFromParent();
    deliver();
    EXPECT_FALSE(seamCalled("LoginLayer::checkUserId()"));
    // The notice list is still filled with the reply's one entry, because storing it does not
    // depend on the screen; only the call on the login screen is skipped.
    EXPECT_EQ(GCInfo::getInstance()->getNoticeInfo().size(), 1u);
}

TEST_F(GCPacketTest, AResendButtonResendsItsOwnRequestEvenAfterAClear) {
    // 3106's row: OK resends nothing (type 3), so use a row whose OK button resends: 45 (type 2).
    answerJson("22_rank_week.php", R"({"result":"45","withdrawal_date":"2027-01-02"})");
    auto* ranking = shown(RecordingRanking::create());
    // The first argument is 2 here, unlike the 1 used elsewhere, so that the resent request can be
    // recognised by its rank_type at the end.
    GCPacketUtil::getInstance()->requestWeekRank(ranking, 2, 1, 0);
    deliver();
    auto shownPopups = popups(scene);
    ASSERT_EQ(shownPopups.size(), 1u);
    EXPECT_TRUE(
        gctest::hasLabel(shownPopups[0], "탈퇴한 계정입니다. 2027-01-02 이후 다시 가입할 수 있습니다."));
    // Another request in between, then a clear: the button still sends its own request.
    GCPacketUtil::getInstance()->requestBoardList(shown(RecordingBoard::create()), 1, 1, 0);
    deliver();
    // The popup was made before this clear, but its button sends a new request afterwards, so the
    // reply to that one is not stale.
    HttpClientHelper::getInstance()->clear();
    // The reply is changed to a success before the click; with 45 still in place the resend would
    // only bring up the same error again.
    answerJson("22_rank_week.php", R"({"result":"0"})");
    shownPopups[0]->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    deliver();
    const auto all = seen();
    // Three requests reached the server: the ranking, the board and the resent ranking. The size
    // is asserted first because index 2 is read next.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].path, "/game/22_rank_week.php");
    EXPECT_EQ(all[2].body["rank_type"], Json::Value(2));
    EXPECT_TRUE(seamCalled(R"(RankingLayer::setJsonData({"result":"0"}
))"));
}

// ----- Result codes -----

struct CodeCase {
    const char* name;
    int code;
    int target;  // 0 mini profile, 1 friends manager (global), 2 store, 3 accept, 4 login, 5 ranking
    // The complete expected call log, in order. An empty list means that the reply must cause no
    // recorded call at all.
    std::vector<std::string> calls;
    // Popups the reply adds, not counting the target even when it is a popup itself.
    int popups;
};

// Rows come in pairs where the screen matters: 102 calls the login screen but does nothing on the
// ranking screen, and 3106 reloads the store but not the accept popup. Codes 1 and 777 on the
// accept popup differ in the same way: 777 closes it, 1 leaves it open. 777 stands for a code
// without an action of its own.
const CodeCase kCodes[] = {
    {"MiniProfileClosedBy43", 43, 0, {"GCMiniProfilePopUpJp::close()"}, 1},
    {"NetworkCodeOneClosesNoAccept", 1, 3, {}, 1},
    {"LoginUpdateOn102", 102, 4, {"LoginLayer::needUpdateAppVersion(market://x)"}, 0},
    {"NothingOn102Elsewhere", 102, 5, {}, 0},
    {"FacebookLogoutOn111",
     111,
     1,
     {"FriendsManagerLayerGl::clearReset()", "FriendsManagerLayerGl::facebookLogout()"},
     1},
    {"StoreReloadOn3106", 3106, 2, {"FranChiseStoreLayer::requestStoreInfo()"}, 1},
    {"No3106ReloadElsewhere", 3106, 3, {}, 1},
    {"ToastOn4113", 4113, 5, {}, 0},
    {"OtherCodeClearsTheReset", 777, 1, {"FriendsManagerLayerGl::clearReset()"}, 1},
    {"OtherCodeClosesTheAccept", 777, 3, {"FranChiseAccept::close()"}, 1},
};

class GCPacketCodeTest : public GCPacketTest, public ::testing::WithParamInterface<CodeCase> {};

// Every row sends the same board list request, whatever the target's class, so any difference
// between rows comes from the code and the target alone.
TEST_P(GCPacketCodeTest, EachCodeTakesItsActions) {
    const CodeCase& c = GetParam();
    // Held as a plain node because the targets have different classes.
    engine::Node* target = nullptr;
    switch (c.target) {
        case 0:
            target = RecordingMiniProfileJp::create("b");
            break;
        case 1:
            target = RecordingFriends<FriendsManagerLayerGl>::create();
            break;
        case 2:
            target = RecordingFranChiseStore::create();
            break;
        case 3:
            target = RecordingFranChiseAccept::create();
            break;
        case 4:
            target = RecordingLoginLayer::create();
            break;
        default:
            target = RecordingRanking::create();
            break;
    }
    scene->addChild(target);
    // The body carries the extra fields for every code. Only the 102 row on the login screen
    // expects the app_url back, as the argument of needUpdateAppVersion.
    answerJson("21_board_list.php", R"({"result":")" + std::to_string(c.code) +
                                        R"(","app_url":"market://x","withdrawal_date":"d"})");
    GCPacketUtil::getInstance()->requestBoardList(target, 1, 1, 0);
    deliver();
    // Comparing the whole log also checks order: for 111 the reset is cleared before the Facebook
    // logout.
    EXPECT_EQ(SeamLog::getInstance()->calls(), c.calls);
    // The popups the reply showed; a join-request target is a popup itself.
    std::vector<GCPopUp*> shown = popups(scene);
    // std::remove only moves the kept pointers to the front, so erase must cut off the tail.
    // Nothing is deleted; the list holds plain pointers.
    shown.erase(std::remove(shown.begin(), shown.end(), target), shown.end());
    EXPECT_EQ(shown.size(), static_cast<size_t>(c.popups));
    // The error popups above everything; the network popup (code 1) at the default order.
    for (GCPopUp* p : shown) EXPECT_EQ(p->getLocalZOrder(), c.code == 1 ? 0 : 9999999);
}

INSTANTIATE_TEST_SUITE_P(Codes, GCPacketCodeTest, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Calls createToastError directly, without a request, to see both sources of its text: the row's
// message for 4113, and a general text with the code in brackets for 4999.
TEST_F(GCPacketTest, TheToastOf4113AndOfACodeWithoutARow) {
    GCPacketUtil* p = GCPacketUtil::getInstance();
    p->createToastError(4113);
    EXPECT_EQ(p->getLastErrorCode(), 4113);
    ASSERT_FALSE(rowMessage(4113).empty());
    EXPECT_TRUE(popupShows(rowMessage(4113)));
    p->createToastError(4999);
    EXPECT_TRUE(popupShows("네트워크 오류가 발생했습니다. 잠시 후 다시 시도해 주세요. (4999)"));
}

// The packaged rows' messages are shown as they stand (only 45's takes the withdrawal date), so
// none may carry a placeholder that no caller fills.
TEST_F(GCPacketTest, PackagedErrorRowsCarryOnlyThePlaceholdersTheirCallersFill) {
    // The codes that the tests above take from the packaged tables. A missing row ends the test at
    // once, and the trace names the code in any failure message.
    for (int code : {43, 45, 111, 3012, 3106, 4113}) {
        SCOPED_TRACE(code);
        const GCNetWorkErrorCodeData* row = GCClientTextDb::getInstance()->getNetWorkErrorData(code);
        ASSERT_NE(row, nullptr);
        const std::string text = netText(row->errorContent);
        ASSERT_FALSE(text.empty());
        const size_t first = text.find('%');
        if (code == 45) {
            ASSERT_NE(first, std::string::npos);
            EXPECT_EQ(text.compare(first, 2, "%s"), 0);
            // The search resumes one character after the first percent sign, so a second one
            // anywhere later in the text fails, whatever letter follows it.
            EXPECT_EQ(text.find('%', first + 1), std::string::npos);
        } else {
            EXPECT_EQ(first, std::string::npos) << text;
        }
    }
}

// ----- Error popups over rows of a fixture table -----

// Rows of every shape: both captions without a message (901), a cancel caption alone (902), both
// captions (905: OK removes the target, cancel of an unknown type only closes), an OK caption alone
// (906: ends the game), the franchise repair of 3012 on 3012 and 3013, and a message with two "%s"
// for the one withdrawal date (45). 903 has no row.
const std::string kErrorRowsSql = std::string(gctest::kClientTextTables) + R"(
INSERT INTO gameCenterText VALUES (3, 'plain ok'), (4, 'plain close');
INSERT INTO netWorkErrorText VALUES (1, 'no server'), (2, 'code %d'), (3, 'row ok'), (4, 'row cancel'),
  (5, 'row message'), (6, '%s until %s');
INSERT INTO netWorkErrorCode VALUES (1, 0, 901, 3, 4, 1, 1), (2, 5, 902, 0, 4, 1, 1), (3, 5, 905, 3, 4, 3, 9),
  (4, 5, 906, 3, 0, 1, 0), (5, 5, 3012, 3, 0, 4, 0), (6, 5, 3013, 3, 0, 4, 0), (7, 6, 45, 3, 0, 0, 0);
)";

// Runs the same request path against a small text database written for the test, so that button
// types and captions are known exactly.
class GCPacketErrorRowsTest : public GCPacketTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the steps below then replace the text tables it left in
        // place.
        GCPacketTest::SetUp();
        const std::string rows = FileManager::getInstance()->getWritablePath() + "errorrows/";
        gctest::writeDb(rows + "GameCenterDb", kErrorRowsSql);
        // The folder with the written database is searched before the packaged resources, so its
        // GameCenterDb wins while other files are still found in the second path.
        engine::FileUtils::getInstance()->setSearchPaths({rows, std::string(GAME_RES_DIR) + "/"});
        // Drops the instance that may already have read the packaged tables; the next
        // getInstance() then reads the new ones.
        GCClientTextDb::destroyInstance();
        // Proves that the switch took effect. A fatal failure in SetUp keeps the test body from
        // running against the wrong rows.
        ASSERT_EQ(netText(2), "code %d");
    }
    // The one popup that a reply of this code to a ranking screen's request shows.
    GCPopUp* answerCode(int code, engine::Node* target) {
        answerJson("22_rank_week.php",
                   R"({"result":")" + std::to_string(code) + R"(","withdrawal_date":"d"})");
        GCPacketUtil::getInstance()->requestWeekRank(target, 1, 1, 0);
        deliver();
        const auto shownPopups = popups(scene);
        // A fatal assertion cannot be used in a function that returns a value, so the count is a
        // soft check and null is returned for an empty list. Callers assert on the pointer.
        EXPECT_EQ(shownPopups.size(), 1u);
        return shownPopups.empty() ? nullptr : shownPopups[0];
    }
};

// What a row should look like on screen: the captions that must be found and those that must not.
struct ShapeCase {
    const char* name;
    int code;
    const char* message;
    std::vector<std::string> captions;
    std::vector<std::string> absent;
};

class GCPacketErrorShapeTest : public GCPacketErrorRowsTest,
                               public ::testing::WithParamInterface<ShapeCase> {};

// Builds the popup directly from the code, with no request and no asking screen, because only its
// look is tested here.
TEST_P(GCPacketErrorShapeTest, TheRowGivesTheMessageAndButtons) {
    const ShapeCase& c = GetParam();
    GCPopUp* popup = GCPacketUtil::getInstance()->createPopUpError(c.code);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getLocalZOrder(), 9999999);
    EXPECT_EQ(GCPacketUtil::getInstance()->getLastErrorCode(), c.code);
    EXPECT_TRUE(gctest::hasLabel(popup, c.message)) << c.message;
    for (const std::string& caption : c.captions) EXPECT_TRUE(gctest::hasLabel(popup, caption)) << caption;
    for (const std::string& caption : c.absent) EXPECT_FALSE(gctest::hasLabel(popup, caption)) << caption;
    // The default button only closes: the rows' end-the-game buttons are not used.
    if (c.captions == std::vector<std::string>{"plain ok"}) {
        // Reached for 901, 902 and 903. The rows of 901 and 902 have button type 1, which ends the
        // game for 906, so the check shows that the default button ignores the row's type.
        popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    }
}

// Traced through the fixture: 901 has message number 0, so text 2, "code %d", is used and gives
// "code 901". 902 has message 5 but no OK caption, so "row message" appears with the default
// button, and its cancel caption is not shown.
INSTANTIATE_TEST_SUITE_P(
    Rows, GCPacketErrorShapeTest,
    ::testing::Values(ShapeCase{"BothCaptions", 905, "row message", {"row ok", "row cancel"}, {"plain ok"}},
                      ShapeCase{"OkCaptionAlone", 906, "row message", {"row ok"}, {"row cancel", "plain ok"}},
                      ShapeCase{"CancelCaptionAloneGivesTheDefaultButton",
                                902,
                                "row message",
                                {"plain ok"},
                                {"row cancel", "row ok"}},
                      ShapeCase{"BothCaptionsWithoutAMessageGiveTheCodedText",
                                901,
                                "code 901",
                                {"plain ok"},
                                {"row ok", "row cancel"}},
                      ShapeCase{"ACodeWithoutARow", 903, "code 903", {"plain ok"}, {"row ok"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST_F(GCPacketErrorRowsTest, ButtonTypeThreeRemovesTheScreenThatAskedAndAnUnknownTypeOnlyCloses) {
    auto* ranking = shown(RecordingRanking::create());
    // Keeps the screen alive after the popup's button has removed it from the scene, so that its
    // parent can still be read. The release at the end balances this.
    ranking->retain();
    GCPopUp* first = answerCode(905, ranking);
    ASSERT_NE(first, nullptr);
    first->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    // The first popup has to be gone before the same code is answered again, since answerCode
    // expects exactly one.
    engine::TestDriver::step();
    EXPECT_EQ(ranking->getParent(), scene) << "the cancel button of type 9 only closes";
    EXPECT_TRUE(popups(scene).empty());

    GCPopUp* second = answerCode(905, ranking);
    ASSERT_NE(second, nullptr);
    second->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    // The OK button of 905 has type 3, so the screen that asked has left the scene while the game
    // goes on.
    EXPECT_EQ(ranking->getParent(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    ranking->release();
}

// Both rows have button type 4 and the same caption and message; only the code differs, so the
// code must decide whether the franchise id is cleared.
TEST_F(GCPacketErrorRowsTest, ButtonTypeFourLeavesTheFranchiseOnlyAfter3012) {
    struct Case {
        int code;
        // Any non-empty text means that the id must stay as it was; an empty one means that it
        // must be cleared. The word itself is never compared.
        const char* franchiseAfter;
    };
    for (const Case& c : {Case{3013, "joined"}, Case{3012, ""}}) {
        // Repeated in each round so that both start with a joined user, which the assertion below
        // confirms.
        GameAdaptor::SetFranchiseMap(true);
        const std::string joined = PlayerUser::getInstance()->getFranchiseId();
        ASSERT_FALSE(joined.empty());
        GCPopUp* popup = answerCode(c.code, shown(RecordingRanking::create()));
        ASSERT_NE(popup, nullptr);
        // A later error does not change what this popup's button reads.
        GCPacketUtil::getInstance()->createToastError(4113);
        popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        // For 3013 the id equals the one read before the click; for 3012 it is empty, even though
        // the toast in between was for 4113.
        EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), c.franchiseAfter[0] ? joined : "") << c.code;
        // Takes away this round's screen and anything left of its popup, so that the next round
        // counts from an empty scene.
        scene->removeAllChildren();
    }
}

TEST_F(GCPacketErrorRowsTest, ButtonTypeOneEndsTheGame) {
    GCPopUp* popup = answerCode(906, shown(RecordingRanking::create()));
    ASSERT_NE(popup, nullptr);
    // Showing the popup must not end the game by itself; only the click that follows may.
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GCPacketErrorRowsTest, AMessageOfTwoTextsForOneParameterIsShownAsItStandsWithOneLogLine) {
    GCPopUp* popup = answerCode(45, shown(RecordingRanking::create()));
    ASSERT_NE(popup, nullptr);
    // The row of 45 points to text 6, which has two placeholders, while the reply supplies one
    // date. The message appears unfilled, not with one half replaced.
    EXPECT_TRUE(gctest::hasLabel(popup, "%s until %s"));
    size_t lines = 0;
    for (const std::string& line : engine::Journal::instance().lines("log"))
        lines += line.find("format does not match its arguments : %s until %s") != std::string::npos;
    // Each matching journal line adds 1 to the sum, so this expects the mismatch to be reported
    // once, not repeated.
    EXPECT_EQ(lines, 1u);
}

}  // namespace
