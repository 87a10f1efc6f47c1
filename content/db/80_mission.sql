-- Awards, collections, level and daily missions with their sub-missions, tutorial focus and the
-- level-mission stories.

-- Award steps: the step s of award a is row a × 100 + s; "type" is the award number. Group 1 holds
-- the one-step awards that the client reports itself (2001 to 2026).
CREATE TABLE t_award (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    step INTEGER,
    total_step INTEGER,
    [group] INTEGER,
    target_count INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    description TEXT,
    hint TEXT,
    show_order INTEGER,
    post_reward_type INTEGER, post_reward_no INTEGER, post_reward_count INTEGER,
    is_cook_table INTEGER
);
INSERT INTO t_award VALUES
    (101, '초보 요리사', 1, 1, 3, 0, 10, 2, 0, 500, '요리를 10번 하세요.', '조리 기구를 눌러 요리하세요.', 1, 0, 0, 0, 0),
    (102, '숙련 요리사', 1, 2, 3, 0, 100, 2, 0, 3000, '요리를 100번 하세요.', '조리 기구를 눌러 요리하세요.', 1, 0, 0, 0, 0),
    (103, '요리의 달인', 1, 3, 3, 0, 1000, 4, 0, 20, '요리를 1000번 하세요.', '조리 기구를 눌러 요리하세요.', 1, 10, 1001, 3, 0),
    (201, '초보 농부', 2, 1, 3, 0, 50, 2, 0, 500, '재료를 50개 수확하세요.', '다 자란 밭을 눌러 수확하세요.', 2, 0, 0, 0, 0),
    (202, '숙련 농부', 2, 2, 3, 0, 500, 2, 0, 3000, '재료를 500개 수확하세요.', '다 자란 밭을 눌러 수확하세요.', 2, 0, 0, 0, 0),
    (203, '수확왕', 2, 3, 3, 0, 5000, 4, 0, 20, '재료를 5000개 수확하세요.', '다 자란 밭을 눌러 수확하세요.', 2, 10, 1003, 3, 0),
    (301, '부자 사장님', 3, 1, 2, 0, 100000, 4, 0, 10, '골드를 100,000 버세요.', '음식을 팔아 골드를 버세요.', 3, 0, 0, 0, 0),
    (302, '재벌 사장님', 3, 2, 2, 0, 1000000, 4, 0, 30, '골드를 1,000,000 버세요.', '음식을 팔아 골드를 버세요.', 3, 0, 0, 0, 0),
    (1101, '햄버거 장인 1', 11, 1, 4, 0, 100, 2, 0, 1000, '햄버거를 100개 만드세요.', '햄버거 그릴에서 요리하세요.', 11, 0, 0, 0, 1),
    (1102, '햄버거 장인 2', 11, 2, 4, 0, 500, 2, 0, 3000, '햄버거를 500개 만드세요.', '햄버거 그릴에서 요리하세요.', 11, 0, 0, 0, 1),
    (1103, '햄버거 장인 3', 11, 3, 4, 0, 2000, 4, 0, 10, '햄버거를 2000개 만드세요.', '햄버거 그릴에서 요리하세요.', 11, 0, 0, 0, 1),
    (1104, '햄버거 장인 4', 11, 4, 4, 0, 10000, 7, 510010200, 1, '햄버거를 10000개 만드세요.', '햄버거 그릴에서 요리하세요.', 11, 0, 0, 0, 1),
    (1201, '치즈버거 장인 1', 12, 1, 2, 0, 100, 2, 0, 2000, '치즈버거를 100개 만드세요.', '더블 그릴에서 요리하세요.', 12, 0, 0, 0, 1),
    (1202, '치즈버거 장인 2', 12, 2, 2, 0, 1000, 4, 0, 15, '치즈버거를 1000개 만드세요.', '더블 그릴에서 요리하세요.', 12, 0, 0, 0, 1),
    (1301, '감자튀김 장인 1', 13, 1, 2, 0, 200, 2, 0, 1000, '감자튀김을 200개 만드세요.', '튀김기에서 요리하세요.', 13, 0, 0, 0, 1),
    (1302, '감자튀김 장인 2', 13, 2, 2, 0, 2000, 4, 0, 10, '감자튀김을 2000개 만드세요.', '튀김기에서 요리하세요.', 13, 0, 0, 0, 1),
    (1401, '단골 손님 1', 14, 1, 5, 0, 10, 2, 0, 500, '손님을 10명 받으세요.', '음식을 진열하면 손님이 옵니다.', 14, 0, 0, 0, 0),
    (1402, '단골 손님 2', 14, 2, 5, 0, 100, 2, 0, 1000, '손님을 100명 받으세요.', '음식을 진열하면 손님이 옵니다.', 14, 0, 0, 0, 0),
    (1403, '단골 손님 3', 14, 3, 5, 0, 1000, 2, 0, 2000, '손님을 1,000명 받으세요.', '음식을 진열하면 손님이 옵니다.', 14, 0, 0, 0, 0),
    (1404, '단골 손님 4', 14, 4, 5, 0, 10000, 4, 0, 10, '손님을 10,000명 받으세요.', '음식을 진열하면 손님이 옵니다.', 14, 0, 0, 0, 0),
    (1405, '단골 손님 5', 14, 5, 5, 0, 100000, 4, 0, 30, '손님을 100,000명 받으세요.', '음식을 진열하면 손님이 옵니다.', 14, 0, 0, 0, 0);
-- Client-reported awards: one step each.
WITH names(a, name, hint) AS (VALUES
    (2001, '첫 구매', '상점에서 처음으로 구매하세요.'),
    (2002, '첫 알바 고용', '친구를 알바로 고용하세요.'),
    (2003, '첫 알바 근무', '친구 매장에서 알바를 하세요.'),
    (2004, '첫 선물', '친구에게 선물을 보내세요.'),
    (2005, '첫 방명록', '친구의 방명록에 글을 남기세요.'),
    (2006, '선물함 열기', '선물함을 열어 보세요.'),
    (2007, '마니또', '마니또 창을 열어 보세요.'),
    (2008, '프로필 꾸미기', '프로필 사진을 바꿔 보세요.'),
    (2009, '자기소개', '자기소개를 써 보세요.'),
    (2010, '복권 도전', '복권을 긁어 보세요.'),
    (2011, '가맹점 구경', '가맹점 창을 열어 보세요.'),
    (2012, '매장 관리', '매장 관리 창을 열어 보세요.'),
    (2013, '창고 구경', '창고를 눌러 보세요.'),
    (2014, '매장 가는 길', '마트 연결 건물을 눌러 보세요.'),
    (2015, '수확 센터 구경', '수확 센터를 눌러 보세요.'),
    (2016, '농장 손님', '농장을 지나가는 사람을 눌러 보세요.'),
    (2017, '거리 구경', '매장 앞을 지나가는 사람을 눌러 보세요.'),
    (2018, '손님 맞이', '매장 손님을 눌러 보세요.'),
    (2019, '배경 바꾸기', '배경을 바꿔 보세요.'),
    (2020, '농장과 매장', '다른 영역으로 이동해 보세요.'),
    (2021, '수집가', '아이템과 수집품 창을 열어 보세요.'),
    (2022, '상점 구경', '상점을 열어 보세요.'),
    (2023, '공지 확인', '공지를 확인해 보세요.'),
    (2024, '이벤트 확인', '이벤트 창을 열어 보세요.'),
    (2025, '직원 상점', '직원 상점을 열어 보세요.'),
    (2026, '루비 충전', '루비 충전 창을 열어 보세요.'))
INSERT INTO t_award
SELECT a * 100 + 1, name, a, 1, 1, 1, 1, 2, 0, 100, hint, hint, a, 0, 0, 0, 0 FROM names;

-- Collections of up to three items; the item products let the player buy a missing piece.
CREATE TABLE t_collection (
    no INTEGER PRIMARY KEY,
    name TEXT,
    is_show INTEGER,
    unlock_type INTEGER,
    unlock_level INTEGER,
    item_no_1 INTEGER, item_no_2 INTEGER, item_no_3 INTEGER,                      -- t_item; 0 empty
    item_product_no_1 INTEGER, item_product_no_2 INTEGER, item_product_no_3 INTEGER,  -- products
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    show_order INTEGER,
    icon_resource TEXT
);
INSERT INTO t_collection VALUES
    (1, '버거 요리사 세트', 1, 1, 1, 1201, 1202, 1203, 100201, 100202, 100203, 4, 0, 20, 1, 'collection_icon/collection_01.png'),
    (2, '주방장 세트', 1, 1, 5, 1204, 1205, 1206, 100204, 100205, 100206, 7, 520020100, 1, 2, 'collection_icon/collection_02.png'),
    (3, '비밀 소스 모음', 1, 1, 3, 1202, 1205, 1207, 100202, 100205, 100207, 2, 0, 5000, 3, 'collection_icon/collection_03.png'),
    (4, '준비 중인 세트', 0, 1, 30, 1206, 0, 0, 100206, 0, 0, 10, 1002, 1, 4, 'collection_icon/collection_04.png');

-- Level missions. Columns 1, 2 and 16 (mission kind, next mission, story flag) are for the server.
CREATE TABLE t_level_quest (
    no INTEGER PRIMARY KEY,
    quest_type INTEGER,
    next_quest_no INTEGER,
    unlock_level INTEGER,
    name TEXT,
    reward_gold INTEGER,
    reward_xp INTEGER,
    reward_type_3 INTEGER, reward_no_3 INTEGER, reward_count_3 INTEGER,
    reward_type_4 INTEGER, reward_no_4 INTEGER, reward_count_4 INTEGER,
    reward_type_5 INTEGER, reward_no_5 INTEGER, reward_count_5 INTEGER,
    has_story INTEGER,
    icon_resource TEXT,
    icon_replay_resource TEXT          -- empty: no story replay button
);
INSERT INTO t_level_quest VALUES
    (110001, 1, 110002, 1, '첫 햄버거 만들기', 200, 20, 8, 1, 10, 0, 0, 0, 0, 0, 0, 1, 'quest_icon/lmsicon_1.png', 'quest_icon/lmsicon_replay.png'),
    (110002, 1, 110003, 1, '밭 가꾸기', 300, 30, 10, 1003, 1, 0, 0, 0, 0, 0, 0, 0, 'quest_icon/lmsicon_2.png', ''),
    (110003, 1, 110004, 2, '진열대 채우기', 400, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'quest_icon/lmsicon_3.png', NULL),
    (110004, 1, 110005, 3, '매장 꾸미기', 500, 50, 7, 760010100, 1, 0, 0, 0, 0, 0, 0, 0, 'quest_icon/lmsicon_4.png', ''),
    (110005, 1, 110006, 5, '새 메뉴 어니언링', 800, 80, 4, 0, 5, 10, 1001, 2, 0, 0, 0, 1, 'quest_icon/lmsicon_5.png', 'quest_icon/lmsicon_replay.png'),
    (110006, 1, 0, 8, '바리스타 데뷔', 1200, 120, 4, 0, 10, 12, 11002, 1, 11, 102, 1, 0, 'quest_icon/lmsicon_6.png', '');

-- Sub-missions: the target is (0, target_no, target_count); target_type is for the server. Link
-- kind 1 opens the area shop on the product link_no, kind 2 on the sub-tab link_no.
CREATE TABLE t_level_sub_quest (
    no INTEGER PRIMARY KEY,
    level_quest_no INTEGER,            -- t_level_quest
    show_order INTEGER,
    description TEXT,
    target_type INTEGER,
    target_no INTEGER,
    target_count INTEGER,
    skip_cost_ruby INTEGER,            -- below 0: cannot be skipped
    link_type INTEGER,                 -- 0 none
    link_no INTEGER,
    icon_resource TEXT
);
INSERT INTO t_level_sub_quest VALUES
    (1100011, 110001, 1, '햄버거 그릴을 놓으세요.', 1, 510010100, 1, 0, 1, 5100101, 'quest_icon/lmsicon_sub_obj.png'),
    (1100012, 110001, 2, '햄버거를 1번 요리하세요.', 2, 101, 1, 2, 0, 0, 'quest_icon/lmsicon_sub_cook.png'),
    (1100021, 110002, 1, '밀을 10개 수확하세요.', 3, 1, 10, 2, 2, 10101, 'quest_icon/lmsicon_sub_harvest.png'),
    (1100022, 110002, 2, '감자밭을 놓으세요.', 1, 120010100, 1, -1, 1, 1200101, 'quest_icon/lmsicon_sub_obj.png'),
    (1100031, 110003, 1, '버거 보온대에 햄버거를 놓으세요.', 4, 101, 20, 3, 2, 12102, 'quest_icon/lmsicon_sub_keep.png'),
    (1100032, 110003, 2, '음식을 10번 파세요.', 5, 0, 10, 3, 0, 0, 'quest_icon/lmsicon_sub_sell.png'),
    (1100041, 110004, 1, '동그란 러그를 놓으세요.', 1, 760010100, 1, -1, 1, 7600101, 'quest_icon/lmsicon_sub_obj.png'),
    (1100042, 110004, 2, '인기도를 20까지 올리세요.', 6, 0, 20, 5, 2, 12302, 'quest_icon/lmsicon_sub_popular.png'),
    (1100051, 110005, 1, '대형 튀김기를 놓으세요.', 1, 520020100, 1, -1, 1, 5200201, 'quest_icon/lmsicon_sub_obj.png'),
    (1100052, 110005, 2, '어니언링을 3번 요리하세요.', 2, 104, 3, 5, 0, 0, 'quest_icon/lmsicon_sub_cook.png'),
    (1100061, 110006, 1, '커피나무를 놓으세요.', 1, 170010100, 1, -1, 1, 1700101, 'quest_icon/lmsicon_sub_obj.png'),
    (1100062, 110006, 2, '카페라떼를 1번 요리하세요.', 2, 106, 1, 10, 0, 0, 'quest_icon/lmsicon_sub_cook.png');

-- Tutorial focus per level mission (global edition).
CREATE TABLE t_level_quest_tutorial (
    no INTEGER PRIMARY KEY,            -- t_level_quest
    is_disable_story_skip INTEGER,
    is_focus_desc_link INTEGER,
    is_focus_desc_story_replay INTEGER,
    is_focus_desc_reward INTEGER,
    focus_material_inven_item_no INTEGER,   -- t_ingredient; 0 none
    is_focus_material_sell INTEGER,
    is_focus_mission_item_complete INTEGER,
    is_focus_object_menu_place INTEGER,
    is_focus_instantly_complete_grow INTEGER,
    is_focus_instantly_complete_cook INTEGER,
    is_focus_product_select_item INTEGER,
    is_focus_return_game INTEGER
);
INSERT INTO t_level_quest_tutorial VALUES
    (110001, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1),
    (110002, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 1);

-- Daily missions. Columns 1 and 2 (kind, day of week) and 15 and 16 (server flags) are for the server.
CREATE TABLE t_daily_quest (
    no INTEGER PRIMARY KEY,
    quest_type INTEGER,
    day_of_week INTEGER,
    name TEXT,
    reward_gold INTEGER,
    reward_xp INTEGER,
    reward_type_3 INTEGER, reward_no_3 INTEGER, reward_count_3 INTEGER,
    reward_type_4 INTEGER, reward_no_4 INTEGER, reward_count_4 INTEGER,
    reward_type_5 INTEGER, reward_no_5 INTEGER, reward_count_5 INTEGER,
    is_all_clear INTEGER,
    sort_order INTEGER
);
INSERT INTO t_daily_quest VALUES
    (310001, 1, 0, '오늘의 요리', 500, 50, 10, 1001, 1, 0, 0, 0, 0, 0, 0, 0, 1),
    (310002, 1, 0, '오늘의 수확', 500, 50, 8, 1, 20, 0, 0, 0, 0, 0, 0, 0, 2),
    (310003, 2, 0, '오늘의 이웃', 300, 30, 4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3),
    (310004, 3, 0, '일일 미션 모두 달성', 1000, 100, 4, 0, 5, 14, 1401, 1, 0, 0, 0, 1, 4);

CREATE TABLE t_daily_sub_quest (
    no INTEGER PRIMARY KEY,
    daily_quest_no INTEGER,            -- t_daily_quest
    show_order INTEGER,
    description TEXT,
    target_type INTEGER,
    target_no INTEGER,
    target_count INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    icon_resource TEXT
);
INSERT INTO t_daily_sub_quest VALUES
    (3100011, 310001, 1, '요리를 5번 하세요.', 2, 0, 5, 2, 0, 100, 'quest_icon/dmsicon_cook.png'),
    (3100012, 310001, 2, '음식을 50개 파세요.', 5, 0, 50, 2, 0, 100, 'quest_icon/dmsicon_sell.png'),
    (3100021, 310002, 1, '재료를 30개 수확하세요.', 3, 0, 30, 1, 0, 20, 'quest_icon/dmsicon_harvest.png'),
    (3100022, 310002, 2, '밀을 10개 수확하세요.', 3, 1, 10, 8, 2, 5, 'quest_icon/dmsicon_harvest.png'),
    (3100031, 310003, 1, '친구 매장을 3번 도와주세요.', 7, 0, 3, 2, 0, 100, 'quest_icon/dmsicon_help.png'),
    (3100041, 310004, 1, '오늘의 미션을 모두 끝내세요.', 8, 0, 3, 4, 0, 1, 'quest_icon/dmsicon_all.png');

-- Story lines of level missions: type 1 before the mission, 2 after it.
CREATE TABLE t_level_quest_story (
    no INTEGER PRIMARY KEY,
    quest_no INTEGER,                  -- t_level_quest
    type INTEGER,
    show_order INTEGER,
    npc_resource TEXT,                 -- armature file
    npc_position INTEGER,
    npc_play_name TEXT,
    npc_enter_type INTEGER,
    image_resource TEXT,
    image_position INTEGER,
    sound_resource TEXT,               -- NULL or 'null': no sound
    desc_text TEXT,
    desc_align INTEGER
);
INSERT INTO t_level_quest_story VALUES
    (1, 110001, 1, 1, 'story_anim/npc_mentor.ExportJson', 1, 'talk', 1, NULL, 0, 'sound/story_01.ogg', '어서 와요, 새 사장님! 오늘부터 이 가게는 당신 거예요.', 0),
    (2, 110001, 1, 2, 'story_anim/npc_mentor.ExportJson', 1, 'smile', 0, 'story_image/story_burger.png', 2, 'null', '먼저 햄버거 그릴을 놓고 햄버거를 만들어 볼까요?', 0),
    (3, 110001, 2, 1, 'story_anim/npc_mentor.ExportJson', 2, 'happy', 1, NULL, 0, NULL, '정말 맛있는 햄버거예요! 손님들이 줄을 서겠어요.', 1),
    (4, 110005, 1, 1, 'story_anim/npc_chef.ExportJson', 1, 'talk', 1, 'story_image/story_onion.png', 2, 'null', '새 메뉴가 필요해요. 바삭한 어니언링은 어때요?', 0),
    (5, 110005, 2, 1, '', 0, '', 0, 'story_image/story_onion_done.png', 1, NULL, '어니언링이 메뉴에 올라갔습니다!', 1);
