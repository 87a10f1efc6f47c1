// The framework text databases as packaged: every text the framework names exists and is not
// empty, formats take exactly their callers' arguments, error rows name existing texts, and the
// lottery prizes name rewards that exist.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "src/support/ReadOnlyDb.h"
#include "support/TestPaths.h"

namespace {

using textfmt::ArgKind;

const std::string kClientFile = GAME_RES_DIR + "/GameCenterDb";
const std::string kDownFile = GAME_RES_DIR + "/download/files/gc/db/GCDownDb";
const std::string kVersionFile = GAME_RES_DIR + "/download/files/downLoadDb/DataVersionDb";
const std::string kDataFile = GAME_RES_DIR + "/download/files/gm/code_fix/data_db/data_db.sqlite";

using Db = testsupport::ReadOnlyDb;

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Texts used as formats, with the arguments their callers pass; every other text takes none.
const std::map<int, std::vector<ArgKind>>& downloadedFormats() {
    static const std::map<int, std::vector<ArgKind>> formats = {
        {68, {ArgKind::Int}},
        {69, {ArgKind::String}},
        {70, {ArgKind::String}},
        {71, {ArgKind::String}},
        {72, {ArgKind::String}},
        {73, {ArgKind::String}},
        {74, {ArgKind::String}},
        {77, {ArgKind::String}},
        {81, {ArgKind::String}},
        {88, {ArgKind::String}},
        {104, {ArgKind::Int}},
        {106, {ArgKind::Int}},
        // The board and ranking tabs: the rank, and the 64-bit score.
        {138, {ArgKind::Int}},
        {139, {ArgKind::Long}},
        {140, {ArgKind::Long}},
        {141, {ArgKind::Long}},
        {142, {ArgKind::Long}},
        {143, {ArgKind::Long}},
        {161, {ArgKind::Int}},
        {169, {ArgKind::String}},
        // The franchise screens: the list rows' member count, a level caption, the ban question, the
        // map shop's counters and a quest card's opening level.
        {189, {ArgKind::String, ArgKind::String}},
        {193, {ArgKind::String}},
        {224, {ArgKind::String}},
        {235, {ArgKind::Int}},
        {236, {ArgKind::Int}},
        {243, {ArgKind::Int}},
        {244, {ArgKind::Int, ArgKind::Int}},
        {245, {ArgKind::Int, ArgKind::Int}},
        {246, {ArgKind::Int, ArgKind::Int}},
        {247, {ArgKind::Int, ArgKind::Int}},
        {248, {ArgKind::Int}},
        {257, {ArgKind::String}},
        {276, {ArgKind::Int}},
        {282, {ArgKind::Int}},
        {285, {ArgKind::Int}},
        {303, {ArgKind::String}},
        {511, {ArgKind::Int}},
        {512, {ArgKind::Int}},
        {513, {ArgKind::Int}},
        {514, {ArgKind::Int}},
        {515, {ArgKind::Int}},
        {516, {ArgKind::Int}},
        {504, {ArgKind::Int}},
        // The delivery store's completion count and goal.
        {507, {ArgKind::Int, ArgKind::Int}},
        // The lottery's free-pick countdown and its ruby pick question.
        {289, {ArgKind::String}},
        {522, {ArgKind::Int}},
        {531, {ArgKind::Int}},
        {532, {ArgKind::Int}},
        {538, {ArgKind::Int}},
        {543, {ArgKind::Int}},
        // The franchise store's time until the next orders.
        {552, {ArgKind::String}},
        {707, {ArgKind::Int}},
    };
    return formats;
}

TEST(GCContentIntegrity, ClientTextsAndErrorRows) {
    Db db(kClientFile);
    ASSERT_NE(db.handle, nullptr) << kClientFile;
    const auto texts = db.texts("gameCenterText");
    std::vector<int> used = range(1, 19);
    used.push_back(35);
    used.push_back(548);
    for (int no : used) {
        ASSERT_TRUE(texts.count(no)) << "client text " << no;
        EXPECT_FALSE(texts.at(no).empty()) << "client text " << no;
        EXPECT_TRUE(textfmt::formatMatches(texts.at(no).c_str(), {})) << "client text " << no;
    }
    const auto net = db.texts("netWorkErrorText");
    for (int no : range(1, 6)) {
        ASSERT_TRUE(net.count(no)) << "network text " << no;
        EXPECT_FALSE(net.at(no).empty()) << "network text " << no;
    }
    // Error rows from 1 without gaps; every text they name exists; the result codes the framework
    // handles each have a row.
    std::set<int> codes;
    int expectedNo = 1;
    for (auto& r : db.rows("SELECT no, errorContent, errorCode, errorOkButtonMsg, errorCancelButtonMsg "
                           "FROM netWorkErrorCode ORDER BY no")) {
        EXPECT_EQ(std::stoi(r[0]), expectedNo++);
        codes.insert(std::stoi(r[2]));
        for (int column : {1, 3, 4}) {
            const int text = std::stoi(r[column]);
            if (text < 1) continue;
            EXPECT_TRUE(net.count(text) && !net.at(text).empty()) << "row " << r[0] << " text " << text;
        }
    }
    for (int code : {43, 45, 111, 3012, 3106, 4113}) EXPECT_TRUE(codes.count(code)) << code;
    // Terms of both panels.
    std::set<std::string> types;
    for (auto& r : db.rows("SELECT type, text FROM terms")) {
        types.insert(r[0]);
        EXPECT_FALSE(r[1].empty());
    }
    EXPECT_TRUE(types.count("1") && types.count("2"));
}

TEST(GCContentIntegrity, DownloadedTextsAndFormats) {
    Db db(kDownFile);
    ASSERT_NE(db.handle, nullptr) << kDownFile;
    const auto texts = db.texts("gameCenterText");
    std::vector<int> used = {4,   20,  32,  40,  42,  81,  88,  151, 161, 186, 187, 188, 192, 194,
                             195, 196, 197, 284, 285, 298, 540, 544, 600, 626, 627, 628, 639};
    for (int no : range(69, 73)) used.push_back(no);
    for (int no : range(243, 248)) used.push_back(no);
    for (int no : range(511, 516)) used.push_back(no);
    // The update and consent questions, the bonus cards and the pickers.
    for (int no : range(48, 53)) used.push_back(no);
    for (int no : range(114, 121)) used.push_back(no);
    for (int no : range(125, 132)) used.push_back(no);
    for (int no : range(144, 149)) used.push_back(no);
    for (int no : range(162, 165)) used.push_back(no);
    for (int no : range(272, 279)) used.push_back(no);
    for (int no : {112, 282, 290, 299, 547, 570, 700}) used.push_back(no);
    // The block lists, talk, group note, comments, account questions and sign-up lists.
    for (int no : {33,  86,  87,  89,  92,  94,  95,  96,  97,  98,  99,  101, 102, 103,
                   104, 105, 166, 167, 168, 169, 170, 171, 172, 256, 258, 259, 260, 261,
                   262, 281, 293, 294, 295, 296, 297, 549, 551, 559, 560, 561, 716, 717})
        used.push_back(no);
    // The mini-profile.
    for (int no : range(61, 68)) used.push_back(no);
    for (int no : {58, 74, 75, 78, 79, 80, 257, 294, 295, 296, 297, 302, 303, 550, 569}) used.push_back(no);
    // Today's recommended friends, the friend-added notice and the followers list.
    for (int no : {57, 59, 76, 77, 271}) used.push_back(no);
    // The franchise chat, its join-request popup, the delivery history's second title line and the
    // caption of a member's delivery count.
    for (int no : {33, 88, 89, 187, 249, 251, 252, 253, 254, 255, 263, 264, 527}) used.push_back(no);
    // The gift lottery.
    for (int no : range(173, 182)) used.push_back(no);
    for (int no : {3, 265, 266, 286, 288, 289, 522}) used.push_back(no);
    // The player-info window, its profile tab, guestbook and inbox.
    for (int no : {82, 83, 84, 85, 90, 91, 93, 100, 106, 291, 292}) used.push_back(no);
    // The Japanese mini-profile's favourite buttons and the favourites popup.
    for (int no : {622, 623, 624}) used.push_back(no);
    // The profile editors: the sign-up title, the choosers, the greeting hint and the refusals.
    for (int no : range(25, 31)) used.push_back(no);
    for (int no : {21, 619, 701}) used.push_back(no);
    // The Ridiv friends window, the social invite screen and the invite-join screen.
    for (int no : {20, 33, 34, 89, 270, 528, 529, 530, 531, 532, 533, 538, 541, 542, 543, 545})
        used.push_back(no);
    for (int no : range(704, 715)) used.push_back(no);
    for (int no : range(718, 721)) used.push_back(no);
    // The social hubs and their friends screens.
    for (int no : {64, 108, 109, 110}) used.push_back(no);
    for (int no : {33,  58,  65,  66,  67,  89,  100, 106, 111, 112, 113, 114, 115, 116,
                   117, 118, 119, 120, 121, 122, 123, 267, 293, 294, 295, 296, 297, 703})
        used.push_back(no);
    // The board and ranking tabs.
    for (int no : range(124, 124)) used.push_back(no);
    for (int no : range(133, 150)) used.push_back(no);
    for (int no : range(152, 158)) used.push_back(no);
    for (int no : range(160, 165)) used.push_back(no);
    for (int no : range(629, 636)) used.push_back(no);
    used.push_back(570);
    // The login screens and the Japanese account popups.
    for (int no : {33, 34, 268, 269, 270, 283, 349, 350, 351, 568, 722}) used.push_back(no);
    for (int no : range(601, 615)) used.push_back(no);
    for (int no : range(617, 621)) used.push_back(no);
    for (int no : used) {
        ASSERT_TRUE(texts.count(no)) << "downloaded text " << no;
        EXPECT_FALSE(texts.at(no).empty()) << "downloaded text " << no;
    }
    // The nickname search field's hint asks for a nickname (the search sends it until one is typed).
    EXPECT_NE(texts.at(116).find("닉네임"), std::string::npos) << texts.at(116);
    for (const auto& entry : texts) {
        auto f = downloadedFormats().find(entry.first);
        const std::vector<ArgKind> args = f == downloadedFormats().end() ? std::vector<ArgKind>{} : f->second;
        EXPECT_TRUE(textfmt::formatMatches(entry.second.c_str(), args))
            << "downloaded text " << entry.first << ": " << entry.second;
    }
}

TEST(GCContentIntegrity, InviteLaddersAndPrizesNameExistingRewards) {
    Db db(kDownFile);
    Db data(kDataFile);
    ASSERT_NE(db.handle, nullptr);
    ASSERT_NE(data.handle, nullptr);
    auto exists = [&](int kind, int number) {
        if (kind == 1 || kind == 2 || kind == 4) return true;
        const std::map<int, std::string> tables = {
            {7, "t_object"}, {10, "t_item"}, {11, "t_background"}, {12, "t_costume"}, {14, "t_giftbox"}};
        auto t = tables.find(kind);
        if (t == tables.end()) return false;
        return !data.rows("SELECT no FROM " + t->second + " WHERE no=" + std::to_string(number)).empty();
    };
    for (const char* table : {"ridiv_invite", "social_invite"}) {
        const auto rows = db.rows(std::string("SELECT no, name, reward_type, reward_no, target_count FROM ") +
                                  table + " ORDER BY no");
        ASSERT_EQ(rows.size(), 3u) << table;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], std::to_string(i + 1)) << table;
            EXPECT_EQ(rows[i][4], std::to_string(2 * i + 1))
                << table << ": the first, third and fifth friend";
            EXPECT_FALSE(rows[i][1].empty()) << table;
            EXPECT_TRUE(exists(std::stoi(rows[i][2]), std::stoi(rows[i][3])))
                << table << " row " << rows[i][0];
        }
    }
    for (int box : {1, 2, 3}) {
        const auto prizes = db.rows("SELECT reward_type, reward_no FROM minigameLottery WHERE giftbox_type=" +
                                    std::to_string(box));
        EXPECT_FALSE(prizes.empty()) << box;
        for (auto& p : prizes)
            EXPECT_TRUE(exists(std::stoi(p[0]), std::stoi(p[1])))
                << "box " << box << " kind " << p[0] << " no " << p[1];
    }
}

TEST(GCContentIntegrity, TheVersionList) {
    Db db(kVersionFile);
    ASSERT_NE(db.handle, nullptr) << kVersionFile;
    const auto rows = db.rows(
        "SELECT no, title, memorySize, version, url, versionKey, folder FROM dataVersionDb ORDER BY no");
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> numbers = {"1", "3", "8", "22"};
    const std::set<std::string> folders = {"gm/code_fix/data_db/", "gm/code_fix/fran_db/",
                                           "gm/code_fix/text/", "gc/db/"};
    std::set<std::string> keys, seenFolders;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        EXPECT_EQ(r[0], numbers[i]);
        EXPECT_FALSE(r[1].empty()) << r[0];
        EXPECT_GT(std::stoi(r[2]), 0) << r[0];
        EXPECT_GT(std::stoi(r[3]), 0) << r[0];
        const std::string& url = r[4];
        EXPECT_TRUE(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) << url;
        EXPECT_EQ(url.substr(url.size() - 4), ".zip") << url;
        EXPECT_FALSE(r[5].empty()) << r[0];
        keys.insert(r[5]);
        EXPECT_TRUE(isSafeRelativePath(r[6])) << r[6];
        seenFolders.insert(r[6]);
    }
    EXPECT_EQ(keys.size(), rows.size());
    EXPECT_EQ(seenFolders, folders);
}

}  // namespace
