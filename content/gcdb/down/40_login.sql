-- Texts of the login screens: the guest question, the nickname popup and its welcome. OR IGNORE:
-- another screen may bring the same number.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (33, '두 글자 이상 입력해 주세요.'),
  (34, '사용할 수 없는 문자가 있습니다.'),
  (268, '닉네임 만들기'),
  (269, '반가워요! 가게에서 쓸 이름을 알려 주세요.'),
  (270, '이름 칸을 누르면 이름을 입력할 수 있습니다.'),
  (283, '가입을 환영합니다!'),
  (349, '게스트로 시작하면 기기를 바꿀 때 기록이 사라질 수 있습니다. 계속할까요?');

-- The account moves: the guest account onto the platform, and its withdrawal.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (350, '이 기기의 게스트 기록을 로그인한 계정으로 옮길까요?'),
  (351, '로그인한 계정에 이미 기록이 있습니다. 게스트 기록을 삭제하고 이 계정으로 계속할까요?');

-- The Japanese edition's sign-up, ID login and password popups, and the data reset question.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (568, '날짜가 올바르지 않습니다.'),
  (601, '회원 가입'),
  (602, '닉네임과 생일을 알려 주세요.'),
  (603, '닉네임'),
  (604, '닉네임 입력'),
  (605, '생일'),
  (606, '생일은 입력하지 않아도 됩니다.'),
  (607, '연도'),
  (608, '월'),
  (609, '일'),
  (610, 'ID 로그인'),
  (611, '다른 기기에서 쓰던 ID와 비밀번호를 입력해 주세요.'),
  (612, 'ID'),
  (613, '비밀번호'),
  (614, '비밀번호 설정'),
  (615, '다른 기기로 옮길 때 쓸 비밀번호를 정해 주세요.'),
  (617, '영문과 숫자 6~8자'),
  (618, '비밀번호를 설정했습니다.'),
  (619, '닉네임은 2바이트 이상, 1~7자로 입력해 주세요.'),
  (620, '비밀번호는 영문과 숫자 6~8자로 입력해 주세요.'),
  (621, 'ID 또는 비밀번호가 올바르지 않습니다.'),
  (722, '내려받은 데이터를 모두 지우고 처음부터 다시 받을까요?');
