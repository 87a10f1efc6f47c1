-- Texts of the login screens: the guest question, the nickname popup and its welcome. OR IGNORE:
-- another screen may bring the same number.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (33, '두 글자 이상 입력해 주세요.'),
  (34, '사용할 수 없는 문자가 들어 있습니다.'),
  (268, '닉네임 만들기'),
  (269, '반가워요! 가게에서 쓸 이름을 알려 주세요.'),
  (270, '닉네임은 나중에 프로필에서 바꿀 수 있습니다.'),
  (283, '가입을 환영합니다!'),
  (349, '게스트로 시작하면 기기를 바꿀 때 기록이 사라질 수 있습니다. 계속할까요?');

-- The account moves: the guest account onto the platform, and its withdrawal.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (350, '이 기기의 게스트 기록을 로그인한 계정으로 옮길까요?'),
  (351, '로그인한 계정에 이미 기록이 있습니다. 게스트 기록을 삭제하고 이 계정으로 계속할까요?');
