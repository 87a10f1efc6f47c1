-- Characters and their reactions, part-timer costumes, staff upgrade steps and stock portraits.
-- Character types: 1 the shop's staff: the seller without a costume (number 0) and the part-timers
-- (one per costume, same number as the costume; employees are made from costume numbers), 3 guests,
-- 4 store passers-by, 5 farm passers-by. Characters take types 1, 3, 4 and 5 only: a staff member
-- of another type would have no balloon layer for its words.

CREATE TABLE t_character (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    image_resource TEXT                -- armature file
);
INSERT INTO t_character VALUES
    (0, '점원', 1, 'character_anim/char_0.ExportJson'),
    (11001, '알바생 (기본 유니폼)', 1, 'character_anim/char_11001.ExportJson'),
    (11002, '알바생 (셰프 유니폼)', 1, 'character_anim/char_11002.ExportJson'),
    (11003, '알바생 (카우보이 의상)', 1, 'character_anim/char_11003.ExportJson'),
    (11004, '알바생 (메이드 의상)', 1, 'character_anim/char_11004.ExportJson'),
    (11005, '알바생 (산타 의상)', 1, 'character_anim/char_11005.ExportJson'),
    (101, '회사원', 3, 'character_anim/char_guest_01.ExportJson'),
    (102, '학생', 3, 'character_anim/char_guest_02.ExportJson'),
    (103, '할머니', 3, 'character_anim/char_guest_03.ExportJson'),
    (104, '운동선수', 3, 'character_anim/char_guest_04.ExportJson'),
    (201, '산책하는 아저씨', 4, 'character_anim/char_passer_01.ExportJson'),
    (202, '강아지와 소녀', 4, 'character_anim/char_passer_02.ExportJson'),
    (301, '농장 구경꾼', 5, 'character_anim/char_farm_passer_01.ExportJson'),
    (302, '배달부', 5, 'character_anim/char_farm_passer_02.ExportJson');

-- Reaction events: 101 a cook touched while cooking; 201, 202, 203 a seller waiting, selling and
-- out of food; 301 to 307 a guest waiting, ordering, walking to a chair, eating, leaving with
-- take-out, leaving angry and leaving after eating; 401 a store passer-by touched; 501 and 502 a
-- farm passer-by touched while standing and walking.
CREATE TABLE t_character_reaction (
    no INTEGER PRIMARY KEY,
    char_no INTEGER,                   -- t_character
    state INTEGER,                     -- the reaction event
    delay_time_sec INTEGER,
    word TEXT,
    sound_resource TEXT                -- NULL or 'null': no sound
);
-- The seller and every part-timer share their words.
WITH staff(char_no, k) AS (VALUES (0, 0), (11001, 1), (11002, 2), (11003, 3), (11004, 4), (11005, 5)),
     words(state, j, word, sound) AS (VALUES
        (101, 1, '맛있게 만들고 있어요!', 'sound/voice_staff_cook.ogg'),
        (101, 2, '조금만 기다려 주세요~', 'null'),
        (201, 3, '어서 오세요!', NULL),
        (202, 4, '감사합니다! 또 오세요!', NULL),
        (203, 5, '음식이 다 떨어졌어요...', NULL))
INSERT INTO t_character_reaction
SELECT 1000 + staff.k * 10 + words.j, staff.char_no, words.state, 0, words.word, words.sound
FROM staff, words;
INSERT INTO t_character_reaction VALUES
    (1, 101, 301, 0, '점심 먹으러 왔어요!', 'sound/voice_guest_01.ogg'),
    (2, 101, 302, 1, '햄버거 하나 주세요.', 'null'),
    (3, 101, 303, 0, '어디 앉을까?', NULL),
    (4, 101, 304, 2, '음, 맛있다!', NULL),
    (5, 101, 305, 0, '포장해 갈게요.', NULL),
    (6, 101, 306, 0, '너무 오래 기다렸어요...', 'sound/voice_angry.ogg'),
    (7, 101, 307, 0, '잘 먹었습니다!', NULL),
    (11, 102, 301, 0, '여기 맛집이래!', 'sound/voice_guest_02.ogg'),
    (12, 102, 302, 1, '감자튀김 큰 걸로요!', 'null'),
    (13, 102, 302, 1, '콜라도 주세요!', 'null'),
    (14, 102, 303, 0, '창가 자리 좋다~', NULL),
    (15, 102, 304, 2, '바삭바삭해!', NULL),
    (16, 102, 305, 0, '학원 가면서 먹어야지.', NULL),
    (17, 102, 306, 0, '다른 데 갈래!', 'sound/voice_angry.ogg'),
    (18, 102, 307, 0, '또 올게요~', NULL),
    (21, 103, 301, 0, '아이고, 다리야.', NULL),
    (22, 103, 302, 1, '부드러운 걸로 주구려.', NULL),
    (23, 103, 303, 0, '좀 앉아야겠어.', NULL),
    (24, 103, 304, 2, '음식이 아주 맛있구먼.', NULL),
    (25, 103, 305, 0, '손주 갖다 줘야지.', NULL),
    (26, 103, 306, 0, '허허, 그냥 가야겠네.', NULL),
    (27, 103, 307, 0, '잘 먹고 가우.', NULL),
    (31, 104, 301, 0, '배가 너무 고파요!', 'sound/voice_guest_04.ogg'),
    (32, 104, 302, 1, '제일 큰 버거로요!', NULL),
    (33, 104, 303, 0, '빨리 먹고 훈련 가야지.', NULL),
    (34, 104, 304, 2, '힘이 난다!', NULL),
    (35, 104, 305, 0, '가면서 먹을게요!', NULL),
    (36, 104, 306, 0, '다음엔 빨리 주세요.', 'sound/voice_angry.ogg'),
    (37, 104, 307, 0, '배부르다!', NULL),
    (41, 201, 401, 0, '냄새 좋다~', 'sound/voice_passer_01.ogg'),
    (42, 202, 401, 0, '멍멍!', 'sound/voice_dog.ogg'),
    (51, 301, 501, 0, '밭이 정말 넓네요.', NULL),
    (52, 301, 502, 0, '산책하기 좋은 날이에요.', NULL),
    (53, 302, 501, 0, '배달 왔습니다!', NULL),
    (54, 302, 502, 0, '바쁘다 바빠!', NULL);

CREATE TABLE t_costume (
    no INTEGER PRIMARY KEY,            -- number of a reward of kind 12
    name TEXT,
    is_default INTEGER,
    is_keep INTEGER,
    is_sell INTEGER,
    sell_cost_gold INTEGER,
    limit_days INTEGER,
    alba_xp_rate INTEGER,
    alba_gold_rate INTEGER,
    food_harvest_xp_rate INTEGER,
    icon_resource TEXT,
    image_resource TEXT,               -- armature file
    sort_level INTEGER,
    type INTEGER
);
INSERT INTO t_costume VALUES
    (0, '기본 알바생', 0, 1, 0, 0, 0, 0, 0, 0, 'costume_icon/costume_0.png', 'costume_anim/costume_0.ExportJson', 0, 1),
    (11001, '기본 유니폼', 1, 1, 0, 0, 0, 0, 0, 0, 'costume_icon/costume_11001.png', 'costume_anim/costume_11001.ExportJson', 1, 1),
    (11002, '셰프 유니폼', 0, 1, 1, 500, 0, 10, 0, 0, 'costume_icon/costume_11002.png', 'costume_anim/costume_11002.ExportJson', 3, 1),
    (11003, '카우보이 의상', 0, 1, 1, 500, 0, 0, 0, 10, 'costume_icon/costume_11003.png', 'costume_anim/costume_11003.ExportJson', 5, 2),
    (11004, '메이드 의상', 0, 1, 1, 800, 0, 0, 15, 0, 'costume_icon/costume_11004.png', 'costume_anim/costume_11004.ExportJson', 10, 1),
    (11005, '산타 의상', 0, 1, 0, 0, 30, 5, 5, 5, 'costume_icon/costume_11005.png', 'costume_anim/costume_11005.ExportJson', 1, 3);

-- Staff upgrade chains, keyed by the staff object's number; the next object 0 ends a chain.
CREATE TABLE t_staff_upgrade (
    no INTEGER PRIMARY KEY,            -- t_object (staff)
    upgrade_group INTEGER,
    level INTEGER,
    description TEXT,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    next_object_no INTEGER             -- t_object; 0 at the highest level
);
INSERT INTO t_staff_upgrade VALUES
    (830010100, 1, 1, '요리사를 2단계로 올립니다. 요리 시간이 10% 줄어듭니다.', 2, 0, 20000, 4, 0, 30, 830020100),
    (830020100, 1, 2, '요리사를 3단계로 올립니다. 요리 시간이 15% 줄어듭니다.', 2, 0, 60000, 4, 0, 80, 830030100),
    (830030100, 1, 3, '최고 단계의 요리사입니다.', 0, 0, 0, 0, 0, 0, 0),
    (840010100, 2, 1, '청소부입니다.', 0, 0, 0, 0, 0, 0, 0),
    (850010100, 3, 1, '홍보 직원입니다.', 0, 0, 0, 0, 0, 0, 0),
    (380010100, 4, 1, '농부입니다.', 0, 0, 0, 0, 0, 0, 0);

CREATE TABLE t_user_character_picture (
    no INTEGER PRIMARY KEY,
    image_resource TEXT,
    is_show INTEGER
);
INSERT INTO t_user_character_picture VALUES
    (1, 'user_picture/user_char_01.png', 1),
    (2, 'user_picture/user_char_02.png', 1),
    (3, 'user_picture/user_char_03.png', 1),
    (4, 'user_picture/user_char_04.png', 1),
    (5, 'user_picture/user_char_05.png', 1),
    (6, 'user_picture/user_char_06.png', 0);
