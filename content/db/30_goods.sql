-- Foods, ingredients, items, gift boxes and goods.

CREATE TABLE t_food (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    object_type_keepstand INTEGER,     -- object type of the keep stand that holds it (61 to 64)
    sell_cost_gold INTEGER,            -- gold per unit sold
    icon_resource TEXT,
    icon_resource_keepstand TEXT,
    icon_resource_keepstand_empty TEXT,
    award_no INTEGER                   -- award number (t_award.type); below 1: none
);
INSERT INTO t_food VALUES
    (101, '햄버거', 1, 61, 12, 'food_icon/food_101.png', 'food_keep/keep_61_101.png', 'food_keep/keep_61_empty.png', 11),
    (102, '치즈버거', 1, 61, 30, 'food_icon/food_102.png', 'food_keep/keep_61_102.png', 'food_keep/keep_61_empty.png', 12),
    (103, '감자튀김', 2, 62, 5, 'food_icon/food_103.png', 'food_keep/keep_62_103.png', 'food_keep/keep_62_empty.png', 13),
    (104, '어니언링', 2, 62, 25, 'food_icon/food_104.png', 'food_keep/keep_62_104.png', 'food_keep/keep_62_empty.png', 0),
    (105, '콜라', 3, 63, 3, 'food_icon/food_105.png', 'food_keep/keep_63_105.png', 'food_keep/keep_63_empty.png', 0),
    (106, '카페라떼', 3, 63, 40, 'food_icon/food_106.png', 'food_keep/keep_63_106.png', 'food_keep/keep_63_empty.png', 0),
    (107, '마르게리타 피자', 4, 64, 120, 'food_icon/food_107.png', 'food_keep/keep_64_107.png', 'food_keep/keep_64_empty.png', 0);

CREATE TABLE t_ingredient (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    sell_cost_gold INTEGER,
    icon_resource TEXT,
    unlock_level INTEGER,
    show_order INTEGER,
    is_show INTEGER
);
INSERT INTO t_ingredient VALUES
    (1, '밀', 1, 2, 'ingredient_icon/ingredient_1.png', 1, 1, 1),
    (2, '감자', 1, 2, 'ingredient_icon/ingredient_2.png', 1, 2, 1),
    (3, '토마토', 1, 3, 'ingredient_icon/ingredient_3.png', 2, 3, 1),
    (4, '양상추', 1, 3, 'ingredient_icon/ingredient_4.png', 3, 4, 1),
    (5, '양파', 1, 3, 'ingredient_icon/ingredient_5.png', 5, 5, 1),
    (6, '옥수수', 1, 3, 'ingredient_icon/ingredient_6.png', 6, 6, 1),
    (7, '커피콩', 1, 5, 'ingredient_icon/ingredient_7.png', 8, 8, 1),
    (8, '사탕수수', 1, 4, 'ingredient_icon/ingredient_8.png', 7, 7, 1),
    (9, '달걀', 2, 6, 'ingredient_icon/ingredient_9.png', 10, 9, 1),
    (10, '우유', 2, 8, 'ingredient_icon/ingredient_10.png', 12, 10, 1),
    (11, '소고기', 2, 12, 'ingredient_icon/ingredient_11.png', 15, 11, 1),
    (12, '치즈', 2, 12, 'ingredient_icon/ingredient_12.png', 18, 12, 1),
    (99, '황금 밀', 9, 100, 'ingredient_icon/ingredient_99.png', 30, 99, 0);

-- Items: 10xx consumables, 12xx collection pieces (dropped by cooking), 5002 the part-timer ticket,
-- 5003 hearts, 5004 ribbons, 5006 the cook-fast item of the Korean editions, 5007 the ticket of the
-- gacha shop.
CREATE TABLE t_item (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    is_purchase INTEGER,
    cost_type INTEGER, cost_no INTEGER, cost_count INTEGER,
    icon_resource TEXT
);
INSERT INTO t_item VALUES
    (1001, '요리 시간 단축권', 1, 1, 4, 0, 5, 'item_icon/item_1001.png'),
    (1002, '요리 시간 단축권 (대)', 1, 1, 4, 0, 12, 'item_icon/item_1002.png'),
    (1003, '성장 촉진제', 2, 1, 4, 0, 3, 'item_icon/item_1003.png'),
    (1201, '황금 뒤집개', 5, 0, 0, 0, 0, 'item_icon/item_1201.png'),
    (1202, '비밀 소스', 5, 0, 0, 0, 0, 'item_icon/item_1202.png'),
    (1203, '요리사 모자', 5, 0, 0, 0, 0, 'item_icon/item_1203.png'),
    (1204, '빈티지 앞치마', 5, 0, 0, 0, 0, 'item_icon/item_1204.png'),
    (1205, '은빛 국자', 5, 0, 0, 0, 0, 'item_icon/item_1205.png'),
    (1206, '전설의 레시피', 5, 0, 0, 0, 0, 'item_icon/item_1206.png'),
    (5002, '알바 티켓', 3, 1, 4, 0, 10, 'item_icon/item_5002.png'),
    (5003, '하트', 4, 0, 0, 0, 0, 'item_icon/item_5003.png'),
    (5004, '리본', 3, 1, 2, 0, 1000, 'item_icon/item_5004.png'),
    (5006, '요리 즉시 완료권', 1, 1, 4, 0, 8, 'item_icon/item_5006.png'),
    (5007, '뽑기 티켓', 9, 1, 4, 0, 30, 'item_icon/item_5007.png'),
    (1207, '매운 후추', 5, 0, 0, 0, 0, 'item_icon/item_1207.png');

CREATE TABLE t_giftbox (
    no INTEGER PRIMARY KEY,            -- number of a reward of kind 14
    name TEXT,
    icon_resource TEXT
);
INSERT INTO t_giftbox VALUES
    (1401, '골드 상자', 'giftbox_icon/giftbox_1401.png'),
    (1402, '루비 상자', 'giftbox_icon/giftbox_1402.png'),
    (1403, '재료 상자', 'giftbox_icon/giftbox_1403.png');

CREATE TABLE t_goods (
    no INTEGER PRIMARY KEY,
    name TEXT
);
INSERT INTO t_goods VALUES
    (1, '경험치'),
    (2, '골드'),
    (4, '루비'),
    (6, '하트'),
    (8, '재료'),
    (10, '아이템');
