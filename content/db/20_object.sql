-- Objects and their properties, recipes, harvests, installation costs, touch rewards, enchant
-- steps, advertisement rewards and particles.
--
-- Numbering: an object number is a series number × 10000 + its design × 100, the series being, as a
-- rule, the object type × 1000 + a running number (510010100 and 510010200: designs 1 and 2 of the
-- first cook station of type 51). A property carries the number of its first design, so the
-- number of an object product's reward names both the property and that design. The store tiles
-- 710040100, 720040100 and 730040100 and the flower bed 350330100 carry the numbers of the
-- demonstration shop of the in-app test server. Group numbers are the series numbers.
-- Fixed types (placement kind: layer and grid): 1 and 2 farm ground tiles, 3 farm object (fields,
-- buildings, decorations, the farm hand), 4 farm object on the back edge (the store-link building),
-- 5 inner wall tile, 6 inner wall decoration, 7 store floor tile, 8 store floor object (cook
-- stations, keeps, the sell stand, tables, chairs, staff, floor decorations), 9 outer wall tile,
-- 10 outer wall object (the sign and the doors), 11 outer floor tile, 12 outer floor object.
-- Function types: 1 material field, 2 cook station, 3 touch reward, 4 area link (to the area of
-- its ability value), 5 batch-harvest building, 6 material storage (the warehouse), 11 the franchise
-- office, 12 the lottery machine, 14 the enchant workshop, 15 advertisement-reward building, 16 the
-- promotion shop's ad gacha.

CREATE TABLE t_object_property (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    image_num INTEGER DEFAULT 1,
    width INTEGER DEFAULT 1,
    height INTEGER DEFAULT 1,
    is_keep INTEGER DEFAULT 1,
    is_sell INTEGER DEFAULT 1,
    sell_cost_gold INTEGER DEFAULT 0,
    purify INTEGER DEFAULT 0,
    popularity INTEGER DEFAULT 0,
    limit_days INTEGER DEFAULT 0,
    is_install_required INTEGER DEFAULT 0,
    function_type INTEGER DEFAULT 0,
    ability_type INTEGER DEFAULT 0,
    ability_value INTEGER DEFAULT 0,
    fixed_type INTEGER,
    direction_num INTEGER DEFAULT 2,
    direction_image_num INTEGER DEFAULT 2,
    is_standby_anim INTEGER DEFAULT 0,
    is_touch_anim INTEGER DEFAULT 0,
    is_collision INTEGER DEFAULT 1,
    inven_category_1 INTEGER,          -- inventory tab (category of t_inven_category)
    inven_category_2 INTEGER,          -- inventory sub-tab (t_inven_category)
    info_desc TEXT DEFAULT '',
    info_num_1 TEXT DEFAULT '',
    info_num_2 TEXT DEFAULT '',
    balloon_offset_x INTEGER DEFAULT 0,
    balloon_offset_y INTEGER DEFAULT 20,
    ingredient_no INTEGER DEFAULT 0,   -- t_ingredient (material fields)
    ingredient_output INTEGER DEFAULT 0,
    ingredient_produce_time_per_unit INTEGER DEFAULT 0,
    ingredient_produce_reward_xp_per_unit INTEGER DEFAULT 0,
    help_bonus_output INTEGER DEFAULT 0,
    food_no INTEGER DEFAULT 0,         -- t_food (cook stations)
    food_output INTEGER DEFAULT 0,
    food_produce_time INTEGER DEFAULT 0,
    food_produce_reward_xp INTEGER DEFAULT 0,
    food_employee_ani_type INTEGER DEFAULT 0,
    is_alba INTEGER DEFAULT 0,
    alba_produce_time INTEGER DEFAULT 0,
    alba_reward_gold INTEGER DEFAULT 0,
    alba_reward_xp INTEGER DEFAULT 0,
    sort_level INTEGER DEFAULT 1,
    group_no INTEGER,
    area_no INTEGER                    -- t_area
);

-- Material fields of the farm (types 11 to 22): each grows one ingredient.
INSERT INTO t_object_property (no, name, type, width, height, sell_cost_gold, purify, popularity,
    function_type, fixed_type, direction_num, direction_image_num, is_standby_anim, is_touch_anim, info_desc,
    info_num_1, info_num_2, ingredient_no, ingredient_output, ingredient_produce_time_per_unit,
    ingredient_produce_reward_xp_per_unit, help_bonus_output, is_alba, alba_produce_time, alba_reward_gold,
    alba_reward_xp, sort_level, group_no, area_no) VALUES
    (110010100, '밀밭', 11, 2, 2, 50, 0, 0, 1, 3, 1, 1, 1, 1, '밀을 키우는 밭입니다.', '10개', '60초', 1, 10, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1),
    (120010100, '감자밭', 12, 2, 2, 50, 0, 0, 1, 3, 1, 1, 1, 1, '감자를 키우는 밭입니다.', '10개', '90초', 2, 10, 90, 1, 2, 1, 450, 60, 6, 1, 12001, 1),
    (130010100, '토마토밭', 13, 2, 2, 80, 0, 0, 1, 3, 1, 1, 1, 1, '토마토를 키우는 밭입니다.', '8개', '120초', 3, 8, 120, 2, 2, 1, 480, 70, 7, 2, 13001, 1),
    (140010100, '양상추밭', 14, 2, 2, 80, 0, 0, 1, 3, 1, 1, 1, 1, '양상추를 키우는 밭입니다.', '8개', '120초', 4, 8, 120, 2, 2, 1, 480, 70, 7, 3, 14001, 1),
    (150010100, '양파밭', 15, 2, 2, 100, 0, 0, 1, 3, 1, 1, 1, 1, '양파를 키우는 밭입니다.', '8개', '150초', 5, 8, 150, 2, 2, 1, 600, 80, 8, 5, 15001, 1),
    (160010100, '옥수수밭', 16, 2, 2, 100, 0, 0, 1, 3, 1, 1, 1, 1, '옥수수를 키우는 밭입니다.', '8개', '150초', 6, 8, 150, 2, 2, 1, 600, 80, 8, 6, 16001, 1),
    (170010100, '커피나무', 17, 2, 2, 150, 0, 0, 1, 3, 1, 1, 1, 1, '커피콩이 열리는 나무입니다.', '6개', '240초', 7, 6, 240, 3, 1, 1, 720, 100, 10, 8, 17001, 1),
    (180010100, '사탕수수밭', 18, 2, 2, 120, 0, 0, 1, 3, 1, 1, 1, 1, '사탕수수를 키우는 밭입니다.', '8개', '180초', 8, 8, 180, 2, 2, 1, 720, 90, 9, 7, 18001, 1),
    (190010100, '닭장', 19, 2, 2, 200, -5, 0, 1, 3, 2, 2, 1, 1, '달걀을 낳는 닭을 키웁니다.', '6개', '300초', 9, 6, 300, 3, 1, 1, 900, 120, 12, 10, 19001, 1),
    (200010100, '젖소 목장', 20, 3, 3, 300, -10, 0, 1, 3, 2, 2, 1, 1, '우유를 짜는 젖소를 키웁니다.', '6개', '360초', 10, 6, 360, 4, 1, 1, 1080, 150, 15, 12, 20001, 1),
    (210010100, '소 목장', 21, 3, 3, 400, -10, 0, 1, 3, 2, 2, 1, 1, '버거용 소를 키웁니다.', '4개', '600초', 11, 4, 600, 6, 1, 1, 1200, 200, 20, 15, 21001, 1),
    (220010100, '산양 목장', 22, 3, 3, 400, -8, 0, 1, 3, 2, 2, 1, 1, '치즈를 만드는 산양을 키웁니다.', '4개', '600초', 12, 4, 600, 6, 1, 1, 1200, 200, 20, 18, 22001, 1);

-- Farm buildings (types 31 to 33), decorations (34, 35), ground tiles (36, 37) and the farm hand (38).
INSERT INTO t_object_property (no, name, type, width, height, sell_cost_gold, purify, popularity,
    is_install_required, function_type, ability_type, ability_value, fixed_type, direction_num,
    direction_image_num, is_standby_anim, is_touch_anim, is_collision, info_desc, info_num_1, sort_level,
    group_no, area_no) VALUES
    (310010100, '창고', 31, 3, 3, 300, 0, 0, 0, 6, 4, 20000, 3, 2, 2, 1, 0, 1, '재료를 더 많이 보관할 수 있습니다.', '+20000', 4, 31001, 1),
    (310020100, '광고 전광판', 31, 2, 2, 0, 0, 0, 0, 15, 0, 0, 3, 1, 1, 1, 1, 1, '광고를 보고 보상을 받으세요.', '', 1, 31002, 1),
    (320010100, '마트 연결 건물', 32, 3, 3, 0, 0, 0, 0, 4, 0, 2, 4, 1, 1, 1, 1, 1, '매장으로 바로 이동합니다.', '', 1, 32001, 1),
    (330010100, '수확 센터', 33, 3, 3, 1000, 0, 0, 1, 5, 0, 0, 3, 2, 2, 1, 1, 1, '모든 밭을 한 번에 수확합니다.', '', 10, 33001, 1),
    (340010100, '허수아비', 34, 1, 1, 30, 2, 0, 0, 0, 0, 0, 3, 2, 2, 1, 0, 1, '밭을 지키는 허수아비입니다.', '+2', 2, 34001, 1),
    (350010100, '꽃밭', 35, 1, 1, 30, 3, 0, 0, 0, 0, 0, 3, 1, 1, 0, 0, 0, '농장이 깨끗해집니다.', '+3', 3, 35001, 1),
    (360010100, '흙길', 36, 1, 1, 5, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, '농장 바닥 타일입니다.', '', 1, 36001, 1),
    (370010100, '잔디', 37, 1, 1, 5, 1, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0, 0, '농장 바닥 타일입니다.', '+1', 2, 37001, 1),
    (350330100, '해바라기 화단', 35, 1, 1, 30, 3, 0, 0, 0, 0, 0, 3, 1, 1, 0, 0, 0, '농장이 깨끗해집니다.', '+3', 4, 35001, 1),
    (380010100, '농부', 38, 1, 1, 0, 0, 0, 0, 0, 2, 10, 3, 4, 4, 1, 1, 1, '밭의 성장 시간이 줄어듭니다.', '10%', 5, 38001, 1);

-- Cook stations of the store (types 51 to 54); each cooks the food of its recipe in t_object_food.
INSERT INTO t_object_property (no, name, type, width, height, sell_cost_gold, popularity, is_install_required,
    function_type, fixed_type, direction_num, direction_image_num, is_standby_anim, is_touch_anim, info_desc,
    info_num_1, info_num_2, balloon_offset_y, food_no, food_output, food_produce_time, food_produce_reward_xp,
    food_employee_ani_type, is_alba, alba_produce_time, alba_reward_gold, alba_reward_xp, sort_level,
    group_no, area_no) VALUES
    (510010100, '햄버거 그릴', 51, 2, 1, 100, 5, 0, 2, 8, 2, 2, 1, 1, '햄버거를 굽습니다.', '20개', '10분', 30, 101, 20, 600, 10, 1, 1, 300, 100, 10, 1, 51001, 2),
    (510030100, '햄버거 그릴 +1', 51, 2, 1, 200, 7, 0, 2, 8, 2, 2, 1, 1, '강화된 그릴입니다.', '20개', '9분', 30, 101, 20, 540, 10, 1, 1, 270, 100, 10, 1, 51001, 2),
    (510040100, '햄버거 그릴 +2', 51, 2, 1, 300, 9, 0, 2, 8, 2, 2, 1, 1, '최고 단계로 강화된 그릴입니다.', '20개', '8분', 30, 101, 20, 480, 10, 1, 1, 240, 100, 10, 1, 51001, 2),
    (510020100, '더블 그릴', 51, 2, 1, 300, 8, 0, 2, 8, 2, 2, 1, 1, '치즈버거를 굽습니다.', '20개', '30분', 30, 102, 20, 1800, 25, 1, 1, 900, 250, 25, 8, 51001, 2),
    (520010100, '튀김기', 52, 1, 1, 100, 5, 0, 2, 8, 2, 2, 1, 1, '감자튀김을 튀깁니다.', '30개', '5분', 30, 103, 30, 300, 6, 2, 1, 150, 60, 6, 1, 52001, 2),
    (520020100, '대형 튀김기', 52, 2, 1, 250, 8, 0, 2, 8, 2, 2, 1, 1, '어니언링을 튀깁니다.', '30개', '1시간', 30, 104, 30, 3600, 30, 2, 1, 1800, 300, 30, 6, 52001, 2),
    (530010100, '음료 디스펜서', 53, 1, 1, 100, 5, 0, 2, 8, 2, 2, 1, 1, '콜라를 만듭니다.', '40개', '3분', 30, 105, 40, 180, 4, 3, 1, 90, 40, 4, 2, 53001, 2),
    (530020100, '커피 머신', 53, 1, 1, 300, 8, 0, 2, 8, 2, 2, 1, 1, '카페라떼를 만듭니다.', '30개', '2시간', 30, 106, 30, 7200, 50, 3, 1, 3600, 500, 50, 10, 53001, 2),
    (540010100, '피자 오븐', 54, 2, 2, 500, 10, 1, 2, 8, 2, 2, 1, 1, '피자를 굽습니다.', '20개', '4시간', 40, 107, 20, 14400, 90, 4, 1, 7200, 800, 80, 15, 54001, 2);

-- Keep stands (61 to 64, function type 7), the sell stand (71, function type 8), tables (72) and
-- chairs (73, never colliding).
INSERT INTO t_object_property (no, name, type, width, height, sell_cost_gold, popularity, function_type,
    fixed_type, direction_num, direction_image_num, is_standby_anim, is_collision, info_desc, info_num_1,
    sort_level, group_no, area_no) VALUES
    (610010100, '버거 보온대', 61, 1, 1, 80, 3, 7, 8, 2, 2, 0, 1, '햄버거를 진열합니다.', '200개', 1, 61001, 2),
    (620010100, '튀김 진열대', 62, 1, 1, 80, 3, 7, 8, 2, 2, 0, 1, '튀김을 진열합니다.', '300개', 1, 62001, 2),
    (630010100, '음료 냉장고', 63, 1, 1, 80, 3, 7, 8, 2, 2, 0, 1, '음료를 진열합니다.', '400개', 2, 63001, 2),
    (640010100, '피자 진열대', 64, 2, 1, 200, 5, 7, 8, 2, 2, 0, 1, '피자를 진열합니다.', '100개', 15, 64001, 2),
    (710010100, '계산대', 71, 2, 1, 100, 5, 8, 8, 2, 2, 1, 1, '손님이 계산하는 곳입니다.', '', 1, 71001, 2),
    (720010100, '2인용 테이블', 72, 1, 1, 50, 2, 0, 8, 2, 2, 0, 1, '손님이 식사하는 테이블입니다.', '+2', 1, 72001, 2),
    (720020100, '원형 테이블', 72, 2, 2, 120, 4, 0, 8, 1, 1, 0, 1, '넓은 원형 테이블입니다.', '+4', 5, 72002, 2),
    (730010100, '나무 의자', 73, 1, 1, 20, 1, 0, 8, 4, 4, 0, 0, '손님이 앉는 의자입니다.', '+1', 1, 73001, 2),
    (730020100, '소파 의자', 73, 1, 1, 60, 3, 0, 8, 4, 4, 0, 0, '푹신한 소파 의자입니다.', '+3', 6, 73002, 2);

-- Store floor tiles (74), inner wall tiles (75), floor decorations (76; the balloon gives touch
-- rewards), inner wall decorations (77), outer floor tiles (78), outer wall tiles (79), outer floor
-- decorations (80; the banner gives touch rewards), outer wall decorations (81) and doors (82,
-- never sellable).
INSERT INTO t_object_property (no, name, type, width, height, is_keep, is_sell, sell_cost_gold, popularity,
    limit_days, function_type, fixed_type, direction_num, direction_image_num, is_touch_anim, is_collision,
    info_desc, info_num_1, sort_level, group_no, area_no) VALUES
    (740010100, '체크무늬 바닥', 74, 1, 1, 1, 1, 5, 0, 0, 0, 7, 1, 1, 0, 0, '매장 바닥 타일입니다.', '', 1, 74001, 2),
    (740020100, '원목 바닥', 74, 1, 1, 1, 1, 10, 1, 0, 0, 7, 1, 1, 0, 0, '따뜻한 원목 바닥입니다.', '+1', 4, 74002, 2),
    (750010100, '줄무늬 벽지', 75, 1, 1, 1, 1, 5, 0, 0, 0, 5, 2, 2, 0, 0, '매장 안쪽 벽지입니다.', '', 1, 75001, 2),
    (750020100, '벽돌 벽지', 75, 1, 1, 1, 1, 10, 1, 0, 0, 5, 2, 2, 0, 0, '벽돌 무늬 벽지입니다.', '+1', 4, 75002, 2),
    (760010100, '동그란 러그', 76, 2, 2, 1, 1, 40, 2, 0, 0, 8, 1, 1, 0, 0, '바닥에 까는 러그입니다.', '+2', 3, 76001, 2),
    (760020100, '홍보 풍선', 76, 1, 1, 1, 1, 0, 3, 7, 3, 8, 1, 1, 1, 1, '터치하면 보상을 줍니다.', '+3', 1, 76002, 2),
    (760030100, '광고 뽑기 기계', 76, 1, 1, 0, 0, 0, 0, 0, 16, 8, 1, 1, 1, 1, '광고를 보고 뽑기를 합니다.', '', 1, 76003, 2),
    (760040100, '선물 뽑기 기계', 76, 1, 1, 1, 1, 50, 2, 0, 12, 8, 1, 1, 1, 1, '선물 뽑기를 합니다.', '+2', 1, 76004, 2),
    (760050100, '프랜차이즈 본부', 76, 1, 1, 1, 1, 50, 2, 0, 11, 8, 1, 1, 1, 1, '프랜차이즈를 만들고 함께 운영합니다.', '+2', 1, 76005, 2),
    (760060100, '강화 공방', 76, 1, 1, 1, 1, 50, 2, 0, 14, 8, 1, 1, 1, 1, '보관함의 물건을 강화합니다.', '+2', 1, 76006, 2),
    (770010100, '메뉴판 액자', 77, 1, 1, 1, 1, 30, 2, 0, 0, 6, 2, 2, 0, 0, '벽에 거는 메뉴판입니다.', '+2', 2, 77001, 2),
    (770020100, '벽시계', 77, 1, 1, 1, 1, 30, 2, 0, 0, 6, 2, 2, 1, 0, '벽에 거는 시계입니다.', '+2', 3, 77002, 2),
    (710040100, '하늘색 타일', 74, 1, 1, 1, 1, 5, 0, 0, 0, 7, 1, 1, 0, 0, '매장 바닥 타일입니다.', '', 1, 71004, 2),
    (720040100, '대리석 타일', 74, 1, 1, 1, 1, 10, 1, 0, 0, 7, 1, 1, 0, 0, '매끈한 대리석 바닥입니다.', '+1', 3, 72004, 2),
    (730040100, '모자이크 타일', 74, 1, 1, 1, 1, 10, 1, 0, 0, 7, 1, 1, 0, 0, '알록달록한 모자이크 바닥입니다.', '+1', 5, 73004, 2),
    (780010100, '보도블록', 78, 1, 1, 1, 1, 5, 0, 0, 0, 11, 1, 1, 0, 0, '매장 바깥 바닥입니다.', '', 1, 78001, 2),
    (790010100, '붉은 벽돌 외벽', 79, 1, 1, 1, 1, 5, 0, 0, 0, 9, 2, 2, 0, 0, '매장 바깥 벽입니다.', '', 1, 79001, 2),
    (800010100, '화분', 80, 1, 1, 1, 1, 20, 1, 0, 0, 12, 1, 1, 0, 1, '입구를 꾸미는 화분입니다.', '+1', 1, 80001, 2),
    (800020100, '홍보 현수막', 80, 2, 1, 1, 1, 0, 5, 7, 3, 12, 1, 1, 1, 1, '터치하면 보상을 줍니다.', '+5', 5, 80002, 2),
    (810010100, '가게 간판', 81, 2, 1, 1, 1, 50, 3, 0, 0, 10, 2, 2, 0, 0, '매장 이름이 적힌 간판입니다.', '+3', 2, 81001, 2),
    (820010100, '유리문', 82, 4, 4, 1, 0, 0, 0, 0, 0, 10, 2, 2, 1, 0, '매장 입구 문입니다.', '', 1, 82001, 2),
    (820020100, '나무문', 82, 4, 4, 1, 0, 0, 1, 0, 0, 10, 2, 2, 1, 0, '원목으로 만든 입구 문입니다.', '+1', 6, 82002, 2);

-- Staff objects of the store (83 to 85): the chef grows in three steps (t_staff_upgrade).
INSERT INTO t_object_property (no, name, type, is_keep, is_sell, sell_cost_gold, popularity, ability_type,
    ability_value, fixed_type, direction_num, direction_image_num, is_standby_anim, is_touch_anim, info_desc,
    info_num_1, sort_level, group_no, area_no) VALUES
    (830010100, '요리사 1단계', 83, 1, 0, 0, 2, 1, 5, 8, 4, 4, 1, 1, '요리 시간이 줄어듭니다.', '5%', 3, 83001, 2),
    (830020100, '요리사 2단계', 83, 1, 0, 0, 4, 1, 10, 8, 4, 4, 1, 1, '요리 시간이 줄어듭니다.', '10%', 3, 83001, 2),
    (830030100, '요리사 3단계', 83, 1, 0, 0, 6, 1, 15, 8, 4, 4, 1, 1, '요리 시간이 줄어듭니다.', '15%', 3, 83001, 2),
    (840010100, '청소부', 84, 1, 0, 0, 1, 3, 10, 8, 4, 4, 1, 1, '매장이 깨끗해집니다.', '+10', 5, 84001, 2),
    (850010100, '홍보 직원', 85, 1, 0, 0, 5, 4, 10, 8, 4, 4, 1, 1, '손님이 더 자주 옵니다.', '+10', 7, 85001, 2);

-- Inventory tabs follow the area shop's tabs: the storage tab of a kind is its shop tab, the sub-tab
-- its shop sub-tab.
UPDATE t_object_property SET
    inven_category_1 = CASE WHEN type BETWEEN 11 AND 22 THEN 101 WHEN type BETWEEN 31 AND 33 THEN 102
                            WHEN area_no = 1 THEN 103
                            WHEN type BETWEEN 51 AND 54 OR type BETWEEN 61 AND 64 THEN 121
                            WHEN type BETWEEN 71 AND 73 THEN 122
                            WHEN type IN (74, 75, 76, 77, 82) OR type BETWEEN 83 AND 85 THEN 123
                            ELSE 124 END,
    inven_category_2 = CASE WHEN type BETWEEN 11 AND 22 THEN 10101 WHEN type BETWEEN 31 AND 33 THEN 10201
                            WHEN area_no = 1 THEN 10301
                            WHEN type BETWEEN 51 AND 54 THEN 12101 WHEN type BETWEEN 61 AND 64 THEN 12102
                            WHEN type BETWEEN 71 AND 73 THEN 12201
                            WHEN type IN (74, 75, 82) THEN 12301 WHEN type IN (76, 77) THEN 12302
                            WHEN type BETWEEN 83 AND 85 THEN 12305
                            ELSE 12401 END;

CREATE TABLE t_object (
    no INTEGER PRIMARY KEY,            -- number of a reward or price of kind 7
    property_no INTEGER,               -- t_object_property
    icon_resource TEXT,
    image_resource TEXT,               -- armature file
    sound_resource TEXT,               -- NULL or 'null': no sound
    buy_particle_no INTEGER,           -- t_particle; 0 none
    buy_sound_no INTEGER               -- t_sound; 0 none
);
-- Every property gets its first design, of the same number.
INSERT INTO t_object
SELECT no, no, 'obj_icon/obj_' || no || '.png', 'obj_anim/obj_' || no || '.ExportJson',
       CASE WHEN type BETWEEN 51 AND 54 THEN 'sound/obj_cook_' || type || '.ogg'
            WHEN type BETWEEN 11 AND 22 THEN 'null' END,
       CASE WHEN type BETWEEN 31 AND 33 THEN 101 ELSE 100 END,
       30
FROM t_object_property;
-- Further designs sharing a property: a golden wheat field, the red grill and second colours of the
-- two-seat table and the wooden chair.
INSERT INTO t_object VALUES
    (110010101, 110010100, 'obj_icon/obj_110010101.png', 'obj_anim/obj_110010101.ExportJson', 'null', 100, 30),
    (510010200, 510010100, 'obj_icon/obj_510010200.png', 'obj_anim/obj_510010200.ExportJson', 'sound/obj_cook_51.ogg', 100, 30),
    (720010200, 720010100, 'obj_icon/obj_720010200.png', 'obj_anim/obj_720010200.ExportJson', NULL, 100, 30),
    (730010200, 730010100, 'obj_icon/obj_730010200.png', 'obj_anim/obj_730010200.ExportJson', NULL, 100, 30);

-- Recipes: one per cook station property. Costs are ingredients (kind 8); drops are collection items.
CREATE TABLE t_object_food (
    property_no INTEGER PRIMARY KEY,   -- t_object_property
    food_no INTEGER,                   -- t_food
    output INTEGER,
    produce_time INTEGER,
    reward_xp INTEGER,
    is_alba INTEGER,
    alba_produce_time INTEGER,
    alba_reward_gold INTEGER,
    alba_reward_xp INTEGER,
    employee_anim_type INTEGER,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    cost_type_3 INTEGER, cost_no_3 INTEGER, cost_count_3 INTEGER,
    cost_type_4 INTEGER, cost_no_4 INTEGER, cost_count_4 INTEGER,
    cost_type_5 INTEGER, cost_no_5 INTEGER, cost_count_5 INTEGER,
    drop_item_no_1 INTEGER,            -- t_item; 0 or less: none
    drop_item_no_2 INTEGER,
    drop_item_no_3 INTEGER,
    drop_item_no_4 INTEGER
);
INSERT INTO t_object_food VALUES
    (510010100, 101, 20, 600, 10, 1, 300, 100, 10, 1, 8, 1, 2, 8, 11, 1, 8, 4, 1, 8, 3, 1, 0, 0, 0, 1201, 1202, 0, 0),
    (510030100, 101, 20, 540, 10, 1, 270, 100, 10, 1, 8, 1, 2, 8, 11, 1, 8, 4, 1, 8, 3, 1, 0, 0, 0, 1201, 1202, 0, 0),
    (510040100, 101, 20, 480, 10, 1, 240, 100, 10, 1, 8, 1, 2, 8, 11, 1, 8, 4, 1, 8, 3, 1, 0, 0, 0, 1201, 1202, -1, 0),
    (510020100, 102, 20, 1800, 25, 1, 900, 250, 25, 1, 8, 1, 2, 8, 11, 2, 8, 12, 1, 0, 0, 0, 0, 0, 0, 1201, 1203, 0, 0),
    (520010100, 103, 30, 300, 6, 1, 150, 60, 6, 2, 8, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1202, 0, 0, 0),
    (520020100, 104, 30, 3600, 30, 1, 1800, 300, 30, 2, 8, 5, 2, 8, 1, 1, 8, 9, 1, 0, 0, 0, 0, 0, 0, 1203, 1204, 0, 0),
    (530010100, 105, 40, 180, 4, 1, 90, 40, 4, 3, 8, 8, 2, 8, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1204, 0, 0, 0),
    (530020100, 106, 30, 7200, 50, 1, 3600, 500, 50, 3, 8, 7, 2, 8, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1205, 1206, 0, 0),
    (540010100, 107, 20, 14400, 90, 1, 7200, 800, 80, 4, 8, 1, 3, 8, 3, 2, 8, 12, 2, 8, 5, 1, 2, 0, 100, 1205, 1206, 1201, 1202);

-- Harvests: one per material field property, matching the property's own production columns.
CREATE TABLE t_object_ingredient (
    property_no INTEGER PRIMARY KEY,   -- t_object_property
    ingredient_no INTEGER,             -- t_ingredient
    max_output INTEGER,
    help_bonus_output INTEGER,
    unit_produce_time INTEGER,
    unit_xp INTEGER
);
INSERT INTO t_object_ingredient
SELECT no, ingredient_no, ingredient_output, help_bonus_output, ingredient_produce_time_per_unit,
       ingredient_produce_reward_xp_per_unit
FROM t_object_property WHERE function_type = 1;

-- Costs of completing an installation (properties with is_install_required).
CREATE TABLE t_object_install_requirement (
    property_no INTEGER PRIMARY KEY,   -- t_object_property
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    cost_type_3 INTEGER, cost_no_3 INTEGER, cost_count_3 INTEGER
);
INSERT INTO t_object_install_requirement VALUES
    (330010100, 2, 0, 3000, 8, 1, 20, 8, 6, 10),
    (540010100, 2, 0, 5000, 10, 1003, 1, 0, 0, 0);

-- Touch rewards of the objects of function type 3; the server picks the reward.
CREATE TABLE t_object_touch_reward (
    property_no INTEGER PRIMARY KEY,   -- t_object_property
    delay_time INTEGER,
    icon_resource TEXT
);
INSERT INTO t_object_touch_reward VALUES
    (760020100, 3600, 'ui_icon/icon_touch_reward_gold.png'),
    (800020100, 7200, 'ui_icon/icon_touch_reward_ruby.png');

-- Enchant steps, keyed by object number: the grill goes 510010100 -> 510030100 -> 510040100.
CREATE TABLE t_object_enchant (
    no INTEGER PRIMARY KEY,            -- t_object
    name TEXT,
    level INTEGER,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    success_probability INTEGER,
    success_desc TEXT,
    ability_before TEXT,
    ability_after TEXT,
    icon_resource TEXT,
    group_no INTEGER                   -- t_object_enchant_group
);
INSERT INTO t_object_enchant VALUES
    (510010100, '햄버거 그릴 강화', 0, 2, 0, 5000, 4, 0, 20, 7, 510030100, 1, 80, '햄버거 그릴이 +1로 강화되었습니다!',
        '요리 시간 10분', '요리 시간 9분', 'obj_icon/enchant_51001_01.png', 1),
    (510030100, '햄버거 그릴 +1 강화', 1, 2, 0, 10000, 4, 0, 40, 7, 510040100, 1, 60, '햄버거 그릴이 +2로 강화되었습니다!',
        '요리 시간 9분', '요리 시간 8분', 'obj_icon/enchant_51001_02.png', 1),
    (510040100, '햄버거 그릴 +2', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '최고 단계입니다.', '요리 시간 8분', '요리 시간 8분',
        'obj_icon/enchant_51001_03.png', 1),
    (520010100, '튀김기 강화', 0, 2, 0, 3000, 4, 0, 15, 2, 0, 500, 70, '튀김기가 강화되었습니다!', '생산량 30개',
        '생산량 33개', 'obj_icon/enchant_52001_01.png', 2);

CREATE TABLE t_object_enchant_group (
    no INTEGER PRIMARY KEY,
    desc_level_1 TEXT,
    desc_level_2 TEXT,
    desc_level_3 TEXT,
    desc_level_4 TEXT,
    desc_level_5 TEXT
);
INSERT INTO t_object_enchant_group VALUES
    (1, '요리 시간 10% 감소', '요리 시간 20% 감소', '요리 시간 30% 감소', '요리 시간 40% 감소', '요리 시간 50% 감소'),
    (2, '생산량 10% 증가', '생산량 20% 증가', '생산량 30% 증가', '생산량 40% 증가', '생산량 50% 증가');

-- Advertisement rewards (stand-alone edition): a placed advertisement building and the cooking
-- cool-time item.
CREATE TABLE t_object_ad_reward (
    ad_no INTEGER PRIMARY KEY,
    delay_time INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER
);
INSERT INTO t_object_ad_reward VALUES
    (1, 3600, 2, 0, 300),
    (2, 7200, 4, 0, 3),
    (3, 14400, 10, 1001, 1);

CREATE TABLE t_cooltimead_cookitem_reward (
    ad_no INTEGER PRIMARY KEY,
    delay_time INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER
);
INSERT INTO t_cooltimead_cookitem_reward VALUES
    (1, 1800, 10, 5006, 2);

CREATE TABLE t_particle (
    no INTEGER PRIMARY KEY,
    resource TEXT
);
INSERT INTO t_particle VALUES
    (100, 'particle/buy_object.plist'),
    (101, 'particle/buy_building.plist'),
    (102, 'particle/buy_enchanted.plist'),
    (103, 'particle/use_ruby.plist'),
    (200, 'particle/harvest_01.plist'),
    (201, 'particle/harvest_02.plist'),
    (202, 'particle/harvest_03.plist'),
    (301, 'particle/bar_plus.plist'),
    (304, 'particle/levelup_01.plist'),
    (305, 'particle/levelup_02.plist'),
    (306, 'particle/levelup_03.plist'),
    (400, 'particle/cook_done_01.plist'),
    (401, 'particle/cook_done_02.plist'),
    (402, 'particle/cook_done_03.plist'),
    (403, 'particle/cook_done_04.plist'),
    (500, 'particle/award_01.plist'),
    (502, 'particle/award_02.plist'),
    (503, 'particle/award_03.plist'),
    (504, 'particle/award_04.plist');

-- The wheat field climbs five enchant levels, each a field of its own: 110010100 (level 0) ->
-- 110030100 -> 110040100 -> 110050100 -> 110060100 -> 110070100 (level 5, nothing more to pay).
INSERT INTO t_object_property (no, name, type, width, height, sell_cost_gold, purify, popularity,
    function_type, fixed_type, direction_num, direction_image_num, is_standby_anim, is_touch_anim, info_desc,
    info_num_1, info_num_2, ingredient_no, ingredient_output, ingredient_produce_time_per_unit,
    ingredient_produce_reward_xp_per_unit, help_bonus_output, is_alba, alba_produce_time, alba_reward_gold,
    alba_reward_xp, sort_level, group_no, area_no, inven_category_1, inven_category_2) VALUES
    (110030100, '밀밭 +1', 11, 2, 2, 60, 0, 0, 1, 3, 1, 1, 1, 1, '강화된 밀밭입니다.', '11개', '60초', 1, 11, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1, 101, 10101),
    (110040100, '밀밭 +2', 11, 2, 2, 70, 0, 0, 1, 3, 1, 1, 1, 1, '강화된 밀밭입니다.', '12개', '60초', 1, 12, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1, 101, 10101),
    (110050100, '밀밭 +3', 11, 2, 2, 80, 0, 0, 1, 3, 1, 1, 1, 1, '강화된 밀밭입니다.', '13개', '60초', 1, 13, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1, 101, 10101),
    (110060100, '밀밭 +4', 11, 2, 2, 90, 0, 0, 1, 3, 1, 1, 1, 1, '강화된 밀밭입니다.', '14개', '60초', 1, 14, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1, 101, 10101),
    (110070100, '밀밭 +5', 11, 2, 2, 100, 0, 0, 1, 3, 1, 1, 1, 1, '최고 단계로 강화된 밀밭입니다.', '15개', '60초', 1, 15, 60, 1, 2, 1, 300, 50, 5, 1, 11001, 1, 101, 10101);
INSERT INTO t_object
SELECT no, no, 'obj_icon/obj_' || no || '.png', 'obj_anim/obj_' || no || '.ExportJson', 'null', 100, 30
FROM t_object_property WHERE no IN (110030100, 110040100, 110050100, 110060100, 110070100);
INSERT INTO t_object_ingredient
SELECT no, ingredient_no, ingredient_output, help_bonus_output, ingredient_produce_time_per_unit,
       ingredient_produce_reward_xp_per_unit
FROM t_object_property WHERE no IN (110030100, 110040100, 110050100, 110060100, 110070100);
INSERT INTO t_object_enchant_group VALUES
    (3, '생산량 +1개', '생산량 +2개', '생산량 +3개', '생산량 +4개', '생산량 +5개');
INSERT INTO t_object_enchant VALUES
    (110010100, '밀밭 강화', 0, 2, 0, 1000, 4, 0, 5, 7, 110030100, 1, 90, '밀밭이 +1로 강화되었습니다!',
        '생산량 10개', '생산량 11개', 'obj_icon/obj_110030100.png', 3),
    (110030100, '밀밭 +1 강화', 1, 2, 0, 2000, 4, 0, 10, 7, 110040100, 1, 80, '밀밭이 +2로 강화되었습니다!',
        '생산량 11개', '생산량 12개', 'obj_icon/obj_110040100.png', 3),
    (110040100, '밀밭 +2 강화', 2, 2, 0, 4000, 4, 0, 20, 7, 110050100, 1, 70, '밀밭이 +3으로 강화되었습니다!',
        '생산량 12개', '생산량 13개', 'obj_icon/obj_110050100.png', 3),
    (110050100, '밀밭 +3 강화', 3, 2, 0, 8000, 0, 0, 0, 7, 110060100, 1, 60, '밀밭이 +4로 강화되었습니다!',
        '생산량 13개', '생산량 14개', 'obj_icon/obj_110060100.png', 3),
    (110060100, '밀밭 +4 강화', 4, 0, 0, 0, 4, 0, 80, 7, 110070100, 1, 50, '밀밭이 +5로 강화되었습니다!',
        '생산량 14개', '생산량 15개', 'obj_icon/obj_110070100.png', 3),
    (110070100, '밀밭 +5', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '최고 단계입니다.', '생산량 15개', '생산량 15개',
        'obj_icon/obj_110070100.png', 3);
