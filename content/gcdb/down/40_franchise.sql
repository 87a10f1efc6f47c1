-- Franchise texts: the window's title and tabs, the emblem maker's part choosers.
INSERT INTO gameCenterText (no, text) VALUES
  (36, '프랜차이즈'),
  (37, '랭킹'),
  (38, '추천'),
  (39, '검색'),
  (41, '내 프랜차이즈'),
  (214, '가운데 장식'),
  (215, '윗 장식'),
  (216, '바탕');

-- The founding form, its pickers, the emblem maker and the info view. 193 takes the level as its
-- one "%s"; 553 to 558 and 562 to 565 hold the join levels the level picker offers.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (193, 'Lv.%s 경험치' || char(10) || '라이선스' || char(10) || '회원 수' || char(10) || '가입 레벨' || char(10) || '가입 방식' || char(10) || '태그'),
  (201, '편집'),
  (202, '조건 없음'),
  (203, '바로 가입'),
  (204, '승인 후 가입'),
  (205, '신청 후 가입'),
  (206, '프랜차이즈 소개를 입력해 주세요.'),
  (207, '프랜차이즈 이름을 입력해 주세요.'),
  (208, '엠블럼'),
  (209, '가입 조건'),
  (210, '가입 방식'),
  (211, '프랜차이즈 이름'),
  (212, '소개'),
  (213, '화살표로 장식을 골라 보세요.'),
  (217, '프랜차이즈 수정'),
  (218, '프랜차이즈 만들기'),
  (219, '탈퇴'),
  (220, '신청 취소'),
  (223, '프랜차이즈를 탈퇴하시겠습니까?'),
  (225, '가입 신청을 취소하시겠습니까?'),
  (553, '5'),
  (554, '10'),
  (555, '15'),
  (556, '20'),
  (557, '25'),
  (558, '30'),
  (562, '35'),
  (563, '40'),
  (564, '45'),
  (565, '50');
