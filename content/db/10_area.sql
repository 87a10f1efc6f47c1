-- Areas, expansion steps, backgrounds, player levels and popularity.
-- Area 1 is the farm (type 1), area 2 the store (type 2); 99 stands for 2 in the lookups.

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
    (1, '농장', 1, 24, 24, 1201, 1, 'sound/area_farm_replace.ogg', 10, 10),
    (2, '매장', 2, 24, 24, 1101, 1, 'null', 20, 15);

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
    (205, '매장 5단계', 2, 5, 18, 18, 0, 4, 8, 10);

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
    inven_category_1 INTEGER,
    inven_category_2 INTEGER,          -- t_inven_category
    sort_level INTEGER
);
INSERT INTO t_background VALUES
    (1101, '기본 매장 배경', 2, 1, 1, 0, 0, 0, 'bg_anim/bg_store_top_01.ExportJson',
        'bg_anim/bg_store_bottom_01.ExportJson', 1, 'bg_icon/bg_store_01.png', 3, 302, 1),
    (1102, '벚꽃 거리 배경', 2, 0, 1, 1, 500, 0, 'bg_anim/bg_store_top_02.ExportJson',
        'bg_anim/bg_store_bottom_02.ExportJson', 1, 'bg_icon/bg_store_02.png', 3, 302, 8),
    (1103, '크리스마스 거리 배경', 2, 0, 1, 1, 800, 30, 'bg_anim/bg_store_top_03.ExportJson',
        'bg_anim/bg_store_bottom_03.ExportJson', 1, 'bg_icon/bg_store_03.png', 3, 302, 15),
    (1201, '기본 농장 배경', 1, 1, 1, 0, 0, 0, 'bg_anim/bg_farm_top_01.ExportJson',
        'bg_anim/bg_farm_bottom_01.ExportJson', 1, 'bg_icon/bg_farm_01.png', 3, 301, 1),
    (1202, '가을 들판 배경', 1, 0, 1, 1, 500, 0, 'bg_anim/bg_farm_top_02.ExportJson',
        'bg_anim/bg_farm_bottom_02.ExportJson', 1, 'bg_icon/bg_farm_02.png', 3, 301, 10);

-- Levels 1 to 50: the experience that fills each level grows by about 12 % a level.
CREATE TABLE t_level (
    no INTEGER PRIMARY KEY,
    required_xp INTEGER,               -- 64-bit
    bonus_rate INTEGER,
    reward_gold INTEGER,
    reward_ruby INTEGER
);
WITH RECURSIVE lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < 50)
INSERT INTO t_level
SELECT n,
       CAST(100 * n + 20 * n * n + 2 * n * n * n AS INTEGER),
       (n - 1) / 5,
       200 * n,
       CASE WHEN n % 5 = 0 THEN 5 + n / 10 ELSE 1 END
FROM lv;

-- One row per popularity value 0 to 10000 (the lookup is exact): guests come faster as the
-- popularity rises, from every 30 s down to every 3 s.
CREATE TABLE t_popularity (
    popularity INTEGER PRIMARY KEY,
    customer_interval INTEGER
);
WITH RECURSIVE p(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM p WHERE n < 10000)
INSERT INTO t_popularity
SELECT n, MAX(3, 30 - n / 100) FROM p;
