-- Downloaded framework texts of today's recommended friends, the friend-added notice and the
-- followers list. 77 is a format with exactly one %s (the new friend's nickname).
INSERT INTO gameCenterText (no, text) VALUES
  (57, '다른 친구'),
  (59, '오늘의 추천 친구'),
  (76, '친구 추가 완료'),
  (271, '나를 팔로우한 친구'),
  (77, '%s님과 친구가 되었습니다.');
