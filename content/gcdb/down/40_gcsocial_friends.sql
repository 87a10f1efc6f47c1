-- Downloaded framework texts of the social hub and its friends screens: hub titles, side tab and
-- button captions, the hints over the list and the Facebook notice (100 and the today count 106 come
-- with the profile window's texts).
INSERT INTO gameCenterText (no, text) VALUES
  (108, '랭킹'),
  (109, '게시판'),
  (110, '소셜'),
  (111, '닉네임 검색'),
  (113, 'NEW 지우기'),
  (122, '찾을 친구의 닉네임을 입력해 주세요.'),
  (123, '목록이 없습니다.'),
  (267, '방식'),
  (703, '페이스북에 연결해 주세요.');
-- The favourites tab of the Japanese edition and the Facebook tab of the global edition.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (625, '즐겨찾기'),
  (702, '페이스북');
