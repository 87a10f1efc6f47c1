-- Packages, shop and inventory categories, level-up shop keep times and the shop lists.
--
-- Area shop main tabs (t_shop_area category_1): farm (area type 1) 100 special, 101 fields, 102
-- buildings, 103 decorations, 141 expansion, 151 theme, 181 cash; store (area type 2) 120 special,
-- 121 kitchen, 122 hall, 123 interior, 124 outside, 142 expansion, 152 theme, 181 cash. A sub-tab is
-- its main tab × 100 + k; the special sub-tabs (10000, 12000, ...) and the theme sub-tabs (15101,
-- 15201) are filled by queries over t_product_object, the others by their own rows.

CREATE TABLE t_package (
    no INTEGER PRIMARY KEY,            -- reward number of a package product
    name TEXT,
    icon_resource TEXT,
    fullicon_resource TEXT,
    reward_resource TEXT
);
INSERT INTO t_package VALUES
    (1, '농장 시작 패키지', 'package_icon/package_01.png', 'package_full/package_01.png', 'package_reward/package_01.png'),
    (2, '스타터 패키지', 'package_icon/package_02.png', 'package_full/package_02.png', 'package_reward/package_02.png'),
    (3, '매장 꾸미기 패키지', 'package_icon/package_03.png', 'package_full/package_03.png', 'package_reward/package_03.png'),
    (4, '크리스마스 패키지', 'package_icon/package_04.png', 'package_full/package_04.png', 'package_reward/package_04.png'),
    (5, '레벨 10 축하 패키지', 'package_icon/package_05.png', 'package_full/package_05.png', 'package_reward/package_05.png'),
    (6, '레벨 20 축하 패키지', 'package_icon/package_06.png', 'package_full/package_06.png', 'package_reward/package_06.png'),
    (7, '성장 응원 패키지', 'package_icon/package_07.png', 'package_full/package_07.png', 'package_reward/package_07.png'),
    (8, '성장 응원 패키지 II', 'package_icon/package_08.png', 'package_full/package_08.png', 'package_reward/package_08.png');

-- Packages of the other shops (ribbon and gacha shops).
CREATE TABLE t_package_etcshop (
    no INTEGER PRIMARY KEY,
    name TEXT,
    icon_resource TEXT,
    fullicon_resource TEXT,
    reward_resource TEXT
);
INSERT INTO t_package_etcshop VALUES
    (11, '리본 패키지', 'package_icon/package_11.png', 'package_full/package_11.png', 'package_reward/package_11.png'),
    (12, '뽑기 패키지', 'package_icon/package_12.png', 'package_full/package_12.png', NULL);

CREATE TABLE t_shop_area_category (
    no INTEGER PRIMARY KEY,            -- sub-tab number (category_2 of the shop lists)
    name TEXT,
    category INTEGER,                  -- main tab (category_1)
    info_type INTEGER,
    is_filter INTEGER,
    is_sort INTEGER,
    is_inven INTEGER,
    area_no INTEGER                    -- 0 for none
);
INSERT INTO t_shop_area_category VALUES
    (10000, '추천', 100, 0, 0, 0, 0, 1),
    (10001, '신상품', 100, 0, 0, 0, 0, 1),
    (10002, '이벤트', 100, 0, 0, 0, 0, 1),
    (10101, '밭', 101, 1, 1, 1, 1, 1),
    (10201, '건물', 102, 1, 1, 1, 1, 1),
    (10301, '농장 장식', 103, 1, 1, 1, 1, 1),
    (14101, '농장 확장', 141, 2, 0, 0, 0, 1),
    (14102, '농장 배경', 141, 3, 0, 1, 1, 1),
    (15101, '농장 테마', 151, 1, 1, 1, 0, 1),
    (12000, '추천', 120, 0, 0, 0, 0, 2),
    (12001, '신상품', 120, 0, 0, 0, 0, 2),
    (12002, '이벤트', 120, 0, 0, 0, 0, 2),
    (12101, '조리 기구', 121, 1, 1, 1, 1, 2),
    (12102, '진열대', 121, 1, 1, 1, 1, 2),
    (12201, '테이블과 의자', 122, 1, 1, 1, 1, 2),
    (12301, '바닥과 벽', 123, 1, 1, 1, 1, 2),
    (12302, '실내 장식', 123, 1, 1, 1, 1, 2),
    (12305, '직원', 123, 1, 0, 1, 1, 2),
    (12401, '실외 장식', 124, 1, 1, 1, 1, 2),
    (14201, '매장 확장', 142, 2, 0, 0, 0, 2),
    (14202, '매장 배경', 142, 3, 0, 1, 1, 2),
    (15201, '매장 테마', 152, 1, 1, 1, 0, 2),
    (18101, '루비', 181, 1, 0, 0, 0, 0),
    (18102, '골드', 181, 1, 0, 0, 0, 0),
    (18103, '패키지', 181, 1, 0, 0, 0, 0);

-- Tabs of the staff shop.
CREATE TABLE t_shop_costume_category (
    no INTEGER PRIMARY KEY,
    name TEXT,
    category INTEGER,
    info_type INTEGER,
    is_filter INTEGER,
    is_sort INTEGER,
    is_inven INTEGER,
    area_no INTEGER
);
INSERT INTO t_shop_costume_category VALUES
    (20201, '알바 의상', 202, 5, 1, 1, 1, 0);

-- Storage tabs: the same tabs as the area shop (farm 101 to 103 and 141, store 121 to 124 and 142);
-- the sub-tab numbered tab × 100 lists the whole tab, the others one kind each.
CREATE TABLE t_inven_category (
    no INTEGER PRIMARY KEY,            -- inven_category_2 of objects and backgrounds
    name TEXT,
    category INTEGER,                  -- inven_category_1
    info_type INTEGER,
    is_sort INTEGER,
    area_no INTEGER
);
INSERT INTO t_inven_category VALUES
    (10100, '전체', 101, 1, 1, 1),
    (10101, '밭', 101, 1, 1, 1),
    (10200, '전체', 102, 1, 1, 1),
    (10201, '건물', 102, 1, 1, 1),
    (10300, '전체', 103, 1, 1, 1),
    (10301, '농장 장식', 103, 1, 1, 1),
    (12100, '전체', 121, 1, 1, 2),
    (12101, '조리 기구', 121, 1, 1, 2),
    (12102, '진열대', 121, 1, 1, 2),
    (12200, '전체', 122, 1, 1, 2),
    (12201, '테이블과 의자', 122, 1, 1, 2),
    (12300, '전체', 123, 1, 1, 2),
    (12301, '바닥과 벽', 123, 1, 1, 2),
    (12302, '실내 장식', 123, 1, 1, 2),
    (12305, '직원', 123, 1, 0, 2),
    (12400, '전체', 124, 1, 1, 2),
    (12401, '실외 장식', 124, 1, 1, 2),
    (14102, '농장 배경', 141, 2, 1, 1),
    (14202, '매장 배경', 142, 2, 1, 2);

-- Levels that open the level-up shop, and those that open the package and level-up shop.
CREATE TABLE t_shop_levelup_keeptime (
    level INTEGER PRIMARY KEY,
    keep_time_sec INTEGER
);
INSERT INTO t_shop_levelup_keeptime VALUES (10, 86400), (20, 86400), (30, 86400);

CREATE TABLE t_shop_package_n_levelup_keeptime (
    level INTEGER PRIMARY KEY,
    keep_time_sec INTEGER
);
INSERT INTO t_shop_package_n_levelup_keeptime VALUES (5, 172800), (15, 172800);

-- The shop lists. Their first six columns are the row shape of a shop list (category 1, category 2,
-- show order, show type, product type, product number); some lists add a bonus type, an area or a
-- level.
CREATE TABLE t_shop_area (
    category_1 INTEGER,
    category_2 INTEGER,                -- t_shop_area_category
    show_order INTEGER,
    show_type INTEGER,
    product_type INTEGER,
    product_no INTEGER,                -- a product
    cash_bonus_type INTEGER,           -- 0 the ordinary list, N the list of bonus event N
    area_no INTEGER
);
-- Object products (their reward number is the property) by the tab of their kind.
INSERT INTO t_shop_area
SELECT CASE WHEN p.type BETWEEN 11 AND 22 THEN 101 WHEN p.type BETWEEN 31 AND 33 THEN 102
            WHEN p.area_no = 1 THEN 103
            WHEN p.type BETWEEN 51 AND 54 OR p.type BETWEEN 61 AND 64 THEN 121
            WHEN p.type BETWEEN 71 AND 73 THEN 122
            WHEN p.type IN (74, 75, 76, 77, 82) OR p.type BETWEEN 83 AND 85 THEN 123
            ELSE 124 END,
       CASE WHEN p.type BETWEEN 11 AND 22 THEN 10101 WHEN p.type BETWEEN 31 AND 33 THEN 10201
            WHEN p.area_no = 1 THEN 10301
            WHEN p.type BETWEEN 51 AND 54 THEN 12101 WHEN p.type BETWEEN 61 AND 64 THEN 12102
            WHEN p.type BETWEEN 71 AND 73 THEN 12201
            WHEN p.type IN (74, 75, 82) THEN 12301 WHEN p.type IN (76, 77) THEN 12302
            WHEN p.type BETWEEN 83 AND 85 THEN 12305
            ELSE 12401 END,
       pr.update_order, 0, 7, pr.no, 0, p.area_no
FROM t_product_object AS pr
JOIN t_object_property AS p ON p.no = pr.reward_no
WHERE pr.product_purpose = 1;
INSERT INTO t_shop_area
SELECT CASE WHEN area_no = 1 THEN 141 ELSE 142 END, CASE WHEN area_no = 1 THEN 14101 ELSE 14201 END,
       update_order, 0, 6, no, 0, area_no
FROM t_product_expand;
INSERT INTO t_shop_area
SELECT CASE WHEN area_no = 1 THEN 141 ELSE 142 END, CASE WHEN area_no = 1 THEN 14102 ELSE 14202 END,
       update_order, 0, 11, no, 0, area_no
FROM t_product_background;
INSERT INTO t_shop_area VALUES
    (181, 18101, 1, 0, 5, 50001, 0, 0),
    (181, 18101, 2, 0, 5, 50002, 0, 0),
    (181, 18101, 3, 0, 5, 50003, 0, 0),
    (181, 18101, 1, 0, 5, 50011, 1, 0),
    (181, 18101, 2, 0, 5, 50012, 1, 0),
    (181, 18101, 3, 0, 5, 50003, 1, 0),
    (181, 18102, 1, 0, 3, 30001, 0, 0),
    (181, 18102, 2, 0, 3, 30002, 0, 0),
    (181, 18103, 1, 0, 15, 150002, 0, 0),
    (181, 18103, 2, 0, 15, 150001, 0, 0),
    (181, 18103, 1, 0, 15, 150002, 1, 0),
    (181, 18103, 2, 0, 15, 152001, 1, 0);

CREATE TABLE t_shop_costume (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_costume SELECT 202, 20201, update_order, 0, 12, no FROM t_product_costume;

CREATE TABLE t_shop_item (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_item VALUES
    (400, 1, 1, 0, 10, 100001),
    (400, 1, 2, 0, 10, 100002),
    (400, 1, 3, 0, 10, 100003),
    (400, 1, 4, 0, 10, 100004),
    (400, 1, 5, 0, 10, 100010),
    (400, 2, 1, 0, 10, 100005),
    (400, 2, 2, 0, 10, 100006),
    (400, 2, 3, 0, 10, 100009),
    (400, 3, 1, 0, 14, 140001),
    (400, 3, 2, 0, 14, 140002),
    (400, 3, 3, 0, 14, 140003);

-- Gifts for friends (real-money products), main tab 300.
CREATE TABLE t_shop_gift (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER, cash_bonus_type INTEGER
);
INSERT INTO t_shop_gift VALUES
    (300, 30001, 1, 0, 5, 50001, 0),
    (300, 30001, 2, 0, 5, 50002, 0),
    (300, 30001, 1, 0, 5, 50011, 1),
    (300, 30001, 2, 0, 5, 50012, 1),
    (300, 30002, 1, 0, 3, 30001, 0),
    (300, 30002, 2, 0, 3, 30002, 0),
    (300, 30002, 1, 0, 3, 30001, 1),
    (300, 30002, 2, 0, 3, 30002, 1);

-- The VIP shop, main tabs 600, 620 and 640.
CREATE TABLE t_shop_vip (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_vip VALUES
    (600, 60001, 1, 0, 7, 5300201),
    (600, 60001, 2, 0, 7, 5400101),
    (620, 62001, 1, 0, 11, 110002),
    (620, 62001, 2, 0, 12, 120004),
    (640, 64001, 1, 0, 15, 151001),
    (640, 64001, 2, 0, 10, 100003);

CREATE TABLE t_shop_package_beginner (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_package_beginner VALUES (0, 0, 1, 0, 15, 150002);

CREATE TABLE t_shop_package_normal (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_package_normal VALUES
    (0, 0, 1, 0, 15, 150001),
    (0, 0, 2, 0, 15, 151001),
    (0, 0, 3, 0, 15, 152001);

CREATE TABLE t_shop_package_jpinapp (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_package_jpinapp VALUES (0, 0, 1, 0, 15, 150012);

-- Level 0 is the package offer; other levels are the level-up offer of that level.
CREATE TABLE t_shop_package_n_levelup (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER, level INTEGER
);
INSERT INTO t_shop_package_n_levelup VALUES
    (0, 0, 1, 0, 15, 150001, 0),
    (0, 0, 1, 0, 15, 154001, 5),
    (0, 0, 1, 0, 15, 154002, 15);

CREATE TABLE t_shop_levelup (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER, level INTEGER
);
INSERT INTO t_shop_levelup VALUES
    (0, 0, 1, 0, 15, 153001, 10),
    (0, 0, 2, 0, 10, 100005, 10),
    (0, 0, 1, 0, 15, 153002, 20),
    (0, 0, 2, 0, 10, 100003, 20),
    (0, 0, 1, 0, 10, 100006, 30);

-- Popup shops.
CREATE TABLE t_shop_popup_1 (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_popup_1 VALUES (0, 0, 1, 0, 10, 100001), (0, 0, 2, 0, 10, 100010), (0, 0, 3, 0, 10, 100003);
CREATE TABLE t_shop_popup_2 (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_popup_2 VALUES (0, 0, 1, 0, 10, 100004), (0, 0, 2, 0, 14, 140003);
CREATE TABLE t_shop_popup_albaticket (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_popup_albaticket VALUES (0, 0, 1, 0, 10, 100005), (0, 0, 2, 0, 10, 100006);
CREATE TABLE t_shop_popup_ribbon (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
-- The ribbon shop spends ribbons (item 5004): an item for 10, an object for 30.
INSERT INTO t_shop_popup_ribbon VALUES (0, 0, 1, 0, 10, 100011), (0, 0, 2, 0, 7, 7600102);
CREATE TABLE t_shop_popup_event (
    category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
    product_type INTEGER, product_no INTEGER
);
INSERT INTO t_shop_popup_event VALUES (0, 0, 1, 0, 7, 5100202), (0, 0, 2, 0, 11, 110002), (0, 0, 3, 0, 12, 120005);
