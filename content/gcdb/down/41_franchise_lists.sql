-- The franchise window's list tabs and the history titles. 189 takes the member count and limit
-- as two "%s".
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (185, '규모'),
  (189, '회원 %s/%s명'),
  (190, '프랜차이즈 이름을 입력하세요.'),
  (230, '매장 기록'),
  (232, '배달 기록');
