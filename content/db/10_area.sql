-- Areas, expansion steps, backgrounds, player levels and popularity.
-- Area 1 is the farm (type 1); the stores (type 2) are numbered from 2: area 2 the first store,
-- area 3 the second, opened later. 99 stands for 2 in the lookups.

CREATE TABLE t_area (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,                      -- 1 farm, 2 store
    max_width INTEGER,
    max_height INTEGER,
    base_bg_no INTEGER,                -- t_background
    is_opened INTEGER,
    sound_resource TEXT,               -- NULL or 'null': no sound
    alba_reduce_time_rate_view INTEGER,
    alba_reduce_time_rate_real INTEGER
);
INSERT INTO t_area VALUES
    (1, '농장', 1, 24, 24, 101, 1, 'sound/area_farm_replace.ogg', 10, 10),
    (2, '매장', 2, 24, 24, 201, 1, 'null', 20, 15),
    (3, '2호점', 2, 24, 24, 301, 0, NULL, 20, 15);

CREATE TABLE t_expand (
    no INTEGER PRIMARY KEY,
    name TEXT,
    area_no INTEGER,                   -- t_area
    level INTEGER,
    width INTEGER,
    height INTEGER,
    farm_passerby_num INTEGER,
    alba_limit_num INTEGER,
    cookware_limit_num INTEGER,
    keepstand_limit_num INTEGER
);
INSERT INTO t_expand VALUES
    (101, '농장 1단계', 1, 1, 12, 12, 2, 1, 0, 0),
    (102, '농장 2단계', 1, 2, 14, 14, 3, 2, 0, 0),
    (103, '농장 3단계', 1, 3, 16, 16, 4, 2, 0, 0),
    (104, '농장 4단계', 1, 4, 18, 18, 5, 3, 0, 0),
    (105, '농장 5단계', 1, 5, 20, 20, 6, 4, 0, 0),
    (201, '매장 1단계', 2, 1, 10, 10, 0, 1, 3, 4),
    (202, '매장 2단계', 2, 2, 12, 12, 0, 2, 4, 5),
    (203, '매장 3단계', 2, 3, 14, 14, 0, 2, 5, 6),
    (204, '매장 4단계', 2, 4, 16, 16, 0, 3, 6, 8),
    (205, '매장 5단계', 2, 5, 18, 18, 0, 4, 8, 10),
    (301, '2호점 1단계', 3, 1, 10, 10, 0, 1, 3, 4),
    (302, '2호점 2단계', 3, 2, 12, 12, 0, 2, 4, 5),
    (303, '2호점 3단계', 3, 3, 14, 14, 0, 2, 5, 6),
    (304, '2호점 4단계', 3, 4, 16, 16, 0, 3, 6, 8),
    (305, '2호점 5단계', 3, 5, 18, 18, 0, 4, 8, 10);

CREATE TABLE t_background (
    no INTEGER PRIMARY KEY,            -- number of a reward of kind 11
    name TEXT,
    area_no INTEGER,                   -- t_area
    is_default INTEGER,
    is_keep INTEGER,
    is_sell INTEGER,
    sell_cost_gold INTEGER,
    limit_days INTEGER,
    image_resource_top TEXT,           -- armature files
    image_resource_bottom TEXT,
    image_scale INTEGER,
    icon_resource TEXT,
    inven_category_1 INTEGER,          -- storage tab (141 farm, 142 store)
    inven_category_2 INTEGER,          -- storage sub-tab (t_inven_category)
    sort_level INTEGER
);
INSERT INTO t_background VALUES
    (101, '기본 농장 배경', 1, 1, 1, 0, 0, 0, 'bg_anim/bg_farm_top_101.ExportJson',
        'bg_anim/bg_farm_bottom_101.ExportJson', 1, 'bg_icon/bg_101.png', 141, 14102, 1),
    (102, '가을 들판 배경', 1, 0, 1, 1, 500, 0, 'bg_anim/bg_farm_top_102.ExportJson',
        'bg_anim/bg_farm_bottom_102.ExportJson', 1, 'bg_icon/bg_102.png', 141, 14102, 10),
    (201, '기본 매장 배경', 2, 1, 1, 0, 0, 0, 'bg_anim/bg_store_top_201.ExportJson',
        'bg_anim/bg_store_bottom_201.ExportJson', 1, 'bg_icon/bg_201.png', 142, 14202, 1),
    (202, '벚꽃 거리 배경', 2, 0, 1, 1, 500, 0, 'bg_anim/bg_store_top_202.ExportJson',
        'bg_anim/bg_store_bottom_202.ExportJson', 1, 'bg_icon/bg_202.png', 142, 14202, 8),
    (203, '크리스마스 거리 배경', 2, 0, 1, 1, 800, 30, 'bg_anim/bg_store_top_203.ExportJson',
        'bg_anim/bg_store_bottom_203.ExportJson', 1, 'bg_icon/bg_203.png', 142, 14202, 15),
    (301, '2호점 기본 배경', 3, 1, 1, 0, 0, 0, 'bg_anim/bg_store_top_301.ExportJson',
        'bg_anim/bg_store_bottom_301.ExportJson', 1, 'bg_icon/bg_301.png', 142, 14202, 1);

-- Levels 1 to 100 (the demonstration player of the in-app test server is level 88 with 888
-- experience): the experience that fills a level rises by 10 a level, so level 88 fills at 890.
CREATE TABLE t_level (
    no INTEGER PRIMARY KEY,
    required_xp INTEGER,               -- 64-bit
    bonus_rate INTEGER,
    reward_gold INTEGER,
    reward_ruby INTEGER
);
WITH RECURSIVE lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < 100)
INSERT INTO t_level
SELECT n,
       10 * n + 10,
       (n - 1) / 5,
       200 * n,
       CASE WHEN n % 5 = 0 THEN 5 + n / 10 ELSE 1 END
FROM lv;

-- One row per popularity value 0 to 10000 (the lookup is exact): guests come faster as the
-- popularity rises, from every 30 s down to every 3 s.
CREATE TABLE t_popularity (
    popularity INTEGER PRIMARY KEY,
    customer_interval INTEGER          -- milliseconds between guests
);
WITH RECURSIVE p(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM p WHERE n < 10000)
INSERT INTO t_popularity
SELECT n, MAX(3, 30 - n / 100) * 1000 FROM p;
