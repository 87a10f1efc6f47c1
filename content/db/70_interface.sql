-- Interface tables: message boxes and toasts, label styles, sounds, help texts, loading tips,
-- languages, and the attribution and rewards-service tokens.

-- Message boxes. output_type 0 a message box, 1 a toast. Button actions: 1 exit the game, 2 back
-- to login, 0 none. Rows whose message is used as a printf format carry exactly the conversions
-- their callers pass; every other message holds no '%'.
CREATE TABLE t_popup (
    no INTEGER PRIMARY KEY,
    output_type INTEGER,
    title TEXT,
    msg TEXT,
    icon_resource TEXT,
    button_msg_1 TEXT,
    button_msg_2 TEXT,                 -- empty: a one-button box
    button_func_type_1 INTEGER,
    button_func_type_2 INTEGER,
    is_close_limit INTEGER
);
INSERT INTO t_popup VALUES
    (1, 0, '알림', '일시적인 오류가 발생했습니다. 잠시 후 다시 시도해 주세요.', NULL, '확인', '', 0, 0, 0),
    (2, 0, '알림', '요청을 처리하지 못했습니다.', NULL, '확인', '', 0, 0, 0),
    (3, 0, '알림', '잘못된 요청입니다.', NULL, '확인', '', 0, 0, 0),
    (4, 0, '알림', '이미 처리된 요청입니다.', NULL, '확인', '', 0, 0, 0),
    (5, 0, '알림', '보상을 받을 수 있는 기간이 아닙니다.', NULL, '확인', '', 0, 0, 0),
    (6, 0, '알림', '재화가 부족합니다.', NULL, '확인', '', 0, 0, 0),
    (7, 0, '알림', '이미 보상을 받았습니다.', NULL, '확인', '', 0, 0, 0),
    (8, 0, '알림', '대상을 찾을 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (9, 0, '알림', '시간이 만료되었습니다.', NULL, '확인', '', 0, 0, 0),
    (10, 0, '알림', '점검 중입니다. 잠시 후 다시 접속해 주세요.', NULL, '확인', '', 1, 0, 1),
    (19, 0, '알림', '지금은 이 화면에서 할 수 없는 일입니다.', NULL, '확인', '', 0, 0, 0),
    (22, 0, '골드 부족', '골드가 부족합니다.', 'popup_icon/icon_gold.png', '확인', '', 0, 0, 0),
    (23, 0, '루비 부족', '루비가 부족합니다. 루비를 충전해 주세요.', 'popup_icon/icon_ruby.png', '충전', '취소', 0, 0, 0),
    (25, 0, '골드 부족', '골드가 부족합니다.', 'popup_icon/icon_gold.png', '확인', '', 0, 0, 0),
    (31, 0, '알림', '이 매장에는 조리대를 더 놓을 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (32, 0, '알림', '이 매장에는 진열대를 더 놓을 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (41, 0, '알림', '지금은 이 가게를 방문할 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (42, 0, '알림', '친구 신청을 기다리는 중이라 방문할 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (43, 0, '알림', '방문할 수 없는 가게입니다.', NULL, '확인', '', 0, 0, 0),
    (95, 0, '알림', '다른 기기에서 접속했습니다. 처음 화면으로 돌아갑니다.', NULL, '확인', '', 2, 0, 1),
    (98, 0, '알림', '세션이 만료되었습니다. 다시 로그인해 주세요.', NULL, '확인', '', 2, 0, 1),
    (99, 0, '네트워크 오류', '서버와 연결이 끊어졌습니다. 다시 접속합니다.', 'popup_icon/icon_network.png', '확인', '', 2, 0, 1),
    (221, 0, '알림', '요리 시간이 끝났습니다.', NULL, '확인', '', 0, 0, 0),
    (301, 0, '창고 부족', '창고가 가득 차 수확할 수 없습니다. 창고를 넓혀 주세요.', NULL, '확인', '', 0, 0, 0),
    (401, 0, '도움', '오늘은 더 도울 수 없는 친구입니다.', NULL, '확인', '', 0, 0, 0),
    (402, 0, '도움', '이미 도움이 끝난 친구입니다.', NULL, '확인', '', 0, 0, 0),
    (404, 0, '도움', '이미 도움을 받은 밭이나 가게입니다.', NULL, '확인', '', 0, 0, 0),
    (503, 0, '알림', '진열대의 판매 금액을 먼저 받아 주세요.', NULL, '확인', '', 0, 0, 0),
    (505, 0, '알림', '이미 도움이 끝난 오브젝트입니다.', NULL, '확인', '', 0, 0, 0),
    (507, 0, '알바 제한', '빈 아르바이트 자리가 없습니다. 아르바이트 티켓을 구매하면 더 일할 수 있어요.', 'popup_icon/icon_alba.png', '구매', '', 0, 0, 0),
    (600, 0, '쿠폰', '쿠폰 보상이 우편함으로 지급되었습니다.', 'popup_icon/icon_coupon.png', '확인', '', 0, 0, 0),
    (905, 0, '알림', '페이지를 열 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (1701, 0, '진열대 부족', '음식을 놓을 진열대가 없습니다. 진열대를 비우거나 새로 놓아 주세요.', 'popup_icon/icon_keep.png', '확인', '', 0, 0, 0),
    (5001, 0, '게임 종료', '게임을 종료하시겠습니까?', 'popup_icon/icon_exit.png', '종료', '취소', 1, 0, 0),
    (5003, 0, '평가하기', '게임을 평가해 주시면 루비 %d개를 드립니다!', 'popup_icon/icon_review.png', '평가하기', '나중에', 0, 0, 0),
    (5004, 0, '평가하기', '게임이 마음에 드셨다면 평가를 남겨 주세요!', 'popup_icon/icon_review.png', '평가하기', '나중에', 0, 0, 0),
    (5102, 0, '구매 완료', '%s 구매가 완료되었습니다.', 'popup_icon/icon_shop.png', '확인', '', 0, 0, 0),
    (5103, 0, '선물 완료', '%s 선물을 보냈습니다.', 'popup_icon/icon_shop.png', '확인', '', 0, 0, 0),
    (5104, 0, '구매 완료', '구매한 상품은 우편함에서 받을 수 있습니다.', 'popup_icon/icon_shop.png', '확인', '', 0, 0, 0),
    (5105, 0, '구매 제한', '이번 달 구매 한도를 넘었습니다.', 'popup_icon/icon_shop.png', '확인', '', 0, 0, 0),
    (5106, 0, '구매 완료', '%s을(를) 받았습니다.', 'popup_icon/icon_shop.png', '확인', '', 0, 0, 0),
    (5201, 0, '구매 확인', '%s 상품을 구매하시겠습니까?', 'popup_icon/icon_shop.png', '구매', '취소', 0, 0, 0),
    (5202, 0, '루비 사용', '루비 %s개를 사용하시겠습니까?', 'popup_icon/icon_ruby.png', '사용', '취소', 0, 0, 0),
    (5203, 0, '하트 사용', '하트 %s개를 사용하시겠습니까?', 'popup_icon/icon_heart.png', '사용', '취소', 0, 0, 0),
    (5302, 0, '강화', '%s을(를) 강화하시겠습니까?', 'popup_icon/icon_enchant.png', '강화', '취소', 0, 0, 0),
    (5501, 0, '오브젝트 부족', '%s이(가) 없습니다. 구매하시겠습니까?', 'popup_icon/icon_object.png', '구매', '취소', 0, 0, 0),
    (5502, 0, '진열대 없음', '햄버거를 놓을 버거 보온대가 없습니다.', 'popup_icon/icon_keep.png', '확인', '', 0, 0, 0),
    (5503, 0, '진열대 없음', '튀김을 놓을 튀김 진열대가 없습니다.', 'popup_icon/icon_keep.png', '확인', '', 0, 0, 0),
    (5504, 0, '진열대 없음', '음료를 놓을 음료 냉장고가 없습니다.', 'popup_icon/icon_keep.png', '확인', '', 0, 0, 0),
    (5505, 0, '진열대 없음', '피자를 놓을 피자 진열대가 없습니다.', 'popup_icon/icon_keep.png', '확인', '', 0, 0, 0),
    (5506, 0, '알림', '요청을 처리하고 있습니다. 잠시만 기다려 주세요.', NULL, '확인', '', 0, 0, 0),
    (5507, 0, '판매 확인', '요리 중인 조리 기구입니다. 판매하면 요리가 사라집니다. 판매하시겠습니까?', 'popup_icon/icon_cook.png', '판매', '취소', 0, 0, 0),
    (5508, 0, '알림', '수입을 먼저 받아 주세요.', 'popup_icon/icon_gold.png', '확인', '', 0, 0, 0),
    (5509, 0, '판매 확인', '음식이 남은 진열대입니다. 판매하면 음식이 사라집니다. 판매하시겠습니까?', 'popup_icon/icon_keep.png', '판매', '취소', 0, 0, 0),
    (5510, 0, '알림', '알바생이 일하는 중입니다. 계속하시겠습니까?', 'popup_icon/icon_alba.png', '계속', '취소', 0, 0, 0),
    (5602, 0, '알바', '알바 요청을 보냈습니다.', 'popup_icon/icon_alba.png', '확인', '', 0, 0, 0),
    (5603, 0, '알바 티켓', '빈 아르바이트 자리가 없습니다. 아르바이트 티켓 1장을 사용하시겠습니까?', 'popup_icon/icon_alba.png', '예', '아니오', 0, 0, 0),
    (5701, 1, '업적 달성', '[%s] 업적을 달성했습니다!', 'popup_icon/icon_award.png', '', '', 0, 0, 0),
    (5801, 0, '일괄 수확', '농장의 모든 밭을 한 번에 수확하시겠습니까?', 'popup_icon/icon_harvest.png', '수확', '', 0, 0, 0),
    (5802, 0, '요리 단축', '요리 단축 아이템을 사용해 지금 바로 요리를 완성하시겠습니까?', 'popup_icon/icon_cook.png', '확인', '', 0, 0, 0),
    (5901, 0, '아이템 부족', '%s이(가) 부족합니다.', 'popup_icon/icon_item.png', '확인', '', 0, 0, 0),
    (5902, 0, '청결도 부족', '농장 청결도(%d)가 부족해 %s(청결도 %d)을(를) 놓을 수 없습니다.', 'popup_icon/icon_purify.png', '확인', '', 0, 0, 0),
    (5903, 0, '알림', '%s에만 놓을 수 있는 오브젝트입니다.', 'popup_icon/icon_object.png', '확인', '', 0, 0, 0),
    (5904, 0, '알림', '더 이상 놓을 수 없습니다. 영역을 확장해 주세요.', 'popup_icon/icon_expand.png', '확인', '', 0, 0, 0),
    (5905, 0, '알림', '이 자리에는 놓을 수 없습니다.', NULL, '확인', '', 0, 0, 0),
    (5906, 0, '알림', '기간이 끝난 오브젝트입니다.', NULL, '확인', '', 0, 0, 0),
    (6001, 0, '이벤트 포인트', '이벤트 포인트 %d점을 얻었습니다!', 'popup_icon/icon_event.png', '확인', '', 0, 0, 0),
    (6002, 0, '이벤트 보상', '보상이 우편함으로 지급되었습니다.', 'popup_icon/icon_event.png', '확인', '', 0, 0, 0),
    (6003, 0, '퀘스트 패스', '%s 뒤에 다음 퀘스트가 열립니다. 지금 바로 넘기시겠습니까?', 'popup_icon/icon_event.png', '넘기기', '취소', 0, 0, 0),
    (6004, 0, '이벤트', '프랜차이즈 이벤트가 진행 중이라 지금은 할 수 없습니다.', 'popup_icon/icon_event.png', '확인', '', 0, 0, 0),
    (6005, 0, '도움 대기 시간', '친구를 도운 뒤에는 잠시 쉬어야 합니다. 대기 시간이 끝나면 다시 도울 수 있어요.', 'popup_icon/icon_event.png', '확인', '', 0, 0, 0),
    (6006, 0, '모드 선택', '%s 모드로 참가하시겠습니까? 한 번 고르면 바꿀 수 없습니다.', 'popup_icon/icon_event.png', '참가', '취소', 0, 0, 0),
    (6101, 0, '뽑기 보상', '보상을 받았습니다!', 'popup_icon/icon_gacha.png', '확인', '', 0, 0, 0),
    (6102, 0, '뽑기 보상', '보상과 함께 보너스 [%s]도 받았습니다!', 'popup_icon/icon_gacha.png', '확인', '', 0, 0, 0),
    (7001, 0, '프로필 사진', '페이스북 프로필 사진을 게임 프로필 사진으로 사용하시겠습니까?', NULL, '예', '아니요', 0, 0, 0),
    (7002, 0, '페이스북 연결', '페이스북 연결을 해제하시겠습니까?', 'popup_icon/icon_network.png', '예', '아니요', 0, 0, 0),
    (7003, 0, '기기 연결', '지금 쓰고 있는 이 기기는 예전 기기인가요, 새 기기인가요?', 'popup_icon/icon_network.png', '예전 기기', '새 기기', 0, 0, 0),
    (7004, 0, '기기 연결', '계정을 어떻게 옮기시겠습니까? 플랫폼 계정으로 옮기거나 이전 코드로 다른 기기에 옮길 수 있습니다.', 'popup_icon/icon_network.png', '플랫폼 계정', '이전 코드', 0, 0, 0),
    (7005, 0, '기기 연결', '새 기기에서 같은 플랫폼 계정으로 로그인하면 이 계정을 그대로 이어서 할 수 있습니다.', 'popup_icon/icon_network.png', '확인', '', 0, 0, 0),
    (7006, 0, '가맹점', '가맹점 인원이 가득 찼습니다.', 'popup_icon/icon_franchise.png', '확인', '', 0, 0, 0),
    (7007, 0, '계정 이전 코드', '다른 기기에서 이 계정을 이어서 하려면 아래의 이전 코드를 입력해 주세요.', 'popup_icon/icon_network.png', '확인', '', 0, 0, 0),
    (7008, 0, '계정 이전 코드', '이전 코드의 유효 시간이 끝났습니다. 새 코드를 다시 받아 주세요.', 'popup_icon/icon_network.png', '확인', '', 0, 0, 0),
    (7009, 0, '계정 불러오기', '예전 기기에서 받은 이전 코드를 입력해 주세요.', 'popup_icon/icon_network.png', '확인', '', 0, 0, 0),
    (7010, 0, '계정 불러오기', '이 계정을 불러오시겠습니까? 이 기기의 게임이 이 계정으로 바뀝니다.', 'popup_icon/icon_network.png', '확인', '취소', 0, 0, 0),
    (7011, 0, '계정 연결', '이 기기의 계정을 지금 로그인한 계정에 연결할까요?', 'popup_icon/icon_delivery.png', '확인', '', 0, 0, 0),
    (7012, 0, '배달', '배달에 필요한 재료가 부족합니다.', 'popup_icon/icon_delivery.png', '확인', '', 0, 0, 0),
    (7013, 0, '배달', '이미 다른 멤버가 배달 중입니다.', 'popup_icon/icon_delivery.png', '확인', '', 0, 0, 0),
    (7014, 0, '계정 연결', '이 기기의 계정은 이미 다른 계정에 연결되어 있어 이 계정에 연결할 수 없습니다.', 'popup_icon/icon_delivery.png', '확인', '', 0, 0, 0),
    (7015, 0, '가맹점', '가맹점 정보를 바꿨습니다.', 'popup_icon/icon_franchise.png', '확인', '', 0, 0, 0),
    (7016, 0, '언어 변경', '언어를 바꾸시겠습니까? 게임 데이터를 다시 내려받습니다.', 'popup_icon/icon_update.png', '예', '아니요', 0, 0, 0),
    (8001, 0, '평가하기', '즐겁게 플레이하고 계신가요? 평가를 남겨 주세요!', 'popup_icon/icon_review.png', '평가하기', '나중에', 0, 0, 0),
    (8002, 0, '알림', '지금은 볼 수 있는 광고가 없습니다. 잠시 후 다시 시도해 주세요.', NULL, '확인', '', 0, 0, 0);

-- Label styles 1 to 120: three families (white with a brown outline, plain brown, orange with a
-- dark outline) at sizes from 18 to 47.
CREATE TABLE t_text_style (
    no INTEGER PRIMARY KEY,
    font_path TEXT,                    -- TTF font, relative to the resource tree
    font_size INTEGER,
    font_kerning INTEGER,
    font_color_r INTEGER, font_color_g INTEGER, font_color_b INTEGER,
    is_outline INTEGER,
    outline_size INTEGER,
    outline_color_r INTEGER, outline_color_g INTEGER, outline_color_b INTEGER, outline_color_a INTEGER
);
WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 120)
INSERT INTO t_text_style
SELECT n,
       CASE WHEN n % 3 = 1 THEN 'code_fix/font/NanumGothic.ttf' ELSE 'code_fix/font/NanumGothicBold.ttf' END,
       18 + (n * 7) % 30,
       CASE WHEN n % 5 = 0 THEN 1 ELSE 0 END,
       CASE n % 3 WHEN 0 THEN 255 WHEN 1 THEN 74 ELSE 255 END,
       CASE n % 3 WHEN 0 THEN 255 WHEN 1 THEN 42 ELSE 160 END,
       CASE n % 3 WHEN 0 THEN 255 WHEN 1 THEN 18 ELSE 0 END,
       CASE WHEN n % 3 = 1 THEN 0 ELSE 1 END,
       CASE WHEN n % 3 = 1 THEN 0 ELSE 2 END,
       CASE n % 3 WHEN 0 THEN 74 WHEN 1 THEN 0 ELSE 40 END,
       CASE n % 3 WHEN 0 THEN 42 WHEN 1 THEN 0 ELSE 20 END,
       CASE n % 3 WHEN 0 THEN 18 WHEN 1 THEN 0 ELSE 0 END,
       255
FROM s;
-- Styles 4 and 8 write two lines a row apart: a gift's name over its count 32 points lower, the
-- part-timer rewards 38 points apart, a gacha button's pick count 36 points over its price.
UPDATE t_text_style SET font_size = 30 WHERE no = 4;
UPDATE t_text_style SET font_size = 24 WHERE no = 8;
-- Style 56 writes a toast's message, alone in the toast's 938-wide panel: large enough to read there.
UPDATE t_text_style SET font_size = 34 WHERE no = 56;
-- Styles 52 and 43 head the level-up popup's 1314-wide table: the level reached, large, and the
-- caption over the products it unlocks.
UPDATE t_text_style SET font_size = 72 WHERE no = 52;
UPDATE t_text_style SET font_size = 44 WHERE no = 43;

-- Effect sounds 1 to 80 (the game plays them by number).
CREATE TABLE t_sound (
    no INTEGER PRIMARY KEY,
    resource TEXT
);
WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 80)
INSERT INTO t_sound SELECT n, printf('sound/effect_%03d.ogg', n) FROM s;

-- Help texts of the HUD bars: 1 experience, 2 gold, 3 ruby, 4 purity, 5 popularity, 6 hearts.
CREATE TABLE t_help (
    no INTEGER PRIMARY KEY,
    name TEXT,
    description TEXT
);
INSERT INTO t_help VALUES
    (1, '경험치', '요리하고 수확하면 경험치가 쌓입니다. 경험치가 가득 차면 레벨이 오릅니다.'),
    (2, '골드', '음식을 팔면 골드를 법니다. 골드로 오브젝트와 재료를 살 수 있습니다.'),
    (3, '루비', '루비로 특별한 오브젝트를 사거나 시간을 줄일 수 있습니다.'),
    (4, '청결도', '농장의 청결도입니다. 가축을 키우면 청결도가 낮아집니다.'),
    (5, '인기도', '매장의 인기도가 높을수록 손님이 자주 찾아옵니다.'),
    (6, '하트', '친구를 도우면 하트를 받습니다. 하트로 복권을 살 수 있습니다.');

CREATE TABLE t_game_tip (
    no INTEGER PRIMARY KEY,
    name TEXT
);
INSERT INTO t_game_tip VALUES
    (1, '밭에서 키운 재료로 맛있는 요리를 만들어 보세요.'),
    (2, '진열대에 음식이 없으면 손님이 그냥 돌아갑니다.'),
    (3, '친구 매장을 방문해 도와주면 하트를 받을 수 있습니다.'),
    (4, '장식 오브젝트를 놓으면 매장 인기도가 올라갑니다.'),
    (5, '알바 티켓으로 친구를 알바로 고용할 수 있습니다.'),
    (6, '요리 시간 단축권을 쓰면 요리가 바로 끝납니다.'),
    (7, '일일 미션을 모두 끝내면 특별한 보상을 받습니다.'),
    (8, '영역을 확장하면 더 많은 오브젝트를 놓을 수 있습니다.'),
    (9, '가맹점에 가입해 멤버들과 함께 배달 퀘스트를 해 보세요.'),
    (10, '수집품을 모두 모으면 보상을 받습니다.');

CREATE TABLE t_language (
    no INTEGER PRIMARY KEY,
    name TEXT,
    code TEXT,
    show_order INTEGER
);
INSERT INTO t_language VALUES
    (1, '한국어', 'ko', 1),
    (2, 'English', 'en', 2),
    (3, '日本語', 'ja', 4),
    (4, '中文', 'zh', 3);

-- Attribution event tokens by event name.
CREATE TABLE t_adjust_sdk_event (
    event_name TEXT PRIMARY KEY,
    event_token TEXT
);
INSERT INTO t_adjust_sdk_event VALUES
    ('join_complete', 'a1b2c3'),
    ('purchase', 'd4e5f6'),
    ('levelup_5', 'g7h8i9'),
    ('levelup_10', 'j1k2l3'),
    ('harvest_run', 'm4n5o6'),
    ('alba_request', 'p7q8r9');

-- Rewards-service action tokens by action name (read in the Japanese edition only).
CREATE TABLE t_rakuten_sdk_action (
    action_name TEXT PRIMARY KEY,
    action_token TEXT
);
INSERT INTO t_rakuten_sdk_action VALUES
    ('login', 'rk_login_0001'),
    ('daily_quest_all_clear_reward', 'rk_daily_0002'),
    ('help_run', 'rk_help_0003'),
    ('sell_pickup', 'rk_sell_0004'),
    ('share_run', 'rk_share_0005'),
    ('minigame_gacha_run', 'rk_gacha_0006'),
    ('minigame_crane_run', NULL);
