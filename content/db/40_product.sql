-- Products of the shops (twelve tables, one key space) and the real-money products.
--
-- Product types: 3 gold and 5 ruby for real money, 6 area expansion, 7 object, 10 item, 11
-- background, 12 costume, 14 gift box, 15 package, 16 offer wall. Numbers: 30xxx gold, 50xxx ruby,
-- 60xxx expansion (60000 + the step number), property number / 100 for objects (5100101 sells
-- the designs of property 510010100), 100xxx item, 110xxx background, 120xxx costume, 140xxx gift box,
-- 15xxxx package, 160001 the offer wall.
-- Badges: 1 new, 2 hot, 3 event, 4 sale, 5 bonus. Price kind 13 is real money: its number is a
-- t_iap row and its count the amount in won.

CREATE TABLE t_product_item (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    product_purpose INTEGER,           -- 1: the object's own product (object edit menu buys it)
    is_purchase INTEGER,
    area_no INTEGER,                   -- 0 for none
    own_limit INTEGER,                 -- 0 or less: no limit
    cost_type INTEGER, cost_no INTEGER, cost_count INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    unlock_level INTEGER,
    unlock_extra_type INTEGER,
    info_desc TEXT,
    info_num_1 TEXT,
    info_num_2 TEXT,
    info_num_3 TEXT,
    icon_resource TEXT,
    badge_type INTEGER,
    badge_desc TEXT,
    update_order INTEGER,
    cost_order INTEGER
);
-- The same 24 columns in every product table; t_product_object adds thema_no and the five package
-- tables max_unlock_level as column 24.
CREATE TABLE t_product_adbrixofferwall AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_background AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_costume AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_expand AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_iap AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_object AS SELECT * FROM t_product_item WHERE 0;
ALTER TABLE t_product_object ADD COLUMN thema_no INTEGER;                -- t_shop_area_category
CREATE TABLE t_product_package AS SELECT * FROM t_product_item WHERE 0;
ALTER TABLE t_product_package ADD COLUMN max_unlock_level INTEGER;
CREATE TABLE t_product_package_area AS SELECT * FROM t_product_package WHERE 0;
CREATE TABLE t_product_package_event AS SELECT * FROM t_product_package WHERE 0;
CREATE TABLE t_product_package_levelup AS SELECT * FROM t_product_package WHERE 0;
CREATE TABLE t_product_package_package_n_levelup AS SELECT * FROM t_product_package WHERE 0;

INSERT INTO t_product_item VALUES
    (100001, '요리 시간 단축권', 10, 0, 1, 0, 0, 4, 0, 5, 10, 1001, 1, 1, 0, '요리를 30분 앞당깁니다.', '30분', '', '', 'item_icon/item_1001.png', 0, '', 10, 5),
    (100002, '요리 시간 단축권 x5', 10, 0, 1, 0, 0, 4, 0, 22, 10, 1001, 5, 1, 0, '요리를 30분 앞당기는 단축권 5장입니다.', '30분', 'x5', '', 'item_icon/item_1001.png', 4, '10% 할인', 11, 22),
    (100003, '요리 시간 단축권 (대)', 10, 0, 1, 0, 0, 4, 0, 12, 10, 1002, 1, 5, 0, '요리를 2시간 앞당깁니다.', '2시간', '', '', 'item_icon/item_1002.png', 0, '', 12, 12),
    (100004, '성장 촉진제', 10, 0, 1, 0, 0, 4, 0, 3, 10, 1003, 1, 2, 0, '밭의 성장을 바로 끝냅니다.', '', '', '', 'item_icon/item_1003.png', 0, '', 13, 3),
    (100005, '알바 티켓', 10, 0, 1, 0, 0, 4, 0, 10, 10, 5002, 1, 3, 0, '친구를 알바로 고용합니다.', '', '', '', 'item_icon/item_5002.png', 2, '인기', 14, 10),
    (100006, '알바 티켓 x3', 10, 0, 1, 0, 0, 4, 0, 27, 10, 5002, 3, 3, 0, '친구를 알바로 고용하는 티켓 3장입니다.', '', 'x3', '', 'item_icon/item_5002.png', 0, '', 15, 27),
    (100007, '리본 x10', 10, 0, 1, 0, 0, 2, 0, 9000, 10, 5004, 10, 1, 0, '복권에 쓰는 리본입니다.', '', 'x10', '', 'item_icon/item_5004.png', 0, '', 16, 9),
    (100009, '뽑기 티켓', 10, 0, 1, 0, 0, 4, 0, 30, 10, 5007, 1, 1, 0, '뽑기 상점에서 한 번 뽑을 수 있습니다.', '', '', '', 'item_icon/item_5007.png', 1, '신규', 18, 30),
    (100010, '요리 즉시 완료권', 10, 0, 1, 0, 0, 4, 0, 8, 10, 5006, 1, 1, 0, '요리를 바로 끝냅니다.', '', '', '', 'item_icon/item_5006.png', 2, '인기', 19, 8),
    (100011, '성장 촉진제 (리본)', 10, 0, 1, 0, 0, 10, 5004, 10, 10, 1003, 1, 1, 0, '리본으로 사는 성장 촉진제입니다.', '', '', '', 'item_icon/item_1003.png', 0, '', 26, 10),
    (100201, '황금 뒤집개', 10, 0, 1, 0, 0, 4, 0, 10, 10, 1201, 1, 1, 0, '수집품입니다.', '', '', '', 'item_icon/item_1201.png', 0, '', 20, 10),
    (100202, '비밀 소스', 10, 0, 1, 0, 0, 4, 0, 10, 10, 1202, 1, 1, 0, '수집품입니다.', '', '', '', 'item_icon/item_1202.png', 0, '', 21, 10),
    (100203, '요리사 모자', 10, 0, 1, 0, 0, 4, 0, 10, 10, 1203, 1, 1, 0, '수집품입니다.', '', '', '', 'item_icon/item_1203.png', 0, '', 22, 10),
    (100204, '빈티지 앞치마', 10, 0, 1, 0, 0, 4, 0, 15, 10, 1204, 1, 5, 0, '수집품입니다.', '', '', '', 'item_icon/item_1204.png', 0, '', 23, 15),
    (100205, '은빛 국자', 10, 0, 1, 0, 0, 4, 0, 15, 10, 1205, 1, 5, 0, '수집품입니다.', '', '', '', 'item_icon/item_1205.png', 0, '', 24, 15),
    (100206, '전설의 레시피', 10, 0, 1, 0, 0, 4, 0, 20, 10, 1206, 1, 10, 0, '수집품입니다.', '', '', '', 'item_icon/item_1206.png', 0, '', 25, 20),
    (140001, '골드 상자', 14, 0, 1, 0, 0, 4, 0, 10, 14, 1401, 1, 1, 0, '열면 골드가 나옵니다.', '', '', '', 'giftbox_icon/giftbox_1401.png', 0, '', 30, 10),
    (140002, '루비 상자', 14, 0, 1, 0, 0, 2, 0, 50000, 14, 1402, 1, 10, 0, '열면 루비가 나옵니다.', '', '', '', 'giftbox_icon/giftbox_1402.png', 3, '이벤트', 31, 50),
    (140003, '재료 상자', 14, 0, 1, 0, 0, 2, 0, 3000, 14, 1403, 1, 1, 0, '열면 재료가 나옵니다.', '', '', '', 'giftbox_icon/giftbox_1403.png', 0, '', 32, 3),
    (100207, '매운 후추', 10, 0, 1, 0, 0, 4, 0, 10, 10, 1207, 1, 3, 0, '수집품입니다.', '', '', '', 'item_icon/item_1207.png', 0, '', 26, 10);

INSERT INTO t_product_adbrixofferwall VALUES
    (160001, '무료 루비 받기', 16, 0, 1, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0, '미션을 하고 무료 루비를 받으세요.', '', '', '', 'shop_icon/offerwall.png', 5, '무료', 1, 0);

INSERT INTO t_product_background VALUES
    (110001, '벚꽃 거리 배경', 11, 0, 1, 2, 1, 4, 0, 30, 11, 202, 1, 5, 0, '봄날의 벚꽃 거리입니다.', '', '', '', 'bg_icon/bg_202.png', 0, '', 40, 30),
    (110002, '크리스마스 거리 배경', 11, 0, 1, 2, 1, 4, 0, 50, 11, 203, 1, 10, 0, '30일 동안 쓰는 겨울 배경입니다.', '30일', '', '', 'bg_icon/bg_203.png', 3, '이벤트', 45, 50),
    (110003, '가을 들판 배경', 11, 0, 1, 1, 1, 2, 0, 20000, 11, 102, 1, 89, 0, '황금빛 가을 들판입니다.', '', '', '', 'bg_icon/bg_102.png', 0, '', 41, 20);

INSERT INTO t_product_costume VALUES
    (120002, '셰프 유니폼', 12, 0, 1, 0, 1, 4, 0, 20, 12, 11002, 1, 3, 0, '알바 경험치가 늘어납니다.', '+10%', '', '', 'costume_icon/costume_11002.png', 0, '', 50, 20),
    (120003, '카우보이 의상', 12, 0, 1, 0, 1, 2, 0, 15000, 12, 11003, 1, 5, 0, '수확 경험치가 늘어납니다.', '+10%', '', '', 'costume_icon/costume_11003.png', 0, '', 51, 15),
    (120004, '메이드 의상', 12, 0, 1, 0, 1, 4, 0, 40, 12, 11004, 1, 89, 0, '알바 골드가 늘어납니다.', '+15%', '', '', 'costume_icon/costume_11004.png', 2, '인기', 52, 40),
    (120005, '산타 의상', 12, 0, 1, 0, 1, 4, 0, 30, 12, 11005, 1, 1, 0, '30일 동안 입는 겨울 의상입니다.', '30일', '', '', 'costume_icon/costume_11005.png', 3, '이벤트', 53, 30);

-- Area expansions: the reward number is the expansion step (t_expand); levels 2 to 5 of each area.
INSERT INTO t_product_expand
SELECT 60000 + e.no, e.name, 6, 0, 1, e.area_no, 1,
       CASE WHEN e.level >= 5 THEN 4 ELSE 2 END, 0,
       CASE WHEN e.level >= 5 THEN 100 ELSE 10000 * (e.level - 1) * (e.level - 1) END,
       6, e.no, 1,
       5 * (e.level - 1), 0,
       '영역을 ' || e.width || ' x ' || e.height || ' 크기로 넓힙니다.', e.width || ' x ' || e.height, '', '',
       'shop_icon/expand_' || e.area_no || '_' || e.level || '.png', 0, '', e.no, e.level * 10
FROM t_expand AS e WHERE e.level > 1;

-- The second store's last expansion waits for level 89, as the autumn field background and the
-- maid costume do.
UPDATE t_product_expand SET unlock_level = 89 WHERE no = 60305;

-- Real-money gold and ruby; the rows of 50011 and up are the bonus-event variants.
INSERT INTO t_product_iap VALUES
    (30001, '골드 10,000', 3, 0, 1, 0, 0, 13, 1, 1200, 2, 0, 10000, 1, 0, '골드 10,000개', '10,000', '', '', 'shop_icon/gold_01.png', 0, '', 1, 1200),
    (30002, '골드 55,000', 3, 0, 1, 0, 0, 13, 2, 5900, 2, 0, 55000, 1, 0, '골드 55,000개', '55,000', '', '', 'shop_icon/gold_02.png', 2, '인기', 2, 5900),
    (50001, '루비 30', 5, 0, 1, 0, 0, 13, 3, 3300, 4, 0, 30, 1, 0, '루비 30개', '30', '', '', 'shop_icon/ruby_01.png', 0, '', 3, 3300),
    (50002, '루비 160', 5, 0, 1, 0, 0, 13, 4, 15000, 4, 0, 160, 1, 0, '루비 160개', '160', '', '', 'shop_icon/ruby_02.png', 2, '인기', 4, 15000),
    (50003, '루비 350', 5, 0, 1, 0, 0, 13, 5, 30000, 4, 0, 350, 1, 0, '루비 350개', '350', '', '', 'shop_icon/ruby_03.png', 0, '', 5, 30000),
    (50011, '루비 30 + 보너스 10', 5, 0, 1, 0, 0, 13, 6, 3300, 4, 0, 40, 1, 0, '루비 40개', '30', '+10', '', 'shop_icon/ruby_01.png', 5, '보너스', 6, 3300),
    (50012, '루비 160 + 보너스 60', 5, 0, 1, 0, 0, 13, 7, 15000, 4, 0, 220, 1, 0, '루비 220개', '160', '+60', '', 'shop_icon/ruby_02.png', 5, '보너스', 7, 15000);
-- A store priced in dollars: its t_iap row (12) counts hundredths (1099 is 10.99 USD).
INSERT INTO t_product_iap VALUES
    (50021, '루비 100', 5, 0, 1, 0, 0, 13, 12, 1099, 4, 0, 100, 1, 0, '루비 100개', '100', '', '', 'shop_icon/ruby_usd_01.png', 0, '', 8, 1099);

-- Objects: one product per property (its reward number is the property; the buyer picks one of its
-- designs), for every property but the store link, the enchanted grills and the upper chef steps.
-- Premium kinds cost ruby; store decorations belong to the theme tab 15201, farm decorations to
-- 15101.
INSERT INTO t_product_object
SELECT p.no / 100, p.name, 7, 1, 1, p.area_no,
       CASE WHEN p.type BETWEEN 31 AND 33 OR p.type BETWEEN 83 AND 85 OR p.type = 38 THEN 1 ELSE 0 END,
       CASE WHEN p.no IN (310020100, 530020100, 540010100, 760020100, 800020100, 820020100, 730020100) THEN 4 ELSE 2 END, 0,
       CASE WHEN p.no IN (310020100, 530020100, 540010100, 760020100, 800020100, 820020100, 730020100) THEN 10 + p.sort_level * 2
            ELSE MAX(100, p.sell_cost_gold * 4) END,
       7, p.no, 1,
       p.sort_level, 0, p.info_desc, p.info_num_1, p.info_num_2, '', 'obj_icon/obj_' || p.no || '.png',
       CASE WHEN p.no IN (170010100, 530020100, 540010100) THEN 1 WHEN p.no IN (330010100, 730020100, 770020100) THEN 2
            WHEN p.no IN (310020100, 760020100, 800020100) THEN 3 ELSE 0 END,
       CASE WHEN p.no IN (170010100, 530020100, 540010100) THEN '신규' WHEN p.no IN (330010100, 730020100, 770020100) THEN '인기'
            WHEN p.no IN (310020100, 760020100, 800020100) THEN '이벤트' ELSE '' END,
       p.sort_level * 10,
       CASE WHEN p.no IN (310020100, 530020100, 540010100, 760020100, 800020100, 820020100, 730020100) THEN 100000 + p.sort_level
            ELSE p.sell_cost_gold * 4 END,
       CASE WHEN p.type IN (76, 77, 80, 81) THEN 15201 WHEN p.type IN (34, 35) THEN 15101 ELSE 0 END
FROM t_object_property AS p
WHERE p.no NOT IN (320010100, 510030100, 510040100, 830020100, 830030100);
-- The goat farm is the level-89 object, with the level's expansion, background and costume.
UPDATE t_product_object SET unlock_level = 89 WHERE no = 2200101;
-- The double grill is also sold for ruby by the event shop (not its own product, purpose 0).
INSERT INTO t_product_object
SELECT 5100202, name || ' (이벤트)', type, 0, is_purchase, area_no, own_limit, 4, 0, 15, reward_type, reward_no,
       reward_count, unlock_level, unlock_extra_type, info_desc, info_num_1, info_num_2, info_num_3, icon_resource,
       3, '이벤트', update_order + 1, 100015, 0
FROM t_product_object WHERE no = 5100201;
-- The round rug is also sold for 30 ribbons by the ribbon shop (purpose 0).
INSERT INTO t_product_object
SELECT 7600102, name || ' (리본)', type, 0, is_purchase, area_no, own_limit, 10, 5004, 30, reward_type, reward_no,
       reward_count, unlock_level, unlock_extra_type, info_desc, info_num_1, info_num_2, info_num_3, icon_resource,
       0, '', update_order + 1, 30, 0
FROM t_product_object WHERE no = 7600101;

-- Packages: the reward number is the package (t_package, t_package_etcshop).
INSERT INTO t_product_package VALUES
    (150001, '농장 시작 패키지', 15, 0, 1, 0, 1, 4, 0, 50, 15, 1, 1, 1, 0, '밭과 재료를 한 번에!', '', '', '', 'package_icon/package_01.png', 1, '신규', 60, 50, 999),
    (150002, '스타터 패키지', 15, 0, 1, 0, 1, 13, 8, 5500, 15, 2, 1, 1, 0, '처음 시작하는 사장님을 위한 패키지', '', '', '', 'package_icon/package_02.png', 2, '인기', 61, 5500, 20),
    (150011, '리본 패키지', 15, 0, 1, 0, 0, 4, 0, 30, 15, 11, 1, 5, 0, '리본 30개와 복권 1회', '', '', '', 'package_icon/package_11.png', 0, '', 62, 30, 999),
    (150012, '뽑기 패키지', 15, 0, 1, 0, 0, 13, 9, 11000, 15, 12, 1, 1, 0, '뽑기 티켓 5장', '', '', '', 'package_icon/package_12.png', 0, '', 63, 11000, 999);
INSERT INTO t_product_package_area VALUES
    (151001, '매장 꾸미기 패키지', 15, 0, 1, 2, 1, 4, 0, 80, 15, 3, 1, 5, 0, '예쁜 매장을 위한 장식 세트', '', '', '', 'package_icon/package_03.png', 0, '', 64, 80, 999);
INSERT INTO t_product_package_event VALUES
    (152001, '크리스마스 패키지', 15, 0, 1, 0, 1, 13, 10, 9900, 15, 4, 1, 5, 0, '겨울 한정 장식과 의상', '', '', '', 'package_icon/package_04.png', 3, '이벤트', 65, 9900, 40);
INSERT INTO t_product_package_levelup VALUES
    (153001, '레벨 10 축하 패키지', 15, 0, 1, 0, 1, 4, 0, 30, 15, 5, 1, 10, 0, '레벨 10 달성 기념', '', '', '', 'package_icon/package_05.png', 5, '보너스', 66, 30, 12),
    (153002, '레벨 20 축하 패키지', 15, 0, 1, 0, 1, 4, 0, 60, 15, 6, 1, 20, 0, '레벨 20 달성 기념', '', '', '', 'package_icon/package_06.png', 5, '보너스', 67, 60, 22);
INSERT INTO t_product_package_package_n_levelup VALUES
    (154001, '성장 응원 패키지', 15, 0, 1, 0, 1, 13, 11, 3300, 15, 7, 1, 1, 0, '골드와 단축권 묶음', '', '', '', 'package_icon/package_07.png', 4, '할인', 68, 3300, 50),
    (154002, '성장 응원 패키지 II', 15, 0, 1, 0, 1, 4, 0, 45, 15, 8, 1, 15, 0, '레벨 15 이상 사장님 전용', '', '', '', 'package_icon/package_08.png', 0, '', 69, 45, 50);

-- Store records of the real-money products (Google Play and the Apple store).
CREATE TABLE t_iap (
    no INTEGER PRIMARY KEY,            -- number of a price of kind 13
    product_no INTEGER,                -- the product it delivers
    pid_google TEXT,
    pid_apple TEXT,
    cost_google INTEGER,
    cost_apple INTEGER,
    currency_google TEXT,
    currency_apple TEXT,
    currencyUnit_google TEXT,
    currencyUnit_apple TEXT,
    isFloatCost_google INTEGER,
    isFloatCost_apple INTEGER
);
INSERT INTO t_iap VALUES
    (1, 30001, 'kr.shopgame.gold_01', 'kr.shopgame.ios.gold_01', 1200, 1200, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (2, 30002, 'kr.shopgame.gold_02', 'kr.shopgame.ios.gold_02', 5900, 5900, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (3, 50001, 'kr.shopgame.ruby_01', 'kr.shopgame.ios.ruby_01', 3300, 3300, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (4, 50002, 'kr.shopgame.ruby_02', 'kr.shopgame.ios.ruby_02', 15000, 15000, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (5, 50003, 'kr.shopgame.ruby_03', 'kr.shopgame.ios.ruby_03', 30000, 30000, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (6, 50011, 'kr.shopgame.ruby_01_bonus', 'kr.shopgame.ios.ruby_01_bonus', 3300, 3300, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (7, 50012, 'kr.shopgame.ruby_02_bonus', 'kr.shopgame.ios.ruby_02_bonus', 15000, 15000, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (8, 150002, 'kr.shopgame.package_starter', 'kr.shopgame.ios.package_starter', 5500, 5500, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (9, 150012, 'kr.shopgame.package_gacha', 'kr.shopgame.ios.package_gacha', 11000, 11000, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (10, 152001, 'kr.shopgame.package_xmas', 'kr.shopgame.ios.package_xmas', 9900, 9900, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (11, 154001, 'kr.shopgame.package_growth', 'kr.shopgame.ios.package_growth', 3300, 3300, 'KRW', 'KRW', '₩', '₩', 0, 0),
    (12, 50021, 'kr.shopgame.ruby_usd_01', 'kr.shopgame.ios.ruby_usd_01', 1099, 1099, 'USD', 'USD', '$', '$', 1, 1);

-- The enchanted wheat fields come by enchanting only.
DELETE FROM t_product_object WHERE reward_type = 7 AND reward_no IN (110030100, 110040100, 110050100, 110060100, 110070100);
