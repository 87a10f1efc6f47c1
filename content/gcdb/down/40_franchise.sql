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
