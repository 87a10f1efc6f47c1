-- Franchise chat and join-request texts: the chat's subtitle, input hint and send button, the
-- answers of the join-request popup, the delivery history's second title line and the caption of a
-- member's delivery count in it.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (251, '메시지를 입력해 주세요.'),
  (252, '보내기'),
  (254, '승인'),
  (255, '거절'),
  (263, '회원별 배달 기록'),
  (264, '프랜차이즈 회원들과 이야기를 나눠 보세요.'),
  (527, '배달');
