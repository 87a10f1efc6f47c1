-- Characters and their reactions, part-timer costumes, staff upgrade steps and stock portraits.
-- Character types: 1 the owner, 2 the part-timer, 3 guests, 4 store passers-by, 5 farm passers-by.

CREATE TABLE t_character (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    image_resource TEXT                -- armature file
);
INSERT INTO t_character VALUES
    (1, '사장님', 1, 'character_anim/char_owner.ExportJson'),
    (2, '알바생', 2, 'character_anim/char_alba.ExportJson'),
    (101, '회사원', 3, 'character_anim/char_guest_01.ExportJson'),
    (102, '학생', 3, 'character_anim/char_guest_02.ExportJson'),
    (103, '할머니', 3, 'character_anim/char_guest_03.ExportJson'),
    (104, '운동선수', 3, 'character_anim/char_guest_04.ExportJson'),
    (201, '산책하는 아저씨', 4, 'character_anim/char_passer_01.ExportJson'),
    (202, '강아지와 소녀', 4, 'character_anim/char_passer_02.ExportJson'),
    (301, '농장 구경꾼', 5, 'character_anim/char_farm_passer_01.ExportJson'),
    (302, '배달부', 5, 'character_anim/char_farm_passer_02.ExportJson');

-- States: 1 walking in, 2 ordering, 3 eating, 4 leaving happy, 5 leaving angry.
CREATE TABLE t_character_reaction (
    no INTEGER PRIMARY KEY,
    char_no INTEGER,                   -- t_character
    state INTEGER,
    delay_time_sec INTEGER,
    word TEXT,
    sound_resource TEXT                -- NULL or 'null': no sound
);
INSERT INTO t_character_reaction VALUES
    (1, 101, 1, 0, '점심 먹으러 왔어요!', 'sound/voice_guest_01.ogg'),
    (2, 101, 2, 1, '햄버거 하나 주세요.', 'null'),
    (3, 101, 4, 0, '잘 먹었습니다!', NULL),
    (4, 101, 5, 0, '너무 오래 기다렸어요...', 'sound/voice_angry.ogg'),
    (5, 102, 1, 0, '여기 맛집이래!', 'sound/voice_guest_02.ogg'),
    (6, 102, 2, 1, '감자튀김 큰 걸로요!', 'null'),
    (7, 102, 2, 1, '콜라도 주세요!', 'null'),
    (8, 102, 4, 0, '또 올게요~', NULL),
    (9, 103, 1, 0, '아이고, 다리야.', NULL),
    (10, 103, 3, 2, '음식이 아주 맛있구먼.', NULL),
    (11, 104, 1, 0, '배가 너무 고파요!', 'sound/voice_guest_04.ogg'),
    (12, 104, 5, 0, '다음엔 빨리 주세요.', 'sound/voice_angry.ogg'),
    (13, 201, 1, 3, '냄새 좋다~', NULL),
    (14, 202, 1, 3, '멍멍!', 'sound/voice_dog.ogg'),
    (15, 301, 1, 3, '밭이 정말 넓네요.', NULL),
    (16, 302, 1, 3, '배달 왔습니다!', NULL);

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
