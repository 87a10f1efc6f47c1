-- Downloaded framework texts of the mini-profile: title, panels, actions and confirmations. A
-- format carries exactly the conversions its caller passes (68 one %d; 74, 257 and 303 one %s).
INSERT INTO gameCenterText (no, text) VALUES
  (58, '친구 추가'),
  (61, '방문자'),
  (62, '오늘'),
  (63, '전체'),
  (64, '친구'),
  (65, '친구 수'),
  (66, '팔로잉'),
  (67, '팔로워'),
  (68, '%d세'),
  (74, '최근 접속: %s'),
  (75, '가게 방문'),
  (78, '프로필'),
  (79, '친구 삭제'),
  (80, '쪽지 보내기'),
  (257, '%s 님을 친구에서 삭제할까요?'),
  (302, '팔로워 삭제'),
  (303, '%s 님을 팔로워에서 삭제할까요?'),
  (550, '이 점장님에게는 할 수 없는 일입니다.'),
  (569, '프랜차이즈');
