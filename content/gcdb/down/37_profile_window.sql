-- Downloaded framework texts of the player-info window: the edit button, the tab titles and the
-- guestbook and inbox buttons. 106 takes one %d (today's message count).
INSERT INTO gameCenterText (no, text) VALUES
  (82, '프로필 편집'),
  (83, '플레이어 정보'),
  (84, '방명록'),
  (85, '쪽지함'),
  (90, '차단 목록'),
  (91, '글쓰기'),
  (93, '차단 목록'),
  (100, '단체 쪽지'),
  (106, '오늘 %d통'),
  (291, '새 표시 지우기'),
  (292, '전체 삭제');
