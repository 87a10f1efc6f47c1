// Records of the Japan-edition events, quests, stories, dinner guests and food sets, the gacha
// tables, and the missions, awards and collections.
#include <climits>

#include "DataFileFixture.h"
#include "db/DataDB.h"

namespace {

// Each test writes its rows as SQL, opens a DataDB over them through load and reads the records
// back with the getters. The fixture keeps the pointer in _db, so TearDown releases the database
// even when a fatal ASSERT leaves the test body early. A test that releases it by hand has to
// clear _db as well.
class EventRecordsTest : public dbtest::DataFileTest {
protected:
    // The rows have to be installed before initForLocale runs, since the getters answer from what
    // that call has read. EXPECT_TRUE does not stop the function, so the pointer comes back even
    // after a failed start. A second call overwrites _db without releasing the earlier object,
    // which the test must do first.
    DataDB* load(const std::string& sql, int locale = 2) {
        installData(sql);
        _db = new DataDB();
        EXPECT_TRUE(_db->initForLocale(locale));
        return _db;
    }
    // The null check covers tests that never call load and tests that have cleared _db themselves.
    void TearDown() override {
        if (_db) _db->release();
        dbtest::DataFileTest::TearDown();
    }
    DataDB* _db = nullptr;
};

// Both tables hold a row numbered 3. Under locale 2 the group row wins, while number 4, present
// only in the common table, is still found: the tables are merged by number, not exchanged. Under
// locale 1 the same data gives the common row.
TEST_F(EventRecordsTest, GroupInfoRowsReplaceCommonRowsOfTheSameNumberInEditionTwo) {
    const char* sql =
        "INSERT INTO t_jpevent_info VALUES (3, 'quest', 1, 40, 'a.png', '', '', '', '', 'http://c', '', 2),"
        " (4, 'dinner', 2, 0, '', '', '', '', '', '', '', -1);"
        "INSERT INTO t_jpevent_group_info VALUES (3, 'group', 5, 0, '', '', '', '', '', '', '', 0)";
    DataDB* db = load(sql, 2);
    ASSERT_NE(db->getJpEventInfoData(3), nullptr);
    EXPECT_EQ(db->getJpEventInfoData(3)->getTitle(), "group");
    EXPECT_FALSE(db->getJpEventInfoData(4)->getIsRank());
    // The first database is given up before the second load, because load overwrites _db and the
    // old object could then no longer be released. Clearing both pointers keeps TearDown from
    // releasing it a second time should load stop before it sets a new one.
    db->release();
    db = _db = nullptr;

    // Same rows, other locale: the title "quest" shows that the group table no longer covers
    // number 3, and 40 is the quest number held by the common row only.
    db = load(sql, 1);
    EXPECT_EQ(db->getJpEventInfoData(3)->getTitle(), "quest");
    EXPECT_TRUE(db->getJpEventInfoData(3)->getIsRank());
    EXPECT_EQ(db->getJpEventInfoData(3)->getQuestNo(), 40);
    // The table stores just "a.png"; the getter puts the resource prefix in front.
    EXPECT_EQ(db->getJpEventInfoData(3)->getNewMainIconFullPath(), "download/files/gm/a.png");
}

// The group ladder is looked up by event, mode and point, the other ladders by event and point.
// The parts are joined with underscores, so a negative event keeps a key of its own: -1 and 5 give
// "-1_5".
TEST_F(EventRecordsTest, RewardLaddersUseTextKeys) {
    // The last two columns of a reward row are the item number and the count, so (-1, 5, 10, 4991,
    // 1) pays item 4991 once. Quest, dinner and franchise use the same event 3 and point 500 with
    // the counts 1000, 7 and 9, so a getter that searched a neighbouring ladder would return a
    // visibly wrong count.
    DataDB* db = load(
        "INSERT INTO t_jpevent_group_reward VALUES (3, 1, 500, 4, 0, 30);"
        "INSERT INTO t_jpevent_quest_reward VALUES (3, 500, 2, 0, 1000), (-1, 5, 10, 4991, 1);"
        "INSERT INTO t_jpevent_dinner_reward VALUES (3, 500, 2, 0, 7);"
        "INSERT INTO t_jpevent_thema_reward VALUES (3, 500, 2, 0, 8);"
        "INSERT INTO t_jpevent_fran_reward VALUES (3, 500, 2, 0, 9)");
    ASSERT_NE(db->getJpEventGroupRewardData(3, 1, 500), nullptr);
    EXPECT_EQ(db->getJpEventGroupRewardData(3, 1, 500)->getRewardInfo().count, 30);
    EXPECT_EQ(db->getJpEventGroupRewardData(3, 1, 500)->getMode(), 1);
    EXPECT_EQ(db->getJpEventQuestRewardData(3, 500)->getRewardInfo().count, 1000);
    EXPECT_EQ(db->getJpEventQuestRewardData(-1, 5)->getRewardInfo().no, 4991) << "key -1_5";
    EXPECT_EQ(db->getJpEventDinnerRewardData(3, 500)->getRewardInfo().count, 7);
    EXPECT_EQ(db->getJpEventThemaRewardData(3, 500)->getPoint(), 500);
    EXPECT_EQ(db->getJpEventFranchiseRewardData(3, 500)->getRewardInfo().count, 9);
    EXPECT_EQ(DataDB::textKey(3, 1, 500), "3_1_500");
    EXPECT_EQ(DataDB::textKey(-1, 5), "-1_5");
}

// A key packs its parts into one number, so two rows meet when a part outgrows its decimal digits
// or when the number is cut to 32 bits. The rows come in pairs that test both: the cut must not
// happen, while the overflow into the next part does happen and the later row then wins.
TEST_F(EventRecordsTest, CompositeKeysAreSixtyFourBitSoLargeEventNumbersStayApart) {
    // 42949673 x 100 overflows 32 bits and would wrap to 4, the key of event 0, mode 4.
    DataDB* db = load(
        "INSERT INTO t_jpevent_group_mode VALUES (42949673, 0, 'big', ''), (0, 4, 'small', ''),"
        " (1, 100, 'collides', ''), (2, 0, 'later', '');"
        "INSERT INTO t_jpevent_dinner_guest VALUES (3, 2, 5, 'guest', 1, 10, 60, '', '', '', 'w', 's', 'f'),"
        " (50000, 0, 1, 'far', 1, 10, 60, '', '', '', '', '', ''), (0, 0, 1, 'near', 1, 10, 60, '', '', '', "
        "'', '', ''),"
        " (1, 1, 1000, 'first', 1, 1, 1, '', '', '', '', '', ''), (1, 2, 0, 'second', 1, 1, 1, '', '', '', "
        "'', '', '');"
        "INSERT INTO t_jpevent_dinner_foods VALUES (7, 1, 101, 10, 5, 102, 20, 6, 103, 30, 7, 104, 40, 8),"
        " (30000000, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);"
        "INSERT INTO t_jpevent_story VALUES (42949673, 1, '', 0, '', 0, '', 0, '', 'big', 0),"
        " (0, 5, '', 0, '', 0, '', 0, '', 'small', 0)");
    // The key is event x 100 + mode, so a mode has two digits to itself: 42949673 x 100 + 0 =
    // 4294967300.
    EXPECT_EQ(DataDB::eventKey(42949673, 0), 4294967300LL);
    // A guest key is event x 100000 + day x 1000 + index: 3 x 100000 + 2 x 1000 + 5 = 302005. The
    // index has three digits and the day two.
    EXPECT_EQ(DataDB::guestKey(3, 2, 5), 302005LL);
    // Event 50000 already passes the 32-bit range here, so the multiplication itself has to be
    // done in 64 bits; widening the finished product would come too late.
    EXPECT_EQ(DataDB::guestKey(50000, 0, 1), 5000000001LL);

    ASSERT_NE(db->getJpEventGroupModeData(42949673, 0), nullptr);
    EXPECT_EQ(db->getJpEventGroupModeData(42949673, 0)->getName(), "big");
    EXPECT_EQ(db->getJpEventGroupModeData(0, 4)->getName(), "small");
    // 1 x 100 + 100 and 2 x 100 + 0 are both 200. The row inserted last replaces the first, so
    // asking for event 1 returns the record of event 2. Modes stay distinct only from 0 to 99.
    EXPECT_EQ(db->getJpEventGroupModeData(1, 100)->getName(), "later") << "mode 100 of 1 is the key of 2, 0";
    EXPECT_EQ(db->getJpEventDinnerGuestData(3, 2, 5)->getBaseComment(), "w");
    EXPECT_EQ(db->getJpEventDinnerGuestData(50000, 0, 1)->getName(), "far");
    EXPECT_EQ(db->getJpEventDinnerGuestData(0, 0, 1)->getName(), "near");
    // 100000 + 1 x 1000 + 1000 and 100000 + 2 x 1000 + 0 are both 102000, so "second" has replaced
    // "first". Guest indexes stay distinct only from 0 to 999.
    EXPECT_EQ(db->getJpEventDinnerGuestData(1, 1, 1000)->getName(), "second")
        << "index 1000 reaches the next day";
    // By the event formula this pair makes 3000000003, above the signed 32-bit limit of
    // 2147483647.
    EXPECT_NE(db->getJpEventDinnerFoodsData(30000000, 3), nullptr);
    // The same trap for stories: 42949673 x 100 + 1 = 4294967301, which cut to 32 bits is 5, the
    // key of event 0 and number 5. Both rows must survive side by side.
    EXPECT_EQ(db->getJpEventStoryData(42949673, 1)->getDesc(), "big");
    EXPECT_EQ(db->getJpEventStoryData(0, 5)->getDesc(), "small");

    // After event and mode the row holds four groups of food number, points and skip cost. Indexes
    // count from 0, so index 2 reads the third group: 103, 30, 7.
    JpEventDinnerFoodsData* foods = db->getJpEventDinnerFoodsData(7, 1);
    ASSERT_NE(foods, nullptr);
    EXPECT_EQ(foods->getFoodNo(2), 103);
    EXPECT_EQ(foods->getFoodPoint(2), 30);
    EXPECT_EQ(foods->getFoodSkipCost(2), 7);
    EXPECT_EQ(foods->getFoodSkipCost(3), 8);
    // The valid indexes are 0 to 3. One past the end and one below the start both answer 0 instead
    // of reading outside the four slots.
    EXPECT_EQ(foods->getFoodNo(4), 0);
    EXPECT_EQ(foods->getFoodNo(-1), 0);
}

// These tables hold one notice per event, looked up by the event number alone. The default locale
// 2 matters for event 5, which has a row in the common table and one in the group table.
TEST_F(EventRecordsTest, NoticesModesAndFranchiseNotice) {
    DataDB* db = load(
        "INSERT INTO t_jpevent_end_noplay VALUES (5, '', 'missed');"
        "INSERT INTO t_jpevent_group_end_noplay VALUES (5, 'g.png', 'group missed');"
        "INSERT INTO t_jpevent_end_dinner VALUES (6, 'd.png', 'done');"
        "INSERT INTO t_jpevent_fran_nofran VALUES (7, NULL, 'join one');"
        "INSERT INTO t_jpevent_group_mode_selected VALUES (8, '', 'chosen')");
    // As with the event info, the group row takes the place of the common row with the same
    // number.
    EXPECT_EQ(db->getJpEventEndNoPlayData(5)->getText(), "group missed");
    EXPECT_EQ(db->getJpEventEndDinnerData(6)->getIconFullPath(), "download/files/gm/d.png");
    // A NULL icon has to stay an empty path. If the prefix were added anyway, callers would get a
    // folder name that looks like a file.
    EXPECT_EQ(db->getJpEventFranchiseNoFranData(7)->getIconFullPath(), "");
    EXPECT_EQ(db->getJpEventFranchiseNoFranData(7)->getText(), "join one");
    EXPECT_EQ(db->getJpEventGroupModeSelectedData(8)->getEventNo(), 8);
}

TEST_F(EventRecordsTest, QuestsAndStories) {
    // The main quest row carries three rewards as triples of type, number and count (2,0,100, then
    // 4,0,5, then 10,4991,1), followed by the icon. The two sub quest rows differ only in their
    // number and in the column after it.
    DataDB* db = load(
        "INSERT INTO t_jpevent_quest_main VALUES (40, 'main', 41, 3600, 2,0,100, 4,0,5, 10,4991,1, 'q.png');"
        "INSERT INTO t_jpevent_quest_sub VALUES (401, 1, 'sub', 7, 30, 5, 2, 9, ''),"
        " (402, 2, 'sub', 7, 30, 5, 2, 9, '');"
        "INSERT INTO t_jpevent_story VALUES (1, 2, 'npc/a.ExportJson', 1, 'talk', 2, NULL, 3, 'null', "
        "'line', 1)");
    JpEventQuestMainData* m = db->getJpEventQuestMainData(40);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getNextQuestNo(), 41);
    EXPECT_EQ(m->getRewardInfo3().no, 4991);
    // The record has five reward slots but the table fills three, so the last two must read as
    // zero in all fields, not hold leftover memory. Taking the addresses works because the getters
    // return references.
    for (const RewardInfo* r : {&m->getRewardInfo4(), &m->getRewardInfo5()}) {
        EXPECT_EQ(r->type, 0);
        EXPECT_EQ(r->no, 0);
        EXPECT_EQ(r->count, 0);
    }
    JpEventQuestSubData* a = db->getJpEventQuestSubData(401);
    JpEventQuestSubData* b = db->getJpEventQuestSubData(402);
    // The row has no column for the target type; the 0 is supplied when the record is built.
    // Number 7 and count 30 come from the two columns after the title.
    EXPECT_EQ(a->getMissionTarget().type, 0);
    EXPECT_EQ(a->getMissionTarget().no, 7);
    EXPECT_EQ(a->getMissionTarget().count, 30) << "the goal count is column 4";
    // Since the rows differ in the second column, equal titles and costs show that this column is
    // read into neither of them.
    EXPECT_EQ(a->getTitle(), b->getTitle());
    EXPECT_EQ(a->getSkipCostRuby(), b->getSkipCostRuby());
    EXPECT_EQ(a->getLinkNo(), 9);
    JpEventStoryData* s = db->getJpEventStoryData(1, 2);
    ASSERT_NE(s, nullptr);
    // One of the two file columns is a real NULL and the other holds the text "null". Both count
    // as "no file", so neither path may come back as the prefix followed by "null".
    EXPECT_EQ(s->getSoundFullPath(), "");
    EXPECT_EQ(s->getImageFullPath(), "");
    EXPECT_EQ(s->getNpcFullPath(), "download/files/gm/npc/a.ExportJson");
    EXPECT_EQ(s->getNpcEnterType(), 2);
    EXPECT_EQ(s->getDescAlign(), 1);
}

// A price is a triple of type, number and count. The ticket price is the exception: only its count
// is stored, as the last column of the row.
TEST_F(EventRecordsTest, GachaTablesAndTheTicketPrice) {
    DataDB* db = load(
        "INSERT INTO t_jpgacha VALUES (1, 'g', 'prev.png', NULL, 'http://p', 'http://r', 1, 4, 0, 300, 10, "
        "4, 0, "
        "2700, 1, 3), (2, 'g2', '', '', '', '', 1, 4, 0, 1, 1, 4, 0, 1, 1, 0);"
        "INSERT INTO t_jpstepgacha_step VALUES (1, 'step', 2, 2, 'now', 'bonus', '', '', '', '', 1, 4, 0, "
        "300, 0, 0, "
        "0, 0, 1, 2);"
        "INSERT INTO t_jpcookfast_multi VALUES (1, 'fast', 4992)");
    JpGachaData* g = db->getJpGachaData(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getCostInfoTicket().type, 10);
    // 5007 stands in neither gacha row, so the record supplies it itself.
    EXPECT_EQ(g->getCostInfoTicket().no, 5007);
    EXPECT_EQ(g->getCostInfoTicket().count, 3);
    // A ticket count of 0 still leaves the item number set, so code that asks whether tickets are
    // accepted has to look at the count and not at the number.
    EXPECT_EQ(db->getJpGachaData(2)->getCostInfoTicket().count, 0);
    EXPECT_EQ(db->getJpGachaData(2)->getCostInfoTicket().no, 5007);
    EXPECT_EQ(g->getCostInfo2().count, 2700);
    EXPECT_EQ(g->getRunIconFullPath(), "");
    // The setter replaces only the run address; the preview address read from the table must stay
    // as it was.
    g->setRunInfoUrl("http://new");
    EXPECT_EQ(g->getRunInfoUrl(), "http://new");
    EXPECT_EQ(g->getPrevInfoUrl(), "http://p");
    JpStepGachaStepData* s = db->getJpStepGachaStepData(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getCostInfo1().type, 4);
    EXPECT_EQ(s->getCostInfo1().count, 300);
    EXPECT_EQ(s->getBonusName(), "bonus");
    // The step table follows the same rule as the main gacha table: its last column, 2, is the
    // ticket count.
    EXPECT_EQ(s->getCostInfoTicket().count, 2);
    EXPECT_EQ(db->getJpCookFastMultiData(1)->getItemNo(), 4992);
}

TEST_F(EventRecordsTest, MissionsAwardsAndCollections) {
    // One load fills the award, collection, level mission, daily mission, tutorial and story
    // tables, and the closing argument opens them under locale 3 instead of the default 2.
    DataDB* db = load(
        "INSERT INTO t_award VALUES (1201, 'step 1', 12, 1, 3, 1, 50, 2, 0, 100, 'd', 'h', 4, 4, 0, 1, 2);"
        "INSERT INTO t_collection VALUES (6, 'set', 1, 0, 3, 11, 12, 0, 501, 502, 0, 2, 0, 900, 2, 'c.png');"
        "INSERT INTO t_level_quest VALUES (1, 9, 9, 3, 'lm', 500, 20, 10, 5, 1, 0, 0, 0, 0, 0, 0, 9, "
        "'i.png', '');"
        "INSERT INTO t_level_sub_quest VALUES (11, 1, 9, 'do it', 1, 7, 30, 5, 2, 3, 's.png');"
        "INSERT INTO t_daily_quest VALUES (2, 8, 8, 'daily', 300, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
        "INSERT INTO t_daily_sub_quest VALUES (21, 2, 9, 'daily task', 1, 4, 6, 10, 8, 1, '');"
        "INSERT INTO t_level_quest_tutorial VALUES (1, 1, 0, 2, -1, 15, 0, 0, 1, 0, 0, 0, 1);"
        "INSERT INTO t_level_quest_story VALUES (5, 1, 2, 1, '', 0, 'idle', 0, 'img.png', 0, 'null', 'hi', "
        "0)",
        3);
    EXPECT_EQ(db->getAwardStepData(1201)->getPostRewardInfo().type, 4);
    EXPECT_TRUE(db->getAwardStepData(1201)->getIsCookTable());
    EXPECT_EQ(db->getAwardStepData(1201)->getTargetCount(), 50);
    // Emptying the log first leaves only what the next lookup writes. A missing award step is an
    // ordinary answer here: nullptr and no assert line, unlike getters such as getAreaData, which
    // log one.
    clearLog();
    EXPECT_EQ(db->getAwardStepData(1301), nullptr);
    EXPECT_TRUE(assertLines().empty());

    CollectionData* c = db->getCollectionData(6);
    ASSERT_NE(c, nullptr);
    // The set lists 11, 12 and 0 in three item slots, and the search compares all three. An unused
    // slot holds 0, so item number 0 counts as contained whenever the set is not full.
    EXPECT_TRUE(c->containsItem(12));
    EXPECT_TRUE(c->containsItem(0)) << "the empty third slot";
    EXPECT_FALSE(c->containsItem(13));
    // The reward triple is 2, 0, 900, and the show order 2 stands right behind it.
    EXPECT_EQ(c->getRewardInfo().count, 900);
    EXPECT_EQ(c->getShowOrder(), 2);

    LevelMissionData* lm = db->getLevelMissionData(1);
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->getUnlockLevel(), 3);
    EXPECT_EQ(lm->getName(), "lm");
    // The first two rewards are stored as bare amounts, 500 and 20, and the record adds the fixed
    // types 2 and 1. From the third reward on the row holds full triples, here 10, 5, 1.
    EXPECT_EQ(lm->getRewardInfo1().type, 2);
    EXPECT_EQ(lm->getRewardInfo1().count, 500);
    EXPECT_EQ(lm->getRewardInfo2().type, 1);
    EXPECT_EQ(lm->getRewardInfo2().count, 20);
    EXPECT_EQ(lm->getRewardInfo3().type, 10);
    EXPECT_EQ(lm->getIconReplyFullPath(), "");
    LevelSubMissionData* ls = db->getLevelSubMissionData(11);
    EXPECT_EQ(ls->getDesc(), "do it");
    EXPECT_EQ(ls->getMissionTarget().no, 7);
    EXPECT_EQ(ls->getMissionTarget().count, 30);
    EXPECT_EQ(ls->getSkipCostRuby(), 5);
    EXPECT_EQ(ls->getLinkNo(), 3);
    // A daily mission row has no unlock level, so the getter reports 0. The neighbouring columns
    // hold 8, which would show up here if the level mission layout were used by mistake.
    EXPECT_EQ(db->getDailyMissionData(2)->getUnlockLevel(), 0);
    EXPECT_EQ(db->getDailyMissionData(2)->getRewardInfo1().count, 300);
    DailySubMissionData* ds = db->getDailySubMissionData(21);
    // The row continues 4, 6, 10, 8, 1: target number 4, count 6, then directly a reward triple. A
    // level sub mission has its skip cost and link in that place.
    EXPECT_EQ(ds->getMissionTarget().count, 6);
    EXPECT_EQ(ds->getRewardInfo().type, 10);
    LevelMissionTutorialData* t = db->getLevelMissionTutorialData(1);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->getIsDisableStorySkip());
    EXPECT_TRUE(t->getIsFocusDescStoryReplay());
    EXPECT_FALSE(t->getIsFocusDescReward());
    // 15 occurs once in the row, which ties this getter to one column among the many flags.
    EXPECT_EQ(t->getFocusMaterialInvenItemNo(), 15);
    EXPECT_TRUE(t->getIsFocusReturnGame());
    QuestStoryData* q = db->getQuestStoryData(5);
    ASSERT_NE(q, nullptr);
    // The text "null" in the sound column means no sound here too.
    EXPECT_EQ(q->getSoundFullPath(), "");
    EXPECT_EQ(q->getNpcPlayName(), "idle");
    EXPECT_EQ(q->getImageFullPath(), "download/files/gm/img.png");
}

// These records are built by their constructors, without a database. _db stays null, and TearDown
// then has nothing to release.
TEST_F(EventRecordsTest, RecordsWithoutTablesCarryTheirValues) {
    EventSubMissionData sub(3, 1, "icon/e.png", "desc", MissionTarget(0, 4, 9), 2, 8);
    EXPECT_EQ(sub.getMissionTarget().count, 9);
    EXPECT_EQ(sub.getDesc(), "desc");
    EXPECT_EQ(sub.getLinkType(), 2);
    EXPECT_EQ(sub.getIconFullPath(), "download/files/gm/icon/e.png");
    EventMissionData mission(1, 5, "m", RewardInfo(2, 0, 1), RewardInfo(1, 0, 2), RewardInfo::ZERO,
                             RewardInfo::ZERO, RewardInfo(10, 3, 1));
    // Rewards three and four are ZERO and the fifth has number 3, so a value taken from the wrong
    // slot would read 0.
    EXPECT_EQ(mission.getRewardInfo5().no, 3);
    // Six integers in a row let a swapped argument compile unnoticed; the product number is the
    // last of them.
    ShopData shop(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(shop.getProductNo(), 6);
    // The mission records take their icon before the description, whatever the column order.
    LevelSubMissionData levelSub(1, 2, "icon/l.png", "level task", MissionTarget(0, 1, 5), 3, 4, 6);
    // Icon and description are both strings, so exchanging them would compile. Checking the two
    // getters together shows that each text has landed in its own field.
    EXPECT_EQ(levelSub.getDesc(), "level task");
    EXPECT_EQ(levelSub.getIconFullPath(), "download/files/gm/icon/l.png");
    EXPECT_EQ(levelSub.getLinkNo(), 6);
    DailySubMissionData dailySub(1, 2, "icon/d.png", "daily task", MissionTarget(0, 1, 5),
                                 RewardInfo(2, 0, 9));
    EXPECT_EQ(dailySub.getDesc(), "daily task");
    EXPECT_EQ(dailySub.getRewardInfo().count, 9);
    // The mission icon stands before the five rewards and the reply icon after them; the different
    // file names tell the two apart.
    LevelMissionData level(1, 3, "m", "icon/m.png", RewardInfo(2, 0, 1), RewardInfo(1, 0, 2),
                           RewardInfo::ZERO, RewardInfo::ZERO, RewardInfo::ZERO, "icon/r.png");
    EXPECT_EQ(level.getIconFullPath(), "download/files/gm/icon/m.png");
    EXPECT_EQ(level.getIconReplyFullPath(), "download/files/gm/icon/r.png");
    // Assigning the shared ZERO must overwrite an existing target, so the struct has to remain
    // assignable: the count goes from 3 to 0.
    MissionTarget copied = MissionTarget(1, 2, 3);
    copied = MissionTarget::ZERO;
    EXPECT_EQ(copied.count, 0);
}

}  // namespace
